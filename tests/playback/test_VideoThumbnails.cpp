// Video thumbnails: a recording is decoded once and its frame kept in the private cache (a second
// page build decodes nothing), a replaced recording or one of the same name in another folder
// gets its own picture, a recording that cannot be decoded keeps the loading picture and leaves
// no cache file behind, and the icons' geometry.
#include "PlaybackTestSupport.h"
#include "playback/BrowserIcons.h"
#include "playback/ReflashRecordThumbnailThread.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kx::test;

class VideoThumbnailsTest : public QObject
{
    Q_OBJECT

private slots:
    void aRecordingIsDecodedOnce();
    void aReplacedRecordingGetsANewPicture();
    void sameNameInTwoFoldersAreTwoPictures();
    void anUnreadableRecordingKeepsTheLoadingPicture();
    void aFailedGrabLeavesNoCacheFile();
    void theCacheFolderIsPrivate();
    void iconGeometry();
    void theWorkerStopsBetweenRecordings();
    void aStopRightAfterTheStartIsSeen();
};

void VideoThumbnailsTest::aRecordingIsDecodedOnce()
{
    BrowserBench bench;
    QVERIFY(writeRecording(bench.pathOf("clip.mp4")));
    QVERIFY(writeRecording(bench.pathOf("other.MP4")));
    QVERIFY(bench.open());
    PlaybackForm &form = *bench.form;
    QTRY_COMPARE(iconOf(itemOf(form, "clip.mp4")).size(), QSize(480, 360));
    QTRY_COMPARE(iconOf(itemOf(form, "other.MP4")).size(), QSize(480, 360));
    QTRY_VERIFY(!form.thumbnailWorker()->isRunning());
    QCOMPARE(bench.decodes.load(), 2);
    const QImage first = iconOf(itemOf(form, "clip.mp4"));

    form.PagePress(1);
    // Straight from the cache: no worker needed, nothing decoded.
    QCOMPARE(iconOf(itemOf(form, "clip.mp4")), first);
    QCOMPARE(bench.decodes.load(), 2);
    // Checking it redraws from the cache as well.
    form.itemSelect(itemOf(form, "clip.mp4"));
    form.slot_processSelectListWidgetItem();
    QCOMPARE(form.checkedCount(), 1);
    QCOMPARE(bench.decodes.load(), 2);
}

void VideoThumbnailsTest::aReplacedRecordingGetsANewPicture()
{
    BrowserBench bench;
    const QString path = bench.pathOf("clip.mp4");
    QVERIFY(writeRecording(path));
    PlaybackForm &form = bench.make();
    const QString before = form.thumbnailCache().cachePath(path);
    QVERIFY(form.thumbnailCache().make(path));
    QVERIFY(QFileInfo::exists(before));

    QVERIFY(QFile::remove(path));
    QVERIFY(TestPictures::runFfmpeg({ "-f", "lavfi", "-i", "color=c=red:size=160x120:rate=10", "-t",
        "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", path.toStdString() }));
    QVERIFY(setModified(path, QDateTime::currentDateTime().addSecs(60)));
    const QString after = form.thumbnailCache().cachePath(path);
    QVERIFY(after != before);
    bool decoded = false;
    QVERIFY(form.thumbnailCache().make(path, &decoded));
    QVERIFY(decoded);
    const QImage red = BrowserIcons::readScaledToWidth(after);
    QVERIFY(QColor(red.pixel(red.width() / 2, red.height() / 2)).red() > 200);
    // Both keep the recording's base name, so the cache stays readable by hand.
    QVERIFY(QFileInfo(after).fileName().startsWith(QStringLiteral("clip-")));
}

void VideoThumbnailsTest::sameNameInTwoFoldersAreTwoPictures()
{
    BrowserBench bench;
    PlaybackForm &form = bench.make();
    QVERIFY(QDir().mkpath(bench.pathOf("sub")));
    QVERIFY(writeRecording(bench.pathOf("clip.mp4")));
    QVERIFY(QFile::copy(bench.pathOf("clip.mp4"), bench.pathOf("sub/clip.mp4")));
    QVERIFY(form.thumbnailCache().cachePath(bench.pathOf("clip.mp4"))
        != form.thumbnailCache().cachePath(bench.pathOf("sub/clip.mp4")));
}

void VideoThumbnailsTest::anUnreadableRecordingKeepsTheLoadingPicture()
{
    BrowserBench bench;
    QFile broken(bench.pathOf("broken.mp4"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(4096, 'x'));
    broken.close();
    QVERIFY(bench.open());
    PlaybackForm &form = *bench.form;
    const QSize loading = iconOf(itemOf(form, "broken.mp4")).size();
    QVERIFY(loading != QSize(480, 360));
    QVERIFY(!loading.isEmpty());
    QTRY_COMPARE(bench.decodes.load(), 1);
    QTRY_VERIFY(!form.thumbnailWorker()->isRunning());
    QCoreApplication::processEvents();
    QCOMPARE(iconOf(itemOf(form, "broken.mp4")).size(), loading);
    QVERIFY(QDir(bench.cacheFolder()).entryList(QDir::Files).isEmpty());
}

void VideoThumbnailsTest::aFailedGrabLeavesNoCacheFile()
{
    QTemporaryDir root;
    const QString video = root.filePath("clip.mp4");
    QVERIFY(writeRecording(video));
    // A grabber that dies half-way leaves a part file that is never taken for the thumbnail.
    VideoThumbnailCache cache(root.filePath("cache"), [](const QString &, const QString &jpeg) {
        QFile part(jpeg);
        part.open(QIODevice::WriteOnly);
        part.write("\xff\xd8\xff", 3);
        return false;
    });
    QVERIFY(!cache.make(video));
    QVERIFY(!QFileInfo::exists(cache.cachePath(video)));
    QVERIFY(QDir(cache.folder()).entryList(QDir::Files).isEmpty());
}

void VideoThumbnailsTest::theCacheFolderIsPrivate()
{
    QTemporaryDir root;
    const QString video = root.filePath("clip.mp4");
    QVERIFY(writeRecording(video));
    VideoThumbnailCache fresh(
        root.filePath("new/cache"), VideoThumbnailCache::cameraLibraryGrabber());
    QVERIFY(fresh.make(video));
    QCOMPARE(QFileInfo(fresh.folder()).permissions() & 0x0077, QFileDevice::Permissions());

    // A cache folder that is a link to somewhere else is refused.
    QVERIFY(QDir().mkpath(root.filePath("elsewhere")));
    QVERIFY(QFile::link(root.filePath("elsewhere"), root.filePath("linked")));
    VideoThumbnailCache linked(
        root.filePath("linked"), VideoThumbnailCache::cameraLibraryGrabber());
    QVERIFY(!linked.make(video));
    QVERIFY(QDir(root.filePath("elsewhere")).entryList(QDir::Files).isEmpty());
}

void VideoThumbnailsTest::iconGeometry()
{
    // 16:9 is centred with 45 transparent rows above and below; the play badge 120 pixels left
    // of the right edge and 120 above the picture's bottom; the check badge at (w - 120, 40).
    QImage wide(480, 270, QImage::Format_RGB32);
    wide.fill(Qt::green);
    QImage badge(48, 48, QImage::Format_ARGB32);
    badge.fill(Qt::red);
    const QImage picture = BrowserIcons::pictureIcon(wide, QImage());
    QCOMPARE(picture.size(), QSize(480, 360));
    QCOMPARE(qAlpha(picture.pixel(10, 44)), 0);
    QCOMPARE(QColor(picture.pixel(10, 45)), QColor(Qt::green));
    QCOMPARE(QColor(picture.pixel(10, 314)), QColor(Qt::green));
    QCOMPARE(qAlpha(picture.pixel(10, 315)), 0);

    const QImage video = BrowserIcons::videoIcon(wide, badge, QImage());
    QCOMPARE(QColor(video.pixel(360, 45 + 270 - 120)), QColor(Qt::red));
    QCOMPARE(QColor(video.pixel(359, 45 + 270 - 120)), QColor(Qt::green));
    QCOMPARE(QColor(video.pixel(360, 50)), QColor(Qt::green));
    const QImage checked = BrowserIcons::pictureIcon(wide, badge);
    QCOMPARE(QColor(checked.pixel(360, 45)), QColor(Qt::red));
    // 4:3 fills the canvas.
    QImage fourThree(480, 360, QImage::Format_RGB32);
    fourThree.fill(Qt::blue);
    const QImage full = BrowserIcons::pictureIcon(fourThree, QImage());
    QCOMPARE(QColor(full.pixel(0, 0)), QColor(Qt::blue));
    QCOMPARE(QColor(full.pixel(479, 359)), QColor(Qt::blue));
}

void VideoThumbnailsTest::theWorkerStopsBetweenRecordings()
{
    QTemporaryDir root;
    QStringList videos;
    for (int i = 0; i < 5; ++i)
        videos << root.filePath(QStringLiteral("v%1.mp4").arg(i));
    std::atomic<int> grabbed { 0 };
    ReflashRecordThumbnailThread *workerPointer = nullptr;
    VideoThumbnailCache cache(root.filePath("cache"), [&](const QString &, const QString &) {
        if (++grabbed == 2)
            workerPointer->requestStop();
        return false;
    });
    ReflashRecordThumbnailThread worker(cache, QImage());
    workerPointer = &worker;
    worker.setPendingVideos(videos);
    worker.start();
    QVERIFY(worker.wait(5000));
    QVERIFY(worker.isFinishedWork());
    QCOMPARE(grabbed.load(), 2);
}

void VideoThumbnailsTest::aStopRightAfterTheStartIsSeen()
{
    // The stop may come before the new thread has run a single line: at most the first
    // recording is decoded, never the whole list.
    QTemporaryDir root;
    QStringList videos;
    for (int i = 0; i < 20; ++i)
        videos << root.filePath(QStringLiteral("v%1.mp4").arg(i));
    std::atomic<int> grabbed { 0 };
    VideoThumbnailCache cache(root.filePath("cache"), [&](const QString &, const QString &) {
        ++grabbed;
        QThread::msleep(1);
        return false;
    });
    for (int round = 0; round < 50; ++round) {
        grabbed = 0;
        ReflashRecordThumbnailThread worker(cache, QImage());
        worker.setPendingVideos(videos);
        worker.start();
        worker.requestStop();
        QVERIFY(worker.wait(5000));
        QVERIFY2(grabbed.load() <= 1, qPrintable(QStringLiteral("round %1: %2 decoded")
                                                     .arg(round)
                                                     .arg(grabbed.load())));
    }
}

QTEST_MAIN(VideoThumbnailsTest)
#include "test_VideoThumbnails.moc"

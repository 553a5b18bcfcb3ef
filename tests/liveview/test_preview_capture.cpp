// Stills, freeze, time-lapse stills and a recording taken through the main window from a
// virtual camera: file names, the one-per-second rule, the free-space threshold, the drawing laid
// over the picture, and the MP4 that ffprobe reads.
#include "DC_Recv.h"
#include "Grabnel.h"
#include "PreviewFormHarness.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "fixtures/VirtualCameraFixture.h"
#include "liveview/RecordChain.h"
#include "liveview/RecordForm.h"
#include "liveview/TimeLapseRunner.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsRectItem>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <cstring>

using namespace kx::test;
using kx::platform::VideoCoding;

namespace {

constexpr int kWaitMs = 10000;
// 64 bits wide, because 4096 * kMiB is 2 to the power of 32 and would overflow an int.
constexpr qint64 kMiB = 1024 * 1024;

// The main window over a 1280 x 720 virtual TR520 with its own capture folder, clock and
// free-space answer.
class PreviewCapture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // These settings are global and outlive a test; one test below leaves Resolution at 77.
        // They are therefore set before each window is built.
        g_RegIniInfo.CapturePath = folder.path();
        g_RegIniInfo.Resolution = 0;
        g_RegIniInfo.AudioIndex = 0;
        g_RegIniInfo.locationIndex = 0;
        g_RegIniInfo.audioOff = true;
        g_RegIniInfo.EnableAudioRecorder = 0;
        g_RegIniInfo.DigitalZoom = false;
        devices
            = std::make_unique<VirtualCameraFixture>(std::vector<kx::platform::VideoCaptureDevice> {
                VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d, 0x600b, "virtual-1",
                    { VirtualCameraFixture::format(1280, 720, VideoCoding::Mjpeg, 30) }) });
        // The services read the fixture's members at each call, so a test can move the clock or
        // change the free space while the window is running.
        harness = std::make_unique<PreviewFormHarness>(11, 3, [this](PreviewFormServices &s) {
            s.now = [this] { return now; };
            s.freeBytes = [this](const QString &path) {
                // Remembers which folder was asked about. A path still empty at the end of a test
                // shows that free space was never asked for.
                freeBytesAskedFor = path;
                return freeBytes;
            };
            s.chooseDirectory = [this](const QString &, const QString &) { return chosen; };
            // Small values keep the tests with a recording or a time lapse short.
            s.recordPrepareMs = 10;
            s.timeLapseMsPerSecond = 10;
            // Goes through stillAnswer at each call, so a test can put in another answer after the
            // window has been built.
            s.captureStill = [this](void *pixels) { return stillAnswer(pixels); };
        });
        form = harness->form.get();
        QObject::connect(
            form, &PreviewForm::SaveAsToThreadList, [this](QString name) { listed.append(name); });
    }

    // The window goes first, while the camera it may be streaming from still exists. It cannot be
    // left to the destructors: the clock, the free-space answer and the list of names are declared
    // after the harness and would be gone before it, while its lambdas still refer to them.
    void TearDown() override
    {
        harness.reset();
        devices.reset();
    }

    void startPreview()
    {
        ASSERT_TRUE(harness->start());
        ASSERT_EQ(form->pictureWidth(), 1280);
        form->VideoPlayerResize();
        // Ready once the camera gives a still: on a busy machine the first picture can come
        // later than a still's own wait, and a test that takes a still at once would see it fail.
        ASSERT_TRUE(waitUntil(
            [this] {
                // Each round of the wait takes its own frame and frees it whether or not the
                // capture succeeded, so a long wait does not pile up stills.
                DC_JPEG_Frame still;
                const bool taken = form->stream()->captureJPEG(&still, 100) == DC_Success;
                form->stream()->freeJPEG(&still);
                return taken;
            },
            kWaitMs));
    }

    // Hidden files are listed too, so a temporary file left behind by a save shows up in the
    // comparisons. Sorted by name, the dated stills come in the order of their times.
    QStringList files() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Declared first and so destroyed last: the folder is deleted only after everything that may
    // write into it.
    QTemporaryDir folder;
    std::unique_ptr<VirtualCameraFixture> devices;
    std::unique_ptr<PreviewFormHarness> harness;
    PreviewForm *form = nullptr;
    // Stands still until a test moves it, so file names are known beforehand: this time gives
    // 2021-03-04-15-07-09.
    QDateTime now { QDate(2021, 3, 4), QTime(15, 7, 9) };
    // Plenty for a still, which needs 2 MiB, but below the 500 MiB a recording asks for.
    qint64 freeBytes = 64 * kMiB;
    QString freeBytesAskedFor;
    // Null stands for a cancelled folder dialog.
    QString chosen;
    QStringList listed;
    // The capture library's still copy as the window sees it: the library itself by default.
    std::function<int32_t(void *)> stillAnswer = &CaptureStillImageToFile;
};

TEST_F(PreviewCapture, AStillIsWrittenAtTheFullFrameSizeWithTheDrawingOnTop)
{
    startPreview();
    ASSERT_LT(form->width(), 1280); // the window shows the picture smaller than it is
    // A stroke of the drawing layer, in picture coordinates.
    auto *stroke = form->paintForm()->scene->addRect(
        QRectF(40, 40, 200, 200), QPen(Qt::NoPen), QBrush(QColor(255, 0, 255)));
    ASSERT_NE(stroke, nullptr);

    // The still is taken, merged and saved within this call: the checks below look for the file
    // without waiting.
    form->CaptureButtonRelease();

    EXPECT_EQ(files(), QStringList({ "2021-03-04-15-07-09.jpg" }));
    EXPECT_EQ(listed, QStringList({ "2021-03-04-15-07-09.jpg" }));
    // Compared as canonical paths, since the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QFileInfo(freeBytesAskedFor).canonicalFilePath(),
        QFileInfo(folder.path()).canonicalFilePath());
    const QImage still(folder.filePath("2021-03-04-15-07-09.jpg"), "JPG");
    ASSERT_FALSE(still.isNull());
    EXPECT_EQ(still.size(), QSize(1280, 720));
    // The middle of the stroke, which runs from 40 to 240 both ways. The limits leave room for the
    // loss of JPEG around (255, 0, 255). A stroke placed in window coordinates would end up
    // elsewhere, as the window is narrower than the picture.
    const QColor drawn = still.pixelColor(140, 140);
    EXPECT_GT(drawn.red(), 215);
    EXPECT_LT(drawn.green(), 40);
    EXPECT_GT(drawn.blue(), 215);
    // Where nothing is drawn the camera picture shows.
    const QImage outside = still.copy(300, 0, 980, 720);
    // Starts at x 300, clear of the stroke that ends at 240. The number of colours tells a real
    // picture from a plain fill.
    EXPECT_GT(pictureStats(outside).nonBlackShare, 0.5);
    EXPECT_GT(pictureStats(outside).distinctColours, 100);
    EXPECT_TRUE(harness->warningBox->texts.isEmpty());
}

// The photo as the camera encoded it, with a picture worth comparing: gradients and edges.
QByteArray cameraJpeg(QSize size)
{
    QImage photo(size, QImage::Format_RGB32);
    // Red grows from left to right and green from top to bottom, while x ^ y gives blue hard
    // edges. A second encoding or a shifted picture therefore shows in the comparisons.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            photo.setPixel(
                x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), (x ^ y) & 0xff));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG", 80);
    return bytes;
}

// A file that cannot be opened gives an empty array, which never equals the JPEG it is compared
// with.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(PreviewCapture, WithNothingDrawnTheStillIsTheCamerasJpegByteForByte)
{
    const QByteArray jpeg = cameraJpeg(QSize(640, 360));
    // The arguments are the position, the two scales and the photo's size. No preview runs in this
    // test; the JPEG is handed to the merge directly.
    form->paintForm()->ResizePaintForm(0, 55, 0.5, 0.5, 640, 360);
    const QString target = folder.filePath("bare.jpg");
    ASSERT_TRUE(form->MergeAnnotationIntoImage(target, jpeg));
    // Equal bytes rule out that the photo was decoded and encoded again, which would change them
    // even with nothing drawn.
    EXPECT_EQ(contentOf(target), jpeg);

    // A drawing undone is no drawing: the bytes are kept again.
    PaintForm *paint = form->paintForm();
    // The hidden item stays in the scene, so counting the scene's items would find a drawing here.
    // Only what is visible may lead to a new encoding.
    paint->scene->addRect(QRectF(10, 10, 50, 50), QPen(Qt::NoPen), QBrush(Qt::green))->hide();
    ASSERT_TRUE(form->MergeAnnotationIntoImage(target, jpeg));
    EXPECT_EQ(contentOf(target), jpeg);
    EXPECT_TRUE(harness->warningBox->texts.isEmpty());
}

TEST_F(PreviewCapture, ADrawingIsEncodedOnceAtHighQualityOverTheFullPhoto)
{
    const QByteArray jpeg = cameraJpeg(QSize(640, 360));
    QImage photo;
    // The decoded photo is the reference for the comparison below, so the loss of the camera's own
    // encoding does not count as a difference.
    ASSERT_TRUE(photo.loadFromData(jpeg, "JPG"));
    PaintForm *paint = form->paintForm();
    // Shown at a quarter of its size; the drawing is still in photo pixels.
    paint->ResizePaintForm(0, 55, 0.25, 0.25, 640, 360);
    // In photo pixels the rectangle covers 600 to 630 by 320 to 350, and its middle is the point
    // (615, 335) checked below. Were it scaled by the quarter at which it is shown, it would land
    // near (150, 80).
    paint->scene->addRect(QRectF(600, 320, 30, 30), QPen(Qt::NoPen), QBrush(QColor(0, 0, 255)));
    const QString target = folder.filePath("drawn.jpg");
    ASSERT_TRUE(form->MergeAnnotationIntoImage(target, jpeg));

    QImage still;
    ASSERT_TRUE(still.load(target, "JPG"));
    ASSERT_EQ(still.size(), QSize(640, 360));
    EXPECT_GT(still.pixelColor(615, 335).blue(), 240);
    EXPECT_LT(still.pixelColor(615, 335).red(), 20);
    // Away from the drawing the photo survives its one re-encoding nearly untouched.
    double difference = 0;
    int samples = 0;
    // Stops 20 pixels short of the rectangle on both axes, as JPEG smears an edge over the blocks
    // around it. Every third pixel both ways gives 100 rows of 194, or 58200 channel values.
    for (int y = 0; y < 300; y += 3) {
        for (int x = 0; x < 580; x += 3) {
            const QRgb a = photo.pixel(x, y);
            const QRgb b = still.pixel(x, y);
            difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b))
                + qAbs(qBlue(a) - qBlue(b));
            samples += 3;
        }
    }
    // The mean difference per colour channel, out of 255.
    EXPECT_LT(difference / samples, 3.0);
}

TEST_F(PreviewCapture, AStillThatCannotBeSavedIsToldAndWritesNothing)
{
    const QByteArray jpeg = cameraJpeg(QSize(64, 36));
    // The folder in this path does not exist, and the merge does not make it: that is left to the
    // capture that calls for a still.
    const QString target = folder.filePath("gone/still.jpg");
    EXPECT_FALSE(form->MergeAnnotationIntoImage(target, jpeg));
    EXPECT_EQ(harness->warningBox->texts, QStringList({ "Image save failed !!!" }));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("gone")));
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(PreviewCapture, OneStillPerSecond)
{
    startPreview();
    // The result is the number of stills written: 1 here, and 0 for the second call, whose clock
    // shows the same second. The refusal is silent, as the last check shows.
    EXPECT_EQ(form->CaptureImageToStorage(false), 1);
    EXPECT_EQ(form->CaptureImageToStorage(false), 0);
    emit form->SignalForKeypadCapture(); // the keypad's capture counts like any other
    EXPECT_EQ(files(), QStringList({ "2021-03-04-15-07-09.jpg" }));

    now = now.addSecs(1);
    emit form->SignalForKeypadCapture();
    EXPECT_EQ(files(), QStringList({ "2021-03-04-15-07-09.jpg", "2021-03-04-15-07-10.jpg" }));
    // Each written still is announced once; the refused attempts announce nothing.
    EXPECT_EQ(listed.size(), 2);
    EXPECT_TRUE(harness->warningBox->texts.isEmpty());
}

TEST_F(PreviewCapture, AFailedAttemptAlsoBlocksItsSecond)
{
    // No preview: no frame to take.
    EXPECT_EQ(form->CaptureImageToStorage(false), 0);
    startPreview();
    // Frames are coming now, but the clock still shows the second used up by the failed attempt
    // above.
    EXPECT_EQ(form->CaptureImageToStorage(false), 0);
    now = now.addSecs(1);
    EXPECT_EQ(form->CaptureImageToStorage(false), 1);
    EXPECT_EQ(files(), QStringList({ "2021-03-04-15-07-10.jpg" }));
}

TEST_F(PreviewCapture, ANewUsersFolderIsMadeForTheFirstStill)
{
    startPreview();
    // None of the three folder levels exists yet, so the whole path has to be made, not just its
    // last part.
    const QString fresh = folder.filePath(QStringLiteral("home/Documents/Kestrix 4K"));
    form->UpdateDirectoryPath(fresh);
    EXPECT_EQ(form->CaptureImageToStorage(false), 1);
    EXPECT_TRUE(QFileInfo(fresh + QStringLiteral("/2021-03-04-15-07-09.jpg")).isFile());
    // Free space is measured in the folder itself, once it exists.
    EXPECT_EQ(freeBytesAskedFor, fresh);
    EXPECT_TRUE(harness->warningBox->texts.isEmpty());
}

TEST_F(PreviewCapture, AFolderThatCannotBeMadeIsNamedNotCalledFull)
{
    startPreview();
    QFile blocker(folder.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A path through a plain file cannot be made by anybody. Taking away write permission would
    // not do, because it does not stop a test run as root.
    const QString impossible = blocker.fileName() + QStringLiteral("/Captures");
    form->UpdateDirectoryPath(impossible);
    freeBytes = 0; // never asked: a missing folder says nothing about the disk
    EXPECT_EQ(form->CaptureImageToStorage(false), 0);
    EXPECT_EQ(harness->warningBox->texts,
        QStringList({ QStringLiteral("Cannot save to %1: not a directory").arg(impossible) }));
    EXPECT_TRUE(freeBytesAskedFor.isEmpty());
    // Only the blocking file itself is there: nothing was written to another folder instead.
    EXPECT_EQ(files(), QStringList({ QStringLiteral("a-file") }));
    EXPECT_TRUE(listed.isEmpty());
}

TEST_F(PreviewCapture, FreeSpaceThreshold)
{
    startPreview();
    struct Case
    {
        qint64 free;
        bool written;
    };
    // The limit is 2 MiB, inclusive: one byte less is refused. The last two rows go beyond 32
    // bits: cut to that width, 4096 MiB would be 0 and the row after it 12345, and both would be
    // refused.
    const Case cases[]
        = { { 2 * kMiB, true }, { 2 * kMiB - 1, false }, { kMiB, false }, { 0, false },
              { 2 * kMiB + kMiB - 1, true }, { 4096 * kMiB, true }, { 4096 * kMiB + 12345, true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.free);
        // A new second for each case; otherwise the one-per-second rule would refuse the still and
        // hide the answer of the free-space check.
        now = now.addSecs(1);
        freeBytes = c.free;
        harness->warningBox->texts.clear();
        const QString name = now.toString("yyyy-MM-dd-hh-mm-ss") + ".jpg";
        EXPECT_EQ(form->CaptureImageToStorage(false), c.written ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(folder.filePath(name)), c.written);
        EXPECT_EQ(harness->warningBox->texts,
            c.written ? QStringList()
                      : QStringList({ "There is not enough free disk space to save the file." }));
        // Nothing else is left in the folder: no temporary still, no half-written file.
        for (const QString &file : files())
            EXPECT_TRUE(file.endsWith(".jpg") && !file.startsWith("screnCapture"))
                << file.toStdString();
    }
}

TEST_F(PreviewCapture, AnExistingFileIsReplacedWholeAndNothingElseRemains)
{
    startPreview();
    QFile old(folder.filePath("2021-03-04-15-07-09.jpg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a picture");
    old.close();
    EXPECT_EQ(form->CaptureImageToStorage(false), 1);
    EXPECT_EQ(files(), QStringList({ "2021-03-04-15-07-09.jpg" }));
    // The old content was no picture, so a full-size image proves that the file was replaced.
    EXPECT_EQ(QImage(folder.filePath("2021-03-04-15-07-09.jpg")).size(), QSize(1280, 720));
}

TEST_F(PreviewCapture, TimeLapseStillsCarryTheName)
{
    startPreview();
    // Direct: the still of a time lapse named abc.
    form->TimeLapseInformation(2, 1, 0, 3);
    // Creating the timer sets the name. It is ended at once so that no tick takes a still of its
    // own, and the name remains for the direct call below.
    form->CreateTimeLapseTimer("abc");
    form->KillPreviewTimeLapseTimer();
    EXPECT_EQ(form->CaptureImageToStorage(true), 1);
    EXPECT_EQ(files(), QStringList({ "abc-2021-03-04-15-07-09.jpg" }));

    // Through the timer: every tick takes one still until the planned three are there.
    int stopped = 0;
    QList<int> counts;
    QObject::connect(form, &PreviewForm::SignalForStopTimeLapse, [&] { ++stopped; });
    QObject::connect(form, &PreviewForm::SignalForUpdateTimeLapse,
        [&](int count, int) { counts.append(count); });
    // The test makes this connection itself: the runner's stop signal ends the window's timer.
    QObject::connect(form->timeLapseRunner(), &TimeLapseRunner::SignalForStopTimeLapse, form,
        &PreviewForm::KillPreviewTimeLapseTimer);
    // Each still is a second later than the one before.
    QObject::connect(
        form, &PreviewForm::SignalForUpdateTimeLapse, [this] { now = now.addSecs(1); });
    // The direct still above used up 15:07:09, so the timer's three stills fall on seconds 10, 11
    // and 12.
    now = now.addSecs(1);
    form->CreateTimeLapseTimer("abc");
    ASSERT_TRUE(waitUntil([&] { return stopped == 1; }, kWaitMs));
    // The count given with each update starts at 1 and ends at the planned three.
    EXPECT_EQ(counts, QList<int>({ 1, 2, 3 }));
    EXPECT_EQ(files(),
        QStringList({ "abc-2021-03-04-15-07-09.jpg", "abc-2021-03-04-15-07-10.jpg",
            "abc-2021-03-04-15-07-11.jpg", "abc-2021-03-04-15-07-12.jpg" }));
}

TEST_F(PreviewCapture, FreezeHoldsThePictureAndUnfreezeResumes)
{
    startPreview();
    // Needed for the checks of isVisible: in Qt a child of a hidden window is never visible.
    form->show();
    form->Freeze();
    EXPECT_TRUE(form->isFrozen());
    EXPECT_TRUE(form->pictureLabel()->isVisible());
    // The frozen picture has the size of the frame, not the smaller size at which the window shows
    // it.
    EXPECT_EQ(form->frozenPicture().size(), QSize(1280, 720));
    ASSERT_FALSE(form->pictureLabel()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(form->pictureLabel()->pixmap(Qt::ReturnByValue).size(), QSize(1280, 720));

    QList<QImage> sent;
    QObject::connect(
        form, &PreviewForm::SendFreezeImage, [&](QImage picture) { sent.append(picture); });
    form->QueryFreezeImage();
    ASSERT_EQ(sent.size(), 1);
    // The answer is the very picture that was frozen, not a frame taken at the time of the
    // question.
    EXPECT_EQ(sent.first(), form->frozenPicture());

    form->UnFreeze();
    EXPECT_FALSE(form->isFrozen());
    EXPECT_FALSE(form->pictureLabel()->isVisible());
    // The stream goes on: stills still come after the freeze.
    EXPECT_EQ(form->CaptureImageToStorage(false), 1);
}

TEST_F(PreviewCapture, FreezeWithoutAStreamKeepsWhatTheLabelShows)
{
    // No preview was started, so there is no frame. The window still counts as frozen, and
    // unfreezing works as usual.
    form->Freeze();
    EXPECT_TRUE(form->isFrozen());
    EXPECT_TRUE(form->frozenPicture().isNull());
    form->UnFreeze();
    EXPECT_FALSE(form->isFrozen());
}

TEST_F(PreviewCapture, ChoosingTheCaptureFolder)
{
    QStringList paths;
    QObject::connect(
        form, &PreviewForm::StoragePathChanged, [&](QString path) { paths.append(path); });
    const QString before = form->capturePath();

    chosen = QString(); // cancelled
    form->DirectoryButtonClicked();
    chosen = before; // the same folder again
    form->DirectoryButtonClicked();
    // Neither a cancelled dialog nor the folder already in use is reported as a change.
    EXPECT_TRUE(paths.isEmpty());

    QTemporaryDir other;
    chosen = other.path();
    form->DirectoryButtonClicked();
    EXPECT_EQ(paths, QStringList({ other.path() }));
    EXPECT_EQ(form->returnLocalFileDirectory(), other.path());
    // The choice reaches the stored settings at once, not only the window.
    EXPECT_EQ(settingValue("CapturePath"), other.path());

    // While a time lapse runs the folder stays.
    form->UpdateTimeLapseStatus(true);
    chosen = before;
    form->DirectoryButtonClicked();
    // The folder offered differs from the current one and would be accepted at any other time, so
    // only the running time lapse can have kept it out.
    EXPECT_EQ(form->returnLocalFileDirectory(), other.path());
    form->UpdateTimeLapseStatus(false);
    // Puts the setting back, because the other folder is deleted when this test ends.
    form->UpdateDirectoryPath(before);
    EXPECT_EQ(settingValue("CapturePath"), before);
}

TEST_F(PreviewCapture, ARecordingStartedHereIsAnMp4ThatFfprobeReads)
{
    freeBytes = 1024 * kMiB; // a recording needs 500 MiB free to start
    startPreview();
    // The flags start with the opposite of the expected answer. A query that writes nothing would
    // otherwise pass unnoticed.
    bool timeLapse = true;
    bool recording = true;
    bool busy = true;
    form->QueryTimerRecordState(timeLapse, recording);
    form->QueryBusyStateSignals(busy);
    EXPECT_FALSE(timeLapse);
    EXPECT_FALSE(recording);
    EXPECT_FALSE(busy);

    QStringList listedRecordings;
    QObject::connect(form->recordChain(), &RecordChain::SaveAsToPlaybackList,
        [&](const QString &name) { listedRecordings.append(name); });
    int relayed = 0;
    QObject::connect(form, &PreviewForm::StartRecordSignal, [&] { ++relayed; });
    emit form->recordForm()->StartRecord(); // the record window's start button
    EXPECT_EQ(relayed, 1); // and the controller hears of it
    // The start is not immediate: the chain prepares first, so the state has to be waited for.
    ASSERT_TRUE(waitUntil([&] { return form->recordChain()->isRecording(); }, kWaitMs));
    form->QueryTimerRecordState(timeLapse, recording);
    form->QueryBusyStateSignals(busy);
    EXPECT_TRUE(recording);
    EXPECT_TRUE(busy);
    const QString path = form->recordChain()->recordPath();
    EXPECT_EQ(QFileInfo(path).fileName(), QString("2021-03-04-15-07-09.mp4"));
    // Some pictures go into the file.
    settle(1200);

    // The controller's stop: answered once the recording has ended.
    form->slot_processStopRecordAndTimeLapse();
    // Checked without a wait. The slot has to return only after the recording has ended, or
    // ffprobe below could meet an unfinished file.
    EXPECT_TRUE(harness->journal.contains("signal_stopRecordFinish"));
    EXPECT_FALSE(form->recordChain()->isRecording());
    EXPECT_TRUE(listedRecordings.contains("2021-03-04-15-07-09.mp4"));
    ASSERT_TRUE(QFileInfo::exists(path));

    QProcess probe;
    // Has to be on the search path. It prints the chosen fields of the first video stream as one
    // line; p=0 leaves out the section name, which gives video,1280,720.
    probe.start("ffprobe",
        { "-v", "error", "-select_streams", "v:0", "-show_entries",
            "stream=codec_type,width,height", "-of", "csv=p=0", path });
    // Also fails when ffprobe could not be started.
    ASSERT_TRUE(probe.waitForFinished(kWaitMs));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    EXPECT_EQ(
        QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), QString("video,1280,720"));
}

TEST_F(PreviewCapture, ATimeLapseWhoseStillsCannotBeSavedEndsAfterOneMessage)
{
    startPreview();
    QFile blocker(folder.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = blocker.fileName() + QStringLiteral("/Captures");
    form->UpdateDirectoryPath(impossible);
    int stopped = 0;
    QObject::connect(form, &PreviewForm::SignalForStopTimeLapse, [&] { ++stopped; });
    // With 720 stills planned, the run cannot have reached its end by itself: a stop within the
    // wait comes from the failure.
    form->TimeLapseInformation(2, 1, 0, 720);
    form->CreateTimeLapseTimer("abc");
    ASSERT_TRUE(waitUntil([&] { return stopped == 1; }, kWaitMs));
    // Ended at its first still: one message, no timer left to bring another.
    EXPECT_EQ(form->timeLapseRunner()->timer(), nullptr);
    // Gives a timer left running the time to tick again, which would bring a second stop or a
    // second message.
    settle(50);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(harness->warningBox->texts,
        QStringList({ QStringLiteral("Cannot save to %1: not a directory").arg(impossible) }));
    // A still that could not be saved does not count as taken.
    EXPECT_EQ(form->timeLapseRunner()->stillCount(), 0);
}

TEST_F(PreviewCapture, TheControllersStopEndsATimeLapseToo)
{
    startPreview();
    form->TimeLapseInformation(2, 100, 0, 5);
    form->CreateTimeLapseTimer("abc");
    // Makes sure a timer exists before the stop; without this the check after it would prove
    // nothing.
    ASSERT_NE(form->timeLapseRunner()->timer(), nullptr);
    form->slot_processStopRecordAndTimeLapse();
    EXPECT_EQ(form->timeLapseRunner()->timer(), nullptr);
    // The same answer as after a recording, so whoever asked for the stop need not know which of
    // the two was running.
    EXPECT_TRUE(harness->journal.contains("signal_stopRecordFinish"));
}

TEST_F(PreviewCapture, TheProgressWindowMarksTheTimeLapseAsRunning)
{
    // Again the opposite of what is expected, so that each query has to write its answer.
    bool timeLapse = false;
    bool recording = true;
    bool busy = false;
    // Emitting the signal stands in for the progress window; the flag is set by the window's own
    // connection to it.
    emit form->ProcessFormShow();
    EXPECT_TRUE(form->isTimeLapse());
    form->QueryTimerRecordState(timeLapse, recording);
    form->QueryBusyStateSignals(busy);
    EXPECT_TRUE(timeLapse);
    EXPECT_FALSE(recording);
    // A time lapse alone makes the window busy, with no recording running.
    EXPECT_TRUE(busy);

    emit form->CloseProcessForm();
    EXPECT_FALSE(form->isTimeLapse());
    form->QueryBusyStateSignals(busy);
    EXPECT_FALSE(busy);
}

TEST_F(PreviewCapture, TheStallFreezeShowsTheCaptureLibrarysStillAndClearsTheFlag)
{
    // The capture library answers S_OK (0) when it copied a still and S_FALSE (1) when it had
    // none; the freeze once took S_OK for "no still" and showed nothing.
    struct Case
    {
        int32_t answer;
        bool shown;
    } cases[] = { { GRABNEL_S_FALSE, false }, { GRABNEL_S_OK, true } };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.answer);
        // Like the library, it touches the pixels only when it reports a still. Four bytes are one
        // 32-bit pixel, enough to mark the buffer as written. The lambda refers to item and is
        // replaced in each round.
        stillAnswer = [&item](void *pixels) {
            if (item.answer == GRABNEL_S_OK)
                std::memset(pixels, 0x80, 4);
            return item.answer;
        };
        QImage sent;
        const auto connection = QObject::connect(form, &PreviewForm::SendFreezeImage,
            [&sent](const QImage &picture) { sent = picture; });
        form->FreezScreenForNoData(true);
        // Frozen in both cases: a missing still leaves the picture empty but does not prevent the
        // freeze.
        EXPECT_TRUE(form->isFrozen());
        form->QueryFreezeImage();
        // The image starts null in each round, so it is filled only if this round's freeze had a
        // picture to send.
        EXPECT_EQ(!sent.isNull(), item.shown);
        form->FreezScreenForNoData(false);
        EXPECT_FALSE(form->isFrozen());
        // The lambda writes to an image that lives for one round only. Left connected, it would
        // write to a dead variable in the next one.
        QObject::disconnect(connection);
    }
}

TEST_F(PreviewCapture, TheChosenFormatGivesThePictureSize)
{
    // The old camera has to be gone before the new one is set up. Assigning alone would build the
    // second fixture while the first still exists.
    devices.reset();
    devices = std::make_unique<VirtualCameraFixture>(std::vector<kx::platform::VideoCaptureDevice> {
        VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d, 0x600b, "virtual-1",
            { VirtualCameraFixture::format(1280, 720, VideoCoding::Mjpeg, 30),
                VirtualCameraFixture::format(640, 480, VideoCoding::Mjpeg, 30) }) });
    ASSERT_TRUE(harness->start());
    // Maps the value kept in the Resolution setting to the index of a camera format. The loop goes
    // from the key to the format by that index, not by its place in the list.
    const QMap<int, int> accepted = form->acceptedFormatMap();
    ASSERT_EQ(accepted.size(), 2);
    for (auto entry = accepted.cbegin(); entry != accepted.cend(); ++entry) {
        SCOPED_TRACE(entry.key());
        DC_VideoFormat expected;
        for (const DC_VideoFormat &format : form->captureFormats().videoFormats)
            if (format.index == entry.value())
                expected = format;
        g_RegIniInfo.Resolution = entry.key();
        form->ApplySelectedFormatSize();
        EXPECT_EQ(form->pictureWidth(), expected.width);
        EXPECT_EQ(form->pictureHeight(), expected.height);
        // The camera offers two sizes only, so the height tells them apart: 1280 x 720 has id 5
        // and 640 x 480 has id 2.
        EXPECT_EQ(form->resolutionId(), expected.height == 720 ? 5 : 2);
        // Height over width, so 0.5625 for 1280 x 720 and 0.75 for 640 x 480. The cast keeps the
        // division from being done in integers.
        EXPECT_FLOAT_EQ(form->pictureRatio(), float(expected.height) / expected.width);
    }
    // A resolution from the settings file that the camera does not offer is only looked up: it
    // never becomes an accepted format.
    g_RegIniInfo.Resolution = 77;
    form->ApplySelectedFormatSize();
    EXPECT_EQ(form->acceptedFormatMap(), accepted);
}

TEST_F(PreviewCapture, PictureAreaLayouts)
{
    struct Case
    {
        bool fullScreenLayout;
        int id, w, h;
        QSize area;
        QRect label;
    };
    // The second row is limited by its height: 600 * 16 / 9 gives a width of 1066, and (1400 -
    // 1066) / 2 a left margin of 167. The fourth is limited by its width: 1000 * 9 / 16 gives 562,
    // and (700 - 562) / 2 a top margin of 69. The windowed rows start at 55 instead of being
    // centred vertically.
    const Case cases[] = {
        { false, 10, 1920, 1080, { 1000, 700 }, { 0, 55, 1000, 562 } },
        { false, 10, 1920, 1080, { 1400, 600 }, { 167, 55, 1066, 599 } },
        { false, 20, 1920, 1080, { 1000, 700 }, { 0, 55, 1000, 700 } },
        { true, 10, 1920, 1080, { 1000, 700 }, { 0, 69, 1000, 562 } },
        { true, 20, 1920, 1080, { 1000, 700 }, { 0, 0, 1000, 700 } },
    };
    QList<QList<qreal>> triggers;
    QObject::connect(form, &PreviewForm::PreviewFormResizeTrigger,
        [&](qreal x, qreal y, qreal sx, qreal sy, int w, int h) {
            triggers.append({ x, y, sx, sy, qreal(w), qreal(h) });
        });
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 id %2 area %3x%4")
                         .arg(c.fullScreenLayout ? "full screen" : "windowed")
                         .arg(c.id)
                         .arg(c.area.width())
                         .arg(c.area.height())
                         .toStdString());
        triggers.clear();
        // The layout calls take no area; they go by the size of the video widget, which is
        // therefore set first.
        form->videoWidget()->resize(c.area);
        if (c.fullScreenLayout)
            form->ResizeFullScreenImage(c.id, c.w, c.h);
        else
            form->ResizeFreezeImage(c.id, c.w, c.h);
        EXPECT_EQ(form->pictureLabel()->geometry(), c.label);
        // Only the size of the logo label is compared, not its position.
        EXPECT_EQ(form->logoLabel()->geometry().size(), c.label.size());
        if (c.fullScreenLayout) {
            // An ASSERT, because first() on an empty list is not allowed. One layout sends exactly
            // one trigger.
            ASSERT_EQ(triggers.size(), 1);
            EXPECT_EQ(triggers.first()[0], c.label.x());
            EXPECT_EQ(triggers.first()[1], c.label.y());
            // The scale goes from picture pixels to shown pixels: 1000 / 1920, about 0.52, in both
            // full-screen rows.
            EXPECT_DOUBLE_EQ(triggers.first()[2], qreal(c.label.width()) / c.w);
        }
    }
}

} // namespace

KX_LIVEVIEW_TEST_MAIN()

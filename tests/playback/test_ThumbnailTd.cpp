// The capture folder's watcher: the listing (order, suffixes in any case, other files left out),
// the hidden list filled newest first on the GUI thread, deletions outside the program, renames
// and copies that change nothing, the folder re-created within a poll, a folder whose parent went
// asking for another, and a stop that does not wait out the poll.
#include "PlaybackTestSupport.h"
#include "playback/ThumbnailTd.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace kx::test;

class ThumbnailTdTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listsOldestFirstInAnyCase();
    void hiddenListIsFilledNewestFirst();
    void deletionsOutsideAreReported();
    void renamesAndCopiesChangeNothing();
    void aRemovedFolderIsMadeAgain();
    void aFolderWithoutParentAsksForAnother();
    void aFolderNeverMadeIsMadeWithItsParents();
    void stopDoesNotWaitForThePoll();
    void flagsFollowTheThread();

private:
    QString folder() const { return m_root->filePath(QStringLiteral("captures")); }
    QString pathOf(const QString &name) const { return QDir(folder()).filePath(name); }
    void touch(const QString &name, int minutes)
    {
        QFile file(pathOf(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        QVERIFY(setModified(pathOf(name), m_base.addSecs(minutes * 60)));
    }
    std::unique_ptr<ThumbnailTd> startWatcher(int pollMs = 20)
    {
        auto watcher = std::make_unique<ThumbnailTd>(&m_hidden, folder(), pollMs);
        watcher->start();
        return watcher;
    }

    std::unique_ptr<QTemporaryDir> m_root;
    QListWidget m_hidden;
    const QDateTime m_base { QDate(2026, 5, 4), QTime(9, 0) };
};

void ThumbnailTdTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(folder()));
    m_hidden.clear();
}

void ThumbnailTdTest::listsOldestFirstInAnyCase()
{
    touch("b-new.jpg", 30);
    touch("a-old.mp4", 10);
    touch("UPPER.JPG", 20);
    touch("Clip.Mp4", 25);
    // Equal times: descending name order.
    touch("tie-a.jpg", 40);
    touch("tie-b.jpg", 40);
    touch("picture.png", 5);
    touch("film.avi", 6);
    touch("notes.jpg.txt", 7);
    QVERIFY(QDir().mkpath(pathOf("folder.jpg")));

    QCOMPARE(ThumbnailTd::listCaptures(folder()),
        (QStringList {
            "a-old.mp4", "UPPER.JPG", "Clip.Mp4", "b-new.jpg", "tie-b.jpg", "tie-a.jpg" }));
}

void ThumbnailTdTest::hiddenListIsFilledNewestFirst()
{
    touch("still.jpg", 1);
    touch("recording.mp4", 2);
    auto watcher = startWatcher();
    QSignalSpy listing(watcher.get(), &ThumbnailTd::FirstFileList);
    QVERIFY(listing.wait());
    QCOMPARE(listing.first().at(2).toStringList(), (QStringList { "still.jpg", "recording.mp4" }));
    QTRY_COMPARE(m_hidden.count(), 2);
    QCOMPARE(m_hidden.item(0)->text(), QStringLiteral("recording.mp4"));
    QCOMPARE(m_hidden.item(0)->toolTip(), QStringLiteral("recording.mp4"));
    QCOMPARE(m_hidden.item(1)->text(), QStringLiteral("still.jpg"));
    QCOMPARE(m_hidden.item(1)->font().pointSize(), 8);
}

void ThumbnailTdTest::deletionsOutsideAreReported()
{
    touch("one.jpg", 1);
    touch("two.jpg", 2);
    touch("three.mp4", 3);
    auto watcher = startWatcher();
    QTRY_COMPARE(m_hidden.count(), 3);
    QSignalSpy gone(watcher.get(), &ThumbnailTd::DeletePlaybackList);

    QVERIFY(QFile::remove(pathOf("one.jpg")));
    QVERIFY(QFile::remove(pathOf("three.mp4")));
    QTRY_COMPARE(gone.count(), 2);
    QStringList names { gone.at(0).at(0).toString(), gone.at(1).at(0).toString() };
    names.sort();
    QCOMPARE(names, (QStringList { "one.jpg", "three.mp4" }));
    QCOMPARE(m_hidden.count(), 1);
    QCOMPARE(m_hidden.item(0)->text(), QStringLiteral("two.jpg"));
    QVERIFY(QFile::exists(pathOf("two.jpg")));
}

void ThumbnailTdTest::renamesAndCopiesChangeNothing()
{
    touch("one.jpg", 1);
    auto watcher = startWatcher();
    QTRY_COMPARE(m_hidden.count(), 1);
    QSignalSpy gone(watcher.get(), &ThumbnailTd::DeletePlaybackList);

    QVERIFY(QFile::rename(pathOf("one.jpg"), pathOf("renamed.jpg")));
    QVERIFY(QFile::copy(pathOf("renamed.jpg"), pathOf("copy.jpg")));
    // Let the file system watcher report both, then look.
    QTest::qWait(300);
    QCOMPARE(gone.count(), 0);
    QVERIFY(QFile::exists(pathOf("renamed.jpg")));
    QVERIFY(QFile::exists(pathOf("copy.jpg")));
}

void ThumbnailTdTest::aRemovedFolderIsMadeAgain()
{
    auto watcher = startWatcher(50);
    QSignalSpy remade(watcher.get(), &ThumbnailTd::CreatThumbThread);
    QSignalSpy ask(watcher.get(), &ThumbnailTd::SelectDirectoryPath);
    bool ready = false;
    QTRY_VERIFY((watcher->FilePlaybackFinish(ready), ready));
    QVERIFY(QDir(folder()).removeRecursively());
    QTRY_COMPARE(remade.count(), 1);
    QVERIFY(QFileInfo(folder()).isDir());
    QCOMPARE(ask.count(), 0);
    QVERIFY(watcher->wait(2000)); // this watcher's work is done; the browser starts a new one
}

void ThumbnailTdTest::aFolderWithoutParentAsksForAnother()
{
    auto watcher = startWatcher(50);
    QSignalSpy remade(watcher.get(), &ThumbnailTd::CreatThumbThread);
    QSignalSpy ask(watcher.get(), &ThumbnailTd::SelectDirectoryPath);
    // The parent goes at once, as a whole: a tree removed entry by entry would leave the parent
    // standing for a moment, and a poll then rightly re-creates the folder in it.
    const QString moved = m_root->path() + QStringLiteral(".gone");
    QVERIFY(QDir().rename(m_root->path(), moved));
    QTRY_COMPARE(ask.count(), 1);
    QCOMPARE(remade.count(), 0);
    QVERIFY(!QFileInfo::exists(folder()));
    QVERIFY(watcher->wait(2000));
    QVERIFY(QDir(moved).removeRecursively());
}

void ThumbnailTdTest::aFolderNeverMadeIsMadeWithItsParents()
{
    // A new account: neither the folder nor its parent exists yet. No question is asked.
    const QString fresh = m_root->filePath(QStringLiteral("Documents/Kestrix 4K"));
    ThumbnailTd watcher(&m_hidden, fresh, 20);
    QSignalSpy ask(&watcher, &ThumbnailTd::SelectDirectoryPath);
    watcher.start();
    bool ready = false;
    QTRY_VERIFY((watcher.FilePlaybackFinish(ready), ready));
    QVERIFY(QFileInfo(fresh).isDir());
    QCOMPARE(ask.count(), 0);
    watcher.Stop();
    QVERIFY(watcher.wait(5000));
}

void ThumbnailTdTest::stopDoesNotWaitForThePoll()
{
    // A poll of ten minutes: only a stop that wakes the thread lets wait() return.
    auto watcher = startWatcher(600000);
    bool ready = false;
    QTRY_VERIFY((watcher->FilePlaybackFinish(ready), ready));
    m_hidden.addItem(QStringLiteral("left over"));
    watcher->Stop();
    QVERIFY(watcher->wait(5000));
    QCOMPARE(m_hidden.count(), 0);
}

void ThumbnailTdTest::flagsFollowTheThread()
{
    ThumbnailTd watcher(&m_hidden, folder(), 20);
    bool answer = true;
    watcher.FileListFinish(answer);
    QVERIFY(!answer);
    watcher.FilePlaybackFinish(answer);
    QVERIFY(!answer);
    watcher.IsRecording(true);
    QVERIFY(watcher.isRecordingKept());

    watcher.start();
    QTRY_VERIFY((watcher.FileListFinish(answer), answer));
    QTRY_VERIFY((watcher.FilePlaybackFinish(answer), answer));
    // Closing the view clears both until the next poll.
    QSignalSpy reset(&watcher, &ThumbnailTd::ResetWatchPlaybackList);
    watcher.CloseThunbnailForThread();
    QCOMPARE(reset.count(), 1);
    watcher.FilePlaybackFinish(answer);
    QVERIFY(!answer);
    QTRY_VERIFY((watcher.FilePlaybackFinish(answer), answer));
    watcher.Stop();
    QVERIFY(watcher.wait(5000));
}

QTEST_MAIN(ThumbnailTdTest)
#include "test_ThumbnailTd.moc"

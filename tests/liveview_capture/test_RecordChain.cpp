// The main window's recording chain with the record window and a stand-in camera stream: the file
// name, the start and stop order, a failed start, the free-space check, the forced stop, a camera
// lost mid-way and a recording cut short by a failed write.

#include "app/IWarningBox.h"
#include "liveview/IRecordingStream.h"
#include "liveview/RecordChain.h"
#include "liveview/RecordForm.h"
#include "liveview_bars/SignalLog.h"
#include "store/RegIniInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <memory>

namespace {

// Runs a RecordChain against fakes for everything it takes from outside: stream, clock, free
// space, sleep and message boxes. A test starts a recording through the record window or the
// chain's own slots, changes the fakes' state while it runs, then stops it and compares signals,
// files and messages. Starts and stops requested through the window or the Logo slots are
// deferred, so those tests wait with the QTRY macros. The capture folder is a global setting,
// renewed with the fakes before each test.
class FakeWarningBox : public IWarningBox
{
public:
    void warning(const QString &text) override { texts << text; }
    QStringList texts;
};

// Writes the file on start as the camera library does once pictures arrive.
class FakeStream : public IRecordingStream
{
public:
    bool recordingStart(const char *folder, const char *fileName, bool withAudio) override
    {
        // Noted before the result is decided, so a refused start is counted too. The flag is
        // formatted as a number: a start without audio ends in "|0".
        starts << QStringLiteral("%1|%2|%3")
                      .arg(QFile::decodeName(folder), QFile::decodeName(fileName))
                      .arg(withAudio);
        if (!startResult)
            return false;
        // Reached only by a successful start, which lets the tests of refused starts check that
        // the folder stays empty.
        QFile file(QDir(QFile::decodeName(folder)).filePath(QFile::decodeName(fileName)));
        file.open(QIODevice::WriteOnly);
        file.write("mp4");
        return true;
    }
    // The comma operator counts the call and then yields true, so a stop always succeeds here.
    bool recordingStop() override { return ++stops, true; }
    bool recordingInterrupted() const override { return interrupted; }
    int recordingWriteError() const override { return writeError; }
    long long recordingSkippedPictures() const override { return skipped; }

    bool startResult = true;
    bool interrupted = false;
    // Zero means no write error; the tests set failures as negative errno values such as -ENOSPC.
    int writeError = 0;
    long long skipped = 0;
    QStringList starts;
    int stops = 0;
};

} // namespace

class RecordChainTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startAndStopThroughRecordWindow();
    void failedStartWarnsAndReturnsWindowToIdle();
    void missingFolderIsMadeAndAnImpossibleOneIsNamed();
    void everyStartChecksTheFreeSpace_data();
    void everyStartChecksTheFreeSpace();
    void forcedStopWaitsForTheStop();
    void forcedStopWithoutRecordingFinishesAtOnce();
    void forcedStopAfterWindowWasIdle();
    void cameraLostKeepsTheFile();
    void interruptedRecordingIsReported();
    void skippedPicturesAreReported();
    void aRecordingCutShortIsToldOnceByItsCause_data();
    void aRecordingCutShortIsToldOnceByItsCause();
    void onlyARunningRecordingOfTheCameraLibraryCanDie();
    void audioCheck_data();
    void audioCheck();
    void recordPermission_data();
    void recordPermission();

private:
    RecordChain::Services services();
    void wire(RecordChain &chain, RecordForm &form);

    std::unique_ptr<QTemporaryDir> m_dir;
    FakeWarningBox m_box;
    FakeWarningBox m_notices;
    std::unique_ptr<FakeStream> m_stream;
    // Makes the stream service return null while the FakeStream object lives on, so its counters
    // can still be read.
    bool m_streamGone = false;
    // 2 to the power of 40 bytes, 1 TiB, so the free-space check passes unless a test lowers it.
    qint64 m_freeBytes = qint64(1) << 40;
};

void RecordChainTest::init()
{
    // Qt Test calls init before each test function and before each data row, so no row sees files,
    // messages or counters left by another.
    m_dir = std::make_unique<QTemporaryDir>();
    g_RegIniInfo.CapturePath = m_dir->path();
    g_RegIniInfo.EnableAudioRecorder = 0;
    m_box.texts.clear();
    m_notices.texts.clear();
    m_stream = std::make_unique<FakeStream>();
    m_streamGone = false;
    m_freeBytes = qint64(1) << 40;
}

void RecordChainTest::cleanup()
{
    // Destroying the QTemporaryDir deletes the folder and the files recorded into it.
    m_dir.reset();
}

RecordChain::Services RecordChainTest::services()
{
    RecordChain::Services s;
    // Asked anew at each call, so a test can take the stream away in the middle of a recording by
    // setting m_streamGone. The lambdas capture this, so a chain must not outlive the test object.
    s.stream = [this]() -> IRecordingStream * { return m_streamGone ? nullptr : m_stream.get(); };
    s.deviceModel = [] { return 16; };
    // A fixed clock makes the file name predictable: 4 March 2021, 15:07:09 becomes
    // 2021-03-04-15-07-09.mp4.
    s.now = [] { return QDateTime(QDate(2021, 3, 4), QTime(15, 7, 9)); };
    s.audioDevices = [] { return QStringList { QStringLiteral("USB Mic") }; };
    // Sleeping does nothing here, so waits the chain makes through this service cost no test time.
    s.sleepMs = [](int) {};
    s.freeBytes = [this](const QString &) { return m_freeBytes; };
    s.warningBox = &m_box;
    s.noticeBox = &m_notices;
    // Length in milliseconds of the start phase, after which the chain sends the signals that
    // bring the windows back.
    s.prepareMs = 20;
    return s;
}

// As the main window connects them: the record window's requests become deferred chain steps,
// the chain's stop requests reach the record window's stop.
void RecordChainTest::wire(RecordChain &chain, RecordForm &form)
{
    // String-based connections are resolved at run time: a renamed signal or slot still compiles,
    // gives only a warning, and shows up as a test that times out.
    connect(&form, SIGNAL(StartRecord()), &chain, SLOT(StartRecordLogo()));
    connect(&form, SIGNAL(StopRecord()), &chain, SLOT(StopRecordLogo()));
    connect(&chain, SIGNAL(StopRecordVideo()), &form, SLOT(StopImagePress()));
    connect(&chain, SIGNAL(SignalToStopRecordUseRecordForm()), &form, SLOT(StopImagePress()));
}

void RecordChainTest::startAndStopThroughRecordWindow()
{
    RecordChain chain(services());
    RecordForm form(nullptr, 30);
    wire(chain, form);
    SignalLog log(&chain);
    QSignalSpy listed(&chain, &RecordChain::SaveAsToPlaybackList);

    form.RecordImagePress();
    QVERIFY(!chain.isRecording()); // deferred until the event loop runs
    QTRY_VERIFY(chain.isRecording());
    QCOMPARE(chain.recordFileName(), QStringLiteral("2021-03-04-15-07-09.mp4"));
    QCOMPARE(chain.recordPath(), m_dir->filePath(QStringLiteral("2021-03-04-15-07-09.mp4")));
    QCOMPARE(m_stream->starts,
        QStringList({ m_dir->path() + QStringLiteral("|2021-03-04-15-07-09.mp4|0") }));
    // The start phase ends prepareMs later with the windows and bars back.
    QTRY_COMPARE(log.entries.size(), 8);
    QCOMPARE(log.take(),
        QStringList({ "ClearAnnotation()", "PlaybackIsRecording(true)",
            "EnableRecordTimerForm(true)", "StartRecordTimerForm()", "HiddenRecordProcess(1)",
            "DisableAllButton(true)", "HiddenRecordProcess(0)", "DisableAllButton(false)" }));

    // A start request while recording (the controller's own start) leaves it running.
    chain.StartRecord();
    QCOMPARE(m_stream->starts.size(), 1);
    QVERIFY(log.take().isEmpty());

    form.StopImagePress();
    QTRY_VERIFY(!chain.isRecording());
    QCOMPARE(m_stream->stops, 1);
    QVERIFY(chain.stopFinished());
    QCOMPARE(log.take(),
        QStringList({ "ClearAnnotation()", "EnableRecordTimerForm(false)", "StopRecordTimerForm()",
            "SaveAsToPlaybackList(QString)", "PlaybackIsRecording(false)" }));
    QCOMPARE(listed.at(0).at(0).toString(), QStringLiteral("2021-03-04-15-07-09.mp4"));
    QVERIFY(QFile::exists(chain.recordPath()));
    QVERIFY(m_box.texts.isEmpty());
}

void RecordChainTest::failedStartWarnsAndReturnsWindowToIdle()
{
    m_stream->startResult = false;
    RecordChain chain(services());
    RecordForm form(nullptr, 10000);
    wire(chain, form);
    QSignalSpy listed(&chain, &RecordChain::SaveAsToPlaybackList);
    // Only the last value is checked below: whatever the start switched on, the timer has to end
    // switched off.
    QSignalSpy timerEnabled(&chain, &RecordChain::EnableRecordTimerForm);
    form.RecordImagePress();
    QTRY_COMPARE(m_box.texts.size(), 1);
    QCOMPARE(m_box.texts.first(),
        QStringLiteral("This computer does not support hardware decoding capabilities.\n"
                       "Please try to lower output resolution of document camera."));
    // The window ran its stop, which runs the chain's stop.
    QCOMPARE(int(form.recordMode()), 2);
    QTRY_VERIFY(!chain.isRecording());
    QVERIFY(chain.stopFinished());
    QCOMPARE(listed.size(), 0);
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(timerEnabled.last().at(0).toBool(), false);
    // Runs the event loop a little longer, so that a late second message would be caught by the
    // count below.
    QTest::qWait(10);
    QCOMPARE(m_box.texts.size(), 1); // no "cut short" after a start that never began
}

void RecordChainTest::missingFolderIsMadeAndAnImpossibleOneIsNamed()
{
    // A new user's folder, two levels below an existing one, is made for the recording.
    const QString fresh = m_dir->filePath(QStringLiteral("Documents/Kestrix 4K"));
    g_RegIniInfo.CapturePath = fresh;
    {
        RecordChain chain(services());
        // StartRecord does its work before it returns, so the checks that follow need no waiting,
        // unlike those after StartRecordLogo.
        chain.StartRecord();
        QVERIFY(chain.isRecording());
        QVERIFY(QFileInfo(fresh).isDir());
        QCOMPARE(m_stream->starts,
            QStringList({ fresh + QStringLiteral("|2021-03-04-15-07-09.mp4|0") }));
        QVERIFY(m_box.texts.isEmpty());
        chain.StopRecord();
    }

    // Below a file nothing can be made: the message names the folder and why, the encoder is
    // never asked.
    QFile blocker(m_dir->filePath(QStringLiteral("a-file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString impossible = blocker.fileName() + QStringLiteral("/Captures");
    g_RegIniInfo.CapturePath = impossible;
    RecordChain chain(services());
    RecordForm form(nullptr, 10000);
    wire(chain, form);
    form.RecordImagePress();
    QTRY_COMPARE(m_box.texts.size(), 1);
    QCOMPARE(
        m_box.texts.first(), QStringLiteral("Cannot save to %1: not a directory").arg(impossible));
    // Both chains share m_stream, so the one start counted here is that of the first block.
    QCOMPARE(m_stream->starts.size(), 1);
    QTRY_VERIFY(!chain.isRecording());
    QCOMPARE(int(form.recordMode()), 2);
}

void RecordChainTest::everyStartChecksTheFreeSpace_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<bool>("starts");
    QTest::newRow("20 MB") << qint64(20) * 1000 * 1000 << false;
    // One MiB below the limit is refused, while the next row, exactly kMinFreeBytes, is accepted:
    // the limit itself is enough room.
    QTest::newRow("1 MiB short") << RecordChain::kMinFreeBytes - 1024 * 1024 << false;
    QTest::newRow("500 MiB") << RecordChain::kMinFreeBytes << true;
    // A negative amount means the free space could not be determined. It must not be taken for a
    // small number, so the recording is allowed.
    QTest::newRow("unknown") << qint64(-1) << true;
}

void RecordChainTest::everyStartChecksTheFreeSpace()
{
    // The record window's own button starts a recording as well: the chain checks the room
    // whatever the bar's button decided.
    QFETCH(qint64, freeBytes);
    QFETCH(bool, starts);
    m_freeBytes = freeBytes;
    RecordChain chain(services());
    RecordForm form(nullptr, 10000);
    wire(chain, form);
    form.RecordImagePress();
    if (starts) {
        QTRY_VERIFY(chain.isRecording());
        QCOMPARE(m_stream->starts.size(), 1);
        QVERIFY(m_box.texts.isEmpty());
        return;
    }
    // Compares the whole list, so a second message beside the expected one would fail the test
    // too.
    QTRY_COMPARE(m_box.texts,
        QStringList({ QStringLiteral("There is not enough free disk space to save the file.") }));
    QVERIFY(m_stream->starts.isEmpty()); // the camera library is never asked
    QTRY_VERIFY(!chain.isRecording());
    QCOMPARE(int(form.recordMode()), 2); // the window ran its stop
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
}

void RecordChainTest::forcedStopWaitsForTheStop()
{
    RecordChain chain(services());
    RecordForm form(nullptr, 10000);
    wire(chain, form);
    form.RecordImagePress();
    QTRY_VERIFY(chain.isRecording());
    // Attached once the recording runs, so the first entry belongs to the forced stop and not to
    // the start.
    SignalLog log(&chain);
    // The window's stop request is normally deferred to the event loop. The checks below do not
    // wait, so this slot has to see the stop through before it returns.
    chain.slot_processStopRecordAndTimeLapse();
    // By the time the slot returns the stop has run completely.
    QVERIFY(!chain.isRecording());
    QVERIFY(chain.stopFinished());
    QCOMPARE(m_stream->stops, 1);
    QCOMPARE(int(form.recordMode()), 2);
    // Only the two ends of the sequence are fixed here: the time-lapse is asked to stop first, and
    // the finish signal comes after everything else. The steps between are compared in
    // startAndStopThroughRecordWindow.
    const QStringList entries = log.take();
    QCOMPARE(entries.first(), QStringLiteral("StopTimeLapseRequested()"));
    QCOMPARE(entries.at(1), QStringLiteral("SignalToStopRecordUseRecordForm()"));
    QCOMPARE(entries.last(), QStringLiteral("signal_stopRecordFinish()"));
}

void RecordChainTest::forcedStopWithoutRecordingFinishesAtOnce()
{
    RecordChain chain(services());
    SignalLog log(&chain);
    chain.slot_processStopRecordAndTimeLapse();
    // With nothing running the window gets no stop request, but the finish signal is still sent,
    // so whoever waits for it is released.
    QCOMPARE(log.take(), QStringList({ "StopTimeLapseRequested()", "signal_stopRecordFinish()" }));
    QVERIFY(chain.stopFinished());
    QCOMPARE(m_stream->stops, 0);
}

void RecordChainTest::forcedStopAfterWindowWasIdle()
{
    // Started without the record window (its mode stays 0, so it ignores the stop request):
    // the forced stop still ends instead of waiting for ever.
    RecordChain chain(services());
    RecordForm form;
    wire(chain, form);
    // Starts the chain past the window, so the window never leaves its idle mode and its
    // StopImagePress will not lead to a chain stop.
    chain.StartRecordLogo();
    QTRY_VERIFY(chain.isRecording());
    chain.slot_processStopRecordAndTimeLapse();
    QVERIFY(!chain.isRecording());
    QCOMPARE(m_stream->stops, 1);
}

void RecordChainTest::cameraLostKeepsTheFile()
{
    RecordChain chain(services());
    RecordForm form(nullptr, 10000);
    wire(chain, form);
    QSignalSpy listed(&chain, &RecordChain::SaveAsToPlaybackList);
    form.RecordImagePress();
    QTRY_VERIFY(chain.isRecording());
    const QString path = chain.recordPath();
    // From here on the chain gets a null stream, so it has to finish the recording without calling
    // recordingStop, and still list the file.
    m_streamGone = true; // the preview was torn down with the camera
    chain.slot_processStopRecordAndTimeLapse();
    QVERIFY(!chain.isRecording());
    QVERIFY(QFile::exists(path));
    QCOMPARE(listed.size(), 1);
    QTRY_COMPARE(m_box.texts.size(), 1);
    QCOMPARE(m_box.texts.first(),
        QStringLiteral("The recording was cut short: the camera was lost.\n"
                       "What was recorded up to then is kept in %1.")
            .arg(path));
}

void RecordChainTest::interruptedRecordingIsReported()
{
    RecordChain chain(services());
    chain.StartRecordLogo();
    QTRY_VERIFY(chain.isRecording());
    // Here the stream still exists but reports that it ended early. The chain therefore still
    // stops it, once, and gives the same message as for a vanished stream.
    m_stream->interrupted = true;
    chain.StopRecordLogo();
    QTRY_VERIFY(!chain.isRecording());
    QCOMPARE(m_stream->stops, 1);
    QVERIFY(QFile::exists(chain.recordPath()));
    QTRY_COMPARE(m_box.texts.size(), 1);
    QCOMPARE(m_box.texts.first(),
        QStringLiteral("The recording was cut short: the camera was lost.\n"
                       "What was recorded up to then is kept in %1.")
            .arg(chain.recordPath()));
    // A stop without a recording says nothing more.
    chain.StopRecord();
    QTest::qWait(10);
    QCOMPARE(m_box.texts.size(), 1);
}

void RecordChainTest::skippedPicturesAreReported()
{
    RecordChain chain(services());
    chain.StartRecordLogo();
    QTRY_VERIFY(chain.isRecording());
    m_stream->skipped = 42;
    // Fails the test when the line does not come.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(QStringLiteral(
            "^42 pictures were skipped because the computer could not keep up\\.")));
    chain.StopRecordLogo();
    QTRY_VERIFY(!chain.isRecording());
    QVERIFY(QFile::exists(chain.recordPath()));
    // Said in the log and to the user, with the file, once the stop is done.
    QTRY_COMPARE(m_notices.texts.size(), 1);
    QVERIFY(m_notices.texts.first().startsWith(
        QStringLiteral("42 pictures were skipped because the computer could not keep up.")));
    QVERIFY(m_notices.texts.first().contains(chain.recordPath()));
    QVERIFY(m_box.texts.isEmpty());

    // A recording that kept every picture says nothing.
    m_stream->skipped = 0;
    chain.StartRecordLogo();
    QTRY_VERIFY(chain.isRecording());
    chain.StopRecordLogo();
    QTRY_VERIFY(!chain.isRecording());
    QTest::qWait(10);
    QCOMPARE(m_notices.texts.size(), 1);
}

void RecordChainTest::aRecordingCutShortIsToldOnceByItsCause_data()
{
    QTest::addColumn<int>("writeError");
    QTest::addColumn<bool>("folderGone");
    QTest::addColumn<QString>("cause");
    // A full disk and an exhausted quota are different error codes but are told to the user in the
    // same words.
    QTest::newRow("disk full") << -ENOSPC << false << QStringLiteral("the disk is full");
    QTest::newRow("quota") << -EDQUOT << false << QStringLiteral("the disk is full");
    QTest::newRow("file size limit")
        << -EFBIG << false << QStringLiteral("the file could not be written (file too large)");
    QTest::newRow("write error") << -EIO << false
                                 << QStringLiteral(
                                        "the file could not be written (input/output error)");
    // With no write error, an interrupted recording is put down to the camera.
    QTest::newRow("camera lost") << 0 << false << QStringLiteral("the camera was lost");
    // The %1 stays in the row as a placeholder, since the temporary folder's path is known only
    // when the test runs.
    QTest::newRow("folder gone") << -ENOENT << true
                                 << QStringLiteral("the folder %1 is no longer there");
}

void RecordChainTest::aRecordingCutShortIsToldOnceByItsCause()
{
    QFETCH(int, writeError);
    QFETCH(bool, folderGone);
    QFETCH(QString, cause);
    // A folder of its own below the temporary one, so the "folder gone" row can delete it without
    // taking away the fixture's directory.
    const QString folder = m_dir->filePath(QStringLiteral("Captures"));
    g_RegIniInfo.CapturePath = folder;
    RecordChain chain(services());
    RecordForm form(nullptr, 10000);
    wire(chain, form);
    form.RecordImagePress();
    QTRY_VERIFY(chain.isRecording());
    const QString path = chain.recordPath();
    QVERIFY(!chain.recorderDied());

    // The recorder ends by itself; pictures the camera sent after that were refused.
    m_stream->interrupted = true;
    m_stream->writeError = writeError;
    // A skip count that would bring up a notice after a normal recording. Here it must not,
    // because the message about the cut already explains the missing pictures.
    m_stream->skipped = 1614;
    if (folderGone)
        QVERIFY(QDir(folder).removeRecursively());
    // True while the chain still counts as recording: the stream has ended but no stop has run.
    // After the stop it is false again.
    QVERIFY(chain.recorderDied());
    form.StopImagePress();
    QTRY_VERIFY(!chain.isRecording());
    QVERIFY(!chain.recorderDied());
    QTest::qWait(20);

    // One box, the cause named; no notice of skipped pictures.
    QString expected = QStringLiteral("The recording was cut short: %1.").arg(cause.arg(folder));
    // With the folder deleted no file is left, so the message must not promise one.
    if (!folderGone)
        expected += QStringLiteral("\nWhat was recorded up to then is kept in %1.").arg(path);
    QCOMPARE(m_box.texts, QStringList({ expected }));
    QVERIFY(m_notices.texts.isEmpty());
}

void RecordChainTest::onlyARunningRecordingOfTheCameraLibraryCanDie()
{
    // Set before any start, so each check below shows that the stream's flag alone does not make a
    // recording count as dead.
    m_stream->interrupted = true; // as left by an earlier recording
    RecordChain::Services withCapture = services();
    // Model 3 records without the stream, so the stream's flag says nothing about its recording,
    // even while that recording runs.
    withCapture.deviceModel = [] { return 3; }; // its recordings are the capture library's
    RecordChain captureLibrary(withCapture);
    captureLibrary.StartRecord();
    QVERIFY(captureLibrary.isRecording());
    QVERIFY(!captureLibrary.recorderDied());

    RecordChain chain(services());
    QVERIFY(!chain.recorderDied()); // nothing runs
    m_stream->startResult = false;
    chain.StartRecord(); // a start that failed is no recording that died
    QVERIFY(!chain.recorderDied());
}

void RecordChainTest::audioCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("warned");
    const QStringList two { "USB Mic", "Line In" };
    // Names match regardless of case, and the caller's spelling is kept: "line in" is not
    // rewritten to "Line In".
    QTest::newRow("listed, other case") << "line in" << two << 0 << "line in" << false;
    // An unknown name is replaced by the first listed device, without a warning and with result 0.
    QTest::newRow("not listed") << "Gone" << two << 0 << "USB Mic" << false;
    // With no device to fall back on, the name is emptied, the result is 1 and the user is warned.
    QTest::newRow("no devices") << "USB Mic" << QStringList() << 1 << "" << true;
}

void RecordChainTest::audioCheck()
{
    QFETCH(QString, name);
    QFETCH(QStringList, devices);
    QFETCH(int, result);
    QFETCH(QString, kept);
    QFETCH(bool, warned);
    // The name is passed by reference and may be changed by the call, so the next line checks it
    // as a second result.
    QCOMPARE(RecordChain::CheckAudioDevice(name, devices, &m_box), result);
    QCOMPARE(name, kept);
    QCOMPARE(m_box.texts,
        warned ? QStringList { QStringLiteral(
            "[04] Please check if the Audio driver in the Device Manager is normal.") }
               : QStringList());
}

void RecordChainTest::recordPermission_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("allowed");
    // Kind 4 is refused at a width of 3840 and allowed at 3839 in the next row, while kind 1 is
    // allowed at 3840: both the format and the width matter.
    QTest::newRow("4K MJPG") << true << 4 << 3840 << false;
    QTest::newRow("3839 MJPG") << true << 4 << 3839 << true;
    QTest::newRow("4K H.264") << true << 1 << 3840 << true;
    // A request to disable is passed on as it is, even for a format and width that may record.
    QTest::newRow("disabled") << false << 1 << 1920 << false;
}

void RecordChainTest::recordPermission()
{
    QFETCH(bool, enable);
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(bool, allowed);
    RecordChain::Services s = services();
    // The shared services leave these two unset, so they are filled in on a local copy before the
    // chain is built from it.
    s.formatKind = [kind] { return kind; };
    s.pictureWidth = [width] { return width; };
    RecordChain chain(s);
    QSignalSpy status(&chain, &RecordChain::SignalUpdateRecordStatus);
    chain.DecideRecordButtonStatusSlot(enable);
    // Read without waiting: the slot answers before it returns, and with exactly one signal.
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), allowed);
}

QTEST_MAIN(RecordChainTest)
#include "test_RecordChain.moc"

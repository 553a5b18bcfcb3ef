// The controller's 500 ms heartbeat, tick by tick with an injected clock and sleep: the scheduled
// time lapse, recording errors, list watches, a lost image-sharing link, cameras found by polling,
// suspend and display changes, a mass-storage camera that stays away, and ticks during waits.

#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kx::test::FakePreviewWindow;
using kx::test::MainFormRig;

class MainFormHeartbeat : public ::testing::Test
{
protected:
    void SetUp() override { kx::test::resetSettings(); }
    void TearDown() override { kx::test::resetSettings(); }

    // A controller with a live view of a camera identified as model.
    std::unique_ptr<MainForm> previewing(int model)
    {
        auto form = rig.make(model, QStringLiteral("1-2"));
        preview = std::make_unique<FakePreviewWindow>(*form);
        EXPECT_TRUE(preview->startPreview());
        preview->events.clear();
        return form;
    }

    // A controller showing another copy's picture (model 8) through the server 10.0.0.7.
    std::unique_ptr<MainForm> sharingClient()
    {
        auto form = rig.make(0);
        preview = std::make_unique<FakePreviewWindow>(*form);
        rig.network->queryResult = 0;
        rig.network->serverAnswer.setRtspPort(8554);
        rig.network->serverAnswer.setCameraGeneration(1);
        EXPECT_EQ(form->RTSPClientGetServerInfo(QStringLiteral("10.0.0.7"), true), 0);
        EXPECT_EQ(form->deviceModel(), 8);
        EXPECT_EQ(form->navState().Preview, '2');
        rig.network->calls.clear();
        preview->events.clear();
        return form;
    }

    MainFormRig rig;
    std::unique_ptr<FakePreviewWindow> preview;
};

// ---- Scheduled time lapse.

TEST_F(MainFormHeartbeat, ScheduledTimeLapseStartsWhenItsTimeHasCome)
{
    auto form = previewing(12);
    form->EnableTimeLapse(2, QStringLiteral("Lesson"), 20240506, 101500);
    EXPECT_EQ(form->timeLapseState(), 2);

    rig.now = QDateTime(QDate(2024, 5, 6), QTime(10, 14, 59));
    form->QueryTimer();
    EXPECT_TRUE(preview->only({ "CreateTimeLapseTimer" }).isEmpty());
    EXPECT_EQ(form->timeLapseState(), 2);

    rig.now = QDateTime(QDate(2024, 5, 6), QTime(10, 15, 0));
    form->QueryTimer();
    EXPECT_EQ(
        preview->only({ "CreateTimeLapseTimer" }), QStringList { "CreateTimeLapseTimer(Lesson)" });
    EXPECT_EQ(form->timeLapseState(), 1);

    rig.now = rig.now.addSecs(1);
    form->QueryTimer();
    EXPECT_EQ(preview->only({ "CreateTimeLapseTimer" }).size(), 1); // started once
}

TEST_F(MainFormHeartbeat, ScheduledTimeLapseMissedSecondStillStarts)
{
    auto form = previewing(12);
    form->EnableTimeLapse(2, QStringLiteral("Late"), 20240506, 101500);
    // The GUI thread was busy over 10:15:00; the next tick comes at 10:15:03.
    rig.now = QDateTime(QDate(2024, 5, 6), QTime(10, 15, 3));
    form->QueryTimer();
    EXPECT_EQ(
        preview->only({ "CreateTimeLapseTimer" }), QStringList { "CreateTimeLapseTimer(Late)" });

    // A time earlier on a later day has come too; one later on an earlier day has not.
    auto other = previewing(12);
    other->EnableTimeLapse(2, QStringLiteral("Tomorrow"), 20240507, 90000);
    rig.now = QDateTime(QDate(2024, 5, 6), QTime(23, 59, 59));
    other->QueryTimer();
    EXPECT_EQ(other->timeLapseState(), 2);
    rig.now = QDateTime(QDate(2024, 5, 7), QTime(9, 0, 0));
    other->QueryTimer();
    EXPECT_EQ(other->timeLapseState(), 1);
}

TEST_F(MainFormHeartbeat, ImmediateTimeLapseNeedsNoTick)
{
    auto form = previewing(12);
    form->EnableTimeLapse(1, QStringLiteral("Now"), 0, 0);
    EXPECT_EQ(
        preview->only({ "CreateTimeLapseTimer" }), QStringList { "CreateTimeLapseTimer(Now)" });
    EXPECT_EQ(form->timeLapseState(), 1);
}

// ---- Recording errors.

TEST_F(MainFormHeartbeat, FatalRecordingEventsStopTheRecording)
{
    struct Row
    {
        int32_t code;
        bool stops;
        bool warns;
    };
    const Row rows[] = {
        { ICaptureLibrary::kDiskFull, true, true },
        { ICaptureLibrary::kFileInvalid, true, false },
        { ICaptureLibrary::kFileNotFound, true, false },
        { int32_t(0x80004003), false, false }, // no graph: not a recording error
        { 0, false, false },
    };
    for (const Row &row : rows) {
        MainFormRig local;
        auto form = local.make(12);
        FakePreviewWindow window(*form);
        ASSERT_TRUE(window.startPreview());
        ASSERT_TRUE(window.startRecording());
        local.capture->graphEvent = row.code;
        form->QueryTimer();
        EXPECT_EQ(form->isRecording(), !row.stops) << std::hex << row.code;
        EXPECT_EQ(window.only({ "SignalToStopRecordUseRecordForm" }).size(), row.stops ? 1 : 0);
        EXPECT_EQ(local.warnings->texts.size(), row.warns ? 1 : 0);
        if (row.warns) {
            EXPECT_EQ(local.warnings->texts.first(),
                QStringLiteral("There is not enough free disk space to save the file."));
        }
    }
}

TEST_F(MainFormHeartbeat, ARecordingThatEndedByItselfIsStoppedAtTheNextTick)
{
    auto form = previewing(11);
    ASSERT_TRUE(preview->startRecording());
    form->QueryTimer();
    EXPECT_TRUE(form->isRecording());
    EXPECT_TRUE(preview->only({ "SignalToStopRecordUseRecordForm" }).isEmpty());

    // The camera library's recorder ended (a full disk): the next tick stops the recording. The
    // stop tells the user the cause, so the controller adds no box of its own.
    preview->recorderDied = true;
    form->QueryTimer();
    EXPECT_FALSE(form->isRecording());
    EXPECT_EQ(preview->only({ "SignalToStopRecordUseRecordForm" }),
        QStringList({ "SignalToStopRecordUseRecordForm" }));
    EXPECT_TRUE(rig.warnings->texts.isEmpty());

    // Asked for once: later ticks leave it alone.
    form->QueryTimer();
    EXPECT_EQ(preview->only({ "SignalToStopRecordUseRecordForm" }).size(), 1);
}

// ---- Playback list watches.

TEST_F(MainFormHeartbeat, ListWatchesAskUntilTheListChanged)
{
    auto form = rig.make(12);
    QStringList events;
    bool changed = false;
    QObject::connect(form.get(), &MainForm::WatchFileListForQuery, [&](bool &answer) {
        answer = changed;
        events.append("WatchFileListForQuery");
    });
    QObject::connect(form.get(), &MainForm::WatchPlaybackListForQuery, [&](bool &answer) {
        answer = changed;
        events.append("WatchPlaybackListForQuery");
    });
    QObject::connect(form.get(), &MainForm::EnablePBButtonState,
        [&](bool on) { events.append(QStringLiteral("EnablePBButtonState(%1)").arg(on)); });
    QObject::connect(form.get(), &MainForm::RefleshPlaybackformListForQuery,
        [&](int list) { events.append(QStringLiteral("Reflesh(%1)").arg(list)); });
    QObject::connect(
        form.get(), &MainForm::CloseErrorForm, [&] { events.append("CloseErrorForm"); });

    form->QueryTimer();
    EXPECT_TRUE(events.isEmpty());

    form->WatchFileList();
    form->QueryTimer();
    EXPECT_EQ(events, (QStringList { "WatchFileListForQuery", "EnablePBButtonState(0)" }));

    events.clear();
    changed = true;
    form->ResetWatchPlaybackList(); // sets the playback-list watch
    form->QueryTimer();
    EXPECT_EQ(events,
        (QStringList { "WatchFileListForQuery", "EnablePBButtonState(0)", "CloseErrorForm",
            "Reflesh(0)", "EnablePBButtonState(1)", "WatchPlaybackListForQuery",
            "EnablePBButtonState(0)", "CloseErrorForm", "Reflesh(1)", "EnablePBButtonState(1)" }));

    events.clear();
    form->QueryTimer();
    EXPECT_TRUE(events.isEmpty());

    form->WatchFileList();
    form->ResetWatchFileList();
    form->QueryTimer();
    EXPECT_TRUE(events.isEmpty());
}

// ---- Image-sharing stream.

TEST_F(MainFormHeartbeat, LostLinkGivesOneRestartThenTheMessage)
{
    auto form = sharingClient();
    rig.capture->linkState = 1; // the link drops and stays down

    form->QueryTimer();
    EXPECT_EQ(rig.network->calls, QStringList { "query(10.0.0.7)" });
    EXPECT_EQ(form->linkRetryCount(), 1);
    EXPECT_EQ(form->navState().Preview, '2'); // the answer restarted the live view
    EXPECT_EQ(preview->only({ "StopPreviewVideo", "StartPreviewVideo", "setErrorMessageToPreview",
                  "StopFrameNumberTimer" }),
        (QStringList { "StopFrameNumberTimer(true)", "StopPreviewVideo", "StartPreviewVideo" }));
    EXPECT_TRUE(rig.sleeps.contains(1000));

    preview->events.clear();
    form->QueryTimer();
    EXPECT_EQ(form->linkRetryCount(), 2);
    EXPECT_EQ(preview->only({ "setErrorMessageToPreview" }),
        QStringList {
            "setErrorMessageToPreview(Network Disconnect,Please check your network connection.)" });

    // Further losses only stop the live view.
    preview->events.clear();
    rig.network->calls.clear();
    form->QueryTimer();
    EXPECT_TRUE(rig.network->calls.isEmpty());
    EXPECT_EQ(preview->only({ "StopPreviewVideo", "setErrorMessageToPreview" }),
        QStringList { "StopPreviewVideo" });

    // Pictures arriving again reset the count.
    form->ResetRTSPQueryLinkNumber();
    EXPECT_EQ(form->linkRetryCount(), 0);
}

TEST_F(MainFormHeartbeat, LostLinkRestartThatDidNotComeUpIsTriedOnceMore)
{
    auto form = sharingClient();
    rig.capture->linkState = 1;
    // The server answers, but the live view fails to start from the answer; it comes up a second
    // later.
    rig.network->onQuery = [this] { preview->startSucceeds = false; };
    rig.onSleep = [this](int) { preview->startSucceeds = true; };
    form->QueryTimer();
    EXPECT_EQ(preview->only({ "StartPreviewVideo" }).size(), 2);
    EXPECT_EQ(form->navState().Preview, '2');
}

TEST_F(MainFormHeartbeat, LostLinkToAServerThatDoesNotAnswerIsReportedOnce)
{
    auto form = sharingClient();
    rig.capture->linkState = 1;
    rig.network->queryResult = 1;

    form->QueryTimer();
    EXPECT_EQ(form->navState().Preview, '1');
    EXPECT_EQ(preview->only({ "setErrorMessageToPreview" }).size(), 1);
    EXPECT_TRUE(form->linkErrorShown());

    // The user starts it again; it drops again: no second message.
    preview->startPreview();
    form->QueryTimer();
    EXPECT_EQ(preview->only({ "setErrorMessageToPreview" }).size(), 1);
}

TEST_F(MainFormHeartbeat, StalledStreamFreezesThePicture)
{
    auto form = sharingClient();
    rig.capture->frames = 10;
    form->QueryTimer(); // the check is off
    EXPECT_TRUE(preview->only({ "FreezScreenForNoData" }).isEmpty());

    form->SetFreezScreenState(true);
    form->QueryTimer(); // 10 after 0: new pictures
    form->QueryTimer(); // 10 again: stalled
    rig.capture->frames = 11;
    form->QueryTimer();
    EXPECT_EQ(preview->only({ "FreezScreenForNoData" }),
        (QStringList { "FreezScreenForNoData(false)", "FreezScreenForNoData(true)",
            "FreezScreenForNoData(false)" }));
}

// ---- Cameras found by polling.

TEST_F(MainFormHeartbeat, NoCameraKeepsPollingAndWakesTheDrive)
{
    rig.powerOnAnswer = 0; // a camera drive in mass-storage mode
    auto form = rig.make(0);
    FakePreviewWindow window(*form);
    rig.journal.clear();
    form->QueryTimer();
    EXPECT_EQ(rig.journal, (QStringList { "identify", "isDevicePowerOn", "setPowerOn" }));
    EXPECT_EQ(window.only({ "SWUSBButtonState" }), QStringList { "SWUSBButtonState(false)" });
    EXPECT_EQ(form->barMode(), 0);
    EXPECT_EQ(form->navState().text(), QStringLiteral("0000000010000"));
}

TEST_F(MainFormHeartbeat, AttachedCameraStartsTheLiveViewInTheSameTick)
{
    for (const int model : { 15, 11, 12, 16, 18, 20 }) {
        MainFormRig local;
        auto form = local.make(0);
        FakePreviewWindow window(*form);
        form->QueryTimer();
        ASSERT_EQ(form->deviceModel(), 0);

        local.identifier->foundModel = model;
        local.identifier->foundLocation = QStringLiteral("3-1");
        window.events.clear();
        form->QueryTimer();
        EXPECT_EQ(form->deviceModel(), model);
        EXPECT_EQ(form->deviceLocation(), QStringLiteral("3-1"));
        EXPECT_EQ(window.only({ "StartPreviewVideo" }).size(), 1) << model;
        EXPECT_EQ(form->navState().Preview, '2') << model;
        EXPECT_EQ(form->barMode(), 2) << model;
        EXPECT_TRUE(window.events.contains(QStringLiteral("SWUSBButtonState(true)"))) << model;
    }
}

TEST_F(MainFormHeartbeat, AfterASuspendOnlySomeModelsRestart)
{
    struct Row
    {
        int model;
        bool restarts;
    };
    const Row rows[]
        = { { 11, true }, { 16, true }, { 18, true }, { 12, false }, { 15, false }, { 20, false } };
    for (const Row &row : rows) {
        MainFormRig local;
        auto form = local.make(row.model, QStringLiteral("1-2"));
        FakePreviewWindow window(*form);
        ASSERT_TRUE(window.startPreview());
        window.events.clear();

        local.sleepNotices->suspendAndResume();
        form->QueryTimer();
        EXPECT_TRUE(window.events.contains(QStringLiteral("StopPreviewVideo"))) << row.model;
        EXPECT_TRUE(local.capture->calls.contains(QStringLiteral("UninitializePreviewVideo")));
        EXPECT_TRUE(form->stoppedBySuspend());

        form->QueryTimer();
        form->QueryTimer();
        EXPECT_EQ(form->navState().Preview, row.restarts ? '2' : '1') << row.model;
        EXPECT_EQ(window.only({ "StartPreviewVideo" }).size(), row.restarts ? 1 : 0) << row.model;

        // Identifying the camera again lifts the block.
        if (!row.restarts) {
            form->ChangDeviceModel(0);
            EXPECT_FALSE(form->stoppedBySuspend());
            form->QueryTimer();
            EXPECT_EQ(form->navState().Preview, '2') << row.model;
        }
    }
}

TEST_F(MainFormHeartbeat, ASuspendOutsideALiveViewChangesNothing)
{
    auto form = rig.make(12);
    FakePreviewWindow window(*form);
    rig.sleepNotices->suspendAndResume();
    // The first tick sees the suspend (no live view) and then starts the camera as usual.
    form->QueryTimer();
    EXPECT_FALSE(form->stoppedBySuspend());
    EXPECT_FALSE(rig.capture->calls.contains(QStringLiteral("UninitializePreviewVideo")));
    // An old suspend does not stop a live view started after it.
    form->QueryTimer();
    EXPECT_EQ(form->navState().Preview, '2');
}

TEST_F(MainFormHeartbeat, DisplayChangeStopsTheLiveView)
{
    auto form = previewing(12);
    rig.displays->change();
    form->QueryTimer();
    EXPECT_TRUE(preview->events.contains(QStringLiteral("StopPreviewVideo")));
    // Handled once: the model 12 camera is started again by the next tick, and stays.
    preview->events.clear();
    form->QueryTimer();
    form->QueryTimer();
    EXPECT_FALSE(preview->events.contains(QStringLiteral("StopPreviewVideo")));
}

TEST_F(MainFormHeartbeat, MassStorageCameraThatStaysAwayIsDropped)
{
    auto form = rig.make(11, QStringLiteral("1-2"));
    FakePreviewWindow window(*form);
    window.startSucceeds = false;
    form->PreviewButtonPress(); // the start fails: camera found, not ready
    ASSERT_EQ(form->deviceState(), 1);
    window.events.clear();
    rig.power->powerOnAnswer = 1; // no camera drive either

    form->QueryTimer();
    EXPECT_EQ(rig.sleeps, (QList<int> { 1000, 1000, 1000, 1000, 1000, 1000 }));
    EXPECT_EQ(form->deviceModel(), 0);
    EXPECT_EQ(form->deviceState(), 0);
    EXPECT_EQ(rig.warnings->texts, QStringList { "Connection has been terminated." });
    EXPECT_EQ(window.only({ "SWUSBButtonState" }), QStringList { "SWUSBButtonState(false)" });
}

TEST_F(MainFormHeartbeat, MassStorageCameraThatComesBackIsKept)
{
    auto form = rig.make(16, QStringLiteral("1-2"));
    FakePreviewWindow window(*form);
    window.startSucceeds = false;
    form->PreviewButtonPress();
    ASSERT_EQ(form->deviceState(), 1);
    rig.power->powerOnAnswer = 1;
    rig.onSleep = [this](int) {
        if (rig.sleeps.size() == 3)
            rig.power->powerOnAnswer = 0; // its drive shows up during the third second
    };
    form->QueryTimer();
    EXPECT_EQ(rig.sleeps.size(), 3);
    EXPECT_EQ(form->deviceModel(), 16);
    EXPECT_TRUE(rig.warnings->texts.isEmpty());
}

TEST_F(MainFormHeartbeat, AlwaysOnCameraBecomesReadyAtTheNextTick)
{
    auto form = rig.make(15);
    FakePreviewWindow window(*form);
    window.startSucceeds = false;
    form->PreviewButtonPress();
    ASSERT_EQ(form->deviceState(), 1);
    form->QueryTimer();
    EXPECT_EQ(form->deviceState(), 2);
    EXPECT_TRUE(rig.sleeps.isEmpty());
}

TEST_F(MainFormHeartbeat, TicksDuringAWaitAreSkipped)
{
    auto form = rig.make(11, QStringLiteral("1-2"));
    FakePreviewWindow window(*form);
    window.startSucceeds = false;
    form->PreviewButtonPress();
    rig.power->powerOnAnswer = 1;
    int identifyCalls = -1;
    rig.onSleep = [&](int) {
        // The heartbeat's timer falls due while the controller waits for the camera.
        const int before = rig.identifier->calls;
        const int checks = rig.power->calls.size();
        form->QueryTimer();
        identifyCalls = rig.identifier->calls - before;
        EXPECT_EQ(rig.power->calls.size(), checks);
    };
    form->QueryTimer();
    EXPECT_EQ(identifyCalls, 0);
    EXPECT_EQ(rig.sleeps.size(), 6); // one wait per check, none nested
}

TEST_F(MainFormHeartbeat, TheControllerStaysHidden)
{
    auto form = rig.make(0);
    form->show();
    form->QueryTimer();
    EXPECT_FALSE(form->isVisible());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    kx::test::useTemporarySettingsFolder(settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

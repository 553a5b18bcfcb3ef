// The controller's device model state and button pattern: construction per identified or saved
// model, the pattern table, and how the live-view button moves the states.

#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using kx::test::FakePreviewWindow;
using kx::test::MainFormRig;

// The tests create their preview windows as locals after the form, so these are destroyed before
// the form they are attached to. The rig outlives both, as a member of the fixture.
class MainFormStates : public ::testing::Test
{
protected:
    void SetUp() override { kx::test::resetSettings(); }
    void TearDown() override { kx::test::resetSettings(); }

    MainFormRig rig;
};

// ---- The pattern table, every row, from a state in which every character reads 'x' so that the
// characters a row leaves alone show up.

struct PatternRow
{
    // The expected text has one character for each button in the order given below, and 'x' means
    // that the row must not touch it. "2xxx0xx1xxx11" sets Preview to '2', Power to '0' and
    // Annotation, Mask and SpotLight to '1'; the other eight keep their value.
    const char *name;
    int model;
    int barMode;
    int powerState;
    bool playback;
    const char *expected; // Prev Capt Rec Frz Pwr AutoT Set Anno Opt Lamp TL Mask Spot
};

// All 13 characters are set here. A character added to NavState has to be added here as well, or
// its default would look like something the pattern had written.
NavState allX()
{
    NavState s;
    s.Preview = s.Capture = s.Record = s.Freeze = s.Power = s.AutoTune = s.Setting = 'x';
    s.Annotation = s.Options = s.Lamp = s.TimeLapse = s.Mask = s.SpotLight = 'x';
    return s;
}

TEST(MainFormPattern, EveryRowOfTheTable)
{
    // Models 13, 17 and 19 take the network rows; 8, 14 and the rest fall under the others. In
    // mode 1, model 13 differs from 17 and 19 only in the fifth character: its power button is
    // disabled. With power off in mode 1, the other models leave that character as it was, and an
    // unknown mode changes nothing at all.
    const PatternRow rows[] = {
        { "network, mode 2", 17, 2, 0, false, "2xxx0xx1xxx11" },
        { "network 13, mode 1", 13, 1, 0, false, "1000010010000" },
        { "network 17, mode 1", 17, 1, 0, false, "1000110010000" },
        { "network 19, mode 1", 19, 1, 1, false, "1000110010000" },
        { "network 19, mode 1, playback", 19, 1, 0, true, "1000110x100xx" },
        { "network 13, mode 0", 13, 0, 0, false, "0000000010000" },
        { "network, other mode", 17, 3, 0, false, "xxxxxxxxxxxxx" },
        { "other, mode 0", 12, 0, 1, false, "0000000010000" },
        { "no camera, mode 0", 0, 0, 0, false, "0000000010000" },
        { "other, mode 1, power off", 12, 1, 0, false, "1000x10010000" },
        { "other, mode 1, power off, playback", 12, 1, 0, true, "1000x10010000" },
        { "other, mode 1, power on", 11, 1, 1, false, "1000110010000" },
        { "other, mode 2, power on", 11, 2, 1, false, "1000111011000" },
        { "other, mode 2, power off", 12, 2, 0, false, "0000100010000" },
        { "wireless list camera 14 counts as other", 14, 2, 0, false, "0000100010000" },
        { "image-sharing client 8, mode 1", 8, 1, 0, false, "1000x10010000" },
        { "other, other mode", 11, 7, 1, false, "xxxxxxxxxxxxx" },
    };
    for (const PatternRow &row : rows) {
        // Each row needs a fresh state, since the pattern writes over some characters only and
        // would otherwise show leftovers of the row before.
        NavState state = allX();
        MainForm::applyNavPattern(state, row.model, row.barMode, row.powerState, row.playback);
        EXPECT_EQ(state.text(), QString::fromLatin1(row.expected)) << row.name;
    }
}

// ---- Construction over a simulated camera.

struct StartRow
{
    // The four numbers are the state right after construction, nav is the pattern that belongs to
    // it, and signalsOnRefresh is the full list of events that one recomputation sends.
    int identified;
    int deviceState;
    int barMode;
    int powerState;
    const char *nav;
    QStringList signalsOnRefresh;
};

TEST_F(MainFormStates, StartStatePerIdentifiedModel)
{
    // Model 12 starts in mode 1 with power state 0, the other cameras in mode 2 with power state
    // 1. This also decides the paint form's signal, which carries 0 in mode 2 and 1 in mode 1.
    const StartRow rows[] = {
        { 0, 0, 0, 0, "0000000010000",
            { "ChangeLeftRightBarStateMode(0,0)", "ConnectLeftRightButton" } },
        { 11, 2, 2, 1, "1000111011000",
            { "ChangeLeftRightBarStateMode(1,11)", "ChangePaintFormStateSignals(0)" } },
        { 15, 2, 2, 1, "1000111011000",
            { "ChangeLeftRightBarStateMode(1,15)", "ChangePaintFormStateSignals(0)" } },
        { 16, 2, 2, 1, "1000111011000",
            { "ChangeLeftRightBarStateMode(1,16)", "ChangePaintFormStateSignals(0)" } },
        { 18, 2, 2, 1, "1000111011000",
            { "ChangeLeftRightBarStateMode(1,18)", "ChangePaintFormStateSignals(0)" } },
        { 20, 2, 2, 1, "1000111011000",
            { "ChangeLeftRightBarStateMode(1,20)", "ChangePaintFormStateSignals(0)" } },
        // The power button stays disabled: the camera's power state is not known.
        { 12, 2, 1, 0, "1000010010000",
            { "ChangeLeftRightBarStateMode(1,12)", "ChangePaintFormStateSignals(1)" } },
    };
    for (const StartRow &row : rows) {
        SCOPED_TRACE(row.identified);
        auto form = rig.make(row.identified, QStringLiteral("1-2"));
        // The rig is shared by all rows and the expected count is still 1, so this relies on
        // make() starting each form with a count from zero.
        EXPECT_EQ(rig.identifier->calls, 1);
        EXPECT_EQ(form->deviceModel(), row.identified);
        EXPECT_EQ(form->deviceState(), row.deviceState);
        EXPECT_EQ(form->barMode(), row.barMode);
        EXPECT_EQ(form->powerState(), row.powerState);
        EXPECT_EQ(form->navState().text(), QString::fromLatin1(row.nav));
        // The rig offers the location "1-2" in each row, but without an identified camera the form
        // must not keep it.
        EXPECT_EQ(form->deviceLocation(), row.identified ? QStringLiteral("1-2") : QString());

        // Recomputing the pattern in the same mode changes nothing and tells the bars again.
        FakePreviewWindow preview(*form);
        form->ChangeStateModeBitmapImage();
        EXPECT_EQ(form->navState().text(), QString::fromLatin1(row.nav));
        EXPECT_EQ(preview.events, row.signalsOnRefresh);
    }
}

TEST_F(MainFormStates, SavedNetworkModelSkipsPowerOnAndUsbIdentification)
{
    const struct
    {
        int saved;
        const char *nav;
    } rows[] = { { 13, "1000010010000" }, { 17, "1000110010000" }, { 19, "1000110010000" } };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.saved);
        g_RegIniInfo.DeviceModel = row.saved;
        // A USB camera of model 11 is there to be found. The saved network model must win, without
        // the identifier or the power control being called.
        auto form = rig.make(11, QStringLiteral("1-2"));
        EXPECT_EQ(rig.identifier->calls, 0);
        EXPECT_TRUE(rig.power->calls.isEmpty());
        EXPECT_EQ(form->deviceModel(), row.saved);
        EXPECT_EQ(form->deviceState(), 2);
        EXPECT_EQ(form->barMode(), 1);
        EXPECT_EQ(form->navState().text(), QString::fromLatin1(row.nav));

        FakePreviewWindow preview(*form);
        form->ChangeStateModeBitmapImage();
        // Model 13, 17 or 19 goes through to the bars as the second number. The first is 1, as for
        // a USB camera that was found.
        EXPECT_EQ(preview.events,
            QStringList({ QStringLiteral("ChangeLeftRightBarStateMode(1,%1)").arg(row.saved),
                "ChangePaintFormStateSignals(1)" }));
    }
}

TEST_F(MainFormStates, SavedUsbModelIsIgnoredAndTheCameraIdentifiedAgain)
{
    // A saved model counts only if it is a network one. Model 12 is saved and 15 is connected, and
    // the form must report 15.
    g_RegIniInfo.DeviceModel = 12;
    g_RegIniInfo.locationIndex = 2;
    auto form = rig.make(15, QStringLiteral("3-1"));
    EXPECT_EQ(rig.identifier->calls, 1);
    // The saved location index still serves as a hint: it is handed to the identifier even though
    // the saved model is dropped.
    EXPECT_EQ(rig.identifier->lastIndex, 2);
    EXPECT_EQ(form->deviceModel(), 15);
    EXPECT_EQ(form->deviceLocation(), QStringLiteral("3-1"));
}

TEST_F(MainFormStates, CameraInMassStorageStateIsPoweredOnBeforeIdentification)
{
    // The form is dropped at once, because only the order of the calls in the rig's journal
    // matters here.
    rig.make(0);
    EXPECT_EQ(rig.journal, QStringList({ "isDevicePowerOn", "identify" }));

    // A second rig keeps its own journal, so the calls of the first form do not mix with these. An
    // answer of 0 means that the device is not powered on, and setPowerOn must then come before
    // identify.
    MainFormRig drivePresent;
    drivePresent.powerOnAnswer = 0;
    auto form = drivePresent.make(11, QStringLiteral("1-2"));
    EXPECT_EQ(drivePresent.journal, QStringList({ "isDevicePowerOn", "setPowerOn", "identify" }));
    EXPECT_EQ(form->deviceModel(), 11);
}

TEST_F(MainFormStates, HiddenWindowWithRunningHeartbeat)
{
    auto form = rig.make(11, QStringLiteral("1-2"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kestrix"));
    EXPECT_EQ(form->objectName(), QStringLiteral("MainFormClass"));
    EXPECT_EQ(form->size(), QSize(400, 300));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // This has to be an ASSERT, since the next lines use the pointer and would crash on null.
    ASSERT_NE(form->heartbeatTimer(), nullptr);
    EXPECT_TRUE(form->heartbeatTimer()->isActive());
    EXPECT_EQ(form->heartbeatTimer()->interval(), 500);
}

TEST_F(MainFormStates, AnswersForOtherForms)
{
    const struct
    {
        int model;
        bool usb;
        bool rtspServerButton;
    } rows[] = {
        { 0, false, true },
        { 11, true, false },
        { 12, true, false },
        { 15, true, false },
        { 16, true, false },
        { 18, true, false },
        { 20, true, false },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.model);
        auto form = rig.make(row.model, QStringLiteral("1-1"));
        // The odd start value shows that the form does write its answer, also in the row where the
        // model is 0.
        DWORD asked = 12345;
        form->SynDeviceModel(asked);
        EXPECT_EQ(asked, DWORD(row.model));
        EXPECT_EQ(form->checkIsUSBMode(0), row.usb);

        // The connection must exist before show(), because the signal is sent when the window is
        // shown. It enables the button only in the row without a camera.
        QList<bool> rtsp;
        QObject::connect(form.get(), &MainForm::ChangeRTSPServerButtonState,
            [&rtsp](bool enabled) { rtsp.append(enabled); });
        form->show();
        EXPECT_EQ(rtsp, QList<bool>({ row.rtspServerButton }));
        form->hide();
    }
    for (int network : { 13, 17, 19 }) {
        // Network models come from the settings, so the rig is told that no camera is found. The
        // check must then say that this is not USB mode.
        g_RegIniInfo.DeviceModel = network;
        auto form = rig.make(0);
        EXPECT_FALSE(form->checkIsUSBMode(0)) << network;
    }
}

TEST_F(MainFormStates, SimpleModeDisablesAnnotationAfterANetworkPattern)
{
    g_RegIniInfo.DeviceModel = 17;
    // Both settings are in place before make(). The pattern is applied first and the annotation
    // switched off after it, hence the check for the last event; the other way round, the pattern
    // could switch it on again.
    g_RegIniInfo.SimpleMode = 1;
    auto form = rig.make(0);
    FakePreviewWindow preview(*form);
    form->ChangeStateModeBitmapImage();
    EXPECT_EQ(preview.events.last(), QStringLiteral("DisableAnnotation"));

    // USB cameras are not affected by it in the pattern.
    g_RegIniInfo.DeviceModel = 0;
    auto usb = rig.make(11, QStringLiteral("1-2"));
    FakePreviewWindow usbPreview(*usb);
    usb->ChangeStateModeBitmapImage();
    EXPECT_FALSE(usbPreview.events.contains(QStringLiteral("DisableAnnotation")));
}

// ---- The live-view button and the states it leaves.

TEST_F(MainFormStates, LiveViewStartAndStopPerModel)
{
    // Recomputing while live does not give the start pattern back. For model 17 the row
    // "2xxx0xx1xxx11" laid over "2111210010111" gives "2111010110111". Model 12 gets the pattern
    // for power off, because its power state is 0 even while it is live.
    const struct
    {
        int identified;
        int saved;
        const char *afterStart;
        const char *livePattern; // the pattern recomputed while live
        const char *afterStop;
        int barModeAfterStop;
        int powerStateAfterStop;
    } rows[] = {
        { 11, 0, "2111211011111", "1000111011000", "1000210010000", 1, 0 },
        { 12, 0, "2111210010111", "0000100010000", "1000110010000", 1, 0 },
        { 15, 0, "2111211011111", "1000111011000", "1000111011000", 2, 1 },
        { 0, 17, "2111210010111", "2111010110111", "1000110010000", 1, 0 },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.identified + row.saved);
        g_RegIniInfo.DeviceModel = row.saved;
        // One of the two numbers is 0 in each row, so the sum is the model in use, whether it was
        // identified or saved.
        const int model = row.identified + row.saved;

        auto form = rig.make(row.identified, QStringLiteral("1-2"));
        FakePreviewWindow preview(*form);
        ASSERT_TRUE(preview.startPreview());
        EXPECT_EQ(form->navState().text(), QString::fromLatin1(row.afterStart));
        EXPECT_EQ(form->deviceState(), 2);
        EXPECT_EQ(form->barMode(), 2);
        EXPECT_EQ(preview.only({ "StartPreviewVideo", "ChangeLeftRightBarStateMode" }),
            QStringList({ "StartPreviewVideo",
                QStringLiteral("ChangeLeftRightBarStateMode(2,%1)").arg(model) }));
        form->ChangeStateModeBitmapImage();
        EXPECT_EQ(form->navState().text(), QString::fromLatin1(row.livePattern));

        // The stop is tried on a new form, since the recomputation above has rewritten the states.
        // For model 11 Preview then reads '1' instead of '2', and a press would no longer mean
        // stop.
        auto stopped = rig.make(row.identified, QStringLiteral("1-2"));
        FakePreviewWindow stopper(*stopped);
        ASSERT_TRUE(stopper.startPreview());
        // The events of the start are dropped, so the order check below covers the stop alone: the
        // annotation is cleared before the video stops.
        stopper.events.clear();
        stopped->PreviewButtonPress();
        EXPECT_EQ(stopped->navState().text(), QString::fromLatin1(row.afterStop));
        EXPECT_EQ(stopped->barMode(), row.barModeAfterStop);
        EXPECT_EQ(stopped->powerState(), row.powerStateAfterStop);
        EXPECT_EQ(stopper.only({ "ClearAnnotation", "StopPreviewVideo" }),
            QStringList({ "ClearAnnotation", "StopPreviewVideo" }));
        EXPECT_EQ(stopper.events.last(), QStringLiteral("ChangeRTSPServerButtonState(false)"));
    }
}

TEST_F(MainFormStates, FailedLiveViewStartLeavesTheCameraFoundButIdle)
{
    auto form = rig.make(12, QStringLiteral("1-2"));
    FakePreviewWindow preview(*form);
    // The preview will now refuse the start, as a camera that gives no picture would. The form
    // must fall back to device state 1 and mode 1 and leave the live-view button usable for
    // another try.
    preview.startSucceeds = false;
    form->PreviewButtonPress();
    EXPECT_EQ(form->navState().Preview, '1');
    EXPECT_EQ(form->navState().Power, '1');
    EXPECT_EQ(form->deviceState(), 1);
    EXPECT_EQ(form->barMode(), 1);
    // The text has no closing bracket, so it matches the live mode 2 with whatever model number
    // follows.
    EXPECT_FALSE(preview.events.join(' ').contains("ChangeLeftRightBarStateMode(2"));
}

TEST_F(MainFormStates, RecordingTimeLapseAndBusyKeepTheLiveViewRunning)
{
    auto form = rig.make(11, QStringLiteral("1-2"));
    FakePreviewWindow preview(*form);
    ASSERT_TRUE(preview.startPreview());

    ASSERT_TRUE(preview.startRecording());
    form->PreviewButtonPress();
    EXPECT_EQ(form->navState().Preview, '2');
    // Releasing the button and stopping the record are two steps. Both are needed before the time
    // lapse can be armed below.
    form->RecordButtonPress(false);
    form->StopRecord();

    form->TimeLapseButtonPress(true);
    ASSERT_EQ(form->navState().TimeLapse, '2');
    form->PreviewButtonPress();
    EXPECT_EQ(form->navState().Preview, '2');
    form->TimeLapseButtonPress(false);
    // The three characters from index 1 are Capture, Record and Freeze. Ending the time lapse must
    // enable them all again.
    EXPECT_EQ(form->navState().text().mid(1, 3), QStringLiteral("111"));
    EXPECT_EQ(form->navState().TimeLapse, '1');

    form->UpdateLogoStatus(true);
    form->PreviewButtonPress();
    EXPECT_EQ(form->navState().Preview, '2');
    // One check at this point covers the three refused presses: while recording, during a time
    // lapse and while busy.
    EXPECT_FALSE(preview.events.contains(QStringLiteral("StopPreviewVideo")));

    // The last press shows that nothing else was holding the live view. With the three conditions
    // gone it stops at once.
    form->UpdateLogoStatus(false);
    form->PreviewButtonPress();
    EXPECT_EQ(form->navState().Preview, '1');
}

TEST_F(MainFormStates, RecordingNeedsFiveHundredMebibytesFree)
{
    auto form = rig.make(11, QStringLiteral("1-2"));
    FakePreviewWindow preview(*form);
    ASSERT_TRUE(preview.startPreview());
    form->UpdateStoragePath(QStringLiteral("/captures"));

    // This is 499 MiB, or 523239424 bytes, one step under the limit. Exactly 500 MiB further down
    // is accepted, so the limit itself counts as enough.
    rig.freeBytes = 500LL * 1024 * 1024 - 1024 * 1024;
    form->RecordButtonPress(true);
    EXPECT_EQ(form->navState().Record, '1');
    EXPECT_EQ(rig.warnings->texts,
        QStringList({ "There is not enough free disk space to save the file." }));
    // The refusal is the answer: the bar's button goes back, no record window opens.
    EXPECT_EQ(preview.only({ "SetRecordFormVisible", "RecordStartRefused" }),
        QStringList({ "RecordStartRefused" }));

    rig.freeBytes = 500LL * 1024 * 1024;
    form->RecordButtonPress(true);
    // "020" reads as Capture off, Record running, Freeze off. The time lapse is disabled as well,
    // so the two cannot run together.
    EXPECT_EQ(form->navState().text().mid(1, 3), QStringLiteral("020"));
    EXPECT_EQ(form->navState().TimeLapse, '0');
    EXPECT_TRUE(preview.events.contains(QStringLiteral("SetRecordFormVisible(true)")));
    // The one text is the warning of the refused press; the accepted one adds none.
    EXPECT_EQ(rig.warnings->texts.size(), 1);
}

TEST_F(MainFormStates, RecordingIntoAFolderThatCannotBeMadeNamesItAndItsCause)
{
    auto form = rig.make(11, QStringLiteral("1-2"));
    FakePreviewWindow preview(*form);
    ASSERT_TRUE(preview.startPreview());
    form->UpdateStoragePath(QStringLiteral("/captures"));

    // The folder's own problem is told, not a full disk, whatever the free-space answer.
    rig.freeBytes = -1;
    rig.folderProblem = QStringLiteral("Cannot save to /captures: permission denied");
    form->RecordButtonPress(true);
    EXPECT_EQ(rig.preparedFolders, QStringList({ "/captures" }));
    EXPECT_EQ(rig.warnings->texts, QStringList({ rig.folderProblem }));
    EXPECT_EQ(form->navState().Record, '1');
    EXPECT_FALSE(preview.events.contains(QStringLiteral("SetRecordFormVisible(true)")));

    // Ready folder, free space unknown: the recording is not refused for it.
    rig.folderProblem.clear();
    // The free space is still -1 here and only the folder's problem is gone, so the recording
    // starts without a known size.
    form->RecordButtonPress(true);
    EXPECT_EQ(form->navState().Record, '2');
    EXPECT_TRUE(preview.events.contains(QStringLiteral("SetRecordFormVisible(true)")));
    EXPECT_EQ(rig.warnings->texts.size(), 1);
}

TEST_F(MainFormStates, TheRecordWindowOpensOnlyOnTheControllersYes)
{
    auto form = rig.make(11, QStringLiteral("1-2"));
    FakePreviewWindow preview(*form);
    // No live view: recording is not possible (state '0'); the press is refused, a release
    // still closes.
    EXPECT_EQ(form->navState().Record, '0');
    form->RecordButtonPress(true);
    // A release always asks for the window to be closed, even after a refused press, so the bar
    // and the window cannot drift apart.
    form->RecordButtonPress(false);
    EXPECT_EQ(preview.only({ "SetRecordFormVisible", "RecordStartRefused" }),
        QStringList({ "RecordStartRefused", "SetRecordFormVisible(false)" }));
    EXPECT_EQ(form->navState().Record, '0');
    // Recording was not on offer at all, so the refusal comes without a warning to the user.
    EXPECT_TRUE(rig.warnings->texts.isEmpty());
}

TEST_F(MainFormStates, ATimeLapseIntoAFolderThatCannotTakeItsStillsArmsNothing)
{
    // Each row names one obstacle and the text the user must be told for it, either the folder's
    // own problem or the lack of space.
    struct Row
    {
        const char *name;
        QString folderProblem;
        qint64 freeBytes;
        QString told;
    };
    const QString readOnly = QStringLiteral("Cannot save to /captures: read-only file system");
    const Row rows[] = {
        { "read-only folder", readOnly, -1, readOnly },
        { "1 MiB free", QString(), 1024 * 1024,
            QStringLiteral("There is not enough free disk space to save the file.") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets its own rig, because the warnings are counted and would add up across the
        // rows.
        MainFormRig local;
        auto form = local.make(11, QStringLiteral("1-2"));
        FakePreviewWindow preview(*form);
        ASSERT_TRUE(preview.startPreview());
        form->UpdateStoragePath(QStringLiteral("/captures"));
        local.folderProblem = row.folderProblem;
        local.freeBytes = row.freeBytes;
        // The whole pattern is kept for comparison, so a refused start that changed some other
        // button would show up too.
        const QString before = form->navState().text();

        form->TimeLapseButtonPress(true);
        EXPECT_EQ(local.warnings->texts, QStringList({ row.told }));
        EXPECT_EQ(form->navState().text(), before);
        EXPECT_EQ(form->timeLapseState(), 0);
        // The refusal must come before the timer is created. Otherwise the time lapse would go on
        // firing with the button showing it as off.
        EXPECT_EQ(preview.only({ "TimeLapseStartRefused", "CreateTimeLapseTimer" }),
            QStringList({ "TimeLapseStartRefused" }));

        // The bar's release that follows leaves the states as they were.
        form->TimeLapseButtonPress(false);
        EXPECT_EQ(form->navState().text(), before);
        EXPECT_EQ(local.warnings->texts.size(), 1);

        // With room in a folder that takes files it arms as before.
        local.folderProblem.clear();
        // 2 MiB, or 2097152 bytes, is enough for stills while 1 MiB is not. The 500 MiB that a
        // recording needs do not apply here.
        local.freeBytes = 2 * 1024 * 1024;
        form->TimeLapseButtonPress(true);
        EXPECT_EQ(form->navState().TimeLapse, '2');
        EXPECT_EQ(local.warnings->texts.size(), 1);
    }
}

TEST_F(MainFormStates, ArmedTimeLapseRemembersWhetherRecordingWasPossible)
{
    auto form = rig.make(11, QStringLiteral("1-2"));
    FakePreviewWindow preview(*form);

    form->TimeLapseButtonPress(true); // not live: nothing
    EXPECT_EQ(form->navState().TimeLapse, '0');

    ASSERT_TRUE(preview.startPreview());
    form->TimeLapseButtonPress(true);
    // While the time lapse is armed, Capture, Record and Freeze are all disabled. They come back
    // as "111" when it ends, which is what they were before.
    EXPECT_EQ(form->navState().text().mid(1, 3), QStringLiteral("000"));
    EXPECT_EQ(form->navState().TimeLapse, '2');
    form->TimeLapseButtonPress(true); // pressed again: ends it
    EXPECT_EQ(form->navState().text().mid(1, 3), QStringLiteral("111"));
    EXPECT_EQ(form->navState().TimeLapse, '1');
    // The timer has to be stopped before the end is announced. The preview's events cover the
    // whole test, so this also shows that the press without live view sent neither of them.
    EXPECT_EQ(preview.only({ "KillPreviewTimeLapseTimer", "SignalForTimeLapseEnd" }),
        QStringList({ "KillPreviewTimeLapseTimer", "SignalForTimeLapseEnd" }));
}

} // namespace

int main(int argc, char **argv)
{
    // This must be set before the QApplication is constructed, since Qt chooses its platform then.
    // The forms are shown and hidden in these tests, which works without a display this way.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    // The settings folder is redirected before the first test runs, so that forms do not read or
    // write the user's own settings. The temporary folder lives until main() returns.
    kx::test::useTemporarySettingsFolder(settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The controller's answers to the bar buttons: power (with a network camera's web server on
// loopback), freeze, time lapse, annotation, mask and spotlight, lamp and auto tune per model,
// the settings button, the camera object with its keypad thread, and the still of older models.

#include "DC_Recv.h"
#include "app/CameraCgiServer.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "app/WirelessAccountFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kx::test::CameraCgiServer;
using kx::test::FakePreviewWindow;
using kx::test::MainFormRig;

// The fake camera server is built with this pair and login() stores the same pair in the form, so
// refusedForAccount() stays 0 as long as the controller passes both strings through unchanged.
const char *const kUser = "admin";
const char *const kPassword = "s3cret:pw";

// Googletest builds a new fixture for each test, so rig, preview and recv start fresh.
// g_RegIniInfo is a global that outlives the fixture and several tests write to it, which is why
// settings are reset on both sides of a test.
class MainFormActions : public ::testing::Test
{
protected:
    void SetUp() override { kx::test::resetSettings(); }
    void TearDown() override { kx::test::resetSettings(); }

    // Builds a form for a model and, when live is set, starts its preview. Models 13, 17 and 19
    // reach the form through the saved settings, the others as an argument: make(17, false) stores
    // 17 in DeviceModel and passes 0, while make(11, true) passes 11. A second call in one test
    // replaces the preview, so preview then belongs to the newer form.
    std::unique_ptr<MainForm> make(int model, bool live)
    {
        // Has to come before rig.make(), because the form is told 0 for these models and can learn
        // the real one only from the settings.
        if (model == 13 || model == 17 || model == 19)
            g_RegIniInfo.DeviceModel = model;
        auto form = rig.make(
            model == 13 || model == 17 || model == 19 ? 0 : model, QStringLiteral("1-2"));
        preview = std::make_unique<FakePreviewWindow>(*form);
        if (live) {
            // EXPECT rather than ASSERT, since the fatal macros return without a value and cannot
            // be used in a function that returns one.
            EXPECT_TRUE(preview->startPreview());
        }
        // Drops what starting the preview recorded, so tests compare just the events their own
        // button presses cause.
        preview->events.clear();
        return form;
    }

    // Tells the controller where and as whom the network camera is reached.
    static void login(MainForm &form, const QString &address)
    {
        RV300DeviceInfo info;
        std::strcpy(info.savedAccount, kUser);
        std::strcpy(info.savedPassword, kPassword);
        // The index 1 used here is the one the reconnect test expects back in
        // SignalSyncRV300Account.
        form.SyncRV300Account(1, address.toLatin1(), info);
    }

    // Members are destroyed in reverse order, so the preview goes before the rig it was built on.
    // The form is a local of the test body and is gone before both.
    MainFormRig rig;
    std::unique_ptr<FakePreviewWindow> preview;
    // Stands for the opened camera: tests pass its address to SetCameraControl() and then look at
    // the calls recorded in rig.controls. They hand in nullptr again before the form is destroyed.
    DC_Recv recv { DC_CaptureFormats() };
};

// The server's request list is compared as exact text, so the order of the parameters matters. The
// query is the command without its value parameter.
const QString kPowerOn = QStringLiteral("/cgi-bin/ExtendedCtrl.cgi?id=Power&param1=none&value=1");
const QString kPowerOff = QStringLiteral("/cgi-bin/ExtendedCtrl.cgi?id=Power&param1=none&value=0");
const QString kPowerQuery = QStringLiteral("/cgi-bin/ExtendedCtrl.cgi?id=Power&param1=none");

// ---- Power.

TEST_F(MainFormActions, NetworkCameraPowerOnPollsUntilItReportsOn)
{
    CameraCgiServer camera(kUser, kPassword);
    ASSERT_TRUE(camera.start());
    auto form = make(17, false);
    login(*form, camera.address());
    // Two answers of 0 keep the polling going and the 1 ends it: one command, three queries and
    // three sleeps of 1000.
    camera.setPowerAnswers({ 0, 0, 1 });

    form->PowerButtonPress();
    EXPECT_EQ(camera.requests(), (QStringList { kPowerOn, kPowerQuery, kPowerQuery, kPowerQuery }));
    EXPECT_EQ(camera.refusedForAccount(), 0);
    EXPECT_EQ(rig.sleeps, (QList<int> { 1000, 1000, 1000 }));
    // Still pending although the camera already said 1: the press does not reconnect by itself, it
    // leaves that to QueryTimer(), which clears this flag.
    EXPECT_TRUE(form->powerQueryPending());
    EXPECT_EQ(form->powerState(), 1);
    EXPECT_EQ(form->navState().Preview, '1');
    EXPECT_EQ(form->navState().Power, '1');
    EXPECT_EQ(preview->only({ "ChangeLeftRightBarStateMode" }),
        QStringList { "ChangeLeftRightBarStateMode(1,17)" });
}

TEST_F(MainFormActions, NetworkCameraThatStaysOffIsAskedFiveTimes)
{
    CameraCgiServer camera(kUser, kPassword);
    ASSERT_TRUE(camera.start());
    auto form = make(17, false);
    login(*form, camera.address());
    // This one answer has to serve every query, so the camera never reports on and the polling
    // ends by its own limit of five.
    camera.setPowerAnswers({ 0 });

    form->PowerButtonPress();
    EXPECT_EQ(camera.requests().count(kPowerQuery), 5);
    EXPECT_EQ(rig.sleeps.size(), 5);
    // Giving up on the polling does not drop the request; the flag stays up for the heartbeat.
    EXPECT_TRUE(form->powerQueryPending());
}

TEST_F(MainFormActions, NetworkCameraPowerCycleReconnectsThroughTheHeartbeat)
{
    CameraCgiServer camera(kUser, kPassword);
    ASSERT_TRUE(camera.start());
    // The values differ on purpose from those the form already holds: acctpwd is camera-pw while
    // the saved password is kPassword, so the check on the synced record can tell the two apart.
    // The MAC address is the key that ties this reply to the account file below.
    camera.setDiscoverReply(R"({"discover":{"MAC_address":"00-11-22-33-44-55",)"
                            R"("ip_address":"127.0.0.1","rtsport":8557,"vidresw":"1920",)"
                            R"("vidresh":"1080","acctnam":"admin","acctpwd":"camera-pw"}})");
    auto form = make(17, true);
    login(*form, camera.address());
    // The press below means off only from '2'; from '1' the same button sends the power-on
    // command.
    ASSERT_EQ(form->navState().Power, '2');
    g_RegIniInfo.RTSPIPAddress = camera.address();
    g_RegIniInfo.RV300Mac = QStringLiteral("00-11-22-33-44-55");
    {
        // The inner scope ends the life of the secret store and the account file object before any
        // button is pressed, so the controller has to find the account again in the settings
        // folder, under the camera's MAC address.
        kx::platform::SecretStore secrets(nullptr,
            std::make_unique<kx::platform::LocalKeySecrets>(
                kx::platform::AppPaths::configFolder()));
        WirelessAccountFile accounts(settingsFolderString(), secrets);
        ASSERT_TRUE(accounts.write(QStringLiteral("00-11-22-33-44-55"), QString::fromLatin1(kUser),
            QString::fromLatin1(kPassword)));
    }

    // Off: the command, the live view stops, then polls until the camera no longer says 1.
    camera.setPowerAnswers({ 1, 0 });
    // The first answer, 1, means still on and the second, 0, ends the polling, which gives one
    // command and two queries.
    form->PowerButtonPress();
    EXPECT_EQ(camera.requests(), (QStringList { kPowerOff, kPowerQuery, kPowerQuery }));
    EXPECT_EQ(preview->only({ "StopPreviewVideo" }).size(), 1);
    EXPECT_EQ(form->deviceState(), 1);
    EXPECT_EQ(form->powerState(), 0);
    // At '1' the button now stands for power on, which the next press relies on.
    EXPECT_EQ(form->navState().Power, '1');

    // On, then the heartbeat asks once more and waits for the camera to settle.
    camera.setPowerAnswers({ 1 });
    form->PowerButtonPress();
    // The power-on polling has added its own sleeps; without this the list would hold more than
    // the single 5000 of the tick.
    rig.sleeps.clear();
    // This tick only moves the work along: the power query flag goes down and the reconnect flag
    // goes up. The discovery and the new live view wait for the following tick.
    form->QueryTimer();
    EXPECT_TRUE(form->reconnectPending());
    EXPECT_FALSE(form->powerQueryPending());
    EXPECT_EQ(rig.sleeps, QList<int> { 5000 });

    // The next tick reconnects: discovery, account, new source, live view.
    QStringList synced;
    // Connected before the tick that emits it. The record arrives by reference, so the slot turns
    // it into text at once instead of keeping it.
    QObject::connect(form.get(), &MainForm::SignalSyncRV300Account,
        [&](int index, const QByteArray &address, const RV300DeviceInfo &record) {
            synced << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(index)
                          .arg(QString::fromLatin1(address), QString::fromLatin1(record.ip),
                              QString::fromLatin1(record.cameraPassword),
                              QString::fromLatin1(record.savedPassword));
        });
    // The events so far include the StopPreviewVideo of the power-off; the counts below are for
    // the reconnect alone.
    preview->events.clear();
    form->QueryTimer();
    EXPECT_FALSE(form->reconnectPending());
    EXPECT_TRUE(camera.requests().contains(QStringLiteral("/cgi-bin/Discover.cgi")));
    // Shows where each part comes from: the address the form was given, then ip_address and
    // acctpwd from the discovery reply, then the saved password, which the camera's own password
    // must not overwrite.
    EXPECT_EQ(synced,
        QStringList { QStringLiteral("1 %1 127.0.0.1 camera-pw %2")
                          .arg(camera.address(), QString::fromLatin1(kPassword)) });
    // The reply gives the port as a JSON number and the width as a JSON string; both must end up
    // as text in the settings.
    EXPECT_EQ(QString(g_RegIniInfo.RV300Port), QStringLiteral("8557"));
    EXPECT_EQ(QString(g_RegIniInfo.RV300Width), QStringLiteral("1920"));
    EXPECT_EQ(preview->only({ "StartPreviewVideo" }).size(), 1);
    EXPECT_EQ(form->navState().Preview, '2');
}

TEST_F(MainFormActions, UsbCameraPowerOffNeedsACameraObject)
{
    auto form = make(11, true);
    // Guards the meaning of the press: at '2' it asks for power off, which is the path that needs
    // the camera object.
    ASSERT_EQ(form->navState().Power, '2');
    ASSERT_EQ(form->barMode(), 2);
    form->PowerButtonPress(); // no camera object yet: nothing
    EXPECT_EQ(form->navState().Preview, '2');

    // The same press that did nothing a moment ago now sends setPowerOff, so the camera object is
    // the one thing that was missing.
    form->SetCameraControl(&recv);
    form->PowerButtonPress();
    EXPECT_EQ(rig.controls->calls, QStringList { "setPowerOff" });
    EXPECT_EQ(form->navState().Preview, '1');
    EXPECT_EQ(form->deviceState(), 1);
    EXPECT_EQ(form->powerState(), 0);
    form->SetCameraControl(nullptr);
}

TEST_F(MainFormActions, PowerOnOfAUsbCameraWakesItsDrive)
{
    auto form = make(11, true);
    form->PreviewButtonPress(); // stopped: bar mode 1, camera off
    ASSERT_EQ(form->barMode(), 1);
    ASSERT_EQ(form->powerState(), 0);
    // Stopping the preview may leave entries of its own; the journal has to start empty so that
    // setPowerOn can be shown to be the only step.
    rig.journal.clear();
    // No camera object was ever set on this form, so power on, unlike power off, works without
    // one.
    form->PowerButtonPress();
    EXPECT_EQ(rig.journal, QStringList { "setPowerOn" });
    EXPECT_EQ(form->powerState(), 1);
    EXPECT_EQ(form->navState().Power, '1');
    // Waking the camera does not start the live view; Preview stays at '1' until its own button is
    // pressed.
    EXPECT_EQ(form->navState().Preview, '1');

    // Model 12 cannot be switched off.
    auto live = make(12, true);
    // A button at '0' ignores presses, so this makes sure the silence below comes from the model
    // and not from a disabled button.
    ASSERT_TRUE(live->navState().Power != '0');
    live->SetCameraControl(&recv);
    live->PowerButtonPress();
    EXPECT_TRUE(rig.controls->calls.isEmpty());
    EXPECT_EQ(live->navState().Preview, '2');
    live->SetCameraControl(nullptr);
}

// ---- Freeze, time lapse.

TEST_F(MainFormActions, FreezeTogglesTheCaptureButtons)
{
    auto form = make(12, true);
    QStringList events;
    QObject::connect(form.get(), &MainForm::SignalForFreeze, [&] { events << "Freeze"; });
    QObject::connect(form.get(), &MainForm::SignalForUnFreeze, [&] { events << "UnFreeze"; });
    form->FreezeButtonPress();
    // Against the live pattern 2111, freezing turns the third character to '0' and the fourth to
    // '2'. Time lapse and settings go to '0' for as long as the picture is frozen, and the second
    // press restores them.
    EXPECT_EQ(form->navState().text().mid(0, 4), QStringLiteral("2102"));
    EXPECT_EQ(form->navState().TimeLapse, '0');
    EXPECT_EQ(form->navState().Setting, '0');
    form->FreezeButtonPress();
    EXPECT_EQ(form->navState().text().mid(0, 4), QStringLiteral("2111"));
    EXPECT_EQ(form->navState().TimeLapse, '1');
    EXPECT_EQ(form->navState().Setting, '1');
    EXPECT_EQ(events, (QStringList { "Freeze", "UnFreeze" }));

    // Without a live view Freeze stands at '0' and the press leaves it there.
    auto idle = make(12, false);
    idle->FreezeButtonPress();
    EXPECT_EQ(idle->navState().Freeze, '0');
}

TEST_F(MainFormActions, TimeLapseSuspendAndResume)
{
    auto form = make(12, true);
    QStringList events;
    QObject::connect(form.get(), &MainForm::HiddenProcessForIS, [&] { events << "Hidden"; });
    QObject::connect(
        form.get(), &MainForm::EnableLeftButtonForTimeLapse, [&] { events << "Left"; });
    form->TimeLapseButtonPress(true); // armed
    // Starts the time lapse with the text T, which the controller has to remember for a later
    // resume.
    form->EnableTimeLapse(1, QStringLiteral("T"), 0, 0);
    form->SuspendTimeLapse(false);
    EXPECT_EQ(form->timeLapseState(), 0);
    EXPECT_EQ(form->navState().text().mid(0, 4), QStringLiteral("2111"));
    // Resuming creates the timer again with the same T although EnableTimeLapse() is not called a
    // second time, hence the two equal entries below.
    form->SuspendTimeLapse(true);
    EXPECT_EQ(form->timeLapseState(), 1);
    // The list is not cleared in between, so each of the two signals is sent once over the whole
    // sequence of arming, starting, suspending and resuming.
    EXPECT_EQ(events, (QStringList { "Left", "Hidden" }));
    EXPECT_EQ(preview->only({ "CreateTimeLapseTimer" }),
        (QStringList { "CreateTimeLapseTimer(T)", "CreateTimeLapseTimer(T)" }));
}

// ---- Annotation, mask, spotlight.

TEST_F(MainFormActions, AnnotationMaskAndSpotlightExcludeEachOther)
{
    auto form = make(12, true);
    QStringList events;
    QObject::connect(form.get(), &MainForm::SignalToPreviewFormForAnnotationForm,
        [&](bool open) { events << QStringLiteral("AnnotationForm(%1)").arg(open); });
    QObject::connect(
        form.get(), &MainForm::CloseAnnotationForm, [&] { events << "CloseAnnotationForm"; });
    QObject::connect(form.get(), &MainForm::CloseMaskItem, [&] { events << "CloseMaskItem"; });
    QObject::connect(form.get(), &MainForm::MaskButtonClicked, [&] { events << "Mask"; });
    QObject::connect(form.get(), &MainForm::SpotLightButtonClicked, [&] { events << "Spot"; });

    // The annotation button is off in a fresh live view; the playback mode enables it.
    form->AnnotationButtonPress();
    EXPECT_TRUE(events.isEmpty());
    // Closing the form is used here to bring the button from '0' to '1', so that the next press is
    // accepted.
    form->AnnotationFormClose();
    ASSERT_EQ(form->navState().Annotation, '1');

    form->AnnotationButtonPress();
    EXPECT_TRUE(form->annotationOpen());
    EXPECT_EQ(form->navState().Annotation, '2');
    form->MaskButtonPress(true); // closes the annotation tools, opens the mask
    // annotationOpen() and the button's character are separate state. The button still reads '2'
    // after this, which is why the later presses send the annotation close again.
    EXPECT_FALSE(form->annotationOpen());
    EXPECT_EQ(form->navState().Mask, '2');
    form->SpotLightButtonPress(true); // the mask goes, the spotlight comes
    EXPECT_EQ(form->navState().SpotLight, '2');
    form->AnnotationButtonPress(); // both go, the annotation closes (it was '2')
    EXPECT_EQ(form->navState().Mask, '1');
    EXPECT_EQ(form->navState().SpotLight, '1');
    EXPECT_EQ(form->navState().Annotation, '1');
    // By press: annotation gives the first entry; mask the next three, closing the annotation
    // first; spotlight the next four, closing annotation and mask first; the last annotation press
    // gives the final three. In each case the old tools close before the new one opens.
    EXPECT_EQ(events,
        (QStringList { "AnnotationForm(1)", "AnnotationForm(0)", "CloseAnnotationForm", "Mask",
            "AnnotationForm(0)", "CloseAnnotationForm", "CloseMaskItem", "Spot", "CloseMaskItem",
            "AnnotationForm(0)", "CloseAnnotationForm" }));

    events.clear();
    // Annotation is back at '1' now, so opening the mask sends no annotation close, unlike the
    // first time.
    form->MaskButtonPress(true);
    form->MaskButtonPress(false);
    EXPECT_EQ(form->navState().Mask, '1');
    EXPECT_EQ(events, (QStringList { "Mask", "CloseMaskItem" }));

    // Puts the tools at '0'; a mask press is then dropped without a signal.
    form->SwitchToUnknownStatus();
    EXPECT_EQ(form->navState().Annotation, '0');
    events.clear();
    form->MaskButtonPress(true);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(MainFormActions, PlaybackModeRecreatesTheMaskAndEnablesTheTools)
{
    auto form = make(12, true);
    QStringList events;
    QObject::connect(form.get(), &MainForm::InitialMaskSpot, [&] { events << "InitialMaskSpot"; });
    QObject::connect(form.get(), &MainForm::MaskButtonClicked, [&] { events << "Mask"; });
    // The mask must be open before the mode changes, since the test is about what happens to an
    // open one.
    form->MaskButtonPress(true);
    events.clear();

    form->SwitchToPlayBackMode(true);
    // The open mask is signalled again between two re-inits, yet its button ends at '1' and not
    // '2'.
    EXPECT_EQ(events, (QStringList { "InitialMaskSpot", "Mask", "InitialMaskSpot" }));
    EXPECT_EQ(form->navState().Annotation, '1');
    EXPECT_EQ(form->navState().Mask, '1');
    EXPECT_EQ(form->navState().SpotLight, '1');

    // Back to the live view while idle: the re-init once, nothing else.
    events.clear();
    form->SwitchToPlayBackMode(false);
    EXPECT_EQ(events, QStringList { "InitialMaskSpot" });
}

// ---- Lamp and auto tune.

TEST_F(MainFormActions, LampOfUsbCamerasSendsTheirRows)
{
    // One lamp reading and the setLamp() argument that must follow from it. The mapping belongs to
    // the model: a reading of 2 gives 2 on models 11, 15 and 16 but 3 on model 12, and models 18
    // and 20 send nothing.
    struct Row
    {
        int model;
        int reported;
        int expectedRow; // 0: nothing sent
    };
    const Row rows[] = {
        { 11, 2, 2 },
        { 11, 0, 3 },
        { 11, 1, 3 },
        { 15, 2, 2 },
        { 15, 3, 3 },
        { 12, 1, 4 },
        { 12, 2, 3 },
        { 16, 0, 4 },
        { 16, 1, 3 },
        { 16, 2, 2 },
        { 18, 1, 0 },
        { 20, 1, 0 },
    };
    for (const Row &row : rows) {
        // A rig of its own for each row, so controls->calls starts empty and no row sees another's
        // calls.
        MainFormRig local;
        auto form = local.make(row.model, QStringLiteral("1-2"));
        form->SetCameraControl(&recv);
        local.controls->lamp = row.reported;
        form->LampButtonRelease();
        const QStringList expected = row.expectedRow
            ? QStringList { QStringLiteral("setLamp(%1)").arg(row.expectedRow) }
            : QStringList();
        EXPECT_EQ(local.controls->calls, expected) << row.model << " reported " << row.reported;
        // The lamp button does not toggle; it stays at '1' whether or not something was sent.
        EXPECT_EQ(form->navState().Lamp, '1');
        EXPECT_TRUE(local.network->calls.isEmpty());

        // A lamp that cannot be read is left alone.
        local.controls->calls.clear();
        // The result code is separate from the reading. local.controls->lamp still holds the row's
        // value, so it is the failing code alone that stops the command.
        local.controls->getLampResult = -248;
        form->LampButtonRelease();
        EXPECT_TRUE(local.controls->calls.isEmpty());
        form->SetCameraControl(nullptr);
    }
}

TEST_F(MainFormActions, LampOfTheNetworkCameraGoesThroughItsSettingsForm)
{
    struct Row
    {
        int reported;
        int expectedRow;
    };
    // A reading of 1 sets row 2, 0 sets row 4 and 2 sets row 3. The last row leaves the value at
    // -1, as if the form had not answered, and nothing may be set.
    const Row rows[] = { { 1, 2 }, { 0, 4 }, { 2, 3 }, { -1, 0 } };
    for (const Row &row : rows) {
        MainFormRig local;
        g_RegIniInfo.DeviceModel = 17;
        auto form = local.make(0);
        QList<int> setRows;
        // The answer comes back through the pointer, so the slot has to fill it while the signal
        // is being emitted. The controller presets -1 to recognise an unanswered question.
        QObject::connect(form.get(), &MainForm::SignalForNV900EthernetGetLamp, [&](int *value) {
            EXPECT_EQ(*value, -1);
            *value = row.reported;
        });
        QObject::connect(form.get(), &MainForm::SignalForNV900EthernetSetLamp,
            [&](int lampRow) { setRows << lampRow; });
        form->LampButtonRelease();
        EXPECT_EQ(setRows, row.expectedRow ? QList<int> { row.expectedRow } : QList<int>())
            << row.reported;
    }
}

TEST_F(MainFormActions, LampOfTheWirelessCameraReadsItsRegisterAndStepsIt)
{
    const QString read = QStringLiteral("/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=589824");
    {
        const int model = 13;
        MainFormRig local;
        g_RegIniInfo.DeviceModel = model;
        auto form = local.make(0);
        login(*form, QStringLiteral("10.1.1.1"));
        local.network->calls.clear();
        // Answers the read request and gives an empty string to anything else. The reply wraps the
        // value in a tag named after the id that was asked for.
        local.network->wirelessAnswer = [&](const QString &asked) {
            return asked == read ? QStringLiteral("<589824>2</589824>") : QString();
        };
        form->LampButtonRelease();
        // The write goes to the same id as the read, and its value depends on the 2 that was read,
        // so the order of the two requests matters.
        EXPECT_EQ(local.network->calls,
            (QStringList { "get(10.1.1.1," + read + ")",
                "get(10.1.1.1,/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=589824,value=196617)" }))
            << model;

        // A read that fails steps nothing.
        local.network->calls.clear();
        // With no answer function the read fails, and a single request is recorded: without a
        // current value there is nothing to step from.
        local.network->wirelessAnswer = nullptr;
        form->LampButtonRelease();
        EXPECT_EQ(local.network->calls, QStringList { "get(10.1.1.1," + read + ")" });
        EXPECT_EQ(form->navState().Lamp, '1');
    }
}

TEST_F(MainFormActions, LampAndAutoTuneOfTheImageSharingClientAreRemoteCommands)
{
    auto form = make(0, false);
    rig.network->queryResult = 0;
    rig.network->serverAnswer.setRtspPort(8554);
    // The form starts as model 0 and becomes the image-sharing client through this answer, so the
    // test cannot go on if it fails.
    ASSERT_EQ(form->RTSPClientGetServerInfo(QStringLiteral("10.0.0.7"), false), 0);
    form->SwitchResolutionSlot(0); // the idle pattern enables auto tune
    // The server query above is recorded in the same list and would otherwise stand before the two
    // commands.
    rig.network->calls.clear();
    form->LampButtonRelease();
    form->AutoTuneButtonRelease();
    // Neither command carries a value on the wire.
    EXPECT_EQ(rig.network->calls, (QStringList { "remote(10.0.0.7,2,0)", "remote(10.0.0.7,1,0)" }));
}

TEST_F(MainFormActions, AutoTunePerModel)
{
    for (const int model : { 11, 12, 15, 16, 18, 20 }) {
        MainFormRig local;
        auto form = local.make(model, QStringLiteral("1-2"));
        ASSERT_EQ(form->navState().AutoTune, '1');
        form->AutoTuneButtonRelease(); // no camera object: nothing to tell
        form->SetCameraControl(&recv);
        form->AutoTuneButtonRelease();
        // Two presses but one call: the press made before the camera object was set is dropped,
        // not kept for later.
        EXPECT_EQ(local.controls->calls, QStringList { "setAutoTuneTrigger" }) << model;
        EXPECT_EQ(form->navState().AutoTune, '1');
        form->SetCameraControl(nullptr);
    }

    for (const int model : { 17, 19 }) {
        MainFormRig local;
        g_RegIniInfo.DeviceModel = model;
        auto form = local.make(0);
        int asked = 0;
        QObject::connect(form.get(), &MainForm::SignalForNV900EthernetAutoTune, [&] { ++asked; });
        form->AutoTuneButtonRelease();
        EXPECT_EQ(asked, 1) << model;
    }

    // The models the capture library shows write their own register.
    struct Graph
    {
        int model;
        int family;
        int address;
    };
    // The loop above leaves 19 in the global settings, and a saved model takes part in choosing
    // the form's model, so it has to go back to 0 before forms are built from their argument.
    g_RegIniInfo.DeviceModel = 0;
    // Model 6 writes family 100 at address 12 and model 7 writes family 300 at address 16; both
    // write the value 1.
    for (const Graph &row : { Graph { 6, 100, 12 }, Graph { 7, 300, 16 } }) {
        MainFormRig local;
        auto form = local.make(row.model, QStringLiteral("1-2"));
        form->SwitchResolutionSlot(0); // the idle pattern enables auto tune
        ASSERT_EQ(form->navState().AutoTune, '1') << row.model;
        form->AutoTuneButtonRelease();
        // Fatal on purpose, because the lines below index element 0 and need exactly one write to
        // exist.
        ASSERT_EQ(local.capture->registerWrites.size(), 1u) << row.model;
        EXPECT_EQ(local.capture->registerWrites[0].family, row.family);
        EXPECT_EQ(local.capture->registerWrites[0].address, row.address);
        EXPECT_EQ(local.capture->registerWrites[0].value, 1);
    }

    // 13 is reached at its saved model, 9 is found as a camera of its own.
    for (const int model : { 9, 13 }) {
        MainFormRig wireless;
        g_RegIniInfo.DeviceModel = model == 13 ? 13 : 0;
        auto form = wireless.make(model == 13 ? 0 : model);
        login(*form, QStringLiteral("10.1.1.1"));
        form->SwitchResolutionSlot(0);
        form->AutoTuneButtonRelease();
        // One request and no read before it: auto tune is a trigger and, unlike the lamp, does not
        // depend on a current value.
        EXPECT_EQ(wireless.network->calls,
            QStringList { "get(10.1.1.1,/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=786432,value=65548)" })
            << model;
    }

    // Model 0 with no server query behind it has no camera to tune, so the button is at '0' and
    // the press must not reach the network.
    MainFormRig none;
    g_RegIniInfo.DeviceModel = 0;
    auto idle = none.make(0);
    idle->AutoTuneButtonRelease(); // AutoTune '0'
    EXPECT_TRUE(none.network->calls.isEmpty());
}

// ---- Settings button, camera object and keypad thread.

// Appends "Show"/"Close" for the settings panel and "G7Show"/"G7Close" for the model-7 one.
void recordSettingsPanelSignals(MainForm &form, QStringList &events)
{
    // The slots append as the signals fire, so the list keeps the order in which they were sent.
    // Call this after the setup, so that only what follows is recorded.
    QObject::connect(&form, &MainForm::SignalForSettingFormShow, [&events] { events << "Show"; });
    QObject::connect(
        &form, &MainForm::SignalForSettingFormClose, [&events] { events << "Close"; });
    QObject::connect(
        &form, &MainForm::SignalForG7SettingFormShow, [&events] { events << "G7Show"; });
    QObject::connect(
        &form, &MainForm::SignalForG7SettingFormClose, [&events] { events << "G7Close"; });
}

TEST_F(MainFormActions, SettingsButtonOfTheImageSharingClientFollowsTheServerGeneration)
{
    for (const int generation : { 1, 2 }) {
        MainFormRig local;
        auto form = local.make(0);
        FakePreviewWindow window(*form);
        local.network->queryResult = 0;
        local.network->serverAnswer.setRtspPort(8554);
        // The generation picks the panel: 1 opens the ordinary settings form, 2 the one that model
        // 7 uses.
        local.network->serverAnswer.setCameraGeneration(quint32(generation));
        ASSERT_EQ(form->RTSPClientGetServerInfo(QStringLiteral("10.0.0.7"), false), 0);
        QStringList events;
        recordSettingsPanelSignals(*form, events);
        form->PropertyButtonPress(true);
        EXPECT_EQ(form->navState().Setting, '2');
        form->PropertyButtonPress(false);
        // Closing the form after the button has already closed it adds no second close signal, and
        // the button ends at '1'.
        form->SettingFormClose();
        EXPECT_EQ(form->navState().Setting, '1');
        EXPECT_EQ(events,
            generation == 1 ? (QStringList { "Show", "Close" })
                            : (QStringList { "G7Show", "G7Close" }));
    }
}

TEST_F(MainFormActions, SettingsButtonOfModels6And7OpensTheirForms)
{
    struct Case
    {
        int model;
        QStringList events;
    };
    // Models 3 and 10 have no panel to show, so they send no signal, but their button still goes
    // to '2'.
    for (const Case &c : std::vector<Case> { { 6, { "Show", "Close" } },
             { 7, { "G7Show", "G7Close" } }, { 3, {} }, { 10, {} } }) {
        MainFormRig local;
        auto form = local.make(c.model, QStringLiteral("1-2"));
        ASSERT_EQ(form->deviceModel(), c.model);
        QStringList events;
        recordSettingsPanelSignals(*form, events);
        form->PropertyButtonPress(true);
        EXPECT_EQ(form->navState().Setting, '2') << c.model;
        form->PropertyButtonPress(false);
        EXPECT_EQ(events, c.events) << c.model;
    }
}

TEST_F(MainFormActions, GrabbingFromTheWirelessCameraReportsItsPowerFrequency)
{
    const QString read = QStringLiteral("/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=851968");
    struct Case
    {
        const char *answer; // null: the read fails
        int reported;
    };
    // The first reply is the only one that reports 0. The other valid reply, a reply that is not a
    // number and a failed read all report 1, so 1 is also the fallback.
    for (const Case &c : std::vector<Case> { { "<851968>65549</851968>", 0 },
             { "<851968>131085</851968>", 1 }, { "<851968>junk</851968>", 1 }, { nullptr, 1 } }) {
        MainFormRig local;
        auto form = local.make(9, QStringLiteral("1-2"));
        ASSERT_EQ(form->deviceModel(), 9);
        login(*form, QStringLiteral("10.1.1.9"));
        local.network->calls.clear();
        // A null answer becomes an empty string, which the controller treats as a failed read.
        local.network->wirelessAnswer = [&](const QString &asked) {
            return asked == read && c.answer ? QString::fromLatin1(c.answer) : QString();
        };
        QList<int> reported;
        QObject::connect(form.get(), &MainForm::InitializeFormRV300_POWERFREQUENCY,
            [&](int value) { reported << value; });
        form->StartGrabFrameFromTR1XX();
        // One report for each start, even after a failed read, so the receiver always gets a value
        // to show.
        EXPECT_EQ(reported, QList<int> { c.reported }) << (c.answer ? c.answer : "failed");
        EXPECT_EQ(local.network->calls, QStringList { "get(10.1.1.9," + read + ")" });
    }
    // Other models ask nothing.
    MainFormRig local;
    auto form = local.make(6, QStringLiteral("1-2"));
    QList<int> reported;
    QObject::connect(form.get(), &MainForm::InitializeFormRV300_POWERFREQUENCY,
        [&](int value) { reported << value; });
    local.network->calls.clear();
    form->StartGrabFrameFromTR1XX();
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_TRUE(local.network->calls.isEmpty());
}

TEST_F(MainFormActions, KeypadThreadRunsForKeypadModelsWithACamera)
{
    for (const int model : { 11, 12, 15, 16, 18, 20 }) {
        MainFormRig local;
        auto form = local.make(model, QStringLiteral("1-2"));
        // Handing over the camera object is enough to start the thread on models 11, 12 and 15; no
        // grab has to be started first.
        form->SetCameraControl(&recv);
        const bool keypad = model == 11 || model == 12 || model == 15;
        EXPECT_EQ(form->keypadThreadRunning(), keypad) << model;
        form->StopGrabFrameFromTR1XX();
        EXPECT_FALSE(form->keypadThreadRunning());
        form->StartGrabFrameFromTR1XX();
        EXPECT_EQ(form->keypadThreadRunning(), keypad) << model;
        // Changing the slot stops the thread and puts the bar back to mode 1, so grabbing must be
        // started again afterwards.
        form->SwitchResolutionSlot(0);
        EXPECT_FALSE(form->keypadThreadRunning());
        EXPECT_EQ(form->barMode(), 1);
        // Brings the thread back on the keypad models, so that taking the camera away has a
        // running thread to stop.
        form->StartGrabFrameFromTR1XX();
        form->SetCameraControl(nullptr);
        EXPECT_FALSE(form->keypadThreadRunning());
    }
}

TEST_F(MainFormActions, PowerButtonFollowsTheCameraDrive)
{
    auto form = make(11, false);
    rig.power->powerOnAnswer = 1;
    // The argument may be null here: what the button shows follows from the answer of rig.power, 1
    // giving '2' and 0 giving '1'.
    form->SetPowerControl(nullptr);
    EXPECT_EQ(form->navState().Power, '2');
    rig.power->powerOnAnswer = 0;
    form->SetPowerControl(nullptr);
    EXPECT_EQ(form->navState().Power, '1');
}

// ---- The still of the older cameras.

// The image-sharing client (model 8), whose stills the capture library copies with 4 bytes a
// pixel.
class MainFormStill : public MainFormActions
{
protected:
    // Turns a model 0 form into the sharing client by a successful server query, checks that the
    // capture button is enabled, and points the storage path at this test's own folder.
    std::unique_ptr<MainForm> sharingClient()
    {
        auto form = make(0, false);
        rig.network->queryResult = 0;
        rig.network->serverAnswer.setRtspPort(8554);
        EXPECT_EQ(form->RTSPClientGetServerInfo(QStringLiteral("10.0.0.7"), false), 0);
        EXPECT_EQ(form->navState().Capture, '1');
        form->UpdateStoragePath(folder.path());
        return form;
    }

    QStringList jpegFiles() const
    {
        // Still names are timestamps from year down to second, so sorting by name also sorts by
        // time.
        return QDir(folder.path()).entryList({ QStringLiteral("*.jpg") }, QDir::Files, QDir::Name);
    }

    QTemporaryDir folder;
};

TEST_F(MainFormStill, StillWithTheDrawingOverThePicture)
{
    auto form = sharingClient();
    QStringList saved;
    QObject::connect(
        form.get(), &MainForm::SaveAsToThreadList, [&](const QString &name) { saved << name; });
    // The drawing is returned through the reference while the signal is emitted. It is transparent
    // except for a red square of 16 by 16 in the top left corner, so both the drawing and the
    // picture can be found in the still.
    QObject::connect(form.get(), &MainForm::GetSceneContent, [](QImage &drawing) {
        drawing = QImage(64, 48, QImage::Format_ARGB32);
        drawing.fill(Qt::transparent);
        QPainter painter(&drawing);
        painter.fillRect(0, 0, 16, 16, QColor(255, 0, 0));
    });
    // The file name is made from this clock, so fixing it makes the name predictable.
    rig.now = QDateTime(QDate(2024, 5, 6), QTime(11, 22, 33));

    form->CaptureButtonRelease();
    EXPECT_EQ(saved, QStringList { "2024-05-06-11-22-33.jpg" });
    ASSERT_EQ(jpegFiles(), QStringList { "2024-05-06-11-22-33.jpg" });
    const QImage still(QDir(folder.path()).filePath(saved.first()));
    ASSERT_EQ(still.size(), QSize(64, 48));
    // (4, 4) lies inside the red square and (40, 30) outside it.
    const QColor drawn = still.pixelColor(4, 4);
    const QColor picture = still.pixelColor(40, 30);
    EXPECT_GT(drawn.red(), 200);
    EXPECT_LT(drawn.blue(), 60);
    // JPEG is lossy, hence the margin of 12. The picture's red, 32, and blue, 224, are far enough
    // apart that swapped channels would fail here.
    EXPECT_NEAR(picture.red(), 0x20, 12);
    EXPECT_NEAR(picture.green(), 0x80, 12);
    EXPECT_NEAR(picture.blue(), 0xe0, 12);
    EXPECT_EQ(form->navState().Capture, '1');

    // A second press within the same second makes no second file; the next second does.
    form->CaptureButtonRelease();
    EXPECT_EQ(jpegFiles().size(), 1);
    // The name has a resolution of one second, so moving the clock by one is the smallest step
    // that gives a new file.
    rig.now = rig.now.addSecs(1);
    form->CaptureButtonRelease();
    EXPECT_EQ(jpegFiles().size(), 2);
}

TEST_F(MainFormStill, StillNeedsTwoMebibytesFree)
{
    auto form = sharingClient();
    // One byte below the limit: 2097151 is refused with a warning, while exactly 2097152 is enough
    // further down.
    rig.freeBytes = 2 * 1024 * 1024 - 1;
    form->CaptureButtonRelease();
    EXPECT_TRUE(jpegFiles().isEmpty());
    EXPECT_EQ(rig.warnings->texts,
        QStringList { "There is not enough free disk space to save the file." });
    // A refused still must not leave the button disabled; the press below depends on it.
    EXPECT_EQ(form->navState().Capture, '1');

    rig.freeBytes = 2 * 1024 * 1024;
    form->CaptureButtonRelease();
    EXPECT_EQ(jpegFiles().size(), 1);
}

TEST_F(MainFormStill, AFolderThatCannotBeMadeIsNamedAndNoStillIsTaken)
{
    auto form = sharingClient();
    // A text that is not empty stands for a folder that could not be made. It is shown to the user
    // word for word, and clearing it lets the next press succeed.
    rig.folderProblem = QStringLiteral("Cannot save to /nowhere: read-only file system");
    form->CaptureButtonRelease();
    EXPECT_TRUE(jpegFiles().isEmpty());
    EXPECT_EQ(rig.warnings->texts, QStringList { rig.folderProblem });
    EXPECT_EQ(form->navState().Capture, '1');

    rig.folderProblem.clear();
    form->CaptureButtonRelease();
    EXPECT_EQ(jpegFiles().size(), 1);
}

TEST_F(MainFormStill, NoFrameYetGivesNoStill)
{
    auto form = sharingClient();
    // A result other than 0 means the library had no picture. The copy is attempted, but neither a
    // file nor the save signal may follow.
    rig.capture->stillResult = 1;
    QStringList saved;
    QObject::connect(
        form.get(), &MainForm::SaveAsToThreadList, [&](const QString &name) { saved << name; });
    form->CaptureButtonRelease();
    EXPECT_TRUE(rig.capture->calls.contains(QStringLiteral("CaptureStillImageToFile")));
    EXPECT_TRUE(jpegFiles().isEmpty());
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(form->navState().Capture, '1');
}

TEST_F(MainFormStill, UnbelievablePictureSizeGivesNoStill)
{
    auto form = sharingClient();
    // The two sizes are wrong at either end, 0 and 100000. Both have to be refused before the
    // copy, since the memory needed follows from the size at 4 bytes a pixel: one row of 100000
    // would already take 400000 bytes.
    rig.capture->videoWidth = 0;
    form->CaptureButtonRelease();
    rig.capture->videoWidth = 100000;
    // Without the step, a second still would share the first one's name, and the count of files
    // could not show that both sizes were refused.
    rig.now = rig.now.addSecs(1);
    form->CaptureButtonRelease();
    EXPECT_TRUE(jpegFiles().isEmpty());
    EXPECT_FALSE(rig.capture->calls.contains(QStringLiteral("CaptureStillImageToFile")));
    EXPECT_EQ(form->navState().Capture, '1');
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the QApplication is constructed, because Qt chooses its platform plugin
    // there. With offscreen the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    // Has to be in place before the tests run, since the fixture resets the settings in SetUp().
    // The temporary folder lives until main() returns, so it outlasts every test.
    kx::test::useTemporarySettingsFolder(settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

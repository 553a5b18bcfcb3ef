// Camera arrival and removal as the controller sees them through the USB listener, the change of
// device model asked for by the source chooser, and the bounded waits for the main window.

#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "fixtures/LogCapture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kx::test::FakePreviewWindow;
using kx::test::LogCapture;
using kx::test::MainFormRig;

// USB vendor id that the controller reacts to; a plug with another vendor id, such as 046d below,
// does not even reach the identifier.
const std::string kVendor = "1d4d";

// Each test owns the form that the helper returns, so the form is destroyed at the end of the test
// body, while rig and preview live on until the fixture goes. The tests call plug and unplug on
// the rig's monitor and check the results straight afterwards, without running an event loop.
class MainFormDevices : public ::testing::Test
{
protected:
    // The settings live in the global g_RegIniInfo, which one test below changes; resetting on
    // both sides keeps such a value from reaching another test.
    void SetUp() override { kx::test::resetSettings(); }
    void TearDown() override { kx::test::resetSettings(); }

    // A controller previewing a TR520 (model 11) attached at 1-2.
    std::unique_ptr<MainForm> previewingTr520(int replyTimeoutMs = 2000)
    {
        auto form = rig.make(11, QStringLiteral("1-2"), replyTimeoutMs);
        // The removal check looks for the previewed camera among the attached devices, so the list
        // has to hold it at the port given to make().
        rig.monitor->present.push_back({ kVendor, "600b", "00", "1-2" });
        preview = std::make_unique<FakePreviewWindow>(*form);
        EXPECT_TRUE(preview->startPreview());
        // Drops what the start of the live view recorded, so that a test sees only the events it
        // causes itself.
        preview->events.clear();
        return form;
    }

    // Declared before preview and therefore destroyed after it.
    MainFormRig rig;
    std::unique_ptr<FakePreviewWindow> preview;
};

// ---- Arrival.

TEST_F(MainFormDevices, ArrivalOfASupportedCameraSetsItsModel)
{
    auto form = rig.make(0);
    ASSERT_EQ(form->deviceState(), 0);
    // Making the controller already identifies once, so the test compares against this count and
    // not against zero.
    const int callsAtStart = rig.identifier->calls;

    // The answer must be in place before plug(), because the identification runs inside that call.
    rig.identifier->foundModel = 16;
    rig.identifier->foundLocation = QStringLiteral("1-4");
    rig.monitor->plug(kVendor, "600d", "1-4");

    EXPECT_EQ(rig.identifier->calls, callsAtStart + 1);
    EXPECT_EQ(form->deviceModel(), 16);
    EXPECT_EQ(form->deviceLocation(), QStringLiteral("1-4"));
    EXPECT_EQ(form->powerState(), 1); // a mass-storage model
    EXPECT_EQ(form->deviceState(), 2);
    EXPECT_EQ(form->barMode(), 1);
    EXPECT_EQ(form->navState().text(), QStringLiteral("1000110010000"));
    EXPECT_TRUE(form->heartbeatTimer()->isActive());
    EXPECT_EQ(form->heartbeatTimer()->interval(), 500);
}

TEST_F(MainFormDevices, ArrivalWithoutPowerControlKeepsThePowerButtonAsItWas)
{
    auto form = rig.make(0);
    rig.identifier->foundModel = 12;
    rig.identifier->foundLocation = QStringLiteral("2-1");
    rig.monitor->plug(kVendor, "6011", "2-1");
    EXPECT_EQ(form->deviceModel(), 12);
    EXPECT_EQ(form->powerState(), 0);
    // Differs from the text for model 16 above only in the fifth character, 0 here and 1 there, in
    // step with powerState() being 0 and not 1.
    EXPECT_EQ(form->navState().text(), QStringLiteral("1000010010000"));
}

TEST_F(MainFormDevices, ArrivalIsIgnoredForOtherDevicesAndWhileACameraIsKnown)
{
    auto none = rig.make(0);
    const int calls = rig.identifier->calls;
    rig.identifier->foundModel = 11;
    rig.monitor->plug("046d", "0825", "1-7"); // another vendor's webcam
    EXPECT_EQ(rig.identifier->calls, calls);
    EXPECT_EQ(none->deviceModel(), 0);

    // A camera that the identification does not find leaves everything as it was.
    rig.identifier->foundModel = 0;
    rig.monitor->plug(kVendor, "600b", "1-2");
    EXPECT_EQ(rig.identifier->calls, calls + 1);
    EXPECT_EQ(none->deviceModel(), 0);
    EXPECT_EQ(none->deviceState(), 0);

    MainFormRig known;
    auto form = known.make(15, QStringLiteral("1-3"));
    // Set after make(), so a wrongly repeated identification would show up as model 11 in place of
    // 15.
    known.identifier->foundModel = 11;
    known.monitor->plug(kVendor, "600b", "1-5");
    EXPECT_EQ(known.identifier->calls, 1); // only the one at start
    EXPECT_EQ(form->deviceModel(), 15);
}

// ---- Removal.

TEST_F(MainFormDevices, UnpluggingThePreviewedCameraStopsTheLiveViewAndSaysSo)
{
    auto form = previewingTr520();
    rig.monitor->unplug(kVendor, "600b", "1-2");

    // only() keeps the named events in the order they came. StartPreviewVideo is named although it
    // is not expected, which proves that no restart follows the stop.
    EXPECT_EQ(preview->only({ "SWUSBButtonState", "StopPreviewVideo", "StartPreviewVideo" }),
        QStringList({ "SWUSBButtonState(false)", "StopPreviewVideo" }));
    EXPECT_EQ(rig.warnings->texts, QStringList({ "Connection has been terminated." }));
    EXPECT_EQ(form->navState().Preview, '1');
    EXPECT_EQ(form->deviceState(), 0);
    EXPECT_EQ(form->deviceModel(), 11); // kept for the next identification
}

TEST_F(MainFormDevices, UnpluggingWhileRecordingFinishesTheRecordingFirst)
{
    auto form = previewingTr520();
    ASSERT_TRUE(preview->startRecording());
    preview->events.clear();

    rig.monitor->unplug(kVendor, "600b", "1-2");

    // The order matters here: the recording has to be finished while the live view still runs, so
    // its stop signal must come before StopPreviewVideo.
    EXPECT_EQ(preview->only({ "signal_StopRecordAndTimeLapse", "SetRecordFormVisible",
                  "SWUSBButtonState", "StopPreviewVideo" }),
        QStringList({ "signal_StopRecordAndTimeLapse", "SetRecordFormVisible(false)",
            "SWUSBButtonState(false)", "StopPreviewVideo" }));
    EXPECT_FALSE(form->isRecording());
    EXPECT_EQ(form->navState().Preview, '1');
    EXPECT_EQ(rig.warnings->texts, QStringList({ "Connection has been terminated." }));
}

TEST_F(MainFormDevices, UnpluggingDuringATimeLapseEndsItFirst)
{
    auto form = previewingTr520();
    form->TimeLapseButtonPress(true);
    ASSERT_EQ(form->navState().TimeLapse, '2');

    rig.monitor->unplug(kVendor, "600b", "1-2");

    // Both time lapse events must precede StopPreviewVideo, the same rule as for a recording.
    EXPECT_EQ(preview->only({ "KillPreviewTimeLapseTimer", "SignalForTimeLapseEnd",
                  "SWUSBButtonState", "StopPreviewVideo" }),
        QStringList({ "KillPreviewTimeLapseTimer", "SignalForTimeLapseEnd",
            "SWUSBButtonState(false)", "StopPreviewVideo" }));
    EXPECT_EQ(form->navState().Preview, '1');
}

// A removal counts as the previewed camera's unless a device with the same product id and the same
// port is still listed. With 600b previewed at 1-2, a remaining 600b at 1-3 or 6011 at 1-2 does
// not save the live view; only 600b at 1-2 does.
TEST_F(MainFormDevices, WhetherARemovalIsThePreviewedCamera)
{
    const struct
    {
        const char *name;
        std::vector<kx::platform::UsbInterface> remaining; // besides the one unplugged
        // When false, the list cannot be read and the removal counts, even though the last row
        // still holds 600b at 1-2.
        bool listable;
        bool counts;
    } rows[] = {
        { "another camera goes, the previewed one stays", { { kVendor, "600b", "00", "1-2" } },
            true, false },
        { "an identical camera stays at another port", { { kVendor, "600b", "00", "1-3" } }, true,
            true },
        { "another model stays at the same port", { { kVendor, "6011", "00", "1-2" } }, true,
            true },
        { "nothing stays", {}, true, true },
        { "the attached devices cannot be listed", { { kVendor, "600b", "00", "1-2" } }, false,
            true },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh rig for each row, since a removal that counts ends the live view and leaves a
        // warning behind.
        MainFormRig local;
        auto form = local.make(11, QStringLiteral("1-2"));
        FakePreviewWindow window(*form);
        ASSERT_TRUE(window.startPreview());
        window.events.clear();
        local.monitor->present = row.remaining;
        // The device unplugged is the same in every row and is never the previewed one, so the
        // outcome depends on what remains and not on the id in the removal notice.
        local.monitor->present.push_back({ kVendor, "6016", "00", "1-9" });
        local.monitor->listable = row.listable;

        local.monitor->unplug(kVendor, "6016", "1-9");

        EXPECT_EQ(window.events.contains(QStringLiteral("StopPreviewVideo")), row.counts);
        EXPECT_EQ(local.warnings->texts.size(), row.counts ? 1 : 0);
        EXPECT_EQ(form->navState().Preview, row.counts ? '1' : '2');
    }
}

TEST_F(MainFormDevices, RemovalOutsideALiveViewOrOfANetworkCameraChangesNothing)
{
    auto idle = rig.make(11, QStringLiteral("1-2"));
    FakePreviewWindow idleWindow(*idle);
    rig.monitor->unplug(kVendor, "600b", "1-2");
    EXPECT_TRUE(idleWindow.events.isEmpty());
    EXPECT_TRUE(rig.warnings->texts.isEmpty());
    // Without a live view the state stays 2, although the monitor lists no camera at all.
    EXPECT_EQ(idle->deviceState(), 2);

    // Has to be written before the second controller is made; TearDown resets it.
    g_RegIniInfo.DeviceModel = 17;
    MainFormRig network;
    auto form = network.make(0);
    FakePreviewWindow window(*form);
    ASSERT_TRUE(window.startPreview());
    // Listed first so that a USB device really goes away; the live view of model 17 must not
    // depend on it.
    network.monitor->present.push_back({ kVendor, "600d", "00", "1-2" });
    network.monitor->unplug(kVendor, "600d", "1-2");
    EXPECT_FALSE(window.events.contains(QStringLiteral("StopPreviewVideo")));
    EXPECT_EQ(form->navState().Preview, '2');
}

// ---- Waiting for the main window.

TEST_F(MainFormDevices, AMainWindowThatNeverAnswersDoesNotHangTheRemoval)
{
    auto form = previewingTr520(150);
    preview->stopAnswer = FakePreviewWindow::Answer::Never;
    LogCapture log;
    QElapsedTimer clock;
    clock.start();

    rig.monitor->unplug(kVendor, "600b", "1-2");

    // The wait must last about the full 150 ms, with 10 ms of slack, and the upper bound catches a
    // hang.
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(log.contains("wait FreePreviewComplete!"));
    EXPECT_TRUE(log.contains("no FreePreviewComplete within 150 ms"));
    // The controller gives up waiting but still completes the removal: the button state changes
    // and the user is told.
    EXPECT_EQ(form->navState().Preview, '1');
    EXPECT_EQ(rig.warnings->texts, QStringList({ "Connection has been terminated." }));
}

TEST_F(MainFormDevices, ALateAnswerEndsTheWaitWithoutTheTimeOut)
{
    // The timeout is twice the limit checked below, so if either the recording wait or the live
    // view wait ran to its end, 5000 ms would exceed 2500 and the test would fail.
    auto form = previewingTr520(5000);
    ASSERT_TRUE(preview->startRecording());
    preview->stopAnswer = FakePreviewWindow::Answer::Later;
    preview->recordAnswer = FakePreviewWindow::Answer::Later;
    LogCapture log;
    QElapsedTimer clock;
    clock.start();

    rig.monitor->unplug(kVendor, "600b", "1-2");

    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_FALSE(log.contains("within 5000 ms"));
    EXPECT_FALSE(form->isRecording());
    EXPECT_EQ(form->navState().Preview, '1');
}

// ---- Change of device model.

TEST_F(MainFormDevices, IdentifyingAgainRestartsTheLiveViewWithTheNewCamera)
{
    auto form = previewingTr520();
    rig.identifier->foundModel = 12;
    rig.identifier->foundLocation = QStringLiteral("2-1");
    LogCapture log;

    // Zero asks for a new identification; it does not select a model. The old live view is stopped
    // before the new camera is started.
    form->ChangDeviceModel(0);

    EXPECT_TRUE(log.contains("MainForm::ChangDeviceModel"));
    EXPECT_EQ(preview->only({ "StopPreviewVideo", "StartPreviewVideo" }),
        QStringList({ "StopPreviewVideo", "StartPreviewVideo" }));
    EXPECT_EQ(form->deviceModel(), 12);
    EXPECT_EQ(form->deviceLocation(), QStringLiteral("2-1"));
    EXPECT_EQ(form->navState().Preview, '2');
}

TEST_F(MainFormDevices, IdentifyingAgainWithoutACameraDropsTheModel)
{
    auto form = previewingTr520();
    ASSERT_TRUE(preview->startRecording());
    preview->events.clear();
    rig.identifier->foundModel = 0;

    form->ChangDeviceModel(0);

    // StartPreviewVideo is in the filter but not in the expected list: with nothing found there is
    // no restart. Unlike after an unplug, which keeps model 11, the model falls to 0.
    EXPECT_EQ(preview->only({ "signal_StopRecordAndTimeLapse", "SWUSBButtonState",
                  "StopPreviewVideo", "StartPreviewVideo" }),
        QStringList(
            { "signal_StopRecordAndTimeLapse", "SWUSBButtonState(false)", "StopPreviewVideo" }));
    EXPECT_EQ(form->deviceModel(), 0);
    EXPECT_EQ(form->deviceState(), 0);
    EXPECT_FALSE(form->isRecording());
}

TEST_F(MainFormDevices, ARecordingThatNeverConfirmsItsStopIsGivenUpOn)
{
    auto form = previewingTr520(100);
    ASSERT_TRUE(preview->startRecording());
    // Set after the recording has started, so only the confirmation of its stop is withheld; the
    // answer to the live view stop is left as it was.
    preview->recordAnswer = FakePreviewWindow::Answer::Never;
    LogCapture log;

    form->ChangDeviceModel(0);

    EXPECT_TRUE(log.contains("no StopRecordFinished within 100 ms"));
    // The recording state is cleared after the timeout even though no confirmation came, so a
    // silent main window cannot leave the controller recording.
    EXPECT_FALSE(form->isRecording());
    EXPECT_EQ(form->navState().Record, '1');
}

TEST_F(MainFormDevices, SwitchingToNetworkSourcesAsksForTheirLists)
{
    auto none = rig.make(0);
    none->ChangDeviceModel(8);
    EXPECT_EQ(rig.network->calls, QStringList { "openImageSharingScan" });
    // Without a camera the model becomes 8 at once; with a USB camera, as below, the request only
    // opens the list and model 11 stays.
    EXPECT_EQ(none->deviceModel(), 8);

    MainFormRig usb;
    auto camera = usb.make(11, QStringLiteral("1-2"));
    camera->ChangDeviceModel(8);
    EXPECT_EQ(camera->deviceModel(), 11);
    camera->ChangDeviceModel(13);
    EXPECT_EQ(camera->deviceModel(), 11);
    camera->ChangDeviceModel(5); // nothing to switch to
    EXPECT_EQ(camera->deviceModel(), 11);
    // Three requests give two calls: 8 opens the scan, 13 the discovery, and 5 adds nothing.
    EXPECT_EQ(
        usb.network->calls, (QStringList { "openImageSharingScan", "openWirelessDiscovery" }));
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication is constructed, because Qt picks its platform plugin there;
    // offscreen lets the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Deletes its folder when destroyed, so it has to stay in scope until RUN_ALL_TESTS has
    // returned.
    QTemporaryDir settings;
    // Needed before the first test, since every SetUp already resets the settings.
    kx::test::useTemporarySettingsFolder(settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

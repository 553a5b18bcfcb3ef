// Creating, initialising, replacing and releasing the current control object.

#include "ControlTestBench.h"
#include "fixtures/LogCapture.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using kx::platform::CameraProperty;
using kx::test::ControlBench;
using kx::test::FakeInput;

namespace {

// The registry's current control and channel are static state shared by the whole test process, so
// the fixture empties both after each test. Without this, a control made current by one test would
// still be current in the next.
class ControlLifecycle : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Null drops only the registry's own reference. A control that someone else holds through
        // a shared_ptr lives on.
        VxControlRegistry::setCurrentControl(nullptr);
        VxControlRegistry::setCurrentChannel(nullptr);
    }
};

TEST_F(ControlLifecycle, InitialiseOpensTheCameraOfTheInput)
{
    // The bench has already run initialise by the time its constructor returns, so the test only
    // inspects the stored result and the device path the opener was given.
    ControlBench bench(15);
    EXPECT_EQ(bench.initializeResult, 0);
    EXPECT_EQ(bench.openedDevice, "/dev/video7");
    EXPECT_EQ(bench.control->model(), 15);
    EXPECT_TRUE(VxControlRegistry::currentChannel()->hasExtensionUnit());
}

TEST_F(ControlLifecycle, AnInputWithoutACameraDeviceHasNoControls)
{
    kx::test::LogCapture log;
    bool opened = false;
    // The opener records that it ran. Because the flag stays false, both inputs below must be
    // rejected before any device is opened.
    VxIUSBControl control([&](const std::string &) {
        opened = true;
        return std::shared_ptr<VxControlChannel>();
    });
    // With lavfi the input name is a filter description, not a device path, so there is no camera
    // to open.
    FakeInput virtualCamera("testsrc=size=640x480", "lavfi");
    EXPECT_EQ(control.initialize(virtualCamera.context, 11), DC_CONTROL_NO_DEVICE);
    EXPECT_EQ(control.initialize(nullptr, 11), DC_CONTROL_NO_DEVICE);
    EXPECT_FALSE(opened);
    EXPECT_EQ(control.model(), 11); // kept also on failure
    EXPECT_TRUE(log.contains("DShow filter is NULL"));
    EXPECT_TRUE(log.contains("xxDShow filter is NULL!!"));

    // Its operations answer with their failure codes.
    EXPECT_EQ(control.setLamp(2), -1);
    int zoom = 0;
    EXPECT_EQ(control.getZoom(&zoom), DC_CONTROL_COMMAND_FAILED);
    EXPECT_FALSE(control.setPanHome());
    EXPECT_TRUE(log.contains("gextensionControl is NULL!!"));
}

TEST_F(ControlLifecycle, ACameraWithoutTheExtensionUnitKeepsItsStandardControls)
{
    kx::test::LogCapture log;
    ControlBench bench(11, /*withExtensionUnit=*/false);
    // Initialise reports failure here, yet the control keeps the standard half of its channel,
    // which the zoom write below relies on.
    EXPECT_EQ(bench.initializeResult, DC_CONTROL_INIT_FAILED);
    EXPECT_TRUE(log.contains("***not support Extension Cmd Camera!!"));
    EXPECT_TRUE(log.contains("DShow initialize fail"));
    EXPECT_TRUE(log.contains("xxDShow initialize fail!!"));

    bench.controls->addProperty(CameraProperty::Zoom, { 0, 100, 1, 0 }, 0);
    EXPECT_EQ(bench.control->setZoom(50), 0);
    // A write that reaches no extension unit reports a failure, never success.
    EXPECT_EQ(bench.control->setLamp(2), -1);
    EXPECT_EQ(bench.control->setFreezeKeypad(3), -1);
}

TEST_F(ControlLifecycle, ACameraWithoutStandardControlsFailsInitialise)
{
    kx::test::LogCapture log;
    // The mirror case: the channel gets an extension unit but a null set of standard controls.
    VxIUSBControl control([](const std::string &device) {
        return std::make_shared<VxControlChannel>(
            std::make_unique<kx::test::FakeUvcExtensionUnit>(), nullptr, device);
    });
    FakeInput input;
    EXPECT_EQ(control.initialize(input.context, 12), DC_CONTROL_INIT_FAILED);
    EXPECT_TRUE(log.contains("***not support Property Camera Control!!"));
    EXPECT_EQ(control.setFocusFar(), 0); // the extension unit it did get still works
}

TEST_F(ControlLifecycle, ReleasedDevicesFailButTheObjectStaysCurrent)
{
    ControlBench bench(15);
    bench.controls->addProperty(CameraProperty::Zoom, { 0, 100, 1, 0 }, 0);
    // The devices go, but the object stays registered. That check precedes the second bench, since
    // a bench makes its own control current.
    bench.control->releaseDevices();
    EXPECT_EQ(VxControlRegistry::currentControl(), bench.control);
    EXPECT_EQ(bench.control->setLamp(2), -1);
    EXPECT_EQ(bench.control->setPanStop(19), -1);
    int value = 0;
    EXPECT_EQ(bench.control->getRotate(46, &value), -1);
    // Model 11 zooms through the standard controls, so this covers the other half of the release.
    ControlBench other(11);
    other.controls->addProperty(CameraProperty::Zoom, { 0, 100, 1, 0 }, 0);
    other.control->releaseDevices();
    EXPECT_EQ(other.control->setZoom(5), DC_CONTROL_COMMAND_FAILED);
}

TEST_F(ControlLifecycle, OpenForStreamMakesTheNewObjectCurrent)
{
    kx::test::LogCapture log;
    FakeInput network("rtsp://127.0.0.1:8557/rtpvideo01.sdp", "rtsp");
    // An RTSP input has no camera device, so initialise fails, but the object is still returned
    // and made current.
    std::shared_ptr<VxIUSBControl> first = VxIUSBControl::openForStream(network.context, 0);
    EXPECT_EQ(VxControlRegistry::currentControl(), first);
    EXPECT_TRUE(log.contains("vxiDShowControl initialize fail!!!."));

    std::shared_ptr<VxIUSBControl> held = VxControlRegistry::currentControl();
    std::shared_ptr<VxIUSBControl> second = VxIUSBControl::openForStream(network.context, 15);
    EXPECT_EQ(VxControlRegistry::currentControl(), second);
    EXPECT_NE(first, second);
    // A caller that took the previous object keeps a valid one.
    EXPECT_EQ(held->model(), 0);
    // Succeeds with no camera attached, unlike the lamp write, which returns -1 in that state.
    EXPECT_EQ(held->setAutoFocusMode(1), 0);
}

// The GUI thread opens streams while the keypad thread calls through the current object.
TEST_F(ControlLifecycle, ReplacingTheCurrentObjectWhileAnotherThreadUsesIt)
{
    FakeInput network("rtsp://127.0.0.1:8557/x", "rtsp");
    VxIUSBControl::openForStream(network.context, 15);
    std::atomic<bool> done { false };
    std::atomic<int> calls { 0 };
    std::thread poller([&] {
        while (!done) {
            // The shared_ptr copy keeps the object alive during the call even if the main thread
            // replaces it meanwhile.
            if (std::shared_ptr<VxIUSBControl> control = VxControlRegistry::currentControl()) {
                int key = 0;
                // The result is ignored because no camera is attached; what matters is that the
                // object outlives the call.
                control->getFreezeKeypad(81, &key);
                ++calls;
            }
        }
    });
    for (int i = 0; i < 300; ++i)
        VxIUSBControl::openForStream(network.context, i % 2 ? 15 : 11);
    // All 300 replacements may finish before the poller first runs, so wait for one call before
    // stopping it. The last object stays current, so the wait can end.
    while (calls.load() == 0)
        std::this_thread::yield();
    done = true;
    // The thread uses locals by reference, and destroying a joinable std::thread terminates the
    // program, so join before leaving.
    poller.join();
    EXPECT_GT(calls.load(), 0);
}

} // namespace

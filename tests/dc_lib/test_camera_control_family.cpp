// The older exported control classes: fixed extension-unit commands on selector 13, answered
// with true or false.

#include "VxControlChannel.h"
#include "VxControlRegistry.h"
#include "VxICameraControl.h"
#include "fixtures/FakeUvcExtensionUnit.h"
#include "fixtures/FakeV4l2Controls.h"
#include "fixtures/LogCapture.h"
#include "platform/Log.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using kx::platform::CameraProperty;
using kx::test::FakeUvcExtensionUnit;
using kx::test::FakeV4l2Controls;
using Sent = FakeUvcExtensionUnit::Sent;

namespace kx::test {
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace that
// holds the fake. Without it, a failed comparison would print raw bytes. The value is in hex
// because many commands send codes such as 0x1102.
void PrintTo(const FakeUvcExtensionUnit::Sent &sent, std::ostream *out)
{
    *out << "{selector " << sent.selector << ", command " << sent.command << ", value 0x"
         << std::hex << sent.value << std::dec << "}";
}
} // namespace kx::test

namespace {

// The two operations the class leaves open.
class CameraControl : public VxICameraControl
{
public:
    using VxICameraControl::VxICameraControl;
    // Overridden just to make the class instantiable; no test here relies on the answer.
    bool setWhiteBalanceMode(int) override { return false; }
    bool setFocusStop() override { return false; }
};

// Puts a channel made of two fakes into the global registry, where the control under test finds
// it. The tests program the fakes through xu and controls and read back what was sent.
class CameraControlFamily : public ::testing::Test
{
protected:
    CameraControlFamily()
    {
        auto unit = std::make_unique<FakeUvcExtensionUnit>();
        auto standard = std::make_unique<FakeV4l2Controls>();
        // The plain pointers are taken before the fakes are moved into the channel, which owns
        // them from then on. They stay valid as long as the channel does.
        xu = unit.get();
        controls = standard.get();
        VxControlRegistry::setCurrentChannel(
            std::make_shared<VxControlChannel>(std::move(unit), std::move(standard), "/dev/v1"));
    }
    // The registry is global, so the channel is removed to keep it from reaching the next test.
    ~CameraControlFamily() override { VxControlRegistry::setCurrentChannel(nullptr); }

    FakeUvcExtensionUnit *xu;
    FakeV4l2Controls *controls;
    std::vector<int> sleeps;
    // Built before the constructor body registers the channel, so the control has to look the
    // channel up when it is called. The empty first argument is the function that opens a device;
    // the second records requested pauses, so the tests do not really sleep.
    CameraControl control { {}, [this](int ms) { sleeps.push_back(ms); } };
};

TEST_F(CameraControlFamily, CommandsSent)
{
    struct Row
    {
        const char *name;
        std::function<bool(CameraControl &)> call;
        // Written as selector, command, value, in the order in which they must be sent.
        std::vector<Sent> writes;
    };
    // Several setters translate their argument. setPhotoText(2) sends 0x1102 while setPhotoText(9)
    // sends a plain 9, and setRotate changes over between 5 and 6. Others remap: setImageMode(0)
    // becomes 0x1104, and setFreeze(1) becomes 0x1103 while setFreeze(2) becomes 0x1102. A factory
    // reset is the one row with two writes, command 261 before command 5.
    const std::vector<Row> rows = {
        { "setAutoTuneTrigger", [](CameraControl &c) { return c.setAutoTuneTrigger(); },
            { { 13, 1, 170 } } },
        { "setLamp(7)", [](CameraControl &c) { return c.setLamp(7); }, { { 13, 19, 7 } } },
        { "setPhotoText(0)", [](CameraControl &c) { return c.setPhotoText(0); },
            { { 13, 18, 0x1100 } } },
        { "setPhotoText(2)", [](CameraControl &c) { return c.setPhotoText(2); },
            { { 13, 18, 0x1102 } } },
        { "setPhotoText(9)", [](CameraControl &c) { return c.setPhotoText(9); },
            { { 13, 18, 9 } } },
        { "setRotate(5)", [](CameraControl &c) { return c.setRotate(5); },
            { { 13, 231, 0x1105 } } },
        { "setRotate(6)", [](CameraControl &c) { return c.setRotate(6); }, { { 13, 231, 6 } } },
        { "setAutoExposure(2)", [](CameraControl &c) { return c.setAutoExposure(2); },
            { { 13, 219, 2 } } },
        { "setAutoFocusMode(1)", [](CameraControl &c) { return c.setAutoFocusMode(1); },
            { { 13, 224, 1 } } },
        { "setAutoFocusTrigger", [](CameraControl &c) { return c.setAutoFocusTrigger(); },
            { { 13, 4, 170 } } },
        { "setAutoWhitebalanceTrigger",
            [](CameraControl &c) { return c.setAutoWhitebalanceTrigger(); }, { { 13, 3, 170 } } },
        { "setFactoryResetTrigger", [](CameraControl &c) { return c.setFactoryResetTrigger(); },
            { { 13, 261, 0 }, { 13, 5, 170 } } },
        { "setImageMode(1)", [](CameraControl &c) { return c.setImageMode(1); },
            { { 13, 17, 0x1101 } } },
        { "setImageMode(3)", [](CameraControl &c) { return c.setImageMode(3); },
            { { 13, 17, 0x1103 } } },
        { "setImageMode(0)", [](CameraControl &c) { return c.setImageMode(0); },
            { { 13, 17, 0x1104 } } },
        { "setZoomStop", [](CameraControl &c) { return c.setZoomStop(); }, { { 13, 32, 0 } } },
        { "setZoomIn", [](CameraControl &c) { return c.setZoomIn(); }, { { 13, 32, 37 } } },
        { "setZoomOut", [](CameraControl &c) { return c.setZoomOut(); }, { { 13, 32, 53 } } },
        { "setFreeze(2)", [](CameraControl &c) { return c.setFreeze(2); }, { { 13, 21, 0x1102 } } },
        { "setFreeze(1)", [](CameraControl &c) { return c.setFreeze(1); }, { { 13, 21, 0x1103 } } },
        { "setPanMode(2)", [](CameraControl &c) { return c.setPanMode(2); },
            { { 13, 22, 0x1102 } } },
        { "setPanMode(0)", [](CameraControl &c) { return c.setPanMode(0); },
            { { 13, 22, 0x1103 } } },
        { "setPanStop", [](CameraControl &c) { return c.setPanStop(); }, { { 13, 34, 51 } } },
        { "setPanUp", [](CameraControl &c) { return c.setPanUp(); }, { { 13, 34, 49 } } },
        { "setPanDown", [](CameraControl &c) { return c.setPanDown(); }, { { 13, 34, 50 } } },
        { "setPanLeft", [](CameraControl &c) { return c.setPanLeft(); }, { { 13, 34, 19 } } },
        { "setPanRight", [](CameraControl &c) { return c.setPanRight(); }, { { 13, 34, 35 } } },
        { "setPanHome", [](CameraControl &c) { return c.setPanHome(); }, { { 13, 35, 170 } } },
        { "setFocusFar", [](CameraControl &c) { return c.setFocusFar(); }, { { 13, 33, 32 } } },
        { "setFocusNear", [](CameraControl &c) { return c.setFocusNear(); }, { { 13, 33, 48 } } },
        { "setAddOneStepFocus", [](CameraControl &c) { return c.setAddOneStepFocus(); },
            { { 13, 33, 5 } } },
        { "setSubtractOneStepFocus", [](CameraControl &c) { return c.setSubtractOneStepFocus(); },
            { { 13, 33, 4 } } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Forgets the previous row's writes, so the comparison below covers this call alone.
        xu->clear();
        EXPECT_TRUE(row.call(control));
        // Compares the whole list, so an extra, missing or reordered write fails as well as a
        // wrong value.
        EXPECT_EQ(xu->writes(), row.writes);
    }
}

TEST_F(CameraControlFamily, ReadsAnswerTheCommandsValue)
{
    struct Row
    {
        // The command whose answer the getter must pass on. A getter that asked for another
        // command would not see the value set for this one.
        uint16_t command;
        std::function<bool(CameraControl &, int *)> read;
    };
    const std::vector<Row> rows = {
        { 19, [](CameraControl &c, int *v) { return c.getLamp(v); } },
        { 18, [](CameraControl &c, int *v) { return c.getPhotoText(v); } },
        { 231, [](CameraControl &c, int *v) { return c.getRotate(v); } },
        { 219, [](CameraControl &c, int *v) { return c.getAutoExposure(v); } },
        { 223, [](CameraControl &c, int *v) { return c.getFocusValue(v); } },
        { 17, [](CameraControl &c, int *v) { return c.getImageMode(v); } },
        { 21, [](CameraControl &c, int *v) { return c.getFreeze(v); } },
        { 36, [](CameraControl &c, int *v) { return c.getBrightness(v); } },
        { 22, [](CameraControl &c, int *v) { return c.getPanMode(v); } },
        { 217, [](CameraControl &c, int *v) { return c.getWhiteBalance(v); } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.command);
        // Both bytes of 0x1234 are non-zero and different, so a lost or swapped byte would show.
        xu->setAnswer(row.command, 0x1234);
        int value = 0;
        EXPECT_TRUE(row.read(control, &value));
        EXPECT_EQ(value, 0x1234);
    }
    // These two leave the caller's upper half as it was.
    xu->setAnswer(224, 0x0001);
    xu->setAnswer(218, 0x0002);
    // Only the low 16 bits are replaced: 0x7FFF0000 with the answer 1 becomes 0x7FFF0001. A caller
    // who wants the plain value has to pass in a variable set to zero.
    int focusMode = 0x7FFF0000;
    int whiteBalance = 0x00010000;
    EXPECT_TRUE(control.getAutoFocusMode(&focusMode));
    EXPECT_TRUE(control.getAutoWhitebalance(&whiteBalance));
    EXPECT_EQ(focusMode, 0x7FFF0001);
    EXPECT_EQ(whiteBalance, 0x00010002);

    xu->setBroken(true);
    int lamp = 9;
    EXPECT_FALSE(control.getLamp(&lamp));
    // A failed read leaves the caller's variable alone, so the 9 survives.
    EXPECT_EQ(lamp, 9);
}

TEST_F(CameraControlFamily, PanIsRefusedWhileThePictureIsTurned)
{
    // Command 231 is the one getRotate reads, so the pan setters depend on the rotation the camera
    // reports. With 4 they refuse; with 3, set further down, panning left goes through.
    xu->setAnswer(231, 4);
    EXPECT_FALSE(control.setPanUp());
    EXPECT_FALSE(control.setPanMode(2));
    EXPECT_FALSE(control.setPanHome());
    // The refusal comes before any write: none of the three calls sent a thing.
    EXPECT_TRUE(xu->writes().empty());
    EXPECT_TRUE(control.setPanStop()); // stopping is always allowed
    xu->setAnswer(231, 3);
    EXPECT_TRUE(control.setPanLeft());
}

TEST_F(CameraControlFamily, BrightnessRangeAndValue)
{
    // Command 125 supplies the maximum and command 36 the current value.
    xu->setAnswer(125, 200);
    xu->setAnswer(36, 80);
    // The odd starting values show which fields get filled in: step keeps its -5 below, so it is
    // left untouched.
    DC_ControlRange range = { -1, -1, -1, -1, -5 };
    EXPECT_TRUE(control.getBrightnessRange(&range));
    EXPECT_EQ(range.max, 200);
    EXPECT_EQ(range.min, 0);
    EXPECT_EQ(range.value, 80);
    // The default is reported as the current value, 80, and not as a separate default of the
    // device.
    EXPECT_EQ(range.defaultValue, 80);
    EXPECT_EQ(range.step, -5);
    // The range query asks for one pause of 200 ms, which the fixture records instead of sleeping.
    EXPECT_EQ(sleeps, std::vector<int>({ 200 }));

    xu->clear();
    // The maximum itself is accepted and one above it is refused; the list of writes shows that
    // 201 was not sent.
    EXPECT_TRUE(control.setBrightnessValue(200));
    EXPECT_FALSE(control.setBrightnessValue(201));
    std::vector<Sent> writes = { { 13, 36, 200 } };
    EXPECT_EQ(xu->writes(), writes);
}

TEST_F(CameraControlFamily, StandardControls)
{
    // The braces hold minimum, maximum, step and default, followed by the current value. Focus
    // thus runs from 10 to 500 with default 100 and now stands at 120.
    controls->addProperty(CameraProperty::Focus, { 10, 500, 5, 100 }, 120);
    controls->addProperty(CameraProperty::Zoom, { 0, 300, 1, 0 }, 20);
    controls->addProperty(CameraProperty::WhiteBalance, { 2800, 6500, 10, 4600 }, 4600);
    controls->addProperty(CameraProperty::BacklightCompensation, { 0, 2, 1, 1 }, 1);

    DC_ControlRange range = { -1, -1, -1, -1, -7 };
    EXPECT_TRUE(control.getFocusRange(&range));
    EXPECT_EQ(range.min, 10);
    EXPECT_EQ(range.max, 500);
    EXPECT_EQ(range.defaultValue, 100);
    EXPECT_EQ(range.step, -7); // dropped
    // The current value of 120 is not passed on either: unlike the brightness range, this one
    // leaves value as the caller had it.
    EXPECT_EQ(range.value, -1);
    EXPECT_TRUE(control.getWhiteBalanceRange(&range));
    EXPECT_EQ(range.max, 6500);
    EXPECT_TRUE(control.getBacklightRange(&range));
    EXPECT_EQ(range.max, 2);
    EXPECT_TRUE(control.getZoomRange(&range));
    EXPECT_EQ(range.max, 300);

    int zoom = 0;
    EXPECT_TRUE(control.getZoom(&zoom));
    EXPECT_EQ(zoom, 20);
    EXPECT_TRUE(control.setZoom(250));
    EXPECT_TRUE(control.setWhiteBalanceValue(5000));
    // White balance goes to the standard control, whereas the focus position below goes to the
    // extension unit.
    EXPECT_EQ(controls->value(CameraProperty::WhiteBalance), 5000);

    // The focus position is checked against the focus range, then written to the unit.
    EXPECT_TRUE(control.setFocusValue(500));
    EXPECT_FALSE(control.setFocusValue(501));
    const std::vector<Sent> writes = { { 13, 223, 500 } };
    EXPECT_EQ(xu->writes(), writes);
    // The first read on record is of command 223, so the calls before it asked the unit for no
    // other command.
    EXPECT_EQ(xu->reads().front().command, 223);

    controls->setBroken(true);
    EXPECT_FALSE(control.getFocusRange(&range));
    // 100 lies within the range, but the range can no longer be read, so the position cannot be
    // checked and the call fails.
    EXPECT_FALSE(control.setFocusValue(100));
}

TEST_F(CameraControlFamily, FactoryResetFailsWhenEitherWriteFails)
{
    xu->setFailure(261, FakeUvcExtensionUnit::Failure::OnSet);
    EXPECT_FALSE(control.setFactoryResetTrigger());
    // Both writes are on record: the second is still sent after the first has failed, and one
    // failure is enough to make the result false.
    EXPECT_EQ(xu->writes().size(), 2u);
}

TEST_F(CameraControlFamily, SettingsAndReservedSlots)
{
    kx::platform::installFfmpegLogHandler();
    kx::test::LogCapture log;
    // A null device is refused, and the reason is logged.
    EXPECT_FALSE(control.getSettings("camera", nullptr));
    EXPECT_TRUE(log.contains("i_filter is NULL"));

    std::string opened;
    // Stands in for opening a device: it notes the path asked for and returns a channel on a new
    // fake unit with no standard controls.
    CameraControl withDevice([&](const std::string &device) {
        opened = device;
        return std::make_shared<VxControlChannel>(
            std::make_unique<FakeUvcExtensionUnit>(), nullptr, device);
    });
    EXPECT_TRUE(withDevice.getSettings("camera", "/dev/video4"));
    // The second argument of getSettings is what reaches the opening function, not the first.
    EXPECT_EQ(opened, "/dev/video4");
    EXPECT_TRUE(withDevice.setLamp(1)); // through the channel it opened

    EXPECT_TRUE(control.initialize());
    EXPECT_FALSE(control.setSettings({ { "a", "b" } }));
    int value = 3;
    DC_ControlRange range = {};
    DC_FWVersion version = {};
    // The calls from here on carry out nothing and give fixed answers, some false and some true.
    // Callers may depend on which is which, so keep each answer as it is.
    EXPECT_FALSE(control.getSource(&value));
    EXPECT_FALSE(control.getFWVersion(&version));
    EXPECT_FALSE(control.setFWVersion(version));
    EXPECT_FALSE(control.getContrastRange(&range));
    EXPECT_FALSE(control.setExposureValue(1));
    EXPECT_TRUE(control.getMode(&value));
    EXPECT_TRUE(control.getGammaRange(&range));
    EXPECT_TRUE(control.setSharpnessValue(1));
    // getMode answered true without touching the variable, so true from such a call does not mean
    // that a value was delivered.
    EXPECT_EQ(value, 3);

    CameraControl copy(control);
    // Copying and assigning must both leave a control that can still send commands.
    copy = withDevice;
    EXPECT_TRUE(copy.setZoomIn());
}

TEST(CameraControlFamilyWithoutCamera, EverythingFails)
{
    // Set explicitly, since this test has no fixture and must not depend on what an earlier one
    // left in the registry.
    VxControlRegistry::setCurrentChannel(nullptr);
    CameraControl control({}, [](int) {});
    int value = 0;
    DC_ControlRange range = {};
    // With no channel, extension-unit commands and standard controls alike answer false, and the
    // null channel is not dereferenced.
    EXPECT_FALSE(control.setZoomIn());
    EXPECT_FALSE(control.getLamp(&value));
    EXPECT_FALSE(control.getZoom(&value));
    EXPECT_FALSE(control.getFocusRange(&range));
    EXPECT_FALSE(control.getBrightnessRange(&range));
}

} // namespace

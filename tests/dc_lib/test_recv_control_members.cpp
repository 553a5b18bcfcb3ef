// DC_Recv's camera-control members: they act on the current control object, with their own
// rows, clamps and results.

#include "ControlTestBench.h"
#include "DC_Recv.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using kx::platform::CameraProperty;
using kx::test::ControlBench;
using Sent = kx::test::FakeUvcExtensionUnit::Sent;

namespace kx::test {
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in kx::test, the
// namespace around the nested Sent type. It makes a failed comparison print the three fields.
void PrintTo(const FakeUvcExtensionUnit::Sent &sent, std::ostream *out)
{
    *out << "{selector " << sent.selector << ", command " << sent.command << ", value "
         << sent.value << "}";
}
} // namespace kx::test

namespace {

// Each test gets its own recv, while the control object it reaches is static state outside recv.
// Constructing a ControlBench makes that bench's control the current one, so a test picks its
// camera simply by building a bench.
class RecvControlMembers : public ::testing::Test
{
protected:
    // Gives WithoutAControlObject its precondition whatever ran earlier in the process, because
    // the current control is not tied to the lifetime of a fixture.
    void SetUp() override { VxControlRegistry::setCurrentControl(nullptr); }
    // A stream object that was never opened: the members do not depend on it.
    DC_Recv recv { DC_CaptureFormats() };
};

// With no current control the members must answer an error code and leave their output arguments
// as they were. The code is DC_CONTROL_NO_OBJECT for the members in the list and -1 for the four
// called after it.
TEST_F(RecvControlMembers, WithoutAControlObject)
{
    // These presets are shared by the lambdas below and compared after the loop, so a member that
    // writes its output before looking for the control object is noticed.
    int value = 42;
    DC_ControlRange range = { 1, 2, 3, 4, 5 };
    char text[21] = "unchanged";
    int length = 9;
    const std::vector<std::function<int()>> minus252 = {
        [&] { return recv.getLamp(&value); },
        [&] { return recv.getPhotoText(&value); },
        [&] { return recv.getRotate(&value); },
        [&] { return recv.getFocusValue(&value); },
        [&] { return recv.getImageMode(&value); },
        [&] { return recv.getAutoExposure(&value); },
        [&] { return recv.getPanMode(&value); },
        [&] { return recv.getFreezeKeypad(&value); },
        [&] { return recv.getCaptureKeypad(&value); },
        [&] { return recv.getZoom(&value); },
        [&] { return recv.getBrightness(&value); },
        [&] { return recv.getPanValue(&value); },
        [&] { return recv.getTiltValue(&value); },
        [&] { return recv.getBrightnessRange(&range); },
        [&] { return recv.getFocusRange(&range); },
        [&] { return recv.getZoomRange(&range); },
        [&] { return recv.getFWVersion(text, &length); },
        [&] { return recv.setLamp(2); },
        [&] { return recv.setImageMode(66); },
        [&] { return recv.setAutoExposure(41); },
        [&] { return recv.setZoomStop(31); },
        [&] { return recv.setPanMode(28); },
        [&] { return recv.setPanStop(19); },
        [&] { return recv.setPhotoText(1); },
        [&] { return recv.setRotate(2); },
        [&] { return recv.setAutoFocusMode(1); },
        [&] { return recv.setWhiteBalanceMode(1); },
        [&] { return recv.setZoom(3); },
        [&] { return recv.setBrightnessValue(3); },
        [&] { return recv.setFocusValue(0); },
        [&] { return recv.setPanValue(10); },
        [&] { return recv.setTiltValue(10); },
        [&] { return recv.setAutoTuneTrigger(); },
        [&] { return recv.setAutoFocusTrigger(); },
        [&] { return recv.setAutoWhitebalanceTrigger(); },
        [&] { return recv.setFactoryResetTrigger(); },
        [&] { return recv.setZoomIn(); },
        [&] { return recv.setZoomOut(); },
        [&] { return recv.setPanUp(); },
        [&] { return recv.setPanDown(); },
        [&] { return recv.setPanLeft(); },
        [&] { return recv.setPanRight(); },
        [&] { return recv.setAddOneBrightness(); },
        [&] { return recv.setSubtractOneBrightness(); },
        [&] { return recv.setPowerOff(); },
        [&] { return recv.setAddOneStepFocus(&value); },
        [&] { return recv.setSubtractOneStepFocus(&value); },
        [&] { return recv.setFreezeKeypad(3); },
        [&] { return recv.setCaptureKeypad(3); },
    };
    // The lambdas carry no name, so a failure is located by its zero-based place in the list: 0 is
    // getLamp and 17 is setLamp.
    for (size_t i = 0; i < minus252.size(); ++i)
        EXPECT_EQ(minus252[i](), DC_CONTROL_NO_OBJECT) << "member " << i;
    // These four do not share the list's code, so a caller that compares results with
    // DC_CONTROL_NO_OBJECT alone would miss them.
    EXPECT_EQ(recv.setPanHome(), -1);
    EXPECT_EQ(recv.setFocusStop(), -1);
    EXPECT_EQ(recv.setFocusFar(), -1);
    EXPECT_EQ(recv.setFocusNear(), -1);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(range.value, 1);
    EXPECT_STREQ(text, "unchanged");
    EXPECT_EQ(length, 9);
}

// The wrapper picks the row number that it hands to the control, and the recorded request shows
// which one it picked: on model 16 getLamp must end up as command 19 on selector 13.
TEST_F(RecvControlMembers, ReadsPassTheirOwnRows)
{
    struct Row
    {
        const char *name;
        std::function<int(DC_Recv &, int *)> read;
        // The model has to be one that sends a request for this control. The keypad rows use 15
        // because the other models answer 0 without asking the camera.
        int model;
        std::vector<Sent> reads;
    };
    const std::vector<Row> rows = {
        { "getLamp", [](DC_Recv &r, int *v) { return r.getLamp(v); }, 16, { { 13, 19, 0 } } },
        { "getPhotoText", [](DC_Recv &r, int *v) { return r.getPhotoText(v); }, 12,
            { { 5, 15, 0 } } },
        { "getRotate", [](DC_Recv &r, int *v) { return r.getRotate(v); }, 16, { { 13, 231, 0 } } },
        { "getFocusValue", [](DC_Recv &r, int *v) { return r.getFocusValue(v); }, 16,
            { { 13, 223, 0 } } },
        { "getImageMode", [](DC_Recv &r, int *v) { return r.getImageMode(v); }, 16,
            { { 13, 17, 0 } } },
        { "getAutoExposure", [](DC_Recv &r, int *v) { return r.getAutoExposure(v); }, 12,
            { { 5, 27, 0 } } },
        { "getPanMode", [](DC_Recv &r, int *v) { return r.getPanMode(v); }, 12, { { 5, 20, 0 } } },
        { "getFreezeKeypad", [](DC_Recv &r, int *v) { return r.getFreezeKeypad(v); }, 15,
            { { 13, 38, 0 } } },
        { "getCaptureKeypad", [](DC_Recv &r, int *v) { return r.getCaptureKeypad(v); }, 15,
            { { 13, 39, 0 } } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new bench per row starts with an empty request record, so the comparison below sees
        // this one read.
        ControlBench bench(row.model);
        int value = 0;
        EXPECT_EQ(row.read(recv, &value), 0);
        EXPECT_EQ(bench.xu->reads(), row.reads);
    }
}

// Two stream objects, neither of them opened, write to the same unit, and the record keeps the
// order of the calls: 37 from other, then 53 from recv.
TEST_F(RecvControlMembers, AnyStreamObjectReachesTheCurrentCamera)
{
    ControlBench bench(11);
    DC_Recv other { DC_CaptureFormats() };
    EXPECT_EQ(other.setZoomIn(), 0);
    EXPECT_EQ(recv.setZoomOut(), 0);
    const std::vector<Sent> writes = { { 13, 32, 37 }, { 13, 32, 53 } };
    EXPECT_EQ(bench.xu->writes(), writes);
}

// 500 arrives as 180 and -500 as -180, while -12 is inside the limits and passes unchanged. The
// fake refuses values outside its range, so the 0 results also depend on the clamp coming before
// the property call.
TEST_F(RecvControlMembers, PanAndTiltAreClampedToHalfATurn)
{
    ControlBench bench(11);
    bench.controls->addProperty(CameraProperty::Pan, { -180, 180, 1, 0 }, 0);
    bench.controls->addProperty(CameraProperty::Tilt, { -180, 180, 1, 0 }, 0);
    EXPECT_EQ(recv.setPanValue(500), 0);
    EXPECT_EQ(recv.setTiltValue(-500), 0);
    EXPECT_EQ(recv.setPanValue(-12), 0);
    const std::vector<std::pair<CameraProperty, int32_t>> sets = { { CameraProperty::Pan, 180 },
        { CameraProperty::Tilt, -180 }, { CameraProperty::Pan, -12 } };
    EXPECT_EQ(bench.controls->sets(), sets);
}

// Here the control's different failure codes are folded into 255. The three benches are alive
// together and the newest is the current one, so the order of declarations and calls matters.
TEST_F(RecvControlMembers, FocusMovesAnswerZeroOr255)
{
    ControlBench sent(15);
    EXPECT_EQ(recv.setFocusFar(), 0);
    EXPECT_EQ(recv.setFocusNear(), 0);
    EXPECT_EQ(recv.setFocusStop(), 0);

    // Model 13 has no command table, so the control has no row to send.
    ControlBench noTable(13);
    EXPECT_EQ(recv.setFocusFar(), 255);

    ControlBench refused(12);
    // Model 12 does have a focus stop row; this time the request itself fails.
    refused.xu->setBroken(true);
    EXPECT_EQ(recv.setFocusStop(), 255);
}

// setPanHome first reads the rotation with command 231. An answer of 5 ends the call with 0 and no
// write, whereas 3 lets the home command 35 with value 170 go out.
TEST_F(RecvControlMembers, PanHomeLeavesATurnedPictureAlone)
{
    {
        ControlBench bench(11);
        bench.xu->setAnswer(231, 5);
        EXPECT_EQ(recv.setPanHome(), 0);
        EXPECT_TRUE(bench.xu->writes().empty());
    }
    {
        ControlBench bench(11);
        bench.xu->setAnswer(231, 3);
        EXPECT_EQ(recv.setPanHome(), 0);
        const std::vector<Sent> writes = { { 13, 35, 170 } };
        EXPECT_EQ(bench.xu->writes(), writes);
    }
    {
        // No extension unit: the command reached nobody, which is a failure.
        ControlBench bench(11, /*withExtensionUnit=*/false);
        // The rotation cannot be read here either, and that must not be taken for a turned
        // picture, which would answer 0.
        EXPECT_EQ(recv.setPanHome(), 255);
    }
}

TEST_F(RecvControlMembers, FirmwareVersionText)
{
    ControlBench bench(15);
    const char *version = "2.1.0A";
    // The version is read one character per command: 128 gives '2', 129 gives '.', and so on up to
    // 133 for 'A'.
    for (int i = 0; i < 6; ++i)
        bench.xu->setAnswer(uint16_t(128 + i), uint16_t(version[i]));
    char text[21] = {};
    int length = 0;
    EXPECT_EQ(recv.getFWVersion(text, &length), 0);
    EXPECT_STREQ(text, "2.1.0A ");
    // The text has seven characters, counting the space added at its end, and the reported length
    // is one more than that.
    EXPECT_EQ(length, 8);
}

TEST_F(RecvControlMembers, KeypadMembersReadAndAcknowledge)
{
    ControlBench bench(15);
    bench.xu->setAnswer(38, 2);
    bench.xu->setAnswer(39, 1);
    int freeze = 0;
    int capture = 0;
    EXPECT_EQ(recv.getFreezeKeypad(&freeze), 0);
    EXPECT_EQ(recv.getCaptureKeypad(&capture), 0);
    EXPECT_EQ(freeze, 2);
    EXPECT_EQ(capture, 1);
    EXPECT_EQ(recv.setFreezeKeypad(3), 0);
    // Passing 0 shows it: the second expected write still carries 3.
    EXPECT_EQ(recv.setCaptureKeypad(0), 0); // the argument is not used
    const std::vector<Sent> writes = { { 13, 38, 3 }, { 13, 39, 3 } };
    EXPECT_EQ(bench.xu->writes(), writes);
}

} // namespace

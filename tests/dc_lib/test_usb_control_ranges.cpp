// Control ranges and the values that depend on them: brightness by exposure mode, the focus
// cache behind the focus steps and positions, and the zoom range.

#include "ControlTestBench.h"
#include "fixtures/LogCapture.h"

#include <gtest/gtest.h>

using kx::platform::CameraProperty;
using kx::test::ControlBench;
using Failure = kx::test::FakeUvcExtensionUnit::Failure;
using Sent = kx::test::FakeUvcExtensionUnit::Sent;

namespace kx::test {
// GoogleTest finds this by argument-dependent lookup, so it must sit in the namespace that
// encloses the type. It makes a failed comparison of request lists readable.
void PrintTo(const FakeUvcExtensionUnit::Sent &sent, std::ostream *out)
{
    *out << "{selector " << sent.selector << ", command " << sent.command << ", value "
         << sent.value << "}";
}
} // namespace kx::test

namespace {

// Each field starts with a different negative value, so a field that still equals its counterpart
// here was not filled in by the call under test.
constexpr DC_ControlRange kUntouched = { -1, -2, -3, -4, -5 };

TEST(BrightnessRange, DirectModelsScaleByExposureMode)
{
    struct Row
    {
        int model;
        uint16_t exposureAnswer;
        uint16_t brightnessCommand;
        int maximum;
    };
    // Mode 2 selects command 208 with a maximum of 18, and mode 1 selects command 209 with a
    // maximum of 240. The answer 0x0302 has the low byte 2, so it must act like the plain 2 above
    // it.
    const Row rows[] = {
        { 11, 2, 208, 18 },
        { 11, 1, 209, 240 },
        { 15, 2, 208, 18 },
        { 15, 0x0302, 208, 18 }, // only the low byte is the mode
        { 20, 1, 209, 240 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("model " + std::to_string(row.model) + " exposure "
            + std::to_string(row.exposureAnswer));
        ControlBench bench(row.model);
        bench.xu->setAnswer(219, row.exposureAnswer);
        bench.xu->setAnswer(row.brightnessCommand, 9);
        DC_ControlRange range = kUntouched;

        EXPECT_EQ(bench.control->getBrightnessRange(&range), 0);

        EXPECT_EQ(range.value, 9);
        EXPECT_EQ(range.min, 0);
        EXPECT_EQ(range.max, row.maximum);
        EXPECT_EQ(range.defaultValue, kUntouched.defaultValue);
        EXPECT_EQ(range.step, kUntouched.step);
        // The whole list is compared, so order and count matter: the exposure mode is asked for
        // twice, then the brightness command belonging to that mode is read once.
        const std::vector<Sent> reads
            = { { 13, 219, 0 }, { 13, 219, 0 }, { 13, row.brightnessCommand, 0 } };
        EXPECT_EQ(bench.xu->reads(), reads);
    }
}

TEST(BrightnessRange, DirectModelsReportFailedReads)
{
    kx::test::LogCapture log;
    ControlBench noMode(11);
    noMode.xu->setFailure(219, Failure::OnGet);
    DC_ControlRange range = kUntouched;
    EXPECT_EQ(noMode.control->getBrightnessRange(&range), DC_CONTROL_COMMAND_FAILED);

    // The mode can be read this time, so the failure comes from the later brightness read, and the
    // range must still be unwritten afterwards.
    ControlBench noBrightness(15);
    noBrightness.xu->setAnswer(219, 2);
    noBrightness.xu->setFailure(208, Failure::OnGet);
    EXPECT_EQ(noBrightness.control->getBrightnessRange(&range), DC_CONTROL_COMMAND_FAILED);
    EXPECT_TRUE(log.contains("get Brightness fail!"));
    EXPECT_EQ(range.max, kUntouched.max);
}

TEST(BrightnessRange, Models16And18ReadTheirTableRows)
{
    for (int model : { 16, 18 }) {
        SCOPED_TRACE(model);
        ControlBench bench(model);
        // Command 125 supplies the maximum and command 36 the current value, which is also
        // reported as the default. Here the whole answer counts: 0x0120 gives 288, not the low
        // byte 32.
        bench.xu->setAnswer(125, 0x0120);
        bench.xu->setAnswer(36, 0x0090);
        DC_ControlRange range = kUntouched;
        EXPECT_EQ(bench.control->getBrightnessRange(&range), 0);
        EXPECT_EQ(range.max, 0x120);
        EXPECT_EQ(range.min, 0);
        EXPECT_EQ(range.value, 0x90);
        EXPECT_EQ(range.defaultValue, 0x90);
        EXPECT_EQ(range.step, kUntouched.step);

        bench.xu->setFailure(125, Failure::OnGet);
        EXPECT_EQ(bench.control->getBrightnessRange(&range), -1);
    }
}

TEST(BrightnessRange, OtherModelsUseTheStandardControl)
{
    for (int model : { 12, 13 }) {
        SCOPED_TRACE(model);
        ControlBench bench(model);
        // The braces hold minimum, maximum, step and default; the last argument is the current
        // value. Unlike the direct models, this path fills in all five fields of the range.
        bench.controls->addProperty(CameraProperty::Brightness, { -64, 64, 2, 0 }, 10);
        DC_ControlRange range = kUntouched;
        EXPECT_EQ(bench.control->getBrightnessRange(&range), 0);
        EXPECT_EQ(range.value, 10);
        EXPECT_EQ(range.min, -64);
        EXPECT_EQ(range.max, 64);
        EXPECT_EQ(range.step, 2);
        EXPECT_EQ(range.defaultValue, 0);
        EXPECT_TRUE(bench.xu->requests().empty());

        EXPECT_EQ(bench.control->setBrightnessValue(-20), 0);
        EXPECT_EQ(bench.controls->value(CameraProperty::Brightness), -20);
        // 65 is one above the maximum of 64, so the standard control refuses it.
        EXPECT_EQ(bench.control->setBrightnessValue(65), DC_CONTROL_COMMAND_FAILED);

        bench.controls->setBroken(true);
        EXPECT_EQ(bench.control->getBrightnessRange(&range), DC_CONTROL_COMMAND_FAILED);
    }
}

TEST(BrightnessValue, DirectModelsCheckTheRangeOfTheExposureMode)
{
    struct Row
    {
        int model;
        uint16_t exposure;
        int value;
        int result;
        uint16_t command; // 0: nothing written
    };
    // The rows sit on the edges of each range: 18 and 240 are still accepted, while 19, 241 and -1
    // return -255 and must send nothing to the camera.
    const Row rows[] = {
        { 11, 2, 18, 0, 208 },
        { 11, 2, 19, -255, 0 },
        { 11, 1, 240, 0, 209 },
        { 11, 1, 241, -255, 0 },
        { 15, 1, -1, -255, 0 },
        { 20, 2, 0, 0, 208 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE("model " + std::to_string(row.model) + " value " + std::to_string(row.value));
        ControlBench bench(row.model);
        bench.xu->setAnswer(219, row.exposure);
        EXPECT_EQ(bench.control->setBrightnessValue(row.value), row.result);
        const std::vector<Sent> writes = row.command
            ? std::vector<Sent> { { 13, row.command, uint16_t(row.value) } }
            : std::vector<Sent> {};
        EXPECT_EQ(bench.xu->writes(), writes);
    }
}

TEST(BrightnessValue, Models16And18UseTheirTableRange)
{
    // The limit comes from command 125, but the write still goes to the command of the exposure
    // mode, 209 for mode 1. The maximum of 100 is included and 101 is refused.
    ControlBench bench(16);
    bench.xu->setAnswer(219, 1);
    bench.xu->setAnswer(125, 100);
    EXPECT_EQ(bench.control->setBrightnessValue(100), 0);
    EXPECT_EQ(bench.control->setBrightnessValue(101), DC_CONTROL_NO_SUCH_CONTROL);
    const std::vector<Sent> writes = { { 13, 209, 100 } };
    EXPECT_EQ(bench.xu->writes(), writes);

    // Without a readable mode there is no command to choose, so even 50, which is within range,
    // fails.
    bench.xu->setFailure(219, Failure::OnGet);
    EXPECT_EQ(bench.control->setBrightnessValue(50), DC_CONTROL_NO_SUCH_CONTROL);
}

TEST(FocusRange, Models15And20NeedAUsableMaximum)
{
    for (int model : { 15, 20 }) {
        SCOPED_TRACE(model);
        ControlBench bench(model);
        // 559 is one below the smallest maximum that these models accept, 560.
        bench.xu->setAnswer(123, 559);
        bench.xu->setAnswer(223, 300);
        DC_ControlRange range = kUntouched;

        // Below the threshold nothing usable came back: a failure, range and cache unchanged.
        EXPECT_EQ(bench.control->getFocusRange(&range), DC_CONTROL_NO_SUCH_CONTROL);
        EXPECT_EQ(range.max, kUntouched.max);
        // Positions are checked against the cached range, so refusing 1 shows that the failed call
        // did not store 559 as the maximum.
        EXPECT_EQ(bench.control->setFocusValue(1), DC_CONTROL_NO_SUCH_CONTROL);

        bench.xu->setAnswer(123, 560);
        EXPECT_EQ(bench.control->getFocusRange(&range), 0);
        EXPECT_EQ(range.min, 0);
        EXPECT_EQ(range.max, 560);
        EXPECT_EQ(range.value, 300);
        EXPECT_EQ(range.defaultValue, 300);
        EXPECT_EQ(range.step, kUntouched.step);

        // Forget the requests made so far, so that the comparison below sees only the focus
        // writes.
        bench.xu->clear();
        EXPECT_EQ(bench.control->setFocusValue(560), 0);
        EXPECT_EQ(bench.control->setFocusValue(561), DC_CONTROL_NO_SUCH_CONTROL);
        const std::vector<Sent> writes = { { 13, 223, 560 } };
        EXPECT_EQ(bench.xu->writes(), writes);
    }
}

TEST(FocusRange, FailedReadsReturnTheirResult)
{
    ControlBench bench(15);
    // A failed read passes on its own -1, unlike a maximum that was read but is too small, which
    // gives DC_CONTROL_NO_SUCH_CONTROL.
    bench.xu->setFailure(123, Failure::OnGet);
    DC_ControlRange range = kUntouched;
    EXPECT_EQ(bench.control->getFocusRange(&range), -1);

    ControlBench noPosition(20);
    noPosition.xu->setAnswer(123, 800);
    // Failing the set also makes the read fail, because a read first sends its command and then
    // fetches the answer.
    noPosition.xu->setFailure(223, Failure::OnSet);
    EXPECT_EQ(noPosition.control->getFocusRange(&range), -1);
}

TEST(FocusRange, OtherModelsUseTheStandardControlAndFillTheCache)
{
    for (int model : { 11, 12, 16, 18 }) {
        SCOPED_TRACE(model);
        ControlBench bench(model);
        bench.controls->addProperty(CameraProperty::Focus, { 10, 1000, 5, 300 }, 0);
        DC_ControlRange range = kUntouched;
        EXPECT_EQ(bench.control->getFocusRange(&range), 0);
        EXPECT_EQ(range.min, 10);
        EXPECT_EQ(range.max, 1000);
        EXPECT_EQ(range.step, 5);
        EXPECT_EQ(range.defaultValue, 300);
        // The standard path supplies limits, step and default but leaves the current position
        // alone.
        EXPECT_EQ(range.value, kUntouched.value);

        // 9 is just below the minimum of 10, so the limits from the standard control have reached
        // the cache. The accepted position is then written through the extension unit.
        EXPECT_EQ(bench.control->setFocusValue(9), DC_CONTROL_NO_SUCH_CONTROL);
        EXPECT_EQ(bench.control->setFocusValue(1000), 0);
        EXPECT_EQ(bench.xu->writes().size(), 1u);

        bench.controls->setBroken(true);
        EXPECT_EQ(bench.control->getFocusRange(&range), DC_CONTROL_COMMAND_FAILED);
    }
}

// The cached limits both start at zero, so until a range has been read, 0 is the only position
// that passes the check.
TEST(FocusValue, BeforeAnyRangeOnlyZeroIsAccepted)
{
    ControlBench bench(11);
    EXPECT_EQ(bench.control->setFocusValue(1), DC_CONTROL_NO_SUCH_CONTROL);
    EXPECT_EQ(bench.control->setFocusValue(-1), DC_CONTROL_NO_SUCH_CONTROL);
    EXPECT_TRUE(bench.xu->writes().empty());
    EXPECT_EQ(bench.control->setFocusValue(0), 0);
    const std::vector<Sent> writes = { { 13, 223, 0 } };
    EXPECT_EQ(bench.xu->writes(), writes);
}

TEST(FocusSteps, Models15And20StepByOneWithinTheCache)
{
    ControlBench bench(15);
    bench.xu->setAnswer(123, 600);
    // Starting one below the maximum of 600, the first step reaches 600, the second is held there
    // but still written, and the step back gives 599.
    bench.xu->setAnswer(223, 599);
    DC_ControlRange range = kUntouched;
    ASSERT_EQ(bench.control->getFocusRange(&range), 0);
    bench.xu->clear();

    int value = -77; // ignored by these models: the cache decides
    EXPECT_EQ(bench.control->setAddOneStepFocus(&value), 0);
    EXPECT_EQ(value, 600);
    EXPECT_EQ(bench.control->setAddOneStepFocus(&value), 0);
    EXPECT_EQ(value, 600);
    EXPECT_EQ(bench.control->setSubtractOneStepFocus(&value), 0);
    EXPECT_EQ(value, 599);
    const std::vector<Sent> writes = { { 13, 223, 600 }, { 13, 223, 600 }, { 13, 223, 599 } };
    EXPECT_EQ(bench.xu->writes(), writes);
}

TEST(FocusSteps, ReadingTheFocusValueMovesTheCache)
{
    ControlBench bench(20);
    bench.xu->setAnswer(123, 900);
    bench.xu->setAnswer(223, 100);
    DC_ControlRange range = kUntouched;
    ASSERT_EQ(bench.control->getFocusRange(&range), 0);
    // The camera has moved since the range was read. Reading the position must update the cache,
    // so the next step down gives 399, not 99.
    bench.xu->setAnswer(223, 400);
    int position = 0;
    ASSERT_EQ(bench.control->getFocusValue(11, &position), 0);
    ASSERT_EQ(position, 400);
    int value = 0;
    EXPECT_EQ(bench.control->setSubtractOneStepFocus(&value), 0);
    EXPECT_EQ(value, 399);
}

TEST(FocusSteps, Models11_16_18SendTheStepCommandOnly)
{
    for (int model : { 11, 16, 18 }) {
        SCOPED_TRACE(model);
        ControlBench bench(model);
        int value = 1234;
        EXPECT_EQ(bench.control->setAddOneStepFocus(&value), 0);
        EXPECT_EQ(bench.control->setSubtractOneStepFocus(&value), 0);
        EXPECT_EQ(value, 1234);
        // The camera does the stepping itself: command 33 carries 5 for a step up and 4 for a step
        // down. No range has to be read first, and the caller's value is left as it was.
        const std::vector<Sent> writes = { { 13, 33, 5 }, { 13, 33, 4 } };
        EXPECT_EQ(bench.xu->writes(), writes);
    }
}

TEST(FocusSteps, Model12StepsFromTheCallersPositionByTheRangeStep)
{
    ControlBench bench(12);
    bench.controls->addProperty(CameraProperty::Focus, { 0, 100, 10, 50 }, 0);
    DC_ControlRange range = kUntouched;
    // The step of 10 and the limits come from the cache, so the range must be read before
    // stepping.
    ASSERT_EQ(bench.control->getFocusRange(&range), 0);

    // 95 plus 10 would be 105 and is held at 100; below, 5 minus 10 would be -5 and is held at 0.
    // The caller's variable receives the limited position, which is also what gets written.
    int value = 95;
    EXPECT_EQ(bench.control->setAddOneStepFocus(&value), 0);
    EXPECT_EQ(value, 100);
    value = 5;
    EXPECT_EQ(bench.control->setSubtractOneStepFocus(&value), 0);
    EXPECT_EQ(value, 0);
    const std::vector<Sent> writes = { { 5, 17, 100 }, { 5, 17, 0 } };
    EXPECT_EQ(bench.xu->writes(), writes);
}

TEST(ZoomRange, Models15And20ReadTheirRows)
{
    ControlBench bench(15);
    // 0x0150 is 336, but only 0x50, which is 80, survives as the maximum.
    bench.xu->setAnswer(117, 0x0150); // the row read keeps the low byte
    bench.xu->setAnswer(226, 0x0033);
    DC_ControlRange range = kUntouched;
    EXPECT_EQ(bench.control->getZoomRange(&range), 0);
    EXPECT_EQ(range.max, 0x50);
    EXPECT_EQ(range.min, 0);
    EXPECT_EQ(range.value, 0x33);
    EXPECT_EQ(range.defaultValue, 0x33);
    EXPECT_EQ(range.step, kUntouched.step);

    bench.xu->setFailure(117, Failure::OnGet);
    // Reset the range so that the untouched minimum proves the failed call wrote nothing there,
    // not that an old result was left behind.
    range = kUntouched;
    EXPECT_EQ(bench.control->getZoomRange(&range), -1);
    EXPECT_EQ(range.min, kUntouched.min);
}

TEST(ZoomRange, OtherModelsUseTheStandardControl)
{
    for (int model : { 11, 12, 16, 18 }) {
        SCOPED_TRACE(model);
        ControlBench bench(model);
        bench.controls->addProperty(CameraProperty::Zoom, { 100, 500, 10, 100 }, 250);
        DC_ControlRange range = kUntouched;
        EXPECT_EQ(bench.control->getZoomRange(&range), 0);
        EXPECT_EQ(range.min, 100);
        EXPECT_EQ(range.max, 500);
        EXPECT_EQ(range.step, 10);
        EXPECT_EQ(range.defaultValue, 100);
        // The range must come from the standard control alone, without a single request to the
        // extension unit.
        EXPECT_TRUE(bench.xu->requests().empty());

        bench.controls->setBroken(true);
        EXPECT_EQ(bench.control->getZoomRange(&range), DC_CONTROL_COMMAND_FAILED);
    }
}

} // namespace

// The firmware-version text in the cameras' two layouts.

#include "ControlTestBench.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

using kx::test::ControlBench;
using Failure = kx::test::FakeUvcExtensionUnit::Failure;

namespace {

void answerText(kx::test::FakeUvcExtensionUnit &xu, uint16_t firstCommand, const char *text)
{
    for (int i = 0; i < 6; ++i)
        xu.setAnswer(uint16_t(firstCommand + i), uint16_t(text[i] ? uint8_t(text[i]) : 0));
}

struct Version
{
    int result;
    std::string text;
    int length;
};

Version readVersion(VxIUSBControl &control)
{
    char text[32];
    std::memset(text, 'x', sizeof text);
    int length = -1;
    const int result = control.readFirmwareVersion(text, &length);
    return { result, std::string(text), length };
}

TEST(FirmwareVersion, NewerLayoutWithOneBlock)
{
    for (int model : { 15, 20 }) {
        SCOPED_TRACE(model);
        ControlBench bench(model);
        // 1.0.5 and a blank in the sixth character; the upper byte of each answer is dropped.
        const uint16_t answers[] = { 0x31, 0x2E, 0x30, 0x2E, 0x35, 0x120 };
        for (int i = 0; i < 6; ++i)
            bench.xu->setAnswer(uint16_t(128 + i), answers[i]);
        const Version version = readVersion(*bench.control);
        EXPECT_EQ(version.result, 0);
        EXPECT_EQ(version.text, "1.0.5  ");
        EXPECT_EQ(version.length, 8);
        // These models are never asked for the other blocks.
        for (const auto &read : bench.xu->reads())
            EXPECT_LT(read.command, 138);
    }
}

TEST(FirmwareVersion, NewerLayoutWithAllThreeBlocks)
{
    ControlBench bench(16);
    answerText(*bench.xu, 128, "V1.2.3");
    answerText(*bench.xu, 148, "ABCDEF");
    answerText(*bench.xu, 138, "XY\0\0\0\0");
    const Version version = readVersion(*bench.control);
    EXPECT_EQ(version.result, 0);
    EXPECT_EQ(version.text, "V1.2.3 ABCDEF XY");
    EXPECT_EQ(version.length, 17);
}

TEST(FirmwareVersion, BlocksThatCannotBeReadAreLeftOut)
{
    ControlBench bench(18);
    answerText(*bench.xu, 128, "V1\0\0\0\0");
    answerText(*bench.xu, 138, "123456");
    bench.xu->setFailure(148, Failure::OnGet);
    Version version = readVersion(*bench.control);
    EXPECT_EQ(version.result, 0);
    EXPECT_EQ(version.text, "V1 123456");

    // Model 11 has no second block in its table: the camera is not asked for it.
    ControlBench model11(11);
    answerText(*model11.xu, 128, "R2.0.1");
    answerText(*model11.xu, 138, "B7\0\0\0\0");
    version = readVersion(*model11.control);
    EXPECT_EQ(version.text, "R2.0.1 B7");
    for (const auto &read : model11.xu->reads())
        EXPECT_TRUE(read.command < 148) << read.command;
}

TEST(FirmwareVersion, OlderLayoutOfThreeNumbers)
{
    ControlBench bench(12);
    bench.xu->setAnswer(6, 0x0102); // part 1: the whole 16-bit answer
    bench.xu->setAnswer(5, 0x0203); // parts 2 and 3: the low byte
    bench.xu->setAnswer(4, 0x0004);
    Version version = readVersion(*bench.control);
    EXPECT_EQ(version.result, 0);
    EXPECT_EQ(version.text, "258.3.4");
    EXPECT_EQ(version.length, 8);

    bench.xu->setFailure(4, Failure::OnGet);
    version = readVersion(*bench.control);
    EXPECT_EQ(version.result, -1);
}

TEST(FirmwareVersion, NoReadableVersionIsAFailure)
{
    // The newer text cannot be read and the model has no older rows.
    ControlBench bench(11);
    bench.xu->setFailure(128, Failure::OnGet);
    const Version version = readVersion(*bench.control);
    EXPECT_EQ(version.result, DC_CONTROL_NO_SUCH_CONTROL);
    EXPECT_EQ(version.text, "0.0.0");
    EXPECT_EQ(version.length, 6);
}

} // namespace

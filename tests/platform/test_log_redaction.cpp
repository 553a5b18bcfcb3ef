#include "fixtures/LogCapture.h"
#include "platform/Log.h"

#include <gtest/gtest.h>
#include <random>
#include <regex>
#include <string>

extern "C" {
#include <libavutil/log.h>
}

using kx::platform::loggableOutsideText;
using kx::platform::redactCredentials;

namespace {

// The two patterns the redaction has always meant, run by the standard library's matcher. Only
// for short texts: the matcher recurses once per character.
std::string redactedByPatterns(const std::string &text)
{
    static const std::regex userInfo(R"(([A-Za-z][A-Za-z0-9+.\-]*://)[^/@\s]+@)");
    static const std::regex authHeader(
        R"(((?:Proxy-)?Authorization:\s*)[^\r\n]*)", std::regex::icase);
    return std::regex_replace(std::regex_replace(text, userInfo, "$1***@"), authHeader, "$1***");
}

} // namespace

TEST(LogRedaction, CredentialsInUrlsAreHidden)
{
    struct Case
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"rtsp://admin:secret@192.0.2.7:8557/rtpvideo01.sdp",
         "rtsp://***@192.0.2.7:8557/rtpvideo01.sdp"},
        {"open rtsp://user@host/h264 failed", "open rtsp://***@host/h264 failed"},
        {"two: http://a:b@x/ and rtsp://c:d@y/z", "two: http://***@x/ and rtsp://***@y/z"},
        {"rtsp://192.0.2.7:8557/rtpvideo01.sdp", "rtsp://192.0.2.7:8557/rtpvideo01.sdp"},
        {"mail me at someone@example.org", "mail me at someone@example.org"},
        {"Authorization: Basic dTpwNHNz\r\nCSeq: 3", "Authorization: ***\r\nCSeq: 3"},
        {"proxy-authorization: Digest x=1", "proxy-authorization: ***"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(redactCredentials(c.in), c.out) << c.in;
}

TEST(LogRedaction, FfmpegLogIsRoutedAndRedacted)
{
    kx::platform::installFfmpegLogHandler();
    kx::test::LogCapture capture;
    av_log(nullptr, AV_LOG_ERROR, "%s: %s\n", "rtsp://u:p4ss@127.0.0.1:8557/x", "Connection refused");
    const QStringList lines = capture.messages();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("rtsp://***@127.0.0.1:8557/x: Connection refused")) << lines[0].toStdString();
    EXPECT_FALSE(lines[0].contains("p4ss"));
}

TEST(LogRedaction, ScanHidesExactlyWhatThePatternsHide)
{
    const char *const cases[] = {
        "x://ab:c://d@e", // the second URL starts inside the first one's user part
        "1abc://u@h", // the scheme starts at its first letter
        "123://u@h",
        "://u@h",
        "a://@h",
        "a://u/p@h",
        "a://u p@h",
        "a://u\t@h",
        "a://u",
        "A+b.c-d://u:p@h",
        "\xc3\xa9x://u@h",
        "x://\xc3\xa9:p@h",
        "http://a@b@c",
        "AUTHORIZATION:x",
        "authorization:",
        "Authorization:\r\nHost: h",
        "Authorization: a\nb",
        "Proxy-Authorization:  Basic x\r\nAuthorization: y",
        "authorizatio: x",
        "rtsp://u:p@h/ Authorization: Basic dTpw\r\nrtsp://v:q@i",
    };
    for (const char *text : cases)
        EXPECT_EQ(redactCredentials(text), redactedByPatterns(text)) << text;

    // Short texts drawn from the characters that matter.
    const std::string pieces[] = { "a", "Z", "1", "+", ".", "-", ":", "/", "//", "://", "@", " ",
        "\r", "\n", "\t", "\xc3", "Authorization:", "proxy-AUTHORIZATION: ", "rtsp://", "u:p@" };
    std::mt19937 random(43);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += pieces[piece(random)];
        ASSERT_EQ(redactCredentials(text), redactedByPatterns(text)) << text;
    }
}

TEST(LogRedaction, LongRunsFromAPeerAreScannedAndBounded)
{
    // Runs that overflowed the stack of the pattern matcher.
    const std::string runs[] = {
        std::string(200000, 'A'),
        "HTTP/1.1 500 " + std::string(60000, 'A'),
        "Authorization: " + std::string(200000, 'x') + "\r\nok",
        "rtsp://" + std::string(200000, 'u') + "@host/",
    };
    for (const std::string &text : runs) {
        const std::string redacted = redactCredentials(text);
        EXPECT_LE(redacted.size(), text.size());
        const std::string shown = loggableOutsideText(text);
        EXPECT_LE(shown.size(), kx::platform::kOutsideTextLogBytes + 32);
        if (redacted.size() > kx::platform::kOutsideTextLogBytes) {
            EXPECT_NE(shown.find(" more bytes)"), std::string::npos) << shown.substr(0, 80);
        }
    }
    EXPECT_EQ(redactCredentials(runs[2]), "Authorization: ***\r\nok");
    EXPECT_EQ(redactCredentials(runs[3]), "rtsp://***@host/");
}

TEST(LogRedaction, OutsideTextIsCutAtACharacterWithTheCountOfWhatWasLeft)
{
    struct Case
    {
        std::string in;
        std::size_t maxBytes;
        std::string out;
    } cases[] = {
        { "short", 10, "short" },
        { "exactly10!", 10, "exactly10!" },
        { "eleven char", 10, "eleven cha... (1 more bytes)" },
        // "\xc3\xa9" is one character: it is not cut in two.
        { "abc\xc3\xa9xyz", 4, "abc... (5 more bytes)" },
        // Redacted before it is cut: no part of the password is left at the edge.
        { "rtsp://admin:secret@h/path", 12, "rtsp://***@h... (5 more bytes)" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(loggableOutsideText(c.in, c.maxBytes), c.out) << c.in;
}

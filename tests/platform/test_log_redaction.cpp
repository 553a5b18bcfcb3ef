#include "fixtures/LogCapture.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
}

using kx::platform::redactCredentials;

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

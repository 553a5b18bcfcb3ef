// DC_Recv against a real RTSP server on loopback (tests/fixtures/rtsp_server).
#include "CaptureSources.h"
#include "DC_Recv.h"
#include "VxRecvEngine.h"
#include "fixtures/LogCapture.h"
#include "fixtures/Loopback.h"
#include "fixtures/RtspServerFixture.h"
#include "fixtures/TestPictures.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/pixfmt.h>
#include <libavutil/samplefmt.h>
}

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <thread>

using namespace kx::test;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

bool waitFor(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}



// Waits for the first picture and gives it back.
DC_Error_Type firstPicture(DC_Recv &recv, DC_Video_Frame *frame)
{
    DC_Error_Type result = DC_Timeout;
    waitFor(
        [&] {
            result = recv.captureVideo(frame, 7);
            return result != DC_Timeout;
        },
        10s);
    return result;
}

struct VerboseFfmpegLog
{
    int previous = av_log_get_level();
    VerboseFfmpegLog()
    {
        kx::platform::installFfmpegLogHandler();
        av_log_set_level(AV_LOG_DEBUG);
    }
    ~VerboseFfmpegLog() { av_log_set_level(previous); }
};

} // namespace

TEST(DC_Recv_Rtsp, PicturesAndSoundOfTheStreamReachTheCaller)
{
    for (const bool withAudio : { true, false }) {
        SCOPED_TRACE(withAudio ? "H.264 + AAC" : "H.264 only");
        RtspServerOptions options;
        options.audio = withAudio;
        RtspServerFixture server(options);
        ASSERT_TRUE(server.start()) << server.log();

        DC_Recv recv(NetworkSource(std::to_string(server.port())).formats);
        bool hasAudio = !withAudio;
        ASSERT_TRUE(recv.initialize(&hasAudio));
        EXPECT_EQ(hasAudio, withAudio);

        DC_Video_Frame frame;
        ASSERT_EQ(firstPicture(recv, &frame), DC_Success);
        EXPECT_EQ(frame.width, 320);
        EXPECT_EQ(frame.height, 240);
        EXPECT_FLOAT_EQ(frame.aspect, 320.0f / 240.0f);
        EXPECT_NEAR(frame.frameRate, 30.0, 0.5);
        EXPECT_TRUE(frame.format == AV_PIX_FMT_YUV420P || frame.format == AV_PIX_FMT_YUVJ420P)
            << frame.format;
        ASSERT_NE(frame.data[0], nullptr);
        EXPECT_GE(frame.linesize[0], 320);
        EXPECT_NE(frame.data[1], nullptr);
        EXPECT_NE(frame.data[2], nullptr);
        EXPECT_TRUE(std::isfinite(frame.time));
        const double firstTime = frame.time;
        recv.freeVideo(&frame);

        // Times are seconds: fifteen pictures on, the stream is half a second further.
        double lastTime = firstTime;
        for (int i = 0; i < 15; ++i) {
            ASSERT_EQ(firstPicture(recv, &frame), DC_Success);
            EXPECT_GT(frame.time, lastTime);
            lastTime = frame.time;
            recv.freeVideo(&frame);
        }
        EXPECT_NEAR(lastTime - firstTime, 0.5, 0.1);

        DC_Audio_Frame sound;
        if (withAudio) {
            DC_Error_Type result = DC_Timeout;
            waitFor(
                [&] {
                    result = recv.captureAudio(&sound, 7);
                    return result != DC_Timeout;
                },
                5s);
            ASSERT_EQ(result, DC_Success);
            EXPECT_GT(sound.sampleRate, 0);
            EXPECT_GT(sound.channels, 0);
            EXPECT_GT(sound.samples, 0);
            EXPECT_EQ(sound.format, AV_SAMPLE_FMT_S16);
            EXPECT_GE(sound.bufferSize, sound.channels * sound.samples * 2);
            EXPECT_NE(sound.data[0], nullptr);
            EXPECT_TRUE(std::isfinite(sound.time));
            recv.freeAudio(&sound);
        } else {
            EXPECT_EQ(recv.captureAudio(&sound, 7), DC_NotRunning);
        }
    }
}

TEST(DC_Recv_Rtsp, AnEmptyListCostsTheWholeTimeOut)
{
    // The silence below must not count as a lost camera: the stall limit runs from the last
    // packet read, at the freeze, while a slow drain on a loaded machine can take longer than
    // the default limit, and the end of the stream then flushes a last picture out of the
    // decoder.
    StallLimit limit(60000);
    RtspServerOptions options;
    options.audio = false;
    RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    DC_Recv recv(NetworkSource(std::to_string(server.port())).formats);
    bool hasAudio = true;
    ASSERT_TRUE(recv.initialize(&hasAudio));
    DC_Video_Frame frame;
    ASSERT_EQ(firstPicture(recv, &frame), DC_Success);
    recv.freeVideo(&frame);

    // Nothing more arrives while the camera is frozen; what is left is taken first. Pictures
    // still in the socket and the decoder may trickle in late on a loaded machine, where the
    // receiving and decoding threads can wait for a processor for well over half a second, so
    // the drain takes two quiet seconds as the sign that the pipeline is empty.
    server.freeze();
    while (recv.captureVideo(&frame, 2000) == DC_Success)
        recv.freeVideo(&frame);
    for (const unsigned timeoutMs : { 7u, 120u }) {
        const auto start = Clock::now();
        EXPECT_EQ(recv.captureVideo(&frame, timeoutMs), DC_Timeout);
        EXPECT_GE(msSince(start), timeoutMs);
    }
    server.kill();
}

TEST(DC_Recv_Rtsp, ALostCameraAnswersNotRunningFromThenOn)
{
    StallLimit limit(1500);
    struct Case
    {
        const char *name;
        std::function<void(RtspServerFixture &)> lose;
    } cases[] = {
        { "killed", [](RtspServerFixture &s) { s.kill(); } },
        // Connected but silent: a half-open link the sockets alone would never report.
        { "frozen", [](RtspServerFixture &s) { s.freeze(); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RtspServerFixture server;
        ASSERT_TRUE(server.start()) << server.log();
        DC_Recv recv(NetworkSource(std::to_string(server.port())).formats);
        bool hasAudio = false;
        ASSERT_TRUE(recv.initialize(&hasAudio));
        DC_Video_Frame frame;
        ASSERT_EQ(firstPicture(recv, &frame), DC_Success);
        recv.freeVideo(&frame);

        c.lose(server);
        const auto lostAt = Clock::now();
        DC_Error_Type result = DC_Success;
        ASSERT_TRUE(waitFor(
            [&] {
                result = recv.captureVideo(&frame, 7);
                if (result == DC_Success)
                    recv.freeVideo(&frame);
                return result == DC_NotRunning;
            },
            8s));
        EXPECT_LT(msSince(lostAt), 5000);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(recv.captureVideo(&frame, 7), DC_NotRunning);
            EXPECT_EQ(recv.captureAudio(nullptr, 7), DC_NotRunning);
            DC_JPEG_Frame jpeg;
            EXPECT_EQ(recv.captureJPEG(&jpeg, 100), DC_NotRunning);
        }
        server.kill();
    }
}

TEST(DC_Recv_Rtsp, NotRunningBeforeInitializeAndAfterAFailedOne)
{
    const std::string deadPort = std::to_string(freeLoopbackPort());
    DC_Video_Frame frame;
    DC_JPEG_Frame jpeg;
    {
        DC_Recv recv(NetworkSource(deadPort).formats);
        EXPECT_EQ(recv.captureVideo(&frame, 7), DC_NotRunning);
        EXPECT_EQ(recv.captureJPEG(&jpeg, 7), DC_NotRunning);
        recv.freeVideo(&frame);
        recv.freeJPEG(&jpeg);
        bool hasAudio = true;
        const auto start = Clock::now();
        EXPECT_FALSE(recv.initialize(&hasAudio));
        EXPECT_FALSE(hasAudio);
        EXPECT_LT(msSince(start), 5000);
        EXPECT_EQ(recv.captureVideo(&frame, 7), DC_NotRunning);
        EXPECT_EQ(recv.captureAudio(nullptr, 7), DC_NotRunning);
        EXPECT_EQ(recv.captureJPEG(&jpeg, 7), DC_NotRunning);
        // Another attempt is allowed and fails the same way.
        EXPECT_FALSE(recv.initialize(&hasAudio));
    } // destroyed right after a failed initialize

    // A record without an address builds no input: initialize fails at once.
    NetworkSource empty(deadPort);
    empty.formats.networkAddress = nullptr;
    DC_Recv recv(empty.formats);
    bool hasAudio = true;
    EXPECT_FALSE(recv.initialize(&hasAudio));
    EXPECT_EQ(recv.captureVideo(&frame, 7), DC_NotRunning);
}

TEST(DC_Recv_Rtsp, ASecondInitializeOnARunningStreamDoesNotReopen)
{
    RtspServerFixture server;
    ASSERT_TRUE(server.start()) << server.log();
    NetworkSource source(std::to_string(server.port()));
    VxRecvEngine engine(source.formats);
    bool hasAudio = false;
    ASSERT_TRUE(engine.initialize(&hasAudio));
    ASSERT_TRUE(hasAudio);
    const AVStream *video = engine.inputDescription().videoStream;
    ASSERT_NE(video, nullptr);
    hasAudio = false;
    EXPECT_TRUE(engine.initialize(&hasAudio));
    EXPECT_TRUE(hasAudio);
    EXPECT_EQ(engine.inputDescription().videoStream, video);
    DC_Video_Frame frame;
    DC_Error_Type result = DC_Timeout;
    waitFor(
        [&] {
            result = engine.captureVideo(&frame, 7);
            return result != DC_Timeout;
        },
        10s);
    EXPECT_EQ(result, DC_Success);
    engine.freeVideo();
}

TEST(DC_Recv_Rtsp, CaptureJpegGivesAStillOfTheStreamSize)
{
    RtspServerFixture server;
    ASSERT_TRUE(server.start()) << server.log();
    DC_Recv recv(NetworkSource(std::to_string(server.port())).formats);
    bool hasAudio = false;
    ASSERT_TRUE(recv.initialize(&hasAudio));
    DC_Video_Frame frame;
    ASSERT_EQ(firstPicture(recv, &frame), DC_Success);
    recv.freeVideo(&frame);

    DC_JPEG_Frame jpeg;
    auto start = Clock::now();
    EXPECT_EQ(recv.captureJPEG(&jpeg, 0), DC_Timeout);
    EXPECT_LT(msSince(start), 20);

    for (int still = 0; still < 2; ++still) {
        jpeg = DC_JPEG_Frame();
        ASSERT_EQ(recv.captureJPEG(&jpeg, 500), DC_Success);
        ASSERT_NE(jpeg.data, nullptr);
        ASSERT_GT(jpeg.size, 4);
        EXPECT_EQ(jpeg.data[0], 0xFF);
        EXPECT_EQ(jpeg.data[1], 0xD8);
        EXPECT_EQ(jpeg.data[jpeg.size - 2], 0xFF);
        EXPECT_EQ(jpeg.data[jpeg.size - 1], 0xD9);
        FramePtr decoded = TestPictures::decodeJpeg(jpeg.data, jpeg.size);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 320);
        EXPECT_EQ(decoded->height, 240);
        recv.freeJPEG(&jpeg);
    }
}

TEST(DC_Recv_Rtsp, ZoomedPicturesKeepTheStreamSize)
{
    RtspServerOptions options;
    options.audio = false;
    RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    DC_Recv recv(NetworkSource(std::to_string(server.port())).formats);
    recv.setIsEnableDigitalZoom(true);
    recv.setDigitalZoomIn();
    bool hasAudio = false;
    ASSERT_TRUE(recv.initialize(&hasAudio));
    DC_Video_Frame frame;
    ASSERT_EQ(firstPicture(recv, &frame), DC_Success);
    EXPECT_EQ(frame.format, AV_PIX_FMT_YUVJ420P);
    EXPECT_EQ(frame.width, 320);
    EXPECT_EQ(frame.height, 240);
    recv.freeVideo(&frame);

    // Switched off while running: after the pictures zoomed before, they pass as decoded.
    recv.setIsEnableDigitalZoom(false);
    bool unzoomed = false;
    for (int i = 0; i < 15 && !unzoomed; ++i) {
        ASSERT_EQ(firstPicture(recv, &frame), DC_Success);
        unzoomed = frame.format == AV_PIX_FMT_YUV420P;
        recv.freeVideo(&frame);
    }
    EXPECT_TRUE(unzoomed);
}

TEST(DC_Recv_Rtsp, StopWakesCallersBlockedInCaptureCalls)
{
    RtspServerFixture server;
    ASSERT_TRUE(server.start()) << server.log();
    NetworkSource source(std::to_string(server.port()));
    VxRecvEngine engine(source.formats);
    bool hasAudio = false;
    ASSERT_TRUE(engine.initialize(&hasAudio));
    DC_Video_Frame frame;
    ASSERT_TRUE(waitFor([&] { return engine.captureVideo(&frame, 7) == DC_Success; }, 10s));
    engine.freeVideo();
    // Nothing arrives any more: once what was on its way is taken, the callers below wait
    // for their whole time-outs.
    server.freeze();
    while (engine.captureVideo(&frame, 300) == DC_Success)
        engine.freeVideo();

    DC_Error_Type videoResult = DC_Success;
    DC_Error_Type jpegResult = DC_Success;
    std::thread videoCaller([&] { videoResult = engine.captureVideo(&frame, 20000); });
    std::thread jpegCaller([&] {
        DC_JPEG_Frame jpeg;
        jpegResult = engine.captureJPEG(&jpeg, 20000);
    });
    std::this_thread::sleep_for(200ms);
    const auto start = Clock::now();
    engine.stop();
    videoCaller.join();
    jpegCaller.join();
    EXPECT_LT(msSince(start), 3000);
    EXPECT_NE(videoResult, DC_Success);
    EXPECT_NE(jpegResult, DC_Success);
    EXPECT_EQ(engine.captureVideo(&frame, 7), DC_NotRunning);
    server.kill();
}

TEST(DC_Recv_Rtsp, TheNetworkUrlUsesDefaultsAndKeepsCredentialsOneUrl)
{
    struct Case
    {
        std::string port, path, user, password, url;
    } cases[] = {
        { "", "", "", "", "rtsp://127.0.0.1:8557/rtpvideo01.sdp" },
        { "554", "live/main", "", "", "rtsp://127.0.0.1:554/live/main" },
        { "", "", "admin", "secret", "rtsp://admin:secret@127.0.0.1:8557/rtpvideo01.sdp" },
        { "", "", "a:b", "p@ss/w:rd%",
            "rtsp://a%3Ab:p%40ss%2Fw%3Ard%25@127.0.0.1:8557/rtpvideo01.sdp" },
    };
    for (const auto &c : cases) {
        NetworkSource source(c.port, c.path, c.user, c.password);
        VxRecvEngine engine(source.formats);
        EXPECT_EQ(engine.inputDescription().networkUrl, c.url);
        EXPECT_EQ(engine.modelNumber(), 0);
    }
}

TEST(DC_Recv_Rtsp, CredentialsOpenTheStreamAndNeverReachTheLog)
{
    VerboseFfmpegLog verbose;
    RtspServerOptions options;
    options.audio = false;
    options.user = "operator";
    options.password = "p@ss:w/rd";
    RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    for (const std::string password : { "p@ss:w/rd", "wrong:p@ss" }) {
        SCOPED_TRACE(password);
        LogCapture log;
        {
            DC_Recv recv(
                NetworkSource(std::to_string(server.port()), {}, "operator", password).formats);
            bool hasAudio = false;
            const bool opened = recv.initialize(&hasAudio);
            EXPECT_EQ(opened, password == options.password);
            DC_Video_Frame frame;
            if (opened) {
                EXPECT_EQ(firstPicture(recv, &frame), DC_Success);
                recv.freeVideo(&frame);
            } else {
                EXPECT_EQ(recv.captureVideo(&frame, 7), DC_NotRunning);
            }
        }
        EXPECT_FALSE(log.messages().isEmpty());
        for (const QString &line : log.messages()) {
            EXPECT_FALSE(line.contains(QString::fromStdString(password))) << line.toStdString();
            EXPECT_FALSE(line.contains("p%40ss")) << line.toStdString();
            EXPECT_FALSE(line.contains("wrong%3A")) << line.toStdString();
        }
    }
}

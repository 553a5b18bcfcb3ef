// Recording a network camera (the RTSP server on loopback): the stream is copied into a
// fragmented MP4 that ffprobe reads, from a key frame on; every stop path finishes the file.
#include "DC_Recv.h"
#include "VxRecvEngine.h"
#include "dc_lib/RecordingHarness.h"
#include "fixtures/LogCapture.h"
#include "fixtures/RtspServerFixture.h"
#include "platform/Log.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>

using namespace kx::test;
using namespace kx::test::recording;

namespace {

std::string pathIn(const QTemporaryDir &dir, const char *name)
{
    return dir.filePath(name).toStdString();
}

} // namespace

TEST(Recording_Rtsp, TheStreamIsCopiedIntoAFragmentedMp4FromAKeyFrame)
{
    kx::platform::installFfmpegLogHandler();
    struct Case
    {
        const char *name;
        bool serverAudio;
        bool withAudio;
        bool expectAudio;
    } cases[] = {
        { "video and sound", true, true, true },
        // A network camera's streams are all copied, whatever the flag says.
        { "sound although not asked for", true, false, true },
        { "video only", false, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtspServerOptions options;
        options.audio = c.serverAudio;
        options.keyFrameInterval = 15;
        RtspServerFixture server(options);
        ASSERT_TRUE(server.start()) << server.log();
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());

        NetworkSource source(server.port());
        VxRecvEngine recv(source.formats);
        bool hasAudio = false;
        ASSERT_TRUE(recv.initialize(&hasAudio));
        ASSERT_TRUE(firstPicture(recv));
        // Pictures flow for a while first, so that the recording starts amid a group of
        // pictures and must wait for the next key frame.
        pumpFor(recv, 250ms);
        ASSERT_TRUE(recv.startRecording(dir.path().toUtf8().constData(), "take.mp4", c.withAudio));
        ASSERT_TRUE(pumpUntil(
            recv, [&] { return recv.recordingStatistics().videoFramesWritten >= 45; }, 20s));
        EXPECT_TRUE(recv.stopRecording());
        EXPECT_FALSE(recv.recordingInterrupted());

        const VxRecordingStatistics stats = recv.recordingStatistics();
        const std::string file = pathIn(dir, "take.mp4");
        const Probe probed = probe(file);
        ASSERT_TRUE(probed.readable) << probed.errors;
        const ProbedStream *video = probed.stream("video");
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->codec, "h264");
        // Everything the recorder took reached the file, and ffprobe decodes all of it.
        EXPECT_EQ(stats.videoFramesWritten, stats.videoFramesTaken);
        EXPECT_EQ(video->frames, stats.videoFramesWritten);
        EXPECT_TRUE(probed.firstVideoFrameIsKey);
        EXPECT_NEAR(probed.firstVideoTime, 0.0, 0.05);
        const ProbedStream *audio = probed.stream("audio");
        if (c.expectAudio) {
            ASSERT_NE(audio, nullptr);
            EXPECT_EQ(audio->codec, "aac");
            EXPECT_GT(audio->frames, 0);
        } else {
            EXPECT_EQ(audio, nullptr);
        }
        // Written in fragments behind an initial movie header.
        EXPECT_TRUE(hasBox(file, "moof"));
        EXPECT_TRUE(hasBox(file, "mvex"));
    }
}

TEST(Recording_Rtsp, StartIsRefusedWhileRecordingAndWhereNoFileCanBeMade)
{
    kx::platform::installFfmpegLogHandler();
    RtspServerOptions options;
    options.audio = false;
    RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = dir.path().toUtf8();

    NetworkSource source(server.port());
    DC_Recv recv(source.formats);
    // Nothing runs before initialize; a stop without recording does nothing and says true.
    EXPECT_FALSE(recv.recordingStart(folder.constData(), "early.mp4", false));
    EXPECT_FALSE(exists(pathIn(dir, "early.mp4")));
    EXPECT_TRUE(recv.recordingStop());

    bool hasAudio = true;
    ASSERT_TRUE(recv.initialize(&hasAudio));
    ASSERT_TRUE(firstPicture(recv));

    // A capture of the same name stays as it is.
    {
        QFile existing(dir.filePath("kept.mp4"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("an earlier capture");
    }
    EXPECT_FALSE(recv.recordingStart(folder.constData(), "kept.mp4", false));
    {
        QFile existing(dir.filePath("kept.mp4"));
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
        EXPECT_EQ(existing.readAll(), QByteArray("an earlier capture"));
    }
    EXPECT_FALSE(recv.recordingStart(dir.filePath("missing").toUtf8().constData(), "a.mp4", false));
    EXPECT_FALSE(recv.recordingStart(folder.constData(), "no-extension", false));

    ASSERT_TRUE(recv.recordingStart(folder.constData(), "first.mp4", false));
    pumpFor(recv, 500ms);
    // A second start changes nothing: no second file, the first one goes on.
    EXPECT_FALSE(recv.recordingStart(folder.constData(), "second.mp4", false));
    EXPECT_FALSE(exists(pathIn(dir, "second.mp4")));
    pumpFor(recv, 700ms);
    EXPECT_TRUE(recv.recordingStop());
    const Probe probed = probe(pathIn(dir, "first.mp4"));
    ASSERT_TRUE(probed.readable) << probed.errors;
    // 1.2 s at 30 pictures a second, less what came before the first key frame (0.5 s).
    EXPECT_GE(probed.videoFrames(), 15);

    // The recording lists are shut again: a new recording starts clean.
    ASSERT_TRUE(recv.recordingStart(folder.constData(), "again.mp4", false));
    pumpFor(recv, 800ms);
    EXPECT_TRUE(recv.recordingStop());
    const Probe again = probe(pathIn(dir, "again.mp4"));
    ASSERT_TRUE(again.readable) << again.errors;
    EXPECT_TRUE(again.firstVideoFrameIsKey);
    EXPECT_NEAR(again.firstVideoTime, 0.0, 0.05);
}

TEST(Recording_Rtsp, ALostCameraEndsTheRecordingButKeepsItsFile)
{
    kx::platform::installFfmpegLogHandler();
    StallLimit limit(1500);
    struct Case
    {
        const char *name;
        void (*lose)(RtspServerFixture &);
    } cases[] = {
        { "killed", [](RtspServerFixture &s) { s.kill(); } },
        { "frozen (half-open link)", [](RtspServerFixture &s) { s.freeze(); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtspServerFixture server;
        ASSERT_TRUE(server.start()) << server.log();
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        NetworkSource source(server.port());
        VxRecvEngine recv(source.formats);
        bool hasAudio = false;
        ASSERT_TRUE(recv.initialize(&hasAudio));
        ASSERT_TRUE(firstPicture(recv));
        LogCapture log;
        ASSERT_TRUE(recv.startRecording(dir.path().toUtf8().constData(), "lost.mp4", true));
        ASSERT_TRUE(pumpUntil(
            recv, [&] { return recv.recordingStatistics().videoFramesWritten >= 30; }, 20s));
        EXPECT_FALSE(recv.recordingInterrupted());

        c.lose(server);
        ASSERT_TRUE(waitFor([&] { return recv.recordingInterrupted(); }, 15s));
        // The recording finished its file by itself: complete and playable already before
        // anyone stops it.
        const VxRecordingStatistics stats = recv.recordingStatistics();
        const std::string file = pathIn(dir, "lost.mp4");
        const Probe probed = probe(file);
        ASSERT_TRUE(probed.readable) << probed.errors;
        // Every packet written is in the file. The camera's last picture may have been cut
        // off by the loss itself, so it need not decode.
        EXPECT_EQ(probed.videoPackets(), stats.videoFramesWritten);
        EXPECT_GE(probed.videoFrames(), stats.videoFramesWritten - 1);
        EXPECT_TRUE(hasBox(file, "mfra")); // the trailer's fragment index
        EXPECT_TRUE(
            log.contains("The recording was cut short: the stream ended. Its file is kept."));

        EXPECT_TRUE(recv.stopRecording());
        EXPECT_TRUE(recv.recordingInterrupted()); // still told after the stop
        EXPECT_EQ(recv.recordingWriteError(), 0); // a lost stream, no failed write
        EXPECT_TRUE(exists(file));
        if (std::string(c.name).rfind("frozen", 0) == 0)
            server.resume();
    }
}

TEST(Recording_Rtsp, EveryStopPathFinishesTheFileWithoutHanging)
{
    kx::platform::installFfmpegLogHandler();
    StallLimit limit(1500);
    // Every stop path gets a camera of its own: what is tested is the stop, not how quickly
    // the test server takes a new client after the last one went.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = dir.path().toUtf8();

    // Each stop runs on a thread of its own, so that a stop that hangs fails the test instead
    // of hanging it.
    const auto finishesWithin = [](std::function<void()> stop, std::chrono::seconds limit) {
        auto done = std::async(std::launch::async, std::move(stop));
        return done.wait_for(limit) == std::future_status::ready;
    };

    // Destroying the object while recording.
    {
        RtspServerFixture server;
        ASSERT_TRUE(server.start()) << server.log();
        NetworkSource source(server.port());
        auto recv = std::make_unique<DC_Recv>(source.formats);
        bool hasAudio = false;
        ASSERT_TRUE(recv->initialize(&hasAudio));
        ASSERT_TRUE(firstPicture(*recv));
        ASSERT_TRUE(recv->recordingStart(folder.constData(), "destroyed.mp4", true));
        pumpFor(*recv, 1200ms);
        DC_Recv *raw = recv.release();
        EXPECT_TRUE(finishesWithin([raw] { delete raw; }, 15s));
        const std::string file = pathIn(dir, "destroyed.mp4");
        const Probe probed = probe(file);
        ASSERT_TRUE(probed.readable) << probed.errors;
        EXPECT_GT(probed.videoFrames(), 0);
        EXPECT_TRUE(hasBox(file, "mfra"));
    }

    // Stopping the engine (the program's preview stop) while recording.
    {
        RtspServerFixture server;
        ASSERT_TRUE(server.start()) << server.log();
        NetworkSource source(server.port());
        VxRecvEngine recv(source.formats);
        bool hasAudio = false;
        ASSERT_TRUE(recv.initialize(&hasAudio));
        ASSERT_TRUE(firstPicture(recv));
        ASSERT_TRUE(recv.startRecording(folder.constData(), "stopped.mp4", true));
        ASSERT_TRUE(pumpUntil(
            recv, [&] { return recv.recordingStatistics().videoFramesWritten >= 20; }, 20s));
        EXPECT_TRUE(finishesWithin([&] { recv.stop(); }, 15s));
        const VxRecordingStatistics stats = recv.recordingStatistics();
        EXPECT_EQ(probe(pathIn(dir, "stopped.mp4")).videoFrames(), stats.videoFramesWritten);
        // The recording is over: a stop afterwards does nothing.
        EXPECT_TRUE(finishesWithin([&] { recv.stopRecording(); }, 5s));
    }

    // Start and stop in quick succession; a stop before the first key frame leaves no file.
    {
        RtspServerFixture server;
        ASSERT_TRUE(server.start()) << server.log();
        NetworkSource source(server.port());
        DC_Recv recv(source.formats);
        bool hasAudio = false;
        ASSERT_TRUE(recv.initialize(&hasAudio));
        ASSERT_TRUE(firstPicture(recv));
        for (int i = 0; i < 5; ++i) {
            const std::string name = "quick-" + std::to_string(i) + ".mp4";
            ASSERT_TRUE(recv.recordingStart(folder.constData(), name.c_str(), false));
            EXPECT_TRUE(finishesWithin([&] { recv.recordingStop(); }, 10s));
            const std::string file = pathIn(dir, name.c_str());
            if (exists(file)) {
                EXPECT_TRUE(probe(file).readable);
            }
        }
    }

    // The camera lost, then the object destroyed without recordingStop.
    {
        RtspServerFixture lostServer;
        ASSERT_TRUE(lostServer.start()) << lostServer.log();
        NetworkSource source(lostServer.port());
        auto recv = std::make_unique<DC_Recv>(source.formats);
        bool hasAudio = false;
        ASSERT_TRUE(recv->initialize(&hasAudio));
        ASSERT_TRUE(firstPicture(*recv));
        ASSERT_TRUE(recv->recordingStart(folder.constData(), "lost-destroyed.mp4", true));
        pumpFor(*recv, 1000ms);
        lostServer.freeze();
        DC_Recv *raw = recv.release();
        EXPECT_TRUE(finishesWithin([raw] { delete raw; }, 15s));
        lostServer.resume();
        EXPECT_TRUE(probe(pathIn(dir, "lost-destroyed.mp4")).readable);
    }
}

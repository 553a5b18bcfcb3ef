// The receiver against a real RTSP server on loopback (tests/fixtures/rtsp_server).
#include "ReceiverHarness.h"
#include "fixtures/LogCapture.h"
#include "fixtures/Loopback.h"
#include "fixtures/RtspServerFixture.h"
#include "platform/Log.h"

#include <QByteArray>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/log.h>
}

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kx::test;
using namespace std::chrono_literals;

namespace {

// Joins the captured lines into one string, so that a failed assertion prints the whole log.
std::string describe(const LogCapture &log)
{
    return log.messages().join("\n").toStdString();
}

// FFmpeg's log at debug level for the lifetime of the object, so that a test sees every line
// a credential could hide in.
struct VerboseFfmpegLog
{
    // Member initialisers run before the constructor body, so this holds the level in force before
    // the switch to debug. The destructor restores the level only; the log handler stays
    // installed.
    int previous = av_log_get_level();
    VerboseFfmpegLog()
    {
        kx::platform::installFfmpegLogHandler();
        av_log_set_level(AV_LOG_DEBUG);
    }
    ~VerboseFfmpegLog() { av_log_set_level(previous); }
};

} // namespace

TEST(ReceiverRtsp, FindsVideoAndAudioOnEveryPathAndFillsTheLists)
{
    RtspServerOptions options;
    options.paths = { "rtpvideo01.sdp", "h264" };
    RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    // One server answers for both paths, but each path gets a fresh harness, so nothing read from
    // the first stream can satisfy the checks for the second.
    for (const std::string path : { "rtpvideo01.sdp", "h264" }) {
        SCOPED_TRACE(path);
        ReceiverHarness h;
        ASSERT_TRUE(h.openNetwork(server.url(path)));
        ASSERT_NE(h.input, nullptr);
        const VxInputDescription &d = h.description;
        // These two are fatal assertions because the indexes are used as subscripts into the
        // stream array just below; a missing stream is reported as -1.
        ASSERT_GE(d.videoStreamIndex, 0);
        ASSERT_GE(d.audioStreamIndex, 0);
        EXPECT_EQ(d.videoStream, h.input->streams[d.videoStreamIndex]);
        EXPECT_EQ(d.audioStream, h.input->streams[d.audioStreamIndex]);
        EXPECT_EQ(d.videoStream->codecpar->codec_id, AV_CODEC_ID_H264);
        EXPECT_EQ(d.audioStream->codecpar->codec_id, AV_CODEC_ID_AAC);
        EXPECT_EQ(d.videoStream->codecpar->width, 320);
        EXPECT_TRUE(h.receiver->isRunning());

        // Both drains are in place before reading starts, so the packets have a consumer from the
        // first one on.
        Drain video(h.video);
        Drain audio(h.audio);
        h.startReading();
        ASSERT_TRUE(waitUntil([&] { return video.count() >= 10 && audio.count() >= 5; }, 10s))
            << video.count() << " video, " << audio.count() << " audio packets";
        for (const auto &p : video.packets())
            EXPECT_EQ(p.streamIndex, d.videoStreamIndex);
        for (const auto &p : audio.packets())
            EXPECT_EQ(p.streamIndex, d.audioStreamIndex);
        EXPECT_EQ(h.recording.size(), 0) << "the recording list is aborted";

        // The receiver must report itself as not running as soon as stop() returns, before the end
        // of the read loop has been waited for. A requested stop gives the result 0; the tests
        // with a dead or silent camera expect a negative code.
        EXPECT_TRUE(h.receiver->stop());
        EXPECT_FALSE(h.receiver->isRunning());
        ASSERT_TRUE(h.waitFinished(2s));
        EXPECT_EQ(h.result, 0);
    }
}

TEST(ReceiverRtsp, AVideoOnlyCameraHasNoAudioStream)
{
    RtspServerOptions options;
    options.audio = false;
    RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    ReceiverHarness h;
    ASSERT_TRUE(h.openNetwork(server.url()));
    EXPECT_GE(h.description.videoStreamIndex, 0);
    EXPECT_EQ(h.description.audioStreamIndex, -1);
    EXPECT_EQ(h.description.audioStream, nullptr);
    Drain video(h.video);
    h.startReading();
    ASSERT_TRUE(waitUntil([&] { return video.count() >= 5; }, 10s));
    // This list has no drain, so an audio packet delivered by mistake would still be lying in it
    // and would show in its size.
    EXPECT_EQ(h.audio.size(), 0);
}

// A network recording started in the middle of a group of pictures begins at the next key
// frame, with timestamps from 0; sound begins with the first audio packet after that frame.
// After the recording list is aborted and opened again, the time line starts anew.
TEST(ReceiverRtsp, TheRecordingCopyStartsAtAKeyFrameWithTimestampZero)
{
    RtspServerOptions options;
    // The length of a group matters for the wait below: any 13 pictures in a row contain at least
    // one key frame when there is one every 10. A key frame has therefore gone by while the
    // recording list was still aborted, and it must not turn up in the recording.
    options.keyFrameInterval = 10;
    RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    ReceiverHarness h;
    ASSERT_TRUE(h.openNetwork(server.url()));
    const int videoIndex = h.description.videoStreamIndex;
    const int audioIndex = h.description.audioStreamIndex;
    Drain video(h.video);
    Drain audio(h.audio);
    h.startReading();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Somewhere inside a group of pictures.
        const int seen = video.count();
        ASSERT_TRUE(waitUntil([&] { return video.count() >= seen + 13; }, 10s));
        const int videoBefore = video.count();
        EXPECT_EQ(h.recording.size(), 0);
        EXPECT_EQ(h.recording.init(), -1); // opens the recording list again

        // The drain belongs to one round, so the packets it collects come from a single opening of
        // the recording list, and the second round checks its time line from 0 again.
        Drain recorded(h.recording);
        ASSERT_TRUE(waitUntil(
            [&] {
                int videoCount = 0, audioCount = 0;
                // Whatever is not video counts as audio here; the loop further down checks that
                // its index really is that of the audio stream.
                for (const auto &p : recorded.packets())
                    (p.streamIndex == videoIndex ? videoCount : audioCount)++;
                return videoCount >= 15 && audioCount >= 5;
            },
            10s));
        // The list is aborted before the copy is taken, so that no new packets go in while the
        // result is examined.
        h.recording.abort();
        const auto packets = recorded.packets();

        ASSERT_FALSE(packets.empty());
        const PacketInfo &first = packets.front();
        EXPECT_EQ(first.streamIndex, videoIndex) << "nothing comes before the first key frame";
        EXPECT_TRUE(first.key);
        EXPECT_EQ(first.pts, 0);
        EXPECT_EQ(first.dts, 0);
        // The fifth byte is read next. The first four are the start code, and the low five bits of
        // the byte after it give the NAL unit type: 0x67 & 0x1f is 7, a sequence parameter set.
        ASSERT_GE(first.head.size(), 5u);
        EXPECT_EQ(first.head[4] & 0x1f, 7) << "the key frame carries its SPS";

        // The first packet was checked above to have timestamp 0, so the loop starts at index 1
        // and the second video packet must already lie above 0.
        int64_t lastVideoPts = 0;
        bool audioSeen = false;
        for (size_t i = 1; i < packets.size(); ++i) {
            const PacketInfo &p = packets[i];
            if (p.streamIndex == videoIndex) {
                EXPECT_GT(p.pts, lastVideoPts) << i;
                lastVideoPts = p.pts;
            } else {
                EXPECT_EQ(p.streamIndex, audioIndex);
                // Sound has its own zero point: its first packet carries 0 even if several
                // pictures came before it. Later audio packets are only required to lie above 0,
                // while video timestamps must rise from packet to packet.
                if (!audioSeen)
                    EXPECT_EQ(p.pts, 0) << "sound starts at 0 too";
                else
                    EXPECT_GT(p.pts, 0);
                audioSeen = true;
            }
        }
        EXPECT_TRUE(audioSeen);
        // The live lists were fed all along.
        EXPECT_GT(video.count(), videoBefore);
        // Packets the drain did not take may remain after the abort. They are removed here because
        // the next round expects an empty list before it opens it again.
        h.recording.flush();
    }
}

TEST(ReceiverRtsp, WithTheRecordingListAbortedNothingReachesIt)
{
    RtspServerFixture server;
    ASSERT_TRUE(server.start()) << server.log();
    ReceiverHarness h;
    ASSERT_TRUE(h.openNetwork(server.url()));
    Drain video(h.video);
    h.startReading();
    ASSERT_TRUE(waitUntil([&] { return video.count() >= 40; }, 10s)); // past two key frames
    // No drain is attached to the recording list, so a single packet that slipped in would be
    // counted here.
    EXPECT_EQ(h.recording.size(), 0);
}

TEST(ReceiverRtsp, ACameraThatDiesEndsTheLoopWithANegativeCode)
{
    RtspServerFixture server;
    ASSERT_TRUE(server.start()) << server.log();
    ReceiverHarness h;
    ASSERT_TRUE(h.openNetwork(server.url()));
    Drain video(h.video);
    h.startReading();
    ASSERT_TRUE(waitUntil([&] { return video.count() >= 5; }, 10s));
    server.kill();
    // The clock is read after the kill, so the time needed to end the server does not count
    // towards the limit. The loop may take the default stall limit plus one second.
    const auto killedAt = Clock::now();
    ASSERT_TRUE(h.waitFinished(8s)) << "the read loop hangs on a dead camera";
    EXPECT_LT(h.result, 0);
    EXPECT_LT(h.finishedAt - killedAt,
        std::chrono::milliseconds(VxFFmpegReceiver::kDefaultStallTimeoutMs + 1000));
}

TEST(ReceiverRtsp, ACameraThatFallsSilentIsGivenUpAfterTheStallLimit)
{
    RtspServerFixture server;
    ASSERT_TRUE(server.start()) << server.log();
    ReceiverHarness h;
    // The limit is set before the stream is opened, so it applies to the whole session. 800 ms
    // keeps the test short.
    h.receiver->setStallTimeoutMs(800);
    ASSERT_TRUE(h.openNetwork(server.url()));
    Drain video(h.video);
    h.startReading();
    ASSERT_TRUE(waitUntil([&] { return video.count() >= 5; }, 10s));
    server.freeze(); // connected, but nothing more arrives
    const auto frozenAt = Clock::now();
    ASSERT_TRUE(h.waitFinished(5s)) << "the read loop waits forever on a silent peer";
    EXPECT_EQ(h.result, AVERROR(ETIMEDOUT));
    // The silence began slightly before frozenAt was read, so the measured time can fall a little
    // short of the 800 ms limit; 100 ms are allowed for that.
    EXPECT_GE(h.finishedAt - frozenAt, 700ms);
    server.kill();
}

TEST(ReceiverRtsp, StopDuringABlockedReadReturnsPromptly)
{
    kx::platform::installFfmpegLogHandler();
    RtspServerFixture server;
    ASSERT_TRUE(server.start()) << server.log();
    LogCapture log;
    ReceiverHarness h;
    ASSERT_TRUE(h.openNetwork(server.url())) << describe(log);
    Drain video(h.video);
    h.startReading();
    ASSERT_TRUE(waitUntil([&] { return video.count() >= 5; }, 10s));
    server.freeze();
    std::this_thread::sleep_for(300ms); // the reader now waits for data that never comes
    const auto stoppedAt = Clock::now();
    // This call comes from the test's thread while the read loop is blocked elsewhere. The result
    // 0 shows that the stop ended the loop, because the stall limit would have given a time-out
    // error.
    h.receiver->stop();
    ASSERT_TRUE(h.waitFinished(2s));
    EXPECT_LT(h.finishedAt - stoppedAt, 500ms);
    EXPECT_EQ(h.result, 0);
    EXPECT_TRUE(log.contains("leave receiver."));
    server.kill();
}

TEST(ReceiverRtsp, CredentialsOpenTheStreamAndNeverReachTheLog)
{
    // Declared first and so destroyed last: the debug level stays on until the server fixture is
    // gone too.
    VerboseFfmpegLog verbose;
    RtspServerOptions options;
    options.user = "operator";
    options.password = "Tr1cky-pass";
    RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();
    // Basic authentication sends user and password joined by a colon in Base64, so this form would
    // give the password away just as the plain text does. The log is searched for both.
    const QByteArray basic = QByteArray("operator:Tr1cky-pass").toBase64();

    struct Case
    {
        // The two refused cases each have one wrong half, so neither the right name nor the right
        // password may be enough alone.
        std::string user;
        std::string password;
        bool opens;
    } cases[] = { { "operator", "Tr1cky-pass", true }, { "operator", "wrong-secret", false },
        { "intruder", "Tr1cky-pass", false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user + ":" + c.password);
        // A capture for each case keeps the lines of one login attempt apart from those of the
        // next.
        LogCapture log;
        ReceiverHarness h;
        const std::string url = server.urlWithCredentials(c.user, c.password);
        ASSERT_EQ(h.openNetwork(url), c.opens) << describe(log);
        if (c.opens) {
            Drain video(h.video);
            h.startReading();
            EXPECT_TRUE(waitUntil([&] { return video.count() >= 3; }, 10s));
            h.receiver->stop();
            ASSERT_TRUE(h.waitFinished(2s));
        } else {
            EXPECT_EQ(h.input, nullptr);
            EXPECT_FALSE(h.receiver->isRunning());
            // The error line must still name host, port and path, but with everything before the @
            // masked: "operator:wrong-secret@" is shown as "***@".
            const std::string shown
                = "rtsp://***@127.0.0.1:" + std::to_string(server.port()) + "/rtpvideo01.sdp: ";
            EXPECT_TRUE(log.contains(QString::fromStdString(shown))) << describe(log);
        }
        // Without this check the search below would also pass on an empty log, where it has
        // nothing to look at.
        EXPECT_FALSE(log.messages().isEmpty());
        for (const QString &line : log.messages()) {
            EXPECT_FALSE(line.contains(QString::fromStdString(c.password))) << line.toStdString();
            EXPECT_FALSE(line.contains(QString::fromLatin1(basic))) << line.toStdString();
        }
    }
}

TEST(ReceiverRtsp, AnOpenFailsPromptlyWhenNobodyAnswers)
{
    kx::platform::installFfmpegLogHandler();
    // A port nobody listens on: refused at once.
    {
        LogCapture log;
        ReceiverHarness h;
        const std::string url
            = "rtsp://127.0.0.1:" + std::to_string(freeLoopbackPort()) + "/rtpvideo01.sdp";
        const auto start = Clock::now();
        EXPECT_FALSE(h.openNetwork(url));
        EXPECT_LT(Clock::now() - start, 2s);
        EXPECT_TRUE(log.contains(QString::fromStdString(url + ": Connection refused")))
            << describe(log);
    }
    // A peer that accepts the connection and never says a word: the socket time-out ends it.
    {
        // This socket listens but accept() is not called. The kernel completes the connection from
        // the backlog by itself, so the client connects and then waits for a reply that does not
        // come.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        // The port stays 0 from the zero initialisation, which makes bind() pick a free one.
        // getsockname() then writes the chosen port back into addr for the URL.
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
        ASSERT_EQ(::listen(fd, 4), 0);
        ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len), 0);
        const std::string url
            = "rtsp://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/rtpvideo01.sdp";

        ReceiverHarness silent;
        auto start = Clock::now();
        EXPECT_FALSE(silent.openNetwork(url));
        EXPECT_LT(Clock::now() - start, 4s);

        // And stop() from another thread cuts such an open short.
        ReceiverHarness stopped;
        // The pause lets the open get as far as waiting for the peer before stop() arrives. With
        // 150 ms gone by then, about 550 ms of the limit remain for the open to return.
        std::thread stopper([&] {
            std::this_thread::sleep_for(150ms);
            stopped.receiver->stop();
        });
        start = Clock::now();
        EXPECT_FALSE(stopped.openNetwork(url));
        // The thread uses the harness by reference, so it must be joined before the harness goes
        // out of scope.
        stopper.join();
        EXPECT_LT(Clock::now() - start, 700ms);
        EXPECT_FALSE(stopped.receiver->isRunning());
        ::close(fd);
    }
}

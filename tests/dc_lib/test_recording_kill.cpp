// A recording whose process is killed (SIGKILL: no stop, no trailer) still leaves a file that
// ffprobe reads, with every picture up to its last complete fragment.
//
// The recording runs in a child process: this test program started again with
// "--record-child", which records until it is killed and prints how far it got.
#include "DC_Function.h"
#include "VxRecvEngine.h"
#include "dc_lib/RecordingHarness.h"
#include "fixtures/ChildProcess.h"
#include "fixtures/RtspServerFixture.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/Log.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace kx::test;
using namespace kx::test::recording;
using kx::platform::VideoCoding;

namespace {

constexpr int kPicturesPerSecond = 30;

std::string ownProgram()
{
    char path[PATH_MAX] = { 0 };
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// The child: records from the RTSP server on a port ("network PORT") or from a virtual camera
// with a microphone ("local"), takes pictures as the live view does, and prints "written N
// taken M audio K" after every turn until it is killed.
//
// With "--file-limit BYTES" first, no file of the child may grow beyond that size (a disk that
// fills up): the child then prints "interrupted, write error N" once the recording ended by
// itself (N the failed write's error code, 0 for none), and exits.
int recordUntilKilled(int argc, char **argv)
{
    std::vector<std::string> args(argv + 2, argv + argc); // after "--record-child"
    if (args.size() >= 2 && args[0] == "--file-limit") {
        // A write past the limit fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const auto bytes = static_cast<rlim_t>(std::atoll(args[1].c_str()));
        const rlimit limit { bytes, bytes };
        setrlimit(RLIMIT_FSIZE, &limit);
        args.erase(args.begin(), args.begin() + 2);
    }
    // KIND [PORT] FOLDER FILE
    if (args.size() < 3)
        return 2;
    const std::string kind = args[0];
    const std::string folder = args[args.size() - 2];
    const std::string fileName = args[args.size() - 1];

    std::unique_ptr<NetworkSource> network;
    std::unique_ptr<VirtualCameraFixture> devices;
    std::unique_ptr<LocalSource> local;
    const DC_CaptureFormats *formats = nullptr;
    if (kind == "network" && args.size() == 4) {
        network = std::make_unique<NetworkSource>(std::atoi(args[1].c_str()));
        formats = &network->formats;
    } else if (kind == "local") {
        auto microphone = VirtualCameraFixture::sineMicrophone("Virtual microphone", 48000, 2);
        microphone.input.url += ",arealtime";
        devices = std::make_unique<VirtualCameraFixture>(
            std::vector<kx::platform::VideoCaptureDevice> {
                VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d, 0x600b, "virtual-1",
                    { VirtualCameraFixture::format(
                        640, 480, VideoCoding::Mjpeg, kPicturesPerSecond) }) },
            std::vector<kx::platform::AudioCaptureDevice> { microphone });
        local = std::make_unique<LocalSource>(640, 480, true);
        formats = &local->formats;
    } else {
        return 2;
    }

    VxRecvEngine recv(*formats);
    bool hasAudio = false;
    if (!recv.initialize(&hasAudio) || !firstPicture(recv)) {
        std::printf("no stream\n");
        return 3;
    }
    if (!recv.startRecording(folder.c_str(), fileName.c_str(), true)) {
        std::printf("no recording\n");
        return 4;
    }
    for (;;) {
        pumpFor(recv, 50ms);
        const VxRecordingStatistics stats = recv.recordingStatistics();
        std::printf("written %lld taken %lld audio %lld\n",
            static_cast<long long>(stats.videoFramesWritten),
            static_cast<long long>(stats.videoFramesTaken),
            static_cast<long long>(stats.audioPacketsWritten));
        if (recv.recordingInterrupted()) {
            std::printf("interrupted, write error %d\n", recv.recordingWriteError());
            std::fflush(stdout);
            recv.stopRecording();
            return 0;
        }
        std::fflush(stdout);
    }
}

struct Progress
{
    long long written = -1;
    long long taken = -1;
};

// The last complete line the child printed.
Progress lastProgress(const QString &logPath)
{
    QFile log(logPath);
    Progress progress;
    if (!log.open(QIODevice::ReadOnly))
        return progress;
    for (const QByteArray &line : log.readAll().split('\n')) {
        long long written = 0;
        long long taken = 0;
        if (std::sscanf(line.constData(), "written %lld taken %lld audio", &written, &taken) == 2) {
            progress.written = written;
            progress.taken = taken;
        }
    }
    return progress;
}

} // namespace

TEST(Recording_Kill, AKilledRecordingPlaysUpToItsLastFragment)
{
    RtspServerOptions options;
    options.keyFrameInterval = 60; // fragments end at the latest after a second all the same
    RtspServerFixture server(options);
    ASSERT_TRUE(server.start()) << server.log();

    struct Case
    {
        const char *name;
        std::vector<std::string> source;
    } cases[] = {
        { "network camera, copied", { "network", std::to_string(server.port()) } },
        { "local camera, encoded", { "local" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString logPath = dir.filePath("child.log");
        std::vector<std::string> arguments { "--record-child" };
        arguments.insert(arguments.end(), c.source.begin(), c.source.end());
        arguments.push_back(dir.path().toStdString());
        arguments.push_back("killed.mp4");

        ChildProcess child;
        ASSERT_TRUE(child.start(ownProgram(), arguments, logPath.toStdString()));
        // Three seconds of pictures in the file: several fragments.
        const bool recorded
            = waitFor([&] { return lastProgress(logPath).written >= 3 * kPicturesPerSecond; }, 40s);
        if (!recorded) {
            QFile log(logPath);
            FAIL() << "the child did not record: "
                   << (log.open(QIODevice::ReadOnly) ? log.readAll().right(2000).toStdString()
                                                     : std::string("(no output)"));
        }
        child.kill();
        const Progress progress = lastProgress(logPath);

        const std::string file = dir.filePath("killed.mp4").toStdString();
        ASSERT_TRUE(exists(file));
        // Cut off for real: the trailer with its fragment index was never written.
        EXPECT_FALSE(hasBox(file, "mfra"));
        const Probe probed = probe(file);
        ASSERT_TRUE(probed.readable) << probed.errors;
        const ProbedStream *video = probed.stream("video");
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(video->codec, "h264");
        ASSERT_NE(probed.stream("audio"), nullptr);
        EXPECT_TRUE(probed.firstVideoFrameIsKey);
        std::printf("%s: killed after %lld pictures written (%lld taken); the file holds %lld\n",
            c.name, progress.written, progress.taken, video->frames);
        // What the file lost is at most the fragment that was still being filled: about a
        // second of pictures (and a few that a busy machine let pile up).
        EXPECT_GE(video->frames, progress.written - kPicturesPerSecond - 10)
            << "written " << progress.written << ", taken " << progress.taken;
        EXPECT_GT(video->frames, 0);
        // The capture browser makes its thumbnail from it like from any other recording.
        DC_Function function;
        EXPECT_TRUE(function.createVideoThumbnail(
            file.c_str(), dir.filePath("killed.jpg").toUtf8().constData()));
    }
}

TEST(Recording_Kill, AFullDiskEndsTheRecordingButKeepsWhatFitted)
{
    RtspServerFixture server;
    ASSERT_TRUE(server.start()) << server.log();
    constexpr long long kLimitBytes = 150000;

    struct Case
    {
        const char *name;
        std::vector<std::string> source;
    } cases[] = {
        { "network camera, copied", { "network", std::to_string(server.port()) } },
        { "local camera, encoded", { "local" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString logPath = dir.filePath("child.log");
        std::vector<std::string> arguments { "--record-child", "--file-limit",
            std::to_string(kLimitBytes) };
        arguments.insert(arguments.end(), c.source.begin(), c.source.end());
        arguments.push_back(dir.path().toStdString());
        arguments.push_back("full.mp4");

        ChildProcess child;
        ASSERT_TRUE(child.start(ownProgram(), arguments, logPath.toStdString()));
        const auto childLog = [&] {
            QFile log(logPath);
            return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        };
        // The recording notices the full disk by itself and says so.
        ASSERT_TRUE(waitFor([&] { return childLog().contains("interrupted"); }, 40s))
            << childLog().right(2000).toStdString();
        const Progress progress = lastProgress(logPath);
        child.kill();

        const std::string file = dir.filePath("full.mp4").toStdString();
        ASSERT_TRUE(exists(file));
        EXPECT_LE(QFile(QString::fromStdString(file)).size(), kLimitBytes);
        const Probe probed = probe(file);
        ASSERT_TRUE(probed.readable) << probed.errors;
        std::printf("%s: the disk filled after %lld pictures written; the file holds %lld\n",
            c.name, progress.written, probed.videoFrames());
        EXPECT_GT(probed.videoFrames(), 0);
        EXPECT_GE(probed.videoFrames(), progress.written - kPicturesPerSecond - 10);
        EXPECT_TRUE(childLog().contains("the file could not be written"));
        // The cause goes with it: the write past the size limit failed with EFBIG.
        EXPECT_TRUE(childLog().contains(
            QByteArray("interrupted, write error ") + QByteArray::number(-EFBIG)))
            << childLog().right(500).toStdString();
    }
}

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--record-child") == 0) {
        kx::platform::installFfmpegLogHandler();
        return recordUntilKilled(argc, argv);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

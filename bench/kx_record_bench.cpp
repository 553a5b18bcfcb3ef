// Recording benchmarks: what a recording of a live 1080p30 stream costs and whether it keeps
// every picture. Not a test: it prints figures and a verdict per target.
//
//   kx_record_bench [--seconds S] [--work-dir DIR] [--only remux|encode|encode-4k]
//
// Remux: a network camera (the RTSP test server, 1080p30 H.264 with AAC) copied into the file.
// Encode: a local camera (a virtual camera serving a 1080p30 full-range 4:2:2 MJPEG clip, with a
// virtual microphone) encoded with H.264 and AAC.
// Encode 4K: the same with a 3840x2160 camera at 30 fps and no sound; besides the figures
// below, the encoder's processor time per picture against the ffmpeg program encoding the same
// clip with the same settings, the pictures skipped, the peak resident memory of the process
// (run it alone with --only encode-4k for a clean figure) and how long recordingStart (which
// opens the encoders) and recordingStop take.
//
// Each run first takes the live stream for S seconds without recording (the reference), then S
// seconds while recording, both in this process and on the same stream, with the pictures taken
// as the live view takes them. Figures:
// - pictures in the file against the pictures the camera sent over the recorded span (from the
//   file's first to its last timestamp; target: equal), and against those the recorder took
//   and the live view received;
// - processor time per picture that the recording adds (recording run less reference run),
//   against the frame interval;
// - the file's size and bit rate.

#include "BenchMeasure.h"
#include "DC_Find.h"
#include "VxFFmpegLocalRecorder.h"
#include "VxRecvEngine.h"
#include "fixtures/RtspServerFixture.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/Log.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr int kFps = 30;
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Options
{
    std::string workDir = "/tmp";
    std::string only;
    double seconds = 60;
};

std::string fixed(double value, int decimals = 2)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

bool parse(int argc, char **argv, Options *options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "missing value after %s\n", arg.c_str());
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--seconds")
            options->seconds = std::atof(value.c_str());
        else if (arg == "--work-dir")
            options->workDir = value;
        else if (arg == "--only")
            options->only = value;
        else {
            std::fprintf(stderr,
                "usage: kx_record_bench [--seconds S] [--work-dir DIR] "
                "[--only remux|encode|encode-4k]\n");
            return false;
        }
    }
    return options->seconds >= 2;
}

struct Verdicts
{
    int failed = 0;
    void report(const std::string &line, bool pass)
    {
        std::printf("%s  [%s]\n", line.c_str(), pass ? "meets target" : "BELOW TARGET");
        std::fflush(stdout);
        if (!pass)
            ++failed;
    }
};

// The capture records as the program fills them.
struct NetworkSource
{
    std::string address = "127.0.0.1";
    DC_NameBuffer addressBuffer;
    DC_StreamContext context;
    DC_CaptureFormats formats;

    explicit NetworkSource(int port)
    {
        addressBuffer.text = address.data();
        addressBuffer.size = static_cast<int>(address.size() + 1);
        formats.networkAddress = &addressBuffer;
        formats.streamContext = &context;
        formats.sourceType = 1;
        formats.port = std::to_string(port);
    }
};

struct LocalSource
{
    DC_NameBuffer names[3];
    DC_CaptureFormats formats;

    LocalSource(int width, int height)
    {
        formats.networkAddress = &names[0];
        formats.videoDevice = &names[1];
        formats.audioDevice = &names[2];
        formats.sourceType = 0;
        formats.deviceNumber = 0;
        formats.audioIndex = 0;
        DC_Find finder;
        finder.initialize();
        finder.getSources(&formats);
        formats.formatIndex = -1;
        for (const DC_VideoFormat &f : formats.videoFormats) {
            if (f.width == width && f.height == height)
                formats.formatIndex = f.index;
        }
    }
    ~LocalSource()
    {
        for (DC_NameBuffer &n : names)
            std::free(n.text);
    }
};

// Takes pictures as the live view does (one call with a 7 ms wait per 10 ms tick) for the
// given time; returns how many came.
int64_t takePictures(VxRecvEngine &recv, double seconds)
{
    int64_t count = 0;
    const int64_t end = BenchMeasure::nowNs() + static_cast<int64_t>(seconds * 1e9);
    int64_t nextTick = BenchMeasure::nowNs();
    while (BenchMeasure::nowNs() < end) {
        nextTick += 10'000'000;
        const int64_t wait = nextTick - BenchMeasure::nowNs();
        if (wait > 0)
            BenchMeasure::sleepMs(static_cast<int>(wait / 1'000'000));
        DC_Video_Frame frame;
        const DC_Error_Type result = recv.captureVideo(&frame, 7);
        if (result == DC_Success) {
            ++count;
            recv.freeVideo();
        } else if (result == DC_NotRunning) {
            break;
        }
    }
    return count;
}

struct FileFigures
{
    int64_t pictures = 0;
    double firstTime = 0;
    double lastTime = 0;
    int64_t bytes = 0;
    bool hasAudio = false;
};

FileFigures readFile(const std::string &path)
{
    FileFigures figures;
    QProcess ffprobe;
    ffprobe.start("ffprobe",
        { "-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pts_time", "-of",
            "csv=p=0", QString::fromStdString(path) });
    ffprobe.waitForFinished(300000);
    std::vector<double> times;
    for (const QString &line : QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n')) {
        bool ok = false;
        const double t = line.trimmed().toDouble(&ok);
        if (ok)
            times.push_back(t);
    }
    figures.pictures = static_cast<int64_t>(times.size());
    if (!times.empty()) {
        figures.firstTime = *std::min_element(times.begin(), times.end());
        figures.lastTime = *std::max_element(times.begin(), times.end());
    }
    QProcess audio;
    audio.start("ffprobe",
        { "-v", "error", "-select_streams", "a:0", "-show_entries", "stream=codec_name", "-of",
            "csv=p=0", QString::fromStdString(path) });
    audio.waitForFinished(60000);
    figures.hasAudio = audio.readAllStandardOutput().trimmed() == "aac";
    struct stat info;
    if (::stat(path.c_str(), &info) == 0)
        figures.bytes = info.st_size;
    return figures;
}

// Processor seconds of finished child processes so far.
double childCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec
        + usage.ru_stime.tv_usec / 1e6;
}

// Processor time per picture the ffmpeg program spends encoding the clip as the recorder does
// (preset, quality, parameters, 4:2:0): its run with the encoder less its run decoding only.
double ffmpegEncodeMsPerPicture(const std::string &clip, int pictures, const char *preset)
{
    const auto run = [&](const QStringList &output) {
        const double before = childCpuSeconds();
        QProcess ffmpeg;
        QStringList args { "-nostdin", "-loglevel", "error", "-f", "mjpeg", "-framerate", "30",
            "-i", QString::fromStdString(clip), "-frames:v", QString::number(pictures) };
        ffmpeg.start("ffmpeg", args + output);
        ffmpeg.waitForFinished(600000);
        return childCpuSeconds() - before;
    };
    const double decodeOnly = run({ "-f", "null", "-" });
    const double withEncoder = run({ "-pix_fmt", "yuvj420p", "-c:v", "libx264", "-preset",
        preset, "-crf", VxFFmpegLocalRecorder::kQuality, "-x264-params",
        VxFFmpegLocalRecorder::kEncoderParameters, "-f", "null", "-" });
    return (withEncoder - decodeOnly) / pictures * 1000;
}

struct Shape
{
    int width = kWidth;
    int height = kHeight;
    bool encoderReference = false; // compare the encoder with the ffmpeg program
    std::string clip;
};

void measure(const char *title, VxRecvEngine &recv, const Options &options,
    const std::string &fileName, Verdicts &verdicts, const Shape &shape = Shape())
{
    std::printf("\n== %s, %s s ==\n", title, fixed(options.seconds, 0).c_str());
    bool hasAudio = false;
    if (!recv.initialize(&hasAudio)) {
        std::printf("the stream did not open\n");
        ++verdicts.failed;
        return;
    }
    // Warm-up: the stream settles (decoder threads, first key frame).
    takePictures(recv, 2);

    const double cpu0 = BenchMeasure::ownCpuSeconds();
    const int64_t referencePictures = takePictures(recv, options.seconds);
    const double referenceCpu = BenchMeasure::ownCpuSeconds() - cpu0;

    const std::string path = options.workDir + "/" + fileName;
    std::remove(path.c_str());
    const double cpu1 = BenchMeasure::ownCpuSeconds();
    const int64_t startStart = BenchMeasure::nowNs();
    if (!recv.startRecording(options.workDir.c_str(), fileName.c_str(), true)) {
        std::printf("the recording did not start\n");
        ++verdicts.failed;
        return;
    }
    const double startMs = (BenchMeasure::nowNs() - startStart) / 1e6;
    const int64_t received = takePictures(recv, options.seconds);
    const int64_t stopStart = BenchMeasure::nowNs();
    recv.stopRecording();
    const double stopMs = (BenchMeasure::nowNs() - stopStart) / 1e6;
    const double recordingCpu = BenchMeasure::ownCpuSeconds() - cpu1;
    const VxRecordingStatistics stats = recv.recordingStatistics();
    recv.stop();
    const int64_t peakKiB = BenchMeasure::peakResidentKiB();

    const FileFigures file = readFile(path);
    const double span = file.lastTime - file.firstTime;
    const int64_t sent = static_cast<int64_t>(std::llround(span * kFps)) + 1;
    std::printf("live view: %lld pictures without recording, %lld while recording\n",
        static_cast<long long>(referencePictures), static_cast<long long>(received));
    std::printf("recorder: %lld pictures taken, %lld written, %lld sound packets written\n",
        static_cast<long long>(stats.videoFramesTaken),
        static_cast<long long>(stats.videoFramesWritten),
        static_cast<long long>(stats.audioPacketsWritten));
    std::printf("recorder: %lld pictures skipped because the encoder fell behind; recordingStart "
                "took %s ms (the encoders open), recordingStop %s ms; peak resident memory of "
                "the process %s MiB\n",
        static_cast<long long>(stats.videoFramesDropped), fixed(startMs, 0).c_str(),
        fixed(stopMs, 0).c_str(),
        fixed(peakKiB / 1024.0, 0).c_str());
    std::printf("file: %lld pictures over %s s (%lld sent by the camera in that span), sound %s\n",
        static_cast<long long>(file.pictures), fixed(span, 3).c_str(), static_cast<long long>(sent),
        file.hasAudio ? "AAC" : "none");
    verdicts.report("pictures in the file / sent over its span: " + std::to_string(file.pictures)
            + " / " + std::to_string(sent) + " = "
            + fixed(sent ? double(file.pictures) / sent : 0, 4) + " (target 1)",
        file.pictures == sent && file.pictures > 0);
    verdicts.report("pictures in the file / taken by the recorder: " + std::to_string(file.pictures)
            + " / " + std::to_string(stats.videoFramesTaken) + " (target equal)",
        file.pictures == stats.videoFramesTaken);
    std::printf("pictures in the file / received by the live view while recording: %lld / %lld "
                "(the file starts at a key frame for a network camera)\n",
        static_cast<long long>(file.pictures), static_cast<long long>(received));

    const double intervalMs = 1000.0 / kFps;
    const double referencePerPicture
        = referencePictures > 0 ? referenceCpu / referencePictures * 1000 : 0;
    const double addedPerPicture = stats.videoFramesTaken > 0
        ? (recordingCpu - referenceCpu) / stats.videoFramesTaken * 1000
        : 0;
    std::printf("processor time per picture: %s ms without recording, %s ms added by the "
                "recording\n",
        fixed(referencePerPicture).c_str(), fixed(addedPerPicture).c_str());
    verdicts.report("processor time the recording adds per picture / frame interval: "
            + fixed(addedPerPicture) + " / " + fixed(intervalMs)
            + " ms = " + fixed(addedPerPicture / intervalMs, 3) + " (target < 1)",
        addedPerPicture < intervalMs);
    if (shape.encoderReference) {
        const char *preset = VxFFmpegLocalRecorder::presetFor(shape.width, shape.height, kFps);
        const double reference = ffmpegEncodeMsPerPicture(shape.clip, 90, preset);
        std::printf("encoder: preset %s, crf %s; ffmpeg encoding the clip the same way: %s ms "
                    "processor time per picture\n",
            preset, VxFFmpegLocalRecorder::kQuality, fixed(reference).c_str());
        verdicts.report("encoder processor time per picture / ffmpeg's: " + fixed(addedPerPicture)
                + " / " + fixed(reference) + " ms = "
                + fixed(reference > 0 ? addedPerPicture / reference : 0, 3) + " (target <= 1.1)",
            reference > 0 && addedPerPicture <= reference * 1.1);
        verdicts.report("recordingStop: " + fixed(stopMs, 0) + " ms (target < 500)", stopMs < 500);
        verdicts.report("peak resident memory: " + fixed(peakKiB / 1024.0, 0)
                + " MiB (target <= 400)",
            peakKiB <= 400 * 1024);
        verdicts.report("recorded span: " + fixed(span, 2) + " s of " + fixed(options.seconds, 2)
                + " s (target: the whole time, within 0.5 s)",
            span >= options.seconds - 0.5);
    }
    const double seconds = span > 0 ? span + 1.0 / kFps : options.seconds;
    std::printf("file size: %s MB, %s Mbit/s\n", fixed(file.bytes / 1e6).c_str(),
        fixed(file.bytes * 8 / seconds / 1e6).c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parse(argc, argv, &options))
        return 2;
    kx::platform::installFfmpegLogHandler();
    QLoggingCategory::setFilterRules("kestrix.*=false");
    Verdicts verdicts;

    if (options.only.empty() || options.only == "remux") {
        kx::test::RtspServerOptions serverOptions;
        serverOptions.width = kWidth;
        serverOptions.height = kHeight;
        serverOptions.fps = kFps;
        serverOptions.keyFrameInterval = kFps;
        kx::test::RtspServerFixture server(serverOptions);
        if (!server.start()) {
            std::printf("the RTSP server did not start:\n%s\n", server.log().c_str());
            ++verdicts.failed;
        } else {
            NetworkSource source(server.port());
            VxRecvEngine recv(source.formats);
            measure("Remux, 1080p30 H.264 + AAC from the RTSP server", recv, options,
                "bench-remux.mp4", verdicts);
        }
    }

    if (options.only.empty() || options.only == "encode") {
        const std::string clip = options.workDir + "/bench-record-1080p.mjpeg";
        if (!kx::test::VirtualCameraFixture::writeMjpegClip(clip, kWidth, kHeight, 75)) {
            std::printf("could not write the clip %s\n", clip.c_str());
            ++verdicts.failed;
        } else {
            auto microphone
                = kx::test::VirtualCameraFixture::sineMicrophone("Bench microphone", 48000, 2);
            microphone.input.url += ",arealtime"; // paced like a real one
            kx::test::VirtualCameraFixture devices(
                { kx::test::VirtualCameraFixture::clipCamera("Bench camera", 0x1d4d, 0x600b,
                    "bench-1", clip, true, true,
                    { kx::test::VirtualCameraFixture::format(
                        kWidth, kHeight, kx::platform::VideoCoding::Mjpeg, kFps) }) },
                { microphone });
            LocalSource source(kWidth, kHeight);
            VxRecvEngine recv(source.formats);
            measure("Encode, 1080p30 full-range 4:2:2 MJPEG camera + microphone", recv, options,
                "bench-encode.mp4", verdicts);
        }
        std::remove(clip.c_str());
    }

    if (options.only == "encode-4k") {
        Shape shape;
        shape.width = 3840;
        shape.height = 2160;
        shape.encoderReference = true;
        shape.clip = options.workDir + "/bench-record-4k.mjpeg";
        if (!kx::test::VirtualCameraFixture::writeMjpegClip(shape.clip, shape.width, shape.height,
                90)) {
            std::printf("could not write the clip %s\n", shape.clip.c_str());
            ++verdicts.failed;
        } else {
            kx::test::VirtualCameraFixture devices(
                { kx::test::VirtualCameraFixture::clipCamera("Bench 4K camera", 0x1d4d, 0x600b,
                    "bench-2", shape.clip, true, true,
                    { kx::test::VirtualCameraFixture::format(shape.width, shape.height,
                        kx::platform::VideoCoding::Mjpeg, kFps) }) },
                {});
            LocalSource source(shape.width, shape.height);
            VxRecvEngine recv(source.formats);
            measure("Encode, 4K30 full-range 4:2:2 MJPEG camera, no sound", recv, options,
                "bench-encode-4k.mp4", verdicts, shape);
        }
        std::remove(shape.clip.c_str());
    }
    std::printf("\n%s\n", verdicts.failed ? "some targets were missed" : "all targets met");
    return verdicts.failed ? 1 : 0;
}

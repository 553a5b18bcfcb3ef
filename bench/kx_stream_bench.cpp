// Stream-engine benchmarks: throughput, latency and memory of the camera library's receive and
// decode path, each printed as a ratio against a reference measured in the same run on the
// same input. Not a test: it prints figures and a verdict per target.
//
//   kx_stream_bench --clip CLIP.mjpeg [--work-dir DIR] [--seconds S] [--rounds N] [--minutes M]
//                   [--only throughput|throughput-clip|throughput-rtsp|latency|memory]
//                   [--engine auto|dcrecv|parts] [--verbose 1]
//
// Throughput: the engine (DC_Recv, or the receiver and decoder classes with --engine parts)
// and "ffmpeg ... -f null -" decode the same input side by side; ratio of their frame rates.
// The 4K clip is also decoded by the same engine on one codec context, against the same
// reference, so the gain of decoding pictures side by side shows as a ratio.
// Latency: for the 4K camera at 30 fps, DC_Recv's own note of when each packet was read, to
// hand-out, set against the time one picture of the clip takes to decode on its own; with it
// the sleeps of the process per picture (nothing may wake without a reason). For RTSP, the
// receiver and decoder classes with a relay that notes when each packet was read, set against
// the time the same packet takes to decode on its own; the time after reading split into its
// stages (to the decoder thread, the live decode in wall and CPU time, to the hand-out), and two
// bare condition-variable hand-overs at the camera's rate beside it as the reference for what
// the scheduler alone adds.
// Live view: the 4K camera taken as the live view takes it (woken when a picture lands, and on a
// 10 ms tick, each request without a wait), against the earlier rule (a 7 ms wait every 10 ms
// tick); the share of wall time the taking thread spends inside captureVideo, and how long a
// landed picture waits before it is taken.
// Memory: resident size of the engine over a live 1080p30 stream (or the 4K30 camera with
// --only memory-4k) taken as the live view takes it, with a JPEG still every 5 s; it must stay
// flat.

#include "BenchInput.h"
#include "BenchMeasure.h"
#include "ClipDecodeTimes.h"
#include "PartsFrameSource.h"
#include "ReferenceRun.h"
#ifdef KX_BENCH_HAVE_DC_RECV
#include "DcRecvFrameSource.h"
#endif

#include "decoder/VxFFmpegSWDecoder.h"
#include "fixtures/RtspServerFixture.h"
#include "platform/Log.h"

#include <QLoggingCategory>

extern "C" {
#include <libavutil/log.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options
{
    std::string workDir = "/tmp";
    std::string clip;
    std::string only;
    std::string engine = "auto";
    double seconds = 8; // per throughput or latency run
    double warmSeconds = 2; // left out at the start of each run
    int rounds = 3;
    double minutes = 1; // memory run
    bool verbose = false;
};

constexpr const char *kClipCamera = "Bench clip camera"; // unpaced: as fast as decoded
constexpr const char *kPacedCamera = "Bench paced clip camera"; // 30 pictures per second

std::string fixed(double value, int decimals = 2)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

bool usage(const char *message)
{
    std::fprintf(stderr,
        "%s\nusage: kx_stream_bench --clip CLIP.mjpeg [--work-dir DIR] "
        "[--only throughput|throughput-clip|throughput-rtsp|latency|liveview|memory|memory-4k] "
        "[--seconds S] [--rounds N] [--minutes M] [--engine auto|dcrecv|parts] "
        "[--verbose 1]\n",
        message);
    return false;
}

bool parse(int argc, char **argv, Options *options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return usage(("missing value after " + arg).c_str());
        const std::string value = argv[++i];
        if (arg == "--clip")
            options->clip = value;
        else if (arg == "--work-dir")
            options->workDir = value;
        else if (arg == "--only")
            options->only = value;
        else if (arg == "--engine")
            options->engine = value;
        else if (arg == "--seconds")
            options->seconds = std::atof(value.c_str());
        else if (arg == "--rounds")
            options->rounds = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--minutes")
            options->minutes = std::atof(value.c_str());
        else if (arg == "--verbose")
            options->verbose = value != "0";
        else
            return usage(("unknown option " + arg).c_str());
    }
    if (options->clip.empty() && options->only != "memory" && options->only != "memory-4k")
        return usage("--clip is needed");
    if (options->seconds <= options->warmSeconds + 1)
        return usage("--seconds must leave a window after the warm-up");
    return true;
}

// Virtual cameras that serve the clip through the capture-device path.
bool describeVirtualCameras(const Options &options)
{
    const std::string path = options.workDir + "/bench-cameras.json";
    std::ofstream out(path);
    const auto camera = [&](const char *name, bool paced) {
        return std::string("{ \"name\": \"") + name
            + "\", \"formats\": [ { \"width\": 3840, \"height\": 2160, \"coding\": \"mjpeg\", "
              "\"fps\": 30 } ], \"source\": { \"file\": \""
            + options.clip + "\", \"loop\": true, \"paced\": " + (paced ? "true" : "false")
            + " } }";
    };
    out << "{ \"cameras\": [ " << camera(kClipCamera, false) << ", " << camera(kPacedCamera, true)
        << " ] }\n";
    out.close();
    if (!out)
        return false;
    setenv("KESTRIX4K_VIRTUAL_CAMERAS", path.c_str(), 1);
    return true;
}

BenchInput clipInput(const char *camera)
{
    BenchInput input;
    input.kind = BenchInput::Kind::Local;
    input.deviceName = camera;
    input.videoSize = "3840x2160";
    input.frameRate = "30.000000";
    input.codecId = 7;
    input.label = "4K MJPEG clip";
    return input;
}

BenchInput rtspInput(const kx::test::RtspServerFixture &server)
{
    BenchInput input;
    input.kind = BenchInput::Kind::Network;
    input.url = server.url();
    input.label = "1080p30 H.264 over RTSP";
    return input;
}

std::unique_ptr<IBenchFrameSource> makeSource(const Options &options, const BenchInput &input)
{
#ifdef KX_BENCH_HAVE_DC_RECV
    if (options.engine != "parts")
        return std::make_unique<DcRecvFrameSource>(input);
#else
    if (options.engine == "dcrecv")
        std::fprintf(stderr, "DC_Recv is not built yet; measuring receiver+decoder\n");
#endif
    return std::make_unique<PartsFrameSource>(input, false);
}

struct Consumed
{
    BenchMeasure::Progress progress;
    std::vector<IBenchFrameSource::Picture> pictures;
    bool ended = false;
};

// Takes pictures until endNs, each call waiting up to timeoutMs; with tickMs, one call per
// tick, as the live view's timer does.
Consumed consume(IBenchFrameSource &source, int64_t endNs, unsigned timeoutMs, int tickMs = 0,
    bool keepPictures = false)
{
    Consumed consumed;
    int64_t count = 0;
    int64_t nextTick = BenchMeasure::nowNs();
    while (BenchMeasure::nowNs() < endNs) {
        if (tickMs > 0) {
            nextTick += int64_t(tickMs) * 1000000;
            const int64_t wait = nextTick - BenchMeasure::nowNs();
            if (wait > 0)
                BenchMeasure::sleepMs(static_cast<int>(wait / 1000000));
        }
        IBenchFrameSource::Picture picture;
        const IBenchFrameSource::Result result = source.next(timeoutMs, &picture);
        if (result == IBenchFrameSource::Ended) {
            consumed.ended = true;
            break;
        }
        if (result != IBenchFrameSource::Delivered)
            continue;
        consumed.progress.emplace_back(picture.handoutNs, ++count);
        if (keepPictures)
            consumed.pictures.push_back(picture);
    }
    return consumed;
}

#ifdef KX_BENCH_HAVE_DC_RECV
struct LiveViewRun
{
    int64_t ticks = 0;
    int64_t wakeUps = 0;
    int64_t pictures = 0;
    double share = 0; // of wall time inside captureVideo
    double picturesPerSecond = 0;
    double sleepsPerPicture = 0;
    std::vector<double> waitedMs; // from the announcement to the hand-out (woken rule only)
};

// One run of the taking thread over [from, to) of the source's life. With announced, as the
// live view takes pictures now: the thread sleeps until the library announces a picture (one
// wake-up waiting at most) or the 10 ms tick comes, and asks without a wait. Without, as it did
// before: every 10 ms tick asks with a 7 ms wait.
LiveViewRun takeAsTheLiveView(DcRecvFrameSource &source, int64_t to, bool announced)
{
    std::mutex mutex;
    std::condition_variable woken;
    bool pending = false;
    int64_t landedNs = 0;
    if (announced) {
        source.setArrivalListener([&] {
            std::lock_guard<std::mutex> lock(mutex);
            if (pending)
                return;
            pending = true;
            landedNs = BenchMeasure::nowNs();
            woken.notify_one();
        });
    }
    LiveViewRun run;
    int64_t inside = 0;
    const int64_t sleeps0 = BenchMeasure::ownSleeps();
    const int64_t begin = BenchMeasure::nowNs();
    int64_t nextTick = begin + 10'000'000;
    while (BenchMeasure::nowNs() < to) {
        bool wake = false;
        int64_t landed = 0;
        if (announced) {
            std::unique_lock<std::mutex> lock(mutex);
            const auto tick
                = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(nextTick));
            woken.wait_until(lock, tick, [&] { return pending; });
            wake = pending;
            landed = landedNs;
            pending = false;
        } else {
            const int64_t wait = nextTick - BenchMeasure::nowNs();
            if (wait > 0)
                BenchMeasure::sleepMs(static_cast<int>(wait / 1'000'000));
        }
        if (wake) {
            ++run.wakeUps;
        } else {
            ++run.ticks;
            nextTick += 10'000'000;
        }
        IBenchFrameSource::Picture picture;
        const int64_t before = BenchMeasure::nowNs();
        const IBenchFrameSource::Result result = source.next(announced ? 0 : 7, &picture);
        inside += BenchMeasure::nowNs() - before;
        if (result == IBenchFrameSource::Ended)
            break;
        if (result != IBenchFrameSource::Delivered)
            continue;
        ++run.pictures;
        if (wake)
            run.waitedMs.push_back((picture.handoutNs - landed) / 1e6);
    }
    if (announced)
        source.setArrivalListener(nullptr);
    const int64_t wall = BenchMeasure::nowNs() - begin;
    const int64_t sleeps = BenchMeasure::ownSleeps() - sleeps0;
    run.share = wall > 0 ? static_cast<double>(inside) / static_cast<double>(wall) : 0;
    run.picturesPerSecond = wall > 0 ? run.pictures * 1e9 / wall : 0;
    run.sleepsPerPicture = run.pictures > 0 ? double(sleeps) / double(run.pictures) : 0;
    return run;
}
#endif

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

// ---- Throughput ---------------------------------------------------------------------------

// One side-by-side run of the engine and ffmpeg on the clip: (engine fps, ffmpeg fps).
bool clipRound(
    const Options &options, std::string *engineName, double *oursFps, double *referenceFps)
{
    ReferenceRun ffmpeg;
    std::unique_ptr<IBenchFrameSource> source = makeSource(options, clipInput(kClipCamera));
    std::string error;
    // The clip starts over with the same timestamps each time, which the null output
    // complains about on every turn; only fatal errors are shown.
    if (!ffmpeg.start({ "-loglevel", "fatal", "-stream_loop", "-1", "-f", "mjpeg", "-framerate",
            "30", "-i", options.clip })
        || !source->start(&error)) {
        std::printf("could not start: %s\n", error.c_str());
        return false;
    }
    *engineName = source->name();
    const int64_t start = BenchMeasure::nowNs();
    const int64_t from = start + int64_t(options.warmSeconds * 1e9);
    const int64_t to = start + int64_t(options.seconds * 1e9);
    const Consumed consumed = consume(*source, to, 1);
    const BenchMeasure::Progress referenceProgress = ffmpeg.progress();
    ffmpeg.stop();
    source->stop();
    *oursFps = BenchMeasure::rate(consumed.progress, from, to);
    *referenceFps = BenchMeasure::rate(referenceProgress, from, to);
    return true;
}

void throughputClip(const Options &options, Verdicts &verdicts)
{
    std::printf("\n== Throughput, 4K MJPEG clip through the virtual camera, full speed (%d "
                "cores) ==\n",
        VxFFmpegSWDecoder::availableCores());
    // Both decode side by side over the same window, so that whatever else the machine does
    // weighs on both alike. Each round also runs the engine on one codec context against the
    // same reference.
    std::vector<double> ours, reference, ratios, oneRatios, poolGains;
    std::string engineName;
    for (int round = 1; round <= options.rounds; ++round) {
        double oursFps = 0, referenceFps = 0, oneFps = 0, oneReferenceFps = 0;
        VxFFmpegSWDecoder::setDefaultParallelContexts(0);
        if (!clipRound(options, &engineName, &oursFps, &referenceFps))
            return;
        VxFFmpegSWDecoder::setDefaultParallelContexts(1);
        const bool one = clipRound(options, &engineName, &oneFps, &oneReferenceFps);
        VxFFmpegSWDecoder::setDefaultParallelContexts(0);
        if (!one)
            return;
        const double ratio = referenceFps > 0 ? oursFps / referenceFps : 0;
        const double oneRatio = oneReferenceFps > 0 ? oneFps / oneReferenceFps : 0;
        std::printf("round %d: %s %s fps, ffmpeg -f null %s fps, ratio %s; one context %s fps, "
                    "ffmpeg %s fps, ratio %s\n",
            round, engineName.c_str(), fixed(oursFps, 1).c_str(), fixed(referenceFps, 1).c_str(),
            fixed(ratio, 3).c_str(), fixed(oneFps, 1).c_str(), fixed(oneReferenceFps, 1).c_str(),
            fixed(oneRatio, 3).c_str());
        ours.push_back(oursFps);
        reference.push_back(referenceFps);
        ratios.push_back(ratio);
        oneRatios.push_back(oneRatio);
        if (oneRatio > 0)
            poolGains.push_back(ratio / oneRatio);
    }
    const double ratio = BenchMeasure::median(ratios);
    verdicts.report("throughput 4K MJPEG: " + engineName + " "
            + fixed(BenchMeasure::median(ours), 1) + " fps vs ffmpeg "
            + fixed(BenchMeasure::median(reference), 1) + " fps, ratio (median) " + fixed(ratio, 3)
            + " (target >= 2.0); one context: ratio " + fixed(BenchMeasure::median(oneRatios), 3)
            + ", pool / one context " + fixed(BenchMeasure::median(poolGains), 2),
        ratio >= 2.0);
}

void throughputRtsp(
    const Options &options, const kx::test::RtspServerFixture &server, Verdicts &verdicts)
{
    std::printf("\n== Throughput, 1080p30 H.264 from the RTSP server, side by side ==\n");
    std::vector<double> ratios, cpuRatios;
    std::string engineName;
    for (int round = 1; round <= options.rounds; ++round) {
        ReferenceRun ffmpeg;
        std::unique_ptr<IBenchFrameSource> source = makeSource(options, rtspInput(server));
        std::string error;
        if (!ffmpeg.start({ "-i", server.url() }) || !source->start(&error)) {
            std::printf("could not start: %s\n", error.c_str());
            return;
        }
        engineName = source->name();
        // The window opens once both deliver pictures: a client that starts late would
        // otherwise be measured while it works off what the server queued for it meanwhile.
        const int64_t deadline = BenchMeasure::nowNs() + 20'000'000'000LL;
        bool oursDelivering = false;
        while (BenchMeasure::nowNs() < deadline
            && !(oursDelivering && !ffmpeg.progress().empty()
                && ffmpeg.progress().back().second > 0)) {
            const Consumed warm = consume(*source, BenchMeasure::nowNs() + 100'000'000LL, 1);
            oursDelivering = oursDelivering || !warm.progress.empty();
        }
        const int64_t from = BenchMeasure::nowNs() + int64_t(options.warmSeconds * 1e9);
        const int64_t to = from + int64_t((options.seconds - options.warmSeconds) * 1e9);
        // From here on the pictures are taken as the live view takes them (the engine's own
        // stream: woken on arrival, no wait; the parts: a 7 ms wait per 10 ms tick), so the
        // processor time is that of the program's own use.
        consume(*source, from, 7, 10);
        const double oursCpu0 = BenchMeasure::ownCpuSeconds();
        const double refCpu0 = ffmpeg.cpuSeconds();
        double oursFps = 0;
        double oursFrames = 0;
#ifdef KX_BENCH_HAVE_DC_RECV
        if (auto *engine = dynamic_cast<DcRecvFrameSource *>(source.get())) {
            const LiveViewRun run = takeAsTheLiveView(*engine, to, true);
            oursFps = run.picturesPerSecond;
            oursFrames = static_cast<double>(run.pictures);
        } else
#endif
        {
            const Consumed window = consume(*source, to, 7, 10);
            oursFps = BenchMeasure::rate(window.progress, from, to);
            oursFrames = static_cast<double>(window.progress.size());
        }
        const double oursCpu = BenchMeasure::ownCpuSeconds() - oursCpu0;
        const double refCpu = ffmpeg.cpuSeconds() - refCpu0;
        const BenchMeasure::Progress refProgress = ffmpeg.progress();
        ffmpeg.stop();
        source->stop();

        const double referenceFps = BenchMeasure::rate(refProgress, from, to);
        int64_t refFrames = 0;
        for (const auto &sample : refProgress) {
            if (sample.first >= from && sample.first <= to)
                refFrames = sample.second;
        }
        int64_t refFramesAtFrom = 0;
        for (const auto &sample : refProgress) {
            if (sample.first < from)
                refFramesAtFrom = sample.second;
        }
        const double refWindowFrames = static_cast<double>(refFrames - refFramesAtFrom);
        const double oursCpuPerFrame = oursFrames > 0 ? oursCpu / oursFrames : 0;
        const double refCpuPerFrame = refWindowFrames > 0 ? refCpu / refWindowFrames : 0;
        std::printf("round %d: %s %s fps (%s ms CPU/picture), ffmpeg -f null %s fps (%s ms "
                    "CPU/picture), ratio %s\n",
            round, engineName.c_str(), fixed(oursFps, 2).c_str(),
            fixed(oursCpuPerFrame * 1000, 2).c_str(), fixed(referenceFps, 2).c_str(),
            fixed(refCpuPerFrame * 1000, 2).c_str(),
            fixed(referenceFps > 0 ? oursFps / referenceFps : 0, 3).c_str());
        ratios.push_back(referenceFps > 0 ? oursFps / referenceFps : 0);
        if (oursCpuPerFrame > 0)
            cpuRatios.push_back(refCpuPerFrame / oursCpuPerFrame);
    }
    const double ratio = BenchMeasure::median(ratios);
    verdicts.report("throughput 1080p30 RTSP: " + engineName + " vs ffmpeg, ratio (median) "
            + fixed(ratio, 3) + " (target >= 0.95); CPU per picture ffmpeg/engine "
            + fixed(BenchMeasure::median(cpuRatios), 2),
        ratio >= 0.95);
}

// ---- Latency --------------------------------------------------------------------------------

// The reference for what the path adds to decoding: two bare condition-variable hand-overs in a
// row at the camera's rate, as the path hands a packet to the decoder thread and the picture to
// the taking thread. A source thread wakes every 1/30 s, notes the time and wakes a middle
// thread, which wakes a last one at once; each sleeps on its condition variable with the same
// bounds as the engine's decoder (200 ms) and the bench's taking thread (100 ms). Runs beside
// the stream, so both see the same machine at the same time.
class WakeChain
{
public:
    explicit WakeChain(int64_t untilNs)
        : untilNs_(untilNs)
    {
        middle_ = std::thread([this] { pass(first_, 200, &second_); });
        last_ = std::thread([this] { pass(second_, 100, nullptr); });
        source_ = std::thread([this] { beat(); });
    }
    ~WakeChain() { join(); }
    void join()
    {
        for (std::thread *thread : { &source_, &middle_, &last_ })
            if (thread->joinable())
                thread->join();
    }
    // From the source's note to each thread's wake-up, ms (after join()).
    const std::vector<double> &oneHopMs() const { return oneHopMs_; }
    const std::vector<double> &twoHopsMs() const { return twoHopsMs_; }

private:
    struct Stage
    {
        std::mutex mutex;
        std::condition_variable woken;
        int64_t sentNs = 0; // the source's note; 0: nothing waiting
        bool done = false;
    };

    void beat()
    {
        int64_t next = BenchMeasure::nowNs();
        while ((next += 33'333'333) < untilNs_) {
            std::this_thread::sleep_until(
                std::chrono::steady_clock::time_point(std::chrono::nanoseconds(next)));
            send(first_, BenchMeasure::nowNs());
        }
        finish(first_);
    }
    static void send(Stage &stage, int64_t sentNs)
    {
        {
            std::lock_guard<std::mutex> lock(stage.mutex);
            stage.sentNs = sentNs;
        }
        stage.woken.notify_one();
    }
    static void finish(Stage &stage)
    {
        {
            std::lock_guard<std::mutex> lock(stage.mutex);
            stage.done = true;
        }
        stage.woken.notify_one();
    }
    void pass(Stage &from, unsigned boundMs, Stage *to)
    {
        for (;;) {
            int64_t sent = 0;
            {
                std::unique_lock<std::mutex> lock(from.mutex);
                const auto deadline
                    = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
                from.woken.wait_until(lock, deadline, [&] { return from.sentNs || from.done; });
                if (!from.sentNs) {
                    if (from.done)
                        break;
                    continue;
                }
                sent = from.sentNs;
                from.sentNs = 0;
            }
            const double ms = static_cast<double>(BenchMeasure::nowNs() - sent) / 1e6;
            if (to) {
                oneHopMs_.push_back(ms);
                send(*to, sent);
            } else {
                twoHopsMs_.push_back(ms);
            }
        }
        if (to)
            finish(*to);
    }

    const int64_t untilNs_;
    Stage first_, second_;
    std::vector<double> oneHopMs_, twoHopsMs_;
    std::thread source_, middle_, last_;
};

void latency(const Options &options, const BenchInput &input, Verdicts &verdicts)
{
    std::printf("\n== Latency, %s: packet read to hand-out ==\n", input.label.c_str());
    PartsFrameSource source(input, true);
    std::string error;
    if (!source.start(&error)) {
        std::printf("could not start: %s\n", error.c_str());
        return;
    }
    const int64_t start = BenchMeasure::nowNs();
    const int64_t from = start + int64_t(options.warmSeconds * 1e9);
    const int64_t to = start + int64_t(options.seconds * 1e9);
    // Taken as soon as each picture is there: the taking thread sleeps until the push wakes it.
    consume(source, from, 100);
    WakeChain reference(to);
    const Consumed consumed = consume(source, to, 100, 0, true);
    reference.join();
    source.stop();
    const std::map<int64_t, int64_t> decodeNs = source.decodeTimesNs();

    std::vector<double> latencyMs, decodeMs, overheadMs;
    // The stages after reading: to the decoder thread, its live decode (wall and CPU time of
    // the thread), the live decode less the same packet's decode on its own, and from the list
    // to the hand-out.
    std::vector<double> toDecoderMs, liveDecodeMs, liveCpuMs, slowerMs, handOverMs;
    for (const IBenchFrameSource::Picture &picture : consumed.pictures) {
        int64_t readNs = 0;
        const auto decoded = decodeNs.find(picture.pts);
        if (picture.handoutNs < from || !source.readTimeOf(picture.pts, &readNs)
            || decoded == decodeNs.end())
            continue;
        const double latency = static_cast<double>(picture.handoutNs - readNs) / 1e6;
        const double decode = static_cast<double>(decoded->second) / 1e6;
        latencyMs.push_back(latency);
        decodeMs.push_back(decode);
        overheadMs.push_back(latency - decode);
        PartsFrameSource::Stages stages;
        if (source.stagesOf(picture.pts, &stages)) {
            const double live = static_cast<double>(stages.landedNs - stages.takenNs) / 1e6;
            toDecoderMs.push_back(static_cast<double>(stages.takenNs - readNs) / 1e6);
            liveDecodeMs.push_back(live);
            liveCpuMs.push_back(static_cast<double>(stages.landedCpuNs - stages.takenCpuNs) / 1e6);
            slowerMs.push_back(live - decode);
            handOverMs.push_back(static_cast<double>(picture.handoutNs - stages.landedNs) / 1e6);
        }
    }
    if (latencyMs.empty()) {
        std::printf("no picture could be matched to its packet\n");
        ++verdicts.failed;
        return;
    }
    const double p50 = BenchMeasure::percentile(latencyMs, 0.5);
    const double p99 = BenchMeasure::percentile(latencyMs, 0.99);
    const double d50 = BenchMeasure::percentile(decodeMs, 0.5);
    const double d99 = BenchMeasure::percentile(decodeMs, 0.99);
    std::printf("%zu pictures; latency p50 %s ms, p99 %s ms; own decode time p50 %s ms, p99 %s "
                "ms; latency minus decode p50 %s ms, p99 %s ms\n",
        latencyMs.size(), fixed(p50).c_str(), fixed(p99).c_str(), fixed(d50).c_str(),
        fixed(d99).c_str(), fixed(BenchMeasure::percentile(overheadMs, 0.5)).c_str(),
        fixed(BenchMeasure::percentile(overheadMs, 0.99)).c_str());
    // No target: the figures show what the path adds to decoding (list hand-overs, waits).
    std::printf("latency %s: p50 %s ms = %s x its decode time, p99 %s ms = %s x its decode "
                "time\n",
        input.label.c_str(), fixed(p50).c_str(), fixed(d50 > 0 ? p50 / d50 : 0).c_str(),
        fixed(p99).c_str(), fixed(d99 > 0 ? p99 / d99 : 0).c_str());
    if (!handOverMs.empty()) {
        const auto stage = [](const char *name, const std::vector<double> &values) {
            std::printf("  %-52s p50 %7s ms, p99 %7s ms, max %7s ms\n", name,
                fixed(BenchMeasure::percentile(values, 0.5), 3).c_str(),
                fixed(BenchMeasure::percentile(values, 0.99), 3).c_str(),
                fixed(BenchMeasure::percentile(values, 1.0), 3).c_str());
        };
        std::printf("  stages of %zu pictures:\n", handOverMs.size());
        stage("read -> the decoder thread takes the packet", toDecoderMs);
        stage("live decode, wall time", liveDecodeMs);
        stage("live decode, CPU time of the decoder thread", liveCpuMs);
        stage("live decode less the same packet's decode alone", slowerMs);
        stage("picture in the list -> handed out", handOverMs);
    }
    const double o99 = BenchMeasure::percentile(overheadMs, 0.99);
    const double r99 = BenchMeasure::percentile(reference.twoHopsMs(), 0.99);
    std::printf("  reference, bare condition-variable hand-overs at 30 Hz beside the stream "
                "(%zu): one p50 %s ms, p99 %s ms; two in a row p50 %s ms, p99 %s ms\n",
        reference.twoHopsMs().size(),
        fixed(BenchMeasure::percentile(reference.oneHopMs(), 0.5), 3).c_str(),
        fixed(BenchMeasure::percentile(reference.oneHopMs(), 0.99), 3).c_str(),
        fixed(BenchMeasure::percentile(reference.twoHopsMs(), 0.5), 3).c_str(), fixed(r99, 3).c_str());
    verdicts.report("latency " + input.label + ": latency minus decode p99 " + fixed(o99)
            + " ms (target <= 2 ms); two bare hand-overs p99 " + fixed(r99, 3) + " ms, ratio "
            + fixed(r99 > 0 ? o99 / r99 : 0),
        o99 <= 2.0);
    std::fflush(stdout);
}

// The 4K camera at 30 fps through DC_Recv, taken as soon as each picture is there: read (the
// engine's own note) to hand-out, against one picture's decode time; the pictures delivered
// against those sent; the sleeps of the whole process per picture.
void latencyEngine(const Options &options, Verdicts &verdicts)
{
#ifdef KX_BENCH_HAVE_DC_RECV
    std::printf("\n== Latency, 4K MJPEG camera at 30 fps through DC_Recv (%d cores) ==\n",
        VxFFmpegSWDecoder::availableCores());
    const std::vector<double> decodeMs = clipDecodeTimesMs(options.clip);
    DcRecvFrameSource source(clipInput(kPacedCamera));
    std::string error;
    if (decodeMs.empty() || !source.start(&error)) {
        std::printf("could not start: %s\n", decodeMs.empty() ? "clip unreadable" : error.c_str());
        ++verdicts.failed;
        return;
    }
    const int64_t start = BenchMeasure::nowNs();
    const int64_t from = start + int64_t(options.warmSeconds * 1e9);
    const int64_t to = start + int64_t(options.seconds * 1e9);
    consume(source, from, 100);
    const int64_t sleeps0 = BenchMeasure::ownSleeps();
    const Consumed consumed = consume(source, to, 100, 0, true);
    const int64_t sleeps = BenchMeasure::ownSleeps() - sleeps0;
    source.stop();

    std::vector<double> latencyMs;
    for (const IBenchFrameSource::Picture &picture : consumed.pictures) {
        if (picture.readNs > 0)
            latencyMs.push_back(static_cast<double>(picture.handoutNs - picture.readNs) / 1e6);
    }
    if (latencyMs.empty()) {
        std::printf("no picture carried its read time\n");
        ++verdicts.failed;
        return;
    }
    const double seconds = (to - from) / 1e9;
    const double fps = consumed.pictures.size() / seconds;
    const double p50 = BenchMeasure::percentile(latencyMs, 0.5);
    const double p99 = BenchMeasure::percentile(latencyMs, 0.99);
    const double d50 = BenchMeasure::percentile(decodeMs, 0.5);
    const double d99 = BenchMeasure::percentile(decodeMs, 0.99);
    const double perPicture = consumed.pictures.empty()
        ? 0
        : static_cast<double>(sleeps) / static_cast<double>(consumed.pictures.size());
    std::printf("%zu pictures in %s s (%s fps); latency p50 %s ms, p99 %s ms; one picture's "
                "decode p50 %s ms, p99 %s ms; %s sleeps of the process per picture\n",
        consumed.pictures.size(), fixed(seconds, 1).c_str(), fixed(fps, 1).c_str(),
        fixed(p50).c_str(), fixed(p99).c_str(), fixed(d50).c_str(), fixed(d99).c_str(),
        fixed(perPicture, 1).c_str());
    verdicts.report("latency 4K30 MJPEG: p99 " + fixed(p99) + " ms vs decode p99 " + fixed(d99)
            + " ms + 5 ms (target p99 <= decode + 5 ms), p50 " + fixed(p50)
            + " ms = " + fixed(d50 > 0 ? p50 / d50 : 0) + " x decode p50",
        p99 <= d99 + 5);
    verdicts.report(
        "rate 4K30 MJPEG: " + fixed(fps, 1) + " fps of 30 (target >= 29.5)", fps >= 29.5);
#else
    (void)options;
    (void)verdicts;
#endif
}

// The 4K camera taken as the live view takes it, then as it did before, on one stream. The share
// of wall time the taking thread spends inside captureVideo.
void liveView(const Options &options, Verdicts &verdicts)
{
#ifdef KX_BENCH_HAVE_DC_RECV
    std::printf("\n== Live view, 4K MJPEG camera at 30 fps: woken on arrival, no wait; against "
                "a 7 ms wait per 10 ms tick ==\n");
    DcRecvFrameSource source(clipInput(kPacedCamera));
    std::string error;
    if (!source.start(&error)) {
        std::printf("could not start: %s\n", error.c_str());
        ++verdicts.failed;
        return;
    }
    const int64_t start = BenchMeasure::nowNs();
    const int64_t runNs = int64_t((options.seconds - options.warmSeconds) * 1e9);
    consume(source, start + int64_t(options.warmSeconds * 1e9), 7, 10);
    const LiveViewRun now = takeAsTheLiveView(source, BenchMeasure::nowNs() + runNs, true);
    const LiveViewRun before = takeAsTheLiveView(source, BenchMeasure::nowNs() + runNs, false);
    source.stop();
    const auto line = [](const char *name, const LiveViewRun &run) {
        std::printf("%s: %lld ticks, %lld wake-ups, %lld pictures (%s fps); inside captureVideo "
                    "%s %% of wall time; %s sleeps of the process per picture\n",
            name, static_cast<long long>(run.ticks), static_cast<long long>(run.wakeUps),
            static_cast<long long>(run.pictures), fixed(run.picturesPerSecond, 1).c_str(),
            fixed(run.share * 100, 2).c_str(), fixed(run.sleepsPerPicture, 1).c_str());
    };
    line("woken on arrival", now);
    line("7 ms wait per tick", before);
    if (!now.waitedMs.empty())
        std::printf("a landed picture waited for the taking thread: p50 %s ms, p99 %s ms "
                    "(%zu of %lld pictures taken on a wake-up)\n",
            fixed(BenchMeasure::percentile(now.waitedMs, 0.5), 2).c_str(),
            fixed(BenchMeasure::percentile(now.waitedMs, 0.99), 2).c_str(), now.waitedMs.size(),
            static_cast<long long>(now.pictures));
    verdicts.report("live view 4K30: blocked in captureVideo " + fixed(now.share * 100, 2)
            + " % of wall time (target <= 5 %; before " + fixed(before.share * 100, 1) + " %), "
            + fixed(now.picturesPerSecond, 1) + " fps",
        now.share <= 0.05 && now.picturesPerSecond >= 29.0);
#else
    (void)options;
    (void)verdicts;
#endif
}

// ---- Memory ---------------------------------------------------------------------------------

void memory(const Options &options, const BenchInput &input, Verdicts &verdicts)
{
    std::printf("\n== Resident memory, %s for %s min ==\n", input.label.c_str(),
        fixed(options.minutes, 1).c_str());
    std::unique_ptr<IBenchFrameSource> source = makeSource(options, input);
    std::string error;
    if (!source->start(&error)) {
        std::printf("could not start: %s\n", error.c_str());
        return;
    }
#ifdef KX_BENCH_HAVE_DC_RECV
    auto *engine = dynamic_cast<DcRecvFrameSource *>(source.get());
#endif
    const int64_t start = BenchMeasure::nowNs();
    const int64_t end = start + int64_t(options.minutes * 60e9);
    std::vector<std::pair<double, int64_t>> samples; // (seconds, KiB)
    int64_t pictures = 0;
    int stills = 0;
    int64_t nextSample = start;
    int64_t nextTick = start;
    int64_t nextStill = start + 5'000'000'000LL;
    while (BenchMeasure::nowNs() < end) {
        // As the live view does: one tick every 10 ms asks for a picture with a 7 ms wait.
        nextTick += 10'000'000;
        const int64_t wait = nextTick - BenchMeasure::nowNs();
        if (wait > 0)
            BenchMeasure::sleepMs(static_cast<int>(wait / 1'000'000));
        IBenchFrameSource::Picture picture;
        const IBenchFrameSource::Result result = source->next(7, &picture);
        if (result == IBenchFrameSource::Ended) {
            std::printf("the stream ended after %s s\n",
                fixed((BenchMeasure::nowNs() - start) / 1e9, 1).c_str());
            break;
        }
        if (result == IBenchFrameSource::Delivered)
            ++pictures;
        const int64_t now = BenchMeasure::nowNs();
#ifdef KX_BENCH_HAVE_DC_RECV
        if (engine && now >= nextStill) {
            if (engine->captureStill(1000) > 0)
                ++stills;
            nextStill += 5'000'000'000LL;
        }
#else
        (void)nextStill;
#endif
        if (now >= nextSample) {
            samples.emplace_back((now - start) / 1e9, BenchMeasure::residentKiB());
            if (options.verbose && samples.size() % 10 == 0)
                std::printf("  %5.0f s  %s MiB\n", samples.back().first,
                    fixed(samples.back().second / 1024.0, 1).c_str());
            nextSample += 1'000'000'000LL;
        }
    }
    const double seconds = (BenchMeasure::nowNs() - start) / 1e9;
    source->stop();
    if (samples.size() < 8) {
        std::printf("too short a run to judge\n");
        ++verdicts.failed;
        return;
    }
    // Leave out the first tenth (at least 15 s): buffers and pools fill up then. Picture pools
    // keep growing by a whole picture now and then until they hold as many pictures as the
    // lists and the caller can keep at once; that ceiling is the flat line.
    const double warm = std::max(15.0, seconds / 10);
    std::vector<double> early, late;
    int64_t peak = 0, settled = 0;
    for (const auto &[at, kib] : samples) {
        if (at < warm)
            continue;
        if (!settled)
            settled = kib;
        peak = std::max(peak, kib);
        const double quarter = (seconds - warm) / 4;
        if (at < warm + quarter)
            early.push_back(static_cast<double>(kib));
        else if (at >= seconds - quarter)
            late.push_back(static_cast<double>(kib));
    }
    const double earlyMean = early.empty() ? 0 : BenchMeasure::median(early);
    const double lateMean = late.empty() ? earlyMean : BenchMeasure::median(late);
    std::printf("%s: %lld pictures (%s fps), %d stills; resident after warm-up %s MiB, peak %s "
                "MiB, last %s MiB\n",
        source->name().c_str(), static_cast<long long>(pictures),
        fixed(pictures / seconds, 1).c_str(), stills, fixed(settled / 1024.0, 1).c_str(),
        fixed(peak / 1024.0, 1).c_str(), fixed(samples.back().second / 1024.0, 1).c_str());
    const double growth = earlyMean > 0 ? lateMean / earlyMean : 0;
    // Least-squares slope of the resident size after the warm-up, in MiB per minute.
    double n = 0, sumT = 0, sumM = 0, sumTT = 0, sumTM = 0;
    for (const auto &[at, kib] : samples) {
        if (at < warm)
            continue;
        const double minutes = at / 60, mib = kib / 1024.0;
        n += 1;
        sumT += minutes;
        sumM += mib;
        sumTT += minutes * minutes;
        sumTM += minutes * mib;
    }
    const double denominator = n * sumTT - sumT * sumT;
    const double slope = denominator > 0 ? (n * sumTM - sumT * sumM) / denominator : 0;
    std::printf("resident size after warm-up grows by %s MiB per minute\n", fixed(slope).c_str());
    verdicts.report("memory " + input.label
            + ": resident last quarter / first quarter after warm-up = " + fixed(growth, 3)
            + ", peak / after warm-up = "
            + fixed(settled > 0 ? double(peak) / double(settled) : 0, 3)
            + " (flat: first ratio <= 1.05)",
        growth <= 1.05);
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parse(argc, argv, &options))
        return 2;
    QLoggingCategory::setFilterRules("kestrix.*.debug=false\nkestrix.*.info=false");
    // The library's own diagnostics ("leave decoder.", the hardware probe) are not wanted here;
    // --verbose 1 shows them.
    av_log_set_level(options.verbose ? AV_LOG_ERROR : AV_LOG_FATAL);
    kx::platform::installFfmpegLogHandler();
    if (!options.clip.empty() && !describeVirtualCameras(options)) {
        std::fprintf(
            stderr, "cannot write the virtual camera description in %s\n", options.workDir.c_str());
        return 2;
    }

    const bool all = options.only.empty();
    Verdicts verdicts;
    // The camera on the network: started only for the runs that read it, so that it takes no
    // processor time from the others.
    std::unique_ptr<kx::test::RtspServerFixture> server;
    const auto startServer = [&server]() -> bool {
        kx::test::RtspServerOptions serverOptions;
        serverOptions.width = 1920;
        serverOptions.height = 1080;
        serverOptions.fps = 30;
        serverOptions.keyFrameInterval = 30;
        serverOptions.audio = false;
        server = std::make_unique<kx::test::RtspServerFixture>(serverOptions);
        if (server->start())
            return true;
        std::fprintf(stderr, "the RTSP server did not start:\n%s\n", server->log().c_str());
        return false;
    };

    if (all || options.only == "throughput" || options.only == "throughput-clip")
        throughputClip(options, verdicts);
    if (all || options.only == "latency")
        latencyEngine(options, verdicts);
    if (all || options.only == "liveview")
        liveView(options, verdicts);
    if (options.only == "memory-4k") {
        BenchInput paced = clipInput(kPacedCamera);
        paced.label = "4K30 MJPEG camera";
        memory(options, paced, verdicts);
    }
    if (all || options.only == "throughput" || options.only == "throughput-rtsp"
        || options.only == "latency" || options.only == "memory") {
        if (!startServer())
            return 2;
    }
    if (all || options.only == "throughput" || options.only == "throughput-rtsp")
        throughputRtsp(options, *server, verdicts);
    if (all || options.only == "latency")
        latency(options, rtspInput(*server), verdicts);
    if (all || options.only == "memory")
        memory(options, rtspInput(*server), verdicts);

    std::printf("\n%d target(s) missed\n", verdicts.failed);
    return verdicts.failed == 0 ? 0 : 1;
}

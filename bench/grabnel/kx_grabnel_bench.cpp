// Grabnel's preview: a 1080p MJPEG virtual camera through the library's renderer pipeline into
// an (offscreen) video window. Prints the processor time per displayed picture against
// "ffmpeg -re -i clip -f null -" decoding the same clip at the same rate (target <= 1.1), the
// same against ffmpeg also converting each picture to BGRA as the preview must, the pictures
// drawn per picture delivered to the renderer (target 1.0), and where the time goes: each
// thread, and on the camera's thread reading, decoding, converting and handing the picture to
// the renderer. Both references run at the same time as the preview.
//
//   kx_grabnel_bench [--seconds N]     N seconds of measurement (default 60)

#include "BenchClipCamera.h"
#include "BenchMeasure.h"
#include "BenchTimedLink.h"
#include "GrabnelGlobals.h"
#include "GraphHelpers.h"
#include "ReferenceRun.h"
#include "RendererStage.h"
#include "fixtures/VirtualCameraFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

using namespace grabnel;
using kx::test::VirtualCameraFixture;

namespace {

// Runs the event loop until untilNs, sleeping while there is nothing to do (as the program's own
// loop does; a loop of processEvents calls would spin and count its own spinning).
void runEvents(int64_t untilNs)
{
    const int64_t leftMs = (untilNs - BenchMeasure::nowNs()) / 1'000'000;
    if (leftMs <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(int(leftMs), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules("kestrix.*.debug=false");
    const int seconds = benchSeconds(argc, argv);
    BenchClipCamera camera;
    if (!camera.start()) {
        std::fprintf(stderr, "could not write the clip\n");
        return 2;
    }
    const std::string &clip = camera.clip;

    QWidget owner;
    owner.resize(960, 540);
    owner.show();
    QObject notify;
    GetDirectXObject_VMR9(&notify, &owner);
    if (GetDirectXObjectSource() != 0 || ConnectFilters(g_pGraph, g_pSrcFilter, g_pVMR) != 0) {
        std::fprintf(stderr, "could not build the pipeline\n");
        return 2;
    }
    g_pVideoWindow = std::dynamic_pointer_cast<IVideoWindow>(g_pVMR);
    g_hwndVideoOwner = &owner;
    g_pVideoWindow->setOwner(&owner);
    auto renderer = std::dynamic_pointer_cast<RendererStage>(g_pVMR);
    // The pipeline put a decoder and a converter between the camera and the renderer; a timed
    // link after each stage tells them apart.
    const auto next
        = [](const std::shared_ptr<IGraphStage> &stage) -> std::shared_ptr<IGraphStage> {
        auto out = std::dynamic_pointer_cast<PipelinePin>(GetOutPin(stage, 0));
        auto in = out ? out->peer() : nullptr;
        return in ? in->stage() : nullptr;
    };
    const auto decoder = next(g_pSrcFilter);
    const auto converter = decoder ? next(decoder) : nullptr;
    const auto afterSource = std::make_shared<TimedLink>();
    const auto afterDecoder = std::make_shared<TimedLink>();
    const auto afterConverter = std::make_shared<TimedLink>();
    if (!converter || !insertLink(g_pSrcFilter, 0, afterSource, "After Source")
        || !insertLink(decoder, 0, afterDecoder, "After Decoder")
        || !insertLink(converter, 0, afterConverter, "After Converter")) {
        std::fprintf(stderr, "could not time the pipeline's stages\n");
        return 2;
    }

    const std::vector<std::string> input
        = { "-re", "-stream_loop", "-1", "-f", "mjpeg", "-framerate", "30", "-i", clip };
    ReferenceRun ffmpeg;
    ReferenceRun ffmpegBgra;
    auto bgraArgs = input;
    bgraArgs.insert(bgraArgs.end(), { "-pix_fmt", "bgra" });
    if (!ffmpeg.start(input) || !ffmpegBgra.start(bgraArgs)) {
        std::fprintf(stderr, "could not start ffmpeg\n");
        return 2;
    }
    StartPreviewVideo();
    // Warm up, then measure both over the same window.
    runEvents(BenchMeasure::nowNs() + 3'000'000'000LL);
    const double oursCpu0 = BenchMeasure::ownCpuSeconds();
    const auto threads0 = BenchMeasure::ownThreadsCpu();
    const double stage0[]
        = { afterSource->seconds, afterDecoder->seconds, afterConverter->seconds };
    const double refCpu0 = ffmpeg.cpuSeconds();
    const double bgraCpu0 = ffmpegBgra.cpuSeconds();
    const auto bgra0 = ffmpegBgra.progress();
    const int delivered0 = renderer->framesDelivered();
    int drawn0 = 0;
    GetFrameRate(&drawn0);
    const auto ref0 = ffmpeg.progress();
    runEvents(BenchMeasure::nowNs() + int64_t(seconds) * 1'000'000'000LL);
    const double oursCpu = BenchMeasure::ownCpuSeconds() - oursCpu0;
    const auto spentByThread = threadsSpentSince(threads0, BenchMeasure::ownThreadsCpu());
    const double stage[] = { afterSource->seconds - stage0[0], afterDecoder->seconds - stage0[1],
        afterConverter->seconds - stage0[2] };
    const double refCpu = ffmpeg.cpuSeconds() - refCpu0;
    const double bgraCpu = ffmpegBgra.cpuSeconds() - bgraCpu0;
    const auto bgra1 = ffmpegBgra.progress();
    const int delivered = renderer->framesDelivered() - delivered0;
    int drawn = 0;
    GetFrameRate(&drawn);
    drawn -= drawn0;
    const auto ref1 = ffmpeg.progress();
    ffmpeg.stop();
    ffmpegBgra.stop();
    ReleaseDirectXObject();

    const auto framesBetween
        = [](const BenchMeasure::Progress &from, const BenchMeasure::Progress &to) {
              return double(
                  (to.empty() ? 0 : to.back().second) - (from.empty() ? 0 : from.back().second));
          };
    const double refFrames = framesBetween(ref0, ref1);
    const double bgraFrames = framesBetween(bgra0, bgra1);
    const auto perPicture = [drawn](double cpu) { return drawn > 0 ? cpu / drawn : 0; };
    const double oursPerPicture = perPicture(oursCpu);
    const double refPerPicture = refFrames > 0 ? refCpu / refFrames : 0;
    const double bgraPerPicture = bgraFrames > 0 ? bgraCpu / bgraFrames : 0;
    std::printf("== Grabnel preview, 1080p30 MJPEG virtual camera, %d s ==\n", seconds);
    std::printf("pictures delivered %d, drawn %d: drawn per delivered %.3f (target 1.0)\n",
        delivered, drawn, delivered > 0 ? double(drawn) / delivered : 0.0);
    std::printf("CPU per displayed picture %.2f ms, ffmpeg -f null %.2f ms per picture: ratio %.2f "
                "(target <= 1.1)\n",
        oursPerPicture * 1000, refPerPicture * 1000,
        refPerPicture > 0 ? oursPerPicture / refPerPicture : 0.0);
    std::printf("  against ffmpeg -pix_fmt bgra -f null (decoding and converting) %.2f ms: "
                "ratio %.2f\n",
        bgraPerPicture * 1000, bgraPerPicture > 0 ? oursPerPicture / bgraPerPicture : 0.0);
    std::printf("where the time goes, ms per displayed picture:\n");
    for (const auto &[name, spent] : spentByThread)
        std::printf("  thread %-16s %8.3f\n", name.c_str(), perPicture(spent) * 1000);
    std::printf("  on the camera's thread: reading %.3f, decoding %.3f, converting to BGRA %.3f, "
                "handing to the renderer %.3f\n",
        perPicture(spentOn(spentByThread, "kx-camera") - stage[0]) * 1000,
        perPicture(stage[0] - stage[1]) * 1000, perPicture(stage[1] - stage[2]) * 1000,
        perPicture(stage[2]) * 1000);
    return 0;
}

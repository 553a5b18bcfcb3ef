// Grabnel's preview: a 1080p MJPEG virtual camera through the library's renderer pipeline into
// an (offscreen) video window. Prints the processor time per displayed picture against
// "ffmpeg -re -i clip -f null -" decoding the same clip at the same rate (target <= 1.1), and
// the pictures drawn per picture delivered to the renderer (target 1.0).
//
//   kx_grabnel_bench [--seconds N]     N seconds of measurement (default 60)

#include "BenchClipCamera.h"
#include "BenchMeasure.h"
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

    ReferenceRun ffmpeg;
    if (!ffmpeg.start(
            { "-re", "-stream_loop", "-1", "-f", "mjpeg", "-framerate", "30", "-i", clip })) {
        std::fprintf(stderr, "could not start ffmpeg\n");
        return 2;
    }
    StartPreviewVideo();
    // Warm up, then measure both over the same window.
    runEvents(BenchMeasure::nowNs() + 3'000'000'000LL);
    const double oursCpu0 = BenchMeasure::ownCpuSeconds();
    const double refCpu0 = ffmpeg.cpuSeconds();
    const int delivered0 = renderer->framesDelivered();
    int drawn0 = 0;
    GetFrameRate(&drawn0);
    const auto ref0 = ffmpeg.progress();
    runEvents(BenchMeasure::nowNs() + int64_t(seconds) * 1'000'000'000LL);
    const double oursCpu = BenchMeasure::ownCpuSeconds() - oursCpu0;
    const double refCpu = ffmpeg.cpuSeconds() - refCpu0;
    const int delivered = renderer->framesDelivered() - delivered0;
    int drawn = 0;
    GetFrameRate(&drawn);
    drawn -= drawn0;
    const auto ref1 = ffmpeg.progress();
    ffmpeg.stop();
    ReleaseDirectXObject();

    const double refFrames
        = double((ref1.empty() ? 0 : ref1.back().second) - (ref0.empty() ? 0 : ref0.back().second));
    const double oursPerPicture = drawn > 0 ? oursCpu / drawn : 0;
    const double refPerPicture = refFrames > 0 ? refCpu / refFrames : 0;
    std::printf("== Grabnel preview, 1080p30 MJPEG virtual camera, %d s ==\n", seconds);
    std::printf("pictures delivered %d, drawn %d: drawn per delivered %.3f (target 1.0)\n",
        delivered, drawn, delivered > 0 ? double(drawn) / delivered : 0.0);
    std::printf("CPU per displayed picture %.2f ms, ffmpeg -f null %.2f ms per picture: ratio %.2f "
                "(target <= 1.1)\n",
        oursPerPicture * 1000, refPerPicture * 1000,
        refPerPicture > 0 ? oursPerPicture / refPerPicture : 0.0);
    return 0;
}

// Grabnel's AVI recorder: a 1080p30 MJPEG virtual camera recorded as it comes (the camera's own
// JPEG pictures) into an AVI file. Prints the pictures in the file per picture the camera
// delivered (target 1.0, counted by ffprobe) and the processor time per recorded picture against
// "ffmpeg -re -i clip -c:v copy -f avi" writing the same clip with the same codec (target <= 1.2).
//
//   kx_grabnel_record_bench [--seconds N]     N seconds of recording (default 60)

#include "AviMuxStage.h"
#include "BenchClipCamera.h"
#include "BenchMeasure.h"
#include "GrabnelGlobals.h"
#include "GraphHelpers.h"
#include "PipelineStage.h"
#include "ReferenceRun.h"
#include "fixtures/VirtualCameraFixture.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <cstring>

using namespace grabnel;
using kx::test::VirtualCameraFixture;

namespace {

// Counts the pictures the tee hands to its other output: what the camera delivered.
class CountingStage : public PipelineStage
{
public:
    CountingStage()
        : PipelineStage("counter", 1, 0)
    { }
    bool accepts(int input, const MediaType &type) const override
    {
        return input == 0 && type.kind == MediaType::Kind::Packet;
    }
    MediaType outputType(int) const override { return MediaType(); }
    void receive(int, const MediaSample &) override { ++count; }
    std::atomic<int64_t> count { 0 };
};

int framesInFile(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe",
        { "-v", "error", "-count_packets", "-select_streams", "v:0", "-show_entries",
            "stream=nb_read_packets", "-of", "csv=p=0", path });
    if (!ffprobe.waitForFinished(120000))
        return -1;
    return ffprobe.readAllStandardOutput().trimmed().toInt();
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
    QTemporaryDir &work = camera.work;
    const std::string &clip = camera.clip;
    QObject notify;
    GetDirectXObject(&notify, nullptr);
    auto counter = std::make_shared<CountingStage>();
    if (GetDirectXObjectSource() != 0 || ConnectFilters(g_pGraph, g_pSrcFilter, g_pSmartTee) != 0
        || g_pGraph->addStage(counter, "Counter") != 0
        || ConnectFilters(g_pGraph, GetOutPin(g_pSmartTee, 1), counter) != 0) {
        std::fprintf(stderr, "could not build the pipeline\n");
        return 2;
    }

    const QString ours = work.filePath("grabnel.avi");
    const QString reference = work.filePath("ffmpeg.avi");
    ReferenceRun ffmpeg;
    // The reference writes the AVI; its null output copies too, so it decodes nothing.
    if (!ffmpeg.start({ "-re", "-stream_loop", "-1", "-f", "mjpeg", "-framerate", "30", "-i", clip,
            "-c:v", "copy", "-f", "avi", reference.toStdString(), "-c:v", "copy" })) {
        std::fprintf(stderr, "could not start ffmpeg\n");
        return 2;
    }
    const double oursCpu0 = BenchMeasure::ownCpuSeconds();
    const double refCpu0 = ffmpeg.cpuSeconds();
    const auto ref0 = ffmpeg.progress();
    if (StartCaptureVideo(ours.toStdWString().c_str(), nullptr, nullptr) != 0) {
        std::fprintf(stderr, "could not start the recording\n");
        return 2;
    }
    const int64_t untilNs = BenchMeasure::nowNs() + int64_t(seconds) * 1'000'000'000LL;
    while (BenchMeasure::nowNs() < untilNs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    StopPreviewVideo();
    StopCaptureVideo();
    const double oursCpu = BenchMeasure::ownCpuSeconds() - oursCpu0;
    const double refCpu = ffmpeg.cpuSeconds() - refCpu0;
    const auto ref1 = ffmpeg.progress();
    ffmpeg.stop();
    const int64_t delivered = counter->count;
    ReleaseDirectXObject();

    const int inFile = framesInFile(ours);
    const double refFrames
        = double((ref1.empty() ? 0 : ref1.back().second) - (ref0.empty() ? 0 : ref0.back().second));
    const double oursPerFrame = inFile > 0 ? oursCpu / inFile : 0;
    const double refPerFrame = refFrames > 0 ? refCpu / refFrames : 0;
    std::printf("== Grabnel AVI recorder, 1080p30 MJPEG virtual camera, %d s ==\n", seconds);
    std::printf("pictures delivered %lld, in the file %d: per delivered %.3f (target 1.0)\n",
        static_cast<long long>(delivered), inFile,
        delivered > 0 ? double(inFile) / double(delivered) : 0.0);
    std::printf("CPU per recorded picture %.3f ms, ffmpeg -c:v copy -f avi %.3f ms per picture: "
                "ratio %.2f (target <= 1.2)\n",
        oursPerFrame * 1000, refPerFrame * 1000,
        refPerFrame > 0 ? oursPerFrame / refPerFrame : 0.0);
    return 0;
}

// Grabnel's AVI recorder: a 1080p30 MJPEG virtual camera shown in the preview (the chain of
// InitializePreviewVideo_SetStreamFormat_Simple: tee, decompressor, still grabber, renderer and
// its window) while its own JPEG pictures are recorded as they come into an AVI file. Prints
//  - the pictures in the file per picture the camera delivered (target 1.0, counted by ffprobe);
//  - the processor time of the whole process per recorded picture against
//    "ffmpeg -re -i clip -c:v copy -f avi" writing the same clip with the same codec;
//  - the same against ffmpeg also decoding each picture into BGRA, as the preview must
//    (target <= 1.2);
//  - the recording branch's own time per picture (tee output to the file) against the copy, and
//    with the reading of the camera added, the recorder's own work against the copy (target
//    <= 1.2): the copy reads and writes, the preview beside the recorder is not its work;
//  - where the time goes: each thread of the process, and on the camera's thread the preview
//    chain, the recording branch and the reading of the camera.
//
//   kx_grabnel_record_bench [--seconds N]     N seconds of recording (default 60)

#include "BenchClipCamera.h"
#include "BenchMeasure.h"
#include "BenchTimedLink.h"
#include "GrabnelGlobals.h"
#include "GraphHelpers.h"
#include "ReferenceRun.h"

#include <QApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace grabnel;

namespace {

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

// Runs the event loop for ms milliseconds, sleeping while there is nothing to do.
void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Reference
{
    ReferenceRun run;
    double cpu0 = 0;
    int64_t frames0 = 0;
    double cpu = 0;
    double frames = 0;

    static int64_t lastFrames(const BenchMeasure::Progress &progress)
    {
        return progress.empty() ? 0 : progress.back().second;
    }
    void begin()
    {
        cpu0 = run.cpuSeconds();
        frames0 = lastFrames(run.progress());
    }
    void end()
    {
        cpu = run.cpuSeconds() - cpu0;
        frames = double(lastFrames(run.progress()) - frames0);
        run.stop();
    }
    double perFrame() const { return frames > 0 ? cpu / frames : 0; }
};

double ratio(double ours, double reference)
{
    return reference > 0 ? ours / reference : 0.0;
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

    QWidget owner;
    owner.resize(960, 540);
    owner.show();
    QObject notify;
    GetDirectXObject(&notify, &owner);
    UninitializePreviewVideo(); // arms the build
    const auto intoTee = std::make_shared<TimedLink>();
    const auto intoPreview = std::make_shared<TimedLink>();
    if (InitializePreviewVideo_SetStreamFormat_Simple(0, 100, nullptr, &owner) != 0
        || !insertLink(g_pSrcFilter, 0, intoTee, "Into Tee")
        || !insertLink(g_pSmartTee, 1, intoPreview, "Into Preview")) {
        std::fprintf(stderr, "could not build the pipeline\n");
        return 2;
    }

    const QString ours = work.filePath("grabnel.avi");
    const std::vector<std::string> input
        = { "-re", "-stream_loop", "-1", "-f", "mjpeg", "-framerate", "30", "-i", clip };
    // The copy writes the AVI; its null output copies too, so it decodes nothing. The display
    // reference writes the same AVI and decodes every picture into BGRA beside it.
    Reference copy;
    Reference display;
    auto copyArgs = input;
    copyArgs.insert(copyArgs.end(),
        { "-c:v", "copy", "-f", "avi", work.filePath("copy.avi").toStdString(), "-c:v", "copy" });
    auto displayArgs = input;
    displayArgs.insert(displayArgs.end(),
        { "-map", "0:v", "-c:v", "copy", "-f", "avi", work.filePath("display.avi").toStdString(),
            "-map", "0:v", "-pix_fmt", "bgra" });
    if (!copy.run.start(copyArgs) || !display.run.start(displayArgs)) {
        std::fprintf(stderr, "could not start ffmpeg\n");
        return 2;
    }
    const double oursCpu0 = BenchMeasure::ownCpuSeconds();
    const auto threads0 = BenchMeasure::ownThreadsCpu();
    copy.begin();
    display.begin();
    // The pipeline runs from here: every picture the camera delivers goes to the file.
    if (StartCaptureVideo(ours.toStdWString().c_str(), nullptr, nullptr) != 0) {
        std::fprintf(stderr, "could not start the recording\n");
        return 2;
    }
    runEventsFor(seconds * 1000);
    // The camera's thread ends with the pipeline: its time is taken before.
    const auto threads = BenchMeasure::ownThreadsCpu();
    StopPreviewVideo();
    StopCaptureVideo();
    const double oursCpu = BenchMeasure::ownCpuSeconds() - oursCpu0;
    copy.end();
    display.end();
    const int64_t delivered = intoTee->count;
    const double teeCpu = intoTee->seconds;
    const double previewCpu = intoPreview->seconds;
    ReleaseDirectXObject();

    const int inFile = framesInFile(ours);
    const double pictures = inFile > 0 ? double(inFile) : 0;
    const auto perPicture = [pictures](double cpu) { return pictures > 0 ? cpu / pictures : 0; };
    const double oursPerPicture = perPicture(oursCpu);
    const double recordingPerPicture = perPicture(teeCpu - previewCpu);
    std::printf(
        "== Grabnel AVI recorder beside the preview, 1080p30 MJPEG virtual camera, %d s ==\n",
        seconds);
    std::printf("pictures delivered %lld, in the file %d: per delivered %.3f (target 1.0)\n",
        static_cast<long long>(delivered), inFile,
        delivered > 0 ? double(inFile) / double(delivered) : 0.0);
    std::printf("CPU per recorded picture, whole process %.3f ms; ffmpeg -c:v copy -f avi %.3f ms: "
                "ratio %.2f (the copy decodes and draws nothing)\n",
        oursPerPicture * 1000, copy.perFrame() * 1000, ratio(oursPerPicture, copy.perFrame()));
    std::printf("  against ffmpeg copying into AVI and decoding to BGRA beside it %.3f ms: "
                "ratio %.2f (target <= 1.2)\n",
        display.perFrame() * 1000, ratio(oursPerPicture, display.perFrame()));
    std::printf("  recording branch alone (tee output to file) %.3f ms: ratio %.2f against the "
                "copy\n",
        recordingPerPicture * 1000, ratio(recordingPerPicture, copy.perFrame()));
    const auto spentByThread = threadsSpentSince(threads0, threads);
    const double cameraThread = spentOn(spentByThread, "kx-camera");
    // What the copy does: read the camera's pictures and write them into the file.
    const double readingPerPicture = perPicture(cameraThread - teeCpu);
    const double recorderPerPicture = readingPerPicture + recordingPerPicture;
    std::printf("  the recorder's own work (reading the camera and the recording branch) %.3f ms: "
                "ratio %.2f against the copy (target <= 1.2)\n",
        recorderPerPicture * 1000, ratio(recorderPerPicture, copy.perFrame()));
    std::printf("where the time goes, ms per recorded picture:\n");
    for (const auto &[name, spent] : spentByThread)
        std::printf("  thread %-16s %8.3f\n", name.c_str(), perPicture(spent) * 1000);
    std::printf("  on the camera's thread: reading the camera %.3f, preview chain %.3f, "
                "recording branch %.3f\n",
        readingPerPicture * 1000, perPicture(previewCpu) * 1000, recordingPerPicture * 1000);
    return 0;
}

// Benchmark of the live view (a program, not a test):
//
// 1. Drawing cost: CPU time per displayed 1080p and 4K frame on the software path (conversion,
//    scaling and painting of the video surface at the main window's picture size) against a
//    bare libswscale conversion of the same frames to the same size, as a ratio.
// 2. Fluency: frames shown per frames decoded while the renderer draws a live 30 fps network
//    camera (the test RTSP server) for a while (default 60 s); the target is none dropped.
//
//     kx_liveview_bench [--seconds N] [--frames N] [--width W --height H] [--skip-live]
//                       [--opengl]
//
// --opengl draws the live part with OpenGL where a context can be had (run it on a display,
// QT_QPA_PLATFORM=xcb); the drawing-cost part always measures the software path.
#include "DC_Recv.h"
#include "fixtures/RtspServerFixture.h"
#include "liveview/ILiveFrameSource.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/videoThread_D3d.h"
#include "platform/Log.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A planar picture with content that changes from frame to frame.
struct SyntheticFrame
{
    std::vector<uint8_t> planes[3];
    DC_Video_Frame frame;

    SyntheticFrame(int width, int height, int format, int seed)
    {
        const bool is422 = format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUV422P;
        const int chromaWidth = (width + 1) / 2;
        const int chromaHeight = is422 ? height : (height + 1) / 2;
        const int widths[3] = { width, chromaWidth, chromaWidth };
        const int heights[3] = { height, chromaHeight, chromaHeight };
        for (int p = 0; p < 3; ++p) {
            const int stride = (widths[p] + 63) & ~63; // decoders align rows
            planes[p].resize(size_t(stride) * heights[p]);
            for (int y = 0; y < heights[p]; ++y)
                for (int x = 0; x < widths[p]; ++x)
                    planes[p][size_t(y) * stride + x]
                        = uint8_t((x * (p + 1) + y * (3 - p) + seed * 7) & 0xff);
            frame.data[p] = planes[p].data();
            frame.linesize[p] = stride;
        }
        frame.width = width;
        frame.height = height;
        frame.format = format;
    }
};

struct DrawCost
{
    double surfaceMsPerFrame = 0;
    double swscaleMsPerFrame = 0;
};

AVPixelFormat videoRangeTwin(int format)
{
    if (format == AV_PIX_FMT_YUVJ420P)
        return AV_PIX_FMT_YUV420P;
    if (format == AV_PIX_FMT_YUVJ422P)
        return AV_PIX_FMT_YUV422P;
    return AVPixelFormat(format);
}

DrawCost measureDrawing(int width, int height, int format, int frames)
{
    std::vector<SyntheticFrame> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.emplace_back(width, height, format, i);

    // The surface at the size of the main window's picture area (1022 x 575).
    LiveVideoWidget surface(nullptr, LiveVideoWidget::RenderPath::Software);
    surface.resize(1022, 575);
    surface.show();
    QCoreApplication::processEvents();
    surface.presentFrame(pictures[0].frame); // first allocations outside the measurement
    surface.repaint();

    DrawCost cost;
    double start = threadCpuSeconds();
    for (int i = 0; i < frames; ++i) {
        surface.presentFrame(pictures[size_t(i) % pictures.size()].frame);
        surface.repaint(); // painted now, as the event loop would
    }
    cost.surfaceMsPerFrame = (threadCpuSeconds() - start) * 1000.0 / frames;

    // The reference: the same frames converted and scaled to the same size, nothing else.
    const QRect target = LiveVideoWidget::letterbox(surface.size(), QSize(width, height));
    const bool full = format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P;
    SwsContext *sws = sws_getContext(width, height, videoRangeTwin(format), target.width(),
        target.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    sws_setColorspaceDetails(sws, sws_getCoefficients(SWS_CS_ITU601), full ? 1 : 0,
        sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    std::vector<uint8_t> rgb(size_t(target.width()) * target.height() * 4);
    uint8_t *destination[4] = { rgb.data() };
    int stride[4] = { target.width() * 4 };
    sws_scale(
        sws, pictures[0].frame.data, pictures[0].frame.linesize, 0, height, destination, stride);
    start = threadCpuSeconds();
    for (int i = 0; i < frames; ++i) {
        const DC_Video_Frame &f = pictures[size_t(i) % pictures.size()].frame;
        sws_scale(sws, f.data, f.linesize, 0, height, destination, stride);
    }
    cost.swscaleMsPerFrame = (threadCpuSeconds() - start) * 1000.0 / frames;
    sws_freeContext(sws);
    return cost;
}

// The stream of a DC_Recv, noting the time stamp of every picture handed to the renderer.
class NotingSource : public ILiveFrameSource
{
public:
    explicit NotingSource(DC_Recv *recv)
        : recv_(recv)
    { }
    DC_Error_Type captureVideo(DC_Video_Frame *frame, unsigned timeoutMs) override
    {
        const DC_Error_Type result = recv_->captureVideo(frame, timeoutMs);
        ++ticks;
        if (result == DC_Success)
            times.push_back(frame->time);
        else if (result == DC_Timeout)
            ++timeouts;
        return result;
    }
    void freeVideo(DC_Video_Frame *frame) override { recv_->freeVideo(frame); }

    std::vector<double> times;
    long ticks = 0;
    long timeouts = 0;

private:
    DC_Recv *recv_;
};

int measureFluency(int seconds, int width, int height, LiveVideoWidget::RenderPath path)
{
    kx::test::RtspServerOptions options;
    options.audio = false;
    options.width = width;
    options.height = height;
    options.fps = 30;
    kx::test::RtspServerFixture server(options);
    if (!server.start()) {
        std::fprintf(stderr, "the RTSP server did not start:\n%s\n", server.log().c_str());
        return 1;
    }
    std::string address = "127.0.0.1";
    DC_NameBuffer addressCell { address.data(), int(address.size() + 1) };
    DC_RenderTarget renderTarget;
    DC_StreamContext context;
    context.renderTarget = &renderTarget;
    DC_CaptureFormats formats;
    formats.sourceType = 1;
    formats.networkAddress = &addressCell;
    formats.streamContext = &context;
    formats.port = std::to_string(server.port());
    DC_Recv recv(formats);
    bool audio = false;
    if (!recv.initialize(&audio)) {
        std::fprintf(stderr, "the stream did not open\n");
        return 1;
    }

    LiveVideoWidget surface(nullptr, path);
    surface.resize(1022, 575);
    surface.show();
    NotingSource source(&recv);
    videoThread_D3d renderer(nullptr, &surface);
    renderer.setFrameSource(&source);
    const double cpuStart = threadCpuSeconds();
    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    QApplication::exec();
    const double cpu = threadCpuSeconds() - cpuStart;
    renderer.stopRender();

    if (source.times.size() < 2) {
        std::fprintf(stderr, "no pictures arrived\n");
        return 1;
    }
    // Every picture the stream carried between the first and the last one shown counts as
    // decoded; one missing from the shown list was dropped on the way.
    const double span = source.times.back() - source.times.front();
    const long decoded = std::lround(span * options.fps) + 1;
    const long shown = long(source.times.size());
    long largestGapFrames = 0;
    for (size_t i = 1; i < source.times.size(); ++i)
        largestGapFrames = std::max(largestGapFrames,
            std::lround((source.times[i] - source.times[i - 1]) * options.fps) - 1);
    std::printf("fluency, %dx%d at 30 fps for %d s, drawn %s:\n", width, height, seconds,
        surface.renderPath() == LiveVideoWidget::RenderPath::OpenGL ? "with OpenGL"
                                                                    : "in software");
    std::printf("  frames shown %ld, frames decoded %ld, ratio %.4f (target 1.0000)\n", shown,
        decoded, double(shown) / double(decoded));
    std::printf("  most frames missing in a row %ld; ticks %ld, of which empty %ld\n",
        largestGapFrames, source.ticks, source.timeouts);
    std::printf("  GUI thread CPU %.1f %% of one core\n", 100.0 * cpu / seconds);
    return 0;
}

int intOption(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

bool flag(int argc, char **argv, const char *name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1"); // offscreen stays a platform without OpenGL
    QLoggingCategory::setFilterRules(QStringLiteral("kestrix.*.debug=false"));
    QApplication app(argc, argv);
    kx::platform::installFfmpegLogHandler();

    const int frames = intOption(argc, argv, "--frames", 120);
    std::printf("drawing cost on the software path, surface 1022x575, %d frames each:\n", frames);
    std::printf("  %-22s %12s %12s %8s\n", "frames", "surface ms", "swscale ms", "ratio");
    struct Case
    {
        const char *name;
        int width, height, format;
    } cases[] = {
        { "1080p yuv420p (H.264)", 1920, 1080, AV_PIX_FMT_YUV420P },
        { "1080p yuvj422p (MJPEG)", 1920, 1080, AV_PIX_FMT_YUVJ422P },
        { "4K yuv420p (H.264)", 3840, 2160, AV_PIX_FMT_YUV420P },
        { "4K yuvj422p (MJPEG)", 3840, 2160, AV_PIX_FMT_YUVJ422P },
    };
    for (const auto &c : cases) {
        const DrawCost cost = measureDrawing(c.width, c.height, c.format, frames);
        std::printf("  %-22s %12.3f %12.3f %8.2f\n", c.name, cost.surfaceMsPerFrame,
            cost.swscaleMsPerFrame, cost.surfaceMsPerFrame / cost.swscaleMsPerFrame);
    }

    if (flag(argc, argv, "--skip-live"))
        return 0;
    const auto path = flag(argc, argv, "--opengl")
        ? LiveVideoWidget::choosePath("opengl", LiveVideoWidget::openGLUsable())
        : LiveVideoWidget::RenderPath::Software;
    return measureFluency(intOption(argc, argv, "--seconds", 60),
        intOption(argc, argv, "--width", 1920), intOption(argc, argv, "--height", 1080), path);
}

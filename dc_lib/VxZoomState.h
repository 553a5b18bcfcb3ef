#pragma once

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

struct AVBufferPool;
class VxSwsConverter;

namespace cv {
class Mat;
}

// Digital zoom of a running stream: enlarges a region of each decoded picture to the full
// picture size, in 301 factors from 1.00 to 16.00, and moves that region around.
//
// Threads. The GUI thread writes commands (setCommand, home, reset) while the video decode
// thread zooms pictures (apply). Both sides may call at any time; the command is an atomic and
// the zoom geometry is guarded by one mutex held only for the few integer operations of a
// step, never during a conversion. A command change takes effect at the next picture.
//
// Lifetime of zoomed pictures. Every zoomed picture gets its own reference-counted buffer from
// a small pool (AVBufferPool). A picture handed out stays valid and unchanged after later
// pictures are zoomed, after reset(), and after this object is destroyed: the pool lives until
// its last buffer is released.
//
// How a decoder uses it, per decoded picture while zoom is enabled:
//
//     if (zoomEnabled && zoomState) zoomState->applyInPlace(frame);
//
// or, when the decoder wants to keep the unzoomed picture around:
//
//     AVFrame *zoomed = av_frame_alloc();
//     if (zoomState->apply(frame, zoomed))
//         useZoomedPicture(zoomed);  // a reference of its own, independent of frame
//     av_frame_free(&zoomed);
//
// A picture the zoom cannot handle (a hardware surface, a failed conversion or allocation) is
// left untouched and apply() returns false: the decoder hands it on unzoomed.
//
// DC_Recv maps its members onto this class:
//     setDigitalZoomIn / Out / Stop / MoveLeft / Right / Up / Down -> setCommand(VxZoomState::...)
//     setDigitalZoomHome                                           -> home()
//     setIsEnableDigitalZoom(false) while the stream runs           -> reset()
class VxZoomState
{
public:
    enum Command : int {
        Stop = 0,
        ZoomIn = 1,
        ZoomOut = 2,
        MoveLeft = 3,
        MoveRight = 4,
        MoveUp = 5,
        MoveDown = 6,
    };

    static constexpr int kFactorCount = 301;

    // The crop state after the last zoom step (or after construction, home or reset).
    struct Geometry
    {
        int index = 0;
        float factor = 1.0f;
        int centreX = 0;
        int centreY = 0;
        int cropX = 0;
        int cropY = 0;
        int cropWidth = 960;
        int cropHeight = 540;
        int halfMarginX = 0;
        int halfMarginY = 0;
        int moveCountX = 0;
        int moveCountY = 0;
        int sourceWidth = 0;
        int sourceHeight = 0;
    };

    VxZoomState();
    ~VxZoomState();
    VxZoomState(const VxZoomState &) = delete;
    VxZoomState &operator=(const VxZoomState &) = delete;

    // Factor of table entry k (0 .. kFactorCount - 1): (100 + 5 k) / 100.
    static float factorAt(int index);

    // GUI side. A command stays in force until another one replaces it; values outside
    // Stop .. MoveDown are stored and act like Stop.
    void setCommand(int command);
    int command() const;
    // Recentres the crop at the next picture and keeps the factor.
    void home();
    // Back to factor 1.00, centred (used when zoom is switched off while the stream runs).
    void reset();

    // Decode side. Zooms in into out, which must be an empty frame: on success out holds a new
    // reference-counted picture of in's width and height in full-range planar YUV 4:2:0
    // (AV_PIX_FMT_YUVJ420P) with in's properties (timestamps, sample aspect ratio, ...) copied,
    // and the call returns true. Software pixel formats of any size are accepted; the
    // converters follow a change of size or format. Advances the zoom by the current command
    // once per call. On false out is left empty.
    bool apply(const AVFrame *in, AVFrame *out);
    // The same, replacing frame's own picture by the zoomed one (its old buffers are released).
    bool applyInPlace(AVFrame *frame);

    // One zoom step for a source of width x height without touching pixels (apply() runs it
    // for each picture). Returns the resulting crop.
    Geometry step(int width, int height);

    Geometry geometry() const;

private:
    bool convertToBgr(const AVFrame *in);
    bool ensureOutputPool(int width, int height);

    std::atomic<int> command_ { Stop };

    mutable std::mutex geometryMutex_;
    Geometry geometry_;

    // Decode thread only.
    std::unique_ptr<VxSwsConverter> toBgr_;
    std::unique_ptr<VxSwsConverter> toYuv_;
    std::unique_ptr<cv::Mat> bgr_;
    std::unique_ptr<cv::Mat> zoomed_;
    AVBufferPool *pool_ = nullptr;
    AVFrame *work_ = nullptr;
    int poolWidth_ = 0;
    int poolHeight_ = 0;
};

/*
 * Applies digital zoom and panning to decoded pictures. apply converts a frame to BGR, lets step
 * advance the crop region by the current command, scales that region back to the full size and
 * writes it as full-range YUV 4:2:0 into a pooled buffer. Only the geometry is guarded by the
 * mutex; the converters, pictures and pool are not, so one thread at a time may run apply or
 * applyInPlace. The command, home, reset and geometry calls touch none of those.
 */
#include "VxZoomState.h"

#include "VxSwsConverter.h"
#include "platform/Log.h"

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Move step in source pixels for the integer part 1 .. 16 of the factor.
constexpr int kMoveStep[16] = { 5, 5, 5, 5, 10, 10, 10, 15, 15, 15, 20, 20, 20, 20, 20, 20 };

// Plane alignment of zoomed pictures.
constexpr int kPlaneAlign = 32;
// Bytes after the last plane, so that SIMD readers of a zoomed picture may read past its end
// as they do on FFmpeg's own buffers.
constexpr size_t kTailPadding = 64;

int nearest(float value)
{
    return static_cast<int>(std::lround(value));
}

// Frames in a hardware format do not carry ordinary pixel planes that the scaler could read. An
// unknown format has no descriptor and is refused too.
bool isSoftwareFormat(int format)
{
    const AVPixFmtDescriptor *descriptor = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(format));
    return descriptor && !(descriptor->flags & AV_PIX_FMT_FLAG_HWACCEL);
}

} // namespace

// The frame allocation can fail and leave work_ null, which applyInPlace checks before use.
VxZoomState::VxZoomState()
    : toBgr_(std::make_unique<VxSwsConverter>())
    , toYuv_(std::make_unique<VxSwsConverter>())
    , bgr_(std::make_unique<cv::Mat>())
    , zoomed_(std::make_unique<cv::Mat>())
    , work_(av_frame_alloc())
{ }

VxZoomState::~VxZoomState()
{
    av_frame_free(&work_);
    // Pictures still out keep the pool alive; it goes with the last of them.
    av_buffer_pool_uninit(&pool_);
}

float VxZoomState::factorAt(int index)
{
    // Index 0 gives 1.00 and index 21 gives 205 / 100 = 2.05. Computing from the index avoids the
    // rounding drift of repeatedly adding 0.05.
    index = std::clamp(index, 0, kFactorCount - 1);
    return static_cast<float>(100 + 5 * index) / 100.0f;
}

void VxZoomState::setCommand(int command)
{
    // The command stays in force until replaced: step acts on it once per picture, so a zoom or
    // move goes on until Stop is set.
    command_.store(command);
}

int VxZoomState::command() const
{
    return command_.load();
}

// Keeps the zoom factor. With both move counts at 0 the next step puts the crop region back in the
// centre.
void VxZoomState::home()
{
    std::lock_guard<std::mutex> lock(geometryMutex_);
    geometry_.moveCountX = geometry_.moveCountY = 0;
    geometry_.halfMarginX = geometry_.halfMarginY = 0;
}

// Leaves the command alone, so a zoom command still set starts again from index 0 at the next
// picture.
void VxZoomState::reset()
{
    std::lock_guard<std::mutex> lock(geometryMutex_);
    geometry_.index = 0;
    geometry_.factor = 1.0f;
    geometry_.moveCountX = geometry_.moveCountY = 0;
    geometry_.halfMarginX = geometry_.halfMarginY = 0;
}

VxZoomState::Geometry VxZoomState::geometry() const
{
    std::lock_guard<std::mutex> lock(geometryMutex_);
    return geometry_;
}

VxZoomState::Geometry VxZoomState::step(int width, int height)
{
    // Read once, so the zoom part and the move part below act on the same command even if another
    // thread changes it meanwhile.
    const int command = command_.load();
    std::lock_guard<std::mutex> lock(geometryMutex_);
    Geometry &g = geometry_;
    if (width <= 0 || height <= 0)
        return g;
    g.sourceWidth = width;
    g.sourceHeight = height;

    if (command != Stop) {
        if (command == ZoomIn)
            g.index = std::min(g.index + 1, kFactorCount - 1);
        else if (command == ZoomOut)
            g.index = std::max(g.index - 1, 0);
        const float factor = factorAt(g.index);
        if (factor != g.factor)
            qCDebug(kxCamrion, "scale_factor = %f ", static_cast<double>(factor));
        g.factor = factor;
    }

    const int halfWidth = width / 2;
    const int halfHeight = height / 2;
    // Left edge of a centred region: for width 1920 and factor 1.5 it is 960 - 640 = 320, with a
    // crop width of 1280.
    g.centreX = std::max(0, halfWidth - nearest(static_cast<float>(halfWidth) / g.factor));
    g.centreY = std::max(0, halfHeight - nearest(static_cast<float>(halfHeight) / g.factor));
    if (g.factor <= 1.0f) {
        g.cropWidth = width;
        g.cropHeight = height;
    } else {
        // At least one pixel, so that a tiny picture at a large factor still has a region.
        g.cropWidth = std::clamp(nearest(static_cast<float>(width) / g.factor), 1, width);
        g.cropHeight = std::clamp(nearest(static_cast<float>(height) / g.factor), 1, height);
    }
    g.halfMarginX = (width - g.cropWidth) / 2;
    g.halfMarginY = (height - g.cropHeight) / 2;

    // The integer part of the factor picks the entry: 2.5 uses index 1, 5 pixels, and 5.0 uses
    // index 4, 10 pixels. The clamp keeps the index inside the 16 entries.
    const int moveStep = kMoveStep[std::clamp(static_cast<int>(g.factor), 1, 16) - 1];
    switch (command) {
    // A move counts only if the region stays inside the picture; otherwise presses at the edge
    // would pile up and have to be undone first. With width 1920, factor 2 and step 5, centreX is
    // 480 and the count stops at -96.
    case MoveLeft:
        if (g.centreX + (g.moveCountX - 1) * moveStep >= 0)
            --g.moveCountX;
        break;
    case MoveRight:
        if (g.centreX + (g.moveCountX + 1) * moveStep + g.cropWidth <= width)
            ++g.moveCountX;
        break;
    case MoveUp:
        if (g.centreY + (g.moveCountY - 1) * moveStep >= 0)
            --g.moveCountY;
        break;
    case MoveDown:
        if (g.centreY + (g.moveCountY + 1) * moveStep + g.cropHeight <= height)
            ++g.moveCountY;
        break;
    default:
        break;
    }

    // The counts outlive a change of factor, so the offset can become too large. Count 96 at
    // factor 1.5 gives 320 + 480 = 800, which is clamped to 1920 - 1280 = 640.
    g.cropX = std::clamp(g.centreX + g.moveCountX * moveStep, 0, width - g.cropWidth);
    g.cropY = std::clamp(g.centreY + g.moveCountY * moveStep, 0, height - g.cropHeight);
    return g;
}

bool VxZoomState::convertToBgr(const AVFrame *in)
{
    const bool fullRange = in->color_range == AVCOL_RANGE_JPEG;
    if (!toBgr_->ensure(in->width, in->height, static_cast<AVPixelFormat>(in->format), fullRange,
            in->width, in->height, AV_PIX_FMT_BGR24, true, SWS_BICUBIC))
        return false;
    // Reallocates only when the size changes, so a steady stream reuses the same memory.
    bgr_->create(in->height, in->width, CV_8UC3);
    uint8_t *planes[4] = { bgr_->data, nullptr, nullptr, nullptr };
    const int lineSizes[4] = { static_cast<int>(bgr_->step[0]), 0, 0, 0 };
    return toBgr_->convert(in->data, in->linesize, planes, lineSizes) == in->height;
}

bool VxZoomState::ensureOutputPool(int width, int height)
{
    if (pool_ && width == poolWidth_ && height == poolHeight_)
        return true;
    // Buffers still held by earlier pictures stay valid and are freed when their last reference
    // goes.
    av_buffer_pool_uninit(&pool_);
    poolWidth_ = poolHeight_ = 0;
    // Size and alignment must match the av_image_fill_arrays call in apply, or the planes would
    // not fit the buffer.
    const int bytes = av_image_get_buffer_size(AV_PIX_FMT_YUVJ420P, width, height, kPlaneAlign);
    if (bytes <= 0)
        return false;
    pool_ = av_buffer_pool_init(static_cast<size_t>(bytes) + kTailPadding, nullptr);
    if (!pool_)
        return false;
    poolWidth_ = width;
    poolHeight_ = height;
    return true;
}

// in and out must be different frames, because out is emptied before the properties of in are
// copied. A failure before that point leaves out untouched; a later one leaves it empty.
bool VxZoomState::apply(const AVFrame *in, AVFrame *out)
{
    if (!in || !out || in->width <= 0 || in->height <= 0 || !in->data[0]
        || !isSoftwareFormat(in->format))
        return false;
    const int width = in->width;
    const int height = in->height;

    if (!convertToBgr(in))
        return false;

    // Runs after the conversion, so a picture that cannot be converted uses up no zoom or move
    // step.
    const Geometry g = step(width, height);
    const cv::Rect crop(g.cropX, g.cropY, g.cropWidth, g.cropHeight);
    const cv::Mat *zoomed = bgr_.get();
    // An uncropped picture skips the resize and goes on straight from bgr_.
    if (crop.width != width || crop.height != height) {
        cv::resize((*bgr_)(crop), *zoomed_, cv::Size(width, height), 0, 0, cv::INTER_LINEAR);
        zoomed = zoomed_.get();
    }

    if (!ensureOutputPool(width, height))
        return false;
    if (!toYuv_->ensure(width, height, AV_PIX_FMT_BGR24, true, width, height, AV_PIX_FMT_YUVJ420P,
            true, SWS_BICUBIC))
        return false;

    AVBufferRef *buffer = av_buffer_pool_get(pool_);
    if (!buffer)
        return false;
    av_frame_unref(out);
    // The frame now owns the reference, so each av_frame_unref below also returns the buffer to
    // the pool.
    out->buf[0] = buffer;
    if (av_image_fill_arrays(
            out->data, out->linesize, buffer->data, AV_PIX_FMT_YUVJ420P, width, height, kPlaneAlign)
        < 0) {
        av_frame_unref(out);
        return false;
    }
    out->width = width;
    out->height = height;
    out->format = AV_PIX_FMT_YUVJ420P;

    const uint8_t *source[4] = { zoomed->data, nullptr, nullptr, nullptr };
    const int sourceLineSizes[4] = { static_cast<int>(zoomed->step[0]), 0, 0, 0 };
    if (toYuv_->convert(source, sourceLineSizes, out->data, out->linesize) != height
        || av_frame_copy_props(out, in) < 0) {
        av_frame_unref(out);
        return false;
    }
    // Must follow av_frame_copy_props, which brings over the colour range of the input.
    out->color_range = AVCOL_RANGE_JPEG;
    return true;
}

bool VxZoomState::applyInPlace(AVFrame *frame)
{
    if (!frame || !work_)
        return false;
    // Works through work_ because apply needs two frames; on failure the caller's frame is
    // unchanged.
    if (!apply(frame, work_))
        return false;
    // av_frame_move_ref overwrites its target without releasing it, so the old buffers would leak
    // without this. The move leaves work_ empty for the next picture.
    av_frame_unref(frame);
    av_frame_move_ref(frame, work_);
    return true;
}

/*
 * Replaces pixels of BGRA pictures with those of a drawn surface before passing the pictures on. A
 * client gets surface_ from getSurface(), draws on it and calls releaseSurface(), which copies it
 * to shown_; receive() reads only shown_, so new drawing reaches the video once it is released.
 * The pointer handed out is to a member, so the client does not own it.
 */
#include "OverlayStage.h"

#include "Grabnel.h"

namespace grabnel {

OverlayStage::OverlayStage()
    : PipelineStage("overlay", 1, 1)
{ }

bool OverlayStage::accepts(int input, const MediaType &type) const
{
    return input == 0 && type.kind == MediaType::Kind::Frame && type.pixelFormat == AV_PIX_FMT_BGRA;
}

MediaType OverlayStage::outputType(int output) const
{
    return output == 0 ? inputType(0) : MediaType();
}

void OverlayStage::setSurfaceSize(int width, int height)
{
    std::lock_guard<std::mutex> lock(mutex_);
    surface_ = QImage(width, height, QImage::Format_RGB32);
    surface_.fill(QColor::fromRgb(key_));
    shown_ = surface_;
}

int32_t OverlayStage::getSurface(QImage **surface)
{
    if (!surface)
        return GRABNEL_E_POINTER;
    std::lock_guard<std::mutex> lock(mutex_);
    if (surface_.isNull()) {
        // As large as the pictures once the stage is connected.
        const MediaType type = inputType(0);
        const bool sized = type.width > 0 && type.height > 0;
        surface_
            = QImage(sized ? type.width : 640, sized ? type.height : 480, QImage::Format_RGB32);
        surface_.fill(QColor::fromRgb(key_));
    }
    *surface = &surface_;
    return GRABNEL_S_OK;
}

int32_t OverlayStage::releaseSurface(QImage **)
{
    std::lock_guard<std::mutex> lock(mutex_);
    shown_ = surface_.copy();
    return GRABNEL_S_OK;
}

int32_t OverlayStage::setKeyColor(uint32_t rgb)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The surface is not repainted: pixels filled with the former key stop matching and cover the
    // video until eraseSurface() fills them anew.
    key_ = rgb & 0xFFFFFF;
    return GRABNEL_S_OK;
}

int32_t OverlayStage::drawingSwitch(int on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    on_ = on != 0;
    return GRABNEL_S_OK;
}

int32_t OverlayStage::eraseSurface()
{
    std::lock_guard<std::mutex> lock(mutex_);
    surface_.fill(QColor::fromRgb(key_));
    shown_ = surface_.copy();
    return GRABNEL_S_OK;
}

void OverlayStage::receive(int, const MediaSample &sample)
{
    QImage layer;
    uint32_t key = 0;
    {
        // Taken under the lock but used after it, so that client calls do not wait while pixels
        // are replaced.
        std::lock_guard<std::mutex> lock(mutex_);
        if (on_) {
            layer = shown_;
            key = key_;
        }
    }
    AVFrame *frame = sample.frame.get();
    if (layer.isNull() || !frame || frame->format != AV_PIX_FMT_BGRA) {
        deliver(0, sample);
        return;
    }
    // The picture may be shared with other branches: draw on a copy.
    auto out = makeFrame();
    // The new reference shares the pixels until av_frame_make_writable() gives it its own; on
    // failure the picture is dropped.
    if (!out || av_frame_ref(out.get(), frame) < 0 || av_frame_make_writable(out.get()) < 0)
        return;
    // The default scaling ignores the aspect ratio and does not smooth, so key pixels do not blend
    // with their neighbours.
    if (layer.width() != out->width || layer.height() != out->height)
        layer = layer.scaled(out->width, out->height);
    for (int y = 0; y < out->height; ++y) {
        auto *row = reinterpret_cast<uint32_t *>(out->data[0] + ptrdiff_t(y) * out->linesize[0]);
        const auto *over = reinterpret_cast<const uint32_t *>(layer.constScanLine(y));
        for (int x = 0; x < out->width; ++x) {
            if ((over[x] & 0xFFFFFF) != key)
                row[x] = over[x] | 0xFF000000;
        }
    }
    MediaSample drawn;
    drawn.frame = std::move(out);
    deliver(0, drawn);
}

} // namespace grabnel

#include "VxSharedPicturePool.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
}

#include <cstddef>

namespace {

// Line and plane alignment good for every SIMD reader FFmpeg has (AVX-512 reads 64 bytes).
constexpr int kAlign = 64;

size_t roundUp(size_t value)
{
    return (value + kAlign - 1) / kAlign * kAlign;
}

} // namespace

VxSharedPicturePool::~VxSharedPicturePool()
{
    // Pictures still held elsewhere keep the pool alive until they are released.
    av_buffer_pool_uninit(&pool_);
}

void VxSharedPicturePool::attach(AVCodecContext *context)
{
    context->opaque = this;
    context->get_buffer2 = &VxSharedPicturePool::getBuffer;
#if FF_API_THREAD_SAFE_CALLBACKS
    // getBuffer may be called from any thread at once; FFmpeg asks to be told.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    context->thread_safe_callbacks = 1;
#pragma GCC diagnostic pop
#endif
}

int VxSharedPicturePool::buffersMade() const
{
    return buffersMade_;
}

AVBufferRef *VxSharedPicturePool::allocate(void *opaque, size_t bytes)
{
    AVBufferRef *buffer = av_buffer_alloc(bytes);
    if (buffer)
        ++static_cast<VxSharedPicturePool *>(opaque)->buffersMade_;
    return buffer;
}

int VxSharedPicturePool::getBuffer(AVCodecContext *context, AVFrame *frame, int flags)
{
    auto *self = static_cast<VxSharedPicturePool *>(context->opaque);
    const AVPixFmtDescriptor *layout
        = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
    const bool plain = layout
        && !(layout->flags
            & (AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_BITSTREAM));
    if (!self || !plain || context->codec_type != AVMEDIA_TYPE_VIDEO || frame->width <= 0
        || frame->height <= 0 || !(context->codec->capabilities & AV_CODEC_CAP_DR1))
        return avcodec_default_get_buffer2(context, frame, flags);
    return self->fill(context, frame);
}

int VxSharedPicturePool::fill(AVCodecContext *context, AVFrame *frame)
{
    const auto format = static_cast<AVPixelFormat>(frame->format);
    // The size the codec writes into (it may decode whole blocks past the picture's edge).
    int width = frame->width;
    int height = frame->height;
    int lineAlign[AV_NUM_DATA_POINTERS] = {};
    avcodec_align_dimensions2(context, &width, &height, lineAlign);

    int lines[4] = {};
    int ret = av_image_fill_linesizes(lines, format, width);
    if (ret < 0)
        return ret;
    ptrdiff_t strides[4] = {};
    for (int i = 0; i < 4; ++i)
        strides[i] = static_cast<ptrdiff_t>(roundUp(static_cast<size_t>(lines[i])));
    size_t planeBytes[4] = {};
    ret = av_image_fill_plane_sizes(planeBytes, format, height, strides);
    if (ret < 0)
        return ret;
    size_t total = 0;
    for (size_t bytes : planeBytes)
        total += roundUp(bytes);
    // Readers may overread the last line, as with FFmpeg's own buffers.
    total += AV_INPUT_BUFFER_PADDING_SIZE + kAlign;

    AVBufferRef *buffer = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!pool_ || total != poolBytes_) {
            // A new picture size: the old pool goes once its last picture is released.
            av_buffer_pool_uninit(&pool_);
            pool_ = av_buffer_pool_init2(total, this, &VxSharedPicturePool::allocate, nullptr);
            poolBytes_ = pool_ ? total : 0;
            buffersMade_ = 0;
        }
        if (!pool_)
            return AVERROR(ENOMEM);
        buffer = av_buffer_pool_get(pool_);
    }
    if (!buffer)
        return AVERROR(ENOMEM);

    uint8_t *at = reinterpret_cast<uint8_t *>(roundUp(reinterpret_cast<size_t>(buffer->data)));
    for (int i = 0; i < 4 && planeBytes[i] > 0; ++i) {
        frame->data[i] = at;
        frame->linesize[i] = static_cast<int>(strides[i]);
        at += roundUp(planeBytes[i]);
    }
    frame->buf[0] = buffer;
    frame->extended_data = frame->data;
    return 0;
}

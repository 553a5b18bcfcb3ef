/*
 * Wraps one libswscale context that is reused from picture to picture. A caller first calls ensure
 * with the wanted sizes, formats and ranges, then convert, which relies on the context and source
 * height ensure left behind. After a failed ensure there is no context, and convert refuses until
 * a later ensure succeeds.
 */
#include "VxSwsConverter.h"

extern "C" {
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

VxSwsConverter::~VxSwsConverter()
{
    // sws_freeContext accepts null, so a converter that was never set up needs no check.
    sws_freeContext(context_);
}

AVPixelFormat VxSwsConverter::plainLayout(AVPixelFormat format, bool &fullRange)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        fullRange = true;
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        fullRange = true;
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        fullRange = true;
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        fullRange = true;
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
        fullRange = true;
        return AV_PIX_FMT_YUV411P;
    default:
        return format;
    }
}

bool VxSwsConverter::ensure(int sourceWidth, int sourceHeight, AVPixelFormat sourceFormat,
    bool sourceFullRange, int destinationWidth, int destinationHeight,
    AVPixelFormat destinationFormat, bool destinationFullRange, int flags)
{
    // Normalising before the comparison makes YUVJ420P and YUV420P with full range the same
    // request, so switching between the two labels does not rebuild the context.
    sourceFormat = plainLayout(sourceFormat, sourceFullRange);
    destinationFormat = plainLayout(destinationFormat, destinationFullRange);
    if (context_ && sourceWidth == sourceWidth_ && sourceHeight == sourceHeight_
        && sourceFormat == sourceFormat_ && sourceFullRange == sourceFullRange_
        && destinationWidth == destinationWidth_ && destinationHeight == destinationHeight_
        && destinationFormat == destinationFormat_ && destinationFullRange == destinationFullRange_
        && flags == flags_)
        return true;

    // From here until the new context is initialised the stored parameters are stale. That does no
    // harm, because the comparison above first demands a context.
    sws_freeContext(context_);
    context_ = sws_alloc_context();
    if (!context_)
        return false;
    // The options must be in place before sws_init_context, which builds the conversion from them.
    av_opt_set_int(context_, "srcw", sourceWidth, 0);
    av_opt_set_int(context_, "srch", sourceHeight, 0);
    av_opt_set_int(context_, "src_format", sourceFormat, 0);
    av_opt_set_int(context_, "src_range", sourceFullRange ? 1 : 0, 0);
    av_opt_set_int(context_, "dstw", destinationWidth, 0);
    av_opt_set_int(context_, "dsth", destinationHeight, 0);
    av_opt_set_int(context_, "dst_format", destinationFormat, 0);
    av_opt_set_int(context_, "dst_range", destinationFullRange ? 1 : 0, 0);
    av_opt_set_int(context_, "sws_flags", flags, 0);
    if (sws_init_context(context_, nullptr, nullptr) < 0) {
        sws_freeContext(context_);
        context_ = nullptr;
        return false;
    }
    // Remembered only after success, so the fields describe a context that works.
    sourceWidth_ = sourceWidth;
    sourceHeight_ = sourceHeight;
    sourceFormat_ = sourceFormat;
    sourceFullRange_ = sourceFullRange;
    destinationWidth_ = destinationWidth;
    destinationHeight_ = destinationHeight;
    destinationFormat_ = destinationFormat;
    destinationFullRange_ = destinationFullRange;
    flags_ = flags;
    return true;
}

int VxSwsConverter::convert(const uint8_t *const sourcePlanes[], const int sourceLineSizes[],
    uint8_t *const destinationPlanes[], const int destinationLineSizes[])
{
    if (!context_)
        return -1;
    return sws_scale(context_, sourcePlanes, sourceLineSizes, 0, sourceHeight_, destinationPlanes,
        destinationLineSizes);
}

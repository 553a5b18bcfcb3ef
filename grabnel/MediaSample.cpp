/*
 * Pairs each FFmpeg allocation with its matching free function as the deleter; if the allocation
 * fails the holder is empty, so callers test it before use, as OverlayStage does.
 */
#include "MediaSample.h"

namespace grabnel {

std::shared_ptr<AVPacket> makePacket()
{
    return std::shared_ptr<AVPacket>(
        av_packet_alloc(), [](AVPacket *packet) { av_packet_free(&packet); });
}

std::shared_ptr<AVFrame> makeFrame()
{
    return std::shared_ptr<AVFrame>(
        av_frame_alloc(), [](AVFrame *frame) { av_frame_free(&frame); });
}

std::shared_ptr<AVCodecParameters> makeParameters()
{
    return std::shared_ptr<AVCodecParameters>(avcodec_parameters_alloc(),
        [](AVCodecParameters *parameters) { avcodec_parameters_free(&parameters); });
}

} // namespace grabnel

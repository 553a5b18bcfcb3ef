/*
 * Decodes on the graphics hardware through VAAPI and passes ordinary pictures in system memory to
 * the software decoder's later stages. While the codec is being set up, prepareCodec checks codec
 * and profile, opens a render node through openDevice and installs chooseFormat. From then on a
 * decoded picture reaches finishFrame, which sends a hardware surface through downloadPicture
 * before calling the base class. The device reference and the transfer format are kept between
 * calls.
 */
#include "VxVAAPIDecoder.h"

#include "platform/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/hwcontext.h>
}

#include <algorithm>
#include <dirent.h>
#include <utility>
#include <vector>

namespace {

bool hasVaapiDecoding(AVCodecID id)
{
    switch (id) {
    case AV_CODEC_ID_MPEG2VIDEO:
    case AV_CODEC_ID_H264:
    case AV_CODEC_ID_VC1:
    case AV_CODEC_ID_WMV3:
    case AV_CODEC_ID_HEVC:
    case AV_CODEC_ID_VP9:
        return true;
    default:
        return false;
    }
}

// FFmpeg returns a codec's hardware configurations by index and null past the last one, which ends
// the loop. Only the device-context method counts, because prepareCodec sets hw_device_ctx and no
// frames context.
bool codecTakesVaapiDevice(const AVCodec *codec)
{
    for (int i = 0;; ++i) {
        const AVCodecHWConfig *config = avcodec_get_hw_config(codec, i);
        if (!config)
            return false;
        if ((config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX)
            && config->device_type == AV_HWDEVICE_TYPE_VAAPI)
            return true;
    }
}

AVPixelFormat chooseFormat(AVCodecContext *context, const AVPixelFormat *formats)
{
    for (const AVPixelFormat *p = formats; *p != AV_PIX_FMT_NONE; ++p) {
        if (*p == AV_PIX_FMT_VAAPI)
            return *p;
    }
    // The hardware cannot take this stream (FFmpeg drops the hardware format once its set-up
    // failed): decode it in software rather than not at all.
    return avcodec_default_get_format(context, formats);
}

// Keeps names that begin with renderD, so card0 is passed over and renderD128 is taken. readdir
// promises no order; sorting puts renderD128 before renderD129 on every run. A folder that cannot
// be opened gives an empty list.
std::vector<std::string> renderNodes(const std::string &dir)
{
    std::vector<std::string> nodes;
    DIR *d = opendir(dir.c_str());
    if (!d)
        return nodes;
    while (dirent *entry = readdir(d)) {
        const std::string name = entry->d_name;
        if (name.rfind("renderD", 0) == 0)
            nodes.push_back(dir + "/" + name);
    }
    closedir(d);
    std::sort(nodes.begin(), nodes.end());
    return nodes;
}

} // namespace

VxVAAPIDecoder::VxVAAPIDecoder(VxPacketList *packets, VxFrameList *videoFrames,
    VxFrameList *jpegFrames, VxFrameList *recordingFrames, std::string renderNodeDir)
    : VxFFmpegSWDecoder(packets, videoFrames, jpegFrames, recordingFrames)
    , renderNodeDir_(std::move(renderNodeDir))
{ }

VxVAAPIDecoder::~VxVAAPIDecoder()
{
    // The codec context holds its own reference to the device; downloaded pictures hold none.
    av_buffer_unref(&device_);
}

int VxVAAPIDecoder::openDevice()
{
    for (const std::string &node : renderNodes(renderNodeDir_)) {
        AVBufferRef *device = nullptr;
        if (av_hwdevice_ctx_create(&device, AV_HWDEVICE_TYPE_VAAPI, node.c_str(), nullptr, 0)
            >= 0) {
            device_ = device;
            return 0;
        }
    }
    av_log(nullptr, AV_LOG_ERROR, "Failed to open a VAAPI render node in %s\n",
        renderNodeDir_.c_str());
    return AVERROR(ENODEV);
}

int VxVAAPIDecoder::prepareCodec(
    AVCodecContext *context, const AVCodec *codec, AVDictionary **options)
{
    if (!hasVaapiDecoding(context->codec_id) || !codecTakesVaapiDevice(codec)) {
        av_log(nullptr, AV_LOG_ERROR, "No decoder device for codec found\n");
        qCDebug(kxCamrion, "vaapi_init fail");
        return AVERROR(EINVAL);
    }
    // Clearing the constrained flag lets constrained baseline (66 plus the flag, 512) count as 66
    // instead of 578, so it passes the limit of 100 for High. High 10 (110) is refused; an unknown
    // profile is negative and passes.
    if (context->codec_id == AV_CODEC_ID_H264
        && (context->profile & ~FF_PROFILE_H264_CONSTRAINED) > FF_PROFILE_H264_HIGH) {
        av_log(nullptr, AV_LOG_ERROR, "Unsupported H.264 profile for VAAPI HWAccel: %d\n",
            context->profile);
        qCDebug(kxCamrion, "vaapi_init fail");
        return AVERROR(EINVAL);
    }
    if (!device_ && openDevice() < 0) {
        qCDebug(kxCamrion, "vaapi_init fail");
        return AVERROR(ENODEV);
    }
    context->hw_device_ctx = av_buffer_ref(device_);
    if (!context->hw_device_ctx)
        return AVERROR(ENOMEM);
    context->get_format = chooseFormat;
    av_dict_set(options, "threads", "1", 0);
    return 0;
}

int VxVAAPIDecoder::downloadPicture(AVFrame *frame)
{
    // The format is looked up once and kept for later pictures. The first one offered is the
    // fallback, planar 4:2:0 is preferred because it spares the conversion below, and NV12 is
    // assumed when the query yields nothing.
    if (transferFormat_ == AV_PIX_FMT_NONE) {
        AVPixelFormat *formats = nullptr;
        if (av_hwframe_transfer_get_formats(
                frame->hw_frames_ctx, AV_HWFRAME_TRANSFER_DIRECTION_FROM, &formats, 0)
                >= 0
            && formats) {
            transferFormat_ = formats[0];
            for (AVPixelFormat *p = formats; *p != AV_PIX_FMT_NONE; ++p) {
                if (*p == AV_PIX_FMT_YUV420P)
                    transferFormat_ = *p;
            }
        }
        av_freep(&formats);
        if (transferFormat_ == AV_PIX_FMT_NONE)
            transferFormat_ = AV_PIX_FMT_NV12;
    }
    AVFrame *picture = av_frame_alloc();
    if (!picture)
        return AVERROR(ENOMEM);
    picture->format = transferFormat_;
    int ret = av_hwframe_transfer_data(picture, frame, 0);
    // Time stamps and other properties must be copied before frame is unreferenced, since that
    // drops them together with the surface. If the transfer or this copy fails, frame still holds
    // its surface.
    if (ret >= 0)
        ret = av_frame_copy_props(picture, frame);
    if (ret >= 0) {
        av_frame_unref(frame);
        av_frame_move_ref(frame, picture);
        if (frame->format != AV_PIX_FMT_YUV420P)
            ret = convertToYuv420p(frame);
    }
    av_frame_free(&picture);
    return ret;
}

int VxVAAPIDecoder::finishFrame(AVFrame *frame)
{
    if (frame->format == AV_PIX_FMT_VAAPI && downloadPicture(frame) < 0) {
        av_log(nullptr, AV_LOG_ERROR, "Failed to download a VAAPI picture\n");
        return -1;
    }
    return VxFFmpegSWDecoder::finishFrame(frame);
}

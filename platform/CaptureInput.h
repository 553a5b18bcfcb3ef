#pragma once

#include "CaptureDevice.h"

#include <string>

struct AVFormatContext;
struct AVDictionary;

namespace kx::platform {

// What the caller asks of a local device: "1920x1080", "30.000000" and the coding.
// Empty texts leave the device's own choice.
struct CaptureOpenRequest
{
    std::string videoSize;
    std::string frameRate;
    VideoCoding coding = VideoCoding::Other;
};

// Opens spec as an FFmpeg input into *ctx (which may be pre-allocated, as for
// avformat_open_input). The request is translated for the device kind: V4L2 gets
// "video_size", "framerate" and "input_format"; a lavfi graph gets its placeholders
// replaced; a media file is opened through a looping and/or paced reader.
// options are passed on and, like avformat_open_input, left holding what was not used.
// Returns 0 or a negative FFmpeg error code.
int openCaptureInput(AVFormatContext **ctx, const CaptureInputSpec &spec,
                     const CaptureOpenRequest &request, AVDictionary **options);

// Closes an input opened by openCaptureInput, including any reader of its own.
void closeCaptureInput(AVFormatContext **ctx);

} // namespace kx::platform

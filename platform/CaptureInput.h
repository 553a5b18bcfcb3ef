#pragma once

#include "CaptureDevice.h"

#include <map>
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

// Opens description as an FFmpeg input into *ctx (which may be pre-allocated, as for
// avformat_open_input; on failure it is freed and *ctx is null). The request is translated
// for the device kind: V4L2 gets "video_size", "framerate" and "input_format"; a lavfi graph
// gets its placeholders replaced (and a video coding forced on a pre-allocated context is
// dropped, since a graph delivers raw pictures); a media file that loops or is paced is
// served picture by picture at the requested frame rate (an MJPEG clip; its own picture
// size applies). Texts of the request must be plain numbers ("1920x1080", "30.000000").
// options are passed on and, like avformat_open_input, left holding what was not used.
// Returns 0 or a negative FFmpeg error code.
int openCaptureInput(AVFormatContext **ctx, const CaptureInputDescription &description,
    const CaptureOpenRequest &request, AVDictionary **options);

// The demuxer options openCaptureInput passes for description and request (before the caller's).
std::map<std::string, std::string> captureInputOptions(
    const CaptureInputDescription &description, const CaptureOpenRequest &request);

// Closes an input opened by openCaptureInput, including any reader of its own.
void closeCaptureInput(AVFormatContext **ctx);

} // namespace kx::platform

#pragma once

#include <string>

struct AVStream;

// What the engine knows of its source before the open, and what the receiver's open adds.
struct VxInputDescription
{
    // 0 local capture device, 1 network camera.
    int sourceType = 0;

    // Local source: "video=NAME", then ":audio=NAME" when a microphone is named.
    std::string localInput;
    std::string videoSize; // "1920x1080"
    std::string frameRate; // "30.000000"
    std::string deviceNumber = "0";
    int codecId = 0; // AVCodecID of the coding asked of the device (7 MJPEG, 27 H.264)

    // Network source: "rtsp://[user:password@]address:port/path". Never log it unredacted.
    std::string networkUrl;

    // Filled by a successful open. The video stream belongs to the engine's input. The audio
    // stream belongs either to that input as well or, for a local camera with a separate
    // microphone, to the receiver's own microphone input; its index is then a number past the
    // main input's streams that the receiver stamps on every microphone packet. Both pointers
    // stay valid while the receiver and the engine's input live.
    int videoStreamIndex = -1;
    int audioStreamIndex = -1;
    AVStream *videoStream = nullptr;
    AVStream *audioStream = nullptr;
};

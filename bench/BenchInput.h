#pragma once

#include <string>

// The stream a benchmark reads: a network camera's RTSP URL, or a local capture device by the
// name under which the device list knows it (a virtual camera here).
struct BenchInput
{
    enum class Kind { Network, Local };
    Kind kind = Kind::Network;
    std::string url; // Network
    std::string deviceName; // Local
    std::string videoSize; // Local, "3840x2160"
    std::string frameRate; // Local, "30.000000"
    int codecId = 7; // Local: the coding asked of the device (7 MJPEG, 27 H.264)
    std::string label; // for the report
};

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kx::platform {

// How a capture device's pictures are coded, as the device offers them.
enum class VideoCoding { Other = 0, H264 = 1, Mjpeg = 4 };

// One frame size and coding a video device offers, with its frame-interval range
// in 100 ns units (333333 is 30 frames per second). A device with discrete
// intervals reports the shortest and the longest of them.
struct VideoCapability
{
    int width = 0;
    int height = 0;
    VideoCoding coding = VideoCoding::Other;
    int64_t minFrameInterval100ns = 0;
    int64_t maxFrameInterval100ns = 0;
};

struct AudioCapability
{
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
};

// What FFmpeg needs to open a device: an input format ("video4linux2", "alsa",
// "lavfi", "mjpeg", ...) and the URL or graph text handed to it. The text may hold
// the placeholders ${video_size} and ${framerate}, replaced when the device is opened.
struct CaptureInputDescription
{
    std::string format;
    std::string url;
    // Demuxer options of the input. For a lavfi graph or a media file, "video_size" and
    // "framerate" are instead the defaults used when the open request leaves them empty.
    std::map<std::string, std::string> options;
    bool loop = false; // a media file starts over at its end
    bool paced = false; // a media file is delivered at its own frame rate, not as fast as read
    // Picture sizes ("3840x2160") served by an input of their own, used when the open asks
    // for that size: a virtual camera's high-resolution MJPEG clip beside its test graph, since
    // a graph hands out raw pictures and never what a camera's MJPEG decoder gets.
    std::map<std::string, std::shared_ptr<const CaptureInputDescription>> inputsBySize;
};

struct VideoCaptureDevice
{
    std::string friendlyName; // V4L2 card name, as shown to the user
    // "\\?\usb#vid_1d4d&pid_600b&mi_00#<location>#{video}" for USB devices, lower-case hex;
    // without "usb" for anything else. Callers match cameras on this text.
    std::string devicePath;
    std::string location; // stable USB port path, empty when not on USB
    bool isUsb = false;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::string interfaceNumber; // USB interface, "00" for a camera's capture interface
    std::vector<VideoCapability> capabilities;
    CaptureInputDescription input;
    // What the system knows of the device beyond the fields above (udev properties of the
    // node, or a virtual camera's description), for diagnostics only.
    std::map<std::string, std::string> properties;
};

struct AudioCaptureDevice
{
    std::string friendlyName;
    std::vector<AudioCapability> capabilities;
    CaptureInputDescription input;
};

} // namespace kx::platform

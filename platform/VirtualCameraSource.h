#pragma once

#include "ICaptureDeviceSource.h"

#include <memory>
#include <string>
#include <vector>

namespace kx::platform {

// Cameras and microphones without hardware, for demonstrations: each one is an FFmpeg lavfi
// graph (e.g. "testsrc2=size=${video_size}:rate=${framerate},realtime") or a media file (an
// MJPEG clip, looped and delivered at the requested frame rate), opened through the same
// input path as a real device. A virtual camera with USB ids looks like a USB camera with
// those ids, so the model identification treats it like the real one.
//
// Description file (JSON; the environment variable KESTRIX4K_VIRTUAL_CAMERAS names it; see
// docs/VIRTUAL_CAMERA.md):
//   { "cameras": [ { "name": "Virtual TR520", "vendorId": "1d4d", "productId": "600b",
//                    "location": "virtual-1", "interface": "00",
//                    "formats": [ { "width": 1920, "height": 1080, "coding": "mjpeg",
//                                   "fps": 30 },
//                                 { "width": 1280, "height": 720, "coding": "mjpeg",
//                                   "fps": [30, 15] } ],
//                    "source": { "lavfi": "testsrc2=size=${video_size}:rate=${framerate}" } },
//                  { "name": "Clip camera", ...,
//                    "source": { "file": "clip.mjpeg", "loop": true, "paced": true } } ],
//     "microphones": [ { "name": "Virtual microphone", "sampleRate": 48000, "channels": 1,
//                        "source": { "lavfi": "sine=frequency=440:sample_rate=48000,arealtime" } } ] }
// A lavfi source makes its pictures or samples as fast as they are read; "realtime" and
// "arealtime" at the end pace it like a device, so sound and picture keep time in a recording.
// "coding" is "mjpeg", "h264" or "other"; "fps" a rate or the [fastest, slowest] pair; a
// relative "file" is relative to the description file; "vendorId"/"productId" are optional
// (without them the camera is not a USB camera).
class VirtualCameraSource : public ICaptureDeviceSource
{
public:
    static constexpr const char *kEnvironmentVariable = "KESTRIX4K_VIRTUAL_CAMERAS";

    // Devices given as records. A camera without a device path gets the USB path of its ids
    // (or a non-USB path when it has none), and interface "00" when none is set.
    VirtualCameraSource(
        std::vector<VideoCaptureDevice> cameras, std::vector<AudioCaptureDevice> microphones);

    // nullptr, with the reason in *error, when the file cannot be read or is not a
    // description. Entries that make no sense are left out, each with a warning.
    static std::unique_ptr<VirtualCameraSource> fromFile(
        const std::string &path, std::string *error = nullptr);
    // The file named by KESTRIX4K_VIRTUAL_CAMERAS; nullptr when it is unset or unusable.
    static std::unique_ptr<VirtualCameraSource> fromEnvironment();

    std::vector<VideoCaptureDevice> videoDevices() override { return cameras_; }
    std::vector<AudioCaptureDevice> audioDevices() override { return microphones_; }

private:
    std::vector<VideoCaptureDevice> cameras_;
    std::vector<AudioCaptureDevice> microphones_;
};

} // namespace kx::platform

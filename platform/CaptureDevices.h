#pragma once

#include "CaptureDevice.h"
#include "ICaptureDeviceSource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kx::platform {

// The process-wide list of capture-device sources. By default: the machine's own
// devices (V4L2 through libudev, microphones through ALSA), followed by the virtual
// cameras described in the file named by the environment variable
// KESTRIX4K_VIRTUAL_CAMERAS, if set.
class CaptureDevices
{
public:
    static std::vector<VideoCaptureDevice> videoDevices();
    static std::vector<AudioCaptureDevice> audioDevices();

    // The number-th (from 0) video device whose friendly name is name.
    static std::optional<VideoCaptureDevice> findVideoDevice(const std::string &name, int number);
    static std::optional<AudioCaptureDevice> findAudioDevice(const std::string &name);

    // Replaces the sources; an empty list restores the default ones.
    static void setSources(std::vector<std::shared_ptr<ICaptureDeviceSource>> sources);

    // The device path of a USB video device:
    // "\\?\usb#vid_1d4d&pid_600b&mi_00#<location>#{video}", hex in lower case; without
    // "&mi_NN" when the interface number is unknown.
    static std::string usbDevicePath(uint16_t vendorId, uint16_t productId,
        const std::string &interfaceNumber, const std::string &location);
};

} // namespace kx::platform

#pragma once

#include "CaptureDevice.h"

#include <vector>

namespace kx::platform {

// A source of capture devices: the machine's V4L2 and ALSA devices, or virtual
// cameras described by a file. Enumeration order is stable between calls.
class ICaptureDeviceSource
{
public:
    virtual ~ICaptureDeviceSource() = default;
    virtual std::vector<VideoCaptureDevice> videoDevices() = 0;
    virtual std::vector<AudioCaptureDevice> audioDevices() = 0;
};

} // namespace kx::platform

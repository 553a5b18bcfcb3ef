#pragma once

#include "ICaptureDeviceSource.h"
#include "IV4l2Device.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kx::platform {

// The machine's video capture devices: the "video4linux" nodes udev knows, keeping only those
// that capture video (a UVC camera's metadata node is not a second camera). USB devices get
// the ids, interface and port of their USB parent and a device path callers can match on.
class V4l2DeviceSource : public ICaptureDeviceSource
{
public:
    using DeviceOpener = std::function<std::unique_ptr<IV4l2Device>(const std::string &node)>;

    explicit V4l2DeviceSource(DeviceOpener openDevice = &openRealDevice);

    // Ordered by node number, so /dev/video2 comes before /dev/video10.
    std::vector<VideoCaptureDevice> videoDevices() override;
    std::vector<AudioCaptureDevice> audioDevices() override { return {}; }

    // What a node offers, one entry per pixel format and frame size in the driver's order.
    // Stepwise and continuous sizes give their largest and smallest size; the frame-interval
    // range covers every interval the driver lists (discrete) or allows (stepwise).
    static std::vector<VideoCapability> readCapabilities(IV4l2Device &device);
    static VideoCoding codingOf(uint32_t pixelFormat);
    // A V4L2 interval (seconds as a fraction) in 100 ns units, rounded; 0 when invalid.
    static int64_t intervalIn100ns(const v4l2_fract &interval);

private:
    static std::unique_ptr<IV4l2Device> openRealDevice(const std::string &node);

    DeviceOpener openDevice_;
};

} // namespace kx::platform

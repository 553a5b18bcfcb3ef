// A V4L2 driver's formats, sizes and frame intervals, answered by a stand-in driver that may list
// up to 65535 entries at each level, as the device list (V4l2DeviceSource::readCapabilities) and
// Grabnel's camera source (CaptureSourceStage::capabilities) read them. Caps: kMaxDriverAnswers
// answers read in all, CaptureSourceStage::kMaxCapabilities formats listed.
#include "CaptureSourceStage.h"
#include "FuzzSupport.h"
#include "GrabnelGlobals.h"
#include "platform/IV4l2Device.h"
#include "platform/V4l2DeviceSource.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A driver whose answers come from the input: three 16-bit counts (formats, sizes per format,
// intervals per size), then the bytes its entries are made of, used round and round.
class InputDriver : public kx::platform::IV4l2Device
{
public:
    explicit InputDriver(const std::vector<uint8_t> &bytes)
    {
        auto count = [&](size_t at) {
            return at + 1 < bytes.size() ? uint32_t(bytes[at] | bytes[at + 1] << 8) : 0u;
        };
        formats_ = count(0);
        sizes_ = count(2);
        intervals_ = count(4);
        if (bytes.size() > 6)
            entries_.assign(bytes.begin() + 6, bytes.end());
        if (entries_.empty())
            entries_.push_back(0);
    }

    bool queryCapability(v4l2_capability &) override { return false; }
    bool enumFormat(v4l2_fmtdesc &format) override
    {
        if (format.index >= formats_ || format.type != V4L2_BUF_TYPE_VIDEO_CAPTURE)
            return false;
        format.pixelformat = word(format.index);
        return true;
    }
    bool enumFrameSizes(v4l2_frmsizeenum &size) override
    {
        if (size.index >= sizes_)
            return false;
        const uint32_t at = size.index * 3 + size.pixel_format;
        size.type = byte(at) % 3 + 1; // discrete, continuous, stepwise
        size.discrete = { word(at + 1), word(at + 2) };
        if (size.type != V4L2_FRMSIZE_TYPE_DISCRETE)
            size.stepwise = { word(at + 1), word(at + 2), 1, word(at + 3), word(at + 4), 1 };
        return true;
    }
    bool enumFrameIntervals(v4l2_frmivalenum &interval) override
    {
        if (interval.index >= intervals_)
            return false;
        const uint32_t at = interval.index * 5 + interval.width;
        interval.type = byte(at) % 3 + 1;
        interval.discrete = { word(at + 1), word(at + 2) };
        if (interval.type != V4L2_FRMIVAL_TYPE_DISCRETE)
            interval.stepwise = { { word(at + 1), word(at + 2) }, { word(at + 3), word(at + 4) },
                { 1, 1 } };
        return true;
    }

private:
    uint8_t byte(uint32_t at) const { return entries_[at % entries_.size()]; }
    uint32_t word(uint32_t at) const
    {
        return uint32_t(byte(4 * at)) | uint32_t(byte(4 * at + 1)) << 8
            | uint32_t(byte(4 * at + 2)) << 16 | uint32_t(byte(4 * at + 3)) << 24;
    }

    uint32_t formats_ = 0;
    uint32_t sizes_ = 0;
    uint32_t intervals_ = 0;
    std::vector<uint8_t> entries_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    // The driver's formats, as the device list and Grabnel's camera source read them.
    InputDriver driver(bytes);
    (void)kx::platform::V4l2DeviceSource::readCapabilities(driver);
    grabnel::hooks().openV4l2Device = [&bytes](const std::string &) {
        return std::make_unique<InputDriver>(bytes);
    };
    kx::platform::VideoCaptureDevice device;
    device.input.format = "video4linux2";
    device.input.url = "/dev/video0";
    grabnel::CaptureSourceStage source(device);
    std::vector<grabnel::StreamCapability> list;
    source.capabilities(list);
    if (list.size() > grabnel::CaptureSourceStage::kMaxCapabilities)
        std::abort();
    return 0;
}

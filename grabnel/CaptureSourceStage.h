#pragma once

#include "IMediaEvents.h"
#include "IStreamConfig.h"
#include "PipelineStage.h"
#include "platform/CaptureDevice.h"
#include "platform/CaptureInput.h"
#include "platform/IV4l2Controls.h"
#include "platform/IV4l2Device.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace grabnel {

// The camera as the pipeline's source: opens the device through the platform's capture input
// (V4L2 through libavdevice, or a virtual camera) when the pipeline runs, and delivers its coded
// packets from a thread of its own. A device that goes away mid-stream is reported as lost.
// Its formats come from the V4L2 node (format x size x interval) or, for a virtual camera, from
// its description; its picture and camera controls from the node's V4L2 controls.
class CaptureSourceStage : public PipelineStage, public IStreamConfig
{
public:
    using EventSink = std::function<void(const GraphEvent &event)>;

    explicit CaptureSourceStage(kx::platform::VideoCaptureDevice device);
    ~CaptureSourceStage() override;

    const kx::platform::VideoCaptureDevice &device() const { return device_; }

    // Where lost-device and abort events go; set by the pipeline the stage joins.
    void setEventSink(EventSink sink);
    // The size, rate and coding asked of the device at the next start.
    void setOpenRequest(const kx::platform::CaptureOpenRequest &request, int width, int height);
    kx::platform::CaptureOpenRequest openRequest() const;

    bool accepts(int, const MediaType &) const override { return false; }
    MediaType outputType(int output) const override;
    void receive(int, const MediaSample &) override { }
    void start() override;
    void stop() override;
    bool isSource() const override { return true; }

    // The device was removed (udev) while streaming: stop reading and report it once.
    void deviceRemoved();

    int32_t capabilities(std::vector<StreamCapability> &list) override;
    int32_t currentFormat(StreamCapability &format) override;
    int32_t setFormat(const StreamCapability &format) override;
    // The device's controls, opened on first use; null when it has none.
    std::shared_ptr<kx::platform::IV4l2Controls> controls();

    // At most this many formats are listed.
    static constexpr size_t kMaxCapabilities = 256;
    // At most this many answers of the driver (formats, sizes and intervals together) are read:
    // a camera's lists take a few hundred, a driver's that never end would hold the caller.
    static constexpr size_t kMaxDriverAnswers = 4096;
    // The fourcc of a coding the platform names (virtual cameras).
    static uint32_t pixelFormatOf(kx::platform::VideoCoding coding);
    static kx::platform::VideoCoding codingOf(uint32_t pixelFormat);

private:
    void run();
    void report(const GraphEvent &event);
    std::unique_ptr<kx::platform::IV4l2Device> openNode() const;
    std::vector<StreamCapability> readCapabilities();

    kx::platform::VideoCaptureDevice device_;
    mutable std::mutex mutex_;
    kx::platform::CaptureOpenRequest request_;
    int width_ = 0;
    int height_ = 0;
    EventSink sink_;
    std::thread thread_;
    std::atomic<bool> stopping_ { false };
    std::atomic<bool> lost_ { false };
    std::atomic<bool> finished_ { false };
    std::optional<std::vector<StreamCapability>> capabilities_;
    std::optional<StreamCapability> chosen_;
    std::shared_ptr<kx::platform::IV4l2Controls> controls_;
    bool controlsOpened_ = false;
};

} // namespace grabnel

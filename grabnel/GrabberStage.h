#pragma once

#include "PipelineStage.h"

#include <chrono>
#include <vector>

namespace grabnel {

class StillGrabberSlots;

// The still grabber: passes every BGRA picture on unchanged and keeps it in the grabber's frame
// slots, which give it out as RGB24 (BGR bytes) or RGB32 (BGRA bytes) with the rows bottom-up,
// the layout a bitmap file puts behind its header. The slots hold a reference to the picture; the
// conversion is made on the thread that asks for a still.
class GrabberStage : public PipelineStage
{
public:
    enum class Format { Rgb24, Rgb32 };

    GrabberStage(Format format, StillGrabberSlots &frameSlots);

    bool accepts(int input, const MediaType &type) const override;
    MediaType outputType(int output) const override;
    void receive(int input, const MediaSample &sample) override;

    Format format() const { return format_; }

private:
    Format format_;
    StillGrabberSlots &slots_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

} // namespace grabnel

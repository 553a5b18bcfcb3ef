#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace grabnel {

// The newest two frames the still grabber saw, in two slots that take frames in turn (1, 0, 1,
// ...). Frames arrive on a streaming thread while copies are made on the caller's: one mutex keeps
// a copy from seeing a slot that is being refilled, so a copy is always one whole frame.
class StillGrabberSlots
{
public:
    // A frame of length bytes; false when no memory could be had (the frame is dropped).
    bool store(double sampleTime, const uint8_t *frame, size_t length);
    // The same, with the frame's length bytes written by write straight into the slot (while
    // no copy can look at it), so that a frame made on the way needs no buffer of its own.
    bool fill(double sampleTime, size_t length, const std::function<void(uint8_t *)> &write);
    // Copies slot 0 (the frame before the newest one at most), at most maxBytes of it; the bytes
    // copied, 0 while slot 0 holds no frame.
    size_t copySlot0(uint8_t *destination, size_t maxBytes);
    // Copies the newest frame once: false when it was handed out already or none came yet.
    bool takeNewest(uint8_t *destination, size_t maxBytes, size_t *copied);
    // Frees the frames; the next frame allocates again.
    void release();
    // The state at load: no frames, sizes 0, the next frame goes to slot 1.
    void reset();

    size_t slotSize(int slot);
    double sampleTime(int slot);

private:
    struct Slot
    {
        double sampleTime = 0;
        size_t size = 0; // the largest frame stored since the buffer was allocated
        std::vector<uint8_t> buffer;
        bool fresh = false;
    };

    std::mutex mutex_;
    Slot slots_[2];
    int lastSlot_ = 0;
};

} // namespace grabnel

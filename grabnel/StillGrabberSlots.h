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
//
// A slot keeps how to write its frame rather than the bytes: the bytes are written into the slot
// only when a copy is asked for, so the pictures nobody copies cost nothing beyond being held.
class StillGrabberSlots
{
public:
    using Writer = std::function<void(uint8_t *)>;

    // A frame of length bytes, copied at once.
    void store(double sampleTime, const uint8_t *frame, size_t length);
    // A frame of length bytes that write puts into the slot when a copy of it is first asked for
    // (on the copying thread, while nothing else can look at the slot); write must hold on to
    // what it reads. When no memory can be had then, the frame is dropped and the copy fails.
    void fill(double sampleTime, size_t length, Writer write);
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
        Writer pending; // the frame not yet written into buffer
        bool fresh = false;
    };

    // Writes the slot's pending frame into its buffer; false when the slot holds no frame.
    static bool written(Slot &slot);

    std::mutex mutex_;
    Slot slots_[2];
    int lastSlot_ = 0;
};

} // namespace grabnel

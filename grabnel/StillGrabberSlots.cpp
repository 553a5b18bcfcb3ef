/*
 * Keeps frames as deferred writes and turns them into bytes on request. fill() parks a writer in
 * the slot whose turn it is, and copySlot0() or takeNewest() has written() run it before copying
 * out. The public methods that touch the slots do so under the one mutex, and a writer runs under
 * it too, so a writer must not call back into this object.
 */
#include "StillGrabberSlots.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace grabnel {

void StillGrabberSlots::store(double sampleTime, const uint8_t *frame, size_t length)
{
    // The caller's memory is not needed after this returns. The shared pointer keeps the lambda
    // copyable, as std::function requires, without copying the bytes again.
    auto bytes = std::make_shared<std::vector<uint8_t>>(frame, frame + length);
    fill(sampleTime, length,
        [bytes](uint8_t *slot) { std::memcpy(slot, bytes->data(), bytes->size()); });
}

void StillGrabberSlots::fill(double sampleTime, size_t length, Writer write)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const int index = lastSlot_ == 0 ? 1 : 0;
    Slot &slot = slots_[index];
    // A larger frame, or one after the memory was freed, gets a buffer of its own size when it
    // is written; a smaller one is written over the start of the buffer there is.
    if (slot.size < length || slot.buffer.empty()) {
        slot.buffer.clear();
        slot.buffer.shrink_to_fit();
        slot.size = length;
    }
    slot.sampleTime = sampleTime;
    // Replaces a writer that was never run, so a frame nobody copied goes without having been
    // written.
    slot.pending = std::move(write);
    lastSlot_ = index;
    slot.fresh = true;
}

// Call with the mutex held.
bool StillGrabberSlots::written(Slot &slot)
{
    if (!slot.pending)
        return !slot.buffer.empty();
    // Taken out of the slot first, so it runs once and whatever it holds on to is let go on
    // return.
    const Writer write = std::move(slot.pending);
    slot.pending = nullptr;
    if (slot.buffer.empty()) {
        try {
            slot.buffer.resize(slot.size);
        } catch (const std::bad_alloc &) {
            qCWarning(
                kxGrabnel, "No memory for a still of %zu bytes; the picture is dropped", slot.size);
            slot.size = 0;
            slot.fresh = false;
            return false;
        }
    }
    // A frame of length 0 leaves the buffer empty: its writer is not called and the copy reports
    // no frame.
    if (!slot.buffer.empty())
        write(slot.buffer.data());
    return !slot.buffer.empty();
}

// Leaves fresh alone, so it can be repeated and does not use up the frame for takeNewest(). After
// one frame slot 0 is still empty; after three it holds the second.
size_t StillGrabberSlots::copySlot0(uint8_t *destination, size_t maxBytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Slot &slot = slots_[0];
    if (!destination || !written(slot))
        return 0;
    const size_t bytes = std::min(slot.size, maxBytes);
    std::memcpy(destination, slot.buffer.data(), bytes);
    return bytes;
}

bool StillGrabberSlots::takeNewest(uint8_t *destination, size_t maxBytes, size_t *copied)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Slot &slot = slots_[lastSlot_];
    if (!slot.fresh || !destination || !written(slot))
        return false;
    const size_t bytes = std::min(slot.size, maxBytes);
    std::memcpy(destination, slot.buffer.data(), bytes);
    // Cleared only after a copy, so a call with a null destination does not use the frame up. A
    // copy cut short by maxBytes does.
    slot.fresh = false;
    if (copied)
        *copied = bytes;
    return true;
}

// Sizes, times and the turn stay as they were, unlike after reset(); the empty buffers make fill()
// take the next frame's own size.
void StillGrabberSlots::release()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (Slot &slot : slots_) {
        slot.buffer.clear();
        slot.buffer.shrink_to_fit();
        slot.pending = nullptr;
        slot.fresh = false;
    }
}

void StillGrabberSlots::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (Slot &slot : slots_)
        slot = Slot();
    lastSlot_ = 0;
}

size_t StillGrabberSlots::slotSize(int slot)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The mask keeps the index within the two slots: 2 reads slot 0 and 3 reads slot 1.
    return slots_[slot & 1].size;
}

double StillGrabberSlots::sampleTime(int slot)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return slots_[slot & 1].sampleTime;
}

} // namespace grabnel

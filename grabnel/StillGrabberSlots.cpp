#include "StillGrabberSlots.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace grabnel {

bool StillGrabberSlots::store(double sampleTime, const uint8_t *frame, size_t length)
{
    return fill(sampleTime, length, [frame, length](uint8_t *slot) {
        std::memcpy(slot, frame, length);
    });
}

bool StillGrabberSlots::fill(
    double sampleTime, size_t length, const std::function<void(uint8_t *)> &write)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const int index = lastSlot_ == 0 ? 1 : 0;
    Slot &slot = slots_[index];
    if (slot.size < length) {
        slot.buffer.clear();
        slot.buffer.shrink_to_fit();
        slot.size = 0;
    }
    slot.sampleTime = sampleTime;
    if (slot.buffer.empty()) {
        try {
            slot.buffer.resize(length);
        } catch (const std::bad_alloc &) {
            slot.size = 0;
            return false;
        }
        slot.size = length;
    }
    if (length > 0)
        write(slot.buffer.data());
    lastSlot_ = index;
    slot.fresh = true;
    return true;
}

size_t StillGrabberSlots::copySlot0(uint8_t *destination, size_t maxBytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const Slot &slot = slots_[0];
    if (slot.buffer.empty() || !destination)
        return 0;
    const size_t bytes = std::min(slot.size, maxBytes);
    std::memcpy(destination, slot.buffer.data(), bytes);
    return bytes;
}

bool StillGrabberSlots::takeNewest(uint8_t *destination, size_t maxBytes, size_t *copied)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Slot &slot = slots_[lastSlot_];
    if (!slot.fresh || slot.buffer.empty() || !destination)
        return false;
    const size_t bytes = std::min(slot.size, maxBytes);
    std::memcpy(destination, slot.buffer.data(), bytes);
    slot.fresh = false;
    if (copied)
        *copied = bytes;
    return true;
}

void StillGrabberSlots::release()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (Slot &slot : slots_) {
        slot.buffer.clear();
        slot.buffer.shrink_to_fit();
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
    return slots_[slot & 1].size;
}

double StillGrabberSlots::sampleTime(int slot)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return slots_[slot & 1].sampleTime;
}

} // namespace grabnel

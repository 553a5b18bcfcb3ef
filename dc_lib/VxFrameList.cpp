/*
 * Implements the frame queue by giving VxRing small callbacks that work on one slot and move
 * AVFrame references between it and the caller's frame. The constructor allocates a frame for each
 * slot and the destructor frees them, so push and pop only move references. init has to succeed
 * before use, since that is where a failed allocation is reported.
 */
#include "VxFrameList.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/frame.h>
}

#include <cerrno>

VxFrameList::VxFrameList(int capacity)
    : ring_(capacity)
{
    for (Slot &slot : ring_.slots())
        slot.frame = av_frame_alloc();
}

VxFrameList::~VxFrameList()
{
    for (Slot &slot : ring_.slots())
        av_frame_free(&slot.frame);
}

int VxFrameList::init()
{
    for (const Slot &slot : ring_.slots()) {
        if (!slot.frame)
            return AVERROR(ENOMEM);
    }
    return ring_.init();
}

bool VxFrameList::push(
    AVFrame *frame, unsigned timeoutMs, double duration, double time, int64_t readTimeNs)
{
    if (!frame || !accepting_)
        return false;
    const bool taken = ring_.push(timeoutMs, [&](Slot &slot) {
        slot.time = time;
        slot.duration = duration;
        slot.readTimeNs = readTimeNs;
        // av_frame_move_ref overwrites its destination without releasing it, so a reference left
        // in the slot would leak.
        av_frame_unref(slot.frame);
        av_frame_move_ref(slot.frame, frame);
    });
    // Runs after the ring's push has returned, so the listener finds the new frame already in the
    // list.
    if (taken && pushListener_)
        pushListener_();
    return taken;
}

bool VxFrameList::pop(
    AVFrame *out, double *time, double *duration, unsigned timeoutMs, int64_t *readTimeNs)
{
    if (!out)
        return false;
    return ring_.pop(timeoutMs, [&](Slot &slot) {
        av_frame_unref(out);
        av_frame_move_ref(out, slot.frame);
        if (time)
            *time = slot.time;
        if (duration)
            *duration = slot.duration;
        if (readTimeNs)
            *readTimeNs = slot.readTimeNs;
    });
}

bool VxFrameList::popNewest(AVFrame *out, double *time, double *duration, unsigned timeoutMs,
    int64_t *readTimeNs, int *skipped)
{
    if (skipped)
        *skipped = 0;
    if (!pop(out, time, duration, timeoutMs, readTimeNs))
        return false;
    // Each further pop releases the frame taken before it.
    while (ring_.size() > 0 && pop(out, time, duration, 0, readTimeNs)) {
        // With three frames held and nobody pushing, the first pop takes one, the loop two more,
        // and *skipped ends at 2.
        if (skipped)
            ++*skipped;
    }
    return true;
}

void VxFrameList::abort()
{
    ring_.abort();
}

void VxFrameList::flush()
{
    ring_.flush([](Slot &slot) { av_frame_unref(slot.frame); });
}

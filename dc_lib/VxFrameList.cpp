#include "VxFrameList.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <cerrno>
#include <ctime>

struct VxFrameList::Slot
{
    AVFrame *frame = nullptr;
    bool full = false;
    double time = 0.0;
    double duration = 0.0;
};

namespace {

timespec deadlineAfter(unsigned timeoutMs)
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    ts.tv_sec += timeoutMs / 1000;
    ts.tv_nsec += static_cast<long>(timeoutMs % 1000) * 1000000L;
    if (ts.tv_nsec >= 1000000000L) {
        ts.tv_sec += 1;
        ts.tv_nsec -= 1000000000L;
    }
    return ts;
}

} // namespace

VxFrameList::VxFrameList(int capacity)
    : capacity_(capacity > 0 ? capacity : 1)
{
    slots_ = new Slot[capacity_];
    for (int i = 0; i < capacity_; ++i)
        slots_[i].frame = av_frame_alloc();
}

VxFrameList::~VxFrameList()
{
    for (int i = 0; i < capacity_; ++i)
        av_frame_free(&slots_[i].frame);
    delete[] slots_;
    if (initialised_) {
        pthread_cond_destroy(&cond_);
        pthread_mutex_destroy(&mutex_);
    }
}

int VxFrameList::init()
{
    if (initialised_) {
        aborted_ = false;
        return -1;
    }
    for (int i = 0; i < capacity_; ++i) {
        if (!slots_[i].frame)
            return -12; // AVERROR(ENOMEM)
    }
    int ret = pthread_mutex_init(&mutex_, nullptr);
    if (ret != 0)
        return ret;
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    // Waits are measured on the monotonic clock so that a change of the wall clock
    // neither stretches nor cuts a time-out.
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    ret = pthread_cond_init(&cond_, &attr);
    pthread_condattr_destroy(&attr);
    if (ret != 0) {
        pthread_mutex_destroy(&mutex_);
        return ret;
    }
    write_ = 0;
    read_ = 0;
    aborted_ = false;
    initialised_ = true;
    return 0;
}

void VxFrameList::waitUntil(const timespec &deadline)
{
    // Nothing signals on push or pop: the wait is a sleep that only an abort cuts short.
    // Spurious wake-ups go back to sleep.
    while (!aborted_) {
        const int ret = pthread_cond_timedwait(&cond_, &mutex_, &deadline);
        if (ret == ETIMEDOUT)
            break;
    }
}

bool VxFrameList::push(AVFrame *frame, unsigned timeoutMs, double duration, double time)
{
    if (!initialised_ || !frame || aborted_)
        return false;
    pthread_mutex_lock(&mutex_);
    Slot &slot = slots_[write_];
    if (slot.full) {
        if (timeoutMs == 0) {
            pthread_mutex_unlock(&mutex_);
            return false;
        }
        waitUntil(deadlineAfter(timeoutMs));
    }
    if (aborted_ || slot.full) {
        pthread_mutex_unlock(&mutex_);
        return false;
    }
    slot.time = time;
    slot.duration = duration;
    av_frame_unref(slot.frame);
    av_frame_move_ref(slot.frame, frame);
    slot.full = true;
    write_ = (write_ + 1) % capacity_;
    pthread_mutex_unlock(&mutex_);
    return true;
}

bool VxFrameList::pop(AVFrame *out, double *time, double *duration, unsigned timeoutMs)
{
    if (!initialised_ || !out || aborted_)
        return false;
    pthread_mutex_lock(&mutex_);
    Slot &slot = slots_[read_];
    if (!slot.full) {
        if (timeoutMs == 0) {
            pthread_mutex_unlock(&mutex_);
            return false;
        }
        waitUntil(deadlineAfter(timeoutMs));
    }
    if (aborted_ || !slot.full) {
        pthread_mutex_unlock(&mutex_);
        return false;
    }
    av_frame_unref(out);
    av_frame_move_ref(out, slot.frame);
    if (time)
        *time = slot.time;
    if (duration)
        *duration = slot.duration;
    slot.full = false;
    read_ = (read_ + 1) % capacity_;
    pthread_mutex_unlock(&mutex_);
    return true;
}

void VxFrameList::abort()
{
    aborted_ = true;
    if (!initialised_)
        return;
    pthread_mutex_lock(&mutex_);
    pthread_cond_broadcast(&cond_);
    pthread_mutex_unlock(&mutex_);
}

void VxFrameList::flush()
{
    if (!initialised_) {
        for (int i = 0; i < capacity_; ++i) {
            av_frame_unref(slots_[i].frame);
            slots_[i].full = false;
        }
        return;
    }
    pthread_mutex_lock(&mutex_);
    for (int i = 0; i < capacity_; ++i) {
        av_frame_unref(slots_[i].frame);
        slots_[i].full = false;
    }
    write_ = 0;
    read_ = 0;
    pthread_mutex_unlock(&mutex_);
}

int VxFrameList::size() const
{
    if (!initialised_)
        return 0;
    pthread_mutex_lock(&mutex_);
    int n = 0;
    for (int i = 0; i < capacity_; ++i)
        n += slots_[i].full ? 1 : 0;
    pthread_mutex_unlock(&mutex_);
    return n;
}

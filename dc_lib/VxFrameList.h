#pragma once

#include <atomic>
#include <pthread.h>

struct AVFrame;

// A fixed ring of pre-allocated frame slots between one producer (a decoder) and one consumer
// (captureVideo/captureAudio, the JPEG thread or a recorder). Frames move in and out by
// reference transfer, never by copy. A producer that finds its slot full, or a consumer that
// finds it empty, sleeps for its time-out (less only when the list is aborted) and looks once
// more; a full list therefore refuses the newest frame and keeps the oldest ones.
class VxFrameList
{
public:
    explicit VxFrameList(int capacity);
    ~VxFrameList();
    VxFrameList(const VxFrameList &) = delete;
    VxFrameList &operator=(const VxFrameList &) = delete;

    // Positions both cursors on the first slot. 0 on success; -1 (and the abort mark
    // cleared) when already initialised; the pthread error code when the mutex or the
    // condition cannot be made.
    int init();
    // Moves frame's references into the write slot with its time and duration (seconds).
    // False when refused (aborted, or still full after timeoutMs); frame then stays the
    // caller's. A time-out of 0 never waits.
    bool push(AVFrame *frame, unsigned timeoutMs, double duration, double time);
    // Moves the oldest frame into out (whose previous references are released first), with
    // its time and duration (either may be null). False when none came within timeoutMs or
    // the list is aborted.
    bool pop(AVFrame *out, double *time, double *duration, unsigned timeoutMs);
    // Marks the list aborted and wakes every waiter.
    void abort();
    // Releases every held frame and puts both cursors on the first slot.
    void flush();

    bool isAborted() const { return aborted_.load(); }
    int capacity() const { return capacity_; }
    // Frames currently held (for diagnostics and tests).
    int size() const;

private:
    struct Slot;
    // Sleeps until the deadline or until the list is aborted. Called with mutex_ held.
    void waitUntil(const struct timespec &deadline);

    const int capacity_;
    Slot *slots_ = nullptr;
    int write_ = 0;
    int read_ = 0;
    mutable pthread_mutex_t mutex_;
    pthread_cond_t cond_;
    std::atomic<bool> aborted_ { false };
    bool initialised_ = false;
};

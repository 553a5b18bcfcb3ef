#pragma once

#include "VxRing.h"

#include <atomic>
#include <cstdint>
#include <functional>

struct AVFrame;

// A fixed ring of pre-allocated frame slots between one producer (a decoder) and one consumer
// (captureVideo/captureAudio, the JPEG thread or a recorder). Frames move in and out by
// reference transfer, never by copy. A producer that finds its slot full waits until the
// consumer takes a frame, a consumer that finds it empty waits until a frame comes, each at
// most its time-out (less when the list is aborted); a full list therefore refuses the newest
// frame and keeps the oldest ones.
class VxFrameList
{
public:
    explicit VxFrameList(int capacity);
    ~VxFrameList();
    VxFrameList(const VxFrameList &) = delete;
    VxFrameList &operator=(const VxFrameList &) = delete;

    // Positions both cursors on the first slot. 0 on success; -1 (and the abort mark
    // cleared) when already initialised; AVERROR(ENOMEM) when a slot has no frame.
    int init();
    // Moves frame's references into the write slot with its time and duration (seconds) and
    // the monotonic time its packet was read (ns, 0 when unknown). False when refused
    // (aborted, or still full after timeoutMs); frame then stays the caller's. A time-out of 0
    // never waits.
    bool push(
        AVFrame *frame, unsigned timeoutMs, double duration, double time, int64_t readTimeNs = 0);
    // Moves the oldest frame into out (whose previous references are released first), with
    // its time, duration and read time (any may be null). False when none came within
    // timeoutMs or the list is aborted.
    bool pop(AVFrame *out, double *time, double *duration, unsigned timeoutMs,
        int64_t *readTimeNs = nullptr);
    // Like pop, then moves on to the newest frame the list holds, releasing the older ones: a
    // consumer that only shows the present (the live view) never works through a backlog.
    // *skipped (may be null) counts the frames released unseen.
    bool popNewest(AVFrame *out, double *time, double *duration, unsigned timeoutMs,
        int64_t *readTimeNs = nullptr, int *skipped = nullptr);
    // Called on the pushing thread after each frame the list accepted, so a consumer that does
    // not wait inside pop can be told to look. Set before any thread pushes.
    void setPushListener(std::function<void()> listener) { pushListener_ = std::move(listener); }
    // Marks the list aborted and wakes every waiter.
    void abort();
    // A consumer that needs a frame only now and then (the JPEG thread) keeps its list
    // closed to the producer in between, so no large picture lies in it waiting for nobody:
    // while closed, push refuses every frame at once (not counted as refused). Open at first.
    void setAccepting(bool accepting) { accepting_ = accepting; }
    bool isAccepting() const { return accepting_; }
    // Releases every held frame and puts both cursors on the first slot.
    void flush();

    bool isAborted() const { return ring_.isAborted(); }
    // Items refused because the list stayed full, since construction or the last flush.
    int64_t refused() const { return ring_.refused(); }
    int capacity() const { return ring_.capacity(); }
    // Frames currently held (for diagnostics and tests).
    int size() const { return ring_.size(); }

private:
    struct Slot
    {
        AVFrame *frame = nullptr;
        double time = 0.0;
        double duration = 0.0;
        int64_t readTimeNs = 0;
    };

    VxRing<Slot> ring_;
    std::function<void()> pushListener_;
    std::atomic<bool> accepting_ { true };
};

#pragma once

#include "VxRing.h"

#include <cstdint>
#include <functional>

struct AVPacket;

// A fixed ring of pre-allocated packet slots between one producer (the reader) and one
// consumer (a decoder or the network recorder). Packets move in by reference, never by copy.
// A producer that finds its slot full waits until the consumer takes a packet, a consumer that
// finds it empty waits until a packet comes, each at most its time-out (by default 1 ms; less
// when the list is aborted).
class VxPacketList
{
public:
    static constexpr unsigned kDefaultWaitMs = 1;

    explicit VxPacketList(int capacity);
    ~VxPacketList();
    VxPacketList(const VxPacketList &) = delete;
    VxPacketList &operator=(const VxPacketList &) = delete;

    // Positions both cursors on the first slot. 0 on success; -1 (and the abort mark
    // cleared) when already initialised; AVERROR(ENOMEM) when a slot has no packet.
    int init();
    // Stores pkt, taking over its references, with the monotonic time it was read (ns; 0: the
    // time of this push). False when refused; the caller then still owns pkt and releases it.
    bool push(AVPacket *pkt, unsigned timeoutMs = kDefaultWaitMs, int64_t readTimeNs = 0);
    // Moves the oldest packet into out, with its read time when asked. False when there is
    // none (after the wait) or the list is aborted.
    bool pop(AVPacket *out, unsigned timeoutMs = kDefaultWaitMs, int64_t *readTimeNs = nullptr);
    // Called on the popping thread after each packet handed out, with that packet, so an
    // observer can tell when a consumer took which packet (the time from reading to decoding).
    // Set before any thread pops.
    void setPopListener(std::function<void(const AVPacket &)> listener)
    {
        popListener_ = std::move(listener);
    }
    // Marks the list aborted and wakes every waiter.
    void abort();
    // Releases every held packet and puts both cursors on the first slot.
    void flush();

    bool isAborted() const { return ring_.isAborted(); }
    // Items refused because the list stayed full, since construction or the last flush.
    int64_t refused() const { return ring_.refused(); }
    int capacity() const { return ring_.capacity(); }
    // Packets currently held (for diagnostics and tests).
    int size() const { return ring_.size(); }

    // The monotonic clock the read times are taken on (ns).
    static int64_t nowNs();

private:
    struct Slot
    {
        AVPacket *packet = nullptr;
        int64_t readTimeNs = 0;
    };

    VxRing<Slot> ring_;
    std::function<void(const AVPacket &)> popListener_;
};

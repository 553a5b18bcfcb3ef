/*
 * Hands packets from one thread to another by moving their references through slots allocated
 * once, while the ring does the waiting, the aborting and the counting of refusals.
 */
#include "VxPacketList.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/error.h>
}

#include <cerrno>
#include <chrono>

VxPacketList::VxPacketList(int capacity)
    : ring_(capacity)
{
    for (Slot &slot : ring_.slots())
        slot.packet = av_packet_alloc();
}

VxPacketList::~VxPacketList()
{
    for (Slot &slot : ring_.slots())
        av_packet_free(&slot.packet);
}

int64_t VxPacketList::nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int VxPacketList::init()
{
    // The constructor cannot report a failed av_packet_alloc, so a null slot is found here, before
    // the ring is opened.
    for (const Slot &slot : ring_.slots()) {
        if (!slot.packet)
            return AVERROR(ENOMEM);
    }
    return ring_.init();
}

bool VxPacketList::push(AVPacket *pkt, unsigned timeoutMs, int64_t readTimeNs)
{
    if (!pkt)
        return false;
    const int64_t readTime = readTimeNs != 0 ? readTimeNs : nowNs();
    // pkt is emptied only inside this callback, so a refused push leaves it untouched with its
    // caller.
    return ring_.push(timeoutMs, [&](Slot &slot) {
        av_packet_unref(slot.packet);
        av_packet_move_ref(slot.packet, pkt);
        slot.readTimeNs = readTime;
    });
}

bool VxPacketList::pop(AVPacket *out, unsigned timeoutMs, int64_t *readTimeNs)
{
    if (!out)
        return false;
    const bool taken = ring_.pop(timeoutMs, [&](Slot &slot) {
        av_packet_unref(out);
        av_packet_move_ref(out, slot.packet);
        if (readTimeNs)
            *readTimeNs = slot.readTimeNs;
    });
    // Runs after the ring's pop has returned, on the packet the consumer now holds in out.
    if (taken && popListener_)
        popListener_(*out);
    return taken;
}

void VxPacketList::abort()
{
    ring_.abort();
}

void VxPacketList::flush()
{
    ring_.flush([](Slot &slot) { av_packet_unref(slot.packet); });
}

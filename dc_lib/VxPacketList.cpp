#include "VxPacketList.h"

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/error.h>
}

#include <cerrno>
#include <ctime>

// One slot of the ring. The nodes form a circular doubly linked list with a sentinel that
// the cursors skip; every node owns its packet from construction to destruction.
struct VxPacketList::Node
{
    Node *prev = nullptr;
    Node *next = nullptr;
    AVPacket *packet = nullptr;
    bool full = false;
};

namespace {

timespec oneMillisecondAhead()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    ts.tv_nsec += 1000000L;
    if (ts.tv_nsec >= 1000000000L) {
        ts.tv_sec += 1;
        ts.tv_nsec -= 1000000000L;
    }
    return ts;
}

} // namespace

VxPacketList::VxPacketList(int capacity)
    : capacity_(capacity > 0 ? capacity : 1)
{
    sentinel_ = new Node;
    sentinel_->prev = sentinel_;
    sentinel_->next = sentinel_;
    for (int i = 0; i < capacity_; ++i) {
        Node *node = new Node;
        node->packet = av_packet_alloc();
        node->prev = sentinel_->prev;
        node->next = sentinel_;
        sentinel_->prev->next = node;
        sentinel_->prev = node;
    }
    first_ = sentinel_->next;
    write_ = first_;
    read_ = first_;
}

VxPacketList::~VxPacketList()
{
    Node *node = sentinel_->next;
    while (node != sentinel_) {
        Node *next = node->next;
        av_packet_free(&node->packet);
        delete node;
        node = next;
    }
    delete sentinel_;
    if (initialised_) {
        pthread_cond_destroy(&cond_);
        pthread_mutex_destroy(&mutex_);
    }
}

int VxPacketList::init()
{
    if (initialised_) {
        aborted_ = false;
        return -1;
    }
    for (Node *node = first_; node != sentinel_; node = node->next) {
        if (!node->packet)
            return AVERROR(ENOMEM);
    }
    int ret = pthread_mutex_init(&mutex_, nullptr);
    if (ret != 0)
        return ret;
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    // The 1 ms waits are measured on the monotonic clock, so a change of the wall clock
    // neither stretches nor cuts them.
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    ret = pthread_cond_init(&cond_, &attr);
    pthread_condattr_destroy(&attr);
    if (ret != 0) {
        pthread_mutex_destroy(&mutex_);
        return ret;
    }
    write_ = first_;
    read_ = first_;
    aborted_ = false;
    initialised_ = true;
    return 0;
}

void VxPacketList::waitOneMillisecond()
{
    // Nothing signals on push or pop: the wait is a sleep that only an abort cuts short.
    // Spurious wake-ups go back to sleep until the deadline.
    const timespec deadline = oneMillisecondAhead();
    while (!aborted_) {
        if (pthread_cond_timedwait(&cond_, &mutex_, &deadline) == ETIMEDOUT)
            break;
    }
}

bool VxPacketList::push(AVPacket *pkt)
{
    if (!initialised_ || !pkt || aborted_)
        return false;
    // The slot is touched under the mutex only: flush() may run on another thread (the
    // reader flushes the video list while the decoder pops, the engine flushes the recording
    // list while the reader may still be pushing).
    pthread_mutex_lock(&mutex_);
    if (write_->full)
        waitOneMillisecond();
    if (aborted_ || write_->full) {
        pthread_mutex_unlock(&mutex_);
        return false;
    }
    av_packet_unref(write_->packet);
    av_packet_move_ref(write_->packet, pkt);
    write_->full = true;
    write_ = write_->next == sentinel_ ? first_ : write_->next;
    pthread_mutex_unlock(&mutex_);
    return true;
}

bool VxPacketList::pop(AVPacket *out)
{
    if (!initialised_ || !out || aborted_)
        return false;
    pthread_mutex_lock(&mutex_);
    if (!read_->full)
        waitOneMillisecond();
    if (aborted_ || !read_->full) {
        pthread_mutex_unlock(&mutex_);
        return false;
    }
    av_packet_unref(out);
    av_packet_move_ref(out, read_->packet);
    read_->full = false;
    read_ = read_->next == sentinel_ ? first_ : read_->next;
    pthread_mutex_unlock(&mutex_);
    return true;
}

void VxPacketList::abort()
{
    aborted_ = true;
    if (!initialised_)
        return;
    pthread_mutex_lock(&mutex_);
    pthread_cond_broadcast(&cond_);
    pthread_mutex_unlock(&mutex_);
}

void VxPacketList::releaseAll()
{
    for (Node *node = first_; node != sentinel_; node = node->next) {
        av_packet_unref(node->packet);
        node->full = false;
    }
    write_ = first_;
    read_ = first_;
}

void VxPacketList::flush()
{
    if (!initialised_) {
        releaseAll();
        return;
    }
    pthread_mutex_lock(&mutex_);
    releaseAll();
    pthread_mutex_unlock(&mutex_);
}

int VxPacketList::size() const
{
    if (!initialised_)
        return 0;
    pthread_mutex_lock(&mutex_);
    int n = 0;
    for (const Node *node = first_; node != sentinel_; node = node->next)
        n += node->full ? 1 : 0;
    pthread_mutex_unlock(&mutex_);
    return n;
}

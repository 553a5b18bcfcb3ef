#pragma once

#include <atomic>
#include <pthread.h>

struct AVPacket;

// A fixed ring of pre-allocated packet slots between one producer (the reader) and one
// consumer (a decoder or the network recorder). Packets move in by reference, never by copy.
// A producer that finds its slot full, or a consumer that finds it empty, waits at most
// 1 ms (less when the list is aborted) and looks once more.
class VxPacketList
{
public:
    explicit VxPacketList(int capacity);
    ~VxPacketList();
    VxPacketList(const VxPacketList &) = delete;
    VxPacketList &operator=(const VxPacketList &) = delete;

    // Positions both cursors on the first slot. 0 on success; -1 (and the abort mark
    // cleared) when already initialised; the pthread error code when the mutex or the
    // condition cannot be made.
    int init();
    // Stores pkt, taking over its references. False when refused; the caller then
    // still owns pkt and releases it.
    bool push(AVPacket *pkt);
    // Moves the oldest packet into out. False when there is none (after the wait) or aborted.
    bool pop(AVPacket *out);
    // Marks the list aborted and wakes every waiter.
    void abort();
    // Releases every held packet and puts both cursors on the first slot.
    void flush();

    bool isAborted() const { return aborted_.load(); }
    int capacity() const { return capacity_; }
    // Packets currently held (for diagnostics and tests).
    int size() const;

private:
    struct Node;
    // Sleeps up to 1 ms, or less when the list is aborted. Called with mutex_ held.
    void waitOneMillisecond();
    void releaseAll();

    const int capacity_;
    Node *sentinel_ = nullptr;
    Node *first_ = nullptr;
    Node *write_ = nullptr;
    Node *read_ = nullptr;
    mutable pthread_mutex_t mutex_;
    pthread_cond_t cond_;
    std::atomic<bool> aborted_ { false };
    bool initialised_ = false;
};

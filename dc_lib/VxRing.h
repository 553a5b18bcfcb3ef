#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

// The bounded ring behind the packet and frame lists: a fixed number of pre-allocated slots
// between one producer and one consumer, filled and emptied in order. A producer that finds
// its slot full, or a consumer that finds its slot empty, sleeps on a condition variable until
// the pop or push it waits for, an abort, or its time-out, whichever comes first; nothing wakes
// it otherwise. A full ring therefore refuses the newest item and keeps the oldest ones.
//
// Slot is the list's own record (the media object plus what travels with it). The ring only
// moves its cursors and calls the list's fill, take and release functions under its mutex, so
// a flush on another thread never races a push or pop.
template <typename Slot> class VxRing
{
public:
    explicit VxRing(int capacity)
        : slots_(static_cast<size_t>(capacity > 0 ? capacity : 1))
        , full_(slots_.size(), false)
    { }
    VxRing(const VxRing &) = delete;
    VxRing &operator=(const VxRing &) = delete;

    // Positions both cursors on the first slot: 0. Once initialised: -1, and the abort mark
    // is cleared (a stopped list is re-opened).
    int init()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        aborted_ = false;
        if (initialised_)
            return -1;
        write_ = read_ = 0;
        count_ = 0;
        initialised_ = true;
        return 0;
    }

    // Waits up to timeoutMs (0: never) for the write slot to be free, then calls fill(slot)
    // and marks it full. False when refused: not initialised, aborted, or still full.
    template <typename Fill> bool push(unsigned timeoutMs, Fill &&fill)
    {
        if (!initialised_ || aborted_)
            return false;
        std::unique_lock<std::mutex> lock(mutex_);
        if (full_[write_] && timeoutMs > 0)
            waitFor(notFull_, lock, timeoutMs, [this] { return !full_[write_]; });
        if (aborted_)
            return false;
        if (full_[write_]) {
            ++refused_;
            return false;
        }
        fill(slots_[write_]);
        full_[write_] = true;
        write_ = (write_ + 1) % slots_.size();
        ++count_;
        lock.unlock();
        notEmpty_.notify_one();
        return true;
    }

    // Waits up to timeoutMs (0: never) for the oldest slot to be full, then calls take(slot)
    // and marks it free. False when nothing came, or the ring is aborted.
    template <typename Take> bool pop(unsigned timeoutMs, Take &&take)
    {
        if (!initialised_ || aborted_)
            return false;
        std::unique_lock<std::mutex> lock(mutex_);
        if (!full_[read_] && timeoutMs > 0)
            waitFor(notEmpty_, lock, timeoutMs, [this] { return full_[read_]; });
        if (aborted_ || !full_[read_])
            return false;
        take(slots_[read_]);
        full_[read_] = false;
        read_ = (read_ + 1) % slots_.size();
        --count_;
        lock.unlock();
        notFull_.notify_one();
        return true;
    }

    // Marks the ring aborted and wakes every waiter at once.
    void abort()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            aborted_ = true;
        }
        notEmpty_.notify_all();
        notFull_.notify_all();
    }

    // Calls release(slot) for every slot, marks them free and puts both cursors on the first
    // slot; a producer waiting for room wakes.
    template <typename Release> void flush(Release &&release)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (size_t i = 0; i < slots_.size(); ++i) {
                release(slots_[i]);
                full_[i] = false;
            }
            write_ = read_ = 0;
            count_ = 0;
            refused_ = 0;
        }
        notFull_.notify_all();
    }

    bool isAborted() const { return aborted_.load(); }
    // Pushes refused because the ring stayed full, since construction or the last flush.
    int64_t refused() const { return refused_.load(); }
    int capacity() const { return static_cast<int>(slots_.size()); }
    int size() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return count_;
    }
    // Every slot, for the owner's construction and destruction (no other thread may run).
    std::vector<Slot> &slots() { return slots_; }

private:
    template <typename Ready>
    void waitFor(std::condition_variable &condition, std::unique_lock<std::mutex> &lock,
        unsigned timeoutMs, Ready ready)
    {
        // Steady clock: a change of the wall clock neither stretches nor cuts a time-out.
        const auto deadline
            = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        condition.wait_until(lock, deadline, [&] { return aborted_.load() || ready(); });
    }

    std::vector<Slot> slots_;
    std::vector<bool> full_;
    size_t write_ = 0;
    size_t read_ = 0;
    int count_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable notEmpty_;
    std::condition_variable notFull_;
    std::atomic<int64_t> refused_ { 0 };
    std::atomic<bool> aborted_ { false };
    std::atomic<bool> initialised_ { false };
};

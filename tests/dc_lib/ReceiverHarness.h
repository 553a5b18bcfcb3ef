/*
 * Runs a VxFFmpegReceiver against real packet lists in a test. ReceiverHarness owns the lists, the
 * input and the reader thread: open the input first, then start reading, then wait for the end or
 * let the destructor stop it. A list is shared between the reader and, where a test uses one, a
 * Drain, which empties it on its own thread and keeps a short record of each packet.
 */
#pragma once

#include "VxFFmpegReceiver.h"
#include "VxInputDescription.h"
#include "VxPacketList.h"
#include "platform/CaptureInput.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kx::test {

using Clock = std::chrono::steady_clock;

inline bool waitUntil(const std::function<bool()> &done, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The engine's side of a receiver: its three packet lists with the engine's capacities (the
// recording list aborted, as after prepare), the input cell, and the reader thread.
struct ReceiverHarness
{
    VxPacketList video { 10 };
    VxPacketList audio { 3 };
    VxPacketList recording { 30 };
    std::unique_ptr<VxFFmpegReceiver> receiver;
    AVFormatContext *input = nullptr;
    VxInputDescription description;
    std::thread reader;
    std::atomic<bool> finished { false };
    std::atomic<int> result { 0 };
    Clock::time_point finishedAt;

    ReceiverHarness()
    {
        video.init();
        audio.init();
        recording.init();
        recording.abort();
        receiver = std::make_unique<VxFFmpegReceiver>(&video, &audio, &recording);
    }

    // Stop comes before the join, which would otherwise wait for run() to end by itself; the join
    // comes before the reset because run() still uses the receiver.
    ~ReceiverHarness()
    {
        receiver->stop();
        if (reader.joinable())
            reader.join();
        video.abort();
        audio.abort();
        recording.abort();
        // As the engine does: the receiver goes first, then the input is closed.
        receiver.reset();
        kx::platform::closeCaptureInput(&input);
    }

    bool openNetwork(const std::string &url)
    {
        description.networkUrl = url;
        return receiver->openNetwork(&input, &description);
    }

    void startReading()
    {
        reader = std::thread([this] {
            result = receiver->run();
            // Not atomic itself, so it is written before finished: whoever sees that flag true can
            // read it.
            finishedAt = Clock::now();
            finished = true;
        });
    }

    bool waitFinished(std::chrono::milliseconds timeout)
    {
        // After a time-out the thread stays joinable and is left to the destructor.
        if (!waitUntil([this] { return finished.load(); }, timeout))
            return false;
        reader.join();
        return true;
    }
};

// Pops everything from a list on a thread of its own, as a decoder does, and keeps a copy
// of what each packet said.
struct PacketInfo
{
    int streamIndex;
    int64_t pts;
    int64_t dts;
    bool key;
    std::vector<uint8_t> head;
};

class Drain
{
public:
    explicit Drain(VxPacketList &list)
        : list_(list)
        , thread_([this] { loop(); })
    { }
    ~Drain()
    {
        running_ = false;
        thread_.join();
    }
    int count() const { return count_; }
    std::vector<PacketInfo> packets() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return packets_;
    }

private:
    void loop()
    {
        AVPacket *pkt = av_packet_alloc();
        while (running_) {
            if (!list_.pop(pkt)) {
                // Spares the processor while an aborted list keeps giving nothing.
                if (list_.isAborted())
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            // Keeps at most the first 8 bytes; a 3-byte packet gives 3.
            PacketInfo info { pkt->stream_index, pkt->pts, pkt->dts,
                (pkt->flags & AV_PKT_FLAG_KEY) != 0,
                std::vector<uint8_t>(pkt->data, pkt->data + std::min(pkt->size, 8)) };
            {
                std::lock_guard<std::mutex> lock(mutex_);
                packets_.push_back(std::move(info));
            }
            // Raised after the record is stored, so once count() gives n, packets() holds at least
            // n.
            ++count_;
            av_packet_unref(pkt);
        }
        av_packet_free(&pkt);
    }

    VxPacketList &list_;
    std::atomic<bool> running_ { true };
    std::atomic<int> count_ { 0 };
    mutable std::mutex mutex_;
    std::vector<PacketInfo> packets_;
    // Declared last, so the fields loop() uses exist before the thread starts.
    std::thread thread_;
};

} // namespace kx::test

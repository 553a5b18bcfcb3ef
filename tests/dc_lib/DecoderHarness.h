#pragma once

// Runs a decoder on its own thread over the packets of an EncodedStream, with the lists the
// stream engine gives it.

#include "EncodedMedia.h"
#include "VxFrameList.h"
#include "VxPacketList.h"
#include "decoder/VxIDecoder.h"

#include <chrono>
#include <functional>
#include <thread>

namespace kx::test {

struct DecoderLists
{
    explicit DecoderLists(int frameCapacity = 64, bool recordingOpen = false)
        : packets(16)
        , frames(frameCapacity)
        , jpeg(3)
        , recording(64)
    {
        packets.init();
        frames.init();
        jpeg.init();
        recording.init();
        if (!recordingOpen)
            recording.abort();
    }
    VxPacketList packets;
    VxFrameList frames;
    VxFrameList jpeg;
    VxFrameList recording;
};

inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

inline std::vector<AVPacket *> clonePackets(const EncodedStream &media)
{
    std::vector<AVPacket *> out;
    for (size_t i = 0; i < media.packets.size(); ++i)
        out.push_back(media.clonePacket(i));
    return out;
}

// Runs decoder on a thread, feeds it packets (taking them over) and waits until done() or a
// deadline; then aborts the packet list and returns run()'s result.
inline int decodeAll(VxIDecoder &decoder, DecoderLists &lists, std::vector<AVPacket *> packets,
    const std::function<bool()> &done)
{
    int result = 1;
    decoder.setRunning(true);
    std::thread thread([&] { result = decoder.run(); });
    for (AVPacket *pkt : packets) {
        while (!lists.packets.isAborted() && !lists.packets.push(pkt)) { }
        av_packet_free(&pkt);
    }
    waitUntil(done);
    lists.packets.abort();
    thread.join();
    decoder.setRunning(false);
    return result;
}

// Centre sample of plane 0.
inline int centreLuma(const AVFrame *frame)
{
    return frame->data[0][static_cast<ptrdiff_t>(frame->height / 2) * frame->linesize[0]
        + frame->width / 2];
}

} // namespace kx::test

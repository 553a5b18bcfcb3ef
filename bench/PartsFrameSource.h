#pragma once

#include "BenchInput.h"
#include "IBenchFrameSource.h"

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct AVCodecParameters;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
class VxFFmpegReceiver;
class VxFrameList;
class VxIDecoder;
class VxPacketList;

// The stream engine's path assembled from its parts, as the engine's open does it: the
// receiver on a reader thread, the video decoder (hardware when it can be set up, else
// software) on a decode thread, the JPEG frame list kept closed as the engine keeps it while
// no still is asked for, and the video frame list handed out by next().
//
// With stamping on, the reader's packets pass one relay that notes when each packet was read
// (by its timestamp) and keeps a copy of it, so latency can be taken from packet read to hand-
// out and set against the time the same packet takes to decode on its own. The time after
// reading then splits into its stages: when the decoder thread took the packet (the packet
// list's pop listener) and when it put the picture in the video frame list (the frame list's
// push listener), each with the decoder thread's CPU time then, so a live decode that took
// longer than its CPU time shows the thread was kept off the processor. The listener runs just
// after the push has woken the taking thread, so the note of a picture in the list may trail its
// hand-out by a few microseconds.
class PartsFrameSource : public IBenchFrameSource
{
public:
    PartsFrameSource(BenchInput input, bool stampPackets);
    ~PartsFrameSource() override;

    bool start(std::string *error) override;
    Result next(unsigned timeoutMs, Picture *picture) override;
    void stop() override;
    std::string name() const override;

    // Stamping only: when the packet of pts was read (steady ns).
    bool readTimeOf(int64_t pts, int64_t *ns) const;
    // Stamping only: the decoder's part in the picture of pts (steady ns, and the decoder
    // thread's CPU ns at each moment). Landed is known once the picture has been handed out.
    struct Stages
    {
        int64_t takenNs = 0; // the decoder thread took the packet
        int64_t takenCpuNs = 0;
        int64_t landedNs = 0; // the picture was put in the video frame list
        int64_t landedCpuNs = 0;
    };
    bool stagesOf(int64_t pts, Stages *stages) const;
    // Stamping only, after stop(): decodes the kept packets again, one at a time on one
    // thread with the decoder's options, and returns each picture's decode time by pts.
    std::map<int64_t, int64_t> decodeTimesNs() const;

private:
    void relay();

    const BenchInput input_;
    const bool stampPackets_;
    bool hardware_ = false;

    std::unique_ptr<VxPacketList> readPackets_; // reader -> relay (stamping only)
    std::unique_ptr<VxPacketList> videoPackets_;
    std::unique_ptr<VxPacketList> audioPackets_;
    std::unique_ptr<VxPacketList> recordingPackets_;
    std::unique_ptr<VxFrameList> videoFrames_;
    std::unique_ptr<VxFrameList> jpegFrames_;
    std::unique_ptr<VxFFmpegReceiver> receiver_;
    std::unique_ptr<VxIDecoder> decoder_;
    AVFormatContext *inputContext_ = nullptr;
    AVCodecParameters *videoParameters_ = nullptr;
    AVFrame *handout_ = nullptr;

    std::thread reader_;
    std::thread relay_;
    std::thread decode_;
    std::atomic<bool> stopping_ { false };
    std::atomic<bool> ended_ { false };
    bool started_ = false;

    mutable std::mutex stampMutex_;
    std::map<int64_t, int64_t> readNs_;
    std::map<int64_t, Stages> stages_;
    std::deque<std::pair<int64_t, int64_t>> landed_; // (ns, CPU ns) of pictures in the list
    std::vector<AVPacket *> kept_;
};

#pragma once

#include "BenchInput.h"
#include "IBenchFrameSource.h"

#include <atomic>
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
// software) on a decode thread, the JPEG frame list drained as the JPEG thread drains it, and
// the video frame list handed out by next().
//
// With stamping on, the reader's packets pass one relay that notes when each packet was read
// (by its timestamp) and keeps a copy of it, so latency can be taken from packet read to hand-
// out and set against the time the same packet takes to decode on its own.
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
    // Stamping only, after stop(): decodes the kept packets again, one at a time on one
    // thread with the decoder's options, and returns each picture's decode time by pts.
    std::map<int64_t, int64_t> decodeTimesNs() const;

private:
    void relay();
    void drainJpeg();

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
    std::thread jpeg_;
    std::atomic<bool> stopping_ { false };
    std::atomic<bool> ended_ { false };
    bool started_ = false;

    mutable std::mutex stampMutex_;
    std::map<int64_t, int64_t> readNs_;
    std::vector<AVPacket *> kept_;
};

#pragma once

#include "PipelineStage.h"
#include "VideoFrameEncoder.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

struct AVFormatContext;

namespace grabnel {

// The recording branch's AVI multiplexer and its file writer in one stage: input 0 takes the
// video (coded packets as they come, or pictures, stored as uncompressed RGB), input 1 the sound
// (PCM or GSM packets). The file is created when the stage is made, so a path that cannot be
// written fails at once; the header follows with the first picture and the index with finish(),
// which every end of a recording calls (and the destructor, should nothing else have).
// Every picture that reaches input 0 is one frame of the file.
class AviMuxStage : public PipelineStage
{
public:
    ~AviMuxStage() override;

    // 0 with the stage in *out, or the failure code (path not found, access denied, E_FAIL).
    static int32_t create(const std::string &path, std::shared_ptr<AviMuxStage> *out);

    bool accepts(int input, const MediaType &type) const override;
    MediaType outputType(int) const override { return MediaType(); }
    void receive(int input, const MediaSample &sample) override;

    // Writes the index and closes the file; later samples are dropped. A file that never got
    // a picture is removed. Safe to call more than once.
    void finish();

    const std::string &path() const { return path_; }
    int64_t framesWritten() const;
    int64_t audioPacketsWritten() const;

    // Sound that arrives before the first picture waits for the header, up to this long.
    static constexpr int kMaxEarlyAudioMs = 60000;

private:
    AviMuxStage(std::string path, AVFormatContext *context);
    bool writeHeader(const MediaSample &firstVideo);
    void writeVideo(const MediaSample &sample);
    void writeAudio(const MediaSample &sample, int64_t arrivalMs);

    std::string path_;
    mutable std::mutex mutex_;
    AVFormatContext *context_;
    bool headerWritten_ = false;
    bool finished_ = false;
    std::unique_ptr<VideoFrameEncoder> rawEncoder_;
    AVRational videoRate_ { 30, 1 };
    int64_t videoFrames_ = 0;
    int64_t firstVideoMs_ = 0;
    int audioStream_ = -1;
    int audioSampleRate_ = 0;
    int audioBytesPerSample_ = 0; // PCM: bytes of one sample of every channel
    int64_t audioNextPts_ = -1;
    int64_t audioPackets_ = 0;
    std::deque<std::pair<MediaSample, int64_t>> earlyAudio_;
};

} // namespace grabnel

#pragma once

#include "VxRecorder.h"
#include "VxRecordingFile.h"

extern "C" {
#include <libavutil/rational.h>
}

#include <atomic>
#include <cstdint>
#include <vector>

struct AVFormatContext;
struct AVPacket;
class VxPacketList;

// The network camera's recorder: copies the stream's packets into the file without decoding.
// Every stream of the input that the container can carry is written; the reader hands the
// packets over with timestamps that start at 0 at the first recorded key frame.
class VxFFmpegRecorder : public VxRecorder
{
public:
    // The list and the input are borrowed; both must outlive the recorder. sourceEnded may be
    // empty.
    VxFFmpegRecorder(VxPacketList *packets, AVFormatContext *input, SourceEnded sourceEnded);
    ~VxFFmpegRecorder() override;
    VxFFmpegRecorder(const VxFFmpegRecorder &) = delete;
    VxFFmpegRecorder &operator=(const VxFFmpegRecorder &) = delete;

    int open(const char *folder, const char *fileName) override;
    int run() override;
    void close() override;
    void finish() override;
    VxRecordingEnd end() const override { return end_; }
    VxRecordingStatistics statistics() const override;

private:
    struct Track
    {
        int output = -1; // output stream index, -1 when the stream is not recorded
        AVRational inputTimeBase { 0, 1 };
        bool video = false;
        int64_t lastDts = -1; // the file takes no decoding time below 0
    };

    int addStreams();
    // Writes one packet of the list; negative when the file cannot be written.
    int writePacket(AVPacket *packet);

    VxPacketList *const packets_;
    AVFormatContext *const input_;
    const SourceEnded sourceEnded_;
    VxRecordingFile file_;
    std::vector<Track> tracks_;

    std::atomic<bool> finishRequested_ { false };
    std::atomic<int> finishQuota_ { 0 };
    std::atomic<VxRecordingEnd> end_ { VxRecordingEnd::Running };
    std::atomic<int64_t> videoTaken_ { 0 };
    std::atomic<int64_t> videoWritten_ { 0 };
    std::atomic<int64_t> audioTaken_ { 0 };
    std::atomic<int64_t> audioWritten_ { 0 };
    std::atomic<int64_t> bytes_ { 0 };
};

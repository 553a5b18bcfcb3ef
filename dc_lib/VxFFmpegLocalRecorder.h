#pragma once

#include "VxRecorder.h"
#include "VxRecordingFile.h"
#include "VxSwsConverter.h"

extern "C" {
#include <libavutil/rational.h>
}

#include <atomic>
#include <cstdint>
#include <string>

struct AVAudioFifo;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;
class VxFrameList;

// The local camera's recorder: encodes the decoded pictures with libx264 (H.264, planar 4:2:0;
// other layouts such as a camera's full-range 4:2:2 are converted first, keeping their range)
// and, when sound is recorded, the decoded sound with FFmpeg's AAC encoder, into an MP4 file.
//
// Timing: each picture keeps its own timestamp, counted from the first recorded picture, so a
// picture that a full list had to drop leaves a gap instead of shifting everything after it.
// Sound starts with the first sound frame after the first picture and runs on its sample
// count; a gap in the sound timestamps of more than 200 ms is filled with silence.
//
// The encoder is tuned to hold back little (no frame threads, no B-frames, a short look-ahead)
// so that a recording cut off by a crash loses little more than its last fragment; key frames
// come every two seconds. Without B-frames decoding times never go below 0, which the file
// needs.
class VxFFmpegLocalRecorder : public VxRecorder
{
public:
    static constexpr const char *kQuality = "23"; // constant rate factor
    static constexpr const char *kEncoderParameters = "sliced-threads=1:rc-lookahead=10:bframes=0";

    // The libx264 preset for a camera's picture size and rate: "veryfast" up to 1080p30's
    // pixel rate, "superfast" up to twice that, "ultrafast" above (4K30). Chosen by measurement:
    // on an 8-core machine "veryfast" holds about 14 pictures a second at 4K, "ultrafast" with
    // slice threads about twice as many at half the processor time per picture.
    static const char *presetFor(int width, int height, double framesPerSecond);
    static constexpr int kKeyFrameSeconds = 2;

    // The lists and streams are borrowed and must outlive the recorder. Without audioFrames
    // (or audioStream) the file has no sound and the audio list is never read.
    VxFFmpegLocalRecorder(VxFrameList *videoFrames, const AVStream *videoStream,
        VxFrameList *audioFrames, const AVStream *audioStream, SourceEnded sourceEnded);
    ~VxFFmpegLocalRecorder() override;
    VxFFmpegLocalRecorder(const VxFFmpegLocalRecorder &) = delete;
    VxFFmpegLocalRecorder &operator=(const VxFFmpegLocalRecorder &) = delete;

    int open(const char *folder, const char *fileName) override;
    // Opens the encoders for the stream's picture size and layout and writes the file's header;
    // pictures of another size or layout are converted to it. A stream that does not tell its
    // size or layout leaves this to the first picture.
    int prepare() override;
    int run() override;
    void close() override;
    void finish() override;
    VxRecordingEnd end() const override { return end_; }
    VxRecordingStatistics statistics() const override;

private:
    // Opens the encoders for pictures shaped like this one (its size, layout and range) and
    // writes the file's header.
    int start(const AVFrame *picture);
    int openVideoEncoder(const AVFrame *picture);
    int openAudioEncoder();
    // Negative only when the file cannot be written any more; a picture or sound that cannot
    // be encoded is logged and skipped.
    int writePicture(AVFrame *picture);
    int writeSound(AVFrame *sound);
    // The picture in the encoder's layout and size: picture itself, or the scratch picture.
    AVFrame *encoderPicture(AVFrame *picture);
    // Readies the conversion of pictures of this layout into the scratch picture.
    bool readyConversion(int width, int height, int layout, bool fullRange);
    int resampleIntoFifo(const AVFrame *sound);
    int encodeFifo(bool flush);
    int encode(AVCodecContext *encoder, AVStream *stream, const AVFrame *frame);
    // Flushes the encoders and finishes the file.
    void finishFile();

    VxFrameList *const videoFrames_;
    const AVStream *const videoStream_;
    VxFrameList *const audioFrames_;
    const SourceEnded sourceEnded_;
    const AVRational videoTimeBase_;
    const AVRational frameRate_;
    const int inputSampleRate_;
    const int inputChannels_;

    VxRecordingFile file_;
    bool started_ = false;
    int prepareError_ = 0; // what prepare() failed with

    AVCodecContext *video_ = nullptr;
    AVStream *videoOut_ = nullptr;
    int encoderFormat_ = -1;
    bool fullRange_ = false;
    VxSwsConverter converter_;
    AVFrame *scratch_ = nullptr;
    AVFrame *shallow_ = nullptr;
    int64_t videoBase_;
    int64_t lastVideoPts_;

    AVCodecContext *audio_ = nullptr;
    AVStream *audioOut_ = nullptr;
    SwrContext *resampler_ = nullptr;
    int resamplerFormat_ = -1;
    int resamplerRate_ = 0;
    int resamplerChannels_ = 0;
    AVAudioFifo *fifo_ = nullptr;
    AVFrame *audioFrame_ = nullptr;
    int64_t audioBase_;
    int64_t nextAudioPts_ = 0; // encoder samples: the timestamp of the sample at the FIFO's head
    int64_t lastVideoDts_ = -1; // of the packets written
    int64_t lastAudioDts_ = -1;

    AVPacket *packet_ = nullptr;

    std::atomic<bool> finishRequested_ { false };
    std::atomic<int> videoQuota_ { 0 };
    std::atomic<int> audioQuota_ { 0 };
    std::atomic<VxRecordingEnd> end_ { VxRecordingEnd::Running };
    std::atomic<int64_t> videoTaken_ { 0 };
    std::atomic<int64_t> videoWritten_ { 0 };
    std::atomic<int64_t> audioTaken_ { 0 };
    std::atomic<int64_t> audioWritten_ { 0 };
    std::atomic<int64_t> bytes_ { 0 };
};

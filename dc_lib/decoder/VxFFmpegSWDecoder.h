#pragma once

#include "VxFFmpegDecoderBase.h"
#include "VxSharedPicturePool.h"
#include "VxSwsConverter.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

struct AVBufferPool;

// Video decoding in software: the baseline decoder, and the one taken whenever hardware
// decoding cannot be set up. Each picture goes to the JPEG frame list (when a slot is free),
// to the recording frame list (while it is open) and to the video frame list, as references
// to the same picture.
//
// Codecs whose pictures stand alone (MJPEG, raw video) are decoded on a few codec contexts at
// once, each on a thread of its own taking the next packet as it becomes free; pictures are
// handed out strictly in the order their packets came. A 4K MJPEG picture takes longer to
// decode than a camera's frame interval, so one context alone would fall behind. Other codecs
// (H.264) use one context with FFmpeg's own threading.
class VxFFmpegSWDecoder : public VxFFmpegDecoderBase
{
public:
    // Most contexts decoding consecutive pictures at once.
    static constexpr int kMaxParallelContexts = 4;

    // jpegFrames and recordingFrames may be null.
    VxFFmpegSWDecoder(VxPacketList *packets, VxFrameList *videoFrames, VxFrameList *jpegFrames,
        VxFrameList *recordingFrames);
    ~VxFFmpegSWDecoder() override;

    int run() override;

    // How many contexts decode pictures that stand alone: 0 (the default) follows the cores
    // this process may use (one on a single core, else at least two, at most
    // kMaxParallelContexts). Takes effect at the next init().
    void setParallelContexts(int count) { requestedContexts_ = count; }
    // The same for decoders made afterwards (the engine makes its own; benchmarks compare).
    static void setDefaultParallelContexts(int count);
    // Contexts the opened decoder decodes on (1 for codecs whose pictures depend on others).
    int parallelContexts() const { return 1 + static_cast<int>(extraContexts_.size()); }
    // Picture buffers the parallel contexts' shared pool made for the current picture size:
    // the most of their pictures that were out at once.
    int pictureBuffersMade() const { return sharedPictures_.buffersMade(); }
    // The number of cores this process may run on.
    static int availableCores();

protected:
    int prepareCodec(
        AVCodecContext *context, const AVCodec *codec, AVDictionary **options) override;
    void prepareExtraContext(AVCodecContext *context) override;
    int codecOpened() override;
    int finishFrame(AVFrame *frame) override;
    // Replaces frame's picture by a planar YUV 4:2:0 copy in a buffer of its own.
    int convertToYuv420p(AVFrame *frame);
    // A frame of w x h in fmt whose planes lie in one buffer of pool_ (remade on a size or
    // format change), so every picture handed out keeps a buffer of its own.
    int getPooledFrame(AVFrame *out, int width, int height, int format);

private:
    // Hands a finished picture to the JPEG, recording and video lists.
    void handOut(AVFrame *frame, int64_t readTimeNs);
    int runOneContext();
    int runParallel();
    // One context's loop in parallel decoding: takes the next packet, decodes it, and hands
    // the picture out when every earlier packet's turn is over.
    void decodeInTurn(AVCodecContext *context);
    void freeExtraContexts();

    VxSwsConverter converter_;
    AVBufferPool *pool_ = nullptr;
    int poolBytes_ = 0;

    int requestedContexts_;
    int wantedContexts_ = 1; // decided by prepareCodec
    std::vector<AVCodecContext *> extraContexts_;
    // The parallel contexts' pictures, all from one pool.
    VxSharedPicturePool sharedPictures_;

    // Hand-out state of the running loop.
    AVFrame *jpegRef_ = nullptr;
    AVFrame *recordingRef_ = nullptr;
    double duration_ = 0;
    double timeBase_ = 0;
    double previousTime_ = 0;

    // Parallel decoding: packets are numbered as they are taken, pictures leave by number.
    std::mutex takeMutex_;
    uint64_t nextTaken_ = 0;
    std::mutex turnMutex_;
    std::condition_variable turnCondition_;
    uint64_t nextTurn_ = 0;
};

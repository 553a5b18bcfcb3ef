#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>

struct AVBufferPool;
struct AVBufferRef;
struct AVCodecContext;
struct AVFrame;

// One pool of picture buffers for every codec context that decodes the same stream in turn.
// FFmpeg gives each context a pool of its own that keeps as many buffers as that context ever
// had out at once, and never hands them back; with four contexts decoding a 4K camera that is
// several hundred MiB of pictures that mostly lie idle. One shared pool keeps only as many as
// are out at once over all of them.
//
// Attach it to a context before avcodec_open2; it must outlive the contexts. Pictures it
// cannot describe (palettes, hardware surfaces, codecs that do not take outside buffers) get
// FFmpeg's own buffers.
class VxSharedPicturePool
{
public:
    VxSharedPicturePool() = default;
    ~VxSharedPicturePool();
    VxSharedPicturePool(const VxSharedPicturePool &) = delete;
    VxSharedPicturePool &operator=(const VxSharedPicturePool &) = delete;

    void attach(AVCodecContext *context);
    // Buffers made for the current picture size (each holds one whole picture): the most
    // pictures that were out at once.
    int buffersMade() const;

private:
    static int getBuffer(AVCodecContext *context, AVFrame *frame, int flags);
    static AVBufferRef *allocate(void *opaque, size_t bytes);
    int fill(AVCodecContext *context, AVFrame *frame);

    mutable std::mutex mutex_;
    AVBufferPool *pool_ = nullptr;
    size_t poolBytes_ = 0;
    std::atomic<int> buffersMade_ { 0 };
};

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AVIOInterruptCB;

namespace kx::platform {

// Serves an MJPEG clip (concatenated JPEG pictures) to FFmpeg's "mjpeg" demuxer through a
// custom AVIOContext, the way a camera would: optionally starting over at the end, and
// optionally handing out each picture no earlier than its turn at the frame rate. Unpaced, it
// runs as fast as it is read (for benchmarks).
class PacedMjpegReader
{
public:
    using Clock = std::chrono::steady_clock;

    // Time as the reader sees it, so that a test can run the clock itself.
    struct Timing
    {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };
    static Timing realTiming();

    struct Options
    {
        std::chrono::nanoseconds frameInterval = std::chrono::milliseconds(40);
        bool loop = true;
        bool paced = true;
        Timing timing = realTiming();
    };

    // One complete JPEG picture of the clip: from its SOI marker to the end of its EOI marker.
    struct Frame
    {
        size_t offset = 0;
        size_t size = 0;
    };

    // Larger clips are refused: the clip is held in memory.
    static constexpr size_t kMaxClipBytes = size_t(256) << 20;

    // nullptr, with the reason in *error, when the file cannot be read or holds no complete
    // picture.
    static std::unique_ptr<PacedMjpegReader> open(
        const std::string &path, Options options, std::string *error = nullptr);
    static std::unique_ptr<PacedMjpegReader> fromData(
        std::vector<uint8_t> data, Options options, std::string *error = nullptr);

    // The complete pictures of data, in order; bytes between or after them are ignored, and a
    // picture cut off by the end of the data is not one.
    static std::vector<Frame> findFrames(const std::vector<uint8_t> &data);

    // Up to size bytes of the current picture (never across two), AVERROR_EOF at the end of an
    // unlooped clip, AVERROR_EXIT when the interrupt callback asks to stop while waiting.
    int read(uint8_t *buffer, int size);
    // The AVIOContext read callback; opaque is the reader.
    static int readPacket(void *opaque, uint8_t *buffer, int size);

    // Looked at while waiting for a picture's turn; may be null.
    void setInterruptCallback(const AVIOInterruptCB *callback) { interrupt_ = callback; }

    size_t frameCount() const { return frames_.size(); }
    int64_t framesDelivered() const { return delivered_; }

private:
    PacedMjpegReader(std::vector<uint8_t> data, std::vector<Frame> frames, Options options);
    int waitForTurn();
    bool interrupted() const;

    std::vector<uint8_t> data_;
    std::vector<Frame> frames_;
    Options options_;
    const AVIOInterruptCB *interrupt_ = nullptr;
    size_t frame_ = 0; // picture being handed out
    size_t offset_ = 0; // bytes of it handed out
    int64_t delivered_ = 0;
    bool started_ = false;
    Clock::time_point start_;
};

} // namespace kx::platform

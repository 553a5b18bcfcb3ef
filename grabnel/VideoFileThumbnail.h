#pragma once

#include <cstdint>
#include <functional>
#include <string>

struct AVCodecContext;
struct AVFrame;
struct AVFormatContext;

namespace grabnel {

// The first picture of a local video file, for thumbnails: the file is opened with libavformat,
// its video stream decoded with libavcodec until the first picture comes out, and that picture
// converted by libswscale into 32-bit BGRA rows, bottom-up, of the size the file's video stream
// declares. Each object reads one file on the caller's thread and keeps nothing beyond itself,
// so any number of threads may read files at once.
//
// Only regular files are read, through the file protocol alone: a path that names a URL, a
// device or a pipe, or a playlist that points elsewhere, is refused rather than followed.
class VideoFileThumbnail
{
public:
    enum class Result {
        Ok,
        OutOfMemory, // nothing could be allocated
        OpenFailed, // no regular file, or not a media file libavformat can read
        NoVideo, // no video stream, or none libavcodec can decode
        NoPicture, // the stream ended without a decodable picture
        TimedOut, // no picture within the time allowed
    };

    static constexpr int64_t kDefaultTimeoutMs = 10000;

    // clockMs: a monotonic clock in milliseconds (null: the steady clock); timeoutMs bounds the
    // whole read from open() to the end of firstPicture().
    explicit VideoFileThumbnail(
        std::function<int64_t()> clockMs = nullptr, int64_t timeoutMs = kDefaultTimeoutMs);
    ~VideoFileThumbnail();
    VideoFileThumbnail(const VideoFileThumbnail &) = delete;
    VideoFileThumbnail &operator=(const VideoFileThumbnail &) = delete;

    // Opens path and finds its video stream. errorCode: libavformat's (negative) code when the
    // file could not be opened, else 0.
    Result open(const std::string &path, int *errorCode = nullptr);
    // The video stream's picture size (after a successful open).
    int width() const { return width_; }
    int height() const { return height_; }
    size_t pictureBytes() const { return size_t(width_) * size_t(height_) * 4; }
    // Decodes the first picture into pixels, which holds pictureBytes(). A picture of another
    // size than the stream declares is scaled to it, so pixels is never overrun.
    Result firstPicture(uint8_t *pixels);

private:
    static int interrupted(void *self);
    bool expired() const;
    bool convert(const AVFrame *picture, uint8_t *pixels);

    std::function<int64_t()> clockMs_;
    int64_t timeoutMs_;
    int64_t deadlineMs_ = 0;
    AVFormatContext *format_ = nullptr;
    AVCodecContext *decoder_ = nullptr;
    int streamIndex_ = -1;
    int width_ = 0;
    int height_ = 0;
};

} // namespace grabnel

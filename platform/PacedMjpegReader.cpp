#include "PacedMjpegReader.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

#include <algorithm>
#include <cstring>
#include <fstream>
#include <thread>

namespace kx::platform {

namespace {

// How often a wait for a picture's turn looks at the interrupt callback.
constexpr std::chrono::milliseconds kInterruptPollInterval(10);

bool isStandalone(uint8_t marker)
{
    // Markers without a length field: TEM, RST0-7, SOI, EOI.
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd9);
}

// The end (one past EOI) of the picture starting with SOI at start, or 0 when it is cut off
// or malformed.
size_t pictureEnd(const std::vector<uint8_t> &data, size_t start)
{
    const size_t size = data.size();
    size_t p = start + 2;
    while (p + 1 < size) {
        if (data[p] != 0xff)
            return 0;
        const uint8_t marker = data[p + 1];
        if (marker == 0xff) { // fill byte
            ++p;
            continue;
        }
        if (marker == 0xd9)
            return p + 2;
        if (marker == 0xd8)
            return 0; // a new picture before this one ended
        if (isStandalone(marker)) {
            p += 2;
            continue;
        }
        if (p + 3 >= size)
            return 0;
        const size_t length = (size_t(data[p + 2]) << 8) | data[p + 3];
        if (length < 2)
            return 0;
        p += 2 + length;
        if (marker == 0xda) {
            // Entropy-coded data runs to the next marker that is neither a stuffed 0xff00
            // nor a restart marker.
            while (p + 1 < size
                && !(data[p] == 0xff && data[p + 1] != 0x00
                    && !(data[p + 1] >= 0xd0 && data[p + 1] <= 0xd7)))
                ++p;
        }
    }
    return 0;
}

} // namespace

PacedMjpegReader::Timing PacedMjpegReader::realTiming()
{
    return { [] { return Clock::now(); },
        [](Clock::time_point until) { std::this_thread::sleep_until(until); } };
}

std::vector<PacedMjpegReader::Frame> PacedMjpegReader::findFrames(const std::vector<uint8_t> &data)
{
    std::vector<Frame> frames;
    size_t p = 0;
    while (p + 1 < data.size()) {
        if (data[p] != 0xff || data[p + 1] != 0xd8) {
            ++p;
            continue;
        }
        const size_t end = pictureEnd(data, p);
        if (end == 0) {
            ++p; // not a picture after all; look for the next start
            continue;
        }
        frames.push_back({ p, end - p });
        p = end;
    }
    return frames;
}

std::unique_ptr<PacedMjpegReader> PacedMjpegReader::open(
    const std::string &path, Options options, std::string *error)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        if (error)
            *error = "cannot open " + path;
        return nullptr;
    }
    const std::streamoff length = file.tellg();
    if (length < 0 || static_cast<uint64_t>(length) > kMaxClipBytes) {
        if (error)
            *error = path + " is too large for a clip";
        return nullptr;
    }
    std::vector<uint8_t> data(static_cast<size_t>(length));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char *>(data.data()), length)) {
        if (error)
            *error = "cannot read " + path;
        return nullptr;
    }
    std::string reason;
    auto reader = fromData(std::move(data), std::move(options), &reason);
    if (!reader && error)
        *error = path + ": " + reason;
    return reader;
}

std::unique_ptr<PacedMjpegReader> PacedMjpegReader::fromData(
    std::vector<uint8_t> data, Options options, std::string *error)
{
    std::vector<Frame> frames = findFrames(data);
    if (frames.empty()) {
        if (error)
            *error = "no complete JPEG picture";
        return nullptr;
    }
    if (options.frameInterval <= std::chrono::nanoseconds::zero())
        options.frameInterval = std::chrono::milliseconds(40);
    if (!options.timing.now || !options.timing.sleepUntil)
        options.timing = realTiming();
    return std::unique_ptr<PacedMjpegReader>(
        new PacedMjpegReader(std::move(data), std::move(frames), std::move(options)));
}

PacedMjpegReader::PacedMjpegReader(
    std::vector<uint8_t> data, std::vector<Frame> frames, Options options)
    : data_(std::move(data))
    , frames_(std::move(frames))
    , options_(std::move(options))
{ }

bool PacedMjpegReader::interrupted() const
{
    return interrupt_ && interrupt_->callback && interrupt_->callback(interrupt_->opaque);
}

int PacedMjpegReader::waitForTurn()
{
    Clock::time_point now = options_.timing.now();
    if (!started_) {
        started_ = true;
        start_ = now;
        return 0;
    }
    const std::chrono::nanoseconds interval = options_.frameInterval;
    const Clock::time_point due = start_ + delivered_ * interval;
    if (now > due + interval) {
        // The reader fell behind by more than a picture: a camera drops pictures rather than
        // sending the backlog in a burst, so the schedule starts again from now.
        start_ = now - delivered_ * interval;
        return 0;
    }
    while (now < due) {
        if (interrupted())
            return AVERROR_EXIT;
        options_.timing.sleepUntil(std::min(due, now + kInterruptPollInterval));
        now = options_.timing.now();
    }
    return 0;
}

int PacedMjpegReader::read(uint8_t *buffer, int size)
{
    if (!buffer || size <= 0)
        return AVERROR(EINVAL);
    if (frame_ == frames_.size()) {
        if (!options_.loop)
            return AVERROR_EOF;
        frame_ = 0;
    }
    if (offset_ == 0 && options_.paced) {
        const int waited = waitForTurn();
        if (waited < 0)
            return waited;
    }
    const Frame &frame = frames_[frame_];
    const size_t count = std::min(static_cast<size_t>(size), frame.size - offset_);
    std::memcpy(buffer, data_.data() + frame.offset + offset_, count);
    offset_ += count;
    if (offset_ == frame.size) {
        offset_ = 0;
        ++frame_;
        ++delivered_;
    }
    return static_cast<int>(count);
}

int PacedMjpegReader::readPacket(void *opaque, uint8_t *buffer, int size)
{
    return static_cast<PacedMjpegReader *>(opaque)->read(buffer, size);
}

} // namespace kx::platform

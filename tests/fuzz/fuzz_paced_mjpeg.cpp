// The virtual camera's MJPEG clip: the pictures found in it (PacedMjpegReader::findFrames) and the
// clip read through to its end as FFmpeg's input reads it, unpaced, in pieces of varying size.
// Caps: kMaxClipBytes, a picture from its SOI to its EOI within the data.
#include "FuzzSupport.h"
#include "platform/PacedMjpegReader.h"

extern "C" {
#include <libavutil/error.h>
}

#include <cstdlib>
#include <vector>

using kx::platform::PacedMjpegReader;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<uint8_t> clip(data, data + size);
    for (const PacedMjpegReader::Frame &frame : PacedMjpegReader::findFrames(clip)) {
        if (frame.offset + frame.size > size || frame.size < 4)
            std::abort();
    }
    PacedMjpegReader::Options options;
    options.loop = false;
    options.paced = false;
    auto reader = PacedMjpegReader::fromData(clip, options);
    if (!reader)
        return 0;
    std::vector<uint8_t> buffer(4096);
    size_t total = 0;
    for (int piece = 1;; piece = piece * 7 % 4093 + 1) {
        const int n = reader->read(buffer.data(), piece);
        if (n == AVERROR_EOF)
            break;
        if (n < 0 || n > piece)
            std::abort();
        total += size_t(n);
        // Each picture is read once: never more bytes than the clip has.
        if (total > size)
            std::abort();
    }
    return 0;
}

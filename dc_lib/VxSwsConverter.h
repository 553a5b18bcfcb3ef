#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <cstdint>

struct SwsContext;

// One FFmpeg scaling context that follows its parameters: it is remade only when the size, a
// format, a colour range or the flags change. Colour ranges are given explicitly; a full-range
// "J" format is taken as its plain layout with full range, so the converter never has to guess
// the range from a format label. Ranges are set before the context is initialised, because a
// context changed afterwards may keep copying planes of equal layout unconverted.
class VxSwsConverter
{
public:
    VxSwsConverter() = default;
    ~VxSwsConverter();
    VxSwsConverter(const VxSwsConverter &) = delete;
    VxSwsConverter &operator=(const VxSwsConverter &) = delete;

    bool ensure(int sourceWidth, int sourceHeight, AVPixelFormat sourceFormat, bool sourceFullRange,
        int destinationWidth, int destinationHeight, AVPixelFormat destinationFormat,
        bool destinationFullRange, int flags);
    // Converts all lines; returns the number of lines written (0 or less on failure).
    int convert(const uint8_t *const sourcePlanes[], const int sourceLineSizes[],
        uint8_t *const destinationPlanes[], const int destinationLineSizes[]);

    // The plain layout of a full-range "J" format (the format itself for any other); fullRange
    // becomes true for a "J" format and is left alone otherwise.
    static AVPixelFormat plainLayout(AVPixelFormat format, bool &fullRange);

private:
    SwsContext *context_ = nullptr;
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    AVPixelFormat sourceFormat_ = AV_PIX_FMT_NONE;
    bool sourceFullRange_ = false;
    int destinationWidth_ = 0;
    int destinationHeight_ = 0;
    AVPixelFormat destinationFormat_ = AV_PIX_FMT_NONE;
    bool destinationFullRange_ = false;
    int flags_ = 0;
};

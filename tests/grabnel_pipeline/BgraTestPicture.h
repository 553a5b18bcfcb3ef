#pragma once

#include "MediaSample.h"

#include <cstdint>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/pixfmt.h>
}

namespace grabnel::test {

// A picture of format with memory of its own, not yet filled.
inline MediaSample allocatedPicture(AVPixelFormat format, int width, int height)
{
    MediaSample sample;
    sample.frame = makeFrame();
    sample.frame->format = format;
    sample.frame->width = width;
    sample.frame->height = height;
    EXPECT_EQ(av_frame_get_buffer(sample.frame.get(), 0), 0);
    return sample;
}

// A BGRA picture whose every pixel is (x, y, n, 0xFF) as B, G, R, A.
inline MediaSample bgraPicture(int width, int height, uint8_t n)
{
    MediaSample sample = allocatedPicture(AV_PIX_FMT_BGRA, width, height);
    for (int y = 0; y < height; ++y) {
        uint8_t *row = sample.frame->data[0] + y * sample.frame->linesize[0];
        for (int x = 0; x < width; ++x) {
            row[4 * x] = uint8_t(x);
            row[4 * x + 1] = uint8_t(y);
            row[4 * x + 2] = n;
            row[4 * x + 3] = 0xFF;
        }
    }
    return sample;
}

} // namespace grabnel::test

/*
 * Derives the numbers that take YUV samples to RGB from a decoder's pixel format. forFrame fills
 * the record, matrix and offset compute from its range flag and standard at each call, and toRgb
 * applies both to one sample triple.
 */
#include "liveview/YuvConversion.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/pixfmt.h>
}

YuvConversion YuvConversion::forFrame(int pixelFormat, int width, int height)
{
    YuvConversion c;
    switch (pixelFormat) {
    case AV_PIX_FMT_YUV420P:
        c.supported = true;
        break;
    case AV_PIX_FMT_YUV422P:
        c.supported = true;
        c.chromaShiftY = 0;
        break;
    case AV_PIX_FMT_YUVJ420P:
        c.supported = true;
        c.fullRange = true;
        break;
    case AV_PIX_FMT_YUVJ422P:
        c.supported = true;
        c.fullRange = true;
        c.chromaShiftY = 0;
        break;
    default:
        // An unlisted format keeps the 4:2:0 video-range defaults, so only supported tells it from
        // a real match.
        return c;
    }
    (void)width;
    (void)height;
    c.standard = Standard::Bt601;
    return c;
}

std::array<float, 9> YuvConversion::matrix() const
{
    const double kr = standard == Standard::Bt709 ? 0.2126 : 0.299;
    const double kb = standard == Standard::Bt709 ? 0.0722 : 0.114;
    const double kg = 1.0 - kr - kb;
    // Video-range luma spans 219 steps: Y = 235 gives (235 - 16) / 255 * 255 / 219 = 1.0.
    const double ys = fullRange ? 1.0 : 255.0 / 219.0;
    const double cs = fullRange ? 1.0 : 255.0 / 224.0;
    const double rv = 2.0 * (1.0 - kr);
    const double bu = 2.0 * (1.0 - kb);
    // Green takes what red and blue leave; for BT.601 gu is about -0.344 and gv about -0.714.
    const double gu = -bu * kb / kg;
    const double gv = -rv * kr / kg;
    // Columns: the contribution of Y, of U and of V to (R, G, B).
    return { float(ys), float(ys), float(ys), 0.0f, float(gu * cs), float(bu * cs), float(rv * cs),
        float(gv * cs), 0.0f };
}

std::array<float, 3> YuvConversion::offset() const
{
    const float chroma = 128.0f / 255.0f;
    return { fullRange ? 0.0f : 16.0f / 255.0f, chroma, chroma };
}

std::array<int, 3> YuvConversion::toRgb(int y, int u, int v) const
{
    const auto m = matrix();
    const auto o = offset();
    const float in[3] = { y / 255.0f - o[0], u / 255.0f - o[1], v / 255.0f - o[2] };
    std::array<int, 3> rgb {};
    for (int row = 0; row < 3; ++row) {
        // A row's factors lie three apart: red uses m[0], m[3] and m[6].
        const float value = m[row] * in[0] + m[3 + row] * in[1] + m[6 + row] * in[2];
        rgb[row] = std::clamp(int(std::lround(value * 255.0f)), 0, 255);
    }
    return rgb;
}

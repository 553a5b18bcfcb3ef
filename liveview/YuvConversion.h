#pragma once

#include <array>

// How the live picture's Y, U and V samples become RGB: the layout of the chroma planes and the
// colour matrix for the frame's pixel format and size. The drawing surface hands the same
// numbers to its shader and to libswscale, so both paths show the same colours.
struct YuvConversion
{
    enum class Standard { Bt601, Bt709 };

    bool supported = false; // a planar 4:2:0 or 4:2:2 format the surface draws
    bool fullRange = false; // JPEG range (0..255) instead of video range (16..235 / 16..240)
    int chromaShiftX = 1; // chroma width = ceil(width / 2^shift)
    int chromaShiftY = 1; // 1 for 4:2:0, 0 for 4:2:2
    Standard standard = Standard::Bt601;

    // AV_PIX_FMT_YUV420P (0), YUV422P (4), YUVJ420P (12) and YUVJ422P (13) are drawn. The
    // frames carry no colour description, so every size uses BT.601: the matrix of JPEG, and
    // the one the camera library's stills and zoom assume, so that a captured still looks as
    // the live picture did.
    static YuvConversion forFrame(int pixelFormat, int width, int height);

    // rgb = matrix * (yuv - offset), every value normalised to 0..1 as a texture sampler
    // returns it; matrix is column-major (the layout a GLSL mat3 uniform takes).
    std::array<float, 9> matrix() const;
    std::array<float, 3> offset() const;

    // The same conversion on 8-bit samples, rounded and clamped (what the shader computes).
    std::array<int, 3> toRgb(int y, int u, int v) const;
};

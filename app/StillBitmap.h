#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <functional>

// A still copy of the capture library (CaptureStillImageToFile) is bare pixel rows; these 54
// bytes in front of them make a BMP file that QImage reads. The size fields count width x height
// x 4 bytes of pixel data whatever the pixel width, as the library's buffer always holds that.
namespace StillBitmap {

constexpr int kHeaderBytes = 54;

// The header for a width x height still of 32 or 24 bits per pixel.
QByteArray header(int width, int height, int bitsPerPixel);

// The largest picture side a still is read at; a larger size is a broken answer, not a picture.
constexpr int kMaxSide = 16384;

// Lets copy (the library's CaptureStillImageToFile) fill width x height x 4 bytes of pixel rows
// behind the header and reads them as a picture. The size must be the one the library copies at
// (its native video size), or the copy would not fit. A null image when the size is unusable,
// when copy answers anything but 0 (the library had no still) or when the pixels do not read.
QImage read(int width, int height, int bitsPerPixel, const std::function<int32_t(void *)> &copy);

} // namespace StillBitmap

#pragma once

#include <QByteArray>

// A still copy of the capture library (CaptureStillImageToFile) is bare pixel rows; these 54
// bytes in front of them make a BMP file that QImage reads. The size fields count width x height
// x 4 bytes of pixel data whatever the pixel width, as the library's buffer always holds that.
namespace StillBitmap {

constexpr int kHeaderBytes = 54;

// The header for a width x height still of 32 or 24 bits per pixel.
QByteArray header(int width, int height, int bitsPerPixel);

} // namespace StillBitmap

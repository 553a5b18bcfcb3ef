/*
 * Builds a BMP file in memory, with a header in front of pixel rows written by a callback, and
 * lets QImage decode it.
 */
#include "app/StillBitmap.h"

#include <QtEndian>

namespace StillBitmap {

QByteArray header(int width, int height, int bitsPerPixel)
{
    uchar bytes[kHeaderBytes] = {};
    const quint32 pixelBytes = quint32(width) * quint32(height) * 4;
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(pixelBytes + kHeaderBytes, bytes + 2);
    qToLittleEndian<quint32>(kHeaderBytes, bytes + 10);
    qToLittleEndian<quint32>(40, bytes + 14);
    qToLittleEndian<qint32>(width, bytes + 18);
    // A positive height tells a BMP reader that the bottom row comes first.
    qToLittleEndian<qint32>(height, bytes + 22);
    qToLittleEndian<quint16>(1, bytes + 26);
    qToLittleEndian<quint16>(quint16(bitsPerPixel), bytes + 28);
    return QByteArray(reinterpret_cast<const char *>(bytes), kHeaderBytes);
}

QImage read(int width, int height, int bitsPerPixel, const std::function<int32_t(void *)> &copy)
{
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || !copy)
        return QImage();
    QByteArray bitmap = header(width, height, bitsPerPixel);
    // The side limit keeps this within int: 16384 x 16384 x 4 is 1073741824, with room for the
    // header.
    bitmap.resize(kHeaderBytes + width * height * 4);
    if (copy(bitmap.data() + kHeaderBytes) != 0)
        return QImage();
    QImage picture;
    picture.loadFromData(bitmap, "BMP");
    return picture;
}

} // namespace StillBitmap

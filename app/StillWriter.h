#pragma once

#include <QImage>
#include <QString>

// The one way a still reaches the disk: the drawing laid over the camera picture, written as JPEG
// beside its target and put in place only when complete.
namespace StillWriter {

// The picture with drawing over it, both from the top-left corner, on a canvas of the picture's
// size. Where the drawing is transparent the picture shows; the drawing may be null.
QImage composeDrawingOver(const QImage &picture, const QImage &drawing);

// The quality a still is encoded at when a drawing has to be laid into it: high, so that the
// one re-encoding costs the photo as little as possible.
constexpr int kDrawingStillQuality = 95;

// Writes picture to path as JPEG through a temporary file, so a failed write leaves an existing
// file as it was. quality is 0-100, or -1 for the encoder's default. On failure, *error (when
// given) says why.
bool saveJpeg(
    const QImage &picture, const QString &path, QString *error = nullptr, int quality = -1);

// Writes encoded bytes (a camera's JPEG as it came) to path the same way.
bool saveBytes(const QByteArray &bytes, const QString &path, QString *error = nullptr);

} // namespace StillWriter

#pragma once

#include <QImage>
#include <QString>

// The one way a still reaches the disk: the drawing laid over the camera picture, written as JPEG
// beside its target and put in place only when complete.
namespace StillWriter {

// The picture with drawing over it, both from the top-left corner, on a canvas of the picture's
// size. Where the drawing is transparent the picture shows; the drawing may be null.
QImage composeDrawingOver(const QImage &picture, const QImage &drawing);

// Writes picture to path as JPEG (default quality) through a temporary file, so a failed write
// leaves an existing file as it was. On failure, *error (when given) says why.
bool saveJpeg(const QImage &picture, const QString &path, QString *error = nullptr);

} // namespace StillWriter

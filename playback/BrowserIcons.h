#pragma once

#include <QImage>
#include <QString>

// The browser's thumbnails: a still or a video frame on a canvas 360 pixels high, with the play
// badge on videos and the check badge on checked files. Pure image work, safe on any thread, so
// the thumbnail worker composes with the same code as the page build.
class BrowserIcons
{
public:
    static constexpr int kThumbnailWidth = 480;
    static constexpr int kCanvasHeight = 360;

    // The picture at path decoded straight at the given width (aspect kept), through
    // StillReader: a JPEG reader then scales while decoding instead of building the whole 4K
    // picture first. Null when the file cannot be read or claims more pixels than a still may
    // have.
    static QImage readScaledToWidth(const QString &path, int width = kThumbnailWidth);

    // A still's icon: scaled (kThumbnailWidth wide) centred on the canvas, the check badge (when
    // not null) at the top right. A null scaled (a still that cannot be read) shows the broken
    // picture.
    static QImage pictureIcon(const QImage &scaled, const QImage &checkBadge);

    // A video's icon: thumbnail centred on the canvas, the play badge at its lower right, the
    // check badge (when not null) at the top right.
    static QImage videoIcon(
        const QImage &thumbnail, const QImage &playBadge, const QImage &checkBadge);

    // A picture of the program by name: "BMP/..." beside the program, ":/BMP/..." from the
    // compiled bundle. widthFactor scales it (aspect kept, fast). Null when missing (logged).
    static QImage picture(const QString &name, double widthFactor = 1.0);

    // The badges as the browser draws them: the check box at twice, the play mark at one and a
    // half times its own width.
    static QImage checkBadge();
    static QImage playBadge();
    // What a still that cannot be read shows: a torn picture, kThumbnailWidth x kCanvasHeight.
    static QImage brokenPicture();
};

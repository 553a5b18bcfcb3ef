/*
 * Builds thumbnails by painting from the top down: a transparent canvas, then the badges, then the
 * picture slipped in beneath them. The icon functions take images already decoded and scaled, and
 * the canvas takes its width from the picture, so badges are placed from the right edge. Badges
 * and the broken picture come through picture(), which resolves a name to the compiled bundle or
 * to a file beside the program.
 */
#include "playback/BrowserIcons.h"

#include "app/StillReader.h"
#include "platform/AppPaths.h"
#include "platform/Log.h"

#include <QPainter>
#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerCompiledPictures()
{
    // Callers may be on different threads, so the registration is guarded to run once, and the
    // others wait until it is done.
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(kxpictures); });
}

namespace {

QImage emptyCanvas(int width)
{
    // A new QImage holds undefined pixels. The clear fill is also what lets drawUnder() show the
    // picture wherever no badge was painted.
    QImage canvas(width, BrowserIcons::kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

void drawBadge(QPainter &painter, const QImage &badge, QPoint topLeft)
{
    if (!badge.isNull())
        painter.drawImage(topLeft, badge);
}

// Puts the picture under what the canvas holds, centred in height. A picture taller than the
// canvas shows its middle.
void drawUnder(QPainter &painter, const QImage &picture)
{
    // DestinationOver paints only where the canvas is still transparent, so badges must be drawn
    // before this call; the mode also stays set on the painter. A picture 270 high lands at y =
    // 45, one 480 high at y = -60, losing 60 rows at top and bottom.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(QPoint(0, (BrowserIcons::kCanvasHeight - picture.height()) / 2), picture);
}

} // namespace

QImage BrowserIcons::readScaledToWidth(const QString &path, int width)
{
    return StillReader::read(path, width).picture;
}

QImage BrowserIcons::pictureIcon(const QImage &scaled, const QImage &checkBadge)
{
    const QImage shown = scaled.isNull() ? brokenPicture() : scaled;
    // If the broken picture is missing too, the result is still a canvas of normal size, holding
    // at most the check badge.
    const int width = shown.isNull() ? kThumbnailWidth : shown.width();
    QImage canvas = emptyCanvas(width);
    QPainter painter(&canvas);
    drawBadge(painter, checkBadge, QPoint(width - 120, 40));
    if (!shown.isNull())
        drawUnder(painter, shown);
    return canvas;
}

QImage BrowserIcons::videoIcon(
    const QImage &thumbnail, const QImage &playBadge, const QImage &checkBadge)
{
    const int width = thumbnail.isNull() ? kThumbnailWidth : thumbnail.width();
    const int height = thumbnail.isNull() ? kCanvasHeight : thumbnail.height();
    QImage canvas = emptyCanvas(width);
    QPainter painter(&canvas);
    // The badge's top is 120 above the thumbnail's lower edge, not the canvas's: a thumbnail 270
    // high gives 45 + 270 - 120 = 195, a null one 240.
    drawBadge(painter, playBadge, QPoint(width - 120, (kCanvasHeight - height) / 2 + height - 120));
    drawBadge(painter, checkBadge, QPoint(width - 120, 40));
    if (!thumbnail.isNull())
        drawUnder(painter, thumbnail);
    return canvas;
}

QImage BrowserIcons::picture(const QString &name, double widthFactor)
{
    registerCompiledPictures();
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Bundle names and absolute paths are used as they are; the rest, such as ".\BMP\x.png", lose
    // their leading "./" and are looked up beside the program.
    if (!path.startsWith(QLatin1String(":/")) && !path.startsWith(QLatin1Char('/'))) {
        while (path.startsWith(QLatin1String("./")))
            path.remove(0, 2);
        path = kx::platform::AppPaths::besideProgram(path);
    }
    QImage image(path);
    if (image.isNull()) {
        qCWarning(kxPlayback, "BrowserIcons: picture %s missing (%s)", qUtf8Printable(name),
            qUtf8Printable(path));
        return image;
    }
    if (widthFactor != 1.0)
        image = image.scaledToWidth(int(image.width() * widthFactor), Qt::FastTransformation);
    return image;
}

QImage BrowserIcons::checkBadge()
{
    return picture(QStringLiteral("BMP/ThumbnailWnd/checkbox_P.png"), 2.0);
}

QImage BrowserIcons::playBadge()
{
    return picture(QStringLiteral("BMP/ThumbnailWnd/video_N.png"), 1.5);
}

// A failed load is kept as well: the null image is then returned for the rest of the run.
QImage BrowserIcons::brokenPicture()
{
    // Read once: a page of broken stills draws it for each.
    static const QImage broken = picture(QStringLiteral(":/BMP/ThumbnailWnd/broken.png"));
    return broken;
}

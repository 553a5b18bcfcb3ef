/*
 * Computes the rectangles of the video picture, its label and its progress bar, and the window
 * rectangles that follow from dragging an edge. The layout functions fit a picture into an area
 * and then place it for the window's mode. In the drag functions d is the mouse distance and r the
 * picture's height divided by its width, so a window is as high as width * r plus the top bar. The
 * drags share state: rightDrag() leaves the limit and its outcome for anchorAfterRightDrag(),
 * whose anchor becomes the window's x when a left drag reaches its stop.
 */
#include "liveview/PictureGeometry.h"

#include "liveview/ResolutionTable.h"

#include <algorithm>

namespace {

constexpr int kBar = PictureGeometry::kTopBar;
// The top and left drags stop at this window height.
constexpr int kShrinkLimit = 629;

// The limit of the bottom and right drags: a 5:4 picture (resolution id 12) needs more room.
int growLimitFor(int resolutionId)
{
    return resolutionId == 12 ? 670 : 630;
}

// The progress bar over the lower part of picture, pad pixels further right than a quarter in.
QRect progressOver(const QRect &picture, int pad)
{
    const int w = picture.width();
    const int h = picture.height();
    return QRect(static_cast<int>(0.25 * w + picture.x() + pad),
        static_cast<int>(0.915 * h + picture.y()), static_cast<int>(0.7 * w),
        static_cast<int>(0.04 * h));
}

// The size a picture of w x h (neither zero) takes in area: the largest with the aspect of the
// resolution id (id 30 and ids without one: the picture's own), the whole area for id 20.
QSize fittedSize(int resolutionId, int w, int h, QSize area)
{
    if (resolutionId == 20)
        return area;
    float ratio = resolutionId == 30 ? static_cast<float>(w) / static_cast<float>(h)
                                     : ResolutionTable::aspectOfResolutionId(resolutionId);
    if (ratio <= 0.0f)
        ratio = static_cast<float>(w) / static_cast<float>(h);
    // Width is limited by the area's height first, then by its width, and the height follows from
    // the result. For ratio 2 in 1000 x 600, min(1200, 1000) gives 1000 x 500.
    const int fittedW
        = static_cast<int>(std::min(area.height() * ratio, static_cast<float>(area.width())));
    return QSize(fittedW, static_cast<int>(fittedW / ratio));
}

} // namespace

std::optional<PictureGeometry::Layout> PictureGeometry::windowed(
    int resolutionId, QSize picture, QSize area, bool fullScreen, bool thumbnail)
{
    const int w = picture.width();
    const int h = picture.height();
    // An empty picture has no aspect, and fittedSize() would divide by zero.
    if (w == 0 || h == 0)
        return std::nullopt;
    const QSize fitted = fittedSize(resolutionId, w, h, area);
    int pictureW = fitted.width();
    int pictureH = fitted.height();
    int top = kBar;
    int x = area.width() / 2 - pictureW / 2;
    if (fullScreen) {
        x = 0;
        top = 0;
        pictureW = area.width();
        pictureH = area.height();
    }
    Layout layout;
    // The label starts below the top bar even in full screen, where the picture itself starts at
    // 0. A thumbnail strip shortens the label only.
    layout.label = QRect(x, kBar, pictureW, thumbnail ? pictureH - kBar : pictureH);
    layout.picture = QRect(x, top, pictureW, pictureH);
    layout.progress = progressOver(layout.picture, 20);
    return layout;
}

std::optional<PictureGeometry::Layout> PictureGeometry::fullScreen(
    int resolutionId, QSize picture, QSize area, bool fullScreenWindow)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w == 0 || h == 0)
        return std::nullopt;
    const QSize fitted = fittedSize(resolutionId, w, h, area);
    const int pictureW = fitted.width();
    const int pictureH = fitted.height();
    int x = area.width() / 2 - pictureW / 2;
    int top = area.height() / 2 - pictureH / 2;
    // The two roundings can differ by a pixel: for area width 1000 and picture width 801, the
    // halves give 500 - 400 = 100, the whole margin 199 / 2 = 99.
    if (fullScreenWindow) {
        // The window's own centring rounds the margins together, not each half alone.
        x = (area.width() - pictureW) / 2;
        top = (area.height() - pictureH) / 2;
    }
    Layout layout;
    layout.picture = QRect(x, top, pictureW, pictureH);
    layout.label = layout.picture;
    layout.progress = progressOver(layout.picture, 40);
    return layout;
}

PictureGeometry::Layout PictureGeometry::thumbnail(
    QSize picture, QSize area, QSize window, bool fullScreen)
{
    const int w = picture.width();
    const int h = picture.height();
    int pictureW = area.width();
    int pictureH = area.height() - 2 * kBar;
    if (w != 0 && h != 0) {
        // Compares the aspects by cross-multiplication, without rounding. With 1000 x 400
        // available, an 800 x 400 picture gives 400000 > 320000, so the height limits and the
        // width becomes 800. An empty picture skips this and keeps the whole space between the
        // bars.
        if (area.width() * h > pictureH * w)
            pictureW = pictureH * w / h;
        else
            pictureH = area.width() * h / w;
    }
    int x = 0;
    int top = kBar;
    if (fullScreen) {
        // A window wider than the picture shows it at its own size, centred; otherwise it is
        // scaled to the window's width and centred vertically only. The label below repeats these
        // two cases, so both must change together.
        if (window.width() > w) {
            x = (window.width() - w) / 2;
            top = (window.height() - h) / 2;
        } else if (w != 0) {
            top = (window.height() - window.width() * h / w) / 2;
        }
    } else {
        x = (area.width() - pictureW) / 2;
    }
    Layout layout;
    if (fullScreen && window.width() > w)
        layout.label = QRect(x, top, w, h);
    else if (fullScreen && w != 0)
        layout.label = QRect(x, top, window.width(), window.width() * h / w);
    else
        layout.label = QRect(x, kBar, pictureW, pictureH);
    layout.picture = QRect(x, top, pictureW, pictureH);
    layout.progress = progressOver(layout.picture, 20);
    return layout;
}

// The result is always positive, so the callers can divide by it.
float PictureGeometry::letterboxAspect(int resolutionId)
{
    const float aspect = ResolutionTable::aspectOfResolutionId(resolutionId);
    return aspect > 0.0f ? aspect : 16.0f / 9.0f;
}

// The window decides which side gets the margin, the area how large it is. At 16:9 with both 2000
// x 900, the picture is 1600 wide and the offset is (200, 0).
QPoint PictureGeometry::pictureOffset(int resolutionId, QSize window, QSize area)
{
    const float ratio = letterboxAspect(resolutionId);
    if (window.width() > window.height() * ratio)
        return QPoint(static_cast<int>((area.width() - window.height() * ratio) * 0.5f), 0);
    return QPoint(0, static_cast<int>((area.height() - window.width() / ratio) * 0.5f));
}

QRect PictureGeometry::fullScreenSurface(int resolutionId, QSize window, QPoint offset)
{
    const float a = letterboxAspect(resolutionId);
    const float w = static_cast<float>(window.width());
    const float h = static_cast<float>(window.height());
    const float pictureWidth = std::min(h * a, w);
    const float pictureHeight = w > h * a ? h : w / a;
    return QRect(
        offset.x(), offset.y(), static_cast<int>(pictureWidth), static_cast<int>(pictureHeight));
}

// The drag changes the height, so the width grows by d / r. With r 0.5, a 1000 x 700 window
// dragged by 50 becomes 1100 wide. At the stop, limit 630 gives 576 / 0.5 + 1 = 1153 by 631, one
// above the limit, so the next outward drag can grow it.
QRect PictureGeometry::bottomDrag(const QRect &window, int d, float r, int resolutionId)
{
    m_minimumHeight = growLimitFor(resolutionId);
    if (window.height() + d > m_minimumHeight) {
        const float w = static_cast<float>(window.width()) + static_cast<float>(d) / r;
        return QRect(window.x(), window.y(), static_cast<int>(w), static_cast<int>(w * r + kBar));
    }
    return QRect(window.x(), window.y(),
        static_cast<int>(static_cast<float>(m_minimumHeight - 54) / r + 1), m_minimumHeight + 1);
}

// A positive d shrinks the window: with r 0.5, width 1000 and d 50 give 900.
QRect PictureGeometry::topDrag(const QRect &window, int d, float r)
{
    m_minimumHeight = kShrinkLimit;
    if (window.height() - d > kShrinkLimit) {
        const float w = static_cast<float>(window.width()) - static_cast<float>(d) / r;
        return QRect(window.x(), window.y(), static_cast<int>(w), static_cast<int>(w * r + kBar));
    }
    return QRect(window.x(), window.y(),
        static_cast<int>(static_cast<float>(kShrinkLimit - kBar) / r), kShrinkLimit);
}

QRect PictureGeometry::rightDrag(const QRect &window, int d, float r, int resolutionId)
{
    m_minimumHeight = growLimitFor(resolutionId);
    // Kept for anchorAfterRightDrag(), which has to run before another drag overwrites
    // m_minimumHeight.
    m_rightDragGrew = window.height() + d > m_minimumHeight;
    if (m_rightDragGrew) {
        const int w = window.width() + d;
        return QRect(window.x(), window.y(), w, static_cast<int>(r * static_cast<float>(w) + kBar));
    }
    const float limitWidth = static_cast<float>(m_minimumHeight - 54) / r;
    return QRect(window.x(), window.y(), static_cast<int>(limitWidth + 1), m_minimumHeight + 1);
}

void PictureGeometry::anchorAfterRightDrag(const QRect &applied, int d, float r)
{
    if (!m_rightDragGrew) {
        m_anchorX = applied.x();
        return;
    }
    // For limit 630 and r 0.5 the limit width is 1152, so a window at x 100, 1200 wide, with d 20
    // gives the anchor 1320 - 1152 + 1 = 169.
    const float limitWidth = static_cast<float>(m_minimumHeight - 54) / r;
    m_anchorX = static_cast<int>(
        static_cast<float>(applied.x() + applied.width() + d) - limitWidth + 1.0f);
}

// Leaves x as passed in while above the stop, unlike leftDrag(), which moves it by d.
QRect PictureGeometry::resizeFrameLeftDrag(const QRect &window, int d, float r)
{
    m_minimumHeight = kShrinkLimit;
    if (window.height() - d > kShrinkLimit) {
        const int w = window.width() - d;
        return QRect(window.x(), window.y(), w, static_cast<int>(r * static_cast<float>(w) + kBar));
    }
    return QRect(m_anchorX, window.y(),
        static_cast<int>(static_cast<float>(kShrinkLimit - kBar) / r), kShrinkLimit);
}

QRect PictureGeometry::leftDrag(const QRect &window, int d, float r) const
{
    // A window higher than 631 takes this path whatever d is.
    if (static_cast<float>(window.height()) - static_cast<float>(d) * r > 630.0f
        || window.height() > 631) {
        const int w = window.width() - d;
        // A zero r stands for a 4:3 picture, which also avoids dividing by it below: 576 / 0.75 +
        // 1 is the 769 used at the stop.
        const int h = r == 0.0f ? static_cast<int>(w * 0.75 + kBar)
                                : static_cast<int>(r * static_cast<float>(w) + kBar);
        // Moving x by d while the width loses d keeps the right edge in place: x 100 and width
        // 1000 with d 40 become 140 and 960.
        return QRect(window.x() + d, window.y(), w, h);
    }
    const int w = r == 0.0f ? 769 : static_cast<int>(576.0f / r + 1);
    return QRect(m_anchorX, window.y(), w, kShrinkLimit);
}

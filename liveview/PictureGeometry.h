#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Where the picture and the widgets over it go in the main window, and how the frameless
// window's edge drags keep the picture's aspect. Plain arithmetic over sizes: the window applies
// the rectangles it answers.
//
// A resolution id of 30 means "the aspect of the picture size itself"; id 20 stretches the
// picture over the whole area.
class PictureGeometry
{
public:
    // Height of the top bar the picture sits under.
    static constexpr int kTopBar = 55;

    // The rectangles of one layout, in the picture area's coordinates.
    struct Layout
    {
        QRect label; // the still-picture label
        QRect picture; // the picture itself: logo labels, annotation window, mouse mapping
        QRect progress; // the progress bar over the picture's lower part
    };

    // The windowed view of a w x h picture in an area of areaSize; none for an empty picture.
    // In full screen the picture takes the whole area; a thumbnail's label leaves the top bar.
    static std::optional<Layout> windowed(
        int resolutionId, QSize picture, QSize area, bool fullScreen, bool thumbnail);
    // The full-screen view: the picture centred in the area; none for an empty picture.
    static std::optional<Layout> fullScreen(
        int resolutionId, QSize picture, QSize area, bool fullScreenWindow);
    // The captured-picture view of a w x h still (a zero size fills the area under the bars).
    static Layout thumbnail(QSize picture, QSize area, QSize window, bool fullScreen);

    // Aspect (width / height) of the letterbox of a resolution id; 16:9 for an unknown id.
    static float letterboxAspect(int resolutionId);
    // Left and top margin of the letterboxed picture in a window of window with a picture area
    // of area: only one of them is non-zero.
    static QPoint pictureOffset(int resolutionId, QSize window, QSize area);
    // The video surface in full screen: the letterboxed picture at offset.
    static QRect fullScreenSurface(int resolutionId, QSize window, QPoint offset);

    // Edge drags of the window by d pixels with the picture ratio (height / width). Each answers
    // the window's new geometry; the bottom and right drags stop at a minimum height that
    // depends on the resolution id, the top and left drags at 629.
    QRect bottomDrag(const QRect &window, int d, float ratio, int resolutionId);
    QRect topDrag(const QRect &window, int d, float ratio);
    QRect rightDrag(const QRect &window, int d, float ratio, int resolutionId);
    // After the right drag's geometry is applied (applied is what the window got): the left
    // anchor follows the right edge, or is the window's left edge at the limit.
    void anchorAfterRightDrag(const QRect &applied, int d, float ratio);
    // The left edge of the resize frame: the window keeps its left edge, at the limit it goes
    // to the anchor.
    QRect resizeFrameLeftDrag(const QRect &window, int d, float ratio);
    // The strip's left edge: the window's left edge follows the pointer; without a ratio the
    // picture is 4:3.
    QRect leftDrag(const QRect &window, int d, float ratio) const;

    // Left anchor of the edge drags; the window's x before full screen.
    int anchorX() const { return m_anchorX; }
    void setAnchorX(int x) { m_anchorX = x; }
    // The minimum height the last drag used.
    int minimumHeight() const { return m_minimumHeight; }

private:
    int m_anchorX = 0;
    int m_minimumHeight = 0;
    bool m_rightDragGrew = false;
};

/*
 * Draws a cover with one movable, resizable shape, m_hole, and edits that shape by dragging. For
 * the spotlight the shape stays clear and its surroundings are darkened; for the curtain the shape
 * itself is the black sheet. A drag runs through pressAt, which picks what is dragged, moveAt,
 * which changes the hole, and releaseAt; they are fed by this widget's mouse handlers or called
 * directly. The outer rectangle, corner handles, hole region and resize band are all derived from
 * the hole and have to be rebuilt after it changes, the outer rectangle before the handles and the
 * band.
 */
#include "whiteboard/core/VxSpotLightView.h"

#include "whiteboard/core/VxSlider.h"
#include "whiteboard/items/PictureFolder.h"

#include <QApplication>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPinchGesture>
#include <QPixmap>
#include <QPushButton>
#include <QWheelEvent>
#include <cstdlib>

namespace {

constexpr int kEllipse = 1;
constexpr int kRectangle = 2;

// The ring colour of the hole and the curtain.
const QColor kRingColour(12, 223, 208, 255);

// A missing key gives an empty rectangle, which contains no point, so the hit tests simply fail
// for it.
QRect rectValue(const QVariantMap &map, const char *key)
{
    return map.value(QLatin1String(key)).toRect();
}

} // namespace

// The steps depend on each other: the sizes need m_bounds, the radii and the hole need the sizes,
// the slider needs its style sheet, and layoutControls needs the buttons, the hole and the outer
// rectangle. Without a parent the area is empty.
VxSpotLightView::VxSpotLightView(QWidget *parent, bool curtain)
    : QWidget(parent)
    , m_parent(parent)
    , m_curtain(curtain)
{
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowOpacity(1.0);
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    m_shapeName
        = curtain ? QStringLiteral("ESHAPE_TYPE_RECT") : QStringLiteral("ESHAPE_TYPE_CIRCLE");
    m_shapeKind = curtain ? kRectangle : kEllipse;
    m_parentRect = parent ? parent->rect() : QRect();
    m_bounds = m_parentRect;
    setGeometry(0, 0, m_parentRect.width(), m_parentRect.height());
    computeSizes();
    // Before the first refresh the spotlight may grow a little wider.
    if (!m_curtain)
        m_maxWidth = 0.85 * m_bounds.width();
    m_radiusX = 0.5 * m_defaultWidth;
    m_radiusY = 0.5 * m_defaultHeight;
    buildStyleSheets();
    buildControls();
    placeHole();
    m_outerRect
        = m_hole.adjusted(-int(6 * m_scale), -int(6 * m_scale), int(6 * m_scale), int(6 * m_scale));
    layoutControls();
    buildCornerHandles();
    rebuildHoleRegion();
    buildResizeBand();
}

VxSpotLightView::~VxSpotLightView()
{
    restoreBlankedCursor();
}

// In an area of 1000 by 600 the least side is 125, the starting size 200 by 120 and the
// spotlight's limit 625 by 498; the curtain may fill the area. The least side comes from the width
// alone and serves both directions.
void VxSpotLightView::computeSizes()
{
    const double w = m_bounds.width();
    const double h = m_bounds.height();
    m_minSide = 0.125 * w;
    m_defaultWidth = 0.2 * w;
    m_defaultHeight = 0.2 * h;
    if (m_curtain) {
        m_maxWidth = w;
        m_maxHeight = h;
    } else {
        m_maxWidth = 0.625 * w;
        m_maxHeight = 0.83 * h;
    }
}

void VxSpotLightView::buildStyleSheets()
{
    const QString rightToLeft = QStringLiteral(
        "QSlider::groove:horizontal{background-color: #e5e5e5;border: 0px solid #3aa501;height: "
        "%1px;margin: 0px 0px;left: %2px;right: %2px;border-radius: "
        "%3px;}QSlider::sub-page:horizontal{background: #e5e5eb;border-radius: "
        "%3px;}QSlider::add-page:horizontal{background: #00b266;border-radius: "
        "%3px;}QSlider::handle:horizontal{background-color: #ffffff;width: %4px;height: "
        "%4px;border-radius: %5px;margin: -%6px -%2px -%6px -%2px;border: %2px solid #666666;}");
    const QString leftToRight = QStringLiteral(
        "QSlider::groove:horizontal {background-color: #e5e5e5;border: 0px solid #3aa501;height: "
        "%1px;margin: 0px 0px;left: %2px;right: %2px;border-radius: "
        "%3px;}QSlider::sub-page:horizontal{background: #00b266;border-radius: "
        "%3px;}QSlider::add-page:horizontal{background: #e5e5eb;border-radius: "
        "%3px;}QSlider::handle:horizontal{background-color: #ffffff;width: %4px;height: "
        "%4px;border-radius: %5px;margin: -%6px -%2px -%6px -%2px;border: %2px solid #666666;}");
    // Each arg() fills the lowest marker still left, so the calls must keep the order %1 to %6. At
    // scale 1 the handle is 16 plus a 2 wide border on both sides, 20 in all, and the radius of 10
    // makes it round.
    const double s = m_scale;
    m_styleRightToLeft
        = rightToLeft.arg(6 * s).arg(2 * s).arg(3 * s).arg(16 * s).arg(10 * s).arg(8 * s);
    m_styleLeftToRight
        = leftToRight.arg(6 * s).arg(2 * s).arg(3 * s).arg(16 * s).arg(10 * s).arg(8 * s);
}

void VxSpotLightView::buildControls()
{
    const int side = int(40 * m_scale);
    const auto button = [this, side](const char *picture) {
        auto *created = new QPushButton(this);
        created->setCursor(Qt::ArrowCursor);
        created->setFixedSize(side, side);
        created->setStyleSheet(QStringLiteral("border: 0px solid gray"));
        QPixmap pixmap;
        if (pixmap.load(PictureFolder::path(QLatin1String(picture)))) {
            created->setIcon(
                QIcon(pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            created->setIconSize(QSize(side, side));
        }
        created->hide();
        return created;
    };
    m_switchButton = button("BMP/RightBar/spotlight_switch_N.png");
    connect(m_switchButton, &QPushButton::clicked, this, &VxSpotLightView::sltSwitchShape);
    m_setButton = button("BMP/RightBar/spotlight_set_N.png");
    connect(m_setButton, &QPushButton::clicked, this, &VxSpotLightView::sltSet);
    m_closeButton = button("BMP/RightBar/spotlight_close_N.png");
    connect(m_closeButton, &QPushButton::clicked, this, &VxSpotLightView::sltClose);

    m_slider = new VxSlider(Qt::Horizontal, this);
    m_slider->setCursor(Qt::ArrowCursor);
    m_slider->setRange(0, 255);
    m_slider->setFixedSize(int(188 * m_scale), int(30 * m_scale));
    // Set before the connection is made, so sltValueChange does not run for the starting value.
    m_slider->setValue(m_overlayAlpha);
    m_slider->hide();
    m_slider->setStyleSheet(m_styleLeftToRight);
    connect(m_slider, &VxSlider::valueChanged, this, &VxSpotLightView::sltValueChange);
}

// The order is that of the column in layoutControls, from top to bottom.
QList<QPushButton *> VxSpotLightView::buttons() const
{
    return { m_switchButton, m_setButton, m_closeButton };
}

void VxSpotLightView::placeHole()
{
    m_centre = m_bounds.center();
    // The curtain starts by leaving the upper third open: in 1000 by 600 it lies at y 200 and is
    // 1000 by 400.
    if (m_curtain && m_shapeKind == kRectangle) {
        const int w = m_parentRect.width();
        const int h = m_parentRect.height();
        m_hole = QRect(m_parentRect.x(), h / 3, w, (2 * h) / 3);
        return;
    }
    // QRect's centre rounds down, and the added 1 makes up for it: in 1000 by 600 the centre is
    // (499, 299), so a hole of 200 by 120 starts at (400, 240) with equal margins on opposite
    // sides.
    m_hole = QRect(int(m_centre.x() - m_defaultWidth / 2 + 1),
        int(m_centre.y() - m_defaultHeight / 2 + 1), int(m_defaultWidth), int(m_defaultHeight));
}

// The left and top handles start from the outer rectangle, the right and bottom ones from the
// hole, and yet all reach equally far: at scale 1 each square of 26 covers about 16 outside the
// hole's edge and 10 inside it. Both rectangles must therefore be current.
void VxSpotLightView::buildCornerHandles()
{
    const int reach = int(10 * m_scale);
    const int side = int(26 * m_scale);
    const QRect &h = m_hole;
    const QRect &o = m_outerRect;
    m_handleRects.insert(
        QStringLiteral("leftTop"), QRect(o.left() - reach, o.top() - reach, side, side));
    m_handleRects.insert(
        QStringLiteral("rightTop"), QRect(h.right() - reach, o.top() - reach, side, side));
    m_handleRects.insert(
        QStringLiteral("leftBottom"), QRect(o.left() - reach, h.bottom() - reach, side, side));
    m_handleRects.insert(
        QStringLiteral("rightBottom"), QRect(h.right() - reach, h.bottom() - reach, side, side));
}

// The band is a frame along the edge, at scale 1 from 16 outside the hole (6 of the outer
// rectangle and 10 more) to 10 inside it. It overlaps the hole region, so callers test the band
// first.
void VxSpotLightView::buildResizeBand()
{
    const QRegion::RegionType kind
        = m_shapeKind == kEllipse ? QRegion::Ellipse : QRegion::Rectangle;
    const int in = int(10 * m_scale);
    m_bandRegion = QRegion(m_outerRect.adjusted(-in, -in, in, in), kind)
        - QRegion(m_hole.adjusted(in, in, -in, -in), kind);
}

void VxSpotLightView::rebuildHoleRegion()
{
    m_holeRegion = QRegion(m_hole, m_shapeKind == kEllipse ? QRegion::Ellipse : QRegion::Rectangle);
}

void VxSpotLightView::layoutControls()
{
    // The controls are never seen; they only keep a sensible place beside the hole.
    const int gap = int(10 * m_scale);
    const int side = int(40 * m_scale);
    // At scale 1 the slider is 188 wide, so in an area of 1000 a hole whose right edge is at 801
    // still has room on the right and one at 802 does not. The layout direction also makes
    // VxSlider mirror its value, so it changes together with the style sheet.
    const bool roomOnRight = m_hole.right() + gap + m_slider->width() <= m_bounds.right();
    const int x = roomOnRight ? m_outerRect.right() + gap : m_outerRect.left() - gap - side;
    int y = m_hole.top();
    for (QPushButton *button : buttons()) {
        button->move(x, y);
        y += side;
    }
    if (roomOnRight) {
        m_slider->setLayoutDirection(Qt::LeftToRight);
        m_slider->setStyleSheet(m_styleLeftToRight);
        m_slider->move(x + side + gap, m_hole.top());
    } else {
        m_slider->setLayoutDirection(Qt::RightToLeft);
        m_slider->setStyleSheet(m_styleRightToLeft);
        m_slider->move(x - gap - m_slider->width(), m_hole.top());
    }
}

// Answers the codes resizeRectangle and moveAt act on: 1 top, 2 bottom, 3 left, 4 right, 5 to 8
// the corners, 9 the inside and 0 nothing. The order of the tests matters: the strip of the right
// edge runs into its corners, and the edge strips overlap the inside by 10 at scale 1.
int VxSpotLightView::handleAt(QPoint p) const
{
    const int in = int(10 * m_scale);
    const int out = int(16 * m_scale);
    const QRect &h = m_hole;
    if (rectValue(m_handleRects, "leftTop").contains(p))
        return 7;
    if (rectValue(m_handleRects, "rightTop").contains(p))
        return 6;
    if (rectValue(m_handleRects, "leftBottom").contains(p))
        return 8;
    if (rectValue(m_handleRects, "rightBottom").contains(p))
        return 5;
    if (h.left() - out < p.x() && p.x() < h.left() + in && h.top() + in < p.y()
        && p.y() < h.bottom() - in)
        return 3;
    if (h.right() - in < p.x() && p.x() < h.right() + out && h.top() - in < p.y()
        && p.y() < h.bottom() + in)
        return 4;
    if (h.left() + in < p.x() && p.x() < h.right() - in && h.top() - out < p.y()
        && p.y() < h.top() + in)
        return 1;
    if (h.left() + in < p.x() && p.x() < h.right() - in && h.bottom() - in < p.y()
        && p.y() < h.bottom() + out)
        return 2;
    if (m_holeRegion.contains(p))
        return 9;
    return 0;
}

QCursor VxSpotLightView::cursorAt(QPoint p)
{
    const int in = int(10 * m_scale);
    if (!m_bandRegion.contains(p))
        return m_holeRegion.contains(p) ? QCursor(Qt::SizeAllCursor) : QCursor(Qt::ArrowCursor);
    // Near the vertical axis the cursor is vertical, near the horizontal one horizontal; elsewhere
    // the quadrant round the centre picks the diagonal.
    if (m_shapeKind == kEllipse) {
        const int cx = m_centre.x();
        const int cy = m_centre.y();
        if (std::abs(p.x() - cx) < in)
            return QCursor(Qt::SizeVerCursor);
        if (cy - 10 < p.y() && p.y() < cy + in)
            return QCursor(Qt::SizeHorCursor);
        if ((p.x() < cx && p.y() < cy) || (p.x() > cx && p.y() > cy))
            return QCursor(Qt::SizeFDiagCursor);
        if ((p.x() > cx && p.y() < cy) || (p.x() < cx && p.y() > cy))
            return QCursor(Qt::SizeBDiagCursor);
        return QCursor(Qt::ArrowCursor);
    }
    const QRect &h = m_hole;
    if (rectValue(m_handleRects, "leftTop").contains(p)
        || rectValue(m_handleRects, "rightBottom").contains(p))
        return QCursor(Qt::SizeFDiagCursor);
    if (rectValue(m_handleRects, "rightTop").contains(p)
        || rectValue(m_handleRects, "leftBottom").contains(p))
        return QCursor(Qt::SizeBDiagCursor);
    // The band leaves out the inside of the hole, so a point between the two sides can only be on
    // the top or bottom strip here.
    if (h.left() + in < p.x() && p.x() < h.right() - in)
        return QCursor(Qt::SizeVerCursor);
    if ((p.x() < h.left() + in || p.x() > h.right() - in) && h.top() + in < p.y()
        && p.y() < h.bottom() - in)
        return QCursor(Qt::SizeHorCursor);
    return QCursor(Qt::ArrowCursor);
}

void VxSpotLightView::hideControls()
{
    m_slider->hide();
    m_closeButton->hide();
    m_switchButton->hide();
    m_setButton->hide();
}

// Decides once what the whole drag does. An ellipse uses m_dragMode, 1 to move, 2 to resize and 0
// for nothing; a rectangle uses the code from handleAt. The slider's visibility is noted before
// hideControls changes it.
void VxSpotLightView::pressAt(QPoint p)
{
    m_lastPos = p;
    m_dragging = true;
    m_sliderWasVisible = m_slider->isVisible();
    hideControls();
    buildResizeBand();
    if (m_shapeKind == kEllipse) {
        if (m_bandRegion.contains(p))
            m_dragMode = 2;
        else if (m_holeRegion.contains(p))
            m_dragMode = 1;
        else
            m_dragMode = 0;
    } else {
        m_dragHandle = handleAt(p);
    }
    update();
}

// Only the centre has to stay strictly inside the area, so the hole may hang over the edge. A step
// too far is refused whole, not shortened: in 1000 by 600, a centre at (990, 300) does not move
// for a delta of (20, 5), not even downwards.
void VxSpotLightView::moveHoleBy(QPoint delta)
{
    // The rectangle's own centre is judged: the curtain starts off the area's centre.
    const QPoint from = m_shapeKind == kEllipse ? m_centre : m_hole.center();
    if (!m_bounds.contains(from + delta, true))
        return;
    m_centre = from + delta;
    m_hole.translate(delta);
}

// An edge follows the pointer only while the new side lies strictly between the least and the
// greatest size; otherwise it stays where it is and is not moved to the limit. With the left edge
// at 200 and a least side of 125, the right edge ignores x up to 325. A corner judges its two
// directions separately, so one may move while the other is held.
void VxSpotLightView::resizeRectangle(QPoint p)
{
    const int x = p.x();
    const int y = p.y();
    QRect &h = m_hole;
    const auto topRule = [&] {
        if (h.bottom() - m_minSide > y && y > h.bottom() - m_maxHeight)
            h.setTop(y);
    };
    const auto bottomRule = [&] {
        if (h.top() + m_minSide < y && y < h.top() + m_maxHeight)
            h.setBottom(y);
    };
    const auto leftRule = [&] {
        if (h.right() - m_minSide > x && x > h.right() - m_maxWidth)
            h.setLeft(x);
    };
    const auto rightTest = [&] { return h.left() + m_minSide < x && x < h.left() + m_maxWidth; };
    const auto bottomTest = [&] { return h.top() + m_minSide < y && y < h.top() + m_maxHeight; };
    switch (m_dragHandle) {
    case 1:
        topRule();
        break;
    case 2:
        bottomRule();
        break;
    case 3:
        leftRule();
        break;
    case 4:
        if (rightTest())
            h.setRight(x);
        break;
    case 5:
        if (rightTest())
            h.setWidth(x - h.left());
        if (bottomTest())
            h.setHeight(y - h.top());
        break;
    case 6:
        if (rightTest())
            h.setWidth(x - h.left());
        topRule();
        break;
    case 7:
        leftRule();
        topRule();
        break;
    case 8:
        leftRule();
        bottomRule();
        break;
    default:
        return;
    }
    m_centre = h.center();
}

void VxSpotLightView::moveAt(QPoint p)
{
    buildResizeBand();
    rebuildHoleRegion();
    if (m_dragging) {
        if (m_shapeKind == kEllipse) {
            if (m_dragMode == 1) {
                moveHoleBy(p - m_lastPos);
            } else if (m_dragMode == 2) {
                const int cx = m_centre.x();
                const int cy = m_centre.y();
                // The radius changes by how much farther from the centre the pointer now is, which
                // works alike on both sides: with the centre at 500, a move from 560 to 575 or
                // from 440 to 425 adds 15. Neither radius falls below half the least side.
                const int dx = std::abs(p.x() - cx) - std::abs(m_lastPos.x() - cx);
                const int dy = std::abs(p.y() - cy) - std::abs(m_lastPos.y() - cy);
                m_radiusX = qMax(m_radiusX + dx, m_minSide / 2);
                m_radiusY = qMax(m_radiusY + dy, m_minSide / 2);
            }
        } else if (m_dragHandle == 9) {
            moveHoleBy(p - m_lastPos);
        } else {
            resizeRectangle(p);
        }
    }
    m_lastPos = p;
    // An ellipse's hole is rebuilt from centre and radii on every move, even without a drag, so
    // code that changes the hole must set these too or the next move undoes it.
    if (m_shapeKind == kEllipse) {
        m_hole = QRect(int(m_centre.x() - m_radiusX + 1), int(m_centre.y() - m_radiusY + 1),
            int(2 * m_radiusX), int(2 * m_radiusY));
    }
    m_outerRect
        = m_hole.adjusted(-int(6 * m_scale), -int(6 * m_scale), int(6 * m_scale), int(6 * m_scale));
    buildCornerHandles();
    update();
}

void VxSpotLightView::releaseAt(QPoint)
{
    m_dragging = false;
    m_slider->setVisible(m_sliderWasVisible);
    // The tool bar would be shown here and hidden again by the next paint: it stays hidden.
    layoutControls();
    rebuildHoleRegion();
    buildResizeBand();
    update();
}

void VxSpotLightView::setShape(QString shape)
{
    // The slot only toggles, so the current shape is checked first; an unknown name changes
    // nothing.
    if ((shape == QLatin1String("Ellipse") && m_shapeKind == kRectangle)
        || (shape == QLatin1String("Rectangle") && m_shapeKind == kEllipse))
        sltSwitchShape();
}

void VxSpotLightView::sltSwitchShape()
{
    if (m_shapeKind == kEllipse) {
        m_shapeKind = kRectangle;
        m_shapeName = QStringLiteral("ESHAPE_TYPE_RECT");
    } else {
        m_shapeKind = kEllipse;
        m_shapeName = QStringLiteral("ESHAPE_TYPE_CIRCLE");
    }
    if (m_slider->isVisible())
        m_slider->hide();
    m_centre = m_hole.center();
    // Halving drops an odd pixel: a hole 201 wide from 400 becomes 200 wide from 401, while one
    // 200 wide from 400 stays in place. The radii are taken over for the ellipse's next move.
    const int halfW = m_hole.width() / 2;
    const int halfH = m_hole.height() / 2;
    m_radiusX = halfW;
    m_radiusY = halfH;
    m_hole = QRect(m_centre.x() - halfW + 1, m_centre.y() - halfH + 1, 2 * halfW, 2 * halfH);
    m_outerRect
        = m_hole.adjusted(-int(6 * m_scale), -int(6 * m_scale), int(6 * m_scale), int(6 * m_scale));
    buildCornerHandles();
    rebuildHoleRegion();
    buildResizeBand();
    layoutControls();
    update();
}

void VxSpotLightView::refreshGeometry()
{
    if (!m_parent)
        return;
    const QRect old = m_parentRect;
    setGeometry(0, 0, m_parent->width(), m_parent->height());
    m_parentRect = m_parent->rect();
    m_bounds = m_parentRect;
    computeSizes();
    // An empty area, old or new, gives no usable ratio, so the hole then keeps its size.
    if (m_parentRect.width() > 0 && m_parentRect.height() > 0 && old.width() > 0
        && old.height() > 0) {
        // The ratios are old by new, hence the divisions: when the width goes from 1000 to 500, fx
        // is 2 and a radius of 100 becomes 50. Only the size is scaled; an ellipse keeps its
        // centre and a rectangle its top left corner.
        const double fx = double(old.width()) / double(m_parentRect.width());
        const double fy = double(old.height()) / double(m_parentRect.height());
        if (m_shapeKind == kEllipse) {
            m_radiusX /= fx;
            m_radiusY /= fy;
            m_hole = QRect(int(m_centre.x() - m_radiusX + 1), int(m_centre.y() - m_radiusY + 1),
                int(2 * m_radiusX), int(2 * m_radiusY));
        } else {
            m_hole.setWidth(int(m_hole.width() / fx));
            m_hole.setHeight(int(m_hole.height() / fy));
        }
    }
    buildResizeBand();
    rebuildHoleRegion();
    m_outerRect
        = m_hole.adjusted(-int(6 * m_scale), -int(6 * m_scale), int(6 * m_scale), int(6 * m_scale));
    buildCornerHandles();
    layoutControls();
    update();
}

void VxSpotLightView::sltValueChange(int value)
{
    // Zero is stored as 1, so the spotlight's cover never becomes fully transparent.
    m_overlayAlpha = value == 0 ? 1 : value;
    update();
}

void VxSpotLightView::sltSet()
{
    m_slider->setVisible(m_slider->isHidden());
}

void VxSpotLightView::sltClose()
{
    hide();
    m_slider->hide();
    if (m_parent)
        m_parent->hide();
    // Hiding a view that is already hidden sends no hide event, so the cursor is restored here as
    // well; a second call does nothing.
    restoreBlankedCursor();
    emit signalToolClose();
}

void VxSpotLightView::mousePressEvent(QMouseEvent *event)
{
    pressAt(event->pos());
    update();
    // The base handler ignores the event, so it goes on to the parent widget.
    QWidget::mousePressEvent(event);
}

void VxSpotLightView::mouseMoveEvent(QMouseEvent *event)
{
    moveAt(event->pos());
    QWidget::mouseMoveEvent(event);
}

void VxSpotLightView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        releaseAt(event->pos());
        layoutControls();
    }
    QWidget::mouseReleaseEvent(event);
}

void VxSpotLightView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    // One event changes the darkness by one step, however far the wheel turned: 120 and 240 both
    // add 1, and less than 120 does nothing. Turning down stops at 2, turning up at 255.
    if (delta >= 120) {
        if (m_overlayAlpha < 255)
            ++m_overlayAlpha;
    } else if (delta <= -120) {
        if (m_overlayAlpha > 2)
            --m_overlayAlpha;
    }
    update();
    m_slider->setValue(m_overlayAlpha);
}

bool VxSpotLightView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Gesture: {
        auto *gesture = static_cast<QGestureEvent *>(event);
        if (gesture->gesture(Qt::PinchGesture))
            update();
        return true;
    }
    case QEvent::TouchBegin:
        // The override cursor is a stack shared by the whole application, so one set needs exactly
        // one restore. m_cursorState is 0 while the pointer is blanked by this view and 1
        // otherwise, which keeps repeated touches from stacking.
        if (m_cursorState == 1) {
            QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
            m_cursorState = 0;
        }
        break;
    case QEvent::MouseMove: {
        const Qt::MouseEventSource source = static_cast<QMouseEvent *>(event)->source();
        // Moves that Qt or the system makes out of touches must not bring the pointer back; a real
        // mouse does.
        if (m_cursorState == 0
            && (source == Qt::MouseEventNotSynthesized
                || source == Qt::MouseEventSynthesizedByApplication))
            restoreBlankedCursor();
        break;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

void VxSpotLightView::restoreBlankedCursor()
{
    if (m_cursorState != 0)
        return;
    QApplication::restoreOverrideCursor();
    m_cursorState = 1;
}

void VxSpotLightView::hideEvent(QHideEvent *event)
{
    // A hidden overlay gets no mouse move that would bring the pointer back.
    restoreBlankedCursor();
    QWidget::hideEvent(event);
}

void VxSpotLightView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(kRingColour);
    if (m_curtain) {
        pen.setWidth(2);
        pen.setStyle(Qt::SolidLine);
    } else {
        pen.setWidthF(6 * m_scale);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    // The curtain's surroundings get alpha 0 and stay clear; its black is painted into the hole
    // further down.
    const QBrush darkening(QColor(0, 0, 0, m_curtain ? 0 : m_overlayAlpha));
    const bool ellipse = m_shapeKind == kEllipse;

    QPainterPath outside;
    // With the odd-even rule the hole, lying inside the area's rectangle, counts twice and is left
    // unfilled.
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRect(m_bounds);
    if (ellipse)
        outside.addEllipse(m_hole);
    else
        outside.addRect(m_hole);
    painter.fillPath(outside, darkening);

    QPainterPath outline;
    const QRect ring = m_curtain
        ? m_hole
        : m_hole.adjusted(-int(3 * m_scale), -int(3 * m_scale), int(3 * m_scale), int(3 * m_scale));
    if (ellipse)
        outline.addEllipse(ring);
    else
        outline.addRect(ring);

    if (!m_controlsPainted) {
        // The cover alone: no edge line, no handles, and the hidden controls are left as they are.
        if (m_curtain)
            painter.fillPath(outline, QBrush(Qt::black));
        painter.end();
        QWidget::paintEvent(event);
        return;
    }
    if (m_curtain) {
        painter.fillPath(outline, QBrush(Qt::black));
        painter.strokePath(outline, pen);
        const QRect &h = m_hole;
        const QPoint corners[4] = { h.topLeft(), h.topRight(), h.bottomRight(), h.bottomLeft() };
        painter.setPen(pen);
        painter.setBrush(Qt::white);
        // Draws eight round handles, one on each corner and one midway to the next; the modulo
        // joins the last corner to the first. Between x 0 and 999 the middle one is at 500.
        for (int i = 0; i < 4; ++i) {
            const QPoint a = corners[i];
            const QPoint b = corners[(i + 1) % 4];
            painter.drawEllipse(a, 5, 5);
            painter.drawEllipse(
                QPointF(qRound((a.x() + b.x()) / 2.0), qRound((a.y() + b.y()) / 2.0)), 5, 5);
        }
    } else {
        painter.strokePath(outline, pen);
    }
    painter.end();

    m_sliderWasVisible = m_slider->isVisible();
    hideControls();
    QWidget::paintEvent(event);
}

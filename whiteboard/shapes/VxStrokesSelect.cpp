/*
 * Builds and paints the temporary outline of a select or eraser stroke. touchBegin chooses between
 * rectangle and free lasso unless the constructor has fixed the eraser square, and touchMove then
 * extends or replaces the outline according to that mode. Outline changes pass through setOutline,
 * which keeps the scene informed, and boundingRect, paint and the "Path" parameter read the same
 * stored path.
 */
#include "whiteboard/shapes/VxStrokesSelect.h"

#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxStrokesItem.h"

#include <QCursor>
#include <QEvent>
#include <QLineF>
#include <QPainter>
#include <QVector>
#include <cmath>

namespace {

// Distances as the lasso compares them: in single precision.
float distanceOf(QPointF a, QPointF b)
{
    const float dx = float(a.x() - b.x());
    const float dy = float(a.y() - b.y());
    return std::sqrt(dx * dx + dy * dy);
}

// A press of the mouse spans a rectangle; any other input draws a free lasso.
bool pressedByMouse(const QVariantMap &params)
{
    const QVariant extra = params.value(QStringLiteral("extraData"));
    // The type check must precede the cast: the variant carries an untyped pointer, which is then
    // taken to be a live QEvent.
    if (extra.userType() != QMetaType::VoidStar)
        return false;
    const auto *event = static_cast<const QEvent *>(extra.value<void *>());
    return event
        && (event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick);
}

} // namespace

// The lasso pen reads m_lassoColour, so the colour has to stay declared before the pen in the
// class; members are initialised in declaration order.
VxStrokesSelect::VxStrokesSelect(const QString &type)
    : VxPrimitiveItem(type)
    , m_lassoPen(m_lassoColour, 4, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin)
    , m_framePen(QColor(QStringLiteral("#2099d4")), 0.5, Qt::DashLine)
{
    // Qt counts dash lengths in pen widths, so 4 at width 4 means 16 units of dash and 16 of gap.
    m_lassoPen.setDashPattern({ 4, 4 });
    m_fillColour = QColor(121, 194, 229);
    m_fillColour.setAlphaF(0.3);
    setParameters(QStringLiteral("Width"), 4);
    setCursor(QCursor(Qt::ArrowCursor));
    if (type == QLatin1String("ZtStrokesSelectForDelete"))
        m_mode = Mode::EraserSquare;
}

void VxStrokesSelect::setOutline(const QPainterPath &outline)
{
    // boundingRect is derived from m_outline, so the scene must be told before the path changes or
    // its index would keep the old bounds.
    QGraphicsItem::prepareGeometryChange();
    m_outline = outline;
    update();
}

void VxStrokesSelect::placeEraserSquare(QPointF p)
{
    m_lastPoint = p;
    m_startPoint = p;
    m_currentPoint = p;
    QPainterPath square;
    square.addRect(QRectF(p.x() - 14, p.y() - 14, 28, 28));
    setOutline(square);
}

void VxStrokesSelect::touchBegin(QPointF p, const QVariantMap &params)
{
    if (m_mode == Mode::EraserSquare) {
        placeEraserSquare(p);
        return;
    }
    m_points.append(VxInkPoint(float(p.x()), float(p.y()), 0, -0.5f));
    m_lastPoint = p;
    m_startPoint = p;
    m_currentPoint = p;
    m_smoothedIndex = 0;
    // The path starts at the press, which gives the first lasso curve its starting point. A lone
    // move element counts as empty, so nothing is painted yet.
    setOutline(QPainterPath(p));
    m_mode = pressedByMouse(params) ? Mode::Rectangle : Mode::FreeLasso;
}

void VxStrokesSelect::touchMove(QPointF p, const QVariantMap &)
{
    switch (m_mode) {
    case Mode::EraserSquare:
        placeEraserSquare(p);
        return;
    case Mode::Rectangle: {
        if (distanceOf(m_startPoint, p) <= 2.0f)
            return;
        m_currentPoint = p;
        QPainterPath rectangle;
        // Normalising lets the drag go in any direction from the start point without a negative
        // width or height.
        rectangle.addRect(QRectF(m_startPoint, m_currentPoint).normalized());
        setOutline(rectangle);
        return;
    }
    case Mode::FreeLasso: {
        // After the first curve m_lastPoint is the end of the last curve, not the last sample, so
        // both the threshold and m_length use the distance from there.
        const float d = distanceOf(m_lastPoint, p);
        if (d <= 2.0f)
            return;
        m_points.append(VxInkPoint(float(p.x()), float(p.y()), 0, -0.5f));
        m_length += d;
        const int n = m_points.size();
        // The second sample only waits. At the third, n is 3 and the index 0, so a curve is drawn
        // and the index becomes 1; from then on each accepted sample adds one curve.
        if (n - m_smoothedIndex < 3)
            return;
        m_smoothedPath.moveTo(m_lastPoint);
        const QPointF s1 = smoothedSample(n - 2);
        const QPointF s2 = smoothedSample(n - 1);
        const QPointF middle = (s1 + s2) / 2;
        m_lastPoint = middle;
        // The curve ends halfway between s1 and s2, and the next one starts there with s2 as its
        // control point. Both are tangent to the line from s1 to s2, so the joins have no corner.
        m_smoothedPath.quadTo(s1, middle);
        QPainterPath outline = m_outline;
        outline.quadTo(s1, middle);
        setOutline(outline);
        m_smoothedIndex = n - 2;
        return;
    }
    }
}

// The outline is left as it is, so "Path" can still be read after the release.
void VxStrokesSelect::touchEnd(QPointF, const QVariantMap &) { }

QPointF VxStrokesSelect::smoothedSample(int k) const
{
    if (k < 0 || k >= m_points.size())
        return QPointF();
    // Near the start fewer samples exist and only the leading weights are used: for k = 1 with x
    // values 10 and 16, the result is (10 * 1 + 16 * 2) / 3 = 14.
    const int first = qMax(0, k - 4);
    double x = 0;
    double y = 0;
    double weights = 0;
    for (int i = first; i <= k; ++i) {
        const int weight = m_weights.at(i - first);
        x += double(m_points.at(i).x) * weight;
        y += double(m_points.at(i).y) * weight;
        weights += weight;
    }
    return QPointF(x / weights, y / weights);
}

QVariant VxStrokesSelect::getParameters(const QString &key)
{
    if (key == QLatin1String("Path"))
        return QVariant::fromValue(&m_outline);
    return VxPrimitiveItem::getParameters(key);
}

QRectF VxStrokesSelect::boundingRect() const
{
    // The margin of 4 covers half of the widest pen, the eraser's 8.
    return m_outline.boundingRect().adjusted(-4, -4, 4, 4);
}

void VxStrokesSelect::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The lasso, the selection rectangle and the eraser square are the tool's, not the drawing's.
    if (m_outline.isEmpty() || VxSlideScene::paintsPicture(this))
        return;
    const QPen savedPen = painter->pen();
    const QBrush savedBrush = painter->brush();
    painter->setRenderHint(QPainter::Antialiasing);
    switch (m_mode) {
    case Mode::EraserSquare:
        painter->setPen(QPen(Qt::red, 8));
        painter->setBrush(Qt::NoBrush);
        break;
    case Mode::FreeLasso:
        painter->setPen(m_lassoPen);
        painter->setBrush(Qt::NoBrush);
        break;
    case Mode::Rectangle:
        painter->setPen(m_framePen);
        painter->setBrush(QBrush(m_fillColour));
        break;
    }
    painter->drawPath(m_outline);
    painter->setBrush(savedBrush);
    painter->setPen(savedPen);
}

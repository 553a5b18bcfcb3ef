/*
 * Keeps an ink stroke as unrotated samples plus a stored matrix, and derives from them the mapped
 * path, the bounding box and the hit outline. Moving, turning and scaling change the matrix and
 * the angle; updateGeometry then recomputes what depends on them, and the graphics matrix turns
 * the result about the box's centre. Pixel erasing works on runs of samples: erasePixels cuts them
 * step by step in sample coordinates, and commitErase makes new strokes from the runs that are
 * left and ends the erase. Reading JSON restores the samples first and then fits their path into
 * the box that was read.
 */
#include "whiteboard/items/VxStrokesItem.h"

#include "whiteboard/core/CommandSupport.h"
#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/EraserBand.h"
#include "whiteboard/items/EraserCircle.h"
#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/shapes/PlaneTransforms.h"

#include <QJsonValue>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

QMatrix translation(double dx, double dy)
{
    QMatrix m;
    m.translate(dx, dy);
    return m;
}

// Six significant digits: 0.1234567 becomes "0.123457" and 1234567 becomes "1.23457e+06".
QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// A parameter that may arrive as text, as a JSON value or as a number.
bool textOf(const QVariant &value, QString *text)
{
    if (value.userType() == QMetaType::QString) {
        *text = value.toString();
        return true;
    }
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (!json.isString())
        return false;
    *text = json.toString();
    return true;
}

// Text is tried first; text that is not a number gives 0, which is what toFloat answers on
// failure.
float numberOf(const QVariant &value)
{
    QString text;
    if (textOf(value, &text))
        return text.toFloat();
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (json.isDouble())
        return float(json.toDouble());
    return value.toFloat();
}

// Whether two numbers agree to the six significant digits that the JSON form writes.
bool sameToWrittenDigits(double a, double b)
{
    const double magnitude = std::max(std::abs(a), std::abs(b));
    // The logarithm of 0 is minus infinity, so two zeros are settled here.
    if (magnitude == 0)
        return true;
    // One unit in the sixth digit: for 123.456 the floor of the logarithm is 2, so the tolerance
    // is 10^(2-5) = 0.001. It shrinks with the numbers, so 0 and 1e-9 count as different.
    const double lastDigit = std::pow(10.0, std::floor(std::log10(magnitude)) - 5);
    return std::abs(a - b) <= lastDigit;
}

bool sameToWrittenDigits(const QRectF &a, const QRectF &b)
{
    return sameToWrittenDigits(a.left(), b.left()) && sameToWrittenDigits(a.top(), b.top())
        && sameToWrittenDigits(a.right(), b.right()) && sameToWrittenDigits(a.bottom(), b.bottom());
}

// A sample where the eraser's boundary cuts the segment p-q: index -1, time and the contact size
// moved by whole steps as the recorded samples carry them.
VxInkPoint cutSample(const VxInkPoint &p, const VxInkPoint &q, float t)
{
    VxInkPoint cut(p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t);
    cut.pressure = p.pressure + (q.pressure - p.pressure) * t;
    // The time difference is scaled first and then truncated: from 10 to 13 at t = 0.5 gives 10 +
    // 1 = 11. Width and height truncate the difference first and scale it afterwards.
    cut.time = p.time + std::trunc((q.time - p.time) * double(t));
    cut.width = p.width + std::trunc(q.width - p.width) * t;
    cut.height = p.height + std::trunc(q.height - p.height) * t;
    cut.index = -1;
    return cut;
}

// A parameter within 0.0001 of an end becomes exactly that end, because splitRuns tests for 0 and
// 1 by equality. Without this a cut at 0.99999 would leave a sliver of ink next to the sample.
float snapParameter(float t)
{
    if (std::abs(t) < 1e-4f)
        return 0.0f;
    if (std::abs(t - 1.0f) < 1e-4f)
        return 1.0f;
    return t;
}

// Rebuilds the runs without what lies inside the shape. clip(a, b, t0, t1) answers whether the
// segment a-b meets the shape and where it enters and leaves it.
template <typename Clip>
bool splitRuns(QVector<VxInkPointVector> &runs, const Clip &clip)
{
    QVector<VxInkPointVector> result;
    result.reserve(runs.size() + 1);
    bool met = false;
    for (const VxInkPointVector &run : runs) {
        // Without a segment there is nothing to test, so such a run is dropped whether or not the
        // shape is near it.
        if (run.size() < 2)
            continue;
        VxInkPointVector piece;
        // The loop adds only the start of each segment. pending records that the last segment
        // ended outside the shape, so the run's final sample still has to be added.
        bool pending = false;
        const auto close = [&] {
            result.append(std::move(piece));
            piece = VxInkPointVector();
        };
        for (size_t i = 0; i + 1 < run.size(); ++i) {
            const VxInkPoint &p = run[i];
            const VxInkPoint &q = run[i + 1];
            float t0 = 0.0f;
            float t1 = 1.0f;
            if (!clip(Vec2 { p.x, p.y }, Vec2 { q.x, q.y }, t0, t1)) {
                piece.push_back(p);
                pending = true;
                continue;
            }
            met = true;
            t0 = snapParameter(t0);
            t1 = snapParameter(t1);
            // The segment starts outside the shape. With t0 = 0.3 and t1 = 0.7, p and the cut at
            // 0.3 finish the current piece and the cut at 0.7 opens the next one. With t1 = 1 no
            // ink is left beyond the first cut, so the next piece starts empty.
            if (t0 != 0.0f) {
                piece.push_back(p);
                piece.push_back(cutSample(p, q, t0));
                close();
                if (t1 == 1.0f) {
                    pending = false;
                } else {
                    piece.push_back(cutSample(p, q, t1));
                    pending = true;
                }
            } else if (t1 == 1.0f) {
                pending = false;
            } else {
                // p lies in the shape and the ink resumes at t1, so the piece starts with the cut
                // sample. q follows as the start of the next segment or as the run's last sample.
                piece.clear();
                piece.push_back(cutSample(p, q, t1));
                pending = true;
            }
        }
        // A run wholly inside the shape leaves an empty piece and so vanishes from the result.
        if (!piece.empty()) {
            if (pending)
                piece.push_back(run.back());
            close();
        }
    }
    runs = std::move(result);
    return met;
}

void registerTypes()
{
    static const bool registered = [] {
        registerInkPointVectorType();
        qRegisterMetaType<QPainterPath *>("QPainterPath*");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

VxStrokesItem::VxStrokesItem(const QString &type)
    : VxPrimitiveItem(type)
{
    registerTypes();
    m_showName = QStringLiteral("ID_ITEM_STROKE");
    applyPenDefaults();
}

VxStrokesItem::VxStrokesItem(const VxStrokesItem &other)
    : VxPrimitiveItem(other)
    , VxDeletePixelImpl()
    , m_colour(other.m_colour)
{
    // Needed before applyPenDefaults, which copies width and colour into the pen.
    m_width = other.m_width;
    m_showName = QStringLiteral("ID_ITEM_STROKE");
    applyPenDefaults();
}

VxStrokesItem::~VxStrokesItem() = default;

void VxStrokesItem::applyPenDefaults()
{
    m_pen.setWidthF(m_width);
    m_pen.setColor(m_colour);
    m_pen.setCapStyle(Qt::RoundCap);
    m_pen.setJoinStyle(Qt::RoundJoin);
}

void VxStrokesItem::applyColour()
{
    // The alpha comes from m_opacity alone, so one given inside a colour is replaced. The bound is
    // needed because "Opacity" is stored as read and may lie outside 0 to 1.
    m_colour.setAlphaF(qBound(0.0, double(m_opacity), 1.0));
    m_pen.setColor(m_colour);
}

// The box follows the centre line, so it is grown by the pen width to take in the ink. A box at
// most 20 high gets three widths: a pen of 4 adds 12 on each side instead of 4. The const_cast is
// there because boundingBox fills its cache on demand.
QRectF VxStrokesItem::boundingRect() const
{
    const QRectF box = const_cast<VxStrokesItem *>(this)->boundingBox();
    const double w = m_pen.widthF();
    const double grow = box.height() <= 20 ? 3 * w : w;
    return box.adjusted(-grow, -grow, grow, grow);
}

QPainterPath VxStrokesItem::shape() const
{
    if (m_drawing)
        return QPainterPath();
    return const_cast<VxStrokesItem *>(this)->hitStrokePath();
}

// Of box only the centre is used, as the point to turn about. The stored box is measured again
// from the path by updateGeometry, which must therefore run after the matrix is set.
void VxStrokesItem::restoreGeometry(float angle, QMatrix matrix, QRectF box)
{
    QGraphicsItem::prepareGeometryChange();
    m_storedMatrix = matrix;
    m_angle = angle;
    setGraphicsMatrix(matrixRotateAt(degreesOf(angle), box.center()));
    updateGeometry();
}

bool VxStrokesItem::containsPoint(QPointF p, const QVariantMap &)
{
    // The hit outline is kept unrotated, so the rotation is taken off the point instead.
    return hitTestLocal(graphicsMatrix().inverted().map(p));
}

bool VxStrokesItem::intersectsPath(const QPainterPath &lasso, const QVariantMap &)
{
    const QPainterPath local = graphicsMatrix().inverted().map(lasso);
    const QRectF box = boundingBox();
    // The box tests come first so that the outline is built and intersected only for a lasso that
    // reaches the box.
    if (!local.boundingRect().intersects(box) || !local.intersects(box))
        return false;
    return local.intersects(hitStrokePath());
}

void VxStrokesItem::initItemState()
{
    VxPrimitiveItem::initItemState();
    m_drawing = false;
    m_colour = QColor(255, 0, 0, 255);
    m_showName = QStringLiteral("ID_ITEM_STROKE");
    applyPenDefaults();
}

VxPrimitiveItem *VxStrokesItem::clone()
{
    // The sibling arrives without samples. Handing them over through the virtual setPoints lets a
    // subclass build its own outline from them.
    VxStrokesItem *sibling = createSibling();
    if (sibling)
        sibling->setPoints(m_points);
    return sibling;
}

void VxStrokesItem::setParameters(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("Color")) {
        QString text;
        if (textOf(value, &text))
            m_colour.setNamedColor(text);
        else if (value.userType() == QMetaType::QColor)
            m_colour = value.value<QColor>();
        else
            m_colour = QColor(QRgb(value.toUInt()));
        applyColour();
    } else if (key == QLatin1String("Opacity")) {
        m_opacity = numberOf(value);
        const QString type = getParameters(QStringLiteral("Type")).toString();
        if (type == QLatin1String("ZtBrushStrokeVelocity")
            || type == QLatin1String("ZtBrushStroke"))
            m_opacity = 1.0f;
        applyColour();
    } else if (key == QLatin1String("Width")) {
        qCDebug(kxWhiteboard) << "VxStrokesItem::setParameters"
                              << "type ==" << key << value;
        float width = numberOf(value);
        if (width < 1)
            width = value.toString().toFloat();
        if (!std::isfinite(width))
            return; // "inf" or "nan" would size the outline and the frame by nothing: keep ours
        m_width = width;
        m_pen.setWidthF(width);
    } else if (key.compare(QLatin1String("showName"), Qt::CaseInsensitive) == 0) {
        m_showName = value.toString();
    } else if (key == QLatin1String("PixelDeleteItems")) {
        // Answered from the stroke itself; nothing to set.
    } else {
        VxPrimitiveItem::setParameters(key, value);
    }
}

QVariant VxStrokesItem::getParameters(const QString &key)
{
    if (key == QLatin1String("BoundingBox"))
        return boundingBox();
    // The variant carries the member's address, here and for "Points": it is valid only while this
    // stroke lives, and it shows later changes.
    if (key == QLatin1String("Path"))
        return QVariant::fromValue(&m_mappedPath);
    if (key == QLatin1String("Color"))
        return m_colour;
    if (key == QLatin1String("CanPixelDelete") || key == QLatin1String("isStroke"))
        return true;
    if (key == QLatin1String("PixelDeleteItems"))
        return QVariant::fromValue(QVector<VxPrimitiveItem *>({ this }));
    if (key.compare(QLatin1String("showName"), Qt::CaseInsensitive) == 0)
        return m_showName;
    if (key == QLatin1String("Points"))
        return QVariant::fromValue(&m_points);
    return VxPrimitiveItem::getParameters(key);
}

// Matrices apply from left to right: a sample is placed by the stored matrix first and then
// mirrored about the centre of the box.
QMatrix VxStrokesItem::contentMatrix()
{
    return m_storedMatrix * flipMatrix(boundingBox().center());
}

// The mirroring is about the box's own centre and leaves the box where it is, so r can be measured
// before it. The 0.01 margin keeps a straight horizontal or vertical stroke from having an empty
// box, which boundingBox would take for one not yet computed. Code that changes m_path or the
// stored matrix must call this afterwards, or the mapped path and the cached hit outline stay
// stale.
void VxStrokesItem::updateGeometry()
{
    QGraphicsItem::prepareGeometryChange();
    const QRectF r = m_storedMatrix.mapRect(m_path.boundingRect());
    m_mappedPath = (m_storedMatrix * flipMatrix(r.center())).map(m_path);
    setBoundingBox(inflateRect(r, 0.01f), false);
    m_hitPathCache = QPainterPath();
}

void VxStrokesItem::storedMatrixChanged()
{
    updateGeometry();
}

QRectF VxStrokesItem::boundingBox()
{
    if (m_boundingBox.isEmpty()) {
        m_mappedPath = m_storedMatrix.map(m_path);
        setBoundingBox(inflateRect(m_mappedPath.boundingRect(), 0.01f), false);
    }
    return m_boundingBox;
}

// Built on first use and kept until updateGeometry empties it. The extra 1 gives half a unit of
// tolerance on each side of the ink.
QPainterPath VxStrokesItem::hitStrokePath()
{
    if (m_hitPathCache.isEmpty()) {
        QPainterPathStroker stroker;
        stroker.setWidth(m_pen.widthF() + 1);
        m_hitPathCache = stroker.createStroke(m_mappedPath);
    }
    return m_hitPathCache;
}

void VxStrokesItem::setPoints(const VxInkPointVector &points)
{
    m_points = points;
    m_path = QPainterPath();
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (i == 0)
            m_path.moveTo(m_points[i].x, m_points[i].y);
        else
            m_path.lineTo(m_points[i].x, m_points[i].y);
    }
    updateGeometry();
}

bool VxStrokesItem::hitTestLocal(QPointF p)
{
    if (hitStrokePath().contains(p))
        return true;
    // A near miss gets a second test, with a 1 by 1 square whose top left corner is p.
    QPainterPath pixel;
    pixel.addRect(QRectF(p, QSizeF(1, 1)));
    return shape().intersects(pixel);
}

void VxStrokesItem::addErasedPath(const QPainterPath &shape)
{
    m_erasedRegion = m_erasedRegion.united(shape);
}

void VxStrokesItem::clearErasedPath()
{
    m_erasedRegion = QPainterPath();
    update();
}

bool VxStrokesItem::splitRunsByCircle(QPointF centre, float radius)
{
    EraserCircle circle;
    circle.set(Vec2 { float(centre.x()), float(centre.y()) }, radius);
    return splitRuns(m_runs, [&circle](Vec2 a, Vec2 b, float &t0, float &t1) {
        return circle.clipSegment(a, b, t0, t1);
    });
}

bool VxStrokesItem::splitRunsBySegment(QPointF a, QPointF b, float halfWidth)
{
    EraserBand band;
    band.build(Vec2 { float(a.x()), float(a.y()) }, Vec2 { float(b.x()), float(b.y()) }, halfWidth);
    return splitRuns(m_runs, [&band](Vec2 p, Vec2 q, float &t0, float &t1) {
        return band.clipSegment(p, q, t0, t1);
    });
}

void VxStrokesItem::dropShortRuns()
{
    m_runs.erase(std::remove_if(m_runs.begin(), m_runs.end(),
                     [](const VxInkPointVector &run) {
                         return run.size() == 2
                             && pointDistanceXY(run[0].x, run[0].y, run[1].x, run[1].y) < 0.5f;
                     }),
        m_runs.end());
}

bool VxStrokesItem::erasePixels(QPointF from, QPointF to, int size)
{
    // An empty region marks the start of an erase: the samples are numbered by position and form a
    // single run. A first step that meets no ink leaves the region empty, so the next one starts
    // from the whole stroke again.
    if (m_erasedRegion.isEmpty()) {
        m_runs.clear();
        for (size_t i = 0; i < m_points.size(); ++i)
            m_points[i].index = int32_t(i);
        m_runs.append(m_points);
    }
    // This maps samples to the scene, so its inverse brings the eraser into the coordinates of the
    // runs. A matrix without an inverse, such as a scale of 0, ends the step before anything is
    // cut.
    const QMatrix full = contentMatrix() * itemSceneMatrix(this);
    bool invertible = false;
    const QMatrix inverse = full.inverted(&invertible);
    if (!invertible)
        return false;
    const QPointF a = inverse.map(from);
    const QPointF b = inverse.map(to);

    // The eraser's size in local units, and how far from the centre line it reaches into ink.
    // A mirrored matrix must not give the eraser a negative size.
    const double gx = m_storedMatrix.m11() != 0 ? std::abs(size / m_storedMatrix.m11()) : size;
    const double gy = m_storedMatrix.m22() != 0 ? std::abs(size / m_storedMatrix.m22()) : size;
    // With size 20, a scale of 2 and a pen of 3, gx and gy are 10, l is 10 and radius is int(5 +
    // 1.5) = 6. The pen's half width is added because the runs are centre lines and the ink
    // reaches out beside them.
    const int l = int(std::sqrt((gx * gx + gy * gy) * 0.5));
    const int radius = int(l / 2 + int(m_pen.widthF()) * 0.5);

    QPainterPath shape;
    bool cut = false;
    // A movement shorter than 4 local units cuts by a disc, a longer one by a band. The hidden
    // shape has the eraser's own size, without the half pen width that the cutting adds.
    if (pointDistance(a, b) < 4) {
        shape.addEllipse(a, gx / 2, gy / 2);
        cut = splitRunsByCircle(a, float(radius));
    } else {
        EraserBand outline;
        outline.build(Vec2 { float(a.x()), float(a.y()) }, Vec2 { float(b.x()), float(b.y()) },
            float(gx / 2));
        Vec2 corners[8];
        outline.vertices(corners);
        QPolygonF polygon;
        for (const Vec2 &corner : corners)
            polygon << QPointF(corner.x, corner.y);
        shape.addPolygon(polygon);
        shape.closeSubpath();
        cut = splitRunsBySegment(a, b, float(radius));
    }
    dropShortRuns();
    // Once an erase has removed something, later steps extend the hidden region even if they cut
    // nothing.
    if (cut || !m_erasedRegion.isEmpty())
        addErasedPath(shape);
    return cut;
}

QVector<VxPrimitiveItem *> VxStrokesItem::commitErase()
{
    QVector<VxPrimitiveItem *> pieces;
    for (const VxInkPointVector &run : qAsConst(m_runs)) {
        if (run.size() <= 1)
            continue;
        VxStrokesItem *piece = createSibling();
        if (!piece)
            continue;
        // The run must be loaded first, because placeSplitPiece measures the piece's path.
        piece->initFromRun(run, this);
        placeSplitPiece(piece);
        CommandSupport::tag(piece);
        pieces.append(piece);
    }
    // With the region empty again, the next erasePixels starts from m_points.
    clearErasedPath();
    m_runs.clear();
    return pieces;
}

void VxStrokesItem::initFromRun(const VxInkPointVector &run, VxStrokesItem *)
{
    setPoints(run);
}

VxStrokesItem *VxStrokesItem::placeSplitPiece(VxStrokesItem *piece)
{
    if (!piece)
        return piece;
    QMatrix matrix = m_storedMatrix;
    // Where the piece's centre lies in this stroke, and where this stroke's mirroring puts it.
    const QPointF c1 = piece->path().boundingRect().center();
    const QPointF p1 = matrix.map(c1);
    // With the stroke's box centre at x = 100 and the piece's at 120, a horizontal mirroring puts
    // the piece's centre at 80, so the piece is shifted by -40. Its own mirroring then turns it
    // over in place.
    const QPointF p2 = flipMatrix(boundingBox().center()).map(p1);
    matrix = matrix * translation(float(p2.x() - p1.x()), float(p2.y() - p1.y()));
    // This stroke turns about its own centre and the piece about the piece's: move the piece's
    // centre to where this stroke's rotation takes it.
    const QPointF c2 = matrix.mapRect(piece->path().boundingRect()).center();
    const QPointF p3 = graphicsMatrix().map(c2);
    matrix = matrix * translation(p3.x() - c2.x(), p3.y() - c2.y());
    piece->m_storedMatrix = matrix;
    piece->updateGeometry();
    piece->setGraphicsMatrix(
        matrixRotateAt(degreesOf(piece->m_angle), piece->boundingBox().center()));
    return piece;
}

void VxStrokesItem::translateBy(float dx, float dy)
{
    QGraphicsItem::prepareGeometryChange();
    const QRectF moved = boundingBox().translated(dx, dy);
    m_boundingBox = moved;
    m_storedMatrix = m_storedMatrix * translation(dx, dy);
    updateGeometry();
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), moved.center()));
    // updateGeometry has just measured the box from the path; the old box, shifted, is put back so
    // that a move leaves its size unchanged.
    setBoundingBox(moved, false);
    updateInteractiveIcon();
}

// The samples do not turn: the box centre is carried round the given point as a plain shift, and
// the angle grows for the graphics matrix to show. Half a turn about (0, 0) takes a centre at (10,
// 0) to (-10, 0), a shift of (-20, 0).
void VxStrokesItem::rotateBy(QPointF centre, float radians)
{
    QGraphicsItem::prepareGeometryChange();
    m_angle += radians;
    const QMatrix rotation = matrixRotateAt(degreesOf(radians), centre);
    const QPointF boxCentre = boundingBox().center();
    const QPointF q = rotation.map(boxCentre);
    const QPointF d = q - boxCentre;
    const QRectF moved = boundingBox().translated(d);
    m_boundingBox = moved;
    m_storedMatrix = m_storedMatrix * translation(d.x(), d.y());
    updateGeometry();
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), q));
    setBoundingBox(moved, false);
}

// The scaling is done in unrotated coordinates about the anchor mapped back into them. The scaled
// box has a new centre, and turning about that one instead of the old one would displace the
// stroke; d makes up for this. Without rotation d is 0: a box from x = 10 to 20 scaled by 2 about
// 10 becomes 10 to 30.
void VxStrokesItem::scaleBy(QPointF anchor, float sx, float sy)
{
    QGraphicsItem::prepareGeometryChange();
    const QPointF local = graphicsMatrix().inverted().map(anchor);
    const QMatrix s = translation(-local.x(), -local.y()) * QMatrix().scale(sx, sy)
        * translation(local.x(), local.y());
    const QRectF b2 = s.mapRect(boundingBox());
    const QPointF c3 = graphicsMatrix().map(b2.center());
    const QPointF d = c3 - b2.center();
    m_storedMatrix = m_storedMatrix * s * translation(d.x(), d.y());
    updateGeometry();
    setBoundingBox(b2.translated(d), false);
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), c3));
}

// Replaces the stored matrix with the scale and shift that fit the path's extent into the current
// box. For a path from x = 0 to 10 and a box from 20 to 40 the scale is about 2 and the shift
// about 30 - 2 * 5 = 20. The margin keeps a straight line from causing a division by 0.
void VxStrokesItem::applyRotation()
{
    if (m_path.isEmpty())
        return;
    QGraphicsItem::prepareGeometryChange();
    const QRectF r1 = inflateRect(m_path.boundingRect(), 0.01f);
    const QRectF r2 = boundingBox();
    const qreal sx = r2.width() / r1.width();
    const qreal sy = r2.height() / r1.height();
    const QMatrix m = QMatrix().scale(sx, sy);
    const QPointF shift = r2.center() - m.map(r1.center());
    m_storedMatrix = m * translation(shift.x(), shift.y());
    setGraphicsMatrix(matrixRotateAt(degreesOf(m_angle), r2.center()));
    updateGeometry();
}

// Samples (10, 20) and (13, 18) become "10,20,3,-2".
QString VxStrokesItem::xyText(const VxInkPointVector &points)
{
    QStringList pieces;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            pieces << numberText(points[0].x) << numberText(points[0].y);
        } else {
            const float dx = points[i].x - points[i - 1].x;
            const float dy = points[i].y - points[i - 1].y;
            pieces << numberText(dx) << numberText(dy);
        }
    }
    return pieces.join(QLatin1Char(','));
}

VxInkPointVector VxStrokesItem::pointsFromXY(const QString &text)
{
    VxInkPointVector points;
    QStringList pieces = text.split(QLatin1Char(','));
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    // Outside input: a number without its partner is dropped rather than read past the end.
    const int paired = pieces.size() - pieces.size() % 2;
    if (paired < 2)
        return points;
    points.reserve(size_t(paired / 2));
    // Summed in double so that float rounding does not build up over many differences.
    // "10,20,3,-2," gives (10, 20) and (13, 18); a piece that is not a number counts as 0.
    double x = pieces.at(0).toFloat();
    double y = pieces.at(1).toFloat();
    points.emplace_back(float(x), float(y));
    for (int i = 2; i + 1 < paired; i += 2) {
        x += pieces.at(i).toFloat();
        y += pieces.at(i + 1).toFloat();
        points.emplace_back(float(x), float(y));
    }
    return points;
}

void VxStrokesItem::toJSONObj(QJsonObject &json)
{
    VxPrimitiveItem::toJSONObj(json);
    json.insert(QStringLiteral("Color"), m_colour.name(QColor::HexArgb));
    json.insert(QStringLiteral("Width"), numberText(double(m_width)));
    if (!json.contains(QStringLiteral("killXY")) && !m_points.empty())
        json.insert(QStringLiteral("XY"), xyText(m_points));
}

void VxStrokesItem::fromJSONObj(QJsonObject &json)
{
    const float angleBefore = m_angle;
    const QRectF boxBefore = m_boundingBox;
    if (json.contains(QStringLiteral("Color"))) {
        m_colour.setNamedColor(json.value(QStringLiteral("Color")).toString());
        // applyColour overwrites the colour's alpha with m_opacity, so the alpha read here has to
        // be stored there first.
        m_opacity = float(m_colour.alphaF());
    }
    VxPrimitiveItemImpl::fromJSONObj(json);
    if (!json.contains(QStringLiteral("TextureStrokes")))
        m_pen.setColor(m_colour);
    m_pen.setWidthF(m_width);
    // The samples come after the box (keys are read in sorted order) and give the stroke their
    // own extent. The box read is where the stroke stood, moved and scaled: the path is fitted
    // back into it and turned by "Angle" about its centre. A box that agrees with the samples'
    // own extent to the digits written stands for no move at all, and the samples stay exactly
    // where they are; a box that could place nothing (empty, not finite) is not used.
    QRectF box;
    const bool placed = !m_path.isEmpty()
        && boxFromValue(json.value(QStringLiteral("BoundingBox")).toVariant(), &box)
        && box.width() > 0 && box.height() > 0 && std::isfinite(box.width())
        && std::isfinite(box.height()) && std::isfinite(box.left()) && std::isfinite(box.top());
    if (placed && !sameToWrittenDigits(box, boundingBox()))
        setBoundingBox(box, true);
    // applyRotation fits the path into the box set just above, so the order matters. It also runs
    // without a usable box if reading changed the angle or the box.
    if (placed || m_angle != angleBefore || m_boundingBox != boxBefore)
        applyRotation();
}

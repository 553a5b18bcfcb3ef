/*
 * Draws a smoothed stroke either as a filled outline, when solid, or as a path stroked with a
 * dashed pen. Touch input goes to the builder, which updates the samples and the path and answers
 * the area to repaint; those areas add up in m_dirtyRect, which stands in for the bounding box
 * until touchEnd. Loading samples or changing the width replaces the builder and builds the
 * outline again. A piece left by the eraser takes its outline from the source's builder and gets a
 * dash offset that continues the source's pattern.
 */
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/items/VxStrokesFixWidthFill.h"

#include <QJsonValue>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>
#include <limits>

namespace {

QString textOfValue(const QVariant &value)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (json.isString())
        return json.toString();
    return value.toString();
}

// A number given as a JSON number or as its text; false for anything else and for values that
// are not finite.
bool finiteNumberOf(const QVariant &value, double *number)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    bool ok = json.isDouble();
    double read = json.toDouble();
    if (!ok && json.isString())
        read = json.toString().toDouble(&ok);
    if (!ok || !std::isfinite(read))
        return false;
    *number = read;
    return true;
}

} // namespace

VxStrokesSmoothV1::VxStrokesSmoothV1(const QString &type)
    : VxStrokesItem(type)
{
    // Creates the builder, which the other methods use without a null check.
    initItemState();
}

VxStrokesSmoothV1::VxStrokesSmoothV1(const VxStrokesSmoothV1 &other)
    : VxStrokesItem(other)
{
    // Gives the copy a builder of its own, still empty; samples and outline are not copied.
    initItemState();
    // initItemState puts the pen's defaults back: a copy keeps the original's colour.
    m_colour = other.m_colour;
    m_opacity = other.m_opacity;
    applyColour();
    setSolid(other.m_solid);
    m_dashOffset = other.m_dashOffset;
}

VxStrokesSmoothV1::~VxStrokesSmoothV1()
{
    delete m_builder;
}

// Deletes the old builder with its outline, so a pointer to it taken earlier must not be used
// after this call.
void VxStrokesSmoothV1::replaceBuilder()
{
    delete m_builder;
    m_builder = new VxStrokesFixWidthFill;
}

void VxStrokesSmoothV1::rebuildOutline()
{
    replaceBuilder();
    if (!m_points.empty())
        m_builder->rebuild(m_points, m_path, float(m_pen.widthF()));
}

void VxStrokesSmoothV1::setSolid(bool solid)
{
    m_solid = solid;
    m_pen.setStyle(solid ? Qt::SolidLine : Qt::DashLine);
}

// Also discards the outline, since the builder is replaced by an empty one.
void VxStrokesSmoothV1::initItemState()
{
    VxStrokesItem::initItemState();
    setSolid(true);
    replaceBuilder();
    // Without this flag Qt leaves exposedRect at the whole bounding rectangle, and paint could not
    // limit itself to the part that needs drawing.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption, true);
}

VxStrokesItem *VxStrokesSmoothV1::createSibling()
{
    return new VxStrokesSmoothV1(*this);
}

void VxStrokesSmoothV1::setParameters(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("DashStyle")) {
        const QString text = textOfValue(value);
        setSolid(!(text == QLatin1String("DashLine") || text == QLatin1String("1")));
    } else if (key == QLatin1String("DashOffset")) {
        double offset = 0;
        if (finiteNumberOf(value, &offset))
            m_dashOffset = offset;
    } else if (key == QLatin1String("Width")) {
        // The base sets the pen's width first, because the outline is built for that width and has
        // to be made again from the new one.
        VxStrokesItem::setParameters(key, value);
        if (!m_points.empty())
            rebuildOutline();
    } else if (key == QLatin1String("XY")) {
        // The samples read are appended to those already there, not put in their place. The
        // outline comes before updateGeometry because the rebuild is given m_path, which
        // updateGeometry measures.
        const VxInkPointVector read = pointsFromXY(textOfValue(value));
        m_points.insert(m_points.end(), read.begin(), read.end());
        rebuildOutline();
        updateGeometry();
    } else {
        VxStrokesItem::setParameters(key, value);
    }
}

QVariant VxStrokesSmoothV1::getParameters(const QString &key)
{
    if (key == QLatin1String("DashStyle"))
        return m_solid ? QStringLiteral("SolidLine") : QStringLiteral("DashLine");
    if (key == QLatin1String("DashOffset"))
        return m_dashOffset;
    return VxStrokesItem::getParameters(key);
}

void VxStrokesSmoothV1::toJSONObj(QJsonObject &json)
{
    VxStrokesItem::toJSONObj(json);
    json.insert(QStringLiteral("DashStyle"), getParameters(QStringLiteral("DashStyle")).toString());
    // Only a piece of a dashed stroke has an offset; a record without the key stands for 0.
    if (m_dashOffset != 0)
        json.insert(QStringLiteral("DashOffset"), m_dashOffset);
    json.insert(QStringLiteral("StartCap"), QStringLiteral("NoDecorator"));
    json.insert(QStringLiteral("EndCap"), QStringLiteral("NoDecorator"));
}

void VxStrokesSmoothV1::repaintDirty(const QRectF &dirty)
{
    if (dirty.isEmpty())
        return;
    m_dirtyRect |= dirty;
    update(dirty);
}

// boundingRect depends on m_drawing and m_dirtyRect, so Qt is told before each of them changes.
void VxStrokesSmoothV1::touchBegin(QPointF p, const QVariantMap &params)
{
    QGraphicsItem::prepareGeometryChange();
    m_drawing = true;
    const QRectF dirty = m_builder->begin(m_points, m_path, p, params, float(m_pen.widthF()));
    if (!dirty.isEmpty()) {
        QGraphicsItem::prepareGeometryChange();
        repaintDirty(dirty);
    }
}

void VxStrokesSmoothV1::touchMove(QPointF p, const QVariantMap &params)
{
    const QRectF dirty = m_builder->move(m_points, m_path, p, params, float(m_pen.widthF()));
    // An area already inside m_dirtyRect leaves boundingRect as it is, so the scene need not be
    // told.
    if (!dirty.isEmpty() && !m_dirtyRect.contains(dirty))
        QGraphicsItem::prepareGeometryChange(); // the area being drawn grows
    repaintDirty(dirty);
}

void VxStrokesSmoothV1::touchEnd(QPointF p, const QVariantMap &params)
{
    const QRectF dirty = m_builder->end(m_points, m_path, p, params, float(m_pen.widthF()));
    m_drawing = false;
    updateGeometry();
    setBoundingBox(boundingBox(), true);
    repaintDirty(dirty);
}

QRectF VxStrokesSmoothV1::boundingRect() const
{
    if (m_drawing)
        return inflateRect(m_dirtyRect, 4.0f);
    return VxStrokesItem::boundingRect();
}

QPainterPath VxStrokesSmoothV1::hitStrokePath()
{
    // shape() is empty while drawing, but hitTestLocal comes here first and so finds the whole
    // area drawn so far.
    if (m_drawing) {
        QPainterPath area;
        area.addRect(inflateRect(m_dirtyRect, 4.0f));
        return area;
    }
    return VxStrokesItem::hitStrokePath();
}

void VxStrokesSmoothV1::setPoints(const VxInkPointVector &points)
{
    // rebuild takes its samples by non-const reference, so it works on a copy and m_points
    // receives the samples as they were given.
    VxInkPointVector copy = points;
    replaceBuilder();
    m_builder->rebuild(copy, m_path, float(m_pen.widthF()));
    m_points = points;
    updateGeometry();
}

void VxStrokesSmoothV1::addErasedPath(const QPainterPath &shape)
{
    VxStrokesItem::addErasedPath(shape);
    m_mappedErasedRegion = m_storedMatrix.map(m_erasedRegion);
    update((m_storedMatrix * flipMatrix(boundingBox().center())).mapRect(shape.boundingRect()));
}

void VxStrokesSmoothV1::clearErasedPath()
{
    m_mappedErasedRegion = QPainterPath();
    VxStrokesItem::clearErasedPath();
}

// The indices tell the builder which samples the run shares with the source, so it can copy those
// parts of the outline. A source of another kind has no such builder, and the outline is then
// built from the samples alone. The dash offset is worked out by the source, whose samples and
// scale it depends on.
void VxStrokesSmoothV1::initFromRun(const VxInkPointVector &run, VxStrokesItem *source)
{
    auto *smooth = qobject_cast<VxStrokesSmoothV1 *>(source);
    if (!smooth) {
        VxStrokesItem::initFromRun(run, source);
        return;
    }
    std::vector<int> indices;
    indices.reserve(run.size());
    for (const VxInkPoint &sample : run)
        indices.push_back(sample.index);
    replaceBuilder();
    m_builder->rebuildFromRun(run, m_path, float(m_pen.widthF()), smooth->m_builder, indices);
    m_points = run;
    m_dashOffset = smooth->dashOffsetAt(run);
    updateGeometry();
}

// Uses the stored matrix without its translation, which does not affect a length. With a scale of
// 2, a step of (3, 4) becomes (6, 8) and measures 10.
qreal VxStrokesSmoothV1::drawnLength(const VxInkPoint &a, const VxInkPoint &b) const
{
    const qreal dx = qreal(b.x) - qreal(a.x);
    const qreal dy = qreal(b.y) - qreal(a.y);
    const QMatrix &m = m_storedMatrix;
    return std::hypot(m.m11() * dx + m.m21() * dy, m.m12() * dx + m.m22() * dy);
}

// Qt counts dash offsets in pen widths, so the distance along the stroke is divided by the width.
// If the first recorded sample lies 30 along the stroke and the run starts 6 before it, a pen of 4
// gives (30 - 6) / 4 = 6, added to the stroke's own offset.
qreal VxStrokesSmoothV1::dashOffsetAt(const VxInkPointVector &run) const
{
    const qreal width = m_pen.widthF();
    if (run.empty() || m_points.empty() || !(width > 0))
        return m_dashOffset;
    const auto own = [this](const VxInkPoint &sample) {
        return sample.index >= 0 && size_t(sample.index) < m_points.size();
    };
    // The run starts with the samples the eraser's edge made (index -1); the first of this
    // stroke's own samples after them fixes where the run lies along the stroke.
    qreal lead = 0;
    size_t first = 0;
    while (first < run.size() && !own(run[first])) {
        if (first + 1 < run.size())
            lead += drawnLength(run[first], run[first + 1]);
        ++first;
    }
    qreal along = 0;
    if (first < run.size()) {
        for (int i = 0; i < run[first].index; ++i)
            along += drawnLength(m_points[size_t(i)], m_points[size_t(i) + 1]);
        along -= lead;
    } else {
        // Only cut samples, all on one segment: the segment nearest to the first of them.
        const QPointF p(run.front().x, run.front().y);
        qreal best = std::numeric_limits<qreal>::max();
        qreal before = 0;
        // Each segment is compared by its point closest to p. For samples at x = 0, 10 and 30 and
        // a cut at 14, unscaled, the second segment wins and along is 10 + 4 = 14. Two equal
        // samples give squared = 0, and t = 0 then avoids the division.
        for (size_t i = 0; i + 1 < m_points.size(); ++i) {
            const QPointF a(m_points[i].x, m_points[i].y);
            const QPointF b(m_points[i + 1].x, m_points[i + 1].y);
            const QPointF ab = b - a;
            const qreal squared = QPointF::dotProduct(ab, ab);
            const qreal t = squared > 0
                ? qBound(qreal(0), QPointF::dotProduct(p - a, ab) / squared, qreal(1))
                : qreal(0);
            const QPointF near = a + ab * t;
            const qreal distance = QLineF(near, p).length();
            if (distance < best) {
                best = distance;
                along = before + drawnLength(m_points[i], run.front());
            }
            before += drawnLength(m_points[i], m_points[i + 1]);
        }
    }
    return m_dashOffset + along / width;
}

void VxStrokesSmoothV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!painter)
        return;
    const QRectF exposed = option ? option->exposedRect : boundingRect();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QPen kept = painter->pen();
    QPen pen = m_pen;
    if (!m_solid)
        pen.setDashOffset(m_dashOffset);
    painter->setPen(pen);

    // A solid stroke's outline is in local coordinates; a dashed stroke draws its mapped path,
    // which is already in item coordinates, with no further matrix, so that what is shown of a
    // mirrored dashed stroke is what its hit outline covers.
    QMatrix combined;
    if (m_solid) {
        combined = contentMatrix();
        painter->setMatrix(combined, true);
    }
    const QMatrix inverse = combined.inverted();
    // The clip path is read in the painter's current coordinates, so it is set after the matrix
    // and the bounding rectangle is mapped back to match. It replaces the clip that was there,
    // which restore() brings back.
    if (!m_erasedRegion.isEmpty()) {
        QPainterPath clip;
        clip.addPolygon(inverse.map(QPolygonF(boundingRect())));
        clip = clip.subtracted(m_solid ? m_erasedRegion : m_mappedErasedRegion);
        painter->setClipPath(clip, Qt::ReplaceClip);
    }
    // For an exported image the pen strokes the whole path, whatever part is exposed.
    if (m_exportImage) {
        qCDebug(kxWhiteboard) << "VxStrokesSmoothV1::paint"
                              << " m_bExportImage:" << m_exportImage;
        painter->drawPath(m_path);
    } else {
        paintRect(painter, inverse.mapRect(exposed));
    }
    painter->setPen(kept);
    painter->restore();
}

void VxStrokesSmoothV1::paintRect(QPainter *painter, QRectF r)
{
    if (m_solid) {
        m_builder->paint(painter, r, m_pen.color());
        return;
    }
    // The mapped path is not refreshed until touchEnd calls updateGeometry, so a dashed stroke
    // still being drawn uses the path the builder is extending.
    painter->drawPath(m_drawing ? m_path : m_mappedPath);
}

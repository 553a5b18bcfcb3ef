#include "whiteboard/items/VxStrokesSmoothV1.h"

#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/items/VxStrokesFixWidthFill.h"

#include <QJsonValue>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace {

QString textOfValue(const QVariant &value)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (json.isString())
        return json.toString();
    return value.toString();
}

} // namespace

VxStrokesSmoothV1::VxStrokesSmoothV1(const QString &type)
    : VxStrokesItem(type)
{
    initItemState();
}

VxStrokesSmoothV1::VxStrokesSmoothV1(const VxStrokesSmoothV1 &other)
    : VxStrokesItem(other)
{
    initItemState();
    // initItemState puts the pen's defaults back: a copy keeps the original's colour.
    m_colour = other.m_colour;
    m_opacity = other.m_opacity;
    applyColour();
    setSolid(other.m_solid);
}

VxStrokesSmoothV1::~VxStrokesSmoothV1()
{
    delete m_builder;
}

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

void VxStrokesSmoothV1::initItemState()
{
    VxStrokesItem::initItemState();
    setSolid(true);
    replaceBuilder();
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
    } else if (key == QLatin1String("Width")) {
        VxStrokesItem::setParameters(key, value);
        if (!m_points.empty())
            rebuildOutline();
    } else if (key == QLatin1String("XY")) {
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
    return VxStrokesItem::getParameters(key);
}

void VxStrokesSmoothV1::toJSONObj(QJsonObject &json)
{
    VxStrokesItem::toJSONObj(json);
    json.insert(QStringLiteral("DashStyle"), getParameters(QStringLiteral("DashStyle")).toString());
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
    if (m_drawing) {
        QPainterPath area;
        area.addRect(inflateRect(m_dirtyRect, 4.0f));
        return area;
    }
    return VxStrokesItem::hitStrokePath();
}

void VxStrokesSmoothV1::setPoints(const VxInkPointVector &points)
{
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
    updateGeometry();
}

void VxStrokesSmoothV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (!painter)
        return;
    const QRectF exposed = option ? option->exposedRect : boundingRect();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QPen kept = painter->pen();
    painter->setPen(m_pen);

    // A solid stroke's outline is in local coordinates; a dashed stroke draws its mapped path,
    // which is already in item coordinates, with no further matrix, so that what is shown of a
    // mirrored dashed stroke is what its hit outline covers.
    QMatrix combined;
    if (m_solid) {
        combined = contentMatrix();
        painter->setMatrix(combined, true);
    }
    const QMatrix inverse = combined.inverted();
    if (!m_erasedRegion.isEmpty()) {
        QPainterPath clip;
        clip.addPolygon(inverse.map(QPolygonF(boundingRect())));
        clip = clip.subtracted(m_solid ? m_erasedRegion : m_mappedErasedRegion);
        painter->setClipPath(clip, Qt::ReplaceClip);
    }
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
    painter->drawPath(m_drawing ? m_path : m_mappedPath);
}

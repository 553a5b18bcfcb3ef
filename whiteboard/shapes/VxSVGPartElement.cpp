/*
 * Keeps one outline per drawable part and paints it with the pen and colours given for it. A
 * subclass builds a path and hands it to replaceOutline; paint then draws whatever was stored
 * last, so a changed shape shows only after its buildPath has run. The point list helpers serve
 * parts whose points are read and written through keyed properties.
 */
#include "whiteboard/shapes/VxSVGPartElement.h"

#include "whiteboard/shapes/IVxTemplateItem.h"

#include <QPainter>
#include <QPen>

VxSVGPartElement::VxSVGPartElement(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGElement(center, item, element)
    , m_outline(std::make_unique<QPainterPath>())
{ }

VxSVGPartElement::~VxSVGPartElement() = default;

void VxSVGPartElement::setMatrix(const QMatrix &matrix)
{
    m_matrix = matrix;
}

QPainterPath *VxSVGPartElement::buildPath(const QMatrix &)
{
    return nullptr;
}

QPainterPath *VxSVGPartElement::replaceOutline(const QPainterPath &path)
{
    // This frees the previous path, so a pointer returned by an earlier call must not be used any
    // more.
    m_outline = std::make_unique<QPainterPath>(path);
    return m_outline.get();
}

void VxSVGPartElement::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *,
    const QColor &drawColour, const QColor &fillColour, bool)
{
    if (!painter)
        return;
    const QMatrix stored = m_item ? m_item->itemStoredMatrix() : QMatrix();
    // Mapping the path instead of the painter scales the shape but leaves the pen width as given.
    const QPainterPath mapped = stored.map(*m_outline);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The fill comes first so that the line lies over it; an invalid colour leaves its step out.
    if (fillColour.isValid())
        painter->fillPath(mapped, QBrush(fillColour, Qt::SolidPattern));
    if (drawColour.isValid()) {
        const QPen previous = painter->pen();
        QPen pen(drawColour);
        pen.setWidthF(m_item ? m_item->lineWidthFor(m_id) : 1.0);
        pen.setStyle(m_item ? m_item->penStyleFor(m_id) : Qt::SolidLine);
        const bool flat = m_item && m_item->itemParameter(QStringLiteral("bFlatLine")).toBool();
        pen.setCapStyle(flat ? Qt::FlatCap : Qt::RoundCap);
        pen.setJoinStyle(flat ? Qt::SvgMiterJoin : Qt::RoundJoin);
        painter->setPen(pen);
        painter->strokePath(mapped, pen);
        painter->setPen(previous);
    }
    painter->restore();
}

float VxSVGPartElement::numberAttribute(const QDomElement &element, const QString &name)
{
    return element.attribute(name).toFloat();
}

namespace VxSVGPointList {

QVariant pointsValue(const QVector<QPointF> &points)
{
    return QVariant::fromValue(points);
}

int boundedIndex(const QVariant &index, int count)
{
    bool ok = false;
    // Going through text lets the number 2 and "2" read alike. With count 3, 2 is accepted, while
    // 3, "1.5" and empty text give -1.
    const int n = index.toString().trimmed().toInt(&ok);
    if (!ok || n < 0 || n >= count)
        return -1;
    return n;
}

bool setPointAtIndex(QVector<QPointF> &points, const QVariant &indexMap)
{
    const QVariantMap map = indexMap.toMap();
    const int n = boundedIndex(map.value(QStringLiteral("index")), points.size());
    if (n < 0)
        return false;
    points[n] = map.value(QStringLiteral("value1")).toPointF();
    return true;
}

} // namespace VxSVGPointList

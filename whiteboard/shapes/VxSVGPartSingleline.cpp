/*
 * Keeps the two ends of a line as a point list, so that an indexed reference can read an end
 * through "Points" and move it through "PointIndex"; other keys go to the base class.
 */
#include "whiteboard/shapes/VxSVGPartSingleline.h"

VxSVGPartSingleline::VxSVGPartSingleline(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGPartElement(center, item, element)
{
    m_points.append(QPointF(numberAttribute(element, QStringLiteral("x1")),
        numberAttribute(element, QStringLiteral("y1"))));
    m_points.append(QPointF(numberAttribute(element, QStringLiteral("x2")),
        numberAttribute(element, QStringLiteral("y2"))));
}

QVariant VxSVGPartSingleline::property(const QString &key)
{
    if (key == QLatin1String("Points"))
        return VxSVGPointList::pointsValue(m_points);
    return VxSVGPartElement::property(key);
}

void VxSVGPartSingleline::setProperty(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("PointIndex"))
        VxSVGPointList::setPointAtIndex(m_points, value);
    else
        VxSVGPartElement::setProperty(key, value);
}

QPainterPath *VxSVGPartSingleline::buildPath(const QMatrix &matrix)
{
    QPainterPath path;
    // The check keeps at(0) and at(1) in range; a shorter list would hand an empty path to
    // replaceOutline.
    if (m_points.size() >= 2) {
        path.moveTo(matrix.map(m_points.at(0)));
        path.lineTo(matrix.map(m_points.at(1)));
    }
    return replaceOutline(path);
}

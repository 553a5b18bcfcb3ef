/*
 * Closes the polyline's open outline with a line to the first point, and passes keys straight to
 * VxSVGPartElement, bypassing the polyline's point keys for both reading and writing.
 */
#include "whiteboard/shapes/VxSVGPartPolygon.h"

VxSVGPartPolygon::VxSVGPartPolygon(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGPartPolyline(center, item, element)
{ }

QVariant VxSVGPartPolygon::property(const QString &key)
{
    return VxSVGPartElement::property(key);
}

void VxSVGPartPolygon::setProperty(const QString &key, const QVariant &value)
{
    VxSVGPartElement::setProperty(key, value);
}

QPainterPath *VxSVGPartPolygon::buildPath(const QMatrix &matrix)
{
    QPainterPath path = openOutline(matrix);
    // A path that is not empty proves that there is a first point to return to.
    if (!path.isEmpty())
        path.lineTo(matrix.map(m_points.first()));
    return replaceOutline(path);
}

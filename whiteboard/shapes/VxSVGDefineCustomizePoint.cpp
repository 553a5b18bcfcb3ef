/*
 * Stores a point that starts at (0, 0) and changes only through the "Point" property.
 */
#include "whiteboard/shapes/VxSVGDefineCustomizePoint.h"

VxSVGDefineCustomizePoint::VxSVGDefineCustomizePoint(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGDefineElement(center, item, element)
    , m_point(0, 0)
{ }

QVariant VxSVGDefineCustomizePoint::property(const QString &key)
{
    if (key == QLatin1String("Point"))
        return m_point;
    return VxSVGDefineElement::property(key);
}

void VxSVGDefineCustomizePoint::setProperty(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("Point"))
        m_point = value.toPointF();
    else
        VxSVGDefineElement::setProperty(key, value);
}

// Returning the unchanged point also suits VxSVGCenter::dragHandle(), which drags back to the
// returned position when a condition fails.
QPointF VxSVGDefineCustomizePoint::dragTo(QPointF)
{
    return m_point;
}

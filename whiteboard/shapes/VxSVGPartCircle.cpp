/*
 * Reads a circle's centre and radius from its XML attributes and turns them into an outline.
 * Changes through setProperty or translate touch only these numbers, so paint keeps showing the
 * old outline until buildPath runs again.
 */
#include "whiteboard/shapes/VxSVGPartCircle.h"

VxSVGPartCircle::VxSVGPartCircle(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGPartElement(center, item, element)
    , m_radius(numberAttribute(element, QStringLiteral("r")))
    , m_centre(numberAttribute(element, QStringLiteral("cx")),
          numberAttribute(element, QStringLiteral("cy")))
{
    setObjectName(QStringLiteral("VxSVGPartCircle"));
}

QVariant VxSVGPartCircle::property(const QString &key)
{
    if (key == QLatin1String("Point"))
        return m_centre;
    if (key == QLatin1String("Radius"))
        return m_radius;
    return VxSVGPartElement::property(key);
}

void VxSVGPartCircle::setProperty(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("Point"))
        m_centre = value.toPointF();
    else if (key == QLatin1String("Radius"))
        m_radius = value.toFloat();
    else
        VxSVGPartElement::setProperty(key, value);
}

void VxSVGPartCircle::translate(QPointF offset)
{
    m_centre += offset;
}

QPainterPath *VxSVGPartCircle::buildPath(const QMatrix &)
{
    QPainterPath path;
    // Qt adds nothing for an empty ellipse; a circle of radius 0 is still its centre point.
    if (m_radius == 0.0f)
        path.moveTo(m_centre);
    else
        path.addEllipse(m_centre, m_radius, m_radius);
    return replaceOutline(path);
}

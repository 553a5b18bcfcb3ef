/*
 * Reads an ellipse's centre and two radii from its XML attributes and builds the outline from
 * them. The centre can be moved by key or by translate, but the radii have no key here, and either
 * change shows only after the next buildPath.
 */
#include "whiteboard/shapes/VxSVGPartEllipse.h"

VxSVGPartEllipse::VxSVGPartEllipse(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGPartElement(center, item, element)
    , m_rx(numberAttribute(element, QStringLiteral("rx")))
    , m_ry(numberAttribute(element, QStringLiteral("ry")))
    , m_centre(numberAttribute(element, QStringLiteral("cx")),
          numberAttribute(element, QStringLiteral("cy")))
{
    setObjectName(QStringLiteral("VxSVGPartEllipse"));
}

QVariant VxSVGPartEllipse::property(const QString &key)
{
    if (key == QLatin1String("Point"))
        return m_centre;
    return VxSVGPartElement::property(key);
}

void VxSVGPartEllipse::setProperty(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("Point"))
        m_centre = value.toPointF();
    else
        VxSVGPartElement::setProperty(key, value);
}

void VxSVGPartEllipse::translate(QPointF offset)
{
    m_centre += offset;
}

QPainterPath *VxSVGPartEllipse::buildPath(const QMatrix &)
{
    QPainterPath path;
    // With both radii 0 Qt adds nothing and the outline is empty, unlike the circle part, which
    // keeps its centre.
    path.addEllipse(m_centre, m_rx, m_ry);
    return replaceOutline(path);
}

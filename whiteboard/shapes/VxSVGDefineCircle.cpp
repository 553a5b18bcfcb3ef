/*
 * Holds a centre and a radius, fixed by attributes or recomputed from two referenced points at
 * each evaluate(), and projects drag targets onto the circle. If a reference does not resolve, the
 * last centre and radius remain.
 */
#include "whiteboard/shapes/VxSVGDefineCircle.h"

#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/shapes/VxSVGReferences.h"

#include <cmath>

VxSVGDefineCircle::VxSVGDefineCircle(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGDefineElement(center, item, element)
    , m_radius(element.attribute(QStringLiteral("r")).toFloat())
    , m_centre(element.attribute(QStringLiteral("cx")).toDouble(),
          element.attribute(QStringLiteral("cy")).toDouble())
{
    if (m_method == QLatin1String("twoPoint"))
        readParameters(2);
    evaluate();
}

void VxSVGDefineCircle::evaluate()
{
    if (m_method != QLatin1String("twoPoint") || !hasParameters(2))
        return;
    const auto centre = resolveReferencePoint(m_center, parameter(0));
    const auto on = resolveReferencePoint(m_center, parameter(1));
    if (!centre || !on)
        return;
    m_centre = *centre;
    m_radius
        = pointDistanceXY(float(centre->x()), float(centre->y()), float(on->x()), float(on->y()));
}

QVariant VxSVGDefineCircle::property(const QString &key)
{
    if (key == QLatin1String("Point"))
        return m_centre;
    return VxSVGDefineElement::property(key);
}

void VxSVGDefineCircle::setProperty(const QString &key, const QVariant &value)
{
    // For "twoPoint" the evaluate() that follows overwrites the value just set whenever both
    // points resolve, so a set centre or radius lasts only on a circle defined by attributes.
    if (key == QLatin1String("Point")) {
        m_centre = value.toPointF();
        evaluate();
    } else if (key == QLatin1String("Radius")) {
        m_radius = value.toFloat();
        evaluate();
    } else {
        VxSVGDefineElement::setProperty(key, value);
    }
}

void VxSVGDefineCircle::translate(QPointF offset)
{
    m_centre += offset;
}

QPointF VxSVGDefineCircle::constrain(QPointF, QPointF target)
{
    // From the centre no direction leads to the target, so the rightmost point is used: centre
    // (100, 100) with radius 50 gives (150, 100).
    if (target == m_centre)
        return QPointF(m_centre.x() + m_radius, m_centre.y());
    // Only the direction of the target matters; the result is one radius from the centre however
    // far away the target was.
    const float a = -lineAngle(
        float(m_centre.x()), float(m_centre.y()), float(target.x()), float(target.y()), true);
    return QPointF(m_centre.x() + m_radius * std::cos(a), m_centre.y() + m_radius * std::sin(a));
}

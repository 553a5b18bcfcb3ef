/*
 * Computes one number from referenced points, lines, circles or other distances, chosen by the
 * method name, and remembers on which side or in which direction it was first measured. evaluate()
 * refreshes the number and, for "vertDis", the current side; isSatisfied() compares that with the
 * remembered state. The reference state is taken at creation and again through setPara(). A
 * reference that does not resolve keeps the previous value.
 */
#include "whiteboard/shapes/VxSVGDefineDis.h"

#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGPartCircle.h"
#include "whiteboard/shapes/VxSVGReferences.h"

#include <cmath>

namespace {

// Zero marks an unknown method, and evaluate() then leaves the value alone.
int parameterCount(const QString &method)
{
    if (method == QLatin1String("getRadius"))
        return 1;
    if (method == QLatin1String("vertDis") || method == QLatin1String("twoPoint")
        || method == QLatin1String("max") || method == QLatin1String("min")
        || method == QLatin1String("rateOfDis"))
        return 2;
    if (method == QLatin1String("angleOfLine"))
        return 3;
    return 0;
}

} // namespace

VxSVGDefineDis::VxSVGDefineDis(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGDefineElement(center, item, element)
{
    readParameters(parameterCount(m_method));
    if (m_method == QLatin1String("twoPoint")) {
        // At creation only the direction is recorded; the first pass computes the length.
        computeFarPoint();
        return;
    }
    if (m_method == QLatin1String("angleOfLine"))
        m_baseAngle = parameter(2).toFloat();
    evaluate();
    // evaluate() has just set m_side, so this records the side of the line on which the point
    // starts.
    if (m_method == QLatin1String("vertDis"))
        m_initialSide = m_side;
}

void VxSVGDefineDis::computeFarPoint()
{
    const auto p1 = resolveReferencePoint(m_center, parameter(0));
    const auto p2 = resolveReferencePoint(m_center, parameter(1));
    if (!p1 || !p2)
        return;
    const QPointF d = *p2 - *p1;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0)
        return;
    // The direction is kept as a point a million units away: from (0, 0) through (3, 4) it is
    // (600000, 800000). So far off, it still shows nearly the same direction after the first point
    // has moved a little. Points that coincide have no direction and keep the earlier one.
    m_farPoint = *p1 + d * (1000000.0 / length);
}

void VxSVGDefineDis::evaluate()
{
    const int count = parameterCount(m_method);
    if (count == 0 || !hasParameters(count))
        return;
    VxSVGCenter *c = m_center;
    auto distanceNamed = [c](const QString &name) {
        return qobject_cast<VxSVGDefineDis *>(c ? c->findElement(name) : nullptr);
    };
    if (m_method == QLatin1String("vertDis")) {
        const auto p = resolveReferencePoint(c, parameter(0));
        QPointF s, e;
        if (!p || !resolveReferenceLine(c, parameter(1), &s, &e))
            return;
        const float sx = float(s.x()), sy = float(s.y()), ex = float(e.x()), ey = float(e.y());
        const float px = float(p->x()), py = float(p->y());
        const float dx = sx - ex;
        const float dy = ey - sy;
        const float q = dx * dx + dy * dy;
        if (std::abs(q) <= 1e-6f) {
            m_value = 0.0f;
        } else {
            const float ux = ex - sx, uy = ey - sy;
            // t places the foot of the perpendicular and is not clamped, so the line counts as
            // endless. For (0, 0) to (10, 0) and the point (3, 4), t is 0.3, the foot is (3, 0)
            // and the distance 4.
            const float t = ((px - sx) * ux + (py - sy) * uy) / q;
            const float fx = sx + t * ux, fy = sy + t * uy;
            m_value = std::sqrt((px - fx) * (px - fx) + (py - fy) * (py - fy));
        }
        // The line's general form: A = y2 - y1, B = x1 - x2, C = x2 * y1 - x1 * y2.
        m_side = (ey - sy) * px + (sx - ex) * py + (ex * sy - sx * ey);
    } else if (m_method == QLatin1String("twoPoint")) {
        const auto p1 = resolveReferencePoint(c, parameter(0));
        const auto p2 = resolveReferencePoint(c, parameter(1));
        if (p1 && p2)
            m_value
                = pointDistanceXY(float(p1->x()), float(p1->y()), float(p2->x()), float(p2->y()));
    } else if (m_method == QLatin1String("getRadius")) {
        if (auto *circle
            = qobject_cast<VxSVGPartCircle *>(c ? c->findElement(parameter(0)) : nullptr))
            m_value = circle->radius();
    } else if (m_method == QLatin1String("max") || m_method == QLatin1String("min")) {
        VxSVGDefineDis *a = distanceNamed(parameter(0));
        VxSVGDefineDis *b = distanceNamed(parameter(1));
        if (!a || !b)
            return;
        if (m_method == QLatin1String("max"))
            m_value = a->value() >= b->value() ? a->value() : b->value();
        else
            m_value = a->value() <= b->value() ? a->value() : b->value();
    } else if (m_method == QLatin1String("rateOfDis")) {
        // The second parameter is a plain factor, not a reference: "0.5" with a distance of 80
        // gives 40.
        if (VxSVGDefineDis *a = distanceNamed(parameter(0)))
            m_value = parameter(1).toFloat() * a->value();
    } else if (m_method == QLatin1String("angleOfLine")) {
        const auto p1 = resolveReferencePoint(c, parameter(0));
        const auto p2 = resolveReferencePoint(c, parameter(1));
        if (!p1 || !p2)
            return;
        float angle
            = lineAngle(float(p2->x()), float(p2->y()), float(p1->x()), float(p1->y()), true)
            - m_baseAngle;
        // A result above pi is brought down by a full turn, so 5.0 becomes about -1.28.
        if (angle > 3.1415926f)
            angle -= 6.2831852f;
        m_value = angle;
    }
}

void VxSVGDefineDis::assignFrom(VxSVGElement *other)
{
    auto *distance = qobject_cast<VxSVGDefineDis *>(other);
    if (!distance)
        return;
    m_value = distance->value();
    // The radius is written back to the circle as well; otherwise the next evaluate() would read
    // the old radius and undo the assignment.
    if (m_method == QLatin1String("getRadius") && m_center) {
        if (auto *circle = qobject_cast<VxSVGPartCircle *>(m_center->findElement(parameter(0))))
            circle->setRadius(m_value);
    }
}

void VxSVGDefineDis::setPara(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("Side")) {
        if (m_method == QLatin1String("vertDis")) {
            // Evaluating first makes sure the side recorded is that of the points as they stand
            // now, not of the last pass.
            evaluate();
            m_initialSide = m_side;
        }
    } else if (key == QLatin1String("Init")) {
        if (m_method == QLatin1String("vertDis")) {
            evaluate();
            m_initialSide = m_side;
        } else if (m_method == QLatin1String("twoPoint")) {
            computeFarPoint();
        }
    } else {
        VxSVGDefineElement::setPara(key, value);
    }
}

bool VxSVGDefineDis::isSatisfied()
{
    // The product is positive only while both sides have the same sign, so a point that reaches
    // the line already fails.
    if (m_method == QLatin1String("vertDis"))
        return m_initialSide * m_side > 0;
    if (m_method == QLatin1String("twoPoint")) {
        const auto p1 = resolveReferencePoint(m_center, parameter(0));
        const auto p2 = resolveReferencePoint(m_center, parameter(1));
        if (!p1 || !p2)
            return true;
        // With the far point (600000, 800000) seen from (0, 0), a second point at (3, 4) gives a
        // positive t and passes. At (-3, -4) it has crossed over and fails, and so does one lying
        // on the first point.
        const float fx = float(m_farPoint.x() - p1->x());
        const float fy = float(m_farPoint.y() - p1->y());
        float t;
        if (std::abs(fx) > 1e-6f)
            t = float(p2->x() - p1->x()) / fx;
        else if (fy != 0.0f)
            t = float(p2->y() - p1->y()) / fy;
        else
            return false;
        return t > 0;
    }
    return true;
}

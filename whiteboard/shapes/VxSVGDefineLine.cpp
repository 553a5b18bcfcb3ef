/*
 * Computes a line as two points, either from two point references or from one point and the
 * direction of another line. The constructor reads parameters just for the two known methods, so
 * with another method evaluate returns early and both ends stay at the origin. The same parallel
 * construction serves evaluate and the drag constraint.
 */
#include "whiteboard/shapes/VxSVGDefineLine.h"

#include "whiteboard/shapes/VxSVGReferences.h"

#include <cmath>

VxSVGDefineLine::VxSVGDefineLine(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGDefineElement(center, item, element)
    , m_start(0, 0)
    , m_end(0, 0)
{
    if (m_method == QLatin1String("lineWithTwoPt")
        || m_method == QLatin1String("lineWithPointAndDirection"))
        readParameters(2);
    evaluate();
}

QPointF VxSVGDefineLine::parallelEnd(QPointF p, QPointF start, QPointF end)
{
    // The end lies 20 units further down in y, or 20 to the right for a horizontal line. With p
    // (1, 1) and a line from (0, 0) to (10, 5), x is 1 + 20 * 10 / 5 = 41 and y is 21. The sense
    // of the original line is not kept.
    const double dy = end.y() - start.y();
    if (std::abs(dy) > 1e-6)
        return QPointF(p.x() + 20 * (end.x() - start.x()) / dy, p.y() + 20);
    return QPointF(p.x() + 20, p.y());
}

void VxSVGDefineLine::evaluate()
{
    if (!hasParameters(2))
        return;
    if (m_method == QLatin1String("lineWithTwoPt")) {
        const auto a = resolveReferencePoint(m_center, parameter(0));
        const auto b = resolveReferencePoint(m_center, parameter(1));
        // Both references must resolve before either end is written, so the line never mixes a new
        // end with an old one.
        if (!a || !b)
            return;
        m_start = *a;
        m_end = *b;
    } else if (m_method == QLatin1String("lineWithPointAndDirection")) {
        const auto p = resolveReferencePoint(m_center, parameter(0));
        QPointF s, e;
        if (!p || !resolveReferenceLine(m_center, parameter(1), &s, &e))
            return;
        m_start = *p;
        m_end = parallelEnd(*p, s, e);
    }
}

QVariant VxSVGDefineLine::property(const QString &key)
{
    if (key == QLatin1String("Line"))
        return QVariantMap { { QStringLiteral("start"), m_start },
            { QStringLiteral("end"), m_end } };
    return VxSVGDefineElement::property(key);
}

void VxSVGDefineLine::setProperty(const QString &key, const QVariant &value)
{
    if (key != QLatin1String("PointIndex")) {
        VxSVGDefineElement::setProperty(key, value);
        return;
    }
    const QVariantMap map = value.toMap();
    bool ok = false;
    const int index = map.value(QStringLiteral("index")).toString().toInt(&ok);
    if (!ok)
        return;
    if (index == 0)
        m_start = map.value(QStringLiteral("value1")).toPointF();
    else if (index == 1)
        m_end = map.value(QStringLiteral("value1")).toPointF();
}

void VxSVGDefineLine::translate(QPointF offset)
{
    m_start += offset;
    m_end += offset;
}

QPointF VxSVGDefineLine::constrain(QPointF current, QPointF target)
{
    const QPointF a = current;
    const QPointF b = parallelEnd(current, m_start, m_end);
    const QPointF u = b - a;
    const double lengthSquared = u.x() * u.x() + u.y() * u.y();
    if (lengthSquared < 1e-6)
        return current;
    // Projects the target onto the parallel; t is not clamped, so the handle may slide past either
    // end. For a horizontal line, current (0, 0) and target (30, 7), u is (20, 0), t is 600 / 400
    // = 1.5 and the result is (30, 0).
    const double t = ((target.x() - a.x()) * u.x() + (target.y() - a.y()) * u.y()) / lengthSquared;
    return a + u * t;
}

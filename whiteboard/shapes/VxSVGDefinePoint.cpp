#include "whiteboard/shapes/VxSVGDefinePoint.h"

#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/shapes/PlaneTransforms.h"
#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGPartCircle.h"
#include "whiteboard/shapes/VxSVGReferences.h"

#include <cmath>

namespace {

// How many parameters each method reads.
int parameterCount(const QString &method)
{
    static const QHash<QString, int> counts { { QStringLiteral("null"), 2 },
        { QStringLiteral("oneOf"), 1 }, { QStringLiteral("middle"), 2 },
        { QStringLiteral("getCenter"), 1 }, { QStringLiteral("onCircle"), 2 },
        { QStringLiteral("interWithTwoLine"), 2 }, { QStringLiteral("interWithTwoArrow"), 2 },
        { QStringLiteral("interWithArrowAndCircle"), 3 },
        { QStringLiteral("interLeftRightWithLineAndCircle"), 3 },
        { QStringLiteral("ptAccordBaseDistance"), 3 }, { QStringLiteral("ptAccordDesDistance"), 3 },
        { QStringLiteral("rotate"), 3 }, { QStringLiteral("angleMidPoint"), 4 } };
    return counts.value(method, 0);
}

} // namespace

VxSVGDefinePoint::VxSVGDefinePoint(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGDefineElement(center, item, element)
    , m_point(0, 0)
{
    readParameters(parameterCount(m_method));
    if (m_method == QLatin1String("angleMidPoint"))
        computeAngleMidPoint(m_parameters);
    else
        compute();
}

void VxSVGDefinePoint::evaluate()
{
    // "null" keeps its point, and "angleMidPoint" changes only through its own setter.
    if (m_method == QLatin1String("null") || m_method == QLatin1String("angleMidPoint"))
        return;
    compute();
}

void VxSVGDefinePoint::compute()
{
    if (!hasParameters(parameterCount(m_method)) || parameterCount(m_method) == 0)
        return;
    VxSVGCenter *c = m_center;
    const QString p1 = parameter(0);
    const QString p2 = parameter(1);
    const QString p3 = parameter(2);
    auto circleNamed = [c](const QString &name) {
        return qobject_cast<VxSVGPartCircle *>(c ? c->findElement(name) : nullptr);
    };

    if (m_method == QLatin1String("null")) {
        m_point = QPointF(p1.toDouble(), p2.toDouble());
    } else if (m_method == QLatin1String("oneOf")) {
        if (const auto p = resolveReferencePoint(c, p1))
            m_point = *p;
    } else if (m_method == QLatin1String("middle")) {
        const auto a = resolveReferencePoint(c, p1);
        const auto b = resolveReferencePoint(c, p2);
        if (a && b)
            m_point = (*a + *b) / 2.0;
    } else if (m_method == QLatin1String("getCenter")) {
        if (VxSVGPartCircle *circle = circleNamed(p1))
            m_point = circle->centre();
    } else if (m_method == QLatin1String("onCircle")) {
        if (VxSVGPartCircle *circle = circleNamed(p1)) {
            // The angle parameter is turned into degrees with 3.14, not pi.
            const double degrees = p2.toDouble() * 180.0 / 3.14;
            const QPointF centre = circle->centre();
            m_point = matrixRotateAt(float(degrees), centre)
                          .map(QPointF(centre.x() + circle->radius(), centre.y()));
        }
    } else if (m_method == QLatin1String("interWithTwoLine")
        || m_method == QLatin1String("interWithTwoArrow")) {
        QPointF s1, e1, s2, e2;
        if (!resolveReferenceLine(c, p1, &s1, &e1) || !resolveReferenceLine(c, p2, &s2, &e2))
            return;
        const int mode = m_method == QLatin1String("interWithTwoLine") ? 1 : 2;
        const std::optional<QPointF> crossing
            = lineIntersection(float(s1.x()), float(s1.y()), float(e1.x()), float(e1.y()),
                float(s2.x()), float(s2.y()), float(e2.x()), float(e2.y()), mode);
        if (crossing)
            m_point = *crossing;
    } else if (m_method == QLatin1String("interWithArrowAndCircle")
        || m_method == QLatin1String("interLeftRightWithLineAndCircle")) {
        QPointF s, e;
        VxSVGPartCircle *circle = circleNamed(p2);
        if (!circle || !resolveReferenceLine(c, p1, &s, &e))
            return;
        const QPointF centre = circle->centre();
        const QVariantMap crossings = m_method == QLatin1String("interWithArrowAndCircle")
            ? lineCircleIntersection(float(s.x()), float(s.y()), float(e.x()), float(e.y()),
                float(centre.x()), float(centre.y()), circle->radius(), 2)
            : lineCircleIntersectionSides(float(s.x()), float(s.y()), float(e.x()), float(e.y()),
                float(centre.x()), float(centre.y()), circle->radius());
        // Only a point is a solution: a ray from inside the circle has no "far" point.
        const QVariant entry = crossings.value(p3);
        if (entry.userType() == QMetaType::QPointF)
            m_point = entry.toPointF();
    } else if (m_method == QLatin1String("ptAccordBaseDistance")
        || m_method == QLatin1String("ptAccordDesDistance")) {
        const auto a = resolveReferencePoint(c, p1);
        const auto b = resolveReferencePoint(c, p2);
        const std::optional<float> d = referenceNumber(c, p3);
        // Both forms need two distinct points to give a direction.
        if (!a || !b || !d || (float(a->x()) == float(b->x()) && float(a->y()) == float(b->y())))
            return;
        m_point = m_method == QLatin1String("ptAccordBaseDistance")
            ? pointAtDistance(float(a->x()), float(a->y()), float(b->x()), float(b->y()), *d)
            : extendSegment(float(a->x()), float(a->y()), float(b->x()), float(b->y()), *d);
    } else if (m_method == QLatin1String("rotate")) {
        const auto centre = resolveReferencePoint(c, p1);
        const auto point = resolveReferencePoint(c, p2);
        if (!centre || !point)
            return;
        const double a = p3.toDouble() * M_PI / 180.0;
        const double u = point->x() - centre->x();
        const double v = point->y() - centre->y();
        m_point = QPointF(centre->x() + u * std::cos(a) + v * std::sin(a),
            centre->y() - u * std::sin(a) + v * std::cos(a));
    }
}

void VxSVGDefinePoint::computeAngleMidPoint(const QStringList &paras)
{
    if (paras.size() < 4 || paras.at(3).split(QLatin1Char(',')).size() != 2)
        return;
    const auto p = resolveReferencePoint(m_center, paras.at(0));
    const auto a = resolveReferencePoint(m_center, paras.at(1));
    const auto b = resolveReferencePoint(m_center, paras.at(2));
    if (!p || !a || !b)
        return;
    const QPointF d = (*a + *b) / 2.0 - *p;
    const double sx = d.x() > 0.001 ? 1 : -1;
    const double sy = d.y() > 0.001 ? 1 : -1;
    if (std::abs(d.x()) >= std::abs(d.y())) {
        // Here abs(dx) >= abs(dy), so a zero dx means both are zero: no direction.
        if (d.x() == 0)
            return;
        const double t = std::abs(d.y() / d.x());
        m_point = QPointF(20 * sx, 20 * t * sy);
    } else {
        const double t = std::abs(d.y() / d.x());
        if (t == 0 || !std::isfinite(t)) {
            m_point = QPointF(0, 20 * sy);
            return;
        }
        m_point = QPointF(20 / t * sx, 20 * sy);
    }
}

QVariant VxSVGDefinePoint::property(const QString &key)
{
    if (key == QLatin1String("Point"))
        return m_point;
    return VxSVGDefineElement::property(key);
}

void VxSVGDefinePoint::setProperty(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("Point"))
        m_point = value.toPointF();
    else
        VxSVGDefineElement::setProperty(key, value);
}

void VxSVGDefinePoint::setPara(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("Point")) {
        m_point = value.toPointF();
        writeBack();
    } else if (key == QLatin1String("changeAngleMidPoint")) {
        const QVariantMap map = value.toMap();
        if (map.isEmpty() || !map.contains(QStringLiteral("para1"))
            || !map.contains(QStringLiteral("para2")) || !map.contains(QStringLiteral("para3")))
            return;
        computeAngleMidPoint({ map.value(QStringLiteral("para1")).toString(),
            map.value(QStringLiteral("para2")).toString(),
            map.value(QStringLiteral("para3")).toString(),
            map.value(QStringLiteral("para4")).toString() });
    } else {
        VxSVGDefineElement::setPara(key, value);
    }
}

void VxSVGDefinePoint::translate(QPointF offset)
{
    m_point += offset;
    writeBack();
}

void VxSVGDefinePoint::assignFrom(VxSVGElement *other)
{
    if (!other)
        return;
    const QVariant point = other->property(QStringLiteral("Point"));
    if (!point.isValid())
        return;
    m_point = point.toPointF();
    writeBack();
}

void VxSVGDefinePoint::writeBack()
{
    if (!m_center || m_parameters.isEmpty())
        return;
    const QString reference = parameter(0);
    VxSVGElement *named = m_center->findElement(reference);
    if (!named)
        return;
    if (m_method == QLatin1String("oneOf") && reference.contains(QLatin1Char(':'))
        && named->objectName() == QLatin1String("VxSVGPartPath")) {
        QVariantMap map;
        map.insert(QStringLiteral("index"), reference.section(QLatin1Char(':'), 1));
        map.insert(QStringLiteral("value1"), m_point);
        named->setProperty(QStringLiteral("PointIndex"), map);
    } else if (m_method == QLatin1String("getCenter")
        && named->objectName() == QLatin1String("VxSVGPartCircle")) {
        named->setProperty(QStringLiteral("Point"), m_point);
    }
}

/*
 * Computes a template point from other points, lines and circles, and lets it act as a drag handle
 * and as the level of a liquid. compute resolves the references again on each evaluation and keeps
 * the old point when one fails. Changes from outside travel the other way through writeBack, into
 * the part the point was read from. dragTo does not set the point itself but runs the editor
 * actions read from the template. A point tied to a liquid build also reshapes its segment there
 * when a matrix or JSON arrives.
 */
#include "whiteboard/shapes/VxSVGDefinePoint.h"

#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/shapes/IVxTemplateItem.h"
#include "whiteboard/shapes/PlaneTransforms.h"
#include "whiteboard/shapes/VxSVGBuild.h"
#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGPartCircle.h"
#include "whiteboard/shapes/VxSVGReferences.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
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
    // Zero stands for an unknown method, which compute uses to leave the point alone. A new method
    // therefore needs an entry here as well as a branch in compute.
    return counts.value(method, 0);
}

} // namespace

VxSVGDefinePoint::VxSVGDefinePoint(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGDefineElement(center, item, element)
    , m_point(0, 0)
{
    readParameters(parameterCount(m_method));
    // computeAngleMidPoint takes its references as an argument, so the setter can pass other names
    // without replacing the stored parameters.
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
            // Starts from the rightmost point of the circle and turns it about the centre. With
            // centre (100, 100) and radius 50 that start is (150, 100), and a parameter of 1.57
            // turns it by 1.57 * 180 / 3.14 = 90 degrees.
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
        // Without a crossing the previous point stays, so a handle does not jump when the lines
        // briefly have none.
        if (crossing)
            m_point = *crossing;
    } else if (m_method == QLatin1String("interWithArrowAndCircle")
        || m_method == QLatin1String("interLeftRightWithLineAndCircle")) {
        QPointF s, e;
        VxSVGPartCircle *circle = circleNamed(p2);
        if (!circle || !resolveReferenceLine(c, p1, &s, &e))
            return;
        const QPointF centre = circle->centre();
        // The third parameter is the key under which the wanted crossing stands in the returned
        // map. A key that is not there yields an invalid variant, which the type test below turns
        // down.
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
        // This angle is in degrees, unlike the one of "onCircle". With y growing downwards a
        // positive angle turns counter-clockwise on screen: centre (0, 0), point (10, 0) and 90
        // degrees give (0, -10), straight above the centre.
        const double a = p3.toDouble() * M_PI / 180.0;
        const double u = point->x() - centre->x();
        const double v = point->y() - centre->y();
        m_point = QPointF(centre->x() + u * std::cos(a) + v * std::sin(a),
            centre->y() - u * std::sin(a) + v * std::cos(a));
    }
}

void VxSVGDefinePoint::computeAngleMidPoint(const QStringList &paras)
{
    // The fourth text must split at a comma into exactly two pieces; only that form is tested, and
    // the values do not enter the result.
    if (paras.size() < 4 || paras.at(3).split(QLatin1Char(',')).size() != 2)
        return;
    const auto p = resolveReferencePoint(m_center, paras.at(0));
    const auto a = resolveReferencePoint(m_center, paras.at(1));
    const auto b = resolveReferencePoint(m_center, paras.at(2));
    if (!p || !a || !b)
        return;
    // The result is a direction from p towards the middle of a and b, scaled so that its longer
    // component is 20; p is not added back. For p (100, 100), a (140, 100) and b (100, 120), d is
    // (20, 10), t is 0.5 and the point becomes (20, 10).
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
        // A zero dx makes t infinite, and the direction is then purely vertical. Otherwise x
        // shrinks by the slope: d (5, -10) gives t = 2 and the point (10, -20).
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
    if (key == QLatin1String("LiquidInfo"))
        return liquidBuildId();
    if (key == QLatin1String("ArcPara")) {
        // The circle's name is the first parameter for "onCircle" but the second for the
        // crossings, where the line comes first. Other methods leave it empty and get an invalid
        // variant.
        QString circleId;
        if (m_method == QLatin1String("onCircle"))
            circleId = parameter(0);
        else if (m_method == QLatin1String("interWithArrowAndCircle")
            || m_method == QLatin1String("interLeftRightWithLineAndCircle"))
            circleId = parameter(1);
        auto *circle = qobject_cast<VxSVGPartCircle *>(
            m_center && !circleId.isEmpty() ? m_center->findElement(circleId) : nullptr);
        if (!circle)
            return QVariant();
        const QPointF c = circle->centre();
        // Measured counter-clockwise on screen, with the short decimals of the plane transforms.
        const double angle = 6.2831852
            - double(directionAngle(
                float(c.x()), float(c.y()), float(m_point.x()), float(m_point.y()), true));
        return QVariantMap { { QStringLiteral("cx"), c.x() }, { QStringLiteral("cy"), c.y() },
            { QStringLiteral("rx"), double(circle->radius()) },
            { QStringLiteral("ry"), double(circle->radius()) },
            { QStringLiteral("angle"), angle } };
    }
    return VxSVGDefineElement::property(key);
}

void VxSVGDefinePoint::setProperty(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("Point")) {
        // Unlike "Point" in setPara, this sets the value without writing it back to the referenced
        // part.
        m_point = value.toPointF();
    } else if (key == QLatin1String("Result")) {
        m_actions = readActions(value.toString());
    } else if (key == QLatin1String("Matrix") || key == QLatin1String("GroupMatrix")
        || key == QLatin1String("DataMatrix")) {
        // The matrix is not stored; it only lays out the liquid again, and a point without one
        // ignores it. A value of another type counts as the identity.
        if (!liquidBuildId().isEmpty())
            setLiquidLevel(
                value.userType() == QMetaType::QMatrix ? value.value<QMatrix>() : QMatrix());
    } else {
        VxSVGDefineElement::setProperty(key, value);
    }
}

void VxSVGDefinePoint::setPara(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("Point")) {
        m_point = value.toPointF();
        writeBack();
    } else if (key == QLatin1String("Result")) {
        m_actions = readActions(value.toString());
    } else if (key == QLatin1String("changeAngleMidPoint")) {
        const QVariantMap map = value.toMap();
        if (map.isEmpty() || !map.contains(QStringLiteral("para1"))
            || !map.contains(QStringLiteral("para2")) || !map.contains(QStringLiteral("para3")))
            return;
        // A missing "para4" arrives as an empty text, which fails the two-piece test, so the point
        // then keeps its value.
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
    // The part has to follow, or the next evaluation would read its unmoved position and undo the
    // shift. The setters that call writeBack rely on the same.
    writeBack();
}

void VxSVGDefinePoint::assignFrom(VxSVGElement *other)
{
    if (!other)
        return;
    // The source may be an element of another kind as long as it answers "Point"; an invalid
    // answer leaves this point untouched.
    const QVariant point = other->property(QStringLiteral("Point"));
    if (!point.isValid())
        return;
    m_point = point.toPointF();
    writeBack();
}

void VxSVGDefinePoint::writeBack()
{
    // Only "oneOf" and "getCenter" can be reversed, since their point is taken directly from one
    // part. For the other methods nothing is written, and a point set from outside lasts until the
    // next evaluation that succeeds.
    if (!m_center || m_parameters.isEmpty())
        return;
    const QString reference = parameter(0);
    VxSVGElement *named = m_center->findElement(reference);
    if (!named)
        return;
    if (m_method == QLatin1String("oneOf") && reference.contains(QLatin1Char(':'))
        && named->objectName() == QLatin1String("VxSVGPartPath")) {
        // Everything after the first colon is the index, so a reference "a:2" sends "2" as text
        // together with the new point.
        QVariantMap map;
        map.insert(QStringLiteral("index"), reference.section(QLatin1Char(':'), 1));
        map.insert(QStringLiteral("value1"), m_point);
        named->setProperty(QStringLiteral("PointIndex"), map);
    } else if (m_method == QLatin1String("getCenter")
        && named->objectName() == QLatin1String("VxSVGPartCircle")) {
        named->setProperty(QStringLiteral("Point"), m_point);
    }
}

// Blanks separate the actions, an underscore parts the name from its arguments, and commas part
// the arguments: "transform_m1,p2" gives the action "transform" with "m1" and "p2". Text after a
// second underscore is not read, so argument names must not contain one.
QVector<QVariantMap> VxSVGDefinePoint::readActions(const QString &result)
{
    QVector<QVariantMap> actions;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &piece : result.split(blanks, Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(QLatin1Char('_'));
        // A piece without "_" names no target; it is left out.
        if (parts.size() < 2)
            continue;
        actions.append(QVariantMap { { QStringLiteral("action"), parts.at(0) },
            { QStringLiteral("paras"), parts.at(1).split(QLatin1Char(',')) } });
    }
    return actions;
}

void VxSVGDefinePoint::loadEditor(const QDomElement &editor)
{
    if (editor.hasAttribute(QStringLiteral("special"))) {
        m_special = editor.attribute(QStringLiteral("special"));
        const QStringList pieces = m_special.split(QLatin1Char(':'));
        // Only the form "liquid:name" ties the point to a build, and the build must already be
        // findable here. The segment is registered under this point's id, the same key
        // setLiquidLevel uses later.
        if (pieces.size() == 2 && pieces.at(0) == QLatin1String("liquid") && m_center) {
            if (VxSVGBuild *build = m_center->findBuild(pieces.at(1)))
                build->addSegment(m_id);
        }
    }
    m_liquidBottom = editor.attribute(QStringLiteral("liquidBottom"));
    const QString right = editor.attribute(QStringLiteral("liquidConnectRight"));
    if (!right.isEmpty()) {
        m_liquidRight.clear();
        // Each blank-separated piece maps one point to a list of others: "p1_q1,q2" stores q1 and
        // q2 under p1. Pieces without exactly one underscore are skipped.
        for (const QString &piece : right.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList pair = piece.split(QLatin1Char('_'));
            if (pair.size() == 2)
                m_liquidRight.insert(pair.at(0), pair.at(1).split(QLatin1Char(',')));
        }
    }
    m_direction = editor.attribute(QStringLiteral("dir"));
    m_flags = editor.attribute(QStringLiteral("bool"));
    m_actions = readActions(editor.attribute(QStringLiteral("result")));
}

bool VxSVGDefinePoint::isSatisfied()
{
    if (m_flags.isEmpty())
        return true;
    // All listed flags must hold, so the first one that fails decides. A point that lists itself
    // is passed over, which keeps the call from recursing into itself.
    for (const QString &id : m_flags.split(QLatin1Char(','))) {
        auto *flag
            = qobject_cast<VxSVGDefineElement *>(m_center ? m_center->findElement(id) : nullptr);
        // A flag that names nothing cannot fail.
        if (flag && flag != this && !flag->isSatisfied())
            return false;
    }
    return true;
}

QPointF VxSVGDefinePoint::dragTo(QPointF target)
{
    const QPointF old = m_point;
    if (!m_direction.isEmpty() && m_center) {
        auto *direction = qobject_cast<VxSVGDefineElement *>(m_center->findElement(m_direction));
        if (direction && direction != this)
            target = direction->constrain(m_point, target);
    }
    // The drag is measured after the constraint, so actions see only the permitted movement. With
    // the point at (10, 10), a horizontal line as direction and target (40, 25), the target
    // becomes (40, 10) and the drag (30, 0). Both are fixed before the loop, so every action gets
    // the same values even if an earlier one moves this point.
    const QPointF drag = target - m_point;
    for (const QVariantMap &action : qAsConst(m_actions)) {
        runEditorAction(m_center, action.value(QStringLiteral("action")).toString(),
            action.value(QStringLiteral("paras")).toStringList(), drag, target);
    }
    return old;
}

QString VxSVGDefinePoint::liquidBuildId() const
{
    // An empty result doubles as the test for a point that has no liquid.
    const QStringList pieces = m_special.split(QLatin1Char(':'));
    if (pieces.size() == 2 && pieces.at(0) == QLatin1String("liquid"))
        return pieces.at(1);
    return QString();
}

void VxSVGDefinePoint::setLiquidLevel(const QMatrix &matrix)
{
    VxSVGBuild *build = m_center ? m_center->findBuild(liquidBuildId()) : nullptr;
    if (!build)
        return;
    QRectF r = matrix.isIdentity() ? build->box() : matrix.mapRect(build->box());
    // setTop and setBottom move one edge and leave the opposite one, so the liquid is resized
    // rather than shifted. The top must be set before the links below compare against it.
    r.setTop(matrix.map(m_point).y());
    if (!m_liquidBottom.isEmpty())
        r.setBottom(matrix.map(referencePoint(m_center, m_liquidBottom)).y());
    for (auto link = m_liquidRight.cbegin(); link != m_liquidRight.cend(); ++link) {
        // With y growing downwards, a larger top means that the level lies below the key point.
        // The right edge then goes to the farthest listed point, but never left of the left edge:
        // key at y 100, level at 140, left 20 and listed x values 60 and 90 give a right edge of
        // 90. A level at 80 leaves the edge as it was.
        if (r.top() > matrix.map(referencePoint(m_center, link.key())).y()) {
            double right = r.left();
            for (const QString &name : link.value())
                right = qMax(right, matrix.map(referencePoint(m_center, name)).x());
            r.setRight(right);
        }
    }
    // The left factor applies first: the inverse takes scene coordinates back to the item's own,
    // then the stored matrix is applied. Without an item the identity is passed.
    const QMatrix toItem
        = m_item ? m_item->itemSceneMatrix().inverted() * m_item->itemStoredMatrix() : QMatrix();
    build->setSegmentGeometry(m_id, r, toItem);
}

void VxSVGDefinePoint::applyJson(const QJsonObject &)
{
    // The JSON content is not read; the call serves as a moment to lay out the liquid again with
    // the item's current scene matrix.
    if (!liquidBuildId().isEmpty() && m_item)
        setLiquidLevel(m_item->itemSceneMatrix());
}

void VxSVGDefinePoint::draw(QPainter *painter, int, IVxTemplateItem *item)
{
    // The handle appears only on an unlocked item that shows its adjusters and has a nonzero
    // state.
    if (!painter || !item || item->itemParameter(QStringLiteral("LockIn")).toBool()
        || !item->itemParameter(QStringLiteral("ShowAdjust")).toBool()
        || item->itemParameter(QStringLiteral("State")).toInt() == 0)
        return;
    const QPointF p = item->itemStoredMatrix().map(m_point);
    // The value serves as the full width of the ellipse, so 28 spans 14 units to each side of the
    // point.
    const int s = m_center ? m_center->handleRadius() : 28;
    const int half = s / 2;
    QPainterPath circle;
    circle.setFillRule(Qt::WindingFill);
    circle.addEllipse(QRectF(p.x() - half, p.y() - half, s, s));
    painter->save();
    painter->setPen(QPen(QBrush(QColor(12, 223, 208)), 6, Qt::SolidLine));
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->drawPath(circle);
    painter->restore();
}

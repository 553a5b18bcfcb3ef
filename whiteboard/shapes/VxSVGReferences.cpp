/*
 * Turns the names used in shape templates into points, lines and numbers, and runs the editor
 * actions that change the named elements. Lookups go through the centre's findElement and then
 * through the element's generic properties, or through a qobject_cast where an action needs one
 * kind of element. runEditorAction is the dispatcher: it tries the translation words first, then
 * compares the remaining words one by one. Actions skip names that do not resolve, so one bad name
 * does not stop the rest of the list.
 */
#include "whiteboard/shapes/VxSVGReferences.h"

#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGDefineDis.h"
#include "whiteboard/shapes/VxSVGDefineMatrix.h"
#include "whiteboard/shapes/VxSVGPartCircle.h"
#include "whiteboard/shapes/VxSVGPartEllipse.h"

#include <QRegularExpression>
#include <QVector>
#include <cmath>

namespace {

// The index of "name:index", or -1 when the text after the first ":" is no decimal number.
int referenceIndex(const QString &reference)
{
    bool ok = false;
    // The section runs from the first colon to the end of the text, so "A:1" gives 1, while
    // "A:1:2" gives "1:2", which is no number, and hence -1.
    const int index = reference.section(QLatin1Char(':'), 1).toInt(&ok);
    return ok ? index : -1;
}

VxSVGElement *element(VxSVGCenter *center, const QString &name, bool exact = false)
{
    return center ? center->findElement(name, exact) : nullptr;
}

float distanceInFloat(QPointF from, QPointF to)
{
    const float dx = float(to.x() - from.x());
    const float dy = float(to.y() - from.y());
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

std::optional<QPointF> resolveReferencePoint(VxSVGCenter *center, const QString &reference)
{
    VxSVGElement *named = element(center, reference);
    if (!named)
        return std::nullopt;
    // The lookup above was given the whole reference, so the indexed branch relies on the inexact
    // search finding element A for "A:1".
    if (!reference.contains(QLatin1Char(':'))) {
        const QVariant point = named->property(QStringLiteral("Point"));
        if (!point.isValid())
            return std::nullopt;
        return point.toPointF();
    }
    const QVariant points = named->property(QStringLiteral("Points"));
    if (!points.canConvert<QVector<QPointF>>())
        return std::nullopt;
    const QVector<QPointF> list = points.value<QVector<QPointF>>();
    const int index = referenceIndex(reference);
    // A failed parse arrives here as -1, so this one test covers both unreadable and out-of-range
    // indexes.
    if (index < 0 || index >= list.size())
        return std::nullopt;
    return list.at(index);
}

QPointF referencePoint(VxSVGCenter *center, const QString &reference)
{
    return resolveReferencePoint(center, reference).value_or(QPointF());
}

void setReferencePoint(VxSVGCenter *center, const QString &reference, QPointF point)
{
    VxSVGElement *named = element(center, reference);
    if (!named)
        return;
    if (!reference.contains(QLatin1Char(':'))) {
        named->setProperty(QStringLiteral("Point"), point);
        return;
    }
    QVariantMap map;
    // The index goes out as text, neither parsed nor range-checked here; that is left to the
    // element that receives "PointIndex".
    map.insert(QStringLiteral("index"), reference.section(QLatin1Char(':'), 1));
    map.insert(QStringLiteral("value1"), point);
    named->setProperty(QStringLiteral("PointIndex"), map);
}

QVariantMap referenceLine(VxSVGCenter *center, const QString &reference)
{
    if (reference.contains(QLatin1Char(':')))
        return QVariantMap();
    VxSVGElement *named = element(center, reference);
    if (!named)
        return QVariantMap();
    return named->property(QStringLiteral("Line")).toMap();
}

bool resolveReferenceLine(
    VxSVGCenter *center, const QString &reference, QPointF *start, QPointF *end)
{
    // Both ends must be present before either output is written, so start and end keep their old
    // values when the result is false.
    const QVariantMap line = referenceLine(center, reference);
    if (!line.contains(QStringLiteral("start")) || !line.contains(QStringLiteral("end")))
        return false;
    *start = line.value(QStringLiteral("start")).toPointF();
    *end = line.value(QStringLiteral("end")).toPointF();
    return true;
}

std::optional<float> referenceNumber(VxSVGCenter *center, const QString &reference)
{
    // The name lookup comes first, so an element whose name looks like a number wins over the
    // number itself.
    if (VxSVGElement *named = element(center, reference)) {
        if (auto *distance = qobject_cast<VxSVGDefineDis *>(named))
            return distance->value();
        return std::nullopt;
    }
    return reference.toFloat();
}

void translateAction(VxSVGCenter *center, const QStringList &names, QPointF offset)
{
    for (const QString &name : names) {
        // A name found exactly moves as a whole element. Otherwise the name is taken as a point
        // reference, which is read, offset and written back: a point at (10, 20) with offset (3,
        // -2) is written as (13, 18).
        if (VxSVGElement *exact = element(center, name, true)) {
            exact->translate(offset);
            continue;
        }
        if (const std::optional<QPointF> point = resolveReferencePoint(center, name))
            setReferencePoint(center, name, *point + offset);
    }
}

void translateRateAction(VxSVGCenter *center, const QStringList &names, QPointF offset)
{
    if (names.isEmpty())
        return;
    // With names "0.5", "A" and offset (10, 4), A moves by (5, 2). An unreadable factor becomes 0,
    // which makes the offset zero.
    const double rate = names.first().toDouble();
    translateAction(center, names.mid(1), offset * rate);
}

static void setCircleRadii(VxSVGCenter *center, const QStringList &names, QPointF point, float rate)
{
    // Each circle gets its own radius, measured from its own centre: centre (0, 0), point (3, 4)
    // and rate 0.5 give 2.5. Names of other kinds of element fail the cast and are passed over.
    for (const QString &name : names) {
        if (auto *circle = qobject_cast<VxSVGPartCircle *>(element(center, name)))
            circle->setRadius(distanceInFloat(circle->centre(), point) * rate);
    }
}

void circleRadiusAction(VxSVGCenter *center, const QStringList &names, QPointF point)
{
    setCircleRadii(center, names, point, 1.0f);
}

void circleRadiusRateAction(VxSVGCenter *center, const QStringList &names, QPointF point)
{
    if (names.isEmpty())
        return;
    setCircleRadii(center, names.mid(1), point, names.first().toFloat());
}

// Shared by the plain and the rate form. Only one of the two radii is set per call, and it is the
// full distance from centre to point, not its horizontal or vertical part.
static void setEllipseRadii(
    VxSVGCenter *center, const QStringList &names, QPointF point, bool firstRadius, float rate)
{
    for (const QString &name : names) {
        auto *ellipse = qobject_cast<VxSVGPartEllipse *>(element(center, name));
        if (!ellipse)
            continue;
        const float radius = distanceInFloat(ellipse->centre(), point) * rate;
        if (firstRadius)
            ellipse->setRx(radius);
        else
            ellipse->setRy(radius);
    }
}

void ellipseRadiusAction(
    VxSVGCenter *center, const QStringList &names, QPointF point, bool firstRadius)
{
    setEllipseRadii(center, names, point, firstRadius, 1.0f);
}

void ellipseRadiusRateAction(
    VxSVGCenter *center, const QStringList &names, QPointF point, bool firstRadius)
{
    if (names.isEmpty())
        return;
    setEllipseRadii(center, names.mid(1), point, firstRadius, names.first().toFloat());
}

void matrixAction(VxSVGCenter *center, const QStringList &names)
{
    if (names.isEmpty())
        return;
    auto *matrix = qobject_cast<VxSVGDefineMatrix *>(element(center, names.first()));
    if (!matrix)
        return;
    // The define must be evaluated before its matrix is handed out, or the targets would receive
    // the result of an earlier evaluation.
    matrix->evaluate();
    for (const QString &name : names.mid(1)) {
        if (VxSVGElement *target = element(center, name))
            target->setMatrix(matrix->matrix());
    }
}

void assignValueAction(VxSVGCenter *center, const QStringList &names)
{
    if (names.size() < 2)
        return;
    // The order is target first, source second; names after these two are ignored.
    VxSVGElement *target = element(center, names.at(0));
    VxSVGElement *source = element(center, names.at(1));
    if (target && source)
        target->assignFrom(source);
}

void recalculateAction(VxSVGCenter *center, const QStringList &names)
{
    // Evaluation follows the list order, so an element that depends on another sees its new value
    // only when it is listed after it.
    for (const QString &name : names) {
        if (VxSVGElement *named = element(center, name))
            named->evaluate();
    }
}

bool translationOfAction(const QString &word, QPointF drag, QPointF *vector, bool *rate)
{
    // Four signs, with or without "Rate", and X, Y or no axis make up the 24 words; the anchors
    // reject words with extra text around them.
    static const QRegularExpression pattern(
        QStringLiteral("^(pos|neg|swapPos|swapNeg)Tran(Rate)?(X|Y)?$"));
    const QRegularExpressionMatch match = pattern.match(word);
    if (!match.hasMatch())
        return false;
    const QString sign = match.captured(1);
    // Swap, then negate, then drop an axis: the axis letter names the component kept after the
    // swap. For drag (3, 5), "swapNegTranRateX" goes to (5, 3), then (-5, -3), then (-5, 0), with
    // rate set.
    QPointF v = sign.startsWith(QLatin1String("swap")) ? QPointF(drag.y(), drag.x()) : drag;
    // Both "neg" and "swapNeg" end in "eg", so one test covers the two spellings despite the
    // capital letter.
    if (sign.endsWith(QLatin1String("eg")))
        v = -v;
    if (match.captured(3) == QLatin1String("X"))
        v.setY(0);
    else if (match.captured(3) == QLatin1String("Y"))
        v.setX(0);
    *vector = v;
    *rate = !match.captured(2).isEmpty();
    return true;
}

bool runEditorAction(VxSVGCenter *center, const QString &word, const QStringList &names,
    QPointF drag, QPointF target)
{
    QPointF vector;
    bool rate = false;
    if (translationOfAction(word, drag, &vector, &rate)) {
        if (rate)
            translateRateAction(center, names, vector);
        else
            translateAction(center, names, vector);
    } else if (word == QLatin1String("posRadius")) {
        circleRadiusAction(center, names, target);
    } else if (word == QLatin1String("posRadiusRate")) {
        circleRadiusRateAction(center, names, target);
    } else if (word == QLatin1String("posEllipseA") || word == QLatin1String("posEllipseB")) {
        // The final letter selects the radius: A sets rx, B sets ry.
        ellipseRadiusAction(center, names, target, word.endsWith(QLatin1Char('A')));
    } else if (word == QLatin1String("posEllipseRateA")
        || word == QLatin1String("posEllipseRateB")) {
        ellipseRadiusRateAction(center, names, target, word.endsWith(QLatin1Char('A')));
    } else if (word == QLatin1String("transform")) {
        matrixAction(center, names);
    } else if (word == QLatin1String("assignValue")) {
        assignValueAction(center, names);
    } else if (word == QLatin1String("recaculate")) {
        recalculateAction(center, names);
    } else {
        return false;
    }
    // True means that the word is known, not that anything changed; an empty name list also ends
    // here.
    return true;
}

#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class VxSVGCenter;

// References inside a shape template: "DEP0" names an element (as a point: its "Point"), "A:1"
// the point at index 1 of element A's point list ("Points"). A reference that names nothing, or
// an index outside the list, is a miss: readers report it, writers change nothing.

// The point a reference names; (0, 0) on a miss.
QPointF referencePoint(VxSVGCenter *center, const QString &reference);
// The same, with the miss told apart: no element, no "Point" (or no "Points"), or an index
// outside the list.
std::optional<QPointF> resolveReferencePoint(VxSVGCenter *center, const QString &reference);
// Moves the point a reference names: "Point" of the element, or "PointIndex" {"index",
// "value1"} for "name:index" (a part ignores an index outside its list).
void setReferencePoint(VxSVGCenter *center, const QString &reference, QPointF point);
// The "Line" {"start", "end"} of the named element; empty for "name:index" or a miss.
QVariantMap referenceLine(VxSVGCenter *center, const QString &reference);
// Start and end of the line a reference names, when it names one.
bool resolveReferenceLine(
    VxSVGCenter *center, const QString &reference, QPointF *start, QPointF *end);
// A number parameter: the value of the distance define it names, else the text read as a
// decimal number (0 when unreadable); nothing when it names an element of another kind.
std::optional<float> referenceNumber(VxSVGCenter *center, const QString &reference);

// Editor actions on the names that follow the action word in an editor's "result". In the rate
// forms the first name is the factor.
void translateAction(VxSVGCenter *center, const QStringList &names, QPointF offset);
void translateRateAction(VxSVGCenter *center, const QStringList &names, QPointF offset);
void circleRadiusAction(VxSVGCenter *center, const QStringList &names, QPointF point);
void circleRadiusRateAction(VxSVGCenter *center, const QStringList &names, QPointF point);
void ellipseRadiusAction(
    VxSVGCenter *center, const QStringList &names, QPointF point, bool firstRadius);
void ellipseRadiusRateAction(
    VxSVGCenter *center, const QStringList &names, QPointF point, bool firstRadius);
void matrixAction(VxSVGCenter *center, const QStringList &names);
void assignValueAction(VxSVGCenter *center, const QStringList &names);
void recalculateAction(VxSVGCenter *center, const QStringList &names);

// The vector one of the 24 translation words applies for a drag (dx, dy): "posTran" (dx, dy),
// "negTranX" (-dx, 0), "swapPosTranY" (0, dx), ...; rate is set for the "...TranRate..." forms.
// False for any other word.
bool translationOfAction(const QString &word, QPointF drag, QPointF *vector, bool *rate);
// Carries out one editor action: the translation words with the drag vector, "posRadius",
// "posRadiusRate", "posEllipseA", "posEllipseB", "posEllipseRateA", "posEllipseRateB" with the
// drag target, "transform", "assignValue" and "recaculate". False for an unknown word, which
// does nothing.
bool runEditorAction(VxSVGCenter *center, const QString &word, const QStringList &names,
    QPointF drag, QPointF target);

/*
 * Builds an affine matrix from how far referenced points have moved since the define was created.
 * The constructor records the starting angle, vector or point once, and evaluate compares the
 * current references with that base, so repeated evaluation does not accumulate movement. A
 * "concat" has no base of its own and multiplies two other matrix defines after bringing them up
 * to date.
 */
#include "whiteboard/shapes/VxSVGDefineMatrix.h"

#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/shapes/PlaneTransforms.h"
#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGReferences.h"

#include <cmath>

namespace {

int parameterCount(const QString &method)
{
    if (method == QLatin1String("translate") || method == QLatin1String("translateY")
        || method == QLatin1String("negTranslateY"))
        return 1;
    if (method == QLatin1String("rotate") || method == QLatin1String("scale")
        || method == QLatin1String("concat"))
        return 2;
    return 0;
}

QMatrix translation(double dx, double dy)
{
    QMatrix m;
    m.translate(float(dx), float(dy));
    return m;
}

} // namespace

VxSVGDefineMatrix::VxSVGDefineMatrix(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGDefineElement(center, item, element)
{
    readParameters(parameterCount(m_method));
    // These bases must be taken before the first evaluate, which then finds no movement when the
    // references resolve. They are not refreshed later; a new base would make the matrix forget
    // the movement so far.
    if (hasParameters(1) && m_method != QLatin1String("concat")) {
        const auto first = resolveReferencePoint(m_center, parameter(0));
        const auto second = resolveReferencePoint(m_center, parameter(1));
        if (m_method == QLatin1String("rotate") && first && second)
            m_baseAngle = lineAngle(
                float(first->x()), float(first->y()), float(second->x()), float(second->y()), true);
        else if (m_method == QLatin1String("scale") && first && second)
            m_baseVector = *second - *first;
        else if (first)
            m_basePoint = *first;
    }
    evaluate();
}

void VxSVGDefineMatrix::evaluate()
{
    const int count = parameterCount(m_method);
    if (count == 0 || !hasParameters(count) || m_evaluating)
        return;
    m_evaluating = true;
    const auto first = resolveReferencePoint(m_center, parameter(0));
    const auto second = resolveReferencePoint(m_center, parameter(1));
    if (m_method == QLatin1String("rotate")) {
        if (first && second) {
            const float angle = lineAngle(
                float(first->x()), float(first->y()), float(second->x()), float(second->y()), true);
            // The difference in radians becomes degrees with its sign reversed: an angle that has
            // grown by pi / 2 gives -90.
            const double degrees = -(double(angle) - double(m_baseAngle)) * 180.0 / M_PI;
            QMatrix rotation;
            rotation.rotate(degrees);
            // QMatrix products apply the left factor first: the centre moves to the origin, the
            // rotation follows, then the centre moves back. The centre is where the first point is
            // now, not where it was at creation.
            m_matrix = translation(-first->x(), -first->y()) * rotation
                * translation(first->x(), first->y());
        }
    } else if (m_method == QLatin1String("translate")) {
        if (first)
            m_matrix = translation(first->x() - m_basePoint.x(), first->y() - m_basePoint.y());
    } else if (m_method == QLatin1String("translateY")) {
        if (first)
            m_matrix = translation(0, first->y() - m_basePoint.y());
    } else if (m_method == QLatin1String("negTranslateY")) {
        if (first)
            m_matrix = translation(0, -(first->y() - m_basePoint.y()));
    } else if (m_method == QLatin1String("scale")) {
        if (first && second) {
            // Each axis scales by the current distance over the starting one. A base of (10, 0)
            // that is now (25, 5) gives sx = 2.5, while sy stays 1 because dividing by a base near
            // zero has no usable result.
            const double sx = std::abs(m_baseVector.x()) > 1e-6
                ? (second->x() - first->x()) / m_baseVector.x()
                : 1.0;
            const double sy = std::abs(m_baseVector.y()) > 1e-6
                ? (second->y() - first->y()) / m_baseVector.y()
                : 1.0;
            m_matrix = matrixScaleAt(float(sx), float(sy), float(first->x()), float(first->y()));
        }
    } else if (m_method == QLatin1String("concat") && m_center) {
        auto *a = qobject_cast<VxSVGDefineMatrix *>(m_center->findElement(parameter(0)));
        auto *b = qobject_cast<VxSVGDefineMatrix *>(m_center->findElement(parameter(1)));
        if (a && b) {
            a->evaluate();
            b->evaluate();
            // Matrix a acts first and b second, so swapping the parameters changes the result. In
            // a cycle, the define already being evaluated contributes its last stored matrix.
            m_matrix = a->matrix() * b->matrix();
        }
    }
    m_evaluating = false;
}

/*
 * Evaluates a yes-or-no condition from points or from a distance define and keeps the answer in a
 * flag that isSatisfied() returns. Because the flag is only as fresh as the last evaluate(), a
 * pass has to run after a change before the answer is read. References that cannot be resolved
 * leave the flag as it was, and it starts out true.
 */
#include "whiteboard/shapes/VxSVGDefineBool.h"

#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGDefineDis.h"
#include "whiteboard/shapes/VxSVGReferences.h"

#include <cmath>

VxSVGDefineBool::VxSVGDefineBool(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGDefineElement(center, item, element)
{
    if (m_method == QLatin1String("inSegment")) {
        readParameters(3);
    } else if (m_method == QLatin1String("satisfyRange")) {
        readParameters(3);
        readOptionalParameter(4, QStringLiteral("1"));
        readOptionalParameter(5, QStringLiteral("0"));
        readOptionalParameter(6, QStringLiteral("0"));
    }
    evaluate();
}

void VxSVGDefineBool::evaluate()
{
    if (!hasParameters(3))
        return;
    if (m_method == QLatin1String("inSegment")) {
        const auto p = resolveReferencePoint(m_center, parameter(0));
        const auto a = resolveReferencePoint(m_center, parameter(1));
        const auto b = resolveReferencePoint(m_center, parameter(2));
        if (!p || !a || !b)
            return;
        // t is where the third point lies on the way from the first (0) to the second (1): with 0,
        // 10 and 4 on x, t is 0.4 and passes, while either end fails. One axis decides, y only
        // when the x span is nearly zero, and the distance from the line is not measured.
        const float ax = float(a->x() - p->x());
        const float ay = float(a->y() - p->y());
        float t;
        if (std::abs(ax) > 1e-6f)
            t = float(b->x() - p->x()) / ax;
        else if (ay != 0.0f)
            t = float(b->y() - p->y()) / ay;
        else
            t = 0.0f; // A on P: nothing lies between them
        m_flag = t > 0 && t < 1;
    } else if (m_method == QLatin1String("satisfyRange")) {
        auto *distance = qobject_cast<VxSVGDefineDis *>(
            m_center ? m_center->findElement(parameter(0)) : nullptr);
        const std::optional<float> low = referenceNumber(m_center, parameter(1));
        const std::optional<float> high = referenceNumber(m_center, parameter(2));
        if (!distance || !low || !high)
            return;
        const float v = distance->value();
        // The direction test is on unless the template says otherwise, since the default is "1".
        if (parameter(3) == QLatin1String("1") && !distance->isSatisfied()) {
            m_flag = false;
            return;
        }
        // Both limits are shifted and inclusive: 10 to 50 with shifts 5 and -5 accepts 15 to 45.
        if (*low + parameter(4).toFloat() > v) {
            m_flag = false;
            return;
        }
        m_flag = v <= *high + parameter(5).toFloat();
    }
}

bool VxSVGDefineBool::isSatisfied()
{
    return m_flag;
}

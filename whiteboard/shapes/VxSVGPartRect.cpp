/*
 * Fixes the rectangle at construction from four number attributes; each buildPath call wraps that
 * same rectangle in a new path and passes it to replaceOutline.
 */
#include "whiteboard/shapes/VxSVGPartRect.h"

VxSVGPartRect::VxSVGPartRect(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGPartElement(center, item, element)
    , m_rect(numberAttribute(element, QStringLiteral("x")),
          numberAttribute(element, QStringLiteral("y")),
          numberAttribute(element, QStringLiteral("width")),
          numberAttribute(element, QStringLiteral("height")))
{ }

QPainterPath *VxSVGPartRect::buildPath(const QMatrix &)
{
    QPainterPath path;
    path.addRect(m_rect);
    return replaceOutline(path);
}

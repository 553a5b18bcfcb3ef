#pragma once

#include "whiteboard/shapes/VxSVGPartElement.h"

#include <QRectF>

// A `rect` part. It has no point list and does not move with translate.
class VxSVGPartRect : public VxSVGPartElement
{
    Q_OBJECT
public:
    VxSVGPartRect(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    // The rectangle; the matrix is not applied.
    QPainterPath *buildPath(const QMatrix &matrix) override;

    QRectF rect() const { return m_rect; }

private:
    QRectF m_rect;
};

#pragma once

#include "whiteboard/shapes/VxSVGPartPolyline.h"

// A `polygon` part: a polyline with a line back to its first point. It answers no "Points", so
// references to its points find an empty list.
class VxSVGPartPolygon : public VxSVGPartPolyline
{
    Q_OBJECT
public:
    VxSVGPartPolygon(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    QPainterPath *buildPath(const QMatrix &matrix) override;
};

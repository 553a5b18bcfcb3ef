#pragma once

#include "whiteboard/shapes/VxSVGPartElement.h"

// A `circle` part: "Point" is its centre, "Radius" its radius.
class VxSVGPartCircle : public VxSVGPartElement
{
    Q_OBJECT
public:
    VxSVGPartCircle(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    void translate(QPointF offset) override;
    // The circle about the centre; the matrix is not applied.
    QPainterPath *buildPath(const QMatrix &matrix) override;

    float radius() const { return m_radius; }
    void setRadius(float radius) { m_radius = radius; }
    QPointF centre() const { return m_centre; }

private:
    float m_radius;
    QPointF m_centre;
};

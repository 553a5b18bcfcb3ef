#pragma once

#include "whiteboard/shapes/VxSVGDefineElement.h"

#include <QPointF>

// A circle of the template: from its "cx", "cy", "r" attributes, or through a point about a
// centre ("twoPoint"). As a drag constraint it keeps a handle on the circle.
class VxSVGDefineCircle : public VxSVGDefineElement
{
    Q_OBJECT
public:
    VxSVGDefineCircle(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    void evaluate() override;
    void translate(QPointF offset) override;
    QPointF constrain(QPointF current, QPointF target) override;

    QPointF centre() const { return m_centre; }
    float radius() const { return m_radius; }

private:
    float m_radius = 0.0f;
    QPointF m_centre;
};

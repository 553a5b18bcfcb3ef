#pragma once

#include "whiteboard/shapes/VxSVGDefineElement.h"

#include <QPointF>

// A point of the template computed from other elements ("null", "oneOf", "middle",
// "getCenter", "onCircle", the intersections, the distance forms, "rotate", "angleMidPoint").
// A point that follows a path point ("oneOf" "A:n") or a circle centre ("getCenter") writes
// itself back there when it is moved.
class VxSVGDefinePoint : public VxSVGDefineElement
{
    Q_OBJECT
public:
    VxSVGDefinePoint(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    void evaluate() override;
    void assignFrom(VxSVGElement *other) override;
    void translate(QPointF offset) override;
    void setPara(const QString &key, const QVariant &value) override;

    QPointF point() const { return m_point; }

private:
    // Computes the method into the point; a method without a solution keeps the point.
    void compute();
    void computeAngleMidPoint(const QStringList &paras);
    void writeBack();

    QPointF m_point;
};

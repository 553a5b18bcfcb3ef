#pragma once

#include "whiteboard/shapes/VxSVGDefineElement.h"

#include <QPointF>

// A number of the template, a length or an angle, in single precision: the distance of a point
// from a line ("vertDis", which also remembers on which side the point started), between two
// points ("twoPoint", which remembers their direction), a circle part's radius, the larger or
// smaller of two distances, a multiple of one, or a line's angle ("angleOfLine").
class VxSVGDefineDis : public VxSVGDefineElement
{
    Q_OBJECT
public:
    VxSVGDefineDis(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    void evaluate() override;
    void assignFrom(VxSVGElement *other) override;
    // "Side" and "Init" take the current side (and far point) as the new reference.
    void setPara(const QString &key, const QVariant &value) override;
    bool isSatisfied() override;

    float value() const { return m_value; }
    float side() const { return m_side; }

private:
    void computeFarPoint();

    float m_value = 0.0f;
    float m_side = 0.0f;
    float m_initialSide = 0.0f;
    QPointF m_farPoint;
    float m_baseAngle = 0.0f;
};

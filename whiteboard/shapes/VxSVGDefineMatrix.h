#pragma once

#include "whiteboard/shapes/VxSVGDefineElement.h"

#include <QMatrix>
#include <QPointF>

// An affine matrix that follows points from where they were at creation: a rotation about a
// centre ("rotate"), a translation ("translate", "translateY", "negTranslateY"), a scaling
// about a centre ("scale"), or two matrix defines one after the other ("concat"). The editor
// action "transform" hands it to parts.
class VxSVGDefineMatrix : public VxSVGDefineElement
{
    Q_OBJECT
public:
    VxSVGDefineMatrix(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    void evaluate() override;

    QMatrix matrix() const { return m_matrix; }

private:
    QMatrix m_matrix;
    QPointF m_basePoint;
    QPointF m_baseVector;
    float m_baseAngle = 0.0f;
    // Set while evaluating, so a "concat" that reaches itself stops instead of recursing.
    bool m_evaluating = false;
};

#pragma once

#include "whiteboard/shapes/VxSVGPartElement.h"

// An `ellipse` part: "Point" is its centre; the radius actions set rx and ry directly.
class VxSVGPartEllipse : public VxSVGPartElement
{
    Q_OBJECT
public:
    VxSVGPartEllipse(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    void translate(QPointF offset) override;
    // The ellipse about the centre; the matrix is not applied.
    QPainterPath *buildPath(const QMatrix &matrix) override;

    float rx() const { return m_rx; }
    float ry() const { return m_ry; }
    void setRx(float rx) { m_rx = rx; }
    void setRy(float ry) { m_ry = ry; }
    QPointF centre() const { return m_centre; }

private:
    float m_rx;
    float m_ry;
    QPointF m_centre;
};

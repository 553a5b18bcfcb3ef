#pragma once

#include "whiteboard/shapes/VxSVGPartElement.h"

#include <QVector>

// A `line` part: its two points ("x1", "y1") and ("x2", "y2") as a point list.
class VxSVGPartSingleline : public VxSVGPartElement
{
    Q_OBJECT
public:
    VxSVGPartSingleline(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    QPainterPath *buildPath(const QMatrix &matrix) override;

    const QVector<QPointF> &points() const { return m_points; }

private:
    QVector<QPointF> m_points;
};

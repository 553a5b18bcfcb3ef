#pragma once

#include "whiteboard/shapes/VxSVGPartElement.h"

#include <QVector>

// A `polyline` part: the points of its "points" attribute, joined by lines.
class VxSVGPartPolyline : public VxSVGPartElement
{
    Q_OBJECT
public:
    VxSVGPartPolyline(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    // Empty with fewer than two points; else lines through the points under matrix.
    QPainterPath *buildPath(const QMatrix &matrix) override;

    const QVector<QPointF> &points() const { return m_points; }

    // "x,y x,y ...": pieces separated by blanks; empty pieces and pieces that are not two
    // numbers joined by a comma are skipped.
    static QVector<QPointF> readPoints(const QString &text);

protected:
    QPainterPath openOutline(const QMatrix &matrix) const;

    QVector<QPointF> m_points;
};

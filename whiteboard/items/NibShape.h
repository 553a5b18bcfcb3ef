#pragma once

#include "whiteboard/items/VxPathSectionPara.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QVector>

// A nib shape analysed for the outline generator: its simplified path, the centre and bounds of
// that path, its polygon and the tangent vertices of the 80 direction sectors. None of these
// depends on the size the shape stands for (the generator scales the shape to each band's width),
// so one analysis serves every width. Analysing costs about half a millisecond, so it is done once
// per shape (NibShapeCache) and shared. Nothing changes after construction and no accessor fills a
// cache of its own, so one instance may be read from any number of threads at once.
class NibShape
{
public:
    explicit NibShape(const QPainterPath &path);

    const QPainterPath &path() const { return m_path; }
    QPointF centre() const { return m_centre; }
    QRectF bounds() const { return m_bounds; }
    const QVector<VxPathSectionPara> &sectors() const { return m_sectors; }
    const QVector<QPointF> &polygon() const { return m_polygon; }

private:
    void analyse();

    QPainterPath m_path;
    QPointF m_centre;
    QRectF m_bounds;
    QVector<VxPathSectionPara> m_sectors;
    QVector<QPointF> m_polygon;
};

#pragma once

#include "whiteboard/shapes/VxSVGDefineElement.h"

#include <QPointF>

// A line through two points ("lineWithTwoPt"), or through a point parallel to another line
// ("lineWithPointAndDirection"). As a drag constraint it keeps a handle on the parallel through
// the handle.
class VxSVGDefineLine : public VxSVGDefineElement
{
    Q_OBJECT
public:
    VxSVGDefineLine(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    void evaluate() override;
    void translate(QPointF offset) override;
    QPointF constrain(QPointF current, QPointF target) override;

    QPointF start() const { return m_start; }
    QPointF end() const { return m_end; }

    // The end of the line through p parallel to the line from start to end.
    static QPointF parallelEnd(QPointF p, QPointF start, QPointF end);

private:
    QPointF m_start;
    QPointF m_end;
};

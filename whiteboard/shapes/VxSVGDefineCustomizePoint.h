#pragma once

#include "whiteboard/shapes/VxSVGDefineElement.h"

#include <QPointF>

// A free point that only the outside sets; used as a handle it never moves.
class VxSVGDefineCustomizePoint : public VxSVGDefineElement
{
    Q_OBJECT
public:
    VxSVGDefineCustomizePoint(
        VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    QPointF dragTo(QPointF target) override;

private:
    QPointF m_point;
};

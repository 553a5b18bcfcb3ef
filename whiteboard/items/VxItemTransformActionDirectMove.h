#pragma once

#include "whiteboard/items/VxItemTransformAction.h"

#include <QMatrix>
#include <QPainterPath>
#include <QRectF>

// Dragging an item that is not selected.
class VxItemTransformActionDirectMove : public VxItemTransformAction
{
public:
    explicit VxItemTransformActionDirectMove(VxPrimitiveItem *item);

    void performTouchStart(QPointF p, QVariantMap params) override;
    void performTouchMove(QPointF p, QVariantMap params) override;
    QVariant property(const QString &name) override;
    // Puts the item back exactly where the drag began: its graphics matrix, stored matrix, box and
    // cover together, since the move went into all of them.
    void rollBack() override;
    QString className() override;
    void setHandler(int handler) override;

private:
    QMatrix m_startMatrix;
    QMatrix m_startStoredMatrix;
    QRectF m_startBox;
    QPainterPath m_startCoverPath;
};

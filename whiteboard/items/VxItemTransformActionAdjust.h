/*
 * Declares the drag that edits a single point-valued parameter of an item, chosen by name when the
 * action is made.
 */
#pragma once

#include "whiteboard/items/VxItemTransformAction.h"

// Dragging a named adjust point of a shape.
class VxItemTransformActionAdjust : public VxItemTransformAction
{
public:
    VxItemTransformActionAdjust(VxPrimitiveItem *item, const QString &adjustType);

    void performTouchStart(QPointF p, QVariantMap params) override;
    void performTouchMove(QPointF p, QVariantMap params) override;
    void performTouchEnd(QPointF p, QVariantMap params) override;
    QVariant property(const QString &name) override;
    void rollBack() override;
    QString className() override;
    int getHandle() override;
    void setHandler(int handler) override;

private:
    // Names the item parameter that is read and written, and also serves as a key in the command
    // map.
    QString m_adjustType;
    int m_handler = 0;
};

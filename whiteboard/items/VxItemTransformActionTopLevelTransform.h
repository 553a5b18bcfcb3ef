/*
 * Declares the drag that works through an item's selection frame, used both by the item under the
 * finger and by the selected items that follow it.
 */
#pragma once

#include "whiteboard/items/VxItemTransformAction.h"

#include <QSize>

// A drag through a selected item's frame: handler 0 moves, 1-8 resize, 9 rotates.
class VxItemTransformActionTopLevelTransform : public VxItemTransformAction
{
public:
    VxItemTransformActionTopLevelTransform(VxPrimitiveItem *item, int handler);

    void performTouchStart(QPointF p, QVariantMap params) override;
    void performTouchMove(QPointF p, QVariantMap params) override;
    void performTouchEnd(QPointF p, QVariantMap params) override;
    QVariant property(const QString &name) override;
    QString className() override;
    void transformStart(VxItemTransformAction *leader) override;
    void transformMove(VxItemTransformAction *leader) override;
    void transformEnd(VxItemTransformAction *leader) override;
    int getHandle() override;
    void setHandler(int handler) override;

private:
    // phrase names the touch phase to replay; takeHandler replaces m_handler with the leader's.
    void replay(VxItemTransformAction *leader, const char *phrase, bool takeHandler);

    // Decides which frame operation a move calls and which keys the command map gets. A follower
    // overwrites it when the leader starts.
    int m_handler = 0;
    bool m_keepRatio = false;
    QSize m_sizeMin;
    QSize m_sizeMax;
};

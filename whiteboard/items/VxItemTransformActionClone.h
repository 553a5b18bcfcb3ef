#pragma once

#include "whiteboard/items/VxItemTransformAction.h"

#include <QMatrix>

// Dragging a copy off an item whose "InfiniteClone" is set: past 10 units of travel a clone is
// added to the scene and follows the finger while the source stays.
class VxItemTransformActionClone : public VxItemTransformAction
{
public:
    explicit VxItemTransformActionClone(VxPrimitiveItem *item);

    void performTouchStart(QPointF p, QVariantMap params) override;
    void performTouchMove(QPointF p, QVariantMap params) override;
    QVariant property(const QString &name) override;
    // Takes the clone out of the scene and deletes it: nobody else holds it yet.
    void rollBack() override;
    QString className() override;
    void transformStart(VxItemTransformAction *leader) override;
    // Followers clone themselves with the leader and move their clones by the leader's steps.
    void transformMove(VxItemTransformAction *leader) override;
    void setHandler(int handler) override;

    VxPrimitiveItem *clone() const { return m_clone; }

private:
    void makeClone();

    QMatrix m_matrixCloned;
    VxPrimitiveItem *m_clone = nullptr;
};

#pragma once

#include "whiteboard/core/VxCommand.h"

#include <QPointer>
#include <QString>
#include <QVector>

class QGraphicsItem;
class VxPrimitiveItem;
class VxSlideScene;

// Restacks items: to the top, one step up, one step down or to the bottom. Each execute first
// notes the item just above every moving item, which undo puts it back below.
class VxCommandItemsZOrder : public VxCommand
{
public:
    VxCommandItemsZOrder(VxSlideScene *scene, QVector<VxPrimitiveItem *> items, QString orderId);
    ~VxCommandItemsZOrder() override;

    void execute() override;
    void undo() override;
    void redo() override;

    // The graphics item stacked just above the given one among the visible top-level items.
    QGraphicsItem *getUperItem(QGraphicsItem *item);

private:
    bool isMoving(QGraphicsItem *graphicsItem) const;
    void takeSnapshot();

    QPointer<VxSlideScene> scene;
    QString orderId;
    QVector<VxPrimitiveItem *> ordered;
    QVector<QGraphicsItem *> aboveSnapshot;
};

#pragma once

#include "whiteboard/core/VxCommand.h"

#include <QPointer>
#include <QVector>

class QGraphicsItem;
class VxPrimitiveItem;
class VxSlideScene;

// Takes items out of their slide, remembering for each the item stacked just above it so that
// undo puts it back in its place. While executed (on the undo stack) the items are out of the
// scene and this command owns them.
class VxCommandItemsDelete : public VxCommand
{
public:
    VxCommandItemsDelete(VxSlideScene *scene, QVector<VxPrimitiveItem *> items);
    ~VxCommandItemsDelete() override;

    void execute() override;
    void undo() override;
    void redo() override;

    QVector<VxPrimitiveItem *> deletedItems() const { return items; }

private:
    QPointer<VxSlideScene> scene;
    QVector<VxPrimitiveItem *> items;
    QVector<QGraphicsItem *> aboveItems;
    bool m_executed = false;
};

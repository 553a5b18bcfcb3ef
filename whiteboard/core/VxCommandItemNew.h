#pragma once

#include "whiteboard/core/VxCommand.h"

#include <QPointer>

class VxPrimitiveItem;
class VxSlideScene;

// Records a newly drawn item on its slide. While undone (on the redo stack) the item is out of
// the scene and this command owns it; before the push it is still the caller's.
class VxCommandItemNew : public VxCommand
{
public:
    // Gives the item a new unique "ID" at once.
    VxCommandItemNew(VxSlideScene *scene, VxPrimitiveItem *item);
    ~VxCommandItemNew() override;

    void execute() override;
    void undo() override;
    void redo() override;
    bool onlyAddsItems() const override;

private:
    QPointer<VxSlideScene> scene;
    VxPrimitiveItem *item = nullptr;
    bool m_undone = false;
};

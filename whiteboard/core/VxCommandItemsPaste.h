#pragma once

#include "whiteboard/core/VxCommand.h"

#include <QPointer>
#include <QVector>

class VxPrimitiveItem;
class VxSlideScene;

// Records pasted clones and selects them. While undone the clones are out of the scene and this
// command owns them.
class VxCommandItemsPaste : public VxCommand
{
public:
    VxCommandItemsPaste(VxSlideScene *scene, QVector<VxPrimitiveItem *> items);
    ~VxCommandItemsPaste() override;

    void execute() override;
    void undo() override;
    // Adds the clones in the paste's own order, so redo stacks them as the paste did.
    void redo() override;

private:
    QVector<VxPrimitiveItem *> items;
    QPointer<VxSlideScene> scene;
    bool m_undone = false;
};

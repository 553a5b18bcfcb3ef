#pragma once

#include "whiteboard/core/VxCommand.h"

#include <QMatrix>
#include <QPointer>
#include <QVector>

class VxPrimitiveItem;
class VxSlideScene;

// Records the clones a clone drag made. While undone the clones are out of the scene and this
// command owns them.
class VxCommandItemsAddToSlide : public VxCommand
{
public:
    VxCommandItemsAddToSlide(VxSlideScene *scene, QVector<VxPrimitiveItem *> items, QMatrix unused);
    ~VxCommandItemsAddToSlide() override;

    void execute() override;
    void undo() override;
    void redo() override;

private:
    QPointer<VxSlideScene> scene;
    QVector<VxPrimitiveItem *> items;
    bool m_undone = false;
};

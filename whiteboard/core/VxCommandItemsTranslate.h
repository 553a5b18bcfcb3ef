#pragma once

#include "whiteboard/core/VxCommand.h"

#include <QPointer>
#include <QVector>

class VxPrimitiveItem;
class VxSlideScene;

// A move the drag has already shown: pushing changes nothing, redo moves again, undo moves back.
class VxCommandItemsTranslate : public VxCommand
{
public:
    VxCommandItemsTranslate(
        VxSlideScene *scene, QVector<VxPrimitiveItem *> items, float dx, float dy);
    ~VxCommandItemsTranslate() override;

    void execute() override;
    void undo() override;
    void redo() override;

private:
    QPointer<VxSlideScene> scene;
    QVector<VxPrimitiveItem *> items;
    float undoDx = 0;
    float undoDy = 0;
    float dx = 0;
    float dy = 0;
};

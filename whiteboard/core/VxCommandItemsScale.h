#pragma once

#include "whiteboard/core/VxCommand.h"

#include <QPointF>
#include <QPointer>
#include <QVector>

class VxPrimitiveItem;
class VxSlideScene;

// A scaling the drag has already shown, about one reference point per item.
class VxCommandItemsScale : public VxCommand
{
public:
    VxCommandItemsScale(VxSlideScene *scene, QVector<VxPrimitiveItem *> items,
        QVector<QPointF> references, float sx, float sy);
    ~VxCommandItemsScale() override;

    void undo() override;
    void redo() override;

private:
    QPointer<VxSlideScene> scene;
    QVector<VxPrimitiveItem *> items;
    QVector<QPointF> references;
    float sx = 1;
    float sy = 1;
    float undoSx = 1;
    float undoSy = 1;
};

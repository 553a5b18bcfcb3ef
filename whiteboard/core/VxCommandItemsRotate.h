#pragma once

#include "whiteboard/core/VxCommand.h"

#include <QPointF>
#include <QPointer>
#include <QVector>

class VxPrimitiveItem;
class VxSlideScene;

// A rotation the drag has already shown, about one reference point per item.
class VxCommandItemsRotate : public VxCommand
{
public:
    VxCommandItemsRotate(VxSlideScene *scene, QVector<VxPrimitiveItem *> items,
        QVector<QPointF> references, float angle);
    ~VxCommandItemsRotate() override;

    void execute() override;
    void undo() override;
    void redo() override;

private:
    void rotate(float radians);

    QPointer<VxSlideScene> scene;
    QVector<VxPrimitiveItem *> items;
    QVector<QPointF> references;
    float angle = 0;
    float undoAngle = 0;
};

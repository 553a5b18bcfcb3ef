#pragma once

#include "whiteboard/core/VxCommand.h"

#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVector>

class VxPrimitiveItem;
class VxSlideScene;

// An adjust-point drag: the first item's point named by key, from oldValue to newValue.
class VxCommandItemsAdjuster : public VxCommand
{
public:
    VxCommandItemsAdjuster(VxSlideScene *scene, QVector<VxPrimitiveItem *> items, QString key,
        QPointF oldValue, QPointF newValue);
    ~VxCommandItemsAdjuster() override;

    void execute() override;
    void undo() override;
    void redo() override;

private:
    QPointer<VxSlideScene> scene;
    QVector<VxPrimitiveItem *> items;
    QString key;
    QPointF oldValue;
    QPointF newValue;
};

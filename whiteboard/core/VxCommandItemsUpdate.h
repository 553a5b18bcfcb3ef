#pragma once

#include "whiteboard/core/VxCommand.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class VxPrimitiveItem;
class VxSlideScene;

// Writes new values of item parameters ({"ID": [ids], key: [one value per id]}; a shorter value
// list lends its last value to the remaining ids) and remembers, per id, the values it replaced.
class VxCommandItemsUpdate : public VxCommand
{
public:
    VxCommandItemsUpdate(VxSlideScene *scene, QVector<VxPrimitiveItem *> items, QVariantMap values);
    ~VxCommandItemsUpdate() override;

    void execute() override;
    void undo() override;
    void redo() override;

private:
    VxPrimitiveItem *itemOf(const QString &id) const;
    void write(bool recordOld);
    void writeOld();
    void repaint(const QRectF &area);
    void notify();

    QPointer<VxSlideScene> scene;
    QVariantMap newValues;
    QStringList keys;
    // id -> (key -> the value the execute replaced); only ids whose item was found.
    QMap<QString, QVariantMap> oldValues;
    QVector<VxPrimitiveItem *> items;
};

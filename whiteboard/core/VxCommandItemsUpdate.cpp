/*
 * Writes parameter values to items found by id and can put the former values back. Execute empties
 * the memory and records each value just before overwriting it; undo writes the recorded values,
 * and redo writes the new ones without recording. Undo and redo also signal the change through the
 * first item, which execute does not.
 */
#include "whiteboard/core/VxCommandItemsUpdate.h"

#include "whiteboard/core/CommandSupport.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/items/VxPrimitiveItem.h"

VxCommandItemsUpdate::VxCommandItemsUpdate(
    VxSlideScene *scene, QVector<VxPrimitiveItem *> items, QVariantMap values)
    : scene(scene)
    , newValues(std::move(values))
    , items(std::move(items))
{
    for (auto it = newValues.constBegin(); it != newValues.constEnd(); ++it) {
        // "ID" names the target items; it is not itself a parameter to write.
        if (it.key() != QLatin1String("ID"))
            keys.append(it.key());
    }
}

VxCommandItemsUpdate::~VxCommandItemsUpdate() = default;

VxPrimitiveItem *VxCommandItemsUpdate::itemOf(const QString &id) const
{
    for (VxPrimitiveItem *item : items) {
        if (item && item->getParameters(QStringLiteral("ID")).toString() == id)
            return item;
    }
    return nullptr;
}

void VxCommandItemsUpdate::write(bool recordOld)
{
    QRectF area;
    const QVariantList ids = newValues.value(QStringLiteral("ID")).toList();
    for (const QString &key : qAsConst(keys)) {
        const QVariantList values = newValues.value(key).toList();
        // A key with an empty list is skipped, which also keeps values.last() below from being
        // called on nothing.
        if (values.isEmpty())
            continue;
        for (int g = 0; g < ids.size(); ++g) {
            const QString id = ids.at(g).toString();
            VxPrimitiveItem *item = itemOf(id);
            if (!item)
                continue;
            // The box is joined in before and after the write, so the place the item leaves is
            // repainted as well as the one it takes.
            area |= CommandSupport::mappedBox(item);
            if (recordOld)
                oldValues[id].insert(key, item->getParameters(key));
            // With three ids and the values [1, 2], the third item gets 2.
            item->setParameters(key, g < values.size() ? values.at(g) : values.last());
            area |= CommandSupport::mappedBox(item);
        }
    }
    repaint(area);
}

void VxCommandItemsUpdate::writeOld()
{
    QRectF area;
    // Keys are written back in the same order in which write() applied them.
    for (const QString &key : qAsConst(keys)) {
        for (auto it = oldValues.constBegin(); it != oldValues.constEnd(); ++it) {
            if (!it.value().contains(key))
                continue;
            VxPrimitiveItem *item = itemOf(it.key());
            if (!item)
                continue;
            area |= CommandSupport::mappedBox(item);
            item->setParameters(key, it.value().value(key));
            area |= CommandSupport::mappedBox(item);
        }
    }
    repaint(area);
}

void VxCommandItemsUpdate::repaint(const QRectF &area)
{
    if (scene && !area.isEmpty())
        scene->updateRect(inflateRect(area, 100.0f));
}

void VxCommandItemsUpdate::notify()
{
    // The first item speaks for the whole command; keys a and b go out as "a:b".
    if (!items.isEmpty() && items.first())
        emit items.first()->sigalItemPropertyChange(keys.join(QLatin1Char(':')));
}

void VxCommandItemsUpdate::execute()
{
    oldValues.clear();
    write(true);
}

void VxCommandItemsUpdate::undo()
{
    writeOld();
    notify();
}

void VxCommandItemsUpdate::redo()
{
    write(false);
    notify();
}

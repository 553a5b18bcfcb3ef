/*
 * Keeps m_selected and each item's "State" in step as items enter and leave the selection. Adding
 * and removing touch just the items named, while setSelection() empties everything through
 * clearSelection(), fills the list again and refreshes the frames. Clearing also gathers the items
 * that answer "NeedDelete" for deleteEmptyItems(), which pushes, postpones or skips a delete
 * command according to the pump's phase.
 */
#include "whiteboard/items/VxSelectCenter.h"

#include "whiteboard/core/VxCommandItemsDelete.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxItem_Selection.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QCoreApplication>
#include <QPointer>
#include <utility>

VxSelectCenter::VxSelectCenter(VxSlideScene *scene)
    : m_scene(scene)
{ }

VxSelectCenter::~VxSelectCenter()
{
    // The member is emptied before the loop, so code reached from setParameters() already finds
    // nothing selected.
    for (VxPrimitiveItem *item : std::exchange(m_selected, {})) {
        if (item)
            item->setParameters(QStringLiteral("State"), 0);
    }
}

bool VxSelectCenter::addItems(QVector<VxPrimitiveItem *> items)
{
    bool added = false;
    for (VxPrimitiveItem *item : items) {
        // An item named twice in the list is selected once, because the first pass has already put
        // it in m_selected.
        if (!item || m_selected.contains(item))
            continue;
        if (item->getParameters(QStringLiteral("Delete")).toBool())
            continue;
        item->setParameters(QStringLiteral("State"), 1);
        m_selected.append(item);
        added = true;
    }
    return added;
}

// Unlike clearSelection(), this does not ask for "NeedDelete", so deselecting an empty text box
// here does not delete it.
bool VxSelectCenter::removeItems(QVector<VxPrimitiveItem *> items)
{
    bool removed = false;
    for (VxPrimitiveItem *item : items) {
        if (!item)
            continue;
        const int index = m_selected.indexOf(item);
        if (index < 0)
            continue;
        item->setParameters(QStringLiteral("State"), 0);
        m_selected.remove(index);
        removed = true;
    }
    return removed;
}

void VxSelectCenter::forgetItem(VxPrimitiveItem *item)
{
    m_selected.removeAll(item);
}

bool VxSelectCenter::clearSelection()
{
    const QVector<VxPrimitiveItem *> previous = std::exchange(m_selected, {});
    QVector<VxPrimitiveItem *> empty;
    for (VxPrimitiveItem *item : previous) {
        if (!item)
            continue;
        item->setParameters(QStringLiteral("State"), 0);
        item->prepareGeometryChange();
        if (item->getParameters(QStringLiteral("NeedDelete")).toBool())
            empty.append(item);
    }
    // The commands wait until the loop is over, when the whole previous selection has "State" 0,
    // so a delete never runs on a half-cleared selection.
    if (!empty.isEmpty())
        deleteEmptyItems(empty);
    return !previous.isEmpty();
}

void VxSelectCenter::deleteEmptyItems(const QVector<VxPrimitiveItem *> &items)
{
    if (!m_scene || !m_scene->presentation())
        return;
    VxCommandPump *pump = m_scene->presentation()->commandPump();
    for (VxPrimitiveItem *item : items) {
        const QVector<VxPrimitiveItem *> one { item };
        switch (pump->phase()) {
        case VxCommandPump::Phase::Idle:
            pump->push(new VxCommandItemsDelete(m_scene, one));
            break;
        case VxCommandPump::Phase::Pushing: {
            // Inside another command's execute: its step must land first, so the clean-up waits
            // for the push to complete (and checks that the item is still there to delete).
            QPointer<VxSlideScene> scene = m_scene;
            QPointer<QObject> guard = item->asObject();
            // item is a raw pointer, so guard must be tested before it is used. An item selected
            // again in the meantime has "State" 1 and is kept.
            pump->afterPush([scene, guard, item, pump]() {
                if (scene && guard && item->scene() == scene
                    && item->getParameters(QStringLiteral("State")).toInt() == 0)
                    pump->push(new VxCommandItemsDelete(scene, { item }));
            });
            break;
        }
        case VxCommandPump::Phase::Undoing:
        case VxCommandPump::Phase::Redoing:
            // A push now would drop the redo history; the item goes at its next deselection.
            break;
        }
    }
}

bool VxSelectCenter::setSelection(QVector<VxPrimitiveItem *> items)
{
    // Choosing the one item already selected must not reach clearSelection(), which would delete
    // it if it answers "NeedDelete". Here false means nothing changed; at the end it means the old
    // selection is gone and nothing replaced it.
    if (items.size() == 1 && m_selected.size() == 1 && items.first() == m_selected.first())
        return false;
    clearSelection();
    bool selected = false;
    for (VxPrimitiveItem *item : items) {
        if (!item || m_selected.contains(item))
            continue;
        if (item->getParameters(QStringLiteral("Delete")).toBool())
            continue;
        m_selected.append(item);
        item->setParameters(QStringLiteral("State"), 1);
        item->prepareGeometryChange();
        selected = true;
    }
    refreshSelectionFrames();
    return selected;
}

void VxSelectCenter::refreshSelectionFrames()
{
    for (VxPrimitiveItem *item : m_selected) {
        if (item)
            item->itemSelection()->refresh();
    }
}

void VxSelectCenter::paintSelectionFrames(QPainter *painter)
{
    // Two or more selected items leave "showMenuButton" false, none or one leaves it true. The
    // property belongs to the application, so the selection painted last decides it.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->setProperty("showMenuButton", true);
        if (m_selected.size() > 1)
            app->setProperty("showMenuButton", false);
    }
    for (VxPrimitiveItem *item : m_selected) {
        if (item)
            item->paintSelection(painter);
    }
}

// The annotation window's item actions: their menu and shortcuts, which of them apply to the
// selection, the item menu beside a selected item, delete, z-order, the clipboard and the
// property setters. Every change to the whiteboard items is one command on the document's pump.
#include "annotation/DiagramScene.h"
#include "annotation/MenuStyle.h"
#include "annotation/PaintForm.h"
#include "platform/Log.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/items/VxPrimitiveItem.h"
#include "widgets/ButtonPictures.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>
#include <QUndoStack>

// Makes the actions and the item menu. The undo stack must exist before this runs, since it
// supplies two of the actions. Each action is a child of the window and is freed with it. Nothing
// is put on the canvas here; UpdateActions does that.
void PaintForm::createItemActions()
{
    const auto action = [this](const QString &text, const char *picture, auto slot) {
        auto *made = new QAction(
            ButtonPictures::icon(QLatin1String("BMP/PreviewWnd/") + QLatin1String(picture)), text,
            this);
        connect(made, &QAction::triggered, this, slot);
        return made;
    };
    bringToFrontAction
        = action(tr("Bring to Front"), "BringToFront_up.png", &PaintForm::bringToFront);
    sendToBackAction = action(tr("Send to Back"), "SendToBack_up.png", &PaintForm::sendToBack);
    bringForwardAction
        = action(tr("Bring Forward"), "BringToForward_up.png", &PaintForm::bringToFrontForward);
    sendBackwardAction
        = action(tr("Send Backward"), "SendToBackward_up.png", &PaintForm::sendToBackBackward);
    deleteAction = action(tr("Delete"), "Delete_up.png", &PaintForm::deleteItem);
    deleteAction->setShortcut(QKeySequence::Delete);
    // The undo stack makes these two actions itself and keeps their enabled state in step with
    // what can be undone or redone, so UpdateActions leaves them alone.
    undoAction = undoStack->createUndoAction(this, tr("Undo"));
    undoAction->setShortcuts(QKeySequence::Undo);
    redoAction = undoStack->createRedoAction(this, tr("Redo"));
    redoAction->setShortcuts(QKeySequence::Redo);
    duplicateAction = action(tr("Duplicate"), "Clone_up.png", &PaintForm::CloneItem);
    duplicateAction->setShortcut(QKeySequence(tr("Ctrl+D")));
    cutAction = action(tr("Cut"), "Cut_up.png", &PaintForm::CutItem);
    cutAction->setShortcut(QKeySequence(tr("Ctrl+X")));
    copyAction = action(tr("Copy"), "Copy_up.png", &PaintForm::CopyItem);
    copyAction->setShortcut(QKeySequence(tr("Ctrl+C")));
    pasteAction = action(tr("Paste"), "Paste_up.png", &PaintForm::PasteItem);
    pasteAction->setShortcut(QKeySequence(tr("Ctrl+V")));
    selectAllAction = action(tr("Select All"), "SelectAll_up.png", &PaintForm::SelectAllItem);
    selectAllAction->setShortcut(QKeySequence(tr("Ctrl+A")));
    clearAllAction = action(tr("Clear All"), "ClearAll_up.png", &PaintForm::ClearAllItem);

    // UpdateActions reads this menu to decide what goes on the canvas, so an entry added here also
    // gets its shortcut there whenever it is enabled.
    itemMenu = new QMenu(this);
    itemMenu->setStyleSheet(blackMenuStyle());
    itemMenu->addAction(duplicateAction);
    itemMenu->addAction(cutAction);
    itemMenu->addAction(copyAction);
    itemMenu->addAction(pasteAction);
    itemMenu->addSeparator();
    itemMenu->addAction(deleteAction);
    itemMenu->addSeparator();
    itemMenu->addAction(bringToFrontAction);
    itemMenu->addAction(sendToBackAction);
    itemMenu->addAction(bringForwardAction);
    itemMenu->addAction(sendBackwardAction);
    connect(itemMenu, &QMenu::aboutToShow, this, &PaintForm::itemMenuAboutToShow);
    connect(itemMenu, &QMenu::aboutToHide, this, &PaintForm::itemMenuAboutToHide);
    itemMenu->hide();
    // The default runner blocks in exec until the menu closes.
    itemMenuRunner = [](QMenu *menu, QPoint globalPos) {
        menu->move(globalPos);
        menu->exec(globalPos);
    };
}

void PaintForm::setItemMenuRunner(ItemMenuRunner runner)
{
    itemMenuRunner = std::move(runner);
}

// Sets the enabled states first, because the loop over the menu below picks actions by them. Paste
// is not switched here. With nothing selected the eight item actions are off, so of the menu only
// Paste reaches the canvas, joined by Select All.
void PaintForm::UpdateActions()
{
    const bool selected = scene && !scene->selectedItemList().isEmpty();
    for (QAction *action : { duplicateAction, cutAction, copyAction, deleteAction,
             bringToFrontAction, sendToBackAction, bringForwardAction, sendBackwardAction })
        action->setEnabled(selected);
    selectAllAction->setEnabled(!selected);
    clearAllAction->setEnabled(!selected);
    if (!canvas)
        return;
    // Everything is taken off before the current set is added, so an action that no longer applies
    // does not keep its shortcut. The loop walks the list that actions() returned, which removal
    // does not change.
    for (QAction *action : canvas->actions())
        canvas->removeAction(action);
    for (QAction *action : itemMenu->actions()) {
        if (action->isEnabled() && !action->isSeparator())
            canvas->addAction(action);
    }
    canvas->addAction(selectAllAction);
}

// Opens the menu 50 ms later, outside the caller's own event handling. The list and rectangle are
// captured by value, the canvas is checked again when the timer fires, and the timer is dropped if
// the window is destroyed first. The item pointers are not followed, only tested for an empty
// list.
void PaintForm::slot_ShowItemsMenu(QVector<VxPrimitiveItem *> items, QRectF rect)
{
    QTimer::singleShot(50, this, [this, items, rect]() {
        if (items.isEmpty() || !canvas)
            return;
        // The rectangle is taken in canvas coordinates, and the menu opens 20 below its top left
        // corner. Fractions are cut off: a corner at (100.6, 50.5) gives (100, 70) before mapping
        // to the screen.
        const QPoint at = canvas->mapToGlobal(QPoint(int(rect.x()), int(rect.y() + 20)));
        if (itemMenuRunner)
            itemMenuRunner(itemMenu, at);
    });
}

void PaintForm::itemMenuAboutToShow()
{
    deleteAction->setEnabled(scene && !scene->selectedItemList().isEmpty());
}

void PaintForm::itemMenuAboutToHide()
{
    // Delete is left enabled whatever the selection is; deleteItem does nothing without one.
    deleteAction->setEnabled(true);
}

void PaintForm::deleteItem()
{
    if (scene && !scene->selectedItemList().isEmpty())
        scene->deleteSelectedItems();
}

// Erases through the selection, because deleteItem acts on what is selected. An item that
// engineItem does not recognise is left alone.
void PaintForm::EraseItem(QGraphicsItem *item)
{
    VxPrimitiveItem *engineItem = VxSlideScene::engineItem(item);
    if (!scene || !engineItem)
        return;
    scene->selectItems({ engineItem });
    deleteItem();
}

// Common path of the four z-order slots. The selection is noted before the order changes and set
// again afterwards, so the same items stay selected and the user can repeat the step.
void PaintForm::reorderSelection(const QString &order)
{
    if (!scene)
        return;
    const QVector<VxPrimitiveItem *> selected = scene->selectedItemList();
    if (selected.isEmpty())
        return;
    scene->setItemsZOrder(order);
    scene->selectItems(selected);
    scene->update();
    update();
}

void PaintForm::bringToFront()
{
    reorderSelection(QStringLiteral("ID_ZT_ITEM_EDIT_ZORDER_TOP"));
}

void PaintForm::sendToBack()
{
    reorderSelection(QStringLiteral("ID_ZT_ITEM_EDIT_ZORDER_BOTTOM"));
}

void PaintForm::bringToFrontForward()
{
    reorderSelection(QStringLiteral("ID_ZT_ITEM_EDIT_ZORDER_PRE"));
}

void PaintForm::sendToBackBackward()
{
    reorderSelection(QStringLiteral("ID_ZT_ITEM_EDIT_ZORDER_NEXT"));
}

void PaintForm::CopyItem()
{
    // The flag is set only when copyItems reports success; a failed copy leaves it as it was.
    if (scene && !scene->selectedItemList().isEmpty() && scene->copyItems())
        copiedFlag = true;
}

void PaintForm::CutItem()
{
    if (!scene)
        return;
    // The slide has no cut of its own: what may be cut is selected, copied, then deleted as one
    // undo step.
    QVector<VxPrimitiveItem *> cuttable;
    // Items that do not allow cutting stay on the slide. With three selected and one refusing, two
    // are cut.
    for (VxPrimitiveItem *item : scene->selectedItemList()) {
        if (item && item->permission(QStringLiteral("AllowCut")))
            cuttable.append(item);
    }
    // Returning before selectItems leaves the user's selection as it was when nothing may be cut.
    if (cuttable.isEmpty())
        return;
    scene->selectItems(cuttable);
    scene->copyItems();
    scene->deleteSelectedItems();
}

void PaintForm::PasteItem()
{
    // The slide reads the clipboard once, and only a text no longer than any copy of items can be.
    if (scene)
        scene->paste();
    copiedFlag = false;
}

// Duplicates by way of the clipboard, so a copy made earlier is replaced, and copiedFlag ends
// false because PasteItem clears it.
void PaintForm::CloneItem()
{
    CopyItem();
    PasteItem();
}

void PaintForm::SelectAllItem()
{
    if (!scene || scene->items().isEmpty())
        return;
    scene->selectItems(scene->allItems());
}

// Builds one map of parallel lists, where position i in each list belongs to the item at position
// i under "ID". For two items a and b and a Width of 4 it holds ID [a, b] and Width [4, 4].
void PaintForm::updateSelectedItems(const QVariantMap &valueByKey)
{
    if (!scene)
        return;
    const QVector<VxPrimitiveItem *> selected = scene->selectedItemList();
    if (selected.isEmpty())
        return;
    QVariantList ids;
    for (VxPrimitiveItem *item : selected)
        ids.append(item->getParameters(QStringLiteral("ID")));
    QVariantMap changes;
    changes.insert(QStringLiteral("ID"), ids);
    // A key "ID" in valueByKey would replace the list of ids, so callers must not pass one.
    for (auto it = valueByKey.cbegin(); it != valueByKey.cend(); ++it)
        changes.insert(it.key(), QVector<QVariant>(ids.size(), it.value()).toList());
    scene->updateItems(selected, changes);
}

void PaintForm::setItemColor(QColor color)
{
    // name() gives the form #rrggbb, so the colour's alpha is dropped: half-transparent red
    // becomes #ff0000. Each selected item is sent all three keys, whatever its kind.
    const QString name = color.name();
    updateSelectedItems({ { QStringLiteral("Color"), name }, { QStringLiteral("LineColor"), name },
        { QStringLiteral("font_color"), name } });
}

void PaintForm::setItemWidth(int width)
{
    updateSelectedItems({ { QStringLiteral("Width"), width } });
}

void PaintForm::setItemFont(QFont font, int size)
{
    // Only the family is taken from the font; its weight, its slant and its own size are ignored
    // in favour of the size argument.
    updateSelectedItems({ { QStringLiteral("font_size"), size },
        { QStringLiteral("font_family"), font.family() } });
}

void PaintForm::setItemTransparency(double)
{
    // Nothing of an item follows the palette's transparency yet; the selection is only read.
    if (scene)
        scene->selectedItemList();
}

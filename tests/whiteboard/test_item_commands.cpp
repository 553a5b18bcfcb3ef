// Undoable item commands: execute, undo and redo put the drawing back exactly, stacking included.
#include "WhiteboardTestItems.h"
#include "whiteboard/core/VxCommandItemsAddToSlide.h"
#include "whiteboard/core/VxCommandItemsPaste.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/ItemIdGenerator.h"

#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Puts a scene and a presentation together, pushes editing commands through the presentation's
// pump and checks the drawing after the push, after undo and after redo. Some tests call the
// scene, which pushes the command itself; others build a command and push it directly. Stacking is
// compared as a word of letters read from the top down, geometry as boxes and angles. Table tests
// end a case with an undo, so the next one starts from the same drawing.
class CommandTest : public ::testing::Test
{
protected:
    CommandTest()
        : scene(new VxSlideScene)
    {
        scene->setPresentation(&presentation);
    }

    // Items a (bottom) .. e (top), each recorded with its own undo step.
    QVector<ContentItem *> addItems(int count)
    {
        QVector<ContentItem *> made;
        for (int i = 0; i < count; ++i) {
            // Item i covers x from 10*i to 10*i + 10, so item 1 has the box (10, 0, 10, 10).
            // Neighbours touch but do not overlap.
            auto *item = new ContentItem(QRectF(10 * i, 0, 10, 10));
            scene->addSlideItem(item, true);
            made.append(item);
        }
        return made;
    }

    // Names of the engine items from the top down.
    QString stacking(const QVector<ContentItem *> &items)
    {
        QString order;
        // The letter comes from the item's index in the given list: index 0 gives 'a', index 4
        // gives 'e'. The cast takes it for granted that the scene holds nothing but ContentItem
        // objects, and an item outside the list would show as the character before 'a'.
        for (QGraphicsItem *graphicsItem : scene->getTopQItems(true))
            order += QChar('a' + items.indexOf(static_cast<ContentItem *>(graphicsItem)));
        return order;
    }

    VxCommandPump *pump() { return presentation.commandPump(); }

    VxPresentation presentation;
    VxSlideScene *scene;
};

} // namespace

TEST_F(CommandTest, NewItemUndoRedo)
{
    auto *item = new ContentItem(QRectF(0, 0, 10, 10));
    scene->addDrawingItem(item);
    // A marker value: it tells an item left in place, which keeps 3, from one inserted anew, which
    // gets 0 in the redo below.
    item->setZValue(3);
    // Drawn before recording, so a greater id on the item proves that addSlideItem gave it a fresh
    // one. Ids are compared as numbers, since text order would put "10" before "9".
    const QString before = ItemIdGenerator::nextId();
    scene->addSlideItem(item, true);
    EXPECT_GT(item->getParameters("ID").toString().toLongLong(), before.toLongLong());
    EXPECT_EQ(item->zValue(), 3.0); // already in the scene: only retagged
    EXPECT_EQ(VxSlideScene::engineItem(item), item);
    pump()->undo();
    EXPECT_EQ(item->scene(), nullptr);
    pump()->redo();
    EXPECT_EQ(item->scene(), scene);
    EXPECT_EQ(item->zValue(), 0.0);
    // Undone and dropped by a new push: the command that held it deletes it.
    QPointer<QObject> guard(item);
    // QPointer turns null when its object is destroyed, so the deletion can be seen without
    // touching freed memory. The undo has to come first: while the item is in the scene, dropping
    // old redo steps would not delete it.
    pump()->undo();
    // Even with no items this pushes a command, and that push discards the undone one. The raw
    // item pointer must not be used from here on.
    scene->translateItems({}, 0, 0);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(CommandTest, DeleteRestoresTheStacking)
{
    const QVector<ContentItem *> items = addItems(5); // stacking "edcba"
    ASSERT_EQ(stacking(items), "edcba");
    const struct
    {
        QVector<int> deleted;
        // Expected stacking after the deletion: taking out 4, 1 and 0 removes e, b and a and
        // leaves "dc". The cases cover the top, the bottom, neighbours, scattered items and the
        // whole slide.
        const char *after;
    } cases[] = { { { 4 }, "dcba" }, { { 0 }, "edcb" }, { { 3, 2 }, "eba" }, { { 4, 1, 0 }, "dc" },
        { { 0, 1, 2, 3, 4 }, "" } };
    for (const auto &c : cases) {
        QVector<VxPrimitiveItem *> doomed;
        for (int index : c.deleted)
            doomed.append(items.at(index));
        const int steps = pump()->undoCount();
        scene->deleteItems(doomed);
        // Several items deleted together make one step, so a single undo brings them all back.
        EXPECT_EQ(pump()->undoCount(), steps + 1);
        EXPECT_EQ(stacking(items), c.after);
        // Items must return to their old places, not to the top: after { 3, 2 } left "eba", d and
        // c have to go back between e and b.
        pump()->undo();
        EXPECT_EQ(stacking(items), "edcba");
        pump()->redo();
        EXPECT_EQ(stacking(items), c.after);
        // Leaves "edcba" for the next case, whose push then replaces the step undone here.
        pump()->undo();
    }
}

TEST_F(CommandTest, NothingToDeleteOrRestackIsNoStep)
{
    const QVector<ContentItem *> items = addItems(2);
    // The calls up to the next count check find nothing to change. A step pushed for any of them
    // would give the user an undo that does nothing visible.
    const int steps = pump()->undoCount();
    scene->deleteItemsByKind("ID_ITEM_DELETE_STROKES"); // none is a stroke
    scene->deleteSelectedItems();
    scene->setItemsZOrder("ID_ZT_ITEM_EDIT_ZORDER_TOP");
    items.at(0)->setParameters("LockIn", true);
    scene->selectItems({ items.at(0) });
    scene->setItemsZOrder("ID_ZT_ITEM_EDIT_ZORDER_TOP"); // locked items are not restacked
    EXPECT_EQ(pump()->undoCount(), steps);
    // Item 0 is still locked and goes too: the lock keeps it from being restacked but not from
    // this deletion.
    scene->deleteItemsByKind("ID_ITEM_DELETE_ALL");
    EXPECT_EQ(pump()->undoCount(), steps + 1);
    EXPECT_TRUE(scene->allItems().isEmpty());
}

TEST_F(CommandTest, PasteRedoKeepsThePastesStacking)
{
    QVector<VxPrimitiveItem *> clones;
    // Holds the same pointers as clones, under the type that stacking() takes.
    QVector<ContentItem *> named;
    for (int i = 0; i < 3; ++i) {
        auto *clone = new ContentItem(QRectF(i, i, 10, 10));
        clones.append(clone);
        named.append(clone);
    }
    pump()->push(new VxCommandItemsPaste(scene, clones));
    // The first clone ends on top, the reverse of items added one by one, where the last is on
    // top. Redo must give this order again.
    EXPECT_EQ(stacking(named), "abc");
    EXPECT_EQ(scene->selectedItemList(), clones);
    pump()->undo();
    EXPECT_TRUE(scene->allItems().isEmpty());
    // Undo has to empty the selection as well, or it would still list items that have left the
    // scene.
    EXPECT_TRUE(scene->selectedItemList().isEmpty());
    pump()->redo();
    EXPECT_EQ(stacking(named), "abc");
}

TEST_F(CommandTest, AddToSlideUndoRedo)
{
    auto *clone = new ContentItem(QRectF(0, 0, 10, 10));
    clone->setParameters("showName", "ID_ITEM_STROKE");
    scene->addItem(clone); // the clone drag put it there
    // The null entry must be passed over: the slide holds just the clone afterwards, and its name
    // has gained the number 1.
    pump()->push(new VxCommandItemsAddToSlide(scene, { clone, nullptr }, QMatrix()));
    EXPECT_EQ(scene->allItems(), QVector<VxPrimitiveItem *> { clone });
    EXPECT_EQ(clone->getParameters("showName").toString(), "ID_ITEM_STROKE1");
    // Selected on purpose, so that the undo has a selection to clear when it takes the clone out.
    scene->selectItems({ clone });
    pump()->undo();
    EXPECT_EQ(clone->scene(), nullptr);
    EXPECT_TRUE(scene->selectedItemList().isEmpty());
    pump()->redo();
    EXPECT_EQ(clone->scene(), scene);
}

TEST_F(CommandTest, GeometryCommandsUndoAndRedoExactly)
{
    const QVector<ContentItem *> items = addItems(2);
    const QVector<VxPrimitiveItem *> both { items.at(0), items.at(1) };
    const QRectF box0 = items.at(0)->boundingBox();
    const QRectF box1 = items.at(1)->boundingBox();

    // The drag already moved them: the push alone changes nothing.
    scene->translateItems(both, 12.5f, -4.0f);
    EXPECT_EQ(items.at(0)->boundingBox(), box0);
    pump()->undo();
    EXPECT_EQ(items.at(0)->boundingBox(), box0.translated(-12.5, 4));
    pump()->redo();
    EXPECT_EQ(items.at(0)->boundingBox(), box0);
    EXPECT_EQ(items.at(1)->boundingBox(), box1);

    // Anchors are the items' own top-left corners, so scaling changes sizes and not positions. As
    // with the move, the push applies nothing, and undo divides by the factors: width 10 / 2 = 5,
    // height 10 / 0.5 = 20. These values are exact in binary, which allows comparing with
    // EXPECT_EQ.
    scene->scaleItems(both, { QPointF(0, 0), QPointF(10, 0) }, 2, 0.5f);
    pump()->undo();
    EXPECT_EQ(items.at(0)->boundingBox(), QRectF(0, 0, 5, 20));
    EXPECT_EQ(items.at(1)->boundingBox(), QRectF(10, 0, 5, 20));
    pump()->redo();
    EXPECT_EQ(items.at(0)->boundingBox(), box0);
    EXPECT_EQ(items.at(1)->boundingBox(), box1);

    // (5, 5) is the centre of item 0, which turns in place, while (0, 0) lies outside item 1,
    // whose box therefore travels. Sines and cosines round, so item 1's position is compared with
    // a tolerance.
    scene->rotateItems(both, { QPointF(5, 5), QPointF(0, 0) }, 0.3f);
    pump()->undo();
    EXPECT_EQ(items.at(0)->getParameters("Angle").toFloat(), -0.3f);
    EXPECT_EQ(items.at(1)->getParameters("Angle").toFloat(), -0.3f);
    pump()->redo();
    EXPECT_EQ(items.at(0)->getParameters("Angle").toFloat(), 0.0f);
    EXPECT_NEAR(items.at(1)->boundingBox().left(), box1.left(), 1e-4);
    EXPECT_NEAR(items.at(1)->boundingBox().top(), box1.top(), 1e-4);
}

TEST_F(CommandTest, AdjusterChangesOnlyTheFirstItem)
{
    const QVector<ContentItem *> items = addItems(2);
    items.at(0)->adjustPoint = QPointF(1, 1);
    items.at(1)->adjustPoint = QPointF(1, 1);
    // Unlike the move, scale and rotate commands above, this push applies the new point itself.
    scene->adjustItems({ items.at(0), items.at(1) }, "P0", QPointF(1, 1), QPointF(7, 8));
    EXPECT_EQ(items.at(0)->adjustPoint, QPointF(7, 8));
    EXPECT_EQ(items.at(1)->adjustPoint, QPointF(1, 1));
    pump()->undo();
    EXPECT_EQ(items.at(0)->adjustPoint, QPointF(1, 1));
    pump()->redo();
    EXPECT_EQ(items.at(0)->adjustPoint, QPointF(7, 8));
}

TEST_F(CommandTest, UpdateRecordsOldValuesPerId)
{
    const QVector<ContentItem *> items = addItems(3);
    // Three different widths, so a value restored to the wrong item would show.
    items.at(0)->setParameters("Width", 4);
    items.at(1)->setParameters("Width", 6);
    items.at(2)->setParameters("Width", 8);
    const QString id0 = items.at(0)->getParameters("ID").toString();
    const QString id1 = items.at(1)->getParameters("ID").toString();
    const QString id2 = items.at(2)->getParameters("ID").toString();
    QSignalSpy changes(items.at(2), &VxPrimitiveItem::sigalItemPropertyChange);
    // The first id has no item among those given: its old value must not land on another item.
    scene->updateItems({ items.at(2), items.at(1) },
        { { "ID", QVariantList { id0, id1, id2 } }, { "Width", QVariantList { 3 } },
            { "Angle", QVariantList { 0.5, 0.25 } } });
    EXPECT_EQ(items.at(0)->getParameters("Width").toFloat(), 4.0f);
    EXPECT_EQ(items.at(1)->getParameters("Width").toFloat(), 3.0f);
    EXPECT_EQ(items.at(2)->getParameters("Width").toFloat(), 3.0f);
    EXPECT_EQ(items.at(1)->getParameters("Angle").toFloat(), 0.25f);
    EXPECT_EQ(items.at(2)->getParameters("Angle").toFloat(), 0.25f); // the last value is lent
    // The first application sends no change signal to the item; the undo and the redo below send
    // one each.
    EXPECT_EQ(changes.count(), 0);
    pump()->undo();
    EXPECT_EQ(items.at(1)->getParameters("Width").toFloat(), 6.0f);
    EXPECT_EQ(items.at(2)->getParameters("Width").toFloat(), 8.0f);
    EXPECT_EQ(items.at(2)->getParameters("Angle").toFloat(), 0.0f);
    // An assertion, because the next line reads the first recorded signal and needs it to exist.
    ASSERT_EQ(changes.count(), 1);
    // The changed names come joined by a colon in alphabetical order. "ID" merely picks the items
    // and is not reported.
    EXPECT_EQ(changes.at(0).at(0).toString(), "Angle:Width");
    pump()->redo();
    EXPECT_EQ(items.at(2)->getParameters("Width").toFloat(), 3.0f);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(CommandTest, StackingOrdersAndTheirUndo)
{
    const struct
    {
        const char *order;
        QVector<int> moving; // indexes, a = 0 (bottom) .. e = 4 (top)
        // Moved items keep their order among themselves: with { 3, 1 } sent to the bottom, d stays
        // above b and "edcba" becomes "ecadb". One step up for { 2, 3 } carries c and d together
        // over e, giving "dceba".
        const char *after;
    } cases[] = {
        { "ID_ZT_ITEM_EDIT_ZORDER_TOP", { 1, 2 }, "cbeda" },
        { "ID_ZT_ITEM_EDIT_ZORDER_TOP", { 4 }, "edcba" },
        { "ID_ZT_ITEM_EDIT_ZORDER_PRE", { 1 }, "edbca" },
        { "ID_ZT_ITEM_EDIT_ZORDER_PRE", { 4 }, "edcba" },
        { "ID_ZT_ITEM_EDIT_ZORDER_PRE", { 2, 3 }, "dceba" },
        { "ID_ZT_ITEM_EDIT_ZORDER_NEXT", { 3 }, "ecdba" },
        { "ID_ZT_ITEM_EDIT_ZORDER_NEXT", { 0 }, "edcba" },
        { "ID_ZT_ITEM_EDIT_ZORDER_BOTTOM", { 3, 1 }, "ecadb" },
        { "ID_ZT_ITEM_EDIT_ZORDER_BOTTOM", { 0 }, "edcba" },
    };
    const QVector<ContentItem *> items = addItems(5);
    for (const auto &c : cases) {
        QVector<VxPrimitiveItem *> moving;
        for (int index : c.moving)
            moving.append(items.at(index));
        // setItemsZOrder takes its items from the selection, so this must come first.
        scene->selectItems(moving);
        const int steps = pump()->undoCount();
        scene->setItemsZOrder(c.order);
        // A move without effect, such as the top item sent to the top, still counts as a step when
        // something unlocked is selected.
        EXPECT_EQ(pump()->undoCount(), steps + 1);
        EXPECT_EQ(stacking(items), c.after) << c.order;
        pump()->undo();
        EXPECT_EQ(stacking(items), "edcba") << c.order;
        pump()->redo();
        EXPECT_EQ(stacking(items), c.after) << c.order;
        pump()->undo();
        // Keeps this case's items from being restacked along with those of the next.
        scene->clearItemSelection();
    }
}

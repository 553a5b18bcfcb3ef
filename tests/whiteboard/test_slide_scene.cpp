// The slide scene: numbering, queries, selection with decorations, and the selection centre.
#include "WhiteboardTestItems.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxSelectCenter.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh presentation and scene, joined in the constructor so that edits made
// through the scene become steps on the presentation's command pump. The tests change the scene,
// then compare its queries, the items' "State" parameter and the pump's undo and redo counts. The
// scene is held by a bare pointer and must not be deleted here, since the presentation does that
// at teardown.
class SlideTest : public ::testing::Test
{
protected:
    SlideTest()
        : scene(new VxSlideScene)
    {
        scene->setPresentation(&presentation);
    }

    // The name is stored before the item is added, because adding is what appends the number. The
    // item's own kind stays ID_ITEM_STROKE whatever name is passed, so the numbering tests vary
    // the shown name alone.
    ContentItem *add(QRectF box, const QString &name = QStringLiteral("ID_ITEM_STROKE"))
    {
        auto *item = new ContentItem(box, QStringLiteral("ID_ITEM_STROKE"));
        item->setParameters("showName", name);
        scene->addSlideItem(item, true);
        return item;
    }

    VxPresentation presentation; // deletes the scene
    VxSlideScene *scene;
    VxCommandPump *pump() { return presentation.commandPump(); }
};

// An item that empties itself, like a text box with no text.
class EmptyItem : public ContentItem
{
public:
    EmptyItem()
        : ContentItem(QRectF(0, 0, 50, 20))
    { }
    // Only NeedDelete is answered here. Other keys go to the base class, so State and ID keep
    // working while the item counts as empty.
    QVariant getParameters(const QString &key) override
    {
        if (key == QLatin1String("NeedDelete"))
            return true;
        return ContentItem::getParameters(key);
    }
};

} // namespace

TEST_F(SlideTest, NumbersItemsByKind)
{
    ContentItem *a = add(QRectF(0, 0, 10, 10));
    ContentItem *b = add(QRectF(0, 0, 10, 10));
    EXPECT_EQ(a->getParameters("showName").toString(), "ID_ITEM_STROKE1");
    EXPECT_EQ(b->getParameters("showName").toString(), "ID_ITEM_STROKE2");
    // Deleting the second stroke does not free its number: the next one becomes 3, not 2.
    scene->deleteItems({ b });
    ContentItem *c = add(QRectF(0, 0, 10, 10));
    EXPECT_EQ(c->getParameters("showName").toString(), "ID_ITEM_STROKE3");
    // A name that already ends in a number keeps it and still counts as taken, so the bare name
    // after it gets 2. The strokes before it do not affect this count.
    ContentItem *mind = add(QRectF(0, 0, 10, 10), "ID_ITEM_MINDMAP1");
    ContentItem *mind2 = add(QRectF(0, 0, 10, 10), "ID_ITEM_MINDMAP");
    EXPECT_EQ(mind->getParameters("showName").toString(), "ID_ITEM_MINDMAP1");
    EXPECT_EQ(mind2->getParameters("showName").toString(), "ID_ITEM_MINDMAP2");
    ContentItem *other = add(QRectF(0, 0, 10, 10), "My drawing");
    EXPECT_EQ(other->getParameters("showName").toString(), "My drawing");
}

TEST_F(SlideTest, QueriesSeeOnlyRecordedEngineItemsTopmostFirst)
{
    ContentItem *bottom = add(QRectF(0, 0, 10, 10));
    ContentItem *top = add(QRectF(0, 0, 10, 10));
    auto *drawing = new ContentItem(QRectF(0, 0, 10, 10));
    // An item still being drawn is in the scene but marked by data(-1), which keeps it out of the
    // queries. Adding it as a slide item further down clears the mark.
    scene->addDrawingItem(drawing);
    scene->addItem(new QGraphicsRectItem(0, 0, 5, 5)); // not an engine item
    EXPECT_EQ(scene->getTopQItems(true), (QList<QGraphicsItem *> { top, bottom }));
    EXPECT_EQ(scene->allItems(), (QVector<VxPrimitiveItem *> { top, bottom }));
    EXPECT_TRUE(drawing->data(-1).toBool());
    scene->addSlideItem(drawing, true);
    EXPECT_FALSE(drawing->data(-1).toBool());
    EXPECT_EQ(scene->allItems().first(), drawing);
    // The finished drawing comes first through its place in the stacking order, not through a
    // raised z value.
    EXPECT_EQ(drawing->zValue(), 0.0);

    top->setParameters("Visible", false);
    // False leaves hidden items out, true includes them: two items against three.
    EXPECT_EQ(scene->getTopQItems(false), (QList<QGraphicsItem *> { drawing, bottom }));
    EXPECT_EQ(scene->getTopQItems(true).size(), 3);
    // An unknown id is skipped and leaves no null entry in the result.
    EXPECT_EQ(scene->itemsByIds({ bottom->getParameters("ID").toString(), "nobody" }),
        (QVector<VxPrimitiveItem *> { bottom }));

    QPainterPath lasso;
    lasso.addRect(QRectF(-1, -1, 3, 3));
    // The lasso covers just the corner from -1 to 2 of the 10 by 10 items, so touching is enough.
    // The hidden item is not found.
    EXPECT_EQ(scene->itemsOnPath(lasso, {}), (QList<QGraphicsItem *> { drawing, bottom }));
}

TEST_F(SlideTest, SelectableFilter)
{
    ContentItem *a = add(QRectF(0, 0, 10, 10));
    ContentItem *hidden = add(QRectF(0, 0, 10, 10));
    ContentItem *refused = add(QRectF(0, 0, 10, 10));
    ContentItem *b = add(QRectF(0, 0, 10, 10));
    hidden->setParameters("Visible", false);
    refused->setPermission("AllowSelect", false);
    // The hidden and the refused item drop out, the second mention of a is ignored, and the rest
    // keep the order of the list: a, b.
    scene->selectItems({ hidden, a, refused, b, a });
    EXPECT_EQ(scene->selectedItemList(), (QVector<VxPrimitiveItem *> { a, b }));
    EXPECT_EQ(a->getParameters("State").toInt(), 1);
    EXPECT_EQ(hidden->getParameters("State").toInt(), 0);

    // A first item that allows no more selects alone.
    a->setPermission("AllowSelectMore", false);
    scene->selectItems({ a, b });
    EXPECT_EQ(scene->selectedItemList(), (QVector<VxPrimitiveItem *> { a }));
    EXPECT_EQ(b->getParameters("State").toInt(), 0);

    // The signal reports real changes: selecting the same item again is silent, the first clearing
    // counts once, and clearing an empty selection adds nothing.
    QSignalSpy changed(scene, &QGraphicsScene::selectionChanged);
    scene->selectItems({ a });
    EXPECT_EQ(changed.count(), 0);
    scene->clearItemSelection();
    EXPECT_EQ(changed.count(), 1);
    scene->clearItemSelection();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SlideTest, SelectionShowsAndRemovesDecorations)
{
    ContentItem *a = add(QRectF(0, 0, 100, 50));
    // items() counts decorations too, while allItems() filters them out, so the two counts
    // together show what kind of items a selection adds.
    const int before = scene->items().size();
    scene->selectItems({ a });
    EXPECT_EQ(scene->items().size(), before + 11); // 8 handles, sprite, bottom item, menu
    EXPECT_EQ(scene->allItems().size(), 1); // decorations are no engine items
    scene->unselectItems({ a });
    EXPECT_EQ(scene->items().size(), before);
    EXPECT_EQ(a->getParameters("State").toInt(), 0);
    scene->selectItems({ a });
    // Deleting the scene with a selected item deletes every item exactly once.
}

TEST_F(SlideTest, SelectionCentreKeepsStateInStep)
{
    ContentItem *a = add(QRectF(0, 0, 10, 10));
    ContentItem *b = add(QRectF(0, 0, 10, 10));
    ContentItem *gone = add(QRectF(0, 0, 10, 10));
    gone->setParameters("Delete", true);
    auto *centre = new VxSelectCenter(scene);
    // The result tells whether the selection changed. The item marked Delete is skipped, but a is
    // new, so this is true; offering a again is false.
    EXPECT_TRUE(centre->addItems({ a, gone }));
    EXPECT_FALSE(centre->addItems({ a }));
    EXPECT_EQ(centre->selectedItems(), (QVector<VxPrimitiveItem *> { a }));
    EXPECT_FALSE(centre->setSelection({ a }));
    // Replacing the selection drops the duplicate and the deleted item, and also resets the State
    // of a, which is no longer in it.
    EXPECT_TRUE(centre->setSelection({ b, b, gone }));
    EXPECT_EQ(centre->selectedItems(), (QVector<VxPrimitiveItem *> { b }));
    EXPECT_EQ(a->getParameters("State").toInt(), 0);
    EXPECT_TRUE(centre->removeItems({ b }));
    EXPECT_FALSE(centre->removeItems({ b }));
    centre->addItems({ a, b });
    // Deleting the centre while it holds items must reset their State; the items themselves live
    // on in the scene.
    delete centre;
    EXPECT_EQ(a->getParameters("State").toInt(), 0);
    EXPECT_EQ(b->getParameters("State").toInt(), 0);
}

TEST_F(SlideTest, MenuButtonSettingFollowsTheSelectionSize)
{
    ContentItem *a = add(QRectF(0, 0, 10, 10));
    ContentItem *b = add(QRectF(20, 0, 10, 10));
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    scene->selectItems({ a, b });
    // The setting is written to the application object while the frames are painted, so each
    // selection has to be painted before it is read. The image merely gives the painter a target.
    scene->paintSelectionFrames(&painter);
    EXPECT_FALSE(qApp->property("showMenuButton").toBool());
    scene->selectItems({ a });
    scene->paintSelectionFrames(&painter);
    EXPECT_TRUE(qApp->property("showMenuButton").toBool());
}

TEST_F(SlideTest, PushingWithoutAPresentationChangesNothing)
{
    VxSlideScene lonely;
    auto *item = new ContentItem(QRectF(0, 0, 10, 10));
    lonely.addSlideItem(item, true);
    // With no presentation there is no pump to carry the addition, so the item never enters the
    // scene and the test still owns it.
    EXPECT_EQ(item->scene(), nullptr);
    delete item;
    lonely.translateItems({}, 1, 1);
}

TEST_F(SlideTest, EmptyItemsGoInOneStepOnDeselection)
{
    auto *empty = new EmptyItem;
    scene->addSlideItem(empty, true);
    scene->selectItems({ empty });
    const int steps = pump()->undoCount();
    scene->clearItemSelection();
    // The cleaned-up item leaves the scene but is not destroyed: the undo below puts the same
    // object back.
    EXPECT_EQ(empty->scene(), nullptr);
    EXPECT_EQ(pump()->undoCount(), steps + 1);
    pump()->undo();
    EXPECT_EQ(empty->scene(), scene);
}

TEST_F(SlideTest, EmptyItemDeselectedDuringRedoKeepsTheRedoHistory)
{
    auto *empty = new EmptyItem;
    scene->addSlideItem(empty, true);
    ContentItem *a = add(QRectF(0, 0, 10, 10));
    scene->deleteItems({ a });
    scene->translateItems({ a }, 1, 1);
    // The four steps are two additions, the deletion and the translation. Two undos then leave two
    // steps to undo and two to redo.
    ASSERT_EQ(pump()->undoCount(), 4);
    pump()->undo();
    pump()->undo();
    scene->selectItems({ empty });
    pump()->redo(); // the delete's execute clears the selection while the pump redoes
    EXPECT_EQ(pump()->undoCount(), 3);
    EXPECT_EQ(pump()->redoCount(), 1); // the translation is still there to redo
    // The empty item stays although it asks for deletion, because a new clean-up step pushed at
    // this moment would discard the translation waiting to be redone.
    EXPECT_EQ(empty->scene(), scene);
    EXPECT_EQ(empty->getParameters("State").toInt(), 0);
    pump()->redo();
    EXPECT_EQ(pump()->undoCount(), 4);
}

TEST_F(SlideTest, EmptyItemDeselectedInsideAPushLandsAfterIt)
{
    auto *empty = new EmptyItem;
    scene->addSlideItem(empty, true);
    ContentItem *a = add(QRectF(0, 0, 10, 10));
    scene->selectItems({ empty, a });
    const int steps = pump()->undoCount();
    scene->deleteItems({ a }); // its execute clears the selection
    // One step is the deletion and one the clean-up. The clean-up waits until the deletion is
    // recorded, so it lies on top and is undone first, while a stays deleted.
    EXPECT_EQ(pump()->undoCount(), steps + 2);
    EXPECT_EQ(empty->scene(), nullptr);
    pump()->undo(); // the clean-up step
    EXPECT_EQ(empty->scene(), scene);
    EXPECT_EQ(a->scene(), nullptr);
}

// Clearing the whole scene while an item is selected: the frame's decorations and the item go once,
// and the selection no longer points at the deleted item.
TEST_F(SlideTest, ClearingTheSceneWithASelectedItemFreesEverythingOnce)
{
    ContentItem *a = add(QRectF(0, 0, 40, 40));
    add(QRectF(50, 0, 40, 40));
    scene->selectItems({ a });
    // More than the two added items proves that decorations are present before the clearing.
    ASSERT_GT(scene->items().size(), 2);
    scene->clear();
    EXPECT_TRUE(scene->items().isEmpty());
    EXPECT_TRUE(scene->selectedItemList().isEmpty());
    // The selected item no longer exists here, so this call must find an empty selection and not
    // reach for the old pointer.
    scene->clearItemSelection();
    ContentItem *b = add(QRectF(0, 0, 40, 40));
    scene->selectItems({ b });
    EXPECT_EQ(scene->selectedItemList(), QVector<VxPrimitiveItem *> { b });
}

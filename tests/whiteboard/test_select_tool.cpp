// The select tool on a real canvas: a rectangle drag selects the pen strokes it meets, Ctrl
// toggles, presses on what a selected item offers (menu button, handles, body, clone) start the
// transform the centre ranks first, and every drag is one undo step that undo reverts.
#include "CanvasTestHost.h"
#include "WhiteboardTestItems.h"
#include "whiteboard/items/KeyboardModifierSource.h"
#include "whiteboard/items/VxActionParams.h"
#include "whiteboard/items/VxItemTransformAction.h"
#include "whiteboard/shapes/VxModuleSelect.h"
#include "whiteboard/shapes/VxStrokesSelect.h"
#include "whiteboard/shapes/VxTransformCenter.h"

#include <QMouseEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Sends presses, drags and releases to a canvas whose current tool is the select tool, then checks
// the selection, the kind of drag that began and the undo count. The fixture installs a keyboard
// source whose queried modifiers a test sets before it acts, so Ctrl needs no real key. At a press
// the tool's transform centre chooses among the actions the items offer and holds a params object
// until the release. Moving, resizing or cloning must add one undo step, selecting none. Tests
// without the fixture call the merge rule and the lasso item directly.
class FixedKeys : public IKeyboardModifierSource
{
public:
    Qt::KeyboardModifiers queriedModifiers() const override { return queried; }
    Qt::KeyboardModifiers eventModifiers() const override { return Qt::NoModifier; }
    Qt::KeyboardModifiers queried = Qt::NoModifier;
};

using Items = QVector<VxPrimitiveItem *>;

class SelectToolTest : public ::testing::Test
{
protected:
    SelectToolTest() { KeyboardModifierSource::install(&keys); }
    // The installed pointer refers to a member. The destructor body runs before members are
    // destroyed, so the source is withdrawn while keys still exists.
    ~SelectToolTest() override { KeyboardModifierSource::install(nullptr); }

    // A pen stroke, the select tool current again.
    VxPrimitiveItem *drawStroke(QPoint from, QPoint to)
    {
        VxPrimitiveItem *stroke = host.penStroke(from, to);
        host.canvas->slot_switchModule(QStringLiteral("ID_ITEM_STROKE_SELECT"));
        return stroke;
    }
    ContentItem *addBox(QRectF box)
    {
        auto *item = new ContentItem(box);
        item->setParameters("ID", QStringLiteral("box%1").arg(++lastId));
        // Added with false, the box leaves no undo step behind: tests that start with addBox still
        // expect an undo count of 0.
        host.scene->addSlideItem(item, false);
        return item;
    }
    void dragOnCanvas(QPoint from, QPoint to)
    {
        host.press(from);
        // The halfway point gives the tool a move before the final one. From (20,30) to (240,120)
        // it is (130,75).
        host.drag((from + to) / 2);
        host.drag(to);
        host.release(to);
    }
    QPoint viewOf(QPointF scenePoint) const { return host.canvas->mapFromScene(scenePoint); }
    // A scene point near item where the item offers a drag of this class (and handle rank).
    QPointF pointOffering(VxPrimitiveItem *item, int rank, QRectF around)
    {
        // Probes the area row by row in steps of one unit, both edges included, and stops at the
        // first match. An area of 60 by 40 takes up to 61 * 41 = 2501 probes.
        for (double y = around.top(); y <= around.bottom(); y += 1) {
            for (double x = around.left(); x <= around.right(); x += 1) {
                VxItemTransformAction *action = item->actionAtPoint(QPointF(x, y), {});
                const int found = VxTransformCenter::rankOf(action);
                // The rank has to be read before this point, because a probed action is deleted
                // here. The item's current action is spared, since the item still uses it.
                if (action && action != item->currentAction())
                    delete action;
                if (found == rank)
                    return QPointF(x, y);
            }
        }
        // Stands for "not found". Callers must check for it before pressing, and the searched area
        // must not contain (-1,-1) itself.
        return QPointF(-1, -1);
    }
    Items selection() { return host.scene->selectedItemList(); }
    VxCommandPump *pump() { return host.presentation->commandPump(); }
    VxModuleSelect *tool()
    {
        return qobject_cast<VxModuleSelect *>(host.canvas->cachedModule("ID_ITEM_STROKE_SELECT"));
    }

    CanvasHost host;
    FixedKeys keys;
    int lastId = 0;
};

} // namespace

TEST_F(SelectToolTest, TheCanvasMakesTheSelectToolForItsId)
{
    ASSERT_NE(tool(), nullptr);
    EXPECT_EQ(host.canvas->currentModule(), tool());
    // The canvas caches the tool under the item id that was used to switch to it; the module id is
    // a different string and would not be the key to ask for.
    EXPECT_EQ(tool()->moduleId(), "ID_MODULE_SELECT");
    EXPECT_EQ(tool()->itemId(), "ID_ITEM_STROKE_SELECT");
    EXPECT_EQ(tool()->property("Canvas").value<VxSimpleCanvas *>(), host.canvas);
    std::unique_ptr<VxModule> copy(tool()->clone());
    ASSERT_NE(qobject_cast<VxModuleSelect *>(copy.get()), nullptr);
    // The copy needs a transform centre of its own. With a shared one, a drag in one tool would
    // change the drag state of the other.
    EXPECT_NE(
        static_cast<VxModuleSelect *>(copy.get())->transformCenter(), tool()->transformCenter());
}

TEST_F(SelectToolTest, RectangleDragSelectsWhatItMeetsAndCtrlToggles)
{
    VxPrimitiveItem *left = drawStroke(QPoint(40, 60), QPoint(100, 80));
    VxPrimitiveItem *middle = drawStroke(QPoint(160, 60), QPoint(220, 80));
    VxPrimitiveItem *right = drawStroke(QPoint(300, 60), QPoint(360, 80));
    ASSERT_TRUE(left && middle && right);
    // Taken after the strokes are drawn, so that steps pushed by drawing are left out of the
    // comparison at the end.
    const int undoBefore = pump()->undoCount();

    // The rectangle spans x from 20 to 240. It meets the strokes that start at 40 and 160 and
    // misses the one that starts at 300. The result lists the later stroke first, and the
    // comparison depends on that order.
    dragOnCanvas(QPoint(20, 30), QPoint(240, 120));
    EXPECT_EQ(selection(), (Items { middle, left }));
    EXPECT_TRUE(host.scene->items().contains(left));
    // The lasso is gone from the slide once the selection is made.
    for (QGraphicsItem *item : host.scene->items())
        EXPECT_EQ(dynamic_cast<VxStrokesSelect *>(item), nullptr);

    struct Case
    {
        const char *name;
        Qt::KeyboardModifiers keys;
        QPoint from, to;
        Items before, after;
    };
    // In the first case the rectangle meets middle and right. Middle was selected and drops out,
    // right is new and goes to the front, left is not touched and stays: {right, left}. Ctrl
    // counts when it is held alone; with Shift added the drag replaces the selection.
    const Case cases[] = {
        { "ctrl over one selected, one not", Qt::ControlModifier, QPoint(140, 30), QPoint(380, 120),
            { middle, left }, { right, left } },
        { "ctrl click on empty canvas keeps it", Qt::ControlModifier, QPoint(250, 200),
            QPoint(250, 200), { middle, left }, { middle, left } },
        { "ctrl with shift is a plain drag", Qt::ControlModifier | Qt::ShiftModifier,
            QPoint(280, 30), QPoint(380, 120), { middle, left }, { right } },
        { "click on empty canvas clears", Qt::NoModifier, QPoint(250, 200), QPoint(250, 200),
            { middle, left }, {} },
        { "ctrl with nothing selected", Qt::ControlModifier, QPoint(140, 30), QPoint(240, 120), {},
            { middle } },
    };
    for (const Case &c : cases) {
        // Sets the starting selection directly, so a case does not depend on what the one before
        // it left selected.
        host.scene->selectItems(c.before);
        ASSERT_EQ(selection(), c.before) << c.name;
        keys.queried = c.keys;
        // A click is sent as press and release without a move in between; dragOnCanvas would add
        // two moves at the same point.
        if (c.from == c.to) {
            host.press(c.from);
            host.release(c.to);
        } else {
            dragOnCanvas(c.from, c.to);
        }
        EXPECT_EQ(selection(), c.after) << c.name;
    }
    EXPECT_EQ(pump()->undoCount(), undoBefore) << "selecting is no undo step";
}

TEST_F(SelectToolTest, ItemsRefusingSelectMoreAreNeverLassoed)
{
    VxPrimitiveItem *stroke = drawStroke(QPoint(40, 60), QPoint(100, 80));
    ContentItem *loner = addBox(QRectF(150, 50, 40, 40));
    loner->setPermission("AllowSelectMore", false);
    dragOnCanvas(QPoint(20, 30), QPoint(240, 120));
    EXPECT_EQ(selection(), Items { stroke });
    // This rectangle meets the refusing box alone. It ends up with no candidates, and a plain drag
    // then replaces the earlier selection with nothing.
    dragOnCanvas(QPoint(140, 30), QPoint(240, 120));
    EXPECT_TRUE(selection().isEmpty());

    // Ctrl while the first selected item refuses to share the selection empties it.
    host.scene->selectItems({ loner });
    ASSERT_EQ(selection(), Items { loner });
    keys.queried = Qt::ControlModifier;
    // The rectangle does meet the stroke, but the stroke is not selected either: the merge gives
    // up the candidates along with the current item.
    dragOnCanvas(QPoint(20, 30), QPoint(120, 120));
    EXPECT_TRUE(selection().isEmpty());
}

TEST(SelectMerge, CtrlRules)
{
    ContentItem a(QRectF(0, 0, 10, 10)), b(QRectF(0, 0, 10, 10)), c(QRectF(0, 0, 10, 10));
    ContentItem loner(QRectF(0, 0, 10, 10));
    loner.setPermission("AllowSelectMore", false);
    // In the toggle row b is in both lists and drops out, c is new and goes in front, and a stays,
    // which gives {c, a}. The refusing first item empties the result even though a would be
    // willing.
    const struct
    {
        const char *name;
        Items current, candidates, result;
    } cases[] = {
        { "nothing selected", {}, { &a, &b }, { &a, &b } },
        { "toggle", { &a, &b }, { &b, &c }, { &c, &a } },
        { "no candidates", { &a, &b }, {}, { &a, &b } },
        { "first refuses", { &loner }, { &a }, {} },
    };
    for (const auto &t : cases)
        EXPECT_EQ(VxModuleSelect::mergedSelection(t.current, t.candidates), t.result) << t.name;
}

TEST(SelectLasso, RectangleSquareAndFreeLasso)
{
    QMouseEvent press(
        QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(
        QEvent::MouseMove, QPointF(0, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The event travels as a raw void pointer, so press and move have to outlive the maps that
    // carry them. The event's type decides the mode for this lasso: a mouse press starts a
    // rectangle, a move event or no event at all starts the free lasso.
    const QVariantMap byMouse { { "extraData", QVariant::fromValue<void *>(&press) } };
    const QVariantMap byMove { { "extraData", QVariant::fromValue<void *>(&move) } };

    VxStrokesSelect rectangle("VxStrokesSelect");
    rectangle.touchBegin(QPointF(10, 10), byMouse);
    EXPECT_EQ(rectangle.mode(), VxStrokesSelect::Mode::Rectangle);
    EXPECT_TRUE(rectangle.outline().isEmpty());
    rectangle.touchMove(QPointF(11.2, 11.2), byMouse); // within 2 units: ignored
    EXPECT_TRUE(rectangle.outline().isEmpty());
    // Dragging from (10,10) to the left and down still gives a rectangle with positive sides: left
    // 4, top 10, width 10 - 4 = 6, height 30 - 10 = 20. The bounding rectangle adds 4 on each
    // side, hence (0, 6, 14, 28).
    rectangle.touchMove(QPointF(4, 30), byMouse);
    EXPECT_EQ(rectangle.outline().boundingRect(), QRectF(4, 10, 6, 20));
    EXPECT_EQ(rectangle.boundingRect(), QRectF(0, 6, 14, 28));
    auto *path = rectangle.getParameters("Path").value<QPainterPath *>();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(*path, rectangle.outline());
    EXPECT_EQ(rectangle.getParameters("Width").toInt(), 4);

    // The same press event gives a different mode here, because the name passed to the constructor
    // takes part in the choice. The square has its centre at the touch: 50 - 14 = 36 for left and
    // top, with sides of 28.
    VxStrokesSelect square("ZtStrokesSelectForDelete");
    square.touchBegin(QPointF(50, 50), byMouse);
    EXPECT_EQ(square.mode(), VxStrokesSelect::Mode::EraserSquare);
    EXPECT_EQ(square.outline().boundingRect(), QRectF(36, 36, 28, 28));
    // The square follows a move of a single unit, which the rectangle above would have ignored,
    // and it needs no event in the parameters to do so.
    square.touchMove(QPointF(51, 50), {});
    EXPECT_EQ(square.outline().boundingRect(), QRectF(37, 36, 28, 28));

    for (const QVariantMap &params : { QVariantMap(), byMove }) {
        VxStrokesSelect lasso("VxStrokesSelect");
        lasso.touchBegin(QPointF(0, 0), params);
        EXPECT_EQ(lasso.mode(), VxStrokesSelect::Mode::FreeLasso);
        lasso.touchMove(QPointF(2, 0), params); // 2 units: not a sample
        EXPECT_EQ(lasso.sampleCount(), 1);
        lasso.touchMove(QPointF(10, 0), params);
        EXPECT_EQ(lasso.sampleCount(), 2);
        EXPECT_TRUE(lasso.outline().isEmpty()) << "no curve before the third sample";
        lasso.touchMove(QPointF(20, 10), params);
        // The second leg is measured from (0,0) to (20,10), about 22.36, and not from the sample
        // at (10,0). Together with the first 10 units the length is about 32.36.
        EXPECT_EQ(lasso.sampleCount(), 3);
        EXPECT_FALSE(lasso.outline().isEmpty());
        // Until the first curve the distance runs from the press.
        EXPECT_NEAR(lasso.length(), 10 + std::sqrt(20.0 * 20 + 10 * 10), 1e-4);
    }
}

TEST(SelectLasso, SmoothingWeighsTheNewestMost)
{
    VxStrokesSelect lasso("VxStrokesSelect");
    lasso.touchBegin(QPointF(0, 0), {});
    for (int x : { 10, 20, 30, 40, 50, 60 })
        lasso.touchMove(QPointF(x, 0), {});
    // The press is a sample too, so six moves make seven, and sample i lies at x = 10 * i.
    ASSERT_EQ(lasso.sampleCount(), 7);
    EXPECT_NEAR(lasso.smoothedSample(0).x(), 0, 1e-9);
    // With two samples the weights are 1 and 2, so the result is 20 / 3, about 6.67. Sample 6 uses
    // itself and the four before it with weights 1, 2, 3, 5 and 8: 930 / 19, about 48.9. The
    // smoothed point therefore trails the real one at 60.
    EXPECT_NEAR(lasso.smoothedSample(1).x(), (0 * 1 + 10 * 2) / 3.0, 1e-9);
    EXPECT_NEAR(
        lasso.smoothedSample(6).x(), (20 * 1 + 30 * 2 + 40 * 3 + 50 * 5 + 60 * 8) / 19.0, 1e-9);
}

TEST_F(SelectToolTest, TheMenuButtonWinsOverHandlesAndBodies)
{
    ContentItem *lower = addBox(QRectF(60, 0, 160, 140));
    ContentItem *upper = addBox(QRectF(100, 40, 60, 60));
    host.scene->selectItems({ upper });
    // Rank 1 is the menu button, looked for around the upper box's top right corner at (160,40). A
    // lower rank wins, so the button goes ahead of a body, which has rank 4.
    const QPointF button = pointOffering(upper, 1, QRectF(140, 20, 60, 40));
    ASSERT_NE(button, QPointF(-1, -1));
    QVector<QVector<VxPrimitiveItem *>> shown;
    QObject::connect(host.canvas, &VxSimpleCanvas::signalShowItemsMenu,
        [&](QVector<VxPrimitiveItem *> items, QRectF) { shown.append(items); });
    // The lower item's body also answers the point.
    ASSERT_EQ(VxTransformCenter::rankOf(lower->actionAtPoint(button, {})), 4);
    // Painted once, the frame's decorations leave presses to the tool.
    host.paint();
    host.press(viewOf(button));
    VxTransformCenter &centre = *tool()->transformCenter();
    ASSERT_NE(centre.currentParams(), nullptr);
    EXPECT_EQ(centre.currentParams()->className(), "VxActionParamsButton");
    // Releasing where the press was makes this a click, and the click is what asks for the menu.
    host.release(viewOf(button));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(centre.currentParams(), nullptr) << "freed at the release";
    EXPECT_EQ(pump()->undoCount(), 0);
}

TEST_F(SelectToolTest, HandleAndBodyDragsAreOneUndoStepEach)
{
    struct Case
    {
        const char *name;
        int rank;
        QPoint by;
        const char *params;
    };
    const Case cases[] = {
        { "body moves", 4, QPoint(40, 30), "VxActionParamsTopLevelTransform" },
        { "handle resizes or turns", 3, QPoint(30, 25), "VxActionParamsTopLevelTransform" },
    };
    for (const Case &c : cases) {
        ContentItem *box = addBox(QRectF(100, 100, 80, 60));
        host.scene->selectItems({ box });
        // The body is pressed in the middle of the box. For the handle the scan returns the first
        // one it meets from the top, so the test does not fix whether that handle turns or
        // resizes; it asks for one undo step and a changed rectangle.
        const QPointF at
            = c.rank == 4 ? QPointF(140, 130) : pointOffering(box, 3, QRectF(80, 60, 120, 120));
        ASSERT_NE(at, QPointF(-1, -1)) << c.name;
        const QRectF boxBefore = box->sceneBoundingRect();
        const int undoBefore = pump()->undoCount();
        const QPoint from = viewOf(at);
        host.press(from);
        ASSERT_NE(tool()->transformCenter()->currentParams(), nullptr) << c.name;
        EXPECT_EQ(tool()->transformCenter()->currentParams()->className(), c.params) << c.name;
        host.drag(from + c.by / 2);
        host.drag(from + c.by);
        host.release(from + c.by);
        EXPECT_EQ(pump()->undoCount(), undoBefore + 1) << c.name;
        const QRectF boxAfter = box->sceneBoundingRect();
        EXPECT_NE(boxAfter, boxBefore) << c.name;
        pump()->undo();
        EXPECT_EQ(box->sceneBoundingRect(), boxBefore) << c.name;
        pump()->redo();
        EXPECT_EQ(box->sceneBoundingRect(), boxAfter) << c.name;
        // Clears the spot, since the next case puts its box at the same place and would otherwise
        // press on two.
        host.scene->deleteItems({ box });
    }
}

TEST_F(SelectToolTest, UnselectedBodyDragMovesTheItemAlone)
{
    VxPrimitiveItem *stroke = drawStroke(QPoint(40, 60), QPoint(140, 60));
    ASSERT_NE(stroke, nullptr);
    const QRectF before = stroke->sceneBoundingRect();
    const int undoBefore = pump()->undoCount();
    host.press(QPoint(90, 60));
    ASSERT_NE(tool()->transformCenter()->currentParams(), nullptr);
    EXPECT_EQ(tool()->transformCenter()->currentParams()->className(), "VxActionParamsDirectMove");
    host.drag(QPoint(100, 80));
    host.drag(QPoint(110, 100));
    host.release(QPoint(110, 100));
    EXPECT_EQ(pump()->undoCount(), undoBefore + 1);
    // The pointer went from y = 60 to y = 100, so the stroke moves down by 40 however the way was
    // split into moves.
    EXPECT_NEAR(stroke->sceneBoundingRect().top(), before.top() + 40, 0.5);
    pump()->undo();
    EXPECT_EQ(stroke->sceneBoundingRect(), before);
}

TEST_F(SelectToolTest, CloneDragClonesOrMovesByTheInfiniteCloneRule)
{
    struct Case
    {
        const char *name;
        bool sourceSelected;
        bool otherRefuses;
        const char *params;
        int itemsAdded;
    };
    // Two endless sources in the selection give a clone each, hence 2 items. One refusal turns the
    // whole drag into a move. An unselected source is cloned alone, and the refusal of the other
    // box has no say.
    const Case cases[] = {
        { "unselected source: always a clone", false, true, "VxActionParamsClone", 1 },
        { "selected, every clone endless", true, false, "VxActionParamsClone", 2 },
        { "selected, one refuses: a move", true, true, "VxActionParamsTopLevelTransform", 0 },
    };
    for (const Case &c : cases) {
        host.scene->deleteItems(host.scene->allItems());
        // Comes after the deletion, which may leave a step of its own, so the count of 1 below
        // belongs to this case's drag.
        pump()->clear();
        ContentItem *source = addBox(QRectF(60, 60, 60, 60));
        ContentItem *other = addBox(QRectF(200, 60, 60, 60));
        // Items that clone endlessly refuse to join a selection: they are selected first.
        if (c.sourceSelected)
            host.scene->selectItems({ source, other });
        source->setParameters("InfiniteClone", true);
        other->setParameters("InfiniteClone", !c.otherRefuses);
        const int countBefore = host.scene->allItems().size();
        const QRectF sourceBefore = source->sceneBoundingRect();
        host.press(viewOf(QPointF(90, 90)));
        ASSERT_NE(tool()->transformCenter()->currentParams(), nullptr) << c.name;
        EXPECT_EQ(tool()->transformCenter()->currentParams()->className(), c.params) << c.name;
        host.drag(viewOf(QPointF(110, 120)));
        host.drag(viewOf(QPointF(130, 160)));
        host.release(viewOf(QPointF(130, 160)));
        EXPECT_EQ(pump()->undoCount(), 1) << c.name;
        EXPECT_EQ(host.scene->allItems().size(), countBefore + c.itemsAdded) << c.name;
        if (c.itemsAdded == 0)
            EXPECT_NE(source->sceneBoundingRect(), sourceBefore) << c.name;
        pump()->undo();
        EXPECT_EQ(host.scene->allItems().size(), countBefore) << c.name;
        EXPECT_EQ(source->sceneBoundingRect(), sourceBefore) << c.name;
    }
}

TEST_F(SelectToolTest, AReleaseWithoutAPressDoesNothing)
{
    VxTransformCenter centre;
    EXPECT_FALSE(centre.performTouchMove(host.canvas, QPointF(10, 10), {}));
    EXPECT_FALSE(centre.performTouchEnd(host.canvas, QPointF(300, 200), {}));
    // A start fails as well, because the test puts no item on the slide that could offer an
    // action.
    EXPECT_FALSE(centre.performTouchStart(host.canvas, QPointF(300, 200), {}));
    EXPECT_EQ(pump()->undoCount(), 0);
}

// Select-tool touches on a real slide: each kind of drag is one undo step that restores every item
// that moved, clicks change the selection or ask for the item menu.
#include "CanvasTestHost.h"
#include "WhiteboardTestItems.h"
#include "whiteboard/items/KeyboardModifierSource.h"
#include "whiteboard/items/VxActionParams.h"
#include "whiteboard/items/VxItemMenuButtonAction.h"
#include "whiteboard/items/VxItemTransformAction.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"
#include "whiteboard/shapes/VxTransformCenter.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Feeds touches straight to the params object of each kind of drag, without sending mouse events
// to the canvas. A test selects items, gets an action for the touched one, builds params from the
// centre, the item and the action, and then drives start, moves and end. The transform centre
// keeps its own list of selected items beside the scene's selection; select() fills both, and a
// few tests set the centre's list alone. Placements recorded before a drag are compared with those
// after undo and redo.
class FixedKeys : public IKeyboardModifierSource
{
public:
    Qt::KeyboardModifiers queriedModifiers() const override { return queried; }
    Qt::KeyboardModifiers eventModifiers() const override { return event; }
    Qt::KeyboardModifiers queried = Qt::NoModifier;
    // Kept apart from the queried modifiers because the drags read them at different moments: the
    // resize test sets Shift here during moves, while the click tests set Ctrl in the queried
    // ones.
    Qt::KeyboardModifiers event = Qt::NoModifier;
};

// Where an item is: enough to tell any move, turn or resize.
struct Placement
{
    QRectF box;
    float angle;
    QRectF sceneRect;
};

Placement placementOf(VxPrimitiveItem *item)
{
    return { item->boundingBox(), item->getParameters("Angle").toFloat(),
        item->sceneBoundingRect() };
}

// Compares with a tolerance, since positions pass through matrices and floats on their way through
// a drag, an undo and a redo.
void expectSamePlace(const Placement &actual, const Placement &expected, const char *what)
{
    const double tolerance = 0.01;
    EXPECT_NEAR(actual.box.left(), expected.box.left(), tolerance) << what;
    EXPECT_NEAR(actual.box.top(), expected.box.top(), tolerance) << what;
    EXPECT_NEAR(actual.box.width(), expected.box.width(), tolerance) << what;
    EXPECT_NEAR(actual.box.height(), expected.box.height(), tolerance) << what;
    EXPECT_NEAR(actual.angle, expected.angle, 1e-4) << what;
    EXPECT_NEAR(actual.sceneRect.left(), expected.sceneRect.left(), tolerance) << what;
    EXPECT_NEAR(actual.sceneRect.top(), expected.sceneRect.top(), tolerance) << what;
    EXPECT_NEAR(actual.sceneRect.width(), expected.sceneRect.width(), tolerance) << what;
    EXPECT_NEAR(actual.sceneRect.height(), expected.sceneRect.height(), tolerance) << what;
}

// Leaves the scene rectangle out, unlike expectSamePlace. It serves to show that a drag had an
// effect, and for that a change in box or angle is enough; a turn may show in the angle alone.
bool samePlace(const Placement &a, const Placement &b)
{
    return QLineF(a.box.topLeft(), b.box.topLeft()).length() < 0.01
        && std::abs(a.box.width() - b.box.width()) < 0.01
        && std::abs(a.box.height() - b.box.height()) < 0.01 && std::abs(a.angle - b.angle) < 1e-4;
}

class SelectionDragTest : public ::testing::Test
{
protected:
    SelectionDragTest() { KeyboardModifierSource::install(&keys); }
    // Withdraws the pointer to keys before that member is destroyed; a destructor's body runs
    // ahead of its members' destruction.
    ~SelectionDragTest() override { KeyboardModifierSource::install(nullptr); }

    ContentItem *addBox(QRectF box)
    {
        auto *item = new ContentItem(box);
        item->setParameters("ID", QStringLiteral("box%1").arg(++lastId));
        host.scene->addSlideItem(item, false);
        return item;
    }
    VxStrokesSmoothV1 *addStroke(QPointF from, QPointF to)
    {
        auto *stroke = new VxStrokesSmoothV1("ZtSmoothStroke");
        stroke->setParameters("ID", QStringLiteral("stroke%1").arg(++lastId));
        stroke->setParameters("Width", 6);
        VxInkPointVector points;
        // Eleven evenly spaced points, both ends included. From (150,50) to (220,80) the step is
        // (7,3). Dividing by 10.0 keeps the fraction; an integer division would put the first ten
        // points on top of each other.
        for (int i = 0; i <= 10; ++i) {
            const QPointF p = from + (to - from) * (i / 10.0);
            points.push_back(VxInkPoint(float(p.x()), float(p.y())));
        }
        stroke->setPoints(points);
        host.scene->addSlideItem(stroke, false);
        return stroke;
    }
    // The slide's selection, and the centre's copy of it as at a press.
    void select(const QVector<VxPrimitiveItem *> &items)
    {
        host.scene->selectItems(items);
        // Reads the list back from the scene instead of passing items on, because the scene
        // decides which items join and in what order.
        centre.setSelectedItems(host.scene->selectedItemList());
    }
    // Press at from, move through path, release at the last point (or at from).
    void drive(VxActionParams &params, QPointF from, const QList<QPointF> &path)
    {
        params.performTouchStart(host.canvas, host.scene, from);
        for (const QPointF &p : path)
            params.performTouchMove(host.canvas, host.scene, p);
        params.performTouchEnd(host.canvas, host.scene, path.isEmpty() ? from : path.last());
    }
    VxCommandPump *pump() { return host.presentation->commandPump(); }
    QVector<VxPrimitiveItem *> selection() { return host.scene->selectedItemList(); }

    CanvasHost host;
    VxTransformCenter centre;
    FixedKeys keys;
    int lastId = 0;
};

// Every item that the drag moved comes back with one undo and goes again with one redo.
void expectOneUndoStep(VxCommandPump *pump, int undoBefore, const QVector<VxPrimitiveItem *> &items,
    const QVector<Placement> &before)
{
    // A failed ASSERT leaves this helper but not the test that called it, so the caller's next
    // lines still run.
    ASSERT_EQ(pump->undoCount(), undoBefore + 1);
    // Recorded before the undo, as this is what the redo has to bring back.
    QVector<Placement> after;
    for (VxPrimitiveItem *item : items)
        after.append(placementOf(item));
    pump->undo();
    for (int i = 0; i < items.size(); ++i)
        expectSamePlace(placementOf(items[i]), before[i], "after undo");
    // The helper ends in the redone state, so a caller that measures afterwards finds the items
    // where the drag left them.
    pump->redo();
    for (int i = 0; i < items.size(); ++i)
        expectSamePlace(placementOf(items[i]), after[i], "after redo");
}

} // namespace

TEST(SelectionClicks, ThresholdAndSelectMoreRule)
{
    // A click means a distance below 3, measured along the straight line. (1.8, 2.4) is exactly 3
    // long and no longer a click; (-1.7, -2.4) is about 2.94 long and still is.
    EXPECT_TRUE(VxActionParams::isClick(QPointF(10, 10), QPointF(12.9, 10)));
    EXPECT_FALSE(VxActionParams::isClick(QPointF(10, 10), QPointF(13, 10)));
    EXPECT_FALSE(VxActionParams::isClick(QPointF(0, 0), QPointF(1.8, 2.4)));
    EXPECT_TRUE(VxActionParams::isClick(QPointF(0, 0), QPointF(-1.7, -2.4)));

    ContentItem a(QRectF(0, 0, 10, 10)), b(QRectF(0, 0, 10, 10)), c(QRectF(0, 0, 10, 10));
    ContentItem loner(QRectF(0, 0, 10, 10));
    loner.setPermission("AllowSelectMore", false);
    // A new item goes to the front, and one already selected leaves the list as it was. When the
    // first selected item refuses company, the touched one takes its place alone, whereas the
    // rectangle merge of the select tool gives an empty list in that case.
    const struct
    {
        const char *name;
        QVector<VxPrimitiveItem *> current;
        VxPrimitiveItem *touched;
        QVector<VxPrimitiveItem *> result;
    } cases[] = {
        { "nothing selected", {}, &c, { &c } },
        { "added in front", { &a, &b }, &c, { &c, &a, &b } },
        { "already selected: kept", { &a, &b }, &b, { &a, &b } },
        { "touched refuses", { &a, &b }, &loner, { &loner } },
        { "first refuses", { &loner }, &c, { &c } },
        { "selected and refusing: emptied", { &loner, &a }, &loner, {} },
    };
    for (const auto &t : cases)
        EXPECT_EQ(VxActionParams::selectMoreItems(t.current, t.touched), t.result) << t.name;
}

// Moving the selection by a frame's body: the box, the stroke (whose frame shows no body
// handle) and every step are one undo step; a locked item takes no part.
TEST_F(SelectionDragTest, SelectionMoveIsOneUndoStepWithStrokesAndWithoutLockedItems)
{
    ContentItem *box = addBox(QRectF(20, 20, 60, 40));
    VxStrokesSmoothV1 *stroke = addStroke(QPointF(150, 50), QPointF(220, 80));
    ContentItem *locked = addBox(QRectF(250, 150, 40, 40));
    select({ box, stroke });
    locked->setParameters("LockIn", true);
    locked->setParameters("State", 1);
    // Puts the locked item straight into the centre's list, past the scene's own selection, to
    // show that the drag itself leaves locked items where they are.
    centre.setSelectedItems({ box, stroke, locked });
    const QVector<VxPrimitiveItem *> items { box, stroke, locked };
    const QVector<Placement> before
        = { placementOf(box), placementOf(stroke), placementOf(locked) };

    VxItemTransformAction *action = box->actionAtPoint(QPointF(50, 40), {});
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->className(), "VxItemTransformActionTopLevelTransform");
    VxActionParamsTopLevelTransform params(&centre, box, action);
    const int undoBefore = pump()->undoCount();
    drive(params, QPointF(50, 40), { QPointF(60, 45), QPointF(80, 60), QPointF(90, 70) });

    // The moves advance x by 10, 20 and 10, together 40, so the left edge goes from 20 to 60. If
    // each move were added up as measured from the press, the total would be 10 + 30 + 40 = 80.
    EXPECT_NEAR(box->boundingBox().left(), 60, 0.01);
    EXPECT_NEAR(stroke->boundingBox().left(), before[1].box.left() + 40, 0.01);
    expectSamePlace(placementOf(locked), before[2], "locked item");
    expectOneUndoStep(pump(), undoBefore, items, before);
    expectSamePlace(placementOf(locked), before[2], "locked item after redo");
}

// Turning and resizing the selection: angles and sizes of the leader and of its followers.
TEST_F(SelectionDragTest, RotationAndResizeOfTheSelectionAreOneUndoStepEach)
{
    // The press points fit the box (20, 20, 60, 40): (50,10) lies above the middle of its top
    // edge, (80,40) is the middle of the right edge and (80,60) the bottom right corner.
    const struct
    {
        const char *name;
        int handle;
        QPointF from;
        QList<QPointF> path;
    } cases[] = {
        { "rotate", 9, QPointF(50, 10), { QPointF(70, 12), QPointF(90, 30) } },
        { "resize right", 4, QPointF(80, 40), { QPointF(100, 40), QPointF(120, 40) } },
        { "resize corner", 5, QPointF(80, 60), { QPointF(100, 70), QPointF(110, 90) } },
    };
    for (const auto &c : cases) {
        // Items of earlier cases stay on the slide at the same coordinates. They don't disturb the
        // next case, because the touches go to the params of its own box and no hit test is
        // involved.
        host.scene->clearItemSelection();
        ContentItem *box = addBox(QRectF(20, 20, 60, 40));
        VxStrokesSmoothV1 *stroke = addStroke(QPointF(150, 50), QPointF(220, 80));
        select({ box, stroke });
        const QVector<VxPrimitiveItem *> items { box, stroke };
        const QVector<Placement> before { placementOf(box), placementOf(stroke) };
        VxItemTransformAction *action
            = box->createActionByName("VxItemTransformActionTopLevelTransform", c.from, {});
        ASSERT_NE(action, nullptr) << c.name;
        // Sets the handle by number instead of searching for it with a hit test, so the case does
        // not depend on where handles are drawn. It has to be in place before the params are built
        // from the action.
        action->setHandler(c.handle);
        VxActionParamsTopLevelTransform params(&centre, box, action);
        const int undoBefore = pump()->undoCount();
        drive(params, c.from, c.path);
        EXPECT_EQ(params.handle(), c.handle) << c.name;
        EXPECT_FALSE(samePlace(placementOf(box), before[0])) << c.name;
        EXPECT_FALSE(samePlace(placementOf(stroke), before[1])) << c.name;
        // The helper does not know the case, so the trace adds its name to failures reported from
        // there.
        SCOPED_TRACE(c.name);
        expectOneUndoStep(pump(), undoBefore, items, before);
    }
}

// A touched item that may not move forwards no start; its end must not replay the totals the
// frame kept from the drag before.
TEST_F(SelectionDragTest, RefusedMoveMakesNoCommand)
{
    ContentItem *box = addBox(QRectF(20, 20, 60, 40));
    select({ box });
    {
        VxActionParamsTopLevelTransform earlier(
            &centre, box, box->actionAtPoint(QPointF(50, 40), {}));
        drive(earlier, QPointF(50, 40), { QPointF(80, 60) });
    }
    // Both the count and the placement are taken after the first drag, whose own step and movement
    // are not in question.
    const int undoBefore = pump()->undoCount();
    const Placement before = placementOf(box);
    box->setPermission("AllowDirectMove", false);
    // The first drag moved the box from (20,20) to (50,40), so (70,50) still lies on its body.
    VxActionParamsTopLevelTransform params(&centre, box, box->actionAtPoint(QPointF(70, 50), {}));
    drive(params, QPointF(70, 50), { QPointF(100, 90) });
    EXPECT_FALSE(params.allowMove());
    EXPECT_EQ(pump()->undoCount(), undoBefore);
    expectSamePlace(placementOf(box), before, "refused item");
}

TEST_F(SelectionDragTest, ResizeLimitsAndShiftFollowTheKeyboard)
{
    // Overrides both size limits, so that the two selected boxes can disagree about them.
    struct SizedBox : ContentItem
    {
        SizedBox(QRectF box, QSize least, QSize most)
            : ContentItem(box)
            , least(least)
            , most(most)
        { }
        QSize minimumSize() override { return least; }
        QSize maximumSize() override { return most; }
        QSize least, most;
    };
    // Each limit is taken only when it is tighter in both dimensions.
    auto *box = new SizedBox(QRectF(20, 20, 60, 40), QSize(30, 0), QSize(900, 800));
    auto *other = new SizedBox(QRectF(150, 20, 60, 40), QSize(12, 14), QSize(20000, 700));
    box->setParameters("ID", "sized1");
    other->setParameters("ID", "sized2");
    host.scene->addSlideItem(box, false);
    host.scene->addSlideItem(other, false);
    select({ box, other });
    VxItemTransformAction *action
        = box->createActionByName("VxItemTransformActionTopLevelTransform", QPointF(80, 40), {});
    action->setHandler(4);
    VxActionParamsTopLevelTransform params(&centre, box, action);
    // The touch calls are made one at a time, since the parameters are read between them.
    params.performTouchStart(host.canvas, host.scene, QPointF(80, 40));
    // The least size (30, 0) of the first box fails on its height, so (12, 14) is taken. Of the
    // largest sizes (900, 800) is taken, and (20000, 700) fails on its width. Limits merged one
    // dimension at a time would give (30, 14) and (900, 700) instead.
    EXPECT_EQ(params.transformParams().value("sizeMin").toSize(), QSize(12, 14));
    EXPECT_EQ(params.transformParams().value("sizeMax").toSize(), QSize(900, 800));
    EXPECT_FALSE(params.transformParams().value("ScaleEqual").toBool());
    // The modifiers are read again at each move, so equal scaling can be switched on and off in
    // the middle of a drag. It asks for Shift alone; Shift with Ctrl turns it off.
    keys.event = Qt::ShiftModifier;
    params.performTouchMove(host.canvas, host.scene, QPointF(90, 40));
    EXPECT_TRUE(params.transformParams().value("ScaleEqual").toBool());
    keys.event = Qt::ShiftModifier | Qt::ControlModifier;
    params.performTouchMove(host.canvas, host.scene, QPointF(100, 40));
    EXPECT_FALSE(params.transformParams().value("ScaleEqual").toBool());
    params.performTouchEnd(host.canvas, host.scene, QPointF(100, 40));
}

TEST_F(SelectionDragTest, TopLevelClicksNarrowOrShrinkTheSelection)
{
    for (const bool ctrl : { false, true }) {
        host.scene->clearItemSelection();
        ContentItem *box = addBox(QRectF(20, 20, 60, 40));
        ContentItem *other = addBox(QRectF(150, 20, 60, 40));
        select({ box, other });
        keys.queried = ctrl ? Qt::ControlModifier : Qt::NoModifier;
        const int undoBefore = pump()->undoCount();
        VxActionParamsTopLevelTransform params(
            &centre, box, box->actionAtPoint(QPointF(50, 40), {}));
        // The release is about 1.41 units from the press and therefore a click. Without Ctrl the
        // touched box stays as the whole selection; with Ctrl it is the one taken out and the
        // other remains.
        drive(params, QPointF(50, 40), { QPointF(51, 41) });
        EXPECT_EQ(selection(),
            ctrl ? QVector<VxPrimitiveItem *> { other } : QVector<VxPrimitiveItem *> { box })
            << "ctrl " << ctrl;
        EXPECT_EQ(pump()->undoCount(), undoBefore);
    }
}

TEST_F(SelectionDragTest, DirectMoveDragTranslatesTheTouchedItemAlone)
{
    ContentItem *a = addBox(QRectF(20, 20, 40, 40));
    ContentItem *b = addBox(QRectF(100, 20, 40, 40));
    VxStrokesSmoothV1 *stroke = addStroke(QPointF(50, 200), QPointF(150, 220));
    select({ a, b });
    // (100,210) is the midpoint of the stroke, which is not part of the selection. That is why the
    // action offered is a direct move and not one of the whole selection.
    VxItemTransformAction *action = stroke->actionAtPoint(QPointF(100, 210), {});
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->className(), "VxItemTransformActionDirectMove");
    VxActionParamsDirectMove params(&centre, stroke, action);
    const QVector<Placement> before { placementOf(stroke), placementOf(a) };
    const int undoBefore = pump()->undoCount();
    drive(params, QPointF(100, 210), { QPointF(110, 200), QPointF(130, 180) });
    // The drag also changes the selection: the stroke it moved replaces a and b.
    EXPECT_EQ(selection(), QVector<VxPrimitiveItem *> { stroke });
    EXPECT_NEAR(stroke->boundingBox().left(), before[0].box.left() + 30, 0.01);
    expectOneUndoStep(pump(), undoBefore, { stroke, a }, before);

    // A drag too short for the action to report pushes nothing.
    VxActionParamsDirectMove shortDrag(
        &centre, a, a->createActionByName("VxItemTransformActionDirectMove", {}, {}));
    const int undoShort = pump()->undoCount();
    // Four units are more than the click limit of 3, so this is no click either: it lies between a
    // click and a move that is reported.
    drive(shortDrag, QPointF(40, 40), { QPointF(44, 40) });
    EXPECT_EQ(pump()->undoCount(), undoShort);
}

TEST_F(SelectionDragTest, DirectMoveClicksFollowCtrl)
{
    const struct
    {
        const char *name;
        Qt::KeyboardModifiers keys;
        bool touchSelected;
        bool touchedAllowsMore;
        int expected; // 0: touched alone, 1: touched in front, 2: unchanged, 3: empty
    } cases[] = {
        { "plain click", Qt::NoModifier, false, true, 0 },
        { "ctrl on unselected", Qt::ControlModifier, false, true, 1 },
        { "ctrl with shift counts as none", Qt::ControlModifier | Qt::ShiftModifier, false, true,
            0 },
        { "ctrl, touched refuses more", Qt::ControlModifier, false, false, 0 },
        { "ctrl on selected", Qt::ControlModifier, true, true, 2 },
        { "ctrl on selected, refusing", Qt::ControlModifier, true, false, 3 },
    };
    for (const auto &c : cases) {
        host.scene->clearItemSelection();
        ContentItem *a = addBox(QRectF(20, 20, 40, 40));
        ContentItem *b = addBox(QRectF(100, 20, 40, 40));
        // The touched box is either b, which is in the selection, or a third box outside it.
        ContentItem *touched = c.touchSelected ? b : addBox(QRectF(200, 20, 40, 40));
        select({ a, b });
        // Withdrawn after select(), so each case starts with a and b selected, whatever the
        // permission does to selecting.
        touched->setPermission("AllowSelectMore", c.touchedAllowsMore);
        keys.queried = c.keys;
        VxActionParamsDirectMove params(&centre, touched,
            touched->createActionByName("VxItemTransformActionDirectMove", {}, {}));
        const QPointF at = touched->boundingBox().center();
        drive(params, at, { at + QPointF(1, 1) });
        // Built inside the loop because the lists name this case's own boxes; the numbers in the
        // table are indexes into it.
        const QVector<QVector<VxPrimitiveItem *>> expected { { touched }, { touched, a, b },
            { a, b }, {} };
        EXPECT_EQ(selection(), expected[c.expected]) << c.name;
    }
}

// Several infinite-clone sources dragged at once: one add-to-slide step holding every clone where
// it was dropped; a touch that comes back to a click leaves no clone at all.
TEST_F(SelectionDragTest, CloneDragIsOneUndoStepAndACloneClickLeavesNothing)
{
    ContentItem *a = addBox(QRectF(20, 20, 40, 40));
    ContentItem *b = addBox(QRectF(100, 20, 40, 40));
    ContentItem *c = addBox(QRectF(180, 20, 40, 40));
    select({ a });
    for (ContentItem *item : { a, b, c }) {
        item->setParameters("InfiniteClone", true);
        item->setParameters("State", 1);
    }
    // Hands the centre three sources at once, while the scene itself still has a as its selection.
    centre.setSelectedItems({ a, b, c });
    const int itemsBefore = host.scene->allItems().size();

    {
        VxItemTransformAction *action = a->actionAtPoint(QPointF(40, 40), {});
        ASSERT_NE(action, nullptr);
        ASSERT_EQ(action->className(), "VxItemTransformActionClone");
        VxActionParamsClone click(&centre, a, action);
        // The path goes well away from the press and then ends about 1.41 units from it. Whether a
        // touch was a click is settled at the release, so clones shown on the way have to be
        // removed again.
        drive(click, QPointF(40, 40), { QPointF(60, 40), QPointF(80, 60), QPointF(41, 41) });
        EXPECT_EQ(host.scene->allItems().size(), itemsBefore);
        EXPECT_EQ(pump()->undoCount(), 0);
        EXPECT_EQ(selection(), QVector<VxPrimitiveItem *> { a });
    }

    VxActionParamsClone params(&centre, a, a->actionAtPoint(QPointF(40, 40), {}));
    drive(params, QPointF(40, 40), { QPointF(50, 50), QPointF(70, 80), QPointF(100, 140) });
    ASSERT_EQ(pump()->undoCount(), 1);
    QVector<VxPrimitiveItem *> clones;
    // Clones are found by elimination, which works because the slide holds nothing but the three
    // sources and what the drag added.
    for (VxPrimitiveItem *item : host.scene->allItems()) {
        if (item != a && item != b && item != c)
            clones.append(item);
    }
    ASSERT_EQ(clones.size(), 3);
    // The drag covers (100,140) - (40,40) = (60,100), so the clone of a box at (20,20) belongs at
    // (80,120). The expected corners come from the sources after the drag, which means the sources
    // have to stay where they were.
    QVector<QPointF> dropped;
    for (ContentItem *source : { a, b, c })
        dropped.append(source->boundingBox().topLeft() + QPointF(60, 100));
    auto cloneCorners = [&clones]() {
        QVector<QPointF> corners;
        for (VxPrimitiveItem *clone : clones)
            corners.append(clone->boundingBox().topLeft());
        // The slide's order need not follow a, b, c. Sorted by x the corners line up with the
        // expected ones, as the three boxes start at different x values.
        std::sort(
            corners.begin(), corners.end(), [](QPointF l, QPointF r) { return l.x() < r.x(); });
        return corners;
    };
    EXPECT_EQ(cloneCorners(), dropped);
    pump()->undo();
    EXPECT_EQ(host.scene->allItems().size(), itemsBefore);
    pump()->redo();
    EXPECT_EQ(host.scene->allItems().size(), itemsBefore + 3);
    // The corners are read through the pointers collected before the undo, so undo has to keep the
    // clones alive and redo has to put the same objects back.
    EXPECT_EQ(cloneCorners(), dropped);
}

TEST_F(SelectionDragTest, MenuButtonClickShowsTheItemMenuForTheWholeSelection)
{
    ContentItem *a = addBox(QRectF(20, 20, 40, 40));
    ContentItem *b = addBox(QRectF(100, 20, 40, 40));
    select({ a, b });
    QVector<QVector<VxPrimitiveItem *>> shownLists;
    QVector<QRectF> shownRects;
    QObject::connect(host.canvas, &VxSimpleCanvas::signalShowItemsMenu,
        [&](QVector<VxPrimitiveItem *> items, QRectF rect) {
            shownLists.append(items);
            shownRects.append(rect);
        });
    // From (60,20) the release at (62,21) is about 2.24 units away and a click, while (63,20) is
    // exactly 3 away and is not. The link icon gets a perfect click and still shows no menu,
    // because its type is not one that opens it.
    const struct
    {
        const char *name;
        QString type;
        QPointF release;
        bool shown;
    } cases[] = {
        { "click", "GeneralMenuButton", QPointF(62, 21), true },
        { "lock menu", "LockInMenuButton", QPointF(60, 20), true },
        { "moved away", "GeneralMenuButton", QPointF(63, 20), false },
        { "link icon", "HyperfLinkInfoType", QPointF(60, 20), false },
    };
    for (const auto &c : cases) {
        // The connection stays in place through the loop, so the lists are emptied to count the
        // signals of one case.
        shownLists.clear();
        shownRects.clear();
        // Declared ahead of the params, so the action on the stack outlives the object that points
        // to it.
        VxItemMenuButtonAction action(a);
        action.setProperty("MenuActionType", c.type);
        VxActionParamsButton params(&centre, a, &action);
        const Placement before = placementOf(a);
        drive(params, QPointF(60, 20), { c.release });
        ASSERT_EQ(shownLists.size(), c.shown ? 1 : 0) << c.name;
        expectSamePlace(placementOf(a), before, c.name);
        if (!c.shown)
            continue;
        EXPECT_EQ(shownLists[0], (QVector<VxPrimitiveItem *> { a, b })) << c.name;
        // The menu rectangle is one unit square at the release point, given in the view's
        // coordinates and not in those of the scene.
        const QPoint view = host.canvas->mapFromScene(c.release);
        EXPECT_EQ(shownRects[0], QRectF(view.x(), view.y(), 1, 1)) << c.name;
    }
    EXPECT_EQ(pump()->undoCount(), 0);
}

TEST_F(SelectionDragTest, OtherKindClickSelectsTheTouchedItemAlone)
{
    ContentItem *a = addBox(QRectF(20, 20, 40, 40));
    ContentItem *b = addBox(QRectF(100, 20, 40, 40));
    // A plain action of the base class, neither a move nor a button, is what this kind of params
    // is tried with.
    VxItemTransformAction plain(b);
    select({ a, b });
    VxActionParamsOther click(&centre, b, &plain);
    drive(click, QPointF(120, 40), { QPointF(121, 41) });
    EXPECT_EQ(selection(), QVector<VxPrimitiveItem *> { b });
    // The click before this narrowed the selection to b, so both boxes are selected anew. The
    // following drag is no click and must leave them selected.
    select({ a, b });
    VxActionParamsOther dragged(&centre, b, &plain);
    drive(dragged, QPointF(120, 40), { QPointF(140, 60) });
    EXPECT_EQ(selection(), (QVector<VxPrimitiveItem *> { a, b }));
}

TEST_F(SelectionDragTest, AdjustDragIsOneUndoStep)
{
    ContentItem *box = addBox(QRectF(20, 20, 60, 40));
    box->withAdjustPoint = true;
    // The point lies inside the box's body, where a move would be offered too, so the assertion
    // below also shows that adjusting goes first.
    box->adjustPoint = QPointF(30, 30);
    select({ box });
    VxItemTransformAction *action = box->actionAtPoint(QPointF(30, 30), {});
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->className(), "VxItemTransformActionAdjust");
    VxActionParamsAdjust params(&centre, box, action);
    drive(params, QPointF(30, 30), { QPointF(40, 35), QPointF(55, 45) });
    // The point ends exactly where the pointer was released, since the press hit it without any
    // offset.
    EXPECT_EQ(box->adjustPoint, QPointF(55, 45));
    ASSERT_EQ(pump()->undoCount(), 1);
    pump()->undo();
    EXPECT_EQ(box->adjustPoint, QPointF(30, 30));
    pump()->redo();
    EXPECT_EQ(box->adjustPoint, QPointF(55, 45));

    // Cancelled in mid-drag: the preview goes, no command.
    VxActionParamsAdjust cancelled(&centre, box, box->actionAtPoint(QPointF(55, 45), {}));
    cancelled.performTouchStart(host.canvas, host.scene, QPointF(55, 45));
    cancelled.performTouchMove(host.canvas, host.scene, QPointF(90, 90));
    // Takes the place of performTouchEnd and gets the canvas through the map as a QObject pointer.
    // The point returns to (55,45), where this touch found it, and not to the (30,30) of the
    // start.
    cancelled.abortTouch({ { "Canvas", QVariant::fromValue<QObject *>(host.canvas) } });
    EXPECT_EQ(box->adjustPoint, QPointF(55, 45));
    EXPECT_EQ(pump()->undoCount(), 1);
}

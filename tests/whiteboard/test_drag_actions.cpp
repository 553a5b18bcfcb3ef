// Drags through the frame and on the item: where they put it, what they report, roll-backs and
// followers.
#include "WhiteboardTestItems.h"
#include "whiteboard/items/VxItemTransformActionClone.h"
#include "whiteboard/items/VxItem_Selection.h"

#include <QGraphicsScene>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Lets width and height scale independently, within sizes from 9 to 5000.
const QVariantMap kFree { { "ScaleEqual", false }, { "sizeMin", QSize(9, 9) },
    { "sizeMax", QSize(5000, 5000) } };
// ScaleEqual is text here, while a later test passes it as a bool; both forms occur in the
// parameters.
const QVariantMap kKeepRatio { { "ScaleEqual", "true" }, { "sizeMin", QSize(9, 9) },
    { "sizeMax", QSize(5000, 5000) } };

class DragTest : public ::testing::Test
{
protected:
    // The scene takes ownership of the item. Ids are handed out as text from "1" upwards, so the
    // first item of a test can be expected as "1" in a reported command.
    ContentItem *addItem(QRectF box)
    {
        auto *item = new ContentItem(box);
        item->setParameters("ID", QString::number(++lastId));
        scene.addItem(item);
        return item;
    }

    // Presses at from, moves through every point and lifts at the last one.
    VxItemTransformAction *drag(VxPrimitiveItem *item, QPointF from, const QList<QPointF> &path,
        const QVariantMap &params = kFree)
    {
        // The action is chosen once, at the press point, and stays the same for the whole drag
        // even when later points lie over another handle. A null result means that nothing at that
        // point reacts.
        VxItemTransformAction *action = item->actionAtPoint(from, params);
        if (!action)
            return nullptr;
        action->performTouchStart(from, params);
        for (const QPointF &p : path)
            action->performTouchMove(p, params);
        // With an empty path the lift happens at the press point, which makes the gesture a plain
        // tap.
        action->performTouchEnd(path.isEmpty() ? from : path.last(), params);
        return action;
    }

    QGraphicsScene scene;
    int lastId = 0;
};

// Compares position and size separately, so a failure shows which of the four values is off. The
// tolerance absorbs rounding from the matrix steps.
void expectRect(const QRectF &actual, const QRectF &expected, double tolerance = 1e-3)
{
    EXPECT_NEAR(actual.left(), expected.left(), tolerance);
    EXPECT_NEAR(actual.top(), expected.top(), tolerance);
    EXPECT_NEAR(actual.width(), expected.width(), tolerance);
    EXPECT_NEAR(actual.height(), expected.height(), tolerance);
}

} // namespace

TEST_F(DragTest, MoveThroughTheFrame)
{
    ContentItem *item = addItem(QRectF(0, 0, 100, 50));
    selectInScene(item);
    VxItemTransformAction *action
        = drag(item, QPointF(50, 25), { QPointF(60, 30), QPointF(70, 45) });
    // The steps are (10, 5) and (10, 15), and the reported translation is their sum (20, 20), not
    // the last step.
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getHandle(), 0);
    expectRect(item->boundingBox(), QRectF(20, 20, 100, 50));
    const QVariantMap command = action->property("itemActionCommandParam").toMap();
    EXPECT_EQ(command.value("ID").toList(), QVariantList { "1" });
    // The stored type is checked as well, since toFloat would also accept a double and hide a
    // change of type.
    EXPECT_EQ(command.value("TranslateX").userType(), int(QMetaType::Float));
    EXPECT_EQ(command.value("TranslateX").toFloat(), 20.0f);
    EXPECT_EQ(command.value("TranslateY").toFloat(), 20.0f);
    EXPECT_EQ(action->property("itemActionHandlerID").toInt(), 0);
    // The frame follows the item.
    EXPECT_EQ(item->itemSelection()->points().at(0), QPointF(20, 20));
}

// Side, corner (all four, each distance paired with the dimension it measures), refused.
TEST_F(DragTest, ResizeTable)
{
    // The reference is the middle of the opposite side, or the opposite corner, and stays in
    // place. The scale is new size over old: for corner 1 dragged to (-20, 10), the width is 120 /
    // 100 = 1.2 and the height 40 / 50 = 0.8, both measured from (100, 50).
    const struct
    {
        const char *name;
        QPointF from;
        QList<QPointF> path;
        QRectF box;
        QPointF reference;
        QPointF scale;
    } cases[] = {
        { "bottom down", { 50, 50 }, { { 50, 100 } }, { 0, 0, 100, 100 }, { 50, 0 }, { 1, 2 } },
        { "top up", { 50, 0 }, { { 50, -25 } }, { 0, -25, 100, 75 }, { 50, 50 }, { 1, 1.5 } },
        { "right out", { 100, 25 }, { { 150, 25 } }, { 0, 0, 150, 50 }, { 0, 25 }, { 1.5, 1 } },
        { "left in", { 0, 25 }, { { 60, 25 } }, { 60, 0, 40, 50 }, { 100, 25 }, { 0.4, 1 } },
        { "corner 5", { 100, 50 }, { { 150, 100 } }, { 0, 0, 150, 100 }, { 0, 0 }, { 1.5, 2 } },
        { "corner 1", { 0, 0 }, { { -20, 10 } }, { -20, 10, 120, 40 }, { 100, 50 }, { 1.2, 0.8 } },
        { "corner 3", { 100, 0 }, { { 150, -50 } }, { 0, -50, 150, 100 }, { 0, 50 }, { 1.5, 2 } },
        { "corner 7", { 0, 50 }, { { -20, 80 } }, { -20, 0, 120, 80 }, { 100, 0 }, { 1.2, 1.6 } },
    };
    for (const auto &c : cases) {
        ContentItem *item = addItem(QRectF(0, 0, 100, 50));
        selectInScene(item);
        // Handle 3 carries the menu button in the default set; offer it for this table.
        VxItemTransformAction *action
            = item->createActionByName("VxItemTransformActionTopLevelTransform", c.from, {});
        if (std::string(c.name) == "corner 3")
            action->setHandler(3);
        ASSERT_NE(action, nullptr) << c.name;
        action->performTouchStart(c.from, kFree);
        for (const QPointF &p : c.path)
            action->performTouchMove(p, kFree);
        action->performTouchEnd(c.path.last(), kFree);
        expectRect(item->boundingBox(), c.box);
        const QVariantMap command = action->property("itemActionCommandParam").toMap();
        EXPECT_EQ(command.value("Reference").toPointF(), c.reference) << c.name;
        // The scale is compared with a tolerance, while the reference point is a coordinate of the
        // untouched box and is compared directly.
        EXPECT_NEAR(command.value("ScaleValue").toPointF().x(), c.scale.x(), 1e-5) << c.name;
        EXPECT_NEAR(command.value("ScaleValue").toPointF().y(), c.scale.y(), 1e-5) << c.name;
        // Deleting the item also takes it out of the scene, so the next row starts with its own
        // item alone.
        delete item;
    }
}

TEST_F(DragTest, RefusedResizesLeaveTheItem)
{
    ContentItem *item = addItem(QRectF(0, 0, 100, 50));
    selectInScene(item);
    VxItem_Selection *frame = item->itemSelection();
    // Handle 2 is the middle of the top side, so the reference is the bottom side at y = 50 and a
    // target y leaves a height of 50 - y.
    frame->beginTransform(2, 50, 0);
    // Three kinds of refusal: y = 60 lies beyond the reference, y = 50 would leave no height, and
    // y = 46 leaves 4, which is less than 5.
    EXPECT_EQ(frame->resizeByHandle(2, 50, 60, false, {}, {}), VxItem_Selection::kNoScaleStep);
    EXPECT_EQ(frame->resizeByHandle(2, 50, 50, false, {}, {}), VxItem_Selection::kNoScaleStep);
    EXPECT_EQ(frame->resizeByHandle(2, 50, 46, false, {}, {}), VxItem_Selection::kNoScaleStep);
    // After a refusal the rate holds -1000000 in both directions, a marker for followers and not a
    // factor to multiply by.
    EXPECT_EQ(frame->scaleRate(), QPointF(-1000000, -1000000));
    expectRect(item->boundingBox(), QRectF(0, 0, 100, 50));
    // The item's minimum height (9) holds, not just 5.
    EXPECT_EQ(frame->resizeByHandle(2, 50, 42, false, {}, {}), VxItem_Selection::kNoScaleStep);
    // y = 41 leaves a height of exactly 9, which is allowed, and the returned factor is 9 / 50 =
    // 0.18. The step before, at y = 42, would have left 8.
    EXPECT_NEAR(frame->resizeByHandle(2, 50, 41, false, {}, {}), 9.0 / 50, 1e-6);
    expectRect(item->boundingBox(), QRectF(0, 41, 100, 9));
    // A corner closer than 5 to a reference line.
    ContentItem *other = addItem(QRectF(200, 0, 100, 50));
    selectInScene(other);
    VxItem_Selection *otherFrame = other->itemSelection();
    // Handle 5 is measured from the opposite corner (200, 0). The target x of 204 is only 4 away
    // from it, and that refuses the whole step although y = 60 would be a valid height.
    otherFrame->beginTransform(5, 300, 50);
    EXPECT_EQ(
        otherFrame->resizeByHandle(5, 204, 60, false, {}, {}), VxItem_Selection::kNoScaleStep);
    expectRect(other->boundingBox(), QRectF(200, 0, 100, 50));
}

TEST_F(DragTest, KeepRatioResizeWithinLimits)
{
    ContentItem *item = addItem(QRectF(0, 0, 100, 50));
    selectInScene(item);
    // The pointer asks for 1.5 times the width but 1.2 times the height. The smaller factor is
    // applied to both, giving 120 by 60.
    VxItemTransformAction *action = drag(item, QPointF(100, 50), { QPointF(150, 60) }, kKeepRatio);
    expectRect(item->boundingBox(), QRectF(0, 0, 120, 60));
    QVariantMap command = action->property("itemActionCommandParam").toMap();
    EXPECT_EQ(command.value("Reference").toPointF(), QPointF(0, 0));
    EXPECT_NEAR(command.value("ScaleValue").toPointF().x(), 1.2, 1e-6);
    EXPECT_NEAR(command.value("ScaleValue").toPointF().y(), 1.2, 1e-6);

    // Past the maximum: factor 1, nothing changes and the total stays as it was.
    const QVariantMap small { { "ScaleEqual", true }, { "sizeMin", QSize(9, 9) },
        { "sizeMax", QSize(130, 130) } };
    // Starts at the corner where the first resize left it. Doubling would make the width 240,
    // beyond the limit of 130.
    action = drag(item, QPointF(120, 60), { QPointF(240, 120) }, small);
    expectRect(item->boundingBox(), QRectF(0, 0, 120, 60));
    // A step stopped by the maximum is recorded as factor 1, unlike a refused one, which leaves
    // -1000000. Multiplying it into the total therefore changes nothing.
    EXPECT_EQ(item->itemSelection()->scaleRate(), QPointF(1, 1));
    EXPECT_EQ(action->property("itemActionCommandParam").toMap().value("ScaleValue").toPointF(),
        QPointF(1, 1));
}

TEST_F(DragTest, RotateThroughTheFrame)
{
    ContentItem *item = addItem(QRectF(0, 0, 100, 50));
    selectInScene(item);
    // The press is 25 above the top side, where the rotation handle sits. Going from straight
    // above the centre (50, 25) to straight right of it is a quarter turn clockwise on screen.
    VxItemTransformAction *action = drag(item, QPointF(50, -25), { QPointF(100, 25) });
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->getHandle(), 9);
    EXPECT_EQ(item->getParameters("Angle").toFloat(), 1.5707963f);
    const QPolygonF corners = sceneCorners(*item);
    // The corner (0, 0) lies at (-50, -25) from the centre. A quarter turn takes that to (25,
    // -50), which is (75, -25) in the scene.
    EXPECT_NEAR(corners.at(0).x(), 75, 1e-3);
    EXPECT_NEAR(corners.at(0).y(), -25, 1e-3);
    const QVariantMap command = action->property("itemActionCommandParam").toMap();
    EXPECT_EQ(command.value("Reference").toPointF(), QPointF(50, 25));
    EXPECT_EQ(command.value("RotateAngle").toFloat(), 1.5707963f);
    const QVariantMap follow = action->property("itemActionTransformParam").toMap();
    // A handler of -1 tells followers that there is no step left to repeat.
    EXPECT_EQ(follow.value("handler").toInt(), -1); // the drag is over
}

TEST_F(DragTest, FollowersRepeatTheLeadersSteps)
{
    ContentItem *leader = addItem(QRectF(0, 0, 100, 50));
    ContentItem *follower = addItem(QRectF(200, 0, 40, 40));
    ContentItem *rigid = addItem(QRectF(300, 0, 40, 40));
    rigid->scaleWhenSlave = false;
    for (ContentItem *item : { leader, follower, rigid })
        selectInScene(item);

    // Runs one gesture on the leader and repeats it on the two others. In each phase the leader
    // must go first, because the followers take their step from what its action has just recorded.
    auto run = [&](QPointF from, const QList<QPointF> &path, const QVariantMap &params) {
        VxItemTransformAction *lead = leader->actionAtPoint(from, params);
        QList<VxItemTransformAction *> others;
        // The followers' actions are created by class name at their own centres, so they match the
        // leader's kind of action whatever handle it was grabbed by.
        for (ContentItem *item : { follower, rigid })
            others << item->createActionByName(lead->className(), item->boundingBox().center(), {});
        lead->performTouchStart(from, params);
        for (VxItemTransformAction *other : others)
            other->transformStart(lead);
        for (const QPointF &p : path) {
            lead->performTouchMove(p, params);
            for (VxItemTransformAction *other : others)
                other->transformMove(lead);
        }
        lead->performTouchEnd(path.last(), params);
        for (VxItemTransformAction *other : others)
            other->transformEnd(lead);
    };

    // Two steps of (5, 5) add up to (10, 10) for all three items; a follower that skipped or
    // doubled a step would end elsewhere.
    run(QPointF(50, 25), { QPointF(55, 30), QPointF(60, 35) }, kFree); // move
    expectRect(follower->boundingBox(), QRectF(210, 10, 40, 40));
    expectRect(rigid->boundingBox(), QRectF(310, 10, 40, 40));

    // The leader grows from 100 to 150 in width and keeps its height. The follower takes over the
    // factor, not the distance: 40 * 1.5 = 60. The rigid item has scaleWhenSlave off and keeps its
    // size, although it still moves and turns with the leader.
    run(QPointF(110, 60), { QPointF(160, 60) }, kFree); // handle 4: width x 1.5
    expectRect(leader->boundingBox(), QRectF(10, 10, 150, 50));
    expectRect(follower->boundingBox(), QRectF(210, 10, 60, 40)); // about its own left side
    expectRect(rigid->boundingBox(), QRectF(310, 10, 40, 40));

    // The leader's box is now (10, 10) with 150 by 50, so its centre is (85, 35) and the press is
    // again 25 above the top side.
    run(QPointF(85, -15), { QPointF(135, 35) }, kFree); // rotate a quarter turn
    // The turn is held in Angle. The bounding box stays that of the unturned item, so it is still
    // 60 by 40 below.
    EXPECT_EQ(follower->getParameters("Angle").toFloat(), 1.5707963f);
    EXPECT_EQ(rigid->getParameters("Angle").toFloat(), 1.5707963f);
    // Each follower turns about its own centre.
    expectRect(follower->boundingBox(), QRectF(210, 10, 60, 40));
}

TEST_F(DragTest, FollowersIgnoreRefusedSteps)
{
    ContentItem *item = addItem(QRectF(0, 0, 40, 40));
    selectInScene(item);
    VxItem_Selection *frame = item->itemSelection();
    // Builds by hand the step that a leader's action would pass on, so that the marker value can
    // be tested without a real drag.
    QVariantMap params { { "phrase", "performTouchMove" }, { "handler", 5 },
        { "scaleRate", QPointF(-1000000, -1000000) } };
    frame->itemSelectionActionTransform(params);
    expectRect(item->boundingBox(), QRectF(0, 0, 40, 40));
    // The marker is read for each direction separately: x is skipped and keeps its 40, while y is
    // scaled to 40 * 1.5 = 60.
    params["scaleRate"] = QPointF(-1000000, 1.5);
    frame->itemSelectionActionTransform(params);
    expectRect(item->boundingBox(), QRectF(0, 0, 40, 60)); // about the opposite corner 1
}

TEST_F(DragTest, DirectMoveReportsOnlyRealDrags)
{
    ContentItem *item = addItem(QRectF(0, 0, 100, 50));
    // The item is not selected, so the press reaches the item itself and not a frame. A drag of 9
    // units moves the item but leaves no command to report.
    VxItemTransformAction *action = drag(item, QPointF(50, 25), { QPointF(59, 25) });
    EXPECT_EQ(action->className(), "VxItemTransformActionDirectMove");
    EXPECT_FALSE(action->property("itemActionCommandParam").isValid());
    action = drag(item, QPointF(59, 25), { QPointF(64, 25), QPointF(70, 25) });
    const QVariantMap command = action->property("itemActionCommandParam").toMap();
    EXPECT_EQ(command.value("ID").toList(), QVariantList { "1" });
    // The total is 70 - 59 = 11, including the first 5 units that were too short to report by
    // themselves.
    EXPECT_EQ(command.value("TranslateX").toDouble(), 11.0);
    EXPECT_EQ(command.value("TranslateY").toDouble(), 0.0);
    // The left edge is at 9 + 11 = 20, so the unreported drag has kept its effect on the item.
    expectRect(item->boundingBox(), QRectF(20, 0, 100, 50));
}

TEST_F(DragTest, CancelledDirectMoveLeavesTheItemExactlyWhereItWas)
{
    ContentItem *item = addItem(QRectF(0, 0, 100, 50));
    // The angle and the scratched cover give the roll-back more than a box to restore: the
    // matrices and the cover path have to come back too.
    item->setParameters("Angle", 0.4);
    item->setParameters("CoverLayer", "true");
    item->scratch(QPointF(50, 25), QPointF(50, 25), 6);
    const QRectF box = item->boundingBox();
    const QMatrix stored = item->storedMatrix();
    const QMatrix graphics = item->graphicsMatrix();
    const QPolygonF corners = sceneCorners(*item);
    const QPainterPath cover = item->coverPath();
    VxItemTransformAction *action = item->actionAtPoint(QPointF(50, 25), {});
    action->performTouchStart(QPointF(50, 25), {});
    action->performTouchMove(QPointF(70, 40), {});
    action->performTouchMove(QPointF(95, 60), {});
    // Makes sure the item really moved; otherwise the comparisons after the roll-back would pass
    // without testing anything.
    ASSERT_NE(item->boundingBox(), box);
    // The roll-back comes in place of performTouchEnd, while the drag is still under way.
    action->rollBack();
    EXPECT_EQ(item->boundingBox(), box);
    // QMatrix compares its elements exactly, so moving back by the opposite steps could fail on
    // rounding where putting the saved values back does not.
    EXPECT_EQ(item->storedMatrix(), stored);
    EXPECT_EQ(item->graphicsMatrix(), graphics);
    EXPECT_EQ(sceneCorners(*item), corners);
    EXPECT_EQ(item->coverPath(), cover);
}

TEST_F(DragTest, CloneDragAddsATaggedCopyThatFollowsTheFinger)
{
    ContentItem *item = addItem(QRectF(0, 0, 100, 50));
    // This flag makes the press on the unselected item start a clone drag where it would otherwise
    // be a direct move.
    item->setParameters("InfiniteClone", true);
    VxItemTransformAction *action = item->actionAtPoint(QPointF(50, 25), {});
    ASSERT_EQ(action->className(), "VxItemTransformActionClone");
    action->performTouchStart(QPointF(50, 25), {});
    // 9 units are still too few to create a copy, so the scene holds just the original. The next
    // move reaches 15 units and creates it.
    action->performTouchMove(QPointF(59, 25), {});
    EXPECT_FALSE(action->property("alreadyCloned").toBool());
    EXPECT_EQ(scene.items().size(), 1);
    action->performTouchMove(QPointF(65, 25), {});
    action->performTouchMove(QPointF(80, 35), {});
    ASSERT_TRUE(action->property("alreadyCloned").toBool());
    auto *clone = action->property("itemActionCommandParam").value<VxPrimitiveItem *>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->scene(), &scene);
    // The copy carries a pointer to itself in data(0), so the VxPrimitiveItem can be found again
    // from a plain graphics item of the scene.
    EXPECT_EQ(clone->data(0).value<VxPrimitiveItem *>(), clone);
    EXPECT_EQ(clone->getParameters("State").toInt(), 0);
    EXPECT_NE(clone->getParameters("ID"), item->getParameters("ID"));
    // Steps within the first 10 units are kept for the first step past them, so the clone sits
    // under the finger: (15, 0), then (15, 10).
    expectRect(clone->boundingBox(), QRectF(30, 10, 100, 50));
    expectRect(item->boundingBox(), QRectF(0, 0, 100, 50));
    // This matrix holds the latest step alone, from (65, 25) to (80, 35). The copy's whole shift
    // is (30, 10).
    EXPECT_EQ(action->property("matrixCloned").value<QMatrix>(), QMatrix(1, 0, 0, 1, 15, 10));

    // Rolling back takes the copy out of the scene again and clears the flag; the original never
    // moved, so it needs no restoring.
    action->rollBack();
    EXPECT_EQ(scene.items().size(), 1);
    EXPECT_FALSE(action->property("alreadyCloned").toBool());
}

TEST_F(DragTest, FollowerClonesFollowTheLeadersSteps)
{
    ContentItem *leader = addItem(QRectF(0, 0, 100, 50));
    ContentItem *follower = addItem(QRectF(200, 0, 40, 40));
    leader->setParameters("InfiniteClone", true);
    VxItemTransformAction *lead = leader->actionAtPoint(QPointF(50, 25), {});
    VxItemTransformAction *other
        = follower->createActionByName(lead->className(), QPointF(220, 20), {});
    lead->performTouchStart(QPointF(50, 25), {});
    other->transformStart(lead);
    // The first move covers 6 units and is held back, the second passes 10 and the third adds (8,
    // 5), which makes (20, 5) in total. A follower that missed the part held back would end up
    // short of the leader.
    for (const QPointF &p : { QPointF(56, 25), QPointF(62, 25), QPointF(70, 30) }) {
        lead->performTouchMove(p, {});
        other->transformMove(lead);
    }
    // The cast relies on the follower's action having been created under the leader's class name,
    // which InfiniteClone makes the clone action.
    VxPrimitiveItem *followerClone = static_cast<VxItemTransformActionClone *>(other)->clone();
    ASSERT_NE(followerClone, nullptr);
    VxPrimitiveItem *leaderClone = static_cast<VxItemTransformActionClone *>(lead)->clone();
    const QPointF leaderShift
        = leaderClone->boundingBox().topLeft() - leader->boundingBox().topLeft();
    const QPointF followerShift
        = followerClone->boundingBox().topLeft() - follower->boundingBox().topLeft();
    EXPECT_EQ(followerShift, leaderShift);
    // Two copies that had both stayed where they were created would also have equal shifts, so a
    // real movement is required as well.
    EXPECT_NE(followerShift, QPointF(0, 0));
}

TEST_F(DragTest, AdjustPointDrag)
{
    ContentItem *item = addItem(QRectF(0, 0, 100, 50));
    item->withAdjustPoint = true;
    item->adjustPoint = QPointF(20, 20);
    selectInScene(item);
    // The press is one unit off the point in both directions and still takes hold of it, ahead of
    // a move of the frame.
    VxItemTransformAction *action = item->actionAtPoint(QPointF(21, 21), {});
    ASSERT_EQ(action->className(), "VxItemTransformActionAdjust");
    action->performTouchStart(QPointF(21, 21), {});
    // 4 units are too short a drag to be reported, so no command exists yet.
    action->performTouchMove(QPointF(25, 21), {});
    EXPECT_FALSE(action->property("itemActionCommandParam").isValid());
    action->performTouchMove(QPointF(40, 30), {});
    action->performTouchEnd(QPointF(40, 30), {});
    const QVariantMap command = action->property("itemActionCommandParam").toMap();
    EXPECT_EQ(command.value("type").toString(), "P0");
    EXPECT_EQ(command.value("dstPoint").toPointF(), QPointF(40, 30));
    // The start is reported as the point's own old position (20, 20), not as the press at (21,
    // 21). The destination is the pointer's position without that offset.
    EXPECT_EQ(command.value("downPoint").toPointF(), QPointF(20, 20));
    EXPECT_EQ(command.value("P0").toList(), QVariantList { QPointF(40, 30) });
    // A roll-back works after the lift too, because the action keeps the point's old position.
    action->rollBack();
    EXPECT_EQ(item->adjustPoint, QPointF(20, 20));
}

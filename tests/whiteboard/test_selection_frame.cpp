// The selection frame: its points, decoration items, cursors, hit tests and painting.
#include "WhiteboardTestItems.h"
#include "whiteboard/items/CHandleItem.h"
#include "whiteboard/items/PictureFolder.h"
#include "whiteboard/items/VxCSelectSprite.h"
#include "whiteboard/items/VxItemMenuButtonAction.h"
#include "whiteboard/items/VxItem_Selection.h"
#include "whiteboard/shapes/PlaneTransforms.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The float nearest to a quarter turn in radians. It is slightly off the exact value, so a point
// turned by it can miss whole coordinates by a tiny amount.
const float kHalfPi = 1.57079637f;

// Puts a view matrix in the application property "matrixWhole" for as long as the object lives.
// Keep it in scope until the last call that has to see that matrix. The destructor clears the
// property instead of bringing back an earlier value, so nesting two of these would lose the outer
// matrix.
struct ViewMatrix
{
    explicit ViewMatrix(const QVariant &matrix) { qApp->setProperty("matrixWhole", matrix); }
    // Setting an invalid QVariant removes a dynamic property, so later tests start without a view
    // matrix.
    ~ViewMatrix() { qApp->setProperty("matrixWhole", QVariant()); }
};

// A picture folder of the test's own, with or without the rotate cursor's picture.
struct Pictures
{
    explicit Pictures(bool withRotate)
    {
        if (withRotate) {
            // QImage::save() does not create directories, so the path has to exist before the
            // picture is written.
            QDir(dir.path()).mkpath("BMP/AnnotationWnd");
            QImage picture(24, 24, QImage::Format_ARGB32);
            picture.fill(Qt::blue);
            picture.save(dir.filePath("BMP/AnnotationWnd/Rotate.png"));
        }
        PictureFolder::setFolder(dir.path());
    }
    // A destructor body runs before the members are destroyed, so the folder setting is replaced
    // while the temporary directory still exists.
    ~Pictures() { PictureFolder::setFolder(QString()); }
    QTemporaryDir dir;
};

// Gives each test a fresh scene with one item in it. The scene owns the item after addItem(), so
// there is no TearDown and a test must not put this item in a smart pointer.
class SelectionFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        item = new VxPrimitiveItem("ID_TEST");
        // The four numbers are left, top, right and bottom. The painting tests show this, where
        // "60,60,160,110" has its top right corner at (160, 60).
        item->setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
        scene.addItem(item);
    }
    QGraphicsScene scene;
    VxPrimitiveItem *item = nullptr;
};

} // namespace

TEST_F(SelectionFrameTest, NinePointsAndPublishedSettings)
{
    selectInScene(item);
    const QVector<QPointF> points = item->itemSelection()->points();
    // The points run clockwise from the top left corner, and the ninth is the rotate handle, 25
    // above the top middle. Handle numbers are one more than the index here, so handle 5 is the
    // bottom right corner at index 4.
    const QVector<QPointF> expected { { 0, 0 }, { 50, 0 }, { 100, 0 }, { 100, 25 }, { 100, 50 },
        { 50, 50 }, { 0, 50 }, { 0, 25 }, { 50, -25 } };
    EXPECT_EQ(points, expected);
    EXPECT_EQ(qApp->property("nSmallRadius").toInt(), 6);
    EXPECT_EQ(qApp->property("nNormalRadius").toInt(), 8);
    EXPECT_EQ(qApp->property("nRotateHandleRadius").toInt(), 8);
    EXPECT_EQ(qApp->property("nRotateHandleDistance").toInt(), 10);
    EXPECT_TRUE(qApp->property("showMenuButton").toBool());
    EXPECT_EQ(qApp->property("nMenuButtonWidth").toInt(), 32);
    EXPECT_TRUE(qApp->property("ShowOuterBoundary").toBool());
    const QVariantMap settings = item->itemSelection()->sizeSettings();
    EXPECT_EQ(settings.value("nSmallRadius").toInt(), 6);
    EXPECT_EQ(settings.value("nMenuButtonWidth").toInt(), 32);

    // Missing or non-positive settings fall back.
    qApp->setProperty("nSmallRadius", 0);
    // An invalid QVariant removes the property, which covers the missing setting. The 0 and the -3
    // cover the non-positive ones.
    qApp->setProperty("nNormalRadius", QVariant());
    qApp->setProperty("nRotateHandleDistance", -3);
    qApp->setProperty("nMenuButtonWidth", QVariant());
    item->itemSelection()->loadSettings(false);
    const QVariantMap fallbacks = item->itemSelection()->sizeSettings();
    // The fallbacks 7, 27 and 16 differ from the published 6, 10 and 32, so these checks can tell
    // a fallback from a stale value. For nNormalRadius both are 8, so that check alone cannot.
    EXPECT_EQ(fallbacks.value("nSmallRadius").toInt(), 7);
    EXPECT_EQ(fallbacks.value("nNormalRadius").toInt(), 8);
    EXPECT_EQ(fallbacks.value("nRotateHandleDistance").toInt(), 27);
    EXPECT_EQ(fallbacks.value("nMenuButtonWidth").toInt(), 16);
}

TEST_F(SelectionFrameTest, HandleItemsCarryTheirCursors)
{
    for (const bool withRotate : { true, false }) {
        // The folder is set before the item makes its frame, so the handles find the picture, or
        // its absence, when they are built. Being declared first, it also outlives the item.
        Pictures pictures(withRotate);
        VxPrimitiveItem framed("ID_TEST");
        framed.setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
        // This item is neither selected nor in a scene. Asking for its selection is enough to get
        // a frame with its full set of nine handle items.
        const QVector<QGraphicsItem *> handles = framed.itemSelection()->sprite()->handleItems();
        ASSERT_EQ(handles.size(), 9);
        // Opposite corners share a diagonal cursor: handles 1 and 5 use one, and handle 7 the
        // other. Handle 3, at index 2, has a plain arrow because the menu button sits on that
        // corner.
        const Qt::CursorShape shapes[8]
            = { Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::ArrowCursor, Qt::SizeHorCursor,
                  Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor };
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(handles.at(i)->cursor().shape(), shapes[i]) << i + 1;
            // With this flag a handle keeps its size in pixels when the view zooms; only its
            // position follows the scene.
            EXPECT_TRUE(handles.at(i)->flags() & QGraphicsItem::ItemIgnoresTransformations);
            EXPECT_EQ(handles.at(i)->zValue(), 5000);
        }
        if (withRotate) {
            EXPECT_EQ(handles.at(8)->cursor().shape(), Qt::BitmapCursor);
            EXPECT_EQ(handles.at(8)->cursor().pixmap().size(), QSize(24, 24));
            // The hot spot is the middle of the 24 x 24 picture, so the cursor turns about the
            // point it marks.
            EXPECT_EQ(handles.at(8)->cursor().hotSpot(), QPoint(12, 12));
        } else {
            EXPECT_EQ(handles.at(8)->cursor().shape(), Qt::ArrowCursor);
        }
        QGraphicsItem *menu = framed.itemSelection()->menuItem();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(menu->zValue(), 5000);
        EXPECT_EQ(menu->boundingRect(), QRectF(0, 0, 32, 32));
        EXPECT_EQ(framed.itemSelection()->sprite()->zValue(), 10000);
        // The sprite has a higher z value than the handles and the menu button. Its empty shape
        // keeps it from taking the shape-based hit tests of the scene in their place.
        EXPECT_TRUE(framed.itemSelection()->sprite()->shape().isEmpty());
    }
}

TEST_F(SelectionFrameTest, DecorationsInTheScene)
{
    selectInScene(item);
    VxItem_Selection *frame = item->itemSelection();
    // The default handle set has no 3: its item is not shown.
    const QList<QGraphicsItem *> handles = frame->handleItems();
    EXPECT_EQ(handles.size(), 8);
    // The sprite's list keeps all nine handle items, so an index is always the handle number minus
    // one. The frame's own list holds just the eight that are in use, and indexing it would shift
    // after handle 2.
    const QVector<QGraphicsItem *> all = frame->sprite()->handleItems();
    EXPECT_FALSE(handles.contains(all.at(2)));
    EXPECT_EQ(frame->graphicsItems().size(), 10);
    EXPECT_EQ(all.at(0)->pos(), QPointF(0, 0));
    EXPECT_EQ(all.at(4)->pos(), QPointF(100, 50));
    EXPECT_EQ(all.at(8)->pos(), QPointF(50, -25));
    // Handle sizes come from the settings, in pixels.
    EXPECT_EQ(all.at(0)->boundingRect(), QRectF(-8 - 5, -8 - 5, 26, 26));
    // The rectangle is centred on the handle's position: 7 + 5 = 12 on each side gives 24. The
    // corner handle above has 8 + 5 = 13 on each side, which gives 26.
    EXPECT_EQ(all.at(1)->boundingRect(), QRectF(-7 - 5, -7 - 5, 24, 24));
    // Handles follow the rotation; the rotate handle stays 25 pixels off the top side at any zoom.
    item->setParameters("Angle", kHalfPi);
    ViewMatrix zoom(QMatrix(2, 0, 0, 2, 0, 0));
    // The box does not change. Setting it again after the angle and the view matrix has the
    // decorations placed anew, which the rotate handle needs because its scene position depends on
    // the zoom.
    item->setBoundingBox(item->boundingBox(), true);
    const QMatrix g = item->graphicsMatrix();
    EXPECT_EQ(all.at(4)->pos(), g.map(QPointF(100, 50)));
    // QMatrix applies the left operand first, so the point goes from the item to the scene and
    // then to the view. Swapping the operands would give a different point once the matrix has a
    // translation.
    const QPointF topView = (g * QMatrix(2, 0, 0, 2, 0, 0)).map(QPointF(50, 0));
    // The view matrix is a plain scale by 2, so doubling a scene position gives the view position.
    // The 25 view pixels checked below are therefore 12.5 scene units.
    const QPointF rotateView = all.at(8)->pos() * 2;
    EXPECT_NEAR(QLineF(topView, rotateView).length(), 25, 1e-3);
    // The bottom item covers the box.
    EXPECT_TRUE(frame->bottomItemContains(g.map(QPointF(10, 10))));
    // After the quarter turn the unmapped point (10, 10) lies outside the box, so this fails if
    // the bottom item ignores the rotation.
    EXPECT_FALSE(frame->bottomItemContains(QPointF(10, 10)));

    // Flags hide and show the handle items.
    item->setParameters("LockIn", true);
    // Each flag is put back before the next one is tried, so a check sees the effect of one flag
    // alone.
    EXPECT_FALSE(all.at(0)->isVisible());
    item->setParameters("LockIn", false);
    EXPECT_TRUE(all.at(0)->isVisible());
    item->setParameters("Visible", false);
    // The rotate handle is the one to look at here: hiding the item takes it away, while the
    // ordinary handles stay, as the "hidden" case of the next test shows.
    EXPECT_FALSE(all.at(8)->isVisible());
    item->setParameters("Visible", true);
    item->setParameters("InfiniteClone", true);
    EXPECT_FALSE(all.at(5)->isVisible());
    item->setParameters("InfiniteClone", false);
    item->setHandlesVisible(false);
    EXPECT_FALSE(all.at(5)->isVisible());
    // Switching the handles off hides the sprite as well as the single handle items.
    EXPECT_FALSE(frame->sprite()->isVisible());
    item->setHandlesVisible(true);
    EXPECT_TRUE(all.at(5)->isVisible());
}

// Reading an item makes no frame; a frame made later shows the flags read before it, as one
// made first would have.
TEST_F(SelectionFrameTest, FlagsSetBeforeTheFrameShowInIt)
{
    struct Case
    {
        const char *name;
        QJsonObject json;
        // Read off handle 1, as a stand for the ordinary handles. The rotate handle has its own
        // field because a hidden item loses it and keeps the others.
        bool handlesShown;
        bool rotateHandleShown;
    };
    // The flags come as the strings "0" and "1" in some cases and as a JSON boolean in the last,
    // so both forms are read.
    const Case cases[] = {
        { "no flags", { { "LockIn", "0" }, { "InfiniteClone", "0" } }, true, true },
        { "locked", { { "LockIn", "1" } }, false, false },
        { "infinite clone", { { "InfiniteClone", "1" } }, false, false },
        { "hidden", { { "Visible", false } }, true, false },
    };
    for (const Case &c : cases) {
        auto *read = new VxPrimitiveItem("ID_TEST");
        QJsonObject json = c.json;
        json.insert("BoundingBox", "0,0,100,50");
        read->fromJSONObj(json);
        // This has to come before itemSelection() is called below, since that call makes the frame
        // when there is none.
        EXPECT_FALSE(read->hasSelection()) << c.name;
        scene.addItem(read);
        selectInScene(read);
        const QVector<QGraphicsItem *> all = read->itemSelection()->sprite()->handleItems();
        // Guards the index 8 used below. If it stops the test early, the scene still owns the item
        // and frees it.
        ASSERT_GT(all.size(), 8) << c.name;
        EXPECT_EQ(all.at(0)->isVisible(), c.handlesShown) << c.name;
        EXPECT_EQ(all.at(8)->isVisible(), c.rotateHandleShown) << c.name;
        // A deleted item takes itself out of its scene, so the next case starts with the fixture's
        // item alone.
        delete read;
    }
}

TEST_F(SelectionFrameTest, SpriteBoundsGrowWithThePenWidth)
{
    selectInScene(item);
    const QRectF thin = item->itemSelection()->sprite()->boundingRect();
    item->setParameters("Width", 12);
    // Sets the same box again after the new width, so the sprite's bounds are worked out anew
    // before they are read.
    item->setBoundingBox(item->boundingBox(), true);
    const QRectF thick = item->itemSelection()->sprite()->boundingRect();
    EXPECT_EQ(thick, thin.adjusted(-10, -10, 10, 10));
}

// Hit tests of handles, rotate handle and edges of a rotated item under several view matrices.
TEST_F(SelectionFrameTest, HandleHitTestsAtAnyZoomAndRotation)
{
    // Both the turn and the scale are uniform, so distances in this view are 1.5 times those in
    // the scene, whatever the direction.
    QMatrix rotatedView;
    rotatedView.rotate(30);
    rotatedView.scale(1.5, 1.5);
    const QMatrix views[]
        = { QMatrix(), QMatrix(2, 0, 0, 2, 0, 0), QMatrix(0.5, 0, 0, 0.5, 40, -20), rotatedView };
    for (const float angle : { 0.0f, 0.6f, kHalfPi }) {
        for (const QMatrix &view : views) {
            // The property is set before the item is turned and selected, so the frame works with
            // the same matrix that is passed to the hit tests.
            ViewMatrix inForce(view);
            item->setParameters("Angle", angle);
            selectInScene(item);
            VxItem_Selection *frame = item->itemSelection();
            const QMatrix toView = item->graphicsMatrix() * view;
            const QPointF centreView = toView.map(QPointF(50, 25));
            const QMatrix fromView = view.inverted();
            // handleAtPoint() takes scene points, while the distances in this test are view
            // pixels. Points are built in the view and mapped back here.
            auto sceneAt = [&](QPointF pView) { return fromView.map(pView); };
            // Moves a handle's view position straight away from the item's centre. Going outward
            // keeps clear of the handles on the other sides, which at half zoom are close enough
            // for their hit areas to overlap.
            auto outward = [&](QPointF handleView, double distance) {
                const QLineF ray(centreView, handleView);
                return handleView + (ray.p2() - ray.p1()) / ray.length() * distance;
            };
            const QVector<QPointF> points = frame->points();
            // Handle 3 is left out because it is not in the default set, and 9 because it is
            // placed by a view distance and checked separately below.
            for (int handle : { 1, 2, 4, 5, 6, 7, 8 }) {
                const QPointF handleView = toView.map(points.at(handle - 1));
                // A handle is hit within 16 view pixels. For handle 2 the point is also 25 - 15.9
                // = 9.1 pixels from the rotate handle, so this shows that the top middle handle
                // wins where the two overlap.
                EXPECT_EQ(
                    frame->handleAtPoint(sceneAt(outward(handleView, 15.9)), true, view), handle)
                    << "handle " << handle << " angle " << angle;
                // Asks only for another result, not for -1: from handle 2 this point is 25 - 16.1
                // = 8.9 pixels from the rotate handle, which may then take it.
                EXPECT_NE(
                    frame->handleAtPoint(sceneAt(outward(handleView, 16.1)), true, view), handle)
                    << "handle " << handle << " angle " << angle;
            }
            // Handle 3 carries the menu button.
            EXPECT_NE(frame->handleAtPoint(sceneAt(toView.map(points.at(2))), true, view), 3);
            // The rotate handle: 25 pixels beyond the top middle, hit within 16.
            const QPointF top = toView.map(points.at(1));
            // The line from the bottom middle to the top middle gives the item's own upward
            // direction in the view, so it holds under any rotation.
            const QLineF up(toView.map(points.at(5)), top);
            const QPointF rotateView = top + (up.p2() - up.p1()) / up.length() * 25;
            EXPECT_EQ(frame->handleAtPoint(sceneAt(rotateView), true, view), 9);
            // This is 41.5 pixels above the top middle and 16.5 from the rotate handle, just past
            // the reach of 16, with no other handle beyond it.
            const QPointF beyond = top + (up.p2() - up.p1()) / up.length() * (25 + 16.5);
            EXPECT_EQ(frame->handleAtPoint(sceneAt(beyond), true, view), -1);
            // The body and the edges are not handles of the default set (where no handle is near).
            if (QLineF(centreView, top).length() > 16) {
                // At half zoom the centre is 12.5 view pixels from the top middle, within reach of
                // that handle, so the condition skips that view. In the others the distance is 25,
                // 50 or 37.5.
                EXPECT_EQ(
                    frame->handleAtPoint(item->graphicsMatrix().map(QPointF(50, 25)), true, view),
                    -1);
            }
        }
    }
}

TEST_F(SelectionFrameTest, RotateHandleOnlyWhileVisible)
{
    selectInScene(item);
    VxItem_Selection *frame = item->itemSelection();
    EXPECT_EQ(frame->handleAtPoint(QPointF(50, -25), true, QMatrix()), 9);
    item->setParameters("Visible", false);
    // The same point gives nothing once the rotate handle is gone. The top middle handle is 25
    // away, too far to take it.
    EXPECT_EQ(frame->handleAtPoint(QPointF(50, -25), true, QMatrix()), -1);
}

TEST_F(SelectionFrameTest, LockedItemsAreMovedByBodyAndEdges)
{
    item->setParameters("LockIn", true);
    selectInScene(item);
    VxItem_Selection *frame = item->itemSelection();
    // Handle 0 stands for moving the item by its body. It is the only one a locked item has, so
    // resizing and rotating drop out.
    EXPECT_EQ(item->handleSet(), QSet<int> { 0 });
    EXPECT_EQ(frame->handleAtPoint(QPointF(50, 25), true, QMatrix()), 0);
    // The second argument decides whether the inside of the box counts. With false, the edges
    // still give 0, as the next checks show.
    EXPECT_EQ(frame->handleAtPoint(QPointF(50, 25), false, QMatrix()), -1);
    // Within 5 units of a side and between its ends, even outside the box.
    EXPECT_EQ(frame->handleAtPoint(QPointF(50, -4.5), false, QMatrix()), 0);
    // 4 units right of the side at x = 100, and 30 lies between its ends at 0 and 50.
    EXPECT_EQ(frame->handleAtPoint(QPointF(104, 30), false, QMatrix()), 0);
    EXPECT_EQ(frame->handleAtPoint(QPointF(50, -5.5), false, QMatrix()), -1);
    EXPECT_EQ(frame->handleAtPoint(QPointF(-4, -4), false, QMatrix()), -1); // past the side's end
    // A corner is the end of two sides, and the ends themselves count.
    EXPECT_EQ(frame->handleAtPoint(QPointF(0, 0), false, QMatrix()), 0);
}

TEST_F(SelectionFrameTest, MenuButtonFollowsTheItemsFrame)
{
    for (const float angle : { 0.0f, 0.6f, kHalfPi }) {
        for (const QMatrix &view : { QMatrix(), QMatrix(2, 0, 0, 2, 0, 0) }) {
            item->setParameters("Angle", angle);
            selectInScene(item);
            VxItem_Selection *frame = item->itemSelection();
            // The point is not mapped through graphicsMatrix(), and the same one hits at each
            // angle: menuButtonAt() takes points in the item's unrotated frame, unlike
            // handleAtPoint().
            EXPECT_TRUE(frame->menuButtonAt(QPointF(98, 2), view)) << angle;
            EXPECT_FALSE(frame->menuButtonAt(QPointF(50, 25), view)) << angle;
            EXPECT_FALSE(frame->menuButtonAt(QPointF(160, 0), view)) << angle;
        }
    }
    // At the identity the hit square is 48 wide, from 32 before the corner.
    item->setParameters("Angle", 0.0f);
    selectInScene(item);
    // The corner is at (100, 0), so the square runs from 68 to 116 across and from -32 to 16 down.
    // The four points lie one unit inside or outside those limits.
    EXPECT_TRUE(item->itemSelection()->menuButtonAt(QPointF(69, -31), QMatrix()));
    EXPECT_FALSE(item->itemSelection()->menuButtonAt(QPointF(67, 0), QMatrix()));
    EXPECT_TRUE(item->itemSelection()->menuButtonAt(QPointF(115, 15), QMatrix()));
    EXPECT_FALSE(item->itemSelection()->menuButtonAt(QPointF(117, 0), QMatrix()));
}

TEST_F(SelectionFrameTest, ActionChoice)
{
    selectInScene(item);
    // Menu actions are handed over to the caller, hence the unique_ptr. Move, resize and clone
    // actions stay with the item as its current action, so wrapping those the same way would
    // delete them twice.
    std::unique_ptr<VxItemTransformAction> menu(item->actionAtPoint(QPointF(100, 0), {}));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->className(), "VxItemMenuButtonAction");
    EXPECT_EQ(menu->property("MenuActionType").toString(), "GeneralMenuButton");
    EXPECT_EQ(menu->property("MenuShowPtn").toPointF(), QPointF(100, 0));
    EXPECT_EQ(item->currentAction(), nullptr); // the caller owns menu actions

    VxItemTransformAction *resize = item->actionAtPoint(QPointF(100, 50), {});
    ASSERT_NE(resize, nullptr);
    EXPECT_EQ(resize->className(), "VxItemTransformActionTopLevelTransform");
    EXPECT_EQ(resize->getHandle(), 5);
    EXPECT_EQ(item->currentAction(), resize);
    VxItemTransformAction *move = item->actionAtPoint(QPointF(50, 25), {});
    // The default handle set has no 0, so handleAtPoint() gives -1 here; the move comes from the
    // body being hit after no handle was.
    EXPECT_EQ(move->getHandle(), 0);
    EXPECT_EQ(item->actionAtPoint(QPointF(300, 300), {}), nullptr);

    item->setParameters("LockIn", true);
    std::unique_ptr<VxItemTransformAction> locked(item->actionAtPoint(QPointF(100, 0), {}));
    // The same corner gives a different menu type for each state of the item, while the action
    // class stays the same.
    EXPECT_EQ(locked->property("MenuActionType").toString(), "LockInMenuButton");
    item->setParameters("LockIn", false);

    item->setParameters("InfiniteClone", true);
    std::unique_ptr<VxItemTransformAction> cloneMenu(item->actionAtPoint(QPointF(100, 0), {}));
    EXPECT_EQ(cloneMenu->property("MenuActionType").toString(), "InfiniteCloneMenuButton");
    EXPECT_EQ(item->actionAtPoint(QPointF(50, 25), {})->className(), "VxItemTransformActionClone");
    // A resize handle outside the item of a clone source: nothing, never a resize.
    EXPECT_EQ(item->actionAtPoint(QPointF(50, -25), {}), nullptr);
    item->setParameters("InfiniteClone", false);

    // Menu actions cannot be made by name, and the failed request leaves the item without a
    // current action.
    EXPECT_EQ(item->createActionByName("VxItemMenuButtonAction", QPointF(50, 25), {}), nullptr);
    EXPECT_EQ(item->currentAction(), nullptr);
    // The name picks the class and the point picks the handle: (100, 25) is the middle of the
    // right side, handle 4.
    EXPECT_EQ(
        item->createActionByName("VxItemTransformActionTopLevelTransform", QPointF(100, 25), {})
            ->getHandle(),
        4);
    EXPECT_EQ(
        item->createActionByName("VxItemTransformActionDirectMove", QPointF(), {})->className(),
        "VxItemTransformActionDirectMove");
}

TEST_F(SelectionFrameTest, UnselectedItemsMoveOrClone)
{
    EXPECT_EQ(
        item->actionAtPoint(QPointF(50, 25), {})->className(), "VxItemTransformActionDirectMove");
    EXPECT_EQ(item->actionAtPoint(QPointF(150, 25), {}), nullptr);
    item->setParameters("InfiniteClone", true);
    EXPECT_EQ(item->actionAtPoint(QPointF(50, 25), {})->className(), "VxItemTransformActionClone");
    item->setParameters("Visible", false);
    // InfiniteClone is still on, so this shows that a hidden item gives no action even as a clone
    // source, and that the earlier clone action is not kept as the current one.
    EXPECT_EQ(item->actionAtPoint(QPointF(50, 25), {}), nullptr);
    EXPECT_EQ(item->currentAction(), nullptr);
}

TEST_F(SelectionFrameTest, SelectedHitTest)
{
    selectInScene(item);
    EXPECT_TRUE(item->hitTest(QPointF(50, 25)));
    // On the bottom-right handle, outside the box: the handle takes it.
    EXPECT_FALSE(item->hitTest(QPointF(104, 54)));
    EXPECT_FALSE(item->hitTest(QPointF(200, 200)));
}

namespace {

// Counts the nearly opaque pixels whose red, green and blue each differ from the colour by at most
// the tolerance. The tolerance absorbs rounding and slight blending; strongly blended edge pixels
// are left out, so expected counts are mostly lower bounds.
int countColour(const QImage &image, QColor colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 200 && std::abs(c.red() - colour.red()) <= tolerance
                && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

// The painter has no transformation, so scene coordinates are pixel coordinates in the image. The
// opaque black ground is far from the colours that are counted.
QImage paintFrame(VxPrimitiveItem *item)
{
    QImage image(260, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    item->paintSelection(&painter);
    return image;
}

} // namespace

TEST_F(SelectionFrameTest, PaintsOutlineHandlesAndRotateHandle)
{
    Pictures pictures(false);
    // The box is moved away from the origin so that the rotate handle, 25 above the top side at y
    // = 35, falls inside the image.
    item->setParameters("BoundingBox", QStringLiteral("60,60,160,110"));
    selectInScene(item);
    const QImage image = paintFrame(item);
    const QColor frameColour(12, 223, 208);
    const QColor handleFill(242, 243, 249);
    // The outline is 2 * (100 + 50) = 300 long. A limit of 200 leaves room for the parts that
    // handles cover.
    EXPECT_GT(countColour(image, frameColour, 10), 200);
    EXPECT_GT(countColour(image, handleFill, 6), 7 * 50); // seven handle discs
    // Filled rotate handle 25 above the top middle.
    const QColor atRotate = image.pixelColor(110, 35);
    EXPECT_NEAR(atRotate.green(), 223, 10);
    // Top-right corner: no handle disc.
    EXPECT_NE(image.pixelColor(160, 60), handleFill);

    item->setParameters("LockIn", true);
    const QImage locked = paintFrame(item);
    // No pixel has the frame colour, so the rotate handle is gone too, and the outline is drawn in
    // grey instead.
    EXPECT_EQ(countColour(locked, frameColour, 10), 0);
    EXPECT_GT(countColour(locked, QColor(220, 220, 220), 8), 200);
    EXPECT_EQ(countColour(locked, handleFill, 6), 0);
    item->setParameters("LockIn", false);

    item->setParameters("InfiniteClone", true);
    const QImage clone = paintFrame(item);
    EXPECT_EQ(countColour(clone, handleFill, 6), 0);
    // The rotate handle's spot no longer has the green it had in the first image, so a clone
    // source does not show that handle.
    EXPECT_NE(clone.pixelColor(110, 35).green(), atRotate.green());
}

TEST_F(SelectionFrameTest, MenuPictureSitsOnTheTopRightCorner)
{
    Pictures pictures(false);
    // The helper makes at most the folder for the rotate cursor, so this one is made here, before
    // the item is selected and painted.
    QDir(pictures.dir.path()).mkpath("BMP/PreviewWnd");
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(Qt::red);
    red.save(pictures.dir.filePath("BMP/PreviewWnd/property_handle_N.png"));
    item->setParameters("BoundingBox", QStringLiteral("60,60,160,110"));
    selectInScene(item);
    const QImage image = paintFrame(item);
    // Drawn at half its width, 16 x 16, from the corner plus 5 - 32 / 4 = -3.
    EXPECT_EQ(countColour(image, Qt::red, 30), 16 * 16);
    // The corner is (160, 60), so the picture starts at (157, 57) and its last pixel is 15
    // further, at (172, 72). The next diagonal pixel must not be red.
    EXPECT_EQ(image.pixelColor(157, 57), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(172, 72), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(173, 73), QColor(Qt::red));
    // Hidden items show no menu button.
    item->setParameters("Visible", false);
    EXPECT_EQ(countColour(paintFrame(item), Qt::red, 30), 0);
}

TEST(SelectionFrameLifetime, DestroyingASelectedItemLeavesNoDecoration)
{
    QGraphicsScene scene;
    auto *item = new VxPrimitiveItem("ID_TEST");
    item->setParameters("BoundingBox", QStringLiteral("0,0,100,50"));
    scene.addItem(item);
    selectInScene(item);
    // QGraphicsScene::items() also lists hidden items, so the count of eight handles means that
    // the item of handle 3 is not in the scene at all.
    EXPECT_EQ(scene.items().size(), 12); // item, 8 handles, sprite, bottom item, menu
    delete item;
    // The decorations are scene items in their own right, so an empty scene shows that deleting
    // the item took its frame's items along.
    EXPECT_TRUE(scene.items().isEmpty());
    // Repainting the scene afterwards touches nothing freed.
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    // Declared after the image so that it is destroyed first; a painter must not outlive the
    // device it paints on.
    QPainter painter(&image);
    scene.render(&painter);
}

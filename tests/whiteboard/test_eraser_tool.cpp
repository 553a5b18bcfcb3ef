// The eraser on a real canvas: the item eraser deletes what its circle reaches, one undo step per
// move; the pixel eraser cuts strokes into pieces as one undo step per drag, deletes shapes that
// cannot be cut at the first touch, and shows its square window under the pointer.
#include "CanvasTestHost.h"
#include "WhiteboardTestItems.h"
#include "whiteboard/shapes/VxCursorWidget.h"
#include "whiteboard/shapes/VxModuleDelete.h"
#include "whiteboard/shapes/VxModuleDeletePixelHelper.h"
#include "whiteboard/shapes/VxStrokesSelect.h"

#include <gtest/gtest.h>

namespace {

using Items = QVector<VxPrimitiveItem *>;

// Drives the erasers with simulated presses, drags and releases on a canvas and checks what is
// left on the slide. The fixture gives each test its own host; a test puts strokes or a shape on
// the slide, picks an eraser by its id, drags, and then compares the slide's items and the undo
// count with those before the drag. Undo and redo go through the presentation's command pump, so
// they exercise the same steps that the drag recorded. The tool has to be chosen before the press,
// since the drag goes to the canvas's current module.
class EraserToolTest : public ::testing::Test
{
protected:
    VxPrimitiveItem *drawStroke(QPoint from, QPoint to) { return host.penStroke(from, to); }
    // Switches tools through the canvas's own slot and then asks which module is current, so the
    // result is the module that the next press will reach. The cast yields null when that module
    // is not an eraser.
    VxModuleDelete *useEraser(const char *toolId)
    {
        host.canvas->slot_switchModule(QLatin1String(toolId));
        return qobject_cast<VxModuleDelete *>(host.canvas->currentModule());
    }
    bool inSlide(VxPrimitiveItem *item) { return host.scene->allItems().contains(item); }
    // Walks the raw graphics items of the scene and picks out the squares by their dynamic type.
    // The item eraser's test expects one between press and release and none afterwards.
    int squaresInSlide()
    {
        int count = 0;
        for (QGraphicsItem *item : host.scene->items()) {
            if (dynamic_cast<VxStrokesSelect *>(item))
                ++count;
        }
        return count;
    }
    VxCommandPump *pump() { return host.presentation->commandPump(); }

    CanvasHost host;
};

} // namespace

TEST_F(EraserToolTest, EachEraserIdHasItsOwnEraser)
{
    VxModuleDelete *items = useEraser("ID_ITEM_DELETE_ITEM");
    VxModuleDelete *pixels = useEraser("ID_ITEM_DELETE_PIXEL");
    ASSERT_NE(items, nullptr);
    ASSERT_NE(pixels, nullptr);
    // The first module is still used after the switch to the second, so this test relies on a
    // module outliving the change of tool.
    EXPECT_NE(items, pixels);
    EXPECT_EQ(items->moduleId(), "ID_MODULE_DELETE");
    EXPECT_EQ(items->itemId(), "ID_ITEM_DELETE_ITEM");
    EXPECT_EQ(pixels->itemId(), "ID_ITEM_DELETE_PIXEL");
}

TEST_F(EraserToolTest, ItemEraserDeletesEachStrokeAsItsCircleReachesIt)
{
    const Items strokes { drawStroke(QPoint(100, 40), QPoint(100, 160)),
        drawStroke(QPoint(200, 40), QPoint(200, 160)),
        drawStroke(QPoint(300, 40), QPoint(300, 160)) };
    ASSERT_FALSE(strokes.contains(nullptr));
    useEraser("ID_ITEM_DELETE_ITEM");
    const int undoBefore = pump()->undoCount();

    host.press(QPoint(20, 100));
    EXPECT_EQ(squaresInSlide(), 1);
    host.release(QPoint(20, 100));
    EXPECT_EQ(pump()->undoCount(), undoBefore) << "a click deletes nothing";
    EXPECT_EQ(squaresInSlide(), 0);

    host.press(QPoint(20, 100));
    int steps = 0;
    // Moves of 5 units against strokes 100 apart mean that one move can newly reach one stroke at
    // most, hence at most one undo step per move and three in total.
    for (int x = 25; x <= 380; x += 5) {
        const int before = pump()->undoCount();
        const Items alive = host.scene->allItems();
        host.drag(QPoint(x, 100));
        const int made = pump()->undoCount() - before;
        EXPECT_LE(made, 1) << "x " << x;
        steps += made;
        for (int k = 0; k < 3; ++k) {
            // The limits leave a unit of slack on both sides of 34. For the stroke at 100, x = 60
            // is 40 off and it must remain, x = 65 is exactly 35 off and is not checked, and x =
            // 70 is 30 off and it must be gone.
            const int lineX = 100 * (k + 1);
            // The ink is 8 wide: the 30-unit circle meets it from 34 units off.
            if (lineX - x > 35)
                EXPECT_TRUE(inSlide(strokes[k])) << "x " << x << " stroke " << k;
            if (lineX - x <= 33 && alive.contains(strokes[k]))
                EXPECT_FALSE(inSlide(strokes[k])) << "x " << x << " stroke " << k;
        }
    }
    host.release(QPoint(380, 100));
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(squaresInSlide(), 0);
    EXPECT_TRUE(host.scene->allItems().isEmpty());
    // Undo runs backwards through the deletions: the stroke at 300 went last, so it returns first.
    for (int k = 2; k >= 0; --k) {
        pump()->undo();
        EXPECT_TRUE(inSlide(strokes[k])) << k;
    }
}

TEST_F(EraserToolTest, PixelEraserCutsAStrokeAsOneUndoStep)
{
    VxPrimitiveItem *stroke = drawStroke(QPoint(50, 100), QPoint(350, 100));
    ASSERT_NE(stroke, nullptr);
    useEraser("ID_ITEM_DELETE_PIXEL");
    const int undoBefore = pump()->undoCount();

    // Nothing under the eraser: nothing recorded.
    host.press(QPoint(200, 200));
    host.drag(QPoint(220, 230));
    host.drag(QPoint(260, 250));
    host.release(QPoint(260, 250));
    EXPECT_EQ(pump()->undoCount(), undoBefore);

    // The sweep crosses the stroke at right angles, from 60 units above it to 60 below, so the cut
    // falls in its middle and leaves one piece on either side.
    host.press(QPoint(200, 40));
    for (int y = 50; y <= 160; y += 10)
        host.drag(QPoint(200, y));
    host.release(QPoint(200, 160));
    ASSERT_EQ(pump()->undoCount(), undoBefore + 1);
    const Items pieces = host.scene->allItems();
    EXPECT_FALSE(pieces.contains(stroke));
    ASSERT_EQ(pieces.size(), 2);
    for (VxPrimitiveItem *piece : pieces)
        EXPECT_FALSE(piece->boundingBox().contains(QPointF(200, 100)));

    pump()->undo();
    // Compares pointers: undo must bring back the original stroke object itself, not an equal
    // copy, and take both pieces away.
    EXPECT_EQ(host.scene->allItems(), Items { stroke });
    pump()->redo();
    EXPECT_EQ(host.scene->allItems().size(), 2);
}

TEST_F(EraserToolTest, PixelEraserDeletesWholeWhatCannotBeCutAtTheFirstTouch)
{
    auto *shape = new ContentItem(QRectF(180, 80, 40, 40));
    host.scene->addSlideItem(shape, false);
    useEraser("ID_ITEM_DELETE_PIXEL");
    host.press(QPoint(100, 100));
    host.drag(QPoint(140, 100));
    EXPECT_TRUE(inSlide(shape));
    // The pointer is still 5 units short of the shape's left edge at 180, but the eraser extends
    // around the pointer and touches it. At 140 the distance was 40, out of reach.
    host.drag(QPoint(175, 100));
    EXPECT_FALSE(inSlide(shape)) << "deleted before the release";
    EXPECT_EQ(pump()->undoCount(), 1);
    host.drag(QPoint(260, 100));
    host.release(QPoint(260, 100));
    EXPECT_EQ(pump()->undoCount(), 1) << "the drag cut nothing";
    pump()->undo();
    EXPECT_TRUE(inSlide(shape));
}

TEST(EraserShape, SizesFollowTheViewScale)
{
    EXPECT_EQ(VxModuleDeletePixelHelper::slideSize(30, 1.0), 30);
    EXPECT_EQ(VxModuleDeletePixelHelper::slideSize(30, 2.0), 15);
    // 30 / 0.8 is 37.5, so the expected 37 shows that the fraction is dropped.
    EXPECT_EQ(VxModuleDeletePixelHelper::slideSize(30, 0.8), 37);

    struct Case
    {
        const char *name;
        int slideSize;
        QPointF last, p;
        QRectF bounds;
    };
    // When the two points coincide or lie close together, the shape is a square starting at the
    // second point, with a side of the slide size plus 30: 30 + 30 = 60, 15 + 30 = 45. Points far
    // apart give a band reaching half that side, in whole units, beyond both ends: 45 / 2 becomes
    // 22, so the band is 44 high and 100 + 44 = 144 long.
    const Case cases[] = {
        { "press, scale 1: square from the pointer", 30, QPointF(50, 50), QPointF(50, 50),
            QRectF(50, 50, 60, 60) },
        { "short move, scale 2", 15, QPointF(50, 50), QPointF(53, 52), QRectF(53, 52, 45, 45) },
        { "band, scale 1", 30, QPointF(0, 0), QPointF(100, 0), QRectF(-30, -30, 160, 60) },
        { "band, scale 2: 44 wide", 15, QPointF(0, 0), QPointF(100, 0), QRectF(-22, -22, 144, 44) },
    };
    for (const Case &c : cases) {
        const QRectF bounds
            = VxModuleDeletePixelHelper::eraserShape(c.last, c.p, c.slideSize).boundingRect();
        EXPECT_NEAR(bounds.left(), c.bounds.left(), 1e-3) << c.name;
        EXPECT_NEAR(bounds.top(), c.bounds.top(), 1e-3) << c.name;
        EXPECT_NEAR(bounds.width(), c.bounds.width(), 1e-3) << c.name;
        EXPECT_NEAR(bounds.height(), c.bounds.height(), 1e-3) << c.name;
    }
}

TEST_F(EraserToolTest, PixelEraserAtViewScaleTwoErasesHalfAsManySlideUnits)
{
    host.canvas->setCanvasMatrix(QMatrix().scale(2, 2));
    // Slide units: a stroke along y = 50 from x = 20 to 180 is at view y = 100.
    VxPrimitiveItem *stroke = drawStroke(QPoint(40, 100), QPoint(360, 100));
    ASSERT_NE(stroke, nullptr);
    useEraser("ID_ITEM_DELETE_PIXEL");
    host.press(QPoint(200, 40));
    for (int y = 50; y <= 160; y += 10)
        host.drag(QPoint(200, y));
    host.release(QPoint(200, 160));
    const Items pieces = host.scene->allItems();
    ASSERT_EQ(pieces.size(), 2);
    // The gap is the 15-unit band around x = 100 widened by the 8-unit nib, not 30 units.
    qreal gapLeft = 0;
    // Both starting values lie outside the ranges checked below, so the test fails if the two
    // pieces end up on the same side of x = 100.
    qreal gapRight = 1000;
    for (VxPrimitiveItem *piece : pieces) {
        const QRectF box = piece->boundingBox();
        if (box.center().x() < 100)
            gapLeft = box.right();
        else
            gapRight = box.left();
    }
    // The left piece must end between 85 and 92.5 and the right one start between 107.5 and 115:
    // outside half of a 15-unit band, yet closer than half of a 30-unit one.
    EXPECT_GT(gapLeft, 100 - 15);
    EXPECT_LT(gapLeft, 100 - 7.5);
    EXPECT_LT(gapRight, 100 + 15);
    EXPECT_GT(gapRight, 100 + 7.5);
}

TEST_F(EraserToolTest, TheEraserWindowFollowsThePointer)
{
    VxModuleDelete *eraser = useEraser("ID_ITEM_DELETE_PIXEL");
    ASSERT_NE(eraser, nullptr);
    EXPECT_EQ(eraser->pixelHelper()->cursorWidget(), nullptr) << "made at the first press";
    // The second pass shows that the window comes back at the next press and that its pixmap is
    // reused, as the cache count stays at 1.
    for (int stroke = 0; stroke < 2; ++stroke) {
        host.press(QPoint(120, 80));
        VxCursorWidget *window = eraser->pixelHelper()->cursorWidget();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        // The window lies right under the pointer. Without this flag it would take the mouse
        // events meant for the canvas, and without the next attribute showing it could take
        // activation from the canvas's window.
        EXPECT_TRUE(window->windowFlags() & Qt::WindowTransparentForInput);
        EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
        // The window is centred on the pointer: 120 - 15 = 105 and 80 - 15 = 65, converted to
        // global coordinates because it is placed on the screen.
        EXPECT_EQ(
            window->geometry(), QRect(host.canvas->mapToGlobal(QPoint(105, 65)), QSize(30, 30)));
        host.drag(QPoint(160, 95));
        EXPECT_EQ(
            window->geometry(), QRect(host.canvas->mapToGlobal(QPoint(145, 80)), QSize(30, 30)));
        host.release(QPoint(160, 95));
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->cachedPixmapCount(), 1);
        EXPECT_EQ(window->currentPixmap().size(), QSize(30, 30));
    }
}

TEST_F(EraserToolTest, PixelEraserScratchesCoversButNeverAGroupsCover)
{
    // Builds two strokes that differ only in type string and height, so a different outcome can
    // only come from those. Adding them with false records no undo step, which is why the count
    // after the drag can be compared with 1.
    auto coveredStroke = [this](const QString &type, int y) {
        auto *stroke = new VxStrokesSmoothV1(type);
        stroke->setParameters("ID", type + QString::number(y));
        VxInkPointVector points;
        for (int x = 50; x <= 350; x += 30)
            points.push_back(VxInkPoint(float(x), float(y)));
        stroke->setPoints(points);
        stroke->setParameters("CoverLayer", true);
        host.scene->addSlideItem(stroke, false);
        return stroke;
    };
    VxStrokesSmoothV1 *plain = coveredStroke("ZtSmoothStroke", 100);
    VxStrokesSmoothV1 *group = coveredStroke("ZtGroupItem", 200);
    useEraser("ID_ITEM_DELETE_PIXEL");
    host.press(QPoint(200, 40));
    for (int y = 60; y <= 260; y += 20)
        host.drag(QPoint(200, y));
    host.release(QPoint(200, 260));
    // One drag passes over both strokes and still makes a single step; undoing it empties the
    // plain stroke's cover path again.
    ASSERT_EQ(pump()->undoCount(), 1);
    EXPECT_FALSE(plain->coverPath().isEmpty());
    EXPECT_TRUE(group->coverPath().isEmpty());
    pump()->undo();
    EXPECT_TRUE(plain->coverPath().isEmpty());
}

TEST_F(EraserToolTest, ModuleDataSizesThePixelEraserCursor)
{
    VxModuleDelete *eraser = useEraser("ID_ITEM_DELETE_PIXEL");
    // The order matters: the empty map comes after the width of 40, so it must bring the size back
    // to 30 and not keep the earlier one.
    for (const auto &c : { std::make_pair(QVariantMap { { "width", 40 } }, 40),
             std::make_pair(QVariantMap(), 30) }) {
        eraser->setModuleData(c.first);
        const QCursor cursor = host.canvas->viewportCursor();
        EXPECT_EQ(cursor.pixmap().size(), QSize(c.second, c.second));
        // The hot spot is the middle of the pixmap, (20, 20) for 40 and (15, 15) for 30, so the
        // cursor is centred on the point it marks.
        EXPECT_EQ(cursor.hotSpot(), QPoint(c.second / 2, c.second / 2));
    }
}

// One pixel-erase drag is one undo step: the erased strokes give way to their pieces at their place
// in the stacking order and under their parents, and undo and redo go back and forth exactly.
#include "TestPixelEraser.h"
#include "WhiteboardTestItems.h"
#include "whiteboard/core/CommandSupport.h"
#include "whiteboard/core/VxCommandItemsPixelDelete.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"
#include "whiteboard/shapes/PlaneTransforms.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

VxStrokesSmoothV1 *makeStroke(QPointF from, QPointF to, int count = 41)
{
    VxInkPointVector samples;
    for (int i = 0; i < count; ++i) {
        const QPointF p = from + (to - from) * (double(i) / (count - 1));
        samples.emplace_back(float(p.x()), float(p.y()));
    }
    auto *stroke = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
    stroke->setParameters(QStringLiteral("Width"), 4);
    stroke->setPoints(samples);
    return stroke;
}

class PixelEraseCommandTest : public ::testing::Test
{
protected:
    PixelEraseCommandTest() { reset(); }

    // A new presentation with one empty slide.
    void reset()
    {
        names.clear();
        presentation = std::make_unique<VxPresentation>();
        scene = new VxSlideScene;
        scene->setPresentation(presentation.get());
    }

    VxPrimitiveItem *add(VxPrimitiveItem *item, QChar name)
    {
        scene->addSlideItem(item, true);
        names.insert(item, name);
        return item;
    }

    // The names of the top-level items from the top down ('?' for an unnamed one).
    QString stacking()
    {
        QString order;
        for (QGraphicsItem *graphicsItem : scene->getTopQItems(true))
            order += names.value(VxSlideScene::engineItem(graphicsItem), QChar('?'));
        return order;
    }

    QString childStacking(QGraphicsItem *parent)
    {
        QString order;
        for (QGraphicsItem *child : parent->childItems()) // bottom first
            order += names.value(VxSlideScene::engineItem(child), QChar('?'));
        return order;
    }

    void name(const QVector<VxPrimitiveItem *> &pieces, const QString &letters)
    {
        ASSERT_EQ(pieces.size(), letters.size());
        for (int i = 0; i < pieces.size(); ++i)
            names.insert(pieces.at(i), letters.at(i));
    }

    VxCommandPump *pump() { return presentation->commandPump(); }

    std::unique_ptr<VxPresentation> presentation;
    VxSlideScene *scene;
    QMap<VxPrimitiveItem *, QChar> names;
};

} // namespace

// Two strokes, one above the other, crossed by one drag: each one's pieces sit just below what was
// above it, the second piece above the first, whichever stroke was made first.
TEST_F(PixelEraseCommandTest, PiecesTakeTheErasedStrokesPlaceThroughUndoAndRedo)
{
    for (const bool upperFirst : { true, false }) {
        SCOPED_TRACE(upperFirst ? "upper made first" : "lower made first");
        reset();
        VxStrokesSmoothV1 *upper = nullptr;
        VxStrokesSmoothV1 *lower = nullptr;
        if (upperFirst)
            upper = makeStroke({ 20, 100 }, { 220, 100 });
        lower = makeStroke({ 20, 140 }, { 220, 140 });
        if (!upperFirst)
            upper = makeStroke({ 20, 100 }, { 220, 100 });
        add(new ContentItem(QRectF(300, 250, 10, 10)), 'a');
        add(lower, 'l');
        add(upper, 'u');
        add(new ContentItem(QRectF(300, 10, 10, 10)), 'c');
        ASSERT_EQ(stacking(), "cula");
        const int steps = pump()->undoCount();

        TestPixelEraser eraser(scene, 20);
        const auto replacements = eraser.drag({ 120, 60 }, { 120, 180 });
        ASSERT_EQ(replacements.size(), 2);
        name(replacements.value(upper), "UV");
        name(replacements.value(lower), "LM");
        EXPECT_EQ(pump()->undoCount(), steps + 1);
        EXPECT_EQ(stacking(), "cVUMLa");
        EXPECT_EQ(upper->scene(), nullptr);
        EXPECT_EQ(lower->scene(), nullptr);

        pump()->undo();
        EXPECT_EQ(stacking(), "cula");
        for (VxPrimitiveItem *piece : replacements.value(upper) + replacements.value(lower))
            EXPECT_EQ(piece->scene(), nullptr);

        pump()->redo();
        EXPECT_EQ(stacking(), "cVUMLa");
        pump()->undo();
        EXPECT_EQ(stacking(), "cula");
    }
}

TEST_F(PixelEraseCommandTest, ErasedCompletelyLeavesNothing)
{
    add(new ContentItem(QRectF(300, 250, 10, 10)), 'a');
    VxPrimitiveItem *stroke = add(makeStroke({ 100, 100 }, { 130, 100 }, 7), 's');
    add(new ContentItem(QRectF(300, 10, 10, 10)), 'c');
    TestPixelEraser eraser(scene, 20);
    const auto replacements = eraser.drag({ 80, 100 }, { 150, 100 });
    ASSERT_TRUE(replacements.contains(stroke));
    EXPECT_TRUE(replacements.value(stroke).isEmpty());
    EXPECT_EQ(stacking(), "ca");
    pump()->undo();
    EXPECT_EQ(stacking(), "csa");
    pump()->redo();
    EXPECT_EQ(stacking(), "ca");
}

// A stroke inside a turned group: it is cut where it shows, and its pieces stay in the group, in
// its place among the group's children, through undo and redo.
TEST_F(PixelEraseCommandTest, PiecesKeepTheErasedStrokesParent)
{
    auto *group = new ContentItem(QRectF(0, 0, 300, 300));
    add(group, 'g');
    group->setGraphicsMatrix(matrixRotateAt(20, QPointF(150, 150)));
    VxStrokesSmoothV1 *stroke = makeStroke({ 20, 100 }, { 220, 100 });
    VxStrokesSmoothV1 *other = makeStroke({ 20, 250 }, { 220, 250 });
    for (VxStrokesSmoothV1 *child : { stroke, other }) {
        child->setParentItem(group);
        CommandSupport::tag(child);
    }
    names.insert(stroke, 's');
    names.insert(other, 't');
    ASSERT_EQ(childStacking(group), "st");
    const QRectF shown = stroke->sceneBoundingRect();

    const QPointF middle = stroke->mapToScene(stroke->mappedPath().pointAtPercent(0.5));
    TestPixelEraser eraser(scene, 20);
    const auto replacements = eraser.drag(middle + QPointF(0, -40), middle + QPointF(0, 40));
    ASSERT_EQ(replacements.size(), 1);
    const QVector<VxPrimitiveItem *> pieces = replacements.value(stroke);
    name(pieces, "PQ");
    for (VxPrimitiveItem *piece : pieces) {
        EXPECT_EQ(piece->parentItem(), group);
        EXPECT_TRUE(shown.adjusted(-1, -1, 1, 1).contains(piece->sceneBoundingRect()));
    }
    EXPECT_EQ(childStacking(group), "PQt");
    EXPECT_EQ(stroke->scene(), nullptr);

    pump()->undo();
    EXPECT_EQ(stroke->parentItem(), group);
    EXPECT_EQ(stroke->scene(), scene);
    EXPECT_EQ(childStacking(group), "st");
    for (VxPrimitiveItem *piece : pieces)
        EXPECT_EQ(piece->scene(), nullptr);

    pump()->redo();
    EXPECT_EQ(childStacking(group), "PQt");
    EXPECT_EQ(stacking(), "g");
}

// The cover the eraser scratched is part of the same step: undo puts the old cover path back and
// redo the scratched one.
TEST_F(PixelEraseCommandTest, UndoRestoresEditedCoverPaths)
{
    auto *covered = new ContentItem(QRectF(100, 20, 60, 60));
    covered->setParameters(QStringLiteral("CoverLayer"), true);
    covered->setScratchEnabled(true);
    add(covered, 'k');
    add(makeStroke({ 20, 140 }, { 220, 140 }), 's');
    ASSERT_TRUE(covered->coverPath().isEmpty());
    const int steps = pump()->undoCount();

    TestPixelEraser eraser(scene, 20);
    eraser.drag({ 130, 30 }, { 130, 180 });
    EXPECT_EQ(pump()->undoCount(), steps + 1);
    const QPainterPath scratched = covered->coverPath();
    ASSERT_FALSE(scratched.isEmpty());
    pump()->undo();
    EXPECT_TRUE(covered->coverPath().isEmpty());
    EXPECT_EQ(stacking(), "sk");
    pump()->redo();
    EXPECT_EQ(covered->coverPath(), scratched);
}

// Whatever the command holds out of the scene is freed with it: the pieces before the push or after
// undo, the erased stroke after execute.
TEST_F(PixelEraseCommandTest, CommandOwnsWhatItHoldsOutOfTheScene)
{
    const struct
    {
        const char *name;
        int executeUndo; // 0: never executed, 1: executed, 2: executed and undone
        bool strokeFreed;
        bool piecesFreed;
    } cases[] = {
        { "never executed", 0, false, true },
        { "executed", 1, true, false },
        { "undone", 2, false, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VxStrokesSmoothV1 *stroke = makeStroke({ 20, 100 }, { 220, 100 });
        scene->addSlideItem(stroke, false);
        ASSERT_TRUE(stroke->erasePixels({ 120, 60 }, { 120, 140 }, 20));
        const QVector<VxPrimitiveItem *> pieces = stroke->commitErase();
        ASSERT_EQ(pieces.size(), 2);
        QPointer<VxStrokesSmoothV1> strokeGuard(stroke);
        QVector<QPointer<VxPrimitiveItem>> pieceGuards;
        for (VxPrimitiveItem *piece : pieces)
            pieceGuards.append(piece);
        auto command = std::make_unique<VxCommandItemsPixelDelete>(
            scene, QMap<VxPrimitiveItem *, QVector<VxPrimitiveItem *>> { { stroke, pieces } },
            QMap<VxPrimitiveItem *, QPair<QPainterPath, QPainterPath>>());
        EXPECT_FALSE(command->onlyAddsItems());
        if (c.executeUndo >= 1)
            command->execute();
        if (c.executeUndo >= 2)
            command->undo();
        command.reset();
        EXPECT_EQ(strokeGuard.isNull(), c.strokeFreed);
        for (const QPointer<VxPrimitiveItem> &guard : pieceGuards)
            EXPECT_EQ(guard.isNull(), c.piecesFreed);
        scene->clear();
    }
}

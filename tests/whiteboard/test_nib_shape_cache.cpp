// Nibs are analysed once and shared: the same nib shape gives the same analysed shape to every
// builder, clone and thread, whatever size it stands for; another shape gives another; the cache
// stays bounded while shapes that are still held stay whole.
#include "whiteboard/items/NibShape.h"
#include "whiteboard/items/NibShapeCache.h"
#include "whiteboard/items/VxPathGenerator.h"
#include "whiteboard/items/VxStrokesFixWidthFill.h"

#include <QPainterPath>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

QPainterPath roundNib()
{
    QPainterPath path;
    path.addEllipse(QPointF(100, 100), 40, 40);
    return path;
}

QPainterPath squareNib(double side)
{
    QPainterPath path;
    path.addRect(QRectF(0, 0, side, side));
    return path;
}

// The same polygon, centre and tangent vertices in every sector.
bool sameAnalysis(const NibShape &a, const NibShape &b)
{
    if (a.polygon() != b.polygon() || a.centre() != b.centre()
        || a.sectors().size() != b.sectors().size())
        return false;
    for (int i = 0; i < a.sectors().size(); ++i) {
        const VxPathSectionPara &p = a.sectors().at(i);
        const VxPathSectionPara &q = b.sectors().at(i);
        if (p.positiveIndex != q.positiveIndex || p.negativeIndex != q.negativeIndex
            || p.startAngle != q.startAngle || p.endAngle != q.endAngle)
            return false;
    }
    return true;
}

// A whole outline drawn with the generator's nib.
QPainterPath outlineWith(VxPathGenerator &generator)
{
    const float points[][2] = { { 10, 10 }, { 60, 20 }, { 90, 80 }, { 40, 95 }, { 45, 30 } };
    for (size_t i = 0; i + 1 < sizeof points / sizeof points[0]; ++i)
        generator.addSegment(points[i][0], points[i][1], 6, points[i + 1][0], points[i + 1][1], 6);
    return generator.outline();
}

} // namespace

TEST(NibShapeCache, OneShapePerNib)
{
    const auto round = NibShapeCache::shape(roundNib());
    EXPECT_EQ(NibShapeCache::shape(roundNib()), round);
    EXPECT_TRUE(sameAnalysis(*round, NibShape(roundNib())));
    EXPECT_EQ(round->sectors().size(), 80);

    // Every builder, and each clone of its generator, draws with that one shape.
    VxStrokesFixWidthFill first;
    VxStrokesFixWidthFill second;
    EXPECT_EQ(first.generator()->nib(), round);
    EXPECT_EQ(second.generator()->nib(), round);
    std::unique_ptr<VxPathGenerator> copy(first.generator()->clone());
    EXPECT_EQ(copy->nib(), round);

    // Another shape, or the same shape moved by the least amount: not the same.
    EXPECT_NE(NibShapeCache::shape(squareNib(30)), round);
    QPainterPath nudged = roundNib();
    nudged.translate(1e-9, 0);
    EXPECT_NE(NibShapeCache::shape(nudged), round);
}

// Strokes of many widths (zoom changes, saved pages) draw with one analysis of their nib: the
// shape standing for more sizes than the cache holds nibs is still analysed once, even with other
// shapes asked for in between, and each generator scales it by its own size.
TEST(NibShapeCache, OneAnalysisServesEveryWidth)
{
    VxPathGenerator first;
    first.setNib(squareNib(30), 2);
    const auto shape = first.nib();
    for (int i = 0; i < 3 * NibShapeCache::kCapacity; ++i) {
        const float size = 2 + 0.37f * float(i);
        VxPathGenerator generator;
        generator.setNib(squareNib(30), size);
        EXPECT_EQ(generator.nib(), shape) << "size " << size;
        EXPECT_EQ(generator.nibSize(), size);
        std::unique_ptr<VxPathGenerator> copy(generator.clone());
        EXPECT_EQ(copy->nib(), shape);
        EXPECT_EQ(copy->nibSize(), size);
        if (i % 4 == 0)
            NibShapeCache::shape(squareNib(31));
    }
}

TEST(NibShapeCache, BoundedAndHeldShapesStayWhole)
{
    const auto builders = VxStrokesFixWidthFill().generator()->nib();
    const auto held = NibShapeCache::shape(squareNib(7));
    const NibShape fresh(squareNib(7));
    for (int i = 0; i < 3 * NibShapeCache::kCapacity; ++i) {
        NibShapeCache::shape(squareNib(10 + i));
        EXPECT_LE(NibShapeCache::cachedCount(), NibShapeCache::kCapacity);
    }
    // Pushed out of the cache, still whole for its holder; asked for again, analysed again.
    EXPECT_TRUE(sameAnalysis(*held, fresh));
    const auto again = NibShapeCache::shape(squareNib(7));
    EXPECT_NE(again, held);
    EXPECT_TRUE(sameAnalysis(*again, fresh));
    // The builders keep drawing with their one round nib.
    VxStrokesFixWidthFill builder;
    EXPECT_EQ(builder.generator()->nib(), builders);
}

TEST(NibShapeCache, ThreadsShareShapesAndDrawTheSameOutlines)
{
    VxPathGenerator reference;
    reference.setNib(squareNib(12), 6);
    const QPainterPath expected = outlineWith(reference);
    const auto shape = reference.nib();

    std::atomic<int> mismatches { 0 };
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // Other nibs come and go meanwhile.
                NibShapeCache::shape(squareNib(100 + (t * 200 + i) % 40));
                VxPathGenerator generator;
                generator.setNib(squareNib(12), 6);
                if (!sameAnalysis(*generator.nib(), *shape) || outlineWith(generator) != expected)
                    ++mismatches;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

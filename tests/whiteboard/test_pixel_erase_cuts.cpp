// The pixel eraser on a stroke: each step cuts the runs left of its samples at the eraser's
// boundary and hides the erased area at once; the commit turns the runs into pieces that look
// exactly like the parts of the stroke they came from.
#include "PictureChecks.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

const int kEraserSize = 20;

VxInkPointVector lineSamples(QPointF from, QPointF to, int count)
{
    VxInkPointVector samples;
    for (int i = 0; i < count; ++i) {
        const QPointF p = from + (to - from) * (double(i) / (count - 1));
        samples.emplace_back(float(p.x()), float(p.y()), 1000.0 + 10 * i);
    }
    return samples;
}

std::unique_ptr<VxStrokesSmoothV1> makeStroke(const VxInkPointVector &samples, int width = 4)
{
    auto stroke = std::make_unique<VxStrokesSmoothV1>(QStringLiteral("ZtSmoothStroke"));
    stroke->setParameters(QStringLiteral("Width"), width);
    stroke->setPoints(samples);
    return stroke;
}

// Width 4 and eraser size 20: a cutting radius of 20 / 2 + 4 / 2.
const float kRadius = 12.0f;

bool inked(const QImage &image, QPoint p)
{
    return qAlpha(image.pixel(p)) > 128;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double lengthSquared = QPointF::dotProduct(d, d);
    double t = lengthSquared > 0 ? QPointF::dotProduct(p - a, d) / lengthSquared : 0;
    t = qBound(0.0, t, 1.0);
    return QLineF(p, a + d * t).length();
}

} // namespace

// A stroke crossed in its middle, by a short step (a circle at its start) or a long one (a band
// along it): two runs, each ending at a cut sample on the eraser's boundary; every other sample
// keeps its index in the stroke.
TEST(PixelErasePieces, CrossedInTheMiddleGivesTwoPiecesEndingOnTheBoundary)
{
    const struct
    {
        const char *name;
        QPointF from;
        QPointF to;
    } cases[] = {
        { "short step: circle", { 120, 100 }, { 121, 100 } },
        { "long step: band", { 120, 60 }, { 120, 140 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto stroke = makeStroke(lineSamples({ 20, 100 }, { 220, 100 }, 41)); // every 5 units
        ASSERT_TRUE(stroke->erasePixels(c.from, c.to, kEraserSize));
        const QVector<VxInkPointVector> runs = stroke->runs();
        ASSERT_EQ(runs.size(), 2);
        const VxInkPoint &entry = runs[0].back();
        const VxInkPoint &exit = runs[1].front();
        EXPECT_EQ(entry.index, -1);
        EXPECT_EQ(exit.index, -1);
        EXPECT_NEAR(entry.x, 120 - kRadius, 1e-3);
        EXPECT_NEAR(exit.x, 120 + kRadius, 1e-3);
        EXPECT_NEAR(entry.y, 100, 1e-3);
        // Time is cut in whole steps between the two samples around the cut.
        EXPECT_EQ(entry.time, std::trunc(entry.time));
        EXPECT_GT(entry.time, 1000.0 + 10 * 17);
        EXPECT_LT(entry.time, 1000.0 + 10 * 18);
        for (const VxInkPointVector &run : runs) {
            for (size_t i = 0; i < run.size(); ++i) {
                const VxInkPoint &sample = run[i];
                if (sample.index < 0)
                    continue;
                EXPECT_FLOAT_EQ(sample.x, 20 + 5 * sample.index);
                EXPECT_TRUE(std::abs(sample.x - 120) > kRadius) << sample.x;
            }
        }
        EXPECT_EQ(runs[0].front().index, 0);
        EXPECT_EQ(runs[0].size(), 19u); // samples 0..17 and the entry
        EXPECT_EQ(runs[1].back().index, 40);
        EXPECT_FALSE(stroke->erasedRegion().isEmpty());

        const QVector<VxPrimitiveItem *> pieces = stroke->commitErase();
        ASSERT_EQ(pieces.size(), 2);
        for (int i = 0; i < pieces.size(); ++i) {
            std::unique_ptr<VxPrimitiveItem> owned(pieces[i]);
            auto *piece = qobject_cast<VxStrokesSmoothV1 *>(pieces[i]);
            ASSERT_NE(piece, nullptr);
            EXPECT_EQ(piece->points().size(), runs[i].size());
            EXPECT_EQ(piece->points().back().x, runs[i].back().x);
            EXPECT_EQ(VxSlideScene::engineItem(piece), piece);
            EXPECT_NE(piece->getParameters("ID"), stroke->getParameters("ID"));
            EXPECT_EQ(piece->colour(), stroke->colour());
            EXPECT_EQ(piece->pen().widthF(), stroke->pen().widthF());
        }
        // The erase is over; the stroke itself is whole and paints unclipped again.
        EXPECT_TRUE(stroke->erasedRegion().isEmpty());
        EXPECT_TRUE(stroke->runs().isEmpty());
        EXPECT_EQ(stroke->points().size(), 41u);
    }
}

TEST(PixelErasePieces, FirstSampleUnderTheEraserLosesTheStart)
{
    auto stroke = makeStroke(lineSamples({ 20, 100 }, { 220, 100 }, 41));
    ASSERT_TRUE(stroke->erasePixels({ 20, 100 }, { 20, 100 }, kEraserSize));
    ASSERT_EQ(stroke->runs().size(), 1);
    const VxInkPoint &start = stroke->runs()[0].front();
    EXPECT_EQ(start.index, -1);
    EXPECT_NEAR(start.x, 20 + kRadius, 1e-3);
    EXPECT_EQ(stroke->runs()[0].back().index, 40);
}

// What is left decides whether there is a piece: nothing, or a run of two samples less than half
// a unit apart, gives none.
TEST(PixelErasePieces, WhatRemainsDecidesThePieces)
{
    const struct
    {
        const char *name;
        VxInkPointVector samples;
        QPointF from;
        QPointF to;
        int pieces;
    } cases[] = {
        { "erased completely", lineSamples({ 20, 100 }, { 220, 100 }, 41), { 0, 100 },
            { 240, 100 }, 0 },
        { "0.3 left: dropped", lineSamples({ 0, 0 }, { 20, 0 }, 2), { 12.3, 0 }, { 12.3, 0 }, 0 },
        { "0.8 left: kept", lineSamples({ 0, 0 }, { 20, 0 }, 2), { 12.8, 0 }, { 12.8, 0 }, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto stroke = makeStroke(c.samples);
        EXPECT_TRUE(stroke->erasePixels(c.from, c.to, kEraserSize));
        const QVector<VxPrimitiveItem *> pieces = stroke->commitErase();
        EXPECT_EQ(pieces.size(), c.pieces);
        qDeleteAll(pieces);
    }
}

// A step that misses a stroke not yet cut changes nothing; once it is cut, every further step
// joins the erased region, hit or not.
TEST(PixelErasePieces, ErasedRegionGrowsOnlyOnceTheStrokeIsCut)
{
    auto stroke = makeStroke(lineSamples({ 20, 100 }, { 220, 100 }, 41));
    EXPECT_FALSE(stroke->erasePixels({ 120, 20 }, { 150, 20 }, kEraserSize));
    EXPECT_TRUE(stroke->erasedRegion().isEmpty());
    ASSERT_EQ(stroke->runs().size(), 1);
    EXPECT_EQ(stroke->runs()[0].size(), 41u);

    EXPECT_TRUE(stroke->erasePixels({ 120, 60 }, { 120, 140 }, kEraserSize));
    const QRectF cut = stroke->erasedRegion().boundingRect();
    EXPECT_FALSE(stroke->erasePixels({ 150, 20 }, { 180, 20 }, kEraserSize));
    EXPECT_GT(stroke->erasedRegion().boundingRect().right(), cut.right() + 20);
    EXPECT_EQ(stroke->runs().size(), 2);
    qDeleteAll(stroke->commitErase());
}

// The stroke's matrices are undone before cutting: a stroke scaled by 2 is cut in its own units.
TEST(PixelErasePieces, StepIsMappedIntoTheStrokesCoordinates)
{
    auto stroke = makeStroke(lineSamples({ 20, 100 }, { 220, 100 }, 41));
    stroke->scaleBy({ 20, 100 }, 2, 2); // samples now shown from x = 20 to 420
    const QPointF middle = stroke->mappedPath().pointAtPercent(0.5);
    ASSERT_TRUE(stroke->erasePixels(middle, middle, kEraserSize));
    ASSERT_EQ(stroke->runs().size(), 2);
    // The eraser is half as large in the stroke's units: radius 10 / 2 / 2 + 4 / 2, rounded down.
    const float centre = 120;
    EXPECT_NEAR(stroke->runs()[0].back().x, centre - 7, 0.05);
    EXPECT_NEAR(stroke->runs()[1].front().x, centre + 7, 0.05);
    qDeleteAll(stroke->commitErase());
}

TEST(PixelErasePieces, ErasedAreaVanishesWhileDragging)
{
    VxSlideScene scene;
    auto stroke = makeStroke(lineSamples({ 20, 100 }, { 220, 100 }, 41), 6);
    scene.addSlideItem(stroke.get(), false);
    const QImage before = renderedScene(&scene);
    ASSERT_TRUE(inked(before, { 120, 100 }));
    ASSERT_TRUE(inked(before, { 60, 100 }));
    stroke->erasePixels({ 120, 60 }, { 120, 80 }, kEraserSize);
    stroke->erasePixels({ 120, 80 }, { 120, 120 }, kEraserSize);
    const QImage during = renderedScene(&scene);
    EXPECT_FALSE(inked(during, { 120, 100 }));
    EXPECT_FALSE(inked(during, { 114, 101 }));
    EXPECT_TRUE(inked(during, { 60, 100 }));
    EXPECT_TRUE(inked(during, { 180, 100 }));
    qDeleteAll(stroke->commitErase());
    scene.removeItem(stroke.get());
}

// Pieces of a scaled, rotated and mirrored stroke draw the same pixels as the parts of the stroke
// they came from: compared outside the erased band, with a little room for antialiasing.
TEST(PixelErasePieces, PiecesOfATransformedStrokeDrawLikeTheUncutParts)
{
    const struct
    {
        const char *name;
        float sx;
        float sy;
        float degrees;
        bool horizonFlip;
        bool verticalFlip;
    } cases[] = {
        { "plain", 1, 1, 0, false, false },
        { "scaled and rotated", 1.5f, 0.8f, 30, false, false },
        { "mirrored", 1, 1, 0, true, false },
        { "scaled, rotated, mirrored", 1.3f, 1.2f, -50, true, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VxInkPointVector samples;
        for (int i = 0; i <= 60; ++i) {
            const float x = 80 + 4 * i;
            samples.emplace_back(x, float(150 + 40 * std::sin(i / 9.0) + i * 0.5));
        }
        auto *stroke = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
        stroke->setParameters(QStringLiteral("Width"), 5);
        stroke->setParameters(QStringLiteral("HorizonFlip"), c.horizonFlip);
        stroke->setParameters(QStringLiteral("VerticalFlip"), c.verticalFlip);
        stroke->setPoints(samples);
        VxSlideScene scene;
        scene.addSlideItem(stroke, false);
        const QPointF centre = stroke->boundingBox().center();
        stroke->scaleBy(centre, c.sx, c.sy);
        stroke->rotateBy(stroke->boundingBox().center(), float(c.degrees * M_PI / 180));
        const QImage whole = renderedScene(&scene);

        // A step across the stroke's middle, in scene coordinates.
        const QPointF middle = stroke->sceneTransform().map(stroke->mappedPath().pointAtPercent(0.5));
        const QPointF from = middle + QPointF(-30, -40);
        const QPointF to = middle + QPointF(30, 40);
        ASSERT_TRUE(stroke->erasePixels(from, (from + to) / 2, kEraserSize));
        stroke->erasePixels((from + to) / 2, to, kEraserSize);
        const QVector<VxPrimitiveItem *> pieces = stroke->commitErase();
        ASSERT_EQ(pieces.size(), 2);
        scene.removeItem(stroke);
        delete stroke;
        for (VxPrimitiveItem *piece : pieces)
            scene.addItem(piece);
        const QImage cut = renderedScene(&scene);

        int compared = 0;
        int differing = 0;
        int inkInBand = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const double d = distanceToSegment(QPointF(x + 0.5, y + 0.5), from, to);
                const bool wholeInk = qAlpha(whole.pixel(x, y)) > 128;
                const bool cutInk = qAlpha(cut.pixel(x, y)) > 128;
                if (d < kEraserSize / 2.0 - 2) {
                    inkInBand += cutInk;
                    continue;
                }
                if (d < kEraserSize * 1.5 + 8)
                    continue;
                compared += wholeInk;
                differing += wholeInk != cutInk;
            }
        }
        EXPECT_GT(compared, 500);
        EXPECT_LE(differing, compared / 100) << differing << " of " << compared;
        EXPECT_EQ(inkInBand, 0);
        qDeleteAll(pieces);
    }
}

// The pieces of a dashed stroke carry on its dash pattern: outside the erased bands they draw
// exactly the pixels of the uncut stroke, also when the stroke is turned or scaled, when a piece
// is erased again, and once a piece has been written to JSON and read back. A record without
// the offset key is read as a stroke whose pattern starts at its first sample.
TEST(PixelErasePieces, PiecesOfADashedStrokeKeepItsDashes)
{
    const struct
    {
        const char *name;
        float degrees;
        float scale;
        bool twice;
    } cases[] = {
        { "plain", 0, 1, false },
        { "turned", 35, 1, false },
        { "scaled and turned", -20, 1.4f, false },
        { "a piece erased again", 0, 1, true },
        { "turned, a piece erased again", 35, 1, true },
    };
    const int width = 6;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VxInkPointVector samples;
        for (int i = 0; i <= 70; ++i)
            samples.emplace_back(float(40 + 4.3 * i), float(140 + 25 * std::sin(i / 14.0)));
        auto *stroke = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
        stroke->setParameters(QStringLiteral("Width"), width);
        stroke->setParameters(QStringLiteral("DashStyle"), QStringLiteral("DashLine"));
        stroke->setPoints(samples);
        VxSlideScene scene;
        scene.addSlideItem(stroke, false);
        stroke->scaleBy(stroke->boundingBox().center(), c.scale, c.scale);
        stroke->rotateBy(stroke->boundingBox().center(), float(c.degrees * M_PI / 180));
        const QImage whole = renderedScene(&scene);

        // Steps straight across the stroke (scene coordinates) at fractions of its length.
        QVector<QLineF> steps;
        const auto eraseAt = [&](VxStrokesSmoothV1 *target, double along) {
            const QPainterPath &path = stroke->mappedPath();
            const QPointF at = stroke->sceneTransform().map(path.pointAtPercent(along));
            QLineF normal = QLineF(at, at + QPointF(1, 0));
            normal.setAngle(stroke->sceneTransform()
                                .map(QLineF(path.pointAtPercent(along - 0.01),
                                    path.pointAtPercent(along + 0.01)))
                                .angle()
                + 90);
            normal.setLength(40);
            const QLineF step(normal.p2(), normal.pointAt(-1));
            steps.append(step);
            EXPECT_TRUE(target->erasePixels(step.p1(), step.center(), kEraserSize));
            target->erasePixels(step.center(), step.p2(), kEraserSize);
            return target->commitErase();
        };
        QVector<VxPrimitiveItem *> pieces = eraseAt(stroke, 0.37);
        ASSERT_EQ(pieces.size(), 2);
        if (c.twice) {
            auto *right = qobject_cast<VxStrokesSmoothV1 *>(pieces.takeLast());
            const QVector<VxPrimitiveItem *> more = eraseAt(right, 0.71);
            ASSERT_EQ(more.size(), 2);
            pieces += more;
            delete right;
        }
        scene.removeItem(stroke);
        for (VxPrimitiveItem *piece : pieces) {
            EXPECT_EQ(piece->getParameters(QStringLiteral("DashStyle")).toString(),
                QStringLiteral("DashLine"));
            scene.addItem(piece);
        }
        const QImage cut = renderedScene(&scene);

        // Through a JSON document: a copy of every piece read from what it writes. The samples'
        // text costs the copies a little antialiasing; a pattern started afresh would move whole
        // dashes.
        QVector<VxPrimitiveItem *> copies;
        for (VxPrimitiveItem *piece : pieces) {
            QJsonObject json;
            piece->toJSONObj(json);
            json = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
            auto *copy = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
            copy->fromJSONObj(json);
            EXPECT_EQ(copy->dashOffset(), qobject_cast<VxStrokesSmoothV1 *>(piece)->dashOffset());
            copies.append(copy);
            scene.removeItem(piece);
        }
        EXPECT_NE(qobject_cast<VxStrokesSmoothV1 *>(pieces.last())->dashOffset(), 0.0);
        for (VxPrimitiveItem *copy : copies)
            scene.addItem(copy);
        const QImage read = renderedScene(&scene);
        EXPECT_LE(largestDifference(read, cut), 8);

        int compared = 0;
        int differing = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const QPointF pixel(x + 0.5, y + 0.5);
                const bool nearACut
                    = std::any_of(steps.begin(), steps.end(), [&](const QLineF &step) {
                          return distanceToSegment(pixel, step.p1(), step.p2())
                              < kRadius * c.scale + width + 2;
                      });
                if (nearACut)
                    continue;
                compared += qAlpha(whole.pixel(x, y)) > 0;
                differing += whole.pixel(x, y) != cut.pixel(x, y);
            }
        }
        EXPECT_GT(compared, 1000);
        EXPECT_EQ(differing, 0) << differing << " of " << compared;
        qDeleteAll(copies);
        qDeleteAll(pieces);
        delete stroke;
    }

    // An older record has no offset: the pattern starts at the first sample.
    QJsonObject old;
    old.insert(QStringLiteral("DashStyle"), QStringLiteral("DashLine"));
    old.insert(QStringLiteral("Width"), QStringLiteral("6"));
    old.insert(QStringLiteral("XY"), QStringLiteral("40,140,200,0"));
    VxStrokesSmoothV1 fromOld(QStringLiteral("ZtSmoothStroke"));
    fromOld.fromJSONObj(old);
    EXPECT_EQ(fromOld.dashOffset(), 0.0);
    QJsonObject written;
    fromOld.toJSONObj(written);
    EXPECT_FALSE(written.contains(QStringLiteral("DashOffset")));
    // One that is not a finite number leaves the offset alone.
    for (const QJsonValue &bad : { QJsonValue(QStringLiteral("inf")),
             QJsonValue(QStringLiteral("x")), QJsonValue(QJsonArray { 1 }) }) {
        QJsonObject hostile = old;
        hostile.insert(QStringLiteral("DashOffset"), bad);
        VxStrokesSmoothV1 stroke(QStringLiteral("ZtSmoothStroke"));
        stroke.fromJSONObj(hostile);
        EXPECT_EQ(stroke.dashOffset(), 0.0);
    }
}

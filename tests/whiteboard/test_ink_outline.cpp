// The nib outline: what a stroke looks like, compared with Qt's own round-capped pen, and painting
// move by move through the dirty rectangles.
#include "PictureChecks.h"
#include "whiteboard/items/VxPathGenerator.h"
#include "whiteboard/items/VxStrokesFixWidthFill.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QSize kSize(200, 200);

QImage blank()
{
    QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Pixels whose coverage differs by more than half.
int differing(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 128)
                ++count;
        }
    }
    return count;
}

// The finished stroke through the given samples, as the item paints it.
QImage strokeImage(const VxInkPointVector &points, float width)
{
    auto *stroke = new VxStrokesSmoothV1("ZtSmoothStroke");
    stroke->setParameters("Width", width);
    stroke->setParameters("Color", QColor(Qt::black));
    stroke->setPoints(points);
    QGraphicsScene scene(QRectF(QPointF(0, 0), kSize));
    scene.addItem(stroke);
    QImage image = blank();
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), kSize), QRectF(QPointF(0, 0), kSize));
    return image;
}

// What Qt's pen draws for the same polyline.
QImage penImage(const VxInkPointVector &points, float width, Qt::PenJoinStyle join)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, join));
    QPainterPath path;
    path.moveTo(points.front().x, points.front().y);
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i].x, points[i].y);
    painter.drawPath(path);
    return image;
}

VxInkPointVector pointsOf(std::initializer_list<QPointF> list)
{
    VxInkPointVector points;
    for (const QPointF &p : list)
        points.emplace_back(float(p.x()), float(p.y()));
    return points;
}

// A long stroke drawn move by move over a 400 x 300 area: loops that cross earlier ink, sharp
// turns, pauses, long straight runs.
void drawLongStroke(VxStrokesFixWidthFill &builder, VxInkPointVector &raw, float width)
{
    QPainterPath path;
    builder.begin(raw, path, QPointF(40, 150), QVariantMap(), width);
    QPointF p(40, 150);
    for (int i = 1; i < 900; ++i) {
        const double t = i * 0.02;
        QPointF next(200 + 150 * std::sin(t * 1.7) + 25 * std::sin(t * 9),
            150 + 110 * std::sin(t * 1.1 + 0.5) + 20 * std::cos(t * 13));
        if (i % 150 == 0)
            next = QPointF(i % 300 == 0 ? 380 : 20, next.y()); // a long straight run
        if (i % 37 == 0)
            next = p; // a pause
        builder.move(raw, path, next, QVariantMap(), width);
        p = next;
    }
    builder.end(raw, path, p + QPointF(3, 0), QVariantMap(), width);
}

} // namespace

TEST(InkOutline, ShapesMatchARoundNib)
{
    struct Case
    {
        const char *name;
        VxInkPointVector points;
        float width;
    };
    const Case cases[] = {
        { "straight stroke: a capsule", pointsOf({ { 30, 100 }, { 170, 100 } }), 20 },
        { "slanted stroke", pointsOf({ { 30, 40 }, { 160, 170 } }), 12 },
        { "sharp turn", pointsOf({ { 30, 170 }, { 100, 30 }, { 170, 170 } }), 16 },
        { "polyline", pointsOf({ { 20, 20 }, { 60, 30 }, { 90, 80 }, { 60, 120 }, { 150, 160 } }),
            10 },
        { "tap: a band of length sqrt 2", pointsOf({ { 100, 100 }, { 101, 101 } }), 30 },
    };
    for (const Case &c : cases) {
        const QImage ours = strokeImage(c.points, c.width);
        const QImage pen = penImage(c.points, c.width, Qt::RoundJoin);
        const int inked = inkedCount(pen);
        ASSERT_GT(inked, 0) << c.name;
        // The nib is a polygon of the ellipse: a few edge pixels may differ, nothing more.
        EXPECT_LT(differing(ours, pen), inked / 50 + 8) << c.name;
    }
}

TEST(InkOutline, SharpTurnRoundsTheOuterSideOnly)
{
    const VxInkPointVector turn = pointsOf({ { 30, 170 }, { 100, 30 }, { 170, 170 } });
    const QImage ours = strokeImage(turn, 16);
    // Outer side at the apex: round, so nothing beyond half a width above it, unlike a mitre.
    EXPECT_TRUE(qAlpha(ours.pixel(100, 24)) > 128);
    EXPECT_FALSE(qAlpha(ours.pixel(100, 19)) > 128);
    const QImage mitre = penImage(turn, 16, Qt::MiterJoin);
    EXPECT_TRUE(qAlpha(mitre.pixel(100, 19)) > 128);
    // Inner side: filled right up to the corner where the two bands cross.
    EXPECT_TRUE(qAlpha(ours.pixel(100, 40)) > 128);

    // The generator's sides: the outer one follows the nib round the apex, the inner one is a cut.
    VxPathGenerator generator;
    QPainterPath nib;
    nib.addEllipse(QPointF(100, 100), 40, 40);
    generator.setNib(nib, 40);
    generator.addSegment(30, 170, 8, 100, 30, 8);
    const int oneBefore = generator.sideOne().elementCount();
    const int twoBefore = generator.sideTwo().elementCount();
    generator.addSegment(100, 30, 8, 170, 170, 8);
    const int grewOne = generator.sideOne().elementCount() - oneBefore;
    const int grewTwo = generator.sideTwo().elementCount() - twoBefore;
    EXPECT_EQ(std::min(grewOne, grewTwo), 2); // inner: to the new tangent point, then on
    EXPECT_GT(std::max(grewOne, grewTwo), 3); // outer: round the nib
}

TEST(InkOutline, StraightStrokeIsACapsuleWithoutJoins)
{
    VxPathGenerator generator;
    QPainterPath nib;
    nib.addEllipse(QPointF(100, 100), 40, 40);
    generator.setNib(nib, 40);
    EXPECT_EQ(generator.sectors().size(), 80);
    for (int x = 0; x < 100; x += 10)
        generator.addSegment(x, 50, 5, x + 10, 50, 5);
    // Each side is one straight line per segment: no join vertices.
    EXPECT_EQ(generator.sideOne().elementCount(), 11);
    EXPECT_EQ(generator.sideTwo().elementCount(), 11);
    const QRectF box = generator.outline().boundingRect();
    EXPECT_NEAR(box.left(), -5, 0.1);
    EXPECT_NEAR(box.right(), 105, 0.1);
    EXPECT_NEAR(box.top(), 45, 0.1);
    EXPECT_NEAR(box.bottom(), 55, 0.1);
}

TEST(InkOutline, CoincidentSamplesWaitForTheNextUsableOne)
{
    VxPathGenerator generator;
    QPainterPath nib;
    nib.addEllipse(QPointF(100, 100), 40, 40);
    generator.setNib(nib, 40);
    // One nib holds the other: only one nib, and the first point is kept.
    EXPECT_FALSE(generator.addSegment(50, 50, 5, 50, 50, 5).isEmpty());
    EXPECT_TRUE(generator.sideTwo().isEmpty());
    EXPECT_NEAR(generator.outline().boundingRect().width(), 10, 0.1);
    generator.addSegment(50, 50, 5, 80, 50, 5);
    const QRectF box = generator.outline().boundingRect();
    EXPECT_NEAR(box.left(), 45, 0.1);
    EXPECT_NEAR(box.right(), 85, 0.1);
}

TEST(InkOutline, PaintingMoveByMoveEqualsPaintingWhole)
{
    VxStrokesFixWidthFill builder;
    VxInkPointVector raw;
    QPainterPath path;
    const float width = 9;
    QImage incremental = blank();
    const auto repaint = [&](const QRectF &dirty) {
        if (dirty.isEmpty())
            return;
        QPainter painter(&incremental);
        painter.setClipRect(dirty);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(dirty, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        builder.paint(&painter, dirty, Qt::black);
    };
    repaint(builder.begin(raw, path, QPointF(20, 100), QVariantMap(), width));
    // A wandering line with short and long moves, sharp turns and a pause.
    double x = 20, y = 100;
    for (int i = 1; i < 120; ++i) {
        x += (i % 17 < 9 ? 1.5 : 0.4) + (i % 40 == 0 ? 12 : 0);
        y += 30 * std::sin(i * 0.21) - 30 * std::sin((i - 1) * 0.21) + (i % 25 == 0 ? -15 : 0);
        repaint(builder.move(raw, path, QPointF(x, y), QVariantMap(), width));
        if (i == 60)
            repaint(builder.move(raw, path, QPointF(x, y), QVariantMap(), width)); // no move
    }
    repaint(builder.end(raw, path, QPointF(x + 5, y), QVariantMap(), width));

    QImage whole = blank();
    {
        QPainter painter(&whole);
        builder.paint(&painter, QRectF(QPointF(0, 0), kSize), Qt::black);
    }
    EXPECT_GT(inkedCount(whole), 1000);
    EXPECT_EQ(differing(incremental, whole), 0);
    // After the end the raw samples are the smoothed ones.
    EXPECT_EQ(raw.size(), builder.smoothed().size());
}

TEST(InkOutline, FirstSegmentReplacesTheDot)
{
    VxStrokesFixWidthFill builder;
    VxInkPointVector raw;
    QPainterPath path;
    const QRectF dot = builder.begin(raw, path, QPointF(50, 50), QVariantMap(), 10);
    EXPECT_EQ(dot, QRectF(41, 41, 18, 18));
    EXPECT_EQ(builder.outline().boundingRect(), QRectF(45, 45, 10, 10));
    const QRectF first = builder.move(raw, path, QPointF(40, 50), QVariantMap(), 10);
    EXPECT_TRUE(first.contains(dot)); // the dot's area is repainted
    EXPECT_NEAR(builder.outline().boundingRect().left(), 35, 0.1);

    // Painting through a rectangle that misses the outline fills nothing.
    QImage image = blank();
    QPainter painter(&image);
    builder.paint(&painter, QRectF(150, 150, 20, 20), Qt::black);
    painter.end();
    EXPECT_EQ(inkedCount(image), 0);
}

TEST(InkOutline, RebuildFromAWholeRunMatchesTheSource)
{
    // A piece that is the whole source run copies its sides and closes its last segment.
    VxStrokesFixWidthFill source;
    VxInkPointVector samples
        = pointsOf({ { 20, 20 }, { 60, 30 }, { 90, 80 }, { 60, 120 }, { 150, 160 }, { 170, 100 } });
    QPainterPath path;
    source.rebuild(samples, path, 10);
    VxStrokesFixWidthFill piece;
    QPainterPath piecePath;
    std::vector<int> indices { 0, 1, 2, 3, 4, 5 };
    piece.rebuildFromRun(samples, piecePath, 10, &source, indices);
    QImage a = blank();
    QImage b = blank();
    {
        QPainter pa(&a);
        source.paint(&pa, QRectF(QPointF(0, 0), kSize), Qt::black);
        QPainter pb(&b);
        piece.paint(&pb, QRectF(QPointF(0, 0), kSize), Qt::black);
    }
    EXPECT_LT(differing(a, b), inkedCount(a) / 50 + 8);
    EXPECT_EQ(piece.smoothed().size(), samples.size());
}

TEST(InkOutline, SectorsLookUpTangentsByDirection)
{
    VxPathGenerator generator;
    QPainterPath nib;
    nib.addEllipse(QPointF(100, 100), 40, 40);
    generator.setNib(nib, 40);
    const QVector<VxPathSectionPara> &sectors = generator.sectors();
    const QVector<QPointF> &polygon = generator.nibPolygon();
    ASSERT_FALSE(polygon.isEmpty());
    for (int b = 0; b < sectors.size(); ++b) {
        EXPECT_FLOAT_EQ(sectors[b].startAngle, b * float(3.14159265358979) / 40) << b;
        // The two tangent points lie on opposite sides, about a nib diameter apart.
        const QPointF pos = polygon.at(sectors[b].positiveIndex);
        const QPointF neg = polygon.at(sectors[b].negativeIndex);
        EXPECT_NEAR(QLineF(pos, neg).length(), 80, 2) << b;
    }
    EXPECT_TRUE(
        VxPathGenerator::sameSide(QPointF(0, 0), QPointF(10, 0), QPointF(1, 1), QPointF(5, 2)));
    EXPECT_FALSE(
        VxPathGenerator::sameSide(QPointF(0, 0), QPointF(10, 0), QPointF(1, 1), QPointF(5, -2)));
    EXPECT_FALSE(
        VxPathGenerator::sameSide(QPointF(0, 0), QPointF(10, 0), QPointF(1, 0), QPointF(5, 2)));
}

TEST(InkOutline, PiecesPaintLikeTheWholeOutline)
{
    // A translucent colour shows any part filled twice; antialiased edges show seams.
    const QColor ink(20, 40, 200, 140);
    const QSize size(400, 300);
    struct View
    {
        const char *name;
        QTransform transform;
    };
    const View views[] = {
        { "as is", QTransform() },
        { "enlarged", QTransform().translate(-300, -200).scale(2.5, 2.5) },
        { "reduced", QTransform().translate(100, 75).scale(0.5, 0.5) },
        { "rotated", QTransform().translate(200, -60).rotate(30).scale(1.2, 1.2) },
    };
    // Paints tile by tile, each tile clipped on the device and handed over as a rectangle in the
    // painter's units, shrunk by `inset` device pixels so that its edges fall inside pixels.
    const auto render
        = [&](const QTransform &transform,
              const std::function<void(QPainter &, const QRectF &)> &draw, int tile, qreal inset) {
              QImage image(size, QImage::Format_ARGB32_Premultiplied);
              image.fill(Qt::transparent);
              QPainter painter(&image);
              for (int y = 0; y < size.height(); y += tile) {
                  for (int x = 0; x < size.width(); x += tile) {
                      const QRect device(x, y, tile, tile);
                      painter.save();
                      painter.setClipRect(device);
                      painter.setTransform(transform);
                      draw(painter,
                          transform.inverted().mapRect(
                              QRectF(device).adjusted(inset, inset, -inset, -inset)));
                      painter.restore();
                  }
              }
              return image;
          };
    const auto check
        = [&](VxStrokesFixWidthFill &builder, const std::string &what, bool cutPixels) {
              ASSERT_GT(builder.pieces().count(), 4) << what;
              const QRectF whole = builder.generator()->outline().boundingRect();
              for (int i = 0; i < builder.pieces().count(); ++i) {
                  const QRectF piece = builder.pieces().boundsAt(i);
                  EXPECT_LT(piece.width() * piece.height(), whole.width() * whole.height() / 4)
                      << what << " piece " << i;
              }
              // The outline as one path, filled whole through the same clip.
              const auto wholePath = [&](QPainter &painter, const QRectF &r) {
                  painter.setRenderHint(QPainter::Antialiasing);
                  painter.setClipRect(r, Qt::IntersectClip);
                  painter.fillPath(builder.generator()->outline(), ink);
              };
              const auto pieces
                  = [&](QPainter &painter, const QRectF &r) { builder.paint(&painter, r, ink); };
              for (const View &view : views) {
                  const QImage reference = render(view.transform, wholePath, 400, 0);
                  EXPECT_GT(inkedCount(reference), 0) << what << ", " << view.name;
                  EXPECT_EQ(largestDifference(reference, render(view.transform, pieces, 400, 0)), 0)
                      << what << ", " << view.name << ", whole";
                  EXPECT_EQ(largestDifference(reference, render(view.transform, pieces, 23, 0)), 0)
                      << what << ", " << view.name << ", tiles";
                  // Rectangles whose edges cut pixels: the clip takes in pixels a little beyond
                  // them.
                  if (cutPixels) {
                      EXPECT_EQ(largestDifference(render(view.transform, wholePath, 37, 0.4),
                                    render(view.transform, pieces, 37, 0.4)),
                          0)
                          << what << ", " << view.name << ", tiles inside pixels";
                  }
              }
          };

    for (float width : { 3.0f, 9.0f, 40.0f }) {
        VxStrokesFixWidthFill drawn;
        VxInkPointVector raw;
        drawLongStroke(drawn, raw, width);
        check(drawn, "drawn, width " + std::to_string(width), true);

        // Loaded whole, and rebuilt from a run of it as the pixel eraser does.
        VxStrokesFixWidthFill loaded;
        VxInkPointVector samples = raw;
        QPainterPath path;
        loaded.rebuild(samples, path, width);
        check(loaded, "loaded, width " + std::to_string(width), false);

        const int from = int(raw.size()) / 5;
        const int to = int(raw.size()) * 4 / 5;
        const VxInkPointVector run(raw.begin() + from, raw.begin() + to);
        std::vector<int> indices;
        for (int i = from; i < to; ++i)
            indices.push_back(i);
        VxStrokesFixWidthFill piece;
        QPainterPath piecePath;
        piece.rebuildFromRun(run, piecePath, width, &loaded, indices);
        check(piece, "erased piece, width " + std::to_string(width), false);
    }
}

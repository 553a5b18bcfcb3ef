// Benchmark of the pixel eraser (a program, not a test). One eraser step across 100 strokes of
// 1,000 samples each, every stroke cut in two (the step mapped into each stroke, its runs cut at
// the eraser's boundary, the erased area recorded for painting), against merely asking
// QPainterPath::intersects whether the step's band meets each stroke's hit outline, the way the
// graphics library finds what is hit. Target: at most 1.0.
//
// The strokes lie in rows across a 1920 x 1080 slide, each turned a little and some scaled, and
// the step crosses all of them. Each figure is the best of several rounds; the first round is a
// warm-up. Between two timed steps every stroke's erase is committed and the pieces dropped,
// untimed, so that each timed step is the first of an erase again.
//
//     kx_eraser_bench [--strokes N] [--samples N] [--rounds N]
#include "StrokeBenchArgs.h"
#include "whiteboard/items/EraserBand.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const int kEraserSize = 30;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A wavy row of handwriting-like ink from the left of the slide to the right.
std::unique_ptr<VxStrokesSmoothV1> makeStroke(int row, int rows, int samples)
{
    VxInkPointVector points;
    points.reserve(size_t(samples));
    const double y0 = 20 + 1040.0 * row / std::max(1, rows - 1);
    for (int i = 0; i < samples; ++i) {
        const double k = i;
        const double x = 40 + 1840.0 * k / (samples - 1) + 6 * std::sin(k * 0.7);
        const double y = y0 + 4 * std::cos(k * 0.31 + row);
        points.emplace_back(float(x), float(y), 1000.0 + 8 * i);
    }
    auto stroke = std::make_unique<VxStrokesSmoothV1>(QStringLiteral("ZtSmoothStroke"));
    stroke->setParameters(QStringLiteral("Width"), 4);
    stroke->setPoints(points);
    if (row % 3 == 1)
        stroke->rotateBy(stroke->boundingBox().center(), 0.01f);
    return stroke;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    StrokeBenchArgs args { 100, 1000, 12 };
    args.parse(argc, argv);
    const int strokeCount = args.strokes;
    const int samples = args.samples;
    const int rounds = args.rounds;

    std::vector<std::unique_ptr<VxStrokesSmoothV1>> strokes;
    for (int row = 0; row < strokeCount; ++row)
        strokes.push_back(makeStroke(row, strokeCount, samples));

    // One step of the eraser straight down the slide's middle, and its band as the library's path.
    const QPointF from(960, 0);
    const QPointF to(966, 1080);
    EraserBand band;
    band.build(Vec2 { float(from.x()), float(from.y()) }, Vec2 { float(to.x()), float(to.y()) },
        kEraserSize / 2.0f);
    Vec2 corners[8];
    band.vertices(corners);
    QPolygonF polygon;
    for (const Vec2 &corner : corners)
        polygon << QPointF(corner.x, corner.y);
    QPainterPath bandPath;
    bandPath.addPolygon(polygon);
    bandPath.closeSubpath();
    for (auto &stroke : strokes)
        stroke->hitStrokePath(); // the outline the library's test reads is built once, as in use

    double best = 0;
    double bestReference = 0;
    int cut = 0;
    int hit = 0;
    size_t pieces = 0;
    for (int round = 0; round <= rounds; ++round) {
        auto start = Clock::now();
        cut = 0;
        for (auto &stroke : strokes)
            cut += stroke->erasePixels(from, to, kEraserSize);
        const double step = secondsSince(start);
        pieces = 0;
        for (auto &stroke : strokes) {
            const QVector<VxPrimitiveItem *> made = stroke->commitErase();
            pieces += size_t(made.size());
            qDeleteAll(made);
        }

        start = Clock::now();
        hit = 0;
        for (auto &stroke : strokes)
            hit += bandPath.intersects(stroke->hitStrokePath());
        const double reference = secondsSince(start);
        if (round == 0)
            continue;
        best = round == 1 ? step : std::min(best, step);
        bestReference = round == 1 ? reference : std::min(bestReference, reference);
    }

    const double ratio = best / bestReference;
    std::printf("strokes %d x %d samples, eraser %d: %d cut into %zu pieces, %d hit by the band\n",
        strokeCount, samples, kEraserSize, cut, pieces, hit);
    std::printf("eraser step       %9.3f ms\n", best * 1e3);
    std::printf("band intersects   %9.3f ms\n", bestReference * 1e3);
    std::printf("ratio             %9.3f (target <= 1.0: %s)\n", ratio,
        ratio <= 1.0 ? "met" : "MISSED");
    return 0;
}

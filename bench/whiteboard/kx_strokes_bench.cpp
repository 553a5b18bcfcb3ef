// Benchmark of many finished strokes (a program, not a test), as loading a page of ink or pasting
// many strokes meets them. Two figures, each a ratio against a reference measured in the same run:
//
//   making, recording and painting N strokes (default 10,000)
//   -------------------------------------------------------------   target: at most 3
//   filling the same outline paths with a bare QPainter
//
// once for strokes of few widths (4, 3 and 6 pixels in turn) and once for strokes of random
// widths between 2 and 8 (fixed seed), as a drawing gets them from zoom changes and saved pages.
// Making: each stroke's JSON record (style and "XY" samples) read into a new smoothed stroke.
// Recording: its JSON record written again, as the clipboard and undo snapshots write it.
// Painting: the stroke's own paint into a 1920 x 1080 ARGB picture, its exposed rectangle being
// its bounding rectangle. Reference: each stroke's outline path (the path its paint fills), made
// beforehand, filled into the same picture with QPainter::fillPath, antialiased. Printed beside
// it: the centre lines drawn with QPainter::drawPath and a round-capped, round-joined pen of the
// stroke's width, which is what drawing ink without the outline builder would cost.
// The strokes are handwriting: small loops along rows, 40 pen samples each, spread over the
// picture. Each phase is timed over all strokes; the figure is the best of the rounds, the two
// sets taking turns round by round.
//
//     kx_strokes_bench [--strokes N] [--samples N] [--rounds N]
#include "StrokeBenchArgs.h"
#include "whiteboard/items/VxStrokesFixWidthFill.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QApplication>
#include <QImage>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The pen positions of stroke n: a word of small loops somewhere on the picture.
std::vector<QPointF> penPositions(int n, int samples)
{
    const double x0 = 40 + (n * 97) % 1780;
    const double y0 = 40 + (n * 61) % 1000;
    std::vector<QPointF> positions;
    for (int i = 0; i < samples; ++i) {
        const double k = i + n % 7;
        positions.emplace_back(x0 + 1.6 * i + 7 * std::sin(k * 0.45),
            y0 + 9 * std::cos(k * 0.45) + 3 * std::sin(k * 0.11));
    }
    return positions;
}

// The JSON record of a stroke drawn through the positions, as a saved page holds it.
QJsonObject strokeRecord(const std::vector<QPointF> &positions, float width)
{
    VxStrokesFixWidthFill builder;
    VxInkPointVector raw;
    QPainterPath centre;
    builder.begin(raw, centre, positions.front(), QVariantMap(), width);
    for (size_t i = 1; i + 1 < positions.size(); ++i)
        builder.move(raw, centre, positions[i], QVariantMap(), width);
    builder.end(raw, centre, positions.back(), QVariantMap(), width);
    VxStrokesSmoothV1 stroke(QStringLiteral("ZtSmoothStroke"));
    stroke.setParameters(QStringLiteral("Width"), width);
    stroke.setParameters(QStringLiteral("Color"), QStringLiteral("#ff1e50c8"));
    stroke.setPoints(raw);
    QJsonObject json;
    stroke.toJSONObj(json);
    return json;
}

struct Round
{
    double make = 0, record = 0, paint = 0, bare = 0, pen = 0;
    double total() const { return make + record + paint; }
};

// One round of making, recording and painting the strokes of records, and of the references on
// the same strokes.
Round measure(const std::vector<QJsonObject> &records, size_t *smoothedSamples)
{
    QImage picture(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    Round r;
    std::vector<std::unique_ptr<VxStrokesSmoothV1>> strokes;
    strokes.reserve(records.size());
    auto start = std::chrono::steady_clock::now();
    for (QJsonObject record : records) {
        auto stroke = std::make_unique<VxStrokesSmoothV1>(QStringLiteral("ZtSmoothStroke"));
        stroke->fromJSONObj(record);
        strokes.push_back(std::move(stroke));
    }
    r.make = secondsSince(start);

    start = std::chrono::steady_clock::now();
    for (auto &stroke : strokes) {
        QJsonObject json;
        stroke->toJSONObj(json);
    }
    r.record = secondsSince(start);

    picture.fill(Qt::transparent);
    start = std::chrono::steady_clock::now();
    {
        QPainter painter(&picture);
        QStyleOptionGraphicsItem option;
        for (auto &stroke : strokes) {
            option.exposedRect = stroke->boundingRect();
            stroke->paint(&painter, &option, nullptr);
        }
    }
    r.paint = secondsSince(start);

    std::vector<QPainterPath> outlines;
    outlines.reserve(strokes.size());
    for (auto &stroke : strokes)
        outlines.push_back(stroke->builder()->outline());
    picture.fill(Qt::transparent);
    start = std::chrono::steady_clock::now();
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        for (size_t i = 0; i < strokes.size(); ++i)
            painter.fillPath(outlines[i], strokes[i]->pen().color());
    }
    r.bare = secondsSince(start);

    picture.fill(Qt::transparent);
    start = std::chrono::steady_clock::now();
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        for (auto &stroke : strokes) {
            painter.setPen(QPen(stroke->pen().color(), stroke->pen().widthF(), Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(stroke->path());
        }
    }
    r.pen = secondsSince(start);

    *smoothedSamples = 0;
    for (auto &stroke : strokes)
        *smoothedSamples += stroke->points().size();
    return r;
}

// Keeps the round of the lower ratio; the first round warms up and is not counted.
void keepBest(Round &best, const Round &r, int round)
{
    if (round == 1 || (round > 1 && r.total() / r.bare < best.total() / best.bare))
        best = r;
}

// Prints one figure; true when it meets its target.
bool report(const char *what, const Round &best, int strokeCount)
{
    const double ratio = best.total() / best.bare;
    const bool met = ratio <= 3.0;
    std::printf("%s: make %.1f ms, record %.1f ms, paint %.1f ms: %.1f ms; bare QPainter fill of "
                "the outlines %.1f ms\n",
        what, best.make * 1e3, best.record * 1e3, best.paint * 1e3, best.total() * 1e3,
        best.bare * 1e3);
    std::printf("%s: %d-stroke ratio %.2f (target <= 3) %s; painting alone %.2f\n", what,
        strokeCount, ratio, met ? "met" : "MISSED", best.paint / best.bare);
    std::printf("%s: beside, centre lines drawn with a round pen %.1f ms (make, record and paint "
                "against it %.2f)\n",
        what, best.pen * 1e3, best.total() / best.pen);
    return met;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("kestrix.*.debug=false"));
    StrokeBenchArgs args { 10000, 40, 3 };
    args.parse(argc, argv);
    const int strokeCount = args.strokes;
    const int samples = args.samples;
    const int rounds = args.rounds;

    const float fewWidths[] = { 4, 3, 6 };
    std::mt19937 random(1);
    std::uniform_real_distribution<float> randomWidth(2, 8);
    std::vector<QJsonObject> few;
    std::vector<QJsonObject> many;
    few.reserve(size_t(strokeCount));
    many.reserve(size_t(strokeCount));
    for (int n = 0; n < strokeCount; ++n) {
        const std::vector<QPointF> positions = penPositions(n, samples);
        few.push_back(strokeRecord(positions, fewWidths[n % 3]));
        many.push_back(strokeRecord(positions, randomWidth(random)));
    }

    // The two sets take turns, so that both meet the same load on a shared machine.
    size_t smoothedSamples = 0;
    Round fewBest;
    Round manyBest;
    for (int round = 0; round <= rounds; ++round) {
        keepBest(fewBest, measure(few, &smoothedSamples), round);
        keepBest(manyBest, measure(many, &smoothedSamples), round);
    }
    std::printf("%d strokes of %d pen samples (%.1f smoothed samples each), best of %d rounds\n",
        strokeCount, samples, double(smoothedSamples) / strokeCount, rounds);
    const bool fewMet = report("few widths", fewBest, strokeCount);
    const bool manyMet = report("random widths", manyBest, strokeCount);
    return fewMet && manyMet ? 0 : 1;
}

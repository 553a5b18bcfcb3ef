// Benchmark of ink drawing (a program, not a test). Every figure is a ratio against a reference
// measured in the same run on the same stroke, for strokes of several lengths:
//
// 1. One pen move at the Nth pen sample (the builder's step plus repainting its dirty rectangle
// into
//    a 1920 x 1080 ARGB picture) against stroking the whole centre line with
//    QPainterPathStroker and filling it once, which a naive redraw pays on every move.
//    Target: at most 0.5.
// 2. Painting the finished stroke through a 200 x 200 exposed rectangle against filling its whole
//    outline. Target: at most 1.0.
// 3. Both costs stay flat as the stroke grows: the largest over the lengths divided by the
//    smallest. Target: at most 1.5.
//
// The stroke is handwriting: small loops moving along rows across the picture, so that a
// rectangle on it holds about as much ink whatever the stroke's length.
//
// The lengths are measured in turn, round after round; each figure is the best round.
//
//     kx_ink_bench [--samples N,N,...] [--repeats N] [--rounds N]
#include "whiteboard/items/VxPathGenerator.h"
#include "whiteboard/items/VxStrokesFixWidthFill.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

const float kWidth = 8;

double secondsEach(const std::function<void()> &work, int repeats)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count() / repeats;
}

// Handwriting: loops of letters along rows 240 apart (farther than the exposed rectangle
// reaches), a few units per sample, each row written back the other way so that the pen steps
// down to the next one rather than jumping across the picture.
QPointF penAt(int i)
{
    const int perRow = 2200;
    const int row = i / perRow;
    const double k = i % perRow;
    const double along = 0.8 * k + 14 * std::sin(k * 0.31) + 4 * std::sin(k * 0.9);
    return QPointF(row % 2 == 0 ? 60 + along : 1860 - along,
        120 + 240 * (row % 4) + 20 * std::cos(k * 0.31) + 6 * std::sin(k * 0.05));
}

// One stroke and the best figures measured on it so far.
struct Stroke
{
    int penSamples = 0;
    VxStrokesFixWidthFill builder;
    VxInkPointVector raw;
    QPainterPath centre;
    int next = 1;
    QRectF exposed;
    QPainterPath outline;
    double move = 0, naive = 0, exposedPaint = 0, whole = 0;
};

void keepBest(double &best, double measured, bool first)
{
    best = first ? measured : std::min(best, measured);
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::vector<int> lengths { 250, 1000, 2000, 4000 };
    int repeats = 40;
    int rounds = 15;
    // The references cost a whole stroke each time: a few rounds of them are enough.
    const int referenceRounds = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--samples")) {
            lengths.clear();
            for (const QString &n : QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(',')))
                lengths.push_back(std::max(3, n.toInt()));
        } else if (!std::strcmp(argv[i], "--repeats")) {
            repeats = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--rounds")) {
            rounds = std::max(1, std::atoi(argv[++i]));
        }
    }

    // The strokes are measured in turn, in many short rounds, so that a change in the machine's
    // load falls on all lengths alike; each figure is the best round, the first round being a
    // warm-up that is not counted.
    QImage picture(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    std::vector<std::unique_ptr<Stroke>> all;
    for (int samples : lengths) {
        auto s = std::make_unique<Stroke>();
        s->penSamples = samples;
        s->builder.begin(s->raw, s->centre, penAt(0), QVariantMap(), kWidth);
        while (int(s->raw.size()) < samples - 1)
            s->builder.move(s->raw, s->centre, penAt(s->next++), QVariantMap(), kWidth);
        all.push_back(std::move(s));
    }
    // 1. Moves from the Nth pen sample on, each with its repaint, against a naive redraw.
    for (int round = 0; round <= rounds; ++round) {
        for (auto &s : all) {
            QPainter painter(&picture);
            const double move = secondsEach(
                [&] {
                    const QRectF dirty = s->builder.move(
                        s->raw, s->centre, penAt(s->next++), QVariantMap(), kWidth);
                    s->builder.paint(&painter, dirty, Qt::red);
                },
                repeats);
            if (round > 0)
                keepBest(s->move, move, round == 1);
            if (round > referenceRounds)
                continue;
            painter.setRenderHint(QPainter::Antialiasing);
            const double naive = secondsEach(
                [&] {
                    QPainterPathStroker stroker;
                    stroker.setWidth(kWidth);
                    stroker.setCapStyle(Qt::RoundCap);
                    stroker.setJoinStyle(Qt::RoundJoin);
                    painter.fillPath(stroker.createStroke(s->centre), Qt::red);
                },
                2);
            if (round > 0)
                keepBest(s->naive, naive, round == 1);
        }
    }
    // 2. An exposed 200 x 200 rectangle on the finished stroke against its whole outline.
    for (auto &s : all) {
        s->builder.end(s->raw, s->centre, penAt(s->next), QVariantMap(), kWidth);
        const QPointF middle = penAt(s->penSamples / 2);
        s->exposed = QRectF(middle - QPointF(100, 100), QSizeF(200, 200));
        s->outline = s->builder.generator()->outline();
    }
    for (int round = 0; round <= rounds; ++round) {
        for (auto &s : all) {
            QPainter painter(&picture);
            const double exposed
                = secondsEach([&] { s->builder.paint(&painter, s->exposed, Qt::blue); },
                    std::max(3, repeats / 4));
            if (round > 0)
                keepBest(s->exposedPaint, exposed, round == 1);
            if (round > referenceRounds)
                continue;
            painter.setRenderHint(QPainter::Antialiasing);
            const double whole = secondsEach([&] { painter.fillPath(s->outline, Qt::blue); }, 3);
            if (round > 0)
                keepBest(s->whole, whole, round == 1);
        }
    }

    bool met = true;
    std::printf("pen samples  smoothed  pieces  move us  naive us  ratio (<= 0.5)  exposed us  "
                "whole us  ratio (<= 1.0)\n");
    for (const auto &s : all) {
        const double moveRatio = s->move / s->naive;
        const double exposedRatio = s->exposedPaint / s->whole;
        met = met && moveRatio <= 0.5 && exposedRatio <= 1.0;
        std::printf("%11d  %8zu  %6d  %7.1f  %8.1f  %6.3f %-7s  %10.1f  %8.1f  %6.3f %s\n",
            s->penSamples, s->raw.size(), s->builder.pieces().count(), s->move * 1e6,
            s->naive * 1e6, moveRatio, verdict(moveRatio <= 0.5), s->exposedPaint * 1e6,
            s->whole * 1e6, exposedRatio, verdict(exposedRatio <= 1.0));
    }
    if (all.size() > 1) {
        const auto spread = [&](double Stroke::*field) {
            double low = (*all.front()).*field, high = low;
            for (const auto &s : all) {
                low = std::min(low, (*s).*field);
                high = std::max(high, (*s).*field);
            }
            return high / low;
        };
        const double moveSpread = spread(&Stroke::move);
        const double exposedSpread = spread(&Stroke::exposedPaint);
        met = met && moveSpread <= 1.5 && exposedSpread <= 1.5;
        std::printf("largest / smallest over the lengths: pen move %.2f %s, exposed repaint %.2f "
                    "%s (target <= 1.5)\n",
            moveSpread, verdict(moveSpread <= 1.5), exposedSpread, verdict(exposedSpread <= 1.5));
    }
    return met ? 0 : 1;
}

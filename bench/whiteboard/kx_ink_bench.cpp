// Benchmark of ink drawing (a program, not a test). Every figure is a ratio against a reference
// measured in the same run on the same stroke, for strokes of several lengths:
//
// 1. One pen move at the Nth sample (the builder's step plus repainting its dirty rectangle into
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
#include <vector>

namespace {

// The best of a few rounds: on a shared machine the quickest round is the one least disturbed.
double seconds(const std::function<void()> &work, int repeats, int rounds)
{
    double best = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repeats; ++i)
            work();
        const auto end = std::chrono::steady_clock::now();
        const double each = std::chrono::duration<double>(end - start).count() / repeats;
        best = round == 0 ? each : std::min(best, each);
    }
    return best;
}

// Handwriting: loops of letters along rows 90 apart, about two units per sample.
QPointF penAt(int i)
{
    const int perRow = 2200;
    const int row = i / perRow;
    const double k = i % perRow;
    return QPointF(60 + 0.8 * k + 14 * std::sin(k * 0.31) + 4 * std::sin(k * 0.9),
        100 + 90 * (row % 10) + 20 * std::cos(k * 0.31) + 6 * std::sin(k * 0.05));
}

struct Figures
{
    size_t samples = 0;
    int pieces = 0;
    double move = 0, naive = 0, exposed = 0, whole = 0;
};

Figures measure(int samples, int repeats, int rounds)
{
    const float width = 8;
    QImage picture(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);

    VxStrokesFixWidthFill builder;
    VxInkPointVector raw;
    QPainterPath centre;
    builder.begin(raw, centre, penAt(0), QVariantMap(), width);
    int next = 1;
    while (int(raw.size()) < samples - 1)
        builder.move(raw, centre, penAt(next++), QVariantMap(), width);

    Figures f;
    // 1. The moves from the Nth sample on, each with its repaint.
    {
        QPainter painter(&picture);
        f.move = seconds(
            [&] {
                const QRectF dirty = builder.move(raw, centre, penAt(next++), QVariantMap(), width);
                builder.paint(&painter, dirty, Qt::red);
            },
            repeats, rounds);
    }
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        f.naive = seconds(
            [&] {
                QPainterPathStroker stroker;
                stroker.setWidth(width);
                stroker.setCapStyle(Qt::RoundCap);
                stroker.setJoinStyle(Qt::RoundJoin);
                painter.fillPath(stroker.createStroke(centre), Qt::red);
            },
            std::max(2, repeats / 40), rounds);
    }
    builder.end(raw, centre, penAt(next), QVariantMap(), width);

    // 2. An exposed 200 x 200 rectangle on the stroke against the whole outline in one path.
    const QPointF middle = penAt(samples / 2);
    const QRectF exposed(middle - QPointF(100, 100), QSizeF(200, 200));
    const QPainterPath outline = builder.generator()->outline();
    {
        QPainter painter(&picture);
        f.exposed = seconds(
            [&] { builder.paint(&painter, exposed, Qt::blue); }, std::max(3, repeats / 4), rounds);
        painter.setRenderHint(QPainter::Antialiasing);
        f.whole = seconds(
            [&] { painter.fillPath(outline, Qt::blue); }, std::max(3, repeats / 20), rounds);
    }
    f.samples = raw.size();
    f.pieces = builder.pieces().count();
    return f;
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
    int repeats = 200;
    int rounds = 3;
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

    bool met = true;
    std::vector<Figures> all;
    std::printf("samples  pieces  move us  naive us  ratio (<= 0.5)  exposed us  whole us  ratio "
                "(<= 1.0)\n");
    for (int samples : lengths) {
        const Figures f = measure(samples, repeats, rounds);
        const double moveRatio = f.move / f.naive;
        const double exposedRatio = f.exposed / f.whole;
        met = met && moveRatio <= 0.5 && exposedRatio <= 1.0;
        std::printf("%7zu  %6d  %7.1f  %8.1f  %6.3f %-7s  %10.1f  %8.1f  %6.3f %s\n", f.samples,
            f.pieces, f.move * 1e6, f.naive * 1e6, moveRatio, verdict(moveRatio <= 0.5),
            f.exposed * 1e6, f.whole * 1e6, exposedRatio, verdict(exposedRatio <= 1.0));
        all.push_back(f);
    }
    if (all.size() > 1) {
        const auto spread = [&](double Figures::*field) {
            double low = all.front().*field, high = low;
            for (const Figures &f : all) {
                low = std::min(low, f.*field);
                high = std::max(high, f.*field);
            }
            return high / low;
        };
        const double moveSpread = spread(&Figures::move);
        const double exposedSpread = spread(&Figures::exposed);
        met = met && moveSpread <= 1.5 && exposedSpread <= 1.5;
        std::printf("largest / smallest over the lengths: pen move %.2f %s, exposed repaint %.2f "
                    "%s (target <= 1.5)\n",
            moveSpread, verdict(moveSpread <= 1.5), exposedSpread, verdict(exposedSpread <= 1.5));
    }
    return met ? 0 : 1;
}

// Benchmark of ink drawing (a program, not a test). Both figures are ratios against a reference
// measured in the same run on the same stroke:
//
// 1. One pen move at the 2,000th sample (the builder's step plus repainting its dirty rectangle
//    into a 1920 x 1080 ARGB picture) against stroking the whole centre line with
//    QPainterPathStroker and filling it once, which a naive redraw pays on every move.
//    Target: at most 0.5.
// 2. Painting the finished 2,000-sample stroke through a 200 x 200 exposed rectangle against
//    filling its whole outline. Target: at most 1.0.
//
//     kx_ink_bench [--samples N] [--repeats N]
#include "whiteboard/items/VxStrokesFixWidthFill.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

double seconds(const std::function<void()> &work, int repeats)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i)
        work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count() / repeats;
}

// A hand-written line wandering over a full-HD picture: short and long steps, turns.
QPointF penAt(int i)
{
    const double t = i * 0.01;
    return QPointF(960 + 800 * std::sin(t * 1.3) + 40 * std::sin(t * 17),
        540 + 450 * std::sin(t * 0.7 + 1) + 30 * std::cos(t * 23));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    int samples = 2000;
    int repeats = 200;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--samples"))
            samples = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--repeats"))
            repeats = std::atoi(argv[++i]);
    }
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

    // 1. The moves from the 2,000th sample on, each with its repaint.
    double moveSeconds = 0;
    {
        QPainter painter(&picture);
        const int moves = repeats;
        moveSeconds = seconds(
            [&] {
                const QRectF dirty = builder.move(raw, centre, penAt(next++), QVariantMap(), width);
                builder.paint(&painter, dirty, Qt::red);
            },
            moves);
    }
    double naiveSeconds = 0;
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        naiveSeconds = seconds(
            [&] {
                QPainterPathStroker stroker;
                stroker.setWidth(width);
                stroker.setCapStyle(Qt::RoundCap);
                stroker.setJoinStyle(Qt::RoundJoin);
                painter.fillPath(stroker.createStroke(centre), Qt::red);
            },
            std::max(3, repeats / 20));
    }
    builder.end(raw, centre, penAt(next), QVariantMap(), width);

    // 2. An exposed 200 x 200 rectangle on the stroke against the whole outline.
    const QPointF middle = penAt(samples / 2);
    const QRectF exposed(middle - QPointF(100, 100), QSizeF(200, 200));
    double exposedSeconds = 0;
    double wholeSeconds = 0;
    {
        QPainter painter(&picture);
        exposedSeconds = seconds(
            [&] { builder.paint(&painter, exposed, Qt::blue); }, std::max(3, repeats / 4));
        painter.setRenderHint(QPainter::Antialiasing);
        wholeSeconds = seconds(
            [&] { painter.fillPath(builder.outline(), Qt::blue); }, std::max(3, repeats / 4));
    }

    const double moveRatio = moveSeconds / naiveSeconds;
    const double exposedRatio = exposedSeconds / wholeSeconds;
    std::printf("samples %zu, outline elements %d\n", raw.size(), builder.outline().elementCount());
    std::printf("pen move at the %dth sample: %.1f us, naive redraw %.1f us, ratio %.3f (target "
                "<= 0.5) %s\n",
        samples, moveSeconds * 1e6, naiveSeconds * 1e6, moveRatio,
        moveRatio <= 0.5 ? "met" : "MISSED");
    std::printf("exposed 200x200 paint: %.1f us, whole outline fill %.1f us, ratio %.3f (target "
                "<= 1.0) %s\n",
        exposedSeconds * 1e6, wholeSeconds * 1e6, exposedRatio,
        exposedRatio <= 1.0 ? "met" : "MISSED");
    return moveRatio <= 0.5 && exposedRatio <= 1.0 ? 0 : 1;
}

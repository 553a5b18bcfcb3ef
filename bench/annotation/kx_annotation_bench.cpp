// Benchmark of a still with a drawing (a program, not a test). The figure is a ratio against a
// reference measured in the same run on the same photo:
//
//   lay the drawing of the 3840 x 2160 annotation scene holding 200 pen strokes onto the photo
//   and encode the result as JPEG at the drawing-still quality, against encoding the bare photo
//   with QImage at the same quality. Target: at most 1.5.
//
// The drawing is kept as a picture between stills and takes each stroke as it is committed, so
// two cases are timed: a still right after a new stroke (the common case), and a still after an
// undo, which makes the still render the whole drawing again. The time a commit spends painting
// its stroke into the kept picture is reported apart. The still path lays the drawing onto the
// decoded camera picture, which is the still's own; so each repeat here gets its own copy of the
// photo, made before the clock starts. For comparison the run also times the whole-scene path:
// the drawing rendered at full size and composed over a copy of the photo.
//
//     kx_annotation_bench [--strokes N] [--repeats N]
#include "annotation/DiagramScene.h"
#include "annotation/DrawingLayer.h"
#include "annotation/SceneImage.h"
#include "app/StillWriter.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QApplication>
#include <QBuffer>
#include <QJsonObject>
#include <algorithm>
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

QByteArray encode(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", StillWriter::kDrawingStillQuality);
    return bytes;
}

// A photo with detail everywhere, as a document page under a camera has.
QImage photo()
{
    QImage image(3840, 2160, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x * 255 / 3840, y * 255 / 2160, ((x / 7) ^ (y / 5)) & 0xff);
    }
    return image;
}

// A hand-written stroke of about 60 samples, number s of those spread over the picture,
// committed with one undo step as the pen tool commits it.
void drawStroke(DiagramScene &scene, int s)
{
    auto *stroke = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
    QJsonObject record { { "id", "ID_ITEM_STROKE_SMOOTH" }, { "from", "" }, { "Width", 8 },
        { "DashStyle", "SolidLine" }, { "Color", "#fd1e16" } };
    stroke->fromJSONObj(record);
    const QPointF origin(200 + (s * 733) % 3400, 150 + (s * 397) % 1850);
    const auto at = [&origin, s](int i) {
        const double t = i * 0.1;
        return origin + QPointF(i * 4.0, 60 * std::sin(t + s) + 10 * std::cos(t * 5));
    };
    scene.addDrawingItem(stroke);
    stroke->touchBegin(at(0), {});
    for (int i = 1; i < 60; ++i)
        stroke->touchMove(at(i), {});
    stroke->touchEnd(at(60), {});
    scene.addSlideItem(stroke, true);
}

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int strokes = 200;
    int repeats = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--strokes"))
            strokes = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--repeats"))
            repeats = std::atoi(argv[++i]);
    }
    const QImage picture = photo();
    VxPresentation presentation;
    DiagramScene scene(nullptr);
    scene.setPresentation(&presentation);
    // As the drawing window does: the kept drawing is made with the scene.
    DrawingLayer::of(&scene);
    scene.setSceneRect(0, 0, 3840, 2160);
    VxCommandPump *pump = presentation.commandPump();

    std::size_t sink = 0;
    const double bare = seconds([&] { sink += encode(picture).size(); }, repeats);

    // The strokes, the last `repeats` of them one before each still of the common case.
    const int first = std::max(0, strokes - repeats);
    for (int s = 0; s < first; ++s)
        drawStroke(scene, s);
    QImage still;
    double commit = 0, afterStroke = 0, afterStrokeLay = 0;
    for (int s = first; s < strokes; ++s) {
        auto start = Clock::now();
        drawStroke(scene, s);
        commit += since(start);
        still = picture.copy(); // the still's own decoded picture
        start = Clock::now();
        sink += drawSceneOnto(&scene, still) ? 1 : 0;
        afterStrokeLay += since(start);
        sink += encode(still).size();
        afterStroke += since(start);
    }
    const int newStrokes = strokes - first;
    // A still after an undo renders the whole drawing again; the redo paints the stroke back.
    double afterUndo = 0, afterUndoLay = 0;
    for (int i = 0; i < repeats; ++i) {
        pump->undo();
        still = picture.copy();
        const auto start = Clock::now();
        sink += drawSceneOnto(&scene, still) ? 1 : 0;
        afterUndoLay += since(start);
        sink += encode(still).size();
        afterUndo += since(start);
        pump->redo();
    }
    const double whole = seconds(
        [&] {
            const QImage drawing = renderSceneImage(&scene);
            sink += encode(StillWriter::composeDrawingOver(picture, drawing)).size();
        },
        repeats);
    const double renderOnly = seconds([&] { sink += renderSceneImage(&scene).width(); }, repeats);
    const auto ms = [](double total, int count) { return total * 1000 / std::max(1, count); };
    std::printf("%d strokes, %d repeats\n", strokes, repeats);
    std::printf("bare photo encode                            %8.1f ms\n", bare * 1000);
    std::printf("commit of a stroke (painted into the drawing) %7.2f ms\n", ms(commit, newStrokes));
    std::printf("still right after a stroke: lay              %8.1f ms\n",
        ms(afterStrokeLay, newStrokes));
    std::printf("still right after a stroke: lay + encode     %8.1f ms, ratio %.2f (target <= 1.5)\n",
        ms(afterStroke, newStrokes), ms(afterStroke, newStrokes) / (bare * 1000));
    std::printf("still after an undo: lay (renders it all)    %8.1f ms\n", ms(afterUndoLay, repeats));
    std::printf("still after an undo: lay + encode            %8.1f ms, ratio %.2f\n",
        ms(afterUndo, repeats), ms(afterUndo, repeats) / (bare * 1000));
    std::printf("whole-scene path: render alone               %8.1f ms\n", renderOnly * 1000);
    std::printf("whole-scene path: render+compose+encode      %8.1f ms, ratio %.2f\n", whole * 1000,
        whole / bare);
    return sink == 0;
}

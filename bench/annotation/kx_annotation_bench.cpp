// Benchmark of a still with a drawing (a program, not a test). The figure is a ratio against a
// reference measured in the same run on the same photo:
//
//   render the 3840 x 2160 annotation scene holding 200 pen strokes, compose it over the photo
//   and encode the result as JPEG at the drawing-still quality, against encoding the bare photo
//   with QImage at the same quality. Target: at most 1.5.
//
// The still path lays the drawing onto the decoded camera picture, which is the still's own; so
// each repeat here gets its own copy of the photo, made before the clock starts. For comparison
// the run also times the whole-scene path: the drawing rendered at full size and composed over a
// copy of the photo.
//
//     kx_annotation_bench [--strokes N] [--repeats N]
#include "annotation/DiagramScene.h"
#include "annotation/SceneImage.h"
#include "app/StillWriter.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QApplication>
#include <QBuffer>
#include <QJsonObject>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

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

// Hand-written strokes of about 60 samples each, spread over the picture.
void drawStrokes(DiagramScene &scene, int strokes)
{
    for (int s = 0; s < strokes; ++s) {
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
    scene.setSceneRect(0, 0, 3840, 2160);
    drawStrokes(scene, strokes);

    std::size_t sink = 0;
    const double bare = seconds([&] { sink += encode(picture).size(); }, repeats);

    // Each repeat's own photo, as the decoder hands one over, pages already touched.
    std::vector<QImage> photos;
    const auto freshPhotos = [&] {
        photos.assign(size_t(repeats), QImage());
        for (QImage &copy : photos)
            copy = picture.copy();
    };
    freshPhotos();
    std::size_t next = 0;
    const double drawn = seconds(
        [&] {
            QImage &still = photos[next++];
            drawSceneOnto(&scene, still);
            sink += encode(still).size();
        },
        repeats);
    freshPhotos();
    next = 0;
    const double layOnly
        = seconds([&] { sink += drawSceneOnto(&scene, photos[next++]) ? 1 : 0; }, repeats);
    const double whole = seconds(
        [&] {
            const QImage drawing = renderSceneImage(&scene);
            sink += encode(StillWriter::composeDrawingOver(picture, drawing)).size();
        },
        repeats);
    const double renderOnly = seconds([&] { sink += renderSceneImage(&scene).width(); }, repeats);
    std::printf("bare photo encode                       %8.1f ms\n", bare * 1000);
    std::printf("drawing laid onto the photo, no encode  %8.1f ms\n", layOnly * 1000);
    std::printf(
        "still with drawing (lay + encode)       %8.1f ms (%d strokes)\n", drawn * 1000, strokes);
    std::printf("ratio                                   %8.2f (target <= 1.5)\n", drawn / bare);
    std::printf("whole-scene path: render alone          %8.1f ms\n", renderOnly * 1000);
    std::printf("whole-scene path: render+compose+encode %8.1f ms, ratio %.2f\n", whole * 1000,
        whole / bare);
    return sink == 0;
}

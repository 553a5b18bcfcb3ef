// A text on the system clipboard pasted into a slide (VxSlideScene::paste): another program's text
// or a crafted whiteboard copy ("type", "slideID", "itemsID") naming items by id. The slide holds
// two copied strokes; it has no presentation, so a paste that would land is read, placed and
// dropped, and the slide stays as it was. Caps: only items that exist and were copied are reached.
#include "FuzzSupport.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonObject>
#include <cstdlib>

namespace {
VxSlideScene *g_scene = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    kx::fuzz::ensureApplication<QApplication>();
    static VxSlideScene scene;
    QVector<VxPrimitiveItem *> strokes;
    for (const char *id : { "clip1", "clip2" }) {
        auto *stroke = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
        QJsonObject record { { "ID", id }, { "XY", "10,10,20,5,5,20" },
            { "BoundingBox", "10,10,40,40" } };
        stroke->fromJSONObj(record);
        scene.addSlideItem(stroke, false);
        strokes.append(stroke);
    }
    scene.selectItems(strokes);
    if (!scene.copyItems())
        std::abort();
    g_scene = &scene;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int before = g_scene->items().size();
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(kx::fuzz::bytes(data, size)), QClipboard::Clipboard);
    g_scene->paste();
    // Without a presentation nothing is added, whatever the text says.
    if (g_scene->items().size() != before)
        std::abort();
    return 0;
}

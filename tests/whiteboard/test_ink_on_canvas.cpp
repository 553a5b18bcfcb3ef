// Ink end to end on a drawing surface: mouse press, moves and release with a pen leave one stroke
// on the slide and one undo step.
#include "CanvasTestHost.h"
#include "PictureChecks.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QJsonObject>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A pen that does what the real pen does with a stroke: builds it from its style record, puts it
// into the slide as a drawing, maps the view points into the slide, forwards the touch and
// records the stroke as one undo step at the release.
class PenDouble : public VxModule
{
public:
    PenDouble() { m_moduleId = QStringLiteral("ID_MODULE_STROKESMOOTH"); }
    QVariant property(const QString &name) override
    {
        if (name == QLatin1String("PenModule"))
            return true;
        return VxModule::property(name);
    }
    void createItem(const QString &, QVariantMap) override
    {
        VxSlideScene *slide = canvas() ? canvas()->slideScene() : nullptr;
        if (!slide)
            return;
        auto *stroke = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
        QJsonObject record { { "id", "ID_ITEM_STROKE_SMOOTH" }, { "from", "" }, { "Width", 8 },
            { "DashStyle", "SolidLine" }, { "Color", "#0000ff" } };
        stroke->fromJSONObj(record);
        m_currentItem = stroke;
        slide->addDrawingItem(stroke);
    }
    void forwardTouchStart(QPointF point, QVariantMap params) override
    {
        VxModule::forwardTouchStart(mapByWholeMatrix(point), params);
    }
    void forwardTouchMove(QPointF point, QVariantMap params) override
    {
        VxModule::forwardTouchMove(mapByWholeMatrix(point), params);
    }
    void forwardTouchEnd(QPointF point, QVariantMap params) override
    {
        VxModule::forwardTouchEnd(mapByWholeMatrix(point), params);
    }
};

QImage renderSlide(VxSlideScene *scene)
{
    return renderedScene(scene);
}

int inkedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128;
    }
    return count;
}

} // namespace

TEST(InkOnCanvas, OneStrokePerPressOneUndoStep)
{
    RecordingTools tools;
    VxModuleRegistry::setMaker("VxModuleSmooth", [] { return new PenDouble; });
    CanvasHost host(QSize(400, 300));
    // The picture is shown at half size: view pixels are two scene units.
    host.canvas->setCanvasMatrix(QMatrix().scale(0.5, 0.5));
    host.canvas->slot_switchModule("ID_ITEM_STROKE_SMOOTH");

    host.press(QPoint(20, 20));
    for (int i = 1; i <= 20; ++i)
        host.drag(QPoint(20 + 3 * i, 20 + (i % 5)));
    host.release(QPoint(85, 25));

    const QVector<VxStrokesSmoothV1 *> strokes = strokesIn(host.scene);
    ASSERT_EQ(strokes.size(), 1);
    VxStrokesSmoothV1 *stroke = strokes.first();
    EXPECT_FALSE(stroke->isDrawing());
    EXPECT_EQ(stroke->data(-1).toBool(), false);
    EXPECT_EQ(VxSlideScene::engineItem(stroke), stroke);
    EXPECT_EQ(host.presentation->commandPump()->undoCount(), 1);
    // The samples are in scene units: the press at view (20, 20) is scene (40, 40).
    EXPECT_EQ(stroke->points().front().x, 40);
    EXPECT_EQ(stroke->points().front().y, 40);
    EXPECT_EQ(stroke->points().back().x, 170);

    const QImage drawn = renderSlide(host.scene);
    EXPECT_GT(inkedPixels(drawn), 500);
    host.presentation->commandPump()->undo();
    EXPECT_TRUE(strokesIn(host.scene).isEmpty());
    EXPECT_EQ(inkedPixels(renderSlide(host.scene)), 0);
    host.presentation->commandPump()->redo();
    ASSERT_EQ(strokesIn(host.scene).size(), 1);
    EXPECT_EQ(renderSlide(host.scene), drawn);
}

// A stroke put back where it was, by a cancelled drag or by reading its JSON form into a new
// stroke, is drawn and hit exactly where it was.
#include "whiteboard/items/VxItemTransformAction.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QRectF kArea(0, 0, 320, 240);

// A wave with a loop, so that its outline has round joins on both sides.
VxInkPointVector wave()
{
    VxInkPointVector points;
    for (const QPointF &p :
        { QPointF(60, 120), QPointF(90, 95), QPointF(120, 120), QPointF(150, 145),
            QPointF(180, 120), QPointF(170, 100), QPointF(200, 110), QPointF(240, 118) })
        points.emplace_back(float(p.x()), float(p.y()));
    return points;
}

VxStrokesSmoothV1 *newStroke(bool dashed)
{
    auto *stroke = new VxStrokesSmoothV1("ZtSmoothStroke");
    stroke->setParameters("Width", 6);
    stroke->setParameters("Color", QStringLiteral("#ff1e50c8"));
    stroke->setParameters("DashStyle", dashed ? "DashLine" : "SolidLine");
    stroke->setPoints(wave());
    return stroke;
}

QImage render(QGraphicsScene &scene)
{
    QImage image(kArea.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, kArea, kArea);
    return image;
}

int inkedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    }
    return count;
}

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    }
    return count;
}

// A sample of the stroke as the scene shows it.
QPointF onScreen(VxStrokesItem &stroke, size_t sample)
{
    const VxInkPoint &p = stroke.points().at(sample);
    return stroke.graphicsMatrix().map(stroke.storedMatrix().map(QPointF(p.x, p.y)));
}

struct Shape
{
    const char *name;
    bool dashed;
    std::function<void(VxStrokesItem &)> before;
};

const Shape kShapes[] = {
    { "solid", false, [](VxStrokesItem &) {} },
    { "dashed", true, [](VxStrokesItem &) {} },
    { "dashed, turned about its centre", true,
        [](VxStrokesItem &s) { s.rotateBy(s.boundingBox().center(), 0.5f); } },
    { "solid, moved, scaled and turned about a point outside", false,
        [](VxStrokesItem &s) {
            s.translateBy(-12, 9);
            s.scaleBy(QPointF(60, 120), 1.25f, 0.8f);
            s.rotateBy(QPointF(20, 20), 0.3f);
        } },
    { "dashed, moved, scaled and turned about a point outside", true,
        [](VxStrokesItem &s) {
            s.translateBy(-12, 9);
            s.scaleBy(QPointF(60, 120), 1.25f, 0.8f);
            s.rotateBy(QPointF(20, 20), 0.3f);
        } },
};

} // namespace

TEST(StrokeRestore, RolledBackDragIsHitAndDrawnWhereItWas)
{
    for (const Shape &shape : kShapes) {
        QGraphicsScene scene(kArea);
        VxStrokesSmoothV1 *stroke = newStroke(shape.dashed);
        shape.before(*stroke);
        scene.addItem(stroke);
        const QImage before = render(scene);
        ASSERT_GT(inkedPixels(before), 200) << shape.name;

        const QPointF grab = onScreen(*stroke, 3);
        const QPointF moved = grab + QPointF(50, -60);
        ASSERT_TRUE(stroke->containsPoint(grab, QVariantMap())) << shape.name;
        VxItemTransformAction *action = stroke->actionAtPoint(grab, QVariantMap());
        ASSERT_NE(action, nullptr) << shape.name;
        ASSERT_EQ(action->className(), "VxItemTransformActionDirectMove") << shape.name;
        action->performTouchStart(grab, QVariantMap());
        for (int step = 1; step <= 5; ++step)
            action->performTouchMove(grab + (moved - grab) * step / 5.0, QVariantMap());
        // The drag went through: the stroke is hit and drawn at the finger.
        EXPECT_TRUE(stroke->containsPoint(moved, QVariantMap())) << shape.name;
        EXPECT_GT(differingPixels(render(scene), before), 200) << shape.name;

        action->rollBack();
        EXPECT_TRUE(stroke->containsPoint(grab, QVariantMap())) << shape.name;
        EXPECT_FALSE(stroke->containsPoint(moved, QVariantMap())) << shape.name;
        EXPECT_TRUE(scene.items(grab).contains(stroke)) << shape.name;
        EXPECT_FALSE(scene.items(moved).contains(stroke)) << shape.name;
        EXPECT_EQ(differingPixels(render(scene), before), 0) << shape.name;
    }
}

// A stroke put back where it was, by a cancelled drag or by reading its JSON form into a new
// stroke, is drawn and hit exactly where it was.
#include "PictureChecks.h"
#include "whiteboard/items/VxItemTransformAction.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QGraphicsScene>
#include <QImage>
#include <QJsonObject>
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

// The stroke's JSON form read into a new stroke.
std::unique_ptr<VxStrokesSmoothV1> readBack(VxStrokesSmoothV1 &original)
{
    QJsonObject json;
    original.toJSONObj(json);
    std::unique_ptr<VxStrokesSmoothV1> read(new VxStrokesSmoothV1("ZtSmoothStroke"));
    read->fromJSONObj(json);
    return read;
}

// The stroke alone in a scene of the area.
QImage renderAlone(VxStrokesItem *stroke)
{
    QGraphicsScene scene(kArea);
    scene.addItem(stroke);
    const QImage image = render(scene);
    scene.removeItem(stroke);
    return image;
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
        ASSERT_GT(inkedCount(before, 0), 200) << shape.name;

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

TEST(StrokeRestore, JsonReadIntoANewStrokeRendersPixelEqual)
{
    // Factors and offsets whose box still writes exactly in six significant digits.
    const auto movedScaledTurned = [](VxStrokesItem &s) {
        s.translateBy(-12, 9);
        s.scaleBy(QPointF(100, 120), 1.5f, 0.5f);
        s.rotateBy(s.boundingBox().center(), 0.3f);
        s.translateBy(15, -7);
    };
    const Shape shapes[] = {
        { "solid", false, [](VxStrokesItem &) {} },
        { "solid, turned by 0.5", false, [](VxStrokesItem &s) { s.setParameters("Angle", 0.5); } },
        { "dashed, turned about its centre", true,
            [](VxStrokesItem &s) { s.rotateBy(s.boundingBox().center(), 0.5f); } },
        { "solid, moved, scaled and turned", false, movedScaledTurned },
        { "dashed, moved, scaled and turned", true, movedScaledTurned },
        { "solid, mirrored and turned", false,
            [](VxStrokesItem &s) {
                s.setParameters("HorizonFlip", true);
                s.rotateBy(s.boundingBox().center(), -0.7f);
            } },
    };
    for (const Shape &shape : shapes) {
        std::unique_ptr<VxStrokesSmoothV1> original(newStroke(shape.dashed));
        shape.before(*original);
        const std::unique_ptr<VxStrokesSmoothV1> read = readBack(*original);
        const QImage expected = renderAlone(original.get());
        ASSERT_GT(inkedCount(expected, 0), 200) << shape.name;
        EXPECT_EQ(differingPixels(renderAlone(read.get()), expected), 0) << shape.name;
        EXPECT_TRUE(read->containsPoint(onScreen(*original, 3), QVariantMap())) << shape.name;
        EXPECT_EQ(
            read->getParameters("Angle").toFloat(), original->getParameters("Angle").toFloat())
            << shape.name;
    }
}

// Positions are written with six significant digits, so a stroke turned about a point outside
// it (its box at a position with more digits) comes back within a fraction of a pixel: its edge
// pixels may differ a little, nothing more.
TEST(StrokeRestore, JsonReadKeepsAStrokeTurnedAboutAPointOutside)
{
    for (bool dashed : { false, true }) {
        std::unique_ptr<VxStrokesSmoothV1> original(newStroke(dashed));
        original->rotateBy(QPointF(20, 20), 0.3f);
        const std::unique_ptr<VxStrokesSmoothV1> read = readBack(*original);
        EXPECT_LE(largestDifference(renderAlone(read.get()), renderAlone(original.get())), 8)
            << dashed;
        EXPECT_TRUE(read->containsPoint(onScreen(*original, 3), QVariantMap())) << dashed;
    }
}

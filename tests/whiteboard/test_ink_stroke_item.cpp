// The stroke item: its keys and JSON form, the colour, opacity, width and label rules, and the
// geometry operations as they show when rendered.
#include "whiteboard/items/VxCSelectSprite.h"
#include "whiteboard/items/VxDeletePixelImpl.h"
#include "whiteboard/items/VxItem_Selection.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QGraphicsScene>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Sets points, parameters and JSON records on stroke items and checks what the items answer back.
// Small helpers turn position lists into samples and samples back into positions, and collect an
// item's JSON. The geometry tests move, turn or scale a stroke, render it through a scene and look
// at single pixels, so they judge where the ink lands whatever mix of samples and matrix put it
// there. Strokes handed to a scene are taken out again before it goes, because the tests own them.
VxInkPointVector pointsOf(std::initializer_list<QPointF> list)
{
    VxInkPointVector points;
    for (const QPointF &p : list)
        points.emplace_back(float(p.x()), float(p.y()));
    return points;
}

// Widening float to double is exact, so results can be compared with ==, provided the expected
// values have an exact float form, such as 12.5.
std::vector<QPointF> positionsOf(const VxInkPointVector &points)
{
    std::vector<QPointF> positions;
    for (const VxInkPoint &p : points)
        positions.emplace_back(p.x, p.y);
    return positions;
}

// The object is taken by value, so a caller can put in keys that steer the writing, such as
// "killXY", and its own copy stays unchanged.
QJsonObject jsonOf(VxStrokesItem &stroke, QJsonObject json = QJsonObject())
{
    stroke.toJSONObj(json);
    return json;
}

} // namespace

TEST(InkStrokeJson, XYDeltasRoundTrip)
{
    struct Case
    {
        const char *name;
        VxInkPointVector points;
        const char *xy;
    };
    // The first pair is absolute and each later pair is the difference from the point before: from
    // (12.5, 20) to (12.5, 17) is written as 0,-3.
    const Case cases[] = {
        { "the example", pointsOf({ { 10, 20 }, { 12.5, 20 }, { 12.5, 17 } }), "10,20,2.5,0,0,-3" },
        { "six significant digits", pointsOf({ { 1234.5678, 1 } }), "1234.57,1" },
        { "single precision differences", pointsOf({ { 0.1f, 0 }, { 0.3f, 0 } }), "0.1,0,0.2,0" },
    };
    for (const Case &c : cases) {
        VxStrokesSmoothV1 stroke("ZtSmoothStroke");
        stroke.setPoints(c.points);
        const QJsonObject json = jsonOf(stroke);
        EXPECT_EQ(json.value("XY").toString(), c.xy) << c.name;

        VxStrokesSmoothV1 back("ZtSmoothStroke");
        // fromJSONObj takes an object it may change, so it gets a copy of the const one.
        QJsonObject copy = json;
        back.fromJSONObj(copy);
        ASSERT_EQ(back.points().size(), c.points.size()) << c.name;
        for (size_t i = 0; i < c.points.size(); ++i) {
            // Six digits turn 1234.5678 into 1234.57, an error of about 0.002, so the points come
            // back close but not equal.
            EXPECT_NEAR(back.points()[i].x, c.points[i].x, 0.01) << c.name;
            EXPECT_NEAR(back.points()[i].y, c.points[i].y, 0.01) << c.name;
        }
    }
}

TEST(InkStrokeJson, ReadingXYText)
{
    struct Case
    {
        const char *xy;
        std::vector<QPointF> expected;
    };
    // Reading adds up the differences. In "1,2,x,4" the x counts as 0, so the second point is (1 +
    // 0, 2 + 4) = (1, 6) and the pairs after a bad number keep their places.
    const Case cases[] = {
        { "10,20,2.5,0,0,-3", { { 10, 20 }, { 12.5, 20 }, { 12.5, 17 } } },
        { "10,20,2.5,0,0,-3,", { { 10, 20 }, { 12.5, 20 }, { 12.5, 17 } } }, // trailing comma
        { "", {} }, { "7", {} }, // an unpaired number alone
        { "1,2,3", { { 1, 2 } } }, // the unpaired last number is dropped
        { "1,2,x,4", { { 1, 2 }, { 1, 6 } } }, // not a number reads as 0
    };
    for (const Case &c : cases)
        EXPECT_EQ(positionsOf(VxStrokesItem::pointsFromXY(c.xy)), c.expected) << c.xy;

    // Setting "XY" twice appends the second list.
    VxStrokesSmoothV1 stroke("ZtSmoothStroke");
    // The second list begins with an absolute pair again: 50,50 is not added to the last point
    // (10, 0).
    stroke.setParameters("XY", QStringLiteral("0,0,10,0"));
    stroke.setParameters("XY", QStringLiteral("50,50,0,10"));
    EXPECT_EQ(positionsOf(stroke.points()),
        std::vector<QPointF>({ { 0, 0 }, { 10, 0 }, { 50, 50 }, { 50, 60 } }));
}

TEST(InkStrokeJson, StyleKeysAndKillXY)
{
    VxStrokesSmoothV1 stroke("ZtSmoothStroke");
    // The record deliberately differs in form from what is written back: the width is a number,
    // the colour has no alpha and the list ends in a comma. The item answers with text "6", a
    // colour with alpha ff in front and no trailing comma.
    QJsonObject record { { "id", "ID_ITEM_STROKE_SMOOTH" }, { "from", "" }, { "Width", 6 },
        { "DashStyle", "SolidLine" }, { "Color", "#fd1e16" }, { "XY", "1,2,3,4," } };
    stroke.fromJSONObj(record);
    QJsonObject json = jsonOf(stroke);
    EXPECT_EQ(json.value("Color").toString(), "#fffd1e16");
    EXPECT_EQ(json.value("Width").toString(), "6");
    EXPECT_EQ(json.value("XY").toString(), "1,2,3,4");
    EXPECT_EQ(json.value("DashStyle").toString(), "SolidLine");
    // The record names no caps, so these two are the item's defaults, written out all the same.
    EXPECT_EQ(json.value("StartCap").toString(), "NoDecorator");
    EXPECT_EQ(json.value("EndCap").toString(), "NoDecorator");
    EXPECT_EQ(json.value("Type").toString(), "ZtSmoothStroke");
    EXPECT_EQ(stroke.pen().widthF(), 6.0);
    EXPECT_EQ(stroke.pen().capStyle(), Qt::RoundCap);
    EXPECT_EQ(stroke.pen().joinStyle(), Qt::RoundJoin);

    // The key is already in the object when the item writes into it, and that alone holds back the
    // points.
    QJsonObject killed = jsonOf(stroke, QJsonObject { { "killXY", "1" } });
    EXPECT_FALSE(killed.contains("XY"));
    VxStrokesSmoothV1 empty("ZtSmoothStroke");
    // A stroke without points leaves the key out instead of writing an empty list.
    EXPECT_FALSE(jsonOf(empty).contains("XY"));
}

TEST(InkStrokeRules, ColourAndOpacity)
{
    VxStrokesSmoothV1 stroke("ZtSmoothStroke");
    EXPECT_EQ(stroke.colour(), QColor(255, 0, 0, 255));

    // A colour read from JSON brings its alpha as the opacity.
    QJsonObject record { { "Color", "#80102030" } };
    stroke.fromJSONObj(record);
    // Alpha 0x80 is 128, so the opacity is 128 / 255, about 0.502.
    EXPECT_NEAR(stroke.getParameters("Opacity").toFloat(), 128 / 255.0, 1e-3);
    EXPECT_EQ(jsonOf(stroke).value("Color").toString(), "#80102030");

    stroke.setParameters("Opacity", 0.3);
    // 0.3 * 255 is 76.5, which rounds up to 77.
    EXPECT_EQ(stroke.colour().alpha(), qRound(0.3 * 255));
    // The pen must follow the opacity at once, without the colour being set again.
    EXPECT_EQ(stroke.pen().color(), stroke.colour());
    // Colours set later keep the opacity.
    stroke.setParameters("Color", QColor(Qt::blue));
    // The blue passed in is opaque, but its alpha is not taken over, unlike that of a colour read
    // from JSON.
    EXPECT_EQ(stroke.colour().rgba(), qRgba(0, 0, 255, stroke.colour().alpha()));
    EXPECT_EQ(stroke.colour().alpha(), qRound(0.3 * 255));
    // A plain number is read as red, green and blue bytes, so this is green, again with the
    // opacity kept.
    stroke.setParameters("Color", 0x00ff00u);
    EXPECT_EQ(stroke.colour().rgba(), qRgba(0, 255, 0, qRound(0.3 * 255)));

    // A record with "Opacity" after its colour: the highlighter's half-transparent ink.
    VxStrokesSmoothV1 highlighter("ZtSmoothStroke");
    QJsonObject halfRecord { { "Color", "#fd1e16" }, { "Opacity", 0.5 } };
    highlighter.fromJSONObj(halfRecord);
    // 0.5 * 255 is 127.5, rounded to 128. From the colour alone the alpha would have been 255.
    EXPECT_EQ(highlighter.colour().alpha(), 128);

    // Brush strokes stay opaque.
    VxStrokesSmoothV1 brush("ZtBrushStroke");
    // The class is the same as above; the type name given to the constructor decides that opacity
    // is ignored.
    brush.setParameters("Opacity", 0.3);
    EXPECT_EQ(brush.getParameters("Opacity").toFloat(), 1.0f);
    EXPECT_EQ(brush.colour().alpha(), 255);
}

TEST(InkStrokeRules, WidthLabelDashAndQueries)
{
    VxStrokesSmoothV1 stroke("ZtSmoothStroke");
    stroke.setParameters("Width", 4);
    EXPECT_EQ(stroke.pen().widthF(), 4.0);
    // Width is accepted as text as well as a number, which matters because JSON writes it as text.
    stroke.setParameters("Width", QStringLiteral("0.5"));
    EXPECT_FLOAT_EQ(float(stroke.pen().widthF()), 0.5f);

    EXPECT_EQ(stroke.getParameters("showName").toString(), "ID_ITEM_STROKE");
    // The key is matched without regard to case: three spellings reach the same label.
    stroke.setParameters("SHOWNAME", QStringLiteral("Pen 3"));
    EXPECT_EQ(stroke.getParameters("showname").toString(), "Pen 3");

    struct DashCase
    {
        const char *text;
        bool solid;
    };
    // Of these texts only "1" and "DashLine" give a dashed pen. "DotLine" and the empty text fall
    // back to solid.
    for (const DashCase &c :
        { DashCase { "1", false }, DashCase { "DashLine", false }, DashCase { "DotLine", true },
            DashCase { "SolidLine", true }, DashCase { "", true } }) {
        stroke.setParameters("DashStyle", QString::fromLatin1(c.text));
        EXPECT_EQ(stroke.isSolid(), c.solid) << c.text;
        EXPECT_EQ(stroke.pen().style(), c.solid ? Qt::SolidLine : Qt::DashLine) << c.text;
        // The answer is one of two names, not the text that was set: "1" comes back as "DashLine"
        // and "DotLine" as "SolidLine".
        EXPECT_EQ(stroke.getParameters("DashStyle").toString(), c.solid ? "SolidLine" : "DashLine");
    }

    // Set to dashed first, since a solid clone could not show whether the style was copied or just
    // the default.
    stroke.setParameters("DashStyle", QStringLiteral("1"));
    stroke.setPoints(pointsOf({ { 0, 0 }, { 10, 5 } }));
    std::unique_ptr<VxPrimitiveItem> copy(stroke.clone());
    auto *strokeCopy = dynamic_cast<VxStrokesSmoothV1 *>(copy.get());
    ASSERT_NE(strokeCopy, nullptr);
    EXPECT_FALSE(strokeCopy->isSolid());
    // Style and points are copied, but the clone must get an ID of its own.
    EXPECT_NE(strokeCopy->getParameters("ID"), stroke.getParameters("ID"));
    EXPECT_EQ(positionsOf(strokeCopy->points()), positionsOf(stroke.points()));
    // The label "Pen 3" set above does not pass to the clone, which starts with the default.
    EXPECT_EQ(strokeCopy->getParameters("showName").toString(), "ID_ITEM_STROKE");

    EXPECT_TRUE(stroke.getParameters("CanPixelDelete").toBool());
    EXPECT_TRUE(stroke.getParameters("isStroke").toBool());
    // With nothing erased, the list of pieces is the stroke itself.
    const QVariant pieces = stroke.getParameters("PixelDeleteItems");
    stroke.setParameters("PixelDeleteItems", QVariant()); // read-only
    EXPECT_EQ(pieces.value<QVector<VxPrimitiveItem *>>(), QVector<VxPrimitiveItem *>({ &stroke }));
    EXPECT_EQ(stroke.getParameters("PixelDeleteItems").value<QVector<VxPrimitiveItem *>>(),
        QVector<VxPrimitiveItem *>({ &stroke }));

    // The variant holds a pointer to the samples, not the samples. Readers ask for exactly this
    // type, so its registered name is part of the contract.
    const QVariant points = stroke.getParameters("Points");
    EXPECT_EQ(points.userType(), QMetaType::type("VxInkPointVector *"));
    EXPECT_EQ(points.value<VxInkPointVector *>()->size(), 2u);
    const QVariant path = stroke.getParameters("Path");
    EXPECT_EQ(path.userType(), QMetaType::type("QPainterPath*"));
    // Compares the path's contents, not the addresses.
    EXPECT_EQ(*path.value<QPainterPath *>(), stroke.mappedPath());

    // The eraser reaches the mix-in from the item's object; plain items have none.
    EXPECT_EQ(qobject_cast<VxDeletePixelImpl *>(stroke.asObject()),
        static_cast<VxDeletePixelImpl *>(&stroke));
    // The mix-in is one of several bases, so its address inside the item can differ from the
    // item's own. Both casts have to arrive at the same place as the static one.
    EXPECT_EQ(dynamic_cast<VxDeletePixelImpl *>(stroke.asObject()),
        static_cast<VxDeletePixelImpl *>(&stroke));
    VxPrimitiveItem plain("ID_TEST");
    EXPECT_EQ(qobject_cast<VxDeletePixelImpl *>(plain.asObject()), nullptr);
}

TEST(InkStrokeRules, ANonFiniteOrHugeWidthFromARecordStaysHarmless)
{
    // A record's width that is no number keeps the stroke's own; one too large for any pen still
    // gives its selection frame a finite box.
    for (const char *bad : { "inf", "-inf", "nan" }) {
        VxStrokesSmoothV1 stroke("ZtSmoothStroke");
        // Set before the bad record is read, so that keeping the old width can be told from
        // falling back to a default.
        stroke.setParameters("Width", 4);
        QJsonObject json { { "Width", QString::fromLatin1(bad) } };
        stroke.fromJSONObj(json);
        EXPECT_EQ(stroke.pen().widthF(), 4.0) << bad;
        EXPECT_EQ(stroke.getParameters("Width").toFloat(), 4.0f) << bad;
    }
    VxStrokesSmoothV1 stroke("ZtSmoothStroke");
    stroke.setPoints(pointsOf({ { 0, 0 }, { 40, 20 } }));
    // 1e30 is finite and fits a float, so it passes as a number; the limit has to show in the
    // frame's size.
    stroke.setParameters("Width", QStringLiteral("1e30"));
    const QRectF frame = stroke.itemSelection()->sprite()->boundingRect();
    EXPECT_TRUE(std::isfinite(frame.width()) && std::isfinite(frame.height()));
    EXPECT_LE(frame.width(), 300000.0);
}

TEST(InkStrokeRules, BoundingRectGrowsByTheHeightRule)
{
    struct Case
    {
        VxInkPointVector points;
        float width;
        // How far the rectangle must grow on each side, in the units of the points.
        double grow;
    };
    // With width 4, the low box grows by 3 * 4 = 12 and the one 30 high by a single width, 4.
    const Case cases[] = {
        { pointsOf({ { 0, 0 }, { 100, 19.9 } }), 4, 12 }, // box 19.92 high: three widths
        { pointsOf({ { 0, 0 }, { 100, 30 } }), 4, 4 },
    };
    for (const Case &c : cases) {
        VxStrokesSmoothV1 stroke("ZtSmoothStroke");
        stroke.setParameters("Width", c.width);
        stroke.setPoints(c.points);
        const QRectF box = stroke.boundingBox();
        EXPECT_EQ(stroke.boundingRect(), box.adjusted(-c.grow, -c.grow, c.grow, c.grow));
    }
}

TEST(InkStrokeRules, ItemSceneMatrixFollowsTheAncestors)
{
    VxStrokesSmoothV1 stroke("ZtSmoothStroke");
    stroke.setParameters("Matrix", QVariant(QMatrix().translate(3, 4)));
    EXPECT_EQ(VxDeletePixelImpl::itemSceneMatrix(&stroke), QMatrix().translate(3, 4));
    QGraphicsRectItem group(0, 0, 10, 10);
    group.setMatrix(QMatrix().scale(2, 2));
    stroke.setParentItem(&group);
    // The left matrix applies first: the item's origin goes to (3, 4), then the parent's scale
    // takes it to (6, 8). Swapping the factors would give (3, 4).
    EXPECT_EQ(VxDeletePixelImpl::itemSceneMatrix(&stroke),
        QMatrix().translate(3, 4) * QMatrix().scale(2, 2));
    // The group is destroyed before the stroke and deletes its children. The stroke lives on the
    // stack, so it has to be detached first.
    stroke.setParentItem(nullptr);
    VxDeletePixelImpl none;
    // The mix-in without a stroke behind it refuses to erase and has no pieces to commit.
    EXPECT_FALSE(none.erasePixels(QPointF(), QPointF(1, 1), 5));
    EXPECT_TRUE(none.commitErase().isEmpty());
}

namespace {

// Renders a scene holding the stroke into a transparent 200 x 200 picture.
QImage render(VxStrokesItem *stroke)
{
    QGraphicsScene scene(0, 0, 200, 200);
    scene.addItem(stroke);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
    painter.end();
    // Returns the stroke to the test, which deletes it after its checks.
    scene.removeItem(stroke);
    return image;
}

// Half coverage is the limit, so faint antialiased pixels at an edge do not count as ink.
bool inked(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 128;
}

} // namespace

TEST(InkStrokeGeometry, MovedRotatedAndScaledStrokesRenderInPlace)
{
    struct Case
    {
        const char *name;
        std::function<void(VxStrokesItem &)> change;
        std::vector<QPoint> inkedAt;
        std::vector<QPoint> clearAt;
    };
    // The stroke runs from (20, 50) to (80, 50). Turned about (50, 100), its centre moves from 50
    // above that point to 50 right of it, (100, 100), and the line stands from y 70 to 130. Halved
    // from x = 20, the right end goes to 20 + 60 * 0.5 = 50, so 45 is inked and 60 is clear.
    const Case cases[] = {
        { "unchanged", [](VxStrokesItem &) {}, { { 50, 50 }, { 25, 50 }, { 75, 50 } },
            { { 50, 80 }, { 10, 50 } } },
        { "moved", [](VxStrokesItem &s) { s.translateBy(10, 30); },
            { { 60, 80 }, { 35, 80 }, { 85, 80 } }, { { 50, 50 }, { 20, 80 } } },
        { "quarter turn about its centre",
            [](VxStrokesItem &s) { s.rotateBy(QPointF(50, 50), 1.5707964f); },
            { { 50, 25 }, { 50, 75 } }, { { 25, 50 }, { 75, 50 } } },
        { "quarter turn about a point outside",
            [](VxStrokesItem &s) { s.rotateBy(QPointF(50, 100), 1.5707964f); },
            { { 100, 100 }, { 100, 75 }, { 100, 125 } }, { { 50, 50 } } },
        { "halved from its left end",
            [](VxStrokesItem &s) { s.scaleBy(QPointF(20, 50), 0.5f, 1.0f); },
            { { 25, 50 }, { 45, 50 } }, { { 60, 50 }, { 75, 50 } } },
    };
    for (const Case &c : cases) {
        auto *stroke = new VxStrokesSmoothV1("ZtSmoothStroke");
        stroke->setParameters("Width", 6);
        stroke->setPoints(pointsOf({ { 20, 50 }, { 80, 50 } }));
        // Kept to show that moving and scaling, like turning, leave the samples as they were and
        // act through the matrix.
        const VxInkPointVector before = stroke->points();
        const QPointF centreBefore = stroke->boundingBox().center();
        c.change(*stroke);
        const QImage image = render(stroke);
        for (const QPoint &p : c.inkedAt)
            EXPECT_TRUE(inked(image, p.x(), p.y())) << c.name << " at " << p.x() << "," << p.y();
        for (const QPoint &p : c.clearAt)
            EXPECT_FALSE(inked(image, p.x(), p.y())) << c.name << " at " << p.x() << "," << p.y();
        // The samples never turn: rotation lives in the graphics matrix.
        EXPECT_EQ(positionsOf(stroke->points()), positionsOf(before)) << c.name;
        // The extra checks are picked by the start of the case's name, so renaming that case
        // silently drops them.
        if (QString(c.name).startsWith("quarter turn about a point")) {
            EXPECT_NEAR(stroke->getParameters("Angle").toFloat(), 1.5707964f, 1e-6);
            const QPointF centre = stroke->boundingBox().center();
            EXPECT_NEAR(centre.x(), 100, 0.01);
            EXPECT_NEAR(centre.y(), 100, 0.01);
            // A turn keeps the distance to its pivot, which is 50 before and after.
            EXPECT_NEAR(QLineF(QPointF(50, 100), centre).length(),
                QLineF(QPointF(50, 100), centreBefore).length(), 0.01);
        }
        delete stroke;
    }
}

TEST(InkStrokeGeometry, HitTestsFollowTheStroke)
{
    VxStrokesSmoothV1 stroke("ZtSmoothStroke");
    stroke.setParameters("Width", 6);
    stroke.setPoints(pointsOf({ { 20, 50 }, { 80, 50 } }));
    // Half the width is 3, so 2 off the line is a hit and 10 off is a miss.
    EXPECT_TRUE(stroke.containsPoint(QPointF(50, 52), QVariantMap()));
    EXPECT_FALSE(stroke.containsPoint(QPointF(50, 60), QVariantMap()));
    QPainterPath lasso;
    lasso.addRect(40, 40, 20, 20);
    EXPECT_TRUE(stroke.intersectsPath(lasso, QVariantMap()));
    QPainterPath away;
    // Starts at y = 60, below the ink's lower edge at 53, while the first lasso spans y 40 to 60
    // and crosses the line.
    away.addRect(40, 60, 20, 20);
    EXPECT_FALSE(stroke.intersectsPath(away, QVariantMap()));
    // The line now stands at x = 50 from y 20 to 80. The two points below tell the turned stroke
    // from the old one, since (30, 50) lay on it before.
    stroke.rotateBy(QPointF(50, 50), 1.5707964f);
    EXPECT_TRUE(stroke.containsPoint(QPointF(50, 30), QVariantMap()));
    EXPECT_FALSE(stroke.containsPoint(QPointF(30, 50), QVariantMap()));
}

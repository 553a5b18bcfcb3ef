/*
 * Exercises the rectangle and ellipse items on their own, without a scene: how a drag creates
 * them, how style values arrive by parameter and by JSON, and how they are cloned, scaled, hit,
 * rendered and labelled. Items come from makeShape and get their geometry from touch calls, mostly
 * through drag, so the expected boxes depend on the natural sizes in the shape templates. Style is
 * read back in two ways: getParameters gives what callers see, tableColour gives the stored colour
 * with its alpha. Each test builds its own items, so the tests can run in any order.
 */
#include "whiteboard/ShapeItemTestSupport.h"
#include "whiteboard/items/VxTextItem.h"
#include "whiteboard/shapes/VxBasicEllipseItem.h"
#include "whiteboard/shapes/VxBasicRectangleItem.h"
#include "whiteboard/shapes/VxSVGCenter.h"

#include <QImage>
#include <QJsonObject>
#include <QPainterPath>
#include <QPixmap>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The type text does two jobs: it selects the class and it is handed to the item as its type. Only
// the ellipse's name gives an ellipse; any other text gives a rectangle, so a misspelt name does
// not fail here but shows up later as wrong sizes or class names.
std::unique_ptr<VxBasicGraphItem> makeShape(const QString &type)
{
    const QDomElement root = shapeTemplates().documentElement();
    if (type == QLatin1String("VxBasicEllipseItem"))
        return std::make_unique<VxBasicEllipseItem>(type, root);
    return std::make_unique<VxBasicRectangleItem>(type, root);
}

// A press, one move per point and a release at the last point, as the shape tool sends them.
void drag(VxBasicGraphItem *item, QPointF from, std::initializer_list<QPointF> moves)
{
    item->touchBegin(from, {});
    // With an empty list of moves the release falls on the press point, which makes the gesture a
    // click.
    QPointF last = from;
    for (const QPointF &p : moves) {
        item->touchMove(p, {});
        last = p;
    }
    item->touchEnd(last, {});
}

// The box spans from and to only if the drag is large enough. A short one, such as 18 by 20, would
// take the template's 150 square instead, so a test that relies on the exact box should keep the
// two points well apart or assert the box first.
std::unique_ptr<VxBasicGraphItem> drawnRectangle(QPointF from, QPointF to)
{
    auto item = makeShape("VxBasicRectangleItem");
    drag(item.get(), from, { to });
    return item;
}

// Needed wherever alpha matters, because getParameters answers a colour by its name without alpha.
// If the item holds no colour for the key, the result is an invalid QColor, which is different
// from a transparent one.
QColor tableColour(VxBasicGraphItem *item, const QString &key)
{
    return item->colour(key).value<QColor>();
}

} // namespace

// Fixes the defaults other tests lean on: the width of 3 is what the JSON cases expect when the
// width key is absent, and the unfilled state is why the first rendering has a clear middle.
TEST(BasicGraphItem, StartsAsAStyledShapeOfItsTemplate)
{
    for (const char *type : { "VxBasicRectangleItem", "VxBasicEllipseItem" }) {
        SCOPED_TRACE(type);
        auto item = makeShape(type);
        EXPECT_EQ(item->getParameters("Type").toString(), type);
        EXPECT_STREQ(item->metaObject()->className(), type);
        EXPECT_TRUE(qobject_cast<VxBasicGraphItem *>(item.get()));
        EXPECT_TRUE(qobject_cast<IVxBaseTextUser *>(item.get()));
        EXPECT_FLOAT_EQ(item->getParameters("Width").toFloat(), 3.0f);
        EXPECT_EQ(item->getParameters("showName").toString(), "ID_ITEM_GRAPH");
        EXPECT_FALSE(item->isScaleEqual());
        EXPECT_FALSE(item->getParameters("needFill").toBool());
        EXPECT_EQ(item->minimumSize(), QSize(50, 50));
        // The set has no 3. Locking the item replaces the whole set by the single handle 0, so
        // nothing is left to resize it by.
        EXPECT_EQ(item->handleSet(), (QSet<int> { 1, 2, 4, 5, 6, 7, 8, 9 }));
        item->setParameters("LockIn", "1");
        EXPECT_EQ(item->handleSet(), QSet<int> { 0 });
    }
}

// Each case sends press, moves and release and looks at the box after the press and after the
// release. With Shift alone the shorter side wins: 100 by 50 gives a square of 50, 40 by 90 one of
// 40. A gesture that counts as too small ends in the template's own size.
TEST(BasicGraphItem, CreationDragGivesTheDraggedBox)
{
    struct Case
    {
        const char *name;
        // The modifiers in force during the whole gesture.
        Qt::KeyboardModifiers keys;
        QPointF from;
        // The moves after the press; the last one is also the release point, and an empty list is
        // a click.
        std::vector<QPointF> moves;
        // The box after the release. For a click at (50, 50) the 2-unit square has its centre at
        // (51, 51), and half of 150 to either side starts the box at -24. In the last case the 2
        // wide move is passed over: the box from (50, 50) to (250, 250) remains, its centre is
        // (150, 150), and the box starts at 75.
        QRectF box;
    };
    // The rectangle template is a 150 square: a click or a drag that stays small gives that.
    const Case cases[] = {
        { "down and right", Qt::NoModifier, { 100, 100 }, { { 300, 250 } },
            { 100, 100, 200, 150 } },
        { "in several moves", Qt::NoModifier, { 100, 100 },
            { { 130, 140 }, { 250, 160 }, { 300, 250 } }, { 100, 100, 200, 150 } },
        { "up and left lands between release and press", Qt::NoModifier, { 300, 250 },
            { { 280, 200 }, { 150, 120 }, { 100, 100 } }, { 100, 100, 200, 150 } },
        { "up and right", Qt::NoModifier, { 100, 250 }, { { 200, 180 }, { 300, 100 } },
            { 100, 100, 200, 150 } },
        { "Shift keeps the starting square", Qt::ShiftModifier, { 0, 0 }, { { 100, 50 } },
            { 0, 0, 50, 50 } },
        { "Shift keeps the square on a tall drag", Qt::ShiftModifier, { 0, 0 }, { { 40, 90 } },
            { 0, 0, 40, 40 } },
        { "Shift with Ctrl is a free drag", Qt::ShiftModifier | Qt::ControlModifier, { 0, 0 },
            { { 100, 50 } }, { 0, 0, 100, 50 } },
        { "a click: the natural size about the 2-unit square", Qt::NoModifier, { 50, 50 }, {},
            { -24, -24, 150, 150 } },
        { "released within 20 by 20", Qt::NoModifier, { 50, 50 }, { { 68, 70 } },
            { -24, -24, 150, 150 } },
        { "a last move only 2 high", Qt::NoModifier, { 50, 50 }, { { 250, 52 } },
            { -24, -24, 150, 150 } },
        // The natural size is taken about the centre of the box the drag left.
        { "a last move 2 wide after a good one", Qt::NoModifier, { 50, 50 },
            { { 250, 250 }, { 52, 300 } }, { 75, 75, 150, 150 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Made before the press and alive until the case ends, so that press, moves and release
        // see the same modifiers.
        HeldKeys keys(c.keys);
        auto item = makeShape("VxBasicRectangleItem");
        item->touchBegin(c.from, {});
        // The press alone already gives a box of 2 by 2 with its top left corner on the press
        // point, so the item has a size before the first move. The click cases above build on this
        // square.
        EXPECT_TRUE(nearRect(item->boundingBox(), QRectF(c.from, QSizeF(2, 2))))
            << ::testing::PrintToString(item->boundingBox());
        QPointF last = c.from;
        for (const QPointF &p : c.moves) {
            item->touchMove(p, {});
            last = p;
        }
        item->touchEnd(last, {});
        EXPECT_TRUE(nearRect(item->boundingBox(), c.box))
            << ::testing::PrintToString(item->boundingBox());
        // The template centre keeps geometry of its own. It has to follow the item's box, or the
        // drawn outline would part from the box used for selection.
        EXPECT_TRUE(nearRect(item->templateCenter()->boundingRect(), c.box));
    }
}

// The ellipse template is 200 wide and high, not 150 like the rectangle's. The press square from
// (0, 0) to (2, 2) has its centre at (1, 1), so the box starts at 1 - 100 = -99.
TEST(BasicGraphItem, EllipseClickTakesItsTemplateCircle)
{
    auto item = makeShape("VxBasicEllipseItem");
    drag(item.get(), { 0, 0 }, {});
    EXPECT_TRUE(nearRect(item->boundingBox(), QRectF(-99, -99, 200, 200)))
        << ::testing::PrintToString(item->boundingBox());
}

// The steps build on each other: each one starts from the colours, opacity and fill the earlier
// ones left, so moving a step changes what later ones should expect.
TEST(BasicGraphItem, ParametersFollowTheirKeys)
{
    auto item = makeShape("VxBasicRectangleItem");
    item->setParameters("LineColor", "128,255,0,0");
    // The four numbers are alpha, red, green, blue. Opacity counts the other way round, as a
    // percentage of transparency: (1 - 128 / 255) * 100 = 49.8.
    EXPECT_EQ(tableColour(item.get(), "LineColor"), QColor(255, 0, 0, 128));
    EXPECT_NEAR(item->getParameters("Opacity").toDouble(), 49.8, 0.05);
    // The colour read back is the name without alpha; JSON carries the alpha first.
    EXPECT_EQ(item->getParameters("LineColor").toString(), "#ff0000");

    // Three numbers mean an opaque colour. The opacity follows the colour set last, so it drops to
    // 0 although the line colour came in with alpha 128.
    item->setParameters("ArtObj_Color", "0,0,255");
    EXPECT_EQ(tableColour(item.get(), "ArtObj_Color"), QColor(0, 0, 255, 255));
    EXPECT_DOUBLE_EQ(item->getParameters("Opacity").toDouble(), 0.0);

    // Setting the opacity rewrites the alpha of both colours: 25 percent transparent leaves 0.75.
    // Alpha is held in coarse steps, about 0.004 apart, hence the tolerance.
    item->setParameters("Opacity", 25);
    EXPECT_DOUBLE_EQ(item->getParameters("Opacity").toDouble(), 25.0);
    EXPECT_NEAR(tableColour(item.get(), "LineColor").alphaF(), 0.75, 0.003);
    EXPECT_NEAR(tableColour(item.get(), "ArtObj_Color").alphaF(), 0.75, 0.003);

    // A colour name takes the opacity in force; the transparent name stays transparent.
    item->setParameters("FillColor", "green");
    // rgb() leaves the alpha out, so the name's colour and the alpha it took over are checked
    // separately.
    EXPECT_EQ(tableColour(item.get(), "FillColor").rgb(), QColor("green").rgb());
    EXPECT_NEAR(tableColour(item.get(), "FillColor").alphaF(), 0.75, 0.003);
    item->setParameters("FillColor", "#00000000");
    EXPECT_EQ(tableColour(item.get(), "FillColor").rgba(), 0u);
    item->setParameters("FillColor", "no such colour");
    // Text that names no colour is stored as an invalid colour; the previous fill colour is not
    // kept.
    EXPECT_FALSE(tableColour(item.get(), "FillColor").isValid());

    // The type of the value decides how the width is read: the number 2.7 is rounded to 3, while
    // the text "2.7" is not a whole number and gives 0. JSON follows other rules, see
    // JsonKeysAreReadByTheirRules.
    struct WidthCase
    {
        QVariant value;
        float width;
        const char *written;
    };
    const WidthCase widths[]
        = { { 2.7, 3.0f, "3" }, { QString("2.7"), 0.0f, "0" }, { 8, 8.0f, "8" } };
    for (const WidthCase &w : widths) {
        SCOPED_TRACE(w.written);
        item->setParameters("Width", w.value);
        EXPECT_FLOAT_EQ(item->getParameters("Width").toFloat(), w.width);
        QJsonObject json;
        item->toJSONObj(json);
        EXPECT_EQ(json.value("ArtObj_Width").toString(), w.written);
    }

    // An empty key means that the element has no fill. Turning the fill on names the colour to
    // use, whereas the line's key is the same whether or not the shape is filled.
    EXPECT_TRUE(item->fillColorKey("bd1").isEmpty());
    item->setParameters("ArtObj_Fill", true);
    EXPECT_TRUE(item->getParameters("ArtObj_Fill").toBool());
    EXPECT_EQ(item->fillColorKey("bd1"), "ArtObj_Color");
    EXPECT_EQ(item->lineColorKey("bd1"), "LineColor");

    // Indexed by line mode, so the order matters. Modes 0 and 6 both draw a solid line, and mode 5
    // draws none.
    const Qt::PenStyle styles[] = { Qt::SolidLine, Qt::DashDotDotLine, Qt::DashLine,
        Qt::DashDotLine, Qt::DotLine, Qt::NoPen, Qt::SolidLine };
    for (int mode = 0; mode < 7; ++mode) {
        item->setParameters("ArtObject_LineMode", mode);
        EXPECT_EQ(item->getParameters("ArtObject_LineMode").toInt(), mode);
        EXPECT_EQ(item->penStyleFor("bd1"), styles[mode]) << "mode " << mode;
    }

    // The matrix cannot be written through the parameters nor the property.
    const QMatrix before = item->graphicsMatrix();
    // Position and size change through drags, scaling and rotation. Both ways of writing the
    // matrix must be ignored, while reading it through the property still works.
    item->setParameters("Matrix", QVariant(QMatrix(2, 0, 0, 2, 5, 5)));
    item->setProperty("itemMatrix", QVariant(QMatrix(2, 0, 0, 2, 5, 5)));
    EXPECT_EQ(item->graphicsMatrix(), before);
    EXPECT_EQ(item->property("itemMatrix").value<QMatrix>(), before);
    // "Visible" as JSON text counts only as "1" or "true".
    item->setParameters("Visible", QVariant::fromValue(QJsonValue("yes")));
    EXPECT_FALSE(item->getParameters("Visible").toBool());
    item->setParameters("Visible", QVariant::fromValue(QJsonValue("true")));
    EXPECT_TRUE(item->getParameters("Visible").toBool());
    // Text format keys answer 1 without a label.
    EXPECT_EQ(item->getParameters("font_size").toInt(), 1);
}

// Reads one small object into a fresh ellipse per case. Keys that are absent leave the defaults,
// which is why most rows expect a width of 3 and no fill.
TEST(BasicGraphItem, JsonKeysAreReadByTheirRules)
{
    struct Case
    {
        const char *name;
        QJsonObject json;
        // An invalid colour here means that the item must have no line colour either.
        QColor lineColour;
        // Compared only if valid; an invalid one leaves the fill colour unchecked.
        QColor fillColour;
        // Percentage of transparency. In the first case the line's alpha of 200 replaces the
        // fill's 100, and (1 - 200 / 255) * 100 gives about 21.6.
        double opacity;
        // Text may carry a fraction here, but a JSON number must be whole: "2.5" is read as 2.5
        // and the number 2.5 as 0. That is the reverse of setParameters, which rounds numbers and
        // refuses fractions in text.
        float width;
        // Only the text "true" switches the fill on, although setParameters accepts a boolean for
        // the same key.
        bool fill;
    };
    const QColor none;
    const Case cases[] = {
        { "four-part colours: the line colour's alpha wins for both",
            { { "ArtObj_Color", "100,1,2,3" }, { "LineColor", "200,4,5,6" } }, QColor(4, 5, 6, 200),
            QColor(1, 2, 3, 200), (1 - 200 / 255.0) * 100, 3.0f, false },
        { "three-part colours are opaque", { { "LineColor", "4,5,6" } }, QColor(4, 5, 6), none, 0.0,
            3.0f, false },
        { "a colour object gives the opacity",
            { { "LineColor", QJsonObject { { "Solid", -16777216 }, { "Alpha", 0.5 } } } },
            QColor(0, 0, 0, 128), none, 50.0, 3.0f, false },
        { "the width as text", { { "ArtObj_Width", "2.5" } }, none, none, 0.0, 2.5f, false },
        { "the width as a whole number", { { "ArtObj_Width", 3 } }, none, none, 0.0, 3.0f, false },
        { "the width as a fraction reads as 0", { { "ArtObj_Width", 2.5 } }, none, none, 0.0, 0.0f,
            false },
        { "fill as the text true", { { "ArtObj_Fill", "true" } }, none, none, 0.0, 3.0f, true },
        { "fill as a JSON boolean stays off", { { "ArtObj_Fill", true } }, none, none, 0.0, 3.0f,
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto item = makeShape("VxBasicEllipseItem");
        QJsonObject json = c.json;
        item->fromJSONObj(json);
        const QColor line = tableColour(item.get(), "LineColor");
        EXPECT_EQ(line.isValid(), c.lineColour.isValid());
        if (c.lineColour.isValid())
            EXPECT_EQ(line.rgba(), c.lineColour.rgba()) << ::testing::PrintToString(line);
        if (c.fillColour.isValid())
            EXPECT_EQ(tableColour(item.get(), "ArtObj_Color").rgba(), c.fillColour.rgba());
        EXPECT_NEAR(item->opacityPercent(), c.opacity, 0.01);
        EXPECT_FLOAT_EQ(item->getParameters("Width").toFloat(), c.width);
        EXPECT_EQ(item->isFilled(), c.fill);
    }
}

// This record mixes keys for closed shapes with keys for segments and has no geometry. The numbers
// for width and line mode and the colour names must all be understood, and "false" as text must
// leave the shape unfilled.
TEST(BasicGraphItem, ReadsTheShapeToolsStyleRecord)
{
    auto item = makeShape("VxBasicRectangleItem");
    QJsonObject style { { "ArtObj_Width", 8 }, { "Segment_LineWidth", 8 },
        { "ArtObject_LineMode", 0 }, { "Segment_LineMode", 0 }, { "ArtObj_Fill", "false" },
        { "Opaticy", 0 }, { "ArtObj_Color", "#000000" }, { "LineColor", "#000000" },
        { "Segment_LineColor", "#000000" } };
    item->fromJSONObj(style);
    EXPECT_FLOAT_EQ(item->getParameters("Width").toFloat(), 8.0f);
    EXPECT_EQ(tableColour(item.get(), "LineColor"), QColor(Qt::black));
    EXPECT_EQ(tableColour(item.get(), "ArtObj_Color"), QColor(Qt::black));
    EXPECT_FALSE(item->isFilled());
    EXPECT_EQ(item->lineMode(), 0);
}

// Writes a styled shape, reads it into a fresh one and writes that again. Comparing the two JSON
// objects also catches keys that the single checks do not name.
TEST(BasicGraphItem, JsonRoundTripsEveryShape)
{
    for (const char *type : { "VxBasicRectangleItem", "VxBasicEllipseItem" }) {
        SCOPED_TRACE(type);
        auto item = makeShape(type);
        drag(item.get(), { 20, 30 }, { { 220, 130 } });
        item->setParameters("LineColor", "255,200,10,20");
        item->setParameters("ArtObj_Color", "255,0,100,200");
        // Comes after the colours on purpose: a colour with its own alpha would reset the opacity.
        // 40 percent transparent turns alpha 255 into 0.6 * 255 = 153, the first number of the
        // line colour expected below.
        item->setParameters("Opacity", 40);
        item->setParameters("Width", 6);
        item->setParameters("ArtObject_LineMode", 2);
        item->setParameters("ArtObj_Fill", true);
        QJsonObject json;
        item->toJSONObj(json);
        EXPECT_EQ(json.value("ArtObj_Fill").toString(), "true");
        EXPECT_EQ(json.value("ArtObj_Mode").toString(), "2");
        EXPECT_EQ(json.value("LineColor").toString(), "153,200,10,20");
        EXPECT_EQ(json.value("InitBound").toString(), "0,0");

        auto copy = makeShape(type);
        copy->fromJSONObj(json);
        EXPECT_TRUE(nearRect(copy->boundingBox(), item->boundingBox()))
            << ::testing::PrintToString(copy->boundingBox());
        // The ID travels with the JSON, so the item read back counts as the same one. A clone gets
        // a new ID instead.
        EXPECT_EQ(copy->getParameters("ID"), item->getParameters("ID"));
        for (const char *key : { "LineColor", "ArtObj_Color" })
            EXPECT_EQ(tableColour(copy.get(), key).rgba(), tableColour(item.get(), key).rgba())
                << key;
        EXPECT_NEAR(copy->opacityPercent(), 40.0, 0.5);
        EXPECT_FLOAT_EQ(copy->getParameters("Width").toFloat(), 6.0f);
        EXPECT_EQ(copy->lineMode(), 2);
        EXPECT_TRUE(copy->isFilled());

        QJsonObject again;
        copy->toJSONObj(again);
        EXPECT_EQ(again, json);
    }
}

// A clone is a second item on the slide: it keeps the class, box and style but must have an ID of
// its own.
TEST(BasicGraphItem, CloneKeepsStyleAndGeometry)
{
    auto item = makeShape("VxBasicEllipseItem");
    drag(item.get(), { 0, 0 }, { { 100, 80 } });
    item->setParameters("LineColor", "255,1,2,3");
    item->setParameters("Width", 5);
    item->setParameters("ArtObject_LineMode", 4);
    item->setParameters("ArtObj_Fill", true);
    // The caller owns what clone returns.
    std::unique_ptr<VxBasicGraphItem> copy(item->clone());
    EXPECT_STREQ(copy->metaObject()->className(), "VxBasicEllipseItem");
    EXPECT_NE(copy->getParameters("ID"), item->getParameters("ID"));
    EXPECT_TRUE(nearRect(copy->boundingBox(), item->boundingBox()));
    EXPECT_EQ(tableColour(copy.get(), "LineColor"), QColor(1, 2, 3));
    EXPECT_FLOAT_EQ(copy->getParameters("Width").toFloat(), 5.0f);
    EXPECT_EQ(copy->lineMode(), 4);
    EXPECT_TRUE(copy->isFilled());
    EXPECT_FALSE(copy->isScaleEqual());
}

// The limit of 50 applies to the directions a handle changes. Halving a height of 60 gives 30 and
// is refused; 0.9 gives 54 and passes. A corner changes both, so 100 by 40 at 0.9 fails on its
// height of 36, while the side handle may still narrow the same shape to 90.
TEST(BasicGraphItem, ScalingKeepsAtLeastFiftyByFifty)
{
    struct Case
    {
        const char *name;
        QRectF drawn;
        QPointF fixedPoint; // the handle that stays while the opposite one is dragged
        float sx, sy;
        bool accepted;
    };
    const Case cases[] = {
        { "top handle to 30 high", { 0, 0, 100, 60 }, { 50, 60 }, 1.0f, 0.5f, false },
        { "top handle to 54 high", { 0, 0, 100, 60 }, { 50, 60 }, 1.0f, 0.9f, true },
        { "bottom handle to 30 high", { 0, 0, 100, 60 }, { 50, 0 }, 1.0f, 0.5f, false },
        { "right handle to 40 wide", { 0, 0, 100, 60 }, { 0, 30 }, 0.4f, 1.0f, false },
        { "left handle to 60 wide", { 0, 0, 100, 60 }, { 100, 30 }, 0.6f, 1.0f, true },
        // A side handle only looks at its own direction: the height is below 50 already.
        { "side handle of a flat shape", { 0, 0, 100, 40 }, { 0, 20 }, 0.9f, 1.0f, true },
        { "corner of a flat shape", { 0, 0, 100, 40 }, { 0, 0 }, 0.9f, 0.9f, false },
        { "corner to 45 by 90", { 0, 0, 100, 200 }, { 0, 0 }, 0.45f, 0.45f, false },
        { "corner to 60 by 120", { 0, 0, 100, 200 }, { 0, 0 }, 0.6f, 0.6f, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto item = drawnRectangle(c.drawn.topLeft(), c.drawn.bottomRight());
        ASSERT_TRUE(nearRect(item->boundingBox(), c.drawn));
        item->scaleBy(c.fixedPoint, c.sx, c.sy);
        // A refused scaling leaves the size as drawn; it is not cut off at 50. The checks below
        // compare width and height.
        const QRectF expected = c.accepted
            ? QRectF(c.fixedPoint + (c.drawn.topLeft() - c.fixedPoint) * 1.0,
                QSizeF(c.drawn.width() * c.sx, c.drawn.height() * c.sy))
            : c.drawn;
        EXPECT_NEAR(item->boundingBox().width(), expected.width(), 1e-3);
        EXPECT_NEAR(item->boundingBox().height(), expected.height(), 1e-3);
        // Holds for refused scalings too: item and template centre must either both change or both
        // stay.
        EXPECT_TRUE(nearRect(item->templateCenter()->boundingRect(), item->boundingBox()));
    }
}

// The ellipse has its centre at (100, 50) and reaches 100 sideways and 50 up and down. It is not
// filled, yet its middle counts as hit.
TEST(BasicGraphItem, HitsItsOutlineNotItsBox)
{
    auto ellipse = makeShape("VxBasicEllipseItem");
    drag(ellipse.get(), { 0, 0 }, { { 200, 100 } });
    ASSERT_TRUE(nearRect(ellipse->boundingBox(), QRectF(0, 0, 200, 100)));
    EXPECT_TRUE(ellipse->containsPoint({ 100, 50 }, {}));
    EXPECT_TRUE(ellipse->containsPoint({ 5, 50 }, {}));
    // The corners of the box lie outside the ellipse.
    EXPECT_FALSE(ellipse->containsPoint({ 8, 8 }, {}));
    EXPECT_FALSE(ellipse->containsPoint({ 250, 50 }, {}));

    // This lasso covers the box's corner up to (15, 15), which is still outside the curve, so
    // overlapping the box is not enough to be caught.
    QPainterPath cornerLasso;
    cornerLasso.addRect(-10, -10, 25, 25);
    EXPECT_FALSE(ellipse->intersectsPath(cornerLasso, {}));
    QPainterPath acrossLasso;
    acrossLasso.addRect(90, -10, 20, 120);
    EXPECT_TRUE(ellipse->intersectsPath(acrossLasso, {}));
    QPainterPath farLasso;
    farLasso.addRect(300, 300, 20, 20);
    EXPECT_FALSE(ellipse->intersectsPath(farLasso, {}));
    EXPECT_TRUE(ellipse->shape().contains(QPointF(100, 50)));
    EXPECT_FALSE(ellipse->shape().contains(QPointF(8, 8)));

    // Turned by 90 degrees about its centre, the ellipse stands upright.
    ellipse->rotateBy(ellipse->boundingBox().center(), 3.1415926f / 2);
    // Both points change sides with the turn: the upright ellipse reaches from 50 to 150 across
    // and from -50 to 150 down, so (100, 0) is now well inside and (10, 50) is outside.
    EXPECT_TRUE(ellipse->containsPoint({ 100, 0 }, {}));
    EXPECT_FALSE(ellipse->containsPoint({ 10, 50 }, {}));
}

// The picture's origin is the top left corner of the box, not of the scene, so a shape drawn at
// (10, 20) has its left edge at column 0. The probes one pixel in from the edges fall on the line
// of width 4.
TEST(BasicGraphItem, RendersItsOutlineIntoAPictureOfItsBox)
{
    auto item = drawnRectangle({ 10, 20 }, { 110, 80 });
    item->setParameters("LineColor", "255,255,0,0");
    item->setParameters("Width", 4);
    std::unique_ptr<QPixmap> picture(item->renderToPixmap());
    ASSERT_EQ(picture->size(), QSize(100, 60));
    const QImage image = picture->toImage();
    EXPECT_EQ(image.pixelColor(1, 30), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(50, 1).red(), 255);
    EXPECT_EQ(image.pixelColor(50, 30).alpha(), 0) << "not filled";

    // The colour alone would not show: the middle turns blue only with the fill switched on as
    // well.
    item->setParameters("ArtObj_Color", "255,0,0,255");
    item->setParameters("ArtObj_Fill", true);
    std::unique_ptr<QPixmap> filled(item->renderToPixmap());
    EXPECT_EQ(filled->toImage().pixelColor(50, 30), QColor(0, 0, 255));
}

// Font settings reach the text only through the label the shape has been given, so setLabel has to
// come before the second applyTextFont. The size 13.6 is rounded to 14 points.
TEST(BasicGraphItem, LabelTakesTheFontAndSitsInTheMiddle)
{
    auto item = drawnRectangle({ 0, 0 }, { 200, 100 });
    // Without a label the font record changes nothing.
    item->applyTextFont(QJsonObject { { "font_family", "Sans" }, { "font_size", 20 } });
    auto *label = new VxTextItem(item.get());
    item->setLabel(label);
    item->applyTextFont(QJsonObject {
        { "font_family", "Serif" }, { "font_size", 13.6 }, { "font_color", "#00ff00" } });
    EXPECT_EQ(label->document()->defaultFont().family(), "Serif");
    EXPECT_EQ(label->document()->defaultFont().pointSize(), 14);
    EXPECT_EQ(label->defaultTextColor(), QColor(0, 255, 0));

    label->setPlainText("A");
    // Laid out after the text is set, since the label's size depends on its content. The text area
    // of a 200 by 100 shape is the middle 100 by 80, so the label's centre should land on (100,
    // 50), within one unit.
    item->layoutText(item->textArea());
    EXPECT_TRUE(nearRect(item->textArea(), QRectF(50, 10, 100, 80)));
    const QRectF placed = label->mapRectToParent(label->textRect());
    EXPECT_NEAR(placed.center().x(), 100, 1.0);
    EXPECT_NEAR(placed.center().y(), 50, 1.0);

    QJsonObject json;
    item->toJSONObj(json);
    // The label is saved as HTML; looking for the letter between two tags keeps the check free of
    // the exact markup.
    EXPECT_TRUE(json.value("TextHtml").toString().contains(">A<"));
}

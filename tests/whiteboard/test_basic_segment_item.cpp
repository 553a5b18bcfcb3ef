/*
 * Checks the line item with its optional arrowheads and end labels: drawing, snapping, hit area,
 * mirroring, parameters, JSON, cloning, rendering and dragging its ends. Segments come from
 * makeSegment, or from drawnSegment when a finished line is needed, and are read back in two ways:
 * end gives an end point through the parameters, and outline gives the path that is drawn. In that
 * path the first two elements are the line and each arrowhead adds three, so element counts tell
 * how many heads there are. The template and the arrow type together decide about heads, which is
 * why tests pass both.
 */
#include "whiteboard/ShapeItemTestSupport.h"
#include "whiteboard/shapes/VxBasicRectangleItem.h"
#include "whiteboard/shapes/VxBasicSegmentItem.h"
#include "whiteboard/shapes/VxSVGBuild.h"
#include "whiteboard/shapes/VxSVGCenter.h"
#include "whiteboard/shapes/VxSVGElement.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The template behind kLine draws no heads whatever the arrow type. The one behind kArrow draws as
// many as the arrow type says, and with type 0 it is a plain line too.
const QString kLine = QStringLiteral("VxBasicSegmentItem");
const QString kArrow = QStringLiteral("VxBasicSegmentItemWith1Arrow");

// Arrow type 0 gives no head, 1 a head at the released end and 2 one at both ends. The item has no
// geometry from a drag yet.
std::unique_ptr<VxBasicSegmentItem> makeSegment(const QString &type = kArrow, int arrowType = 1)
{
    return std::make_unique<VxBasicSegmentItem>(
        type, shapeTemplates().documentElement(), arrowType);
}

// Draws with a single move and releases at the same point. The two points must lie well apart,
// since a short drag counts as a click and gives the template's line.
std::unique_ptr<VxBasicSegmentItem> drawnSegment(
    QPointF from, QPointF to, const QString &type = kArrow, int arrowType = 1)
{
    auto item = makeSegment(type, arrowType);
    item->touchBegin(from, {});
    item->touchMove(to, {});
    item->touchEnd(to, {});
    return item;
}

// DEP0 is the pressed end and DEP1 the released one. The points are in scene coordinates, also
// after the item was turned.
QPointF end(VxBasicSegmentItem *item, const char *key)
{
    return item->getParameters(key).toPointF();
}

// Takes the first build of the template, which must exist. Tests compare points of this path with
// each other, or count its elements.
QPainterPath outline(VxBasicSegmentItem *item)
{
    return item->templateCenter()->builds().front()->outline();
}

bool finite(const QRectF &r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.width())
        && std::isfinite(r.height());
}

// Looks at each point as well as at the bounding rectangle: comparisons with NaN are false, so a
// bad point can drop out of the minimum and maximum and leave a rectangle that looks fine.
bool finite(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        if (!std::isfinite(path.elementAt(i).x) || !std::isfinite(path.elementAt(i).y))
            return false;
    }
    return finite(path.boundingRect());
}

// The barbs of one arrowhead: the path's elements from index first are barb, tip, barb.
struct Head
{
    QPointF barb1, tip, barb2;
};

// The path must have at least first + 3 elements; elementAt does not allow an index beyond the
// end. The first head starts at 2, after the line itself, and the second at 5.
Head headAt(const QPainterPath &path, int first)
{
    return { path.elementAt(first), path.elementAt(first + 1), path.elementAt(first + 2) };
}

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

// The angle has no sign and lies between 0 and 180, so it cannot tell on which side a barb is.
// Neither vector may have length zero.
double degreesBetween(QPointF a, QPointF b)
{
    const double cosine = (a.x() * b.x() + a.y() * b.y()) / (length(a) * length(b));
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN,
    // hence the bounds.
    return qRadiansToDegrees(std::acos(qBound(-1.0, cosine, 1.0)));
}

} // namespace

// A segment differs from the closed shapes in its defaults: it has a colour from the start, and
// handle 0 is its only handle even when it is not locked.
TEST(BasicSegmentItem, StartsAsADarkGreyLineWithItsOwnHandles)
{
    auto item = makeSegment(kLine, 0);
    EXPECT_STREQ(item->metaObject()->className(), "VxBasicSegmentItem");
    EXPECT_EQ(item->arrowType(), 0);
    EXPECT_EQ(item->getParameters("LineColor").toString(), "#333333");
    // Every colour key answers the line colour.
    EXPECT_EQ(item->getParameters("ArtObj_Color7").toString(), "#333333");
    EXPECT_EQ(item->colorFor("fill", "ArtObj_Color"), QColor("#333333"));
    EXPECT_TRUE(item->getParameters("bFlatLine").toBool());
    EXPECT_FALSE(item->getParameters("needFill").toBool());
    EXPECT_FALSE(item->isScaleEqual());
    EXPECT_EQ(item->handleSet(), QSet<int> { 0 });
    // The flip parameter must not produce a mirrored matrix, since mirroring a line moves its end
    // points instead.
    item->setParameters("HorizonFlip", "1");
    EXPECT_TRUE(item->flipMatrix({ 10, 10 }).isIdentity());
    // The end labels start hidden, as they have no text yet.
    for (const char *id : { "DET0", "DET1" })
        EXPECT_FALSE(item->templateCenter()->findElement(id)->property("Visible").toBool()) << id;
}

// The ends must be the exact press and release points whatever the direction. The last case is
// about 0.6 degrees off the horizontal: it snaps while it is dragged, but the release restores the
// y of 1.
TEST(BasicSegmentItem, EndsWhereItWasPressedAndReleased)
{
    struct Case
    {
        const char *name;
        QString type;
        QPointF from, to;
    };
    const Case cases[] = {
        { "line down right", kLine, { 10, 20 }, { 200, 120 } },
        { "line up left", kLine, { 300, 200 }, { 40, 30 } },
        { "arrow", kArrow, { 10, 20 }, { 200, 120 } },
        { "arrow released just off the horizontal", kArrow, { 0, 0 }, { 100, 1 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto item = drawnSegment(c.from, c.to, c.type, c.type == kLine ? 0 : 1);
        EXPECT_TRUE(nearPoint(end(item.get(), "DEP0"), c.from))
            << ::testing::PrintToString(end(item.get(), "DEP0"));
        EXPECT_TRUE(nearPoint(end(item.get(), "DEP1"), c.to))
            << ::testing::PrintToString(end(item.get(), "DEP1"));
        const QRectF box = item->boundingBox();
        // Checks the horizontal extent only, because a barb can reach above or below the ends. In
        // the arrow case the shaft slopes by about 28 degrees and the barbs stand 30 degrees off
        // it, so one of them passes below the tip.
        EXPECT_NEAR(box.left(), qMin(c.from.x(), c.to.x()), 1e-3);
        EXPECT_NEAR(box.right(), qMax(c.from.x(), c.to.x()), 1e-3);
    }
}

// A release 15 by 20 away from the press is still a click. The template's line of 100 by 100 is
// then centred on the press point, from 50 to 150 each way, and neither the move nor the release
// point matters.
TEST(BasicSegmentItem, ClickMakesTheTemplateLineAtThePress)
{
    auto item = makeSegment();
    item->touchBegin({ 100, 100 }, {});
    item->touchMove({ 110, 115 }, {});
    item->touchEnd({ 115, 120 }, {});
    EXPECT_TRUE(nearPoint(end(item.get(), "DEP0"), { 50, 50 }))
        << ::testing::PrintToString(end(item.get(), "DEP0"));
    EXPECT_TRUE(nearPoint(end(item.get(), "DEP1"), { 150, 150 }))
        << ::testing::PrintToString(end(item.get(), "DEP1"));
}

// The direction is rounded to whole degrees and snaps if it is at most 1 off an axis: 1.4 becomes
// 1 and snaps, 1.6 becomes 2 and does not, and 91.5 becomes 92. Snapping only shapes what is shown
// during the drag; the release takes the point as it is.
TEST(BasicSegmentItem, DraggedEndSnapsNearTheAxes)
{
    struct Case
    {
        const char *name;
        double degrees; // direction of the drag from the press, y downwards
        bool snaps;
        // A unit vector along the axis; left empty where nothing snaps.
        QPointF snappedDirection;
    };
    const Case cases[] = {
        { "horizontal, 1.4 off", 1.4, true, { 1, 0 } },
        { "horizontal, 1.4 off upwards", -1.4, true, { 1, 0 } },
        { "1.6 off rounds to 2", 1.6, false, {} },
        { "3 off", 3.0, false, {} },
        { "down, 88.5", 88.5, true, { 0, 1 } },
        { "down, 91.4", 91.4, true, { 0, 1 } },
        { "down, 91.5 rounds to 92", 91.5, false, {} },
        { "up, 88.5", -88.5, true, { 0, -1 } },
        { "leftwards, 179", 179.0, true, { -1, 0 } },
        { "leftwards, 181", 181.0, true, { -1, 0 } },
        { "leftwards, 177", 177.0, false, {} },
        { "diagonal", 45.0, false, {} },
    };
    const QPointF press(500, 400);
    const double reach = 200;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto item = makeSegment();
        const double radians = qDegreesToRadians(c.degrees);
        // Since y grows downwards, positive degrees turn from the right towards the bottom.
        const QPointF to = press + QPointF(std::cos(radians), std::sin(radians)) * reach;
        item->touchBegin(press, {});
        item->touchMove(to, {});
        const QPointF shown = end(item.get(), "DEP1");
        // A snapped end lies on the axis at the full distance of the drag, so it is turned about
        // the press and not projected.
        const QPointF expected = c.snaps ? press + c.snappedDirection * reach : to;
        EXPECT_TRUE(nearPoint(shown, expected, 1e-2)) << ::testing::PrintToString(shown);
        EXPECT_TRUE(nearPoint(end(item.get(), "DEP0"), press));
        item->touchEnd(to, {});
        // The end goes back to the raw point on release, also in the cases that snapped.
        EXPECT_TRUE(nearPoint(end(item.get(), "DEP1"), to, 1e-3))
            << ::testing::PrintToString(end(item.get(), "DEP1"));
    }

    // The snapped end keeps the length the drag gave.
    auto item = makeSegment();
    // The drag is the root of 100 * 100 + 1 * 1 = 100.005 long, and that length is laid along the
    // axis. Simply dropping the y would give 100.
    item->touchBegin({ 0, 0 }, {});
    item->touchMove({ 100, 1 }, {});
    EXPECT_NEAR(end(item.get(), "DEP1").x(), 100.005, 1e-3);
    EXPECT_NEAR(end(item.get(), "DEP1").y(), 0.0, 1e-3);
}

// A barb is six times the line width long, with the width rounded to a whole number first: 3 gives
// 18, 2.6 also 18, and 0.5 counts as 1 and gives 6. The angle to the shaft is 30 degrees at any
// width.
TEST(BasicSegmentItem, ArrowheadsFollowTheArrowTypeAndTheWidth)
{
    struct Case
    {
        const char *name;
        QString type;
        int arrowType;
        QVariant width;
        int heads;
        double barb;
    };
    const Case cases[] = {
        { "plain line", kArrow, 0, 3, 0, 0 },
        { "one head, width 3", kArrow, 1, 3, 1, 18 },
        { "two heads, width 3", kArrow, 2, 3, 2, 18 },
        { "width 2.6 rounds to 3", kArrow, 1, 2.6, 1, 18 },
        { "width 0.5 draws a head of width 1", kArrow, 1, 0.5, 1, 6 },
        { "the plain template draws no head", kLine, 1, 3, 0, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto item = makeSegment(c.type, c.arrowType);
        item->setParameters("Width", c.width);
        item->touchBegin({ 100, 100 }, {});
        item->touchMove({ 300, 200 }, {});
        item->touchEnd({ 300, 200 }, {});
        const QPainterPath path = outline(item.get());
        // Stops the case on a mismatch, because the code below reads elements by index.
        ASSERT_EQ(path.elementCount(), 2 + 3 * c.heads);
        const QPointF first = path.elementAt(0);
        const QPointF second = path.elementAt(1);
        // The first head sits at the line's second point and the second head at its first. Each
        // tail is the opposite end, so the angle is measured back along the shaft.
        const QPointF tips[2] = { second, first };
        const QPointF tails[2] = { first, second };
        for (int h = 0; h < c.heads; ++h) {
            const Head head = headAt(path, 2 + 3 * h);
            EXPECT_TRUE(nearPoint(head.tip, tips[h]));
            for (const QPointF barb : { head.barb1, head.barb2 }) {
                EXPECT_NEAR(length(barb - head.tip), c.barb, 1e-3);
                EXPECT_NEAR(degreesBetween(barb - head.tip, tails[h] - head.tip), 30.0, 1e-3);
            }
            // One barb on either side of the shaft.
            EXPECT_NEAR(degreesBetween(head.barb1 - head.tip, head.barb2 - head.tip), 60.0, 1e-3);
        }
    }
    auto half = makeSegment();
    half->setParameters("Width", 0.5);
    // The rounding is for the head alone; the stored width stays as it was set.
    EXPECT_FLOAT_EQ(half->getParameters("Width").toFloat(), 0.5f);
}

// Before the first move both ends coincide and the line has no direction to align a head with.
// Dividing by its length there would put NaN into the path, the box and the hit shape, so each of
// them is checked.
TEST(BasicSegmentItem, PressWithoutMoveLeavesNoNaN)
{
    for (int arrowType : { 1, 2 }) {
        SCOPED_TRACE(arrowType);
        auto item = makeSegment(kArrow, arrowType);
        item->touchBegin({ 120, 80 }, {});
        EXPECT_TRUE(finite(outline(item.get())));
        // Both ends at the press: the line alone, no head without a direction.
        EXPECT_LT(outline(item.get()).elementCount(), 3);
        EXPECT_TRUE(finite(item->boundingBox())) << ::testing::PrintToString(item->boundingBox());
        EXPECT_TRUE(finite(item->boundingRect()));
        EXPECT_TRUE(finite(item->shape()));
        // Moves that stay on the press point and a release there (a click) stay finite too.
        item->touchMove({ 120, 80 }, {});
        EXPECT_TRUE(finite(outline(item.get())));
        EXPECT_TRUE(finite(item->boundingBox()));
        item->touchEnd({ 120, 80 }, {});
        EXPECT_TRUE(finite(outline(item.get())));
        EXPECT_TRUE(finite(item->boundingBox()));
        // The release turns the click into the template's line, which has a length again, so the
        // heads are back: 5 elements for one head and 8 for two.
        EXPECT_EQ(outline(item.get()).elementCount(), 2 + 3 * arrowType);
    }
}

// The reach is half the width plus 10. Width 1 reaches 10.5, so 10 off hits and 15 does not; width
// 11 reaches 15.5, which separates 15 from 16.
TEST(BasicSegmentItem, IsHitWithinTenBeyondHalfItsWidth)
{
    struct Case
    {
        float width;
        double offset;
        bool hit;
    };
    const Case cases[] = { { 1, 0, true }, { 1, 5, true }, { 1, 10, true }, { 1, 15, false },
        { 11, 15, true }, { 11, 16, false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "width " << c.width << ", " << c.offset << " off");
        auto item = drawnSegment({ 0, 100 }, { 200, 100 }, kLine, 0);
        item->setParameters("Width", c.width);
        EXPECT_EQ(item->containsPoint({ 100, 100 + c.offset }, {}), c.hit);
        // The side above the line is probed one unit further out: with width 1 a point 11 above
        // must still hit.
        EXPECT_EQ(item->containsPoint({ 100, 100 - c.offset - 1 }, {}), c.hit);
        // Lies 60 beyond the released end, out of reach for both widths.
        EXPECT_FALSE(item->containsPoint({ 260, 100 }, {}));
    }
}

// Mirroring exchanges coordinates between the ends and sets no flip flag. The line from (0, 0) to
// (100, 50) becomes (100, 0) to (0, 50); the vertical mirroring then works on that result, and
// together the two have swapped the ends.
TEST(BasicSegmentItem, MirroringSwapsTheEndsAboutTheBoxCentre)
{
    auto item = drawnSegment({ 0, 0 }, { 100, 50 }, kLine, 0);
    const QRectF box = item->boundingBox();
    item->mirrorHorizontally();
    EXPECT_TRUE(nearPoint(end(item.get(), "DEP0"), { 100, 0 }))
        << ::testing::PrintToString(end(item.get(), "DEP0"));
    EXPECT_TRUE(nearPoint(end(item.get(), "DEP1"), { 0, 50 }));
    EXPECT_TRUE(nearRect(item->boundingBox(), box));
    EXPECT_FALSE(item->getParameters("HorizonFlip").toBool());

    item->mirrorVertically();
    EXPECT_TRUE(nearPoint(end(item.get(), "DEP0"), { 100, 50 }))
        << ::testing::PrintToString(end(item.get(), "DEP0"));
    EXPECT_TRUE(nearPoint(end(item.get(), "DEP1"), { 0, 0 }))
        << ::testing::PrintToString(end(item.get(), "DEP1"));
    EXPECT_TRUE(nearRect(item->boundingBox(), box));

    // An arrowhead reaching past the line's box: the box, not the line, stays in place.
    auto arrow = drawnSegment({ 0, 0 }, { 100, 50 });
    const QRectF arrowBox = arrow->boundingBox();
    // Makes sure that the case is worth testing: one barb has to reach below the line's lower end
    // at 50, or box and line would have the same centre.
    ASSERT_GT(arrowBox.bottom(), 50.5);
    arrow->mirrorVertically();
    EXPECT_TRUE(nearRect(arrow->boundingBox(), arrowBox))
        << ::testing::PrintToString(arrow->boundingBox());
    // Only the order of the ends is checked, as keeping the box in place shifts the line by the
    // barb's overhang.
    EXPECT_LT(end(arrow.get(), "DEP1").y(), end(arrow.get(), "DEP0").y());
}

// Covers the parameters that belong to a segment, and those it shares with closed shapes but
// treats differently.
TEST(BasicSegmentItem, ParametersOfTheLine)
{
    auto item = drawnSegment({ 0, 0 }, { 100, 50 });
    item->setParameters("LineColor", "255,10,20,30");
    item->setParameters("ArtObj_Color", "255,1,2,3");
    item->setParameters("Opacity", 50);
    // The opacity acts on the line colour alone. For closed shapes the same parameter changes the
    // fill colour too.
    EXPECT_NEAR(item->colour("LineColor").value<QColor>().alphaF(), 0.5, 0.003);
    EXPECT_EQ(item->colour("ArtObj_Color").value<QColor>().alpha(), 255) << "not touched";

    const Qt::PenStyle styles[] = { Qt::SolidLine, Qt::DashDotDotLine, Qt::DashLine,
        Qt::DashDotLine, Qt::DotLine, Qt::NoPen, Qt::SolidLine };
    for (int style = 0; style < 7; ++style) {
        item->setParameters("ArtObject_LineMode", style);
        EXPECT_EQ(item->getParameters("ArtObject_LineMode").toInt(), style);
        EXPECT_EQ(item->penStyleFor("bd1"), styles[style]) << "style " << style;
    }

    // Each label text goes to a text element of the template: point 1 to DET0, point 2 to DET1.
    // Setting a text also shows the element, and an empty text hides it again.
    item->setParameters("ArtObj_Point1", "A");
    item->setParameters("ArtObj_Point2", "B");
    EXPECT_EQ(item->getParameters("ArtObj_Point1").toString(), "A");
    auto *first = item->templateCenter()->findElement("DET0");
    EXPECT_TRUE(first->property("Visible").toBool());
    EXPECT_EQ(first->property("Text").toString(), "A");
    EXPECT_EQ(item->templateCenter()->findElement("DET1")->property("Text").toString(), "B");
    item->setParameters("ArtObj_Point2", "");
    EXPECT_FALSE(item->templateCenter()->findElement("DET1")->property("Visible").toBool());

    // An end handle moved through the parameters: the other end stays.
    item->setParameters("DEP1", QPointF(150, 80));
    EXPECT_TRUE(nearPoint(end(item.get(), "DEP1"), { 150, 80 }));
    EXPECT_TRUE(nearPoint(end(item.get(), "DEP0"), { 0, 0 }));
    EXPECT_NEAR(item->boundingBox().right(), 150, 1e-3);
}

// The record carries style without geometry. The line mode key sets the segment's style, and the
// colour name and the whole number for the width must be understood as well.
TEST(BasicSegmentItem, ReadsTheShapeToolsSegmentRecord)
{
    auto item = makeSegment();
    QJsonObject record { { "LineColor", "#ff0000" }, { "ArtObj_Width", 8 },
        { "ArtObject_LineMode", 2 } };
    item->fromJSONObj(record);
    EXPECT_EQ(item->colour("LineColor").value<QColor>(), QColor(Qt::red));
    EXPECT_FLOAT_EQ(item->getParameters("Width").toFloat(), 8.0f);
    EXPECT_EQ(item->style(), 2);
    EXPECT_EQ(item->penStyleFor("bd1"), Qt::DashLine);
}

// Sends a line with labels, one arrowhead, dash style and a partly transparent colour through JSON
// and back. The style is written under ArtObj_Style, although the parameter that sets it is
// ArtObject_LineMode.
TEST(BasicSegmentItem, JsonRoundTripsTheLine)
{
    auto item = drawnSegment({ 30, 40 }, { 230, 90 });
    item->setParameters("ArtObj_Point1", "P");
    item->setParameters("ArtObj_Point2", "Q");
    item->setParameters("ArtObject_LineMode", 3);
    item->setParameters("LineColor", "200,1,2,3");
    item->setParameters("Width", 5);
    QJsonObject json;
    item->toJSONObj(json);
    // Copied before the JSON is read, so that the last comparison is against what was first
    // written, whatever reading does to the object.
    const QJsonObject written = json;
    EXPECT_EQ(json.value("ArtObj_Point1").toString(), "P");
    EXPECT_EQ(json.value("ArtObj_ArrowType").toString(), "1");
    EXPECT_EQ(json.value("ArtObj_Style").toString(), "3");
    EXPECT_EQ(json.value("LineColor").toString(), "200,1,2,3");
    EXPECT_EQ(json.value("ArtObj_Width").toString(), "5");

    // Read into a plain line: the arrow type comes from the JSON.
    auto copy = makeSegment(kArrow, 0);
    copy->fromJSONObj(json);
    EXPECT_EQ(copy->arrowType(), 1);
    EXPECT_EQ(copy->style(), 3);
    EXPECT_EQ(copy->getParameters("ArtObj_Point2").toString(), "Q");
    EXPECT_EQ(copy->colour("LineColor").value<QColor>().rgba(), QColor(1, 2, 3, 200).rgba());
    EXPECT_FLOAT_EQ(copy->getParameters("Width").toFloat(), 5.0f);
    EXPECT_TRUE(nearPoint(end(copy.get(), "DEP0"), end(item.get(), "DEP0")))
        << ::testing::PrintToString(end(copy.get(), "DEP0"));
    EXPECT_TRUE(nearPoint(end(copy.get(), "DEP1"), end(item.get(), "DEP1")))
        << ::testing::PrintToString(end(copy.get(), "DEP1"));
    EXPECT_TRUE(nearRect(copy->boundingBox(), item->boundingBox()));
    // Two elements for the line and three for the head: the arrow type read from the JSON has
    // reached the drawn path and not just the number.
    EXPECT_EQ(outline(copy.get()).elementCount(), 5);

    QJsonObject again;
    copy->toJSONObj(again);
    // Compared as text so that a failure prints both documents.
    EXPECT_EQ(
        QJsonDocument(again).toJson().toStdString(), QJsonDocument(written).toJson().toStdString());
}

// Uses arrow type 2 so that a clone falling back to no head or one head is noticed: 2 + 3 * 2 = 8
// elements in the outline.
TEST(BasicSegmentItem, CloneKeepsLabelsArrowStyleAndColour)
{
    auto item = drawnSegment({ 10, 10 }, { 110, 60 }, kArrow, 2);
    item->setParameters("ArtObj_Point1", "A");
    item->setParameters("ArtObject_LineMode", 4);
    item->setParameters("LineColor", "255,9,8,7");
    std::unique_ptr<VxBasicSegmentItem> copy(item->clone());
    EXPECT_STREQ(copy->metaObject()->className(), "VxBasicSegmentItem");
    EXPECT_EQ(copy->arrowType(), 2);
    EXPECT_EQ(copy->style(), 4);
    EXPECT_EQ(copy->firstEndLabel(), "A");
    EXPECT_EQ(copy->colour("LineColor").value<QColor>(), QColor(9, 8, 7));
    EXPECT_TRUE(nearPoint(end(copy.get(), "DEP0"), { 10, 10 }));
    EXPECT_TRUE(nearPoint(end(copy.get(), "DEP1"), { 110, 60 }));
    EXPECT_EQ(outline(copy.get()).elementCount(), 8);
    EXPECT_FALSE(copy->isScaleEqual());
}

// Arrow type 0 keeps the picture at exactly 200 by 100, as barbs could widen the box. The middle
// pixel lies on the diagonal; at column 150 the line runs at row 75, so row 20 must be clear.
TEST(BasicSegmentItem, RendersTheLineInItsColour)
{
    auto item = drawnSegment({ 0, 0 }, { 200, 100 }, kArrow, 0);
    item->setParameters("LineColor", "255,0,0,255");
    item->setParameters("Width", 4);
    std::unique_ptr<QPixmap> picture(item->renderToPixmap());
    ASSERT_EQ(picture->size(), QSize(200, 100));
    const QImage image = picture->toImage();
    EXPECT_EQ(image.pixelColor(100, 50), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(150, 20).alpha(), 0);
}

// An end can be grabbed a few units away from its point: (298, 203) is about 3.6 off the end and
// (103, 99) about 3.2. The middle of the line belongs to neither end and gives an empty name.
TEST(BasicSegmentItem, SelectedLineIsReshapedByItsEndHandles)
{
    auto item = drawnSegment({ 100, 100 }, { 300, 200 }, kLine, 0);
    item->setParameters("State", 1);
    EXPECT_EQ(item->getParameters("State").toInt(), 1);
    EXPECT_EQ(item->adjustPointAt({ 298, 203 }), "DEP1");
    EXPECT_EQ(item->adjustPointAt({ 103, 99 }), "DEP0");
    EXPECT_EQ(item->adjustPointAt({ 200, 150 }), "");

    // Moves one end and leaves the other, so the box now spans from (100, 100) to (320, 260).
    item->updateAdjustPoint("DEP1", QPointF(320, 260));
    EXPECT_TRUE(nearPoint(end(item.get(), "DEP1"), { 320, 260 }));
    EXPECT_TRUE(nearPoint(end(item.get(), "DEP0"), { 100, 100 }));
    EXPECT_TRUE(nearRect(item->boundingBox(), QRectF(100, 100, 220, 160)))
        << ::testing::PrintToString(item->boundingBox());

    // Turned a quarter about its box centre (the flat box is 2 high: (100, 101)), its ends are
    // dragged in scene coordinates.
    auto turned = drawnSegment({ 0, 100 }, { 200, 100 }, kLine, 0);
    turned->rotateBy(turned->boundingBox().center(), 3.1415926f / 2);
    const QPointF bottom = turned->getParameters("DEP1").toPointF();
    // The end at (200, 100) lies 100 right of and 1 above the centre (100, 101). A quarter turn
    // makes that 1 right and 100 below, which is (101, 201).
    EXPECT_TRUE(nearPoint(bottom, { 101, 200 + 1 }, 1e-2)) << ::testing::PrintToString(bottom);
    // The line now stands at x = 101, so a point 5 beside it hits, while (150, 100), which lay on
    // the line before the turn, no longer does.
    EXPECT_TRUE(turned->containsPoint({ 106, 150 }, {}));
    EXPECT_FALSE(turned->containsPoint({ 150, 100 }, {}));
    turned->updateAdjustPoint("DEP1", QPointF(101, 250));
    EXPECT_TRUE(nearPoint(turned->getParameters("DEP1").toPointF(), { 101, 250 }, 1e-2))
        << ::testing::PrintToString(turned->getParameters("DEP1").toPointF());
    // The other end must not drift when the box changes under a rotation: it stays at (101, 1),
    // where the turn had put it.
    EXPECT_TRUE(nearPoint(turned->getParameters("DEP0").toPointF(), { 101, 1 }, 1e-2))
        << ::testing::PrintToString(turned->getParameters("DEP0").toPointF());
}

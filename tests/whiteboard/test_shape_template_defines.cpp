// The defines of a template's logic: creation by type, parameters, one evaluation pass in
// document order, the values of each kind, and malformed defines that keep their values.
#include "whiteboard/TemplateTestCenter.h"
#include "whiteboard/shapes/VxSVGDefineBool.h"
#include "whiteboard/shapes/VxSVGDefineCircle.h"
#include "whiteboard/shapes/VxSVGDefineCustomizePoint.h"
#include "whiteboard/shapes/VxSVGDefineDis.h"
#include "whiteboard/shapes/VxSVGDefineLine.h"
#include "whiteboard/shapes/VxSVGDefineMatrix.h"
#include "whiteboard/shapes/VxSVGDefinePoint.h"
#include "whiteboard/shapes/VxSVGDefineText.h"
#include "whiteboard/shapes/VxSVGReferences.h"

#include <QCoreApplication>
#include <QSize>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The id must name an element that exists, because the looked-up pointer is used at once without a
// null check. An absent "start" key would read as (0, 0), the default of an empty QVariant, so an
// expectation of (0, 0) cannot tell a missing key from a real origin.
QPointF lineStart(const TemplateTestCenter &t, const QString &id)
{
    return t[id]->property("Line").toMap().value("start").toPointF();
}

// The counterpart of lineStart, under the same precondition. Both ends come from one "Line" map,
// so the two helpers show the same state as long as no pass or setter runs between them.
QPointF lineEnd(const TemplateTestCenter &t, const QString &id)
{
    return t[id]->property("Line").toMap().value("end").toPointF();
}

// The value is a float, so expectations carry the f suffix and compare exactly. That works where
// the result is representable, such as 70 or 7.5; any other expected value has to be written as
// the exact float.
float distance(const TemplateTestCenter &t, const QString &id)
{
    return t.as<VxSVGDefineDis>(id)->value();
}

// The cast gives null for an id that names a part such as a path instead of a define, so callers
// must pass define ids.
bool flag(const TemplateTestCenter &t, const QString &id)
{
    return qobject_cast<VxSVGDefineElement *>(t[id])->isSatisfied();
}

} // namespace

TEST(ShapeTemplateDefines, CreationByType)
{
    // D1 to D8 have known types and no method, and are created all the same. D9 differs from D2 by
    // its capital letter alone, so the type is matched case-sensitively. D10 has an unknown type
    // and D11 has none, while "build" and "whatever" are not define tags.
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L1,1'/><logic>"
        "<define id='D1' type='line'/><define id='D2' type='point'/><define id='D3' type='dis'/>"
        "<define id='D4' type='bool'/><define id='D5' type='circle'/>"
        "<define id='D6' type='matrix'/><define id='D7' type='text'/>"
        "<define id='D8' type='customizePoint'/><define id='D9' type='Point'/>"
        "<define id='D10' type='spline'/><define id='D11'/>"
        "<build id='bd1' process='SAME_A'/><whatever id='D12'/>"
        "</logic>");
    const char *const classes[] = { "VxSVGDefineLine", "VxSVGDefinePoint", "VxSVGDefineDis",
        "VxSVGDefineBool", "VxSVGDefineCircle", "VxSVGDefineMatrix", "VxSVGDefineText",
        "VxSVGDefineCustomizePoint" };
    // The count is asserted, not expected, because the loop below indexes eight entries and would
    // read past the end of a shorter list.
    ASSERT_EQ(t.center->defines().size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // The list keeps document order, which is what lets classes[i] pair with the id D(i+1).
        EXPECT_STREQ(t.center->defines()[i]->metaObject()->className(), classes[i]);
        EXPECT_EQ(t.center->defines()[i]->id(), QString("D%1").arg(i + 1));
    }
    // Unknown types are skipped: later references to their ids find nothing.
    EXPECT_EQ(t["D9"], nullptr);
    // "spline" is an unknown type and D11 has no type attribute at all; both end the same way as
    // the misspelt D9.
    EXPECT_EQ(t["D10"], nullptr);
    EXPECT_EQ(t["D11"], nullptr);
}

// The worked example: one pass in document order gives the trapezoid's values.
TEST(ShapeTemplateDefines, TrapezoidValues)
{
    const auto t = TemplateTestCenter::fromDocument("VxBasicTrapezoidItem");
    ASSERT_EQ(t.center->parts().size(), 1u);
    ASSERT_EQ(t.center->defines().size(), 9u);
    ASSERT_EQ(t.center->editors().size(), 1u);
    EXPECT_EQ(t.center->editors()[0], t["DEP0"]);
    // The lambda captures t by reference and reads the current values on every call, so one set of
    // expectations serves at creation and after later passes.
    auto check = [&] {
        EXPECT_EQ(t.point("DEP0"), QPointF(60, -60));
        EXPECT_EQ(t.point("DEP1"), QPointF(0, -60));
        EXPECT_EQ(t.point("DEP2"), QPointF(120, 60));
        EXPECT_EQ(t.point("DEP3"), QPointF(0, 60));
        // Both lines run along the vertical axis x = 0 from the top edge to the bottom edge, and
        // the two distances below are the half widths measured from it.
        for (const char *line : { "DEL1", "DEL2" }) {
            EXPECT_EQ(lineStart(t, line), QPointF(0, -60));
            EXPECT_EQ(lineEnd(t, line), QPointF(0, 60));
        }
        // DEP0 at (60, -60) lies 60 from the axis and DEP2 at (120, 60) lies 120 from it. The flag
        // holds because 60 does not exceed 120 and DEP0 is still on its original side.
        EXPECT_EQ(distance(t, "DED1"), 60.0f);
        EXPECT_EQ(distance(t, "DED2"), 120.0f);
        EXPECT_TRUE(flag(t, "DEB1"));
    };
    check(); // at creation
    // Repeated passes without a change in between must leave the values alone; a define that
    // accumulated on its own result would drift here.
    t.center->evaluateElements();
    check();
    t.center->evaluateElements();
    check();

    // The handle's drag as its editor says: DEP0 right by 10, A:0 left by 10.
    translateAction(t.center.get(), { "DEP0" }, QPointF(10, 0));
    // The two moves are opposite, so the top edge stays symmetric about x = 0: its ends go from
    // -60 and 60 to -70 and 70.
    translateAction(t.center.get(), { "A:0" }, QPointF(-10, 0));
    t.center->evaluateElements();
    // The pass recomputes DEP0 from its reference. It can stay at 70 only if the translation was
    // also written to the point it refers to; otherwise the pass would bring back 60.
    EXPECT_EQ(t.point("DEP0"), QPointF(70, -60));
    EXPECT_EQ(t.points("A")[0], QPointF(-70, -60));
    EXPECT_EQ(distance(t, "DED1"), 70.0f);
    EXPECT_TRUE(flag(t, "DEB1"));

    // Wider than the bottom edge, or across the axis: the flag no longer holds.
    auto topEdge = [&](double halfWidth) {
        // The reference points are set directly, without going through the handle, and the values
        // are then brought up to date by a pass. A negative half width swaps the ends: for -10,
        // A:0 goes to x = 10 and A:1 to x = -10.
        setReferencePoint(t.center.get(), "A:0", QPointF(-halfWidth, -60));
        setReferencePoint(t.center.get(), "A:1", QPointF(halfWidth, -60));
        t.center->evaluateElements();
    };
    // The half width 130 is above the bottom's 120, so the range fails while the side is still
    // right.
    topEdge(130);
    EXPECT_EQ(distance(t, "DED1"), 130.0f);
    EXPECT_FALSE(flag(t, "DEB1"));
    // The distance carries no sign: 10 to the left of the axis still reads as 10 and is within the
    // range. The flag drops because of the changed side, not because of the value.
    topEdge(-10);
    EXPECT_EQ(distance(t, "DED1"), 10.0f);
    EXPECT_FALSE(flag(t, "DEB1"));
    // The upper bound is inclusive: 120 against 120 passes. Returning to the original side is also
    // enough to make the flag hold again, without any reset.
    topEdge(120);
    EXPECT_TRUE(flag(t, "DEB1"));
}

// One pass, in document order: a define that names a later one is a pass behind it.
TEST(ShapeTemplateDefines, OnePassInDocumentOrder)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L10,0'/><logic>"
        "<define id='EARLY' type='point' method='oneOf' para1='LATE'/>"
        "<define id='LATE' type='point' method='oneOf' para1='A:1'/>"
        "<define id='AFTER' type='point' method='middle' para1='A:0' para2='LATE'/>"
        "</logic>");
    // At creation LATE did not exist yet.
    EXPECT_EQ(t.point("EARLY"), QPointF(0, 0));
    // LATE precedes AFTER in the document, so AFTER could already use it at creation: the middle
    // of (0, 0) and (10, 0) is (5, 0).
    EXPECT_EQ(t.point("LATE"), QPointF(10, 0));
    EXPECT_EQ(t.point("AFTER"), QPointF(5, 0));
    // The second pass finds the LATE that creation left behind, so EARLY catches up now.
    t.center->evaluateElements();
    EXPECT_EQ(t.point("EARLY"), QPointF(10, 0));

    setReferencePoint(t.center.get(), "A:1", QPointF(20, 0));
    t.center->evaluateElements();
    EXPECT_EQ(t.point("LATE"), QPointF(20, 0));
    // AFTER sees the new LATE within the same pass: the middle of (0, 0) and (20, 0).
    EXPECT_EQ(t.point("AFTER"), QPointF(10, 0));
    EXPECT_EQ(t.point("EARLY"), QPointF(10, 0)); // what LATE had after the previous pass
    t.center->evaluateElements();
    EXPECT_EQ(t.point("EARLY"), QPointF(20, 0));
}

TEST(ShapeTemplateDefines, SetParaChangesTheParameterButNotYetTheValue)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L10,0 L20,20'/><logic>"
        "<define id='DEP5' type='point' method='null' para1='4' para2='4'/>"
        "<define id='D' type='bool' method='inSegment' para1='A:0' para2='A:1' para3='A:2'/>"
        "<define id='M' type='point' method='middle' para1='A:0' para2='A:1'/>"
        "</logic>");
    auto *d = qobject_cast<VxSVGDefineElement *>(t["D"]);
    ASSERT_EQ(d->parameters().size(), 3); // satisfyRange's optional ones are not inSegment's
    auto *m = qobject_cast<VxSVGDefineElement *>(t["M"]);
    EXPECT_EQ(m->parameters(), (QStringList { "A:0", "A:1" }));
    // Parameter names count from 1, so "Para2" replaces the second entry, index 1. The new
    // reference is stored at once, but the point stays at (5, 0) until the next pass.
    m->setPara("Para2", "DEP5");
    EXPECT_EQ(m->parameters(), (QStringList { "A:0", "DEP5" }));
    EXPECT_EQ(t.point("M"), QPointF(5, 0));
    t.center->evaluateElements();
    // DEP5 is the constant point (4, 4), so the middle from A:0 at (0, 0) becomes (2, 2).
    EXPECT_EQ(t.point("M"), QPointF(2, 2));
    // Outside the list, not "Para" (case-sensitive) or not a number: nothing changes.
    for (const char *name :
        { "Para0", "Para3", "Para-1", "para1", "ParaX", "Para", "Para99999999999" })
        m->setPara(name, "A:2");
    // None of the rejected names may overwrite an entry or extend the list. "Para3" is the near
    // miss: it is one past the end of a two-entry list and is not appended. The last name holds a
    // number too large for a 32-bit int.
    EXPECT_EQ(m->parameters(), (QStringList { "A:0", "DEP5" }));
    EXPECT_EQ(m->method(), "middle");
}

TEST(ShapeTemplateDefines, VisibleAndIdProperties)
{
    const auto t = TemplateTestCenter::fromBody(
        "<logic><define id='P' type='point' method='null' para1='1' para2='2'/></logic>");
    VxSVGElement *p = t["P"];
    EXPECT_EQ(p->property("Visible"), QVariant(true));
    p->setProperty("Visible", false);
    EXPECT_EQ(p->property("Visible"), QVariant(false));
    EXPECT_EQ(p->property("ID"), QVariant("P"));
    // An unknown property name gives an invalid QVariant, which callers can tell apart from a
    // property whose value happens to be zero or false.
    EXPECT_FALSE(p->property("Colour").isValid());
    auto *define = qobject_cast<VxSVGDefineElement *>(p);
    // A plain point define sets no condition, so it counts as satisfied. Its constrain gives (0,
    // 0) for this handle and target, so the result must not be taken as a usable position.
    EXPECT_TRUE(define->isSatisfied());
    EXPECT_EQ(define->constrain(QPointF(1, 1), QPointF(2, 2)), QPointF(0, 0));
}

// The point methods, each on a small template.
TEST(ShapeTemplateDefines, PointMethods)
{
    // The path is a square of side 10 and the circle of radius 10 is centred on its corner A:0. H
    // runs along y = 0 to the right, V along x = 10 downwards, H2 along y = 10 to the right, and R
    // along y = 10 to the left.
    const QString parts
        = "<path id='A' d='M0,0 L10,0 L10,10 L0,10'/>"
          "<circle id='C' cx='0' cy='0' r='10'/><logic>"
          "<define id='H' type='line' method='lineWithTwoPt' para1='A:0' para2='A:1'/>"
          "<define id='V' type='line' method='lineWithTwoPt' para1='A:1' para2='A:2'/>"
          "<define id='H2' type='line' method='lineWithTwoPt' para1='A:3' para2='A:2'/>"
          "<define id='R' type='line' method='lineWithTwoPt' para1='A:2' para2='A:3'/>"
          "<define id='D5' type='dis' method='rateOfDis' para1='X' para2='1'/>";
    // Some values traced: "ptAccordBaseDistance" measures 4 from A:0 towards A:1 and gives x = 4,
    // while "ptAccordDesDistance" measures on from A:1 and gives 10 + 4 = 14. "rotate" turns A:1
    // about A:0; (10, 0) by 90 goes to (0, -10), which is counter-clockwise on screen since y
    // points down.
    const struct
    {
        const char *define;
        QPointF point;
    } cases[] = {
        { "method='null' para1='3.5' para2='-2'", { 3.5, -2 } },
        { "method='oneOf' para1='A:2'", { 10, 10 } },
        { "method='oneOf' para1='C'", { 0, 0 } },
        { "method='middle' para1='A:0' para2='A:2'", { 5, 5 } },
        { "method='getCenter' para1='C'", { 0, 0 } },
        { "method='onCircle' para1='C' para2='0'", { 10, 0 } },
        { "method='interWithTwoLine' para1='H' para2='V'", { 10, 0 } },
        { "method='interWithTwoArrow' para1='V' para2='H2'", { 10, 10 } },
        // The ray from (10,10) towards (0,10) leaves the circle of radius 10 at (0,10).
        { "method='interWithArrowAndCircle' para1='R' para2='C' para3='near'", { 0, 10 } },
        { "method='ptAccordBaseDistance' para1='A:0' para2='A:1' para3='4'", { 4, 0 } },
        { "method='ptAccordDesDistance' para1='A:0' para2='A:1' para3='4'", { 14, 0 } },
        { "method='rotate' para1='A:0' para2='A:1' para3='90'", { 0, -10 } },
        { "method='angleMidPoint' para1='A:0' para2='A:1' para3='A:2' para4='1,1'", { 20, 10 } },
    };
    // A fresh template per case means that P is checked as computed at creation, with no pass run
    // and nothing left over from the case before.
    for (const auto &k : cases) {
        const auto t = TemplateTestCenter::fromBody(
            parts + QString("<define id='P' type='point' %1/></logic>").arg(k.define));
        // Coordinates are compared with a tolerance because the rotations and circle points go
        // through trigonometry and need not come out exact.
        EXPECT_NEAR(t.point("P").x(), k.point.x(), 1e-4) << k.define;
        EXPECT_NEAR(t.point("P").y(), k.point.y(), 1e-4) << k.define;
    }
    // "onCircle" turns its angle into degrees with 3.14: a quarter turn is 1.57, not pi/2.
    const auto quarter = TemplateTestCenter::fromBody(
        parts + "<define id='P' type='point' method='onCircle' para1='C' para2='1.57'/></logic>");
    // 1.57 * 180 / 3.14 is 90 degrees, so the point is (0, 10). A positive angle therefore moves
    // from (10, 0) towards positive y, downwards on screen.
    EXPECT_NEAR(quarter.point("P").x(), 0, 1e-5);
    EXPECT_NEAR(quarter.point("P").y(), 10, 1e-5);
}

// No solution, a missing element, too few parameters: the point keeps its value.
TEST(ShapeTemplateDefines, PointsWithoutSolutionKeepTheirValue)
{
    const QString parts
        = "<path id='A' d='M0,0 L10,0 L10,10 L0,10'/>"
          "<circle id='C' cx='0' cy='0' r='1'/><logic>"
          "<define id='H' type='line' method='lineWithTwoPt' para1='A:0' para2='A:1'/>"
          "<define id='H2' type='line' method='lineWithTwoPt' para1='A:3' para2='A:2'/>"
          "<define id='P' type='point' method='null' para1='7' para2='7'/>";
    // Some reasons for failure: H starts at the centre of the circle of radius 1, so its ray
    // leaves the circle once and has no "far" point, while H2 at y = 10 passes it by. A:17 is
    // beyond the path's four points, "P" is a point where a distance is needed, and
    // "angleMidPoint" needs two numbers in para4.
    const char *const defines[] = {
        "method='interWithTwoLine' para1='H' para2='H2'", // parallel
        "method='interWithTwoArrow' para1='H' para2='H'", // the same line
        "method='interWithArrowAndCircle' para1='H2' para2='C' para3='near'", // misses
        "method='interWithArrowAndCircle' para1='H' para2='C' para3='far'", // no far point
        "method='interLeftRightWithLineAndCircle' para1='H' para2='C' para3='up'",
        "method='oneOf' para1='A:17'",
        "method='oneOf' para1='Nothing'",
        "method='oneOf'",
        "method='middle' para1='A:0'",
        "method='getCenter' para1='A'",
        "method='onCircle' para1='H' para2='1'",
        "method='ptAccordBaseDistance' para1='A:0'"
        " para2='A:0' para3='3'",
        "method='ptAccordDesDistance' para1='A:0' para2='A:1'"
        " para3='P'",
        "method='rotate' para1='A:9' para2='A:0' para3='90'",
        "method='angleMidPoint' para1='A:0' para2='A:1' para3='A:2' para4='1'",
        "method='angleMidPoint' para1='A:0' para2='A:0' para3='A:0' para4='1,1'",
        "method='somethingElse' para1='A:0'",
    };
    for (const char *define : defines) {
        const auto t = TemplateTestCenter::fromBody(
            parts + QString("<define id='Q' type='point' %1/></logic>").arg(define));
        auto *q = t["Q"];
        // A define whose method finds no value is still created, so later references to its id
        // resolve.
        ASSERT_NE(q, nullptr) << define;
        // The marker (-3, -3) differs from the default (0, 0), so a pass that reset the point
        // instead of leaving it alone would be caught. The property sets it without touching the
        // references.
        q->setProperty("Point", QPointF(-3, -3));
        t.center->evaluateElements();
        EXPECT_EQ(t.point("Q"), QPointF(-3, -3)) << define;
    }
}

TEST(ShapeTemplateDefines, PointWritesItselfBack)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L10,0'/><circle id='C' cx='1' cy='1' r='2'/><logic>"
        "<define id='P' type='point' method='oneOf' para1='A:1'/>"
        "<define id='G' type='point' method='getCenter' para1='C'/>"
        "<define id='N' type='point' method='oneOf' para1='C'/>"
        "<define id='BAD' type='point' method='oneOf' para1='A:7'/>"
        "</logic>");
    // The translation reaches the referenced path point at once, without a pass: 10 + 5 = 15 in
    // both places.
    t["P"]->translate(QPointF(5, 0));
    EXPECT_EQ(t.point("P"), QPointF(15, 0));
    EXPECT_EQ(t.points("A")[1], QPointF(15, 0));
    // setPara with "Point" writes back to the reference, here the circle's centre, whereas
    // setProperty with the same name does not, as the last step of the test shows. Choosing the
    // wrong one loses the change at the next pass.
    t["G"]->setPara("Point", QPointF(4, 4));
    EXPECT_EQ(t.point("C"), QPointF(4, 4));
    // "oneOf" a circle writes nothing back; an index outside the list neither.
    t["N"]->translate(QPointF(1, 1));
    EXPECT_EQ(t.point("C"), QPointF(4, 4));
    t["BAD"]->translate(QPointF(1, 1));
    EXPECT_EQ(t.points("A"), (QVector<QPointF> { { 0, 0 }, { 15, 0 } }));
    // A "Point" property sets without writing back.
    t["P"]->setProperty("Point", QPointF(0, 9));
    // P now reads (0, 9) while A:1 keeps 15. The two stay apart until a pass, which would compute
    // P from A:1 again.
    EXPECT_EQ(t.points("A")[1], QPointF(15, 0));
}

TEST(ShapeTemplateDefines, AngleMidPointOnlyThroughItsSetter)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L10,0 L10,10 L0,40'/><logic>"
        "<define id='P' type='point' method='angleMidPoint' para1='A:0' para2='A:1' para3='A:2'"
        " para4='0,0'/></logic>");
    // The value was computed at creation; from here on a pass leaves it as it is, even after one
    // of its references has moved.
    EXPECT_EQ(t.point("P"), QPointF(20, 10));
    setReferencePoint(t.center.get(), "A:2", QPointF(10, -10));
    t.center->evaluateElements();
    EXPECT_EQ(t.point("P"), QPointF(20, 10));
    // The setter takes all four parameters in one map and computes the point straight away, so no
    // pass follows before the check.
    t["P"]->setPara("changeAngleMidPoint",
        QVariantMap {
            { "para1", "A:0" }, { "para2", "A:3" }, { "para3", "A:3" }, { "para4", "1,2" } });
    EXPECT_EQ(t.point("P"), QPointF(0, 20));
    // A map without para2 to para4 is incomplete, and the earlier result survives.
    t["P"]->setPara("changeAngleMidPoint", QVariantMap { { "para1", "A:0" } });
    EXPECT_EQ(t.point("P"), QPointF(0, 20));
}

TEST(ShapeTemplateDefines, LinesAndTheirConstraint)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M10,10 L0,0 L40,0'/><logic>"
        "<define id='L' type='line' method='lineWithTwoPt' para1='A:1' para2='A:2'/>"
        "<define id='P' type='line' method='lineWithPointAndDirection' para1='A:0' para2='L'/>"
        "<define id='S' type='line' method='lineWithTwoPt' para1='A:1' para2='A:0'/>"
        "</logic>");
    // The line starts at the given point A:0 and takes its direction from L. Its length is not
    // copied: it spans 20, from x = 10 to x = 30, while L spans 40.
    EXPECT_EQ(lineStart(t, "P"), QPointF(10, 10));
    EXPECT_EQ(lineEnd(t, "P"), QPointF(30, 10));
    // Dragging along a horizontal line keeps the handle's height.
    auto *line = t.as<VxSVGDefineLine>("L");
    // The first argument is the handle's position and the second the target: x = 9 comes from the
    // target and y = 5 from the handle. The line's own height, 0, plays no part.
    EXPECT_EQ(line->constrain(QPointF(5, 5), QPointF(9, 20)), QPointF(9, 5));
    // Along the diagonal S, the target's foot on the parallel through the handle.
    const QPointF foot = t.as<VxSVGDefineLine>("S")->constrain(QPointF(0, 10), QPointF(20, 10));
    // S has the direction (1, 1), so the parallel through (0, 10) is (s, 10 + s). Projecting the
    // offset (20, 0) gives s = (20 + 0) / 2 = 10, hence (10, 20).
    EXPECT_NEAR(foot.x(), 10, 1e-9);
    EXPECT_NEAR(foot.y(), 20, 1e-9);
    line->translate(QPointF(1, 2));
    EXPECT_EQ(lineStart(t, "L"), QPointF(1, 2));
    EXPECT_EQ(lineEnd(t, "L"), QPointF(41, 2));
    // "index" counts from 0, so 1 addresses the end of the line and 2 is outside and ignored. The
    // start keeps (1, 2) from the translation.
    line->setProperty("PointIndex", QVariantMap { { "index", 1 }, { "value1", QPointF(3, 3) } });
    line->setProperty("PointIndex", QVariantMap { { "index", 2 }, { "value1", QPointF(9, 9) } });
    EXPECT_EQ(lineStart(t, "L"), QPointF(1, 2));
    EXPECT_EQ(lineEnd(t, "L"), QPointF(3, 3));
}

TEST(ShapeTemplateDefines, Distances)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,-60 L0,60 L70,-60 L120,60 L0,0 L0,-10'/>"
        "<circle id='C' cx='0' cy='0' r='7.5'/><logic>"
        "<define id='L' type='line' method='lineWithTwoPt' para1='A:0' para2='A:1'/>"
        "<define id='D1' type='dis' method='vertDis' para1='A:2' para2='L'/>"
        "<define id='D2' type='dis' method='vertDis' para1='A:3' para2='L'/>"
        "<define id='T' type='dis' method='twoPoint' para1='A:0' para2='A:2'/>"
        "<define id='R' type='dis' method='getRadius' para1='C'/>"
        "<define id='MX' type='dis' method='max' para1='D1' para2='D2'/>"
        "<define id='MN' type='dis' method='min' para1='D1' para2='D2'/>"
        "<define id='K' type='dis' method='rateOfDis' para1='D1' para2='0.5'/>"
        "<define id='ANG' type='dis' method='angleOfLine' para1='A:5' para2='A:4' para3='0'/>"
        "<define id='Z' type='dis' method='vertDis' para1='A:2' para2='A'/>"
        "</logic>");
    // L is the vertical x = 0, so the perpendicular distances are simply the x values of A:2 and
    // A:3, 70 and 120. The later defines build on these two: K is 70 * 0.5 = 35.
    EXPECT_EQ(distance(t, "D1"), 70.0f);
    EXPECT_EQ(distance(t, "D2"), 120.0f);
    EXPECT_EQ(distance(t, "T"), 0.0f); // only the direction at creation
    EXPECT_EQ(distance(t, "R"), 7.5f);
    EXPECT_EQ(distance(t, "MX"), 120.0f);
    EXPECT_EQ(distance(t, "MN"), 70.0f);
    EXPECT_EQ(distance(t, "K"), 35.0f);
    // The angle is in radians: a quarter turn, pi/2 rounded to a float.
    EXPECT_EQ(distance(t, "ANG"), 1.5707964f);
    EXPECT_EQ(distance(t, "Z"), 0.0f); // "A" is no line
    t.center->evaluateElements();
    // The first pass supplies the length, from (0, -60) to (70, -60). Code that reads a "twoPoint"
    // distance right after creation gets 0.
    EXPECT_EQ(distance(t, "T"), 70.0f);
    EXPECT_TRUE(flag(t, "T"));
    EXPECT_TRUE(flag(t, "D1"));

    // Pulling the point through P1 fails the direction test of "twoPoint".
    setReferencePoint(t.center.get(), "A:2", QPointF(-70, -60));
    t.center->evaluateElements();
    // The point is now as far to the left as it was to the right, so the length alone would not
    // show the difference; the direction remembered from creation does.
    EXPECT_FALSE(flag(t, "T"));
    // ... and crossing the line that of "vertDis", until "Side" takes the new side.
    EXPECT_EQ(distance(t, "D1"), 70.0f);
    EXPECT_FALSE(flag(t, "D1"));
    // "Side" ignores the need for a value and accepts an empty one. It makes the point's present
    // side the expected one, and the flag changes without a pass.
    t["D1"]->setPara("Side", QVariant());
    EXPECT_TRUE(flag(t, "D1"));
    // "Init" does the same for "twoPoint", with the present direction as the new reference.
    t["T"]->setPara("Init", QVariant());
    EXPECT_TRUE(flag(t, "T"));

    // Assigning a value to a radius distance sets the circle's radius as well.
    t["R"]->assignFrom(t["D2"]);
    // D2 holds 120, and the circle must follow; otherwise the next pass would read the old radius
    // of 7.5 back into R.
    EXPECT_EQ(distance(t, "R"), 120.0f);
    EXPECT_EQ(t["C"]->property("Radius").toFloat(), 120.0f);
    // A line has no distance to give, so the assignment is ignored and R keeps 120.
    t["R"]->assignFrom(t["L"]);
    EXPECT_EQ(distance(t, "R"), 120.0f);
}

TEST(ShapeTemplateDefines, Flags)
{
    // The distances to the vertical L are 70, 130 and 3, and HIGH is 70 * 1.7142857, about 120.
    const QString parts
        = "<path id='A' d='M0,-60 L0,60 L70,-60 L130,-60 L-70,-60 L3,-60'/><logic>"
          "<define id='L' type='line' method='lineWithTwoPt' para1='A:0' para2='A:1'/>"
          "<define id='D70' type='dis' method='vertDis' para1='A:2' para2='L'/>"
          "<define id='D130' type='dis' method='vertDis' para1='A:3' para2='L'/>"
          "<define id='D3' type='dis' method='vertDis' para1='A:5' para2='L'/>"
          "<define id='HIGH' type='dis' method='rateOfDis' para1='D70' para2='1.7142857'/>";
    // Bounds may be plain numbers or the id of a distance, and both ends are inclusive: 70 passes
    // 70 to 70 but fails 0 to 69.9. The value 3 fails 0 to 10 once para5 raises the lower bound to
    // 5, and passes 0 to 2 once para6 raises the upper bound to 3. "inSegment" excludes the end
    // point itself, and a segment of no width holds nothing.
    const struct
    {
        const char *define;
        bool flag;
    } cases[] = {
        { "method='satisfyRange' para1='D70' para2='0' para3='HIGH'", true },
        { "method='satisfyRange' para1='D130' para2='0' para3='HIGH'", false },
        { "method='satisfyRange' para1='D70' para2='70' para3='70'", true },
        { "method='satisfyRange' para1='D70' para2='0' para3='69.9'", false },
        { "method='satisfyRange' para1='D3' para2='0' para3='10' para5='5'", false },
        { "method='satisfyRange' para1='D3' para2='0' para3='2' para6='1'", true },
        { "method='inSegment' para1='A:0' para2='A:2' para3='A:5'", true },
        { "method='inSegment' para1='A:0' para2='A:2' para3='A:2'", false },
        { "method='inSegment' para1='A:0' para2='A:2' para3='A:4'", false },
        { "method='inSegment' para1='A:0' para2='A:0' para3='A:4'", false },
    };
    for (const auto &k : cases) {
        const auto t = TemplateTestCenter::fromBody(
            parts + QString("<define id='B' type='bool' %1/></logic>").arg(k.define));
        EXPECT_EQ(flag(t, "B"), k.flag) << k.define;
    }
    // "inSegment" compares only x: (5,3) lies between (0,0) and (10,0).
    const auto s = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L10,0 L5,3 L-1,0'/><logic>"
        "<define id='IN' type='bool' method='inSegment' para1='A:0' para2='A:1' para3='A:2'/>"
        "<define id='OUT' type='bool' method='inSegment' para1='A:0' para2='A:1' para3='A:3'/>"
        "</logic>");
    EXPECT_TRUE(flag(s, "IN"));
    // A:3 has x = -1, just before the segment's start at x = 0, so it is outside although its y
    // matches.
    EXPECT_FALSE(flag(s, "OUT"));

    // The point on the other side of its line fails whatever its value, unless para4 is not "1".
    const auto side = TemplateTestCenter::fromBody(parts
        + "<define id='B' type='bool' method='satisfyRange' para1='D70' para2='0' para3='100'/>"
          "<define id='NOCHECK' type='bool' method='satisfyRange' para1='D70' para2='0'"
          " para3='100' para4='0'/></logic>");
    // The side was recorded at creation with the point at x = 70. Mirrored to -70, the distance is
    // still 70 and inside 0 to 100, so the side check alone separates the two flags.
    setReferencePoint(side.center.get(), "A:2", QPointF(-70, -60));
    side.center->evaluateElements();
    EXPECT_FALSE(flag(side, "B"));
    EXPECT_TRUE(flag(side, "NOCHECK"));
}

TEST(ShapeTemplateDefines, Circles)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L3,4'/><logic>"
        "<define id='C' type='circle' cx='0' cy='0' r='50'/>"
        "<define id='T' type='circle' method='twoPoint' para1='A:0' para2='A:1'/>"
        "</logic>");
    auto *c = t.as<VxSVGDefineCircle>("C");
    // The handle's position does not matter here: the target is projected from the centre onto the
    // circle, so (0, 200) becomes (0, 50).
    const QPointF onCircle = c->constrain(QPointF(), QPointF(0, 200));
    EXPECT_NEAR(onCircle.x(), 0, 1e-4);
    EXPECT_NEAR(onCircle.y(), 50, 1e-4);
    // A target on the centre gives no direction; the result falls back to the point at angle 0,
    // (50, 0), instead of dividing by a zero length.
    EXPECT_EQ(c->constrain(QPointF(), QPointF(0, 0)), QPointF(50, 0));
    // The centre is A:0 and the radius its distance to A:1: the square root of 3 * 3 + 4 * 4 is 5.
    EXPECT_EQ(t.as<VxSVGDefineCircle>("T")->radius(), 5.0f);
    c->translate(QPointF(1, 1));
    EXPECT_EQ(t.point("C"), QPointF(1, 1));
    c->setProperty("Radius", 2);
    EXPECT_EQ(c->radius(), 2.0f);
    // "twoPoint" follows its references again when set.
    t["T"]->setProperty("Point", QPointF(9, 9));
    // The assigned (9, 9) does not stick, because setting the point computes the circle from its
    // references again and A:0 is still at the origin.
    EXPECT_EQ(t.point("T"), QPointF(0, 0));
}

TEST(ShapeTemplateDefines, Matrices)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L10,0 L0,40 L5,5'/><logic>"
        "<define id='ROT' type='matrix' method='rotate' para1='A:0' para2='A:1'/>"
        "<define id='SC' type='matrix' method='scale' para1='A:0' para2='A:2'/>"
        "<define id='TR' type='matrix' method='translate' para1='A:3'/>"
        "<define id='TY' type='matrix' method='translateY' para1='A:3'/>"
        "<define id='NY' type='matrix' method='negTranslateY' para1='A:3'/>"
        "<define id='CC' type='matrix' method='concat' para1='TR' para2='SC'/>"
        "<define id='SELF' type='matrix' method='concat' para1='SELF' para2='SELF'/>"
        "</logic>");
    auto matrix = [&](const char *id) { return t.as<VxSVGDefineMatrix>(id)->matrix(); };
    // The matrices describe how far the references have moved since creation, so with nothing
    // moved yet each one is the identity. SELF names itself and must not upset creation either.
    for (const char *id : { "ROT", "SC", "TR", "TY", "NY", "CC", "SELF" })
        EXPECT_TRUE(matrix(id).isIdentity()) << id;

    // A quarter turn counter-clockwise on screen is -90 degrees in the y-down frame.
    setReferencePoint(t.center.get(), "A:1", QPointF(0, -10));
    // Against the base vector (0, 40) the new one is (7, 80), so the vertical factor is 80 / 40 =
    // 2.
    setReferencePoint(t.center.get(), "A:2", QPointF(7, 80));
    // A:3 goes from (5, 5) to (15, 5): a shift of 10 in x and none in y, so TR moves and TY does
    // not.
    setReferencePoint(t.center.get(), "A:3", QPointF(15, 5));
    t.center->evaluateElements();
    const QPointF turned = matrix("ROT").map(QPointF(10, 0));
    EXPECT_NEAR(turned.x(), 0, 1e-5); // the angles are single precision
    EXPECT_NEAR(turned.y(), -10, 1e-5);
    // The base vector (0, 40) has no x: sx stays 1.
    EXPECT_EQ(matrix("SC").m11(), 1.0);
    EXPECT_EQ(matrix("SC").m22(), 2.0);
    EXPECT_EQ(matrix("TR").map(QPointF(1, 1)), QPointF(11, 1));
    EXPECT_EQ(matrix("TY").map(QPointF(1, 1)), QPointF(1, 1));
    setReferencePoint(t.center.get(), "A:3", QPointF(15, 8));
    t.center->evaluateElements();
    // A:3 is now 3 below its starting height of 5, so TY gives 1 + 3 = 4 and NY gives 1 - 3 = -2.
    // The shift of 10 in x reaches neither.
    EXPECT_EQ(matrix("TY").map(QPointF(1, 1)), QPointF(1, 4));
    EXPECT_EQ(matrix("NY").map(QPointF(1, 1)), QPointF(1, -2));
    // The translation first, then the scaling: (1, 1) + (10, 3) = (11, 4), scaled (11, 8).
    EXPECT_EQ(matrix("CC").map(QPointF(1, 1)), QPointF(11, 8));
    // Joining a matrix with itself starts from the identity and yields the identity again, however
    // many passes run.
    EXPECT_TRUE(matrix("SELF").isIdentity());
}

TEST(ShapeTemplateDefines, ConcatOfTranslationAndScaling)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L1,0 L0,0 L1,1'/><logic>"
        "<define id='TR' type='matrix' method='translate' para1='A:0'/>"
        "<define id='SC' type='matrix' method='scale' para1='A:2' para2='A:3'/>"
        "<define id='CC' type='matrix' method='concat' para1='TR' para2='SC'/>"
        "</logic>");
    setReferencePoint(t.center.get(), "A:0", QPointF(10, 0));
    setReferencePoint(t.center.get(), "A:3", QPointF(2, 2));
    t.center->evaluateElements();
    // The translation applies first: (1, 1) + (10, 0) = (11, 1), doubled to (22, 2). The reverse
    // order would give (2, 2) + (10, 0) = (12, 2), so this point tells the orders apart.
    EXPECT_EQ(t.as<VxSVGDefineMatrix>("CC")->matrix().map(QPointF(1, 1)), QPointF(22, 2));
}

TEST(ShapeTemplateDefines, Texts)
{
    const auto t = TemplateTestCenter::fromDocument("VxBasicSegmentItem");
    auto *a = t.as<VxSVGDefineText>("DET0");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "A");
    EXPECT_EQ(a->point(), QPointF(50, 50));
    EXPECT_EQ(a->colour(), QColor(255, 0, 0));
    EXPECT_EQ(a->font().family(), "Arial");
    EXPECT_EQ(a->font().pointSize(), 12); // no seventh parameter, no "scaleDpi"
    EXPECT_EQ(a->parameters().size(), 6);
    EXPECT_NE(a->property("text_size").toSize(), QSize(0, 0));
    // A text set from outside must survive the pass; evaluation does not restore the "A" of the
    // document.
    a->setProperty("Text", "B");
    t.center->evaluateElements();
    EXPECT_EQ(a->property("Text"), QVariant("B"));
    // A string that is not a hexadecimal number gives black instead of keeping the previous red.
    // The "0x" prefix is optional, as the next assignment shows.
    a->setProperty("Color", "not hex");
    EXPECT_EQ(a->colour(), QColor(Qt::black));
    a->setProperty("Color", "00ff00");
    EXPECT_EQ(a->colour(), QColor(0, 255, 0));
    a->setProperty("Visible", false);
    EXPECT_EQ(a->property("text_size").toSize(), QSize(0, 0));
    // Hidden text measures zero, but its box keeps 5 by 5 at the text's point, so it never
    // collapses to an empty rectangle.
    EXPECT_EQ(a->textBox(), QRectF(50, 50, 5, 5));
    // The define base's own flag is not the text's.
    EXPECT_EQ(qobject_cast<VxSVGDefineElement *>(a)->isVisible(), true);

    const auto empty = TemplateTestCenter::fromDocument("VxBasicSegmentItemWith1Arrow");
    auto *label = empty.as<VxSVGDefineText>("DET1");
    EXPECT_EQ(label->text(), "");
    EXPECT_EQ(label->property("text_size").toSize(), QSize(0, 0));
    EXPECT_EQ(label->textBox(), QRectF(0, 0, 5, 5));
}

TEST(ShapeTemplateDefines, TextSizeFromTheSeventhParameterAndScaleDpi)
{
    const QString body = "<logic><define id='T' type='text' method='null' para1='1' para2='2'"
                         " para3='Hi' para4='Sans' para5='x' para6='0x0000ff' para7='24'/></logic>";
    {
        const auto t = TemplateTestCenter::fromBody(body);
        EXPECT_EQ(t.as<VxSVGDefineText>("T")->font().pointSize(), 12);
        EXPECT_EQ(t.as<VxSVGDefineText>("T")->colour(), QColor(0, 0, 255));
        EXPECT_EQ(t.point("T"), QPointF(1, 2));
    }
    // The scale is a property of the application object and so shared by every test in the
    // process. It is cleared right after the template is built, so that later tests do not inherit
    // it.
    qApp->setProperty("scaleDpi", 1.5);
    const auto scaled = TemplateTestCenter::fromBody(body);
    qApp->setProperty("scaleDpi", QVariant());
    // The seventh parameter is divided by the scale: 24 / 1.5 = 16. The property is already
    // cleared at this point, so the size was fixed while the template was being built.
    EXPECT_EQ(scaled.as<VxSVGDefineText>("T")->font().pointSize(), 16);
    EXPECT_EQ(scaled.as<VxSVGDefineText>("T")->font().family(), "Sans");
    // Too few parameters for a colour: "Color" is not made up.
    const auto shortText = TemplateTestCenter::fromBody(
        "<logic><define id='T' type='text' method='samePoint' para1='X' para2='Q'/></logic>");
    shortText["T"]->setProperty("Color", "0xffffff");
    // The colour is the sixth parameter, and this list has three entries. Setting it must not
    // lengthen the list.
    EXPECT_EQ(shortText.as<VxSVGDefineText>("T")->parameters(), (QStringList { "X", "Q", "" }));
}

TEST(ShapeTemplateDefines, FreePointNeverMovesAsAHandle)
{
    const auto t
        = TemplateTestCenter::fromBody("<logic><define id='F' type='customizePoint'/></logic>");
    auto *f = qobject_cast<VxSVGDefineElement *>(t["F"]);
    EXPECT_EQ(t.point("F"), QPointF(0, 0));
    f->setProperty("Point", QPointF(4, 5));
    // dragTo reports where the handle ends up, which is its old place: the target (9, 9) is
    // ignored.
    EXPECT_EQ(f->dragTo(QPointF(9, 9)), QPointF(4, 5));
    t.center->evaluateElements();
    // There is no reference to compute from, so the value set through the property outlives the
    // pass.
    EXPECT_EQ(t.point("F"), QPointF(4, 5));
}

// Unknown methods read no parameters, keep zero results, and are skipped by evaluation.
TEST(ShapeTemplateDefines, UnknownMethodsKeepZeroResults)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M1,1 L2,2'/><logic>"
        "<define id='P' type='point' method='nowhere' para1='A:0'/>"
        "<define id='L' type='line' method='nowhere' para1='A:0' para2='A:1'/>"
        "<define id='D' type='dis' method='nowhere' para1='A:0' para2='A:1'/>"
        "<define id='M' type='matrix' method='nowhere' para1='A:0'/>"
        "<define id='C' type='circle' method='nowhere' para1='A:0' para2='A:1'/>"
        "</logic>");
    t.center->evaluateElements();
    // The elements exist and can be looked up, but their parameter lists stay empty although the
    // attributes are given.
    for (const char *id : { "P", "L", "D", "M", "C" })
        EXPECT_TRUE(qobject_cast<VxSVGDefineElement *>(t[id])->parameters().isEmpty()) << id;
    // The path's points are (1, 1) and (2, 2), so zero results cannot have come from them by
    // accident. For a matrix, the neutral result is the identity, not all zeros.
    EXPECT_EQ(t.point("P"), QPointF(0, 0));
    EXPECT_EQ(lineEnd(t, "L"), QPointF(0, 0));
    EXPECT_EQ(distance(t, "D"), 0.0f);
    EXPECT_TRUE(t.as<VxSVGDefineMatrix>("M")->matrix().isIdentity());
    EXPECT_EQ(t.as<VxSVGDefineCircle>("C")->radius(), 0.0f);
}

// The references A:1 and A name the same element; as points they differ.
TEST(ShapeTemplateDefines, IndexedAndBareReferences)
{
    const auto t = TemplateTestCenter::fromBody(
        "<circle id='A' cx='1' cy='2' r='3'/><path id='B' d='M5,5 L6,6'/><logic>"
        "<define id='P1' type='point' method='oneOf' para1='B:1'/>"
        "<define id='P2' type='point' method='oneOf' para1='A'/>"
        "</logic>");
    // Looking up an element drops the index after the colon, so a caller that needs a particular
    // point has to keep the full reference.
    EXPECT_EQ(t.center->findElement("B:1"), t.center->findElement("B"));
    // Reading a point does use the index: B:1 is the second point, (6, 6). The bare name of a
    // circle stands for its centre, (1, 2).
    EXPECT_EQ(t.point("P1"), QPointF(6, 6));
    EXPECT_EQ(t.point("P2"), QPointF(1, 2));
}

// References inside a template ("DEP0", "A:1"), the lookup of the template instance, and the
// editor actions that move points, set radii, hand out matrices, copy and recompute values.
#include "whiteboard/TemplateTestCenter.h"
#include "whiteboard/shapes/VxSVGDefineDis.h"
#include "whiteboard/shapes/VxSVGDefineMatrix.h"
#include "whiteboard/shapes/VxSVGDefinePoint.h"
#include "whiteboard/shapes/VxSVGPartCircle.h"
#include "whiteboard/shapes/VxSVGPartEllipse.h"
#include "whiteboard/shapes/VxSVGPartGroup.h"
#include "whiteboard/shapes/VxSVGReferences.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The tests of lookup, points, lines and numbers share this body and count on its order and
// values. Path A has the points (50,50) and, after the relative step of -50,-50, (0,0). The id X
// names both a path and a define, and N exists only inside the group G. DEL1 runs from A:0 to the
// centre of B and DED1 measures from DEP0 to DEL1, so changing one element's numbers also changes
// the results of the elements that refer to it.
const char *const kMixed = "<path id='A' d='M50,50 l-50,-50'/>"
                           "<circle id='B' cx='3' cy='4' r='10'/>"
                           "<polygon id='P' points='0,0 10,0 10,10'/>"
                           "<g id='G'><path id='N' d='M1,1 L2,2'/></g>"
                           "<path id='X' d='M9,9'/>"
                           "<logic>"
                           "<define id='X' type='point' method='null' para1='1' para2='2'/>"
                           "<define id='DEP0' type='point' method='null' para1='5' para2='6'/>"
                           "<define id='DEL1' type='line' method='lineWithTwoPt' para1='A:0'"
                           " para2='B'/>"
                           "<define id='DED1' type='dis' method='vertDis' para1='DEP0'"
                           " para2='DEL1'/>"
                           "</logic>";

} // namespace

TEST(ShapeTemplateReferences, LookupByName)
{
    const auto t = TemplateTestCenter::fromBody(kMixed);
    VxSVGCenter *c = t.center.get();
    // The sizes are asserted, not just expected, because the checks below index parts()[4] and
    // defines()[1]. The group counts as one part and its inner path is not counted: A, B, P, G and
    // X make five.
    ASSERT_EQ(c->parts().size(), 5u);
    ASSERT_EQ(c->defines().size(), 4u);
    // "A:17" and "A" find the same part; with exact lookup "A:1" finds nothing.
    EXPECT_EQ(c->findElement("A:17"), c->parts()[0]);
    EXPECT_EQ(c->findElement("A"), c->parts()[0]);
    EXPECT_EQ(c->findElement("A:1", true), nullptr);
    EXPECT_EQ(c->findElement("A", true), c->parts()[0]);
    // Parts before defines: the path X wins over the define X.
    EXPECT_EQ(c->findElement("X"), c->parts()[4]);
    // A nested group answers for itself; its parts are not found.
    EXPECT_NE(qobject_cast<VxSVGPartGroup *>(c->findElement("G")), nullptr);
    EXPECT_EQ(c->findElement("N"), nullptr);
    EXPECT_EQ(c->findElement("DEP0"), c->defines()[1]);
    // Ids are matched with their case.
    EXPECT_EQ(c->findElement("dep0"), nullptr);
    EXPECT_EQ(c->findElement(""), nullptr);
    // With nothing in front of the colon there is no name left to match, so the index alone finds
    // no element.
    EXPECT_EQ(c->findElement(":0"), nullptr);
}

TEST(ShapeTemplateReferences, ATypeWithoutTemplateGivesAnEmptyInstance)
{
    // The owner is declared before the centre and is therefore destroyed after it, which keeps the
    // pointer handed over valid for the centre's whole life.
    TemplateTestOwner owner;
    owner.parameters.insert("Type", "NoSuchShape");
    VxSVGCenter center(&owner, shapeTemplateDocument().documentElement());
    EXPECT_TRUE(center.parts().empty());
    EXPECT_TRUE(center.defines().empty());
    EXPECT_TRUE(center.editors().empty());
    EXPECT_EQ(center.findElement("A"), nullptr);
    // There is no result to compare here: evaluating empty lists just has to return.
    center.evaluateElements();
    // A null owner gives no type to look up, and the constructor has to accept that too.
    VxSVGCenter ownerless(nullptr, shapeTemplateDocument().documentElement());
    EXPECT_TRUE(ownerless.parts().empty());
}

TEST(ShapeTemplateReferences, PointsOfReferences)
{
    const auto t = TemplateTestCenter::fromBody(kMixed);
    VxSVGCenter *c = t.center.get();
    // The found flag is kept apart from the point because of rows such as "A:1", whose true answer
    // (0,0) equals the default point that a miss gives.
    const struct
    {
        const char *reference;
        bool found;
        QPointF point;
    } cases[] = {
        { "A:0", true, { 50, 50 } },
        { "A:1", true, { 0, 0 } },
        { "A:2", false, {} }, // past the list
        { "A:17", false, {} }, // far past the list
        { "A:-1", false, {} }, // before it
        { "A:x", false, {} }, // no index
        { "A:", false, {} }, // no index
        { "A", false, {} }, // a path has no single point
        { "B", true, { 3, 4 } }, // a circle part's centre
        { "B:0", false, {} }, // a circle has no point list
        { "P:0", false, {} }, // a polygon answers no point list
        { "DEP0", true, { 5, 6 } },
        { "DEP0:0", false, {} },
        { "Nothing", false, {} },
        { "", false, {} },
    };
    for (const auto &k : cases) {
        // The optional tells a miss from a real (0,0).
        const std::optional<QPointF> p = resolveReferencePoint(c, k.reference);
        EXPECT_EQ(p.has_value(), k.found) << k.reference;
        // referencePoint() folds each miss into QPointF(), so a caller that must know whether the
        // reference resolved has to use resolveReferencePoint() instead.
        EXPECT_EQ(referencePoint(c, k.reference), k.found ? k.point : QPointF()) << k.reference;
    }
    EXPECT_EQ(referencePoint(nullptr, "A:0"), QPointF());
}

TEST(ShapeTemplateReferences, SettingPointsOfReferences)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L1,1 L2,2 L3,3'/><circle id='B' cx='0' cy='0' r='1'/><logic/>");
    VxSVGCenter *c = t.center.get();
    // Indices count from 0, so "A:2" replaces the third point and leaves its neighbours alone.
    setReferencePoint(c, "A:2", QPointF(7, 7));
    EXPECT_EQ(t.points("A"), (QVector<QPointF> { { 0, 0 }, { 1, 1 }, { 7, 7 }, { 3, 3 } }));
    // For a circle the bare name is the reference, and setting it moves the centre.
    setReferencePoint(c, "B", QPointF(4, 5));
    EXPECT_EQ(t.point("B"), QPointF(4, 5));
    // Outside the list, or naming nothing: nothing moves.
    for (const char *miss : { "A:4", "A:17", "A:-1", "A:two", "C", "C:0" })
        setReferencePoint(c, miss, QPointF(9, 9));
    // Four points make 0 to 3 the valid indices, so "A:4" is the first one past the end. The list
    // must neither grow nor have its last point changed by it.
    EXPECT_EQ(t.points("A"), (QVector<QPointF> { { 0, 0 }, { 1, 1 }, { 7, 7 }, { 3, 3 } }));
    EXPECT_EQ(t.point("B"), QPointF(4, 5));
}

TEST(ShapeTemplateReferences, LinesOfReferences)
{
    const auto t = TemplateTestCenter::fromBody(kMixed);
    VxSVGCenter *c = t.center.get();
    // The map form carries the two ends under "start" and "end": A:0 at (50,50) and the centre of
    // B at (3,4).
    const QVariantMap line = referenceLine(c, "DEL1");
    EXPECT_EQ(line.value("start").toPointF(), QPointF(50, 50));
    EXPECT_EQ(line.value("end").toPointF(), QPointF(3, 4));
    // A line define takes no index, a path is not a line, and an unknown name finds nothing; each
    // of them gives an empty map.
    EXPECT_TRUE(referenceLine(c, "DEL1:0").isEmpty());
    EXPECT_TRUE(referenceLine(c, "A").isEmpty());
    EXPECT_TRUE(referenceLine(c, "Nothing").isEmpty());
    QPointF s, e;
    // The other form reports success by its return value and writes the ends through the pointers.
    // DEP0 exists but is a point, so it is refused.
    EXPECT_TRUE(resolveReferenceLine(c, "DEL1", &s, &e));
    EXPECT_FALSE(resolveReferenceLine(c, "DEP0", &s, &e));
}

TEST(ShapeTemplateReferences, NumbersOfReferences)
{
    const auto t = TemplateTestCenter::fromBody(kMixed);
    VxSVGCenter *c = t.center.get();
    const float distance = t.as<VxSVGDefineDis>("DED1")->value();
    // At x 5 the line from (3,4) to (50,50) has a y of about 5.96, so DEP0 at (5,6) lies just off
    // it and the distance is small but not zero.
    EXPECT_GT(distance, 0.0f);
    EXPECT_EQ(referenceNumber(c, "DED1"), distance);
    // Text that is no element's name is read as a number literal.
    EXPECT_EQ(referenceNumber(c, "2.5"), 2.5f);
    // The result is an optional, and an empty one never equals 0.0f. These two checks therefore
    // ask for a present zero, unlike the absent value that DEP0 gives below.
    EXPECT_EQ(referenceNumber(c, ""), 0.0f);
    EXPECT_EQ(referenceNumber(c, "wide"), 0.0f);
    // An element that is no distance is no number.
    EXPECT_FALSE(referenceNumber(c, "DEP0").has_value());
}

TEST(ShapeTemplateReferences, TranslateActionOnTheTrapezoid)
{
    const auto t = TemplateTestCenter::fromDocument("VxBasicTrapezoidItem");
    translateAction(t.center.get(), { "DEP0", "A:0" }, QPointF(-4, 0));
    // DEP0 starts at (60,-60), and the drag of -4 takes it to 56. A:0 goes from -60 to -64 by the
    // same drag.
    EXPECT_EQ(t.point("DEP0"), QPointF(56, -60));
    EXPECT_EQ(t.points("A")[0], QPointF(-64, -60));
    // DEP0 follows A:1 and writes itself back there.
    EXPECT_EQ(t.points("A")[1], QPointF(56, -60));
    // "A" by its exact name moves the whole path; a miss moves nothing.
    translateAction(t.center.get(), { "A", "A:9", "Nothing" }, QPointF(0, 1));
    // Each point of the path is one lower than before. "A:9" lies past the four points and
    // "Nothing" names no element, so neither adds a second shift.
    EXPECT_EQ(
        t.points("A"), (QVector<QPointF> { { -64, -59 }, { 56, -59 }, { 120, 61 }, { -120, 61 } }));
    // The first entry is the factor and the names follow it: 0.5 times (10,-2) is (5,-1). DEP1
    // goes from (0,-60) to (5,-61), which also shows that moving the whole path above did not
    // carry it along. A:3 goes from (-120,61) to (-115,60).
    translateRateAction(t.center.get(), { "0.5", "DEP1", "A:3" }, QPointF(10, -2));
    EXPECT_EQ(t.point("DEP1"), QPointF(5, -61));
    EXPECT_EQ(t.points("A")[3], QPointF(-115, 60));
    // An empty list has no factor to read and must simply be ignored.
    translateRateAction(t.center.get(), {}, QPointF(10, -2));
}

TEST(ShapeTemplateReferences, RadiusActions)
{
    const auto t = TemplateTestCenter::fromBody(
        "<circle id='A' cx='0' cy='0' r='1'/><ellipse id='E' cx='10' cy='0' rx='1' ry='2'/>"
        "<path id='P' d='M0,0'/><logic/>");
    VxSVGCenter *c = t.center.get();
    // The radius is the factor times the distance from the circle's centre to the point: (6,8) is
    // 10 away from (0,0), and half of that is 5.
    circleRadiusRateAction(c, { "0.5", "A" }, QPointF(6, 8));
    EXPECT_EQ(t.as<VxSVGPartCircle>("A")->radius(), 5.0f);
    // Names that are no circle are passed over, so the ellipse, the path and the unknown name do
    // not stop the action.
    circleRadiusAction(c, { "A", "E", "P", "Nothing" }, QPointF(0, 3));
    EXPECT_EQ(t.as<VxSVGPartCircle>("A")->radius(), 3.0f);
    auto *ellipse = t.as<VxSVGPartEllipse>("E");
    // The last argument picks the radius: false sets ry, true sets rx. The point (10,4) is 4 away
    // from the centre (10,0), so ry becomes 4 and rx keeps its 1.
    ellipseRadiusAction(c, { "E", "A" }, QPointF(10, 4), false);
    EXPECT_EQ(ellipse->rx(), 1.0f);
    EXPECT_EQ(ellipse->ry(), 4.0f);
    // From (10,0) to (13,4) is 5, and the factor 2 makes rx 10, while ry stays as the call before
    // left it.
    ellipseRadiusRateAction(c, { "2", "E" }, QPointF(13, 4), true);
    EXPECT_EQ(ellipse->rx(), 10.0f);
    EXPECT_EQ(ellipse->ry(), 4.0f);
    circleRadiusRateAction(c, {}, QPointF());
    ellipseRadiusRateAction(c, {}, QPointF(), true);
    // The distance is taken in single precision.
    circleRadiusAction(c, { "A" }, QPointF(0.1, 0.2));
    // The expected value is computed in float as well, since EXPECT_EQ compares exactly and a sum
    // in double could differ in the last bits.
    const float dx = 0.1f, dy = 0.2f;
    EXPECT_EQ(t.as<VxSVGPartCircle>("A")->radius(), std::sqrt(dx * dx + dy * dy));
}

TEST(ShapeTemplateReferences, MatrixAssignAndRecalculateActions)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L10,0'/><path id='B' d='M0,0 L1,1'/><logic>"
        "<define id='DEP0' type='point' method='null' para1='0' para2='0'/>"
        "<define id='DEM0' type='matrix' method='translate' para1='DEP0'/>"
        "<define id='DEP1' type='point' method='oneOf' para1='A:1'/>"
        "<define id='DED0' type='dis' method='twoPoint' para1='A:0' para2='A:1'/>"
        "</logic>");
    VxSVGCenter *c = t.center.get();
    // Moving DEP0 away from its declared (0,0) gives DEM0 a translation other than zero, so a part
    // that received no matrix can be told from one that did.
    t["DEP0"]->setProperty("Point", QPointF(3, 4));
    // The first name is the source and the others receive its matrix. The unknown name in the
    // middle must not keep B from getting it.
    matrixAction(c, { "DEM0", "A", "Nothing", "B" });
    QMatrix expected;
    expected.translate(3, 4);
    EXPECT_EQ(qobject_cast<VxSVGPartElement *>(t["A"])->matrix(), expected);
    EXPECT_EQ(qobject_cast<VxSVGPartElement *>(t["B"])->matrix(), expected);
    // A first name that is no matrix define hands out nothing.
    matrixAction(c, { "DEP0", "A" });
    matrixAction(c, {});
    EXPECT_EQ(qobject_cast<VxSVGPartElement *>(t["A"])->matrix(), expected);

    // The target comes first and the source second.
    assignValueAction(c, { "DEP1", "DEP0" });
    EXPECT_EQ(t.point("DEP1"), QPointF(3, 4));
    EXPECT_EQ(t.points("A")[1], QPointF(3, 4)); // written back through "oneOf A:1"
    // A missing source, an unknown source and an unknown target each leave DEP1 as it was.
    assignValueAction(c, { "DEP1" });
    assignValueAction(c, { "DEP1", "Nothing" });
    assignValueAction(c, { "Nothing", "DEP0" });
    EXPECT_EQ(t.point("DEP1"), QPointF(3, 4));

    // A:0 and A:1 are already 5 apart at this moment, yet the distance still reads 0. It takes
    // recalculateAction() to bring it up to date: the root of 9 + 16 is 5.
    EXPECT_EQ(t.as<VxSVGDefineDis>("DED0")->value(), 0.0f);
    recalculateAction(c, { "DED0", "Nothing" });
    EXPECT_EQ(t.as<VxSVGDefineDis>("DED0")->value(), 5.0f);
}

TEST(ShapeTemplateReferences, TranslationWords)
{
    // The two coordinates differ, so a swapped or dropped axis shows in the result.
    const QPointF drag(3, 5);
    // The words combine an optional swap, a sign, an optional Rate and an optional axis, which
    // makes 2 * 2 * 2 * 3 = 24 rows. The swap comes before the axis is picked: swapPosTranX turns
    // (3,5) into (5,3) and keeps 5 as its x.
    const struct
    {
        const char *word;
        QPointF vector;
        bool rate;
    } cases[] = {
        { "posTran", { 3, 5 }, false },
        { "posTranX", { 3, 0 }, false },
        { "posTranY", { 0, 5 }, false },
        { "negTran", { -3, -5 }, false },
        { "negTranX", { -3, 0 }, false },
        { "negTranY", { 0, -5 }, false },
        { "swapPosTran", { 5, 3 }, false },
        { "swapPosTranX", { 5, 0 }, false },
        { "swapPosTranY", { 0, 3 }, false },
        { "swapNegTran", { -5, -3 }, false },
        { "swapNegTranX", { -5, 0 }, false },
        { "swapNegTranY", { 0, -3 }, false },
        { "posTranRate", { 3, 5 }, true },
        { "posTranRateX", { 3, 0 }, true },
        { "posTranRateY", { 0, 5 }, true },
        { "negTranRate", { -3, -5 }, true },
        { "negTranRateX", { -3, 0 }, true },
        { "negTranRateY", { 0, -5 }, true },
        { "swapPosTranRate", { 5, 3 }, true },
        { "swapPosTranRateX", { 5, 0 }, true },
        { "swapPosTranRateY", { 0, 3 }, true },
        { "swapNegTranRate", { -5, -3 }, true },
        { "swapNegTranRateX", { -5, 0 }, true },
        { "swapNegTranRateY", { 0, -3 }, true },
    };
    for (const auto &k : cases) {
        QPointF vector;
        // The flag starts as the opposite of the expected value, so the row passes only if the
        // function writes it.
        bool rate = !k.rate;
        ASSERT_TRUE(translationOfAction(k.word, drag, &vector, &rate)) << k.word;
        EXPECT_EQ(vector, k.vector) << k.word;
        EXPECT_EQ(rate, k.rate) << k.word;
    }
    // The whole word has to match: wrong case, an unknown axis, the axis before Rate, a missing
    // sign, a trailing blank and a doubled axis are all refused.
    for (const char *word : { "postran", "PosTran", "posTranZ", "posTranXRate", "swapTran",
             "posRadius", "", "posTranX ", "posTranRateXY" }) {
        QPointF vector(1, 1);
        bool rate = false;
        EXPECT_FALSE(translationOfAction(word, drag, &vector, &rate)) << word;
    }
}

// Every action word reaches its function; an unknown one does nothing.
TEST(ShapeTemplateReferences, EditorActionTable)
{
    const auto t = TemplateTestCenter::fromBody(
        "<circle id='C' cx='0' cy='0' r='1'/><ellipse id='E' cx='0' cy='0' rx='1' ry='1'/>"
        "<path id='A' d='M0,0 L10,0'/><logic>"
        "<define id='DEP0' type='point' method='null' para1='1' para2='1'/>"
        "<define id='DEP1' type='point' method='null' para1='0' para2='0'/>"
        "<define id='DEM0' type='matrix' method='translateY' para1='DEP0'/>"
        "<define id='DED0' type='dis' method='twoPoint' para1='A:0' para2='A:1'/>"
        "</logic>");
    VxSVGCenter *c = t.center.get();
    // The translation words use the drag, the radius words use the target. The elements keep their
    // state from one call to the next, so the expected values below depend on the order of the
    // calls.
    const QPointF drag(2, 0);
    const QPointF target(0, 6);
    EXPECT_TRUE(runEditorAction(c, "posTranX", { "DEP0" }, drag, target));
    EXPECT_EQ(t.point("DEP0"), QPointF(3, 1));
    // The negated x drag is (-2,0), and times 2 it is (-4,0), which takes DEP0 from (3,1) to
    // (-1,1).
    EXPECT_TRUE(runEditorAction(c, "negTranRateX", { "2", "DEP0" }, drag, target));
    EXPECT_EQ(t.point("DEP0"), QPointF(-1, 1));
    EXPECT_TRUE(runEditorAction(c, "posRadius", { "C" }, drag, target));
    EXPECT_EQ(t.as<VxSVGPartCircle>("C")->radius(), 6.0f);
    EXPECT_TRUE(runEditorAction(c, "posRadiusRate", { "0.5", "C" }, drag, target));
    EXPECT_EQ(t.as<VxSVGPartCircle>("C")->radius(), 3.0f);
    // The target is 6 away from the centre (0,0), so A sets rx to 6 and the rate of 2 for B sets
    // ry to 12. The second pair swaps the plain and the rate word, which gives 3 and 6.
    EXPECT_TRUE(runEditorAction(c, "posEllipseA", { "E" }, drag, target));
    EXPECT_TRUE(runEditorAction(c, "posEllipseRateB", { "2", "E" }, drag, target));
    EXPECT_EQ(t.as<VxSVGPartEllipse>("E")->rx(), 6.0f);
    EXPECT_EQ(t.as<VxSVGPartEllipse>("E")->ry(), 12.0f);
    EXPECT_TRUE(runEditorAction(c, "posEllipseB", { "E" }, drag, target));
    EXPECT_TRUE(runEditorAction(c, "posEllipseRateA", { "0.5", "E" }, drag, target));
    EXPECT_EQ(t.as<VxSVGPartEllipse>("E")->rx(), 3.0f);
    EXPECT_EQ(t.as<VxSVGPartEllipse>("E")->ry(), 6.0f);
    t["DEP0"]->setProperty("Point", QPointF(-1, 4));
    EXPECT_TRUE(runEditorAction(c, "transform", { "DEM0", "A" }, drag, target));
    // DEP0 was declared with y 1 and now has 4. The matrix holds the shift of 3, not the position
    // 4.
    EXPECT_EQ(qobject_cast<VxSVGPartElement *>(t["A"])->matrix().dy(), 3.0);
    EXPECT_TRUE(runEditorAction(c, "assignValue", { "DEP1", "DEP0" }, drag, target));
    EXPECT_EQ(t.point("DEP1"), QPointF(-1, 4));
    // The table knows this word only in the spelling "recaculate"; the other spelling below counts
    // as unknown and returns false. Templates and table must agree on it letter by letter.
    EXPECT_TRUE(runEditorAction(c, "recaculate", { "DED0" }, drag, target));
    EXPECT_EQ(t.as<VxSVGDefineDis>("DED0")->value(), 10.0f);
    EXPECT_FALSE(runEditorAction(c, "recalculate", { "DED0" }, drag, target));
    EXPECT_FALSE(runEditorAction(c, "", {}, drag, target));
    EXPECT_FALSE(runEditorAction(c, "posTranW", { "DEP0" }, drag, target));
    EXPECT_EQ(t.point("DEP0"), QPointF(-1, 4));
}

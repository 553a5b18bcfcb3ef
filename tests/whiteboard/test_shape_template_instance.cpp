// The template instance: laying a shape out, its box, its handles (found, mapped, dragged and
// taken back when their condition fails), the control values stored with an item, build steps
// and their painting.
#include "whiteboard/PictureChecks.h"
#include "whiteboard/TemplateTestCenter.h"
#include "whiteboard/shapes/VxSVGBuild.h"
#include "whiteboard/shapes/VxSVGDefinePoint.h"
#include "whiteboard/shapes/VxSVGDefineText.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Every point of every part and define, to compare a shape before and after a drag.
QVector<QPointF> allPoints(const TemplateTestCenter &t)
{
    // A part or define that doesn't answer a key gives an invalid variant, which reads as an empty
    // list or as (0, 0). Both keys can therefore be asked of every part without a type check: the
    // fillers land at the same positions in the lists taken before and after a drag, so they never
    // cause a difference.
    QVector<QPointF> points;
    for (VxSVGPartElement *part : t.center->parts()) {
        points += part->property("Points").value<QVector<QPointF>>();
        points << part->property("Point").toPointF();
    }
    for (VxSVGDefineElement *define : t.center->defines())
        points << define->property("Point").toPointF();
    return points;
}

// Handles are found and painted only once these parameters are in place. The same position that
// finds nothing before this call finds "DEP0" after it, and setting "LockIn" back to true hides
// the handles again. Call it before editorAt() or before painting with handles.
void showHandles(TemplateTestCenter &t)
{
    t.owner->parameters.insert("ShowAdjust", true);
    t.owner->parameters.insert("LockIn", false);
    t.owner->parameters.insert("State", 1);
}

} // namespace

TEST(ShapeTemplateInstance, ReadsBuildsAndHandlesOfTheDocument)
{
    const auto t = TemplateTestCenter::fromDocument("VxBasic2DCircle");
    ASSERT_EQ(t.center->builds().size(), 3u);
    // "bd3" stands ahead of "bd2", so the list is not sorted by id. Code that wants a certain
    // build has to go through findBuild(), which returns null for an unknown id, and not through
    // an index guessed from the id's number.
    EXPECT_EQ(t.center->builds()[0]->id(), "bd1");
    EXPECT_EQ(t.center->builds()[1]->id(), "bd3");
    EXPECT_EQ(t.center->builds()[2]->id(), "bd2");
    EXPECT_EQ(t.center->builds()[0]->customize(), "0");
    EXPECT_EQ(t.center->builds()[1]->customize(), "1");
    EXPECT_EQ(t.center->builds()[0]->steps(),
        (QVector<QVariantMap> { { { "action", "SAME" }, { "para", "A" } } }));
    EXPECT_EQ(t.center->findBuild("bd2"), t.center->builds()[2]);
    EXPECT_EQ(t.center->findBuild("bd4"), nullptr);

    const auto segment = TemplateTestCenter::fromDocument("VxBasicSegmentItem");
    EXPECT_EQ(segment.center->texts().size(), 2u);
    ASSERT_EQ(segment.center->editors().size(), 2u);
    // editors() holds handles under a more general type, so the cast gives null when the second
    // one is not a point define. The ASSERT after it ends the test before actions() is called
    // through a null pointer.
    auto *handle = qobject_cast<VxSVGDefinePoint *>(segment.center->editors()[1]);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->actions(),
        (QVector<QVariantMap> {
            { { "action", "posTran" }, { "paras", QStringList { "DEP1" } } } }));
}

TEST(ShapeTemplateInstance, ProcessStepsAsRead)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L1,1'/><logic>"
        "<build id='b' process='M_A:0  L_A:1 SAME LA_x_y'/></logic>");
    // Split at every blank (the empty piece kept) and at "_"; a piece without "_" has no para.
    EXPECT_EQ(t.center->builds()[0]->steps(),
        (QVector<QVariantMap> { { { "action", "M" }, { "para", "A:0" } },
            { { "action", "" }, { "para", "" } }, { { "action", "L" }, { "para", "A:1" } },
            { { "action", "SAME" }, { "para", "" } }, { { "action", "LA" }, { "para", "x" } } }));
}

TEST(ShapeTemplateInstance, ResultsReadAsActions)
{
    // Results are read by other rules than build steps. The double blank leaves no empty entry,
    // and "bare", which has no "_", is dropped instead of becoming an action without a para. Paras
    // are split at commas into a list, so "negTranX_A:0,A:1" names two targets. "_x" is kept with
    // an empty action.
    EXPECT_EQ(VxSVGDefinePoint::readActions("posTranX_DEP0  negTranX_A:0,A:1 bare _x"),
        (QVector<QVariantMap> { { { "action", "posTranX" }, { "paras", QStringList { "DEP0" } } },
            { { "action", "negTranX" }, { "paras", QStringList { "A:0", "A:1" } } },
            { { "action", "" }, { "paras", QStringList { "x" } } } }));
}

// The trapezoid's handle: the top edge widens symmetrically; past the bottom edge's width the
// drag is taken back and every point is where it was.
TEST(ShapeTemplateInstance, TrapezoidHandleDragAndRollBack)
{
    auto t = TemplateTestCenter::fromDocument("VxBasicTrapezoidItem");
    t.center->rebuild();
    // The handle starts at (60, -60) and slides along the top edge only, so the y of -50 is
    // ignored and it ends at (70, -60). The left corner mirrors the move, from -60 to -70.
    t.center->dragEditor(QMatrix(), "DEP0", QPointF(70, -50));
    EXPECT_EQ(t.point("DEP0"), QPointF(70, -60));
    EXPECT_EQ(t.points("A")[0], QPointF(-70, -60));
    EXPECT_EQ(t.points("A")[1], QPointF(70, -60));

    const QVector<QPointF> before = allPoints(t);
    const QPainterPath outlineBefore = t.center->shapePath();
    // The bottom edge reaches to x = 120, so 130 breaks the handle's condition. Comparing all
    // points and not just DEP0 matters because a drag also moves the corners: a roll back that
    // restored the handle alone would leave the top edge out of step with it.
    t.center->dragEditor(QMatrix(), "DEP0", QPointF(130, -60));
    EXPECT_EQ(allPoints(t), before);
    // Across the axis, too.
    t.center->dragEditor(QMatrix(), "DEP0", QPointF(-20, -60));
    EXPECT_EQ(allPoints(t), before);
    EXPECT_EQ(t.center->shapePath(), outlineBefore);
}

TEST(ShapeTemplateInstance, SetParameterMovesAHandleAndKeepsTheBoxCentre)
{
    auto t = TemplateTestCenter::fromDocument("VxBasicTrapezoidItem");
    // The stored offset shows which coordinates setParameter() takes. The given point is mapped
    // back through the stored matrix first, so (330, -10) becomes (230, -60) in the template,
    // beyond the limit of 120, while (150, -10) becomes (50, -60), which is allowed.
    t.owner->stored.translate(100, 50);
    t.center->rebuild();
    // The owner's box has to hold the laid out box before a handle is moved, because the shift
    // reported in "moved" is the difference between the old box centre and the new one.
    t.owner->box = t.center->boundingRect();
    const QPainterPath outline = t.center->shapePath();

    // Beyond the bottom edge's width: the handle's index comes back, the outline stays.
    EXPECT_EQ(t.center->setParameter(QMatrix(), "DEP0", QPointF(330, -10)), QVariant(0));
    EXPECT_EQ(t.center->shapePath(), outline);
    // This parameter is set even though the drag was refused and the outline is unchanged.
    EXPECT_EQ(t.owner->parameters.value("ResetSymbolIconsPosition"), QVariant(true));
    EXPECT_EQ(t.owner->moved, QPointF(0, 0));

    // A narrower top edge: the box is the same (the bottom edge is wider), nothing moves.
    EXPECT_EQ(t.center->setParameter(QMatrix(), "DEP0", QPointF(150, -10)), QVariant(0));
    EXPECT_EQ(t.point("DEP0"), QPointF(50, -60));
    EXPECT_EQ(t.owner->moved, QPointF(0, 0));

    // An invalid variant is the answer for a key that names no handle, whether it looks like one
    // ("DEP7") or not ("Colour"). A center without an owner answers the same way for "DEP0" and
    // must not reach through the null pointer.
    EXPECT_FALSE(t.center->setParameter(QMatrix(), "DEP7", QPointF()).isValid());
    EXPECT_FALSE(t.center->setParameter(QMatrix(), "Colour", QPointF()).isValid());
    TemplateTestOwner owner;
    VxSVGCenter ownerless(nullptr, shapeTemplateDocument().documentElement());
    EXPECT_FALSE(ownerless.setParameter(QMatrix(), "DEP0", QPointF()).isValid());
}

TEST(ShapeTemplateInstance, MoveEditorPutsTheNewBoxCentreOnTheOld)
{
    auto t = TemplateTestCenter::fromDocument("VxBasicTriangleItem");
    t.center->rebuild();
    t.owner->box = t.center->boundingRect();
    // A copy is needed here, since moveEditor() writes the new box into the owner and the old
    // centre would be lost.
    const QRectF before = t.owner->box;
    t.center->moveEditor("DEP2", QPointF(200, 0));
    EXPECT_EQ(t.owner->box, t.center->boundingRect());
    EXPECT_EQ(t.owner->box.width(), before.width() + 20);
    // The shift is old centre minus new centre. If a box grows by 20 on its right side alone, its
    // centre goes 10 to the right, and the item has to move by -10 to keep the centre where it
    // was.
    EXPECT_EQ(t.owner->moved, before.center() - t.owner->box.center());
}

TEST(ShapeTemplateInstance, HandleHitsOnlyWithinItsRadiusWhileShown)
{
    auto t = TemplateTestCenter::fromDocument("VxBasicTrapezoidItem");
    t.owner->stored.translate(100, 100);
    t.center->rebuild();
    QMatrix view;
    view.scale(2, 2);
    // DEP0 (60, -60) is at (320, 80) in view coordinates.
    EXPECT_EQ(t.center->editorAt(view, QPointF(320 + 33, 80)), "");
    showHandles(t);
    EXPECT_EQ(t.center->editorAt(view, QPointF(320 + 33, 80)), "DEP0");
    EXPECT_EQ(t.center->editorAt(view, QPointF(320, 80 - 33)), "DEP0");
    // The hit area ends between 33 and 34 view units from the handle.
    EXPECT_EQ(t.center->editorAt(view, QPointF(320 + 34, 80)), "");
    // The area is a disc and not a square. An offset of (24, 24) is within 33 on each axis, but
    // its distance is about 33.94, so it misses.
    EXPECT_EQ(t.center->editorAt(view, QPointF(320 + 24, 80 + 24)), "");
    t.owner->parameters.insert("LockIn", true);
    EXPECT_EQ(t.center->editorAt(view, QPointF(320, 80)), "");
    t.owner->parameters.insert("LockIn", false);
    // A handle's own visibility counts as well as the owner's parameters: with "LockIn" back at
    // false, a hidden DEP0 is not found even at its exact centre.
    t["DEP0"]->setProperty("Visible", false);
    EXPECT_EQ(t.center->editorAt(view, QPointF(320, 80)), "");
}

TEST(ShapeTemplateInstance, EditorPointMapsThroughStoredFlipAndView)
{
    auto t = TemplateTestCenter::fromDocument("VxBasicTrapezoidItem");
    t.owner->stored.translate(100, 0);
    t.owner->flip = QMatrix(-1, 0, 0, 1, 0, 0);
    QMatrix view;
    // Unequal scales make a mixed up order or swapped axes show in the result, which a uniform
    // scale could hide.
    view.scale(2, 3);
    t.center->rebuild();
    // (60, -60) -> stored (160, -60) -> flipped (-160, -60) -> view (-320, -180)
    EXPECT_EQ(t.center->editorPoint(view, "DEP0"), QVariant(QPointF(-320, -180)));
    // This shape has no handle of that id, and the answer is an invalid variant. A default point
    // would be mistaken for a real position at the origin.
    EXPECT_FALSE(t.center->editorPoint(view, "DEP1").isValid());
}

// Control values: a y of 10000 keeps the handle's height; out receives the values as given.
TEST(ShapeTemplateInstance, ControlValuesPlaceTheHandles)
{
    auto t = TemplateTestCenter::fromDocument("VxBasicSegmentItem");
    t.center->rebuild();
    QVector<QPointF> out;
    // Values are taken in pairs, one pair for each handle in turn. DEP0 gets x = 10 and keeps its
    // y of 50, while "out" still receives the raw 10000, so the marker survives when the values
    // are handed on.
    t.center->applyControl(QJsonArray { 10, 10000, 20, 30 }, 0, 0, &out, true);
    EXPECT_EQ(out, (QVector<QPointF> { { 10, 10000 }, { 20, 30 } }));
    EXPECT_EQ(t.point("DEP0"), QPointF(10, 50));
    EXPECT_EQ(t.point("DEP1"), QPointF(20, 30));
    // The path follows its handles without another rebuild().
    EXPECT_EQ(t.points("A"), (QVector<QPointF> { { 10, 50 }, { 20, 30 } }));

    // The creation offset comes off every value; values beyond the handles only reach out; an
    // odd value at the end forms no point.
    out.clear();
    // With the offset (1, 2), (5, 6) becomes (4, 4), (7, 8) becomes (6, 6) and (9, 10) becomes (8,
    // 8). There are two handles, so the third pair places nothing, and the 11 has no partner.
    t.center->applyControl(QJsonArray { 5, 6, 7, 8, 9, 10, 11 }, 1, 2, &out, true);
    EXPECT_EQ(out, (QVector<QPointF> { { 4, 4 }, { 6, 6 }, { 8, 8 } }));
    EXPECT_EQ(t.point("DEP0"), QPointF(4, 4));
    EXPECT_EQ(t.point("DEP1"), QPointF(6, 6));

    out.clear();
    // With the last argument false the call has no effect here: "out" stays empty and DEP0 stays
    // at (4, 4), although the values are a well formed pair.
    t.center->applyControl(QJsonArray { 50, 50 }, 0, 0, &out, false);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(t.point("DEP0"), QPointF(4, 4));
}

TEST(ShapeTemplateInstance, RepeatedEvaluationsKeepTheBox)
{
    auto t = TemplateTestCenter::fromDocument("VxBasicTrapezoidItem");
    // Before the first layout the box is computed from the builds as they stand (not yet run).
    EXPECT_TRUE(t.center->isGeometryStale());
    EXPECT_EQ(t.center->boundingRect(), QRectF());
    t.center->rebuild();
    EXPECT_FALSE(t.center->isGeometryStale());
    const QRectF box = t.center->boundingRect();
    // The bottom edge sets the width, from -120 to 120, and the two edges at y = -60 and y = 60
    // set the height.
    EXPECT_EQ(box, QRectF(-120, -60, 240, 120));
    // Each layout has to start afresh. If one added to the outlines or moves of the last, the box
    // would grow or drift over these repeated calls.
    t.center->rebuild();
    t.center->rebuild();
    t.center->rebuild();
    EXPECT_EQ(t.center->boundingRect(), box);
    EXPECT_EQ(t.center->templateRect(), box);
}

TEST(ShapeTemplateInstance, BuildStepsAndTheirBoxes)
{
    const auto segment = TemplateTestCenter::fromDocument("VxBasicSegmentItem");
    segment.center->rebuild();
    const VxSVGBuild *line = segment.center->builds()[0];
    // The segment runs from (50, 50) back to (0, 0), yet its box has a positive width and height.
    EXPECT_EQ(line->box(), QRectF(0, 0, 50, 50));
    EXPECT_EQ(line->outline().elementCount(), 2);

    // A horizontal outline is 2 units thick.
    const auto steps = TemplateTestCenter::fromBody(
        "<path id='C' d='M0,0 L50,0'/><path id='D' d='M7,7'/><logic>"
        "<define id='P' type='point' method='null' para1='5' para2='5'/>"
        "<build id='b1' process='SAME_C'/>"
        "<build id='b2' process='M_C:0 L_P LA_C:1 L_Nothing Q_C:0'/>"
        "<build id='b3' process='M_P'/>"
        "<build id='b4' process='SAME_SvgSegment'/>"
        "<build id='b5' process='SAME_P SAME_Nothing'/>"
        "</logic>");
    steps.center->rebuild();
    const auto &builds = steps.center->builds();
    EXPECT_EQ(builds[0]->box(), QRectF(0, 0, 50, 2));
    const QPainterPath &drawn = builds[1]->outline();
    // The four elements are the move to C:0 and the lines for P, C:1 and the unknown name. "Q" is
    // not a step that draws, so "Q_C:0" adds no fifth element.
    ASSERT_EQ(drawn.elementCount(), 4);
    EXPECT_EQ(QPointF(drawn.elementAt(1)), QPointF(5, 5));
    EXPECT_EQ(QPointF(drawn.elementAt(2)), QPointF(50, 0));
    EXPECT_EQ(QPointF(drawn.elementAt(3)), QPointF(0, 0)); // a point that names nothing: (0, 0)
    // One element alone keeps its empty box.
    EXPECT_EQ(builds[2]->outline().elementCount(), 1);
    // The minimum thickness of 2 does not apply here, in contrast to the flat line of the first
    // build.
    EXPECT_EQ(builds[2]->box(), QRectF(5, 5, 0, 0));
    // Every top-level part; D, a lone move, adds nothing to an outline.
    EXPECT_EQ(builds[3]->outline().elementCount(), 2);
    // "SAME" copies the outline of a part. P is a point define and "Nothing" names nothing at all,
    // so neither step contributes, and the box of an empty outline is the null rectangle.
    EXPECT_TRUE(builds[4]->outline().isEmpty());
    EXPECT_EQ(builds[4]->box(), QRectF());
}

TEST(ShapeTemplateInstance, ArcToCubic)
{
    // The arguments are the centre, the two radii, the start angle and the sweep. The eight floats
    // are four points as x, y pairs: start, two control points, end. For a quarter circle the
    // control points lie 4/3 * tan(pi / 8), about 0.5523, along the tangents.
    const QVector<float> quarter = arcToCubic(0, 0, 1, 1, 0, float(M_PI / 2));
    ASSERT_EQ(quarter.size(), 8);
    EXPECT_NEAR(quarter[0], 1, 1e-6);
    EXPECT_NEAR(quarter[1], 0, 1e-6);
    EXPECT_NEAR(quarter[6], 0, 1e-6);
    EXPECT_NEAR(quarter[7], 1, 1e-6);
    EXPECT_NEAR(quarter[2], 1, 1e-6);
    EXPECT_NEAR(quarter[3], 0.5523, 1e-3);
    EXPECT_NEAR(quarter[4], 0.5523, 1e-3);
    EXPECT_NEAR(quarter[5], 1, 1e-6);
    // At angle pi the start is (10 - 2, 20) = (8, 20). A further quarter turn leads to 3/2 pi,
    // where the sine is -1, so the end is (10, 20 - 3) = (10, 17). The last argument is thus a
    // sweep added to the start, not an end angle.
    const QVector<float> moved = arcToCubic(10, 20, 2, 3, float(M_PI), float(M_PI / 2));
    EXPECT_NEAR(moved[0], 8, 1e-5);
    EXPECT_NEAR(moved[1], 20, 1e-5);
    EXPECT_NEAR(moved[6], 10, 1e-5);
    EXPECT_NEAR(moved[7], 17, 1e-5);
    // A sweep of zero must not turn into a division by zero, because a NaN would spread into the
    // outline and its box.
    for (float v : arcToCubic(0, 0, 1, 1, 1, 0))
        EXPECT_TRUE(std::isfinite(v));
}

// An arc from a point at angle 3 to one at angle 1 goes the long way round.
TEST(ShapeTemplateInstance, ArcStepSweepsFromStartToEnd)
{
    const auto t = TemplateTestCenter::fromBody(
        "<circle id='C' cx='0' cy='0' r='10'/><logic>"
        "<define id='S' type='point' method='onCircle' para1='C' para2='3'/>"
        "<define id='E' type='point' method='onCircle' para1='C' para2='1'/>"
        "<build id='b' process='M_S A_E'/><build id='n' process='M_S A_C'/></logic>");
    const double start = t["S"]->property("ArcPara").toMap().value("angle").toDouble();
    const double end = t["E"]->property("ArcPara").toMap().value("angle").toDouble();
    t.center->rebuild();
    const QPainterPath &arc = t.center->builds()[0]->outline();
    // One move and one cubic, which QPainterPath stores as three elements. However long the sweep
    // is, it is drawn as a single curve.
    ASSERT_EQ(arc.elementCount(), 4);
    // The sweep is kept positive by adding a full turn when the end angle is the smaller one: from
    // 3 to 1 it is 1 - 3 + 6.283 = 4.283 and not -2. Elements 6 and 7 of the result are the end
    // point, which has to meet E.
    const QVector<float> expected = arcToCubic(
        0, 0, 10, 10, float(start), float(end - start + (end < start ? 6.2831852 : 0)));
    EXPECT_NEAR(arc.elementAt(3).x, expected[6], 1e-4);
    EXPECT_NEAR(arc.elementAt(3).y, expected[7], 1e-4);
    EXPECT_NEAR(arc.elementAt(3).x, t.point("E").x(), 1e-3);
    EXPECT_NEAR(arc.elementAt(3).y, t.point("E").y(), 1e-3);
    // A circle part reports no arc: nothing is drawn.
    EXPECT_EQ(t.center->builds()[1]->outline().elementCount(), 1);
}

TEST(ShapeTemplateInstance, ArcParaAngle)
{
    const auto t = TemplateTestCenter::fromBody(
        "<circle id='C' cx='0' cy='0' r='10'/><logic>"
        "<define id='R' type='point' method='onCircle' para1='C' para2='0'/>"
        "<define id='N' type='point' method='null' para1='1' para2='1'/></logic>");
    const QVariantMap arc = t["R"]->property("ArcPara").toMap();
    EXPECT_EQ(arc.value("cx").toDouble(), 0.0);
    EXPECT_EQ(arc.value("rx").toDouble(), 10.0);
    // The point at the far right reports a full turn and not 0. Code that compares or subtracts
    // these angles has to allow for 2 pi at this place.
    EXPECT_NEAR(arc.value("angle").toDouble(), 6.2831852, 1e-6);
    t["R"]->setProperty("Point", QPointF(0, 10)); // straight below on screen
    // The expected value is about 1.5708, a quarter turn. As y grows downwards, the angles
    // increase clockwise on screen. The angle follows the point's current position, not the
    // "para2" it was defined with.
    EXPECT_NEAR(
        t["R"]->property("ArcPara").toMap().value("angle").toDouble(), 6.2831852 - 4.7123889, 1e-6);
    // N lies on no circle, so it has no arc to report.
    EXPECT_FALSE(t["N"]->property("ArcPara").isValid());
}

TEST(ShapeTemplateInstance, DragConstrainedByACircleAndRateActions)
{
    const auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L0,0'/><logic>"
        "<define id='K' type='circle' cx='0' cy='0' r='50'/>"
        "<define id='H' type='point' method='null' para1='50' para2='0'/>"
        "<define id='F' type='point' method='null' para1='0' para2='0'/>"
        "<editor id='H' dir='K' result='posTran_H posTranRateX_0.5,F'/></logic>");
    // The drag target is first brought onto the circle K, so (0, 200) becomes (0, 50). H therefore
    // moves from (50, 0) by (-50, 50). "posTran_H" applies all of that to H, while
    // "posTranRateX_0.5,F" gives F half of the x part, -25, and leaves its y alone.
    t.center->moveEditor("H", QPointF(0, 200));
    EXPECT_NEAR(t.point("H").x(), 0, 1e-4);
    EXPECT_NEAR(t.point("H").y(), 50, 1e-4);
    EXPECT_NEAR(t.point("F").x(), -25, 1e-4);
    EXPECT_EQ(t.point("F").y(), 0.0);
}

TEST(ShapeTemplateInstance, TextBoxesJoinTheTemplateBox)
{
    auto t = TemplateTestCenter::fromDocument("VxBasicSegmentItem");
    t.center->rebuild();
    const QRectF withLabels = t.center->templateRect();
    auto *label = qobject_cast<VxSVGDefineText *>(t["DET0"]);
    EXPECT_TRUE(withLabels.contains(label->textBox()));
    EXPECT_TRUE(withLabels.contains(QRectF(0, 0, 50, 50)));
    // Hidden labels must not take up room. With both of them off, only the box of the line itself
    // is left.
    label->setProperty("Visible", false);
    qobject_cast<VxSVGDefineText *>(t["DET1"])->setProperty("Visible", false);
    EXPECT_EQ(t.center->templateRect(), QRectF(0, 0, 50, 50));
}

TEST(ShapeTemplateInstance, PaintsBuildsTextsAndHandles)
{
    auto t = TemplateTestCenter::fromDocument("VxBasicTrapezoidItem");
    t.owner->stored.translate(150, 100);
    t.center->rebuild();
    QImage image(300, 200, QImage::Format_ARGB32);
    // The painter is local to the lambda, so it is destroyed, and has finished with the image,
    // before the pixels are read.
    auto render = [&](int state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        t.center->paint(&painter, nullptr, nullptr, state, false);
    };
    render(0);
    // The outline in the draw colour; no handle while not editing.
    EXPECT_EQ(image.pixelColor(150, 40), QColor(Qt::red));
    EXPECT_EQ(qAlpha(image.pixel(150, 100)), 0);
    // This pixel would be inside the handle's disc, 9 below its centre. It is clear of the
    // slanting side, which is at x = 214.5 at that height, so only a handle could colour it.
    EXPECT_EQ(qAlpha(image.pixel(210, 40 + 9)), 0);
    showHandles(t);
    render(1);
    // The handle at DEP0 (210, 40): a white disc in a (12, 223, 208) ring.
    EXPECT_EQ(image.pixelColor(210, 40), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(210 + 14, 40), QColor(12, 223, 208));
    t.owner->parameters.insert("LockIn", true);
    render(1);
    // Once the item is locked the disc is gone, even with the painting state still at 1. The pixel
    // 6 below the centre is used because the outline's corner runs through the centre itself.
    EXPECT_NE(image.pixelColor(210, 46), QColor(Qt::white));
}

// Two visible builds with a liquid each: each liquid is laid where it lies when its build is
// the template's only one, however many builds receive the data matrix.
TEST(ShapeTemplateInstance, EveryVisibleBuildReceivesTheSameDataMatrix)
{
    const QString first = "<path id='A' d='M0,0 L40,0 L40,40 L0,40 Z'/>";
    const QString second = "<path id='B' d='M60,0 L100,0 L100,40 L60,40 Z'/>";
    const QString handles = "<define id='DEP1' type='point' method='null' para1='20' para2='20'/>"
                            "<define id='DEP2' type='point' method='null' para1='80' para2='10'/>";
    const QString build1 = "<build id='bd1' process='SAME_A'/>";
    const QString build2 = "<build id='bd2' process='SAME_B'/>";
    const QString editor1 = "<editor id='DEP1' special='liquid:bd1' result=''/>";
    const QString editor2 = "<editor id='DEP2' special='liquid:bd2' result=''/>";
    // Both point defines are present in each variant, and only the parts, builds and editors
    // differ. Any difference between the results then comes from how many builds there are.
    auto make = [&](bool withFirst, bool withSecond) {
        QString body = (withFirst ? first : QString()) + (withSecond ? second : QString())
            + "<logic>" + handles + (withFirst ? build1 : QString())
            + (withSecond ? build2 : QString()) + (withFirst ? editor1 : QString())
            + (withSecond ? editor2 : QString()) + "</logic>";
        auto t = TemplateTestCenter::fromBody(body);
        t.owner->emptyKeys = QStringList { "fill" };
        t.owner->stored.translate(10, 10);
        t.center->rebuild();
        QMatrix view;
        view.scale(0.5, 0.5);
        QMatrix data;
        data.scale(2, 2);
        // The matrix arrives through the same call that moves handles, under a key of its own. If
        // its effect on one build carried over to the next, "bd2" would differ between the
        // template with both builds and the one where it stands alone.
        t.center->setParameter(view, "DataMatrix", QVariant::fromValue(data));
        return t;
    };
    auto render = [](const TemplateTestCenter &t) {
        QImage image(120, 60, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        t.center->paint(&painter, nullptr, nullptr, 0, false);
        return image;
    };
    const auto both = make(true, true);
    const auto onlyFirst = make(true, false);
    const auto onlySecond = make(false, true);
    EXPECT_EQ(
        both.center->findBuild("bd2")->segments(), onlySecond.center->findBuild("bd2")->segments());
    EXPECT_EQ(
        both.center->findBuild("bd1")->segments(), onlyFirst.center->findBuild("bd1")->segments());

    const QImage all = render(both);
    // The two single pictures are laid over each other as the expected result. The builds don't
    // overlap, with A ending at x = 40 and B starting at x = 60, so the order of drawing can't
    // affect any pixel.
    QImage alone = render(onlyFirst);
    QPainter combine(&alone);
    combine.drawImage(0, 0, render(onlySecond));
    combine.end();
    EXPECT_EQ(differingPixels(all, alone), 0);
    // The liquid fills from the handle's height down to the bottom of its build.
    EXPECT_EQ(all.pixelColor(90, 45), QColor(Qt::green));
    EXPECT_EQ(all.pixelColor(30, 25), QColor(Qt::transparent));
    EXPECT_EQ(all.pixelColor(30, 40), QColor(Qt::green));
}

TEST(ShapeTemplateInstance, CustomizeBuildsAskTheItem)
{
    auto t = TemplateTestCenter::fromDocument("VxBasicSegmentItemWith1Arrow");
    t.owner->customOutline.moveTo(0, 0);
    t.owner->customOutline.lineTo(0, 30);
    t.center->rebuild();
    // One layout asks the item for its outline exactly once.
    EXPECT_EQ(t.owner->customizeCalls, 1);
    // The outline is a vertical line without width, and its box is widened to 2 units.
    EXPECT_EQ(t.center->builds()[0]->box(), QRectF(0, 0, 2, 30));
    // An empty fill key is stroked but not filled, whatever "needFill" says.
    t.owner->parameters.insert("needFill", true);
    t.owner->customOutline = QPainterPath();
    t.owner->customOutline.addRect(10, 10, 20, 20);
    // The layout fetches the item's outline, so a changed one needs another rebuild() before it is
    // painted.
    t.center->rebuild();
    QImage image(60, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    t.center->paint(&painter, nullptr, nullptr, 0, false);
    painter.end();
    // The rectangle's left edge is at x = 10, so this pixel is on the stroke, while (20, 20) is
    // its centre.
    EXPECT_EQ(image.pixelColor(10, 20), QColor(Qt::red));
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 0);
}

// Builds without defines or parts are never laid out: the box stays the stale one.
TEST(ShapeTemplateInstance, BuildsAloneAreNotLaidOut)
{
    auto t = TemplateTestCenter::fromBody("<logic><build id='b' customize='1'/></logic>");
    t.owner->customOutline.addRect(0, 0, 10, 10);
    t.center->rebuild();
    // The item has an outline ready and the build asks for it with customize='1', but without a
    // part or a define rebuild() never gets as far as asking.
    EXPECT_EQ(t.owner->customizeCalls, 0);
    EXPECT_TRUE(t.center->isGeometryStale());
    EXPECT_EQ(t.center->boundingRect(), QRectF());
}

// A liquid handle is drawn only while the item has a liquid colour for it.
TEST(ShapeTemplateInstance, LiquidHandlesShowWithTheirColourOnly)
{
    auto t = TemplateTestCenter::fromBody(
        "<path id='A' d='M0,0 L40,0 L40,40 L0,40 Z'/><logic>"
        "<define id='DEP1' type='point' method='null' para1='20' para2='20'/>"
        "<build id='bd1' process='SAME_A'/>"
        "<editor id='DEP1' special='liquid:bd1' result='posTranY_DEP1'/></logic>");
    showHandles(t);
    t.owner->stored.translate(10, 10);
    t.center->rebuild();
    // The define keeps only the build's id, with the "liquid:" prefix taken off.
    EXPECT_EQ(t["DEP1"]->property("LiquidInfo"), QVariant("bd1"));
    QImage image(60, 60, QImage::Format_ARGB32);
    auto handleShown = [&] {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        t.center->paint(&painter, nullptr, nullptr, 1, false);
        painter.end();
        // DEP1 is painted at (30, 30), and 14 to its right is the coloured ring. Checking the ring
        // avoids confusing the handle with the liquid or the outline.
        return image.pixelColor(30 + 14, 30) == QColor(12, 223, 208);
    };
    EXPECT_FALSE(handleShown()); // the owner gives no liquid key
    t.owner->emptyKeys = QStringList{ "fill" };
    EXPECT_TRUE(handleShown());
}

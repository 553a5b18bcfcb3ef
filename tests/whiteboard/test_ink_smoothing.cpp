// Stroke smoothing: the samples the builder keeps for sequences of pen positions.
#include "whiteboard/items/VxStrokesFixWidth.h"
#include "whiteboard/items/VxStrokesFixWidthFill.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QLineF>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Replays short sequences of pen steps through the smoothing builder and checks how many samples
// remain and where they lie. PenRun owns the builder, the raw samples and the path, and a test may
// go on adding moves to the same three after construction. Further tests call the piece smoother
// and the curve formula directly, and the last one goes through a stroke item to see the smoothed
// samples take the place of the raw ones when the pen lifts.
struct Step
{
    char kind; // 'b' begin, 'm' move, 'e' end
    QPointF p;
};

// Runs the steps through a bare smoothing builder and answers the raw samples after them.
struct PenRun
{
    // Each kind other than 'b' and 'm' counts as an end. The steps are not checked for order, so a
    // sequence has to open with 'b'.
    explicit PenRun(std::initializer_list<Step> steps)
    {
        for (const Step &s : steps) {
            if (s.kind == 'b')
                builder.begin(raw, path, s.p, QVariantMap(), 4);
            else if (s.kind == 'm')
                builder.move(raw, path, s.p, QVariantMap(), 4);
            else
                builder.end(raw, path, s.p, QVariantMap(), 4);
        }
    }
    // Needs at least one smoothed sample. A begin alone provides it, as the cases with ignored
    // moves show.
    QPointF lastSmoothed() const
    {
        const VxInkPoint &p = builder.smoothed().back();
        return QPointF(p.x, p.y);
    }
    VxStrokesFixWidth builder;
    VxInkPointVector raw;
    QPainterPath path;
};

// The using declaration makes the inherited smoothPiece public, so that a test can call it
// directly without a stroke around it.
class PieceProbe : public VxStrokesFixWidth
{
public:
    using VxStrokesFixWidth::smoothPiece;
};

// The tolerance covers the gap between samples kept in single precision and expected values
// computed in double.
void expectNear(QPointF actual, QPointF expected, const char *name)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-3) << name;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-3) << name;
}

} // namespace

TEST(InkSmoothing, SamplesForInputSequences)
{
    struct Case
    {
        const char *name;
        PenRun run;
        size_t rawCount;
        // Zero means the count is not checked, not that no samples are expected.
        size_t smoothedCount;
        QPointF last;
    };
    // A far step of exactly 7 rounds the corner with r = 3.5: the second move's piece ends 3.5
    // from the point 3.5 beyond the raw position, towards the control point (10.5, 0).
    const QPointF q(7, 10.5);
    const QPointF control(10.5, 0);
    // The distance from (7, 10.5) to (10.5, 0) is about 11.07, so 3.5 along it ends near (8.107,
    // 7.180).
    const QPointF farEnd = q + (control - q) * (3.5 / QLineF(q, control).length());
    // The cases sit on both sides of each limit. A step of 6.99 ends its piece halfway between the
    // last two raw positions, at (6.99, 3.495), while 7 takes the rounded form. An end 0.5 away is
    // dropped and one at 1 is kept. The tap is the exception: its end has no distance at all, yet
    // adds a sample moved by 1 on both axes.
    const Case cases[] = {
        { "tap", PenRun({ { 'b', { 10, 10 } }, { 'e', { 10, 10 } } }), 2, 2, { 11, 11 } },
        { "tiny move ignored", PenRun({ { 'b', { 0, 0 } }, { 'm', { 0.05, 0.05 } } }), 1, 1,
            { 0, 0 } },
        { "move of 0.1 ignored", PenRun({ { 'b', { 0, 0 } }, { 'm', { 0.1, 0 } } }), 1, 1,
            { 0, 0 } },
        { "near step at 6.99",
            PenRun({ { 'b', { 0, 0 } }, { 'm', { 6.99, 0 } }, { 'm', { 6.99, 6.99 } } }), 3, 0,
            { 6.99, 3.495 } },
        { "far step at 7", PenRun({ { 'b', { 0, 0 } }, { 'm', { 7, 0 } }, { 'm', { 7, 7 } } }), 3,
            0, farEnd },
        { "end closer than 1 dropped",
            PenRun({ { 'b', { 0, 0 } }, { 'm', { 10, 0 } }, { 'e', { 10.5, 0 } } }), 2, 2,
            { 10, 0 } },
        { "end at 1 kept exactly",
            PenRun({ { 'b', { 0, 0 } }, { 'm', { 10, 0 } }, { 'e', { 11, 0 } } }), 3, 3,
            { 11, 0 } },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.run.raw.size(), c.rawCount) << c.name;
        if (c.smoothedCount) {
            EXPECT_EQ(c.run.builder.smoothed().size(), c.smoothedCount) << c.name;
        }
        expectNear(c.run.lastSmoothed(), c.last, c.name);
    }
}

TEST(InkSmoothing, TapLeavesOneLineAndTheSmoothedSamples)
{
    PenRun tap({ { 'b', { 10, 10 } }, { 'e', { 10, 10 } } });
    // One move-to and one line-to, so even a tap has a line with some length.
    EXPECT_EQ(tap.path.elementCount(), 2);
    EXPECT_TRUE(tap.path.elementAt(1).isLineTo());
    ASSERT_EQ(tap.raw.size(), 2u);
    EXPECT_EQ(tap.raw[1].x, 11);
    EXPECT_EQ(tap.raw[1].y, 11);
}

TEST(InkSmoothing, StraightRunsKeepOnlyPieceEnds)
{
    PenRun straight({ { 'b', { 0, 0 } } });
    // Twenty moves after the begin, so 21 raw samples.
    for (int x = 3; x <= 60; x += 3)
        straight.builder.move(straight.raw, straight.path, QPointF(x, 0), QVariantMap(), 4);
    const VxInkPointVector &smoothed = straight.builder.smoothed();
    // One sample per move: the second raw position, then each piece's end.
    EXPECT_EQ(smoothed.size(), straight.raw.size());
    for (size_t i = 0; i < smoothed.size(); ++i) {
        EXPECT_EQ(smoothed[i].y, 0) << i;
        if (i > 0) {
            // Strictly greater, so a repeated sample where two pieces meet would fail.
            EXPECT_GT(smoothed[i].x, smoothed[i - 1].x) << i;
        }
    }
    EXPECT_EQ(straight.path.elementCount(), int(smoothed.size()));
}

TEST(InkSmoothing, CurvesKeepTurningSamplesOnly)
{
    // A quarter circle of near steps: every kept sample turns, and all lie near the raw arc.
    PenRun arc({ { 'b', { 100, 0 } } });
    for (int degrees = 5; degrees <= 90; degrees += 5) {
        const double a = degrees * 3.14159265358979 / 180;
        arc.builder.move(
            arc.raw, arc.path, QPointF(100 * std::cos(a), 100 * std::sin(a)), QVariantMap(), 4);
    }
    const VxInkPointVector &smoothed = arc.builder.smoothed();
    // The opposite of the straight run: here samples inside the pieces stay too, so there are more
    // than the raw ones.
    EXPECT_GT(smoothed.size(), arc.raw.size());
    for (const VxInkPoint &p : smoothed)
        EXPECT_NEAR(std::hypot(p.x, p.y), 100, 1.0);
}

TEST(InkSmoothing, CoincidentPieceGivesStartMiddleAndEnd)
{
    PieceProbe probe;
    const VxInkPoint p(5, 5);
    // All four control points coincide, so the curve has no length or direction. The result must
    // still be three samples, not an empty piece.
    const VxInkPointVector piece = probe.smoothPiece({ p, p, p, p });
    ASSERT_EQ(piece.size(), 3u);
    for (const VxInkPoint &s : piece) {
        EXPECT_EQ(s.x, 5);
        EXPECT_EQ(s.y, 5);
    }
}

TEST(InkSmoothing, BezierFollowsEveryField)
{
    const VxInkPointVector controls { VxInkPoint(0, 0, 0, 0, 0, 0), VxInkPoint(0, 0, 0, 0, 0, 0),
        VxInkPoint(10, 0, 10, 1, 2, 2), VxInkPoint(10, 10, 20, 1, 4, 4) };
    // At 0.5 the cubic weights are 1/8, 3/8, 3/8, 1/8. The first two points are zero, so x is 3.75
    // + 1.25 = 5, time is 3.75 + 2.5 = 6.25 and width is 0.75 + 0.5 = 1.25.
    const VxInkPoint middle = VxStrokesFixWidth::bezierPoint(controls, 0.5f);
    EXPECT_FLOAT_EQ(middle.x, 5.0f);
    EXPECT_FLOAT_EQ(middle.y, 1.25f);
    EXPECT_DOUBLE_EQ(middle.time, 6.25);
    EXPECT_FLOAT_EQ(middle.width, 1.25f);
    EXPECT_EQ(middle.index, -1);
}

TEST(InkSmoothing, StrokeEndsWithTheSmoothedSamples)
{
    VxStrokesSmoothV1 stroke("ZtSmoothStroke");
    stroke.touchBegin(QPointF(0, 0), QVariantMap());
    EXPECT_TRUE(stroke.isDrawing());
    // With the begin these four moves make the five raw samples expected below.
    for (const QPointF &p : { QPointF(5, 1), QPointF(9, 4), QPointF(20, 4), QPointF(24, 12) })
        stroke.touchMove(p, QVariantMap());
    EXPECT_EQ(stroke.points().size(), 5u); // raw samples while drawing
    stroke.touchEnd(QPointF(30, 12), QVariantMap());
    EXPECT_FALSE(stroke.isDrawing());
    const VxInkPointVector &smoothed = stroke.builder()->smoothed();
    // Stops here if the sizes differ, since the loop indexes both lists.
    ASSERT_EQ(stroke.points().size(), smoothed.size());
    for (size_t i = 0; i < smoothed.size(); ++i) {
        EXPECT_EQ(stroke.points()[i].x, smoothed[i].x);
        EXPECT_EQ(stroke.points()[i].y, smoothed[i].y);
    }
    // The end lies 6 from the last move, beyond the limit of 1, so it is kept at its exact
    // position.
    EXPECT_EQ(stroke.points().back().x, 30);
}

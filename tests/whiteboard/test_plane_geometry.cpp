// Plane geometry of the ink code: the tables of edge cases at single precision.
#include "whiteboard/items/EraserBand.h"
#include "whiteboard/items/EraserCircle.h"
#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/items/ScreenMetricsSource.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

const float kPiF = 3.14159265358979f;

// Checks a map entry of the intersection functions. The ASSERT inside ends just this helper, so
// the calling test goes on with its next line.
void expectPoint(const QVariant &value, QPointF expected, double tolerance = 1e-5)
{
    // A missing key gives an invalid QVariant, which toPointF() turns into (0, 0). Without this
    // type check it would pass wherever the origin is expected.
    ASSERT_EQ(value.userType(), int(QMetaType::QPointF));
    EXPECT_NEAR(value.toPointF().x(), expected.x(), tolerance);
    EXPECT_NEAR(value.toPointF().y(), expected.y(), tolerance);
}

class FixedScreen : public IScreenMetricsSource
{
public:
    explicit FixedScreen(ScreenMetrics metrics)
        : metrics(metrics)
    { }
    ScreenMetrics primaryScreen() const override { return metrics; }
    ScreenMetrics metrics;
};

// Puts a screen source in place for one block. The destructor installs null rather than the
// previous source, so scopes must not be nested, and the source has to be declared first so that
// it outlives the scope holding its pointer.
struct ScopedScreen
{
    explicit ScopedScreen(const IScreenMetricsSource *source)
    {
        ScreenMetricsSource::install(source);
    }
    ~ScopedScreen() { ScreenMetricsSource::install(nullptr); }
};

} // namespace

// Angles run from 0 up to 2 pi, with +y at pi / 2; flip mirrors y, so (0, 1) gives 3 pi / 2
// instead. Coinciding points give 0. The comparison is exact: the sums in the table are made in
// double and rounded to float once.
TEST(PlaneGeometry, LineAngleTable)
{
    const struct
    {
        float x2, y2;
        bool flip;
        float angle;
    } cases[] = {
        { 1, 0, false, 0.0f },
        { 0, 1, false, 1.5707964f },
        { 0, -1, false, 4.712389f },
        { -1, 0, false, 3.1415927f },
        { 1, 1, false, 0.7853982f },
        { -1, -1, false, float(0.7853981633974483 + 3.141592653589793) },
        { 1, -1, false, float(-0.7853981633974483 + 6.283185307179586) },
        { -1, 1, false, float(-0.7853981633974483 + 3.141592653589793) },
        { 0, 0, false, 0.0f },
        { 0, 1, true, 4.712389f },
        { 1, 1, true, float(-0.7853981633974483 + 6.283185307179586) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(lineAngle(0, 0, c.x2, c.y2, c.flip), c.angle)
            << c.x2 << "," << c.y2 << " " << c.flip;
    // Exact constants: these are full-precision pi, one ulp above the short decimals.
    EXPECT_EQ(lineAngle(0, 0, -1, 0, false), float(M_PI));
    EXPECT_EQ(lineAngle(0, 0, 0, 1, false), float(M_PI / 2));
}

TEST(PlaneGeometry, LineCircleIntersectionAlongARay)
{
    // The centre lies 3 off the line and the radius is 5, so half the chord is sqrt(25 - 9) = 4
    // and the crossings are at x = -4 and 4.
    QVariantMap m = lineCircleIntersection(-10, 0, 10, 0, 0, 3, 5, 2);
    expectPoint(m.value("near"), QPointF(-4, 0));
    expectPoint(m.value("far"), QPointF(4, 0));

    // A ray starting inside the circle has one crossing ahead of it. It is stored as "near", while
    // "far" holds the integer 0 instead of a point, so a reader must look at the type first.
    m = lineCircleIntersection(0, 0, 10, 0, 0, 3, 5, 2);
    expectPoint(m.value("near"), QPointF(4, 0));
    EXPECT_EQ(m.value("far").userType(), int(QMetaType::Int));
    EXPECT_EQ(m.value("far").toInt(), 0);

    // Both crossings lie behind the start at x = 10, which gives an empty map. The next case is a
    // tangent, where both keys hold the touching point.
    EXPECT_TRUE(lineCircleIntersection(10, 0, 20, 0, 0, 3, 5, 2).isEmpty());
    m = lineCircleIntersection(-10, 0, 10, 0, 0, 5, 5, 2);
    expectPoint(m.value("near"), QPointF(0, 0));
    expectPoint(m.value("far"), QPointF(0, 0));
    EXPECT_TRUE(lineCircleIntersection(-10, 0, 10, 0, 0, 3, 2.9f, 2).isEmpty());

    // A vertical ray orders its points along y; a ray pointing the other way swaps near and far.
    m = lineCircleIntersection(3, -10, 3, 10, 0, 0, 5, 2);
    expectPoint(m.value("near"), QPointF(3, -4));
    expectPoint(m.value("far"), QPointF(3, 4));
    m = lineCircleIntersection(10, 0, -10, 0, 0, 3, 5, 2);
    expectPoint(m.value("near"), QPointF(4, 0));
    expectPoint(m.value("far"), QPointF(-4, 0));

    // Other modes: only the tangent answers.
    EXPECT_TRUE(lineCircleIntersection(-10, 0, 10, 0, 0, 3, 5, 1).isEmpty());
    EXPECT_EQ(lineCircleIntersection(-10, 0, 10, 0, 0, 5, 5, 1).size(), 2);
}

TEST(PlaneGeometry, LineCircleIntersectionSides)
{
    QVariantMap m = lineCircleIntersectionSides(-10, 0, 10, 0, 0, 3, 5);
    expectPoint(m.value("left"), QPointF(4, 0));
    expectPoint(m.value("right"), QPointF(-4, 0));
    m = lineCircleIntersectionSides(-10, 0, 10, 0, 0, 5, 5);
    expectPoint(m.value("left"), QPointF(0, 0));
    expectPoint(m.value("right"), QPointF(0, 0));
    EXPECT_TRUE(lineCircleIntersectionSides(-10, 0, 10, 0, 0, 6, 5).isEmpty());
    // Through the centre: the two crossings, "left" ahead along the line.
    m = lineCircleIntersectionSides(-10, 0, 10, 0, 0, 0, 5);
    expectPoint(m.value("left"), QPointF(5, 0));
    expectPoint(m.value("right"), QPointF(-5, 0));
}

TEST(PlaneGeometry, LineIntersectionKinds)
{
    const struct
    {
        float x3, y3, x4, y4;
        // Kind 1 takes both lines as endless, 2 limits the second to its end points, and 3 limits
        // both. The crossing at (5, 0) is thus found by kind 2 but not by 3, as the first segment
        // ends at x = 1.
        int kind;
        bool found;
        QPointF point;
    } cases[] = {
        { 0, 1, 0, 2, 1, true, QPointF(0, 0) },
        { 0, 1, 0, 2, 2, false, {} },
        { 0, 1, 0, 2, 3, false, {} },
        { 0, 1, 0, -1, 3, true, QPointF(0, 0) },
        { 5, 1, 5, -1, 3, false, {} },
        { 5, 1, 5, -1, 2, true, QPointF(5, 0) },
        { 0, 1, 1, 1, 1, false, {} },
        { -3, 2, -3, 1, 2, false, {} },
    };
    for (const auto &c : cases) {
        const auto answer = lineIntersection(0, 0, 1, 0, c.x3, c.y3, c.x4, c.y4, c.kind);
        // Stops the test on a mismatch, before an empty optional could be dereferenced below.
        ASSERT_EQ(answer.has_value(), c.found) << c.x3 << "," << c.y3 << " kind " << c.kind;
        if (c.found) {
            EXPECT_EQ(*answer, c.point);
        }
    }
}

TEST(PlaneGeometry, DistancesAndAngles)
{
    EXPECT_FLOAT_EQ(angleAt(0, 0, 1, 0, 0, 1), 1.5707964f);
    EXPECT_EQ(angleAt(0, 0, 1, 0, 2, 0), 0.0f);
    EXPECT_EQ(angleAt(0, 0, 1, 0, -1, 0), 3.1415927f);
    EXPECT_FLOAT_EQ(distanceToLine(0, 0, 10, 0, 3, 4), 4.0f);
    // With both line points equal there is no direction, and the answer is the distance to that
    // point: 5 for (3, 4).
    EXPECT_FLOAT_EQ(distanceToLine(0, 0, 0, 0, 3, 4), 5.0f);
    EXPECT_EQ(distanceToLine(0, 0, 10, 0, 0, 0), 0.0f);
    EXPECT_EQ(distanceToLine(0, 0, 10, 0, 10, 0), 0.0f);
    EXPECT_EQ(pointAtDistance(0, 0, 10, 0, 3), QPointF(3, 0));
    // Distance is measured from the first point, and a negative one goes backwards from it;
    // extendSegment measures from the second, hence 13.
    EXPECT_EQ(pointAtDistance(0, 0, 10, 0, -2), QPointF(-2, 0));
    EXPECT_EQ(extendSegment(0, 0, 10, 0, 3), QPointF(13, 0));
    EXPECT_EQ(pointDistance(QPointF(0, 0), QPointF(3, 4)), 5.0f);
    EXPECT_EQ(pointDistanceXY(1, 1, 4, 5), 5.0f);
    EXPECT_EQ(inflateRect(QRectF(10, 10, 20, 30), 2), QRectF(8, 8, 24, 34));
    EXPECT_EQ(inflateRect(QRectF(10, 10, 20, 30), -2), QRectF(12, 12, 16, 26));

    float a = 0, b = 0, c = 0;
    // The signs of the coefficients matter as well as the zeros. Up to a positive factor they are
    // 4, -3 and 2, which gives 18 at (4, 0).
    lineThrough(1, 2, 4, 6, a, b, c);
    EXPECT_EQ(a * 1 + b * 2 + c, 0.0f);
    EXPECT_EQ(a * 4 + b * 6 + c, 0.0f);
    EXPECT_GT(a * 4 + b * 0 + c, 0.0f); // a point below-right of the rising line
}

TEST(PlaneGeometry, RotatePoint)
{
    float x = 1, y = 0;
    rotatePoint(kPiF / 2, x, y, 0, 0);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, 1, 1e-6);
    x = 1, y = 0;
    // A tiny angle must leave the point exactly as it was; a plain rotation would give y = 1e-7
    // and fail the exact comparison.
    rotatePoint(1e-7f, x, y, 0, 0);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 0.0f);
    // The point is rotated in place, so it is set anew for each case. The offset (2, 0) from the
    // centre (10, 10) becomes (-2, 0).
    x = 12, y = 10;
    rotatePoint(kPiF, x, y, 10, 10);
    EXPECT_NEAR(x, 8, 1e-5);
    EXPECT_NEAR(y, 10, 1e-5);
}

TEST(PlaneGeometry, SegmentBand)
{
    Vec2 corners[4];
    segmentBand({ 0, 0 }, { 10, 0 }, 1, corners);
    // The band reaches one radius past both ends as well as to each side, so x runs from -1 to 11.
    // Corners start at the far end on the +y side.
    const Vec2 expected[4] = { { 11, 1 }, { -1, 1 }, { -1, -1 }, { 11, -1 } };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i].x, expected[i].x) << i;
        EXPECT_EQ(corners[i].y, expected[i].y) << i;
    }
}

TEST(PlaneGeometry, EraserBandVerticesAndClipping)
{
    EraserBand band;
    band.build({ 0, 0 }, { 10, 0 }, 1);
    Vec2 v[8];
    band.vertices(v);
    // Each round end is replaced by three chords with corners 60 degrees apart on the circle, so
    // the band ends flat at x = -0.866 and 10.866, slightly short of the full radius.
    const Vec2 expected[8] = { { 10, 1 }, { 0, 1 }, { -0.866025f, 0.5f }, { -0.866025f, -0.5f },
        { 0, -1 }, { 10, -1 }, { 10.866025f, -0.5f }, { 10.866025f, 0.5f } };
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(v[i].x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(v[i].y, expected[i].y, 1e-5) << i;
    }
    // Every normal points out of the band and has unit length.
    for (const BandEdge &edge : band.edges) {
        // The band's centre is (5, 0). Taking it from the edge's midpoint gives a vector pointing
        // outwards, whose product with the normal must be positive.
        const float midX = (edge.start.x + edge.end.x) / 2 - 5;
        const float midY = (edge.start.y + edge.end.y) / 2;
        EXPECT_GT(edge.normal.x * midX + edge.normal.y * midY, 0);
        EXPECT_NEAR(std::hypot(edge.normal.x, edge.normal.y), 1.0, 1e-6);
    }

    float t0 = -1, t1 = -1;
    EXPECT_TRUE(band.clipSegment({ -5, 0 }, { 5, 0 }, t0, t1));
    // Entry is at the flat end: (-0.866 + 5) / 10 = 0.4134, where a true circle would give 0.4.
    EXPECT_NEAR(t0, 0.4134, 1e-4);
    EXPECT_EQ(t1, 1.0f);
    EXPECT_FALSE(band.clipSegment({ -5, 2 }, { 5, 2 }, t0, t1));
    EXPECT_TRUE(band.clipSegment({ 2, 0 }, { 3, 0 }, t0, t1)); // wholly inside
    EXPECT_EQ(t0, 0.0f);
    EXPECT_EQ(t1, 1.0f);
    EXPECT_TRUE(band.clipSegment({ 5, -5 }, { 5, 5 }, t0, t1)); // across
    EXPECT_NEAR(t0, 0.4, 1e-6);
    EXPECT_NEAR(t1, 0.6, 1e-6);
    EXPECT_FALSE(band.clipSegment({ 20, -5 }, { 20, 5 }, t0, t1));
}

TEST(PlaneGeometry, EraserCircleClipping)
{
    EraserCircle circle;
    EXPECT_FALSE(circle.valid);
    circle.set({ 0, 0 }, 1);
    EXPECT_TRUE(circle.valid);
    // A miss reports the full range 0 to 1, the same as a segment wholly inside, so only the
    // return value tells them apart. For the first row the circle is entered at x = -1, a quarter
    // of the way from -2 to 2. The last row has no length and must not upset the division.
    const struct
    {
        Vec2 a, b;
        bool hit;
        float t0, t1;
    } cases[] = {
        { { -2, 0 }, { 2, 0 }, true, 0.25f, 0.75f },
        { { 0, 0 }, { 2, 0 }, true, 0.0f, 0.5f },
        { { 2, 0 }, { 3, 0 }, false, 0.0f, 1.0f },
        { { -0.5f, 0 }, { 0.5f, 0 }, true, 0.0f, 1.0f },
        { { -3, 0 }, { -2, 0 }, false, 0.0f, 1.0f },
        { { -2, 5 }, { 2, 5 }, false, 0.0f, 1.0f },
        { { 2, 2 }, { 2, 2 }, false, 0.0f, 1.0f },
    };
    for (const auto &c : cases) {
        float t0 = -1, t1 = -1;
        EXPECT_EQ(circle.clipSegment(c.a, c.b, t0, t1), c.hit) << c.a.x << "," << c.a.y;
        EXPECT_NEAR(t0, c.t0, 1e-6) << c.a.x << "," << c.a.y;
        EXPECT_NEAR(t1, c.t1, 1e-6) << c.a.x << "," << c.a.y;
    }
}

TEST(PlaneGeometry, PixelsPerMillimetreWithAndWithoutAScreen)
{
    {
        FixedScreen none { ScreenMetrics {} };
        ScopedScreen scoped(&none);
        // With no screen the fallback is 96 / 25.4 pixels per millimetre.
        EXPECT_EQ(pixelsPerMillimetre(), 3.7795277f);
    }
    // When all three densities agree they cancel out, so the result stays at 96 / 25.4 whatever
    // the dpi.
    for (const qreal dpi : { 96.0, 120.0, 144.0 }) {
        FixedScreen screen { ScreenMetrics { true, 1920, 1080, dpi, dpi, dpi } };
        ScopedScreen scoped(&screen);
        EXPECT_NEAR(pixelsPerMillimetre(), 96 / 25.4, 1e-5) << dpi;
    }
    {
        // Unequal densities: the reported density is corrected by the diagonal's true density.
        FixedScreen screen { ScreenMetrics { true, 1000, 1000, 100, 100, 200 } };
        ScopedScreen scoped(&screen);
        // 1000 pixels at densities of 100 and 200 make sides of 10 and 5 inches. The diagonal then
        // has about 126.5 pixels per inch, k is about 0.79 and the result about 2.99.
        const double diagIn = std::sqrt(10.0 * 10.0 + 5.0 * 5.0);
        const double k = 100 / (std::sqrt(2e6) / diagIn);
        EXPECT_NEAR(pixelsPerMillimetre(), k * (100 / 25.4) / (100 / 96.0), 1e-4);
    }
    // The real (offscreen) screen answers through the same path.
    const float real = pixelsPerMillimetre();
    // The value depends on the machine, so only its sign and finiteness are checked. The scopes
    // above have ended by now and no fixed source is installed.
    EXPECT_GT(real, 0.0f);
    EXPECT_TRUE(std::isfinite(real));
}

// The three plane transforms of the shapes: short-decimal angles and matrix product order.
#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/shapes/PlaneTransforms.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(PlaneTransforms, DirectionAngleTable)
{
    const struct
    {
        float x2, y2;
        bool flip;
        float angle;
    } cases[] = {
        { 1, 0, false, 0.0f },
        { -1, 0, false, 3.1415926f },
        { 0, 1, false, 1.5707963f },
        { 0, -1, false, 4.7123889f },
        { 0, 1, true, 4.7123889f },
        { 0, 0, false, 0.0f },
        { 0, 0, true, 0.0f },
        { 1, 1, false, 0.7853982f },
        { -1, 1, false, float(double(-0.7853982f) + 3.1415926) },
        { -1, -1, false, float(double(0.7853982f) + 3.1415926) },
        { 1, -1, false, float(double(-0.7853982f) + 6.2831852) },
        // Flipped: y points up, so the angle grows the other way round.
        { 1, 1, true, float(double(-0.7853982f) + 6.2831852) },
        { -1, 1, true, float(double(0.7853982f) + 3.1415926) },
        { -1, -1, true, float(double(-0.7853982f) + 3.1415926) },
        { 1, -1, true, 0.7853982f },
        { -1, 0, true, 3.1415926f },
        { 1, 0, true, 0.0f },
        { 0, -1, true, 1.5707963f },
        // The quotient and its arctangent are single precision.
        { 3, 1, false, float(std::atan(1.0f / 3.0f)) },
        { -3, -1, true, float(double(std::atan(-1.0f / 3.0f)) + 3.1415926) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(directionAngle(0, 0, c.x2, c.y2, c.flip), c.angle) << c.x2 << "," << c.y2;
    EXPECT_NEAR(directionAngle(0, 0, 1, 1, false), 0.785398, 1e-6);
    EXPECT_NEAR(directionAngle(0, 0, -1, 1, false), 2.356194, 1e-6);
    EXPECT_NEAR(directionAngle(0, 0, -1, -1, false), 3.926991, 1e-6);
    EXPECT_NEAR(directionAngle(0, 0, 1, -1, false), 5.497787, 1e-6);
}

// The short decimals stay apart from the full-precision pi of lineAngle: one ulp below it.
TEST(PlaneTransforms, DirectionAngleIsNotLineAngle)
{
    const float left = directionAngle(0, 0, -1, 0, false);
    const float leftFull = lineAngle(0, 0, -1, 0, false);
    EXPECT_EQ(std::nextafter(left, 4.0f), leftFull);
    const float down = directionAngle(0, 0, 0, 1, false);
    EXPECT_EQ(std::nextafter(down, 2.0f), lineAngle(0, 0, 0, 1, false));
}

TEST(PlaneTransforms, RotateAtAndScaleAt)
{
    const QMatrix rotation = matrixRotateAt(90, QPointF(10, 10));
    EXPECT_EQ(rotation.map(QPointF(20, 10)), QPointF(10, 20));
    EXPECT_EQ(rotation.map(QPointF(10, 10)), QPointF(10, 10));
    // Quarter turns are exact, as QMatrix::rotate makes them.
    EXPECT_EQ(rotation.m11(), 0.0);
    EXPECT_EQ(rotation.m12(), 1.0);

    const QMatrix scaling = matrixScaleAt(2, 3, 10, 10);
    EXPECT_EQ(scaling.map(QPointF(11, 11)), QPointF(12, 13));
    EXPECT_EQ(scaling.map(QPointF(10, 10)), QPointF(10, 10));

    // The centre is taken in single precision.
    const double off = 0.1;
    const QMatrix precise = matrixScaleAt(2, 2, float(off), 0);
    EXPECT_EQ(precise.dx(), -double(float(off)));
}

TEST(PlaneTransforms, ProductOrderIsRowVector)
{
    // translate(-c) first, then rotate, then translate(+c): a point at the centre never moves,
    // for any angle.
    for (const float degrees : { 15.0f, 33.3f, 90.0f, 180.0f, 271.5f }) {
        const QMatrix m = matrixRotateAt(degrees, QPointF(-7.5, 42.25));
        const QPointF centre = m.map(QPointF(-7.5, 42.25));
        EXPECT_NEAR(centre.x(), -7.5, 1e-9) << degrees;
        EXPECT_NEAR(centre.y(), 42.25, 1e-9) << degrees;
        QMatrix expected;
        expected.translate(-7.5, 42.25);
        expected.rotate(degrees);
        expected.translate(7.5, -42.25);
        EXPECT_TRUE(qFuzzyCompare(m.m11(), expected.m11()));
        EXPECT_NEAR(m.dx(), expected.dx(), 1e-9);
        EXPECT_NEAR(m.dy(), expected.dy(), 1e-9);
    }
}

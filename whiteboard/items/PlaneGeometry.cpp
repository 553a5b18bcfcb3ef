/*
 * Computes distances, angles, intersections and bands from plain float coordinates. The functions
 * build on one another: pointDistanceXY() supplies lengths, lineThrough() the line equation,
 * perpendicularFoot() the starting point of both circle functions, and angleAt() the sine behind
 * distanceToLine(). They keep no state, and pixelsPerMillimetre() alone reads something besides
 * its arguments, the screen source in force.
 */
#include "whiteboard/items/PlaneGeometry.h"

#include "whiteboard/items/ScreenMetricsSource.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;

float squareRoot(float value)
{
    return float(std::sqrt(double(value)));
}

// The foot of the perpendicular from the centre onto the line through P1 and P2.
QPointF perpendicularFoot(float x1, float y1, float x2, float y2, float cx, float cy)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // Ends within about 0.001 of each other give no usable direction, and a and b below would make
    // the divisor almost zero.
    if (dx * dx + dy * dy <= 1e-6f)
        return QPointF(x1, y1);
    float a = 0, b = 0, c = 0;
    lineThrough(x1, y1, x2, y2, a, b, c);
    // (a, b) is normal to the line, and k says how many normals the centre lies off it. For the
    // line (0, 0)-(10, 0) and centre (3, 4), k is -0.4 and the foot is (3, 0).
    const float k = (a * cx + b * cy + c) / (a * a + b * b);
    return QPointF(cx - k * a, cy - k * b);
}

} // namespace

// The arctangent only covers half a turn, so the order of y1 and y2 picks the half: from (0, 0) to
// (-1, 1) it gives -pi/4, and y2 > y1 adds pi to make 3*pi/4. Vertical lines are answered first
// because the quotient would divide by zero; coincident ends give 0.
float lineAngle(float x1, float y1, float x2, float y2, bool flipY)
{
    if (flipY) {
        y1 = -y1;
        y2 = -y2;
    }
    if (x1 == x2) {
        if (y2 > y1)
            return 1.5707964f;
        if (y1 > y2)
            return 4.712389f;
        return 0.0f;
    }
    const float quotient = (y2 - y1) / (x2 - x1);
    const float a = float(std::atan(double(quotient)));
    if (a > 0) {
        if (y2 > y1)
            return a;
        if (y1 > y2)
            return float(a + kPi);
    } else if (a == 0) {
        return x1 > x2 ? float(kPi) : 0.0f;
    } else {
        if (y1 > y2)
            return float(a + kTwoPi);
        if (y2 > y1)
            return float(a + kPi);
    }
    return 0.0f;
}

QVariantMap lineCircleIntersection(
    float x1, float y1, float x2, float y2, float cx, float cy, float r, int mode)
{
    const QPointF foot = perpendicularFoot(x1, y1, x2, y2, cx, cy);
    const float d = pointDistanceXY(float(foot.x()), float(foot.y()), cx, cy);
    QVariantMap answer;
    if (r < d)
        return answer;
    // A touching line is answered before mode is looked at, with the same point under both keys.
    if (std::fabs(r - d) <= 1e-6f) {
        answer.insert("near", foot);
        answer.insert("far", foot);
        return answer;
    }
    if (mode != 2)
        return answer;

    // Half the chord: radius 5 and distance 3 give 4, so the crossings lie 4 to either side of the
    // foot.
    const float h = squareRoot(r * r - d * d);
    const float length = pointDistanceXY(x1, y1, x2, y2);
    const float ux = (x2 - x1) / length;
    const float uy = (y2 - y1) / length;
    const float fx = float(foot.x());
    const float fy = float(foot.y());
    const QPointF first(fx - h * ux, fy - h * uy);
    const QPointF second(fx + h * ux, fy + h * uy);
    const bool alongX = std::fabs(x2 - x1) > 1e-6f;
    // Position along the ray, 0 at P1 and 1 at P2. It is measured in y when the line is almost
    // vertical, where the x extent is too small to divide by.
    auto parameter = [&](const QPointF &p) {
        return alongX ? (float(p.x()) - x1) / (x2 - x1) : (float(p.y()) - y1) / (y2 - y1);
    };
    const float t1 = parameter(first);
    const float t2 = parameter(second);
    const bool firstIsNear = t1 < t2;
    const QPointF nearPoint = firstIsNear ? first : second;
    const QPointF farPoint = firstIsNear ? second : first;
    const float nearT = firstIsNear ? t1 : t2;
    const float farT = firstIsNear ? t2 : t1;
    // With both crossings behind P1 neither branch runs and the map stays empty.
    if (nearT >= 0) {
        answer.insert("near", nearPoint);
        answer.insert("far", farPoint);
    } else if (farT >= 0) {
        answer.insert("near", farPoint);
        answer.insert("far", QVariant(int(0)));
    }
    return answer;
}

QVariantMap lineCircleIntersectionSides(
    float x1, float y1, float x2, float y2, float cx, float cy, float r)
{
    const QPointF foot = perpendicularFoot(x1, y1, x2, y2, cx, cy);
    const float fx = float(foot.x());
    const float fy = float(foot.y());
    const float d = pointDistanceXY(fx, fy, cx, cy);
    QVariantMap answer;
    // Tested before r < d, so a circle that falls short of the line by up to 1e-6 still counts as
    // touching; lineCircleIntersection() tests in the other order.
    if (std::fabs(r - d) <= 1e-6f) {
        answer.insert("left", foot);
        answer.insert("right", foot);
        return answer;
    }
    if (r < d)
        return answer;
    const float h = squareRoot(r * r - d * d);
    // m is the vector from the centre to the foot. For centre (0, 0), radius 5 and the line y = 3,
    // "left" is (-4, 3) and "right" (4, 3), whichever way P1 and P2 run.
    float px = 0, py = 0; // m rotated by +90 degrees
    if (d > 1e-6f) {
        px = -(fy - cy) / d;
        py = (fx - cx) / d;
    } else {
        // The line runs through the centre: "left" lies ahead along the line.
        const float length = pointDistanceXY(x1, y1, x2, y2);
        if (length > 1e-6f) {
            px = (x2 - x1) / length;
            py = (y2 - y1) / length;
        }
    }
    answer.insert("left", QPointF(fx + h * px, fy + h * py));
    answer.insert("right", QPointF(fx - h * px, fy - h * py));
    return answer;
}

std::optional<QPointF> lineIntersection(
    float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int kind)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float den = (y3 - y4) * dx - dy * (x3 - x4);
    // This is a cross product, not an angle, so two very short segments count as parallel too.
    if (std::fabs(den) < 1e-6f)
        return std::nullopt;
    // s is the position along P1-P2 and u along P3-P4. For (0, 0)-(10, 0) and (5, -5)-(5, 5) both
    // are 0.5 and the point is (5, 0).
    const float s = ((y3 - y4) * (x3 - x1) - (y3 - y1) * (x3 - x4)) / den;
    const float u = -(dy * (x3 - x1) - (y3 - y1) * dx) / den;
    if (kind == 2 && (s < 0 || u < 0))
        return std::nullopt;
    if (kind == 3 && (s < 0 || s > 1 || u < 0 || u > 1))
        return std::nullopt;
    return QPointF(x1 + dx * s, y1 + dy * s);
}

QPointF pointAtDistance(float x1, float y1, float x2, float y2, float distance)
{
    const float length = pointDistanceXY(x1, y1, x2, y2);
    if (length == 0)
        return QPointF(x1, y1); // no direction to go in
    // The distance counts from P1 and may pass P2 or be negative: from (0, 0) through (3, 4), 10
    // gives (6, 8).
    const float k = distance / length;
    return QPointF(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
}

QPointF extendSegment(float x1, float y1, float x2, float y2, float length)
{
    const float total = pointDistanceXY(x1, y1, x2, y2);
    if (total == 0)
        return QPointF(x2, y2); // no direction to extend in
    // The length is added beyond P2: (0, 0)-(3, 4) extended by 5 ends at (6, 8).
    const float k = (total + length) / total;
    return QPointF(x1 + (x2 - x1) * k, y1 + (y2 - y1) * k);
}

float pointDistance(QPointF a, QPointF b)
{
    // Subtracts in double and rounds afterwards, so the result can differ in its last bits from
    // pointDistanceXY() on rounded coordinates.
    const float dx = float(b.x() - a.x());
    const float dy = float(b.y() - a.y());
    return squareRoot(dx * dx + dy * dy);
}

float pointDistanceXY(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    return squareRoot(dx * dx + dy * dy);
}

QRectF inflateRect(const QRectF &rect, float w)
{
    return rect.adjusted(-w, -w, w, w);
}

float pixelsPerMillimetre()
{
    const ScreenMetrics screen = ScreenMetricsSource::current().primaryScreen();
    if (!screen.present)
        return 3.7795277f;
    const int w = screen.width;
    const int h = screen.height;
    const float wIn = float(w / screen.dpiX);
    const float hIn = float(h / screen.dpiY);
    const float diagPx = float(std::sqrt(double(w * w + h * h)));
    const float diagIn = squareRoot(wIn * wIn + hIn * hIn);
    // The ratio of the logical density to the density along the diagonal, 1 when dpi, dpiX and
    // dpiY agree. The dpi factors of the next two steps cancel, leaving k * 96 / 25.4. A present
    // screen must have nonzero densities.
    const float k = float(screen.dpi / double(diagPx / diagIn));
    const float perMm = float(k * (screen.dpi / 25.4));
    return perMm / float(screen.dpi / 96);
}

float angleAt(float x0, float y0, float x1, float y1, float x2, float y2)
{
    const float a = pointDistanceXY(x0, y0, x1, y1);
    const float b = pointDistanceXY(x0, y0, x2, y2);
    const float c = pointDistanceXY(x1, y1, x2, y2);
    if (a == 0 || b == 0)
        return 0.0f; // no angle at a point without two directions
    // Law of cosines. Rounding can push the value just past 1 or -1, where acos would give NaN,
    // hence the two tests below.
    const float x = (b * b + a * a - c * c) / (2 * a * b);
    if (x >= 1)
        return 0.0f;
    if (x <= -1)
        return 3.1415927f;
    return float(std::acos(double(x)));
}

void lineThrough(float x1, float y1, float x2, float y2, float &a, float &b, float &c)
{
    // The sign of a*x + b*y + c tells the sides apart, and NibShape::analyse() relies on it: for
    // (0, 0)-(10, 0) the point (0, -5) gives 50.
    a = y2 - y1;
    b = x1 - x2;
    c = (x2 - x1) * y2 - a * x2;
}

float distanceToLine(float x0, float y0, float x1, float y1, float x2, float y2)
{
    if (pointDistanceXY(x0, y0, x1, y1) <= 1e-6f)
        return pointDistanceXY(x0, y0, x2, y2);
    const float toPoint = pointDistanceXY(x0, y0, x2, y2);
    if (toPoint <= 1e-6f || pointDistanceXY(x1, y1, x2, y2) <= 1e-6f)
        return 0.0f;
    const float sine = float(std::sin(double(angleAt(x0, y0, x1, y1, x2, y2))));
    return std::fabs(sine * toPoint);
}

void rotatePoint(float angle, float &x, float &y, float cx, float cy)
{
    if (std::fabs(angle) <= 1e-6f)
        return;
    const float cosine = float(std::cos(double(angle)));
    const float sine = float(std::sin(double(angle)));
    // Both offsets are taken before x is overwritten, since the new y needs the old x.
    const float rx = x - cx;
    const float ry = y - cy;
    x = rx * cosine - ry * sine + cx;
    y = ry * cosine + rx * sine + cy;
}

void segmentBand(Vec2 p1, Vec2 p2, float w, Vec2 corners[4])
{
    const float length = pointDistanceXY(p1.x, p1.y, p2.x, p2.y);
    if (length == 0) { // coincident ends: no direction, so no band
        for (int i = 0; i < 4; ++i)
            corners[i] = p1;
        return;
    }
    // u runs along the segment and n across it, both of length w. For (0, 0)-(10, 0) and w 2 the
    // corners are (12, 2), (-2, 2), (-2, -2) and (12, -2), in order round the rectangle.
    const Vec2 u { (p2.x - p1.x) / length * w, (p2.y - p1.y) / length * w };
    const Vec2 n { -u.y, u.x };
    corners[0] = { p2.x + u.x + n.x, p2.y + u.y + n.y };
    corners[1] = { p1.x - u.x + n.x, p1.y - u.y + n.y };
    corners[2] = { p1.x - u.x - n.x, p1.y - u.y - n.y };
    corners[3] = { p2.x + u.x - n.x, p2.y + u.y - n.y };
}

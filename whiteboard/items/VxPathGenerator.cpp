/*
 * Grows the outline of a band whose width may change along a polyline, by placing a scaled nib at
 * both ends of each segment and joining their tangent points. The first segment that yields a band
 * goes through sweep, which lays down both sides and both caps; later ones go through extend,
 * which appends to the sides and swaps the end cap. A segment whose one nib swallows the other
 * adds no side, and its start is kept for the next segment. The tangent vertices and corners of
 * the last segment are the state that links one call to the next.
 */
#include "whiteboard/items/VxPathGenerator.h"

#include "whiteboard/items/NibShapeCache.h"
#include "whiteboard/items/PlaneGeometry.h"

#include <algorithm>

VxPathGenerator::VxPathGenerator()
    : m_nib(roundNib())
    , m_nibSize(kRoundNibSize)
{ }

// Takes a nib already analysed, so that clone does no cache lookup and no new analysis.
VxPathGenerator::VxPathGenerator(std::shared_ptr<const NibShape> nib, float nibSize)
    : m_nib(std::move(nib))
    , m_nibSize(nibSize)
{ }

std::shared_ptr<const NibShape> VxPathGenerator::roundNib()
{
    // Every builder starts with it: held here, so that new generators never look it up again,
    // even once other nibs have pushed it out of the cache.
    static const std::shared_ptr<const NibShape> round = [] {
        QPainterPath path;
        // Where the circle sits does not matter: placeNibs moves the nib's centre onto the
        // stroke's point.
        path.addEllipse(QPointF(100, 100), kRoundNibSize, kRoundNibSize);
        return NibShapeCache::shape(path);
    }();
    return round;
}

// For use between strokes: the end vertices kept from the last segment are indices into the old
// nib's polygon, and the paths already built are left as they are.
void VxPathGenerator::setNib(const QPainterPath &path, float size)
{
    m_nib = NibShapeCache::shape(path);
    m_nibSize = size;
}

// The pending start is not cleared here and need not be: with both the sides and the single nib
// empty, the next addSegment goes through sweep, which takes its own start and ends with m_pending
// false.
void VxPathGenerator::reset()
{
    m_singleNib = QPainterPath();
    m_sideOne = QPainterPath();
    m_sideTwo = QPainterPath();
    m_startCap = QPainterPath();
    m_endCap = QPainterPath();
    m_corners.clear();
    m_startNegative = m_startPositive = m_endPositive = m_endNegative = -1;
}

// An angle that no half-open sector holds, such as one rounded up to the very end of the last,
// falls to the last sector. The nib needs at least one sector, since the answer is used as an
// index.
int VxPathGenerator::sectorOf(float angle) const
{
    const QVector<VxPathSectionPara> &sectors = m_nib->sectors();
    for (int i = 0; i < sectors.size(); ++i) {
        if (sectors.at(i).startAngle <= angle && angle < sectors.at(i).endAngle)
            return i;
    }
    return sectors.size() - 1;
}

VxPathGenerator::Placement VxPathGenerator::placeNibs(
    QPointF a, float wA, QPointF b, float wB) const
{
    Placement placement;
    const NibShape &nib = *m_nib;
    const QPointF centre = nib.centre();
    const float nibSize = m_nibSize;
    const auto nibMatrix = [nibSize, centre](QPointF at, float w) {
        // Scales about the origin, then shifts so that the nib's centre lands on the point. With
        // size 40, centre (100, 100) and w = 10 at (50, 60), s is 0.25 and the shift (25, 35): the
        // vertex (140, 100) comes to (60, 60), ten to the right of the point.
        const qreal s = w / nibSize;
        return QMatrix(s, 0, 0, s, at.x() - s * centre.x(), at.y() - s * centre.y());
    };
    placement.matrixA = nibMatrix(a, wA);
    placement.matrixB = nibMatrix(b, wB);
    const QRectF nibRect = nib.bounds();
    const QRectF rectA = placement.matrixA.mapRect(nibRect);
    const QRectF rectB = placement.matrixB.mapRect(nibRect);
    // Containment is judged on the upright bounding rectangles, equal ones counting as A holding
    // B. The sectors and tangent points then stay unset, so callers test containment before they
    // read them.
    if (rectA.contains(rectB)) {
        placement.containment = 1;
        return placement;
    }
    if (rectB.contains(rectA)) {
        placement.containment = 2;
        return placement;
    }
    const int sectorA
        = sectorOf(lineAngle(float(a.x()), float(a.y()), float(b.x()), float(b.y()), true));
    // B is looked up with the direction back to A, which swaps its negative and positive vertices
    // against those of A. Hence a2 is joined to b1 (side one) and a1 to b2 (side two).
    const int sectorB
        = sectorOf(lineAngle(float(b.x()), float(b.y()), float(a.x()), float(a.y()), true));
    placement.sectorA = nib.sectors().at(sectorA);
    placement.sectorB = nib.sectors().at(sectorB);
    // The tangent points: where the band's two sides leave nib A and meet nib B.
    const QVector<QPointF> &polygon = nib.polygon();
    placement.a1 = placement.matrixA.map(polygon.at(placement.sectorA.negativeIndex));
    placement.a2 = placement.matrixA.map(polygon.at(placement.sectorA.positiveIndex));
    placement.b1 = placement.matrixB.map(polygon.at(placement.sectorB.negativeIndex));
    placement.b2 = placement.matrixB.map(polygon.at(placement.sectorB.positiveIndex));
    return placement;
}

// Appends with lineTo, so the path must already have its starting point, and that vertex should be
// left out of the range. With 8 vertices, from 7 to 2 stepping by 1 walks 7, 0, 1, 2.
void VxPathGenerator::followNib(
    QPainterPath &path, const QMatrix &m, int from, int to, int step) const
{
    const QVector<QPointF> &polygon = m_nib->polygon();
    const int n = polygon.size();
    if (n == 0)
        return;
    // Callers pass a vertex plus or minus one, which may be n or -1; the double remainder brings
    // both back into 0 to n - 1.
    int k = ((from % n) + n) % n;
    // A cap is a new path of up to half a nib of vertices: grow it once. (Sides keep growing
    // the usual way.)
    if (path.elementCount() <= 1)
        path.reserve(path.elementCount() + (((to - k) * step % n) + n) % n + 1);
    // The bound ends the walk even if `to` is not a vertex of the polygon.
    for (int guard = 0; guard <= n; ++guard) {
        path.lineTo(m.map(polygon.at(k)));
        if (k == to)
            return;
        k = ((k + step) % n + n) % n;
    }
}

void VxPathGenerator::startPlacement(const Placement &placement)
{
    m_startNegative = placement.sectorA.negativeIndex;
    m_startPositive = placement.sectorA.positiveIndex;
    m_endPositive = placement.sectorB.positiveIndex;
    m_endNegative = placement.sectorB.negativeIndex;
    // The order matters to extendSide: entries 2 and 3 are the line across the band's end, entry 0
    // a point behind that line.
    m_corners = QPolygonF({ placement.a1, placement.a2, placement.b1, placement.b2 });
}

// Walks from side one's end round the far side of nib B to side two's end; the old cap is dropped
// whole, as the band now goes on past it.
void VxPathGenerator::replaceEndCap(const Placement &placement)
{
    m_endCap = QPainterPath();
    m_endCap.moveTo(placement.b1);
    followNib(m_endCap, placement.matrixB, placement.sectorB.negativeIndex + 1,
        placement.sectorB.positiveIndex, 1);
}

QRectF VxPathGenerator::sweep(QPointF a, float wA, QPointF b, float wB)
{
    reset();
    const Placement placement = placeNibs(a, wA, b, wB);
    if (placement.containment != 0) {
        // Only the larger nib is kept and the sides stay empty, which is how addSegment and
        // outline recognise this state.
        m_singleNib = (placement.containment == 1 ? placement.matrixA : placement.matrixB)
                          .map(m_nib->path());
        return m_singleNib.boundingRect();
    }
    m_sideTwo.moveTo(placement.a1);
    m_sideTwo.lineTo(placement.b2);
    // Runs from a1 round the back of nib A to a2, where side one begins, so that outline can chain
    // the paths without gaps.
    m_startCap.moveTo(placement.a1);
    followNib(m_startCap, placement.matrixA, placement.sectorA.negativeIndex + 1,
        placement.sectorA.positiveIndex, 1);
    m_sideOne.moveTo(placement.a2);
    m_sideOne.lineTo(placement.b1);
    replaceEndCap(placement);
    startPlacement(placement);
    return outline().boundingRect();
}

// The turn is inner for this side when its new tangent point falls behind the line across the
// previous band's end. If the new tangent is the vertex where the other side ended, the stroke
// turned straight back; the points then lie about on that line, so the test is passed over and the
// nib is walked half round.
void VxPathGenerator::extendSide(QPainterPath &side, const SideStep &step, const QMatrix &mA) const
{
    if (step.tangentA == step.previousEnd) {
        // The new segment leaves the nib where the last one reached it: straight on.
        side.lineTo(step.pointB);
    } else if (step.tangentA != step.otherPreviousEnd
        && sameSide(m_corners.at(2), m_corners.at(3), step.pointA, m_corners.at(0))) {
        // The inner side of the turn: a cut through the overlap of the two bands.
        side.lineTo(step.pointA);
        side.lineTo(step.pointB);
    } else {
        // The outer side: a round join along the nib.
        followNib(side, mA, step.previousEnd + step.direction, step.tangentA, step.direction);
        side.lineTo(step.pointB);
    }
}

// A swallowed segment returns before anything is changed, so addSegment can try again from the
// same start.
QRectF VxPathGenerator::extend(QPointF a, float wA, QPointF b, float wB)
{
    const Placement placement = placeNibs(a, wA, b, wB);
    if (placement.containment != 0 || m_corners.size() < 4)
        return QRectF();
    // Counted before the sides grow: the last old vertex belongs to the changed area, as the first
    // new line starts from it.
    const int oneFrom = m_sideOne.elementCount() - 1;
    const int twoFrom = m_sideTwo.elementCount() - 1;
    // Side one runs along the nibs' positive tangents at A and their negative ones at B, side
    // two the other way round; each walks the nib in its own direction.
    extendSide(m_sideOne,
        { placement.sectorA.positiveIndex, placement.a2, placement.b1, m_endNegative, m_endPositive,
            1 },
        placement.matrixA);
    extendSide(m_sideTwo,
        { placement.sectorA.negativeIndex, placement.a1, placement.b2, m_endPositive, m_endNegative,
            -1 },
        placement.matrixA);
    replaceEndCap(placement);
    // Must follow both extendSide calls, which still read the previous segment's corners and end
    // vertices.
    startPlacement(placement);

    // The area that changed: what both sides gained and the new end cap.
    qreal left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    const auto take = [&](const QPainterPath &path, int from) {
        for (int i = std::max(from, 0); i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (!any) {
                // The first point sets all four edges; otherwise the initial zeros would stretch
                // the rectangle to the origin.
                left = right = e.x;
                top = bottom = e.y;
                any = true;
            }
            left = std::min(left, e.x);
            right = std::max(right, e.x);
            top = std::min(top, e.y);
            bottom = std::max(bottom, e.y);
        }
    };
    take(m_sideOne, oneFrom);
    take(m_endCap, 0);
    take(m_sideTwo, twoFrom);
    const QRectF changed(QPointF(left, top), QPointF(right, bottom));
    return changed;
}

QRectF VxPathGenerator::addSegment(float x1, float y1, float w1, float x2, float y2, float w2)
{
    if (m_sideTwo.isEmpty()) {
        QRectF changed;
        if (m_singleNib.isEmpty()) {
            changed = sweep(QPointF(x1, y1), w1, QPointF(x2, y2), w2);
            if (m_sideTwo.isEmpty()) {
                m_pendingX = x1;
                m_pendingY = y1;
                m_pendingHalfWidth = w1;
            }
        } else {
            // The given start is passed over for the one first saved. With half-width 10 at (0,
            // 0), then 8 at (1, 0), then a point at (30, 0), the band is swept from (0, 0) and not
            // from (1, 0).
            changed
                = sweep(QPointF(m_pendingX, m_pendingY), m_pendingHalfWidth, QPointF(x2, y2), w2);
        }
        m_pending = false;
        return changed;
    }
    float startX = x1, startY = y1, startW = w1;
    if (m_pending) {
        startX = m_pendingX;
        startY = m_pendingY;
        startW = m_pendingHalfWidth;
    }
    const QRectF changed = extend(QPointF(startX, startY), startW, QPointF(x2, y2), w2);
    // An empty answer is read as a swallowed segment: its start, itself perhaps already pending,
    // waits for a point far enough away.
    if (changed.isEmpty()) {
        m_pendingX = startX;
        m_pendingY = startY;
        m_pendingHalfWidth = startW;
        m_pending = true;
    } else {
        m_pendingX = x2;
        m_pendingY = y2;
        m_pendingHalfWidth = w2;
        m_pending = false;
    }
    return changed;
}

QPainterPath VxPathGenerator::outline() const
{
    if (m_sideOne.isEmpty()) {
        QPainterPath single = m_singleNib;
        single.setFillRule(Qt::WindingFill);
        return single;
    }
    // The loop runs a1, a2, b1, b2 and back to a1. Side two also grows from start to end, so it is
    // reversed to lead back; the winding rule keeps the places filled where the stroke crosses
    // itself.
    QPainterPath path = m_startCap;
    path.connectPath(m_sideOne);
    path.connectPath(m_endCap);
    path.connectPath(m_sideTwo.toReversed());
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

VxPathGenerator *VxPathGenerator::clone() const
{
    // The caller owns the new generator.
    return new VxPathGenerator(m_nib, m_nibSize);
}

bool VxPathGenerator::sameSide(QPointF p1, QPointF p2, QPointF u, QPointF v)
{
    float a = 0, b = 0, c = 0;
    lineThrough(float(p1.x()), float(p1.y()), float(p2.x()), float(p2.y()), a, b, c);
    const float valueU = a * float(u.x()) + b * float(u.y()) + c;
    const float valueV = a * float(v.x()) + b * float(v.y()) + c;
    // Only the signs count, so it does not matter which way the line runs. A point on the line
    // gives 0 and so answers false.
    return valueU * valueV > 0;
}

#pragma once

#include "whiteboard/items/NibShape.h"
#include "whiteboard/items/VxPathSectionPara.h"

#include <QMatrix>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QVector>
#include <memory>

// The outline a round nib sweeps along a polyline, grown segment by segment. The nib's tangent
// vertices are looked up in 80 precomputed direction sectors, never computed while drawing; each
// segment extends the two sides (a round join on the outer side of a turn, a straight cut on the
// inner side) and replaces the end cap, and answers the rectangle that changed.
class VxPathGenerator
{
public:
    // Draws with the round nib (radius 40 about (100, 100), standing for a radius of 40) until
    // setNib says otherwise.
    VxPathGenerator();
    VxPathGenerator(const VxPathGenerator &) = delete;
    VxPathGenerator &operator=(const VxPathGenerator &) = delete;
    virtual ~VxPathGenerator() = default;

    // The nib shape and the radius it stands for. The analysed nib (sectors, polygon) comes from
    // NibShapeCache, shared with every generator drawing with the same shape whatever size it
    // stands for: each segment scales it to its own width.
    void setNib(const QPainterPath &path, float size);
    void reset();
    // The area that changed; empty when the segment's nibs contain each other.
    QRectF addSegment(float x1, float y1, float w1, float x2, float y2, float w2);
    QPainterPath outline() const;
    // A generator with the same nib and empty working paths.
    VxPathGenerator *clone() const;

    const QPainterPath &sideOne() const { return m_sideOne; }
    const QPainterPath &sideTwo() const { return m_sideTwo; }
    const QPainterPath &startCap() const { return m_startCap; }
    const QPainterPath &endCap() const { return m_endCap; }
    const QPolygonF &cornerPoints() const { return m_corners; }
    const QVector<VxPathSectionPara> &sectors() const { return m_nib->sectors(); }
    const QVector<QPointF> &nibPolygon() const { return m_nib->polygon(); }
    const std::shared_ptr<const NibShape> &nib() const { return m_nib; }
    float nibSize() const { return m_nibSize; }

    // Strictly on the same side of the line through p1 and p2.
    static bool sameSide(QPointF p1, QPointF p2, QPointF u, QPointF v);

private:
    friend class VxStrokesFixWidthFill;

    static constexpr float kRoundNibSize = 40;

    VxPathGenerator(std::shared_ptr<const NibShape> nib, float nibSize);
    static std::shared_ptr<const NibShape> roundNib();

    // The nibs at both ends of a segment and, unless one holds the other, the sectors of the
    // segment's direction and the tangent points: a1/a2 on nib A's negative/positive side,
    // b1/b2 on nib B's.
    struct Placement
    {
        QMatrix matrixA, matrixB;
        VxPathSectionPara sectorA, sectorB;
        QPointF a1, a2, b1, b2;
        int containment = 0; // 1: A's nib holds B's, 2: B's holds A's
    };
    // One side's part of a segment: the tangent vertex at A and its point, the side's new end,
    // the vertices where this side and the other one ended at the last segment, and the way
    // round the nib this side walks.
    struct SideStep
    {
        int tangentA;
        QPointF pointA;
        QPointF pointB;
        int previousEnd;
        int otherPreviousEnd;
        int direction;
    };
    Placement placeNibs(QPointF a, float wA, QPointF b, float wB) const;
    QRectF sweep(QPointF a, float wA, QPointF b, float wB);
    QRectF extend(QPointF a, float wA, QPointF b, float wB);
    void extendSide(QPainterPath &side, const SideStep &step, const QMatrix &mA) const;
    void replaceEndCap(const Placement &placement);
    // The segment just added becomes the one the next segment joins.
    void startPlacement(const Placement &placement);
    // Lines along the nib (mapped by m) from vertex `from` to vertex `to`, stepping by `step`.
    void followNib(QPainterPath &path, const QMatrix &m, int from, int to, int step) const;
    int sectorOf(float angle) const;

    QPainterPath m_startCap;
    QPainterPath m_sideOne;
    QPainterPath m_sideTwo;
    QPainterPath m_endCap;
    QPolygonF m_corners;
    int m_startNegative = -1;
    int m_startPositive = -1;
    int m_endPositive = -1;
    int m_endNegative = -1;
    std::shared_ptr<const NibShape> m_nib;
    // The radius the nib's shape stands for: a band of half-width w scales it by w / m_nibSize.
    float m_nibSize;
    float m_pendingX = 0;
    float m_pendingY = 0;
    float m_pendingHalfWidth = 0;
    QPainterPath m_singleNib;
    bool m_pending = false;
};

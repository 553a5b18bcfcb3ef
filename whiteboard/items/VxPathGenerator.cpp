#include "whiteboard/items/VxPathGenerator.h"

#include "whiteboard/items/PlaneGeometry.h"

namespace {

const int kSectorCount = 80;
const float kSectorAngle = 3.14159265358979f / 40;

QPointF mapped(const QMatrix &m, QPointF p)
{
    return m.map(p);
}

} // namespace

void VxPathGenerator::setNib(const QPainterPath &path, float size)
{
    m_nibPath = path.simplified();
    m_nibCentre = m_nibPath.boundingRect().center();
    m_nibSize = size;
    analyseNib();
}

void VxPathGenerator::analyseNib()
{
    m_sectors.clear();
    m_nibPolygon.clear();
    const float cx = float(m_nibCentre.x());
    const float cy = float(m_nibCentre.y());
    const int vertexCount = m_nibPath.elementCount() - 1;
    for (int b = 0; b < kSectorCount; ++b) {
        float dx = cx + 100;
        float dy = cy;
        rotatePoint(-float(b) * kSectorAngle, dx, dy, cx, cy);
        float la = 0, lb = 0, lc = 0;
        lineThrough(cx, cy, dx, dy, la, lb, lc);
        int positive = -1;
        int negative = -1;
        float bestPositive = -1;
        float bestNegative = -1;
        for (int i = 0; i < vertexCount; ++i) {
            const QPainterPath::Element element = m_nibPath.elementAt(i);
            if (b == 0)
                m_nibPolygon.append(QPointF(element.x, element.y));
            const float px = float(element.x);
            const float py = float(element.y);
            const float distance = distanceToLine(cx, cy, dx, dy, px, py);
            if (la * px + lb * py + lc > 0) {
                if (distance > bestPositive) {
                    bestPositive = distance;
                    positive = i;
                }
            } else if (distance > bestNegative) {
                bestNegative = distance;
                negative = i;
            }
        }
        m_sectors.append(VxPathSectionPara(
            float(b) * kSectorAngle, float(b + 1) * kSectorAngle, positive, negative));
    }
}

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

int VxPathGenerator::sectorOf(float angle) const
{
    for (int i = 0; i < m_sectors.size(); ++i) {
        if (m_sectors.at(i).startAngle <= angle && angle < m_sectors.at(i).endAngle)
            return i;
    }
    return m_sectors.size() - 1;
}

VxPathGenerator::Placement VxPathGenerator::placeNibs(
    QPointF a, float wA, QPointF b, float wB) const
{
    Placement placement;
    const auto nibMatrix = [this](QPointF at, float w) {
        const qreal s = w / m_nibSize;
        return QMatrix(s, 0, 0, s, at.x() - s * m_nibCentre.x(), at.y() - s * m_nibCentre.y());
    };
    placement.matrixA = nibMatrix(a, wA);
    placement.matrixB = nibMatrix(b, wB);
    const QRectF nibRect = m_nibPath.boundingRect();
    const QRectF rectA = placement.matrixA.mapRect(nibRect);
    const QRectF rectB = placement.matrixB.mapRect(nibRect);
    placement.sectorA
        = sectorOf(lineAngle(float(a.x()), float(a.y()), float(b.x()), float(b.y()), true));
    placement.sectorB
        = sectorOf(lineAngle(float(b.x()), float(b.y()), float(a.x()), float(a.y()), true));
    if (rectA.contains(rectB))
        placement.containment = 1;
    else if (rectB.contains(rectA))
        placement.containment = 2;
    return placement;
}

void VxPathGenerator::followNib(
    QPainterPath &path, const QMatrix &m, int from, int to, int step) const
{
    const int n = m_nibPolygon.size();
    if (n == 0)
        return;
    int k = ((from % n) + n) % n;
    for (int guard = 0; guard <= n; ++guard) {
        path.lineTo(mapped(m, m_nibPolygon.at(k)));
        if (k == to)
            return;
        k = ((k + step) % n + n) % n;
    }
}

QRectF VxPathGenerator::sweep(QPointF a, float wA, QPointF b, float wB)
{
    reset();
    const Placement placement = placeNibs(a, wA, b, wB);
    if (placement.containment != 0) {
        m_singleNib
            = (placement.containment == 1 ? placement.matrixA : placement.matrixB).map(m_nibPath);
        return m_singleNib.boundingRect();
    }
    const VxPathSectionPara &sA = m_sectors.at(placement.sectorA);
    const VxPathSectionPara &sB = m_sectors.at(placement.sectorB);
    const QMatrix &mA = placement.matrixA;
    const QMatrix &mB = placement.matrixB;
    const QPointF pA1 = mapped(mA, m_nibPolygon.at(sA.negativeIndex));
    const QPointF pA2 = mapped(mA, m_nibPolygon.at(sA.positiveIndex));
    const QPointF pB1 = mapped(mB, m_nibPolygon.at(sB.negativeIndex));
    const QPointF pB2 = mapped(mB, m_nibPolygon.at(sB.positiveIndex));

    m_sideTwo.moveTo(pA1);
    m_sideTwo.lineTo(pB2);
    m_startCap.moveTo(pA1);
    followNib(m_startCap, mA, sA.negativeIndex + 1, sA.positiveIndex, 1);
    m_sideOne.moveTo(pA2);
    m_sideOne.lineTo(pB1);
    m_endCap.moveTo(pB1);
    followNib(m_endCap, mB, sB.negativeIndex + 1, sB.positiveIndex, 1);

    m_startNegative = sA.negativeIndex;
    m_startPositive = sA.positiveIndex;
    m_endPositive = sB.positiveIndex;
    m_endNegative = sB.negativeIndex;
    m_corners = QPolygonF({ pA1, pA2, pB1, pB2 });
    return outline().boundingRect();
}

QRectF VxPathGenerator::extend(QPointF a, float wA, QPointF b, float wB)
{
    const Placement placement = placeNibs(a, wA, b, wB);
    if (placement.containment != 0 || m_corners.size() < 4)
        return QRectF();
    const VxPathSectionPara &sA = m_sectors.at(placement.sectorA);
    const VxPathSectionPara &sB = m_sectors.at(placement.sectorB);
    const QMatrix &mA = placement.matrixA;
    const QMatrix &mB = placement.matrixB;
    const QPointF pA1 = mapped(mA, m_nibPolygon.at(sA.negativeIndex));
    const QPointF pA2 = mapped(mA, m_nibPolygon.at(sA.positiveIndex));
    const QPointF pB1 = mapped(mB, m_nibPolygon.at(sB.negativeIndex));
    const QPointF pB2 = mapped(mB, m_nibPolygon.at(sB.positiveIndex));
    const QPointF previousA1 = m_corners.at(0);
    const QPointF previousB1 = m_corners.at(2);
    const QPointF previousB2 = m_corners.at(3);
    const int last = m_nibPolygon.size() - 1;

    // Side one: straight on, a cut on the inner side of the turn, or round the nib on the outer.
    QPainterPath piece;
    piece.moveTo(m_sideOne.currentPosition());
    if (sA.positiveIndex == m_endNegative) {
        m_sideOne.lineTo(pB1);
        piece.lineTo(pB1);
    } else if (sA.positiveIndex != m_endPositive
        && sameSide(previousB1, previousB2, pA2, previousA1)) {
        for (QPainterPath *path : { &m_sideOne, &piece }) {
            path->lineTo(pA2);
            path->lineTo(pB1);
        }
    } else {
        for (QPainterPath *path : { &m_sideOne, &piece }) {
            followNib(*path, mA, m_endNegative + 1, sA.positiveIndex, 1);
            path->lineTo(pB1);
        }
    }

    m_endCap = QPainterPath();
    m_endCap.moveTo(pB1);
    followNib(m_endCap, mB, sB.negativeIndex + 1, sB.positiveIndex, 1);
    piece.connectPath(m_endCap);

    QPainterPath sideTwoPiece;
    sideTwoPiece.moveTo(m_sideTwo.currentPosition());
    if (sA.negativeIndex == m_endPositive) {
        m_sideTwo.lineTo(pB2);
        sideTwoPiece.lineTo(pB2);
    } else if (sA.negativeIndex != m_endNegative
        && sameSide(previousB1, previousB2, pA1, previousA1)) {
        for (QPainterPath *path : { &m_sideTwo, &sideTwoPiece }) {
            path->lineTo(pA1);
            path->lineTo(pB2);
        }
    } else {
        const int from = m_endPositive - 1 < 0 ? last : m_endPositive - 1;
        for (QPainterPath *path : { &m_sideTwo, &sideTwoPiece }) {
            followNib(*path, mA, from, sA.negativeIndex, -1);
            path->lineTo(pB2);
        }
    }
    piece.connectPath(sideTwoPiece.toReversed());

    m_startNegative = sA.negativeIndex;
    m_startPositive = sA.positiveIndex;
    m_endPositive = sB.positiveIndex;
    m_endNegative = sB.negativeIndex;
    m_corners = QPolygonF({ pA1, pA2, pB1, pB2 });
    return piece.boundingRect();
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
    auto *copy = new VxPathGenerator;
    copy->m_nibPath = m_nibPath;
    copy->m_nibCentre = m_nibCentre;
    copy->m_nibSize = m_nibSize;
    copy->m_sectors = m_sectors;
    copy->m_nibPolygon = m_nibPolygon;
    return copy;
}

bool VxPathGenerator::sameSide(QPointF p1, QPointF p2, QPointF u, QPointF v)
{
    float a = 0, b = 0, c = 0;
    lineThrough(float(p1.x()), float(p1.y()), float(p2.x()), float(p2.y()), a, b, c);
    const float valueU = a * float(u.x()) + b * float(u.y()) + c;
    const float valueV = a * float(v.x()) + b * float(v.y()) + c;
    return valueU * valueV > 0;
}

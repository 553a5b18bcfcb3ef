/*
 * Grows a smoothed centre line beside the raw samples of a stroke. begin() stores the first sample
 * in both lists, each accepted move() adds one raw sample and a curve piece, and end() joins the
 * last position with a straight line. Between moves, m_anchor and m_control hold the start and the
 * bend of the next piece, and m_drawnIndex the last smoothed sample already in the path. begin()
 * does not clear m_smoothed, so a builder serves one stroke.
 */
#include "whiteboard/items/VxStrokesFixWidth.h"

#include "whiteboard/items/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

const float kStraight = 178.0f * 3.14159265358979f / 180.0f;

float distanceOf(const VxInkPoint &a, const VxInkPoint &b)
{
    return pointDistanceXY(a.x, a.y, b.x, b.y);
}

VxInkPoint sampleAt(QPointF p)
{
    return VxInkPoint(float(p.x()), float(p.y()));
}

// The point r beyond `to` on the line from `from` through `to`; `to` itself when undefined.
VxInkPoint beyond(const VxInkPoint &from, const VxInkPoint &to, float r)
{
    const float length = distanceOf(from, to);
    // With length 10 and r 4, t is 1.4. Coinciding points divide by zero, which the isfinite()
    // test turns into `to`.
    const float t = (length + r) / length;
    return std::isfinite(t) ? VxInkPoint::interpolate(from, to, t) : to;
}

// The point at distance r from `from` towards `to`; `to` itself when undefined.
VxInkPoint towards(const VxInkPoint &from, const VxInkPoint &to, float r)
{
    // t is not capped at 1: when `to` is nearer than r, the result lies past it.
    const float t = r / distanceOf(from, to);
    return std::isfinite(t) ? VxInkPoint::interpolate(from, to, t) : to;
}

} // namespace

QRectF VxStrokesFixWidth::begin(
    VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &, float)
{
    beginSteps(raw, path, p);
    return QRectF();
}

QRectF VxStrokesFixWidth::move(
    VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &, float)
{
    if (moveSteps(raw, p))
        extendPath(path);
    return QRectF();
}

QRectF VxStrokesFixWidth::end(
    VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &, float)
{
    endSteps(raw, path, p);
    m_drawnIndex = lastIndex();
    raw = m_smoothed;
    return QRectF();
}

void VxStrokesFixWidth::paint(QPainter *, QRectF, QColor) { }

void VxStrokesFixWidth::rebuild(VxInkPointVector &raw, QPainterPath &path, float)
{
    if (&raw != &m_smoothed)
        m_smoothed = raw;
    // The samples are taken as already smoothed and joined by straight lines; no curve is fitted
    // again.
    path = QPainterPath();
    for (size_t i = 0; i < m_smoothed.size(); ++i) {
        const QPointF p(m_smoothed[i].x, m_smoothed[i].y);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
}

void VxStrokesFixWidth::beginSteps(VxInkPointVector &raw, QPainterPath &path, QPointF p)
{
    m_drawnIndex = 0;
    raw.push_back(sampleAt(p));
    m_smoothed.push_back(sampleAt(p));
    path.moveTo(p);
}

bool VxStrokesFixWidth::moveSteps(VxInkPointVector &raw, QPointF p)
{
    if (raw.empty())
        return false;
    // Copied, not referenced, because the push_back() below may move the storage of raw.
    const VxInkPoint last = raw.back();
    const VxInkPoint next = sampleAt(p);
    // The distance runs from the last accepted sample, so tiny moves that are dropped still add up
    // until they pass 0.1.
    const float d = distanceOf(last, next);
    if (d <= 0.1f)
        return false;
    raw.push_back(next);
    if (d < 7)
        nearStep(next, last, d, raw.size());
    else
        farStep(next, last, d, raw.size());
    return true;
}

void VxStrokesFixWidth::extendPath(QPainterPath &path)
{
    for (int32_t i = m_drawnIndex + 1; i <= lastIndex(); ++i)
        path.lineTo(m_smoothed[size_t(i)].x, m_smoothed[size_t(i)].y);
    m_drawnIndex = std::max<int32_t>(lastIndex(), 0);
}

bool VxStrokesFixWidth::endSteps(VxInkPointVector &raw, QPainterPath &path, QPointF p)
{
    if (raw.empty())
        return false;
    const VxInkPoint last = raw.back();
    VxInkPoint final;
    // A tap ignores p and gets a short diagonal, so that the stroke has a length.
    if (raw.size() == 1)
        final = VxInkPoint(last.x + 1, last.y + 1);
    else if (distanceOf(last, sampleAt(p)) >= 1)
        final = sampleAt(p);
    else
        return false;
    m_smoothed.push_back(final);
    raw.push_back(final);
    path.lineTo(final.x, final.y);
    return true;
}

void VxStrokesFixWidth::nearStep(const VxInkPoint &n, const VxInkPoint &l, float d, size_t rawCount)
{
    const VxInkPoint middle = (l + n) / 2;
    if (rawCount == 2) {
        m_far = false;
        m_smoothed.push_back(n);
        m_anchor = middle;
        m_control = n;
    } else if (!m_far) {
        // Positions 0, 4 and 8 along a line give a first anchor of 2 with control 4; this piece
        // then runs from 2 to 6, and 8 becomes the next control.
        appendPiece(middle);
        m_anchor = middle;
        m_control = n;
    } else {
        const float r = std::min(m_cornerRadiusLimit, d * 0.5f);
        const VxInkPoint q = beyond(l, n, r);
        const VxInkPoint q2 = towards(q, m_control, r);
        appendPiece(q2);
        m_anchor = q2;
        m_control = q;
        m_far = false;
    }
}

void VxStrokesFixWidth::farStep(const VxInkPoint &n, const VxInkPoint &l, float d, size_t rawCount)
{
    m_far = true;
    const float r = std::min(m_cornerRadiusLimit, d * 0.5f);
    const VxInkPoint q = beyond(l, n, r);
    if (rawCount == 2) {
        m_smoothed.push_back(n);
        m_anchor = n;
        m_control = q;
    } else {
        // Moving (0,0), (10,0), (10,10) gives r = 4 and a first control of (14,0). Now q is
        // (10,14) and q2, 4 back from q towards that control, is about (11.1,10.2). The piece
        // bends at the old control and ends at q2; q bends the next one.
        const VxInkPoint q2 = towards(q, m_control, r);
        appendPiece(q2);
        m_anchor = q2;
        m_control = q;
    }
}

void VxStrokesFixWidth::appendPiece(const VxInkPoint &w3)
{
    // The doubled anchor makes the curve leave straight towards m_control. The result has at least
    // its two ends, so skipping the first, the anchor itself, is valid.
    const VxInkPointVector piece = smoothPiece({ m_anchor, m_anchor, m_control, w3 });
    m_smoothed.insert(m_smoothed.end(), piece.begin() + 1, piece.end());
}

VxInkPointVector VxStrokesFixWidth::smoothPiece(VxInkPointVector w) const
{
    const VxInkPoint previous = m_smoothed.size() >= 2 ? m_smoothed[m_smoothed.size() - 2] : w[0];
    VxInkPointVector c { w[0] };
    VxInkPoint candidate = w[0];
    bool cornerMode = true;

    const float d1 = distanceOf(w[0], w[1]);
    const float d2 = distanceOf(w[1], w[2]);
    const float d3 = distanceOf(w[2], w[3]);
    const float total = d1 + d2 + d3;
    if (total > 0) {
        VxInkPoint::interpolateAttributes(w[0], w[3], w[1], d1 / total);
        VxInkPoint::interpolateAttributes(w[0], w[3], w[2], (d1 + d2) / total);
    }
    // A total of 10 gives n = 4 and samples at t = 0.2, 0.4, 0.6 and 0.8, with w[3] added after
    // the loop. A total of 0 gives n = -1, so the division below is not reached.
    const float n = total * 0.5f - 1;
    for (int i = 1; float(i) <= n; ++i) {
        const VxInkPoint s = bezierPoint(w, 2.0f * float(i) / total);
        const VxInkPoint &last = c.back();
        if (cornerMode) {
            // Until a sample is kept, the turn is measured at the piece's start against the
            // smoothed sample before it. The sample before the turn is kept, and at i = 1 that
            // would be the start again.
            if (angleAt(last.x, last.y, previous.x, previous.y, s.x, s.y) < kStraight && i > 1) {
                c.push_back(candidate);
                cornerMode = false;
            }
        } else {
            const VxInkPoint &before = c[c.size() - 2];
            if (angleAt(last.x, last.y, before.x, before.y, s.x, s.y) < kStraight) {
                if (distanceOf(candidate, last) > 1e-6f)
                    c.push_back(candidate);
                else
                    c.push_back(s);
            }
        }
        candidate = s;
    }
    c.push_back(w[3]);
    // A piece that returns to its start without a kept sample would collapse to a point, so the
    // middle of its inner controls is put in.
    if (c.size() == 2 && distanceOf(c[0], c[1]) <= 1e-6f)
        c.insert(c.begin() + 1, (w[1] + w[2]) / 2);
    return c;
}

VxInkPoint VxStrokesFixWidth::bezierPoint(const VxInkPointVector &controls, float t)
{
    if (controls.empty())
        return VxInkPoint();
    VxInkPointVector work = controls;
    while (work.size() > 1) {
        // Working in place is sound because work[i + 1] is read before it is overwritten. Values
        // 0, 0, 4, 8 at t = 0.5 become 0, 2, 6, then 1, 4, then 2.5.
        for (size_t i = 0; i + 1 < work.size(); ++i)
            work[i] = VxInkPoint::interpolate(work[i], work[i + 1], t);
        work.pop_back();
    }
    return work.front();
}

#pragma once

#include "whiteboard/items/VxInkPoint.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QVariantMap>
#include <cstdint>

class QPainter;

// Turns the raw pen positions of one stroke into a smooth centre line while the pen moves. Short
// moves (under 7) continue the curve through the midpoint of the last two positions; long ones
// make a corner of radius at most 4 just past the position. Each curve piece is a cubic Bezier
// sampled about every 2 units, keeping only samples that turn by more than 2 degrees. Every call
// is handed the stroke's raw samples and its centre-line path; at the end the raw samples become
// the smoothed ones.
class VxStrokesFixWidth
{
public:
    VxStrokesFixWidth() = default;
    VxStrokesFixWidth(const VxStrokesFixWidth &) = delete;
    VxStrokesFixWidth &operator=(const VxStrokesFixWidth &) = delete;
    virtual ~VxStrokesFixWidth() = default;

    // Each answers the rectangle to repaint (empty here: only the outline builder paints).
    virtual QRectF begin(
        VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &data, float width);
    virtual QRectF move(
        VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &data, float width);
    virtual QRectF end(
        VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &data, float width);
    virtual void paint(QPainter *painter, QRectF rect, QColor colour);
    virtual void rebuild(VxInkPointVector &raw, QPainterPath &path, float width);

    const VxInkPointVector &smoothed() const { return m_smoothed; }
    int32_t drawnIndex() const { return m_drawnIndex; }

    // de Casteljau on whole samples: every numeric field follows the curve.
    static VxInkPoint bezierPoint(const VxInkPointVector &controls, float t);

protected:
    void beginSteps(VxInkPointVector &raw, QPainterPath &path, QPointF p);
    // Appends the raw sample and the step's smoothed samples; false for a move of 0.1 or less.
    bool moveSteps(VxInkPointVector &raw, QPointF p);
    // Lines to the smoothed samples not yet in the path; the drawn index moves on.
    void extendPath(QPainterPath &path);
    // The final sample (a tap gets one at (+1, +1)); false when none was added.
    bool endSteps(VxInkPointVector &raw, QPainterPath &path, QPointF p);
    int32_t lastIndex() const { return int32_t(m_smoothed.size()) - 1; }

    void nearStep(const VxInkPoint &n, const VxInkPoint &l, float d, size_t rawCount);
    void farStep(const VxInkPoint &n, const VxInkPoint &l, float d, size_t rawCount);
    VxInkPointVector smoothPiece(VxInkPointVector window) const;
    void appendPiece(const VxInkPoint &w3);

    VxInkPoint m_anchor;
    VxInkPoint m_control;
    bool m_far = false;
    int32_t m_drawnIndex = 0;
    VxInkPointVector m_smoothed;
    float m_cornerRadiusLimit = 4.0f;
};

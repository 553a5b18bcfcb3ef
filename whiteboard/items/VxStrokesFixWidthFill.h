#pragma once

#include "whiteboard/items/VxOutlineChunks.h"
#include "whiteboard/items/VxStrokesFixWidth.h"

#include <QMap>
#include <vector>

class VxPathGenerator;

// The smoothing builder plus the filled outline of a round nib swept along the smoothed samples.
// The outline grows segment by segment while the pen moves and each step answers only the area
// that changed. It is kept in pieces, so that neither a step nor a repaint costs more as the
// stroke grows longer. For every segment it also records how many elements each side had after it,
// so a piece left by the pixel eraser can copy the unchanged parts of the outline.
class VxStrokesFixWidthFill : public VxStrokesFixWidth
{
public:
    VxStrokesFixWidthFill();
    ~VxStrokesFixWidthFill() override;

    QRectF begin(VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &data,
        float width) override;
    QRectF move(VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &data,
        float width) override;
    QRectF end(VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &data,
        float width) override;
    // Fills the outline inside rect (painter coordinates = the stroke's local ones).
    void paint(QPainter *painter, QRectF rect, QColor colour) override;
    void rebuild(VxInkPointVector &raw, QPainterPath &path, float width) override;
    // A piece of an erased stroke: indices hold each run sample's index in the source stroke.
    virtual void rebuildFromRun(const VxInkPointVector &run, QPainterPath &path, float width,
        VxStrokesFixWidthFill *source, const std::vector<int> &indices);

    // The whole outline in one path (built on each call).
    QPainterPath outline() const { return m_pieces.whole(); }
    const VxOutlineChunks &pieces() const { return m_pieces; }
    VxPathGenerator *generator() const { return m_generator; }
    const QMap<int, int> &sideOneCounts() const { return m_sideOneCounts; }
    const QMap<int, int> &sideTwoCounts() const { return m_sideTwoCounts; }

private:
    QRectF buildRange(const VxInkPointVector &list, int from, int to, float width);
    // The pieces after a step: the open one again, or the generator's single nib.
    void finishPieces();
    void recordCounts(int index);
    static void appendSidePath(QPainterPath &destination, int sourceIndex,
        const QMap<int, int> &sourceCounts, const QPainterPath &sourcePath);
    bool closeLastSegment(
        const VxInkPointVector &run, float width, const VxInkPoint &from, const VxInkPoint &to);

    VxOutlineChunks m_pieces;
    VxPathGenerator *m_generator = nullptr;
    QMap<int, int> m_sideOneCounts;
    QMap<int, int> m_sideTwoCounts;
};

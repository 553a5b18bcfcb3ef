#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QVector>

class QPainter;
class VxPathGenerator;

// A stroke's filled outline kept as closed pieces of a few dozen vertices each, with their
// bounds, so that a repaint fills only the pieces that reach the exposed rectangle and a new
// segment rebuilds only the last, open piece. Pieces are cut across the band from a vertex of
// side one to the matching vertex of side two; each cut is walked once in each direction by the
// two pieces it separates, so pieces filled together with the winding rule cover exactly what the
// whole outline covers, overlaps of a stroke crossing itself included.
class VxOutlineChunks
{
public:
    void clear();
    // An outline without sides (the dot the pen makes, a single nib): one piece.
    void setSingle(const QPainterPath &path);
    // After each segment the generator adds: closes a piece once the open one is long enough.
    void advance(const VxPathGenerator &generator);
    // The open piece again, from the last cut round the end cap; answers whether the generator has
    // sides to build it from.
    bool refreshOpen(const VxPathGenerator &generator);

    // Fills, clipped to rect (painter coordinates), the pieces that can reach it, in one pass.
    void fill(QPainter *painter, const QRectF &rect, const QColor &colour) const;
    // All pieces in one path.
    QPainterPath whole() const;
    QRectF bounds() const;
    bool isEmpty() const { return m_pieces.isEmpty(); }
    int count() const { return m_pieces.size(); }
    const QPainterPath &pieceAt(int i) const { return m_pieces.at(i); }
    const QRectF &boundsAt(int i) const { return m_bounds.at(i); }

private:
    void follow(int sideOneCount, int sideTwoCount);
    QPainterPath pieceFrom(
        const VxPathGenerator &generator, int oneEnd, int twoEnd, const QPainterPath *endCap) const;
    void include(QPointF p);

    // Closed pieces first, then the open one while the stroke has sides.
    QVector<QPainterPath> m_pieces;
    QVector<QRectF> m_bounds;
    bool m_following = false;
    bool m_hasOpen = false;
    // Where the open piece starts on each side, and whether it holds the start cap.
    int m_cutOne = 0;
    int m_cutTwo = 0;
    bool m_first = true;
    // The side vertices seen so far and the box round those of the open piece.
    int m_seenOne = 0;
    int m_seenTwo = 0;
    QRectF m_openBox;
    bool m_openBoxEmpty = true;
};

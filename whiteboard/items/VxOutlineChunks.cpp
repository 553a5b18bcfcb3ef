#include "whiteboard/items/VxOutlineChunks.h"

#include "whiteboard/items/VxPathGenerator.h"

#include <QLineF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// Side vertices in a closed piece: small enough that a repaint fills little beyond its
// rectangle, large enough that a long stroke keeps few pieces to look through.
const int kPieceVertices = 64;
// A piece also ends when it grows past this extent, or past four band widths for a wide nib, so
// that long straight runs (few vertices) stay local too.
const qreal kPieceExtent = 128;

void appendLines(QPainterPath &path, const QPainterPath &from, int begin, int end, int step)
{
    for (int i = begin; i != end; i += step) {
        const QPainterPath::Element e = from.elementAt(i);
        path.lineTo(e.x, e.y);
    }
}

QPointF pointAt(const QPainterPath &path, int i)
{
    const QPainterPath::Element e = path.elementAt(i);
    return QPointF(e.x, e.y);
}

} // namespace

void VxOutlineChunks::clear()
{
    m_pieces.clear();
    m_bounds.clear();
    m_following = false;
    m_hasOpen = false;
    m_cutOne = m_cutTwo = 0;
    m_first = true;
    m_seenOne = m_seenTwo = 0;
    m_openBox = QRectF();
    m_openBoxEmpty = true;
}

void VxOutlineChunks::setSingle(const QPainterPath &path)
{
    clear();
    if (path.isEmpty())
        return;
    QPainterPath single = path;
    single.setFillRule(Qt::WindingFill);
    m_pieces.append(single);
    m_bounds.append(single.boundingRect());
}

void VxOutlineChunks::include(QPointF p)
{
    if (m_openBoxEmpty) {
        m_openBox = QRectF(p, QSizeF(0, 0));
        m_openBoxEmpty = false;
        return;
    }
    m_openBox.setLeft(std::min(m_openBox.left(), p.x()));
    m_openBox.setRight(std::max(m_openBox.right(), p.x()));
    m_openBox.setTop(std::min(m_openBox.top(), p.y()));
    m_openBox.setBottom(std::max(m_openBox.bottom(), p.y()));
}

void VxOutlineChunks::follow(int sideOneCount, int sideTwoCount)
{
    // The sides only grow while a stroke is drawn; shorter ones mean a new start.
    if (!m_following || sideOneCount < m_seenOne || sideTwoCount < m_seenTwo) {
        clear();
        m_following = true;
    }
}

void VxOutlineChunks::advance(const VxPathGenerator &generator)
{
    const QPainterPath &one = generator.sideOne();
    const QPainterPath &two = generator.sideTwo();
    const int n1 = one.elementCount();
    const int n2 = two.elementCount();
    if (n1 == 0 || n2 == 0)
        return;
    follow(n1, n2);
    for (; m_seenOne < n1; ++m_seenOne)
        include(pointAt(one, m_seenOne));
    for (; m_seenTwo < n2; ++m_seenTwo)
        include(pointAt(two, m_seenTwo));

    const int vertices = (n1 - m_cutOne) + (n2 - m_cutTwo);
    const qreal band = QLineF(pointAt(one, m_cutOne), pointAt(two, m_cutTwo)).length();
    const qreal extent = std::max(kPieceExtent, 4 * band);
    if (vertices < kPieceVertices && m_openBox.width() < extent && m_openBox.height() < extent)
        return;

    if (m_hasOpen) {
        m_pieces.removeLast();
        m_bounds.removeLast();
        m_hasOpen = false;
    }
    const QPainterPath piece = pieceFrom(generator, n1 - 1, n2 - 1, nullptr);
    m_pieces.append(piece);
    m_bounds.append(piece.controlPointRect());
    m_cutOne = n1 - 1;
    m_cutTwo = n2 - 1;
    m_first = false;
    m_openBoxEmpty = true;
    include(pointAt(one, m_cutOne));
    include(pointAt(two, m_cutTwo));
}

bool VxOutlineChunks::refreshOpen(const VxPathGenerator &generator)
{
    const int n1 = generator.sideOne().elementCount();
    const int n2 = generator.sideTwo().elementCount();
    if (n1 == 0 || n2 == 0)
        return false;
    advance(generator);
    const QPainterPath piece = pieceFrom(generator, n1 - 1, n2 - 1, &generator.endCap());
    if (m_hasOpen) {
        m_pieces.last() = piece;
        m_bounds.last() = piece.controlPointRect();
    } else {
        m_pieces.append(piece);
        m_bounds.append(piece.controlPointRect());
        m_hasOpen = true;
    }
    return true;
}

QPainterPath VxOutlineChunks::pieceFrom(
    const VxPathGenerator &generator, int oneEnd, int twoEnd, const QPainterPath *endCap) const
{
    const QPainterPath &one = generator.sideOne();
    const QPainterPath &two = generator.sideTwo();
    QPainterPath piece;
    if (m_first && !generator.startCap().isEmpty()) {
        // The start cap runs from side two's first vertex round to side one's.
        const QPainterPath &cap = generator.startCap();
        piece.moveTo(pointAt(cap, 0));
        appendLines(piece, cap, 1, cap.elementCount(), 1);
        appendLines(piece, one, m_cutOne, oneEnd + 1, 1);
    } else {
        piece.moveTo(pointAt(one, m_cutOne));
        appendLines(piece, one, m_cutOne + 1, oneEnd + 1, 1);
    }
    // The end cap runs from side one's last vertex round to side two's.
    if (endCap)
        appendLines(piece, *endCap, 0, endCap->elementCount(), 1);
    appendLines(piece, two, twoEnd, m_cutTwo - 1, -1);
    piece.closeSubpath();
    piece.setFillRule(Qt::WindingFill);
    return piece;
}

void VxOutlineChunks::fill(QPainter *painter, const QRectF &rect, const QColor &colour) const
{
    if (!painter || m_pieces.isEmpty())
        return;
    // The clip is snapped to whole device pixels, so a piece up to a pixel outside rect can
    // still show: look a little wider, measured in this painter's units.
    qreal margin = 2;
    bool invertible = false;
    const QTransform inverse = painter->combinedTransform().inverted(&invertible);
    if (invertible) {
        const qreal across = inverse.map(QLineF(0, 0, 1, 0)).length();
        const qreal down = inverse.map(QLineF(0, 0, 0, 1)).length();
        margin = 2 * std::max(across, down);
    }
    const QRectF wanted = rect.adjusted(-margin, -margin, margin, margin);
    QVector<int> reaching;
    for (int i = 0; i < m_bounds.size(); ++i) {
        const QRectF &box = m_bounds.at(i);
        if (!invertible || wanted.contains(box)) {
            reaching.append(i);
        } else if (box.intersects(wanted) && m_pieces.at(i).intersects(wanted)) {
            // The box of a long slanted run covers much it does not ink; the piece's few
            // vertices settle it. A piece that neither crosses nor covers the rectangle adds
            // nothing inside it.
            reaching.append(i);
        }
    }
    if (reaching.isEmpty())
        return;

    painter->setRenderHint(QPainter::Antialiasing, true);
    // Clipping gives the pixels of the outline intersected with the rectangle, without paying
    // for a path intersection.
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    if (reaching.size() == 1) {
        painter->fillPath(m_pieces.at(reaching.first()), QBrush(colour));
    } else {
        // One fill for all: separate fills would show seams along the cuts and darken where a
        // translucent stroke's pieces overlap.
        QPainterPath together;
        together.setFillRule(Qt::WindingFill);
        for (int i : reaching)
            together.addPath(m_pieces.at(i));
        painter->fillPath(together, QBrush(colour));
    }
    painter->restore();
}

QPainterPath VxOutlineChunks::whole() const
{
    if (m_pieces.size() == 1)
        return m_pieces.first();
    QPainterPath together;
    together.setFillRule(Qt::WindingFill);
    for (const QPainterPath &piece : m_pieces)
        together.addPath(piece);
    return together;
}

QRectF VxOutlineChunks::bounds() const
{
    QRectF box;
    for (const QRectF &b : m_bounds)
        box |= b;
    return box;
}

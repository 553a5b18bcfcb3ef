/*
 * Builds the filled outline of a constant-width stroke on top of the inherited smoothing. Each new
 * pair of smoothed samples goes to m_generator, which extends the two sides of the outline, and
 * m_pieces follows it segment by segment and is what gets painted. The element counts of both
 * sides are noted after each segment, which lets rebuildFromRun() copy stretches of another
 * builder's sides instead of computing them again.
 */
#include "whiteboard/items/VxStrokesFixWidthFill.h"

#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/items/VxPathGenerator.h"

#include <QPainter>

// The generator starts with the round nib: radius 40 about (100, 100), standing for 40. It is
// analysed once for the process and shared, not for each builder.
VxStrokesFixWidthFill::VxStrokesFixWidthFill()
    : m_generator(new VxPathGenerator)
{ }

VxStrokesFixWidthFill::~VxStrokesFixWidthFill()
{
    delete m_generator;
}

QRectF VxStrokesFixWidthFill::begin(
    VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &, float width)
{
    beginSteps(raw, path, p);
    QPainterPath dot;
    dot.addEllipse(p, width / 2, width / 2);
    m_pieces.setSingle(dot);
    return inflateRect(dot.boundingRect(), 4.0f);
}

QRectF VxStrokesFixWidthFill::move(
    VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &, float width)
{
    if (!moveSteps(raw, p))
        return QRectF();
    QRectF dirty;
    if (m_smoothed.size() == 2) {
        // The first segment replaces the dot the pen made when it went down.
        dirty = inflateRect(m_pieces.bounds(), 4.0f);
        m_pieces.clear();
    }
    // This must come before extendPath(), which moves m_drawnIndex to the end and would leave no
    // range. With a drawn index of 1 and a last index of 4, it adds segments 1-2, 2-3 and 3-4.
    dirty |= buildRange(m_smoothed, m_drawnIndex, lastIndex(), width);
    extendPath(path);
    finishPieces();
    return dirty;
}

QRectF VxStrokesFixWidthFill::end(
    VxInkPointVector &raw, QPainterPath &path, QPointF p, const QVariantMap &, float width)
{
    // Read before endSteps(), which adds a second raw sample to a tap. The dot is then replaced by
    // that one short segment.
    const bool tap = raw.size() == 1;
    endSteps(raw, path, p);
    if (tap)
        m_pieces.clear();
    QRectF dirty;
    if (m_drawnIndex < lastIndex())
        dirty = buildRange(m_smoothed, m_drawnIndex, lastIndex(), width);
    m_drawnIndex = std::max<int32_t>(lastIndex(), 0);
    finishPieces();
    raw = m_smoothed;
    return dirty;
}

void VxStrokesFixWidthFill::paint(QPainter *painter, QRectF rect, QColor colour)
{
    m_pieces.fill(painter, rect, colour);
}

void VxStrokesFixWidthFill::finishPieces()
{
    // When the pieces cannot be refreshed from the generator, its whole outline becomes the single
    // piece.
    if (!m_pieces.refreshOpen(*m_generator))
        m_pieces.setSingle(m_generator->outline());
}

void VxStrokesFixWidthFill::rebuild(VxInkPointVector &raw, QPainterPath &path, float width)
{
    // The base call comes first because it fills m_smoothed, which buildRange() reads below.
    VxStrokesFixWidth::rebuild(raw, path, width);
    m_pieces.clear();
    m_generator->reset();
    buildRange(m_smoothed, 0, lastIndex(), width);
    finishPieces();
}

QRectF VxStrokesFixWidthFill::buildRange(
    const VxInkPointVector &list, int from, int to, float width)
{
    QRectF changed;
    for (int a = from; a < to; ++a) {
        const VxInkPoint &p = list[size_t(a)];
        const VxInkPoint &q = list[size_t(a + 1)];
        changed |= m_generator->addSegment(p.x, p.y, width / 2, q.x, q.y, width / 2);
        // The counts must be taken after addSegment(), so that they include this segment's own
        // elements.
        recordCounts(a);
        m_pieces.advance(*m_generator);
    }
    // Without this test, the margin would be added to an empty rectangle and something would be
    // repainted though nothing changed.
    if (changed.isNull())
        return QRectF();
    return inflateRect(changed, 4.0f);
}

void VxStrokesFixWidthFill::recordCounts(int index)
{
    if (!m_sideOneCounts.contains(index)) {
        // Counts are running totals, with -1 for a side that is still empty. Totals of -1, 5 and 9
        // for segments 0 to 2 mean that segment 2 owns elements 5 to 8. The first count noted for
        // an index stays.
        const int count = m_generator->sideOne().elementCount();
        m_sideOneCounts.insert(index, count == 0 ? -1 : count);
    }
    if (!m_sideTwoCounts.contains(index)) {
        const int count = m_generator->sideTwo().elementCount();
        m_sideTwoCounts.insert(index, count == 0 ? -1 : count);
    }
}

void VxStrokesFixWidthFill::appendSidePath(QPainterPath &destination, int sourceIndex,
    const QMap<int, int> &sourceCounts, const QPainterPath &sourcePath)
{
    const int end = sourceCounts.value(sourceIndex, -1);
    if (end < 0)
        return;
    int begin = sourceIndex > 0 ? sourceCounts.value(sourceIndex - 1, 0) : 0;
    if (begin < 0)
        begin = 0;
    const int available = sourcePath.elementCount();
    if (destination.isEmpty() && begin < available) {
        const QPainterPath::Element element = sourcePath.elementAt(begin);
        destination.moveTo(element.x, element.y);
        ++begin;
    }
    // Elements are joined by straight lines whatever their type in the source, and the second
    // bound stops at the path's end if it holds fewer elements than were counted.
    for (int i = begin; i < end && i < available; ++i) {
        const QPainterPath::Element element = sourcePath.elementAt(i);
        destination.lineTo(element.x, element.y);
    }
}

bool VxStrokesFixWidthFill::closeLastSegment(
    const VxInkPointVector &run, float width, const VxInkPoint &from, const VxInkPoint &to)
{
    if (run.size() < 3)
        return false;
    // Copied segments bypass addSegment(), so the generator's end points and corners are not those
    // of the segment before the last. A clone run backwards over the last two segments supplies
    // them: its start points serve as end points, and the two pairs of corners change places.
    VxPathGenerator *backwards = m_generator->clone();
    const VxInkPoint &last = run[run.size() - 1];
    const VxInkPoint &beforeLast = run[run.size() - 2];
    const VxInkPoint &third = run[run.size() - 3];
    backwards->addSegment(last.x, last.y, width / 2, beforeLast.x, beforeLast.y, width / 2);
    backwards->addSegment(beforeLast.x, beforeLast.y, width / 2, third.x, third.y, width / 2);
    if (backwards->m_corners.isEmpty()) {
        delete backwards;
        return false;
    }
    m_generator->m_endPositive = backwards->m_startPositive;
    m_generator->m_endNegative = backwards->m_startNegative;
    const QPolygonF &c = backwards->m_corners;
    // c refers into the clone, so the new polygon has to be built before the delete.
    m_generator->m_corners = QPolygonF({ c.at(2), c.at(3), c.at(0), c.at(1) });
    delete backwards;
    m_generator->addSegment(from.x, from.y, width / 2, to.x, to.y, width / 2);
    return true;
}

void VxStrokesFixWidthFill::rebuildFromRun(const VxInkPointVector &run, QPainterPath &path,
    float width, VxStrokesFixWidthFill *source, const std::vector<int> &indices)
{
    // Reuse needs a computed first segment, a closing last one and at least one between, hence
    // four samples, plus a source index for every sample. Anything less is built from scratch.
    if (run.size() <= 3 || !source || indices.size() < run.size()) {
        VxInkPointVector copy = run;
        rebuild(copy, path, width);
        return;
    }
    path = QPainterPath();
    for (size_t i = 0; i + 1 < run.size(); ++i) {
        if (i == 0)
            path.moveTo(run[i].x, run[i].y);
        else
            path.lineTo(run[i].x, run[i].y);
        // Samples are appended without clearing m_smoothed first, so the builder should hold none
        // on entry. The last one is left out here and added when the closing segment succeeds.
        m_smoothed.push_back(run[i]);
    }
    m_pieces.clear();
    m_generator->reset();
    m_sideOneCounts.clear();
    m_sideTwoCounts.clear();
    bool reuse = false;
    const int lastSegment = int(run.size()) - 2;
    QPainterPath &sideOne = m_generator->m_sideOne;
    QPainterPath &sideTwo = m_generator->m_sideTwo;
    // With five samples, segment 0 is computed, 1 and 2 are copied if side two has content by
    // then, and 3 is closed by closeLastSegment().
    for (int a = 0; a <= lastSegment; ++a) {
        const VxInkPoint &p = run[size_t(a)];
        const VxInkPoint &q = run[size_t(a + 1)];
        if (a == lastSegment) {
            if (closeLastSegment(run, width, p, q)) {
                path.lineTo(run.back().x, run.back().y);
                m_smoothed.push_back(run.back());
            }
        } else if (!reuse) {
            m_generator->addSegment(p.x, p.y, width / 2, q.x, q.y, width / 2);
        } else {
            appendSidePath(sideTwo, indices[size_t(a)], source->m_sideTwoCounts,
                source->m_generator->m_sideTwo);
            appendSidePath(sideOne, indices[size_t(a)], source->m_sideOneCounts,
                source->m_generator->m_sideOne);
        }
        // Copying starts once side two has more than a start point, so that the copied elements
        // continue an existing line.
        if (a != lastSegment && !sideTwo.isEmpty())
            reuse = true;
        // Noted for copied segments too, so this builder can itself be a source later.
        recordCounts(a);
        m_pieces.advance(*m_generator);
    }
    finishPieces();
}

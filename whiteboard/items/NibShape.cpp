/*
 * Finds, for 80 directions around the centre of a nib's bounds, the vertex farthest from the
 * centre line on either side of it. The constructor has to set the path and its centre first,
 * because analyse() reads both.
 */
#include "whiteboard/items/NibShape.h"

#include "whiteboard/items/PlaneGeometry.h"

namespace {

const int kSectorCount = 80;
const float kSectorAngle = 3.14159265358979f / 40;

} // namespace

NibShape::NibShape(const QPainterPath &path)
    : m_path(path.simplified())
{
    // Computed here, so that no later read fills the path's lazily computed bounds.
    m_bounds = m_path.boundingRect();
    m_centre = m_bounds.center();
    analyse();
}

void NibShape::analyse()
{
    const float cx = float(m_centre.x());
    const float cy = float(m_centre.y());
    // Leaves out the last element, which in a closed outline repeats the first point. An empty
    // path gives -1, so the loop is skipped and the sectors keep the index -1 on both sides.
    const int vertexCount = m_path.elementCount() - 1;
    for (int b = 0; b < kSectorCount; ++b) {
        float dx = cx + 100;
        float dy = cy;
        // The negative angle turns the ray counter-clockwise on screen: sector 20 points straight
        // up, to (cx, cy - 100).
        rotatePoint(-float(b) * kSectorAngle, dx, dy, cx, cy);
        float la = 0, lb = 0, lc = 0;
        lineThrough(cx, cy, dx, dy, la, lb, lc);
        int positive = -1;
        int negative = -1;
        float bestPositive = -1;
        float bestNegative = -1;
        for (int i = 0; i < vertexCount; ++i) {
            const QPainterPath::Element element = m_path.elementAt(i);
            // The vertices are the same for each sector, so the first pass alone collects them.
            if (b == 0)
                m_polygon.append(QPointF(element.x, element.y));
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

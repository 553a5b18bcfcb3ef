#pragma once

#include "whiteboard/shapes/VxSVGElement.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QVector>
#include <memory>

class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;
class VxSVGPartGroup;

// A drawable part of a template (one SVG element). It keeps the outline its last buildPath made
// and paints that outline with the owning item's colours and pen.
class VxSVGPartElement : public VxSVGElement
{
    Q_OBJECT
public:
    VxSVGPartElement(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);
    ~VxSVGPartElement() override;

    void setMatrix(const QMatrix &matrix) override;
    // Replaces the outline with a new one under matrix and returns it (owned by the part); null
    // for a part without an outline of its own.
    virtual QPainterPath *buildPath(const QMatrix &matrix);
    virtual void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget,
        const QColor &drawColour, const QColor &fillColour, bool flag);

    QMatrix matrix() const { return m_matrix; }
    VxSVGPartGroup *parentGroup() const { return m_parentGroup; }
    void setParentGroup(VxSVGPartGroup *group) { m_parentGroup = group; }
    const QPainterPath &outline() const { return *m_outline; }

    // A number attribute: decimal text, 0 when missing or unreadable.
    static float numberAttribute(const QDomElement &element, const QString &name);

protected:
    // Replaces the outline and returns it.
    QPainterPath *replaceOutline(const QPainterPath &path);

    QMatrix m_matrix;
    VxSVGPartGroup *m_parentGroup = nullptr;
    std::unique_ptr<QPainterPath> m_outline;
};

// The "Points", "PointIndex" pair of the parts with a point list (path, polyline, line).
namespace VxSVGPointList {
QVariant pointsValue(const QVector<QPointF> &points);
// Replaces points[index] by the map's "value1" when "index" (a number or decimal text) lies in
// the list; anything else leaves the list as it is. True when a point was replaced.
bool setPointAtIndex(QVector<QPointF> &points, const QVariant &indexMap);
// The index a reference or a map gives, or -1 when it is not a number inside [0, count).
int boundedIndex(const QVariant &index, int count);
} // namespace VxSVGPointList

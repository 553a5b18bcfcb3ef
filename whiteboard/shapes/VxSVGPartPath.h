#pragma once

#include "whiteboard/shapes/VxSVGPartElement.h"

#include <QVariantMap>
#include <QVector>

// A `path` part. Its path data is read into a point list (what references such as "A:1" count
// in) and a list of segments {"op": "M" | "L" | "C" | "Z", "data": index or indices} that name
// points of that list, so moving a point moves the outline with it.
class VxSVGPartPath : public VxSVGPartElement
{
    Q_OBJECT
public:
    VxSVGPartPath(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element);

    QVariant property(const QString &key) override;
    void setProperty(const QString &key, const QVariant &value) override;
    void translate(QPointF offset) override;
    // Moves and lines to the indexed points, cubics through the first three indices of a "C",
    // and a "Z" as a line back to the last move's point (not a closed subpath).
    QPainterPath *buildPath(const QMatrix &matrix) override;

    const QVector<QPointF> &points() const { return m_points; }
    const QVector<QVariantMap> &segments() const { return m_segments; }

    // Reads path data into points and segments. Blanks are dropped; each command is a letter and
    // the run of digits, ".", "-" and "," after it (so an exponent letter starts a command of
    // its own and is ignored). Malformed commands (too few numbers) add nothing.
    static void readPathData(
        const QString &data, QVector<QPointF> *points, QVector<QVariantMap> *segments);

private:
    QVector<QPointF> m_points;
    QVector<QVariantMap> m_segments;
};

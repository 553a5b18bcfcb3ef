/*
 * Reads x,y pairs into points and joins them with straight lines, leaving the end open.
 * openOutline does the work for buildPath and gives a subclass a path it can extend before storing
 * it. Points replaced through "PointIndex" show in the outline after the next buildPath.
 */
#include "whiteboard/shapes/VxSVGPartPolyline.h"

#include <QRegularExpression>

VxSVGPartPolyline::VxSVGPartPolyline(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGPartElement(center, item, element)
    , m_points(readPoints(element.attribute(QStringLiteral("points"))))
{ }

QVector<QPointF> VxSVGPartPolyline::readPoints(const QString &text)
{
    QVector<QPointF> points;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &piece : text.split(blanks, Qt::SkipEmptyParts)) {
        const QStringList xy = piece.split(QLatin1Char(','));
        bool xOk = false;
        bool yOk = false;
        const float x = xy.value(0).toFloat(&xOk);
        // value(1) yields an empty string when the comma is missing, so such a piece fails the
        // check and is dropped. Later points then move up: in "0,0 10 20,5" the point (20, 5) gets
        // index 1.
        const float y = xy.value(1).toFloat(&yOk);
        if (xOk && yOk)
            points.append(QPointF(x, y));
    }
    return points;
}

QVariant VxSVGPartPolyline::property(const QString &key)
{
    if (key == QLatin1String("Points"))
        return VxSVGPointList::pointsValue(m_points);
    return VxSVGPartElement::property(key);
}

void VxSVGPartPolyline::setProperty(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("PointIndex"))
        VxSVGPointList::setPointAtIndex(m_points, value);
    else
        VxSVGPartElement::setProperty(key, value);
}

QPainterPath VxSVGPartPolyline::openOutline(const QMatrix &matrix) const
{
    QPainterPath path;
    // Fewer than two points make no line and give an empty path, which also keeps first() off an
    // empty list.
    if (m_points.size() < 2)
        return path;
    path.moveTo(matrix.map(m_points.first()));
    for (int i = 1; i < m_points.size(); ++i)
        path.lineTo(matrix.map(m_points.at(i)));
    return path;
}

QPainterPath *VxSVGPartPolyline::buildPath(const QMatrix &matrix)
{
    return replaceOutline(openOutline(matrix));
}

/*
 * Turns path text into points plus drawing steps that refer to them by index, then builds the
 * outline from both. Relative commands are stored as absolute points, and horizontal and vertical
 * lines become plain line steps. "M10,20h5Z" gives the points (10, 20) and (15, 20) and the steps
 * M 0, L 1 and Z. Later edits change point values but not the length of the list, so the stored
 * indices stay valid.
 */
#include "whiteboard/shapes/VxSVGPartPath.h"

#include <QRegularExpression>

namespace {

QVector<float> commandNumbers(const QString &rest)
{
    QString text = rest;
    // A minus sign also starts a new number: "10-5" becomes "10,-5", and the empty piece before a
    // leading minus is skipped.
    text.replace(QLatin1String("-"), QLatin1String(",-"));
    QVector<float> numbers;
    for (const QString &piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers.append(piece.toFloat());
    return numbers;
}

QVariantMap segment(const QString &op, const QVariant &data = QVariant())
{
    QVariantMap map;
    map.insert(QStringLiteral("op"), op);
    // A "Z" has no points to name, so its map carries no "data" key.
    if (data.isValid())
        map.insert(QStringLiteral("data"), data);
    return map;
}

// On failure *point stays as it was, so the caller must skip the step instead of using it.
bool pointAt(const QVector<QPointF> &points, const QVariant &index, QPointF *point)
{
    bool ok = false;
    const int n = index.toInt(&ok);
    if (!ok || n < 0 || n >= points.size())
        return false;
    *point = points.at(n);
    return true;
}

} // namespace

VxSVGPartPath::VxSVGPartPath(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGPartElement(center, item, element)
{
    setObjectName(QStringLiteral("VxSVGPartPath"));
    readPathData(element.attribute(QStringLiteral("d")), &m_points, &m_segments);
}

void VxSVGPartPath::readPathData(
    const QString &data, QVector<QPointF> *points, QVector<QVariantMap> *segments)
{
    QString text = data;
    // With blanks gone, only commas and minus signs part the numbers of a command.
    text.remove(QLatin1Char(' '));
    static const QRegularExpression command(QStringLiteral("[a-zA-Z][-.0-9,]*"));
    // Starting at the origin makes a leading relative move count as absolute.
    QPointF current(0, 0);
    auto append = [&](QPointF p) {
        points->append(p);
        return points->size() - 1;
    };
    QRegularExpressionMatchIterator it = command.globalMatch(text);
    while (it.hasNext()) {
        const QString match = it.next().captured(0);
        const QChar letter = match.at(0);
        const QString rest = match.mid(1);
        switch (letter.toLatin1()) {
        case 'M':
        case 'L':
        case 'm':
        case 'l': {
            const QVector<float> n = commandNumbers(rest);
            // The check comes before current changes, so a command with too few numbers does not
            // shift the relative ones after it.
            if (n.size() < 2)
                break;
            const bool relative = letter.isLower();
            current = relative ? current + QPointF(n[0], n[1]) : QPointF(n[0], n[1]);
            const QString op
                = letter.toUpper() == QLatin1Char('M') ? QStringLiteral("M") : QStringLiteral("L");
            segments->append(segment(op, append(current)));
            break;
        }
        case 'H':
        case 'h':
        case 'V':
        case 'v': {
            // From (10, 20), "h5" leads to (15, 20) and "H5" to (5, 20); the other coordinate
            // carries over.
            const float value = rest.toFloat();
            const bool relative = letter.isLower();
            if (letter.toUpper() == QLatin1Char('H'))
                current.setX(relative ? current.x() + value : value);
            else
                current.setY(relative ? current.y() + value : value);
            segments->append(segment(QStringLiteral("L"), append(current)));
            break;
        }
        case 'C':
        case 'c': {
            const QVector<float> n = commandNumbers(rest);
            const bool relative = letter == QLatin1Char('c');
            QVector<int> indices;
            // An odd number left over at the end is no pair and is dropped.
            for (int i = 0; i + 1 < n.size(); i += 2) {
                const QPointF pair(n[i], n[i + 1]);
                const QPointF p = relative ? current + pair : pair;
                indices.append(append(p));
                // The third pair is the curve's end and moves the current point, so both controls
                // and the end are measured from the curve's start: from (10, 10), "c1,1,2,2,3,3"
                // adds (11, 11), (12, 12) and (13, 13).
                if (indices.size() == 3)
                    current = p;
            }
            segments->append(segment(QStringLiteral("C"), QVariant::fromValue(indices)));
            break;
        }
        case 'Z':
        case 'z':
            segments->append(segment(QStringLiteral("Z")));
            break;
        default:
            break;
        }
    }
}

QVariant VxSVGPartPath::property(const QString &key)
{
    if (key == QLatin1String("Points"))
        return VxSVGPointList::pointsValue(m_points);
    return VxSVGPartElement::property(key);
}

void VxSVGPartPath::setProperty(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("PointIndex"))
        VxSVGPointList::setPointAtIndex(m_points, value);
    else
        VxSVGPartElement::setProperty(key, value);
}

void VxSVGPartPath::translate(QPointF offset)
{
    // Control points move too, so curves keep their shape.
    for (QPointF &p : m_points)
        p += offset;
}

QPainterPath *VxSVGPartPath::buildPath(const QMatrix &matrix)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    QPointF start(0, 0);
    for (const QVariantMap &s : qAsConst(m_segments)) {
        const QString op = s.value(QStringLiteral("op")).toString();
        const QVariant data = s.value(QStringLiteral("data"));
        QPointF p;
        if (op == QLatin1String("M")) {
            if (!pointAt(m_points, data, &p))
                continue;
            // The start is kept already mapped, since "Z" draws to it without mapping it again.
            start = matrix.map(p);
            path.moveTo(start);
        } else if (op == QLatin1String("L")) {
            if (pointAt(m_points, data, &p))
                path.lineTo(matrix.map(p));
        } else if (op == QLatin1String("C")) {
            const QVector<int> indices = data.value<QVector<int>>();
            QPointF c1, c2, end;
            // A curve missing one of its three points is left out, and the next step goes on from
            // where the path stood.
            if (indices.size() < 3 || !pointAt(m_points, indices[0], &c1)
                || !pointAt(m_points, indices[1], &c2) || !pointAt(m_points, indices[2], &end))
                continue;
            path.cubicTo(matrix.map(c1), matrix.map(c2), matrix.map(end));
        } else if (op == QLatin1String("Z")) {
            path.lineTo(start);
        }
    }
    return replaceOutline(path);
}

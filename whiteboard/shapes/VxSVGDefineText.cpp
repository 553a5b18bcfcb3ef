/*
 * Places a label's point, text, font and colour from the parameters of its define and paints it.
 * The constructor reads the parameters and fixes the font, then evaluate fills the point and text,
 * while the colour is read from its parameter at each drawing. The parameter list is the lasting
 * state: setProperty writes text and colour there, so a later evaluate keeps them. Each method
 * orders its parameters differently, so textParameterIndex and colourParameterIndex must stay in
 * step with evaluate and the constructor.
 */
#include "whiteboard/shapes/VxSVGDefineText.h"

#include "whiteboard/shapes/IVxTemplateItem.h"
#include "whiteboard/shapes/VxSVGReferences.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSize>

VxSVGDefineText::VxSVGDefineText(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGDefineElement(center, item, element)
    , m_point(0, 0)
{
    readParameters(3);
    for (int n = 4; n <= 7; ++n)
        readOptionalParameter(n);

    QString family = QStringLiteral("times");
    if (m_method == QLatin1String("samePoint"))
        family = parameter(2);
    else if (m_method == QLatin1String("null"))
        family = parameter(3);
    // A seventh parameter gives the size, otherwise it is 12. It counts only when the application
    // has a positive scaleDpi property: size 20 at 1.5 gives 13.33, cut to 13 points. Without that
    // property the font stays at 12.
    const int size = m_parameters.size() == 7 ? parameter(6).toInt() : 12;
    int pointSize = 12;
    bool ok = false;
    const double scaleDpi = QCoreApplication::instance()
        ? QCoreApplication::instance()->property("scaleDpi").toDouble(&ok)
        : 0.0;
    // Rounded toward zero, and kept to sizes a font can have.
    if (ok && scaleDpi > 0)
        pointSize = int(qBound(1.0, size / scaleDpi, 4096.0));
    m_font = QFont(family);
    m_font.setPointSize(qMax(1, pointSize));
    evaluate();
}

// -1 marks a method without a text parameter, which setProperty takes as nothing to write.
int VxSVGDefineText::textParameterIndex() const
{
    if (m_method == QLatin1String("samePoint"))
        return 1;
    if (m_method == QLatin1String("null"))
        return 2;
    return -1;
}

int VxSVGDefineText::colourParameterIndex() const
{
    if (m_method == QLatin1String("samePoint"))
        return 4;
    if (m_method == QLatin1String("null"))
        return 5;
    return -1;
}

void VxSVGDefineText::evaluate()
{
    if (m_method == QLatin1String("samePoint")) {
        // A reference that does not resolve keeps the last point, so the label stays where it was.
        if (const auto p = resolveReferencePoint(m_center, parameter(0)))
            m_point = *p;
        m_text = parameter(1);
    } else if (m_method == QLatin1String("null")) {
        m_point = QPointF(parameter(0).toDouble(), parameter(1).toDouble());
        m_text = parameter(2);
    }
}

QColor VxSVGDefineText::colour() const
{
    QString text = parameter(colourParameterIndex()).trimmed();
    if (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")))
        text = text.mid(2);
    bool ok = false;
    const uint rgb = text.toUInt(&ok, 16);
    if (!ok)
        return QColor(Qt::black);
    // "0xff8000" ends up as red 255, green 128 and blue 0; bits above the lowest 24 are ignored.
    return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

QPainterPath VxSVGDefineText::labelOutline() const
{
    const QFontMetricsF metrics(m_font);
    // Half the ascent, cut to a whole number, shifts the start left and down, which puts a single
    // letter roughly over the point: with ascent 15 and the point at (100, 50) the baseline starts
    // at (93, 57).
    const int half = int(metrics.ascent() / 2);
    QPainterPath path;
    path.addText(QPointF(m_point.x() - half, m_point.y() + half), m_font, m_text);
    return path;
}

QRectF VxSVGDefineText::textBox() const
{
    if (!m_textVisible || m_text.isEmpty())
        return QRectF(m_point, QSizeF(5, 5));
    if (m_allowScale)
        return labelOutline().boundingRect();
    const QFontMetricsF metrics(m_font);
    const double height = metrics.ascent() + metrics.descent();
    return QRectF(m_point.x(), m_point.y() - height, metrics.horizontalAdvance(m_text), height);
}

QVariant VxSVGDefineText::property(const QString &key)
{
    if (key == QLatin1String("text_size")) {
        if (!m_textVisible || m_text.isEmpty())
            return QSize(0, 0);
        const QFontMetrics metrics(m_font);
        return QSize(metrics.horizontalAdvance(m_text), metrics.ascent() + metrics.descent());
    }
    if (key == QLatin1String("bAllowScale"))
        return m_allowScale;
    if (key == QLatin1String("Visible"))
        return m_textVisible;
    if (key == QLatin1String("Point"))
        return m_point;
    if (key == QLatin1String("Text"))
        return m_text;
    return VxSVGDefineElement::property(key);
}

void VxSVGDefineText::setProperty(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("bAllowScale")) {
        m_allowScale = value.toBool();
    } else if (key == QLatin1String("Matrix") || key == QLatin1String("GroupMatrix")) {
        // The value is not stored; the write makes the label take its point and text from the
        // parameters again, which replaces a point set through "Point".
        evaluate();
    } else if (key == QLatin1String("Point")) {
        m_point = value.toPointF();
    } else if (key == QLatin1String("Text") || key == QLatin1String("Color")) {
        const int index
            = key == QLatin1String("Text") ? textParameterIndex() : colourParameterIndex();
        // A parameter the define does not have is not made up.
        if (index < 0 || index >= m_parameters.size())
            return;
        m_parameters[index] = value.toString();
        evaluate();
    } else if (key == QLatin1String("Visible")) {
        m_textVisible = value.toBool();
    } else {
        VxSVGDefineElement::setProperty(key, value);
    }
}

void VxSVGDefineText::draw(QPainter *painter, int, IVxTemplateItem *item)
{
    if (!painter)
        return;
    const QMatrix stored = item ? item->itemStoredMatrix() : QMatrix();
    const QColor c = colour();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPen previous = painter->pen();
    painter->setPen(QPen(c));
    painter->setBrush(QBrush(c, Qt::SolidPattern));
    painter->setFont(m_font);
    // The outline is mapped as a whole, so the letters scale and turn with the item; otherwise
    // only the position is mapped and the letters keep the font's size.
    if (m_allowScale)
        painter->drawPath(stored.map(labelOutline()));
    else
        painter->drawText(stored.map(m_point), m_text);
    painter->setPen(previous);
    painter->restore();
}

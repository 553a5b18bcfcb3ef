/*
 * Holds what the computed template values have in common: the method name taken from the XML
 * element, the ordered list of parameter texts, and the visibility flag. Constructors of the kinds
 * append parameters by position, and setPara later swaps single texts in place. The remaining
 * virtuals are neutral defaults for kinds without handles or drawing.
 */
#include "whiteboard/shapes/VxSVGDefineElement.h"

VxSVGDefineElement::VxSVGDefineElement(
    VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : VxSVGElement(center, item, element)
    , m_method(element.attribute(QStringLiteral("method")))
{ }

VxSVGDefineElement::~VxSVGDefineElement() = default;

QVariant VxSVGDefineElement::property(const QString &key)
{
    if (key == QLatin1String("Visible"))
        return m_visible;
    return VxSVGElement::property(key);
}

void VxSVGDefineElement::setProperty(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("Visible"))
        m_visible = value.toBool();
    VxSVGElement::setProperty(key, value);
}

void VxSVGDefineElement::setPara(const QString &key, const QVariant &value)
{
    if (!key.startsWith(QLatin1String("Para")))
        return;
    bool ok = false;
    // The number follows the four letters of "Para", so "Para2" replaces index 1; "Para0", "ParaX"
    // or a number past the end changes nothing, and the list never grows here.
    const int n = key.mid(4).toInt(&ok);
    if (!ok || n < 1 || n > m_parameters.size())
        return;
    m_parameters[n - 1] = value.toString();
}

bool VxSVGDefineElement::isSatisfied()
{
    return true;
}

QPointF VxSVGDefineElement::dragTo(QPointF)
{
    return QPointF(0, 0);
}

void VxSVGDefineElement::loadEditor(const QDomElement &) { }

void VxSVGDefineElement::applyJson(const QJsonObject &) { }

QPointF VxSVGDefineElement::constrain(QPointF, QPointF)
{
    return QPointF(0, 0);
}

void VxSVGDefineElement::draw(QPainter *, int, IVxTemplateItem *) { }

void VxSVGDefineElement::readParameters(int count)
{
    // An absent attribute still takes its place as an empty text, so hasParameters tests positions
    // and not whether a text was given.
    for (int n = 1; n <= count; ++n)
        m_parameters.append(m_element.attribute(QStringLiteral("para%1").arg(n)));
}

void VxSVGDefineElement::readOptionalParameter(int n, const QString &defaultText)
{
    const QString name = QStringLiteral("para%1").arg(n);
    if (m_element.hasAttribute(name))
        m_parameters.append(m_element.attribute(name));
    else if (!defaultText.isNull())
        m_parameters.append(defaultText);
}

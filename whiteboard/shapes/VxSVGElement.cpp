/*
 * Supplies the fallback behaviour that concrete elements build on: "ID" is the one key handled
 * here, and the evaluate, copy, move, matrix and parameter hooks do nothing until a subclass
 * overrides them.
 */
#include "whiteboard/shapes/VxSVGElement.h"

VxSVGElement::VxSVGElement(VxSVGCenter *center, IVxTemplateItem *item, const QDomElement &element)
    : m_id(element.attribute(QStringLiteral("id")))
    , m_item(item)
    , m_element(element)
    , m_center(center)
{ }

VxSVGElement::~VxSVGElement() = default;

VxSVGElement *VxSVGElement::findById(const QString &id)
{
    return id == m_id ? this : nullptr;
}

QVariant VxSVGElement::property(const QString &key)
{
    if (key == QLatin1String("ID"))
        return m_id;
    return QVariant();
}

void VxSVGElement::setProperty(const QString &key, const QVariant &value)
{
    // Renaming changes what findById matches, while the stored XML element keeps its old id
    // attribute.
    if (key == QLatin1String("ID"))
        m_id = value.toString();
}

void VxSVGElement::evaluate() { }

void VxSVGElement::assignFrom(VxSVGElement *) { }

void VxSVGElement::translate(QPointF) { }

void VxSVGElement::setMatrix(const QMatrix &) { }

void VxSVGElement::setPara(const QString &, const QVariant &) { }

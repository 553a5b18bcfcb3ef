/*
 * Extends the styled shape item by one writable key: "ArtObject_LineMode" is unwrapped from JSON
 * if needed and sets the line mode, and other keys go on to the base class.
 */
#include "whiteboard/shapes/VxBasicEllipseItem.h"

VxBasicEllipseItem::VxBasicEllipseItem(const QString &type, const QDomElement &templateRoot)
    : VxBasicGraphItem(type, templateRoot)
{ }

VxBasicEllipseItem::VxBasicEllipseItem(const VxBasicEllipseItem &other) = default;

VxBasicEllipseItem *VxBasicEllipseItem::clone()
{
    return new VxBasicEllipseItem(*this);
}

void VxBasicEllipseItem::setParameters(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("ArtObject_LineMode")) {
        setLineMode(plainValue(value).toInt());
        return;
    }
    VxBasicGraphItem::setParameters(key, value);
}

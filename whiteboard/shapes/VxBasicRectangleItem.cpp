/*
 * Catches the key "ArtObject_LineMode" before the base class sees it and hands its unwrapped value
 * to setLineMode; other keys pass through unchanged.
 */
#include "whiteboard/shapes/VxBasicRectangleItem.h"

VxBasicRectangleItem::VxBasicRectangleItem(const QString &type, const QDomElement &templateRoot)
    : VxBasicGraphItem(type, templateRoot)
{ }

VxBasicRectangleItem::VxBasicRectangleItem(const VxBasicRectangleItem &other) = default;

VxBasicRectangleItem *VxBasicRectangleItem::clone()
{
    return new VxBasicRectangleItem(*this);
}

void VxBasicRectangleItem::setParameters(const QString &key, const QVariant &value)
{
    if (key == QLatin1String("ArtObject_LineMode")) {
        // A value that is no number converts to 0, the solid line.
        setLineMode(plainValue(value).toInt());
        return;
    }
    VxBasicGraphItem::setParameters(key, value);
}

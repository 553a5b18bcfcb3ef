#pragma once

#include "whiteboard/shapes/VxBasicGraphItem.h"

// The rectangle the shape tool draws: the styled shape item on the "VxBasicRectangleItem" template,
// with its line mode also settable as "ArtObject_LineMode".
class VxBasicRectangleItem : public VxBasicGraphItem
{
    Q_OBJECT

public:
    VxBasicRectangleItem(const QString &type, const QDomElement &templateRoot);
    VxBasicRectangleItem(const VxBasicRectangleItem &other);

    VxBasicRectangleItem *clone() override;
    void setParameters(const QString &key, const QVariant &value) override;
};

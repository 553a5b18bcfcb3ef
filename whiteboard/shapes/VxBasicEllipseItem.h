#pragma once

#include "whiteboard/shapes/VxBasicGraphItem.h"

// The ellipse the shape tool draws: the styled shape item on the "VxBasicEllipseItem" template,
// with its line mode also settable as "ArtObject_LineMode".
class VxBasicEllipseItem : public VxBasicGraphItem
{
    Q_OBJECT

public:
    VxBasicEllipseItem(const QString &type, const QDomElement &templateRoot);
    VxBasicEllipseItem(const VxBasicEllipseItem &other);

    VxBasicEllipseItem *clone() override;
    void setParameters(const QString &key, const QVariant &value) override;
};

#pragma once

#include <QMatrix>
#include <QString>
#include <QVariant>
#include <Qt>

// What a shape template asks of the item that owns it: the item's parameters by key ("Type",
// "LockIn", "ShowAdjust", "State", "bFlatLine"), its stored matrix (template frame to item
// frame), its flip matrix about the centre of its bounding box, and the pen of each outline part.
// The template-driven item answers it; tests hand in a small owner of their own.
class IVxTemplateItem
{
public:
    virtual ~IVxTemplateItem() = default;

    virtual QVariant itemParameter(const QString &key) = 0;
    virtual QMatrix itemStoredMatrix() = 0;
    virtual QMatrix itemFlipMatrix() = 0;
    virtual float lineWidthFor(const QString &partId) = 0;
    virtual Qt::PenStyle penStyleFor(const QString &partId) = 0;
};

#pragma once

#include <QColor>
#include <QMatrix>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <Qt>

class QPainterPath;
class VxSVGBuild;

// What a shape template asks of the item that owns it: the item's parameters by key ("Type",
// "LockIn", "ShowAdjust", "State", "bFlatLine", "needFill", "ID_ITEM_COVER_LAYER"), its stored
// matrix (template frame to item frame), its flip matrix about the centre of its bounding box,
// its scene matrix, its box, the colours and pens of each outline, and the outlines it draws in
// its own code. The template-driven item answers it; tests hand in a small owner of their own.
class IVxTemplateItem
{
public:
    virtual ~IVxTemplateItem() = default;

    virtual QVariant itemParameter(const QString &key) = 0;
    virtual void setItemParameter(const QString &key, const QVariant &value) = 0;
    virtual QMatrix itemStoredMatrix() = 0;
    virtual QMatrix itemFlipMatrix() = 0;
    virtual QMatrix itemSceneMatrix() = 0;
    virtual QRectF itemBoundingBox() = 0;
    // Stores a new box and tells the item's frame.
    virtual void setItemBoundingBox(const QRectF &box) = 0;
    // Moves the whole item by an offset given in its own coordinates (the template instance
    // passes the difference of two box centres).
    virtual void moveItemBy(QPointF offset) = 0;

    virtual float lineWidthFor(const QString &partId) = 0;
    virtual Qt::PenStyle penStyleFor(const QString &partId) = 0;
    virtual QString fillColorKey(const QString &buildId) = 0;
    virtual QString lineColorKey(const QString &buildId) = 0;
    virtual QString liquidColorKey(const QString &buildId, const QString &defineId) = 0;
    // The colour of a key for a kind ("fill", "draw", "liquid").
    virtual QColor colorFor(const QString &kind, const QString &key) = 0;
    // Draws a "customize" build's outline.
    virtual void customizeBuild(VxSVGBuild *build, QPainterPath *outline) = 0;
};

#pragma once

#include "whiteboard/items/VxItem_Selection.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QGraphicsScene>
#include <QPolygonF>

// An item that keeps its content in its own coordinates, as strokes do: its box is the content
// rectangle mapped by the stored matrix, so moves and scalings show.
class ContentItem : public VxPrimitiveItem
{
public:
    explicit ContentItem(QRectF content, const QString &kind = QStringLiteral("ID_TEST_CONTENT"))
        : VxPrimitiveItem(kind)
        , content(content)
    {
        setBoundingBox(content, false);
    }
    QRectF boundingBox() override { return m_storedMatrix.mapRect(content); }
    bool canScale(QPointF, float, float) override { return scalable; }
    QVariant getParameters(const QString &key) override
    {
        if (key == QLatin1String("CanScaleWhenSlave"))
            return scaleWhenSlave;
        if (key == QLatin1String("P0"))
            return adjustPoint;
        return VxPrimitiveItem::getParameters(key);
    }
    void setParameters(const QString &key, const QVariant &value) override
    {
        if (key == QLatin1String("P0"))
            adjustPoint = value.toPointF();
        else
            VxPrimitiveItem::setParameters(key, value);
    }
    QString adjustPointAt(QPointF p) override
    {
        return withAdjustPoint && QLineF(p, adjustPoint).length() < 6 ? QStringLiteral("P0")
                                                                      : QString();
    }
    ContentItem *clone() override { return new ContentItem(*this); }

    QRectF content;
    bool scalable = true;
    bool scaleWhenSlave = true;
    bool withAdjustPoint = false;
    QPointF adjustPoint;
};

// Puts an item into the selected state the way the slide scene does: "State" 1, frame geometry
// built, and the frame's decoration items in the item's scene.
inline void selectInScene(VxPrimitiveItem *item)
{
    item->setParameters(QStringLiteral("State"), 1);
    item->setBoundingBox(item->boundingBox(), true);
    if (QGraphicsScene *scene = item->scene()) {
        for (QGraphicsItem *decoration : item->itemSelection()->graphicsItems())
            scene->addItem(decoration);
        if (QGraphicsItem *menu = item->itemSelection()->menuItem())
            scene->addItem(menu);
    }
}

inline QPolygonF sceneCorners(VxPrimitiveItem &item)
{
    return item.getParameters(QStringLiteral("GroupInitPoints")).value<QPolygonF>();
}

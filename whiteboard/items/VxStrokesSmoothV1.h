#pragma once

#include "whiteboard/items/VxStrokesItem.h"

class VxStrokesFixWidthFill;

// The stroke the pen draws. Every pen position goes to its outline builder; while drawing only the
// rectangles the builder reports are repainted, and afterwards a solid stroke fills the builder's
// outline and a dashed one draws its centre line with the dashed pen, both only inside the
// exposed rectangle.
class VxStrokesSmoothV1 : public VxStrokesItem
{
    Q_OBJECT

public:
    explicit VxStrokesSmoothV1(const QString &type);
    VxStrokesSmoothV1(const VxStrokesSmoothV1 &other);
    ~VxStrokesSmoothV1() override;

    void initItemState() override;
    VxStrokesItem *createSibling() override;
    void setParameters(const QString &key, const QVariant &value) override;
    QVariant getParameters(const QString &key) override;
    void toJSONObj(QJsonObject &json) override;
    void touchBegin(QPointF p, const QVariantMap &params) override;
    void touchMove(QPointF p, const QVariantMap &params) override;
    void touchEnd(QPointF p, const QVariantMap &params) override;
    QRectF boundingRect() const override;
    QPainterPath hitStrokePath() override;
    void setPoints(const VxInkPointVector &points) override;
    void addErasedPath(const QPainterPath &shape) override;
    // Reuses the source's outline wherever the run keeps consecutive samples of it.
    void initFromRun(const VxInkPointVector &run, VxStrokesItem *source) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;

    // r in the painter's coordinates.
    virtual void paintRect(QPainter *painter, QRectF r);

    VxStrokesFixWidthFill *builder() const { return m_builder; }
    QRectF dirtyRect() const { return m_dirtyRect; }

protected:
    void clearErasedPath() override;

private:
    void replaceBuilder();
    void rebuildOutline();
    void setSolid(bool solid);
    void repaintDirty(const QRectF &dirty);

    QRectF m_dirtyRect;
    VxStrokesFixWidthFill *m_builder = nullptr;
    QPainterPath m_mappedErasedRegion;
};

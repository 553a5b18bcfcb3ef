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
    // Where a dashed stroke's dash pattern stands at its first sample, in pen widths (the pen's
    // dash offset): 0 for a stroke drawn whole; a piece cut out of a dashed stroke continues the
    // pattern of the stroke it came from. Parameter and JSON key "DashOffset".
    qreal dashOffset() const { return m_dashOffset; }

protected:
    void clearErasedPath() override;

private:
    void replaceBuilder();
    void rebuildOutline();
    void setSolid(bool solid);
    void repaintDirty(const QRectF &dirty);
    // The dash offset that continues this stroke's pattern at the first sample of run, one of the
    // runs of its samples that an erase left.
    qreal dashOffsetAt(const VxInkPointVector &run) const;
    // The length of b - a once drawn: through the stored matrix (the mirroring keeps lengths).
    qreal drawnLength(const VxInkPoint &a, const VxInkPoint &b) const;

    QRectF m_dirtyRect;
    VxStrokesFixWidthFill *m_builder = nullptr;
    QPainterPath m_mappedErasedRegion;
    qreal m_dashOffset = 0;
};

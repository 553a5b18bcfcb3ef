#pragma once

#include <QPointF>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class VxPrimitiveItem;

// One drag on a whiteboard item, made by the item at the press (it owns its current action). The
// select tool drives it with the touch phases; at the end it reports by name what the undo command
// needs, or is rolled back when the touch is cancelled. Followers (the other selected items)
// repeat the leader's step through transformStart/Move/End.
class VxItemTransformAction
{
public:
    explicit VxItemTransformAction(VxPrimitiveItem *item);
    VxItemTransformAction(const VxItemTransformAction &) = delete;
    VxItemTransformAction &operator=(const VxItemTransformAction &) = delete;
    virtual ~VxItemTransformAction();

    virtual void performTouchStart(QPointF p, QVariantMap params);
    virtual void performTouchMove(QPointF p, QVariantMap params);
    virtual void performTouchEnd(QPointF p, QVariantMap params);
    virtual void setProperty(const QString &name, const QVariant &value);
    virtual QVariant property(const QString &name);
    virtual void rollBack();
    virtual QString className();
    virtual void transformStart(VxItemTransformAction *leader);
    virtual void transformMove(VxItemTransformAction *leader);
    virtual void transformEnd(VxItemTransformAction *leader);
    virtual int getHandle();
    virtual void setHandler(int handler);

    VxPrimitiveItem *item() const { return m_item; }
    float travel() const { return m_travel; }

protected:
    // Adds the step from the last point to p to the travel and answers it.
    QPointF stepTo(QPointF p);
    QVariantList itemIdList() const;

    VxPrimitiveItem *m_item = nullptr;
    QPointF m_startPoint;
    QPointF m_lastPoint;
    float m_travel = 0;
};

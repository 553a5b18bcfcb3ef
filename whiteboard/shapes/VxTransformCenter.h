#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantMap>
#include <QVector>
#include <memory>

class VxActionParams;
class VxItemTransformAction;
class VxPrimitiveItem;
class VxSimpleCanvas;

// Decides what a press of the select tool does to the items under it and drives that drag to
// the release. Every item of the slide offers the drag a press at the point would start (menu
// button, adjustment point, frame handle, body, clone); the best-ranked offer wins, and within a
// rank the topmost item. The chosen drag's parameter object does the work and pushes the undo
// command; the centre only starts, feeds and ends it. Points arrive in view pixels.
class VxTransformCenter : public QObject
{
    Q_OBJECT

public:
    explicit VxTransformCenter(QObject *parent = nullptr);
    ~VxTransformCenter() override;

    const QVector<VxPrimitiveItem *> &selectedItems() const { return m_selection; }
    // Taken from the slide's selection at every press.
    void setSelectedItems(const QVector<VxPrimitiveItem *> &items) { m_selection = items; }

    // True when the press started a drag; the select tool draws a lasso otherwise.
    bool performTouchStart(VxSimpleCanvas *canvas, QPointF point, QVariantMap params);
    // False while no drag is in progress.
    bool performTouchMove(VxSimpleCanvas *canvas, QPointF point, QVariantMap params);
    // Ends the drag and frees it; false while no drag is in progress.
    bool performTouchEnd(VxSimpleCanvas *canvas, QPointF point, QVariantMap params);
    // Takes back what the drag in progress did so far and frees it.
    void cancel(QVariantMap params);

    // The item whose offer wins at the slide point, and its drag through action; null when no
    // item offers a ranked drag. A menu button's drag is then owned by the centre.
    VxPrimitiveItem *getActionAndItem(VxSimpleCanvas *canvas, QPointF slidePoint,
        QVariantMap params, VxItemTransformAction **action);

    // The rank of a drag: 1 menu button, 2 adjustment point, 3 frame handle, 4 body, move or
    // clone; 0 for a drag that is no candidate.
    static int rankOf(VxItemTransformAction *action);

    // The drag in progress, or null.
    VxActionParams *currentParams() const { return m_params.get(); }

private:
    void dropParams();

    QVector<VxPrimitiveItem *> m_selection;
    std::unique_ptr<VxActionParams> m_params;
    // A menu button's drag: the item does not keep it, so the centre frees it with the drag.
    std::unique_ptr<VxItemTransformAction> m_ownedAction;
};

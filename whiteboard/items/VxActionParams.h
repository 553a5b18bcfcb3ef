#pragma once

#include <QPointF>
#include <QString>
#include <QVariantMap>
#include <QVector>

class QObject;
class VxItemTransformAction;
class VxPrimitiveItem;
class VxSimpleCanvas;
class VxSlideScene;
class VxTransformCenter;

// One touch of the select tool on an item or on its frame: it forwards the touch to the touched
// item's drag action, keeps the other selected items in step, turns a click into a selection
// change, the item menu or a click notice, and turns a drag into at most one undo command on the
// slide. Made by the transform centre at the press with the touched item and its action (neither
// owned); points are in scene coordinates.
class VxActionParams
{
public:
    VxActionParams(VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action);
    VxActionParams(const VxActionParams &) = delete;
    VxActionParams &operator=(const VxActionParams &) = delete;
    virtual ~VxActionParams();

    virtual void performTouchStart(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point);
    virtual void performTouchMove(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point);
    virtual void performTouchEnd(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point);
    // The select tool dropped its work in mid-touch (the map may hold the "Canvas"): undoes the
    // preview of the drag.
    virtual void abortTouch(QVariantMap params);
    // Extension points no caller uses yet: every kind answers nothing.
    virtual QVector<VxPrimitiveItem *> resultItems();
    virtual QObject *resultObject();

    QString className() const { return m_className; }
    QPointF startPoint() const { return m_startPoint; }
    bool allowMove() const { return m_allowMove; }

    // A release closer than 3 scene units to the press (single precision) is a click.
    static bool isClick(QPointF start, QPointF end);
    // The selection a Ctrl click on touched makes of current.
    static QVector<VxPrimitiveItem *> selectMoreItems(
        const QVector<VxPrimitiveItem *> &current, VxPrimitiveItem *touched);

protected:
    // Ctrl alone as the window system reports it now; Shift alone as of the last input event.
    static bool ctrlAlone();
    static bool shiftAlone();
    // The centre's selection at the press.
    QVector<VxPrimitiveItem *> centreSelection() const;
    // The entries of items whose "ID" differs from the touched item's, in order.
    QVector<VxPrimitiveItem *> followersIn(const QVector<VxPrimitiveItem *> &items) const;
    bool touchedIsSelected() const;
    void rollBackAction();

    VxTransformCenter *m_centre = nullptr;
    QString m_className;
    VxPrimitiveItem *m_item = nullptr;
    VxItemTransformAction *m_action = nullptr;
    QPointF m_startPoint;
    bool m_allowMove = true;
};

// A menu button of the selection frame: a click asks the canvas to show the item menu.
class VxActionParamsButton : public VxActionParams
{
public:
    VxActionParamsButton(
        VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action);
    void performTouchStart(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void performTouchEnd(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;

private:
    QVector<VxPrimitiveItem *> m_items;
};

// Any other action: forwarded; a click on one of several selected items selects it alone.
class VxActionParamsOther : public VxActionParams
{
public:
    VxActionParamsOther(
        VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action);
    void performTouchStart(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void performTouchMove(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void performTouchEnd(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;

private:
    QVector<VxPrimitiveItem *> m_items;
};

// A shape's adjustment point: one adjust command for a real change.
class VxActionParamsAdjust : public VxActionParams
{
public:
    VxActionParamsAdjust(
        VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action);
    void performTouchStart(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void performTouchMove(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void performTouchEnd(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void abortTouch(QVariantMap params) override;
};

// Dragging an item by its body: it ends selected alone, moved by one translate command.
class VxActionParamsDirectMove : public VxActionParams
{
public:
    VxActionParamsDirectMove(
        VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action);
    void performTouchStart(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void performTouchMove(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void performTouchEnd(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void abortTouch(QVariantMap params) override;

private:
    QVector<VxPrimitiveItem *> m_items;
};

// Dragging out copies of the touched item and, when it is selected, of the other selected items:
// the clones of one drag are one add-to-slide command.
class VxActionParamsClone : public VxActionParams
{
public:
    VxActionParamsClone(
        VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action);
    void performTouchStart(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void performTouchMove(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void performTouchEnd(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    // Takes away the clones of the touched item and of the followers.
    void abortTouch(QVariantMap params) override;

private:
    QVector<VxPrimitiveItem *> m_items;
};

// Moving, resizing or rotating the whole selection through the touched item's frame: one
// translate, rotate or scale command holding every item that took part.
class VxActionParamsTopLevelTransform : public VxActionParams
{
public:
    VxActionParamsTopLevelTransform(
        VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action);
    void performTouchStart(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void performTouchMove(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void performTouchEnd(VxSimpleCanvas *canvas, VxSlideScene *scene, QPointF point) override;
    void abortTouch(QVariantMap params) override;

    QVariantMap transformParams() const { return m_transformParams; }
    int handle() const { return m_handle; }

private:
    // Whether the leader's step reached item (the followers' replay skips some of them).
    bool takesPart(VxPrimitiveItem *item, int handle) const;

    QVector<VxPrimitiveItem *> m_items;
    QVariantMap m_transformParams;
    int m_handle = -1;
};

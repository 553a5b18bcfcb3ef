#pragma once

#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/items/VxPrimitiveItem.h"

#include <QCursor>
#include <QDomElement>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class IAnnotationToolSettings;
class QPainter;
class QPixmap;

// The base of every whiteboard tool. The canvas makes one tool per tool id and makes it current;
// the dispatcher then hands it press, move and release in view pixels. By default a press makes
// an item for the tool id (createItem), forwards the touch to it, and the release records it on
// the canvas's slide as one undo step. The item being built belongs to the tool until then.
class VxModule : public QObject
{
    Q_OBJECT

public:
    VxModule();
    ~VxModule() override;

    virtual void setProperty(const QString &name, const QVariant &value);
    virtual QVariant property(const QString &name);
    virtual void performTouchStart(QPointF point, QVariantMap params);
    virtual void performTouchMove(QPointF point, QVariantMap params);
    virtual void performTouchEnd(QPointF point, QVariantMap params);
    virtual void cancelTouch(QVariantMap params);
    virtual bool acceptsItemId(const QString &id);
    virtual void drawCursor(QPainter *painter, QRectF rect);
    virtual void setModuleData(const QVariantMap &data);
    virtual QVariantMap moduleData();
    virtual QString moduleId();
    virtual QString itemId();
    virtual void setItemId(const QString &id);
    virtual VxModule *clone();
    virtual QObject *object();
    virtual QCursor cursor();
    virtual void setToolFlag(bool flag);
    virtual bool toolFlag();
    virtual void forwardTouchStart(QPointF point, QVariantMap params);
    virtual void forwardTouchMove(QPointF point, QVariantMap params);
    virtual void forwardTouchEnd(QPointF point, QVariantMap params);
    virtual void createItem(const QString &itemId, QVariantMap params);

    VxSimpleCanvas *canvas() const { return m_canvas; }
    VxPrimitiveItem *currentItem() const { return m_currentItem; }

    // The two ways a tool maps a view point into the slide: through the inverse of the canvas's
    // whole matrix (pen, shapes, lasso, item eraser, text box), or cut to whole pixels and mapped
    // by the view (transform centre, pixel eraser). Without a canvas the point stays as it is.
    QPointF mapByWholeMatrix(QPointF viewPoint) const;
    QPointF mapByView(QPointF viewPoint) const;
    static QPointF mapByView(VxSimpleCanvas *canvas, QPointF viewPoint);

    // The annotation settings every tool reads when it makes an item (colour index, pen width,
    // font). The host installs its settings once; without one the settings' defaults answer.
    // The installed object is borrowed: it must outlive every tool; null puts the defaults back.
    static const IAnnotationToolSettings &toolSettings();
    static void setToolSettings(const IAnnotationToolSettings *settings);

signals:
    void sigAddItemToSelection(VxPrimitiveItem *item);

protected:
    // Deletes the item being built, if any (it may already be gone with its scene).
    void dropCurrentItem();
    // Hands the item being built to the canvas's slide as one undo step and forgets it.
    void recordCurrentItem();
    // The drawing tools' stroke (pen and shapes), the view point mapped by the whole matrix: the
    // press shows the item being built in the slide as a drawing in progress and starts it (the
    // item is dropped when there is no slide), the move drives it, the release ends it and
    // records it. Each does nothing without an item being built.
    void beginCurrentItemInSlide(QPointF viewPoint, const QVariantMap &params);
    void moveCurrentItem(QPointF viewPoint, const QVariantMap &params);
    void endAndRecordCurrentItem(QPointF viewPoint, const QVariantMap &params);
    // What a clone of a tool carries over: module id, item id and module data.
    VxModule *withToolStateOf(const VxModule &original);

    QString m_moduleId;
    QString m_itemId;
    QPointer<VxPrimitiveItem> m_currentItem;
    QPointer<VxSimpleCanvas> m_canvas;
    QPixmap *m_cursorPixmap = nullptr;
    QVariantMap m_moduleData;
    QCursor m_cursor { Qt::ArrowCursor };
    bool m_toolFlag = false;
    // The shape-template document the shape tools load; empty and null for the other tools.
    QString m_templateFileName;
    QDomElement m_templateRoot;
};

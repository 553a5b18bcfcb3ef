#pragma once

#include <QJsonObject>
#include <QMatrix>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QPainter;
class QStyleOptionGraphicsItem;
class QThread;
class QWidget;

// The non-graphical half of every whiteboard item: named parameters read and written by text key
// (each key with its own conversion rule, not a generic map), the item's kind and unique "ID", its
// unrotated bounding box, its flags, and the flat JSON form used by the clipboard and undo
// snapshots. Tools, commands and the scene reach any item through these virtual operations.
class VxPrimitiveItemImpl
{
public:
    explicit VxPrimitiveItemImpl(const QString &kindId);
    // A copy gets a new "ID", is not selected and is never an infinite-clone source.
    VxPrimitiveItemImpl(const VxPrimitiveItemImpl &other);
    VxPrimitiveItemImpl &operator=(const VxPrimitiveItemImpl &) = delete;
    virtual ~VxPrimitiveItemImpl();

    // Stores box and tells onBoundingBoxChanged(notify).
    void setBoundingBox(const QRectF &box, bool notify);

    virtual void initItemState();
    virtual QVariantMap extraParameters();
    virtual VxPrimitiveItemImpl *clone();
    virtual void setParameters(const QString &key, const QVariant &value);
    // The name of the adjust point under p; non-empty names choose the adjust drag.
    virtual QString adjustPointAt(QPointF p);
    virtual QVariant getParameters(const QString &key);
    // The selection-frame handles the item offers (0 body, 1-8 clockwise from top-left, 9 rotate).
    virtual QSet<int> handleSet();
    virtual void setExtraParameters(const QVariantMap &parameters);
    virtual void translateBy(float dx, float dy);
    virtual void rotateBy(QPointF centre, float radians);
    virtual void scaleBy(QPointF anchor, float sx, float sy);
    virtual void scaleContent(QPointF anchor, float sx, float sy);
    virtual void contentScaled();
    virtual void applyRotation();
    virtual void rotationApplied();
    virtual void prepareGeometryChange();
    virtual void paintInteractiveIcon(
        QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget);
    virtual bool canScale(QPointF anchor, float sx, float sy);
    virtual void scaleOrMove(QPointF anchor, float sx, float sy);
    virtual void setExtraFlag(bool flag);
    virtual void toJSONObj(QJsonObject &json);
    virtual void fromJSONObj(QJsonObject &json);
    virtual void moveContentToThread(QThread *thread);
    virtual QMatrix flipMatrix(QPointF centre);
    virtual void touchBegin(QPointF p, const QVariantMap &params);
    virtual void touchMove(QPointF p, const QVariantMap &params);
    virtual void touchEnd(QPointF p, const QVariantMap &params);
    virtual void setEditable(bool editable);
    virtual bool isEditable();
    virtual QRectF boundingBox();
    virtual void beginContentEdit();
    virtual void endContentEdit();
    virtual void setPermission(const QString &name, bool allowed);
    virtual bool permission(const QString &name);
    // Whether mouse input at p belongs to Qt's graphics items rather than the whiteboard tools.
    virtual bool passEventToItem(QPointF p);
    virtual bool hitExtraArea(QPointF p);
    virtual bool hitTest(QPointF p);
    virtual void onBoundingBoxChanged(bool notify);

    // The box a "BoundingBox" value gives: text "left,top,right,bottom"; false for anything else.
    static bool boxFromValue(const QVariant &value, QRectF *box);
    // An angle in degrees from a number or its text; false for "nan" and "inf".
    static bool angleFromValue(const QVariant &value, float *angle);
    // The flag rule of the JSON form: text is true only as "1" or "true" (case-sensitive), any
    // other value by QVariant::toBool().
    static bool flagFromValue(const QVariant &value);

protected:
    bool m_verticalFlip = false;
    bool m_horizonFlip = false;
    bool m_drawChildBoundingBox = false;
    bool m_tempGroup = false;
    bool m_exportImage = false;
    bool m_editable = true;
    QRectF m_boundingBox;
    QRectF m_savedBoundingBox;
    QString m_type;
    QString m_id;
    float m_width = 2.0f;
    float m_opacity = 1.0f;
    float m_angle = 0.0f; // radians
    int m_state = 0;
    bool m_deleted = false;
    QString m_interactiveType;
    QString m_interactiveValue;
    bool m_pickedHyperplay = false;
    bool m_lockIn = false;
    bool m_infiniteClone = false;
    bool m_paintInThumbnail = false;
    bool m_convertToImage = true;
    bool m_isLink = false;
    bool m_allowSelectMore = true;
    bool m_allowDirectMove = true;
    bool m_allowSelect = true;
    bool m_extraFlag = false;
};

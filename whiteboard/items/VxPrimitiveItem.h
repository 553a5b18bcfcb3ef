#pragma once

#include "whiteboard/items/VxCoverLayer.h"
#include "whiteboard/items/VxPrimitiveItemImpl.h"

#include <QGraphicsObject>
#include <QMatrix>
#include <QPixmap>
#include <QSize>
#include <QVector>

class CLocalPixmapItem;
class VxItemTransformAction;
class VxItem_Selection;

// The base of every whiteboard item: a graphics object joined with the parameter store and the
// cover layer. Its geometry is an unrotated box in item coordinates; the graphics matrix is always
// the rotation by "Angle" about the box centre, while the stored matrix accumulates the moves and
// scalings for items that keep their content in their own coordinates.
class VxPrimitiveItem : public QGraphicsObject, public VxPrimitiveItemImpl, public VxCoverLayer
{
    Q_OBJECT
    Q_PROPERTY(QMatrix itemMatrix READ itemMatrix WRITE setItemMatrix)

public:
    explicit VxPrimitiveItem(const QString &kindId);
    VxPrimitiveItem(const VxPrimitiveItem &other);
    ~VxPrimitiveItem() override;

    // "Angle" in radians to the degrees the item's matrices take (single precision, pi as
    // 3.1415926, as every stored drawing was made with).
    static float degreesOf(float radians);
    // The application's "scalefactor" (screen scaling of icons and size limits); 1 when it is
    // unset or not positive.
    static float scaleFactor();

    virtual QObject *asObject();
    // The select tool's lasso hands its path here; the base keeps nothing.
    virtual void takeSelectionPath(const QPainterPath &path);
    // The item drawn on a transparent picture with a 50-pixel margin; the caller owns it.
    virtual QPixmap *renderToPixmap();
    virtual float penWidth();
    virtual void restoreGeometry(float angle, QMatrix matrix, QRectF box);
    virtual void updateAdjustPoint(const QString &name, const QVariant &value);
    virtual void setMinimumSize(QSize size);
    virtual QSize minimumSize();
    virtual void setMaximumSize(QSize size);
    virtual QSize maximumSize();
    virtual bool hitInteractiveIcon(QPointF p, QMatrix view);
    virtual bool hitLinkBox(QPointF p, QMatrix view);
    virtual bool containsPoint(QPointF p, const QVariantMap &options);
    virtual bool intersectsPath(const QPainterPath &path, const QVariantMap &options);
    virtual QMatrix storedMatrix();
    // Stored matrix = the mapping of from onto to.
    virtual void setMatrixFromRects(QRectF from, QRectF to);
    // After a box change: re-anchors the rotation on the new box so the item stays where it was
    // drawn. The argument is not used.
    virtual void moveCenterTo(QRectF oldBox);
    virtual void paintSelection(QPainter *painter);
    virtual bool handlesVisible();
    virtual void setHandlesVisible(bool visible);
    // Touches forwarded to the current drag action, which is answered (null without one).
    virtual VxItemTransformAction *performTouchStart(QPointF p, const QVariantMap &params);
    virtual VxItemTransformAction *performTouchMove(QPointF p, const QVariantMap &params);
    virtual VxItemTransformAction *performTouchEnd(QPointF p, const QVariantMap &params);
    // The drag a press at p (scene coordinates) makes. It becomes the current action, except a
    // menu-button action, which the caller owns.
    virtual VxItemTransformAction *actionAtPoint(QPointF p, const QVariantMap &params);
    // For items that follow a leading item: an action of the leader's class.
    virtual VxItemTransformAction *createActionByName(
        const QString &className, QPointF p, const QVariantMap &params);
    virtual VxItemTransformAction *currentAction();

    // QGraphicsItem
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
        QWidget *widget = nullptr) override;
    using VxCoverLayer::paint;

    // Item interface
    void initItemState() override;
    VxPrimitiveItem *clone() override;
    void setParameters(const QString &key, const QVariant &value) override;
    QVariant getParameters(const QString &key) override;
    void translateBy(float dx, float dy) override;
    void rotateBy(QPointF centre, float radians) override;
    void scaleBy(QPointF anchor, float sx, float sy) override;
    void applyRotation() override;
    void prepareGeometryChange() override;
    void paintInteractiveIcon(
        QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void scaleOrMove(QPointF anchor, float sx, float sy) override;
    void toJSONObj(QJsonObject &json) override;
    // Reads every key; when that changed the angle or the box, turns the item by "Angle" about
    // the box read. The angle arrives first (keys come in sorted order), while the box may still
    // be empty.
    void fromJSONObj(QJsonObject &json) override;
    bool hitTest(QPointF p) override;
    void onBoundingBoxChanged(bool notify) override;

    // Cover layer: from and to arrive in scene coordinates.
    void scratch(QPointF from, QPointF to, int diameter) override;

    // The selection frame, made on first use.
    VxItem_Selection *itemSelection();
    void deleteSelection();
    bool hasSelection() const { return m_selection != nullptr; }
    // Replaces the content transform (a drag's roll-back puts back the one saved at its start).
    // Whatever the item derives from it follows (storedMatrixChanged).
    void setStoredMatrix(const QMatrix &matrix);

    void setScaleEqual(bool keepRatio) { m_scaleEqual = keepRatio; }
    bool isScaleEqual() const { return m_scaleEqual; }
    bool isRotatable() const { return m_rotatable; }
    bool isMovable() const { return m_movable; }
    void updateInteractiveIcon();
    CLocalPixmapItem *linkIcon() const { return m_linkIcon; }

    QMatrix itemMatrix();
    void setItemMatrix(const QMatrix &matrix);

    // The graphics item's own matrix (QGraphicsItem::matrix), set without combining.
    QMatrix graphicsMatrix() const;
    void setGraphicsMatrix(const QMatrix &matrix);

signals:
    void sigalItemPropertyChange(QString name);

protected:
    // The stored matrix was replaced from outside the item's own geometry operations: an item
    // that derives geometry from it (a stroke's mapped path and hit outline) recomputes it here.
    virtual void storedMatrixChanged();

    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

    QString m_showName;
    bool m_supportsCoverLayer = false;
    QSize m_minimumSizeHint;
    QSize m_maximumSizeHint;
    CLocalPixmapItem *m_linkIcon = nullptr;
    QPixmap m_iconPixmap;
    QMatrix m_storedMatrix;
    VxItem_Selection *m_selection = nullptr;
    bool m_handlesVisible = true;
    VxItemTransformAction *m_currentAction = nullptr;
    bool m_scaleEqual = false;
    bool m_rotatable = true;
    bool m_movable = true;
};

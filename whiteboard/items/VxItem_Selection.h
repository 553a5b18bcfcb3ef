#pragma once

#include <QMatrix>
#include <QPixmap>
#include <QPointF>
#include <QSet>
#include <QSize>
#include <QVariant>
#include <QVector>

class QGraphicsItem;
class QPainter;
class QPen;
class VxCSelectBottomCur;
class VxCSelectSprite;
class VxPrimitiveItem;

// The selection frame of one whiteboard item: nine decoration points derived from the item's box
// (eight resize handles clockwise from the top-left corner, and a rotate handle 25 units above the
// top side), their painting and hit tests, and the geometric side of a drag (move, resize, rotate)
// and of its replay on the other selected items. It owns the graphics items that give the handles
// their cursors; the scene adds them while the item is selected.
class VxItem_Selection
{
public:
    // Scale factors of a resize step that did nothing.
    static constexpr double kNoScaleStep = -1000000;

    explicit VxItem_Selection(VxPrimitiveItem *item);
    VxItem_Selection(const VxItem_Selection &) = delete;
    VxItem_Selection &operator=(const VxItem_Selection &) = delete;
    // Deletes the sprite (with its handle and menu items) and the bottom item, which would
    // otherwise keep pointing at an item that is gone.
    virtual ~VxItem_Selection();

    virtual void loadSettings(bool reloadPixmap);
    virtual void setDrawHandles(bool draw);
    virtual void adjustFramePen(QPen *pen);
    virtual void paint(QPainter *painter);
    virtual void paintFrame(QPainter *painter);
    virtual bool handlesVisible();
    virtual void setHandlesVisible(bool visible);
    virtual void paintHandles(QPainter *painter, const QSet<int> &handles, const QMatrix &m);
    virtual QList<QGraphicsItem *> graphicsItems();
    virtual QList<QGraphicsItem *> handleItems();
    virtual void refresh();
    virtual bool bottomItemContains(QPointF p);
    virtual void beginTransform(int handle, float x, float y);
    virtual void endTransform(float x, float y);
    virtual void moveTo(float x, float y);
    virtual void rotateByStep(QVariant angle);
    virtual float rotateTo(float x, float y);
    virtual void scaleAsFollower(QVariant params);
    virtual double resizeByHandle(
        int handle, float x, float y, bool keepRatio, QSize sizeMin, QSize sizeMax);
    virtual double resizeKeepRatio(
        float d1, float d2, QPointF anchor, QSize sizeMin, QSize sizeMax);
    virtual double resizeFree(float d1, float d2, QPointF anchor);
    virtual void itemSelectionActionTransform(QVariantMap params);

    void updateGeometry();
    // 1-9 a handle, 0 the body or an edge, -1 nothing. p in scene coordinates.
    int handleAtPoint(QPointF p, bool allowBody, QMatrix viewMatrix);
    // p in the item's coordinates.
    bool menuButtonAt(QPointF p, QMatrix viewMatrix);
    QGraphicsItem *menuItem();
    QRectF menuRect() const;
    QVariant transformParam(const QString &name);
    float angleSinceStart();
    QVariantMap sizeSettings() const;
    void refreshInfiniteClone();
    void refreshLockIn();
    void refreshVisible();
    VxCSelectSprite *sprite() const { return m_sprite; }

    // The canvas's view matrix ("matrixWhole"); the identity when missing or nearly singular.
    static QMatrix viewMatrix();

    QPointF totalOffset() const { return m_totalOffset; }
    QPointF totalScale() const { return m_totalScale; }
    QPointF scaleAnchor() const { return m_scaleAnchor; }
    QPointF rotateCentre() const { return m_rotateCentre; }
    QPointF scaleRate() const { return m_scaleRate; }
    QPointF lastStep() const { return m_lastStep; }
    int currentHandle() const { return m_currentHandle; }
    QVector<QPointF> points() const { return m_points; }
    QPointF rotateHandleView() const { return m_rotateHandleView; }

private:
    void layOutSprite();
    void geometryChanging();
    QVector<QPointF> mappedGeometryPoints(const QMatrix &m) const;
    QPointF menuButtonAnchor(const QMatrix &m) const;

    VxPrimitiveItem *m_item = nullptr;
    QPointF m_rotateHandleView;
    QPointF m_menuAnchorScene;
    QPointF m_downPoint;
    double m_initialDistance1 = 0;
    double m_initialDistance2 = 0;
    int m_smallRadius = 7;
    int m_normalRadius = 8;
    int m_rotateRadius = 5;
    int m_rotateDistance = 10;
    QSizeF m_menuButtonSizeScene { 32.0, 32.0 };
    bool m_drawHandles = true;
    bool m_handlesVisible = true;
    QPointF m_menuAnchorView;
    QPixmap m_handlePixmap;
    int m_menuButtonWidth = 16;
    bool m_showMenuButton = false;
    VxCSelectSprite *m_sprite = nullptr;
    QVector<QPointF> m_points;
    QVector<QPointF> m_geometryPoints;
    VxCSelectBottomCur *m_bottomItem = nullptr;
    QPointF m_totalOffset;
    QPointF m_totalScale { 1.0, 1.0 };
    QPointF m_scaleAnchor;
    QPointF m_rotateCentre;
    QPointF m_scaleRate { kNoScaleStep, kNoScaleStep };
    QPointF m_startPoint;
    QPointF m_lastPoint;
    float m_startAngle = 0;
    float m_lastAngleStep = 0;
    QPointF m_lastStep;
    QMatrix m_startMatrix;
    int m_currentHandle = -1;
};

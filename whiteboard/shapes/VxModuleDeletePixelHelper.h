#pragma once

#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QVariantMap>
#include <QVector>

class VxCursorWidget;
class VxModuleDelete;
class VxPrimitiveItem;
class VxSlideScene;

// The pixel eraser: each step of the drag cuts the band it traces out of the strokes (and other
// items that can be cut) under it and scratches covers free, while items that can be neither cut
// nor are strokes are deleted outright as soon as the band touches them. At the release the cut
// items give way to their pieces through one pixel-erase command; a drag that changed nothing
// records nothing. A small square window follows the pointer meanwhile.
class VxModuleDeletePixelHelper
{
public:
    // The eraser's size in view pixels.
    static constexpr int kEraserSize = 30;

    explicit VxModuleDeletePixelHelper(VxModuleDelete *eraser);
    virtual ~VxModuleDeletePixelHelper();

    void touchStart(QPointF point, const QVariantMap &params);
    void touchMove(QPointF point, const QVariantMap &params);
    void touchEnd(QPointF point, const QVariantMap &params);
    // Ends the drag: the pixel-erase command for what it cut, and the window hidden on request.
    void commit(bool hide);

    // The eraser's size in slide units at the view's horizontal scale (whole units).
    static int slideSize(int size, double scale);
    // What one step from last to p reaches: at most 4 units apart, the square of side
    // slideSize + 30 whose top-left corner is p; else the band of that width around the step,
    // lengthened by half its width beyond both ends.
    static QPainterPath eraserShape(QPointF last, QPointF p, int slideSize);

    VxCursorWidget *cursorWidget() const;

private:
    void hitTest(QPointF slidePoint, int size);
    void placeCursorWidget(QPointF viewPoint);

    VxModuleDelete *m_eraser;
    QPointer<VxSlideScene> m_slide;
    QPointF m_lastViewPoint;
    QMap<VxPrimitiveItem *, QVector<VxPrimitiveItem *>> m_eraseRecords;
    QPointer<VxCursorWidget> m_cursorWidget;
    QPointF m_lastSlidePoint;
    QVector<QPointer<VxPrimitiveItem>> m_pixelErased;
    QVector<QPointer<VxPrimitiveItem>> m_covered;
};

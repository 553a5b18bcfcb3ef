/*
 * Cuts strokes and scratches covers along a drag, then records the result as one command. Each
 * touch step maps the pointer into the slide and runs hitTest over the stretch since the last
 * point; hitTest changes the items at once and remembers them in two lists. commit turns these
 * lists into the command and empties them, so a second commit records nothing. The slide is fixed
 * at the press and released at the end, and without it hitTest does nothing.
 */
#include "whiteboard/shapes/VxModuleDeletePixelHelper.h"

#include "whiteboard/core/VxCommandItemsPixelDelete.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/PlaneGeometry.h"
#include "whiteboard/items/VxDeletePixelImpl.h"
#include "whiteboard/items/VxPrimitiveItem.h"
#include "whiteboard/shapes/VxCursorWidget.h"
#include "whiteboard/shapes/VxModuleDelete.h"

#include <QPolygonF>
#include <cmath>

namespace {

// Appends item unless an item with its "ID" is there already.
void appendOncePerId(QVector<QPointer<VxPrimitiveItem>> &list, VxPrimitiveItem *item)
{
    // A drag meets the same item in many steps, and this keeps it to one entry. List entries whose
    // item has been deleted are null and are skipped.
    const QString id = item->getParameters(QStringLiteral("ID")).toString();
    for (const QPointer<VxPrimitiveItem> &known : qAsConst(list)) {
        if (known && known->getParameters(QStringLiteral("ID")).toString() == id)
            return;
    }
    list.append(item);
}

VxDeletePixelImpl *cutterOf(VxPrimitiveItem *item)
{
    // Null both for an item that is gone and for one that does not implement the cutting
    // interface, so callers need a single check.
    return item ? qobject_cast<VxDeletePixelImpl *>(item->asObject()) : nullptr;
}

} // namespace

VxModuleDeletePixelHelper::VxModuleDeletePixelHelper(VxModuleDelete *eraser)
    : m_eraser(eraser)
{ }

VxModuleDeletePixelHelper::~VxModuleDeletePixelHelper()
{
    // Records a drag that is still open when the tool goes away.
    commit(true);
    // The QPointer is null if the widget was already destroyed elsewhere, and deleting null does
    // nothing.
    delete m_cursorWidget.data();
}

VxCursorWidget *VxModuleDeletePixelHelper::cursorWidget() const
{
    return m_cursorWidget;
}

int VxModuleDeletePixelHelper::slideSize(int size, double scale)
{
    // NaN fails the first test and infinity the second, so a useless scale leaves the size as it
    // is. Otherwise the result is cut to whole units: 30 at scale 4 gives 7.
    if (!(scale > 0) || !std::isfinite(scale))
        return size;
    return int(size / scale);
}

QPainterPath VxModuleDeletePixelHelper::eraserShape(QPointF last, QPointF p, int slideSize)
{
    const int w = slideSize + 30;
    QPainterPath shape;
    const float dx = float(p.x() - last.x());
    const float dy = float(p.y() - last.y());
    // A step this short has hardly any direction to lay a band along. A step of (3, 2) is about
    // 3.6 long and takes the square; (3, 3) is about 4.2 and takes the band.
    if (std::sqrt(dx * dx + dy * dy) <= 4.0f) {
        shape.addRect(QRectF(p.x(), p.y(), w, w));
        return shape;
    }
    Vec2 corners[4];
    // The half width is an integer division: slideSize 15 makes w 45 and passes 22.
    segmentBand({ float(last.x()), float(last.y()) }, { float(p.x()), float(p.y()) }, float(w / 2),
        corners);
    QPolygonF polygon;
    for (const Vec2 &corner : corners)
        polygon.append(QPointF(corner.x, corner.y));
    polygon.append(polygon.first());
    shape.addPolygon(polygon);
    return shape;
}

void VxModuleDeletePixelHelper::touchStart(QPointF point, const QVariantMap &)
{
    VxSimpleCanvas *canvas = m_eraser->canvas();
    m_lastSlidePoint = m_eraser->mapByView(point);
    m_lastViewPoint = point;
    m_slide = canvas ? canvas->slideScene() : nullptr;
    // Last point and current point are equal here, so the press already erases, using the square
    // shape. m_slide has to be set before this call.
    hitTest(m_lastSlidePoint, kEraserSize);
    if (!canvas)
        return;
    if (!m_cursorWidget)
        m_cursorWidget = new VxCursorWidget(canvas);
    placeCursorWidget(point);
    m_cursorWidget->show();
}

void VxModuleDeletePixelHelper::touchMove(QPointF point, const QVariantMap &)
{
    const QPointF slidePoint = m_eraser->mapByView(point);
    // Must run before m_lastSlidePoint is moved on, since hitTest reads it as the start of the
    // step.
    hitTest(slidePoint, kEraserSize);
    if (m_cursorWidget && !m_cursorWidget->isHidden())
        placeCursorWidget(point);
    m_lastSlidePoint = slidePoint;
    m_lastViewPoint = point;
}

void VxModuleDeletePixelHelper::touchEnd(QPointF, const QVariantMap &)
{
    commit(true);
    // Moves that arrive without a new press now find no slide and erase nothing.
    m_slide = nullptr;
}

void VxModuleDeletePixelHelper::placeCursorWidget(QPointF viewPoint)
{
    VxSimpleCanvas *canvas = m_eraser->canvas();
    if (!canvas || !m_cursorWidget)
        return;
    const QPoint corner = canvas->geometry().topLeft();
    // Centres the square on the pointer, in the coordinates of the canvas's own geometry: with the
    // canvas at (100, 50) and the pointer at (200, 80), the corner is (285, 115).
    m_cursorWidget->setCursorRect(QRect(int(corner.x() + viewPoint.x() - kEraserSize / 2),
        int(corner.y() + viewPoint.y() - kEraserSize / 2), kEraserSize, kEraserSize));
}

void VxModuleDeletePixelHelper::hitTest(QPointF slidePoint, int size)
{
    VxSimpleCanvas *canvas = m_eraser->canvas();
    if (!m_slide || !canvas)
        return;
    // The size is given in view pixels, so a zoomed-in view erases a smaller part of the slide: 30
    // at scale 2 becomes 15.
    const int s = slideSize(size, canvas->wholeMatrix().m11());
    const QPainterPath shape = eraserShape(m_lastSlidePoint, slidePoint, s);

    // Whatever can be neither cut nor is a stroke goes whole, at the first touch.
    QVector<VxPrimitiveItem *> whole;
    for (QGraphicsItem *graphicsItem : m_slide->itemsOnPath(shape, QVariantMap())) {
        VxPrimitiveItem *item = VxSlideScene::engineItem(graphicsItem);
        if (item && !item->getParameters(QStringLiteral("CanPixelDelete")).toBool()
            && !item->getParameters(QStringLiteral("isStroke")).toBool())
            whole.append(item);
    }
    if (!whole.isEmpty())
        m_slide->deleteItems(whole);

    // This second search is coarser, comparing bounding rectangles only, so it can return items
    // the band does not touch. For pieces, erasePixels makes the final decision.
    QVector<QPointer<VxPrimitiveItem>> pieces;
    QVector<QPointer<VxPrimitiveItem>> covers;
    for (QGraphicsItem *graphicsItem :
        m_slide->items(shape.boundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        VxPrimitiveItem *item = VxSlideScene::engineItem(graphicsItem);
        if (!item || !graphicsItem->isVisible())
            continue;
        if (item->getParameters(QStringLiteral("CanPixelDelete")).toBool()) {
            // The item itself lists what may be cut, and a piece listed twice is still cut only
            // once per step.
            const QVector<VxPrimitiveItem *> erasable
                = item->getParameters(QStringLiteral("PixelDeleteItems"))
                      .value<QVector<VxPrimitiveItem *>>();
            for (VxPrimitiveItem *piece : erasable) {
                if (piece)
                    appendOncePerId(pieces, piece);
            }
        }
        // Only a cover that is on can be scratched; recording any other item would make an undo
        // step that changes nothing.
        if (item->isCoverOn() && item->scratchEnabled())
            appendOncePerId(covers, item);
    }
    for (const QPointer<VxPrimitiveItem> &piece : qAsConst(pieces)) {
        VxDeletePixelImpl *cutter = cutterOf(piece);
        // Only pieces that report a real cut are remembered, so a near miss adds nothing to the
        // undo step.
        if (cutter && cutter->erasePixels(m_lastSlidePoint, slidePoint, s))
            appendOncePerId(m_pixelErased, piece);
    }
    for (const QPointer<VxPrimitiveItem> &item : qAsConst(covers)) {
        // Groups are passed over here, and so is an item deleted since it was listed.
        if (!item
            || item->getParameters(QStringLiteral("Type")).toString()
                == QLatin1String("ZtGroupItem"))
            continue;
        item->scratch(m_lastSlidePoint, slidePoint, s);
        appendOncePerId(m_covered, item);
    }
}

void VxModuleDeletePixelHelper::commit(bool hide)
{
    if (hide && m_cursorWidget && m_cursorWidget->isVisible())
        m_cursorWidget->hide();
    for (const QPointer<VxPrimitiveItem> &item : qAsConst(m_pixelErased)) {
        // Inserted even when commitErase returns no pieces, so the command still learns about that
        // item. Items deleted during the drag give no cutter and are left out.
        if (VxDeletePixelImpl *cutter = cutterOf(item))
            m_eraseRecords.insert(item, cutter->commitErase());
    }
    QMap<VxPrimitiveItem *, QPair<QPainterPath, QPainterPath>> coverPaths;
    for (const QPointer<VxPrimitiveItem> &item : qAsConst(m_covered)) {
        if (!item)
            continue;
        const QPainterPath before = item->takeEditedPath();
        // The pair holds the path from takeEditedPath first and the cover's path at the end of the
        // drag second.
        coverPaths.insert(item, qMakePair(before, item->coverPath()));
    }
    if (!m_eraseRecords.isEmpty() || !coverPaths.isEmpty()) {
        if (m_slide) {
            m_slide->pushCommand(
                new VxCommandItemsPixelDelete(m_slide, m_eraseRecords, coverPaths));
        } else {
            // The slide went during the drag: its items went with it, and nothing holds the
            // pieces.
            for (const QVector<VxPrimitiveItem *> &made : qAsConst(m_eraseRecords))
                qDeleteAll(made);
        }
        m_eraseRecords.clear();
    }
    // Emptied whether or not a command was made, so that the next drag starts fresh.
    m_pixelErased.clear();
    m_covered.clear();
}

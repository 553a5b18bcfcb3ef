/*
 * Runs the drag of the item eraser. The press puts a marker square into the slide as the tool's
 * current item, each move drags it along and deletes what lies around the pointer, and the release
 * or a cancel drops it. The square also serves as the sign that a drag is on: without it, moves
 * and releases do nothing.
 */
#include "whiteboard/shapes/VxModuleDeleteItemHelper.h"

#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/shapes/VxModuleDelete.h"
#include "whiteboard/shapes/VxStrokesSelect.h"

#include <QPainterPath>

VxModuleDeleteItemHelper::VxModuleDeleteItemHelper(VxModuleDelete *eraser)
    : m_eraser(eraser)
{ }

VxModuleDeleteItemHelper::~VxModuleDeleteItemHelper() = default;

void VxModuleDeleteItemHelper::touchStart(QPointF point, const QVariantMap &params)
{
    // Clears a square left by a drag that never got its release.
    m_eraser->dropCurrentItem();
    VxSlideScene *slide = m_eraser->canvas() ? m_eraser->canvas()->slideScene() : nullptr;
    if (!slide)
        return;
    auto *square = new VxStrokesSelect(QStringLiteral("ZtStrokesSelectForDelete"));
    m_eraser->m_currentItem = square;
    slide->addDrawingItem(square);
    square->touchBegin(m_eraser->mapByWholeMatrix(point), params);
}

void VxModuleDeleteItemHelper::touchMove(QPointF point, const QVariantMap &params)
{
    VxPrimitiveItem *square = m_eraser->currentItem();
    if (!square)
        return;
    const QPointF slidePoint = m_eraser->mapByWholeMatrix(point);
    square->touchMove(slidePoint, params);
    VxSlideScene *slide = m_eraser->canvas() ? m_eraser->canvas()->slideScene() : nullptr;
    if (!slide)
        return;
    QPainterPath circle;
    // The two 30s are radii in slide units: around (100, 100) the circle spans 70 to 130 both
    // ways, whatever the view's zoom.
    circle.addEllipse(slidePoint, 30, 30);
    QVector<VxPrimitiveItem *> reached;
    for (QGraphicsItem *graphicsItem : slide->itemsOnPath(circle, QVariantMap())) {
        if (VxPrimitiveItem *item = VxSlideScene::engineItem(graphicsItem))
            reached.append(item);
    }
    // The items are gathered first and deleted in a single call, which keeps one move to one undo
    // step.
    if (!reached.isEmpty())
        slide->deleteItems(reached);
}

void VxModuleDeleteItemHelper::touchEnd(QPointF point, const QVariantMap &params)
{
    VxPrimitiveItem *square = m_eraser->currentItem();
    if (!square)
        return;
    square->touchEnd(m_eraser->mapByWholeMatrix(point), params);
    // The square is dropped rather than recorded, so it never enters the undo history.
    m_eraser->dropCurrentItem();
}

void VxModuleDeleteItemHelper::cancel()
{
    m_eraser->dropCurrentItem();
}

/*
 * Decides at the press who owns the gesture and keeps to that until the release: the transform
 * centre is asked first, and m_transforming records its answer. If it declines, a lasso item takes
 * the slide-mapped points, and its outline goes to selectByPath() at the release. The centre gets
 * the points as they arrive, with the canvas beside them.
 */
#include "whiteboard/shapes/VxModuleSelect.h"

#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/KeyboardModifierSource.h"
#include "whiteboard/shapes/VxStrokesSelect.h"
#include "whiteboard/shapes/VxTransformCenter.h"

VxModuleSelect::VxModuleSelect()
    : m_transformCenter(std::make_unique<VxTransformCenter>())
{
    m_moduleId = QStringLiteral("ID_MODULE_SELECT");
    m_itemId = QStringLiteral("ID_ITEM_STROKE_SELECT");
}

// Defined here because the header only forward-declares VxTransformCenter, and unique_ptr needs
// the full type to delete it.
VxModuleSelect::~VxModuleSelect() = default;

void VxModuleSelect::performTouchStart(QPointF point, QVariantMap params)
{
    qCDebug(kxWhiteboard) << "VxModuleSelect::performTouchStart.";
    dropCurrentItem();
    m_transforming = m_transformCenter->performTouchStart(m_canvas, point, params);
    if (m_transforming)
        return;
    VxSlideScene *slide = m_canvas ? m_canvas->slideScene() : nullptr;
    if (!slide)
        return;
    m_startPoint = point;
    auto *lasso = new VxStrokesSelect(QStringLiteral("VxStrokesSelect"));
    m_currentItem = lasso;
    slide->addDrawingItem(lasso);
    const QPointF slidePoint = mapByWholeMatrix(point);
    qCDebug(kxWhiteboard) << "VxModuleSelect inverted point:" << slidePoint;
    lasso->touchBegin(slidePoint, params);
    qCDebug(kxWhiteboard) << "VxModuleSelect::performTouchStart. end";
}

void VxModuleSelect::performTouchMove(QPointF point, QVariantMap params)
{
    if (m_transforming) {
        m_transformCenter->performTouchMove(m_canvas, point, params);
        return;
    }
    if (m_currentItem)
        m_currentItem->touchMove(mapByWholeMatrix(point), params);
}

void VxModuleSelect::performTouchEnd(QPointF point, QVariantMap params)
{
    if (m_transforming) {
        m_transforming = false;
        m_transformCenter->performTouchEnd(m_canvas, point, params);
        return;
    }
    auto *lasso = qobject_cast<VxStrokesSelect *>(m_currentItem.data());
    if (!lasso)
        return;
    lasso->touchEnd(mapByWholeMatrix(point), params);
    const QPainterPath path = lasso->outline();
    // The lasso leaves the scene before the lookup, so it cannot be among the items its own
    // outline meets.
    if (QGraphicsScene *holder = lasso->scene())
        holder->removeItem(lasso);
    if (VxSlideScene *slide = m_canvas ? m_canvas->slideScene() : nullptr)
        selectByPath(slide, path);
    dropCurrentItem();
}

void VxModuleSelect::cancelTouch(QVariantMap)
{
    dropCurrentItem();
    if (m_transforming) {
        m_transforming = false;
        // The centre's cancel() is given no canvas argument, so the canvas travels in the map; the
        // caller's own parameters are not passed on.
        QVariantMap params;
        params.insert(QStringLiteral("Canvas"), QVariant::fromValue(m_canvas.data()));
        m_transformCenter->cancel(params);
    }
}

VxModule *VxModuleSelect::clone()
{
    return (new VxModuleSelect)->withToolStateOf(*this);
}

// Items in just one of the two lists remain, the new ones first: {A, B} with candidates {B, C}
// gives {C, A}. Only the first current item is asked whether it shares a selection; if not, the
// result is empty and selectByPath() clears the selection.
QVector<VxPrimitiveItem *> VxModuleSelect::mergedSelection(
    const QVector<VxPrimitiveItem *> &current, const QVector<VxPrimitiveItem *> &candidates)
{
    if (current.isEmpty())
        return candidates;
    if (!current.first()->permission(QStringLiteral("AllowSelectMore")))
        return {};
    QVector<VxPrimitiveItem *> merged;
    for (VxPrimitiveItem *item : candidates) {
        if (!current.contains(item))
            merged.append(item);
    }
    for (VxPrimitiveItem *item : current) {
        if (!candidates.contains(item))
            merged.append(item);
    }
    return merged;
}

void VxModuleSelect::selectByPath(VxSlideScene *slide, const QPainterPath &path)
{
    if (!slide)
        return;
    // A click spans no outline and meets nothing.
    QVector<VxPrimitiveItem *> candidates;
    if (!path.isEmpty()) {
        for (QGraphicsItem *graphicsItem : slide->itemsOnPath(path, QVariantMap())) {
            VxPrimitiveItem *item = VxSlideScene::engineItem(graphicsItem);
            if (item && item->permission(QStringLiteral("AllowSelectMore")))
                candidates.append(item);
        }
    }
    // An exact match: Ctrl with Shift replaces the selection as a plain lasso does.
    const bool ctrlAlone
        = KeyboardModifierSource::current().queriedModifiers() == Qt::ControlModifier;
    const QVector<VxPrimitiveItem *> selection
        = ctrlAlone ? mergedSelection(slide->selectedItemList(), candidates) : candidates;
    if (selection.isEmpty())
        slide->clearItemSelection();
    else
        slide->selectItems(selection);
    // Goes to all candidates, even one that Ctrl has just taken out of the selection.
    for (VxPrimitiveItem *item : qAsConst(candidates))
        item->takeSelectionPath(path);
}

/*
 * Picks the drag that a press starts and forwards the rest of the gesture to it. performTouchStart
 * maps the point to the slide, lets getActionAndItem choose among the items' offers, and wraps the
 * winner in the parameter object that matches its class name. While m_params is set a drag is in
 * progress; move, end and cancel do nothing without it. End and cancel let the parameter object
 * finish its work before dropParams frees it.
 */
#include "whiteboard/shapes/VxTransformCenter.h"

#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/VxActionParams.h"
#include "whiteboard/items/VxItemTransformAction.h"
#include "whiteboard/items/VxPrimitiveItem.h"
#include "whiteboard/shapes/VxModule.h"

#include <QMap>

VxTransformCenter::VxTransformCenter(QObject *parent)
    : QObject(parent)
{ }

VxTransformCenter::~VxTransformCenter()
{
    // Called explicitly because members are destroyed in reverse order of declaration, which would
    // free m_ownedAction before the parameter object that was given it.
    dropParams();
}

void VxTransformCenter::dropParams()
{
    // The parameter object may refer to the owned action, so it goes first.
    m_params.reset();
    m_ownedAction.reset();
}

// Matches exact class names. A new kind of drag must be ranked here to be chosen at all; without a
// branch of its own in performTouchStart it then runs through VxActionParamsOther.
int VxTransformCenter::rankOf(VxItemTransformAction *action)
{
    if (!action)
        return 0;
    const QString name = action->className();
    if (name == QLatin1String("VxItemMenuButtonAction"))
        return 1;
    if (name == QLatin1String("VxItemTransformActionAdjust"))
        return 2;
    // Handle 0 is the body of the frame, so it ranks with the moves; another handle ranks ahead of
    // them.
    if (name == QLatin1String("VxItemTransformActionTopLevelTransform"))
        return action->getHandle() != 0 ? 3 : 4;
    if (name == QLatin1String("VxItemTransformActionDirectMove")
        || name == QLatin1String("VxItemTransformActionClone")
        || name == QLatin1String("CLocalNodeItemTransform"))
        return 4;
    return 0;
}

VxPrimitiveItem *VxTransformCenter::getActionAndItem(
    VxSimpleCanvas *canvas, QPointF slidePoint, QVariantMap, VxItemTransformAction **action)
{
    if (action)
        *action = nullptr;
    VxSlideScene *slide = canvas ? canvas->slideScene() : nullptr;
    if (!slide)
        return nullptr;
    // Items are given only this map with the canvas matrix; the caller's map is not passed on.
    QVariantMap params;
    params.insert(QStringLiteral("CanvasMatrix"), QVariant::fromValue(canvas->matrix()));
    const QList<QGraphicsItem *> items = slide->getTopQItems(false);
    qCDebug(kxWhiteboard) << "getActionAndItem"
                          << " qItems size:" << items.size();

    struct Offer
    {
        VxPrimitiveItem *item;
        VxItemTransformAction *action;
    };
    QMap<int, Offer> offers;
    // Menu-button drags belong to the caller of actionAtPoint: all but the winner go at the end.
    QVector<VxItemTransformAction *> unowned;
    // The walk runs from the back of the list, and insert replaces an earlier offer of the same
    // rank, so the item nearest the front wins. With rank 4 at indexes 0 and 3 and rank 2 at index
    // 5, the item at 5 wins, as the lowest rank comes first.
    for (int i = items.size() - 1; i >= 0; --i) {
        VxPrimitiveItem *item = VxSlideScene::engineItem(items.at(i));
        if (!item)
            continue;
        VxItemTransformAction *offered = item->actionAtPoint(slidePoint, params);
        if (!offered)
            continue;
        // An offer that the item does not hold as its current action has no other owner. It is
        // noted before ranking, so that offers of rank 0 are freed too.
        if (offered != item->currentAction())
            unowned.append(offered);
        const int rank = rankOf(offered);
        if (rank > 0)
            offers.insert(rank, { item, offered });
    }
    VxPrimitiveItem *chosen = nullptr;
    VxItemTransformAction *chosenAction = nullptr;
    if (!offers.isEmpty()) {
        chosen = offers.first().item;
        chosenAction = offers.first().action;
    }
    for (VxItemTransformAction *spare : qAsConst(unowned)) {
        if (spare != chosenAction)
            delete spare;
    }
    // This frees a winner kept from an earlier call, so a pointer obtained then must no longer be
    // used.
    if (chosenAction && unowned.contains(chosenAction))
        m_ownedAction.reset(chosenAction);
    if (action)
        *action = chosenAction;
    return chosen;
}

bool VxTransformCenter::performTouchStart(VxSimpleCanvas *canvas, QPointF point, QVariantMap params)
{
    VxSlideScene *slide = canvas ? canvas->slideScene() : nullptr;
    // The selection has to be current before the clone branch below consults it.
    if (slide && slide->selectedItemList() != m_selection)
        m_selection = slide->selectedItemList();
    qCDebug(kxWhiteboard) << "VxTransformCenter::performTouchStart. start.";
    // Must run before the search: getActionAndItem may store the new winner in m_ownedAction, and
    // dropping afterwards would free it.
    dropParams();
    const QPointF slidePoint = VxModule::mapByView(canvas, point);
    VxItemTransformAction *action = nullptr;
    VxPrimitiveItem *item = getActionAndItem(canvas, slidePoint, params, &action);
    qCDebug(kxWhiteboard) << "performTouchStart"
                          << " qItem:" << item << " itemAction" << action;
    if (!item || !action)
        return false;
    const QString type = action->className();
    qCDebug(kxWhiteboard) << "VxTransformCenter::performTouchStart"
                          << " strActionType:" << type;
    if (type == QLatin1String("VxItemTransformActionAdjust")) {
        m_params = std::make_unique<VxActionParamsAdjust>(this, item, action);
    } else if (type == QLatin1String("VxItemTransformActionTopLevelTransform")) {
        m_params = std::make_unique<VxActionParamsTopLevelTransform>(this, item, action);
    } else if (type == QLatin1String("VxItemTransformActionDirectMove")) {
        m_params = std::make_unique<VxActionParamsDirectMove>(this, item, action);
    } else if (type == QLatin1String("VxItemTransformActionClone")) {
        // One selected item without "InfiniteClone" is enough to clear this; with an empty
        // selection it stays true.
        bool everyCloneInfinite = true;
        for (VxPrimitiveItem *selected : qAsConst(m_selection)) {
            if (!selected->getParameters(QStringLiteral("InfiniteClone")).toBool()) {
                everyCloneInfinite = false;
                break;
            }
        }
        // Cloning goes ahead when the whole selection allows it, or when the pressed item lies
        // outside the selection and the selection's limits do not concern it.
        if (everyCloneInfinite || !m_selection.contains(item)) {
            m_params = std::make_unique<VxActionParamsClone>(this, item, action);
        } else {
            // A selection that may not be cloned endlessly moves together instead.
            VxItemTransformAction *move
                = item->createActionByName(QStringLiteral("VxItemTransformActionTopLevelTransform"),
                    slidePoint, QVariantMap());
            if (!move)
                return false;
            // The clone was offered on the body, where the frame has no handle: a body drag.
            if (move->getHandle() < 0)
                move->setHandler(0);
            m_params = std::make_unique<VxActionParamsTopLevelTransform>(this, item, move);
        }
    } else if (type == QLatin1String("VxItemMenuButtonAction")) {
        m_params = std::make_unique<VxActionParamsButton>(this, item, action);
    } else {
        m_params = std::make_unique<VxActionParamsOther>(this, item, action);
    }
    m_params->performTouchStart(canvas, slide, slidePoint);
    return true;
}

bool VxTransformCenter::performTouchMove(VxSimpleCanvas *canvas, QPointF point, QVariantMap)
{
    if (!m_params)
        return false;
    m_params->performTouchMove(
        canvas, canvas ? canvas->slideScene() : nullptr, VxModule::mapByView(canvas, point));
    return true;
}

bool VxTransformCenter::performTouchEnd(VxSimpleCanvas *canvas, QPointF point, QVariantMap)
{
    if (!m_params)
        return false;
    m_params->performTouchEnd(
        canvas, canvas ? canvas->slideScene() : nullptr, VxModule::mapByView(canvas, point));
    // Only after performTouchEnd has returned, since that call still runs on the object freed
    // here.
    dropParams();
    return true;
}

void VxTransformCenter::cancel(QVariantMap params)
{
    if (!m_params)
        return;
    // The abort needs the live parameter object, so it comes before the drop; no performTouchEnd
    // follows for this drag.
    m_params->abortTouch(params);
    dropParams();
}

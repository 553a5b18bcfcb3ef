/*
 * Carries a touch on a whiteboard item from press to release and turns the outcome into a
 * selection change or a scene command. The touched item's own action leads; in the clone and
 * top-level kinds the other selected items follow, each through its current action, which is
 * handed the leader at start, move and end. On release the results are read from the actions'
 * command parameter and passed to the scene. A release close to the press counts as a click and
 * takes a separate path. The selection is copied at construction, so later selection changes do
 * not reach m_items.
 */
#include "whiteboard/items/VxActionParams.h"

#include "whiteboard/core/VxCommandItemsAddToSlide.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/items/KeyboardModifierSource.h"
#include "whiteboard/items/VxItemTransformAction.h"
#include "whiteboard/items/VxPrimitiveItem.h"
#include "whiteboard/shapes/VxTransformCenter.h"

#include <QMatrix>
#include <cmath>

namespace {

const QString kCommandParam = QStringLiteral("itemActionCommandParam");

QString idOf(VxPrimitiveItem *item)
{
    return item ? item->getParameters(QStringLiteral("ID")).toString() : QString();
}

bool isSelectedState(VxPrimitiveItem *item)
{
    return item && item->getParameters(QStringLiteral("State")).toInt() != 0;
}

} // namespace

VxActionParams::VxActionParams(
    VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action)
    : m_centre(centre)
    , m_className(QStringLiteral("VxActionParams"))
    , m_item(item)
    , m_action(action)
{ }

VxActionParams::~VxActionParams() = default;
void VxActionParams::performTouchStart(VxSimpleCanvas *, VxSlideScene *, QPointF) { }
void VxActionParams::performTouchMove(VxSimpleCanvas *, VxSlideScene *, QPointF) { }
void VxActionParams::performTouchEnd(VxSimpleCanvas *, VxSlideScene *, QPointF) { }
void VxActionParams::abortTouch(QVariantMap) { }

QVector<VxPrimitiveItem *> VxActionParams::resultItems()
{
    return {};
}

QObject *VxActionParams::resultObject()
{
    return nullptr;
}

// Compares only the two end points, so a drag that comes back to its start is a click as well. A
// move of (2, 2) is 2.83 long and still a click; exactly 3 is a drag.
bool VxActionParams::isClick(QPointF start, QPointF end)
{
    const float dx = float(start.x() - end.x());
    const float dy = float(start.y() - end.y());
    const float sum = dx * dx + dy * dy;
    return std::sqrt(sum) < 3.0f;
}

QVector<VxPrimitiveItem *> VxActionParams::selectMoreItems(
    const QVector<VxPrimitiveItem *> &current, VxPrimitiveItem *touched)
{
    QVector<VxPrimitiveItem *> result { touched };
    if (current.isEmpty())
        return result;
    // The current selection already holds the touched item, so it is dropped here to avoid listing
    // it twice. With {A, B} selected, touching C gives {C, A, B} and touching B gives {A, B}.
    if (current.contains(touched))
        result.removeAll(touched);
    // The first selected item's permission stands for the whole current selection; the others are
    // not asked.
    VxPrimitiveItem *first = current.first();
    if (first && touched && first->permission(QStringLiteral("AllowSelectMore"))
        && touched->permission(QStringLiteral("AllowSelectMore")))
        result += current;
    return result;
}

bool VxActionParams::ctrlAlone()
{
    // An exact comparison, so Ctrl together with Shift does not count. The state is queried now,
    // because it matters at the release and not at the last input event.
    return KeyboardModifierSource::current().queriedModifiers() == Qt::ControlModifier;
}

bool VxActionParams::shiftAlone()
{
    // Exact as well: Shift with another modifier is not Shift alone.
    return KeyboardModifierSource::current().eventModifiers() == Qt::ShiftModifier;
}

QVector<VxPrimitiveItem *> VxActionParams::centreSelection() const
{
    return m_centre ? m_centre->selectedItems() : QVector<VxPrimitiveItem *>();
}

QVector<VxPrimitiveItem *> VxActionParams::followersIn(
    const QVector<VxPrimitiveItem *> &items) const
{
    // Items are told apart by their ID and not by pointer. Null entries are dropped, so callers
    // can use the followers without a check.
    const QString touchedId = idOf(m_item);
    QVector<VxPrimitiveItem *> followers;
    for (VxPrimitiveItem *item : items) {
        if (item && idOf(item) != touchedId)
            followers.append(item);
    }
    return followers;
}

void VxActionParams::rollBackAction()
{
    if (m_action)
        m_action->rollBack();
}

// ---- menu button

VxActionParamsButton::VxActionParamsButton(
    VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action)
    : VxActionParams(centre, item, action)
    , m_items(centreSelection())
{
    m_className = QStringLiteral("VxActionParamsButton");
}

void VxActionParamsButton::performTouchStart(VxSimpleCanvas *, VxSlideScene *, QPointF point)
{
    m_startPoint = point;
}

void VxActionParamsButton::performTouchEnd(VxSimpleCanvas *canvas, VxSlideScene *, QPointF point)
{
    // The button acts on a click only; a drag that started on it does nothing.
    if (!canvas || !m_action || !isClick(m_startPoint, point))
        return;
    static const QStringList menuTypes { QStringLiteral("VisibleMenuButton"),
        QStringLiteral("InfiniteCloneMenuButton"), QStringLiteral("LockInMenuButton"),
        QStringLiteral("GeneralMenuButton") };
    if (!menuTypes.contains(m_action->property(QStringLiteral("MenuActionType")).toString()))
        return;
    VxSlideScene *current = canvas->slideScene();
    // The list comes from the scene at the moment of release, not from m_items, so it reflects the
    // selection as it is now.
    const QVector<VxPrimitiveItem *> list
        = current ? current->selectedItemList() : QVector<VxPrimitiveItem *>();
    // ItemSelected gets a 1 x 1 rectangle in view coordinates, while the touch point is in scene
    // coordinates.
    const QPoint view = canvas->mapFromScene(point);
    canvas->ItemSelected(list, QRectF(view.x(), view.y(), 1.0, 1.0));
}

// ---- other

VxActionParamsOther::VxActionParamsOther(
    VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action)
    : VxActionParams(centre, item, action)
    , m_items(centreSelection())
{
    m_className = QStringLiteral("VxActionParamsOther");
}

void VxActionParamsOther::performTouchStart(VxSimpleCanvas *, VxSlideScene *, QPointF point)
{
    m_startPoint = point;
    if (m_item)
        m_item->performTouchStart(point, {});
}

void VxActionParamsOther::performTouchMove(VxSimpleCanvas *, VxSlideScene *, QPointF point)
{
    if (m_item)
        m_item->performTouchMove(point, {});
}

void VxActionParamsOther::performTouchEnd(VxSimpleCanvas *, VxSlideScene *scene, QPointF point)
{
    // A click while several items are selected narrows the selection to the touched one, before
    // the item itself receives the release.
    if (scene && isClick(m_startPoint, point) && scene->selectedItemList().size() > 1)
        scene->selectItems({ m_item });
    if (m_item)
        m_item->performTouchEnd(point, {});
}

// ---- adjust

VxActionParamsAdjust::VxActionParamsAdjust(
    VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action)
    : VxActionParams(centre, item, action)
{
    m_className = QStringLiteral("VxActionParamsAdjust");
}

void VxActionParamsAdjust::performTouchStart(VxSimpleCanvas *, VxSlideScene *, QPointF point)
{
    if (m_item)
        m_item->performTouchStart(point, {});
}

void VxActionParamsAdjust::performTouchMove(VxSimpleCanvas *, VxSlideScene *, QPointF point)
{
    if (m_item)
        m_item->performTouchMove(point, {});
}

void VxActionParamsAdjust::performTouchEnd(VxSimpleCanvas *, VxSlideScene *scene, QPointF point)
{
    if (!m_item)
        return;
    // The item gets the release even when there is no action or scene to record an adjustment
    // with.
    m_item->performTouchEnd(point, {});
    if (!m_action || !scene)
        return;
    const QVariantMap command = m_action->property(kCommandParam).toMap();
    // An empty map means there is no adjustment to record, so the scene is not called.
    if (command.isEmpty())
        return;
    scene->adjustItems({ m_item }, command.value(QStringLiteral("type")).toString(),
        command.value(QStringLiteral("downPoint")).toPointF(),
        command.value(QStringLiteral("dstPoint")).toPointF());
}

void VxActionParamsAdjust::abortTouch(QVariantMap)
{
    rollBackAction();
}

// ---- direct move

VxActionParamsDirectMove::VxActionParamsDirectMove(
    VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action)
    : VxActionParams(centre, item, action)
    , m_items(centreSelection())
{
    m_className = QStringLiteral("VxActionParamsDirectMove");
}

void VxActionParamsDirectMove::performTouchStart(VxSimpleCanvas *, VxSlideScene *, QPointF point)
{
    if (!m_item)
        return;
    // Asked once and kept for the whole touch. It holds back the moves only: the item still
    // receives the start and the end, so a click on an item that may not move can select it.
    m_allowMove = m_item->permission(QStringLiteral("AllowDirectMove"));
    m_startPoint = point;
    m_item->performTouchStart(point, {});
}

void VxActionParamsDirectMove::performTouchMove(VxSimpleCanvas *, VxSlideScene *, QPointF point)
{
    if (m_item && m_allowMove)
        m_item->performTouchMove(point, {});
}

void VxActionParamsDirectMove::performTouchEnd(VxSimpleCanvas *, VxSlideScene *scene, QPointF point)
{
    if (!m_item)
        return;
    m_item->performTouchEnd(point, {});
    if (!scene)
        return;
    // A click never reaches the translate step below. With Ctrl alone the touched item joins the
    // selection copied at construction; otherwise it becomes the only one selected.
    if (isClick(m_startPoint, point)) {
        scene->selectItems(
            ctrlAlone() ? selectMoreItems(m_items, m_item) : QVector<VxPrimitiveItem *> { m_item });
        return;
    }
    // A drag selects the touched item alone, whether or not a translation follows.
    scene->selectItems({ m_item });
    if (!m_action)
        return;
    const QVariantMap command = m_action->property(kCommandParam).toMap();
    if (command.isEmpty())
        return;
    scene->translateItems({ m_item }, command.value(QStringLiteral("TranslateX")).toFloat(),
        command.value(QStringLiteral("TranslateY")).toFloat());
}

void VxActionParamsDirectMove::abortTouch(QVariantMap)
{
    rollBackAction();
}

// ---- clone

VxActionParamsClone::VxActionParamsClone(
    VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action)
    : VxActionParams(centre, item, action)
    , m_items(centreSelection())
{
    m_className = QStringLiteral("VxActionParamsClone");
    // Followers are asked for an action of the leader's class, and the touch methods below reach
    // it through currentAction(). Without an action the class name is empty.
    const QString actionClass = action ? action->className() : QString();
    for (VxPrimitiveItem *follower : followersIn(m_items))
        follower->createActionByName(actionClass, QPointF(0, 0), {});
}

void VxActionParamsClone::performTouchStart(VxSimpleCanvas *, VxSlideScene *, QPointF point)
{
    m_startPoint = point;
    if (!m_item)
        return;
    VxItemTransformAction *leader = m_item->performTouchStart(point, {});
    // When the touched item is not selected, the selection copied at construction has no part in
    // the drag, and the item is cloned alone. The move and the end test this again.
    if (!isSelectedState(m_item))
        return;
    for (VxPrimitiveItem *follower : followersIn(m_items)) {
        if (VxItemTransformAction *action = follower->currentAction())
            action->transformStart(leader);
    }
}

void VxActionParamsClone::performTouchMove(VxSimpleCanvas *, VxSlideScene *, QPointF point)
{
    if (!m_item)
        return;
    VxItemTransformAction *leader = m_item->performTouchMove(point, {});
    if (!isSelectedState(m_item))
        return;
    for (VxPrimitiveItem *follower : followersIn(m_items)) {
        if (VxItemTransformAction *action = follower->currentAction())
            action->transformMove(leader);
    }
}

void VxActionParamsClone::performTouchEnd(VxSimpleCanvas *, VxSlideScene *scene, QPointF point)
{
    if (!m_item)
        return;
    if (isClick(m_startPoint, point)) {
        // The start and any small moves have already run on the actions, so they are rolled back
        // before the click changes the selection.
        abortTouch({});
        if (!scene)
            return;
        if (ctrlAlone()) {
            scene->selectItems(selectMoreItems(m_items, m_item));
            return;
        }
        scene->selectItems({ m_item });
        // The item hears of the click only if it was already selected when the touch began; a
        // click that first selects it is not passed on.
        if (m_items.contains(m_item))
            m_item->setParameters(QStringLiteral("MouseClicked"), point);
        return;
    }
    // The leader finishes first, because the followers' transformEnd() takes it as its argument.
    VxItemTransformAction *leader = m_item->performTouchEnd(point, {});
    QVector<VxPrimitiveItem *> clones;
    // The command parameter holds the clone here, not a map as in the other kinds. A value of
    // another type converts to null and is removed below.
    if (VxItemTransformAction *current = m_item->currentAction())
        clones.append(current->property(kCommandParam).value<VxPrimitiveItem *>());
    if (isSelectedState(m_item)) {
        for (VxPrimitiveItem *follower : followersIn(m_items)) {
            VxItemTransformAction *action = follower->currentAction();
            if (!action)
                continue;
            action->transformEnd(leader);
            clones.append(action->property(kCommandParam).value<VxPrimitiveItem *>());
        }
    }
    clones.removeAll(nullptr);
    // A drag too short to clone anything is no undo step.
    if (clones.isEmpty() || !scene)
        return;
    // One command holds the leader's clone and the followers' clones, so a single undo step covers
    // the whole drag.
    scene->pushCommand(new VxCommandItemsAddToSlide(scene, clones, QMatrix()));
}

void VxActionParamsClone::abortTouch(QVariantMap)
{
    rollBackAction();
    // The followers' clones appear with the leader's: they go with it.
    for (VxPrimitiveItem *follower : followersIn(m_items)) {
        VxItemTransformAction *action = follower->currentAction();
        // A follower's current action may be of another kind, and that one must not be rolled back
        // here.
        if (action && action->className() == QLatin1String("VxItemTransformActionClone"))
            action->rollBack();
    }
}

// ---- top-level transform

VxActionParamsTopLevelTransform::VxActionParamsTopLevelTransform(
    VxTransformCenter *centre, VxPrimitiveItem *item, VxItemTransformAction *action)
    : VxActionParams(centre, item, action)
    , m_items(centreSelection())
{
    m_className = QStringLiteral("VxActionParamsTopLevelTransform");
    const QString saveBox = QStringLiteral("SaveCurrentBoundingBox");
    // The leader and the followers are sent this parameter before the first touch event, and each
    // follower only after its action has been requested.
    if (m_item)
        m_item->setParameters(saveBox, QVariant());
    const QString actionClass = action ? action->className() : QString();
    for (VxPrimitiveItem *follower : followersIn(m_items)) {
        follower->createActionByName(actionClass, QPointF(0, 0), {});
        follower->setParameters(saveBox, QVariant());
    }
}

void VxActionParamsTopLevelTransform::performTouchStart(
    VxSimpleCanvas *, VxSlideScene *, QPointF point)
{
    m_startPoint = point;
    // Locked items leave m_items for the rest of the touch. Null entries go too, which is why the
    // later loops use the items without a check.
    QVector<VxPrimitiveItem *> unlocked;
    for (VxPrimitiveItem *item : m_items) {
        if (item && !item->getParameters(QStringLiteral("LockIn")).toBool())
            unlocked.append(item);
    }
    m_items = unlocked;
    if (!m_item)
        return;
    m_allowMove = m_item->permission(QStringLiteral("AllowDirectMove"));
    // A refused start stops before the item or a follower sees it. performTouchMove() and
    // performTouchEnd() test m_allowMove as well, but a click is still handled.
    if (!m_allowMove)
        return;
    m_transformParams.clear();
    bool needEqual = false;
    QSize sizeMin(0, 0);
    QSize sizeMax(10000, 10000);
    for (VxPrimitiveItem *item : m_items) {
        // One item that must keep its proportions forces them on the whole group.
        needEqual = needEqual || item->isScaleEqual();
        const QSize least = item->minimumSize();
        // A limit is taken whole from one item and replaced only when both dimensions are tighter:
        // after 50 x 50, a minimum of 80 x 20 is passed over. The maximum works the same way.
        if (least.width() > sizeMin.width() && least.height() > sizeMin.height())
            sizeMin = least;
        const QSize most = item->maximumSize();
        if (most.width() < sizeMax.width() && most.height() < sizeMax.height())
            sizeMax = most;
    }
    // Kept apart from "ScaleEqual" so that the moves can work that one out again from the keyboard
    // without asking the items.
    m_transformParams.insert(QStringLiteral("ItemsNeedEqual"), needEqual);
    m_transformParams.insert(QStringLiteral("ScaleEqual"), needEqual || shiftAlone());
    m_transformParams.insert(QStringLiteral("sizeMin"), sizeMin);
    m_transformParams.insert(QStringLiteral("sizeMax"), sizeMax);
    VxItemTransformAction *leader = m_item->performTouchStart(point, m_transformParams);
    // Without a leader the handle is -1, outside the sizing range tested in performTouchMove().
    m_handle = leader ? leader->getHandle() : -1;
    for (VxPrimitiveItem *follower : followersIn(m_items)) {
        if (VxItemTransformAction *action = follower->currentAction())
            action->transformStart(leader);
    }
}

void VxActionParamsTopLevelTransform::performTouchMove(
    VxSimpleCanvas *, VxSlideScene *, QPointF point)
{
    if (!m_allowMove || !m_item)
        return;
    // Handles 1 to 8 resize, so Shift is read again at each move and pressing or releasing it in
    // mid-drag takes effect. Handle 0 moves the body and 9 rotates, where proportions play no
    // part.
    if (m_handle >= 1 && m_handle <= 8)
        m_transformParams.insert(QStringLiteral("ScaleEqual"),
            m_transformParams.value(QStringLiteral("ItemsNeedEqual")).toBool() || shiftAlone());
    VxItemTransformAction *leader = m_item->performTouchMove(point, m_transformParams);
    for (VxPrimitiveItem *follower : followersIn(m_items)) {
        if (VxItemTransformAction *action = follower->currentAction())
            action->transformMove(leader);
    }
}

// Decides which items the release records. The same handle can take the leader and leave a
// follower out: for 9 the leader only needs the handle in its set, while a follower must also be
// rotatable.
bool VxActionParamsTopLevelTransform::takesPart(VxPrimitiveItem *item, int handle) const
{
    // The leader's own action moves, turns or sizes it; a follower only where the frame's
    // replay does (see VxItem_Selection::itemSelectionActionTransform). Body moves are
    // recorded for every item that moved, whatever handles its frame shows.
    if (item == m_item)
        return handle == 0 || item->handleSet().contains(handle);
    if (handle == 0)
        return item->isMovable();
    if (!item->handleSet().contains(handle))
        return false;
    if (handle == 9)
        return item->isRotatable();
    return item->getParameters(QStringLiteral("CanScaleWhenSlave")).toBool();
}

void VxActionParamsTopLevelTransform::performTouchEnd(
    VxSimpleCanvas *, VxSlideScene *scene, QPointF point)
{
    if (!m_item)
        return;
    if (isClick(m_startPoint, point)) {
        m_item->performTouchEnd(point, {});
        if (!scene)
            return;
        // The touched item leaves the selection, the reverse of the Ctrl click in the direct move
        // and clone kinds, which adds it.
        if (ctrlAlone()) {
            scene->unselectItems({ m_item });
            return;
        }
        // A plain click undoes the small movement, leaves the touched item without its followers
        // and then passes the click on to it.
        abortTouch({});
        scene->unselectItems(followersIn(m_items));
        m_item->setParameters(QStringLiteral("MouseClicked"), point);
        return;
    }
    VxItemTransformAction *leader = m_item->performTouchEnd(point, {});
    // A refused start forwarded nothing: whatever the action still holds is an earlier drag's.
    if (!m_allowMove || !leader || !scene)
        return;
    const int handle = leader->getHandle();
    // The two lists are filled in step, so references[i] belongs to moved[i]; an item that is
    // skipped must be left out of both.
    QVector<VxPrimitiveItem *> moved;
    QVector<QPointF> references;
    for (VxPrimitiveItem *item : m_items) {
        if (!takesPart(item, handle))
            continue;
        VxItemTransformAction *action = item == m_item ? leader : item->currentAction();
        if (!action)
            continue;
        // The leader was ended by performTouchEnd() above and must not be ended twice. A follower
        // is ended before its Reference is read.
        if (item != m_item)
            action->transformEnd(leader);
        moved.append(item);
        references.append(
            action->property(kCommandParam).toMap().value(QStringLiteral("Reference")).toPointF());
    }
    // The amounts come from the leader alone, so the recorded items share one shift, angle or
    // scale; only the reference points differ. With a ScaleValue of (2, 1.5), each is passed on
    // with those factors and its own Reference.
    const QVariantMap command = leader->property(kCommandParam).toMap();
    if (handle == 0) {
        scene->translateItems(moved, command.value(QStringLiteral("TranslateX")).toFloat(),
            command.value(QStringLiteral("TranslateY")).toFloat());
    } else if (handle == 9) {
        scene->rotateItems(
            moved, references, command.value(QStringLiteral("RotateAngle")).toFloat());
    } else {
        const QPointF scale = command.value(QStringLiteral("ScaleValue")).toPointF();
        scene->scaleItems(moved, references, float(scale.x()), float(scale.y()));
    }
}

void VxActionParamsTopLevelTransform::abortTouch(QVariantMap)
{
    rollBackAction();
}

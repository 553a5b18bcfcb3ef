/*
 * Turns a touch on a selected item's frame into a move, resize or rotation by handing each phase
 * to the item's selection frame, which does the geometry and keeps the totals. At the end the
 * totals become the parameters of the undo command. On the other selected items the same class
 * acts as a follower: it asks the leader for its latest step and replays it on its own frame.
 */
#include "whiteboard/items/VxItemTransformActionTopLevelTransform.h"

#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/VxItem_Selection.h"
#include "whiteboard/items/VxPrimitiveItem.h"

VxItemTransformActionTopLevelTransform::VxItemTransformActionTopLevelTransform(
    VxPrimitiveItem *item, int handler)
    : VxItemTransformAction(item)
    , m_handler(handler)
{ }

void VxItemTransformActionTopLevelTransform::performTouchStart(QPointF p, QVariantMap params)
{
    m_travel = 0;
    m_startPoint = m_lastPoint = p;
    m_keepRatio = params.value(QStringLiteral("ScaleEqual")).toBool();
    m_sizeMin = params.value(QStringLiteral("sizeMin")).toSize();
    m_sizeMax = params.value(QStringLiteral("sizeMax")).toSize();
    if (!m_item)
        return;
    // This resets the frame's totals and fixes the anchor or centre, so it must run before any
    // move of the drag.
    m_item->itemSelection()->beginTransform(m_handler, float(p.x()), float(p.y()));
    m_item->setParameters(QStringLiteral("store_command_data"), QVariant());
}

void VxItemTransformActionTopLevelTransform::performTouchMove(QPointF p, QVariantMap params)
{
    if (!m_item)
        return;
    // The step is measured from m_lastPoint, so it has to be taken before that point is
    // overwritten.
    stepTo(p);
    m_lastPoint = p;
    VxItem_Selection *frame = m_item->itemSelection();
    if (m_handler == 0) {
        frame->moveTo(float(p.x()), float(p.y()));
    } else if (m_handler >= 1 && m_handler <= 8) {
        // The flag is accepted as the string "true" or as a bool.
        const bool keepRatio
            = params.value(QStringLiteral("ScaleEqual")) == QVariant(QStringLiteral("true"))
            || params.value(QStringLiteral("ScaleEqual")) == QVariant(true);
        frame->resizeByHandle(m_handler, float(p.x()), float(p.y()), keepRatio,
            params.value(QStringLiteral("sizeMin")).toSize(),
            params.value(QStringLiteral("sizeMax")).toSize());
    } else if (m_handler == 9) {
        frame->rotateTo(float(p.x()), float(p.y()));
    }
}

void VxItemTransformActionTopLevelTransform::performTouchEnd(QPointF p, QVariantMap)
{
    if (!m_item)
        return;
    m_item->itemSelection()->endTransform(float(p.x()), float(p.y()));
    qCDebug(kxWhiteboard) << "VxItemTransformActionTopLevelTransform::performTouchEnd"
                          << " m_nHandler:" << m_handler;
    if (m_handler == 0)
        m_item->setParameters(QStringLiteral("CheckClickPos"), p);
}

// The command parameters come from the frame's totals, which the next beginTransform resets, so
// they must be read before another drag starts.
QVariant VxItemTransformActionTopLevelTransform::property(const QString &name)
{
    if (name == QLatin1String("itemActionCommandParam")) {
        if (!m_item)
            return QVariant();
        // Command data supplied by the item itself takes the place of the map built below.
        const QVariantMap own = m_item->getParameters(QStringLiteral("CommandData")).toMap();
        if (!own.isEmpty())
            return own;
        VxItem_Selection *frame = m_item->itemSelection();
        QVariantMap map;
        map.insert(QStringLiteral("ID"), itemIdList());
        if (m_handler == 0) {
            map.insert(QStringLiteral("TranslateX"), float(frame->totalOffset().x()));
            map.insert(QStringLiteral("TranslateY"), float(frame->totalOffset().y()));
        } else if (m_handler == 9) {
            // A rotation needs its centre as well as its angle, and a resize its fixed anchor as
            // well as its scale, since neither can be repeated without the point that stayed in
            // place.
            map.insert(QStringLiteral("Reference"), frame->rotateCentre());
            map.insert(QStringLiteral("RotateAngle"), frame->angleSinceStart());
        } else {
            map.insert(QStringLiteral("Reference"), frame->scaleAnchor());
            map.insert(QStringLiteral("ScaleValue"), frame->totalScale());
        }
        return map;
    }
    if (name == QLatin1String("itemActionTransformParam"))
        return m_item ? m_item->itemSelection()->transformParam(name) : QVariant();
    if (name == QLatin1String("itemActionHandlerID"))
        return m_handler;
    return QVariant();
}

QString VxItemTransformActionTopLevelTransform::className()
{
    return QStringLiteral("VxItemTransformActionTopLevelTransform");
}

// Takes the leader's last step as a map, adds the phase under "phrase" and lets this item's frame
// carry it out. Each call applies one step, so a follower has to be called once for every leader
// move.
void VxItemTransformActionTopLevelTransform::replay(
    VxItemTransformAction *leader, const char *phrase, bool takeHandler)
{
    if (!leader || !m_item)
        return;
    QVariantMap map = leader->property(QStringLiteral("itemActionTransformParam")).toMap();
    // A map without a handler leaves the current one standing, since toInt on a missing value
    // would give 0 and turn the drag into a move.
    if (takeHandler && map.contains(QStringLiteral("handler")))
        m_handler = map.value(QStringLiteral("handler")).toInt();
    map.insert(QStringLiteral("phrase"), QString::fromLatin1(phrase));
    m_item->itemSelection()->itemSelectionActionTransform(map);
}

void VxItemTransformActionTopLevelTransform::transformStart(VxItemTransformAction *leader)
{
    // The handler is taken over here so that the follower's own command parameters describe the
    // same kind of drag. The leader must have begun first, as its frame learns the handle in
    // beginTransform.
    replay(leader, "performTouchStart", true);
}

void VxItemTransformActionTopLevelTransform::transformMove(VxItemTransformAction *leader)
{
    replay(leader, "performTouchMove", false);
}

void VxItemTransformActionTopLevelTransform::transformEnd(VxItemTransformAction *leader)
{
    // The leader's frame may have ended already and then reports handler -1, so the handler is not
    // taken over here.
    replay(leader, "performTouchEnd", false);
}

int VxItemTransformActionTopLevelTransform::getHandle()
{
    return m_handler;
}

void VxItemTransformActionTopLevelTransform::setHandler(int handler)
{
    m_handler = handler;
}

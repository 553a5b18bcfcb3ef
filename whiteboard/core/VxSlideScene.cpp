#include "whiteboard/core/VxSlideScene.h"

#include "whiteboard/core/AnnotationMutex.h"
#include "whiteboard/core/VxCommand.h"
#include "whiteboard/core/VxCommandItemNew.h"
#include "whiteboard/core/VxCommandItemsAdjuster.h"
#include "whiteboard/core/VxCommandItemsDelete.h"
#include "whiteboard/core/VxCommandItemsRotate.h"
#include "whiteboard/core/VxCommandItemsScale.h"
#include "whiteboard/core/VxCommandItemsTranslate.h"
#include "whiteboard/core/VxCommandItemsUpdate.h"
#include "whiteboard/core/VxCommandItemsZOrder.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/VxItem_Selection.h"
#include "whiteboard/items/VxPrimitiveItem.h"
#include "whiteboard/items/VxSelectCenter.h"

#include <QBrush>
#include <QMutexLocker>
#include <QTimer>

namespace {

const char *const kKinds[22] = { "ID_ITEM_GRAPH", "ID_ITEM_TEXT_KEYBOARD", "ID_ITEM_DISCIPLINE",
    "ID_ITEM_FLASH", "ID_ITEM_VEDIO", "ID_ITEM_AUDIO", "ID_ITEM_DOC", "ID_ITEM_IMAGE",
    "ID_ITEM_STROKE", "ID_ITEM_GROUP", "ID_ITEM_MINDMAP", "ID_ITEM_CHINESE_PHONETIC",
    "ID_CLASSACTIVITY_CONTAINER", "ID_CLASSACTIVITY_MATERIAL", "ID_CLASSACTIVITY_FLIPCARD",
    "ID_ITEM_ENGLISH_WORDLATTICE", "ID_ITEM_CHINESE_PINYIN", "ID_ITEM_CHINESE_STROKE",
    "ID_MATH_EDITOR_INSERT", "ID_MATH_DYNAMIC_COURSEWARE", "ID_ITEM_QUESTION",
    "ID_CLASSACTIVITY_SENTENCE" };

QVector<VxPrimitiveItem *> withPermission(
    const QVector<VxPrimitiveItem *> &items, const QString &name)
{
    QVector<VxPrimitiveItem *> allowed;
    for (VxPrimitiveItem *item : items) {
        if (item && item->permission(name))
            allowed.append(item);
    }
    return allowed;
}

} // namespace

VxSlideScene::VxSlideScene(QObject *parent)
    : QGraphicsScene(parent)
{
    setBackgroundBrush(QBrush(QColor(QStringLiteral("#ffffff"))));
    // A default: the host sets the picture's rectangle later, and readers use the one in force.
    setSceneRect(-100000, -100000, 200000, 200000);
    setItemIndexMethod(QGraphicsScene::NoIndex);
    m_selectCenter = new VxSelectCenter(this);
}

VxSlideScene::~VxSlideScene()
{
    // The frames' decorations belong to their frames, not to this scene: take them out before the
    // scene deletes its items.
    removeDecorations();
    delete m_selectCenter;
    m_selectCenter = nullptr;
    if (m_presentation)
        m_presentation->unregisterSlide(this);
}

void VxSlideScene::forgetDestroyedItem(VxPrimitiveItem *item)
{
    if (m_selectCenter)
        m_selectCenter->forgetItem(item);
}

QObject *VxSlideScene::asObject()
{
    return this;
}

void VxSlideScene::setPresentation(VxPresentation *presentation)
{
    if (m_presentation == presentation)
        return;
    if (m_presentation)
        m_presentation->unregisterSlide(this);
    m_presentation = presentation;
    if (presentation)
        presentation->registerSlide(this);
}

VxPrimitiveItem *VxSlideScene::engineItem(QGraphicsItem *graphicsItem)
{
    if (!graphicsItem)
        return nullptr;
    return graphicsItem->data(0).value<VxPrimitiveItem *>();
}

void VxSlideScene::pushCommand(VxCommand *command)
{
    if (!m_presentation) {
        qCWarning(kxWhiteboard) << "VxSlideScene::pushCommand: the slide has no presentation yet";
        delete command;
        return;
    }
    m_presentation->commandPump()->push(command);
}

void VxSlideScene::addDecorations()
{
    for (VxPrimitiveItem *item : m_selectCenter->selectedItems()) {
        if (!item)
            continue;
        VxItem_Selection *frame = item->itemSelection();
        for (QGraphicsItem *decoration : frame->graphicsItems()) {
            if (decoration->scene() != this)
                addItem(decoration);
        }
        if (QGraphicsItem *menu = frame->menuItem()) {
            if (menu->scene() != this)
                addItem(menu);
        }
    }
}

void VxSlideScene::removeDecorations()
{
    if (!m_selectCenter)
        return;
    for (VxPrimitiveItem *item : m_selectCenter->selectedItems()) {
        if (!item || !item->hasSelection())
            continue;
        VxItem_Selection *frame = item->itemSelection();
        QList<QGraphicsItem *> decorations = frame->graphicsItems();
        if (QGraphicsItem *menu = frame->menuItem())
            decorations.append(menu);
        for (QGraphicsItem *decoration : decorations) {
            if (decoration->scene() == this)
                removeItem(decoration);
        }
    }
}

void VxSlideScene::selectItems(QVector<VxPrimitiveItem *> items)
{
    QVector<VxPrimitiveItem *> filtered;
    bool firstAllowsMore = true;
    for (VxPrimitiveItem *item : items) {
        if (!item || filtered.contains(item))
            continue;
        if (!item->getParameters(QStringLiteral("Visible")).toBool()
            || !item->permission(QStringLiteral("AllowSelect")))
            continue;
        if (filtered.isEmpty()) {
            filtered.append(item);
            firstAllowsMore = item->permission(QStringLiteral("AllowSelectMore"));
            continue;
        }
        if (!firstAllowsMore)
            break;
        if (item->permission(QStringLiteral("AllowSelectMore")))
            filtered.append(item);
    }
    removeDecorations();
    const bool changed = m_selectCenter->setSelection(filtered);
    addDecorations();
    if (changed)
        emit selectionChanged();
}

void VxSlideScene::unselectItems(QVector<VxPrimitiveItem *> items)
{
    removeDecorations();
    const bool changed = m_selectCenter->removeItems(items);
    addDecorations();
    if (changed)
        emit selectionChanged();
}

const QVector<VxPrimitiveItem *> &VxSlideScene::selectedItemList()
{
    return m_selectCenter->selectedItems();
}

void VxSlideScene::clearItemSelection()
{
    removeDecorations();
    if (m_selectCenter->clearSelection())
        emit selectionChanged();
}

void VxSlideScene::updateItems(QVector<VxPrimitiveItem *> items, QVariantMap params)
{
    pushCommand(new VxCommandItemsUpdate(this, items, params));
}

void VxSlideScene::scaleItems(
    QVector<VxPrimitiveItem *> items, QVector<QPointF> anchors, float sx, float sy)
{
    pushCommand(new VxCommandItemsScale(this, items, anchors, sx, sy));
}

void VxSlideScene::translateItems(QVector<VxPrimitiveItem *> items, float dx, float dy)
{
    pushCommand(new VxCommandItemsTranslate(this, items, dx, dy));
}

void VxSlideScene::rotateItems(
    QVector<VxPrimitiveItem *> items, QVector<QPointF> centres, float angle)
{
    pushCommand(new VxCommandItemsRotate(this, items, centres, angle));
}

void VxSlideScene::adjustItems(
    QVector<VxPrimitiveItem *> items, QString key, QPointF downPoint, QPointF dstPoint)
{
    pushCommand(new VxCommandItemsAdjuster(this, items, key, downPoint, dstPoint));
}

QList<QGraphicsItem *> VxSlideScene::itemsInStackingOrder()
{
    // Without a spatial index Qt lists the items in the order they were added and ignores the
    // sort order asked for, so restacking (stackBefore) and equal z values would not show. The
    // tree index sorts its whole list by Qt's own stacking rules (z value, then sibling order),
    // hidden items included; it is switched on only for this walk, so the scene keeps no index.
    setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    const QList<QGraphicsItem *> sorted = items(Qt::DescendingOrder);
    setItemIndexMethod(QGraphicsScene::NoIndex);
    return sorted;
}

QList<QGraphicsItem *> VxSlideScene::getTopQItems(bool includeHidden)
{
    QList<QGraphicsItem *> result;
    for (QGraphicsItem *graphicsItem : itemsInStackingOrder()) {
        if (graphicsItem->parentItem())
            continue;
        VxPrimitiveItem *item = engineItem(graphicsItem);
        if (!item)
            continue;
        qCDebug(kxWhiteboard) << "VxSlideScene::getTopQItems"
                              << " item:" << item << " item type"
                              << item->getParameters(QStringLiteral("Type")).toString();
        if (includeHidden || graphicsItem->isVisible())
            result.append(graphicsItem);
    }
    return result;
}

QVector<VxPrimitiveItem *> VxSlideScene::allItems()
{
    QVector<VxPrimitiveItem *> result;
    for (QGraphicsItem *graphicsItem : getTopQItems(true)) {
        VxPrimitiveItem *item = engineItem(graphicsItem);
        if (item->getParameters(QStringLiteral("Type"))
                .toString()
                .contains(QLatin1String("ComparisonItem"))
            && !item->getParameters(QStringLiteral("needSave")).toBool())
            continue;
        result.append(item);
    }
    return result;
}

QVector<VxPrimitiveItem *> VxSlideScene::itemsByIds(QStringList ids)
{
    QVector<VxPrimitiveItem *> result;
    for (VxPrimitiveItem *item : allItems()) {
        if (ids.contains(item->getParameters(QStringLiteral("ID")).toString())
            && !result.contains(item))
            result.append(item);
    }
    return result;
}

void VxSlideScene::addSlideItem(VxPrimitiveItem *item, bool recordUndo)
{
    if (!item)
        return;
    numberItem(item);
    if (recordUndo) {
        pushCommand(new VxCommandItemNew(this, item));
        return;
    }
    {
        QMutexLocker locker(&annotationMutex);
        item->setData(0, QVariant::fromValue(item));
    }
    addItem(item);
}

void VxSlideScene::deleteItemsByKind(QString kind)
{
    const bool all = kind == QLatin1String("ID_ITEM_DELETE_ALL");
    const bool strokes = kind == QLatin1String("ID_ITEM_DELETE_STROKES");
    if (!all && !strokes)
        return;
    QVector<VxPrimitiveItem *> doomed;
    for (QGraphicsItem *graphicsItem : getTopQItems(true)) {
        VxPrimitiveItem *item = engineItem(graphicsItem);
        if (all || item->getParameters(QStringLiteral("isStroke")).toBool())
            doomed.append(item);
    }
    if (!doomed.isEmpty())
        deleteItems(doomed);
}

void VxSlideScene::deleteItems(QVector<VxPrimitiveItem *> items)
{
    // Only a command that deletes something is an undo step.
    const QVector<VxPrimitiveItem *> deletable
        = withPermission(items, QStringLiteral("AllowDelete"));
    if (!deletable.isEmpty())
        pushCommand(new VxCommandItemsDelete(this, deletable));
}

QList<QGraphicsItem *> VxSlideScene::itemsOnPath(QPainterPath path, QVariantMap options)
{
    QList<QGraphicsItem *> result;
    for (QGraphicsItem *graphicsItem : getTopQItems(false)) {
        if (engineItem(graphicsItem)->intersectsPath(path, options))
            result.append(graphicsItem);
    }
    return result;
}

void VxSlideScene::addDrawingItem(VxPrimitiveItem *item)
{
    if (!item)
        return;
    {
        QMutexLocker locker(&annotationMutex);
        item->setData(-1, true);
    }
    addItem(item);
}

bool VxSlideScene::deleteSelectedItems()
{
    const QVector<VxPrimitiveItem *> deletable
        = withPermission(selectedItemList(), QStringLiteral("AllowDelete"));
    if (!deletable.isEmpty())
        pushCommand(new VxCommandItemsDelete(this, deletable));
    return true;
}

bool VxSlideScene::setItemsZOrder(QString order)
{
    QVector<VxPrimitiveItem *> unlocked;
    for (VxPrimitiveItem *item : selectedItemList()) {
        if (item && !item->getParameters(QStringLiteral("LockIn")).toBool())
            unlocked.append(item);
    }
    if (!unlocked.isEmpty())
        pushCommand(new VxCommandItemsZOrder(this, unlocked, order));
    return true;
}

void VxSlideScene::resetViewMatrix()
{
    viewMatrix = QMatrix();
}

VxPresentation *VxSlideScene::presentation()
{
    return m_presentation;
}

QString VxSlideScene::slideId()
{
    return m_slideId;
}

void VxSlideScene::numberItem(VxPrimitiveItem *item)
{
    if (!item)
        return;
    QString name = item->getParameters(QStringLiteral("showName")).toString();
    if (name == QLatin1String("ID_ITEM_MINDMAP1"))
        name = QStringLiteral("ID_ITEM_MINDMAP");
    for (int i = 0; i < 22; ++i) {
        if (name == QLatin1String(kKinds[i])) {
            ++m_kindCounters[i];
            item->setParameters(
                QStringLiteral("showName"), name + QString::number(m_kindCounters[i]));
            return;
        }
    }
}

int VxSlideScene::updateRect(const QRectF &rect, int)
{
    update(rect);
    return 0;
}

void VxSlideScene::refreshSelectionFrames()
{
    m_selectCenter->refreshSelectionFrames();
}

void VxSlideScene::paintSelectionFrames(QPainter *painter)
{
    m_selectCenter->paintSelectionFrames(painter);
}

void VxSlideScene::slotCreateImageResp(QString, QString pictureName, QPixmap picture)
{
    m_backgroundDocument = QStringLiteral("curDoc:/document/") + pictureName;
    m_backgroundPictureName = pictureName;
    m_backgroundColour.setNamedColor(m_backgroundColourText);
    m_backgroundPicture = picture;
    update(QRectF());
    QTimer::singleShot(50, this, [this]() { update(QRectF()); });
}

void VxSlideScene::slot_deleteItem(QString name)
{
    if (name == QLatin1String("btn_clear"))
        deleteItemsByKind(QStringLiteral("ID_ITEM_DELETE_ALL"));
}

void VxSlideScene::drawBackground(QPainter *, const QRectF &) { }

void VxSlideScene::drawForeground(QPainter *, const QRectF &) { }

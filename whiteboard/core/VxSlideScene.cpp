/*
 * Runs one slide of the whiteboard as a Qt graphics scene: it holds the items, keeps the selection
 * with its frames, and turns edits into commands for the presentation's pump. Lookups by id, kind
 * or path share one walk over the top-level items, which are known by the VxPrimitiveItem pointer
 * stored under data key 0. Copying writes ids to the clipboard and remembers the live items in a
 * list shared by all slides; pasting finds those items again, clones them and looks for a free
 * place. A presentation must be set before editing, since a command pushed without one is deleted.
 */
#include "whiteboard/core/VxSlideScene.h"

#include "whiteboard/core/AnnotationMutex.h"
#include "whiteboard/core/VxCommand.h"
#include "whiteboard/core/VxCommandItemNew.h"
#include "whiteboard/core/VxCommandItemsAdjuster.h"
#include "whiteboard/core/VxCommandItemsDelete.h"
#include "whiteboard/core/VxCommandItemsPaste.h"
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
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QMutexLocker>
#include <QTimer>

namespace {

// The position in this table is also the position in m_kindCounters, so the order matters, and the
// loop in numberItem must cover exactly these 22 entries.
const char *const kKinds[22] = { "ID_ITEM_GRAPH", "ID_ITEM_TEXT_KEYBOARD", "ID_ITEM_DISCIPLINE",
    "ID_ITEM_FLASH", "ID_ITEM_VEDIO", "ID_ITEM_AUDIO", "ID_ITEM_DOC", "ID_ITEM_IMAGE",
    "ID_ITEM_STROKE", "ID_ITEM_GROUP", "ID_ITEM_MINDMAP", "ID_ITEM_CHINESE_PHONETIC",
    "ID_CLASSACTIVITY_CONTAINER", "ID_CLASSACTIVITY_MATERIAL", "ID_CLASSACTIVITY_FLIPCARD",
    "ID_ITEM_ENGLISH_WORDLATTICE", "ID_ITEM_CHINESE_PINYIN", "ID_ITEM_CHINESE_STROKE",
    "ID_MATH_EDITOR_INSERT", "ID_MATH_DYNAMIC_COURSEWARE", "ID_ITEM_QUESTION",
    "ID_CLASSACTIVITY_SENTENCE" };

// Drops null pointers as well as refused items and keeps the order, so callers may use every
// pointer in the result without checking it.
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

// The items of the last copy, shared by all slides. Guarded: a slide, a presentation or a command
// may destroy them while the clipboard still names them.
QVector<QPointer<VxPrimitiveItem>> &copiedItems()
{
    // A function-level static gives the slides one common list, which is what lets a copy made on
    // one slide be pasted on another.
    static QVector<QPointer<VxPrimitiveItem>> items;
    return items;
}

// A coordinate truncated toward zero; outlandish values (a crafted drawing) are held to a range
// whose arithmetic cannot overflow and whose candidate list stays small.
int truncated(double value)
{
    // NaN is the only value that differs from itself; it becomes 0 here because converting it to
    // int is undefined. The clamp below comes before the cast for the same reason. So 120.7 gives
    // 120, -3.7 gives -3 and 5e9 gives 1000000.
    if (!(value == value))
        return 0;
    return int(qBound(-1000000.0, value, 1000000.0));
}

// Gives null when there is no application object or only a QCoreApplication, as in a console
// program, because QGuiApplication::clipboard() needs a GUI application. Callers check for null
// and then leave the system clipboard alone.
QClipboard *systemClipboard()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::clipboard()
        : nullptr;
}

} // namespace

VxSlideScene::VxSlideScene(QObject *parent)
    : QGraphicsScene(parent)
{
    setBackgroundBrush(QBrush(QColor(QStringLiteral("#ffffff"))));
    // A default: the host sets the picture's rectangle later, and readers use the one in force.
    setSceneRect(-100000, -100000, 200000, 200000);
    // No index is the resting state of the scene; itemsInStackingOrder switches to the tree index
    // for one walk and then comes back to this.
    setItemIndexMethod(QGraphicsScene::NoIndex);
    m_selectCenter = new VxSelectCenter(this);
}

VxSlideScene::~VxSlideScene()
{
    // The frames' decorations belong to their frames, not to this scene: take them out before the
    // scene deletes its items.
    removeDecorations();
    // The select center has to outlive removeDecorations, which reads the selected items from it.
    // Clearing the pointer afterwards makes the null checks in removeDecorations and
    // forgetDestroyedItem work.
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

// Leaves the old presentation before joining the new one, so the slide is not registered with
// both. Setting the same one again changes nothing, and null just detaches the slide.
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

// Maps a Qt item back to its VxPrimitiveItem through data key 0. An item without that entry gives
// null, because QVariant::value returns a default-constructed pointer for a missing value; this is
// how the walks below tell whiteboard items from other graphics items.
VxPrimitiveItem *VxSlideScene::engineItem(QGraphicsItem *graphicsItem)
{
    if (!graphicsItem)
        return nullptr;
    return graphicsItem->data(0).value<VxPrimitiveItem *>();
}

// Takes ownership of the command in both cases: it goes to the presentation's pump or is deleted
// here. Callers must not touch the command after this call.
void VxSlideScene::pushCommand(VxCommand *command)
{
    if (!m_presentation) {
        qCWarning(kxWhiteboard) << "VxSlideScene::pushCommand: the slide has no presentation yet";
        delete command;
        return;
    }
    m_presentation->commandPump()->push(command);
}

// Works on the selection as it stands, so it must run after the selection has changed. The scene
// check skips decorations that are already here, which makes a repeated call harmless.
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
        // Only items that already have a frame are asked for it, and only decorations in this very
        // scene are removed. removeItem hands ownership back to the caller, so the frames keep
        // their parts.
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

// Replaces the selection with the visible, selectable items, without nulls or duplicates. The
// first accepted item decides whether more may join: if A lacks AllowSelectMore, the list A, B, C
// selects only A; if A has it and B does not, the result is A and C.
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
    // The old decorations must go before setSelection, since afterwards the previously selected
    // items can no longer be reached through the select center. The new ones follow once the new
    // selection is in place.
    removeDecorations();
    const bool changed = m_selectCenter->setSelection(filtered);
    addDecorations();
    if (changed)
        emit selectionChanged();
}

void VxSlideScene::unselectItems(QVector<VxPrimitiveItem *> items)
{
    // All decorations come off first, including those of items that stay selected, because the
    // dropped items are not listed any more after removeItems. addDecorations then puts back those
    // of the remaining ones.
    removeDecorations();
    const bool changed = m_selectCenter->removeItems(items);
    addDecorations();
    if (changed)
        emit selectionChanged();
}

// Returns a reference, not a copy, so a caller that goes on to change the selection while using
// the list should take its own copy first.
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
    // Descending order puts the topmost item first, and the lists built from this walk by
    // getTopQItems, allItems, itemsByIds and itemsOnPath keep that order.
    const QList<QGraphicsItem *> sorted = items(Qt::DescendingOrder);
    setItemIndexMethod(QGraphicsScene::NoIndex);
    return sorted;
}

// Lists the parentless items that carry a VxPrimitiveItem pointer. Members of a group are skipped
// through their parent, and so are items for which engineItem gives null. Callers rely on this and
// use engineItem on the results without a null check.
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
        // Comparison items count only when their needSave parameter is true; a missing parameter
        // reads as false and leaves them out. As itemsByIds searches this list, their ids are not
        // found either, while deleteItemsByKind walks getTopQItems directly and does reach them.
        if (item->getParameters(QStringLiteral("Type"))
                .toString()
                .contains(QLatin1String("ComparisonItem"))
            && !item->getParameters(QStringLiteral("needSave")).toBool())
            continue;
        result.append(item);
    }
    return result;
}

// The result follows the stacking order, not the order of the ids: for ids a, b with b lying above
// a it is b, a. Ids that match nothing are passed over silently.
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
    // The number is given before the command is built, so it is assigned on both paths, with or
    // without an undo step.
    numberItem(item);
    if (recordUndo) {
        pushCommand(new VxCommandItemNew(this, item));
        return;
    }
    {
        // The lock covers only the write of the item's data and is released at the end of this
        // block, before addItem runs.
        QMutexLocker locker(&annotationMutex);
        item->setData(0, QVariant::fromValue(item));
    }
    addItem(item);
}

// Knows two kinds and ignores any other text. Hidden items are collected too, but deleteItems
// still filters the list, so items without AllowDelete stay on the slide.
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

// Puts an item on the scene without number, command or data key 0; it sets only key -1. Unless key
// 0 was set elsewhere, getTopQItems and the lookups built on it pass over such an item.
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

// Returns true even if nothing was selected or deletable; the result does not tell whether a
// command was pushed.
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
        // Locked items keep their place while the rest of the selection is restacked. If all are
        // locked, no command is pushed and the result is still true.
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

// Appends a running number per kind and slide to the showName: the first ID_ITEM_IMAGE becomes
// ID_ITEM_IMAGE1, the next ID_ITEM_IMAGE2. A name that already has a number matches no table entry
// and stays as it is, apart from ID_ITEM_MINDMAP1, which is read as the bare kind: with that
// counter at 3 it becomes ID_ITEM_MINDMAP4.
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

QVector<VxPrimitiveItem *> VxSlideScene::copiedItemList()
{
    QVector<VxPrimitiveItem *> alive;
    for (const QPointer<VxPrimitiveItem> &item : copiedItems()) {
        if (item)
            alive.append(item.data());
    }
    return alive;
}

bool VxSlideScene::copyItems()
{
    // The remembered items are dropped before anything is checked, so a copy that finds nothing
    // copyable returns false with an empty list, while the system clipboard keeps its text.
    copiedItems().clear();
    const QVector<VxPrimitiveItem *> copyable
        = withPermission(selectedItemList(), QStringLiteral("AllowCopy"));
    if (copyable.isEmpty())
        return false;
    const QString text = writeClipboardText(copyable);
    if (QClipboard *clipboard = systemClipboard())
        clipboard->setText(text, QClipboard::Clipboard);
    return true;
}

// Besides building the text it fills copiedItems, so the list must have been cleared before. The
// items must not be null. Pasting later goes by the type, slideID and itemsID entries.
QString VxSlideScene::writeClipboardText(const QVector<VxPrimitiveItem *> &items)
{
    QJsonArray ids;
    QJsonArray objects;
    for (VxPrimitiveItem *item : items) {
        ids.append(item->getParameters(QStringLiteral("ID")).toString());
        QJsonObject object;
        item->toJSONObj(object);
        objects.append(object);
        copiedItems().append(item);
    }
    QJsonObject root;
    root.insert(QStringLiteral("type"), QStringLiteral("zttitem"));
    root.insert(QStringLiteral("pid"),
        QCoreApplication::instance()
            ? QCoreApplication::instance()->property("Tolvrin_Pid").toString()
            : QString());
    root.insert(QStringLiteral("slideID"), slideId());
    root.insert(QStringLiteral("itemsID"), ids);
    root.insert(QStringLiteral("json"), objects);
    return QString::fromUtf8(QJsonDocument(root).toJson());
}

void VxSlideScene::paste()
{
    if (QClipboard *clipboard = systemClipboard())
        pasteCopy(clipboardCopy(clipboard->mimeData(QClipboard::Clipboard)));
}

QJsonObject VxSlideScene::clipboardCopy(const QMimeData *mime)
{
    if (!mime || !mime->hasText())
        return {};
    // Text this program put there is shared, not copied, so its length costs nothing to learn;
    // another program's arrives as Qt hands it over, and is then measured before any parsing.
    const QString text = mime->text();
    // The length is counted in UTF-16 units, before the conversion to UTF-8. Each refusal in this
    // method returns an empty object, which has no type, so readClipboardItems turns it down.
    if (text.isEmpty() || text.size() > kMaxClipboardTextLength)
        return {};
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    if (object.value(QStringLiteral("type")).toString() != QLatin1String("zttitem"))
        return {};
    return object;
}

bool VxSlideScene::pasteCopy(const QJsonObject &copy)
{
    // Another program's text, or one that names none of the copied items, pastes nothing: the
    // copied items stand in only for the ids of a whiteboard copy.
    QVector<VxPrimitiveItem *> items;
    if (!readClipboardItems(copy, items))
        return false;
    int x = 0;
    int y = 0;
    pasteOrigin(items, x, y);
    return !pasteItems(items, x, y).isEmpty();
}

// Turns the ids of a copy back into live items. It looks first on the slide the copy names, which
// may be this one or another of the same presentation, and falls back to the remembered items only
// if that finds nothing. If one of two copied items is still on its slide, just that one is
// returned.
bool VxSlideScene::readClipboardItems(const QJsonObject &object, QVector<VxPrimitiveItem *> &found)
{
    found.clear();
    if (object.value(QStringLiteral("type")).toString() != QLatin1String("zttitem"))
        return false;
    const QString slide = object.value(QStringLiteral("slideID")).toString();
    QStringList ids;
    for (const QJsonValue &id : object.value(QStringLiteral("itemsID")).toArray()) {
        if (id.isString() && !id.toString().isEmpty())
            ids.append(id.toString());
    }
    if (ids.isEmpty())
        return false;
    VxSlideScene *source = this;
    if (slide != slideId())
        source = m_presentation ? m_presentation->slideById(slide) : nullptr;
    if (source)
        found = source->itemsByIds(ids);
    if (found.isEmpty()) {
        // Taken out of the slide (deleted, undone) or on a slide that is gone: the copied items
        // that still exist, as far as the text names them.
        for (VxPrimitiveItem *item : copiedItemList()) {
            if (ids.contains(item->getParameters(QStringLiteral("ID")).toString()))
                found.append(item);
        }
    }
    return !found.isEmpty();
}

// Finds the top-left corner of the whole group, each axis on its own: boxes at (120.7, 130.2) and
// (300, 90) give x 120 and y 90. Both start at 10000, so that is the largest origin possible and
// also the result for an empty list.
void VxSlideScene::pasteOrigin(const QVector<VxPrimitiveItem *> &items, int &x, int &y)
{
    x = 10000;
    y = 10000;
    for (VxPrimitiveItem *item : items) {
        if (!item)
            continue;
        const QRectF box = item->getParameters(QStringLiteral("BoundingBox")).toRectF();
        x = qMin(x, truncated(box.left()));
        y = qMin(y, truncated(box.top()));
    }
}

// The caller gets the pointers to the clones for information; they were handed to the paste
// command, so it must not delete them.
QVector<VxPrimitiveItem *> VxSlideScene::pasteItems(QVector<VxPrimitiveItem *> items, int x, int y)
{
    QVector<VxPrimitiveItem *> clones;
    for (VxPrimitiveItem *item : items) {
        if (!item)
            continue;
        if (VxPrimitiveItem *clone = item->clone())
            clones.append(clone);
    }
    if (clones.isEmpty())
        return clones;
    if (!m_presentation) {
        // No pump to record the paste on: nothing is pasted.
        qDeleteAll(clones);
        return {};
    }
    // One offset is worked out from the first clone and applied to all, so the items keep their
    // arrangement. It must be found before the clones move, because pasteOffset starts from their
    // original place.
    const QPoint offset = pasteOffset(clones.first(), x, y);
    for (VxPrimitiveItem *clone : clones)
        clone->translateBy(float(offset.x()), float(offset.y()));
    pushCommand(new VxCommandItemsPaste(this, clones));
    return clones;
}

// Tries the candidate places in order and returns the distance from the origin to the first free
// one. The origin itself comes first, so on a slide with nothing alike there the copy lands at its
// old coordinates.
QPoint VxSlideScene::pasteOffset(VxPrimitiveItem *first, int x, int y)
{
    if (!first)
        return QPoint();
    const QRectF box = first->boundingBox();
    const QPointF topLeft = box.topLeft();
    const QVariant matrixValue = first->getParameters(QStringLiteral("Matrix"));
    const QMatrix matrix
        = matrixValue.canConvert<QMatrix>() ? matrixValue.value<QMatrix>() : QMatrix();
    const QPoint mappedTopLeft = matrix.map(topLeft).toPoint();
    const QPointF origin(x, y);
    // The first candidate is always the origin the list was built for, so it serves as the cache
    // key. Another origin rebuilds the list and starts the turn over.
    if (m_pasteCandidates.isEmpty() || !(m_pasteCandidates.first() == origin)) {
        buildPasteCandidates(m_pasteCandidates, x, y);
        m_pasteTurn = 0;
    }
    for (const QPointF &candidate : qAsConst(m_pasteCandidates)) {
        const QPoint offset = (candidate - origin).toPoint();
        // The place is searched at the corner mapped through the item's matrix, but compared using
        // the unmapped corner, the same terms in which isPlaceTaken reads boundingBox from the
        // other items.
        if (!isPlaceTaken(
                QPointF(mappedTopLeft + offset), box, QPointF(topLeft.toPoint() + offset)))
            return offset;
    }
    // With every place taken, successive pastes go round the ring part of the list. With 77
    // candidates and the ring starting at index 8 the ring has 69 places: turn 0 gives index 8,
    // turn 68 index 76, turn 69 index 8 again. The bounds keep the index valid for a list of one.
    const int ring = qMax(1, m_pasteCandidates.size() - qMax(0, m_pasteRingStart));
    const int index
        = qBound(0, qMax(0, m_pasteRingStart) + m_pasteTurn % ring, m_pasteCandidates.size() - 1);
    ++m_pasteTurn;
    return (m_pasteCandidates.at(index) - origin).toPoint();
}

// A place is taken only by an item of practically the same size whose corner lies less than 3
// units away, counting x and y distance together. Different items may therefore overlap the copy.
// The 2 by 2 square merely narrows down which items are compared.
bool VxSlideScene::isPlaceTaken(QPointF p, QRectF box, QPointF topLeft)
{
    for (VxPrimitiveItem *item : engineItemsInRect(QRectF(p.x() - 1, p.y() - 1, 2, 2))) {
        const QRectF other = item->boundingBox();
        if (qFuzzyCompare(other.width(), box.width()) && qFuzzyCompare(other.height(), box.height())
            && (other.topLeft() - topLeft).manhattanLength() < 3)
            return true;
    }
    return false;
}

QVector<VxPrimitiveItem *> VxSlideScene::engineItemsInRect(QRectF rect)
{
    QVector<VxPrimitiveItem *> result;
    for (QGraphicsItem *graphicsItem :
        items(rect, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder, QTransform())) {
        if (VxPrimitiveItem *item = engineItem(graphicsItem))
            result.append(item);
    }
    return result;
}

// Lists places on a grid of 50: a diagonal down from the origin, then a walk round the edge. For a
// scene of 1000 by 600 and origin (120, 130), maxX is 920, maxY 530, minX -30 and minY -20; the
// diagonal ends after 8 steps at (520, 530). The list always holds at least the origin.
void VxSlideScene::buildPasteCandidates(QVector<QPointF> &list, double x, double y)
{
    list.clear();
    const int width = truncated(sceneRect().width());
    const int height = truncated(sceneRect().height());
    int cx = truncated(x);
    int cy = truncated(y);
    const int maxX = ((width - cx) / 50) * 50 + cx - 50;
    const int maxY = ((height - cy) / 50) * 50 + cy - 50;
    // The limits differ from the origin by multiples of 50, and each step is 50, so the walks hit
    // them exactly. The equality tests on the corners below depend on that; changing one of these
    // numbers alone would break them.
    const int minX = (cx % 50) - 50;
    const int minY = (cy % 50) - 50;
    auto step = [&](int dx, int dy) {
        cx += dx;
        cy += dy;
        list.append(QPointF(cx, cy));
    };
    list.append(QPointF(cx, cy));
    if (cy < maxY) {
        while (cx < maxX) {
            step(50, 50);
            if (cy >= maxY)
                break;
        }
    }
    // The ring starts at the last place of the diagonal, so that place belongs to both parts.
    m_pasteRingStart = list.size() - 1;
    // Round the edge, each side walked until its corner.
    auto right = [&]() {
        while (cx < maxX)
            step(50, 0);
    };
    auto up = [&]() {
        while (minY < cy)
            step(0, -50);
    };
    auto left = [&]() {
        while (minX < cx)
            step(-50, 0);
    };
    auto down = [&]() {
        while (cy < maxY)
            step(0, 50);
    };
    // The diagonal ended at the bottom edge, so the round begins to the right; each further side
    // starts only if the previous one reached its corner. In the example it goes right to 920, up
    // to -20, left to -30, down to 530 and right again. The other branch starts upward from the
    // right edge.
    if (cy == maxY) {
        right();
        if (cx == maxX)
            up();
        if (cy == minY)
            left();
        if (cx == minX)
            down();
        if (cy == maxY)
            right();
    } else if (cx == maxX) {
        up();
        if (cy == minY)
            left();
        if (cx == minX)
            down();
        if (cy == maxY)
            right();
        if (cx == maxX)
            up();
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
    // A null rectangle makes Qt repaint the whole scene. The second repaint 50 ms later is tied to
    // this object, so Qt drops it if the slide is destroyed in the meantime.
    update(QRectF());
    QTimer::singleShot(50, this, [this]() { update(QRectF()); });
}

void VxSlideScene::slot_deleteItem(QString name)
{
    if (name == QLatin1String("btn_clear"))
        deleteItemsByKind(QStringLiteral("ID_ITEM_DELETE_ALL"));
}

// Lets an item ask, while it paints, whether a PictureRender is active on its scene. A null item,
// or one that is in no slide scene, gets false.
bool VxSlideScene::paintsPicture(const QGraphicsItem *item)
{
    const auto *slide = item ? qobject_cast<const VxSlideScene *>(item->scene()) : nullptr;
    return slide && slide->m_paintingPicture;
}

VxSlideScene::PictureRender::PictureRender(QGraphicsScene *scene)
    : m_scene(qobject_cast<VxSlideScene *>(scene))
{
    if (!m_scene)
        return;
    // The earlier value is kept rather than assumed false, so renders can be nested: the end of an
    // inner one leaves the flag true, and only the outermost one puts it back to false.
    m_before = m_scene->m_paintingPicture;
    m_scene->m_paintingPicture = true;
}

VxSlideScene::PictureRender::~PictureRender()
{
    if (m_scene)
        m_scene->m_paintingPicture = m_before;
}

// The empty override replaces Qt's default, which would fill the exposed area with the scene's
// background brush.
void VxSlideScene::drawBackground(QPainter *, const QRectF &) { }

void VxSlideScene::drawForeground(QPainter *, const QRectF &) { }

/*
 * A graphics view that decides whether a mouse event goes to Qt's scene items or to the current
 * drawing tool. The press settles this and the rest of the drag follows it, either through
 * QGraphicsView or as touch samples through the dispatcher. Tools are made on first use, cached by
 * tool id and put to work by slot_switchModule, which needs createDispatcher to have run. What the
 * view shows is the slide's matrix followed by the canvas's own. Dispatcher, tools and
 * presentation are owned here.
 */
#include "whiteboard/core/VxSimpleCanvas.h"

#include "whiteboard/core/VxDispatcher.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSlideScene.h"
#include "whiteboard/core/VxTouchInput.h"
#include "whiteboard/core/WhiteboardLog.h"
#include "whiteboard/items/PictureFolder.h"
#include "whiteboard/items/VxItemTransformAction.h"
#include "whiteboard/items/VxPrimitiveItem.h"
#include "whiteboard/shapes/VxModule.h"
#include "whiteboard/shapes/VxModuleRegistry.h"

#include <QApplication>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPixmap>
#include <QTime>

namespace {

// Tool ids that share one tool class. They are compared letter by letter, case included, so an
// entry must match the id sent exactly.
const char *const kShapeToolIds[] = { "ID_ITEM_PENTACLE", "ID_ITEM_HEART", "ID_ITEM_ADD",
    "ID_ITEM_SUB", "ID_ITEM_MULTYPLY", "ID_ITEM_EXCEPT", "ID_ITEM_FLAG", "ID_ITEM_DIALOG1",
    "ID_ITEM_DIALOG2", "ID_ITEM_SINGLE_ARROW", "ID_ITEM_DOUBLE_ARROW", "ID_ITEM_BIG_BRACKET",
    "ID_ITEM_MIDDLE_BRACKET", "ID_ITEM_EQUAL", "ID_ITEM_NO_EQUAL", "ID_ITEM_RIGHT", "ID_ITEM_WRONG",
    "ID_BASIC_2D_SEGMENT", "ID_BASIC_2D_SEGMENT_WITH1ARROW", "ID_BASIC_2D_SEGMENT_WITH2ARROW",
    "ID_BASIC_2D_ELLIPSE", "ID_BASIC_2D_NormalTrilateral", "ID_BASIC_2D_TRIANGLE",
    "ID_BASIC_2D_RECTANGLE", "ID_BASIC_2D_PARALLELOGRAM", "ID_BASIC_2D_RHOMBUS",
    "ID_BASIC_2D_TRAPEZOID", "ID_BASIC_2D_NormalPentagon", "ID_BASIC_2D_NormalHexagon",
    "ID_BASIC_2D_NormalHeptagon", "ID_BASIC_2D_NormalOctagon", "ID_BASIC_FreeDraw" };

QString sourceName(Qt::MouseEventSource source)
{
    return QString::fromLatin1(QMetaEnum::fromType<Qt::MouseEventSource>().valueToKey(source));
}

} // namespace

VxSimpleCanvas::VxSimpleCanvas(QWidget *parent)
    : QGraphicsView(parent)
{
    // Top-left alignment, hidden scroll bars and no anchors keep Qt from shifting the picture on a
    // resize or a new transform; the matrices below decide the position.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    // Makes Qt paint the items through the virtual drawItems functions.
    setOptimizationFlag(QGraphicsView::IndirectPainting, true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_MouseTracking, true);
}

VxSimpleCanvas::~VxSimpleCanvas()
{
    // The dispatcher's slots point at the tools, so it goes before them.
    delete m_dispatcher;
    m_dispatcher = nullptr;
    // The tools first: one may still hold an item it was drawing in a slide of the presentation.
    const QList<VxModule *> tools = m_moduleCache.values();
    m_moduleCache.clear();
    m_currentModule = nullptr;
    qDeleteAll(tools);
    delete m_presentation;
}

bool VxSimpleCanvas::spareFlag()
{
    return m_spareFlag;
}

void VxSimpleCanvas::setSpareFlag(bool flag)
{
    m_spareFlag = flag;
}

void VxSimpleCanvas::detachScene()
{
    // Only lets go of the slide; the presentation still owns it.
    QGraphicsView::setScene(nullptr);
    m_scene = nullptr;
}

VxSlideScene *VxSimpleCanvas::slideScene()
{
    return m_scene;
}

VxDispatcher *VxSimpleCanvas::dispatcher()
{
    return m_dispatcher;
}

int VxSimpleCanvas::setTransparentMode(bool transparent, bool option)
{
    m_transparent = transparent;
    m_transparentOption = option;
    if (transparent) {
        if (m_scene)
            m_scene->setBackgroundBrush(QBrush(QColor(0, 0, 0, 0)));
        setStyleSheet(QStringLiteral("VxSimpleCanvas{background: rgba(0,0,0,0.1);border:0px}"));
    } else {
        setAttribute(Qt::WA_TranslucentBackground, false);
    }
    update();
    repaint();
    return 0;
}

QObject *VxSimpleCanvas::asObject()
{
    return this;
}

VxPresentation *VxSimpleCanvas::presentation()
{
    return m_presentation;
}

void VxSimpleCanvas::setPresentation(VxPresentation *presentation)
{
    // Without this check, setting the same presentation again would delete it and keep the dead
    // pointer.
    if (presentation == m_presentation)
        return;
    delete m_presentation;
    m_presentation = presentation;
}

VxTouchInput VxSimpleCanvas::sampleFrom(QMouseEvent *event, int state) const
{
    VxTouchInput sample;
    // Positions are in view coordinates; mapping them to the scene is left to the receiver.
    sample.x = float(event->pos().x());
    sample.y = float(event->pos().y());
    // The mouse counts as a single contact, so its press, moves and release share id 0.
    sample.id = 0;
    sample.state = state;
    // Milliseconds since midnight: msecsTo gives a negative distance back to 0:00, so 0:00:01.5
    // becomes 1500. The value starts again from 0 at midnight.
    sample.time = -QTime::currentTime().msecsTo(QTime(0, 0, 0, 0));
    return sample;
}

bool VxSimpleCanvas::selectToolCurrent() const
{
    return m_dispatcher && m_dispatcher->isCurrentModule(QStringLiteral("ID_MODULE_SELECT"));
}

int VxSimpleCanvas::touchBeginFromMouse(QMouseEvent *event, VxTouchInput *sample)
{
    // With the select tool Qt handles the press first, so the scene's own selection is already up
    // to date when the tool begins.
    if (selectToolCurrent())
        QGraphicsView::mousePressEvent(event);
    sample->extraData = event;
    if (m_dispatcher)
        m_dispatcher->onTouchBegin(sample);
    return 0;
}

int VxSimpleCanvas::touchMoveFromMouse(QMouseEvent *event, VxTouchInput *sample)
{
    // Unlike press and release, a move goes to the tool alone, even with the select tool.
    sample->extraData = event;
    if (m_dispatcher)
        m_dispatcher->onTouchMove(sample);
    return 0;
}

int VxSimpleCanvas::touchEndFromMouse(QMouseEvent *event, VxTouchInput *sample)
{
    // As for the press, Qt comes first, and the tool then sees the scene after the release.
    if (selectToolCurrent())
        QGraphicsView::mouseReleaseEvent(event);
    sample->extraData = event;
    if (m_dispatcher)
        m_dispatcher->onTouchEnd(sample);
    return 0;
}

// Handle 0 moves, and handles 1 to 8 pair off four apart, so 2 and 6 both get the vertical cursor.
// The result is false only when the rotate picture for 9 is missing; the cursor then stays as it
// was.
bool VxSimpleCanvas::setHandleCursor(int handle)
{
    switch (handle) {
    case 0:
        setViewportCursor(Qt::SizeAllCursor);
        return true;
    case 1:
    case 5:
        setViewportCursor(Qt::SizeFDiagCursor);
        return true;
    case 2:
    case 6:
        setViewportCursor(Qt::SizeVerCursor);
        return true;
    case 3:
    case 7:
        setViewportCursor(Qt::SizeBDiagCursor);
        return true;
    case 4:
    case 8:
        setViewportCursor(Qt::SizeHorCursor);
        return true;
    case 9: {
        const QString file = PictureFolder::path(QStringLiteral("BMP/AnnotationWnd/Rotate.png"));
        if (!QFileInfo::exists(file))
            return false;
        const QPixmap picture
            = QPixmap(file).scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The hot spot is the middle of the scaled picture: a 48 x 24 file shrinks to 24 x 12,
        // with its hot spot at 12, 6.
        setViewportCursor(QCursor(picture, picture.width() / 2, picture.height() / 2));
        return true;
    }
    default:
        setViewportCursor(Qt::ArrowCursor);
        return true;
    }
}

void VxSimpleCanvas::setCursorWhenMouseMove(QMouseEvent *event)
{
    // Three cases: other tools bring their own cursor, the select tool on an opaque canvas leaves
    // hovering to Qt, and on a transparent canvas the handles of the selected items are tested
    // here.
    if (!selectToolCurrent()) {
        if (m_dispatcher)
            m_dispatcher->updateCursor();
    } else if (!m_transparent) {
        QGraphicsView::mouseMoveEvent(event);
    } else if (m_scene) {
        // The default when no handle is hit.
        setViewportCursor(Qt::ArrowCursor);
        QVariantMap params;
        params.insert(QStringLiteral("CanvasMatrix"), QVariant::fromValue(matrix()));
        const QPointF p = mapToScene(event->pos());
        const QVector<VxPrimitiveItem *> selected = m_scene->selectedItemList();
        // The loop runs backwards without stopping, so where several items are hit, the one
        // earliest in the selection has the last word.
        for (int i = selected.size() - 1; i >= 0; --i) {
            VxPrimitiveItem *item = selected.at(i);
            if (!item)
                continue;
            VxItemTransformAction *action = item->actionAtPoint(p, params);
            if (!action)
                continue;
            const bool topLevel
                = action->className() == QLatin1String("VxItemTransformActionTopLevelTransform");
            // Read now, because the action may be deleted just below. Other kinds of action count
            // as no handle.
            const int handle = topLevel ? action->getHandle() : -1;
            // A menu button's action is handed to the asker; the others stay the item's own.
            if (item->currentAction() != action)
                delete action;
            if (!topLevel)
                continue;
            qCDebug(kxWhiteboard) << "VxSimpleCanvas::setCursorWhenMouseMove"
                                  << " tempaction->getHandle() :" << handle;
            // Without the rotate picture the cursor stays the arrow set above.
            setHandleCursor(handle);
        }
    }
    // The cursor is visible unless overridden: one restore undoes a blank cursor left set.
    QGuiApplication::restoreOverrideCursor();
}

void VxSimpleCanvas::viewMousePress(QMouseEvent *event)
{
    // Goes straight to Qt's handling, past the choice between item and tool made in
    // mousePressEvent; the three functions that follow do the same for their events.
    QGraphicsView::mousePressEvent(event);
}

void VxSimpleCanvas::viewMouseMove(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
}

void VxSimpleCanvas::viewMouseRelease(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
}

bool VxSimpleCanvas::viewViewportEvent(QEvent *event)
{
    return QGraphicsView::viewportEvent(event);
}

void VxSimpleCanvas::setViewportCursor(const QCursor &cursor)
{
    // Set on the viewport, the child widget that covers the view and lies under the pointer.
    viewport()->setCursor(cursor);
}

QCursor VxSimpleCanvas::viewportCursor()
{
    return viewport()->cursor();
}

void VxSimpleCanvas::setCanvasGeometry(QRect rect)
{
    QWidget::setGeometry(rect);
    // Tools keep the canvas from an earlier call, so they are handed it again once the new size is
    // in force.
    if (m_dispatcher)
        m_dispatcher->setCanvasToModules();
}

void VxSimpleCanvas::setSlideMatrix(QMatrix matrix, bool publish)
{
    if (!m_scene)
        return;
    // Kept in the slide, so each slide has its own view and gets it back when it is activated
    // again.
    m_scene->viewMatrix = matrix;
    // Qt applies the left matrix first: with a slide scale of 2 and a canvas shift of 10, x = 3
    // becomes 6 and then 16.
    m_wholeMatrix = matrix * m_canvasMatrix;
    applyWholeMatrix();
    if (publish)
        publishWholeMatrix();
    // Comes after the view has its new matrix, so the frames are refreshed for what is now shown.
    m_scene->refreshSelectionFrames();
}

QMatrix VxSimpleCanvas::slideMatrix()
{
    return m_scene ? m_scene->viewMatrix : QMatrix();
}

QMatrix VxSimpleCanvas::wholeMatrix()
{
    // Also stores the product, and setCanvasMatrix calls this function for that effect alone.
    m_wholeMatrix = m_scene ? m_scene->viewMatrix * m_canvasMatrix : m_canvasMatrix;
    return m_wholeMatrix;
}

QMatrix VxSimpleCanvas::canvasMatrix()
{
    return m_canvasMatrix;
}

void VxSimpleCanvas::setCanvasMatrix(QMatrix matrix)
{
    m_canvasMatrix = matrix;
    // Without a scene the canvas's own matrix alone is what the view shows.
    wholeMatrix();
    applyWholeMatrix();
    publishWholeMatrix();
    if (m_scene)
        m_scene->refreshSelectionFrames();
}

QRect VxSimpleCanvas::globalRect()
{
    return QRect(mapToGlobal(QPoint(0, 0)), mapToGlobal(QPoint(width(), height())));
}

// True sends the event to the Qt item under the point, false to the tool. A mark on the item
// itself decides first, then its top-level item; an empty spot belongs to the tool.
bool VxSimpleCanvas::passEventToQItem(QPoint viewPos)
{
    QGraphicsItem *item = itemAt(viewPos);
    if (m_scene) {
        QGraphicsItem *grabber = m_scene->mouseGrabberItem();
        // An item that still grabs the mouse would receive the events meant for the one now under
        // the pointer.
        if (grabber && grabber != item)
            grabber->ungrabMouse();
    }
    if (!item)
        return false;
    // An item can carry separate marks, key 1 for the select tool and key 2 for the others. A mark
    // of 1 passes the event and any other value refuses it.
    const int key = selectToolCurrent() ? 1 : 2;
    const QVariant marked = item->data(key);
    if (marked.isValid())
        return marked.toInt() == 1;
    QGraphicsItem *top = item->topLevelItem();
    if (VxPrimitiveItem *engineItem = VxSlideScene::engineItem(top))
        return engineItem->passEventToItem(mapToScene(viewPos));
    // A plain Qt item gets the event unless its data(-1) is true; unset data reads as false, so it
    // passes.
    return !top->data(-1).toBool();
}

VxDispatcher *VxSimpleCanvas::createDispatcher()
{
    // A new dispatcher has no slots yet, so a tool must be switched to again before touches have
    // any effect. The returned pointer stays owned by the canvas.
    delete m_dispatcher;
    m_dispatcher = new VxDispatcher(this);
    return m_dispatcher;
}

// An empty result means an unknown tool: createModule then returns null and slot_switchModule
// keeps the current tool.
QString VxSimpleCanvas::moduleClassFor(const QString &toolId)
{
    if (toolId == QLatin1String("ID_ITEM_STROKE_SELECT"))
        return QStringLiteral("VxModuleSelect");
    // Both ids share a class but not an object, since the cache holds one tool per id.
    if (toolId == QLatin1String("ID_ITEM_DELETE_PIXEL")
        || toolId == QLatin1String("ID_ITEM_DELETE_ITEM"))
        return QStringLiteral("VxModuleDelete");
    if (toolId == QLatin1String("ID_ITEM_STROKE_SMOOTH"))
        return QStringLiteral("VxModuleSmooth");
    if (toolId == QLatin1String("ID_ITEM_TEXT_KEYBOARD"))
        return QStringLiteral("VxModuleTextBox");
    for (const char *shapeId : kShapeToolIds) {
        if (toolId == QLatin1String(shapeId))
            return QStringLiteral("VxModuleBasicGraph");
    }
    return QString();
}

VxModule *VxSimpleCanvas::createModule(const QString &toolId)
{
    const QString className = moduleClassFor(toolId);
    if (className.isEmpty())
        return nullptr;
    VxModule *module = VxModuleRegistry::create(className);
    if (!module)
        return nullptr;
    if (className == QLatin1String("VxModuleSelect"))
        module->setItemId(QStringLiteral("ID_ITEM_STROKE_SELECT"));
    else if (className == QLatin1String("VxModuleSmooth"))
        module->setItemId(toolId);
    // An id is made once; a replaced entry would otherwise be lost.
    delete m_moduleCache.value(toolId);
    m_moduleCache.insert(toolId, module);
    return module;
}

void VxSimpleCanvas::ItemSelected(QVector<VxPrimitiveItem *> items, QRectF rect)
{
    qCDebug(kxWhiteboard) << "VxSimpleCanvas::ItemSelected";
    emit signalShowItemsMenu(items, rect);
}

void VxSimpleCanvas::applyWholeMatrix()
{
    // False replaces the view's matrix; combining would pile each change on top of the last.
    QGraphicsView::setMatrix(m_wholeMatrix, false);
}

void VxSimpleCanvas::publishWholeMatrix()
{
    // Stored on the application object, where code without a pointer to the canvas can read it.
    qApp->setProperty("matrixWhole", QVariant::fromValue(m_wholeMatrix));
}

void VxSimpleCanvas::sltPreActiveSlide(VxSlideScene *scene)
{
    // Done while m_scene still names the old slide. The qualified call picks Qt's own function,
    // whatever the slide class may declare under that name.
    if (m_scene)
        m_scene->QGraphicsScene::clearSelection();
    m_scene = scene;
    QGraphicsView::setScene(scene);
    // Brings back the view this slide was left with; with no slide the last matrix stays in use.
    if (scene)
        m_wholeMatrix = scene->viewMatrix * m_canvasMatrix;
    applyWholeMatrix();
}

void VxSimpleCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    qCDebug(kxWhiteboard) << "VxSimpleCanvas::mousePressEvent" << sourceName(event->source())
                          << " event->pos():" << event->pos()
                          << " mapFromGlobal:" << mapFromGlobal(event->globalPos());
    // Mouse events that Qt makes up itself, as it does from unhandled touches, go to the base
    // class alone and start no stroke.
    if (event->source() == Qt::MouseEventSynthesizedByQt) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // Kept for the whole drag; asking again on each move would switch between item and tool as the
    // pointer crosses other items.
    m_passEventToQItem = passEventToQItem(event->pos());
    qCDebug(kxWhiteboard) << "VxSimpleCanvas::mousePressEvent"
                          << " m_bPassEventToQItem:" << m_passEventToQItem;
    if (m_passEventToQItem) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    qCDebug(kxWhiteboard) << "ZtEventFillter::onMousePressEvent";
    VxTouchInput sample = sampleFrom(event, 1);
    touchBeginFromMouse(event, &sample);
}

void VxSimpleCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    if (event->source() == Qt::MouseEventSynthesizedByQt) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    // No button is down, so there is no drag to follow: the choice is made afresh for this
    // position and the stored one is left alone.
    if (event->buttons() == Qt::NoButton) {
        if (passEventToQItem(event->pos()))
            QGraphicsView::mouseMoveEvent(event);
        else
            setCursorWhenMouseMove(event);
        return;
    }
    if (m_passEventToQItem) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    // A drag with just the right button can get here too, but its press claimed no slot, so the
    // dispatcher drops the sample.
    VxTouchInput sample = sampleFrom(event, 2);
    touchMoveFromMouse(event, &sample);
}

void VxSimpleCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    qCDebug(kxWhiteboard) << "VxSimpleCanvas::mouseReleaseEvent" << sourceName(event->source())
                          << " event->pos():" << event->pos()
                          << " mapFromGlobal:" << mapFromGlobal(event->globalPos());
    if (event->source() == Qt::MouseEventSynthesizedByQt) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    if (m_passEventToQItem) {
        QGraphicsView::mouseReleaseEvent(event);
        // Cleared after Qt has handled the release, so the drag's choice does not outlive it.
        m_passEventToQItem = false;
        return;
    }
    VxTouchInput sample = sampleFrom(event, 8);
    touchEndFromMouse(event, &sample);
}

// Makes the tool for this id current, creating it on first use. An id without a tool class changes
// nothing.
void VxSimpleCanvas::slot_switchModule(QString toolId)
{
    qCDebug(kxWhiteboard) << "VxSimpleCanvas::slot_switchModule"
                          << " sModuleStrig: " << toolId;
    VxModule *module = m_moduleCache.value(toolId);
    if (!module)
        module = createModule(toolId);
    if (!module)
        return;
    // Canvas and item id must be in place before switchModule, which copies the id into the
    // contact slot.
    module->setProperty(QStringLiteral("Canvas"), QVariant::fromValue(this));
    module->setItemId(toolId);
    // Without a dispatcher the tool stays in the cache but does not become current.
    if (!m_dispatcher)
        return;
    m_currentToolId = toolId;
    m_currentModule = module;
    m_dispatcher->switchModule(module);
    // Comes last, after the switch has let the old tool cancel an unfinished stroke.
    if (m_scene)
        m_scene->clearItemSelection();
}

void VxSimpleCanvas::drawForeground(QPainter *painter, const QRectF &rect)
{
    if (!rect.isValid() || !m_scene)
        return;
    QGraphicsView::drawForeground(painter, rect);
    // Painted after the base class's foreground, so the selection frames lie over the items and
    // that foreground.
    m_scene->paintSelectionFrames(painter);
}

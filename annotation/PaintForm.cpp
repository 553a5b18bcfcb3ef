/*
 * Runs the annotation window: a see-through canvas over a scene measured in picture pixels, with
 * buttons and menus for the curtain and the spotlight. Scene, document and canvas are built and
 * released as a set, and the signal connections tied to them are recorded so that they can be cut
 * before the scene is deleted. Whiteboard drawing is undone through the document's command pump,
 * while classic item commands go onto a separate undo stack. Size, offset, full screen and
 * playback state are stored first and turned into window geometry and canvas scale by the resize
 * methods. At most one cover is shown at a time, tracked by two flags.
 */
#include "annotation/PaintForm.h"

#include "annotation/DiagramScene.h"
#include "annotation/DrawingLayer.h"
#include "annotation/MenuStyle.h"
#include "annotation/RegIniToolSettings.h"
#include "annotation/SceneCovers.h"
#include "annotation/SceneImage.h"
#include "annotation/SceneToImageThread.h"
#include "annotation/classic/ClassicItemCommands.h"
#include "annotation/classic/ClearAllCommand.h"
#include "annotation/classic/EMaskObject.h"
#include "platform/Log.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSpotLightToolProxyWidget.h"
#include "whiteboard/shapes/VxModule.h"
#include "widgets/ButtonPictures.h"
#include "widgets/TBButton.h"

#include <QAction>
#include <QGraphicsItem>
#include <QMatrix>
#include <QMenu>
#include <QMutexLocker>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>
#include <array>

namespace {

// The tools read the program's settings record from the first annotation window on.
const RegIniToolSettings kToolSettings;

const char kMenuNormal[] = "BMP/MenuClose/menu_N.png";
const char kMenuPressed[] = "BMP/MenuClose/menu_P.png";
const char kCloseNormal[] = "BMP/MenuClose/close_N.png";
const char kClosePressed[] = "BMP/MenuClose/close_P.png";

// The opacity each transparency action gives, "0%" to "85.50%".
constexpr double kTransparencyOpacity[7] = { 1.0, 0.855, 0.7125, 0.57, 0.35, 0.22, 0.11 };
// Index i here and in the opacity table belongs to the same action: index 1 shows "14.25%" and
// gives 0.855.
const char *const kTransparencyTexts[7]
    = { "0%", "14.25%", "28.50%", "42.75%", "57%", "71.25%", "85.50%" };

// The topmost item of a type. Without an index the scene lists its items in the order they came,
// so the tree index is switched on for this walk only.
QGraphicsItem *topmostOfType(QGraphicsScene *scene, int type)
{
    if (!scene)
        return nullptr;
    // The scene's own index method is put back before the list is searched, so an early return
    // from the loop cannot leave the tree index switched on.
    const QGraphicsScene::ItemIndexMethod method = scene->itemIndexMethod();
    scene->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    const QList<QGraphicsItem *> stacked = scene->items(Qt::DescendingOrder);
    scene->setItemIndexMethod(method);
    for (QGraphicsItem *item : stacked) {
        if (item->type() == type)
            return item;
    }
    // Null also comes back for a null scene. qgraphicsitem_cast passes null through, so callers
    // need just the one check on the cast's result.
    return nullptr;
}

} // namespace

PaintForm::PaintForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    // On Windows a translucent background works only for a frameless window, so the flag in the
    // constructor's initialiser and the attribute below belong together.
    setGeometry(200, 200, 800, 600);
    setAttribute(Qt::WA_TranslucentBackground);
    // The settings object has static storage, so the pointer stays valid after this window is
    // gone. It is handed over before the first scene and canvas are made.
    VxModule::setToolSettings(&kToolSettings);
    undoStack = new QUndoStack(this);
    createItemActions();
    // The hot spot 0, 0 makes the top-left pixel of the picture the point that draws.
    pencilCursor
        = QCursor(ButtonPictures::pixmap(QStringLiteral("BMP/AnnotationWnd/Pencil.png")), 0, 0);
    pictureWidth = 800;
    pictureHeight = 600;
    // Must exist before anything replaces the scene or undoes a step: dropCovers, UndoAction and
    // RedoAction use it without a null check.
    covers = std::make_unique<SceneCovers>();
    // exec() returns only when the menu has closed; MaskPropertyBtnClicked counts on this when it
    // starts its timer after the call.
    runMenu = [](QMenu *menu, QPoint at) { menu->exec(at); };
    buildCoverMenus();
    CreateNewSceneAndView();
    resize(800, 600);
    UpdateActions();
}

PaintForm::~PaintForm()
{
    // The picture thread was given the scene, so it has to be finished before the scene is deleted
    // below. Without a running thread the call does nothing.
    StartToGetSceneContent(false, 0.0);
    ReleaseSceneAndView();
}

// Connects and remembers the connection. Everything tied to the current scene, document, canvas or
// cover buttons goes through here, so that it can be cut in one go before those objects are
// deleted and nothing they emit while going down reaches this window.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
void PaintForm::keep(Sender *sender, Signal signal, Receiver *receiver, Slot slot)
{
    sceneConnections.append(connect(sender, signal, receiver, slot));
}

// Builds document, scene and canvas and wires them to this window. It overwrites the pointers
// without deleting what they held, so outside the constructor ReleaseSceneAndView has to run
// first, as reinstallSceneAndView does. It sets neither the scene rect nor the canvas geometry;
// the caller does that.
void PaintForm::CreateNewSceneAndView()
{
    qCDebug(kxApp) << "PaintForm::CreateNewSceneAndView";
    presentation = new VxPresentation;
    scene = new DiagramScene(itemMenu, nullptr);
    scene->setPresentation(presentation);
    // Kept from the start, the drawing's picture takes each stroke as it is committed.
    DrawingLayer::of(scene);

    // From the scene to this window: the classic items' moves, resizes and rotations become
    // commands on the undo stack, the rest are requests such as clear, paste and select all.
    keep(scene, &DiagramScene::AddNewItem, this, &PaintForm::AddNewItem);
    keep(scene, &DiagramScene::RectangleItemMoved, this, &PaintForm::RectangleItemMoved);
    keep(scene, &DiagramScene::TextItemMoved, this, &PaintForm::TextItemMoved);
    keep(scene, &DiagramScene::LaserItemMoved, this, &PaintForm::LaserItemMoved);
    keep(scene, &DiagramScene::LineItemMoved, this, &PaintForm::LineItemMoved);
    keep(scene, &DiagramScene::MaskItemMoved, this, &PaintForm::MaskItemMoved);
    keep(scene, &DiagramScene::SpotItemMoved, this, &PaintForm::SpotItemMoved);
    keep(scene, &DiagramScene::FreeHandItemMoved, this, &PaintForm::FreeHandItemMoved);
    keep(scene, &DiagramScene::RectangleItemResized, this, &PaintForm::RectangleItemResized);
    keep(scene, &DiagramScene::LineItemResized, this, &PaintForm::LineItemResized);
    keep(scene, &DiagramScene::TextItemResized, this, &PaintForm::TextItemResized);
    keep(scene, &DiagramScene::FreeHandItemResized, this, &PaintForm::FreeHandItemResized);
    keep(scene, &DiagramScene::RectangleItemRotated, this, &PaintForm::RectangleItemRotated);
    keep(scene, &DiagramScene::TextItemRotated, this, &PaintForm::TextItemRotated);
    keep(scene, &DiagramScene::FreeHandItemRotated, this, &PaintForm::FreeHandItemRotated);
    keep(scene, &DiagramScene::textInserted, this, &PaintForm::textInserted);
    keep(scene, &DiagramScene::textitemSelected, this, &PaintForm::textitemSelected);
    keep(scene, &DiagramScene::ClearAllItem, this, &PaintForm::ClearAllItem);
    keep(scene, &DiagramScene::AddPathList, this, &PaintForm::UpdatePathList);
    keep(scene, &DiagramScene::selectionChanged, this, &PaintForm::UpdateActions);
    keep(scene, &DiagramScene::PasteItem, this, &PaintForm::PasteItem);
    keep(scene, &DiagramScene::SelectAllItem, this, &PaintForm::SelectAllItem);
    keep(scene, &DiagramScene::EraseItem, this, &PaintForm::EraseItem);
    keep(scene, &DiagramScene::MousePress, this, &PaintForm::SceneMousePress);
    keep(scene, &DiagramScene::MouseRelease, this, &PaintForm::SceneMouseRelease);

    // The other direction: the window's own signals pass tool, pen, colour, font and cover state
    // on to the scene. A new scene hears only what is emitted after this point.
    keep(this, &PaintForm::AnnotationToolChanged, scene, &DiagramScene::UpdateAnnotationTool);
    keep(this, &PaintForm::PenWidthChanged, scene, &DiagramScene::UpdatePenWidth);
    keep(this, &PaintForm::PenColorChanged, scene, &DiagramScene::UpdatePenColor);
    keep(this, &PaintForm::TransparencyChanged, scene, &DiagramScene::UpdateTransparency);
    keep(this, &PaintForm::FontTypeChanged, scene, &DiagramScene::UpdateFontType);
    keep(this, &PaintForm::UpdateMaskEnable, scene, &DiagramScene::UpdateMaskStatus);
    keep(this, &PaintForm::UpdateSpotEnable, scene, &DiagramScene::UpdateSpotStatus);
    keep(this, &PaintForm::AddPathListNum, scene, &DiagramScene::UpdatePathListNum);
    keep(this, &PaintForm::Freeze, scene, &DiagramScene::Freeze);
    keep(this, &PaintForm::UnFreeze, scene, &DiagramScene::UnFreeze);

    canvas = new VxSimpleCanvas(this);
    canvas->createDispatcher();
    canvas->sltPreActiveSlide(scene);
    canvas->setPresentation(presentation);
    // Drops whatever the set-up above left on the pump, so that the first undo cannot take back
    // part of it.
    presentation->commandPump()->clear();
    canvas->setTransparentMode(true, false);
    canvas->slot_switchModule(QStringLiteral("ID_ITEM_STROKE_SELECT"));
    // A new canvas has to take over the scale kept from the previous one, since no resize need
    // follow.
    canvas->setCanvasMatrix(QMatrix().scale(viewScaleX, viewScaleY));

    // Completes the path of a tool choice: the scene sends out a tool id and the canvas switches
    // to it. It can be connected only now that the canvas exists.
    keep(scene, &DiagramScene::signal_switchModule, canvas, &VxSimpleCanvas::slot_switchModule);
    keep(presentation, &VxPresentation::signalCmdPumpChanged, this,
        &PaintForm::signal_CmdPumpChanged);
    keep(canvas, &VxSimpleCanvas::signalShowItemsMenu, this, &PaintForm::slot_ShowItemsMenu);

    // Makes a hidden child button. The buttons stay hidden until a cover is shown or
    // SetPropertyBtnVisible asks for them.
    const auto button = [this](int kind, const char *picture, QSize iconSize) {
        auto *created = new TBButton(this, kind, 0);
        created->setParent(this);
        created->setPicture(QLatin1String(picture));
        created->setIconSize(iconSize);
        created->hide();
        return created;
    };
    menuButton = button(16, kMenuNormal, QSize(150, 150));
    closeButton = button(17, kCloseNormal, QSize(150, 150));
    // Made once and connected with a plain connect: ReleaseSceneAndView neither deletes this
    // button nor may cut its connection, or it would be dead after the first scene change.
    if (!restoreButton) {
        restoreButton = button(0, "BMP/TopBar/restore_N.png", QSize(58, 55));
        restoreButton->setFlat(true);
        connect(restoreButton, &TBButton::clicked, this, &PaintForm::RestoreBtnClicked);
    }
    // Two slots hang on the same signal and run in the order they were connected. For the menu
    // button this matters: its pressed picture has to be set before the second slot opens the menu
    // and blocks.
    keep(closeButton, &TBButton::pressed, this, &PaintForm::MaskCloseBtnPress);
    keep(closeButton, &TBButton::pressed, this, &PaintForm::MaskCloseBtnClicked);
    keep(menuButton, &TBButton::pressed, this, &PaintForm::MaskPropertyBtnPress);
    keep(menuButton, &TBButton::pressed, this, &PaintForm::MaskPropertyBtnClicked);
}

void PaintForm::ReleaseSceneAndView()
{
    // Cut first, so that the deletions below trigger no slots of this window.
    for (const QMetaObject::Connection &connection : qAsConst(sceneConnections))
        disconnect(connection);
    sceneConnections.clear();
    delete menuButton;
    menuButton = nullptr;
    delete closeButton;
    closeButton = nullptr;
    // The classic commands point into the scene: they go before it.
    undoStack->clear();
    // Needs the scene alive, because the covers are asked to leave that very scene.
    dropCovers();
    // The scene first: it leaves the presentation's list, which the canvas then deletes.
    delete scene;
    scene = nullptr;
    delete canvas;
    canvas = nullptr;
    presentation = nullptr;
}

// Replaces scene, document and canvas and gives the new ones the sizes already in force: the
// canvas the size on screen, the scene the picture's pixels. The menu and close buttons are new as
// well, so they have to be placed again.
void PaintForm::reinstallSceneAndView()
{
    ReleaseSceneAndView();
    CreateNewSceneAndView();
    UpdateActions();
    if (canvas)
        canvas->setGeometry(0, 0, int(width_), int(height_));
    if (scene)
        scene->setSceneRect(0, 0, pictureWidth, pictureHeight);
    placeTopButtons();
}

void PaintForm::CreateNewGraphicsScene()
{
    // A new document and scene, not yet shown. The old scene goes (its connections with it), and
    // the canvas takes the new document so that each has exactly one owner.
    for (const QMetaObject::Connection &connection : qAsConst(sceneConnections))
        disconnect(connection);
    sceneConnections.clear();
    undoStack->clear();
    dropCovers();
    delete scene;
    presentation = new VxPresentation;
    scene = new DiagramScene(itemMenu, nullptr);
    scene->setPresentation(presentation);
    // Set before the layer is made, so the layer reads the final rect in its constructor.
    scene->setSceneRect(0, 0, pictureWidth, pictureHeight);
    DrawingLayer::of(scene);
    if (canvas)
        canvas->setPresentation(presentation);
}

// Lays three 55 pixel buttons side by side, ending 3 pixels before the right edge. At a width of
// 800 they start at 632, 687 and 742, and the menu anchor is at 569, 55. It reads width(), so it
// has to run after the window's geometry is set.
void PaintForm::placeTopButtons()
{
    const int w = width();
    if (menuButton)
        menuButton->setGeometry(w - 168, 0, 55, 55);
    if (closeButton)
        closeButton->setGeometry(w - 113, 0, 55, 55);
    if (restoreButton)
        restoreButton->setGeometry(w - 58, 0, 55, 55);
    menuAnchor = QPoint(w - 231, 55);
}

void PaintForm::paintEvent(QPaintEvent *)
{
    // The window paints nothing of its own: the view draws the annotation.
}

void PaintForm::resizeEvent(QResizeEvent *)
{
    // Children keep their places; the main window lays them out.
}

// The matrix is built from identity each time, so repeated calls replace the scale instead of
// multiplying it. The values are kept even without a canvas, for the next one to pick up.
void PaintForm::setViewScale(qreal scaleX, qreal scaleY)
{
    viewScaleX = scaleX;
    viewScaleY = scaleY;
    if (canvas)
        canvas->setCanvasMatrix(QMatrix().scale(scaleX, scaleY));
}

// Places the window for a picture of pictureW x pictureH pixels shown at the given scale. This is
// where the values stored by UpdateOffset, FullscreenState and Pictureplayback take effect, so
// those have to be called before it.
void PaintForm::ResizePaintForm(
    qreal x, qreal y, qreal scaleX, qreal scaleY, int pictureW, int pictureH)
{
    originX = x;
    originY = y;
    width_ = pictureW * scaleX;
    height_ = pictureH * scaleY;
    if (scene)
        scene->setSceneRect(0, 0, pictureW, pictureH);
    pictureWidth = pictureW;
    pictureHeight = pictureH;
    const int left = int(offsetX + x);
    const int top = int(offsetY + y);
    if (!fullScreen) {
        // During playback the window gives up 55 rows at the bottom, and the vertical scale below
        // shrinks to match. A 1920 x 1080 picture at scale 0.5 is 960 x 540; the window becomes
        // 485 high and the scale 0.5 * (1 - 55 / 540), about 0.449, which fits all 1080 rows into
        // 485.
        const int h = int(picturePlayback ? height_ - 55.0 : height_);
        setGeometry(left, top, int(width_), h);
        // The view covers the window, so every point of the picture can be drawn on.
        if (canvas)
            canvas->setGeometry(0, 0, int(width_), h);
    } else {
        const bool covered = curtainShown || spotlightShown;
        setGeometry(left, top, int(width_), int(covered ? height_ + 3.0 : height_));
        if (canvas)
            canvas->setGeometry(0, 0, int(width_), int(height_));
    }
    placeTopButtons();
    // The test for a zero height guards the division; the plain scale is used then.
    const qreal verticalScale
        = picturePlayback && height_ != 0.0 ? scaleY * (1.0 - 55.0 / height_) : scaleY;
    setViewScale(scaleX, verticalScale);
    update();
}

// Fits the window and scale to a shown size of w x h, leaving the stored picture size and width_
// and height_ as they are. Windowed without playback, only the scene rect changes and the current
// scale is applied again.
void PaintForm::UpdatePaintFormSize(int pictureW, int pictureH, int w, int h)
{
    if (scene)
        scene->setSceneRect(0, 0, pictureW, pictureH);
    // An empty picture would make the scale divisions below divide by zero, so the old scale
    // stays.
    if (pictureW <= 0 || pictureH <= 0) {
        setViewScale(viewScaleX, viewScaleY);
        update();
        return;
    }
    if (!fullScreen && !picturePlayback) {
        setViewScale(viewScaleX, viewScaleY);
    } else if (!fullScreen) {
        setGeometry(0, int(originY), w, h - 55);
        setViewScale(float(w) / float(pictureW), float(h - 55) / float(pictureH));
    } else if (w < width()) {
        setGeometry(int(originX), int(originY), w, h);
        setViewScale(float(w) / float(pictureW), float(h) / float(pictureH));
    } else {
        // The window keeps its width and the height follows the ratio h / w. With a width of 1920
        // and a size of 3840 x 2160 this gives 1920 * 2160 / 3840 = 1080. Multiplying before
        // dividing matters in whole numbers: h / w first would give 0 here.
        const int shownW = width();
        const int shownH = w != 0 ? shownW * h / w : 0;
        setGeometry(int(originX), int(originY), shownW, shownH);
        setViewScale(float(shownW) / float(pictureW), float(shownH) / float(pictureH));
    }
    update();
}

// Both arguments are ignored: the window goes to 0, 0 at the size last computed by
// ResizePaintForm.
void PaintForm::PaintFormMove(int, int)
{
    setGeometry(0, 0, int(width_), int(height_));
    update();
}

void PaintForm::ChangeCursorType(int tool)
{
    // Tool 15 leaves the cursor as it is; tool 6 gets the pencil and other numbers the arrow.
    if (!canvas || tool == 15)
        return;
    canvas->setViewportCursor(tool == 6 ? pencilCursor : QCursor(Qt::ArrowCursor));
}

// Steps back through the document's pump only; classic commands on undoStack are not touched. The
// covers are raised afterwards because the step may have changed which items are on the slide.
void PaintForm::UndoAction()
{
    if (!presentation)
        return;
    presentation->commandPump()->undo();
    covers->raise();
    if (scene)
        scene->update();
    update();
}

void PaintForm::RedoAction()
{
    if (!presentation)
        return;
    presentation->commandPump()->redo();
    covers->raise();
    if (scene)
        scene->update();
    update();
}

void PaintForm::ClearAllItem()
{
    // Clearing an empty drawing would be an undo step that changes nothing.
    if (!scene || scene->items().isEmpty())
        return;
    scene->clearItemSelection();
    scene->deleteItemsByKind(QStringLiteral("ID_ITEM_DELETE_ALL"));
}

// Empties both histories, since neither knows of the other. What is drawn stays.
void PaintForm::ClearCommandHistory()
{
    undoStack->clear();
    if (presentation)
        presentation->commandPump()->clear();
}

void PaintForm::ClearSelection()
{
    // The qualified name calls Qt's own version, whatever a derived scene class declares under the
    // same name.
    if (scene)
        scene->QGraphicsScene::clearSelection();
}

void PaintForm::ClosePaintForm()
{
    close();
}

void PaintForm::DisplayForm() { }

void PaintForm::ClearAllItemOfScene() { }

void PaintForm::textInserted(QGraphicsTextItem *) { }

// push() takes ownership of the command and runs its redo() at once, so the sender must neither
// delete nor execute it. Null is ignored.
void PaintForm::AddNewItem(QUndoCommand *command)
{
    if (command)
        undoStack->push(command);
}

// This and the handlers below turn a finished change into an undo step. The command is given the
// item and its earlier state. As push() calls redo() immediately, that first redo runs when the
// change has already been made.
void PaintForm::RectangleItemMoved(EObject *item, QPointF oldPos)
{
    undoStack->push(new RectangleMoveCommand(item, oldPos));
}

void PaintForm::TextItemMoved(ETextObject *item, QPointF oldPos)
{
    undoStack->push(new TextMoveCommand(item, oldPos));
}

void PaintForm::LaserItemMoved(ELaserObject *item, QPointF oldPos)
{
    undoStack->push(new LaserMoveCommand(item, oldPos));
}

void PaintForm::LineItemMoved(ELineObject *item, QPointF oldPos)
{
    undoStack->push(new LineMoveCommand(item, oldPos));
}

void PaintForm::SpotItemMoved(ESpotObject *item, QPointF oldPos)
{
    undoStack->push(new SpotMoveCommand(item, oldPos));
}

void PaintForm::MaskItemMoved(EMaskObject *item, QPointF oldPos)
{
    undoStack->push(new MaskMoveCommand(item, oldPos));
}

void PaintForm::FreeHandItemMoved(EFreeHandObject *item, QPointF oldPos)
{
    undoStack->push(new FreeMoveCommand(item, oldPos));
}

void PaintForm::RectangleItemResized(EObject *item, QPointF oldPos, QRectF oldRect)
{
    undoStack->push(new RectangleResizeCommand(item, oldPos, oldRect));
}

// A line is described by its two end points, so both old ends are kept instead of a position and a
// rect.
void PaintForm::LineItemResized(ELineObject *item, QPointF oldStart, QPointF oldEnd)
{
    undoStack->push(new LineResizeCommand(item, oldStart, oldEnd));
}

void PaintForm::TextItemResized(ETextObject *item, QPointF oldPos, QRectF oldRect)
{
    undoStack->push(new TextResizeCommand(item, oldPos, oldRect));
}

void PaintForm::FreeHandItemResized(EFreeHandObject *item, QPointF oldPos, QRectF oldRect)
{
    undoStack->push(new FreeResizeCommand(item, oldPos, oldRect));
}

void PaintForm::RectangleItemRotated(EObject *item, QPointF centre, double oldAngle)
{
    undoStack->push(new RectangleRotateCommand(item, centre, oldAngle));
}

void PaintForm::TextItemRotated(ETextObject *item, QPointF centre, double oldAngle)
{
    undoStack->push(new TextRotateCommand(item, centre, oldAngle));
}

void PaintForm::FreeHandItemRotated(EFreeHandObject *item, QPointF centre, double oldAngle)
{
    undoStack->push(new FreeRotateCommand(item, centre, oldAngle));
}

// Clears without leaving an undo step: push() carries the command out, and clear() then deletes it
// along with the older ones. Without a scene only the history goes.
void PaintForm::ClearItemAndStack()
{
    if (scene)
        undoStack->push(new ClearAllCommand(scene));
    undoStack->clear();
}

void PaintForm::UpdatePathList(QPainterPath)
{
    // Nothing reads the lasso paths, so none is kept.
}

// Renders the scene at the moment of the call and replaces the caller's image. lastSceneImage
// instead hands out the latest picture the thread delivered, without rendering.
void PaintForm::GetSceneContent(QImage &image)
{
    image = renderSceneImage(scene);
}

void PaintForm::GetSceneImage(QImage image)
{
    // The argument is a copy: the render reaches the caller only through GetSceneContent.
    image = renderSceneImage(scene);
}

// Starts or stops the thread that delivers scene pictures. A start while one is running is
// ignored, so a new interval needs a stop first. When stopping, seconds is not read.
void PaintForm::StartToGetSceneContent(bool start, double seconds)
{
    if (start) {
        if (sceneToImageThread || !scene)
            return;
        sceneToImageThread = new SceneToImageThread(scene, seconds, this);
        // Connected before start(), so the first picture cannot be missed.
        connect(sceneToImageThread, &SceneToImageThread::SendSceneImage, this,
            &PaintForm::ReceiveSceneImage);
        sceneToImageThread->start(QThread::InheritPriority);
        return;
    }
    if (!sceneToImageThread)
        return;
    // The order counts: ask the thread to stop, wait until it has, then delete it, because
    // destroying a QThread that is still running aborts the program. wait() blocks the caller for
    // that time.
    sceneToImageThread->stop();
    sceneToImageThread->wait();
    delete sceneToImageThread;
    sceneToImageThread = nullptr;
}

void PaintForm::ReceiveSceneImage(QImage image)
{
    // The same lock guards the copy in lastSceneImage, so a reader on another thread never sees a
    // half-assigned image. QImage shares its pixels, which keeps the lock short. The last picture
    // stays available after the thread has stopped.
    QMutexLocker locker(&sceneImageMutex);
    sceneImage = image;
}

QImage PaintForm::lastSceneImage()
{
    QMutexLocker locker(&sceneImageMutex);
    return sceneImage;
}

VxSpotLightToolProxyWidget *PaintForm::curtainProxy() const
{
    return covers->curtain();
}

VxSpotLightToolProxyWidget *PaintForm::spotlightProxy() const
{
    return covers->spotlight();
}

void PaintForm::buildCoverMenus()
{
    const QString blackStyle = blackMenuStyle();
    curtainMenu = new QMenu(this);
    curtainMenu->setStyleSheet(blackStyle);
    spotShapeMenu = new QMenu(this);
    spotShapeMenu->setStyleSheet(blackStyle);
    ellipseAction = spotShapeMenu->addAction(
        ButtonPictures::icon(QStringLiteral("BMP/MenuIcon/Ellipse.png")), tr("Ellipse"));
    ellipseAction->setCheckable(true);
    ellipseAction->setChecked(spotEllipse);
    // Connected to triggered, which setChecked does not emit, so ticking an entry from code never
    // runs its slot.
    connect(ellipseAction, &QAction::triggered, this, &PaintForm::SwitchToEllipse);
    rectangleAction = spotShapeMenu->addAction(
        ButtonPictures::icon(QStringLiteral("BMP/MenuIcon/Rectangle.png")), tr("Rectangle"));
    rectangleAction->setCheckable(true);
    connect(rectangleAction, &QAction::triggered, this, &PaintForm::SwitchToRectangle);

    // Handler i calls chooseTransparency(i + 1), which ticks action i again, so the order here
    // must match the texts and opacities. The icon files count from 0, the handlers from 1.
    const std::array<void (PaintForm::*)(), 7> handlers = { &PaintForm::Trans1ButtonClicked,
        &PaintForm::Trans2ButtonClicked, &PaintForm::Trans3ButtonClicked,
        &PaintForm::Trans4ButtonClicked, &PaintForm::Trans5ButtonClicked,
        &PaintForm::Trans6ButtonClicked, &PaintForm::Trans7ButtonClicked };
    for (int i = 0; i < 7; ++i) {
        auto *action = new QAction(
            ButtonPictures::icon(QStringLiteral("BMP/MenuIcon/transparency_%1.png").arg(i)),
            QLatin1String(kTransparencyTexts[i]), this);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, handlers[i]);
        transparencyActions.append(action);
    }
}

void PaintForm::CreateMaskItem()
{
    // One cover at a time: while either flag is set, a request for a curtain or a spotlight is
    // dropped without a signal.
    if (curtainShown || spotlightShown || !scene)
        return;
    covers->showCurtain(scene);
    curtainShown = true;
    if (menuButton)
        menuButton->hide();
    if (closeButton) {
        // The button was last left with its pressed picture if it closed an earlier cover, because
        // closing hides it without changing the picture back.
        closeButton->setPicture(QLatin1String(kCloseNormal));
        closeButton->show();
    }
    if (restoreButton)
        restoreButton->hide();
    emit UpdateMaskEnable(true);
}

// Differs from the curtain in that the menu button is shown too, which opens the choice between
// ellipse and rectangle.
void PaintForm::CreateSpotLightItem()
{
    if (curtainShown || spotlightShown || !scene)
        return;
    covers->showSpotlight(scene);
    spotlightShown = true;
    if (menuButton)
        menuButton->show();
    if (closeButton) {
        closeButton->setPicture(QLatin1String(kCloseNormal));
        closeButton->show();
    }
    if (restoreButton)
        restoreButton->hide();
    emit UpdateSpotEnable(true);
}

// Takes down whichever cover is up. Both flags are cleared and both signals sent in either case,
// so the caller need not know which one was shown.
void PaintForm::MaskCloseBtnClicked()
{
    qCDebug(kxApp) << "Enter PaintForm::MaskCloseBtnClicked ****************************!!!!";
    covers->hideAll();
    curtainShown = false;
    spotlightShown = false;
    emit UpdateMaskEnable(false);
    emit UpdateSpotEnable(false);
    if (menuButton)
        menuButton->hide();
    if (closeButton)
        closeButton->hide();
    if (restoreButton)
        restoreButton->hide();
    emit CloseMaskItem();
}

void PaintForm::MaskCloseBtnPress()
{
    if (closeButton)
        closeButton->setPicture(QLatin1String(kClosePressed));
}

void PaintForm::MaskPropertyBtnPress()
{
    if (menuButton)
        menuButton->setPicture(QLatin1String(kMenuPressed));
}

void PaintForm::MaskPropertyBtnClicked()
{
    // The anchor is in this window's coordinates, under the top-right buttons, so the menu opens
    // at its button wherever the window lies on the screen.
    QMenu *menu = nullptr;
    // The anchor is worked out anew because the window may have changed width since
    // placeTopButtons. At a width of 800 the curtain menu opens at x 569, the spotlight menu at
    // 555.
    if (curtainShown) {
        menuAnchor = QPoint(width() - 231, 55);
        menu = curtainMenu;
    } else {
        menuAnchor = QPoint(width() - 245, 55);
        menu = spotShapeMenu;
    }
    runMenu(menu, mapToGlobal(menuAnchor));
    // The pressed picture stays a moment after the menu closes; a timer, not a sleep, so the
    // window keeps painting.
    QPointer<TBButton> button = menuButton;
    // The button may be deleted within these 200 ms when the scene is replaced; the guarded
    // pointer is null then. With this as context, the timer call is dropped if the window itself
    // goes.
    QTimer::singleShot(200, this, [button] {
        if (button)
            button->setPicture(QLatin1String(kMenuNormal));
    });
}

void PaintForm::InitialMaskSpot()
{
    // Unlike MaskCloseBtnClicked, this resets the covers without sending any signal, so the scene
    // and the main window are not told.
    covers->reset();
    // With the covers gone nothing is shown any more: a stale flag would refuse every later show.
    curtainShown = false;
    spotlightShown = false;
    if (menuButton)
        menuButton->hide();
    if (closeButton)
        closeButton->hide();
}

void PaintForm::dropCovers()
{
    // Has to run before the scene is deleted, because a QGraphicsScene deletes the items still on
    // it.
    if (scene)
        covers->leaveScene(scene);
    // Cleared even without a scene, so that a cover can be shown on the next one.
    curtainShown = false;
    spotlightShown = false;
}

void PaintForm::SwitchToEllipse()
{
    covers->setSpotlightShape(true);
    // The two entries are not in an exclusive group, so both ticks are set by hand. Clicking the
    // entry that is already ticked unticks it before this slot runs; setting it here puts the tick
    // back.
    ellipseAction->setChecked(true);
    rectangleAction->setChecked(false);
    spotEllipse = true;
}

void PaintForm::SwitchToRectangle()
{
    covers->setSpotlightShape(false);
    ellipseAction->setChecked(false);
    rectangleAction->setChecked(true);
    spotEllipse = false;
}

// n runs from 1 to 7; the table is read at n - 1 without a range check. For n = 3 the "28.50%"
// action is left as the only one ticked and the opacity becomes 0.7125.
void PaintForm::chooseTransparency(int n)
{
    for (int i = 0; i < transparencyActions.size(); ++i)
        transparencyActions.at(i)->setChecked(i == n - 1);
    setMaskSpotItemTransparency(kTransparencyOpacity[n - 1]);
}

void PaintForm::Trans1ButtonClicked()
{
    chooseTransparency(1);
}

void PaintForm::Trans2ButtonClicked()
{
    chooseTransparency(2);
}

void PaintForm::Trans3ButtonClicked()
{
    chooseTransparency(3);
}

void PaintForm::Trans4ButtonClicked()
{
    chooseTransparency(4);
}

void PaintForm::Trans5ButtonClicked()
{
    chooseTransparency(5);
}

void PaintForm::Trans6ButtonClicked()
{
    chooseTransparency(6);
}

void PaintForm::Trans7ButtonClicked()
{
    chooseTransparency(7);
}

void PaintForm::SetPropertyBtnVisible(bool visible)
{
    // The menu button stays hidden while the curtain is up, as CreateMaskItem left it, even when
    // the buttons are asked to show.
    if (menuButton)
        menuButton->setVisible(visible && !curtainShown);
    if (closeButton)
        closeButton->setVisible(visible);
}

// Changes only the topmost item of the type that belongs to the cover shown. With no cover, or no
// such item, nothing but a repaint happens.
void PaintForm::setMaskSpotItemTransparency(double opacity)
{
    if (curtainShown) {
        if (auto *mask = qgraphicsitem_cast<EMaskObject *>(topmostOfType(scene, EMaskObject::Type)))
            mask->setTransparency(opacity);
    } else if (spotlightShown) {
        if (auto *spot = qgraphicsitem_cast<ESpotObject *>(topmostOfType(scene, ESpotObject::Type)))
            spot->setTransparency(opacity);
    }
    update();
}

void PaintForm::setSpotItemType(ESpotObject::ObjectType type)
{
    if (!spotlightShown)
        return;
    if (auto *spot = qgraphicsitem_cast<ESpotObject *>(topmostOfType(scene, ESpotObject::Type)))
        spot->setObjectType(type);
}

// Only stores the state; the geometry follows at the next ResizePaintForm or UpdatePaintFormSize.
// The restore button needs no null check, as the constructor makes it and scene changes keep it.
void PaintForm::FullscreenState(bool state)
{
    fullScreen = state ? 1 : 0;
    restoreButton->hide();
}

void PaintForm::HiddenPaintForm(bool hidden)
{
    setHidden(hidden);
}

// Stored for the next ResizePaintForm, which adds it to the position it is given; the window does
// not move here.
void PaintForm::UpdateOffset(int x, int y)
{
    offsetX = x;
    offsetY = y;
}

void PaintForm::Pictureplayback(int playback)
{
    // Any non-zero value counts as playback. The 55 rows it takes off the window height come into
    // effect with the next resize call.
    picturePlayback = playback != 0 ? 1 : 0;
}

void PaintForm::RestoreBtnClicked()
{
    // The window does not leave full screen by itself; it only asks, and its own state changes
    // when FullscreenState is called.
    emit CloseFullScreenButtonPress(0);
}

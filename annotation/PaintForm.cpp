#include "annotation/PaintForm.h"

#include "annotation/DiagramScene.h"
#include "annotation/DrawingLayer.h"
#include "annotation/RegIniToolSettings.h"
#include "annotation/SceneImage.h"
#include "annotation/SceneToImageThread.h"
#include "annotation/classic/ClassicItemCommands.h"
#include "annotation/classic/ClearAllCommand.h"
#include "platform/Log.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/shapes/VxModule.h"
#include "widgets/ButtonPictures.h"
#include "widgets/TBButton.h"

#include <QMatrix>
#include <QMenu>
#include <QMutexLocker>
#include <QPixmap>
#include <QUndoStack>

namespace {

// The tools read the program's settings record from the first annotation window on.
const RegIniToolSettings kToolSettings;

} // namespace

PaintForm::PaintForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setGeometry(200, 200, 800, 600);
    setAttribute(Qt::WA_TranslucentBackground);
    VxModule::setToolSettings(&kToolSettings);
    undoStack = new QUndoStack(this);
    itemMenu = new QMenu(this);
    itemMenu->hide();
    pencilCursor
        = QCursor(ButtonPictures::pixmap(QStringLiteral("BMP/AnnotationWnd/Pencil.png")), 0, 0);
    pictureWidth = 800;
    pictureHeight = 600;
    CreateNewSceneAndView();
    resize(800, 600);
}

PaintForm::~PaintForm()
{
    StartToGetSceneContent(false, 0.0);
    ReleaseSceneAndView();
    qDeleteAll(pathList);
}

template <typename Sender, typename Signal, typename Receiver, typename Slot>
void PaintForm::keep(Sender *sender, Signal signal, Receiver *receiver, Slot slot)
{
    sceneConnections.append(connect(sender, signal, receiver, slot));
}

void PaintForm::CreateNewSceneAndView()
{
    qCDebug(kxApp) << "PaintForm::CreateNewSceneAndView";
    presentation = new VxPresentation;
    scene = new DiagramScene(itemMenu, nullptr);
    scene->setPresentation(presentation);
    // Kept from the start, the drawing's picture takes each stroke as it is committed.
    DrawingLayer::of(scene);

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
    keep(scene, &DiagramScene::MousePress, this, &PaintForm::SceneMousePress);
    keep(scene, &DiagramScene::MouseRelease, this, &PaintForm::SceneMouseRelease);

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
    presentation->commandPump()->clear();
    canvas->setTransparentMode(true, false);
    canvas->slot_switchModule(QStringLiteral("ID_ITEM_STROKE_SELECT"));
    canvas->setCanvasMatrix(QMatrix().scale(viewScaleX, viewScaleY));

    keep(scene, &DiagramScene::signal_switchModule, canvas, &VxSimpleCanvas::slot_switchModule);
    keep(presentation, &VxPresentation::signalCmdPumpChanged, this,
        &PaintForm::signal_CmdPumpChanged);

    const auto button = [this](int kind, const char *picture, QSize iconSize) {
        auto *created = new TBButton(this, kind, 0);
        created->setParent(this);
        created->setPicture(QLatin1String(picture));
        created->setIconSize(iconSize);
        created->hide();
        return created;
    };
    menuButton = button(16, "BMP/MenuClose/menu_N.png", QSize(150, 150));
    closeButton = button(17, "BMP/MenuClose/close_N.png", QSize(150, 150));
    if (!restoreButton) {
        restoreButton = button(0, "BMP/TopBar/restore_N.png", QSize(58, 55));
        restoreButton->setFlat(true);
        connect(restoreButton, &TBButton::clicked, this, &PaintForm::RestoreBtnClicked);
    }
    keep(closeButton, &TBButton::pressed, this, &PaintForm::MaskCloseBtnClicked);
}

void PaintForm::ReleaseSceneAndView()
{
    for (const QMetaObject::Connection &connection : qAsConst(sceneConnections))
        disconnect(connection);
    sceneConnections.clear();
    delete menuButton;
    menuButton = nullptr;
    delete closeButton;
    closeButton = nullptr;
    // The classic commands point into the scene: they go before it.
    undoStack->clear();
    // The scene first: it leaves the presentation's list, which the canvas then deletes.
    delete scene;
    scene = nullptr;
    delete canvas;
    canvas = nullptr;
    presentation = nullptr;
}

void PaintForm::reinstallSceneAndView()
{
    ReleaseSceneAndView();
    CreateNewSceneAndView();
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
    delete scene;
    presentation = new VxPresentation;
    scene = new DiagramScene(itemMenu, nullptr);
    scene->setPresentation(presentation);
    scene->setSceneRect(0, 0, pictureWidth, pictureHeight);
    DrawingLayer::of(scene);
    if (canvas)
        canvas->setPresentation(presentation);
}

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

void PaintForm::setViewScale(qreal scaleX, qreal scaleY)
{
    viewScaleX = scaleX;
    viewScaleY = scaleY;
    if (canvas)
        canvas->setCanvasMatrix(QMatrix().scale(scaleX, scaleY));
}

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
    const qreal verticalScale
        = picturePlayback && height_ != 0.0 ? scaleY * (1.0 - 55.0 / height_) : scaleY;
    setViewScale(scaleX, verticalScale);
    update();
}

void PaintForm::UpdatePaintFormSize(int pictureW, int pictureH, int w, int h)
{
    if (scene)
        scene->setSceneRect(0, 0, pictureW, pictureH);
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
        const int shownW = width();
        const int shownH = w != 0 ? shownW * h / w : 0;
        setGeometry(int(originX), int(originY), shownW, shownH);
        setViewScale(float(shownW) / float(pictureW), float(shownH) / float(pictureH));
    }
    update();
}

void PaintForm::PaintFormMove(int, int)
{
    setGeometry(0, 0, int(width_), int(height_));
    update();
}

void PaintForm::ChangeCursorType(int tool)
{
    if (!canvas || tool == 15)
        return;
    canvas->setViewportCursor(tool == 6 ? pencilCursor : QCursor(Qt::ArrowCursor));
}

void PaintForm::UndoAction()
{
    if (!presentation)
        return;
    presentation->commandPump()->undo();
    if (scene)
        scene->update();
    update();
}

void PaintForm::RedoAction()
{
    if (!presentation)
        return;
    presentation->commandPump()->redo();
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

void PaintForm::ClearCommandHistory()
{
    undoStack->clear();
}

void PaintForm::ClearSelection()
{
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

void PaintForm::AddNewItem(QUndoCommand *command)
{
    if (command)
        undoStack->push(command);
}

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

void PaintForm::ClearItemAndStack()
{
    if (scene)
        undoStack->push(new ClearAllCommand(scene));
    undoStack->clear();
}

void PaintForm::UpdatePathList(QPainterPath path)
{
    pathList.append(new QPainterPath(path));
}

void PaintForm::GetSceneContent(QImage &image)
{
    image = renderSceneImage(scene);
}

void PaintForm::GetSceneImage(QImage image)
{
    // The argument is a copy: the render reaches the caller only through GetSceneContent.
    image = renderSceneImage(scene);
}

void PaintForm::StartToGetSceneContent(bool start, double seconds)
{
    if (start) {
        if (sceneToImageThread || !scene)
            return;
        sceneToImageThread = new SceneToImageThread(scene, seconds, this);
        connect(sceneToImageThread, &SceneToImageThread::SendSceneImage, this,
            &PaintForm::ReceiveSceneImage);
        sceneToImageThread->start(QThread::InheritPriority);
        return;
    }
    if (!sceneToImageThread)
        return;
    sceneToImageThread->stop();
    sceneToImageThread->wait();
    delete sceneToImageThread;
    sceneToImageThread = nullptr;
}

void PaintForm::ReceiveSceneImage(QImage image)
{
    QMutexLocker locker(&sceneImageMutex);
    sceneImage = image;
}

QImage PaintForm::lastSceneImage()
{
    QMutexLocker locker(&sceneImageMutex);
    return sceneImage;
}

void PaintForm::CreateSpotLightItem()
{
    // The spotlight tool is not available yet.
}

void PaintForm::CreateMaskItem()
{
    // The curtain tool is not available yet.
}

void PaintForm::MaskCloseBtnClicked()
{
    curtainShown = false;
    spotlightShown = false;
    if (menuButton)
        menuButton->hide();
    if (closeButton)
        closeButton->hide();
    emit CloseMaskItem();
}

void PaintForm::InitialMaskSpot()
{
    curtainShown = false;
    spotlightShown = false;
    if (menuButton)
        menuButton->hide();
    if (closeButton)
        closeButton->hide();
}

void PaintForm::FullscreenState(bool state)
{
    fullScreen = state ? 1 : 0;
    restoreButton->hide();
}

void PaintForm::HiddenPaintForm(bool hidden)
{
    setHidden(hidden);
}

void PaintForm::setItemFont(QFont, int)
{
    // Applies to selected items; the item actions are not available yet.
}

void PaintForm::setItemColor(QColor) { }

void PaintForm::setItemWidth(int) { }

void PaintForm::UpdateOffset(int x, int y)
{
    offsetX = x;
    offsetY = y;
}

void PaintForm::Pictureplayback(int playback)
{
    picturePlayback = playback != 0 ? 1 : 0;
}

void PaintForm::RestoreBtnClicked()
{
    emit CloseFullScreenButtonPress(0);
}

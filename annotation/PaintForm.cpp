#include "annotation/PaintForm.h"

#include "annotation/DiagramScene.h"
#include "platform/Log.h"
#include "widgets/ButtonPictures.h"
#include "widgets/TBButton.h"

#include <QGraphicsView>
#include <QPixmap>
#include <QTransform>
#include <QUndoStack>

PaintForm::PaintForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setGeometry(200, 200, 800, 600);
    setAttribute(Qt::WA_TranslucentBackground);
    undoStack = new QUndoStack(this);
    pencilCursor
        = QCursor(ButtonPictures::pixmap(QStringLiteral("BMP/AnnotationWnd/Pencil.png")), 0, 0);
    CreateNewSceneAndView();
    resize(800, 600);
}

PaintForm::~PaintForm()
{
    delete scene;
}

void PaintForm::CreateNewSceneAndView()
{
    qCDebug(kxApp) << "PaintForm::CreateNewSceneAndView";
    scene = new DiagramScene(nullptr, nullptr);
    connect(scene, &DiagramScene::ClearAllItem, this, &PaintForm::ClearAllItem);
    connect(scene, &DiagramScene::MousePress, this, &PaintForm::SceneMousePress);
    connect(scene, &DiagramScene::MouseRelease, this, &PaintForm::SceneMouseRelease);

    canvas = new QGraphicsView(this);
    canvas->setScene(scene);
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas->setTransformationAnchor(QGraphicsView::NoAnchor);
    canvas->setResizeAnchor(QGraphicsView::NoAnchor);
    canvas->setStyleSheet(QStringLiteral("QGraphicsView{background: transparent;border:0px}"));
    scene->setBackgroundBrush(Qt::transparent);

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
    restoreButton = button(0, "BMP/TopBar/restore_N.png", QSize(58, 55));
    restoreButton->setFlat(true);
    connect(restoreButton, &TBButton::clicked, this, &PaintForm::RestoreBtnClicked);
    connect(closeButton, &TBButton::pressed, this, &PaintForm::MaskCloseBtnClicked);
}

void PaintForm::placeTopButtons()
{
    const int w = width();
    menuButton->setGeometry(w - 168, 0, 55, 55);
    closeButton->setGeometry(w - 113, 0, 55, 55);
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

void PaintForm::ClearAllItem()
{
    if (!scene->items().isEmpty())
        scene->clear();
}

void PaintForm::ClearCommandHistory()
{
    undoStack->clear();
}

void PaintForm::UndoAction()
{
    // Undo belongs to the whiteboard document's command pump; without a document there is
    // nothing to undo.
    if (!presentation)
        return;
}

void PaintForm::RedoAction()
{
    if (!presentation)
        return;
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
    menuButton->hide();
    closeButton->hide();
    emit CloseMaskItem();
}

void PaintForm::InitialMaskSpot()
{
    curtainShown = false;
    spotlightShown = false;
    menuButton->hide();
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

void PaintForm::ResizePaintForm(
    qreal x, qreal y, qreal scaleX, qreal scaleY, int pictureW, int pictureH)
{
    originX = x;
    originY = y;
    width_ = pictureW * scaleX;
    height_ = pictureH * scaleY;
    scene->setSceneRect(0, 0, pictureW, pictureH);
    pictureWidth = pictureW;
    pictureHeight = pictureH;
    const int left = int(offsetX + x);
    const int top = int(offsetY + y);
    if (!fullScreen) {
        setGeometry(left, top, int(width_), int(picturePlayback ? height_ - 55.0 : height_));
    } else {
        const bool covered = curtainShown || spotlightShown;
        setGeometry(left, top, int(width_), int(covered ? height_ + 3.0 : height_));
        canvas->setGeometry(0, 0, int(width_), int(height_));
    }
    placeTopButtons();
    const qreal verticalScale
        = picturePlayback && height_ != 0.0 ? scaleY * (1.0 - 55.0 / height_) : scaleY;
    canvas->setTransform(QTransform::fromScale(scaleX, verticalScale));
    update();
}

void PaintForm::setItemFont(QFont, int)
{
    // Applies to selected items; no item kinds exist yet.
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

#pragma once

#include "annotation/classic/ESpotObject.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QPainterPath>
#include <QPoint>
#include <QRectF>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class DiagramScene;
class EFreeHandObject;
class ELaserObject;
class ELineObject;
class EMaskObject;
class EObject;
class ETextObject;
class QAction;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QMenu;
class QUndoCommand;
class QUndoStack;
class SceneCovers;
class SceneToImageThread;
class TBButton;
class VxPresentation;
class VxPrimitiveItem;
class VxSimpleCanvas;
class VxSpotLightToolProxyWidget;

// The drawing layer over the live or frozen picture: a frameless, translucent window that the
// main window keeps on the picture area, holding the annotation scene (one scene unit is one
// picture pixel) and the whiteboard view that draws it. It is also the parent of the main
// window's bars and small forms, so that they float over the picture with the drawing.
//
// Ownership: the canvas (a child widget) owns the presentation, which lists its slides; the
// window owns the scene. A scene leaves its presentation when deleted, so the scene always goes
// first and the canvas after it.
class PaintForm : public QWidget
{
    Q_OBJECT
public:
    explicit PaintForm(QWidget *parent = nullptr);
    ~PaintForm() override;

    // Places the three top-right buttons and the strip under which their menus open.
    void placeTopButtons();
    // Shows the picture-pixel scene at this scale (the canvas matrix); the scene stays in
    // picture pixels. Whoever resizes the picture scales the drawing through here.
    void setViewScale(qreal scaleX, qreal scaleY);

    DiagramScene *scene = nullptr;
    VxSimpleCanvas *canvas = nullptr;
    VxPresentation *presentation = nullptr; // owned by the canvas
    TBButton *menuButton = nullptr; // curtain and spotlight menu (kind 16)
    TBButton *closeButton = nullptr; // closes the curtain or spotlight (kind 17)
    TBButton *restoreButton = nullptr; // leaves full screen (kind 0)
    QPoint menuAnchor;
    // The curtain's menu (no entries) and the spotlight's shape menu, both in the black style.
    QMenu *curtainMenu = nullptr;
    QMenu *spotShapeMenu = nullptr;
    QAction *ellipseAction = nullptr;
    QAction *rectangleAction = nullptr;
    // "0%" ... "85.50%": the transparency of the classic mask and spot items; in no menu.
    QList<QAction *> transparencyActions;
    // How a menu is run at a global point; tests replace the modal exec.
    std::function<void(QMenu *, QPoint)> runMenu;

    VxSpotLightToolProxyWidget *curtainProxy() const;
    VxSpotLightToolProxyWidget *spotlightProxy() const;
    bool isCurtainShown() const { return curtainShown; }
    bool isSpotlightShown() const { return spotlightShown; }
    bool isSpotEllipse() const { return spotEllipse; }

    // Empties the undo and redo histories of the drawing and of the classic items' commands, so
    // that after a clear the program makes by itself (the user's Clear All stays one step) undo
    // and redo have nothing to bring back. Items only the history held are freed with it.
    void ClearCommandHistory();
    QUndoStack *commandHistory() const { return undoStack; }

    // The drawing rendered now: the whole scene rect into a transparent picture-sized image.
    void GetSceneContent(QImage &image);
    void GetSceneImage(QImage image);
    // The last image the periodic render delivered.
    QImage lastSceneImage();

    bool isFullScreen() const { return fullScreen != 0; }
    bool isPicturePlayback() const { return picturePlayback != 0; }
    QSize pictureSize() const { return QSize(pictureWidth, pictureHeight); }
    QPointF origin() const { return QPointF(originX, originY); }
    QSizeF viewSize() const { return QSizeF(width_, height_); }

    // The item actions, made once (see PaintFormItems.cpp); on the canvas are exactly those that
    // apply to the selection, so their shortcuts act only then.
    QAction *bringToFrontAction = nullptr;
    QAction *sendToBackAction = nullptr;
    QAction *bringForwardAction = nullptr;
    QAction *sendBackwardAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
    QAction *duplicateAction = nullptr;
    QAction *cutAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *pasteAction = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *clearAllAction = nullptr;
    QMenu *itemContextMenu() const { return itemMenu; }
    bool isCopied() const { return copiedFlag; }
    // Shows the item menu at a global point and returns when it closes; a test puts in a runner
    // that does not block.
    using ItemMenuRunner = std::function<void(QMenu *menu, QPoint globalPos)>;
    void setItemMenuRunner(ItemMenuRunner runner);

signals:
    void PenWidthChanged(int width);
    void PenColorChanged(QColor color);
    void AnnotationToolChanged(int tool);
    void TransparencyChanged(double transparency);
    void FontTypeChanged(QFont font, int size);
    void textitemSelected(QGraphicsItem *item);
    void UpdateMaskEnable(bool enabled);
    void UpdateSpotEnable(bool enabled);
    void AddPathListNum();
    void UpdateMaskSpotStatus();
    void SendSceneContent(QGraphicsScene *scene);
    void Freeze();
    void UnFreeze();
    void CloseMaskItem();
    void SceneMousePress();
    void SceneMouseRelease();
    void CloseFullScreenButtonPress(int mode);
    void signal_CmdPumpChanged(int undoCount, int redoCount);

public slots:
    void ResizePaintForm(qreal x, qreal y, qreal scaleX, qreal scaleY, int pictureW, int pictureH);
    void FullscreenState(bool fullScreen);
    void HiddenPaintForm(bool hidden);
    void UndoAction();
    void RedoAction();
    void ClearAllItem();
    void UpdateOffset(int x, int y);
    void Pictureplayback(int playback);
    void UpdatePaintFormSize(int pictureW, int pictureH, int w, int h);
    void PaintFormMove(int x, int y);
    void ChangeCursorType(int tool);
    void ClearSelection();
    void ClosePaintForm();
    void DisplayForm();
    void ClearAllItemOfScene();
    void textInserted(QGraphicsTextItem *item);
    void AddNewItem(QUndoCommand *command);
    // The scene's notifications of classic items the user moved, resized or turned: each
    // becomes one command on the undo stack.
    void RectangleItemMoved(EObject *item, QPointF oldPos);
    void TextItemMoved(ETextObject *item, QPointF oldPos);
    void LaserItemMoved(ELaserObject *item, QPointF oldPos);
    void LineItemMoved(ELineObject *item, QPointF oldPos);
    void SpotItemMoved(ESpotObject *item, QPointF oldPos);
    void MaskItemMoved(EMaskObject *item, QPointF oldPos);
    void FreeHandItemMoved(EFreeHandObject *item, QPointF oldPos);
    void RectangleItemResized(EObject *item, QPointF oldPos, QRectF oldRect);
    void LineItemResized(ELineObject *item, QPointF oldStart, QPointF oldEnd);
    void TextItemResized(ETextObject *item, QPointF oldPos, QRectF oldRect);
    void FreeHandItemResized(EFreeHandObject *item, QPointF oldPos, QRectF oldRect);
    void RectangleItemRotated(EObject *item, QPointF centre, double oldAngle);
    void TextItemRotated(ETextObject *item, QPointF centre, double oldAngle);
    void FreeHandItemRotated(EFreeHandObject *item, QPointF centre, double oldAngle);
    // Takes every classic item out of the scene for good and empties the undo stack.
    void ClearItemAndStack();
    void UpdatePathList(QPainterPath path);
    void CreateNewSceneAndView();
    void ReleaseSceneAndView();
    void reinstallSceneAndView();
    void CreateNewGraphicsScene();
    void StartToGetSceneContent(bool start, double seconds);
    void ReceiveSceneImage(QImage image);

    void CreateSpotLightItem();
    void CreateMaskItem();
    void MaskCloseBtnClicked();
    void MaskCloseBtnPress();
    void MaskPropertyBtnPress();
    void MaskPropertyBtnClicked();
    void InitialMaskSpot();
    void SwitchToEllipse();
    void SwitchToRectangle();
    void Trans1ButtonClicked();
    void Trans2ButtonClicked();
    void Trans3ButtonClicked();
    void Trans4ButtonClicked();
    void Trans5ButtonClicked();
    void Trans6ButtonClicked();
    void Trans7ButtonClicked();
    void SetPropertyBtnVisible(bool visible);
    void setMaskSpotItemTransparency(double opacity);
    void setSpotItemType(ESpotObject::ObjectType type);
    void setItemFont(QFont font, int size);
    void setItemColor(QColor color);
    void setItemWidth(int width);
    void RestoreBtnClicked();

    // The item actions (PaintFormItems.cpp).
    void UpdateActions();
    void slot_ShowItemsMenu(QVector<VxPrimitiveItem *> items, QRectF rect);
    void itemMenuAboutToShow();
    void itemMenuAboutToHide();
    void deleteItem();
    void EraseItem(QGraphicsItem *item);
    void bringToFront();
    void sendToBack();
    void bringToFrontForward();
    void sendToBackBackward();
    void CopyItem();
    void CutItem();
    void PasteItem();
    void CloneItem();
    void SelectAllItem();
    void setItemTransparency(double transparency);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    void keep(Sender *sender, Signal signal, Receiver *receiver, Slot slot);
    void buildCoverMenus();
    // Checks transparency action n (1 to 7) alone and applies its opacity.
    void chooseTransparency(int n);
    // The scene goes: the covers leave it and count as closed.
    void dropCovers();
    void createItemActions();
    void reorderSelection(const QString &order);
    // Sets each key to its value on every selected whiteboard item as one undo step.
    void updateSelectedItems(const QVariantMap &valueByKey);

    QUndoStack *undoStack = nullptr;
    QMenu *itemMenu = nullptr;
    QCursor pencilCursor;
    QImage sceneImage;
    QMutex sceneImageMutex;
    SceneToImageThread *sceneToImageThread = nullptr;
    // The connections of scene, view and document, broken when they are released.
    QVector<QMetaObject::Connection> sceneConnections;
    double width_ = 800.0;
    double height_ = 600.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    double originX = 0.0;
    double originY = 0.0;
    qreal viewScaleX = 1.0;
    qreal viewScaleY = 1.0;
    std::unique_ptr<SceneCovers> covers;
    bool curtainShown = false;
    bool spotlightShown = false;
    bool spotEllipse = true;
    bool copiedFlag = false;
    ItemMenuRunner itemMenuRunner;
    int picturePlayback = 0;
    int fullScreen = 0;
    int pictureWidth = 800;
    int pictureHeight = 600;
};

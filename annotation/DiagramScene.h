#pragma once

#include "whiteboard/core/VxSlideScene.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class EFreeHandObject;
class ELaserObject;
class ELineObject;
class EMaskObject;
class EObject;
class ESpotObject;
class ETextObject;
class QAction;
class QGraphicsTextItem;
class QMenu;
class QUndoCommand;
class TxtInputDialog;

// The scene of the annotation window: its coordinates are the pixels of the camera picture. It
// keeps the palette's pen, colour, transparency and font, turns the palette's tool numbers into
// tool ids, and hears where the main window was pressed.
class DiagramScene : public VxSlideScene
{
    Q_OBJECT
public:
    explicit DiagramScene(QMenu *itemMenu, QObject *parent = nullptr);
    ~DiagramScene() override;

    // The tool id a palette tool number selects ("ID_ITEM_STROKE_SELECT" for unknown numbers).
    static QString toolIdOf(int toolType);

    // Position hooks of the main window.
    void mouseEnter(QPointF pressPos, qreal scaleX, qreal scaleY);
    void mouseMove(QPointF pos);
    void mouseLeave(QPointF pos);
    void setViewOffset(bool fullScreen, int offsetX, int offsetY);

    // The family as the tools read it: cut so that its UTF-8 form fits 255 bytes, never inside
    // a character.
    static QString fontFamilyFieldText(const QString &family);
    // The margin of a classic text item on a scene of this area (width x height).
    static int classicTextSize(qreal sceneArea);
    TxtInputDialog *textDialog() const { return myTxtInputDialog; }

    int toolType() const { return myToolType; }
    int pathListNum() const { return myPathListNum; }
    int fontSize() const { return myFontSize; }
    QFont font() const { return myFont; }
    qreal transparency() const { return myTransparency; }
    bool maskStatus() const { return myMaskStatus; }
    bool spotStatus() const { return mySpotStatus; }
    bool freezeState() const { return myFreezeState; }
    QPointF pressPos() const { return pressPos4K; }
    QString text() const { return myText; }
    QMenu *contextMenu() const { return myContextMenu; }
    QAction *pasteAction = nullptr;
    QAction *selectAllAction = nullptr;
    QAction *clearAllAction = nullptr;
    int penWidth() const { return myPenWidth; }
    QColor penColor() const { return myColor; }
    bool fullScreen() const { return myFullScreen; }
    int offsetX() const { return myOffsetX; }
    int offsetY() const { return myOffsetY; }

    // Written directly by the main window: a picture of the capture browser is shown (cleared
    // at every preview start), and the main window shows a captured picture full size.
    bool isPlaybackPicture = false;
    bool isPictureView = false;

signals:
    // A classic item's command, from UpdateText; the receiver takes it over (the annotation
    // window pushes it onto its undo stack).
    void AddNewItem(QUndoCommand *command);
    // The classic items' signals are declared for the annotation window's connections; the
    // whiteboard items draw everything the user makes, so nothing raises them.
    void RectangleItemMoved(EObject *item, QPointF oldPos);
    void TextItemMoved(ETextObject *item, QPointF oldPos);
    void LaserItemMoved(ELaserObject *item, QPointF oldPos);
    void LineItemMoved(ELineObject *item, QPointF oldPos);
    void MaskItemMoved(EMaskObject *item, QPointF oldPos);
    void SpotItemMoved(ESpotObject *item, QPointF oldPos);
    void FreeHandItemMoved(EFreeHandObject *item, QPointF oldPos);
    void RectangleItemResized(EObject *item, QPointF oldPos, QRectF oldRect);
    void LineItemResized(ELineObject *item, QPointF oldStart, QPointF oldEnd);
    void TextItemResized(ETextObject *item, QPointF oldPos, QRectF oldRect);
    void FreeHandItemResized(EFreeHandObject *item, QPointF oldPos, QRectF oldRect);
    void RectangleItemRotated(EObject *item, QPointF oldPos, double oldAngle);
    void TextItemRotated(ETextObject *item, QPointF oldPos, double oldAngle);
    void FreeHandItemRotated(EFreeHandObject *item, QPointF oldPos, double oldAngle);
    void textInserted(QGraphicsTextItem *item);
    void textitemSelected(QGraphicsItem *item);
    void PasteItem();
    void SelectAllItem();
    void ClearAllItem();
    void AddPathList(QPainterPath path);
    void ShowTxtInputDialog();
    void EraseItem(QGraphicsItem *item);
    void MousePress();
    void MouseRelease();
    void signal_switchModule(QString toolId);

public slots:
    void UpdateAnnotationTool(int toolType);
    void UpdatePoint();
    void UpdatePenWidth(int width);
    void UpdatePenColor(QColor color);
    void UpdateTransparency(qreal transparency);
    void UpdateFontType(QFont font, int size);
    void UpdateMaskStatus(bool enabled);
    void UpdateSpotStatus(bool enabled);
    void UpdatePathListNum();
    void UpdateText(QString text);
    void Freeze();
    void UnFreeze();
    void editorLostFocus(ETextObject *item);

private:
    void createActions();

    TxtInputDialog *myTxtInputDialog = nullptr;
    QMenu *myItemMenu = nullptr;
    QMenu *myContextMenu = nullptr;
    QPointF myInsertPos;
    int myPathListNum = 0;
    QString myText;
    QPointF pressPos4K;
    bool myMaskStatus = false;
    bool mySpotStatus = false;
    int myToolType = 0;
    int myPenWidth = 8;
    int myFontSize = 0;
    qreal myTransparency = 1.0;
    QFont myFont;
    QColor myColor = Qt::red;
    bool myFreezeState = false;
    qreal myScaleX = 1.0;
    qreal myScaleY = 1.0;
    int myTopBarHeight = 55;
    bool myFullScreen = false;
    int myOffsetX = 0;
    int myOffsetY = 0;
};

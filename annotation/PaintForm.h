#pragma once

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QWidget>

class DiagramScene;
class QGraphicsView;
class TBButton;
class QUndoStack;
class VxPresentation;

// The drawing layer over the live or frozen picture: a frameless, translucent window that the
// main window keeps on the picture area, holding the annotation scene (one scene unit is one
// picture pixel) and its view. It is also the parent of the main window's bars and small forms,
// so that they float over the picture with the drawing.
class PaintForm : public QWidget
{
    Q_OBJECT
public:
    explicit PaintForm(QWidget *parent = nullptr);
    ~PaintForm() override;

    // Places the three top-right buttons and the strip under which their menus open.
    void placeTopButtons();

    DiagramScene *scene = nullptr;
    QGraphicsView *canvas = nullptr;
    VxPresentation *presentation = nullptr; // the whiteboard document; none yet
    TBButton *menuButton = nullptr; // curtain and spotlight menu (kind 16)
    TBButton *closeButton = nullptr; // closes the curtain or spotlight (kind 17)
    TBButton *restoreButton = nullptr; // leaves full screen (kind 0)
    QPoint menuAnchor;

    // Empties the undo and redo history of the drawing's commands.
    void ClearCommandHistory();
    QUndoStack *commandHistory() const { return undoStack; }

    bool isFullScreen() const { return fullScreen != 0; }
    QSize pictureSize() const { return QSize(pictureWidth, pictureHeight); }

signals:
    void FontTypeChanged(QFont font, int size);
    void CloseMaskItem();
    void CloseFullScreenButtonPress(int mode);
    void SceneMousePress();
    void SceneMouseRelease();

public slots:
    void ClearAllItem();
    void UndoAction();
    void RedoAction();
    void CreateSpotLightItem();
    void CreateMaskItem();
    void MaskCloseBtnClicked();
    void InitialMaskSpot();
    void FullscreenState(bool fullScreen);
    void HiddenPaintForm(bool hidden);
    void ResizePaintForm(qreal x, qreal y, qreal scaleX, qreal scaleY, int pictureW, int pictureH);
    void setItemFont(QFont font, int size);
    void setItemColor(QColor color);
    void setItemWidth(int width);
    void UpdateOffset(int x, int y);
    void Pictureplayback(int playback);
    void RestoreBtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateNewSceneAndView();

    QUndoStack *undoStack = nullptr;
    QCursor pencilCursor;
    double width_ = 800.0;
    double height_ = 600.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    double originX = 0.0;
    double originY = 0.0;
    bool curtainShown = false;
    bool spotlightShown = false;
    int picturePlayback = 0;
    int fullScreen = 0;
    int pictureWidth = 800;
    int pictureHeight = 600;
};

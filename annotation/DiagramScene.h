#pragma once

#include "whiteboard/core/VxSlideScene.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QMenu;

// The scene of the annotation window: its coordinates are the pixels of the camera picture. It
// keeps the palette's pen, colour, transparency and font, turns the palette's tool numbers into
// tool ids, and hears where the main window was pressed.
class DiagramScene : public VxSlideScene
{
    Q_OBJECT
public:
    explicit DiagramScene(QMenu *itemMenu, QObject *parent = nullptr);

    // The tool id a palette tool number selects ("ID_ITEM_STROKE_SELECT" for unknown numbers).
    static QString toolIdOf(int toolType);

    // Position hooks of the main window.
    void mouseEnter(QPointF pressPos, qreal scaleX, qreal scaleY);
    void mouseMove(QPointF pos);
    void mouseLeave(QPointF pos);
    void setViewOffset(bool fullScreen, int offsetX, int offsetY);

    int toolType() const { return myToolType; }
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
    void MousePress();
    void MouseRelease();
    void PasteItem();
    void SelectAllItem();
    void ClearAllItem();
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
    void Freeze();
    void UnFreeze();

private:
    QMenu *myItemMenu = nullptr;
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

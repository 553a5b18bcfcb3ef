#include "annotation/DiagramScene.h"

#include "platform/Log.h"
#include "store/RegIniInfo.h"

#include <QBrush>

DiagramScene::DiagramScene(QMenu *itemMenu, QObject *parent)
    : VxSlideScene(parent)
    , myItemMenu(itemMenu)
{
    setForegroundBrush(QBrush(QColor(200, 200, 200, 0)));
}

QString DiagramScene::toolIdOf(int toolType)
{
    switch (toolType) {
    case 1:
        return QStringLiteral("ID_BASIC_2D_RECTANGLE");
    case 2:
        return QStringLiteral("ID_BASIC_2D_ELLIPSE");
    case 3:
        return QStringLiteral("ID_BASIC_2D_SEGMENT");
    case 5:
        return QStringLiteral("ID_ITEM_TEXT_KEYBOARD");
    case 6:
        return QStringLiteral("ID_ITEM_STROKE_SMOOTH");
    case 9:
        return QStringLiteral("ID_ITEM_DELETE_PIXEL");
    case 14:
        return QStringLiteral("ID_BASIC_2D_SEGMENT_WITH1ARROW");
    default:
        return QStringLiteral("ID_ITEM_STROKE_SELECT");
    }
}

void DiagramScene::UpdateAnnotationTool(int toolType)
{
    qCDebug(kxApp) << "DiagramScene::UpdateAnnotationTool"
                   << " Type:" << toolType;
    clearSelection();
    myToolType = toolType;
    emit signal_switchModule(toolIdOf(toolType));
}

void DiagramScene::UpdatePoint()
{
    UpdateAnnotationTool(0);
}

void DiagramScene::UpdatePenWidth(int width)
{
    myPenWidth = width;
}

void DiagramScene::UpdatePenColor(QColor color)
{
    myColor = color;
}

void DiagramScene::UpdateTransparency(qreal transparency)
{
    myTransparency = transparency;
}

void DiagramScene::UpdateFontType(QFont font, int size)
{
    myFont = font;
    myFontSize = size;
    g_RegIniInfo.currentFontSize = size;
    g_RegIniInfo.currentFontFamily = font.family();
}

void DiagramScene::UpdateMaskStatus(bool enabled)
{
    myMaskStatus = enabled;
}

void DiagramScene::UpdateSpotStatus(bool enabled)
{
    mySpotStatus = enabled;
}

void DiagramScene::Freeze()
{
    myFreezeState = true;
}

void DiagramScene::UnFreeze()
{
    myFreezeState = false;
}

void DiagramScene::mouseEnter(QPointF pressPos, qreal scaleX, qreal scaleY)
{
    pressPos4K = pressPos;
    myScaleX = scaleX;
    myScaleY = scaleY;
    qCDebug(kxApp) << "DiagramScene::mouseEnter"
                   << "pressPos4K:" << pressPos4K;
    if (scaleX != 0 && scaleY != 0)
        qCDebug(kxApp) << "DiagramScene::mouseEnter"
                       << "x:" << pressPos.x() / scaleX
                       << " y:" << (pressPos.y() - myTopBarHeight) / scaleY;
}

void DiagramScene::mouseMove(QPointF)
{
    qCDebug(kxApp) << "DiagramScene::mouseMove"
                   << "myToolType" << myToolType;
}

void DiagramScene::mouseLeave(QPointF)
{
    qCDebug(kxApp) << "DiagramScene::mouseLeave";
}

void DiagramScene::setViewOffset(bool fullScreen, int offsetX, int offsetY)
{
    myFullScreen = fullScreen;
    myOffsetX = offsetX;
    myOffsetY = offsetY;
}

#pragma once

#include "annotation/classic/ClassicHandles.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>

// Left-button input to a scene of classic items, as a view delivers it, and where their handles
// are.

// One press, move or release at scenePos of a gesture that began at pressPos.
inline void sendSceneMouse(
    QGraphicsScene &scene, QEvent::Type type, QPointF scenePos, QPointF pressPos = QPointF())
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePos);
    event.setPos(scenePos);
    event.setLastScenePos(scenePos);
    event.setButtonDownScenePos(Qt::LeftButton, pressPos);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QApplication::sendEvent(&scene, &event);
}

// A press at from, four moves and a release at to.
inline void dragInScene(QGraphicsScene &scene, QPointF from, QPointF to)
{
    sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, from, from);
    for (int i = 1; i <= 4; ++i)
        sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, from + (to - from) * i / 4.0, from);
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseRelease, to, from);
}

// The scene point at the centre of the item's handle for a position (or line end).
inline QPointF handleCentre(QGraphicsItem *item, int position)
{
    for (QGraphicsItem *child : item->childItems()) {
        auto *handle = dynamic_cast<EFocusHandle *>(child);
        if (handle && handle->position() == position)
            return handle->mapToScene(handle->rect().center());
    }
    return {};
}

inline bool nearlyEqual(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-6;
}

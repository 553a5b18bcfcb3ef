#pragma once

#include "annotation/PaintForm.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QVector>
#include <QWidget>

// Mouse input to the annotation window's view, and a window shown over a stand-in main window.

// A mouse event straight to the view's viewport, as the window system delivers it.
inline void sendMouse(PaintForm &form, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QWidget *viewport = form.canvas->viewport();
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, pos, viewport->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// A press at from, a few moves and a release at to, in window pixels.
inline void drawStroke(PaintForm &form, QPoint from, QPoint to)
{
    sendMouse(form, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
        sendMouse(form, QEvent::MouseMove, from + (to - from) * i / 4, Qt::LeftButton);
    sendMouse(form, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

inline QVector<VxStrokesSmoothV1 *> strokesIn(QGraphicsScene *scene)
{
    QVector<VxStrokesSmoothV1 *> strokes;
    for (QGraphicsItem *item : scene->items()) {
        if (auto *stroke = dynamic_cast<VxStrokesSmoothV1 *>(item))
            strokes.append(stroke);
    }
    return strokes;
}

// A drawing window shown over a 1000 x 700 main window, for a 1920 x 1080 picture at scale from
// (x, y).
struct ShownPaintForm
{
    ShownPaintForm(int x, int y, qreal scale)
    {
        mainWindow.resize(1000, 700);
        form.ResizePaintForm(x, y, scale, scale, 1920, 1080);
        form.show();
    }
    QWidget mainWindow;
    PaintForm form { &mainWindow };
};

#include "widgets/WindowDrag.h"

#include "widgets/SystemWindowMover.h"

#include <QWidget>

bool startWindowDrag(QWidget *window, IWindowMover *mover)
{
    if (!window)
        return false;
    // The move belongs to the top-level window, also when a title image inside it asks.
    QWidget *topLevel = window->window();
    if (mover)
        return mover->startMove(topLevel);
    SystemWindowMover systemMover;
    return systemMover.startMove(topLevel);
}

/*
 * Passes a move request to the window system through the widget's QWindow.
 */
#include "widgets/SystemWindowMover.h"

#include "platform/Log.h"

#include <QWidget>
#include <QWindow>

bool SystemWindowMover::startMove(QWidget *window)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    // Covers a null widget and also one whose native window has not been created yet, as before
    // its first show.
    if (!handle)
        return false;
    if (!handle->startSystemMove()) {
        qCDebug(kxLiveView, "SystemWindowMover: the window system does not move this window");
        return false;
    }
    return true;
}

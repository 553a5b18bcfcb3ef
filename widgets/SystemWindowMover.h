#pragma once

#include "widgets/IWindowMover.h"

// The window manager moves the window until the mouse button is released
// (QWindow::startSystemMove). The call returns at once; the move goes on without a modal loop.
class SystemWindowMover : public IWindowMover
{
public:
    bool startMove(QWidget *window) override;
};

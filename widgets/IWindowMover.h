#pragma once

class QWidget;

// Starts the system's move of a frameless window under the pointer, behind a seam so that a test
// sees the request instead of a window manager.
class IWindowMover
{
public:
    virtual ~IWindowMover() = default;

    // Returns false when the system refused (no window manager, pointer not held).
    virtual bool startMove(QWidget *window) = 0;
};

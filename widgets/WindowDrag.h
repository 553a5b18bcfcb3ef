#pragma once

class IWindowMover;
class QWidget;

// The title drag of the frameless forms: the window system moves window with the pointer until
// the mouse button is released. mover null: the system's mover. Returns false when the window
// system refused.
bool startWindowDrag(QWidget *window, IWindowMover *mover = nullptr);

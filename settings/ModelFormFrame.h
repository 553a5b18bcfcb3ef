#pragma once

#include "settings/FormPlacement.h"

#include <QString>
#include <functional>

class DC_Recv;
class QPushButton;
class QVBoxLayout;
class QWidget;

// What every per-model camera settings form has around its own controls: the title above them and
// the close button below, the place on the main window's picture area, the close that runs once
// even when the close announcement is answered with another close request, and the camera stream
// a USB model's form works on. A form owns one as a member and builds its controls into it.
class ModelFormFrame
{
public:
    // Lays out form as title and close button; the form's controls go between them.
    explicit ModelFormFrame(QWidget *form);

    QPushButton *closeButton() const { return m_closeButton; }

    // Adds a control above the close button; the close button stays last in the tab order.
    void addContent(QWidget *widget);
    // Fills the free height above the close button.
    void addStretch();

    // Centres the form on the window's picture area and shows it on top.
    void show();
    // Hides the form and runs announceClose, unless a close is already running (the controller
    // answers the announcement with a close request).
    void close(const std::function<void()> &announceClose);
    // The main window moved or changed size (width and height -1 when it only moved).
    void followWindow(int x, int y, int width, int height);

    // The stream is the live view's; null arrives when the live view ends and the stream is
    // deleted, so no stale one is ever kept.
    void setCamera(DC_Recv *camera) { m_camera = camera; }
    DC_Recv *camera() const { return m_camera; }

private:
    QWidget *m_form = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QPushButton *m_closeButton = nullptr;
    FormPlacement m_placement;
    DC_Recv *m_camera = nullptr;
    bool m_closing = false;
};

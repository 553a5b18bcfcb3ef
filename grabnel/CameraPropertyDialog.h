#pragma once

#include "platform/IV4l2Controls.h"

#include <QDialog>
#include <map>

class QSlider;

namespace grabnel {

// The camera's own property page: a slider for every picture and camera control the camera
// offers (with its automatic mode where it has one). Changes reach the camera at once.
class CameraPropertyDialog : public QDialog
{
public:
    // controls: the camera's controls, borrowed for the dialog's life; null shows that the
    // camera offers none.
    CameraPropertyDialog(
        QWidget *owner, const QString &cameraName, kx::platform::IV4l2Controls *controls);

    // The slider of a property, or null when the camera does not offer it.
    QSlider *slider(kx::platform::CameraProperty property) const;

private:
    std::map<kx::platform::CameraProperty, QSlider *> sliders_;
};

} // namespace grabnel

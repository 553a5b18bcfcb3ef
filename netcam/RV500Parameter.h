#pragma once

#include <QMetaType>
#include <QString>

// The state of a wireless camera of the second kind, read back from the camera and handed by
// value to its settings form and the pan-tilt-zoom panel.
struct RV500Parameter
{
    int exposureAuto = 0; // current value of the exposure-auto control
    int focusMax = 0;
    int focusMin = 0;
    int focusValue = 0;
    QString text;
    int videoWidth = 0;
    int videoHeight = 0;
    double frameRate = 0;
};

Q_DECLARE_METATYPE(RV500Parameter)

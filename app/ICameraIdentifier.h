#pragma once

#include <QString>

// Tells which supported camera is attached: the camera library's identification, behind a seam
// so that the controller can be run over a simulated camera.
class ICameraIdentifier
{
public:
    virtual ~ICameraIdentifier() = default;

    // Model number of the index-th (from 0) supported camera attached now, 0 when there is none.
    // location receives the camera's USB location ("1-2.3"), empty when none is known.
    virtual int modelWithLocation(int index, QString &location) = 0;
    // The same without the location.
    virtual int model(int index) = 0;
};

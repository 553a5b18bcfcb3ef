#pragma once

#include "app/ICameraIdentifier.h"

// Identification through the camera library: each question builds and initialises a new DC_Find,
// so the answer reflects the devices attached at that moment.
class DcFindCameraIdentifier : public ICameraIdentifier
{
public:
    int modelWithLocation(int index, QString &location) override;
    int model(int index) override;
};

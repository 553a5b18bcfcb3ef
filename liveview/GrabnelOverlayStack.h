#pragma once

#include "liveview/IOverlayStack.h"

// The overlay of the capture library Grabnel (ClearDC and the GDIOverlay_ stack exports). Each
// call does nothing while the library has no overlay in its pipeline.
class GrabnelOverlayStack : public IOverlayStack
{
public:
    void clearSurface() override;
    void pushClearedLevel() override;
    void dropOldestLevel() override;
    void releaseNewestLevel() override;
};

/*
 * Maps each step of the overlay's undo stack to one call of the capture library and keeps no state
 * itself.
 */
#include "liveview/GrabnelOverlayStack.h"

#include "Grabnel.h"

void GrabnelOverlayStack::clearSurface()
{
    ClearDC();
}

void GrabnelOverlayStack::pushClearedLevel()
{
    GDIOverlay_ClearAllToStack();
}

void GrabnelOverlayStack::dropOldestLevel()
{
    GDIOverlay_RestrictStack();
}

void GrabnelOverlayStack::releaseNewestLevel()
{
    GDIOverlay_StackRelease_ForChangeResolution();
}

#pragma once

// The capture library's drawing overlay on the video it renders and its undo stack of whole
// pictures, behind a seam so that a test sees the levels the main window asks for.
class IOverlayStack
{
public:
    virtual ~IOverlayStack() = default;

    // Erases the overlay's drawing surface.
    virtual void clearSurface() = 0;
    // Clears the overlay picture and keeps the cleared state as a new level of the stack.
    virtual void pushClearedLevel() = 0;
    // Frees the oldest level of the stack.
    virtual void dropOldestLevel() = 0;
    // Frees the newest level of the stack (the whole stack once none is left).
    virtual void releaseNewestLevel() = 0;
};

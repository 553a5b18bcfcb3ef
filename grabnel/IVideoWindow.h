#pragma once

#include "IGraphObject.h"

#include <cstdint>

namespace grabnel {

// The window the renderer draws into, a child of the client's owner window.
class IVideoWindow : public virtual IGraphObject
{
public:
    virtual int32_t setVisible(bool visible) = 0;
    virtual int32_t setOwner(void *owner) = 0;
    virtual int32_t setWindowPosition(int left, int top, int width, int height) = 0;
    // The size of the owner window's client area.
    virtual int32_t ownerClientSize(int *width, int *height) = 0;
};

} // namespace grabnel

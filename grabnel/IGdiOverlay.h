#pragma once

#include "IGraphObject.h"

#include <cstdint>

class QImage;

namespace grabnel {

// The overlay stage's drawing surface, laid over every frame; pixels of the key colour leave the
// video visible.
class IGdiOverlay : public virtual IGraphObject
{
public:
    // 0 and *surface the drawing surface; it stays usable after releaseSurface.
    virtual int32_t getSurface(QImage **surface) = 0;
    // What was drawn since getSurface shows over the video from now on.
    virtual int32_t releaseSurface(QImage **surface) = 0;
    virtual int32_t setKeyColor(uint32_t rgb) = 0;
    virtual int32_t drawingSwitch(int on) = 0;
    // The whole surface becomes the key colour.
    virtual int32_t eraseSurface() = 0;
};

} // namespace grabnel

// Stills from the grabber placed before the renderer.

#include "GrabberInsertion.h"
#include "GrabnelGlobals.h"

using namespace grabnel;

namespace {
using Lock = std::lock_guard<std::recursive_mutex>;
} // namespace

// The caller sizes its buffer as width x height x 4 from the native video size (640 x 480
// without a renderer); no copy goes beyond that.
size_t grabnel::StillBufferBytes()
{
    int width = 640;
    int height = 480;
    if (g_pBasicVideo && g_pBasicVideo->getVideoSize(&width, &height) != GRABNEL_S_OK) {
        width = 640;
        height = 480;
    }
    if (width <= 0 || height <= 0)
        return 0;
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

extern "C" {

int32_t CaptureStillImageToFile(void *buffer)
{
    Lock lock(stateMutex());
    const size_t copied
        = buffer ? g_grabSlots.copySlot0(static_cast<uint8_t *>(buffer), StillBufferBytes()) : 0;
    g_stillTaken = true;
    g_stillTakenTickMs = hooks().clockMs ? hooks().clockMs() : 0;
    // Nothing copied (no frame yet): the caller's buffer holds no picture.
    return copied > 0 ? GRABNEL_S_OK : GRABNEL_S_FALSE;
}

} // extern "C"

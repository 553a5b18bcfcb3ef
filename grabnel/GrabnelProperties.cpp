// Figures of the renderer: frames drawn and the native video size.

#include "GrabnelGlobals.h"

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

struct SizeCode
{
    int width;
    int height;
    int code;
};

// Matched on exact width and height. No pair occurs twice, so the order of the rows does not
// affect the result.
constexpr SizeCode kSizeCodes[] = {
    { 640, 480, 2 },
    { 800, 600, 3 },
    { 1024, 768, 4 },
    { 1280, 720, 5 },
    { 1280, 800, 6 },
    { 1280, 960, 7 },
    { 1280, 1024, 8 },
    { 1600, 1200, 9 },
    { 1920, 1080, 10 },
    { 2048, 1536, 11 },
    { 720, 576, 12 },
    { 720, 480, 13 },
};

} // namespace

extern "C" {

void GetFrameRate(int *framesDrawn)
{
    Lock lock(stateMutex());
    if (!framesDrawn || !g_pVMR)
        return;
    // The cast shares ownership with g_pVMR, and the pointer stays in the global after the call. A
    // renderer without this interface gives null.
    g_pQualProp = std::dynamic_pointer_cast<IQualProp>(g_pVMR);
    if (!g_pQualProp) {
        debugText("QueryInterface IID_IQualProp fail !!!!");
        *framesDrawn = 0;
        return;
    }
    int frames = 0;
    *framesDrawn = g_pQualProp->framesDrawn(&frames) == GRABNEL_S_OK ? frames : 0;
}

int32_t GetNativeVideoSize(int *width, int *height, int *sizeCode)
{
    if (!width || !height || !sizeCode)
        return GRABNEL_E_POINTER;
    Lock lock(stateMutex());
    // Without a video interface the caller gets 640 x 480 together with a failure code, and
    // sizeCode is not written.
    if (!g_pBasicVideo) {
        *width = 640;
        *height = 480;
        return GRABNEL_E_FAIL;
    }
    const int32_t result = g_pBasicVideo->getVideoSize(width, height);
    if (result != GRABNEL_S_OK) {
        *sizeCode = 0;
        return result;
    }
    for (const SizeCode &size : kSizeCodes) {
        if (size.width == *width && size.height == *height) {
            *sizeCode = size.code;
            return GRABNEL_S_OK;
        }
    }
    *sizeCode = 0;
    // An unlisted size counts as a failure, but width and height keep what the renderer reported:
    // 1600 x 900 comes back with code 0.
    return GRABNEL_E_FAIL;
}

} // extern "C"

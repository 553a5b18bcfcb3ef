// Run state, pipeline events and the video window.

#include "GrabnelGlobals.h"

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// The largest rectangle of the aspect of sizeCode that fits width x height.
void fitAspect(int sizeCode, int width, int height, int *fittedWidth, int *fittedHeight)
{
    // Codes without a case keep 4:3. The test below compares shapes by cross products: code 5 in
    // 1024 x 768 gives 16 x 768 = 12288 against 9 x 1024 = 9216, so the width is full and the
    // height is 9 x 1024 / 16 = 576. A 4:3 picture in 1920 x 1080 gives 4320 against 5760, so the
    // height is full and the width is 1440.
    int aspectWidth = 4;
    int aspectHeight = 3;
    switch (sizeCode) {
    case 5:
    case 10:
        aspectWidth = 16;
        aspectHeight = 9;
        break;
    case 6:
        aspectWidth = 8; // 16:10
        aspectHeight = 5;
        break;
    case 8:
    case 12:
        aspectWidth = 5;
        aspectHeight = 4;
        break;
    case 13:
        aspectWidth = 3;
        aspectHeight = 2;
        break;
    default:
        break;
    }
    // An exact fit takes the full width.
    if (aspectWidth * height >= aspectHeight * width) {
        *fittedWidth = width;
        *fittedHeight = aspectHeight * width / aspectWidth;
    } else {
        *fittedHeight = height;
        *fittedWidth = aspectWidth * height / aspectHeight;
    }
}

} // namespace

extern "C" {

int32_t StopPreviewVideo(void)
{
    Lock lock(stateMutex());
    if (!g_pMediaControl)
        return GRABNEL_E_FAIL;
    const int32_t result = g_pMediaControl->stop();
    // The run state moves only when the stop succeeded; after a failure it keeps its former value.
    if (result == GRABNEL_S_OK)
        g_runState = 1;
    return result;
}

int32_t OnHandleGraphEvent(void)
{
    Lock lock(stateMutex());
    if (!g_pMediaEvent)
        return GRABNEL_E_POINTER;
    int32_t abortCode = GRABNEL_S_OK;
    GraphEvent event;
    // Timeout 0 reads what is queued without waiting, as the state lock is held throughout. Of
    // several aborts, the last one read is returned.
    while (g_pMediaEvent->getEvent(event, 0) == GRABNEL_S_OK) {
        g_pMediaEvent->freeEventParams(event);
        // The null test on the stage keeps an event that names no stage from matching an empty
        // g_pSrcFilter. The loss of another stage's device does not end the loop.
        if (event.code == GRABNEL_EC_ERRORABORT) {
            abortCode = static_cast<int32_t>(event.param1);
        } else if (event.code == GRABNEL_EC_DEVICE_LOST && event.param2 == 0 && event.stage
            && event.stage == g_pSrcFilter.get()) {
            // Our camera is gone: what comes after it belongs to a pipeline without a source.
            break;
        }
        // Start from an empty event, so that a field the next getEvent does not set cannot carry
        // over from this one.
        event = GraphEvent();
    }
    return abortCode;
}

int32_t RepaintVideo(int sizeCode)
{
    Lock lock(stateMutex());
    if (!g_pBasicVideo || !g_pVideoWindow)
        return GRABNEL_S_OK;
    int width = 0;
    int height = 0;
    const int32_t sized = g_pVideoWindow->ownerClientSize(&width, &height);
    if (sized != GRABNEL_S_OK)
        return sized;
    int fittedWidth = 0;
    int fittedHeight = 0;
    fitAspect(sizeCode, width, height, &fittedWidth, &fittedHeight);
    // Centres the picture: 1024 x 576 in a 1024 x 768 client area goes to x 0, y 384 - 288 = 96.
    return g_pVideoWindow->setWindowPosition(
        width / 2 - fittedWidth / 2, height / 2 - fittedHeight / 2, fittedWidth, fittedHeight);
}

void VideoWindow_Show(void)
{
    Lock lock(stateMutex());
    if (g_pVideoWindow && g_pVideoWindow->setVisible(true) != GRABNEL_S_OK)
        debugText("g_pVideoWindow put_Visible(OATRUE) Fail!!!");
}

void VideoWindow_Hide(void)
{
    Lock lock(stateMutex());
    if (g_pVideoWindow && g_pVideoWindow->setVisible(false) != GRABNEL_S_OK)
        debugText("g_pVideoWindow put_Visible(OAFALSE) Fail!!!");
}

} // extern "C"

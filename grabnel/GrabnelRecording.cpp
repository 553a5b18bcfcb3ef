// AVI recording: releasing the held-back streams of a started recording branch.

#include "GrabnelGlobals.h"

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

const char kStreamControlFail[] = "pInPin1 QueryInterface IID_IAMStreamControl fail !!! \n";
const char kStartAtFail[] = "g_pAMStreamControl->StartAt fail !!! \n";

// Starts the stream of the pin now; the pin is missing (E_POINTER) without its stage.
int32_t startPinNow(const std::shared_ptr<IGraphStage> &stage, PinDirection direction, int index)
{
    const std::shared_ptr<IGraphObject> pin = stage ? stage->pin(direction, index) : nullptr;
    g_pAMStreamControl = std::dynamic_pointer_cast<IStreamControl>(pin);
    if (!g_pAMStreamControl) {
        debugText(kStreamControlFail);
        return pin ? GRABNEL_E_NOINTERFACE : GRABNEL_E_POINTER;
    }
    const int32_t result = g_pAMStreamControl->startAt(nullptr);
    if (result != GRABNEL_S_OK)
        debugText(kStartAtFail);
    return result;
}

} // namespace

extern "C" {

int32_t StartRecordVideo(void)
{
    Lock lock(stateMutex());
    // The video first (the tee's capture output), then the sound half a second later (the mux's
    // second input).
    const int32_t video = startPinNow(g_pSmartTee, PinDirection::Output, 0);
    if (video != GRABNEL_S_OK)
        return video;
    if (hooks().sleep)
        hooks().sleep(500);
    return startPinNow(g_pAviMux, PinDirection::Input, 1);
}

} // extern "C"

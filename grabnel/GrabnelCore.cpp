// Start, stop and release of the library's pipeline objects.

#include "GrabnelGlobals.h"

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

const char kRendererCaption[] = "Video Mixing Renderer capabilities are required";
const char kRendererText[]
    = "This application requires the Video Mixing Renderer, which is present only when the "
      "program runs in a graphical session.\n\n"
      "The renderer draws the live picture into a window of the desktop, so it is not available "
      "when the program is started without a display (from a plain terminal or a remote shell "
      "without one).\n\n"
      "Start the program from a desktop session:\n"
      "  1. Log in to the desktop of this computer.\n"
      "  2. Start the program from its menu entry or a terminal of that desktop.\n\n"
      "This sample will now exit.";

} // namespace

extern "C" {

// Leaves g_runState at 1 when a renderer is present and at 0 when none is, even if an earlier call
// had succeeded, because the state is cleared before the check.
int32_t InitializeDirectX(void)
{
    Lock lock(stateMutex());
    g_runState = 0;
    // The renderer must be there before anything is built on it.
    if (!hooks().rendererAvailable || !hooks().rendererAvailable()) {
        // An unset rendererAvailable hook counts as no renderer, and without a showMessage hook
        // the failure is reported by the return code alone.
        if (hooks().showMessage)
            hooks().showMessage(kRendererCaption, kRendererText);
        return GRABNEL_E_FAIL;
    }
    g_runState = 1;
    return GRABNEL_S_OK;
}

// Has nothing to undo, since InitializeDirectX only sets g_runState; the pipeline objects are
// dropped by ReleaseDirectXObject.
int32_t UninitializeDirectX(void)
{
    return GRABNEL_S_OK;
}

// Takes the pipeline down in steps: stop it, detach the notify window, release the recording
// branch, hide and disown the video window, empty the graph, then drop the slots. Slots may be
// empty at any step, so a partly built pipeline can be released too.
int32_t ReleaseDirectXObject(void)
{
    Lock lock(stateMutex());
    // Stopping comes first so that the stages are not taken apart while the pipeline is still
    // running.
    if (g_pMediaControl)
        g_pMediaControl->stop();
    g_runState = 1;
    if (g_pMediaEvent)
        g_pMediaEvent->setNotifyWindow(nullptr, GRABNEL_GRAPH_NOTIFY_MESSAGE, 0);
    releaseRecordingBranch();
    if (g_pVideoWindow) {
        g_pVideoWindow->setVisible(false);
        g_pVideoWindow->setOwner(nullptr);
    }
    if (g_pGraph) {
        // Remove the first stage until none is left; a stage that refuses to go ends the loop.
        for (auto stages = g_pGraph->stages(); !stages.empty(); stages = g_pGraph->stages()) {
            // The list is fetched again after each removal and its size compared: with three
            // stages and a first one that stays, the count is still 3, and the loop ends instead
            // of spinning forever.
            const size_t before = stages.size();
            g_pGraph->removeStage(stages.front());
            if (g_pGraph->stages().size() >= before)
                break;
        }
    }

    // Each reset gives up only this slot's share of the object. The graph goes last, after the
    // slots for its stages and interfaces.
    g_pCapture.reset();
    g_pMediaControl.reset();
    g_pMediaEvent.reset();
    g_pVMR.reset();
    g_pBasicVideo.reset();
    g_pWindowlessControl.reset();
    g_pMjpegDecompressor.reset();
    g_pAVIDecompressor.reset();
    g_pSmartTee.reset();
    g_pWKGDIOVERLAY.reset();
    g_pSrcFilter.reset();
    g_pConfig.reset();
    g_pVideoWindow.reset();
    g_pCSC.reset();
    g_pWKColorSpaceConverter.reset();
    g_pGDIOverlay.reset();
    g_pQualProp.reset();
    g_pInfiniteTee.reset();
    g_pRTSPAVIDecompressor.reset();
    g_pRTSPMjpegDecompressor.reset();
    g_pRTSPServer.reset();
    g_pRTSPServerControl.reset();
    g_pConfigAviMux.reset();
    g_pAMStreamControl.reset();
    g_pSampleGrabber.reset();
    g_grabSlots.release();
    g_pGraph.reset();
    return GRABNEL_S_OK;
}

// Empties the graph but keeps g_pGraph itself, and neither stops the media control nor changes
// g_runState.
int32_t ReleaseDirectXObject_Audio(void)
{
    Lock lock(stateMutex());
    // Every stage leaves the pipeline; the other slots keep what they hold.
    if (g_pGraph) {
        for (auto stages = g_pGraph->stages(); !stages.empty(); stages = g_pGraph->stages()) {
            const size_t before = stages.size();
            g_pGraph->removeStage(stages.front());
            if (g_pGraph->stages().size() >= before)
                break;
        }
    }
    g_pAudioSource.reset();
    return GRABNEL_S_OK;
}

// Sets the flag back to its starting value of 1; it is atomic, so no lock is taken.
int32_t UninitializePreviewVideo(void)
{
    g_previewBuildAllowed = 1;
    return GRABNEL_S_OK;
}

int32_t TestDLL(void)
{
    debugText("Enter Grabnel ---> Test !!!");
    return GRABNEL_S_OK;
}

} // extern "C"

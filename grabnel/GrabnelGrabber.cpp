// The still grabber: its insertion into a preview chain and the exports around it.

#include "GrabberInsertion.h"
#include "GrabberStage.h"
#include "GrabnelGlobals.h"
#include "GraphHelpers.h"

#include <cstdio>

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Connects a link of the chain; a failure writes its text (and the code, when asked) and gives
// the code.
int32_t link(const std::shared_ptr<IGraphStage> &from, const std::shared_ptr<IGraphStage> &to,
    const char *failureText, const char *codeFormat = nullptr)
{
    // Anything but GRABNEL_S_OK counts as a failure, and callers test the code as a truth value,
    // so a non-zero code stops the chain at this link.
    const int32_t result = ConnectFilters(g_pGraph, from, to);
    if (result != GRABNEL_S_OK) {
        debugText(failureText);
        if (codeFormat) {
            char code[48];
            // The cast lets a negative code print as its bit pattern: -1 appears as 0xFFFFFFFF.
            // The longest format used here fills 28 bytes with its terminator.
            std::snprintf(code, sizeof code, codeFormat, unsigned(result));
            debugText(code);
        }
    }
    return result;
}

// Starts from one given output pin instead of a whole stage. The tee forms need this, because
// there the choice of output matters.
int32_t linkPin(const std::shared_ptr<IGraphPin> &from, const std::shared_ptr<IGraphStage> &to,
    const char *failureText)
{
    const int32_t result = ConnectFilters(g_pGraph, from, to);
    if (result != GRABNEL_S_OK)
        debugText(failureText);
    return result;
}

} // namespace

namespace grabnel {

// Makes a fresh grabber, adds it to the graph and then connects the links of the chosen form from
// upstream down to the renderer. The first link that fails ends the work and its code is returned;
// links made before it are not undone here.
int32_t InsertSampleGrabber(
    GrabberForm form, int argument, std::shared_ptr<IGraphStage> chosenDecompressor)
{
    // The mutex is recursive, so a builder that already holds it can call in here.
    Lock lock(stateMutex());
    const bool rgb32 = form == GrabberForm::C || form == GrabberForm::G;
    auto grabber = std::make_shared<GrabberStage>(
        rgb32 ? GrabberStage::Format::Rgb32 : GrabberStage::Format::Rgb24, g_grabSlots);
    // A grabber the graph does not take only writes a line; the answer of this function comes from
    // the links below.
    g_pSampleGrabber = grabber;
    if (!g_pGraph || g_pGraph->addStage(grabber, "Sample Grabber") != GRABNEL_S_OK)
        debugText("***** Could not put sample grabber in graph! *****\n");

    const char *toRenderer = "***** ConnectFiltersEx (pGrabBase <-> g_pVMR) fail! *****\n";
    // The caller's decompressor goes first, then the MJPEG one, then the AVI one. Forms C, D and F
    // read this choice; the others start at the tee, the overlay or the converter.
    const std::shared_ptr<IGraphStage> decompressor = chosenDecompressor ? chosenDecompressor
        : g_pMjpegDecompressor                                           ? g_pMjpegDecompressor
                                                                         : g_pAVIDecompressor;
    int32_t result = GRABNEL_S_OK;
    switch (form) {
    // Tee output 1, overlay, grabber, renderer. The grabber sits behind the overlay stage, so it
    // receives what that stage puts out.
    case GrabberForm::A:
        if ((result = linkPin(GetOutPin(g_pSmartTee, 1), g_pWKGDIOVERLAY,
                 "ConnectFilters fail (pOutPin1, g_pWKGDIOVERLAY)\r\n")))
            return result;
        if ((result = link(g_pWKGDIOVERLAY, grabber,
                 "***** ConnectFilters (g_pWKGDIOVERLAY <-> pGrabBase) fail! *****\n")))
            return result;
        return link(grabber, g_pVMR, toRenderer, "dll: hrAbort = 0x%.8X\r\n");
    // As form A without the overlay: the tee's output 1 feeds the grabber directly.
    case GrabberForm::B:
        if ((result = linkPin(GetOutPin(g_pSmartTee, 1), grabber,
                 "***** ConnectFilters (g_pSmartTee <-> pGrabBase) fail! *****\n")))
            return result;
        return link(grabber, g_pVMR, toRenderer, "dll: hrAbort = 0x%.8X\r\n");
    // Decompressor, grabber, g_pCSC, renderer. The grabber delivers RGB32 here, and g_pCSC stands
    // between it and the renderer.
    case GrabberForm::C:
        if ((result = link(decompressor, grabber,
                 decompressor == g_pMjpegDecompressor
                     ? "***** ConnectFilters (g_pMjpegDecompressor <-> pGrabBase) fail! *****\n"
                     : "***** ConnectFilters (g_pAVIDecompressor <-> pGrabBase) fail! *****\n")))
            return result;
        if ((result = link(
                 grabber, g_pCSC, "***** ConnectFiltersEx (pGrabBase <-> g_pCSC) fail! *****\n")))
            return result;
        return link(g_pCSC, g_pVMR, "***** ConnectFiltersEx (g_pCSC <-> g_pVMR) fail! *****\n");
    // Form C with the overlay put in before the grabber, but with an RGB24 grabber.
    case GrabberForm::D:
        if ((result = link(decompressor, g_pWKGDIOVERLAY,
                 "ConnectFiltersEx fail (g_pMjpegDecompressor, g_pWKGDIOVERLAY)\r\n")))
            return result;
        if ((result = link(g_pWKGDIOVERLAY, grabber,
                 "***** ConnectFilters (g_pWKGDIOVERLAY <-> pGrabBase) fail! *****\n")))
            return result;
        if ((result = link(
                 grabber, g_pCSC, "***** ConnectFiltersEx (pGrabBase <-> g_pCSC) fail! *****\n")))
            return result;
        return link(g_pCSC, g_pVMR, "***** ConnectFiltersEx (g_pCSC <-> g_pVMR) fail! *****\n");
    // Starts at the overlay's output; nothing in this form connects the overlay's input.
    case GrabberForm::E:
        if ((result = link(g_pWKGDIOVERLAY, grabber,
                 "***** ConnectFilters (g_pWKGDIOVERLAY <-> pGrabBase) fail! *****\n")))
            return result;
        return link(grabber, g_pVMR, toRenderer, "hr= 0x%.8X");
    case GrabberForm::F:
        if ((result = link(decompressor, grabber,
                 "***** ConnectFilters (g_pWKZOOM <-> pGrabBase) fail! *****\n")))
            return result;
        return link(grabber, g_pVMR, toRenderer, "hr= 0x%.8X");
    // The one form that reads argument: 1 takes the overlay as the source, any other value
    // g_pWKColorSpaceConverter.
    case GrabberForm::G:
        if ((result = link(argument == 1 ? std::static_pointer_cast<IGraphStage>(g_pWKGDIOVERLAY)
                                         : g_pWKColorSpaceConverter,
                 grabber,
                 "***** ConnectFilters (g_pWKGDIOVERLAY or g_pWKColorSpaceConverter <-> pGrabBase) "
                 "fail! *****\n")))
            return result;
        return link(grabber, g_pVMR, toRenderer, "hr= 0x%.8X");
    }
    // Reached only by a form value outside the cases above, since each of them returns.
    return GRABNEL_E_INVALIDARG;
}

} // namespace grabnel

extern "C" {

// The answer is GRABNEL_S_OK with or without a picture, so a caller learns the outcome from
// gotFrame. The buffer must have room for StillBufferBytes() bytes, the limit handed to the slots.
int32_t CaptureStillImageToFile2(void *buffer, int *gotFrame)
{
    Lock lock(stateMutex());
    size_t copied = 0;
    // A null buffer ends the test before the slots are asked, so no waiting frame is used up.
    const bool taken = buffer
        && g_grabSlots.takeNewest(static_cast<uint8_t *>(buffer), StillBufferBytes(), &copied);
    if (gotFrame)
        *gotFrame = taken ? 1 : 0;
    return GRABNEL_S_OK;
}

// Has no state to change: the grabber joins the chain in InsertSampleGrabber, and a still is
// fetched from its slots on request.
int32_t StartGrabImage(void)
{
    return GRABNEL_S_OK;
}

int32_t StopGrabImage(void)
{
    return GRABNEL_S_OK;
}

int32_t OnCaptureBitmap(void)
{
    debugText("Enter OnCaptureBitmap !!!!");
    return GRABNEL_S_OK;
}

} // extern "C"

// Preview chains over the renderer pipeline: another station's shared picture (the RTSP client)
// through the tee, a colour converter and the still grabber into the video window.

#include "ConverterStage.h"
#include "GrabberInsertion.h"
#include "GrabnelGlobals.h"
#include "GraphHelpers.h"
#include "PipelineGraph.h"
#include "RtspSourceStage.h"

#include <QWidget>

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Which failures of the video window's set-up a chain writes.
enum class WindowMessages { None, Failures, FailuresAndForeground };

// A stage the pipeline does not hold cannot be connected (the renderer built without the overlay).
constexpr int32_t kNotInPipeline = int32_t(0x8004025F);

bool inPipeline(const std::shared_ptr<IGraphStage> &stage)
{
    const auto graph = std::dynamic_pointer_cast<PipelineGraph>(g_pGraph);
    return graph && stage && !graph->nameOf(stage.get()).empty();
}

int32_t connectStep(const std::shared_ptr<IGraphStage> &from,
    const std::shared_ptr<IGraphStage> &to, const char *text)
{
    const int32_t result
        = inPipeline(from) && inPipeline(to) ? ConnectFilters(g_pGraph, from, to) : kNotInPipeline;
    if (result != GRABNEL_S_OK)
        debugText(text);
    return result;
}

int32_t connectStep(const std::shared_ptr<IGraphPin> &from, const std::shared_ptr<IGraphStage> &to,
    const char *text)
{
    const int32_t result = ConnectFilters(g_pGraph, from, to);
    if (result != GRABNEL_S_OK)
        debugText(text);
    return result;
}

// The end of every build: the pipeline stopped, the build disarmed, the video window a visible
// child of owner filling the client's pipeline owner. Failures here are only written.
void finishBuild(void *owner, WindowMessages messages)
{
    const auto say = [messages](const char *text) {
        if (messages != WindowMessages::None)
            debugText(text);
    };
    if (g_pMediaControl)
        g_pMediaControl->stop();
    g_runState = 1;
    g_previewBuildAllowed = 0;
    g_hwndVideoOwner = owner;
    g_pVideoWindow = std::dynamic_pointer_cast<IVideoWindow>(g_pVMR);
    if (!g_pVideoWindow) {
        say("QueryInterface->IID_IVideoWindow Fail!!!");
        return;
    }
    if (g_pVideoWindow->setOwner(owner) != GRABNEL_S_OK)
        say("g_pVideoWindow put_Owner Fail!!!");
    int width = 0;
    int height = 0;
    if (const auto *graphOwner = static_cast<const QWidget *>(g_hwndGraphOwner)) {
        width = graphOwner->width();
        height = graphOwner->height();
    }
    if (g_pVideoWindow->setWindowPosition(0, 0, width, height) != GRABNEL_S_OK)
        say("g_pVideoWindow SetWindowPosition Fail!!!");
    if (g_pVideoWindow->setVisible(true) != GRABNEL_S_OK)
        say("g_pVideoWindow put_Visible Fail!!!");
}

// The RTSP client chains: the client source into the tee, the tee's preview output through the
// RTSP converter (and the overlay) and the grabber to the renderer.
int32_t buildRtspClient(bool overlay, void *owner)
{
    Lock lock(stateMutex());
    if (!g_previewBuildAllowed)
        return GRABNEL_S_OK;
    const char *addFailure = overlay
        ? "AddFilter fail (InitializePreviewVideo) in InitializePreviewVideo_RTSP_Simple_GDI\r\n"
        : "AddFilter fail (InitializePreviewVideo) in InitializePreviewVideo_RTSP_Simple\r\n";
    auto source = std::make_shared<RtspSourceStage>();
    g_pSrcFilter = source;
    int32_t result
        = g_pGraph ? g_pGraph->addStage(source, "Video Capture Sources") : GRABNEL_E_POINTER;
    if (result != GRABNEL_S_OK) {
        debugText(addFailure);
        return result;
    }
    g_pWKColorSpaceConverter = std::make_shared<ConverterStage>();
    result = g_pGraph->addStage(g_pWKColorSpaceConverter, "WK Color Space Converter_RTSP");
    if (result != GRABNEL_S_OK) {
        debugText("AddFilter WK Color Space Converter Fail!!!");
        return result;
    }
    g_pRTSPSetting = source;
    result = g_pRTSPSetting->setParameters(g_rtspWidth, g_rtspHeight, g_rtspUrl);
    if (result != GRABNEL_S_OK) {
        debugText("QueryInterface->IID_IRTSPSetting Fail!!!");
        return result;
    }

    if ((result = connectStep(
             g_pSrcFilter, g_pSmartTee, "ConnectFiltersEx fail (g_pSrcFilter, g_pSmartTee)\r\n")))
        return result;
    if ((result = connectStep(GetOutPin(g_pSmartTee, 1), g_pWKColorSpaceConverter,
             "ConnectFiltersEx fail (g_pSmartTee, g_pWKColorSpaceConverter)\r\n")))
        return result;
    if (overlay
        && (result = connectStep(g_pWKColorSpaceConverter, g_pWKGDIOVERLAY,
                "ConnectFiltersEx fail (g_pMjpegDecompressor, g_pWKGDIOVERLAY)\r\n")))
        return result;

    if ((result = InsertSampleGrabber(GrabberForm::G, overlay ? 1 : 0))) {
        debugText("InitializeGrabber_RTSP_Simple fail (InitializePreviewVideo)\r\n");
        return result;
    }

    if (overlay) {
        g_pGDIOverlay = std::dynamic_pointer_cast<IGdiOverlay>(g_pWKGDIOVERLAY);
        if (g_pGDIOverlay) {
            g_pGDIOverlay->setKeyColor(0xFFFFFF);
            g_pGDIOverlay->getSurface(&g_overlayDC);
            g_pGDIOverlay->releaseSurface(&g_overlayDC);
        }
    }
    finishBuild(owner, WindowMessages::FailuresAndForeground);
    return GRABNEL_S_OK;
}

} // namespace

extern "C" {

int32_t InitializePreviewVideo_RTSP(int, int, void *, void *owner)
{
    return buildRtspClient(false, owner);
}

int32_t InitializePreviewVideo_RTSP_Simple(int, int, void *, void *owner)
{
    return buildRtspClient(false, owner);
}

int32_t InitializePreviewVideo_RTSP_Simple_GDI(int, int, void *, void *owner)
{
    return buildRtspClient(true, owner);
}

} // extern "C"

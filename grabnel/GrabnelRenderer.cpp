// The renderer pipelines, the capture source on its own, and the run state.

#include "CaptureDeviceList.h"
#include "DecoderStage.h"
#include "GrabnelGlobals.h"
#include "OverlayStage.h"
#include "PipelineGraph.h"
#include "RendererStage.h"
#include "platform/IDeviceMonitor.h"
#include "platform/Log.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// The variant selects the renderer's name, the failure texts and whether the overlay joins the
// pipeline. The renderer stage is of the same class for all four, and Vmr7 differs from Vmr7Gdi
// only in lacking the overlay.
enum class Variant { VideoRenderer, Vmr9, Vmr7Gdi, Vmr7 };

// Puts a new pipeline and its stages into the globals that the other exports work on. The capture
// source is not among them: GetDirectXObjectSource adds it afterwards. A stage that cannot be made
// or added is only noted in the debug text, and building goes on.
void buildRendererPipeline(Variant variant, void *notifyWindow, void *ownerWindow)
{
    Lock lock(stateMutex());
    CaptureDeviceList::ensureBuilt();
    g_hwndGraphOwner = ownerWindow;

    auto graph = std::make_shared<PipelineGraph>();
    // g_pGraph, g_pCapture, g_pMediaControl and g_pMediaEvent all end up owning this one object,
    // so resetting one of them does not destroy the pipeline.
    g_pGraph = graph;

    auto renderer = std::make_shared<RendererStage>();
    g_pVMR = renderer;
    const char *rendererName = variant == Variant::VideoRenderer ? "Video Renderer"
        : variant == Variant::Vmr9                               ? "Video Mixing Renderer 9"
                                                                 : "Video Mixing Renderer 7";
    if (graph->addStage(renderer, rendererName) != GRABNEL_S_OK) {
        debugText(variant == Variant::VideoRenderer ? "AddFilter CLSID_VideoMixingRenderer Fail!!!"
                : variant == Variant::Vmr9          ? "AddFilter CLSID_VideoMixingRenderer9 Fail!!!"
                                           : "AddFilter CLSID_VideoMixingRenderer7 Fail!!!");
    }
    // The same stage as g_pVMR: GetFrameRate reaches it through that pointer, GetNativeVideoSize
    // through this one.
    g_pBasicVideo = renderer;
    // The pipeline is its own builder of capture chains.
    g_pCapture = graph;
    g_pMediaControl = graph;
    g_pMediaEvent = graph;
    if (graph->setNotifyWindow(notifyWindow, GRABNEL_GRAPH_NOTIFY_MESSAGE, 0) != GRABNEL_S_OK)
        debugText("g_pMediaEvent SetNotifyWindow Fail!!!");

    g_pMjpegDecompressor
        = std::make_shared<DecoderStage>(std::vector<AVCodecID> { AV_CODEC_ID_MJPEG });
    if (graph->addStage(g_pMjpegDecompressor, "WK MJPEGDecompressor") != GRABNEL_S_OK)
        debugText("AddFilter MJPEGDecompressor Fail!!!");
    g_pAVIDecompressor = CaptureDeviceList::makeStageByName("AVI Decompressor");
    if (!g_pAVIDecompressor)
        debugText("GetFilterComponent AVI Decompressor Fail!!!");
    else if (graph->addStage(g_pAVIDecompressor, "AVI Decompressor") != GRABNEL_S_OK)
        debugText("AddFilter AVI Decompressor Fail!!!");
    // Recording branches off output 0 of this stage. If it could not be made, the global is null
    // and StartRecordVideo returns GRABNEL_E_POINTER.
    g_pSmartTee = CaptureDeviceList::makeStageByName("Smart Tee");
    if (!g_pSmartTee)
        debugText("GetFilterComponent Smart Tee Fail!!!");
    else if (graph->addStage(g_pSmartTee, "Smart Tee") != GRABNEL_S_OK)
        debugText("AddFilter Smart Tee Fail!!!");

    // Made for every variant but added for two, so a non-null g_pWKGDIOVERLAY does not mean that
    // the overlay is in the pipeline.
    g_pWKGDIOVERLAY = std::make_shared<OverlayStage>();
    if ((variant == Variant::Vmr9 || variant == Variant::Vmr7Gdi)
        && graph->addStage(g_pWKGDIOVERLAY, "WK GDI Overlay") != GRABNEL_S_OK)
        debugText("AddFilter WK GDI Overlay Fail!!!");

    if (hooks().deviceMonitor)
        graph->watchDevices(hooks().deviceMonitor());
}

// Off unless switched on (QT_LOGGING_RULES="kestrix.grabnel.pipeline.debug=true").
Q_LOGGING_CATEGORY(kxGrabnelPipeline, "kestrix.grabnel.pipeline", QtInfoMsg)

// With the pipeline's debug output on, the running pipeline is described in the user's
// runtime folder, for whoever investigates a preview.
void describePipeline()
{
    if (!kxGrabnelPipeline().isDebugEnabled())
        return;
    auto graph = std::dynamic_pointer_cast<PipelineGraph>(g_pGraph);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!graph || folder.isEmpty())
        return;
    // QSaveFile writes to a temporary file and puts it in place on commit, so a reader never meets
    // a half-written description.
    QSaveFile file(QDir(folder).filePath("Kestrix_Preview.json"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QByteArray::fromStdString(graph->describe()));
    if (file.commit())
        qCDebug(kxGrabnelPipeline, "Pipeline described in %s", qPrintable(file.fileName()));
}

} // namespace

extern "C" {

// The builder returns nothing, so this and the three exports below report GRABNEL_S_OK even when a
// stage was not added; the debug text is the only sign.
int32_t GetDirectXObject(void *notifyWindow, void *ownerWindow)
{
    buildRendererPipeline(Variant::VideoRenderer, notifyWindow, ownerWindow);
    return GRABNEL_S_OK;
}

int32_t GetDirectXObject_VMR9(void *notifyWindow, void *ownerWindow)
{
    buildRendererPipeline(Variant::Vmr9, notifyWindow, ownerWindow);
    return GRABNEL_S_OK;
}

int32_t GetDirectXObject_VMR7_GDI(void *notifyWindow, void *ownerWindow)
{
    buildRendererPipeline(Variant::Vmr7Gdi, notifyWindow, ownerWindow);
    return GRABNEL_S_OK;
}

int32_t GetDirectXObject_VMR7(void *notifyWindow, void *ownerWindow)
{
    buildRendererPipeline(Variant::Vmr7, notifyWindow, ownerWindow);
    return GRABNEL_S_OK;
}

// Needs one of the pipeline exports above to have run: without g_pGraph the source is found but
// the call returns GRABNEL_E_POINTER.
int32_t GetDirectXObjectSource(void)
{
    Lock lock(stateMutex());
    CaptureDeviceList::ensureBuilt();
    std::shared_ptr<IGraphStage> source;
    const int32_t found = CaptureDeviceList::findCaptureSource(&source);
    if (found < 0) {
        debugText("DetectCaptureDevice fail (InitializePreviewVideo)\r\n");
        return found;
    }
    // Stored before it is added, so the register functions, which need only g_pSrcFilter, can
    // reach the camera even if adding fails. When no source is found, the previous one stays.
    g_pSrcFilter = source;
    const int32_t added = g_pGraph && source ? g_pGraph->addStage(source, "Video Capture Sources")
                                             : GRABNEL_E_POINTER;
    if (added != GRABNEL_S_OK) {
        debugText("AddFilter fail (InitializePreviewVideo) in "
                  "InitializePreviewVideo_SetStreamFormat\r\n");
        return added;
    }
    return GRABNEL_S_OK;
}

int32_t StartPreviewVideo(void)
{
    Lock lock(stateMutex());
    if (!g_pMediaControl)
        return GRABNEL_E_FAIL;
    // In g_runState 1 is stopped, 2 paused and 3 running. Only 3 returns early here, so a paused
    // stream is run again.
    if (g_runState == 3)
        return GRABNEL_S_OK;
    int32_t result = g_pMediaControl->run();
    if (result == GRABNEL_S_OK) {
        g_runState = 3;
    } else {
        // A result other than GRABNEL_S_OK from run does not settle the matter: getState is asked
        // next, and its result decides the run state and is returned.
        int state = 0;
        result = g_pMediaControl->getState(-1, &state);
        if (result == GRABNEL_S_OK)
            g_runState = 3;
    }
    describePipeline();
    return result;
}

// The state output is optional and receives 1 or 3, never the 2 of a pause. Without a pipeline the
// call succeeds and reports 1, even when a start was asked for.
int32_t ChangePreviewState(int stop, int *state)
{
    Lock lock(stateMutex());
    if (!g_pMediaControl) {
        if (state)
            *state = 1;
        return GRABNEL_S_OK;
    }
    if (stop) {
        // The run state becomes 1 whatever this call returns, so a later start calls run again and
        // does not return early.
        const int32_t result = g_pMediaControl->stopWhenReady();
        g_runState = 1;
        if (state)
            *state = 1;
        return result;
    }
    if (g_runState == 3) {
        if (state)
            *state = 3;
        return GRABNEL_S_OK;
    }
    const int32_t result = g_pMediaControl->run();
    g_runState = 3;
    if (state)
        *state = 3;
    return result;
}

int32_t PauseStream(void)
{
    Lock lock(stateMutex());
    if (!g_pMediaControl)
        return GRABNEL_E_FAIL;
    g_pMediaControl->pause();
    g_runState = 2;
    return GRABNEL_S_OK;
}

int32_t OnResizeVideoWindow(const GrabnelRect *)
{
    // The video window is always a child window placed by RepaintVideo; there is no windowless
    // presentation to place.
    return GRABNEL_E_FAIL;
}

// Fits the video window to its owner's client area: an owner of 1920 x 1080 places it at 0, 0 with
// that size. Without a renderer or a window there is nothing to place, which counts as success.
int32_t RepaintFullScreenVideo(void)
{
    Lock lock(stateMutex());
    if (!g_pBasicVideo || !g_pVideoWindow)
        return GRABNEL_S_OK;
    int width = 0;
    int height = 0;
    const int32_t sized = g_pVideoWindow->ownerClientSize(&width, &height);
    if (sized != GRABNEL_S_OK)
        return sized;
    return g_pVideoWindow->setWindowPosition(0, 0, width, height);
}

intptr_t WindowProc(void *, uint32_t, uintptr_t, intptr_t)
{
    // Messages of the client's window need no handling of their own here.
    return 0;
}

} // extern "C"

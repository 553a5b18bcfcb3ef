#pragma once

#include "Grabnel.h"
#include "IBasicVideo.h"
#include "IFilterGraph.h"
#include "IGdiOverlay.h"
#include "IGraphStage.h"
#include "IMediaControl.h"
#include "IMediaEvents.h"
#include "IQualProp.h"
#include "IRtspServerControl.h"
#include "IRtspSetting.h"
#include "IStreamControl.h"
#include "IVideoWindow.h"
#include "StillGrabberSlots.h"

#include <QImage>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The library's module state: one set of pipeline objects for the whole process. Each slot is
// empty at load. No export builds a pipeline on Linux, so the slots stay empty in the program;
// only tests put objects in them, to drive the exports that use a built pipeline. A few exports
// derive one slot from another (g_pQualProp, g_pRTSPServerControl, g_pAMStreamControl).
// ReleaseDirectXObject releases and clears them all but g_pRTSPSetting. Every export holds
// stateMutex() while it works on them.
namespace grabnel {

extern std::shared_ptr<IFilterGraph> g_pGraph;
extern std::shared_ptr<IGraphObject> g_pCapture;
extern std::shared_ptr<IMediaControl> g_pMediaControl;
extern std::shared_ptr<IMediaEvents> g_pMediaEvent;
extern std::shared_ptr<IGraphStage> g_pVMR;
extern std::shared_ptr<IBasicVideo> g_pBasicVideo;
extern std::shared_ptr<IGraphObject> g_pWindowlessControl; // nothing fills it
extern std::shared_ptr<IGraphStage> g_pMjpegDecompressor;
extern std::shared_ptr<IGraphStage> g_pAVIDecompressor;
extern std::shared_ptr<IGraphStage> g_pSmartTee;
extern std::shared_ptr<IGraphStage> g_pWKGDIOVERLAY;
extern std::shared_ptr<IGraphStage> g_pSrcFilter;
extern std::shared_ptr<IGraphObject> g_pConfig;
extern std::shared_ptr<IVideoWindow> g_pVideoWindow;
extern std::shared_ptr<IGraphStage> g_pCSC;
extern std::shared_ptr<IGraphStage> g_pWKColorSpaceConverter;
extern std::shared_ptr<IGdiOverlay> g_pGDIOverlay;
extern std::shared_ptr<IQualProp> g_pQualProp;
extern std::shared_ptr<IGraphStage> g_pInfiniteTee;
extern std::shared_ptr<IGraphStage> g_pRTSPAVIDecompressor;
extern std::shared_ptr<IGraphStage> g_pRTSPMjpegDecompressor;
extern std::shared_ptr<IGraphStage> g_pRTSPServer;
extern std::shared_ptr<IRtspServerControl> g_pRTSPServerControl;
extern std::shared_ptr<IRtspSetting> g_pRTSPSetting; // kept by ReleaseDirectXObject
extern std::shared_ptr<IGraphStage> g_pAviMux;
extern std::shared_ptr<IGraphObject> g_pFileSink;
extern std::shared_ptr<IGraphObject> g_pConfigAviMux;
extern std::shared_ptr<IGraphStage> g_pVideoCodec;
extern std::shared_ptr<IGraphStage> g_pAudioSource;
extern std::shared_ptr<IGraphStage> g_pAudioCodec;
extern std::shared_ptr<IStreamControl> g_pAMStreamControl;
extern std::shared_ptr<IGraphObject> g_pSampleGrabber;

// 0 before InitializeDirectX, 1 stopped, 2 paused, 3 running.
extern std::atomic<int> g_runState;
// A preview build builds only while this is non-zero.
extern std::atomic<int> g_previewBuildAllowed;
extern void *g_hwndGraphOwner;
extern void *g_hwndVideoOwner;

// RTSP client parameters, kept until the next SetRTSPParameter.
constexpr size_t kRtspUrlSize = 128;
extern char g_rtspUrl[kRtspUrlSize];
extern int g_rtspWidth;
extern int g_rtspHeight;

// The still grabber's two frame slots, and the note of the last still taken.
extern StillGrabberSlots g_grabSlots;
extern std::atomic<bool> g_stillTaken;
extern std::atomic<int64_t> g_stillTakenTickMs;

// The drawing overlay and its undo list of full snapshots (the head is the state before the
// first action; annotationCount counts the entries after it).
extern QImage *g_overlayDC;
extern int g_canvasWidth;
extern int g_canvasHeight;
extern int g_currentX;
extern int g_currentY;
extern QImage g_currentSnapshot;
extern std::list<QImage> g_undoList;
extern int annotationCount;
extern int g_undoBase;
extern bool g_storeFlag;
extern bool g_undoneFlag;
extern bool g_releasedFlag;

std::recursive_mutex &stateMutex();

// What the library asks of its surroundings, replaceable by tests.
struct Hooks
{
    // Whether video can be presented at all (a GUI application exists).
    std::function<bool()> rendererAvailable;
    // A message box without owner and with an OK button.
    std::function<void(const char *caption, const char *text)> showMessage;
    std::function<void(int milliseconds)> sleep;
    std::function<int64_t()> clockMs;
    // The friendly names of the devices of a category, or a negative code when the category cannot
    // be listed.
    std::function<int32_t(const GUID &category, std::vector<std::string> &names)> listCategory;
};
Hooks &hooks();
// Puts the default hooks back.
void resetHooks();

// A diagnostic line for whoever watches the library's output.
void debugText(const char *text);

// Takes the recording branch out of the pipeline and clears its slots.
void releaseRecordingBranch();
// Clears the overlay's undo list, snapshot and flags (the state at load).
void resetOverlay();

} // namespace grabnel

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
#include "platform/UsbHardwareIds.h"

#include <QColor>
#include <QImage>
#include <QPen>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The library's module state: one set of pipeline objects for the whole process. Each slot is
// empty at load, filled by the export that builds its part of the pipeline, and released and
// cleared by ReleaseDirectXObject (all but g_pRTSPSetting). The renderer builders
// (GetDirectXObject...) fill the pipeline, its control, events, renderer, decoders, tee and
// overlay slots; GetDirectXObjectSource the source. Slots hold shared references, so a stage a
// source thread is delivering to stays alive until it returns. Every export holds stateMutex()
// while it works on them.
class QDialog;

namespace kx::platform {
class IDeviceMonitor;
class IUvcExtensionUnit;
class IV4l2Controls;
class IV4l2Device;
struct VideoCaptureDevice;
}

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
// When the pipeline last started running (hooks().clockMs), for the stream time of the pins'
// gates; the stream time is 0 before the first run.
extern std::atomic<int64_t> g_streamStartMs;
int64_t streamTime100ns();
// A preview build builds only while this is non-zero.
extern std::atomic<int> g_previewBuildAllowed;
// The client's widgets: the owner given to the renderer builders, and the owner of the video
// window.
extern void *g_hwndGraphOwner;
extern void *g_hwndVideoOwner;

// The capture devices listed at the first export that needs them, and the device the library
// works with (CaptureDeviceList).
extern char g_deviceNames[8][64];
extern char g_devicePaths[8][128];
extern int g_deviceCount;
extern char g_selectedDeviceName[64];
extern char g_selectedDevicePath[128];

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
// The stroke being drawn: where the mouse went down, the end of the shape drawn last, the arrow's
// barbs (x1, y1, x2, y2; all 0 after a mouse-down) and its bounding box (min x, min y, max x,
// max y), and the eraser's last move (tool 9 and its pen width).
extern int g_drawStart[2];
extern int g_drawLast[2];
extern int g_arrowHead[4];
extern int g_arrowBox[4];
extern int g_lastTool;
extern int g_eraserWidth;
// What the surface holds between calls: its pen, text colour and background mode (2 opaque,
// 1 transparent).
extern QPen g_surfacePen;
extern QColor g_surfaceTextColor;
extern int g_surfaceBkMode;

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
    // The hardware ids of each USB device present now ("USB\\VID_1D4D&PID_6015&REV_0100",
    // "USB\\VID_1D4D&PID_6015"), or nothing when the device list cannot be read.
    std::function<std::optional<std::vector<std::vector<std::string>>>()> usbHardwareIds;
    // The USB devices present now in the order of a walk of the USB tree, with their product
    // strings, or nothing when the device list cannot be read.
    std::function<std::optional<std::vector<kx::platform::UsbHardwareIds::Device>>()> usbTree;
    // The V4L2 node of a capture source for its formats, and its controls (null: none).
    std::function<std::unique_ptr<kx::platform::IV4l2Device>(const std::string &node)>
        openV4l2Device;
    std::function<std::unique_ptr<kx::platform::IV4l2Controls>(
        const kx::platform::VideoCaptureDevice &device)>
        openControls;
    // The camera's vendor extension unit whose GUID (text form) is propertySet (null: none).
    std::function<std::unique_ptr<kx::platform::IUvcExtensionUnit>(
        const kx::platform::VideoCaptureDevice &device, const char *propertySet)>
        openExtensionUnit;
    // Shows a modal dialog and returns when it is closed.
    std::function<void(QDialog &dialog)> runDialog;
    // A watch of device removals for a new pipeline (null: none).
    std::function<std::unique_ptr<kx::platform::IDeviceMonitor>()> deviceMonitor;
    // The sound compressor of a recording with a microphone; null when this system has none,
    // and the sound is then stored as PCM.
    std::function<std::shared_ptr<IGraphStage>()> makeAudioCompressor;
};
Hooks &hooks();
// Puts the default hooks back.
void resetHooks();

// A diagnostic line for whoever watches the library's output.
void debugText(const char *text);

// Takes the recording branch out of the pipeline and clears its slots.
void releaseRecordingBranch();
// From the pipeline's first run on: when the process ends or the library is unloaded, the
// pipeline is stopped and an open recording completed before the module state is destroyed.
void stopPipelineAtExitOnce();
// Clears the overlay's undo list, snapshot and flags (the state at load).
void resetOverlay();

} // namespace grabnel

/*
 * Holds the state that the library's exported functions share: the pipeline slots, the device and
 * RTSP settings, the drawing state, and the lock that entry points take before touching the
 * pipeline. Access to the system goes through a replaceable set of hooks, whose defaults bind to
 * Qt, the standard library and the platform classes. A process exit handler, armed once, stops
 * whatever is still streaming while the objects it needs are still alive.
 */
#include "GrabnelGlobals.h"

#include "GrabnelCategories.h"
#include "GsmEncoderStage.h"
#include "platform/CaptureDevice.h"
#include "platform/DeviceMonitor.h"
#include "platform/Log.h"
#include "platform/UsbHardwareIds.h"
#include "platform/UvcExtensionUnit.h"
#include "platform/V4l2Controls.h"
#include "platform/V4l2Device.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <thread>

namespace grabnel {

// The slots are empty until something is built. They share ownership, so an object lives until its
// last holder lets go.
std::shared_ptr<IFilterGraph> g_pGraph;
std::shared_ptr<IGraphObject> g_pCapture;
std::shared_ptr<IMediaControl> g_pMediaControl;
std::shared_ptr<IMediaEvents> g_pMediaEvent;
std::shared_ptr<IGraphStage> g_pVMR;
std::shared_ptr<IBasicVideo> g_pBasicVideo;
std::shared_ptr<IGraphObject> g_pWindowlessControl;
std::shared_ptr<IGraphStage> g_pMjpegDecompressor;
std::shared_ptr<IGraphStage> g_pAVIDecompressor;
std::shared_ptr<IGraphStage> g_pSmartTee;
std::shared_ptr<IGraphStage> g_pWKGDIOVERLAY;
std::shared_ptr<IGraphStage> g_pSrcFilter;
// SetStreamFormat stores the object behind g_pSrcFilter here under another interface, so resetting
// only one of the two slots does not destroy the source.
std::shared_ptr<IGraphObject> g_pConfig;
std::shared_ptr<IVideoWindow> g_pVideoWindow;
std::shared_ptr<IGraphStage> g_pCSC;
std::shared_ptr<IGraphStage> g_pWKColorSpaceConverter;
std::shared_ptr<IGdiOverlay> g_pGDIOverlay;
std::shared_ptr<IQualProp> g_pQualProp;
std::shared_ptr<IGraphStage> g_pInfiniteTee;
std::shared_ptr<IGraphStage> g_pRTSPAVIDecompressor;
std::shared_ptr<IGraphStage> g_pRTSPMjpegDecompressor;
std::shared_ptr<IGraphStage> g_pRTSPServer;
std::shared_ptr<IRtspServerControl> g_pRTSPServerControl;
std::shared_ptr<IRtspSetting> g_pRTSPSetting;
std::shared_ptr<IGraphStage> g_pAviMux;
std::shared_ptr<IGraphObject> g_pFileSink;
std::shared_ptr<IGraphObject> g_pConfigAviMux;
std::shared_ptr<IGraphStage> g_pVideoCodec;
std::shared_ptr<IGraphStage> g_pAudioSource;
std::shared_ptr<IGraphStage> g_pAudioCodec;
std::shared_ptr<IStreamControl> g_pAMStreamControl;
std::shared_ptr<IGraphObject> g_pSampleGrabber;

// Becomes 1 once InitializeDirectX finds a renderer, and ReleaseDirectXObject puts it back to 1,
// not 0.
std::atomic<int> g_runState { 0 };
std::atomic<int> g_previewBuildAllowed { 1 };
// Start of the stream in milliseconds on the clockMs clock; a negative value means no start is
// set, and streamTime100ns then gives 0.
std::atomic<int64_t> g_streamStartMs { -1 };
void *g_hwndGraphOwner = nullptr;
void *g_hwndVideoOwner = nullptr;

char g_deviceNames[8][64] = {};
char g_devicePaths[8][128] = {};
int g_deviceCount = 0;
char g_selectedDeviceName[64] = {};
char g_selectedDevicePath[128] = {};

char g_rtspUrl[kRtspUrlSize] = {};
int g_rtspWidth = 0;
int g_rtspHeight = 0;

StillGrabberSlots g_grabSlots;
std::atomic<bool> g_stillTaken { false };
std::atomic<int64_t> g_stillTakenTickMs { 0 };

QImage *g_overlayDC = nullptr;
int g_canvasWidth = 0;
int g_canvasHeight = 0;
int g_currentX = 0;
int g_currentY = 0;
QImage g_currentSnapshot;
std::list<QImage> g_undoList;
int annotationCount = 0;
int g_undoBase = 0;
bool g_storeFlag = false;
bool g_undoneFlag = false;
bool g_releasedFlag = false;
int g_drawStart[2] = {};
int g_drawLast[2] = {};
int g_arrowHead[4] = {};
int g_arrowBox[4] = {};
int g_lastTool = 0;
int g_eraserWidth = 0;
QPen g_surfacePen(Qt::black, 1);
QColor g_surfaceTextColor(Qt::black);
int g_surfaceBkMode = 2;

// Built on first use, so it is ready even for code that runs during static initialization. It is
// recursive because a function holding it may call another that locks it again.
std::recursive_mutex &stateMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

namespace {

Hooks defaultHooks()
{
    Hooks defaults;
    // The cast gives null both without an application object and with a plain QCoreApplication, so
    // a console program is told there is no renderer.
    defaults.rendererAvailable
        = [] { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr; };
    // Without a GUI there is nothing to show a box on; the text goes to the log.
    defaults.showMessage = [](const char *caption, const char *text) {
        qCCritical(kxGrabnel, "%s: %s", caption, text);
    };
    defaults.sleep = [](int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
    // The steady clock never jumps when the system time is changed, which keeps differences
    // between two readings valid.
    defaults.clockMs = [] {
        return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
    };
    defaults.listCategory = &GrabnelCategories::deviceNames;
    defaults.usbHardwareIds = [] { return kx::platform::UsbHardwareIds::present(); };
    defaults.usbTree = [] { return kx::platform::UsbHardwareIds::tree(); };
    defaults.openV4l2Device
        = [](const std::string &node) { return kx::platform::V4l2Device::open(node); };
    defaults.openControls = [](const kx::platform::VideoCaptureDevice &device)
        -> std::unique_ptr<kx::platform::IV4l2Controls> {
        // The controls are opened by V4L2 device node, so an input of any other format has none
        // and gets null.
        if (device.input.format != "video4linux2")
            return nullptr;
        return kx::platform::V4l2Controls::open(device.input.url);
    };
    defaults.openExtensionUnit
        = [](const kx::platform::VideoCaptureDevice &device,
              const char *propertySet) -> std::unique_ptr<kx::platform::IUvcExtensionUnit> {
        // The format is tested first, then the text is parsed; if either fails, null is returned
        // before any device is opened.
        kx::platform::UvcExtensionUnit::Guid guid {};
        if (device.input.format != "video4linux2"
            || !kx::platform::UvcExtensionUnit::guidFromText(propertySet, guid))
            return nullptr;
        return kx::platform::UvcExtensionUnit::open(device.input.url, guid);
    };
    // exec() blocks in its own event loop until the dialog is closed.
    defaults.runDialog = [](QDialog &dialog) { dialog.exec(); };
    defaults.deviceMonitor = []() -> std::unique_ptr<kx::platform::IDeviceMonitor> {
        // The udev watch needs the GUI thread's event loop.
        if (!QCoreApplication::instance())
            return nullptr;
        return std::make_unique<kx::platform::DeviceMonitor>();
    };
    defaults.makeAudioCompressor
        = []() -> std::shared_ptr<IGraphStage> { return GsmEncoderStage::make(); };
    return defaults;
}

} // namespace

// Returns the one live set by reference, so assigning to a member replaces that hook for the whole
// library.
Hooks &hooks()
{
    static Hooks current = defaultHooks();
    return current;
}

void resetHooks()
{
    // Assigns the whole set in place: references obtained from hooks() stay valid, and a hook that
    // was replaced or emptied gets its default back.
    hooks() = defaultHooks();
}

int64_t streamTime100ns()
{
    // The atomic is read once, so the value tested is also the value subtracted, even if another
    // thread changes it in between.
    const int64_t start = g_streamStartMs;
    if (start < 0 || !hooks().clockMs)
        return 0;
    // One millisecond is 10000 units of 100 ns: a start of 5000 and a clock of 5250 give 250 *
    // 10000 = 2500000, a quarter of a second.
    return (hooks().clockMs() - start) * 10000;
}

void debugText(const char *text)
{
    // The text is passed as an argument, not as the format, so a percent sign in it is printed as
    // it stands.
    qCDebug(kxGrabnel, "%s", text);
}

// Puts the drawing state back to the values its definitions start with, so a changed initial value
// has to be changed here too. It takes no lock itself.
void resetOverlay()
{
    // Only the pointer is cleared; the image it refers to is not deleted here.
    g_overlayDC = nullptr;
    g_canvasWidth = 0;
    g_canvasHeight = 0;
    g_currentX = 0;
    g_currentY = 0;
    g_currentSnapshot = QImage();
    g_undoList.clear();
    annotationCount = 0;
    g_undoBase = 0;
    g_storeFlag = false;
    g_undoneFlag = false;
    g_releasedFlag = false;
    std::fill(std::begin(g_drawStart), std::end(g_drawStart), 0);
    std::fill(std::begin(g_drawLast), std::end(g_drawLast), 0);
    std::fill(std::begin(g_arrowHead), std::end(g_arrowHead), 0);
    std::fill(std::begin(g_arrowBox), std::end(g_arrowBox), 0);
    g_lastTool = 0;
    g_eraserWidth = 0;
    g_surfacePen = QPen(Qt::black, 1);
    g_surfaceTextColor = QColor(Qt::black);
    g_surfaceBkMode = 2;
}

namespace {

// What still runs when the process ends (or the library is unloaded): the sources' threads end
// before any module state they use goes, and an open recording then gets its index.
void stopPipelineAtExit()
{
    std::lock_guard<std::recursive_mutex> lock(stateMutex());
    if (g_pMediaControl)
        g_pMediaControl->stop();
    // The cast gives null for an empty slot as well as for a stage without this interface, so one
    // test covers both.
    if (auto sender = std::dynamic_pointer_cast<IRtspServerControl>(g_pRTSPServer))
        sender->setState(0);
    releaseRecordingBranch();
}

} // namespace

void stopPipelineAtExitOnce()
{
    // With call_once, repeated or simultaneous calls still register a single exit handler.
    static std::once_flag armed;
    std::call_once(armed, [] {
        // An exit handler runs before every static object made before it was registered is
        // destroyed: the module state, the hooks, the lock, and the log categories the streaming
        // threads write to are all made by now.
        stateMutex();
        // These calls matter only for constructing the objects behind them; their results are
        // unused. Anything else built on first use that the handler or the streaming threads need
        // belongs before std::atexit as well.
        hooks();
        kxGrabnel();
        kxFfmpeg();
        kxPlatform();
        std::atexit(&stopPipelineAtExit);
    });
}

} // namespace grabnel

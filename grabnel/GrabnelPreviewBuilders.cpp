// Preview chains over the renderer pipeline: the camera (or another station's shared picture,
// the RTSP client) through a decompressor, the tee, the still grabber and optionally the drawing
// overlay into the video window; on the sending side a second branch to the RTSP sender. The
// camera chains are one skeleton driven by a row per export; BreakPinConnection undoes a chain.

#include "CaptureDeviceList.h"
#include "CaptureSourceStage.h"
#include "ConverterStage.h"
#include "GrabberInsertion.h"
#include "GrabnelGlobals.h"
#include "GraphHelpers.h"
#include "IStreamConfig.h"
#include "PipelineGraph.h"
#include "PipelinePin.h"
#include "RtspSourceStage.h"

#include <QWidget>
#include <cstdio>
#include <cstring>
#include <optional>
#include <strings.h>

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Which failures of the video window's set-up a chain writes.
enum class WindowMessages { None, Failures, FailuresAndForeground };

// A stage the pipeline does not hold cannot be connected (the renderer built without the overlay).
constexpr int32_t kNotInPipeline = int32_t(0x8004025F);

// Membership is judged by name: the stage counts only when g_pGraph is a PipelineGraph that
// returns a non-empty name for it. A null stage, a null graph or another graph type gives false,
// so callers need no null checks of their own.
bool inPipeline(const std::shared_ptr<IGraphStage> &stage)
{
    const auto graph = std::dynamic_pointer_cast<PipelineGraph>(g_pGraph);
    return graph && stage && !graph->nameOf(stage.get()).empty();
}

// Both ends are checked before connecting, so an optional or missing stage ends in kNotInPipeline
// and ConnectFilters is not called. Callers test the result as a truth value, so any status other
// than zero, positive ones included, stops their chain.
int32_t connectStep(const std::shared_ptr<IGraphStage> &from,
    const std::shared_ptr<IGraphStage> &to, const char *text)
{
    const int32_t result
        = inPipeline(from) && inPipeline(to) ? ConnectFilters(g_pGraph, from, to) : kNotInPipeline;
    if (result != GRABNEL_S_OK)
        debugText(text);
    return result;
}

// Used where a particular tee output matters. Unlike the stage overload it makes no membership
// check: the pin and the target go to ConnectFilters as they are.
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
    // From here on further build calls return GRABNEL_S_OK without doing anything, until the flag
    // is set again; no function here does that. A chain that fails earlier never reaches this
    // line, so its flag stays set and the build can be tried again.
    g_previewBuildAllowed = 0;
    g_hwndVideoOwner = owner;
    // A cast across interfaces on the renderer object: null when g_pVMR is empty or has no window
    // interface. Even then the build counts as done, because this function returns nothing to its
    // caller.
    g_pVideoWindow = std::dynamic_pointer_cast<IVideoWindow>(g_pVMR);
    if (!g_pVideoWindow) {
        say("QueryInterface->IID_IVideoWindow Fail!!!");
        return;
    }
    if (g_pVideoWindow->setOwner(owner) != GRABNEL_S_OK)
        say("g_pVideoWindow put_Owner Fail!!!");
    int width = 0;
    int height = 0;
    // The size comes from g_hwndGraphOwner, not from the owner argument. The static cast from a
    // void pointer is valid only if a QWidget pointer was stored there; a null one leaves the size
    // at 0 x 0.
    if (const auto *graphOwner = static_cast<const QWidget *>(g_hwndGraphOwner)) {
        width = graphOwner->width();
        height = graphOwner->height();
    }
    if (g_pVideoWindow->setWindowPosition(0, 0, width, height) != GRABNEL_S_OK)
        say("g_pVideoWindow SetWindowPosition Fail!!!");
    // Shown last, after the owner and the rectangle have been set.
    if (g_pVideoWindow->setVisible(true) != GRABNEL_S_OK)
        say("g_pVideoWindow put_Visible Fail!!!");
}

// The overlay's drawing interface, its key colour (white shows the video) and its surface; no
// failure is checked.
void setUpOverlay()
{
    // Null when there is no overlay stage or it lacks the drawing interface; the rest is then
    // skipped and the build goes on.
    g_pGDIOverlay = std::dynamic_pointer_cast<IGdiOverlay>(g_pWKGDIOVERLAY);
    if (g_pGDIOverlay) {
        g_pGDIOverlay->setKeyColor(0xFFFFFF);
        g_pGDIOverlay->getSurface(&g_overlayDC);
        g_pGDIOverlay->releaseSurface(&g_overlayDC);
    }
}

// The RTSP client chains: the client source into the tee, the tee's preview output through the
// RTSP converter (and the overlay) and the grabber to the renderer.
int32_t buildRtspClient(bool overlay, void *owner)
{
    // Held for the whole build, so the flag test below and the clearing of the flag in finishBuild
    // act as one step: a second thread waits here and then finds the flag cleared. The mutex is
    // recursive, so a thread that already holds it can enter.
    Lock lock(stateMutex());
    // A build that is not allowed looks like success to the caller, since both return
    // GRABNEL_S_OK.
    if (!g_previewBuildAllowed)
        return GRABNEL_S_OK;
    const char *addFailure = overlay
        ? "AddFilter fail (InitializePreviewVideo) in InitializePreviewVideo_RTSP_Simple_GDI\r\n"
        : "AddFilter fail (InitializePreviewVideo) in InitializePreviewVideo_RTSP_Simple\r\n";
    // The typed pointer is kept because the same object serves twice: as the stage g_pSrcFilter
    // and, further down, as the settings interface g_pRTSPSetting.
    auto source = std::make_shared<RtspSourceStage>();
    g_pSrcFilter = source;
    // A null pipeline becomes GRABNEL_E_POINTER and returns below, which is why the next addStage
    // can use g_pGraph unchecked.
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
    // The size and address are handed over before the first connection is made. They come from
    // globals, so those must be filled in before the build is called.
    result = g_pRTSPSetting->setParameters(g_rtspWidth, g_rtspHeight, g_rtspUrl);
    if (result != GRABNEL_S_OK) {
        debugText("QueryInterface->IID_IRTSPSetting Fail!!!");
        return result;
    }

    // Each step assigns and tests in one condition, and the first non-zero result returns at once.
    // The grabber and the video window are therefore set up only on a fully connected chain.
    if ((result = connectStep(
             g_pSrcFilter, g_pSmartTee, "ConnectFiltersEx fail (g_pSrcFilter, g_pSmartTee)\r\n")))
        return result;
    // Output 1 of the tee is the preview side. BreakPinConnection uses the same index, so the two
    // must change together.
    if ((result = connectStep(GetOutPin(g_pSmartTee, 1), g_pWKColorSpaceConverter,
             "ConnectFiltersEx fail (g_pSmartTee, g_pWKColorSpaceConverter)\r\n")))
        return result;
    // Without the overlay the condition stops at its first operand and result keeps the zero of
    // the step before.
    if (overlay
        && (result = connectStep(g_pWKColorSpaceConverter, g_pWKGDIOVERLAY,
                "ConnectFiltersEx fail (g_pMjpegDecompressor, g_pWKGDIOVERLAY)\r\n")))
        return result;

    // Here the overlay is announced by the second argument, 1 or 0, with the form fixed at G. The
    // camera chains pass 0 and express the overlay through the form instead.
    if ((result = InsertSampleGrabber(GrabberForm::G, overlay ? 1 : 0))) {
        debugText("InitializeGrabber_RTSP_Simple fail (InitializePreviewVideo)\r\n");
        return result;
    }

    if (overlay)
        setUpOverlay();
    finishBuild(owner, WindowMessages::FailuresAndForeground);
    return GRABNEL_S_OK;
}

// How the camera chains choose their decompressor.
enum class DecoderRule { ByName, Mjpeg, BySubtype };
// The connections of a chain (step D).
enum class Chain { DecThenTee, TeeThenDec, TeeThenDecOverlay, Server, ServerOverlay };
// WhenGrabberKind0 is settled for each call by the grabberKind argument, and that same argument
// also decides the grabber form in step E.
enum class Converter { None, Always, WhenGrabberKind0 };

// One camera export: its texts and choices.
struct ChainRow
{
    const char *sourceText; // of the AddFilter failure; null: the source is in the pipeline
    const char *formatText; // of the FindInterface failure; null: no format step
    bool formatCodeWritten; // a SetFormat failure also writes its code
    // BySubtype relies on the format step: in a row whose formatText is null it would leave the
    // choice at the AVI decompressor.
    DecoderRule rule;
    // Only TeeThenDecOverlay and ServerOverlay connect the overlay in step D.
    Chain chain;
    Converter converter;
    GrabberForm grabber;
    // Replaced by kUvcSimpleFail when a WhenGrabberKind0 row runs with a non-zero kind.
    const char *grabberText;
    // Controls only the call of setUpOverlay. Whether the overlay must be present follows from the
    // grabber form, and whether step D connects it follows from the chain, so the three choices
    // have to agree within a row.
    bool overlay;
    WindowMessages window;
};

const char kGrabberFail[] = "InitializeGrabber fail (InitializePreviewVideo)\r\n";
const char kUvcSimpleFail[] = "InitializeGrabber_UVC_Simple fail (InitializePreviewVideo)\r\n";
const char kUvcSimpleGdiFail[]
    = "InitializeGrabber_UVC_Simple_GDI fail (InitializePreviewVideo)\r\n";

// The camera name whose chain takes the MJPEG decompressor by the name rule.
const char kMjpegByName[] = "Dorozo Diridudez A1";

// Step C: the capability and rate asked for set on the camera (failures only written); true
// when the capability is coded as MJPEG.
bool setStreamFormat(const ChainRow &row, int capabilityIndex, int framesPerSecond)
{
    // Null without g_pCapture, or when the source cannot have its format set. The false returned
    // then means "not MJPEG", so a BySubtype row goes on with the AVI decompressor rather than
    // failing.
    auto config = g_pCapture ? std::dynamic_pointer_cast<IStreamConfig>(g_pSrcFilter) : nullptr;
    g_pConfig = config;
    if (!config) {
        debugText(
            (std::string("IID_IAMStreamConfig->FindInterface fail -- ") + row.formatText).c_str());
        return false;
    }
    std::vector<StreamCapability> list;
    if (config->capabilities(list) != GRABNEL_S_OK) {
        debugText("g_pConfig->GetNumberOfCapabilities fail");
        return false;
    }
    bool readFailed = false;
    // An index outside the list falls back to capability 0 and sets readFailed; with 6 entries,
    // index 9 gives entry 0. Only an empty list yields no value. Each call overwrites readFailed,
    // so it describes the latest lookup.
    const auto capability = [&](int index) -> std::optional<StreamCapability> {
        if (index >= 0 && size_t(index) < list.size()) {
            readFailed = false;
            return list[size_t(index)];
        }
        debugText("g_pConfig->GetStreamCaps fail");
        readFailed = true;
        if (list.empty())
            return std::nullopt;
        return list.front();
    };
    // Without even capability 0 there is no format to set; the camera keeps its own.
    std::optional<StreamCapability> chosen = capability(capabilityIndex);
    if (!chosen)
        return false;
    const auto subtypeText = [](const StreamCapability &format) {
        // The code is unpacked lowest byte first, with a fifth byte left as terminator: 0x47504A4D
        // gives 4D 4A 50 47, which reads "MJPG". A zero byte ends the text early.
        char text[5] = {};
        for (int i = 0; i < 4; ++i)
            text[i] = char((format.pixelFormat >> (8 * i)) & 0xFF);
        return std::string(text);
    };
    // An entry without a size is replaced by the one at twice the index: 3 becomes 6, and 0 stays
    // 0. A doubled index past the end falls back to capability 0 like any other, and the
    // replacement is not tested for a size again.
    if (chosen->width == 0 || chosen->height == 0) {
        chosen = capability(2 * capabilityIndex);
        if (!chosen)
            return false;
        char text[96];
        // The height may be negative, so its absolute value is printed.
        std::snprintf(text, sizeof text, "New Format :: %s,%dx%d", subtypeText(*chosen).c_str(),
            chosen->width, std::abs(chosen->height));
        debugText(text);
    }
    // 100 keeps the capability's own interval; so does a rate that has none.
    if (framesPerSecond != 100 && framesPerSecond > 0) {
        // The interval counts units of 100 ns, 10000000 to the second, and the division drops the
        // remainder: 25 frames give 400000, 30 give 333333.
        chosen->interval100ns = 10000000 / framesPerSecond;
        // The new interval is kept either way; the text only records that the last lookup had to
        // fall back to capability 0.
        if (readFailed)
            debugText("pdvi->AvgTimePerFrame fail");
    }
    const int32_t set = config->setFormat(*chosen);
    if (set != GRABNEL_S_OK) {
        debugText("g_pConfig->SetFormat fail");
        if (row.formatCodeWritten) {
            char code[32];
            // The cast to unsigned prints a negative status as its eight hex digits, so
            // kNotInPipeline would read 0x8004025F.
            std::snprintf(code, sizeof code, "hr = 0x%.8X", unsigned(set));
            debugText(code);
        }
    }
    // Judged on the chosen capability, after any fallback or doubling, and without regard to
    // letter case.
    return strncasecmp(subtypeText(*chosen).c_str(), "MJPG", 4) == 0;
}

// Compares object identity, so anything other than the current g_pMjpegDecompressor is named as
// the AVI one.
const char *decoderName(const std::shared_ptr<IGraphStage> &decoder)
{
    return decoder == g_pMjpegDecompressor ? "g_pMjpegDecompressor" : "g_pAVIDecompressor";
}

// Callers pass c_str() of the returned temporary straight into connectStep. The string lives until
// that call has ended, so the pointer must not be kept any longer.
std::string connectText(const char *from, const char *to)
{
    return std::string("ConnectFiltersEx fail (") + from + ", " + to + ")\r\n";
}

// The RTSP sender's branch from the Infinite Pin Tee's first output.
int32_t connectServerBranch(bool mjpeg)
{
    // The sender has decompressors of its own, because the preview branch uses the other pair on
    // the tee's second output. The same mjpeg flag picks both, as both branches carry the same
    // camera stream.
    const auto rtspDecoder = mjpeg ? g_pRTSPMjpegDecompressor : g_pRTSPAVIDecompressor;
    int32_t result = connectStep(GetOutPin(g_pInfiniteTee, 0), rtspDecoder,
        connectText("pRTSPPin", mjpeg ? "g_pRTSPMjpegDecompressor" : "g_pRTSPAVIDecompressor")
            .c_str());
    if (result)
        return result;
    auto converter = std::make_shared<ConverterStage>();
    converter->setInsertable(false);
    g_pWKColorSpaceConverter = converter;
    // A failed add is only written here, but it still ends the branch: the converter is then not
    // in the pipeline and the next connectStep returns kNotInPipeline.
    if (!g_pGraph || g_pGraph->addStage(converter, "WK Color Space Converter_RTSP"))
        debugText("AddFilter WK Color Space Converter Fail!!!");
    if ((result = connectStep(rtspDecoder, g_pWKColorSpaceConverter,
             "ConnectFiltersEx fail (g_pRTSPMjpegDecompressor, g_pWKColorSpaceConverter)\r\n")))
        return result;
    return connectStep(g_pWKColorSpaceConverter, g_pRTSPServer,
        "ConnectFiltersEx fail (g_pWKColorSpaceConverter, g_pRTSPServer)\r\n");
}

int32_t buildCameraChain(
    const ChainRow &row, int capabilityIndex, int framesPerSecond, char grabberKind, void *owner)
{
    Lock lock(stateMutex());
    if (!g_previewBuildAllowed)
        return GRABNEL_S_OK;

    // B: the camera.
    if (row.sourceText) {
        // The device list has to exist before it is searched.
        CaptureDeviceList::ensureBuilt();
        std::shared_ptr<IGraphStage> source;
        const int32_t found = CaptureDeviceList::findCaptureSource(&source);
        // Only negative codes count as failure here. A non-negative code with no source is caught
        // below, where a null source becomes GRABNEL_E_POINTER.
        if (found < 0) {
            debugText("DetectCaptureDevice fail (InitializePreviewVideo)\r\n");
            return found;
        }
        g_pSrcFilter = source;
        const int32_t added = g_pGraph && source
            ? g_pGraph->addStage(source, "Video Capture Sources")
            : GRABNEL_E_POINTER;
        if (added != GRABNEL_S_OK) {
            debugText((std::string("AddFilter fail (InitializePreviewVideo) in ") + row.sourceText
                + "\r\n")
                          .c_str());
            return added;
        }
    }

    // C: the stream format, and with it the decompressor.
    bool mjpeg = false;
    // Runs before any connection, since its answer can decide which decompressor step D connects.
    if (row.formatText)
        mjpeg = setStreamFormat(row, capabilityIndex, framesPerSecond);
    // The Mjpeg and ByName rules overwrite the format step's answer; BySubtype keeps it. ByName
    // needs an exact match of the whole device name, letter case included.
    if (row.rule == DecoderRule::Mjpeg)
        mjpeg = true;
    else if (row.rule == DecoderRule::ByName)
        mjpeg = std::strcmp(g_selectedDeviceName, kMjpegByName) == 0;
    const std::shared_ptr<IGraphStage> decoder = mjpeg ? g_pMjpegDecompressor : g_pAVIDecompressor;
    const char *dec = decoderName(decoder);

    // D: the chain.
    int32_t result = GRABNEL_S_OK;
    switch (row.chain) {
    case Chain::DecThenTee:
        // The picture is decompressed before the tee, so both outputs of the tee carry
        // decompressed frames. Step D ends at the tee in this chain.
        if ((result = connectStep(g_pSrcFilter, decoder, connectText("g_pSrcFilter", dec).c_str())))
            return result;
        if ((result = connectStep(decoder, g_pSmartTee, connectText(dec, "g_pSmartTee").c_str())))
            return result;
        break;
    case Chain::TeeThenDec:
    case Chain::TeeThenDecOverlay:
        // The tee splits the stream as the camera delivers it, and only its preview output, index
        // 1, goes through the decompressor.
        if ((result = connectStep(g_pSrcFilter, g_pSmartTee,
                 "ConnectFiltersEx fail (g_pSrcFilter, g_pSmartTee)\r\n")))
            return result;
        if ((result = connectStep(
                 GetOutPin(g_pSmartTee, 1), decoder, connectText("g_pSmartTee", dec).c_str())))
            return result;
        break;
    case Chain::Server:
    case Chain::ServerOverlay:
        if ((result = connectStep(g_pSrcFilter, g_pInfiniteTee,
                 "ConnectFiltersEx fail (g_pSrcFilter, g_pInfiniteTee)\r\n")))
            return result;
        // The sender's branch takes output 0 and comes first; if it fails, the build returns
        // before the preview on output 1 is connected.
        if ((result = connectServerBranch(mjpeg)))
            return result;
        if ((result = connectStep(
                 GetOutPin(g_pInfiniteTee, 1), decoder, connectText("g_pSmartTee", dec).c_str())))
            return result;
        break;
    }
    // Chains that use the overlay without being named here are only checked for its presence in
    // step E.
    if ((row.chain == Chain::TeeThenDecOverlay || row.chain == Chain::ServerOverlay)
        && (result
            = connectStep(decoder, g_pWKGDIOVERLAY, connectText(dec, "g_pWKGDIOVERLAY").c_str())))
        return result;
    // The kind is compared with the number 0, not the character: a caller passing '0' sends 48 and
    // gets no converter.
    if (row.converter == Converter::Always
        || (row.converter == Converter::WhenGrabberKind0 && grabberKind == 0)) {
        // The converter is only added to the pipeline, not connected in this function, and a
        // failure to add it does not stop the build.
        auto converter = std::make_shared<ConverterStage>();
        converter->setInsertable(false);
        g_pCSC = converter;
        if (!g_pGraph || g_pGraph->addStage(converter, "WK Color Space Converter"))
            debugText("AddFilter WK Color Space Converter Fail!!!");
    }

    // E: the still grabber; a chain with the overlay needs the overlay in the pipeline.
    GrabberForm form = row.grabber;
    const char *grabberText = row.grabberText;
    // For the Advance export, kind 0 keeps form C and has the converter from above, while kind 1
    // switches to form F, without that converter and with the matching failure text.
    if (row.converter == Converter::WhenGrabberKind0 && grabberKind != 0) {
        form = GrabberForm::F;
        grabberText = kUvcSimpleFail;
    }
    // These are the forms that the rows below pair with overlay set to true; a new form that draws
    // through the overlay has to be listed here too.
    const bool formUsesOverlay
        = form == GrabberForm::A || form == GrabberForm::D || form == GrabberForm::E;
    // When the overlay is needed but absent, InsertSampleGrabber is not called and the build fails
    // with kNotInPipeline.
    result = formUsesOverlay && !inPipeline(g_pWKGDIOVERLAY)
        ? kNotInPipeline
        : InsertSampleGrabber(form, 0, decoder);
    if (result) {
        debugText(grabberText);
        return result;
    }

    // F: the overlay's key colour and surface.
    if (row.overlay)
        setUpOverlay();
    finishBuild(owner, row.window);
    return GRABNEL_S_OK;
}

// The rows are filled by position, so a field added to or moved within ChainRow has to be matched
// in every row.
const ChainRow kPreview { "InitializePreviewVideo", nullptr, false, DecoderRule::ByName,
    Chain::DecThenTee, Converter::None, GrabberForm::B, kGrabberFail, false,
    WindowMessages::Failures };
const ChainRow kPreviewSimple { "InitializePreviewVideo_Simple", nullptr, false,
    DecoderRule::ByName, Chain::TeeThenDec, Converter::Always, GrabberForm::C, kGrabberFail, false,
    WindowMessages::None };
const ChainRow kMjpg { "InitializePreviewVideo_MJPG", nullptr, false, DecoderRule::Mjpeg,
    Chain::DecThenTee, Converter::None, GrabberForm::B, kGrabberFail, false,
    WindowMessages::Failures };
// Differs from kMjpg in its source text, the grabber form and the overlay flag; the connections of
// step D are the same.
const ChainRow kMjpgGdi { "InitializePreviewVideo_MJPG_GDI", nullptr, false, DecoderRule::Mjpeg,
    Chain::DecThenTee, Converter::None, GrabberForm::A, kGrabberFail, true,
    WindowMessages::Failures };
const ChainRow kMjpgSimple { "InitializePreviewVideo_MJPG_Simple", nullptr, false,
    DecoderRule::Mjpeg, Chain::TeeThenDec, Converter::Always, GrabberForm::C, kGrabberFail, false,
    WindowMessages::None };
const ChainRow kMjpgSimpleGdi { "InitializePreviewVideo_MJPG_Simple_GDI", nullptr, false,
    DecoderRule::Mjpeg, Chain::TeeThenDec, Converter::Always, GrabberForm::D, kGrabberFail, true,
    WindowMessages::None };
const ChainRow kFormat { "InitializePreviewVideo_SetStreamFormat",
    "InitializePreviewVideo_SetStreamFormat", false, DecoderRule::BySubtype, Chain::DecThenTee,
    Converter::None, GrabberForm::B, kGrabberFail, false, WindowMessages::Failures };
const ChainRow kFormatGdi { "InitializePreviewVideo_SetStreamFormat",
    "InitializePreviewVideo_SetStreamFormat", false, DecoderRule::BySubtype, Chain::DecThenTee,
    Converter::None, GrabberForm::A, kGrabberFail, true, WindowMessages::Failures };
// A non-null first text also switches on the camera search in step B, so it is more than a
// message: setting it to null would skip adding the source.
const ChainRow kFormatSimple { "GetDirectXObject", "InitializePreviewVideo_SetStreamFormat_Simple",
    true, DecoderRule::BySubtype, Chain::TeeThenDec, Converter::None, GrabberForm::F,
    kUvcSimpleFail, false, WindowMessages::None };
const ChainRow kFormatSimpleGdi { "GetDirectXObject",
    "InitializePreviewVideo_SetStreamFormat_Simple_GDI", true, DecoderRule::BySubtype,
    Chain::TeeThenDecOverlay, Converter::None, GrabberForm::E, kUvcSimpleGdiFail, true,
    WindowMessages::None };
// With no source text, g_pSrcFilter must already be in the pipeline; otherwise the first
// connection returns kNotInPipeline.
const ChainRow kFormatAdvance { nullptr, "InitializePreviewVideo_SetStreamFormat_Advance", false,
    DecoderRule::BySubtype, Chain::TeeThenDec, Converter::WhenGrabberKind0, GrabberForm::C,
    "InitializeGrabber_Simple fail (InitializePreviewVideo)\r\n", false, WindowMessages::None };
// Shares its source, format and grabber texts with kFormatSimple, so those messages alone do not
// tell which export failed.
const ChainRow kServerSimple { "GetDirectXObject", "InitializePreviewVideo_SetStreamFormat_Simple",
    true, DecoderRule::BySubtype, Chain::Server, Converter::Always, GrabberForm::F, kUvcSimpleFail,
    false, WindowMessages::None };
const ChainRow kServerSimpleGdi { "GetDirectXObject",
    "InitializePreviewVideo_SetStreamFormat_Simple_GDI", true, DecoderRule::BySubtype,
    Chain::ServerOverlay, Converter::Always, GrabberForm::E, kUvcSimpleGdiFail, true,
    WindowMessages::None };
const ChainRow kServerMjpgSimple { "InitializePreviewVideo_MJPG_Simple", nullptr, false,
    DecoderRule::Mjpeg, Chain::Server, Converter::Always, GrabberForm::C, kGrabberFail, false,
    WindowMessages::None };
// Uses the plain Server chain, so step D does not connect the overlay; form D makes step E insist
// that it is in the pipeline.
const ChainRow kServerMjpgSimpleGdi { "InitializePreviewVideo_RTSPServer_MJPG_Simple_GDI", nullptr,
    false, DecoderRule::Mjpeg, Chain::Server, Converter::Always, GrabberForm::D, kGrabberFail, true,
    WindowMessages::None };

// The pins BreakPinConnection takes apart: the stage's first input and its first output (the
// tee's preview output); a missing pin stays null, which the pipeline refuses.
int32_t disconnectPin(const std::shared_ptr<IGraphPin> &pin)
{
    // A null pin and one that is not a PipelinePin both end as GRABNEL_E_POINTER.
    auto own = std::dynamic_pointer_cast<PipelinePin>(pin);
    if (!own)
        return GRABNEL_E_POINTER;
    auto peer = own->peer();
    if (!peer)
        return GRABNEL_S_FALSE; // nothing to take apart
    own->setPeer(nullptr);
    return GRABNEL_S_OK;
}

} // namespace

extern "C" {

// The first pointer is ignored. The values 0, 100 and 0 have no effect: kPreview has no format
// step, and its converter rule does not look at the grabber kind.
int32_t InitializePreviewVideo(void *, void *owner)
{
    return buildCameraChain(kPreview, 0, 100, 0, owner);
}

int32_t InitializePreviewVideo_Simple(void *, void *owner)
{
    return buildCameraChain(kPreviewSimple, 0, 100, 0, owner);
}

int32_t InitializePreviewVideo_MJPG(void *, void *owner)
{
    return buildCameraChain(kMjpg, 0, 100, 0, owner);
}

int32_t InitializePreviewVideo_MJPG_GDI(void *, void *owner)
{
    return buildCameraChain(kMjpgGdi, 0, 100, 0, owner);
}

int32_t InitializePreviewVideo_MJPG_Simple(void *, void *owner)
{
    return buildCameraChain(kMjpgSimple, 0, 100, 0, owner);
}

int32_t InitializePreviewVideo_MJPG_Simple_GDI(void *, void *owner)
{
    return buildCameraChain(kMjpgSimpleGdi, 0, 100, 0, owner);
}

// An index outside the camera's list falls back to capability 0, and 100 frames keep the
// capability's own interval. For example, 2 and 15 choose entry 2 with an interval of 666666.
int32_t InitializePreviewVideo_SetStreamFormat(
    int capabilityIndex, int framesPerSecond, void *, void *owner)
{
    return buildCameraChain(kFormat, capabilityIndex, framesPerSecond, 0, owner);
}

int32_t InitializePreviewVideo_SetStreamFormat_GDI(
    int capabilityIndex, int framesPerSecond, void *, void *owner)
{
    return buildCameraChain(kFormatGdi, capabilityIndex, framesPerSecond, 0, owner);
}

int32_t InitializePreviewVideo_SetStreamFormat_Simple(
    int capabilityIndex, int framesPerSecond, void *, void *owner)
{
    return buildCameraChain(kFormatSimple, capabilityIndex, framesPerSecond, 0, owner);
}

int32_t InitializePreviewVideo_SetStreamFormat_Simple_GDI(
    int capabilityIndex, int framesPerSecond, void *, void *owner)
{
    return buildCameraChain(kFormatSimpleGdi, capabilityIndex, framesPerSecond, 0, owner);
}

int32_t InitializePreviewVideo_SetStreamFormat_Advance(
    int capabilityIndex, int framesPerSecond, char grabberKind, void *, void *owner)
{
    // Written before the lock and the flag test, so it appears even for a call that builds
    // nothing.
    debugText("Enter InitializePreviewVideo_SetStreamFormat_Advance !!!");
    return buildCameraChain(kFormatAdvance, capabilityIndex, framesPerSecond, grabberKind, owner);
}

// The sender is part of the chain: if g_pRTSPServer or the sender's decompressor cannot be
// connected, the call fails and there is no preview either.
int32_t InitializePreviewVideo_RTSPServer_Simple(
    int capabilityIndex, int framesPerSecond, void *, void *owner)
{
    return buildCameraChain(kServerSimple, capabilityIndex, framesPerSecond, 0, owner);
}

int32_t InitializePreviewVideo_RTSPServer_Simple_GDI(
    int capabilityIndex, int framesPerSecond, void *, void *owner)
{
    return buildCameraChain(kServerSimpleGdi, capabilityIndex, framesPerSecond, 0, owner);
}

// Both integers are ignored, because the row has no format step: the camera keeps its current
// format and the MJPEG decompressor is used regardless.
int32_t InitializePreviewVideo_RTSPServer_MJPG_Simple(int, int, void *, void *owner)
{
    return buildCameraChain(kServerMjpgSimple, 0, 100, 0, owner);
}

int32_t InitializePreviewVideo_RTSPServer_MJPG_Simple_GDI(int, int, void *, void *owner)
{
    return buildCameraChain(kServerMjpgSimpleGdi, 0, 100, 0, owner);
}

// Takes links apart but leaves the stages in the pipeline and does not touch
// g_previewBuildAllowed, so calling it does not by itself permit a new build.
int32_t BreakPinConnection(void)
{
    Lock lock(stateMutex());
    struct Step
    {
        // A reference to the global itself, not a copy, so the lock must be held for as long as
        // the steps are used.
        const std::shared_ptr<IGraphStage> &stage;
        int outputIndex; // -1: the stage has no output to take apart
        const char *text;
    };
    const Step steps[] = {
        { g_pSrcFilter, 0, "g_pSrcFilter g_pGraph->Disconnect fail !!" },
        { g_pSmartTee, 1, "g_pSmartTee g_pGraph->Disconnect fail !!" },
        { g_pMjpegDecompressor, 0, "g_pMjpegDecompressor g_pGraph->Disconnect fail !!" },
        { g_pAVIDecompressor, 0, "g_pAVIDecompressor g_pGraph->Disconnect fail !!" },
        { g_pVMR, -1, "g_pVMR g_pGraph->Disconnect fail !!" },
        { g_pWKGDIOVERLAY, 0, "g_pWKGDIOVERLAY g_pGraph->Disconnect fail !!" },
    };
    int32_t result = GRABNEL_S_OK;
    for (const Step &step : steps) {
        // Only stages of the pipeline; the overlay of a renderer without it is not there.
        if (!inPipeline(step.stage))
            continue;
        std::vector<std::shared_ptr<IGraphPin>> pins { GetInPin(step.stage, 0) };
        if (step.outputIndex >= 0)
            pins.push_back(GetOutPin(step.stage, step.outputIndex));
        for (const auto &pin : pins) {
            result = disconnectPin(pin);
            // A pin without a peer gives GRABNEL_S_FALSE, which is not negative and so is not
            // written; this is normal for stages that the last chain did not use.
            if (result < 0)
                debugText(step.text);
        }
    }
    return result;
}

// Both integers and the first pointer are ignored; the picture size and the address come from the
// g_rtsp globals.
int32_t InitializePreviewVideo_RTSP(int, int, void *, void *owner)
{
    return buildRtspClient(false, owner);
}

// Builds the same chain as InitializePreviewVideo_RTSP, with the same messages.
int32_t InitializePreviewVideo_RTSP_Simple(int, int, void *, void *owner)
{
    return buildRtspClient(false, owner);
}

// Needs the overlay stage in the pipeline; without it the build stops with kNotInPipeline once the
// converter has been connected.
int32_t InitializePreviewVideo_RTSP_Simple_GDI(int, int, void *, void *owner)
{
    return buildRtspClient(true, owner);
}

} // extern "C"

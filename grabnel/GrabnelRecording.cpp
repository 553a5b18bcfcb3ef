// AVI recording: the recording branch on the tee's capture output (optional video compressor,
// the AVI multiplexer and file, optional microphone with its GSM compressor), the stream-control
// times that hold its streams back, and the compressor's settings dialog.

#include "AudioSourceStage.h"
#include "AviMuxStage.h"
#include "CodecOptionsDialog.h"
#include "EncoderStage.h"
#include "GrabnelCategories.h"
#include "GrabnelGlobals.h"
#include "GraphHelpers.h"
#include "PipelineGraph.h"
#include "PipelinePin.h"
#include "platform/Log.h"

#include <QString>
#include <QWidget>
#include <cwchar>
#include <optional>

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

const char kStreamControlFail[] = "pInPin1 QueryInterface IID_IAMStreamControl fail !!! \n";
const char kStartAtFail[] = "g_pAMStreamControl->StartAt fail !!! \n";

// A file name holds at most this many characters.
constexpr size_t kMaxFileNameChars = 255;
// Stream times of 100 ns.
constexpr int64_t kHoldBack = INT64_MAX;
constexpr int64_t kSecond = 10000000;

enum class Variant { Plain, Uvc, Kv110 };

// What a start changed in the pipeline, so that the release puts it back as it was: while the
// branch is being built, the pipeline as it stood before; once built, what was added (beyond
// the branch's own stages, the decoders and converters a connection put in between and its
// connections to free stages it borrowed).
std::optional<PipelineGraph::Layout> g_layoutBeforeBranch;
PipelineGraph::Additions g_branchAdditions;

void noteBranchBuilt()
{
    auto graph = std::dynamic_pointer_cast<PipelineGraph>(g_pGraph);
    if (g_layoutBeforeBranch && graph)
        g_branchAdditions = graph->additionsSince(*g_layoutBeforeBranch);
    g_layoutBeforeBranch.reset();
}

// When the sound of a recording starts, by the variant and its delay kind.
int64_t audioStartTime(Variant variant, int kind)
{
    if (variant == Variant::Uvc) {
        switch (kind) {
        case 1:
            return 12 * kSecond;
        case 2:
            return 16 * kSecond;
        case 3:
            return 19 * kSecond;
        case 4:
            return 23 * kSecond;
        case 5:
            return 31 * kSecond;
        default:
            return 10 * kSecond;
        }
    }
    switch (kind) {
    case 1:
        return 18 * kSecond;
    case 2:
        return 27 * kSecond;
    default:
        return 12 * kSecond;
    }
}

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

// A step of the branch that failed: its text written, the branch taken out again.
int32_t failBranch(const char *text, int32_t code)
{
    if (text)
        debugText(text);
    releaseRecordingBranch();
    return code;
}

int32_t connectOrFail(const std::shared_ptr<IGraphStage> &from,
    const std::shared_ptr<IGraphStage> &to, const char *text)
{
    const int32_t result = ConnectFilters(g_pGraph, from, to);
    return result == GRABNEL_S_OK ? result : failBranch(text, result);
}

// The stream-control times of the _UVC and _KV110 starts; failures leave the branch in place.
int32_t setStreamTimes(Variant variant, bool withAudio, int audioDelayKind)
{
    if (withAudio) {
        g_pAMStreamControl
            = std::dynamic_pointer_cast<IStreamControl>(g_pAviMux->pin(PinDirection::Input, 1));
        if (!g_pAMStreamControl) {
            debugText(kStreamControlFail);
            return GRABNEL_E_NOINTERFACE;
        }
        const int64_t audioStart = audioStartTime(variant, audioDelayKind);
        if (const int32_t started = g_pAMStreamControl->startAt(&audioStart)) {
            debugText(kStartAtFail);
            return started;
        }
    }
    g_pAMStreamControl = std::dynamic_pointer_cast<IStreamControl>(
        g_pSmartTee ? g_pSmartTee->pin(PinDirection::Output, 0) : nullptr);
    if (!g_pAMStreamControl) {
        debugText("pOutPin0 QueryInterface IID_IAMStreamControl fail !!! \n");
        return GRABNEL_E_NOINTERFACE;
    }
    if (variant == Variant::Uvc) {
        if (const int32_t started = g_pAMStreamControl->startAt(&kHoldBack)) {
            debugText(kStartAtFail);
            return started;
        }
        const int64_t stop = kSecond;
        if (const int32_t stopped = g_pAMStreamControl->stopAt(&stop, false)) {
            debugText("g_pAMStreamControl->StopAt fail !!! \n");
            return stopped;
        }
        return GRABNEL_S_OK;
    }
    const int64_t videoStart = 12 * kSecond;
    if (const int32_t started = g_pAMStreamControl->startAt(&videoStart)) {
        debugText(kStartAtFail);
        return started;
    }
    return GRABNEL_S_OK;
}

int32_t startCapture(Variant variant, const wchar_t *fileName, const char *videoCodecName,
    const char *audioSourceName, int audioDelayKind)
{
    Lock lock(stateMutex());
    if (!fileName)
        return GRABNEL_E_POINTER;
    // A longer name would not fit the library's copy: refused rather than cut into another name.
    if (std::wcslen(fileName) > kMaxFileNameChars) {
        debugText("***** SetOutputFileName fail! *****\n");
        qCWarning(kxGrabnel, "Recording refused: the file name has more than %zu characters",
            kMaxFileNameChars);
        return GRABNEL_E_INVALIDARG;
    }
    const std::string path = QString::fromWCharArray(fileName).toStdString();
    // One recording at a time: a second file over the same branch would take its pictures.
    if (g_pAviMux) {
        debugText("***** SetOutputFileName fail! *****\n");
        qCWarning(
            kxGrabnel, "Recording to %s refused: a recording is already running", path.c_str());
        return GRABNEL_E_WRONG_STATE;
    }
    if (!g_pGraph || !g_pMediaControl) {
        debugText("***** SetOutputFileName fail! *****\n");
        return GRABNEL_E_POINTER;
    }
    // A compressor named but not listed is refused before anything is made: recording the
    // pictures some other way than asked would go unnoticed. An empty name names none.
    const AVCodec *videoCodec = nullptr;
    if (videoCodecName && *videoCodecName
        && !(videoCodec = GrabnelCategories::findVideoCompressor(videoCodecName))) {
        debugText("***** Get Video Codec Filter fail! *****\n");
        qCWarning(kxGrabnel, "Recording to %s refused: no video compressor is named %s",
            path.c_str(), videoCodecName);
        return GRABNEL_E_FAIL;
    }
    // Stages are connected only while the pipeline stands; a running preview goes on at the end.
    int state = 0;
    g_pMediaControl->getState(0, &state);
    if (state != 0)
        g_pMediaControl->stop();
    if (auto graph = std::dynamic_pointer_cast<PipelineGraph>(g_pGraph))
        g_layoutBeforeBranch = graph->layout();

    std::shared_ptr<AviMuxStage> mux;
    int32_t result = AviMuxStage::create(path, &mux);
    if (result == GRABNEL_S_OK)
        result = g_pGraph->addStage(mux, "AVI Mux");
    if (result != GRABNEL_S_OK) {
        debugText("***** SetOutputFileName fail! *****\n");
        g_layoutBeforeBranch.reset();
        return result;
    }
    g_pAviMux = mux;
    g_pFileSink = mux;

    if (videoCodec)
        g_pVideoCodec = std::make_shared<EncoderStage>(videoCodec);
    const std::shared_ptr<IGraphPin> capturePin = GetOutPin(g_pSmartTee, 0);
    if (g_pVideoCodec) {
        if ((result = g_pGraph->addStage(g_pVideoCodec, "Video Codec")))
            return failBranch("***** Add Video Codec Filter fail! *****\n", result);
        if ((result = ConnectFilters(g_pGraph, capturePin, g_pVideoCodec)))
            return failBranch("***** Connect g_pSmartTee <-> g_pVideoCodec fail! *****\n", result);
        if ((result = connectOrFail(g_pVideoCodec, g_pAviMux,
                 "***** Connect g_pVideoCodec <-> g_pAviMux fail! *****\n")))
            return result;
    } else if ((result = ConnectFilters(g_pGraph, capturePin, g_pAviMux))) {
        return failBranch("***** Connect g_pSmartTee <-> g_pAviMux fail! *****\n", result);
    }

    if (audioSourceName) {
        g_pAudioSource = AudioSourceStage::findByName(audioSourceName);
        if (!g_pAudioSource) {
            qCWarning(kxGrabnel, "No microphone named %s", audioSourceName);
            return failBranch(nullptr, GRABNEL_E_FAIL);
        }
        if ((result = g_pGraph->addStage(g_pAudioSource, "Audio Capture Sources")))
            return failBranch(nullptr, result);
        g_pAudioCodec = hooks().makeAudioCompressor ? hooks().makeAudioCompressor() : nullptr;
        if (!g_pAudioCodec)
            debugText("***** Get Audio Codec Filter fail! *****\n");
        if (g_pAudioCodec) {
            if ((result = g_pGraph->addStage(g_pAudioCodec, "Audio Codec")))
                return failBranch("***** Add Audio Codec Filter fail! *****\n", result);
            if ((result = connectOrFail(g_pAudioSource, g_pAudioCodec,
                     "***** Connect g_pAudioSource <-> g_pAudioCodec fail! *****\n")))
                return result;
            if ((result = connectOrFail(g_pAudioCodec, g_pAviMux,
                     "***** Connect g_pAudioCodec <-> g_pAviMux fail! *****\n")))
                return result;
        } else if ((result = connectOrFail(g_pAudioSource, g_pAviMux, nullptr))) {
            return result;
        }
        // The multiplexer is its own configuration.
        g_pConfigAviMux = g_pAviMux;
    }
    noteBranchBuilt();

    if (variant != Variant::Plain) {
        if ((result = setStreamTimes(variant, audioSourceName != nullptr, audioDelayKind)))
            return result;
    }

    result = g_pMediaControl->run();
    if (result != GRABNEL_S_OK)
        result = g_pMediaControl->getState(-1, &state);
    if (result == GRABNEL_S_OK)
        g_runState = 3;
    return result;
}

} // namespace

namespace grabnel {

void releaseRecordingBranch()
{
    // What the compressor still holds reaches the file, and the file gets its index, before the
    // stages leave: every picture that entered the branch is in the file.
    if (auto encoder = std::dynamic_pointer_cast<EncoderStage>(g_pVideoCodec))
        encoder->finish();
    if (auto mux = std::dynamic_pointer_cast<AviMuxStage>(g_pAviMux))
        mux->finish();
    // The mux, the audio compressor, the audio source and the video compressor leave the
    // pipeline in this order.
    if (g_pGraph) {
        for (const auto *stage : { &g_pAviMux, &g_pAudioCodec, &g_pAudioSource, &g_pVideoCodec }) {
            if (*stage)
                g_pGraph->removeStage(*stage);
        }
    }
    // Then what the connections added: the pipeline is as it was before the start.
    noteBranchBuilt();
    if (auto graph = std::dynamic_pointer_cast<PipelineGraph>(g_pGraph))
        graph->takeBack(g_branchAdditions);
    g_branchAdditions = {};
    // The capture output lets everything through again for the next recording.
    if (auto capturePin = std::dynamic_pointer_cast<PipelinePin>(GetOutPin(g_pSmartTee, 0)))
        capturePin->clearGate();
    g_pVideoCodec.reset();
    g_pAviMux.reset();
    g_pFileSink.reset();
    g_pAudioCodec.reset();
    g_pAudioSource.reset();
    g_pConfigAviMux.reset();
}

} // namespace grabnel

extern "C" {

int32_t StartCaptureVideo(
    const wchar_t *fileName, const char *videoCodecName, const char *audioSourceName)
{
    return startCapture(Variant::Plain, fileName, videoCodecName, audioSourceName, 0);
}

int32_t StartCaptureVideo_UVC(const wchar_t *fileName, const char *videoCodecName,
    const char *audioSourceName, int audioDelayKind)
{
    return startCapture(Variant::Uvc, fileName, videoCodecName, audioSourceName, audioDelayKind);
}

int32_t StartCaptureVideo_KV110(const wchar_t *fileName, const char *videoCodecName,
    const char *audioSourceName, int audioDelayKind)
{
    return startCapture(Variant::Kv110, fileName, videoCodecName, audioSourceName, audioDelayKind);
}

int32_t StartRecordVideo(void)
{
    std::function<void(int)> sleep;
    {
        Lock lock(stateMutex());
        // The video first (the tee's capture output), then the sound half a second later (the
        // mux's second input).
        const int32_t video = startPinNow(g_pSmartTee, PinDirection::Output, 0);
        if (video != GRABNEL_S_OK)
            return video;
        sleep = hooks().sleep;
    }
    // Without the lock: the preview and every other export go on meanwhile. A recording stopped
    // in the meantime has no mux left, which the sound's start then reports.
    if (sleep)
        sleep(500);
    Lock lock(stateMutex());
    return startPinNow(g_pAviMux, PinDirection::Input, 1);
}

int32_t StopCaptureVideo(void)
{
    Lock lock(stateMutex());
    releaseRecordingBranch();
    return GRABNEL_S_OK;
}

int32_t ShowCompressCodecConfiguration(void *owner, const char *codecName)
{
    std::vector<std::string> names;
    GrabnelCategories::deviceNames(GrabnelCategories::kVideoCompressor, names);
    if (names.empty())
        return GRABNEL_S_FALSE;
    if (const AVCodec *codec = GrabnelCategories::findVideoCompressor(codecName)) {
        CodecOptionsDialog dialog(static_cast<QWidget *>(owner), codec);
        if (hooks().runDialog)
            hooks().runDialog(dialog);
    }
    return GRABNEL_S_OK;
}

} // extern "C"

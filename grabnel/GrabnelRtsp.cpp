// Image sharing: the RTSP client's address and link state, the sender's run state.

#include "CaptureDeviceList.h"
#include "DecoderStage.h"
#include "GrabnelGlobals.h"
#include "RtspServerStage.h"

#include <cstdio>
#include <cstring>

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

uint32_t bigEndian32(const unsigned char *bytes)
{
    return (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8)
        | uint32_t(bytes[3]);
}

// A text of the record must end within its field; a peer that sends one without its end is not
// read past the field.
bool terminatedWithin(const unsigned char *field, size_t size)
{
    return std::memchr(field, 0, size) != nullptr;
}

// Sets g_pRTSPServerControl to the sender's control; false (logged when a sender lacks it) when
// there is no sender to control. The caller holds the state lock.
bool findServerControl()
{
    if (!g_pRTSPServer)
        return false;
    g_pRTSPServerControl = std::dynamic_pointer_cast<IRtspServerControl>(g_pRTSPServer);
    if (!g_pRTSPServerControl) {
        debugText("g_pRTSPServer->QueryInterface fail !!!");
        return false;
    }
    return true;
}

} // namespace

extern "C" {

int32_t SetRTSPParameter(const void *record)
{
    if (!record)
        return GRABNEL_E_POINTER;
    const auto *bytes = static_cast<const unsigned char *>(record);
    const unsigned char *address = bytes + GRABNEL_SHARING_ADDRESS_OFFSET;
    const unsigned char *path = bytes + GRABNEL_SHARING_PATH_OFFSET;
    if (!terminatedWithin(address, GRABNEL_SHARING_ADDRESS_SIZE)
        || !terminatedWithin(path, GRABNEL_SHARING_PATH_SIZE)) {
        debugText("SetRTSPParameter: address or stream path not terminated within its field; "
                  "record refused");
        return GRABNEL_E_INVALIDARG;
    }
    // The width and height size pictures before any packet: a peer's 65535 x 65535 would ask
    // for gigabytes. Negative ones arrive as values past 2^31, and are refused with them.
    const uint32_t width = bigEndian32(bytes + GRABNEL_SHARING_WIDTH_OFFSET);
    const uint32_t height = bigEndian32(bytes + GRABNEL_SHARING_HEIGHT_OFFSET);
    if (width > GRABNEL_SHARING_MAX_SIDE || height > GRABNEL_SHARING_MAX_SIDE) {
        debugText("SetRTSPParameter: picture size past the largest a record may name; record "
                  "refused");
        return GRABNEL_E_INVALIDARG;
    }
    Lock lock(stateMutex());
    g_rtspWidth = static_cast<int>(width);
    g_rtspHeight = static_cast<int>(height);
    std::snprintf(g_rtspUrl, sizeof g_rtspUrl, "rtsp://%s:%u/%s",
        reinterpret_cast<const char *>(address), bigEndian32(bytes + GRABNEL_SHARING_PORT_OFFSET),
        reinterpret_cast<const char *>(path));
    return GRABNEL_S_OK;
}

int32_t DetVosRTSPLinkState(int *state)
{
    Lock lock(stateMutex());
    // Without a client source there is no link to report; the caller's value stays as it was.
    if (!g_pRTSPSetting)
        return GRABNEL_E_FAIL;
    if (!state)
        return GRABNEL_E_POINTER;
    int linkState = 0;
    g_pRTSPSetting->linkState(&linkState);
    *state = linkState;
    return GRABNEL_S_OK;
}

int32_t DetDxRTSPDecodeThread(int *state)
{
    Lock lock(stateMutex());
    debugText("DirectShow DetVosRTSPLinkState");
    // Without a client source there is no decoder to report, as for the link state.
    if (!g_pRTSPSetting)
        return GRABNEL_E_FAIL;
    if (!state)
        return GRABNEL_E_POINTER;
    int decoding = 0;
    g_pRTSPSetting->decodeThreadState(&decoding);
    *state = decoding;
    char text[40];
    std::snprintf(text, sizeof text, "VosDecodeThread %d", decoding);
    debugText(text);
    return GRABNEL_S_OK;
}

// Exports kept for clients that call them; they have nothing to do.
int32_t AddAudioSource(int)
{
    return GRABNEL_S_OK;
}

int32_t DigitalZoom(int)
{
    return GRABNEL_S_OK;
}

int32_t GetDirectXObject_Audio(int)
{
    return GRABNEL_S_OK;
}

int32_t GetMicVolume_1(int)
{
    return GRABNEL_S_OK;
}

int32_t SetMicVolume_1(int)
{
    return GRABNEL_S_OK;
}

int32_t GetPreviewL3Wnd(int)
{
    return GRABNEL_S_OK;
}

int32_t DetectPowerSaveing(void)
{
    return GRABNEL_S_OK;
}

int32_t TestFilter(void)
{
    return GRABNEL_S_OK;
}

int32_t GetDirectXObjectRTSPServer(void)
{
    Lock lock(stateMutex());
    // The sender chains branch at the Infinite Pin Tee; the Smart Tee stays in the pipeline
    // unused.
    g_pSmartTee.reset();
    // The sender's decompressors serve only its branch; the pipeline does not borrow them.
    const auto add
        = [](const std::shared_ptr<IGraphStage> &stage, const char *name, const char *failure) {
              if (auto own = std::dynamic_pointer_cast<PipelineStage>(stage))
                  own->setInsertable(false);
              if (!g_pGraph || g_pGraph->addStage(stage, name) != GRABNEL_S_OK)
                  debugText(failure);
          };
    g_pInfiniteTee = CaptureDeviceList::makeStageByName("Infinite Pin Tee Filter");
    if (!g_pInfiniteTee)
        debugText("GetFilterComponent Infinite Pin Tee Filter Fail!!!");
    else
        add(g_pInfiniteTee, "Infinite Pin Tee Filter", "AddFilter Infinite Pin Tee Filter Fail!!!");
    g_pRTSPAVIDecompressor = CaptureDeviceList::makeStageByName("AVI Decompressor");
    if (!g_pRTSPAVIDecompressor)
        debugText("GetFilterComponent AVI Decompressor_RTSP Fail!!!");
    else
        add(g_pRTSPAVIDecompressor, "AVI Decompressor_RTSP",
            "AddFilter AVI Decompressor_RTSP Fail!!!");
    g_pRTSPServer = std::make_shared<RtspServerStage>();
    add(g_pRTSPServer, "Vosmar RTSP Server", "AddFilter Vosmar RTSPServer Fail!!!");
    g_pRTSPMjpegDecompressor
        = std::make_shared<DecoderStage>(std::vector<AVCodecID> { AV_CODEC_ID_MJPEG });
    add(g_pRTSPMjpegDecompressor, "WK MJPEGDecompressor_RTSP",
        "AddFilter MJPEGDecompressor_RTSP Fail!!!");
    return GRABNEL_S_OK;
}

int32_t SetRTSPServerParameter(
    int p1, const char *name, int p3, int p4, int p5, int p6, int p7, int p8, int p9)
{
    Lock lock(stateMutex());
    // The name is copied into 128 bytes and cut there, never past them.
    char bounded[128] = {};
    std::snprintf(bounded, sizeof bounded, "%s", name ? name : "");
    if (!findServerControl())
        return GRABNEL_S_OK;
    g_pRTSPServerControl->setParameter1(p9);
    g_pRTSPServerControl->setParameter2(p1);
    g_pRTSPServerControl->setName(bounded);
    g_pRTSPServerControl->setParameter4(p3);
    g_pRTSPServerControl->setParameter5(p4, p5, p6);
    g_pRTSPServerControl->setParameter6(p7);
    g_pRTSPServerControl->setParameter7(p8);
    return GRABNEL_S_OK;
}

int32_t SetRTSPServerState(int state)
{
    Lock lock(stateMutex());
    if (!findServerControl())
        return GRABNEL_S_OK;
    g_pRTSPServerControl->setState(state);
    return GRABNEL_S_OK;
}

} // extern "C"

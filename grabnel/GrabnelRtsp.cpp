// Image sharing: the RTSP client's address and link state, the sender's run state.

#include "GrabnelGlobals.h"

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
    Lock lock(stateMutex());
    g_rtspWidth = static_cast<int>(bigEndian32(bytes + GRABNEL_SHARING_WIDTH_OFFSET));
    g_rtspHeight = static_cast<int>(bigEndian32(bytes + GRABNEL_SHARING_HEIGHT_OFFSET));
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

int32_t SetRTSPServerState(int state)
{
    Lock lock(stateMutex());
    if (!g_pRTSPServer)
        return GRABNEL_S_OK;
    g_pRTSPServerControl = std::dynamic_pointer_cast<IRtspServerControl>(g_pRTSPServer);
    if (!g_pRTSPServerControl) {
        debugText("g_pRTSPServer->QueryInterface fail !!!");
        return GRABNEL_S_OK;
    }
    g_pRTSPServerControl->setState(state);
    return GRABNEL_S_OK;
}

} // extern "C"

// The capture source's stream formats: listing, current format and choice.

#include "GrabnelGlobals.h"
#include "IStreamConfig.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

using namespace grabnel;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Widths the format listing names; any other is listed as "Invalid".
constexpr int kListedWidths[] = { 320, 640, 800, 1024, 1280, 1600, 1920, 2048 };
constexpr size_t kTextSize = 32;

// The stream configuration of the capture source, or null (with its text written) when the
// pipeline or its source is missing.
std::shared_ptr<IStreamConfig> findStreamConfig(const char *caller)
{
    std::shared_ptr<IStreamConfig> config
        = g_pCapture ? std::dynamic_pointer_cast<IStreamConfig>(g_pSrcFilter) : nullptr;
    if (!config)
        debugText((std::string("IID_IAMStreamConfig->FindInterface fail -- ") + caller).c_str());
    return config;
}

// "MJPG,1280x800": the fourcc up to its first zero byte, the width and the height.
std::string resolutionText(const StreamCapability &format)
{
    char fourcc[5] = {};
    for (int i = 0; i < 4; ++i)
        fourcc[i] = char((format.pixelFormat >> (8 * i)) & 0xFF);
    char text[64];
    std::snprintf(text, sizeof text, "%s,%dx%d", fourcc, format.width,
        format.height < 0 ? -format.height : format.height);
    return text;
}

} // namespace

extern "C" {

int32_t SetStreamFormat(int capabilityIndex, int framesPerSecond)
{
    Lock lock(stateMutex());
    auto config = findStreamConfig("SetStreamFormat");
    if (!config)
        return GRABNEL_E_FAIL;
    g_pConfig = config;
    std::vector<StreamCapability> list;
    const int32_t listed = config->capabilities(list);
    if (listed != GRABNEL_S_OK) {
        debugText("g_pConfig->GetNumberOfCapabilities fail");
        return listed;
    }
    if (capabilityIndex < 0 || size_t(capabilityIndex) >= list.size()) {
        debugText("g_pConfig->GetStreamCaps fail");
        return GRABNEL_E_INVALIDARG;
    }
    // 100 keeps the format's own interval; a rate of 0 or below has no interval at all.
    if (framesPerSecond <= 0)
        return GRABNEL_E_INVALIDARG;
    StreamCapability chosen = list[size_t(capabilityIndex)];
    if (framesPerSecond != 100)
        chosen.interval100ns = int64_t(10000000 / framesPerSecond);
    const int32_t result = config->setFormat(chosen);
    if (result != GRABNEL_S_OK)
        debugText("g_pConfig->SetFormat fail");
    return result;
}

int32_t GetCurrentResolutionInfo(int *index)
{
    Lock lock(stateMutex());
    auto config = findStreamConfig("GetCurrentResolutionInfo");
    if (!config)
        return GRABNEL_E_FAIL;
    StreamCapability current;
    const int32_t got = config->currentFormat(current);
    if (got != GRABNEL_S_OK)
        return got;
    std::vector<StreamCapability> list;
    const int32_t listed = config->capabilities(list);
    if (listed != GRABNEL_S_OK) {
        debugText("g_pConfig->GetNumberOfCapabilities fail");
        return listed;
    }
    // The first format of the same text; frame rates are not compared.
    const std::string wanted = resolutionText(current);
    for (size_t i = 0; i < list.size(); ++i) {
        if (resolutionText(list[i]) == wanted) {
            if (index)
                *index = int(i);
            return GRABNEL_S_OK;
        }
    }
    return GRABNEL_S_OK;
}

int32_t GetResolutionInfo(int *count, char *text, int index)
{
    Lock lock(stateMutex());
    auto config = findStreamConfig("GetResolutionInfo");
    if (!config)
        return GRABNEL_E_FAIL;
    std::vector<StreamCapability> list;
    const int32_t listed = config->capabilities(list);
    if (listed != GRABNEL_S_OK) {
        debugText("g_pConfig->GetNumberOfCapabilities fail");
        return listed;
    }
    if (index < 0 || size_t(index) >= list.size())
        return GRABNEL_E_INVALIDARG;
    if (count)
        *count = int(list.size());
    if (text) {
        const StreamCapability &format = list[size_t(index)];
        bool listedWidth = false;
        for (int width : kListedWidths)
            listedWidth = listedWidth || width == format.width;
        const std::string written = listedWidth ? resolutionText(format) : "Invalid";
        std::memset(text, 0, kTextSize);
        std::memcpy(text, written.data(), std::min(written.size(), kTextSize - 1));
    }
    return GRABNEL_S_OK;
}

} // extern "C"

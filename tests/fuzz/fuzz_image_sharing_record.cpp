// The 924-byte image-sharing record a peer sends: its readers (ImageSharingServerInfo), the checks
// it passes before it becomes a stream address (StreamSourceCheck::isHost, isPort, isStreamPath,
// isPortText) and the capture library's SetRTSPParameter, then the RTSP client it sets up. Caps:
// each text field's width, GRABNEL_SHARING_MAX_SIDE for the picture's width and height.
#include "FuzzSupport.h"
#include "Grabnel.h"
#include "GrabnelGlobals.h"
#include "RtspSourceStage.h"
#include "app/StreamSourceCheck.h"
#include "netcam/ImageSharingServerInfo.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using grabnel::g_rtspHeight;
using grabnel::g_rtspUrl;
using grabnel::g_rtspWidth;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A record arrives whole or not at all; a short input is padded with zeros.
    unsigned char raw[ImageSharingServerInfo::kSize] = {};
    std::memcpy(raw, data, std::min(size, sizeof raw));
    ImageSharingServerInfo record;
    std::memcpy(static_cast<void *>(&record), raw, sizeof raw);

    const QByteArray address = record.address();
    const QByteArray path = record.path();
    if (address.size() > ImageSharingServerInfo::kAddressReadSize || path.size() > 32)
        std::abort();
    (void)record.serverName();
    (void)record.cameraGeneration();
    const bool usable = StreamSourceCheck::isHost(address)
        && StreamSourceCheck::isPort(record.rtspPort()) && StreamSourceCheck::isStreamPath(path);
    (void)StreamSourceCheck::isPortText(path);
    (void)usable;

    // The capture library reads the raw bytes, whatever the program's checks said.
    if (SetRTSPParameter(raw) == GRABNEL_S_OK) {
        if (g_rtspWidth < 0 || g_rtspWidth > GRABNEL_SHARING_MAX_SIDE || g_rtspHeight < 0
            || g_rtspHeight > GRABNEL_SHARING_MAX_SIDE)
            std::abort();
        grabnel::RtspSourceStage source;
        if (source.setParameters(g_rtspWidth, g_rtspHeight, g_rtspUrl) == GRABNEL_S_OK) {
            const grabnel::MediaType type = source.outputType(0);
            if (type.width != g_rtspWidth || type.height != g_rtspHeight)
                std::abort();
        }
    }
    return 0;
}

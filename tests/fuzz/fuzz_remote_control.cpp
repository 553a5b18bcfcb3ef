// A remote-control request as the serving copy reads it, and the paired-client setting: the
// message's tag check and readers, RTSPServerCommand::answer (the reply it builds, with and
// without a capture library's ranges), and RTSPServerCommand::pairedClients over the input as
// text. Caps: 72 bytes a message; only dotted IPv4 addresses become paired clients.
#include "FuzzSupport.h"
#include "app/ICaptureLibrary.h"
#include "app/RTSPServerCommand.h"
#include "platform/NetSocket.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Range queries answer from the input itself.
class InputRanges : public ICaptureLibrary
{
public:
    int seed = 0;
    int32_t UninitializePreviewVideo() override { return 0; }
    int32_t ReleaseDirectXObject() override { return 0; }
    void GetFrameRate(int *) override { }
    int32_t DetVosRTSPLinkState(int *) override { return 0; }
    int32_t OnHandleGraphEvent() override { return 0; }
    int32_t SetRTSPParameter(const void *) override { return 0; }
    int32_t GetNativeVideoSize(int *, int *, int *) override { return 0; }
    int32_t CaptureStillImageToFile(void *) override { return 0; }
    int32_t QueryBrightnessRange(int *v, int *min, int *max, int *def) override
    {
        // Any range the camera may report, without overflowing here.
        *v = seed, *min = seed / -2, *max = seed / 2 + seed / 4, *def = 0;
        return seed & 1;
    }
    int32_t QueryFocusRange(int *v, int *min, int *max, int *def, int *flags) override
    {
        *v = seed, *min = 0, *max = seed, *def = 0, *flags = 0;
        return seed & 2;
    }
    int32_t WriteToASIC_TR100(int, int) override { std::abort(); }
    int32_t WriteToASIC_TR300(int, int) override { std::abort(); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The server reads one message of 72 bytes; a shorter one is refused before this.
    RemoteControlMessage message;
    std::memcpy(static_cast<void *>(&message), data, std::min(size, sizeof message));
    const RemoteControlMessage received = message;
    (void)message.hasTag();
    InputRanges capture;
    capture.seed = message.value();
    RemoteControlMessage withoutLibrary = message;
    const bool forwarded = RTSPServerCommand::answer(message, &capture);
    RTSPServerCommand::answer(withoutLibrary, nullptr);
    // The reply changes only the accepted flag and the value fields.
    if (message.accepted != 1 || std::memcmp(message.tag, received.tag, 40 - 4) != 0
        || std::memcmp(message.reserved2, received.reserved2, sizeof message.reserved2) != 0)
        std::abort();
    if (forwarded && message.value() != 1)
        std::abort();

    const QString setting = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    for (const QByteArray &address : RTSPServerCommand::pairedClients(setting)) {
        if (!kx::platform::NetSocket::parseDotted(address, nullptr))
            std::abort();
    }
    return 0;
}

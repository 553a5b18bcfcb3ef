// The recording volume of the camera's microphone on its sound card's mixer.

#include "Grabnel.h"
#include "MicVolume.h"

using grabnel::micVolume;

extern "C" {

int32_t InitializeMicVolume(void *notifyWindow, const char *mixerName)
{
    return micVolume().initialize(notifyWindow, mixerName);
}

int32_t UninitializeMicVolume(void)
{
    return micVolume().uninitialize();
}

int32_t SetMicVolume(int volume)
{
    return micVolume().setVolume(volume);
}

int32_t GetMicVolume(int *volume)
{
    return micVolume().volume(volume);
}

} // extern "C"

#pragma once

#include "ICaptureDeviceSource.h"

#include <string>
#include <vector>

namespace kx::platform {

// The machine's microphones: every capture PCM of every ALSA sound card, opened as
// "hw:CARD=<id>,DEV=<n>". A machine without a sound card has none.
class AlsaDeviceSource : public ICaptureDeviceSource
{
public:
    std::vector<VideoCaptureDevice> videoDevices() override { return {}; }
    std::vector<AudioCaptureDevice> audioDevices() override;

    // The 16-bit sample rates and channel counts (mono, stereo) the PCM accepts; empty when it
    // cannot be opened, for example while another program holds it.
    static std::vector<AudioCapability> readCapabilities(const std::string &pcmName);
    // The names of the machine's playback PCMs, as for the microphones.
    static std::vector<std::string> playbackDeviceNames();
};

} // namespace kx::platform

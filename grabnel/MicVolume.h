#pragma once

#include "platform/IAudioMixer.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace grabnel {

// The recording volume of a camera's microphone on its sound card's mixer. initialize() picks
// the card by name (without regard to case), the first microphone control that records, and
// the volume to work on: the last enabled capture volume of the microphone, else of the card's
// capture destination ("Capture"). Values are in the control's own range, not scaled. Every
// call holds one mutex, so calls from several threads are taken one at a time.
class MicVolume
{
public:
    enum InitResult {
        Ready = 0,
        NoSuchMixer = 1,
        OpenFailed = 2,
        NoMicrophone = 3,
        NoVolumeControl = 4,
        OutOfMemory = 5,
    };

    using MixerFactory = std::function<std::unique_ptr<kx::platform::IAudioMixer>()>;
    explicit MicVolume(MixerFactory makeMixer);
    // The mixers of later initialize() calls (tests).
    void setMixerFactory(MixerFactory makeMixer);

    // notifyWindow is kept with the state; changes of the mixer can be watched through
    // pollDescriptors().
    int initialize(void *notifyWindow, const char *mixerName);
    int uninitialize();
    // 0; 1 before a successful initialize() or when the volume cannot be read; 2 when it
    // cannot be written.
    int setVolume(int volume);
    // 0; 1 before a successful initialize() or when the volume cannot be read.
    int volume(int *volume);

    std::vector<pollfd> pollDescriptors();
    int handleEvents();
    void *notifyWindow();
    // The control worked on ("" before a successful initialize()).
    std::string controlName();

private:
    void clear();

    std::mutex mutex_;
    MixerFactory makeMixer_;
    std::unique_ptr<kx::platform::IAudioMixer> mixer_;
    int card_ = -1;
    bool ready_ = false;
    kx::platform::MixerControl control_;
    std::vector<long> values_; // one per channel of the control (one when joined)
    void *notifyWindow_ = nullptr;
};

// The state of the library's microphone-volume exports, over ALSA unless a test replaced the
// mixer factory.
MicVolume &micVolume();

} // namespace grabnel

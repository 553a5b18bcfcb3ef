/*
 * Declares a mixer object that owns at most one open ALSA mixer at a time.
 */
#pragma once

#include "IAudioMixer.h"

// Declared here so that users of this header do not need the ALSA headers.
struct _snd_mixer;

namespace kx::platform {

// IAudioMixer over ALSA's simple mixer of "hw:N".
class AlsaMixer : public IAudioMixer
{
public:
    AlsaMixer() = default;
    ~AlsaMixer() override;
    // Not copyable, as two copies would close the same handle.
    AlsaMixer(const AlsaMixer &) = delete;
    AlsaMixer &operator=(const AlsaMixer &) = delete;

    std::vector<Card> cards() override;
    bool open(int cardNumber) override;
    void close() override;
    std::vector<MixerControl> controls() override;
    bool readCaptureVolume(
        const std::string &name, unsigned index, std::vector<long> *perChannel) override;
    bool writeCaptureVolume(const std::string &name, unsigned index, long value) override;
    std::vector<pollfd> pollDescriptors() override;
    int handleEvents() override;

private:
    // Owned; null while no card is open.
    _snd_mixer *mixer_ = nullptr;
};

} // namespace kx::platform

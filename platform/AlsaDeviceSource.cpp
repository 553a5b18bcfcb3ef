/*
 * Walks the ALSA cards and their PCMs through each card's control interface and turns them into
 * microphones or playback names. forEachPcm() does the walk for both directions and hands each PCM
 * to a callback. For capture, the callback builds the "hw:" address and passes it to
 * readCapabilities(), which opens the PCM itself. Failures are not reported to the caller: a card
 * that cannot be queried is skipped, and a PCM that cannot be opened has no capabilities.
 */
#include "AlsaDeviceSource.h"

#include "Log.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <memory>

namespace kx::platform {

namespace {

constexpr unsigned kCommonSampleRates[] = { 8000, 11025, 16000, 22050, 32000, 44100, 48000, 96000 };

} // namespace

std::vector<AudioCapability> AlsaDeviceSource::readCapabilities(const std::string &pcmName)
{
    std::vector<AudioCapability> capabilities;
    snd_pcm_t *pcm = nullptr;
    // Non-blocking, so a PCM held by another program fails at once instead of making the
    // enumeration wait for it.
    if (snd_pcm_open(&pcm, pcmName.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK) < 0)
        return capabilities;
    std::unique_ptr<snd_pcm_t, int (*)(snd_pcm_t *)> pcmOwner(pcm, snd_pcm_close);
    snd_pcm_hw_params_t *params = nullptr;
    if (snd_pcm_hw_params_malloc(&params) < 0)
        return capabilities;
    std::unique_ptr<snd_pcm_hw_params_t, void (*)(snd_pcm_hw_params_t *)> paramsOwner(
        params, snd_pcm_hw_params_free);
    // Starts from everything the PCM can do and narrows it to 16-bit little-endian samples, so the
    // rate and channel tests below answer for that format only.
    if (snd_pcm_hw_params_any(pcm, params) < 0
        || snd_pcm_hw_params_set_format(pcm, params, SND_PCM_FORMAT_S16_LE) < 0)
        return capabilities;
    unsigned minChannels = 0;
    unsigned maxChannels = 0;
    if (snd_pcm_hw_params_get_channels_min(params, &minChannels) < 0
        || snd_pcm_hw_params_get_channels_max(params, &maxChannels) < 0)
        return capabilities;
    for (unsigned rate : kCommonSampleRates) {
        // The test leaves params as they are, so one rate does not restrict the next. The last
        // argument, 0, asks for exactly this rate.
        if (snd_pcm_hw_params_test_rate(pcm, params, rate, 0) < 0)
            continue;
        // Limits the PCM's range to mono and stereo: 1 to 8 channels tries 1 and 2, 2 to 8 tries
        // only 2, and a minimum of 4 tries none.
        for (unsigned channels = std::max(1u, minChannels); channels <= std::min(2u, maxChannels);
             ++channels) {
            if (snd_pcm_hw_params_test_channels(pcm, params, channels) == 0)
                capabilities.push_back({ static_cast<int>(rate), static_cast<int>(channels), 16 });
        }
    }
    return capabilities;
}

namespace {

// Calls found(cardId, device, friendly name) for every PCM of the stream's direction.
template <typename Found> void forEachPcm(snd_pcm_stream_t stream, Found found)
{
    snd_ctl_card_info_t *cardInfo = nullptr;
    // This memory is on the stack until the function returns, so it is taken once here and reused,
    // not taken again for each card.
    snd_ctl_card_info_alloca(&cardInfo);
    snd_pcm_info_t *pcmInfo = nullptr;
    snd_pcm_info_alloca(&pcmInfo);
    int card = -1;
    // Starting from -1 gives the first card; ALSA sets the number back to -1 after the last one.
    // The device loop below works the same way.
    while (snd_card_next(&card) == 0 && card >= 0) {
        const std::string controlName = "hw:" + std::to_string(card);
        snd_ctl_t *control = nullptr;
        if (snd_ctl_open(&control, controlName.c_str(), 0) < 0) {
            qCDebug(kxPlatform, "cannot open the ALSA control %s", controlName.c_str());
            continue;
        }
        std::unique_ptr<snd_ctl_t, int (*)(snd_ctl_t *)> controlOwner(control, snd_ctl_close);

        if (snd_ctl_card_info(control, cardInfo) < 0)
            continue;
        const std::string cardId = snd_ctl_card_info_get_id(cardInfo);
        const std::string cardName = snd_ctl_card_info_get_name(cardInfo);

        int device = -1;
        while (snd_ctl_pcm_next_device(control, &device) == 0 && device >= 0) {
            // Device, subdevice and stream are the question; snd_ctl_pcm_info fills in the rest of
            // pcmInfo.
            snd_pcm_info_set_device(pcmInfo, static_cast<unsigned>(device));
            snd_pcm_info_set_subdevice(pcmInfo, 0);
            snd_pcm_info_set_stream(pcmInfo, stream);
            if (snd_ctl_pcm_info(control, pcmInfo) < 0)
                continue; // not of this direction
            const std::string pcmName = snd_pcm_info_get_name(pcmInfo);
            // A PCM "USB Audio" on a card "Webcam" becomes "USB Audio (Webcam)"; an empty or equal
            // name gives just "Webcam".
            found(cardId, device,
                pcmName.empty() || pcmName == cardName ? cardName
                                                       : pcmName + " (" + cardName + ")");
        }
    }
}

} // namespace

std::vector<AudioCaptureDevice> AlsaDeviceSource::audioDevices()
{
    std::vector<AudioCaptureDevice> devices;
    forEachPcm(SND_PCM_STREAM_CAPTURE,
        [&](const std::string &cardId, int device, const std::string &name) {
            AudioCaptureDevice microphone;
            microphone.friendlyName = name;
            microphone.input.format = "alsa";
            // Uses the card's id, as card numbers can change when devices are plugged in another
            // order.
            microphone.input.url = "hw:CARD=" + cardId + ",DEV=" + std::to_string(device);
            // A microphone that is in use is still listed, with an empty capability list.
            microphone.capabilities = readCapabilities(microphone.input.url);
            devices.push_back(std::move(microphone));
        });
    return devices;
}

std::vector<std::string> AlsaDeviceSource::playbackDeviceNames()
{
    std::vector<std::string> names;
    forEachPcm(SND_PCM_STREAM_PLAYBACK,
        [&](const std::string &, int, const std::string &name) { names.push_back(name); });
    return names;
}

} // namespace kx::platform

/*
 * Lists the sound cards and reads, describes and sets the capture volumes of one card's simple
 * mixer. open() loads that mixer into mixer_, and the methods for controls and events work on it
 * until close(); without it they return an empty list, false or -1. Controls are addressed by name
 * and index and looked up again on each call, so callers hold no ALSA pointers. To follow changes,
 * a caller polls the descriptors and then calls handleEvents().
 */
#include "AlsaMixer.h"

#include "Log.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <cstdlib>
#include <string>

namespace kx::platform {

namespace {

snd_mixer_elem_t *findElement(snd_mixer_t *mixer, const std::string &name, unsigned index)
{
    // Covers readCaptureVolume() and writeCaptureVolume(), which do not test mixer_ themselves.
    if (!mixer)
        return nullptr;
    snd_mixer_selem_id_t *id = nullptr;
    snd_mixer_selem_id_alloca(&id);
    snd_mixer_selem_id_set_name(id, name.c_str());
    // Several controls of a card may share a name; the index tells them apart.
    snd_mixer_selem_id_set_index(id, index);
    return snd_mixer_find_selem(mixer, id);
}

std::vector<snd_mixer_selem_channel_id_t> captureChannels(snd_mixer_elem_t *element)
{
    std::vector<snd_mixer_selem_channel_id_t> channels;
    // ALSA gives mono the same number as front left, so this range covers mono controls too.
    for (int channel = SND_MIXER_SCHN_FRONT_LEFT; channel <= SND_MIXER_SCHN_LAST; ++channel) {
        const auto id = static_cast<snd_mixer_selem_channel_id_t>(channel);
        if (snd_mixer_selem_has_capture_channel(element, id))
            channels.push_back(id);
    }
    return channels;
}

} // namespace

AlsaMixer::~AlsaMixer()
{
    close();
}

std::vector<IAudioMixer::Card> AlsaMixer::cards()
{
    std::vector<Card> found;
    int number = -1;
    while (snd_card_next(&number) == 0 && number >= 0) {
        char *name = nullptr;
        if (snd_card_get_name(number, &name) == 0 && name) {
            found.push_back({ number, name });
            // snd_card_get_name allocates the text and leaves freeing it to the caller.
            std::free(name);
        }
    }
    return found;
}

bool AlsaMixer::open(int cardNumber)
{
    // Closes the earlier card first, so after a failed open no mixer is open at all.
    close();
    snd_mixer_t *mixer = nullptr;
    if (snd_mixer_open(&mixer, 0) < 0)
        return false;
    const std::string device = "hw:" + std::to_string(cardNumber);
    const int attached = snd_mixer_attach(mixer, device.c_str());
    // The order matters: the simple element class has to be registered on the attached mixer
    // before loading creates its elements.
    if (attached < 0 || snd_mixer_selem_register(mixer, nullptr, nullptr) < 0
        || snd_mixer_load(mixer) < 0) {
        qCDebug(kxPlatform, "mixer %s: %s", device.c_str(), snd_strerror(attached));
        snd_mixer_close(mixer);
        return false;
    }
    // Stored only after every step has succeeded, so the other methods never see a half-loaded
    // mixer.
    mixer_ = mixer;
    return true;
}

void AlsaMixer::close()
{
    if (mixer_)
        snd_mixer_close(mixer_);
    // Lets close() run again without harm, as when the destructor follows an explicit close.
    mixer_ = nullptr;
}

std::vector<MixerControl> AlsaMixer::controls()
{
    std::vector<MixerControl> found;
    if (!mixer_)
        return found;
    // Every element is listed, also those without capture; for these the volume range is not read.
    for (snd_mixer_elem_t *element = snd_mixer_first_elem(mixer_); element;
         element = snd_mixer_elem_next(element)) {
        MixerControl control;
        control.name = snd_mixer_selem_get_name(element);
        control.index = snd_mixer_selem_get_index(element);
        control.captureVolume = snd_mixer_selem_has_capture_volume(element);
        control.captureSwitch = snd_mixer_selem_has_capture_switch(element);
        control.active = snd_mixer_selem_is_active(element);
        control.joined = snd_mixer_selem_has_capture_volume_joined(element);
        // At least 1, so an element without capture channels also reports one channel.
        control.channels = std::max<int>(1, int(captureChannels(element).size()));
        if (control.captureVolume)
            snd_mixer_selem_get_capture_volume_range(element, &control.minimum, &control.maximum);
        found.push_back(control);
    }
    return found;
}

bool AlsaMixer::readCaptureVolume(
    const std::string &name, unsigned index, std::vector<long> *perChannel)
{
    snd_mixer_elem_t *element = findElement(mixer_, name, index);
    if (!element || !perChannel || !snd_mixer_selem_has_capture_volume(element))
        return false;
    // Cleared only after the checks above. If a channel fails to read, the list keeps the values
    // before it, so use it only when the result is true.
    perChannel->clear();
    for (snd_mixer_selem_channel_id_t channel : captureChannels(element)) {
        long value = 0;
        if (snd_mixer_selem_get_capture_volume(element, channel, &value) < 0)
            return false;
        perChannel->push_back(value);
    }
    return !perChannel->empty();
}

bool AlsaMixer::writeCaptureVolume(const std::string &name, unsigned index, long value)
{
    snd_mixer_elem_t *element = findElement(mixer_, name, index);
    if (!element || !snd_mixer_selem_has_capture_volume(element))
        return false;
    long minimum = 0;
    long maximum = 0;
    snd_mixer_selem_get_capture_volume_range(element, &minimum, &maximum);
    // Sets all channels to the same value, kept within the control's range: with 0 to 31, a
    // request for 40 writes 31.
    return snd_mixer_selem_set_capture_volume_all(element, std::clamp(value, minimum, maximum))
        == 0;
}

std::vector<pollfd> AlsaMixer::pollDescriptors()
{
    std::vector<pollfd> descriptors;
    if (!mixer_)
        return descriptors;
    const int count = snd_mixer_poll_descriptors_count(mixer_);
    if (count <= 0)
        return descriptors;
    descriptors.resize(size_t(count));
    const int filled = snd_mixer_poll_descriptors(mixer_, descriptors.data(), unsigned(count));
    // Keeps only the entries ALSA filled: 1 of 2 leaves one, and a negative error code leaves
    // none.
    descriptors.resize(size_t(std::max(0, filled)));
    return descriptors;
}

int AlsaMixer::handleEvents()
{
    // Call it when the descriptors become readable: it takes in the pending events, without which
    // poll would keep reporting them.
    return mixer_ ? snd_mixer_handle_events(mixer_) : -1;
}

} // namespace kx::platform

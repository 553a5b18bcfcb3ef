/*
 * Sets and reads the capture volume of a microphone through an IAudioMixer made by the factory.
 * initialize() comes first: it drops the earlier state, opens the card and chooses one control,
 * which the volume calls then address by name and index. ready_ turns true only at its end, and
 * the volume and event calls test it before they touch mixer_, so after a failed initialize() they
 * return their failure or empty values.
 */
#include "MicVolume.h"

#include "platform/AlsaMixer.h"

#include <algorithm>
#include <new>
#include <sstream>
#include <strings.h>

using kx::platform::MixerControl;

namespace grabnel {

namespace {

bool sameName(const std::string &a, const char *b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

// "Mic", "Front Mic", "Microphone", ... in any case.
bool isMicrophone(const MixerControl &control)
{
    // Whole words are compared, so "Front Mic" matches and "Mic2" does not.
    std::istringstream words(control.name);
    std::string word;
    while (words >> word) {
        if (sameName(word, "mic") || sameName(word, "microphone"))
            return true;
    }
    return false;
}

bool records(const MixerControl &control)
{
    return control.captureVolume || control.captureSwitch;
}

// The last enabled capture volume among the controls of that name.
const MixerControl *volumeOf(const std::vector<MixerControl> &controls, const std::string &name)
{
    const MixerControl *found = nullptr;
    // There is no early exit, so that a later match replaces an earlier one.
    for (const MixerControl &control : controls) {
        if (sameName(control.name, name.c_str()) && control.captureVolume && control.active)
            found = &control;
    }
    return found;
}

} // namespace

MicVolume::MicVolume(MixerFactory makeMixer)
    : makeMixer_(std::move(makeMixer))
{ }

void MicVolume::setMixerFactory(MixerFactory makeMixer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    makeMixer_ = std::move(makeMixer);
}

MicVolume &micVolume()
{
    static MicVolume state([] { return std::make_unique<kx::platform::AlsaMixer>(); });
    return state;
}

// Takes no lock itself: callers hold mutex_, which is not recursive.
void MicVolume::clear()
{
    if (mixer_)
        mixer_->close();
    mixer_.reset();
    card_ = -1;
    ready_ = false;
    control_ = MixerControl();
    values_.clear();
    notifyWindow_ = nullptr;
}

int MicVolume::initialize(void *notifyWindow, const char *mixerName)
{
    std::lock_guard<std::mutex> lock(mutex_);
    clear();
    mixer_ = makeMixer_ ? makeMixer_() : nullptr;
    if (!mixer_ || !mixerName)
        return NoSuchMixer;
    for (const auto &card : mixer_->cards()) {
        if (sameName(card.name, mixerName)) {
            card_ = card.number;
            break;
        }
    }
    if (card_ < 0)
        return NoSuchMixer;
    if (!mixer_->open(card_))
        return OpenFailed;
    const std::vector<MixerControl> controls = mixer_->controls();
    const MixerControl *microphone = nullptr;
    for (const MixerControl &control : controls) {
        if (isMicrophone(control) && records(control)) {
            microphone = &control;
            break;
        }
    }
    if (!microphone)
        return NoMicrophone;
    // The microphone control may have only a switch, or its volume may be disabled; then the
    // card's "Capture" volume is used.
    const MixerControl *volume = volumeOf(controls, microphone->name);
    if (!volume)
        volume = volumeOf(controls, "Capture");
    if (!volume)
        return NoVolumeControl;
    // Copied because volume points into the local list, which is gone after the return.
    control_ = *volume;
    try {
        // A joined control takes one value; otherwise there is one per channel, and at least one
        // even if channels is 0.
        values_.assign(size_t(control_.joined ? 1 : std::max(1, control_.channels)), 0);
    } catch (const std::bad_alloc &) {
        return OutOfMemory;
    }
    notifyWindow_ = notifyWindow;
    ready_ = true;
    return Ready;
}

int MicVolume::uninitialize()
{
    std::lock_guard<std::mutex> lock(mutex_);
    clear();
    return 0;
}

int MicVolume::setVolume(int volume)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The read serves as a check that the control can be reached; its values are not used for the
    // write.
    if (!ready_ || !mixer_->readCaptureVolume(control_.name, control_.index, &values_))
        return 1;
    // The same value on every channel.
    return mixer_->writeCaptureVolume(control_.name, control_.index, volume) ? 0 : 2;
}

int MicVolume::volume(int *volume)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the first channel is reported, even when the channels differ.
    if (!ready_ || !volume || !mixer_->readCaptureVolume(control_.name, control_.index, &values_)
        || values_.empty())
        return 1;
    *volume = int(values_.front());
    return 0;
}

std::vector<pollfd> MicVolume::pollDescriptors()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_ ? mixer_->pollDescriptors() : std::vector<pollfd>();
}

int MicVolume::handleEvents()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_ ? mixer_->handleEvents() : -1;
}

void *MicVolume::notifyWindow()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return notifyWindow_;
}

std::string MicVolume::controlName()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_ ? control_.name : std::string();
}

} // namespace grabnel

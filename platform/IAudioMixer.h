#pragma once

#include <poll.h>
#include <string>
#include <vector>

namespace kx::platform {

// One control of a sound card's mixer (an ALSA simple-mixer element), as far as recording
// volume goes.
struct MixerControl
{
    std::string name; // "Mic", "Line", "Capture", ...
    unsigned index = 0; // elements of the same name are told apart by it
    bool captureVolume = false;
    bool captureSwitch = false;
    bool active = true; // false while the card has the control disabled
    bool joined = true; // one capture volume for all channels
    int channels = 1; // capture channels
    long minimum = 0; // the capture volume's own range
    long maximum = 0;
};

// The mixers of the machine's sound cards.
class IAudioMixer
{
public:
    struct Card
    {
        int number = 0;
        std::string name; // the card's name ("USB Camera Audio")
    };

    virtual ~IAudioMixer() = default;
    virtual std::vector<Card> cards() = 0;
    // Opens the mixer of a card (closing one opened before); false when it cannot be opened.
    virtual bool open(int cardNumber) = 0;
    virtual void close() = 0;
    // The open mixer's controls, in the mixer's order.
    virtual std::vector<MixerControl> controls() = 0;
    // The capture volume of each channel of a control; false when it cannot be read.
    virtual bool readCaptureVolume(
        const std::string &name, unsigned index, std::vector<long> *perChannel)
        = 0;
    // Sets every channel of a control's capture volume to value (held to the control's range);
    // false when it cannot be written.
    virtual bool writeCaptureVolume(const std::string &name, unsigned index, long value) = 0;
    // Descriptors that become ready when the open mixer changes; handleEvents() then takes the
    // changes in (its count, negative on failure).
    virtual std::vector<pollfd> pollDescriptors() = 0;
    virtual int handleEvents() = 0;
};

} // namespace kx::platform

/*
 * Lists capture devices and picks out the supported cameras among them by device path. initialize
 * records which kinds of device exist, and getSources obeys those two flags, so before initialize
 * it lists nothing. getSources then takes a fresh snapshot, appends names and flags, and expands
 * the chosen camera's and microphone's capabilities into format entries. The model queries do not
 * need initialize: they ask VxSupportedCameras directly. Between calls the finder keeps only the
 * flags and the last device name.
 */
#include "DC_Find.h"

#include "VxSupportedCameras.h"
#include "platform/CaptureDevices.h"
#include "platform/Log.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

using kx::platform::AudioCapability;
using kx::platform::CaptureDevices;
using kx::platform::VideoCapability;
using kx::platform::VideoCaptureDevice;
using kx::platform::VideoCoding;

struct DC_Find::Private
{
    bool videoFound = false;
    bool audioFound = false;
    // The last named video device seen by getSources, for the duplicate-name flags of the next
    // device, also across calls.
    std::string previousName;
};

namespace {

constexpr int64_t kHundredNanosecondsPerSecond = 10000000;

// Replaces the buffer's text with a malloc'd copy. The old text goes to free, so it must be null
// or come from malloc. An empty name leaves the previous text in place. size counts the NUL: "Cam"
// gives 4. When malloc fails, text is null and size 0, so the two still agree.
void setName(DC_NameBuffer *buffer, const std::string &name)
{
    if (!buffer || name.empty())
        return;
    std::free(buffer->text);
    buffer->text = static_cast<char *>(std::malloc(name.size() + 1));
    buffer->size = buffer->text ? static_cast<int>(name.size() + 1) : 0;
    if (buffer->text)
        std::memcpy(buffer->text, name.c_str(), name.size() + 1);
}

int codecKind(VideoCoding coding)
{
    switch (coding) {
    case VideoCoding::Mjpeg:
        return 4;
    case VideoCoding::H264:
        return 1;
    default:
        return 0;
    }
}

// One entry per capability at its fastest rate, and a second at its slowest rate when the
// capability offers a range.
void appendVideoFormats(
    const std::vector<VideoCapability> &capabilities, std::list<DC_VideoFormat> &formats)
{
    int index = 0;
    for (const VideoCapability &capability : capabilities) {
        // INT_MIN has no positive counterpart in int, so std::abs on it would be undefined; other
        // negative heights are turned positive below, -720 into 720.
        if (capability.width == 0 || capability.height == INT_MIN)
            continue;
        DC_VideoFormat format;
        format.width = capability.width;
        format.height = std::abs(capability.height);
        format.codec = codecKind(capability.coding);
        format.flag = false;
        const int64_t fastest = capability.minFrameInterval100ns;
        const int64_t slowest = capability.maxFrameInterval100ns;
        // Whole frames per second for the fastest rate: 333333 gives exactly 30. A device that
        // reports no interval gets rate 0 rather than a division by zero.
        format.frameRate
            = fastest > 0 ? static_cast<double>(kHundredNanosecondsPerSecond / fastest) : 0.0;
        // Numbers the entries produced, not the capabilities: a capability with two rates takes
        // two numbers, a skipped one takes none.
        format.index = index++;
        formats.push_back(format);
        if (fastest > 0 && slowest > 0) {
            // Compared as unrounded quotients, not against the whole-number rate above: with
            // 333333 for both intervals they are equal and no second entry appears, though
            // frameRate is 30 and the quotient about 30.00003. With 2000000 as the slowest
            // interval, a second entry at 5.0 follows.
            const double fastestRate = kHundredNanosecondsPerSecond / static_cast<double>(fastest);
            const double slowestRate = kHundredNanosecondsPerSecond / static_cast<double>(slowest);
            if (slowestRate != fastestRate) {
                format.frameRate = slowestRate;
                format.index = index++;
                formats.push_back(format);
            }
        }
    }
}

void appendAudioFormats(
    const std::vector<AudioCapability> &capabilities, std::list<DC_AudioFormat> &formats)
{
    for (const AudioCapability &capability : capabilities)
        formats.push_back(
            { capability.sampleRate, capability.channels, capability.bitsPerSample, false });
}

// Cuts text to fit size bytes with its NUL, not inside a UTF-8 sequence.
void copyCut(char *buffer, size_t size, const std::string &text)
{
    if (!buffer || size == 0)
        return;
    size_t length = std::min(text.size(), size - 1);
    if (length < text.size()) {
        // text[length] is the first byte dropped; while it is a continuation byte (10xxxxxx), the
        // cut moves back to the start of that character. A buffer of 4 and the bytes 61 62 C3 A9
        // begin with length 3, step back to 2 and give "ab".
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80)
            --length;
    }
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

} // namespace

DC_Find::DC_Find()
    : d(std::make_unique<Private>())
{
    if (CaptureDevices::videoDevices().empty())
        qCDebug(kxCamrion, "EnumerateDevices Video fail");
}

DC_Find::~DC_Find() = default;

bool DC_Find::initialize()
{
    // Both kinds are looked for, so that the microphones are listed without a camera too.
    d->videoFound = !CaptureDevices::videoDevices().empty();
    if (!d->videoFound)
        qCDebug(kxCamrion, "EnumerateDevices Video fail");
    d->audioFound = !CaptureDevices::audioDevices().empty();
    if (!d->audioFound)
        qCDebug(kxCamrion, "EnumerateDevices Audio fail");
    // False does not undo the flags: with a camera but no microphone, getSources still lists the
    // camera.
    return d->videoFound && d->audioFound;
}

void DC_Find::getSources(DC_CaptureFormats *formats)
{
    if (!formats)
        return;
    // One snapshot of each kind, so that names, selection and formats agree.
    const std::vector<VideoCaptureDevice> videos
        = d->videoFound ? CaptureDevices::videoDevices() : std::vector<VideoCaptureDevice> {};
    const std::vector<kx::platform::AudioCaptureDevice> microphones = d->audioFound
        ? CaptureDevices::audioDevices()
        : std::vector<kx::platform::AudioCaptureDevice> {};

    for (const auto &video : videos) {
        if (!video.friendlyName.empty())
            formats->videoDeviceNames.push_back(video.friendlyName);
    }
    for (const auto &microphone : microphones) {
        if (!microphone.friendlyName.empty())
            formats->audioDeviceNames.push_back(microphone.friendlyName);
    }

    // Only supported cameras advance the count, exactly as in getDevModel, so that a device
    // number names the same camera in both.
    const VideoCaptureDevice *selected = nullptr;
    int supportedCount = 0;
    for (const auto &video : videos) {
        const bool supported = VxSupportedCameras::isSupportedPath(video.devicePath);
        // supportedCount is the number of supported cameras already passed, so at most one device
        // matches. With an unsupported webcam first and two cameras after it, deviceNumber 1
        // selects the third device. A negative number, or one past the last camera, selects none
        // and adds no video formats.
        if (supported && supportedCount == formats->deviceNumber) {
            setName(formats->videoDevice, video.friendlyName);
            selected = &video;
        }
        // Flags are added under the same condition as the names, so the two lists stay in step.
        // Names A, A, B on a new finder give false, true, false.
        if (!video.friendlyName.empty()) {
            formats->duplicateNameFlags.push_back(video.friendlyName == d->previousName);
            d->previousName = video.friendlyName;
        }
        if (supported)
            ++supportedCount;
    }
    if (selected)
        appendVideoFormats(selected->capabilities, formats->videoFormats);

    // The sign is tested before the cast, since -1 as size_t would be a huge number. The index
    // counts nameless microphones too, which audioDeviceNames leaves out.
    if (formats->audioIndex >= 0 && static_cast<size_t>(formats->audioIndex) < microphones.size()) {
        const auto &microphone = microphones[static_cast<size_t>(formats->audioIndex)];
        setName(formats->audioDevice, microphone.friendlyName);
        appendAudioFormats(microphone.capabilities, formats->audioFormats);
    }
}

int DC_Find::getDevModel(int index)
{
    const auto camera = VxSupportedCameras::supportedCamera(index);
    return camera ? VxSupportedCameras::modelOfPath(camera->devicePath) : 0;
}

int DC_Find::getDevModelwithLocation(char *location, size_t locationSize, int index)
{
    const auto camera = VxSupportedCameras::supportedCamera(index);
    if (!camera)
        return 0;
    qCDebug(kxCamrion, "DevicePath");
    qCDebug(kxCamrion, "%s", camera->devicePath.c_str());
    const int model = VxSupportedCameras::modelOfPath(camera->devicePath);
    if (camera->location.empty())
        return model;

    qCDebug(kxCamrion, "From VxPivraDevDShow");
    qCDebug(kxCamrion, "Friendly Name:%s", camera->friendlyName.c_str());
    for (const auto &[key, value] : camera->properties)
        qCDebug(kxCamrion, "%s=%s", key.c_str(), value.c_str());
    qCDebug(kxCamrion, "SPDRP_LOCATION_INFORMATION:%s", camera->location.c_str());
    copyCut(location, locationSize, camera->location);
    if (location && locationSize > 0)
        qCDebug(kxCamrion, "%s", location);
    qCDebug(kxCamrion, "From VxEnumerateDevDShow end");
    return model;
}

int DC_Find::getDevModelwithLocation(char *location, int index)
{
    return getDevModelwithLocation(location, kLocationBufferSize, index);
}

bool DC_Find::checkIsVosmarModel(const char *vendorId, const char *productId, int *model)
{
    return VxSupportedCameras::lookup(vendorId, productId, model);
}

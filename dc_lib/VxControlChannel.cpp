/*
 * Carries vendor requests and standard property requests to one camera, one at a time across all
 * channels that share its device key. The two factory functions gather the transports, and the
 * constructor finds the shared mutex for the key. Each later method locks that mutex first and
 * only then looks at its transport pointer, since release may clear it from another thread. The
 * mutex is not recursive, so these methods must not call one another while holding it.
 */
#include "VxControlChannel.h"

#include "platform/CameraControlSources.h"
#include "platform/Log.h"
#include "platform/UvcExtensionUnit.h"
#include "platform/V4l2Controls.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdlib>
#include <map>

using kx::platform::CameraProperty;
using kx::platform::CameraPropertyRange;
using kx::platform::IUvcExtensionUnit;
using kx::platform::IV4l2Controls;

namespace {

// One mutex per camera, alive while some channel to that camera is.
std::shared_ptr<std::mutex> mutexForDevice(const std::string &deviceKey)
{
    // Guards the map only; it is a different lock from the per-camera mutexes that the map hands
    // out.
    static std::mutex registryMutex;
    // Weak references, so the map keeps no mutex alive by itself: the channels own it, and it goes
    // with the last of them.
    static std::map<std::string, std::weak_ptr<std::mutex>> registry;
    std::lock_guard<std::mutex> lock(registryMutex);
    // Drops entries whose channels are all gone, so the map doesn't grow with every key ever used.
    // erase returns the next valid iterator, which is why the loop header doesn't advance.
    for (auto it = registry.begin(); it != registry.end();) {
        if (it->second.expired())
            it = registry.erase(it);
        else
            ++it;
    }
    // Indexing adds an empty entry for an unknown key, and locking that gives null, so a new key
    // takes the creation path below.
    std::shared_ptr<std::mutex> mutex = registry[deviceKey].lock();
    if (!mutex) {
        mutex = std::make_shared<std::mutex>();
        registry[deviceKey] = mutex;
    }
    return mutex;
}

// Gives different names of one device, such as a symbolic link and its /dev/videoN, the same key
// and so the same mutex. If the path can't be resolved, it is used as given.
std::string canonicalPath(const std::string &path)
{
    char *resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    // Copied before the free, because realpath allocated the buffer and the caller has to release
    // it.
    std::string result(resolved);
    ::free(resolved);
    return result;
}

} // namespace

// Either transport may be null. The key is used exactly as passed, so callers must supply the same
// spelling for the same camera.
VxControlChannel::VxControlChannel(std::unique_ptr<IUvcExtensionUnit> extensionUnit,
    std::unique_ptr<IV4l2Controls> controls, const std::string &deviceKey)
    : cameraMutex_(mutexForDevice(deviceKey))
    , extensionUnit_(std::move(extensionUnit))
    , controls_(std::move(controls))
{ }

std::shared_ptr<VxControlChannel> VxControlChannel::open(const std::string &devicePath)
{
    std::string error;
    std::unique_ptr<IV4l2Controls> controls = kx::platform::V4l2Controls::open(devicePath, &error);
    if (!controls)
        qCDebug(kxCamrion, "%s", error.c_str());
    std::unique_ptr<IUvcExtensionUnit> extensionUnit;
    kx::platform::UvcExtensionUnit::Guid guid;
    if (kx::platform::UvcExtensionUnit::guidFromText(kExtensionUnitGuid, guid)) {
        extensionUnit = kx::platform::UvcExtensionUnit::open(devicePath, guid, &error);
        if (!extensionUnit)
            qCDebug(kxCamrion, "%s", error.c_str());
    }
    // Returns a channel even when neither transport opened; hasExtensionUnit and hasControls tell
    // what was obtained.
    return std::make_shared<VxControlChannel>(
        std::move(extensionUnit), std::move(controls), canonicalPath(devicePath));
}

std::shared_ptr<VxControlChannel> VxControlChannel::openFromInstalledSource(
    const AVFormatContext *input)
{
    // The local reference keeps the source alive through the open call below.
    std::shared_ptr<kx::platform::ICameraControlSource> source
        = kx::platform::CameraControlSources::source();
    if (!source || !input)
        return nullptr;
    // Missing names are replaced by empty text, since a std::string must not be built from a null
    // pointer.
    const std::string format = input->iformat && input->iformat->name ? input->iformat->name : "";
    const std::string url = input->url ? input->url : "";
    std::unique_ptr<IUvcExtensionUnit> extensionUnit;
    std::unique_ptr<IV4l2Controls> controls;
    // A refusal gives no channel at all, unlike open, which returns one with absent parts.
    if (!source->open(format, url, extensionUnit, controls))
        return nullptr;
    return std::make_shared<VxControlChannel>(std::move(extensionUnit), std::move(controls), url);
}

bool VxControlChannel::hasExtensionUnit() const
{
    // The answer is only a snapshot: release may run as soon as the lock is dropped, so requests
    // check again themselves.
    std::lock_guard<std::mutex> lock(*cameraMutex_);
    return extensionUnit_ != nullptr;
}

bool VxControlChannel::hasControls() const
{
    std::lock_guard<std::mutex> lock(*cameraMutex_);
    return controls_ != nullptr;
}

int VxControlChannel::write(int selector, uint16_t command, uint16_t value)
{
    std::lock_guard<std::mutex> lock(*cameraMutex_);
    if (!extensionUnit_) {
        qCDebug(kxCamrion, "gextensionControl is NULL!!");
        return -1;
    }
    // Low byte first: command 0x0102 with value 5 is sent as 02 01 05 00.
    const IUvcExtensionUnit::Payload payload = { uint8_t(command & 0xFF), uint8_t(command >> 8),
        uint8_t(value & 0xFF), uint8_t(value >> 8) };
    if (!extensionUnit_->setCurrent(uint8_t(selector), payload)) {
        qCDebug(kxCamrion, "Write to ASIC2 fail!!");
        return -1;
    }
    return 0;
}

int VxControlChannel::read(int selector, uint16_t command, uint16_t *value)
{
    // Held across both the SET and the GET. Otherwise another thread's request could replace the
    // answer between the two steps.
    std::lock_guard<std::mutex> lock(*cameraMutex_);
    if (!extensionUnit_) {
        qCDebug(kxCamrion, "gExtensionControl is NULL when read!!");
        return -1;
    }
    // Step 1 names the command whose answer the unit is to hold.
    const IUvcExtensionUnit::Payload request
        = { 0, 0, uint8_t(command & 0xFF), uint8_t(command >> 8) };
    if (!extensionUnit_->setCurrent(uint8_t(selector), request)) {
        qCDebug(kxCamrion, "gExtensionControl->KsProperty fail when read!!");
        return -1;
    }
    IUvcExtensionUnit::Payload answer = { 0, 0, 0, 0 };
    if (!extensionUnit_->getCurrent(uint8_t(selector), answer)) {
        qCDebug(kxCamrion, "ExtenUSBCmdReadFromDevice fail!!");
        return -1;
    }
    // Joins the bytes low first: 0x34 and 0x12 give 0x1234. With a null value the exchange still
    // takes place and only its result is dropped.
    if (value)
        *value = uint16_t(answer[2] | answer[3] << 8);
    return 0;
}

bool VxControlChannel::getProperty(CameraProperty property, int *value)
{
    std::lock_guard<std::mutex> lock(*cameraMutex_);
    // Read into a local first, so the caller's value stays untouched on failure.
    int32_t read = 0;
    if (!controls_ || !controls_->get(property, read))
        return false;
    if (value)
        *value = read;
    return true;
}

bool VxControlChannel::setProperty(CameraProperty property, int value)
{
    std::lock_guard<std::mutex> lock(*cameraMutex_);
    return controls_ && controls_->set(property, value);
}

bool VxControlChannel::getPropertyRange(CameraProperty property, CameraPropertyRange *range)
{
    std::lock_guard<std::mutex> lock(*cameraMutex_);
    CameraPropertyRange read;
    if (!controls_ || !controls_->range(property, read))
        return false;
    if (range)
        *range = read;
    return true;
}

void VxControlChannel::release()
{
    // Waits for a request in progress, so a transport is never destroyed while in use. The mutex
    // itself stays for later calls.
    std::lock_guard<std::mutex> lock(*cameraMutex_);
    extensionUnit_.reset();
    controls_.reset();
}

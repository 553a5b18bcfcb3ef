/*
 * Collects the devices of all sources into one list and searches it by name. Each query enumerates
 * again, so a result reflects the devices present at that moment. The source list is shared by the
 * process and guarded by a mutex, which is held only while the list is copied or replaced.
 */
#include "CaptureDevices.h"

#include "AlsaDeviceSource.h"
#include "V4l2DeviceSource.h"
#include "VirtualCameraSource.h"

#include <cctype>
#include <cstdio>
#include <mutex>
#include <utility>

namespace kx::platform {

namespace {

using SourceList = std::vector<std::shared_ptr<ICaptureDeviceSource>>;

std::mutex g_sourcesMutex;
SourceList g_sources; // empty until first used or after a reset to the defaults

SourceList defaultSources()
{
    // The order here is the order of the results, so virtual cameras come after real ones of the
    // same name when findVideoDevice() counts.
    SourceList sources { std::make_shared<V4l2DeviceSource>(),
        std::make_shared<AlsaDeviceSource>() };
    if (std::shared_ptr<VirtualCameraSource> virtualCameras
        = VirtualCameraSource::fromEnvironment())
        sources.push_back(std::move(virtualCameras));
    return sources;
}

// A copy, so that enumeration (which opens devices) runs without the lock held.
SourceList currentSources()
{
    std::lock_guard<std::mutex> lock(g_sourcesMutex);
    if (g_sources.empty())
        g_sources = defaultSources();
    return g_sources;
}

} // namespace

std::vector<VideoCaptureDevice> CaptureDevices::videoDevices()
{
    std::vector<VideoCaptureDevice> devices;
    // The copied list shares ownership of the sources, so they outlive a setSources() call made
    // during the loop.
    for (const auto &source : currentSources()) {
        for (auto &device : source->videoDevices())
            devices.push_back(std::move(device));
    }
    return devices;
}

std::vector<AudioCaptureDevice> CaptureDevices::audioDevices()
{
    std::vector<AudioCaptureDevice> devices;
    for (const auto &source : currentSources()) {
        for (auto &device : source->audioDevices())
            devices.push_back(std::move(device));
    }
    return devices;
}

std::optional<VideoCaptureDevice> CaptureDevices::findVideoDevice(
    const std::string &name, int number)
{
    if (number < 0)
        return std::nullopt;
    int seen = 0;
    for (auto &device : videoDevices()) {
        // seen advances only on a matching name. With cameras A, B, A and number 1, the first A
        // raises seen to 1, B is passed over and the last A is returned.
        if (device.friendlyName == name && seen++ == number)
            return std::move(device);
    }
    return std::nullopt;
}

std::optional<AudioCaptureDevice> CaptureDevices::findAudioDevice(const std::string &name)
{
    for (auto &device : audioDevices()) {
        if (device.friendlyName == name)
            return std::move(device);
    }
    return std::nullopt;
}

void CaptureDevices::setSources(std::vector<std::shared_ptr<ICaptureDeviceSource>> sources)
{
    std::lock_guard<std::mutex> lock(g_sourcesMutex);
    g_sources = std::move(sources); // empty: the defaults are made again when next needed
}

std::string CaptureDevices::usbDevicePath(uint16_t vendorId, uint16_t productId,
    const std::string &interfaceNumber, const std::string &location)
{
    char ids[32];
    // Pads each id to four digits: 0x46d becomes "046d". The text is 17 characters long and fits
    // the buffer.
    std::snprintf(ids, sizeof ids, "vid_%04x&pid_%04x", vendorId, productId);
    std::string path = "\\\\?\\usb#";
    path += ids;
    if (!interfaceNumber.empty()) {
        path += "&mi_";
        // The cast to unsigned char is needed because tolower is undefined for other negative
        // values.
        for (char c : interfaceNumber)
            path += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Both "#" signs stay when location is empty, giving "##{video}".
    path += "#" + location + "#{video}";
    return path;
}

} // namespace kx::platform

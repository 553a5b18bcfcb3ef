/*
 * Chooses which of the machine's video devices the library works with and makes graph stages.
 * rebuild() filters the devices into fixed-size global name and path tables and selects the first
 * entry; findCaptureSource() asks the machine again instead of reading those tables, but uses and
 * updates the selected name. Both hold the recursive state mutex while they touch the globals.
 * Making a stage by its name stands apart and touches none of this state.
 */
#include "CaptureDeviceList.h"

#include "CaptureSourceStage.h"
#include "ConverterStage.h"
#include "DecoderStage.h"
#include "GrabnelGlobals.h"
#include "TeeStage.h"
#include "platform/CaptureDevices.h"
#include "platform/Log.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

namespace grabnel {

namespace {

const char *const kSupportedIds[] = {
    "usb#vid_1d4d&pid_6000",
    "usb#vid_04fc&pid_0156",
    "usb#vid_04fc&pid_0260",
    "usb#vid_1d4d&pid_6001",
    "usb#vid_1d4d&pid_600b",
    "usb#vid_1d4d&pid_6003",
    "usb#vid_1d4d&pid_6005",
    "usb#vid_1d4d&pid_6006",
    "usb#vid_1d4d&pid_6007",
};
// The length of every id above: 4 for "usb#", 8 for "vid_1d4d", 1 for "&" and 8 for "pid_6000"
// make 21. A shorter entry would never match, and a longer one would be compared only in part.
constexpr size_t kIdLength = 21;

bool g_deviceListBuilt = false;

// A text as it fits a slot of the given size (the slot keeps its NUL).
std::string fitted(const std::string &text, size_t slotSize)
{
    // Cuts at the same place as copyInto(), so a 70-character name still equals its 63-character
    // copy in a 64-byte slot.
    return text.substr(0, slotSize - 1);
}

// Clears the whole slot first, so nothing of a longer earlier text remains and the last byte is
// always NUL.
void copyInto(char *slot, size_t slotSize, const std::string &text)
{
    std::memset(slot, 0, slotSize);
    std::memcpy(slot, text.data(), std::min(text.size(), slotSize - 1));
}

} // namespace

const char *CaptureDeviceList::usbPart(const std::string &devicePath)
{
    return std::strstr(devicePath.c_str(), "usb");
}

bool CaptureDeviceList::isSupportedPath(const std::string &devicePath)
{
    const char *part = usbPart(devicePath);
    if (!part || std::strlen(part) < kIdLength)
        return false;
    for (const char *id : kSupportedIds) {
        if (strncasecmp(part, id, kIdLength) == 0)
            return true;
    }
    return false;
}

std::vector<std::pair<uint16_t, uint16_t>> CaptureDeviceList::supportedUsbIds()
{
    std::vector<std::pair<uint16_t, uint16_t>> ids;
    for (const char *id : kSupportedIds) {
        unsigned vendor = 0;
        unsigned product = 0;
        // Reads four hex digits for each number: "usb#vid_04fc&pid_0156" gives 0x04fc and 0x0156.
        if (std::sscanf(id, "usb#vid_%4x&pid_%4x", &vendor, &product) == 2)
            ids.emplace_back(uint16_t(vendor), uint16_t(product));
    }
    return ids;
}

void CaptureDeviceList::ensureBuilt()
{
    // rebuild() locks the same mutex again on this thread, which works only because it is
    // recursive.
    std::lock_guard<std::recursive_mutex> lock(stateMutex());
    if (!g_deviceListBuilt)
        rebuild();
}

void CaptureDeviceList::rebuild()
{
    std::lock_guard<std::recursive_mutex> lock(stateMutex());
    g_deviceListBuilt = true;
    g_deviceCount = 0;
    std::memset(g_deviceNames, 0, sizeof g_deviceNames);
    std::memset(g_devicePaths, 0, sizeof g_devicePaths);
    std::memset(g_selectedDeviceName, 0, sizeof g_selectedDeviceName);
    std::memset(g_selectedDevicePath, 0, sizeof g_selectedDevicePath);

    struct Listed
    {
        std::string name;
        std::string path;
        bool dock;
    };
    std::vector<Listed> listed;
    bool dockSeen = false;
    bool cameraSeen = false;
    for (const auto &device : kx::platform::CaptureDevices::videoDevices()) {
        if (device.friendlyName.empty())
            continue;
        if (device.friendlyName == kDockName) {
            // The dock is known by its name alone, so its path slot stays empty.
            listed.push_back({ device.friendlyName, std::string(), true });
            dockSeen = true;
            continue;
        }
        const char *part = usbPart(device.devicePath);
        if (!part) {
            debugText("ret == NULL");
            continue;
        }
        debugText(part);
        if (!isSupportedPath(device.devicePath))
            continue;
        listed.push_back({ device.friendlyName, part, false });
        cameraSeen = true;
    }
    // A supported camera displaces the dock: when both are present only the cameras stay, in the
    // order they were found.
    if (dockSeen && cameraSeen) {
        std::vector<Listed> cameras;
        for (auto &entry : listed) {
            if (!entry.dock)
                cameras.push_back(std::move(entry));
        }
        listed = std::move(cameras);
    }
    for (const Listed &entry : listed) {
        if (g_deviceCount >= kMaxDevices) {
            qCWarning(kxGrabnel, "More than %d capture devices; \"%s\" is not listed", kMaxDevices,
                entry.name.c_str());
            // Goes on instead of leaving the loop, so that each surplus device is logged by name.
            continue;
        }
        copyInto(g_deviceNames[g_deviceCount], kNameSize, entry.name);
        copyInto(g_devicePaths[g_deviceCount], kPathSize, entry.path);
        ++g_deviceCount;
    }
    if (g_deviceCount > 0) {
        std::memcpy(g_selectedDeviceName, g_deviceNames[0], kNameSize);
        std::memcpy(g_selectedDevicePath, g_devicePaths[0], kPathSize);
    }
}

int32_t CaptureDeviceList::findCaptureSource(std::shared_ptr<IGraphStage> *out)
{
    std::lock_guard<std::recursive_mutex> lock(stateMutex());
    out->reset();
    const auto devices = kx::platform::CaptureDevices::videoDevices();
    if (devices.empty())
        return GRABNEL_E_FAIL;
    for (const auto &device : devices) {
        const std::string name = fitted(device.friendlyName, kNameSize);
        // Only a selected dock lifts the USB id requirement here; a camera is still checked
        // further down.
        if (std::strcmp(g_selectedDeviceName, kDockName) != 0) {
            if (!usbPart(device.devicePath) || !isSupportedPath(device.devicePath))
                continue;
        }
        if (name.empty())
            continue;
        if (name != kDockName) {
            if (!isSupportedPath(device.devicePath))
                continue;
            // The camera's name replaces the selection before the comparison below, so the first
            // supported camera is taken whatever was selected. That comparison can then turn away
            // only the dock.
            copyInto(g_selectedDeviceName, kNameSize, name);
        }
        if (g_selectedDeviceName[0] && name != g_selectedDeviceName)
            continue;
        copyInto(g_selectedDeviceName, kNameSize, name);
        *out = std::make_shared<CaptureSourceStage>(device);
        return GRABNEL_S_OK;
    }
    return GRABNEL_S_FALSE;
}

std::vector<std::string> CaptureDeviceList::stageNames()
{
    return { "AVI Decompressor", "Color Space Converter", "Infinite Pin Tee Filter", "Smart Tee" };
}

std::shared_ptr<IGraphStage> CaptureDeviceList::makeStageByName(const std::string &name)
{
    // Names are compared without regard to case, and each call makes a new stage.
    if (strcasecmp(name.c_str(), "Smart Tee") == 0)
        return std::make_shared<TeeStage>(2);
    if (strcasecmp(name.c_str(), "Infinite Pin Tee Filter") == 0)
        return std::make_shared<TeeStage>(8);
    if (strcasecmp(name.c_str(), "AVI Decompressor") == 0)
        return std::make_shared<DecoderStage>();
    if (strcasecmp(name.c_str(), "Color Space Converter") == 0)
        return std::make_shared<ConverterStage>();
    return nullptr;
}

} // namespace grabnel

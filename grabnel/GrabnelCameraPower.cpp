// Camera power and mass-storage mode: vendor SCSI commands to the camera's drive, vendor
// requests to the older models over USB, and the model number of the chosen camera.

#include "CameraPowerHooks.h"
#include "CaptureDeviceList.h"
#include "GrabnelGlobals.h"
#include "MassStorageCamera.h"
#include "platform/CaptureDevices.h"

#include <cstring>
#include <strings.h>

using namespace grabnel;
using kx::platform::UsbDeviceIds;
using kx::platform::UsbSetupPacket;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// The older models' vendor requests: a device-to-host vendor request without data stage, whose
// answer comes on the first bulk IN endpoint.
constexpr uint8_t kVendorRequestType = 0xC0;
constexpr uint8_t kQueryPowerRequest = 0xFE;
constexpr uint8_t kSetPowerRequest = 0x01;
constexpr size_t kPowerAnswerLength = 64;
constexpr unsigned kUsbTimeoutMs = 2000;
// What a power change takes before the camera answers again.
constexpr int kPowerSettleMs = 8000;

// The capture driver's name of the cameras with the private configuration interface.
constexpr char kConfigurableCameraName[] = "Dorivo Vavodivad";

MassStorageCamera massStorage()
{
    return MassStorageCamera(cameraPowerHooks().scsi ? cameraPowerHooks().scsi() : nullptr);
}

std::string deviceName(const char *device)
{
    return device ? std::string(device) : std::string();
}

std::vector<UsbDeviceIds> cameraIds()
{
    std::vector<UsbDeviceIds> ids;
    for (const auto &id : CaptureDeviceList::supportedUsbIds())
        ids.push_back({ id.first, id.second });
    return ids;
}

// Opens the older model and sends it a vendor request; null when it cannot be reached or the
// request failed.
std::unique_ptr<kx::platform::IUsbVendorTransport> sendToOldModel(uint8_t request, uint16_t value)
{
    auto usb = cameraPowerHooks().usb ? cameraPowerHooks().usb() : nullptr;
    if (!usb || !usb->open(cameraIds()))
        return nullptr;
    UsbSetupPacket setup;
    setup.requestType = kVendorRequestType;
    setup.request = request;
    setup.value = value;
    if (!usb->control(setup, nullptr, kUsbTimeoutMs))
        return nullptr;
    return usb;
}

} // namespace

extern "C" {

int32_t MSDC_GetDriveName(char *drive)
{
    std::string name;
    if (!drive || !massStorage().findDrive(&name))
        return 1;
    std::memcpy(drive, name.c_str(), name.size() + 1); // fits 8 characters, NUL included
    return 0;
}

int32_t MSDC_GetInquireData(const char *device, void *data)
{
    return massStorage().inquiry(deviceName(device), static_cast<uint8_t *>(data));
}

int32_t MSDC_SwitchToCamera(const char *device)
{
    return massStorage().switchToCamera(deviceName(device));
}

int32_t MSDC_PowerOn(const char *device)
{
    return massStorage().powerOn(deviceName(device));
}

int32_t MSDC_PowerOff(const char *device)
{
    return massStorage().powerOff(deviceName(device));
}

int32_t MSDC_QueryPower(const char *device, int *state)
{
    return massStorage().queryPower(deviceName(device), state);
}

int32_t OldModel_QueryPower(int *state)
{
    auto usb = sendToOldModel(kQueryPowerRequest, 0);
    std::vector<uint8_t> answer;
    if (!usb || !usb->bulkRead(kPowerAnswerLength, &answer, kUsbTimeoutMs) || answer.empty())
        return 1;
    if (state)
        *state = int(static_cast<signed char>(answer[0]));
    return 0;
}

int32_t OldModel_SetPower(int state)
{
    if (!sendToOldModel(kSetPowerRequest, uint16_t(state & 0xFFFF)))
        return 1;
    if (cameraPowerHooks().sleep)
        cameraPowerHooks().sleep(kPowerSettleMs);
    return 0;
}

int32_t Query_DeviceModel(int *model)
{
    char type = 0;
    EnumVosmarDeviceType(&type);
    std::string path;
    {
        Lock lock(stateMutex());
        path.assign(
            g_selectedDevicePath, strnlen(g_selectedDevicePath, sizeof g_selectedDevicePath));
    }
    if (!model)
        return 1;
    if (path.empty() && type != 0) {
        char found = 0;
        EnumVosmarDeviceModel(&found);
        *model = int(static_cast<unsigned char>(found));
        return 1;
    }
    static const struct
    {
        const char *id;
        int model;
    } kModels[] = {
        { "usb#vid_1D4D&pid_6003", 6 },
        { "usb#vid_1D4D&pid_6005", 7 },
        { "usb#vid_1D4D&pid_600b", 6 },
    };
    *model = 0;
    for (const auto &row : kModels) {
        if (path.size() >= 21 && strncasecmp(path.c_str(), row.id, 21) == 0) {
            *model = row.model;
            break;
        }
    }
    return 1;
}

int32_t CAM_GetConfigObject(void)
{
    const auto devices = kx::platform::CaptureDevices::videoDevices();
    if (devices.empty())
        return 3;
    for (const auto &device : devices) {
        if (device.friendlyName.empty())
            continue;
        if (strncasecmp(device.friendlyName.c_str(), kConfigurableCameraName,
                sizeof kConfigurableCameraName - 1)
            == 0) {
            // The driver's private configuration interface has no counterpart here.
            debugText("CAM_GetConfigObject: the camera has no configuration interface here");
            return 5;
        }
    }
    return 0;
}

int32_t CAM_ReleaseConfigObject(void)
{
    return 0;
}

int32_t CAM_SwitchToMSDC(void)
{
    return 1;
}

int32_t CAM_SetPower(int)
{
    return 1;
}

int32_t CAM_QueryPower(int *)
{
    return 1;
}

} // extern "C"

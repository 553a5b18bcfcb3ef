// The document camera's firmware text from its USB product string, and the wireless dock's
// camera list and frame rate through the generic extension unit.

#include "CaptureDeviceList.h"
#include "CaptureSourceStage.h"
#include "DockRecord.h"
#include "GrabnelGlobals.h"
#include "platform/CameraRequestLock.h"
#include "platform/IUvcExtensionUnit.h"

#include <QString>
#include <cstdio>
#include <cstring>

using namespace grabnel;
using kx::platform::IUvcExtensionUnit;

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// The property set, in text form, by which openDockUnit asks for the camera's extension unit.
constexpr const char *kGenericSet = "28F03370-6311-4A2E-BA2C-6890EB334016";
// Vendor id 1D4D followed by product id 6000, without a separator, as GetFWVersion joins them.
constexpr const char *kCameraIds = "1D4D6000";
constexpr const char *kFirmwareMark = "ZPW";
// GetFWVersion copies this many bytes whatever the length of the text, so the caller's buffer must
// be at least this large.
constexpr size_t kFirmwareSize = 128;

constexpr uint8_t kFrameRateSelector = 32;
constexpr uint8_t kDeviceCountSelector = 48;
constexpr uint8_t kDeviceListSelector = 64;
// A count above this is treated like zero, which also bounds the size of the list buffer.
constexpr int kMaxDockDevices = 15;
constexpr int kDockAnswerWaitMs = 1200;

// Kept across calls: a call that finds no camera answers the text of the last one found.
char g_firmwareText[kFirmwareSize] = {};

// Puts the value together byte by byte, so the machine's own byte order plays no part: 1E 00 00 00
// gives 30.
uint32_t littleEndian(const uint8_t *bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16
        | uint32_t(bytes[3]) << 24;
}

// The capture source of the running preview with its unit and request lock, or nothing.
struct DockUnit
{
    // The lock is set only when the unit was opened, so callers check unit before they dereference
    // lock.
    std::unique_ptr<IUvcExtensionUnit> unit;
    std::shared_ptr<std::recursive_mutex> lock;
};

DockUnit openDockUnit(const kx::platform::VideoCaptureDevice &device)
{
    DockUnit found;
    // The hook itself may be empty, and calling an empty std::function throws.
    if (hooks().openExtensionUnit)
        found.unit = hooks().openExtensionUnit(device, kGenericSet);
    if (found.unit)
        found.lock = kx::platform::CameraRequestLock::forDevice(device.input.url);
    return found;
}

// Reads the list with n entries and looks at the last one; true when it is a dock camera.
bool lookAtRecord(IUvcExtensionUnit &unit, int n, int32_t &result, int *found, int *is6003)
{
    // The buffer has room for exactly n entries; the one examined is the last, at index n - 1.
    std::vector<uint8_t> list(size_t(n) * DockRecord::kSize, 0);
    if (!unit.getRecord(kDeviceListSelector, list)) {
        debugText("Get device information fail !!!!!!!!!!!!!!");
        result = GRABNEL_E_FAIL;
        return false; // nothing was read: the buffer says nothing about the dock
    }
    // Clears the failure of an earlier, longer read, so the final result tells how the last
    // attempted read went.
    result = GRABNEL_S_OK;
    const std::optional<DockRecord> record = DockRecord::read(list, size_t(n - 1));
    if (!record)
        return false;
    char line[512];
    // snprintf cuts the line at 511 characters, so long names from the dock cannot overrun it.
    std::snprintf(line, sizeof line,
        "pdev[%d] :status = %d,ip = %d\n ,name = %s , host_name = %s\n , VID = %d, PID= %d", n - 1,
        int(record->status), int(record->address), record->name.c_str(), record->hostName.c_str(),
        int(record->vendor), int(record->product));
    debugText(line);
    if (!record->isDockCamera())
        return false;
    *found = 1;
    // The 6003 mark is set only together with found.
    if (record->isProduct6003()) {
        debugText("PID is 6003");
        *is6003 = 1;
    }
    return true;
}

} // namespace

extern "C" {

// Succeeds even when no camera matches; the caller then gets the kept text. With several matching
// cameras the last one in tree order wins.
int32_t GetFWVersion(char *text)
{
    if (!text)
        return GRABNEL_E_POINTER;
    Lock lock(stateMutex());
    // A missing hook and an unreadable device list both end up as an empty list.
    const auto devices = hooks().usbTree ? hooks().usbTree() : std::nullopt;
    for (const auto &device : devices.value_or(std::vector<kx::platform::UsbHardwareIds::Device>())) {
        // Upper case makes the comparison independent of how the ids' hex letters are written.
        const QString ids = QString::fromStdString(device.vendorId + device.productId).toUpper();
        if (ids != QLatin1String(kCameraIds) || device.product.empty())
            continue;
        const size_t mark = device.product.find(kFirmwareMark);
        if (mark == std::string::npos)
            continue;
        // Keeps the product string from the mark to its end: "CAM ZPW1.02" becomes "ZPW1.02".
        // Longer text is cut at 127 characters plus the terminator.
        std::snprintf(g_firmwareText, sizeof g_firmwareText, "%s", device.product.c_str() + mark);
    }
    std::memcpy(text, g_firmwareText, sizeof g_firmwareText);
    return GRABNEL_S_OK;
}

// Without a capture source or extension unit this succeeds and leaves rate untouched, so the
// caller should set it beforehand.
int32_t WirelessFrameRate(int *rate)
{
    if (!rate)
        return GRABNEL_E_POINTER;
    Lock lock(stateMutex());
    // The source slot can hold another kind of stage; the cast then gives null.
    auto source = std::dynamic_pointer_cast<CaptureSourceStage>(g_pSrcFilter);
    if (!source)
        return GRABNEL_S_OK;
    DockUnit dock = openDockUnit(source->device());
    if (!dock.unit)
        return GRABNEL_S_OK;
    // Declared after dock, so the mutex is released before dock gives up its share of it.
    Lock cameraLock(*dock.lock);
    IUvcExtensionUnit::Payload data {};
    if (!dock.unit->getCurrent(kFrameRateSelector, data)) {
        debugText("g_pKsControl7->ksProperty fail !!!");
        return GRABNEL_E_FAIL;
    }
    *rate = int(littleEndian(data.data()));
    return GRABNEL_S_OK;
}

// Looks up the capture source itself instead of using g_pSrcFilter. A dock without cameras is a
// success with both outputs 0.
int32_t WirelessDeviceList(int *found, int *isProduct6003)
{
    if (!found || !isProduct6003)
        return GRABNEL_E_POINTER;
    *found = 0;
    *isProduct6003 = 0;
    Lock lock(stateMutex());
    CaptureDeviceList::ensureBuilt();
    std::shared_ptr<IGraphStage> stage;
    int32_t result = CaptureDeviceList::findCaptureSource(&stage);
    auto source = std::dynamic_pointer_cast<CaptureSourceStage>(stage);
    if (result < 0 || !source) {
        debugText("DetectCaptureDevice fail!!!");
        // A lookup that succeeds but yields a different kind of stage has no error code of its
        // own, so it becomes GRABNEL_E_FAIL.
        return result < 0 ? result : GRABNEL_E_FAIL;
    }
    DockUnit dock = openDockUnit(source->device());
    if (!dock.unit) {
        debugText("QueryInterface IID_IKsControl fail!!!");
        return GRABNEL_E_NOINTERFACE;
    }
    // The dock needs a moment after it is opened before it answers about its cameras.
    hooks().sleep(kDockAnswerWaitMs);
    // Taken after the wait, so other requests to the camera are not held up meanwhile.
    Lock cameraLock(*dock.lock);
    IUvcExtensionUnit::Payload countBytes {};
    if (!dock.unit->getCurrent(kDeviceCountSelector, countBytes)) {
        debugText("Query Wireless Device number fail!!!");
        return GRABNEL_E_FAIL;
    }
    const int count = int(littleEndian(countBytes.data()));
    if (count <= 0 || count > kMaxDockDevices) {
        debugText("Device number is zero !!!!!");
        return GRABNEL_S_OK;
    }
    result = GRABNEL_S_OK;
    // With a count of 3 this reads three entries and looks at index 2, then two and index 1, then
    // one and index 0, stopping at the first dock camera. A failed read moves on to the shorter
    // list.
    for (int n = count; n > 0; --n) {
        if (lookAtRecord(*dock.unit, n, result, found, isProduct6003))
            break;
    }
    return result;
}

} // extern "C"

/*
 * Recognises USB cameras by vendor and product id, taken from a device path or from two id
 * strings. The row table is built once from CameraModel::kRows; the path checks and the id look-up
 * walk it, skipping row 0. Selection by index runs each device path through isSupportedPath, so an
 * index counts supported cameras only.
 */
#include "VxSupportedCameras.h"

#include "CameraModels.h"
#include "platform/CaptureDevices.h"

#include <algorithm>
#include <cctype>

namespace {

// 8 characters up to the vendor id, 4 for it, 5 for "&pid_" and 4 for the product id: 8 + 4 + 5 +
// 4 = 21.
constexpr size_t kPatternLength = 21; // "usb#vid_XXXX&pid_XXXX"

std::string lowerCase(const char *text)
{
    std::string lowered(text);
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

} // namespace

const std::vector<VxSupportedCameras::Row> &VxSupportedCameras::rows()
{
    // Row 0, then the USB models of the model table in their order.
    static const std::vector<Row> table = [] {
        // This placeholder must stay first: the searches start at begin() + 1 and would otherwise
        // skip a real camera.
        std::vector<Row> rows { { CameraModel::NoCamera, "", "" } };
        for (const CameraModel::Row &model : CameraModel::kRows) {
            if (model.capabilities & CameraModel::Usb)
                rows.push_back({ model.model, model.usbVendorId, model.usbProductId });
        }
        return rows;
    }();
    return table;
}

std::string VxSupportedCameras::pathPattern(const Row &row)
{
    std::string pattern = "usb#vid_XXXX&pid_XXXX";
    // The offsets 8 and 17 are the two XXXX fields. The second holds only while the vendor id
    // fills exactly four characters.
    pattern.replace(8, 4, std::string(row.vendorId).substr(0, 4));
    pattern.replace(17, 4, std::string(row.productId).substr(0, 4));
    return pattern;
}

bool VxSupportedCameras::isSupportedPath(const std::string &devicePath)
{
    const size_t usb = devicePath.find("usb");
    if (usb == std::string::npos || devicePath.size() - usb < kPatternLength)
        return false;
    const std::string part = devicePath.substr(usb, kPatternLength);
    const auto &table = rows();
    return std::any_of(
        table.begin() + 1, table.end(), [&](const Row &row) { return part == pathPattern(row); });
}

int VxSupportedCameras::modelOfPath(const std::string &devicePath)
{
    const auto &table = rows();
    // Searches the whole path, so an earlier "usb" in it does not hide the pattern, as it would in
    // isSupportedPath.
    for (auto row = table.begin() + 1; row != table.end(); ++row) {
        if (devicePath.find(pathPattern(*row)) != std::string::npos)
            return row->model;
    }
    return 0;
}

bool VxSupportedCameras::lookup(const char *vendorId, const char *productId, int *model)
{
    if (!vendorId || !productId)
        return false;
    // Only the arguments are lowered; the table's ids must already be lower case to match.
    const std::string vendor = lowerCase(vendorId);
    const std::string product = lowerCase(productId);
    const auto &table = rows();
    for (auto row = table.begin() + 1; row != table.end(); ++row) {
        if (vendor == row->vendorId && product == row->productId) {
            if (model)
                *model = row->model;
            return true;
        }
    }
    return false;
}

std::optional<kx::platform::VideoCaptureDevice> VxSupportedCameras::supportedCamera(
    const std::vector<kx::platform::VideoCaptureDevice> &devices, int index)
{
    if (index < 0)
        return std::nullopt;
    int position = 0;
    for (const auto &device : devices) {
        if (!isSupportedPath(device.devicePath))
            continue;
        // The position advances on supported devices only: with a webcam, camera A and camera B
        // present, index 1 gives B.
        if (position++ == index)
            return device;
    }
    return std::nullopt;
}

std::optional<kx::platform::VideoCaptureDevice> VxSupportedCameras::supportedCamera(int index)
{
    return supportedCamera(kx::platform::CaptureDevices::videoDevices(), index);
}

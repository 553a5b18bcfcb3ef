// How the program tells which USB camera it has, from texts and bytes the device or the kernel
// supplies: the sysfs attributes udev hands ScsiPassThrough::drives (the USB ids, the generic
// node's number, "removable") and UsbHardwareIds::present and tree (the device's sysfs name,
// ids, revision and product string); the product string's firmware text (Grabnel's
// GetFWVersion over that tree); the firmware version a camera answers over its extension unit
// (VxIUSBControl::readFirmwareVersion, in both layouts); and the wireless dock's camera list
// (DockRecord::read over the list's records). The input's lines are the sysfs texts; its
// bytes are the camera's answers and the dock's list. Caps: 4 hex digits an id, 9 digits a node
// number, 7 ports a location, UsbHardwareIds::kMaxAttributeBytes an attribute, 128 bytes the
// firmware text from the product string and 20 characters the one from the extension unit, 15
// records the dock's list.
#include "DockRecord.h"
#include "FuzzSupport.h"
#include "Grabnel.h"
#include "GrabnelGlobals.h"
#include "dc_lib/ControlTestBench.h"
#include "platform/ScsiPassThrough.h"
#include "platform/UsbHardwareIds.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using kx::platform::ScsiPassThrough;
using kx::platform::UsbHardwareIds;

namespace {

// The camera models whose firmware text is read in the older, the one-block and the
// three-block layout.
constexpr int kModels[] = { 11, 15, 16, 18, 20, 3, 6 };

std::vector<std::string> linesOf(const uint8_t *data, size_t size, size_t count)
{
    std::vector<std::string> lines(count);
    size_t line = 0;
    for (size_t i = 0; i < size && line < count; ++i) {
        if (data[i] == '\n')
            ++line;
        else
            lines[line] += char(data[i]);
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // sysfs: idVendor, idProduct, bcdDevice, the device's name, its product string, the
    // generic node and the block device's "removable".
    const std::vector<std::string> lines = linesOf(data, size, 7);
    const uint16_t vendor = ScsiPassThrough::usbIdOf(lines[0].c_str());
    (void)ScsiPassThrough::usbIdOf(lines[1].c_str());
    // An id is read from hex digits and a line end only (the text ends at a NUL, as udev's).
    const std::string vendorText(lines[0].c_str());
    if (vendor != 0
        && vendorText.find_first_not_of("0123456789abcdefABCDEF \t\r\n\v\f") != std::string::npos)
        std::abort();
    if (ScsiPassThrough::nodeNumber(lines[5]) < -1)
        std::abort();
    (void)ScsiPassThrough::isRemovableText(lines[6].c_str());

    if (const auto ids = UsbHardwareIds::presentIdsOf(lines[0], lines[1], lines[2])) {
        for (const std::string &id : *ids) {
            if (id.size() > 3 * UsbHardwareIds::kMaxAttributeBytes + 32)
                std::abort();
        }
    }
    std::optional<UsbHardwareIds::Device> device
        = UsbHardwareIds::deviceOf(lines[3], lines[0], lines[1], lines[4]);
    if (device
        && (device->ports.size() > UsbHardwareIds::kMaxPorts
            || device->product.size() > UsbHardwareIds::kMaxAttributeBytes))
        std::abort();

    // The firmware text from the product string of a camera with the camera's ids, and of one
    // with the ids the input gives.
    std::vector<UsbHardwareIds::Device> tree;
    if (device) {
        tree.push_back(*device);
        UsbHardwareIds::Device camera = *device;
        camera.vendorId = "1d4d";
        camera.productId = "6000";
        tree.push_back(camera);
    }
    grabnel::hooks().usbTree = [&tree] { return std::make_optional(tree); };
    char firmware[128];
    if (GetFWVersion(firmware) != GRABNEL_S_OK || !std::memchr(firmware, 0, sizeof firmware))
        std::abort();

    // The firmware version over the extension unit: every 16-bit answer from the input.
    const int model = kModels[(size > 0 ? data[0] : 0) % std::size(kModels)];
    {
        kx::test::ControlBench bench(model);
        for (size_t command = 0; size > 0 && command < 256; ++command) {
            bench.xu->setAnswer(uint16_t(command),
                uint16_t(data[(2 * command) % size] | data[(2 * command + 1) % size] << 8));
        }
        char text[32];
        std::memset(text, 'x', sizeof text);
        int length = 0;
        bench.control->readFirmwareVersion(text, &length);
        if (length < 1 || length > 21 || text[length - 1] != '\0')
            std::abort();
    }

    // The dock's list: as many whole records as the input holds, at most the 15 it may list.
    const std::vector<uint8_t> list(data, data + size);
    for (size_t n = 0; n < 15; ++n) {
        const auto record = grabnel::DockRecord::read(list, n);
        if (!record)
            break;
        if (record->name.size() > 128 || record->hostName.size() > 128)
            std::abort();
        (void)record->isDockCamera();
    }
    return 0;
}

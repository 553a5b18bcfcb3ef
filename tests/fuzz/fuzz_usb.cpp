// What a camera hands over USB, all from one input: a camera's configuration descriptors
// (UvcExtensionUnit::findUnitId; the GUID looked for is the input's first 16 bytes, the
// descriptors follow), the INQUIRY answer of a drive (DC_MSDC_Control::isDevicePowerOn's scan,
// isCameraInquiryText) and sysfs id texts (UsbHardwareIds::idsOf). The driver's formats are
// fuzz_v4l2_formats'. Caps: each descriptor's own length, 36 bytes of inquiry data.
#include "DC_MSDC_Control.h"
#include "FuzzSupport.h"
#include "fixtures/FakeScsiPassThrough.h"
#include "platform/UsbHardwareIds.h"
#include "platform/UvcExtensionUnit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);

    // The descriptors, looking for the extension unit whose GUID leads the input.
    kx::platform::UvcExtensionUnit::Guid guid {};
    const size_t guidBytes = std::min(size, guid.size());
    std::memcpy(guid.data(), data, guidBytes);
    const std::vector<uint8_t> descriptors(bytes.begin() + long(guidBytes), bytes.end());
    for (const int controlInterface : { -1, 0 })
        (void)kx::platform::UvcExtensionUnit::findUnitId(descriptors, guid, controlInterface);

    // A camera drive's INQUIRY answer.
    (void)DC_MSDC_Control::isCameraInquiryText(kx::fuzz::zeroTerminated(data, size));
    auto scsi = std::make_unique<kx::test::FakeScsiPassThrough>();
    kx::test::FakeScsiPassThrough::Drive drive;
    drive.drive = kx::test::FakeScsiPassThrough::usbDrive(2, 0x1d4d, 0x6015);
    drive.inquiryData = bytes;
    scsi->addDrive(drive);
    DC_MSDC_Control control(std::move(scsi));
    (void)control.isDevicePowerOn();

    // sysfs idVendor, idProduct and bcdDevice: three lines of the input.
    std::vector<std::string> lines(3);
    size_t line = 0;
    for (size_t i = 0; i < size && line < lines.size(); ++i) {
        if (data[i] == '\n')
            ++line;
        else
            lines[line] += char(data[i]);
    }
    (void)kx::platform::UsbHardwareIds::idsOf(lines[0], lines[1], lines[2]);

    return 0;
}

// The USB port path of a device node read off its sysfs path, as a removal reports it when the
// USB parents are gone already.

#include "platform/DeviceMonitor.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceMonitorLocation, PortPathOfTheUsbInterface)
{
    struct Case
    {
        const char *devicePath;
        const char *location;
    } cases[] = {
        { "/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/video4linux/video0", "1-2" },
        { "/devices/pci0000:00/0000:00:14.0/usb3/3-1/3-1.4/3-1.4.2/3-1.4.2:1.0/video4linux/video2",
            "3-1.4.2" },
        { "/devices/pci0000:00/0000:00:14.0/usb1/1-2", "" },
        { "/devices/virtual/video4linux/video0", "" },
        { "/devices/platform/vivid.0/video4linux/video0", "" },
        { "", "" },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.devicePath);
        EXPECT_EQ(
            kx::platform::DeviceMonitor::usbLocationOfDevicePath(item.devicePath), item.location);
    }
}

} // namespace

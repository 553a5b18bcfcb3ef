// The SCSI generic nodes of USB drives as ScsiPassThrough finds them through libudev, over a
// umockdev test bed of fake sysfs devices.

#include "fixtures/UdevTestBedMain.h"
#include "fixtures/UsbTestBed.h"
#include "platform/ScsiPassThrough.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <umockdev.h>
#include <unistd.h>
#include <vector>

using kx::platform::ScsiDrive;
using kx::platform::ScsiPassThrough;

namespace {

class UdevScsiDrives : public ::testing::Test
{
protected:
    std::string add(const char *subsystem, const std::string &name, const std::string &parent,
        std::initializer_list<const char *> attributes,
        std::initializer_list<const char *> properties)
    {
        return bed_.add(subsystem, name, parent, attributes, properties);
    }
    void addUsbDrive(const std::string &usbName, const char *vendor, const char *product, int host,
        int generic, const char *disk, const char *removable)
    {
        bed_.addUsbDrive(usbName, vendor, product, host, generic, disk, removable);
    }

    kx::test::UsbTestBed bed_;
};

TEST_F(UdevScsiDrives, UsbDrivesWithTheirIdsInNodeOrder)
{
    addUsbDrive("1-3", "1d4d", "600b", 6, 12, "sdb", "1");
    addUsbDrive("1-4", "0951", "1666", 7, 3, "sdc", "0");
    // A disk on another bus: never listed.
    const std::string scsiDevice
        = add("scsi", "0:0:0:0", "", { "type", "0" }, { "DEVTYPE", "scsi_device" });
    add("scsi_generic", "sg0", scsiDevice, {}, { "DEVNAME", "/dev/sg0" });

    const std::vector<ScsiDrive> drives = ScsiPassThrough().drives();
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[0].genericNode, "/dev/sg3");
    EXPECT_EQ(drives[0].usbVendorId, 0x0951);
    EXPECT_EQ(drives[0].usbProductId, 0x1666);
    EXPECT_EQ(drives[0].blockName, "sdc");
    EXPECT_FALSE(drives[0].removable);
    EXPECT_EQ(drives[1].genericNode, "/dev/sg12"); // numeric order, not text order
    EXPECT_TRUE(drives[1].isUsb);
    EXPECT_EQ(drives[1].usbVendorId, 0x1d4d);
    EXPECT_EQ(drives[1].usbProductId, 0x600b);
    EXPECT_EQ(drives[1].blockName, "sdb");
    EXPECT_TRUE(drives[1].removable);
}

TEST_F(UdevScsiDrives, ADriveWithoutDiskIsListedAsNotRemovable)
{
    addUsbDrive("2-1", "1d4d", "600d", 3, 1, nullptr, nullptr);
    const std::vector<ScsiDrive> drives = ScsiPassThrough().drives();
    ASSERT_EQ(drives.size(), 1u);
    EXPECT_TRUE(drives[0].blockName.empty());
    EXPECT_FALSE(drives[0].removable);
}

TEST_F(UdevScsiDrives, NoDrives)
{
    EXPECT_TRUE(ScsiPassThrough().drives().empty());
}

// The texts drives() reads: an id is one to four hex digits (a line end allowed), a node's number
// at most nine digits; anything else reads as no id and as no number (sorted first).
TEST(ScsiDriveTexts, IdsAndNodeNumbersAreReadOnlyFromWhatTheKernelWrites)
{
    const struct
    {
        const char *text;
        uint16_t id;
    } ids[] = { { "1d4d", 0x1d4d }, { "1D4D\n", 0x1d4d }, { "6", 6 }, { "", 0 }, { "1d4d5", 0 },
        { "0x1d4d", 0 }, { "-1", 0 }, { " 1d4d", 0 }, { "1d4dx", 0 }, { "ffff", 0xffff },
        { "12345678901234567890", 0 } };
    for (const auto &row : ids)
        EXPECT_EQ(ScsiPassThrough::usbIdOf(row.text), row.id) << row.text;
    EXPECT_EQ(ScsiPassThrough::usbIdOf(nullptr), 0);

    const struct
    {
        const char *node;
        int number;
    } nodes[] = { { "/dev/sg12", 12 }, { "/dev/sg0", 0 }, { "/dev/sg", -1 }, { "7", 7 },
        { "/dev/sg123456789", 123456789 }, { "/dev/sg99999999999999999999", -1 }, { "", -1 } };
    for (const auto &row : nodes)
        EXPECT_EQ(ScsiPassThrough::nodeNumber(row.node), row.number) << row.node;

    EXPECT_TRUE(ScsiPassThrough::isRemovableText("1"));
    EXPECT_FALSE(ScsiPassThrough::isRemovableText("0"));
    EXPECT_FALSE(ScsiPassThrough::isRemovableText(nullptr));
}

} // namespace

int main(int argc, char **argv)
{
    return kx::test::runTestsUnderUdevTestBed(argc, argv);
}

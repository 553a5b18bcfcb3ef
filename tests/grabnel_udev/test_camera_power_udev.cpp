// The searches of the camera power exports over a umockdev test bed: a camera, a memory stick
// that answers like the camera, and a foreign USB device. Drives come from the test bed through
// the real libudev search; the SCSI commands themselves are answered in memory.

#include "CameraPowerHooks.h"
#include "CaptureDeviceList.h"
#include "Grabnel.h"
#include "fixtures/FakeScsiPassThrough.h"
#include "fixtures/UdevTestBedMain.h"
#include "fixtures/UsbTestBed.h"
#include "platform/ScsiPassThrough.h"
#include "platform/UsbVendorTransport.h"

#include <cstring>
#include <gtest/gtest.h>

using kx::platform::UsbDeviceIds;
using kx::platform::UsbVendorTransport;
using kx::test::FakeScsiPassThrough;

namespace {

// Drives as libudev lists them; commands answered by the drives added to the fake.
class UdevDrives : public FakeScsiPassThrough
{
public:
    std::vector<kx::platform::ScsiDrive> drives() override
    {
        return kx::platform::ScsiPassThrough().drives();
    }
};

std::vector<UsbDeviceIds> cameraIds()
{
    std::vector<UsbDeviceIds> ids;
    for (const auto &id : grabnel::CaptureDeviceList::supportedUsbIds())
        ids.push_back({ id.first, id.second });
    return ids;
}

class CameraPowerUdev : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scsi_ = std::make_shared<UdevDrives>();
        grabnel::cameraPowerHooks().scsi = [this] { return scsi_; };
    }
    void TearDown() override { grabnel::resetCameraPowerHooks(); }

    // A drive the fake answers, with the camera's inquiry text.
    void answer(int number)
    {
        FakeScsiPassThrough::Drive drive;
        drive.drive = FakeScsiPassThrough::usbDrive(number, 0, 0);
        drive.inquiryData = FakeScsiPassThrough::inquiryData("Vosmar", "Document Camera", "1.0");
        scsi_->addDrive(drive);
    }
    std::vector<std::string> nodesSent() const
    {
        std::vector<std::string> nodes;
        for (const auto &request : scsi_->requests())
            nodes.push_back(request.first);
        return nodes;
    }

    kx::test::UsbTestBed bed_;
    std::shared_ptr<UdevDrives> scsi_;
};

TEST_F(CameraPowerUdev, TheDriveSearchTakesTheCameraNotTheLookAlikeStick)
{
    bed_.addUsbDrive("1-2", "0951", "1666", 4, 1, "sdb", "1"); // the stick, first in node order
    bed_.addUsbDrive("1-3", "1d4d", "600b", 5, 3, "sdc", "1"); // the camera
    bed_.addUsbDevice("1-4", "046d", "0825", "1", "9"); // a foreign device, no drive
    answer(1);
    answer(3);
    char name[8] = {};
    ASSERT_EQ(MSDC_GetDriveName(name), 0);
    EXPECT_STREQ(name, "sg3");
    EXPECT_EQ(nodesSent(), std::vector<std::string> { "/dev/sg3" });

    EXPECT_EQ(MSDC_PowerOff("sg1"), 1) << "a vendor command for the stick";
    EXPECT_EQ(MSDC_PowerOff("sg3"), 0);
    EXPECT_EQ(nodesSent(), (std::vector<std::string> { "/dev/sg3", "/dev/sg3" }));
}

TEST_F(CameraPowerUdev, WithoutTheCameraNoDriveIsFound)
{
    bed_.addUsbDrive("1-2", "0951", "1666", 4, 1, "sdb", "1");
    bed_.addUsbDevice("1-4", "046d", "0825", "1", "9");
    answer(1);
    char name[8] = "unset";
    EXPECT_EQ(MSDC_GetDriveName(name), 1);
    EXPECT_STREQ(name, "unset");
    EXPECT_TRUE(scsi_->requests().empty());
}

TEST_F(CameraPowerUdev, TheOldModelIsFoundByItsIdsOnly)
{
    bed_.addUsbDrive("1-2", "0951", "1666", 4, 1, "sdb", "1");
    bed_.addUsbDevice("1-4", "046d", "0825", "1", "9");
    UsbVendorTransport::Location location;
    EXPECT_FALSE(UsbVendorTransport::findDevice(cameraIds(), &location));

    bed_.addUsbDevice("2-1", "1d4d", "6003", "2", "7");
    ASSERT_TRUE(UsbVendorTransport::findDevice(cameraIds(), &location));
    EXPECT_EQ(location.busNumber, 2);
    EXPECT_EQ(location.address, 7);
    EXPECT_NE(location.sysPath.find("2-1"), std::string::npos) << location.sysPath;
}

TEST_F(CameraPowerUdev, AnOldModelThatCannotBeOpenedIsAnError)
{
    // Listed by udev, but no such device on any bus libusb can reach.
    bed_.addUsbDevice("2-1", "1d4d", "6003", "250", "127");
    int state = 77;
    EXPECT_EQ(OldModel_QueryPower(&state), 1);
    EXPECT_EQ(state, 77);
}

} // namespace

int main(int argc, char **argv)
{
    return kx::test::runTestsUnderUdevTestBed(argc, argv);
}

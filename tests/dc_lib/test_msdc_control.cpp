// Mass-storage power control: finding the camera's drive, waking the camera, switching it off.

#include "DC_MSDC_Control.h"
#include "VxControlChannel.h"
#include "VxControlRegistry.h"
#include "fixtures/FakeScsiPassThrough.h"
#include "fixtures/FakeUvcExtensionUnit.h"
#include "fixtures/LogCapture.h"

#include <gtest/gtest.h>

using kx::platform::ScsiDataDirection;
using kx::platform::ScsiRequest;
using kx::test::FakeScsiPassThrough;
using kx::test::FakeUvcExtensionUnit;

namespace {

// CameraUsbIds below shows this pair being accepted, so a drive built with it gets past the id
// check and the test's other settings decide the outcome.
constexpr uint16_t kCameraVendor = 0x1d4d;
constexpr uint16_t kCameraProduct = 0x600b;

// The defaults describe a drive that is accepted: "Vodiru" in the product text is enough, although
// the vendor is only "Generic". The number selects the node, so 1 becomes /dev/sg1. A test changes
// the returned copy before passing it to addDrive.
FakeScsiPassThrough::Drive cameraDrive(
    int number, const std::string &vendor = "Generic", const std::string &product = "Vodiru Disk")
{
    FakeScsiPassThrough::Drive drive;
    drive.drive = FakeScsiPassThrough::usbDrive(number, kCameraVendor, kCameraProduct);
    drive.inquiryData = FakeScsiPassThrough::inquiryData(vendor, product, "1.00");
    return drive;
}

// Each test gets a fresh control that owns its fake pass-through; the fixture keeps a plain
// pointer to add drives and read back the commands sent.
class MsdcControl : public ::testing::Test
{
protected:
    MsdcControl()
    {
        auto scsi = std::make_unique<FakeScsiPassThrough>();
        // Taken before the move, since scsi is empty afterwards. The pointer is good only while
        // control lives.
        fake = scsi.get();
        control = std::make_unique<DC_MSDC_Control>(std::move(scsi));
    }
    // The registry's current channel is static state that would outlast the test. Without this
    // reset, PowerOffWithoutAnOpenedCameraFails could find a camera left by an earlier test.
    ~MsdcControl() override { VxControlRegistry::setCurrentChannel(nullptr); }

    // The extension unit of a camera that is streaming.
    FakeUvcExtensionUnit *openCamera()
    {
        auto unit = std::make_unique<FakeUvcExtensionUnit>();
        // The unit moves into the channel, so the returned pointer may be used only while that
        // channel exists.
        FakeUvcExtensionUnit *xu = unit.get();
        VxControlRegistry::setCurrentChannel(
            std::make_shared<VxControlChannel>(std::move(unit), nullptr, "/dev/video2"));
        return xu;
    }

    FakeScsiPassThrough *fake = nullptr;
    std::unique_ptr<DC_MSDC_Control> control;
};

// A return of 0 means the drive was found, and drivePath() then names its node.
TEST_F(MsdcControl, InquiryIsSentByteForByte)
{
    fake->addDrive(cameraDrive(1));
    EXPECT_EQ(control->isDevicePowerOn(), 0);
    EXPECT_EQ(control->drivePath(), "/dev/sg1");
    const auto requests = fake->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, "/dev/sg1");
    const ScsiRequest &inquiry = requests[0].second;
    // Byte 4 is the allocation length: 0x24 is 36, which has to agree with the 36-byte data buffer
    // checked below.
    const std::vector<uint8_t> cdb = { 0x12, 0, 0, 0, 0x24, 0, 0, 0, 0, 0 };
    EXPECT_EQ(inquiry.cdb, cdb);
    EXPECT_EQ(inquiry.direction, ScsiDataDirection::FromDevice);
    EXPECT_EQ(inquiry.data.size(), 36u);
    EXPECT_EQ(inquiry.timeoutMs, 2000u);
    EXPECT_EQ(inquiry.senseLength, 32u);
}

// setPowerOn scans for the drive itself, so no earlier isDevicePowerOn call is needed. Unlike the
// inquiry, the wake-up transfers no data and asks for no sense bytes.
TEST_F(MsdcControl, WakeUpIsSentByteForByte)
{
    fake->addDrive(cameraDrive(2));
    EXPECT_EQ(control->setPowerOn(), 0);
    const auto requests = fake->requests();
    ASSERT_EQ(requests.size(), 2u); // the scan's inquiry, then the wake-up
    EXPECT_EQ(requests[1].first, "/dev/sg2");
    const ScsiRequest &wakeUp = requests[1].second;
    const std::vector<uint8_t> cdb = { 0xFE, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(wakeUp.cdb, cdb);
    EXPECT_EQ(wakeUp.direction, ScsiDataDirection::None);
    EXPECT_TRUE(wakeUp.data.empty());
    EXPECT_EQ(wakeUp.timeoutMs, 2000u);
    EXPECT_EQ(wakeUp.senseLength, 0u);
}

// With no drive, the two drive calls return 1, while switching off still succeeds because it goes
// through the streaming camera's extension unit as exactly one write.
TEST_F(MsdcControl, NoDrive)
{
    FakeUvcExtensionUnit *xu = openCamera();
    EXPECT_EQ(control->isDevicePowerOn(), 1);
    EXPECT_EQ(control->setPowerOn(), 1);
    EXPECT_EQ(control->setPowerOff(), 0);
    const std::vector<FakeUvcExtensionUnit::Sent> writes = { { 13, 16, 0x1103 } };
    EXPECT_EQ(xu->writes(), writes);
    EXPECT_TRUE(fake->requests().empty());
}

TEST_F(MsdcControl, PowerOffWithoutAnOpenedCameraFails)
{
    kx::test::LogCapture log;
    EXPECT_EQ(control->setPowerOff(), -1);
    EXPECT_TRUE(log.contains("gextensionControl is NULL!!"));
}

// The presence of the camera's drive decides here: the call that writes once in NoDrive now
// reports success without touching the extension unit.
TEST_F(MsdcControl, PowerOffWhileInMassStorageSendsNothing)
{
    FakeUvcExtensionUnit *xu = openCamera();
    fake->addDrive(cameraDrive(1));
    EXPECT_EQ(control->setPowerOff(), 0);
    EXPECT_TRUE(xu->requests().empty());
}

// The results tell the failures apart: 1 when no usable drive was found, 2 when one was found but
// refused the wake-up.
TEST_F(MsdcControl, FailedWakeUpAndUnopenableDrive)
{
    FakeScsiPassThrough::Drive failing = cameraDrive(1);
    failing.commandsFail = true;
    fake->addDrive(failing);
    // The inquiry fails as well, so the drive is never found.
    EXPECT_EQ(control->setPowerOn(), 1);

    auto scsi = std::make_unique<FakeScsiPassThrough>();
    // A drive that answers its inquiry but then refuses the vendor command.
    struct RefusingWakeUp : FakeScsiPassThrough
    {
        Result execute(const std::string &node, const ScsiRequest &request,
            kx::platform::ScsiReply *reply) override
        {
            // Only the wake-up is refused. The inquiry still reaches the base class, so the scan
            // succeeds and setPowerOn gets as far as the vendor command.
            if (request.cdb[0] == 0xFE)
                return CommandFailed;
            return FakeScsiPassThrough::execute(node, request, reply);
        }
    };
    auto refusing = std::make_unique<RefusingWakeUp>();
    refusing->addDrive(cameraDrive(4));
    DC_MSDC_Control second(std::move(refusing));
    EXPECT_EQ(second.setPowerOn(), 2);

    FakeScsiPassThrough::Drive closed = cameraDrive(5);
    // A node that can't be opened counts as no drive, hence 1 and not 2.
    closed.openFails = true;
    auto unopenable = std::make_unique<FakeScsiPassThrough>();
    unopenable->addDrive(closed);
    DC_MSDC_Control third(std::move(unopenable));
    EXPECT_EQ(third.isDevicePowerOn(), 1);
    EXPECT_EQ(third.setPowerOn(), 1);
}

// Each of the four drives fails a different check, so dropping any one check would let its drive
// through.
TEST_F(MsdcControl, OnlyTheCamerasOwnDriveIsAsked)
{
    // A memory stick whose text imitates the camera, on another USB device.
    FakeScsiPassThrough::Drive impostor;
    impostor.drive = FakeScsiPassThrough::usbDrive(0, 0x0951, 0x1666);
    // This text alone would be accepted; only the USB ids rule the stick out.
    impostor.inquiryData = FakeScsiPassThrough::inquiryData("Vosmar", "Vodiru Disk", "1.00");
    fake->addDrive(impostor);
    // The camera's ids, but a fixed disk.
    FakeScsiPassThrough::Drive fixed = cameraDrive(1);
    fixed.drive.removable = false;
    fake->addDrive(fixed);
    // The camera's ids with another vendor's text.
    fake->addDrive(cameraDrive(2, "Kingston", "DataTraveler 3.0"));
    // The camera, answering CHECK CONDITION.
    FakeScsiPassThrough::Drive busy = cameraDrive(3);
    busy.status = 2;
    fake->addDrive(busy);

    EXPECT_EQ(control->isDevicePowerOn(), 1);
    EXPECT_EQ(control->setPowerOn(), 1);
    // Ids and the removable flag are checked before anything is sent, so sg0 and sg1 must see no
    // command. Text and status are known only from a reply, so sg2 and sg3 may be sent an inquiry,
    // but never the wake-up.
    for (const auto &request : fake->requests()) {
        EXPECT_NE(request.first, "/dev/sg0") << "a command went to a foreign drive";
        EXPECT_NE(request.first, "/dev/sg1") << "a command went to a fixed disk";
        EXPECT_EQ(request.second.cdb[0], 0x12) << "only inquiries are sent";
    }
}

// First means the first that passes every check: drive 1 has the right ids but no matching text,
// drive 3 matches, and drive 5 would match too but comes later. The wake-up is the last command
// sent, so back() shows where it went.
TEST_F(MsdcControl, TheFirstCameraDriveIsTaken)
{
    fake->addDrive(cameraDrive(1, "Generic", "Storage"));
    fake->addDrive(cameraDrive(3, "Vosmar", "Doc Camera"));
    fake->addDrive(cameraDrive(5, "Generic", "Vodiru Disk"));
    EXPECT_EQ(control->setPowerOn(), 0);
    EXPECT_EQ(control->drivePath(), "/dev/sg3");
    EXPECT_EQ(fake->requests().back().first, "/dev/sg3");
}

TEST(MsdcInquiryText, CameraDriveTest)
{
    struct Row
    {
        std::string vendor;
        std::string product;
        bool camera;
    };
    // Matching is by substring and case-sensitive: "xxVosmarxx" passes, "vosmar" does not.
    // "SigmaTel" counts in the product but not in the vendor field.
    const Row rows[] = {
        { "Vosmar", "Storage", true },
        { "Generic", "Vodiru Disk", true },
        { "ACME", "xxVosmarxx", true },
        { "SigmaTel", "Disk", false },
        { "ACME", "SigmaTel MSCN", true },
        { "Kingston", "DataTraveler 3.0", false },
        { "vosmar", "vodiru", false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.vendor + " / " + row.product);
        const std::vector<uint8_t> data
            = FakeScsiPassThrough::inquiryData(row.vendor, row.product, "1.00");
        // Inquiry data has an 8-byte header before the vendor field, so the text starts at byte 8,
        // with the product 8 characters further on.
        const std::string text(data.begin() + 8, data.end());
        EXPECT_EQ(DC_MSDC_Control::isCameraInquiryText(text), row.camera);
    }
    // The revision counts as well; the vendor part alone does not.
    EXPECT_TRUE(DC_MSDC_Control::isCameraInquiryText("ACME    Disk            SigmaTel"));
    // These eight characters end where the product field would begin, so a text this short, or an
    // empty one, must give false.
    EXPECT_FALSE(DC_MSDC_Control::isCameraInquiryText("SigmaTel"));
    EXPECT_FALSE(DC_MSDC_Control::isCameraInquiryText(""));
}

// Vendor and product must both match: a known vendor with product 0x1234 fails, and so does
// product 0x600b under another vendor.
TEST(MsdcInquiryText, CameraUsbIds)
{
    EXPECT_TRUE(DC_MSDC_Control::isCameraUsbId(0x1d4d, 0x600b));
    EXPECT_TRUE(DC_MSDC_Control::isCameraUsbId(0x1d4d, 0x6017));
    EXPECT_FALSE(DC_MSDC_Control::isCameraUsbId(0x1d4d, 0x1234));
    EXPECT_FALSE(DC_MSDC_Control::isCameraUsbId(0x0951, 0x600b));
}

} // namespace

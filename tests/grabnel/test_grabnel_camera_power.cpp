// Camera power and mass-storage exports over SCSI drives and a USB device in memory: the bytes
// each command sends, which drive may be sent a vendor command, what comes back, and the model
// number of the chosen camera.

#include "CameraPowerHooks.h"
#include "GrabnelGlobals.h"
#include "fixtures/FakeScsiPassThrough.h"
#include "fixtures/FakeUsbVendorTransport.h"
#include "fixtures/VirtualCameraFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace grabnel;
using kx::platform::ScsiDataDirection;
using kx::platform::ScsiRequest;
using kx::platform::UsbDeviceIds;
using kx::test::FakeScsiPassThrough;
using kx::test::FakeUsbVendorTransport;
using kx::test::VirtualCameraFixture;

namespace {

// A removable drive with this pair of ids is the camera throughout these tests. The drive search
// is also expected to accept product 0x6003 of the same vendor, as its first row shows.
constexpr uint16_t kCameraVendor = 0x1d4d;
constexpr uint16_t kCameraProduct = 0x600b;

// Ids and inquiry text are set separately, so a case can pair the camera's ids with another
// maker's text or the reverse. The number becomes the node: drive 2 is named sg2 in the calls and
// recorded as /dev/sg2.
FakeScsiPassThrough::Drive drive(int number, uint16_t vendorId, uint16_t productId,
    const std::string &vendorText, const std::string &productText = "Disk")
{
    FakeScsiPassThrough::Drive made;
    made.drive = FakeScsiPassThrough::usbDrive(number, vendorId, productId);
    made.inquiryData = FakeScsiPassThrough::inquiryData(vendorText, productText, "1.00");
    return made;
}

FakeScsiPassThrough::Drive cameraDrive(int number, const std::string &vendorText = "Vosmar")
{
    return drive(number, kCameraVendor, kCameraProduct, vendorText, "Document Camera");
}

// The same inquiry text as the camera's, on an ordinary memory stick.
FakeScsiPassThrough::Drive lookAlikeStick(int number)
{
    return drive(number, 0x0951, 0x1666, "Vosmar", "Document Camera");
}

// Routes the exports' SCSI, USB and sleep calls to fakes through cameraPowerHooks(). A test
// arranges the drives in scsi_ or the log in usb_, calls an export and then reads back the
// requests, setups and waits that were recorded.
class CameraPower : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scsi_ = std::make_shared<FakeScsiPassThrough>();
        usb_ = std::make_shared<FakeUsbVendorTransport::Log>();
        // Captures this and not the pointer, so a test that puts a new fake into scsi_, as the
        // drive search does for each row, has the next call use it.
        cameraPowerHooks().scsi = [this] { return scsi_; };
        // The log is captured by value and shared by every transport made here. A test must
        // therefore reset the log's contents (*usb_ = ...); pointing usb_ at another log would
        // leave the exports writing to the old one.
        cameraPowerHooks().usb
            = [log = usb_] { return std::make_unique<FakeUsbVendorTransport>(log); };
        // Records the wait instead of spending it, so the 8000 ms after a power change can be
        // checked without slowing the run.
        cameraPowerHooks().sleep = [this](int milliseconds) { slept_.push_back(milliseconds); };
    }
    void TearDown() override
    {
        // The scsi and sleep hooks hold this, so they must not outlive the fixture. The general
        // hooks and the chosen device path are separate global state that the model test changes,
        // and would otherwise carry over into the next test.
        resetCameraPowerHooks();
        resetHooks();
        std::memset(g_selectedDevicePath, 0, sizeof g_selectedDevicePath);
    }

    // The nodes commands went to.
    std::vector<std::string> nodesSent() const
    {
        // Keeps the sending order and repeats: a drive asked twice is listed twice, so comparing
        // with an expected list also catches a superfluous command.
        std::vector<std::string> nodes;
        for (const auto &request : scsi_->requests())
            nodes.push_back(request.first);
        return nodes;
    }

    std::shared_ptr<FakeScsiPassThrough> scsi_;
    std::shared_ptr<FakeUsbVendorTransport::Log> usb_;
    std::vector<int> slept_;
};

TEST_F(CameraPower, EachCommandIsSentByteForByte)
{
    FakeScsiPassThrough::Drive camera = cameraDrive(2);
    // The answer to the power query: read little-endian it is 1, which the check of state after
    // the loop expects. The inquiry is answered from inquiryData instead.
    camera.dataInAnswer = { 0x01, 0x00, 0x00, 0x00 };
    scsi_->addDrive(camera);

    uint8_t inquiry[36] = {};
    int state = -7;
    struct Case
    {
        const char *what;
        std::function<int32_t()> call;
        std::vector<uint8_t> cdb;
        ScsiDataDirection direction;
        size_t dataLength;
        // Only the inquiry is expected to ask for sense bytes, 32 of them; the four vendor
        // commands ask for none.
        unsigned senseLength;
    };
    // Nine zeros after the operation byte make a ten-byte command, so vendorCdb(0xFE) is FE
    // followed by nine 00.
    const std::vector<uint8_t> tail(9, 0);
    const auto vendorCdb = [&](uint8_t operation) {
        std::vector<uint8_t> cdb = { operation };
        cdb.insert(cdb.end(), tail.begin(), tail.end());
        return cdb;
    };
    // In the two commands that read, byte 4 holds the same number as dataLength: 0x24 is 36 for
    // the inquiry and 0x04 is 4 for the power query. The other three move no data and differ in
    // their first byte alone.
    const Case cases[] = {
        { "inquiry", [&] { return MSDC_GetInquireData("sg2", inquiry); },
            { 0x12, 0, 0, 0, 0x24, 0, 0, 0, 0, 0 }, ScsiDataDirection::FromDevice, 36, 32 },
        { "switch to camera", [] { return MSDC_SwitchToCamera("sg2"); }, vendorCdb(0xFF),
            ScsiDataDirection::None, 0, 0 },
        { "power on", [] { return MSDC_PowerOn("sg2"); }, vendorCdb(0xFE), ScsiDataDirection::None,
            0, 0 },
        { "power off", [] { return MSDC_PowerOff("sg2"); }, vendorCdb(0xFD),
            ScsiDataDirection::None, 0, 0 },
        { "power query", [&] { return MSDC_QueryPower("sg2", &state); },
            { 0xFC, 0, 0, 0, 0x04, 0, 0, 0, 0, 0 }, ScsiDataDirection::FromDevice, 4, 0 },
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        // Counted before the call so that exactly one new request can be demanded. An export that
        // sent its command twice, or an inquiry ahead of it, would fail here even if the last
        // request were right.
        const size_t before = scsi_->requests().size();
        EXPECT_EQ(row.call(), 0);
        const auto requests = scsi_->requests();
        ASSERT_EQ(requests.size(), before + 1);
        const auto &[node, request] = requests.back();
        EXPECT_EQ(node, "/dev/sg2");
        EXPECT_EQ(request.cdb, row.cdb);
        EXPECT_EQ(request.direction, row.direction);
        EXPECT_EQ(request.data, std::vector<uint8_t>(row.dataLength, 0)); // zeroed buffers
        EXPECT_EQ(request.timeoutMs, 2000u);
        EXPECT_EQ(request.senseLength, row.senseLength);
    }
    EXPECT_EQ(std::vector<uint8_t>(inquiry, inquiry + 36), camera.inquiryData);
    EXPECT_EQ(state, 1);
}

TEST_F(CameraPower, ThePowerStateIsReadLittleEndian)
{
    FakeScsiPassThrough::Drive camera = cameraDrive(1);
    // Four different bytes make the order visible: 78 56 34 12 must give 0x12345678, while the
    // opposite order would give 0x78563412.
    camera.dataInAnswer = { 0x78, 0x56, 0x34, 0x12 };
    scsi_->addDrive(camera);
    int state = 0;
    ASSERT_EQ(MSDC_QueryPower("sg1", &state), 0);
    EXPECT_EQ(state, 0x12345678);
}

// The rows expect a drive to pass on its ids and on being removable before it is sent an inquiry,
// and on the maker's text in the answer after that. The first match ends the search: in the first
// row sg1 is taken and sg4 is not asked.
TEST_F(CameraPower, TheDriveSearchTakesOnlyTheCamerasDrive)
{
    struct Case
    {
        const char *what;
        std::vector<FakeScsiPassThrough::Drive> drives;
        int32_t result;
        const char *name;
        std::vector<std::string> asked; // the nodes sent an inquiry
    };
    FakeScsiPassThrough::Drive fixedCamera = cameraDrive(1);
    // Passed over without an inquiry, whereas the unanswering drive is asked and then skipped.
    // That is why the row using both lists sg2 and sg6 as asked, but not sg1.
    fixedCamera.drive.removable = false;
    FakeScsiPassThrough::Drive unanswering = cameraDrive(2);
    unanswering.commandsFail = true;
    const Case cases[] = {
        { "the chip maker's name in capitals first, then the camera",
            { drive(1, kCameraVendor, 0x6003, "SIGMATEL"), cameraDrive(4) }, 0, "sg1",
            { "/dev/sg1" } },
        { "a look-alike stick with the camera's text is not even asked",
            { lookAlikeStick(0), cameraDrive(3, "vodiru") }, 0, "sg3", { "/dev/sg3" } },
        { "only a look-alike stick", { lookAlikeStick(0) }, 1, nullptr, {} },
        { "the camera's ids, another maker's text",
            { drive(2, kCameraVendor, kCameraProduct, "Kingston") }, 1, nullptr, { "/dev/sg2" } },
        { "a drive that is not removable, one that does not answer",
            { fixedCamera, unanswering, cameraDrive(6) }, 0, "sg6", { "/dev/sg2", "/dev/sg6" } },
        { "a name that does not fit eight bytes", { cameraDrive(12345678) }, 1, nullptr, {} },
        { "no drives", {}, 1, nullptr, {} },
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        // Drops the former row's drives and requests, so asked is compared with this row's
        // inquiries alone.
        scsi_ = std::make_shared<FakeScsiPassThrough>();
        for (const auto &added : row.drives)
            scsi_->addDrive(added);
        // Room for seven characters and the terminator. The name sg12345678 needs eleven bytes, so
        // its row expects 1 and no inquiry. The fill of x has no terminator, which is why the
        // untouched buffer is compared by length and not as a C string.
        char name[8];
        std::memset(name, 'x', sizeof name);
        EXPECT_EQ(MSDC_GetDriveName(name), row.result);
        if (row.name)
            EXPECT_STREQ(name, row.name);
        else
            EXPECT_EQ(std::string(name, 8), "xxxxxxxx") << "the buffer was written";
        EXPECT_EQ(nodesSent(), row.asked);
        for (const auto &request : scsi_->requests())
            EXPECT_EQ(request.second.cdb[0], 0x12) << "only inquiries while searching";
    }
}

TEST_F(CameraPower, VendorCommandsGoOnlyToTheCamerasDrive)
{
    scsi_->addDrive(lookAlikeStick(0));
    FakeScsiPassThrough::Drive fixedCamera = cameraDrive(5);
    fixedCamera.drive.removable = false;
    scsi_->addDrive(fixedCamera);
    int state = 42;
    // The names fail for different reasons: sg0 is a stick with other ids, sg5 has the camera's
    // ids but is not removable, sg9 does not exist, and the rest are not a plain sg with a number.
    // All four exports must answer 1 for each, with nothing sent and state left alone.
    for (const char *name :
        { "sg0", "sg5", "sg9", "sda", "/dev/sg0", "../sg0", "sg0/", "", "sg" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MSDC_SwitchToCamera(name), 1);
        EXPECT_EQ(MSDC_PowerOn(name), 1);
        EXPECT_EQ(MSDC_PowerOff(name), 1);
        EXPECT_EQ(MSDC_QueryPower(name, &state), 1);
    }
    EXPECT_EQ(MSDC_PowerOff(nullptr), 1);
    EXPECT_EQ(state, 42);
    // The message is built only when the check fails, so nodesSent()[0] is evaluated only when
    // there is a first node.
    EXPECT_TRUE(scsi_->requests().empty()) << "a vendor command left for " << nodesSent()[0];
    // An inquiry is every drive's standard command, and the stick may be asked one.
    uint8_t inquiry[36] = {};
    EXPECT_EQ(MSDC_GetInquireData("sg0", inquiry), 0);
    EXPECT_EQ(nodesSent(), std::vector<std::string> { "/dev/sg0" });
}

// Two codes are told apart: 1 when the drive cannot be opened, 2 when it opens but the command
// fails or ends with a bad status. Neither may change the caller's state.
TEST_F(CameraPower, DrivesThatFailAnswerTheirCodes)
{
    FakeScsiPassThrough::Drive closed = cameraDrive(1);
    closed.openFails = true;
    FakeScsiPassThrough::Drive broken = cameraDrive(2);
    broken.commandsFail = true;
    FakeScsiPassThrough::Drive refusing = cameraDrive(3);
    refusing.status = 2; // CHECK CONDITION
    // Data arrives together with the bad status. Taken as an answer it would read 0x09090909, so
    // state staying 42 shows that it is dropped.
    refusing.dataInAnswer = { 9, 9, 9, 9 };
    for (const auto &added : { closed, broken, refusing })
        scsi_->addDrive(added);
    int state = 42;
    uint8_t inquiry[36] = {};
    EXPECT_EQ(MSDC_PowerOn("sg1"), 1);
    EXPECT_EQ(MSDC_GetInquireData("sg1", inquiry), 1);
    EXPECT_EQ(MSDC_PowerOn("sg2"), 2);
    EXPECT_EQ(MSDC_QueryPower("sg2", &state), 2);
    EXPECT_EQ(MSDC_QueryPower("sg3", &state), 2);
    EXPECT_EQ(state, 42);
}

TEST_F(CameraPower, OldModelRequestsAreTheVendorSetupPacketsAndABulkRead)
{
    // The answer is as long as the expected bulk read, but only its first byte carries the state.
    // 0xFF as a signed byte is -1; unsigned it would be 255.
    usb_->bulkAnswer.assign(64, 0x00);
    usb_->bulkAnswer[0] = 0xFF;
    int state = 0;
    ASSERT_EQ(OldModel_QueryPower(&state), 0);
    EXPECT_EQ(state, -1); // the first byte, signed
    ASSERT_EQ(usb_->setups.size(), 1u);
    // 0xC0 is a vendor request to the device in the device-to-host direction, yet its length is 0:
    // the state comes from the bulk read, not from the control transfer.
    EXPECT_EQ(usb_->setups[0].requestType, 0xC0);
    EXPECT_EQ(usb_->setups[0].request, 0xFE);
    EXPECT_EQ(usb_->setups[0].value, 0);
    EXPECT_EQ(usb_->setups[0].index, 0);
    EXPECT_EQ(usb_->setups[0].length, 0);
    EXPECT_EQ(usb_->bulkReads, std::vector<size_t> { 64 });

    // 0x12345 does not fit the setup packet's 16-bit value, so the leading 1 is lost and 0x2345 is
    // sent; the call still answers 0.
    ASSERT_EQ(OldModel_SetPower(0x12345), 0);
    ASSERT_EQ(usb_->setups.size(), 2u);
    EXPECT_EQ(usb_->setups[1].requestType, 0xC0);
    EXPECT_EQ(usb_->setups[1].request, 0x01);
    EXPECT_EQ(usb_->setups[1].value, 0x2345); // the low 16 bits
    EXPECT_EQ(usb_->setups[1].length, 0);
    EXPECT_EQ(usb_->bulkReads.size(), 1u) << "setting reads nothing back";
    // One entry for both calls: setting the power waits 8 seconds, and the query before it must
    // not have waited at all.
    EXPECT_EQ(slept_, std::vector<int> { 8000 });
    EXPECT_EQ(usb_->opened, usb_->closed);

    // The device is looked for by the supported cameras' ids only.
    ASSERT_FALSE(usb_->opensAsked.empty());
    const auto &ids = usb_->opensAsked[0];
    const auto has = [&](uint16_t vendor, uint16_t product) {
        return std::any_of(ids.begin(), ids.end(), [&](const UsbDeviceIds &id) {
            return id.vendorId == vendor && id.productId == product;
        });
    };
    EXPECT_TRUE(has(0x1d4d, 0x6003));
    EXPECT_TRUE(has(0x1d4d, 0x600b));
    EXPECT_FALSE(has(0x0951, 0x1666));
}

TEST_F(CameraPower, AnUnreachableOldModelIsAnErrorAndReadsNoFile)
{
    // The port file the older library read its device path from, where it would look for it:
    // its first character must never come back as a power state.
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    // On Linux a backslash is an ordinary character in a file name, so this creates one file with
    // that whole name in the working directory. Hence the move into a temporary folder first.
    FILE *port = std::fopen("c:\\Temp\\image\\VOSMARPORTNAME.dat", "w");
    ASSERT_NE(port, nullptr);
    // The text begins with a backslash, character 92, so code that took the first character for
    // the state would give 92 where 77 must remain.
    std::fputs("\\\\?\\usb#vid_1d4d&pid_6003#5&1a2b3c&0&2#{guid}\n", port);
    std::fclose(port);

    struct Case
    {
        const char *what;
        std::function<void(FakeUsbVendorTransport::Log &)> arrange;
    };
    const Case cases[] = {
        { "no camera", [](FakeUsbVendorTransport::Log &log) { log.present = false; } },
        { "a foreign device only",
            [](FakeUsbVendorTransport::Log &log) {
                log.device = { 0x0951, 0x1666 };
            } },
        { "the request fails", [](FakeUsbVendorTransport::Log &log) { log.controlFails = true; } },
        { "the answer fails", [](FakeUsbVendorTransport::Log &log) { log.bulkFails = true; } },
        { "no answer", [](FakeUsbVendorTransport::Log &log) { log.bulkAnswer.clear(); } },
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.what);
        *usb_ = FakeUsbVendorTransport::Log();
        // A good answer of 3 is set first and arrange then spoils one thing, so each failure has a
        // single cause. The order matters: the last row clears bulkAnswer, and setting it
        // afterwards would undo that.
        usb_->bulkAnswer = { 3 };
        row.arrange(*usb_);
        int state = 77;
        EXPECT_EQ(OldModel_QueryPower(&state), 1);
        EXPECT_EQ(state, 77);
    }
    *usb_ = FakeUsbVendorTransport::Log();
    usb_->present = false;
    EXPECT_EQ(OldModel_SetPower(1), 1);
    usb_->present = true;
    // With the device back, the request itself now fails. Both ways must answer 1 and end before
    // the wait.
    usb_->controlFails = true;
    EXPECT_EQ(OldModel_SetPower(1), 1);
    EXPECT_TRUE(slept_.empty()) << "waited for a request that was not made";
    // Must happen before work's destructor removes the folder: the working directory belongs to
    // the whole process, and later tests would otherwise run in a deleted one.
    QDir::setCurrent(previous);
}

TEST_F(CameraPower, TheModelOfTheChosenCamera)
{
    struct Case
    {
        const char *path;
        // One inner list per device, holding that device's hardware ids; they decide the model in
        // the rows where the path is empty.
        std::vector<std::vector<std::string>> usbIds;
        int model;
    };
    // Under the camera vendor, products 6003 and 600B mean model 6, 6005 means 7 and 6001 means 0,
    // whatever the letter case. An id cut short, or another vendor's, gives 0 as well.
    const Case cases[] = {
        { "USB#VID_1D4D&PID_600B#5&2c&0&1#{65e8773d}", {}, 6 },
        { "usb#vid_1d4d&pid_6005&mi_00#6&1", {}, 7 },
        { "usb#vid_1d4d&pid_6003", {}, 6 },
        { "usb#vid_1d4d&pid_6001#7&3", {}, 0 },
        { "usb#vid_1d4d&pid_600", {}, 0 }, // shorter than an id
        { "", { { "USB\\VID_1D4D&PID_6005&REV_0100", "USB\\VID_1D4D&PID_6005" } }, 7 },
        { "", { { "USB\\VID_1D4D&PID_6003" } }, 6 },
        { "", { { "USB\\VID_046D&PID_0825" } }, 0 },
        // A chosen camera's path wins over the hardware ids.
        { "usb#vid_1d4d&pid_6003", { { "USB\\VID_1D4D&PID_6005" } }, 6 },
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.path);
        hooks().usbHardwareIds = [ids = row.usbIds] {
            return std::optional<std::vector<std::vector<std::string>>>(ids);
        };
        std::memset(g_selectedDevicePath, 0, sizeof g_selectedDevicePath);
        // strncpy adds no terminator when the path fills the space it is given; the zero that
        // memset left in the last byte ends the string then.
        std::strncpy(g_selectedDevicePath, row.path, sizeof g_selectedDevicePath - 1);
        int model = -1;
        // The return value is 1 in every row, even for model 0, and for a null pointer below, so
        // only the model tells whether a camera was recognised. Starting at -1 shows that a 0 was
        // really written.
        EXPECT_EQ(Query_DeviceModel(&model), 1);
        EXPECT_EQ(model, row.model);
    }
    EXPECT_EQ(Query_DeviceModel(nullptr), 1);
}

TEST_F(CameraPower, TheCaptureDriversConfigurationInterfaceIsMissing)
{
    using kx::platform::VideoCoding;
    const auto camera = [](const char *name) {
        return VirtualCameraFixture::lavfiCamera(name, 0x1d4d, 0x6003, "1-1",
            { VirtualCameraFixture::format(640, 480, VideoCoding::Mjpeg, 30) });
    };
    int state = 5;
    {
        // Each device list has its own block, so one fixture is destroyed before the next is
        // built. With no devices at all the answer is 3.
        VirtualCameraFixture none(std::vector<kx::platform::VideoCaptureDevice> {});
        EXPECT_EQ(CAM_GetConfigObject(), 3);
    }
    {
        // The second name starts with the wanted one but goes on, so a prefix match that ignores
        // case would take it. 5 means there were devices, but not the right one.
        VirtualCameraFixture devices({ camera("Other Camera"), camera("dorivo vavodivad 2") });
        EXPECT_EQ(CAM_GetConfigObject(), 5);
    }
    {
        VirtualCameraFixture devices({ camera("Other Camera"), camera("Dorivo Vavodiva") });
        EXPECT_EQ(CAM_GetConfigObject(), 0);
    }
    // Although the object was just reported with 0, switching and both power calls answer 1 and
    // state keeps its 5; only the release succeeds.
    EXPECT_EQ(CAM_SwitchToMSDC(), 1);
    EXPECT_EQ(CAM_SetPower(1), 1);
    EXPECT_EQ(CAM_QueryPower(&state), 1);
    EXPECT_EQ(state, 5);
    EXPECT_EQ(CAM_ReleaseConfigObject(), 0);
}

} // namespace

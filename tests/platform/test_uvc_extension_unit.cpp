// Finding a camera's extension unit in its USB descriptors.

#include "platform/UvcExtensionUnit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

using kx::platform::UvcExtensionUnit;
using Guid = UvcExtensionUnit::Guid;

namespace {

// In descriptors the first three fields are stored little-endian and the last eight bytes as
// written: B02D7059 becomes 59 70 2D B0, B906 becomes 06 B9, 4111 becomes 11 41, and 93 10 4D and
// the rest keep their order.
constexpr const char *kCameraGuid = "B02D7059-B906-4111-9310-4D2CB886763E";
// The same GUID as the descriptors store it.
const Guid kCameraGuidBytes = { 0x59, 0x70, 0x2D, 0xB0, 0x06, 0xB9, 0x11, 0x41, 0x93, 0x10, 0x4D,
    0x2C, 0xB8, 0x86, 0x76, 0x3E };
const Guid kOtherGuid = { 0x41, 0x76, 0x9E, 0xA2, 0x04, 0xDE, 0xE3, 0x47, 0x8B, 0x2B, 0xF4, 0x34,
    0x1A, 0xFF, 0x00, 0x3B };

void append(std::vector<uint8_t> &out, std::initializer_list<uint8_t> bytes)
{
    out.insert(out.end(), bytes);
}

// A standard interface descriptor: length 9, type 4, number, alternate setting 0, no endpoints,
// then class 0x0E (video) and the subclass, which is 1 for VideoControl and 2 for VideoStreaming.
// The units appended after it belong to this interface until the next one begins.
void appendInterface(std::vector<uint8_t> &out, uint8_t number, uint8_t subclass)
{
    append(out, { 9, 0x04, number, 0, 0, 0x0E, subclass, 0, 0 });
}

// The stated length has to match what is appended, since a reader steps from one descriptor to the
// next by it: 4 bytes up to the unit id, 16 of GUID and 7 after it make 27.
void appendExtensionUnit(std::vector<uint8_t> &out, uint8_t unitId, const Guid &guid)
{
    // bLength 27: header, unit id, GUID, bNumControls, bNrInPins 1, baSourceID, bControlSize
    // 2, bmControls, iExtension.
    append(out, { 27, 0x24, 0x06, unitId });
    out.insert(out.end(), guid.begin(), guid.end());
    append(out, { 2, 1, 2, 2, 0xFF, 0xFF, 0 });
}

// Device and configuration descriptors of a camera with two video functions: interface 0
// (VideoControl, with another vendor unit 3 and the camera's unit 6), interface 1
// (VideoStreaming), and interface 2 (a second VideoControl whose camera unit is 4).
std::vector<uint8_t> cameraDescriptors()
{
    std::vector<uint8_t> d;
    // These 18 bytes put the configuration descriptor's length byte at index 18, which the damage
    // test overwrites. A descriptor added or resized here moves that index.
    append(d,
        { 18, 0x01, 0x00, 0x02, 0xEF, 0x02, 0x01, 0x40, 0x4D, 0x1D, 0x0B, 0x60, 0, 1, 1, 2, 0, 1 });
    append(d, { 9, 0x02, 0, 0, 3, 1, 0, 0x80, 250 }); // total length not checked
    append(d, { 8, 0x0B, 0, 2, 0x0E, 0x03, 0, 0 }); // interface association
    appendInterface(d, 0, 0x01);
    append(d, { 13, 0x24, 0x01, 0x00, 0x01, 0x50, 0x00, 0x80, 0x8D, 0x5B, 0x00, 1, 1 });
    // Class-specific like the extension units (type 0x24), but of subtype 2, an input terminal.
    // The search has to step over it and accept only subtype 6.
    append(d, { 18, 0x24, 0x02, 1, 0x01, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0 });
    appendExtensionUnit(d, 3, kOtherGuid);
    appendExtensionUnit(d, 6, kCameraGuidBytes);
    append(d, { 7, 0x05, 0x83, 0x03, 0x10, 0x00, 0x06 }); // interrupt endpoint
    appendInterface(d, 1, 0x02);
    append(d, { 14, 0x24, 0x01, 1, 0, 0, 0x81, 0, 2, 0, 0, 0, 1, 0 });
    appendInterface(d, 2, 0x01);
    // The same GUID as unit 6 above, so only the interface number decides between the two.
    appendExtensionUnit(d, 4, kCameraGuidBytes);
    return d;
}

TEST(UvcExtensionUnit, GuidTextBecomesDescriptorByteOrder)
{
    Guid guid = {};
    ASSERT_TRUE(UvcExtensionUnit::guidFromText(kCameraGuid, guid));
    EXPECT_EQ(guid, kCameraGuidBytes);
    // Braces and lower case are accepted and give the same bytes.
    ASSERT_TRUE(UvcExtensionUnit::guidFromText("{b02d7059-b906-4111-9310-4d2cb886763e}", guid));
    EXPECT_EQ(guid, kCameraGuidBytes);
    // One digit short at the end; the next text has the right length but starts with a character
    // that is not hexadecimal.
    EXPECT_FALSE(UvcExtensionUnit::guidFromText("B02D7059-B906-4111-9310-4D2CB886763", guid));
    EXPECT_FALSE(UvcExtensionUnit::guidFromText("X02D7059-B906-4111-9310-4D2CB886763E", guid));
}

TEST(UvcExtensionUnit, UnitIsFoundByGuidInItsVideoControlInterface)
{
    const std::vector<uint8_t> d = cameraDescriptors();
    EXPECT_EQ(UvcExtensionUnit::findUnitId(d, kCameraGuidBytes, 0), 6);
    EXPECT_EQ(UvcExtensionUnit::findUnitId(d, kCameraGuidBytes, 2), 4);
    // With -1 any interface will do, and the first match in descriptor order wins: unit 6 comes
    // before unit 4.
    EXPECT_EQ(UvcExtensionUnit::findUnitId(d, kCameraGuidBytes, -1), 6);
    EXPECT_EQ(UvcExtensionUnit::findUnitId(d, kOtherGuid, 0), 3);
    // The other vendor's unit exists in interface 0 only, so a match there must not leak into
    // interface 2.
    EXPECT_EQ(UvcExtensionUnit::findUnitId(d, kOtherGuid, 2), -1);
    EXPECT_EQ(UvcExtensionUnit::findUnitId(d, kCameraGuidBytes, 1), -1);

    // The GUID in text byte order is not the descriptor's: no match.
    const Guid textOrder = { 0xB0, 0x2D, 0x70, 0x59, 0xB9, 0x06, 0x41, 0x11, 0x93, 0x10, 0x4D, 0x2C,
        0xB8, 0x86, 0x76, 0x3E };
    EXPECT_EQ(UvcExtensionUnit::findUnitId(d, textOrder, -1), -1);
}

TEST(UvcExtensionUnit, DamagedDescriptorsFindNothingAndNeverOverrun)
{
    std::vector<uint8_t> d = cameraDescriptors();
    // Unit 6 occupies bytes 102 to 128, so short cuts end before or inside it and long ones leave
    // it whole. Both answers are accepted at every length; what must not appear is an id read from
    // a partial descriptor or from interface 2.
    for (size_t cut = 0; cut < d.size(); ++cut) {
        // A separate copy, so that the cut is the true end of the buffer and not just a position
        // with more data behind it.
        const std::vector<uint8_t> truncated(d.begin(), d.begin() + long(cut));
        const int unit = UvcExtensionUnit::findUnitId(truncated, kCameraGuidBytes, 0);
        EXPECT_TRUE(unit == -1 || unit == 6) << cut;
    }
    std::vector<uint8_t> zeroLength = d;
    // Stepping on by a length of 0 would stay at the same place forever, so the search has to give
    // up here, although intact units follow.
    zeroLength[18] = 0; // the configuration descriptor claims length 0
    EXPECT_EQ(UvcExtensionUnit::findUnitId(zeroLength, kCameraGuidBytes, 0), -1);
    std::vector<uint8_t> tooLong = d;
    // 255 is more than the 177 bytes left from this position, so the descriptor cannot fit.
    tooLong[18] = 0xFF;
    EXPECT_EQ(UvcExtensionUnit::findUnitId(tooLong, kCameraGuidBytes, 0), -1);
    EXPECT_EQ(UvcExtensionUnit::findUnitId({}, kCameraGuidBytes, 0), -1);
}

// sysfs as uvcvideo lays it out: the video node's "device" link leads to the VideoControl
// interface; its parent USB device holds the raw descriptors.
TEST(UvcExtensionUnit, SysfsLookupUsesTheNodesControlInterface)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath("devices/usb1/1-2/1-2:1.2"));
    ASSERT_TRUE(dir.mkpath("class/video4linux/video2"));
    QFile number(dir.filePath("devices/usb1/1-2/1-2:1.2/bInterfaceNumber"));
    ASSERT_TRUE(number.open(QIODevice::WriteOnly));
    // The kernel writes this attribute as two hexadecimal digits and a newline, and the lookup has
    // to cope with both. Interface 2 selects unit 4; ignoring the number would give 6.
    number.write("02\n");
    number.close();
    QFile descriptors(dir.filePath("devices/usb1/1-2/descriptors"));
    ASSERT_TRUE(descriptors.open(QIODevice::WriteOnly));
    const std::vector<uint8_t> d = cameraDescriptors();
    descriptors.write(reinterpret_cast<const char *>(d.data()), qint64(d.size()));
    // Closing flushes the buffered bytes to disk before the lookup reads the file.
    descriptors.close();
    const QString link = dir.filePath("class/video4linux/video2/device");
    // A relative target is resolved from the folder that holds the link, class/video4linux/video2,
    // so three steps up lead to the root.
    ASSERT_EQ(::symlink("../../../devices/usb1/1-2/1-2:1.2", link.toLocal8Bit().constData()), 0);

    const std::string node = dir.filePath("class/video4linux/video2").toStdString();
    EXPECT_EQ(UvcExtensionUnit::findUnitIdInSysfs(node, kCameraGuidBytes), 4);
    EXPECT_EQ(UvcExtensionUnit::findUnitIdInSysfs(node, kOtherGuid), -1);
    EXPECT_EQ(UvcExtensionUnit::findUnitIdInSysfs(
                  dir.filePath("class/none").toStdString(), kCameraGuidBytes),
        -1);
}

TEST(UvcExtensionUnit, OpeningSomethingThatIsNoDeviceFails)
{
    Guid guid = {};
    ASSERT_TRUE(UvcExtensionUnit::guidFromText(kCameraGuid, guid));
    std::string error;
    EXPECT_EQ(UvcExtensionUnit::open("/nonexistent/video0", guid, &error), nullptr);
    EXPECT_FALSE(error.empty());
    // Unlike the missing path, this node exists and can be opened, so the failure has to come from
    // finding that it is no video device.
    EXPECT_EQ(UvcExtensionUnit::open("/dev/null", guid, &error), nullptr);
}

} // namespace

// Enumeration of V4L2 devices through libudev, over a umockdev test bed of fake sysfs devices.
// The queries to the nodes themselves are answered by FakeV4l2Device.

#include "DC_Find.h"
#include "fixtures/FakeV4l2Device.h"
#include "platform/CaptureDevices.h"
#include "platform/V4l2DeviceSource.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "fixtures/UdevTestBedMain.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <umockdev.h>
#include <unistd.h>

using kx::platform::CaptureDevices;
using kx::platform::V4l2DeviceSource;
using kx::platform::VideoCoding;
using kx::test::FakeV4l2Device;

namespace {

// Both masks carry the streaming flag, so a capture node and a metadata node differ only in the
// V4L2_CAP_VIDEO_CAPTURE and V4L2_CAP_META_CAPTURE bits.
constexpr uint32_t kCapture = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
constexpr uint32_t kMetadata = V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING;

struct Node
{
    std::string card;
    uint32_t caps;
};

// Each camera has two halves: the sysfs entry in the test bed, which udev lists, and the entry in
// nodes_, which answers when the node is opened. addVideoNode fills both, so a node added to the
// test bed alone can be listed but not opened.
class UdevCameras : public ::testing::Test
{
protected:
    void SetUp() override { testbed_ = umockdev_testbed_new(); }
    void TearDown() override
    {
        // The source list outlives a single test and a source from source() holds a pointer to
        // this fixture, so it is dropped before the fixture goes away.
        CaptureDevices::setSources({});
        g_object_unref(testbed_);
    }

    // A USB device with one interface; returns the interface's sysfs path.
    std::string addUsbDevice(const char *name, const char *vendor, const char *product)
    {
        // The variable arguments are two lists of name and value pairs, sysfs attributes first and
        // udev properties second, each ended by its own nullptr. A missing terminator would make
        // the call read past its arguments.
        gchar *device = umockdev_testbed_add_device(testbed_, "usb", name, nullptr, "idVendor",
            vendor, "idProduct", product, nullptr, "DEVTYPE", "usb_device", nullptr);
        const std::string interfaceName = std::string(name) + ":1.0";
        gchar *interface = umockdev_testbed_add_device(testbed_, "usb", interfaceName.c_str(),
            device, "bInterfaceNumber", "00", nullptr, "DEVTYPE", "usb_interface", nullptr);
        std::string path = interface;
        g_free(device);
        g_free(interface);
        return path;
    }

    // An empty parent makes a node without a parent. A null interfaceNumber leaves the property
    // out altogether, which needs a separate call because the argument list has no way to skip a
    // pair.
    void addVideoNode(
        const char *name, const std::string &parent, const char *interfaceNumber, Node node)
    {
        const std::string devname = std::string("/dev/") + name;
        gchar *path;
        if (interfaceNumber)
            path = umockdev_testbed_add_device(testbed_, "video4linux", name,
                parent.empty() ? nullptr : parent.c_str(), "name", node.card.c_str(), nullptr,
                "DEVNAME", devname.c_str(), "ID_USB_INTERFACE_NUM", interfaceNumber, nullptr);
        else
            path = umockdev_testbed_add_device(testbed_, "video4linux", name,
                parent.empty() ? nullptr : parent.c_str(), "name", node.card.c_str(), nullptr,
                "DEVNAME", devname.c_str(), nullptr);
        g_free(path);
        // The move comes last because node.card is still read for the "name" attribute above.
        nodes_[devname] = std::move(node);
    }

    // The opener looks into nodes_ at the time of the call, so nodes added after the source was
    // made are found too. It captures this, so the source must not be used after the fixture is
    // gone.
    std::shared_ptr<V4l2DeviceSource> source()
    {
        return std::make_shared<V4l2DeviceSource>(
            [this](const std::string &devnode) -> std::unique_ptr<kx::platform::IV4l2Device> {
                const auto found = nodes_.find(devnode);
                if (found == nodes_.end())
                    return nullptr; // gone, or no permission
                // Every node that opens offers the same single mode, MJPEG at 1920x1080 with frame
                // intervals of 1/30 and 1/15 second, whatever its capability flags.
                return std::make_unique<FakeV4l2Device>(found->second.card, found->second.caps,
                    std::vector<FakeV4l2Device::Format> {
                        { V4L2_PIX_FMT_MJPEG, { { 1920, 1080, { { 1, 30 }, { 1, 15 } }, false } },
                            false, {} },
                    });
            });
    }

    UMockdevTestbed *testbed_ = nullptr;
    std::map<std::string, Node> nodes_;
};

} // namespace

// A UVC camera has a capture node and a metadata node; only the first is a camera.
TEST_F(UdevCameras, UsbCameraWithMetadataNodeIsOneCamera)
{
    const std::string interface = addUsbDevice("1-2.3", "1d4d", "600b");
    addVideoNode("video0", interface, "00", { "Document Camera", kCapture });
    addVideoNode("video1", interface, "00", { "Document Camera", kMetadata });

    const auto devices = source()->videoDevices();
    ASSERT_EQ(devices.size(), 1u);
    const auto &camera = devices[0];
    EXPECT_EQ(camera.friendlyName, "Document Camera");
    EXPECT_TRUE(camera.isUsb);
    EXPECT_EQ(camera.vendorId, 0x1d4d);
    EXPECT_EQ(camera.productId, 0x600b);
    // The location is the name of the USB device, not that of its interface, which would be
    // "1-2.3:1.0".
    EXPECT_EQ(camera.location, "1-2.3");
    EXPECT_EQ(camera.interfaceNumber, "00");
    EXPECT_EQ(camera.devicePath, R"(\\?\usb#vid_1d4d&pid_600b&mi_00#1-2.3#{video})");
    EXPECT_EQ(camera.input.format, "video4linux2");
    EXPECT_EQ(camera.input.url, "/dev/video0");
    EXPECT_EQ(camera.properties.at("ID_USB_INTERFACE_NUM"), "00");
    // The two frame intervals of one size are folded into one capability with a shortest and a
    // longest interval.
    ASSERT_EQ(camera.capabilities.size(), 1u);
    EXPECT_EQ(camera.capabilities[0].coding, VideoCoding::Mjpeg);
    // In units of 100 ns, 1/30 s is 333333.3 and 1/15 s is 666666.7, so the second value holds
    // only if the conversion rounds to nearest instead of cutting off.
    EXPECT_EQ(camera.capabilities[0].minFrameInterval100ns, 333333);
    EXPECT_EQ(camera.capabilities[0].maxFrameInterval100ns, 666667);
}

// Nodes come in node-number order; a node that cannot be opened is left out; a node without
// a USB parent gets a path without "usb"; a missing interface property is read from the
// interface itself.
TEST_F(UdevCameras, OrderAndNodesOfOtherKinds)
{
    const std::string webcam = addUsbDevice("2-1", "046d", "0825");
    // Added first, and "video10" also sorts before "video2" as text, so only a comparison by
    // number puts it second.
    addVideoNode("video10", webcam, nullptr, { "Webcam", kCapture });
    // The interface property is set although there is no USB parent, so isUsb must not be
    // concluded from that property alone.
    addVideoNode("video2", "", "00", { "Capture card", kCapture });
    // Bypasses addVideoNode so that nodes_ has no "/dev/video4" and the opener returns null for
    // it.
    gchar *unreadable = umockdev_testbed_add_device(
        testbed_, "video4linux", "video4", nullptr, nullptr, "DEVNAME", "/dev/video4", nullptr);
    g_free(unreadable);

    const auto devices = source()->videoDevices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].friendlyName, "Capture card");
    EXPECT_FALSE(devices[0].isUsb);
    EXPECT_EQ(devices[0].devicePath, R"(\\?\v4l2#video2#{video})");
    EXPECT_TRUE(devices[0].location.empty());
    EXPECT_EQ(devices[1].friendlyName, "Webcam");
    EXPECT_EQ(devices[1].interfaceNumber, "00");
    EXPECT_EQ(devices[1].devicePath, R"(\\?\usb#vid_046d&pid_0825&mi_00#2-1#{video})");
}

// The whole way from udev to the finder: a webcam of another vendor before a supported
// camera with its metadata node.
TEST_F(UdevCameras, FinderIdentifiesTheSupportedCamera)
{
    const std::string webcam = addUsbDevice("2-1", "046d", "0825");
    addVideoNode("video0", webcam, "00", { "Webcam", kCapture });
    addVideoNode("video1", webcam, "00", { "Webcam", kMetadata });
    const std::string camera = addUsbDevice("3-4", "1d4d", "6016");
    addVideoNode("video2", camera, "00", { "TR410", kCapture });
    addVideoNode("video3", camera, "00", { "TR410", kMetadata });
    // The finder is handed no source, so the fake one has to be in place before it is initialized.
    CaptureDevices::setSources({ source() });

    DC_Find finder;
    finder.initialize();
    char location[DC_Find::kLocationBufferSize] = {};
    // Index 0 is the camera at 3-4 although the webcam is enumerated first, so the index counts
    // supported cameras only; index 1 then finds nothing and gives 0.
    EXPECT_EQ(finder.getDevModelwithLocation(location, 0), 15);
    EXPECT_STREQ(location, "3-4");
    EXPECT_EQ(finder.getDevModel(1), 0);

    DC_NameBuffer name;
    DC_CaptureFormats record;
    record.videoDevice = &name;
    finder.getSources(&record);
    // The name list, unlike the index above, includes the unsupported webcam, while the metadata
    // nodes stay out of it.
    EXPECT_EQ(record.videoDeviceNames, (std::list<std::string> { "Webcam", "TR410" }));
    ASSERT_NE(name.text, nullptr);
    EXPECT_STREQ(name.text, "TR410");
    // Both cameras offer two intervals, so a total of two means the formats of one device only.
    EXPECT_EQ(record.videoFormats.size(), 2u); // 30 and 15 frames per second
    std::free(name.text);
}

int main(int argc, char **argv)
{
    return kx::test::runTestsUnderUdevTestBed(argc, argv);
}

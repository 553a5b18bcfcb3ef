// Camera arrival and removal as udev reports them, over a umockdev test bed: the listener's two
// signals and its list of the cameras attached now.

// glib's headers use "signals" as a name, which Qt defines as a keyword: they come first.
// clang-format off
#include <umockdev.h>
// clang-format on

#include "app/USBListener.h"
#include "fixtures/LogCapture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include "fixtures/UdevTestBedMain.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

// The camera library's finder tells the cameras by their ids. It is used without its
// initialisation, which scans the capture devices: ALSA's card scan is not for the test bed, and
// the scan's answer does not matter here.
std::unique_ptr<DC_Find> plainFinder()
{
    return std::make_unique<DC_Find>();
}

class UsbListenerTest : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_usb_listener";
        static char *argv[] = { name, nullptr };
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    void SetUp() override { testbed_ = umockdev_testbed_new(); }
    void TearDown() override
    {
        listener_.reset();
        g_object_unref(testbed_);
    }

    void makeListener()
    {
        listener_ = std::make_unique<USBListener>(nullptr, &plainFinder);
        QObject::connect(
            listener_.get(), &USBListener::signal_deviceUSBPlugIn, [this] { ++plugIns_; });
        QObject::connect(
            listener_.get(), &USBListener::signal_deviceUSBPlugOut, [this] { ++plugOuts_; });
    }

    std::string add(const char *subsystem, const std::string &name, const std::string &parent,
        std::initializer_list<const char *> attributes,
        std::initializer_list<const char *> properties)
    {
        std::vector<const char *> attributeList(attributes);
        attributeList.push_back(nullptr);
        std::vector<const char *> propertyList(properties);
        propertyList.push_back(nullptr);
        gchar *path = umockdev_testbed_add_devicev(testbed_, subsystem, name.c_str(),
            parent.empty() ? nullptr : parent.c_str(), const_cast<gchar **>(attributeList.data()),
            const_cast<gchar **>(propertyList.data()));
        std::string result = path ? path : "";
        g_free(path);
        return result;
    }

    // A USB device at port path location with ids; returns its sysfs path.
    std::string usbDevice(const std::string &location, const char *vendor, const char *product)
    {
        return add("usb", location, {}, { "idVendor", vendor, "idProduct", product },
            { "DEVTYPE", "usb_device" });
    }

    std::string usbInterface(
        const std::string &device, const std::string &location, const char *number)
    {
        const std::string name
            = location + ":1." + std::to_string(std::strtol(number, nullptr, 16));
        return add(
            "usb", name, device, { "bInterfaceNumber", number }, { "DEVTYPE", "usb_interface" });
    }

    // A video node as udev's rules describe it: the USB ids and interface of its parent. It has
    // no device file: the camera library would try to open it, and no test here needs that.
    std::string videoNode(const std::string &name, const std::string &interface, const char *vendor,
        const char *product, const char *interfaceNumber, const char *capabilities = ":capture:")
    {
        return add("video4linux", name, interface, { "name", "Camera" },
            { "ID_VENDOR_ID", vendor, "ID_MODEL_ID", product, "ID_USB_INTERFACE_NUM",
                interfaceNumber, "ID_V4L_CAPABILITIES", capabilities });
    }

    // A camera: USB device, interface 00 and its capture node; returns the node's path.
    std::string camera(const std::string &location, const char *vendor, const char *product,
        const std::string &nodeName)
    {
        const std::string device = usbDevice(location, vendor, product);
        const std::string interface = usbInterface(device, location, "00");
        return videoNode(nodeName, interface, vendor, product, "00");
    }

    void uevent(const std::string &path, const char *action)
    {
        umockdev_testbed_uevent(testbed_, path.c_str(), action);
    }

    // Runs the event loop until done() or 5 s have passed.
    bool waitFor(const std::function<bool()> &done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }

    UMockdevTestbed *testbed_ = nullptr;
    std::unique_ptr<USBListener> listener_;
    int plugIns_ = 0;
    int plugOuts_ = 0;
};

TEST_F(UsbListenerTest, SupportedCameraArrivesAndLeaves)
{
    const std::string node = camera("1-2", "1d4d", "600b", "video0");
    makeListener();
    kx::test::LogCapture log;

    uevent(node, "add");
    ASSERT_TRUE(waitFor([this] { return plugIns_ == 1; }));
    EXPECT_EQ(plugOuts_, 0);
    EXPECT_TRUE(log.contains("usb in"));
    EXPECT_TRUE(log.contains(R"(\\?\usb#vid_1d4d&pid_600b&mi_00#1-2#{video})"));

    uevent(node, "remove");
    ASSERT_TRUE(waitFor([this] { return plugOuts_ == 1; }));
    EXPECT_EQ(plugIns_, 1);
    EXPECT_TRUE(log.contains("usb out"));
}

// Events that name no supported camera's capture interface emit nothing. Each is followed by the
// arrival of a supported camera: once that one is signalled, the one before was handled too.
// The devices are all made before the listener exists, so that only the events sent here reach it.
TEST_F(UsbListenerTest, OtherDevicesAndInterfacesEmitNothing)
{
    struct Case
    {
        const char *what;
        std::string path;
        bool supported;
    };
    std::vector<Case> cases;
    cases.push_back({ "a camera the library knows as model 18",
        camera("2-1", "1d4d", "6017", "video2"), true });
    {
        const std::string device = usbDevice("2-2", "1d4d", "600b");
        const std::string interface = usbInterface(device, "2-2", "02");
        cases.push_back({ "a camera's second interface",
            videoNode("video3", interface, "1d4d", "600b", "02"), false });
    }
    cases.push_back(
        { "a webcam of another vendor", camera("2-3", "046d", "0825", "video4"), false });
    cases.push_back({ "a USB stick", usbDevice("2-4", "0781", "5567"), false });
    {
        const std::string device = usbDevice("2-5", "1d4d", "6011");
        const std::string interface = usbInterface(device, "2-5", "00");
        cases.push_back({ "the metadata node of a supported camera",
            videoNode("video5", interface, "1d4d", "6011", "00", ":"), false });
    }
    cases.push_back({ "a capture node not on USB",
        add("video4linux", "video6", {}, { "name", "Loopback" },
            { "ID_V4L_CAPABILITIES", ":capture:" }),
        false });
    std::vector<std::string> markers;
    for (size_t i = 0; i < cases.size(); ++i) {
        markers.push_back(
            camera("9-" + std::to_string(i + 1), "1d4d", "6016", "video9" + std::to_string(i + 1)));
    }

    makeListener();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case &item = cases[i];
        SCOPED_TRACE(item.what);
        kx::test::LogCapture log;
        const int plugInsBefore = plugIns_;
        const int plugOutsBefore = plugOuts_;
        uevent(item.path, "add");
        uevent(item.path, "remove");
        uevent(markers[i], "add");
        // Events are handled in order: once the marker is through, so is the case before it.
        const QString markerPath
            = QString(R"(\\?\usb#vid_1d4d&pid_6016&mi_00#9-%1#{video})").arg(i + 1);
        ASSERT_TRUE(waitFor([&] { return log.contains(markerPath) && plugIns_ > plugInsBefore; }));
        EXPECT_EQ(plugIns_, plugInsBefore + (item.supported ? 2 : 1));
        EXPECT_EQ(plugOuts_, plugOutsBefore + (item.supported ? 1 : 0));
        EXPECT_TRUE(log.contains("usb in"));
        EXPECT_TRUE(log.contains("usb out"));
    }
}

TEST_F(UsbListenerTest, CaptureNodeOffUsbIsReportedAsALogicError)
{
    makeListener();
    kx::test::LogCapture log;
    kx::platform::DeviceEvent event;
    event.subsystem = "video4linux";
    event.deviceNode = "/dev/video7";
    event.v4lCapabilities = ":capture:";
    EXPECT_FALSE(listener_->checkIsVosmarModel(event));
    EXPECT_TRUE(log.contains("camera logic error"));
}

TEST_F(UsbListenerTest, ScanListsIdenticalCamerasByLocation)
{
    camera("1-2", "1d4d", "600b", "video0");
    camera("1-3.4", "1d4d", "600b", "video2");
    // The audio interface of the first camera and a foreign device are not listed.
    usbInterface(std::string("/sys/devices/1-2"), "1-2", "02");
    camera("1-5", "046d", "0825", "video4");
    makeListener();
    kx::test::LogCapture log;

    QList<int> models { 99 };
    QStringList locations { "KEPT" };
    listener_->scanUSBtoGetDeviceModelandLocation(models, locations);
    EXPECT_EQ(models, (QList<int> { 99, 11, 11 }));
    ASSERT_EQ(locations.size(), 3);
    EXPECT_EQ(locations[0], "KEPT");
    EXPECT_NE(locations[1], locations[2]);
    EXPECT_TRUE(QStringList({ "1-2", "1-3.4" }).contains(locations[1]));
    EXPECT_TRUE(QStringList({ "1-2", "1-3.4" }).contains(locations[2]));
    EXPECT_TRUE(log.contains("SPDRP_LOCATION_INFORMATION:"));
    EXPECT_TRUE(log.contains("mDeviceModeList: (99, 11, 11)"));
}

TEST_F(UsbListenerTest, ScanWithoutCameraLeavesTheListsEmpty)
{
    camera("1-5", "046d", "0825", "video4");
    makeListener();
    kx::test::LogCapture log;
    QList<int> models;
    QStringList locations;
    listener_->scanUSBtoGetDeviceModelandLocation(models, locations);
    EXPECT_TRUE(models.isEmpty());
    EXPECT_TRUE(locations.isEmpty());
    EXPECT_TRUE(log.contains("mDeviceModeList: ()"));
}

} // namespace

int main(int argc, char **argv)
{
    return kx::test::runTestsUnderUdevTestBed(argc, argv);
}

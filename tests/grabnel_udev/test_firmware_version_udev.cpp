// The firmware text of the document camera, read from the product strings of a USB tree in a
// umockdev test bed: which camera wins, which product strings count, and the walk's order.

#include "Grabnel.h"
#include "fixtures/UdevTestBedMain.h"
#include "fixtures/UsbTestBed.h"
#include "platform/UsbHardwareIds.h"

#include <cstring>
#include <gtest/gtest.h>

using kx::platform::UsbHardwareIds;

namespace {

class FirmwareVersionUdev : public ::testing::Test
{
protected:
    // A USB device at sysfs name usbName with a product string (none when product is null).
    void device(const std::string &usbName, const char *vendor, const char *productId,
        const char *product, const char *bus)
    {
        if (product)
            bed_.add("usb", usbName, "",
                { "idVendor", vendor, "idProduct", productId, "busnum", bus, "product", product },
                { "DEVTYPE", "usb_device" });
        else
            bed_.add("usb", usbName, "", { "idVendor", vendor, "idProduct", productId, "busnum", bus },
                { "DEVTYPE", "usb_device" });
    }
    static std::string firmware()
    {
        char text[128];
        std::memset(text, 'x', sizeof text);
        EXPECT_EQ(GetFWVersion(text), 0);
        return std::string(text, strnlen(text, sizeof text));
    }

    kx::test::UsbTestBed bed_;
};

TEST_F(FirmwareVersionUdev, TheFirstCallWithoutACameraIsEmpty)
{
    device("1-1", "046d", "0825", "Webcam ZPW1.0", "1");
    EXPECT_EQ(firmware(), "");
    EXPECT_EQ(GetFWVersion(nullptr), GRABNEL_E_POINTER);
}

TEST_F(FirmwareVersionUdev, TheCameraOnTheHigherBusWinsWhateverUdevListsFirst)
{
    device("3-1", "1d4d", "6000", "Document Camera ZPW3.07", "3");
    device("1-2", "1d4d", "6000", "Document Camera ZPW1.01", "1");
    EXPECT_EQ(firmware(), "ZPW3.07");
}

TEST_F(FirmwareVersionUdev, OnlyTheCameraIdsCountAndTheTextStartsAtItsMark)
{
    // Product 6001 and a foreign vendor with the mark do not count; capitals match.
    device("1-1", "1D4D", "6000", "KX ZPW2.5 build 7", "1");
    device("1-2", "1d4d", "6001", "ZPW9.99", "1");
    device("1-3", "04b4", "6000", "ZPW8.88", "1");
    EXPECT_EQ(firmware(), "ZPW2.5 build 7");
}

TEST_F(FirmwareVersionUdev, AProductStringWithoutTheMarkKeepsTheLastText)
{
    device("1-1", "1d4d", "6000", "Document Camera ZPW4.2", "1");
    EXPECT_EQ(firmware(), "ZPW4.2");
    device("1-4", "1d4d", "6000", "Document Camera", "1"); // later in the walk, no mark
    device("1-5", "1d4d", "6000", nullptr, "1"); // no product string at all
    EXPECT_EQ(firmware(), "ZPW4.2");
}

TEST_F(FirmwareVersionUdev, ALongProductStringIsCutToTheText)
{
    const std::string longText = "ZPW" + std::string(300, '7');
    device("1-1", "1d4d", "6000", longText.c_str(), "1");
    EXPECT_EQ(firmware(), longText.substr(0, 127));
}

TEST_F(FirmwareVersionUdev, TheTreeIsWalkedBusByBusHubsBeforeTheirLaterPorts)
{
    device("usb2", "1d6b", "0002", "Root", "2");
    device("2-1", "1a40", "0101", "Hub", "2");
    device("1-10", "1d4d", "6000", "last on bus 1", "1");
    device("2-1.2", "1d4d", "6000", "behind the hub, port 2", "2");
    device("1-2", "0001", "0001", "", "1");
    device("2-1.10", "0001", "0002", "", "2");
    device("2-3", "0001", "0003", "", "2");
    device("1-2:1.0", "0001", "0004", "", "1"); // an interface name, not a device
    const auto tree = UsbHardwareIds::tree();
    ASSERT_TRUE(tree.has_value());
    std::vector<std::string> order;
    for (const auto &found : *tree) {
        std::string path = std::to_string(found.bus);
        for (int port : found.ports)
            path += "." + std::to_string(port);
        order.push_back(path);
    }
    EXPECT_EQ(order,
        (std::vector<std::string> { "1.2", "1.10", "2", "2.1", "2.1.2", "2.1.10", "2.3" }));
    EXPECT_EQ(tree->at(4).product, "behind the hub, port 2");
}

TEST(UsbLocation, SysfsNamesGiveBusAndPorts)
{
    struct Case
    {
        const char *name;
        bool valid;
        int bus;
        std::vector<int> ports;
    };
    for (const Case &c : std::vector<Case> { { "usb3", true, 3, {} }, { "1-4", true, 1, { 4 } },
             { "2-1.3.7", true, 2, { 1, 3, 7 } }, { "1-4:1.0", false, 0, {} },
             { "1-", false, 0, {} }, { "1-2..3", false, 0, {} }, { "x-1", false, 0, {} },
             { "usb", false, 0, {} }, { "1-1.2.3.4.5.6.7", true, 1, { 1, 2, 3, 4, 5, 6, 7 } },
             { "1-1.2.3.4.5.6.7.8", false, 0, {} } }) {
        int bus = -1;
        std::vector<int> ports;
        EXPECT_EQ(UsbHardwareIds::locationOf(c.name, bus, ports), c.valid) << c.name;
        if (c.valid) {
            EXPECT_EQ(bus, c.bus) << c.name;
            EXPECT_EQ(ports, c.ports) << c.name;
        }
    }
}

// A device's attribute texts as the tree takes them: each cut to its bound, and no device for a
// name that is no USB device's.
TEST(UsbLocation, AttributeTextsAreReadToTheirBound)
{
    const std::string longProduct(2000, 'P');
    const auto device = UsbHardwareIds::deviceOf("1-4", "1d4d", "6000", longProduct);
    ASSERT_TRUE(device.has_value());
    EXPECT_EQ(device->product, longProduct.substr(0, UsbHardwareIds::kMaxAttributeBytes));
    EXPECT_FALSE(UsbHardwareIds::deviceOf("1-4:1.0", "1d4d", "6000", "x").has_value());

    EXPECT_FALSE(UsbHardwareIds::presentIdsOf("", "6000", "0100").has_value());
    EXPECT_EQ(UsbHardwareIds::presentIdsOf("1d4d", "6000", "").value(),
        (std::vector<std::string> { "USB\\VID_1D4D&PID_6000" }));
    const auto ids = UsbHardwareIds::presentIdsOf(std::string(5000, 'a'), "6000", "0100");
    ASSERT_TRUE(ids.has_value());
    for (const std::string &id : *ids)
        EXPECT_LT(id.size(), 600u);
}

} // namespace

int main(int argc, char **argv)
{
    return kx::test::runTestsUnderUdevTestBed(argc, argv);
}

// The capture library's device list, capture-source selection, device classes and category
// listings, through its exported functions over virtual cameras.

#include "CaptureDeviceList.h"
#include "GrabnelGlobals.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"

#include <QCoreApplication>
#include <cstring>
#include <gtest/gtest.h>

using namespace grabnel;
using kx::platform::VideoCaptureDevice;
using kx::platform::VideoCoding;
using kx::test::VirtualCameraFixture;

namespace {

// Describes a synthetic 640 x 480, 30 fps camera. With no path given, the device keeps the one
// lavfiCamera made; the list test below expects such a path to contain "usb#vid_1d4d&pid_600b" for
// those ids.
VideoCaptureDevice camera(const std::string &name, uint16_t vendor, uint16_t product,
    const std::string &location, const std::string &path = {})
{
    auto device = VirtualCameraFixture::lavfiCamera(name, vendor, product, location,
        { VirtualCameraFixture::format(640, 480, VideoCoding::Other, 30) });
    // An explicit path lets a case choose the exact spelling, such as ids in capitals.
    if (!path.empty())
        device.devicePath = path;
    return device;
}

// A dock is known by its name alone: it has no ids, is not USB, and its path lacks the "usb" that
// isSupportedPath looks for. Code that judged devices only by path would never list it.
VideoCaptureDevice dock()
{
    VideoCaptureDevice device = camera(CaptureDeviceList::kDockName, 0, 0, "");
    device.isUsb = false;
    device.devicePath = "virtual:dock";
    return device;
}

// Copies the first g_deviceCount entries of the global name table into strings, so that whole
// lists compare by text and in order.
std::vector<std::string> listedNames()
{
    std::vector<std::string> names;
    for (int i = 0; i < g_deviceCount; ++i)
        names.emplace_back(g_deviceNames[i]);
    return names;
}

// The device list and the selection are globals that outlive a test, so tests that depend on them
// set them up themselves. The virtual cameras are locals of the test bodies and are already gone
// when TearDown runs.
class GrabnelDevices : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Released first, while the hooks are still as the test left them.
        ReleaseDirectXObject();
        resetHooks();
    }
};

// The match starts at the first lower-case "usb" and covers the vendor and product ids, which
// ignore case; what follows them does not matter. A full id such as "usb#vid_1d4d&pid_600b" has 21
// characters, so the sample ending in "pid_600" is one short and is refused.
TEST_F(GrabnelDevices, SupportedIdsAreMatchedFromTheFirstLowerCaseUsb)
{
    struct Case
    {
        const char *path;
        bool supported;
    } cases[] = {
        { "\\\\?\\usb#vid_1d4d&pid_600b&mi_00#1-2#{video}", true },
        { "\\\\?\\usb#VID_1D4D&PID_6001&MI_00#1-2#{video}", true }, // ids compared without case
        { "\\\\?\\USB#vid_1d4d&pid_6001&mi_00#1-2#{video}", false }, // "usb" itself has case
        { "\\\\?\\usb#vid_04fc&pid_0260", true },
        { "\\\\?\\usb#vid_046d&pid_0825&mi_00#1-3#{video}", false },
        { "\\\\?\\usb#vid_1d4d&pid_600", false }, // shorter than an id
        { "virtual:camera", false },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.path);
        EXPECT_EQ(CaptureDeviceList::isSupportedPath(item.path), item.supported);
    }
}

// Supported cameras are listed in device order, foreign ones are left out, and the dock appears
// only if no supported camera does. The first listed device becomes the selection.
TEST_F(GrabnelDevices, ListAtFirstUseKeepsSupportedCamerasAndTheDockRule)
{
    struct Case
    {
        const char *title;
        std::vector<VideoCaptureDevice> devices;
        std::vector<std::string> listed;
        std::string selectedName;
        // Compared as a prefix, so a case states only the part of the path it cares about.
        std::string selectedPathStart;
    };
    const std::string capsPath = "\\\\?\\usb#VID_1D4D&PID_6003&MI_00#1-4#{video}";
    std::vector<Case> cases = {
        { "two cameras and a foreign one",
            { camera("Foreign Cam", 0x046d, 0x0825, "1-1"), camera("Desk A", 0x1d4d, 0x600b, "1-2"),
                camera("Desk B", 0x1d4d, 0x6001, "1-3") },
            { "Desk A", "Desk B" }, "Desk A", "usb#vid_1d4d&pid_600b" },
        { "ids in capitals", { camera("Caps Cam", 0x1d4d, 0x6003, "1-4", capsPath) },
            { "Caps Cam" }, "Caps Cam", "usb#VID_1D4D&PID_6003&MI_00#1-4#{video}" },
        { "dock and camera: the dock is dropped",
            { dock(), camera("Desk A", 0x1d4d, 0x600b, "1-2") }, { "Desk A" }, "Desk A",
            "usb#vid_1d4d&pid_600b" },
        { "dock alone", { dock() }, { CaptureDeviceList::kDockName }, CaptureDeviceList::kDockName,
            "" },
        { "nothing", {}, {}, "", "" },
    };
    for (Case &item : cases) {
        SCOPED_TRACE(item.title);
        VirtualCameraFixture devices(item.devices);
        // Each case has to replace the list its predecessor left in the globals. The last one,
        // without devices, shows that a rebuild also clears old entries.
        CaptureDeviceList::rebuild();
        EXPECT_EQ(listedNames(), item.listed);
        EXPECT_EQ(std::string(g_selectedDeviceName), item.selectedName);
        EXPECT_EQ(std::string(g_selectedDevicePath).substr(0, item.selectedPathStart.size()),
            item.selectedPathStart);
    }
}

// Ten supported cameras are offered and eight are kept, the first eight in order, so index 7 is
// "Camera 7". A 100-character name is cut to 63 characters, leaving room for the terminating zero
// in a 64-byte entry.
TEST_F(GrabnelDevices, TheListHoldsEightDevicesOfBoundedTexts)
{
    std::vector<VideoCaptureDevice> many;
    for (int i = 0; i < 10; ++i)
        many.push_back(
            camera("Camera " + std::to_string(i), 0x1d4d, 0x600b, "1-" + std::to_string(i)));
    many[0].friendlyName = std::string(100, 'N');
    VirtualCameraFixture devices(many);
    CaptureDeviceList::rebuild();
    ASSERT_EQ(g_deviceCount, 8);
    EXPECT_EQ(std::strlen(g_deviceNames[0]), 63u);
    EXPECT_EQ(std::string(g_deviceNames[7]), "Camera 7");
    // The long name still selects its own camera.
    char found = 0;
    EXPECT_EQ(DetectCaptureDeviceEx(&found), 0);
    EXPECT_EQ(found, 1);
    // The selection that detection writes back has the same bound as the list.
    EXPECT_EQ(std::strlen(g_selectedDeviceName), 63u);
}

// Goes through detection with no camera, a foreign one, two supported ones and a dock. The flag is
// set to 7 before several calls to prove that it is written on failure too, as 0.
TEST_F(GrabnelDevices, DetectFindsTheFirstSupportedCameraAndOverwritesTheSelection)
{
    kx::test::LogCapture log;
    char found = 7;
    {
        VirtualCameraFixture none({});
        CaptureDeviceList::rebuild();
        // Both this case and the foreign camera below return the same code; the log text is what
        // tells "no device at all" from "none that is supported".
        EXPECT_EQ(DetectCaptureDeviceEx(&found), GRABNEL_E_FAIL);
        EXPECT_EQ(found, 0);
        EXPECT_TRUE(log.contains("DetectCaptureDevice fail !!"));
    }
    {
        VirtualCameraFixture foreign({ camera("Foreign Cam", 0x046d, 0x0825, "1-1") });
        found = 7;
        EXPECT_EQ(DetectCaptureDeviceEx(&found), GRABNEL_E_FAIL);
        EXPECT_EQ(found, 0);
        EXPECT_TRUE(log.contains("DetectCaptureDevice ,pSrcFilter == NULL !!"));
    }
    {
        VirtualCameraFixture two(
            { camera("Desk B", 0x1d4d, 0x6001, "1-3"), camera("Desk A", 0x1d4d, 0x600b, "1-2") });
        // Selects the second camera by hand. Detection still takes Desk B, the first supported one
        // in device order, and replaces the selection, so a camera's name does not steer the
        // search.
        std::strcpy(g_selectedDeviceName, "Desk A");
        EXPECT_EQ(DetectCaptureDeviceEx(&found), 0);
        EXPECT_EQ(found, 1);
        EXPECT_STREQ(g_selectedDeviceName, "Desk B");
        // The USB variant never reports a camera.
        found = 7;
        // The same two cameras are still present, so the failure comes from the function and not
        // from the devices.
        EXPECT_EQ(DetectCaptureDeviceEx_USB(&found), GRABNEL_E_FAIL);
        EXPECT_EQ(found, 0);
    }
    {
        // A selected dock is bound without looking at its path; otherwise it is skipped.
        VirtualCameraFixture docked({ dock() });
        std::strcpy(g_selectedDeviceName, CaptureDeviceList::kDockName);
        EXPECT_EQ(DetectCaptureDeviceEx(&found), 0);
        EXPECT_EQ(found, 1);
        std::strcpy(g_selectedDeviceName, "");
        EXPECT_EQ(DetectCaptureDeviceEx(&found), GRABNEL_E_FAIL);
    }
}

// Result 1 means the hardware ids could not be read, 2 that no known id was found, and 0 success.
// Type and model are looked up separately, so a product such as 600B can have a type (2) and yet
// no model.
TEST_F(GrabnelDevices, DeviceTypeAndModelFromHardwareIds)
{
    using Devices = std::vector<std::vector<std::string>>;
    std::optional<Devices> present;
    // The hook reads the local variable by reference, so assigning it in the loop changes what the
    // library sees. The reference is good only while this test body runs; TearDown then removes
    // the hook.
    hooks().usbHardwareIds = [&] { return present; };
    struct Case
    {
        const char *title;
        std::optional<Devices> devices;
        int32_t typeResult;
        char type;
        int32_t modelResult;
        char model;
    } cases[] = {
        { "list unreadable", std::nullopt, 1, 0, 1, 0 },
        { "nothing of ours",
            Devices { { "USB\\VID_046D&PID_0825&REV_0010", "USB\\VID_046D&PID_0825" } }, 2, 0, 2,
            0 },
        { "6015 with revision, then bare",
            Devices { { "USB\\VID_1D4D&PID_6015&REV_0100", "USB\\VID_1D4D&PID_6015" } }, 0, 1, 0,
            7 },
        { "6003", Devices { { "USB\\VID_1D4D&PID_6003" } }, 0, 2, 0, 6 },
        { "600b has a type only", Devices { { "USB\\VID_1D4D&PID_600B" } }, 0, 2, 2, 0 },
        { "first device in order wins",
            Devices { { "USB\\VID_1D4D&PID_6005" }, { "USB\\VID_1D4D&PID_6003" } }, 0, 2, 0, 7 },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.title);
        present = item.devices;
        // Starting at 9 shows that the outputs are set to 0 even when the lookup fails.
        char type = 9;
        char model = 9;
        EXPECT_EQ(EnumVosmarDeviceType(&type), item.typeResult);
        EXPECT_EQ(type, item.type);
        // In the last case both products have type 2, so the model proves the order: 7 belongs to
        // 6005, which comes first, whereas 6003 alone gives 6.
        EXPECT_EQ(EnumVosmarDeviceModel(&model), item.modelResult);
        EXPECT_EQ(model, item.model);
    }
}

// Uses the row order that GetCategoryInfo reports: 1 audio compressors, 3 filters, 4 video capture
// sources, 5 video compressors.
TEST_F(GrabnelDevices, CategoryListings)
{
    VirtualCameraFixture devices({ camera("Desk A", 0x1d4d, 0x600b, "1-2") });
    GrabnelCategoryInfo rows[GRABNEL_CATEGORY_COUNT];
    int count = 0;
    ASSERT_EQ(GetCategoryInfo(rows, &count), 0);
    // The listing is a run of zero-terminated names closed by an empty one. The loop steps over
    // each name and its zero, so "Smart Tee" advances it by 9 + 1 = 10 bytes. The buffer starts
    // zeroed, so an enumeration that writes nothing gives an empty list.
    auto names = [&](int row) {
        std::vector<char> buffer(16384, 0);
        EnumCategoryFilters(rows[row].category, buffer.data(), int(buffer.size()));
        std::vector<std::string> list;
        for (const char *name = buffer.data(); *name; name += std::strlen(name) + 1)
            list.emplace_back(name);
        return list;
    };
    const auto filters = names(3);
    EXPECT_NE(std::find(filters.begin(), filters.end(), "Smart Tee"), filters.end());
    EXPECT_NE(std::find(filters.begin(), filters.end(), "AVI Decompressor"), filters.end());
    EXPECT_NE(std::find(filters.begin(), filters.end(), "Infinite Pin Tee Filter"), filters.end());
    // Every filter name offered to callers must also be one that makeStageByName can build, so a
    // name added to the listing needs a stage behind it.
    for (const std::string &name : filters)
        EXPECT_NE(CaptureDeviceList::makeStageByName(name), nullptr) << name;
    const auto audioCompressors = names(1);
    // Fatal, since front() on an empty vector is undefined.
    ASSERT_FALSE(audioCompressors.empty());
    EXPECT_EQ(audioCompressors.front(), "GSM 6.10");
    const auto videoCompressors = names(5);
    EXPECT_TRUE(std::any_of(videoCompressors.begin(), videoCompressors.end(),
        [](const std::string &name) { return name.find("Motion JPEG") != std::string::npos; }));
    // An exact comparison: the one virtual camera is listed under its friendly name, with nothing
    // beside it.
    EXPECT_EQ(names(4), std::vector<std::string> { "Desk A" });
}

} // namespace

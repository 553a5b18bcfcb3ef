// The one table of camera models: every model number and every group the program asks about,
// and the camera library's USB table drawn from it.
#include "CameraModels.h"
#include "VxSupportedCameras.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using namespace CameraModel;

// The sets are complete lists, so the test fails both when a model loses a capability and when it
// gains one that is not listed here. A new model or a moved capability therefore needs its number
// added to or taken out of these sets as well.
TEST(CameraModels, EveryGroupHoldsExactlyItsModels)
{
    struct Group
    {
        const char *name;
        Capability capability;
        std::set<int> models;
    } groups[] = {
        { "USB through the camera library", Usb, { 11, 12, 15, 16, 18, 20 } },
        { "network cameras", Network, { 13, 17, 19 } },
        { "mass-storage fallback", MassStorage, { 11, 16, 18 } },
        { "always on", AlwaysOn, { 15, 20 } },
        { "power button", PowerControl, { 7, 11, 16, 17, 18, 19 } },
        { "wireless register commands", WirelessCommands, { 13 } },
        { "network command client", EthernetCommands, { 17, 19 } },
        { "keys polled", Keypad, { 11, 12, 15 } },
        { "4K family", FourK, { 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 } },
        { "one format per frame rate", SplitFrameRates, { 15, 20 } },
        { "capture library's video window", CaptureGraph, { 3, 4, 6 } },
        { "RTSP through the capture library", CaptureLibraryStream, { 8, 9, 10 } },
        { "frame-rate window", FrameRateWindow, { 4, 9, 10 } },
        { "older wireless cameras", OlderWireless, { 9, 10 } },
        { "no lamp", NoLamp, { 18, 19, 20 } },
        { "nothing built", NothingBuilt, { 1, 2, 5 } },
    };
    for (const Group &group : groups) {
        SCOPED_TRACE(group.name);
        // Starts below the table and runs two past its end, so has() is also asked about numbers
        // that have no row. They are in no set, so the answer must be false.
        for (int model = -1; model <= kHighestModel + 2; ++model) {
            SCOPED_TRACE(model);
            EXPECT_EQ(has(model, group.capability), group.models.count(model) == 1);
        }
    }
    // A number the table does not know has no capability at all.
    for (int model : { -1, kHighestModel + 1, 1000 })
        EXPECT_EQ(row(model).capabilities, 0u) << model;
}

TEST(CameraModels, RowsAreInModelOrderAndIdsFitTheirKind)
{
    // NoCamera is walked too. It has neither Usb nor Network, so its ids must be empty strings; a
    // null pointer could not be turned into a std::string below.
    for (int model = NoCamera; model <= kHighestModel; ++model) {
        SCOPED_TRACE(model);
        const Row &entry = row(model);
        // A row inserted out of order shows up here, because the row found under a number must
        // carry that same number.
        EXPECT_EQ(entry.model, model);
        EXPECT_EQ(std::string(entry.usbProductId).empty(), !has(model, Usb));
        EXPECT_EQ(std::string(entry.usbVendorId).empty(), !has(model, Usb));
        EXPECT_EQ(std::string(entry.networkProductId).empty(), !has(model, Network));
        // By the groups above this gives 1 for model 13, 2 for 17 and 19, and 0 for the rest.
        EXPECT_EQ(entry.commandKind,
            has(model, WirelessCommands) ? 1 : (has(model, EthernetCommands) ? 2 : 0));
    }
    EXPECT_STREQ(row(RV300).networkProductId, "6011");
    EXPECT_STREQ(row(NV900Ethernet).networkProductId, "600d");
    EXPECT_STREQ(row(Network19).networkProductId, "6017");
}

TEST(CameraModels, StillPixelWidthFollowsTheCaptureLibrary)
{
    for (int model = NoCamera; model <= kHighestModel; ++model) {
        SCOPED_TRACE(model);
        // Models 8, 9 and 10 have 32-bit pixels whatever the second argument is. Model 7 has them
        // only when it is false, which is why it is missing from the second expectation.
        const bool library = model == 8 || model == 9 || model == 10;
        EXPECT_EQ(stillHas32BitPixels(model, false), library || model == 7);
        EXPECT_EQ(stillHas32BitPixels(model, true), library);
    }
}

TEST(CameraModels, TheCameraLibraryKnowsEveryUsbModelOfTheTable)
{
    // Once the program's and the library's tables differed: model 18 was missing from one.
    const auto &rows = VxSupportedCameras::rows();
    // Stops the test before front() is called on an empty table, which would be undefined.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().model, NoCamera);
    std::set<int> listed;
    // Starts at 1 because the first row is the NoCamera entry checked above, not a camera.
    for (size_t i = 1; i < rows.size(); ++i) {
        listed.insert(rows[i].model);
        EXPECT_STREQ(rows[i].vendorId, row(rows[i].model).usbVendorId);
        EXPECT_STREQ(rows[i].productId, row(rows[i].model).usbProductId);
    }
    EXPECT_EQ(listed, (std::set<int> { 11, 12, 15, 16, 18, 20 }));
    int model = 0;
    // Product id 6017 is also the network id of Network19, so the id alone does not settle the
    // model: a USB lookup must give the USB model.
    ASSERT_TRUE(VxSupportedCameras::lookup("1D4D", "6017", &model));
    EXPECT_EQ(model, NV900Usb6017);
}

} // namespace

TEST(CameraModels, DiscoveryProductIdNamesTheNetworkModel)
{
    // The discovery answer's product id is matched exactly, as the camera sends it.
    const struct
    {
        const char *productId;
        int model;
    } cases[] = {
        { "6011", RV300 },
        { "600d", NV900Ethernet },
        { "6017", Network19 },
        { "600D", NoCamera }, // case matters
        { "6003", NoCamera }, // a camera kind with no network model
        { "600b", NoCamera }, // a USB-only product id
        { "6011 ", NoCamera },
        { "", NoCamera },
        { nullptr, NoCamera },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.productId ? c.productId : "(null)");
        EXPECT_EQ(networkModelOfProductId(c.productId), c.model);
    }
    // Every network model is found by its own id.
    for (int model = NoCamera; model <= kHighestModel; ++model) {
        // Fails if two network models share an id, since the search could return only one of them.
        if (has(model, Network))
            EXPECT_EQ(networkModelOfProductId(row(model).networkProductId), model) << model;
    }
}

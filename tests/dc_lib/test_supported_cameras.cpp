/*
 * Checks how a USB camera is recognised and which model number is reported for it. DC_Find answers
 * for a vendor and product id pair, comparing whole texts without regard to case.
 * VxSupportedCameras answers for a device path, where case matters and a path without a known
 * camera yields model 0. The last test looks at the table of rows and at the path pattern built
 * from a row.
 */
#include "DC_Find.h"
#include "VxSupportedCameras.h"

#include <gtest/gtest.h>

// The id look-up ignores case; an unknown pair leaves the caller's model alone.
TEST(SupportedCameras, IdLookupIgnoresCaseAndKeepsModelOnMiss)
{
    struct Case
    {
        const char *vendor;
        const char *product;
        bool supported;
        int model;
    } cases[] = {
        { "1d4d", "600b", true, 11 },
        { "1D4D", "600B", true, 11 },
        { "1d4d", "6011", true, 12 },
        { "1d4d", "6016", true, 15 },
        { "1d4d", "600D", true, 16 },
        { "1d4d", "6017", true, 18 },
        { "1d4d", "6019", true, 20 },
        { "1d4d", "6018", false, -7 },
        { "1d4e", "600b", false, -7 },
        { "1d4d", "600b0", false, -7 },
        { "1d4", "600b", false, -7 },
        { "", "", false, -7 },
    };
    DC_Find finder;
    for (const auto &c : cases) {
        // No row has model -7, so finding it afterwards proves that a miss wrote nothing.
        int model = -7;
        EXPECT_EQ(finder.checkIsVosmarModel(c.vendor, c.product, &model), c.supported)
            << c.vendor << "/" << c.product;
        EXPECT_EQ(model, c.model) << c.vendor << "/" << c.product;
    }
}

TEST(SupportedCameras, NullTextsAreNotSupported)
{
    DC_Find finder;
    int model = -7;
    EXPECT_FALSE(finder.checkIsVosmarModel(nullptr, "600b", &model));
    EXPECT_FALSE(finder.checkIsVosmarModel("1d4d", nullptr, &model));
    EXPECT_FALSE(finder.checkIsVosmarModel(nullptr, nullptr, &model));
    EXPECT_EQ(model, -7);
    // The model pointer is optional: a caller that wants just the yes or no may pass null.
    EXPECT_TRUE(finder.checkIsVosmarModel("1d4d", "600b", nullptr));
}

// The path test is case-sensitive and needs all 21 characters from the first "usb".
TEST(SupportedCameras, DevicePathTest)
{
    // A full pattern such as "usb#vid_1d4d&pid_600b" is 21 characters long. The path that ends in
    // "pid_600" offers 20 and is refused.
    struct Case
    {
        const char *path;
        bool supported;
        int model;
    } cases[] = {
        { R"(\\?\usb#vid_1d4d&pid_600b&mi_00#1-2.3#{video})", true, 11 },
        { R"(\\?\usb#vid_1d4d&pid_6017&mi_00#1-2#{video})", true, 18 },
        { R"(\\?\usb#vid_1d4d&pid_6019)", true, 20 },
        { R"(\\?\USB#VID_1D4D&PID_600B&MI_00#1-2.3#{video})", false, 0 },
        { R"(\\?\usb#vid_1D4D&pid_600B&mi_00#1-2.3#{video})", false, 0 },
        { R"(\\?\usb#vid_1d4d&pid_600)", false, 0 },
        { R"(\\?\usb#vid_1d4d&pid_6018&mi_00#1-2#{video})", false, 0 },
        { R"(\\?\usb#vid_046d&pid_0825&mi_00#1-1#{video})", false, 0 },
        { R"(\\?\virtual#0#{video})", false, 0 },
        { "", false, 0 },
        // Only the first "usb" counts for the test; the model is found anywhere.
        { R"(\\?\usbhub#usb#vid_1d4d&pid_600b#{video})", false, 11 },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(VxSupportedCameras::isSupportedPath(c.path), c.supported) << c.path;
        EXPECT_EQ(VxSupportedCameras::modelOfPath(c.path), c.model) << c.path;
    }
}

TEST(SupportedCameras, TableRowsAndPatterns)
{
    const auto &rows = VxSupportedCameras::rows();
    // Has to stop the test on failure, because the next lines index into the rows.
    ASSERT_EQ(rows.size(), 7u);
    // Model 0 is also what modelOfPath returns when nothing matches, so this row stands for no
    // camera.
    EXPECT_EQ(rows[0].model, 0);
    EXPECT_EQ(VxSupportedCameras::pathPattern(rows[1]), "usb#vid_1d4d&pid_600b");
    // Row 0 never matches, not even an empty pair.
    int model = -1;
    EXPECT_FALSE(VxSupportedCameras::lookup("", "", &model));
}

// What the camera properties become on a V4L2 device.

#include "platform/V4l2Controls.h"

#include <gtest/gtest.h>
#include <linux/videodev2.h>

using kx::platform::CameraProperty;
using kx::platform::V4l2Controls;

namespace {

// The expected ids come from the kernel header, so a property mapped to the wrong control shows up
// here without a device.
TEST(V4l2Controls, PropertiesAreAddressedByControlId)
{
    EXPECT_EQ(V4l2Controls::controlId(CameraProperty::Zoom), uint32_t(V4L2_CID_ZOOM_ABSOLUTE));
    EXPECT_EQ(V4l2Controls::controlId(CameraProperty::Focus), uint32_t(V4L2_CID_FOCUS_ABSOLUTE));
    EXPECT_EQ(V4l2Controls::controlId(CameraProperty::Pan), uint32_t(V4L2_CID_PAN_ABSOLUTE));
    EXPECT_EQ(V4l2Controls::controlId(CameraProperty::Tilt), uint32_t(V4L2_CID_TILT_ABSOLUTE));
    EXPECT_EQ(V4l2Controls::controlId(CameraProperty::Brightness), uint32_t(V4L2_CID_BRIGHTNESS));
    EXPECT_EQ(V4l2Controls::controlId(CameraProperty::WhiteBalance),
        uint32_t(V4L2_CID_WHITE_BALANCE_TEMPERATURE));
    EXPECT_EQ(V4l2Controls::controlId(CameraProperty::BacklightCompensation),
        uint32_t(V4L2_CID_BACKLIGHT_COMPENSATION));
    // Manual focus and white balance need their automatic modes off.
    EXPECT_EQ(V4l2Controls::autoControlId(CameraProperty::Focus), uint32_t(V4L2_CID_FOCUS_AUTO));
    EXPECT_EQ(V4l2Controls::autoControlId(CameraProperty::WhiteBalance),
        uint32_t(V4L2_CID_AUTO_WHITE_BALANCE));
    // 0 stands for a property that has no automatic mode to switch off.
    EXPECT_EQ(V4l2Controls::autoControlId(CameraProperty::Zoom), 0u);
}

TEST(V4l2Controls, PanAndTiltAreDegreesHereAndArcSecondsThere)
{
    // A degree is 3600 arc seconds, so 180 degrees are 180 * 3600 = 648000.
    EXPECT_EQ(V4l2Controls::toDevice(CameraProperty::Pan, 180), 648000);
    EXPECT_EQ(V4l2Controls::toDevice(CameraProperty::Tilt, -180), -648000);
    EXPECT_EQ(V4l2Controls::toDevice(CameraProperty::Pan, 1), 3600);
    EXPECT_EQ(V4l2Controls::fromDevice(CameraProperty::Pan, 648000), 180);
    EXPECT_EQ(V4l2Controls::fromDevice(CameraProperty::Tilt, -3600), -1);
    // Reading back rounds to the nearest degree, with halves going away from zero: 1799 / 3600 is
    // just under one half and gives 0, 1800 gives 1, and -5400, which is -1.5 degrees, gives -2.
    EXPECT_EQ(V4l2Controls::fromDevice(CameraProperty::Pan, 1799), 0);
    EXPECT_EQ(V4l2Controls::fromDevice(CameraProperty::Pan, 1800), 1);
    EXPECT_EQ(V4l2Controls::fromDevice(CameraProperty::Pan, -5400), -2);
    // No overflow for values far outside any camera's range.
    EXPECT_EQ(V4l2Controls::toDevice(CameraProperty::Pan, 1000000), INT32_MAX);
    // -1000000 * 3600 is -3600000000, below the 32-bit minimum of -2147483648, so the result is
    // held at the limit and does not wrap to a positive angle.
    EXPECT_EQ(V4l2Controls::toDevice(CameraProperty::Pan, -1000000), INT32_MIN);
    // Every other property passes unchanged.
    for (CameraProperty p :
        { CameraProperty::Zoom, CameraProperty::Focus, CameraProperty::Brightness,
            CameraProperty::WhiteBalance, CameraProperty::BacklightCompensation }) {
        // 4600 would become 16560000 if the factor for angles were applied, and -12 would round to
        // 0, so both directions show that it is not.
        EXPECT_EQ(V4l2Controls::toDevice(p, 4600), 4600);
        EXPECT_EQ(V4l2Controls::fromDevice(p, -12), -12);
    }
}

TEST(V4l2Controls, OpeningAMissingNodeFails)
{
    std::string error;
    EXPECT_EQ(V4l2Controls::open("/nonexistent/video0", &error), nullptr);
    // The message has to name the node, so that a user with several cameras can tell which one
    // failed.
    EXPECT_NE(error.find("/nonexistent/video0"), std::string::npos);
}

} // namespace

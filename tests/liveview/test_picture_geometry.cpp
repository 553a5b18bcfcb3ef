// The main window's picture layouts and edge drags, without a window.
#include "fixtures/QtPrinters.h"
#include "liveview/PictureGeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(PictureGeometry, WindowedLayoutLetterboxesByTheResolutionAspect)
{
    struct Case
    {
        const char *what;
        int id;
        QSize picture;
        bool fullScreen;
        bool thumbnail;
        QRect label;
        QRect picture_;
    };
    const QSize area(1000, 700);
    const Case cases[] = {
        { "16:9 fills the width", 10, { 1920, 1080 }, false, false, { 0, 55, 1000, 562 },
            { 0, 55, 1000, 562 } },
        { "5:4 is centred", 12, { 1920, 1080 }, false, false, { 63, 55, 875, 700 },
            { 63, 55, 875, 700 } },
        // Id 30 takes the aspect of the picture itself.
        { "square picture", 30, { 1000, 1000 }, false, false, { 150, 55, 700, 700 },
            { 150, 55, 700, 700 } },
        // An id without an aspect falls back to the picture's.
        { "unknown id", 99, { 800, 600 }, false, false, { 34, 55, 933, 699 },
            { 34, 55, 933, 699 } },
        { "id 20 stretches", 20, { 1920, 1080 }, false, false, { 0, 55, 1000, 700 },
            { 0, 55, 1000, 700 } },
        { "full screen takes the area", 10, { 1920, 1080 }, true, false, { 0, 55, 1000, 700 },
            { 0, 0, 1000, 700 } },
        { "thumbnail label leaves the bar", 10, { 1920, 1080 }, false, true, { 0, 55, 1000, 507 },
            { 0, 55, 1000, 562 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto layout
            = PictureGeometry::windowed(c.id, c.picture, area, c.fullScreen, c.thumbnail);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->label, c.label);
        EXPECT_EQ(layout->picture, c.picture_);
    }

    // The progress bar sits over the lower part of the picture, a quarter and 20 pixels in.
    const auto layout = PictureGeometry::windowed(10, { 1920, 1080 }, area, false, false);
    EXPECT_EQ(layout->progress, QRect(270, 569, 700, 22));

    // An empty picture has no layout: nothing divides by zero.
    EXPECT_FALSE(PictureGeometry::windowed(10, { 0, 1080 }, area, false, false));
    EXPECT_FALSE(PictureGeometry::windowed(30, { 1920, 0 }, area, false, false));
    EXPECT_FALSE(PictureGeometry::fullScreen(30, { 0, 0 }, area, true));
}

TEST(PictureGeometry, FullScreenLayoutCentresThePicture)
{
    const QSize area(1000, 700);
    // The window in full screen rounds both margins together; the windowed call halves each
    // size first. Both differ by a pixel for an odd picture width.
    const auto windowed = PictureGeometry::fullScreen(12, { 1920, 1080 }, area, false);
    const auto full = PictureGeometry::fullScreen(12, { 1920, 1080 }, area, true);
    ASSERT_TRUE(windowed && full);
    EXPECT_EQ(windowed->picture, QRect(63, 0, 875, 700));
    EXPECT_EQ(full->picture, QRect(62, 0, 875, 700));
    EXPECT_EQ(full->label, full->picture);
    // The progress bar is 40 pixels further in than a quarter.
    EXPECT_EQ(full->progress, QRect(320, 640, 612, 28));

    // Letterboxed top and bottom.
    const auto wide = PictureGeometry::fullScreen(10, { 1920, 1080 }, { 1000, 1000 }, true);
    EXPECT_EQ(wide->picture, QRect(0, 219, 1000, 562));
}

TEST(PictureGeometry, ThumbnailLayouts)
{
    struct Case
    {
        const char *what;
        QSize picture;
        QSize area;
        QSize window;
        bool fullScreen;
        QRect label;
        QRect picture_;
    };
    const Case cases[] = {
        // Between the top and bottom bars, pillarboxed.
        { "windowed", { 800, 600 }, { 1000, 700 }, { 1000, 700 }, false, { 107, 55, 786, 590 },
            { 107, 55, 786, 590 } },
        { "no picture size", { 0, 0 }, { 1000, 700 }, { 1000, 700 }, false, { 0, 55, 1000, 590 },
            { 0, 55, 1000, 590 } },
        // A still smaller than the screen is shown at its own size in the middle.
        { "full screen, small still", { 800, 600 }, { 1920, 1080 }, { 1920, 1080 }, true,
            { 560, 240, 800, 600 }, { 560, 240, 1293, 970 } },
        // A larger one is scaled to the screen's width.
        { "full screen, large still", { 800, 600 }, { 640, 480 }, { 640, 480 }, true,
            { 0, 0, 640, 480 }, { 0, 0, 493, 370 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PictureGeometry::Layout layout
            = PictureGeometry::thumbnail(c.picture, c.area, c.window, c.fullScreen);
        EXPECT_EQ(layout.label, c.label);
        EXPECT_EQ(layout.picture, c.picture_);
    }
}

TEST(PictureGeometry, OffsetsAndSurfaceOfTheLetterbox)
{
    // Wider than 16:9: a left margin; narrower: a top margin.
    EXPECT_EQ(PictureGeometry::pictureOffset(10, { 2001, 1080 }, { 2001, 1080 }), QPoint(40, 0));
    EXPECT_EQ(PictureGeometry::pictureOffset(10, { 1000, 700 }, { 1000, 700 }), QPoint(0, 68));
    // An id without an aspect is letterboxed as 16:9.
    EXPECT_FLOAT_EQ(PictureGeometry::letterboxAspect(99), 16.0f / 9.0f);
    EXPECT_FLOAT_EQ(PictureGeometry::letterboxAspect(12), 1.25f);
    EXPECT_EQ(PictureGeometry::pictureOffset(99, { 1000, 700 }, { 1000, 700 }), QPoint(0, 68));

    EXPECT_EQ(
        PictureGeometry::fullScreenSurface(10, { 1000, 700 }, { 0, 68 }), QRect(0, 68, 1000, 562));
    EXPECT_EQ(
        PictureGeometry::fullScreenSurface(12, { 1000, 700 }, { 62, 0 }), QRect(62, 0, 875, 700));
}

TEST(PictureGeometry, EdgeDragsKeepTheAspectAndTheirLimits)
{
    PictureGeometry geometry;
    const QRect window(100, 80, 1022, 630);

    // The bottom drag's limit depends on the picture: 5:4 needs 670.
    EXPECT_EQ(geometry.bottomDrag(window, 100, 0.5625f, 10), QRect(100, 80, 1199, 729));
    EXPECT_EQ(geometry.minimumHeight(), 630);
    EXPECT_EQ(geometry.bottomDrag(window, 5, 0.8f, 12), QRect(100, 80, 771, 671));
    EXPECT_EQ(geometry.minimumHeight(), 670);
    EXPECT_EQ(geometry.topDrag(window, 10, 0.5625f), QRect(100, 80, 1020, 629));
    EXPECT_EQ(geometry.minimumHeight(), 629);

    // The right drag's anchor follows the right edge the window really got, which may be
    // less than asked for.
    EXPECT_EQ(geometry.rightDrag(window, 100, 0.5625f, 10), QRect(100, 80, 1122, 686));
    geometry.anchorAfterRightDrag(QRect(100, 80, 1100, 674), 100, 0.5625f);
    EXPECT_EQ(geometry.anchorX(), 100 + 1100 + 100 - 1024 + 1);
    // At the limit the anchor is the window's left edge.
    EXPECT_EQ(geometry.rightDrag(window, -20, 0.5625f, 10), QRect(100, 80, 1025, 631));
    geometry.anchorAfterRightDrag(QRect(150, 80, 1025, 631), -20, 0.5625f);
    EXPECT_EQ(geometry.anchorX(), 150);

    // The left drags go to the anchor at their limit.
    geometry.setAnchorX(300);
    const QRect small(420, 80, 1025, 631);
    EXPECT_EQ(geometry.leftDrag(small, 10, 0.5625f), QRect(300, 80, 1025, 629));
    EXPECT_EQ(geometry.resizeFrameLeftDrag(small, 10, 0.5625f), QRect(300, 80, 1020, 629));
    EXPECT_EQ(geometry.minimumHeight(), 629);
    // Above it the left edge follows the pointer, 4:3 without a ratio.
    EXPECT_EQ(geometry.leftDrag(QRect(0, 0, 1182, 719), 80, 0.0f), QRect(80, 0, 1102, 881));
}

} // namespace

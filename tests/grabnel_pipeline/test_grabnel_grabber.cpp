// The still grabber: its frame layout, the slots' order, the copy exports, the insertion forms and
// a still of the virtual camera's pattern taken as the controller takes it.

#include "BgraTestPicture.h"
#include "GrabberInsertion.h"
#include "GrabberStage.h"
#include "GrabnelGlobals.h"
#include "GraphHelpers.h"
#include "PipelineGraph.h"
#include "RendererStage.h"
#include "fixtures/EventWait.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QWidget>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace grabnel;
using kx::platform::VideoCoding;
using kx::test::VirtualCameraFixture;

namespace {

// The grabber tests' picture: pixel (x, y) is (x, y, n) as B, G, R.
MediaSample picture(int width, int height, uint8_t n)
{
    return grabnel::test::bgraPicture(width, height, n);
}

// A bitmap file header for a bottom-up picture, as the controller writes it.
QByteArray bitmapHeader(int width, int height, int bits)
{
    QByteArray header(54, 0);
    auto put32 = [&](int at, uint32_t value) { qToLittleEndian(value, header.data() + at); };
    auto put16 = [&](int at, uint16_t value) { qToLittleEndian(value, header.data() + at); };
    header[0] = 'B';
    header[1] = 'M';
    const uint32_t rowBytes = uint32_t((width * bits / 8 + 3) & ~3);
    put32(2, 54 + rowBytes * uint32_t(height));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    put16(26, 1);
    put16(28, uint16_t(bits));
    return header;
}

template <typename Condition> bool waitFor(Condition condition, int timeoutMs = 10000)
{
    return kx::test::processEventsUntil(condition, timeoutMs);
}

class GrabnelGrabber : public ::testing::Test
{
protected:
    void SetUp() override { g_grabSlots.reset(); }
    void TearDown() override
    {
        ReleaseDirectXObject();
        g_grabSlots.reset();
        resetHooks();
    }
};

TEST_F(GrabnelGrabber, FramesAreKeptBottomUpInTheFormsPixelFormat)
{
    for (auto format : { GrabberStage::Format::Rgb24, GrabberStage::Format::Rgb32 }) {
        g_grabSlots.reset();
        auto grabber = std::make_shared<GrabberStage>(format, g_grabSlots);
        grabber->receive(0, picture(3, 2, 7));
        grabber->receive(0, picture(3, 2, 8));
        const size_t pixelBytes = format == GrabberStage::Format::Rgb24 ? 3 : 4;
        ASSERT_EQ(g_grabSlots.slotSize(0), 3 * 2 * pixelBytes);
        std::vector<uint8_t> still(g_grabSlots.slotSize(0));
        ASSERT_EQ(g_grabSlots.copySlot0(still.data(), still.size()), still.size());
        // First stored row: the picture's bottom row (y = 1); pixel x = 2 of it.
        EXPECT_EQ(still[2 * pixelBytes], 2);
        EXPECT_EQ(still[2 * pixelBytes + 1], 1);
        EXPECT_EQ(still[2 * pixelBytes + 2], 8);
        // The second stored row is the top one.
        EXPECT_EQ(still[3 * pixelBytes + 1], 0);
    }
}

TEST_F(GrabnelGrabber, SlotsTakeFramesInTurnAndTheNewestIsHandedOutOnce)
{
    auto grabber = std::make_shared<GrabberStage>(GrabberStage::Format::Rgb32, g_grabSlots);
    std::vector<uint8_t> buffer(640 * 480 * 4, 0xAB);
    int got = -1;
    EXPECT_EQ(CaptureStillImageToFile2(buffer.data(), &got), 0);
    EXPECT_EQ(got, 0);
    grabber->receive(0, picture(4, 4, 1)); // slot 1
    EXPECT_EQ(CaptureStillImageToFile(buffer.data()), GRABNEL_S_FALSE); // slot 0 still empty
    EXPECT_EQ(buffer[2], 0xAB);
    for (uint8_t n = 2; n <= 5; ++n)
        grabber->receive(0, picture(4, 4, n));
    EXPECT_EQ(CaptureStillImageToFile(buffer.data()), 0);
    EXPECT_EQ(buffer[2], 4); // slot 0: frame 4
    EXPECT_EQ(CaptureStillImageToFile2(buffer.data(), &got), 0);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(buffer[2], 5); // the newest
    EXPECT_EQ(CaptureStillImageToFile2(buffer.data(), &got), 0);
    EXPECT_EQ(got, 0);
    // A larger frame takes a larger slot; the copy never passes the caller's buffer.
    grabber->receive(0, picture(200, 100, 6));
    grabber->receive(0, picture(200, 100, 7));
    EXPECT_EQ(g_grabSlots.slotSize(0), 200u * 100u * 4u);
    EXPECT_EQ(StartGrabImage(), 0);
    EXPECT_EQ(StopGrabImage(), 0);
    kx::test::LogCapture log;
    EXPECT_EQ(OnCaptureBitmap(), 0);
    EXPECT_TRUE(log.contains("Enter OnCaptureBitmap !!!!"));
    ReleaseDirectXObject();
    EXPECT_EQ(CaptureStillImageToFile(buffer.data()), GRABNEL_S_FALSE);
}

TEST_F(GrabnelGrabber, InsertionFormsReportTheLinkThatFailed)
{
    kx::test::VirtualCameraFixture none({});
    QWidget owner;
    QObject notify;
    struct Case
    {
        GrabberForm form;
        const char *text;
    } cases[] = {
        // Nothing flows into the tee or the overlay yet: their links cannot be made.
        { GrabberForm::A, "ConnectFilters fail (pOutPin1, g_pWKGDIOVERLAY)" },
        { GrabberForm::B, "***** ConnectFilters (g_pSmartTee <-> pGrabBase) fail! *****" },
        { GrabberForm::C, "***** ConnectFilters (g_pMjpegDecompressor <-> pGrabBase) fail! *****" },
        { GrabberForm::E, "***** ConnectFilters (g_pWKGDIOVERLAY <-> pGrabBase) fail! *****" },
        { GrabberForm::F, "***** ConnectFilters (g_pWKZOOM <-> pGrabBase) fail! *****" },
        { GrabberForm::G,
            "***** ConnectFilters (g_pWKGDIOVERLAY or g_pWKColorSpaceConverter <-> pGrabBase) "
            "fail! *****" },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.text);
        GetDirectXObject_VMR9(&notify, &owner);
        kx::test::LogCapture log;
        EXPECT_NE(InsertSampleGrabber(item.form, 2), 0);
        EXPECT_TRUE(log.contains(item.text));
        EXPECT_NE(g_pSampleGrabber, nullptr);
        ReleaseDirectXObject();
        EXPECT_EQ(g_pSampleGrabber, nullptr);
    }
}

TEST_F(GrabnelGrabber, AStillOfTheCameraIsAnUprightPictureOfItsPattern)
{
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera("Desk Camera", 0x1d4d, 0x600b,
        "1-2", { VirtualCameraFixture::format(640, 480, VideoCoding::Other, 30) }) });
    QWidget owner;
    owner.resize(640, 480);
    QObject notify;
    ASSERT_EQ(GetDirectXObject_VMR9(&notify, &owner), 0);
    ASSERT_EQ(GetDirectXObjectSource(), 0);
    // The camera into the tee, the tee's preview output through the grabber to the renderer.
    ASSERT_EQ(ConnectFilters(g_pGraph, g_pSrcFilter, g_pSmartTee), 0);
    ASSERT_EQ(InsertSampleGrabber(GrabberForm::B), 0);
    ASSERT_EQ(StartPreviewVideo(), 0);
    auto renderer = std::dynamic_pointer_cast<RendererStage>(g_pVMR);
    ASSERT_TRUE(waitFor([&] { return renderer->framesDelivered() >= 4; }));
    StopPreviewVideo();

    int width = 0, height = 0, code = 0;
    ASSERT_EQ(GetNativeVideoSize(&width, &height, &code), 0);
    QByteArray file = bitmapHeader(width, height, 24);
    file.resize(54 + width * height * 4);
    ASSERT_EQ(CaptureStillImageToFile(file.data() + 54), 0);
    QImage still;
    ASSERT_TRUE(still.loadFromData(file, "BMP"));
    ASSERT_EQ(still.size(), QSize(640, 480));
    // The still is one of the last pictures shown: compare it, upright, with the renderer's.
    const QImage shown = renderer->latestPicture().convertToFormat(QImage::Format_RGB32);
    int close = 0;
    for (int y = 10; y < 480; y += 47)
        for (int x = 10; x < 640; x += 63) {
            const QColor a = still.pixelColor(x, y);
            const QColor b = shown.pixelColor(x, y);
            close += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                    + std::abs(a.blue() - b.blue())
                < 60;
        }
    EXPECT_GT(close, 80); // of 110 points; the moving parts of the pattern may differ
}

} // namespace

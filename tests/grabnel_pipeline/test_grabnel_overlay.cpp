// Drawing on the overlay through the exported calls: each tool's pixels, the palette, text, the
// laser dot, copies in and out, the undo list's browsing, release and restriction, and the
// overlay laid over the pictures of a running pipeline.

#include "GrabnelGlobals.h"
#include "GraphHelpers.h"
#include "OverlayStage.h"
#include "RendererStage.h"
#include "fixtures/EventWait.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

using namespace grabnel;
using kx::platform::VideoCoding;
using kx::test::VirtualCameraFixture;

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 150;
const QRgb kKey = qRgb(0xFF, 0xFF, 0xFF);

// Palette entries as the surface shows them (the palette is 0x00BBGGRR).
const QRgb kRed = qRgb(0xFE, 0x1E, 0x16); // index 4
const QRgb kGreen = qRgb(0x02, 0xFE, 0x51); // index 8
const QRgb kBlue = qRgb(0x0D, 0x3E, 0xFD); // index 12

class GrabnelOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetOverlay();
        overlay = std::make_shared<OverlayStage>();
        overlay->setSurfaceSize(kWidth, kHeight);
        g_pGDIOverlay = overlay;
        GDIDCSize(kWidth, kHeight);
    }
    void TearDown() override
    {
        g_pGDIOverlay.reset();
        resetOverlay();
    }

    QImage surface()
    {
        QImage *shown = nullptr;
        overlay->getSurface(&shown);
        return shown->copy();
    }
    QRgb at(int x, int y) { return surface().pixel(x, y) | 0xFF000000; }

    // One stroke of a tool through the given points.
    void stroke(int tool, int colour, int penWidth, std::initializer_list<QPoint> points)
    {
        const QPoint first = *points.begin();
        GDIOverlay_MouseDown(first.x(), first.y());
        QPoint last = first;
        for (const QPoint &point : points) {
            GDIOverlay_MouseMove(tool, colour, penWidth, point.x(), point.y());
            last = point;
        }
        GDIOverlay_MouseUp(last.x(), last.y());
    }

    std::shared_ptr<OverlayStage> overlay;
};

TEST_F(GrabnelOverlay, ADraggedRectangleLeavesOnlyItsLastShapeAndRestoresTheDrawingUnder)
{
    // A green line first, so the drag has a stored drawing to restore.
    stroke(3, 8, 0, { { 0, 40 }, { 190, 40 } });
    ASSERT_EQ(at(45, 40), kGreen);
    ASSERT_TRUE(g_storeFlag);

    stroke(1, 4, 0, { { 10, 10 }, { 50, 40 }, { 30, 60 } });
    struct Point
    {
        int x, y;
        QRgb colour;
    } expected[] = {
        { 10, 35, kRed }, // left edge
        { 30, 35, kRed }, // right edge
        { 20, 10, kRed }, // top edge
        { 20, 60, kRed }, // bottom edge
        { 50, 25, kKey }, // right edge of the intermediate rectangle
        { 40, 10, kKey }, // its top edge beyond the last one
        { 45, 40, kGreen }, // the line under its bottom edge, put back
        { 100, 40, kGreen }, { 20, 35, kKey }, // inside: hollow
    };
    for (const Point &point : expected) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y);
        EXPECT_EQ(at(point.x, point.y), point.colour);
    }
    EXPECT_EQ(annotationCount, 2);
}

TEST_F(GrabnelOverlay, ToolsDrawWithThePaletteAndPenWidth)
{
    struct Case
    {
        const char *title;
        int tool;
        int colour;
        int penWidth;
        std::vector<QPoint> path;
        std::vector<QPoint> coloured; // drawn in the palette colour
        std::vector<QPoint> clear; // left as the key colour
        QRgb colourShown;
    } cases[] = {
        { "line", 3, 12, 2, { { 20, 20 }, { 60, 60 }, { 120, 20 } }, { { 70, 20 }, { 120, 20 } },
            { { 40, 40 }, { 60, 60 } }, kBlue },
        { "ellipse", 2, 4, 0, { { 20, 20 }, { 120, 100 } }, { { 70, 20 }, { 20, 60 } },
            { { 70, 60 }, { 21, 21 } }, kRed },
        { "free hand keeps every segment", 6, 8, 1, { { 10, 10 }, { 50, 10 }, { 50, 50 } },
            { { 30, 10 }, { 50, 30 } }, { { 30, 30 } }, kGreen },
        { "wide pen", 3, 4, 5, { { 20, 50 }, { 150, 50 } }, { { 80, 48 }, { 80, 52 } },
            { { 80, 57 } }, kRed },
        { "index 0 is never the key", 3, 0, 0, { { 20, 50 }, { 150, 50 } }, { { 80, 50 } }, {},
            qRgb(0xFE, 0xFE, 0xFE) },
        { "index 3 is never pure black", 3, 3, 0, { { 20, 50 }, { 150, 50 } }, { { 80, 50 } }, {},
            qRgb(0x01, 0x01, 0x01) },
        { "unknown tool draws nothing", 5, 4, 3, { { 20, 50 }, { 150, 50 } }, {},
            { { 80, 50 }, { 20, 50 } }, kRed },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.title);
        GDIOverlay_ClearAllToStack();
        GDIOverlay_MouseDown(item.path.front().x(), item.path.front().y());
        for (const QPoint &point : item.path)
            GDIOverlay_MouseMove(item.tool, item.colour, item.penWidth, point.x(), point.y());
        GDIOverlay_MouseUp(item.path.back().x(), item.path.back().y());
        const QImage drawn = surface();
        for (const QPoint &point : item.coloured)
            EXPECT_EQ(drawn.pixel(point) | 0xFF000000, item.colourShown)
                << point.x() << "," << point.y();
        for (const QPoint &point : item.clear)
            EXPECT_EQ(drawn.pixel(point) | 0xFF000000, kKey) << point.x() << "," << point.y();
        // Antialiasing is off: every pixel is the key or the pen's colour.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const QRgb pixel = drawn.pixel(x, y) | 0xFF000000;
                ASSERT_TRUE(pixel == kKey || pixel == item.colourShown) << x << "," << y;
            }
    }
}

TEST_F(GrabnelOverlay, AColourOutsideThePaletteDrawsInTheKeyAndErases)
{
    stroke(3, 8, 2, { { 10, 50 }, { 190, 50 } });
    ASSERT_EQ(at(100, 50), kGreen);
    stroke(3, 20, 2, { { 100, 10 }, { 100, 140 } });
    EXPECT_EQ(at(100, 50), kKey);
    EXPECT_EQ(at(60, 50), kGreen);
}

TEST_F(GrabnelOverlay, ArrowBarbsFollowThePenWidth)
{
    GDIOverlay_MouseDown(20, 50);
    const QImage before = surface();
    // At the start point an arrow has no direction: nothing is drawn.
    GDIOverlay_MouseMove(14, 4, 4, 20, 50);
    EXPECT_EQ(surface(), before);
    EXPECT_EQ(g_arrowHead[0] | g_arrowHead[1] | g_arrowHead[2] | g_arrowHead[3], 0);

    GDIOverlay_MouseMove(14, 4, 4, 80, 120); // an intermediate arrow, wiped by the next move
    GDIOverlay_MouseMove(14, 4, 4, 120, 50);
    const int barbs[4] = { 115, 55, 115, 45 };
    EXPECT_TRUE(std::equal(std::begin(barbs), std::end(barbs), std::begin(g_arrowHead)));
    const int box[4] = { 20, 45, 120, 55 };
    EXPECT_TRUE(std::equal(std::begin(box), std::end(box), std::begin(g_arrowBox)));
    EXPECT_EQ(at(60, 50), kRed); // shaft
    EXPECT_EQ(at(115, 50), kRed); // shaft's end between the barbs
    EXPECT_EQ(at(117, 53), kRed); // head
    EXPECT_EQ(at(60, 100), kKey); // the intermediate shaft is gone
    EXPECT_EQ(at(80, 120), kKey);
    GDIOverlay_MouseUp(120, 50);
    EXPECT_EQ(annotationCount, 1);
}

TEST_F(GrabnelOverlay, TheEraserWipesUnderItsSquareAndLeavesNoCursor)
{
    // A solid block to erase from.
    stroke(3, 12, 30, { { 20, 75 }, { 180, 75 } });
    ASSERT_EQ(at(100, 75), kBlue);
    // Pen width 1 (w 2): the squares have half-side 6 and a 2-pixel outline.
    GDIOverlay_MouseDown(100, 75);
    GDIOverlay_MouseMove(9, 4, 1, 100, 75);
    EXPECT_EQ(at(106, 75), kRed); // the cursor square's outline
    GDIOverlay_MouseMove(9, 4, 1, 140, 75);
    EXPECT_EQ(at(106, 75), kKey); // the old square wiped
    EXPECT_EQ(g_lastTool, 9);
    EXPECT_EQ(g_eraserWidth, 2);
    GDIOverlay_MouseUp(140, 75);
    EXPECT_EQ(g_lastTool, 0);
    EXPECT_EQ(at(146, 75), kKey); // no cursor after the mouse-up
    EXPECT_EQ(at(140, 75), kBlue); // only the outline erases
    EXPECT_EQ(at(60, 75), kBlue);
}

TEST_F(GrabnelOverlay, TextAndLaser)
{
    kx::test::LogCapture log;
    GDIOverlay_Text(16, "DejaVu Sans", 20, 30, "Kx", 8);
    EXPECT_EQ(annotationCount, 1);
    const QImage drawn = surface();
    int green = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QRgb pixel = drawn.pixel(x, y) | 0xFF000000;
            ASSERT_TRUE(pixel == kKey || pixel == kGreen) << x << "," << y;
            if (pixel == kGreen) {
                ++green;
                // 16 points at 96 dpi: glyphs about 21 pixels tall, below and right of (20, 30).
                EXPECT_GE(x, 20);
                EXPECT_GE(y, 30);
                EXPECT_LT(y, 30 + 30);
            }
        }
    EXPECT_GT(green, 20);

    // The laser dot: a filled circle of radius 2 x pen width, not an undoable action.
    GDILaser(0, 2, 3, 150, 100);
    EXPECT_EQ(at(150, 100), qRgb(0xFF, 0, 0)); // laser index 2 is 0x0000FF
    EXPECT_EQ(at(155, 100), qRgb(0xFF, 0, 0));
    EXPECT_EQ(at(150, 110), kKey);
    EXPECT_EQ(annotationCount, 1);
}

TEST_F(GrabnelOverlay, UndoBrowsesSnapshotsAndNewActionsFollowTheNewest)
{
    const QImage empty = surface();
    stroke(3, 4, 2, { { 10, 20 }, { 190, 20 } });
    const QImage one = surface();
    stroke(3, 8, 2, { { 10, 60 }, { 190, 60 } });
    const QImage two = surface();
    stroke(3, 12, 2, { { 10, 100 }, { 190, 100 } });
    const QImage three = surface();
    EXPECT_EQ(annotationCount, 3);

    struct Case
    {
        int step;
        const QImage &shown;
    } cases[] = { { -1, two }, { 0, three }, { -5, empty }, { -2, one }, { 4, three } };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.step);
        EXPECT_EQ(GDIOverlay_UndoRedo(item.step), 0);
        EXPECT_EQ(surface(), item.shown);
        EXPECT_EQ(annotationCount, 3);
    }

    // Browsed back to one stroke, a new stroke is appended after the newest entry.
    GDIOverlay_UndoRedo(-2);
    stroke(3, 4, 2, { { 10, 140 }, { 190, 140 } });
    EXPECT_EQ(annotationCount, 4);
    GDIOverlay_UndoRedo(-1);
    EXPECT_EQ(surface(), three);

    // The oldest entries go: the state before the first stroke can no longer be shown.
    EXPECT_EQ(GDIOverlay_RestrictStack(), 3);
    EXPECT_EQ(GDIOverlay_RestrictStack(), 2);
    EXPECT_EQ(g_undoBase, 2);
    GDIOverlay_UndoRedo(-10);
    EXPECT_EQ(surface(), two);
}

TEST_F(GrabnelOverlay, SnapshotsOutliveTheEntriesThatShowedThem)
{
    stroke(3, 4, 2, { { 10, 20 }, { 190, 20 } });
    const QImage one = surface();
    stroke(3, 8, 2, { { 10, 60 }, { 190, 60 } });

    // Release the newest entry, then clear: the remaining entry still shows the first stroke.
    GDIOverlay_StackRelease();
    EXPECT_EQ(annotationCount, 1);
    ClearDC();
    EXPECT_EQ(at(100, 20), kKey);
    GDIOverlay_UndoRedo(0);
    EXPECT_EQ(surface(), one);

    // Undo to the head and drop the head: the snapshot it showed is still the current one.
    GDIOverlay_UndoRedo(-5);
    EXPECT_EQ(GDIOverlay_RestrictStack(), 0);
    stroke(3, 12, 2, { { 10, 100 }, { 190, 100 } });
    ASSERT_EQ(at(100, 100), kBlue);
    Recover_Annotation();
    EXPECT_EQ(at(100, 100), kBlue); // the new stroke is the current snapshot now

    // The last action released for a change of resolution empties the list.
    kx::test::LogCapture log;
    while (annotationCount > 1)
        GDIOverlay_StackRelease();
    GDIOverlay_StackRelease_ForChangeResolution();
    EXPECT_TRUE(log.contains("0 == annotationCount"));
    EXPECT_TRUE(g_undoList.empty());
    EXPECT_TRUE(g_currentSnapshot.isNull());
    GDIOverlay_MouseDown(5, 5);
    EXPECT_EQ(g_undoList.size(), 1u);
}

TEST_F(GrabnelOverlay, CopiesBetweenTheSurfaceAndPictures)
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(kKey);
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(30, 30, 40, 20), QColor(kRed));
    }
    EXPECT_NE(ImagetoDC(&picture), nullptr);
    EXPECT_EQ(annotationCount, 1);
    EXPECT_EQ(at(40, 40), kRed);

    QImage copy(kWidth, kHeight, QImage::Format_RGB32);
    copy.fill(Qt::black);
    EXPECT_NE(DCtoImage(&copy), 0);
    EXPECT_EQ(copy, picture);
    EXPECT_EQ(DCtoImage(nullptr), 0);
    EXPECT_EQ(ImagetoDC(nullptr), nullptr);

    // A stored 1024x768 drawing stretched into 1280x960.
    overlay->setSurfaceSize(1280, 960);
    GDIDCSize(1024, 768);
    QImage large(1024, 768, QImage::Format_RGB32);
    large.fill(kKey);
    {
        QPainter painter(&large);
        painter.fillRect(QRect(1000, 700, 24, 68), QColor(kGreen));
    }
    ImagetoDC(&large);
    ClearDC();
    GDIOverlay_UndoRedo(0);
    EXPECT_EQ(Recover_Annotation_Resize(8), 0);
    EXPECT_EQ(at(1270, 950), kGreen);
    EXPECT_EQ(at(1100, 800), kKey);
    // Above 9 nothing is copied.
    ClearDC();
    GDIOverlay_UndoRedo(0);
    ClearDC();
    EXPECT_EQ(Recover_Annotation_Resize(10), 0);
    EXPECT_EQ(at(1010, 750), kKey);
}

TEST_F(GrabnelOverlay, NoMemoryForAnEntryFailsOnlyThatAction)
{
    stroke(3, 4, 2, { { 10, 20 }, { 190, 20 } });
    kx::test::LogCapture log;
    // A canvas too large for any snapshot.
    GDIDCSize(100000, 100000);
    EXPECT_EQ(BackStore(nullptr), nullptr);
    EXPECT_EQ(annotationCount, 1);
    EXPECT_TRUE(log.contains("out of memory"));
    GDIDCSize(kWidth, kHeight);
    EXPECT_NE(BackStore(nullptr), nullptr);
    EXPECT_EQ(annotationCount, 2);
}

TEST_F(GrabnelOverlay, WithoutAnOverlayNothingIsDrawn)
{
    g_pGDIOverlay.reset();
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    EXPECT_EQ(GDIOverlay_MouseDown(10, 10), 0);
    EXPECT_EQ(GDIOverlay_MouseMove(1, 4, 2, 50, 50), 0);
    EXPECT_EQ(GDIOverlay_MouseUp(50, 50), nullptr);
    EXPECT_EQ(GDIOverlay_Text(12, "DejaVu Sans", 0, 0, "x", 4), 0);
    EXPECT_EQ(GDILaser(0, 1, 2, 5, 5), 0);
    EXPECT_EQ(BlendBitmap(0, 0, 0, 0), 1);
    EXPECT_EQ(DCtoImage(&picture), 0);
    EXPECT_EQ(ImagetoDC(&picture), nullptr);
    EXPECT_EQ(BackStore(nullptr), nullptr);
    EXPECT_EQ(Recover_Annotation(), GRABNEL_E_FAIL);
    EXPECT_EQ(GDIOverlay_UndoRedo(-1), 0);
    EXPECT_EQ(SetBorderColor(0xFF), GRABNEL_E_FAIL);
    EXPECT_EQ(annotationCount, 0);
    EXPECT_TRUE(g_undoList.empty());
    EXPECT_EQ(overlay->getSurface(nullptr), GRABNEL_E_POINTER);
    EXPECT_EQ(at(50, 10), kKey);
}

template <typename Condition> bool waitFor(Condition condition, int timeoutMs = 10000)
{
    return kx::test::processEventsUntil(condition, timeoutMs);
}

TEST(GrabnelOverlayPipeline, TheDrawingShowsOverTheCamerasPictures)
{
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera("Desk Camera", 0x1d4d, 0x600b,
        "1-2", { VirtualCameraFixture::format(320, 240, VideoCoding::Other, 30) }) });
    resetOverlay();
    QWidget owner;
    owner.resize(320, 240);
    QObject notify;
    ASSERT_EQ(GetDirectXObject_VMR9(&notify, &owner), 0);
    ASSERT_EQ(GetDirectXObjectSource(), 0);
    ASSERT_EQ(ConnectFilters(g_pGraph, g_pSrcFilter, g_pWKGDIOVERLAY), 0);
    ASSERT_EQ(ConnectFilters(g_pGraph, g_pWKGDIOVERLAY, g_pVMR), 0);
    g_pGDIOverlay = std::dynamic_pointer_cast<IGdiOverlay>(g_pWKGDIOVERLAY);
    ASSERT_NE(g_pGDIOverlay, nullptr);
    g_pGDIOverlay->setKeyColor(0xFFFFFF);
    ASSERT_EQ(StartPreviewVideo(), 0);

    GDIDCSize(320, 240);
    GDIOverlay_ClearAllToStack();
    GDIOverlay_MouseDown(40, 40);
    GDIOverlay_MouseMove(1, 4, 5, 200, 160);
    GDIOverlay_MouseUp(200, 160);

    auto renderer = std::dynamic_pointer_cast<RendererStage>(g_pVMR);
    const int delivered = renderer->framesDelivered();
    ASSERT_TRUE(waitFor([&] { return renderer->framesDelivered() >= delivered + 3; }));
    const QImage shown = renderer->latestPicture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(320, 240));
    // The rectangle's edges in the drawing's colour; the video everywhere else.
    EXPECT_EQ(shown.pixel(40, 100) | 0xFF000000, kRed);
    EXPECT_EQ(shown.pixel(120, 160) | 0xFF000000, kRed);
    EXPECT_NE(shown.pixel(120, 100) | 0xFF000000, kRed);
    EXPECT_NE(shown.pixel(120, 100) | 0xFF000000, kKey);
    ReleaseDirectXObject();
    resetOverlay();
}

} // namespace

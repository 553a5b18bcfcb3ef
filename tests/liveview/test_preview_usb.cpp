// Preview of a USB camera through virtual cameras: the saved resolution, its fall-backs, the
// frame-rate rules of the always-on models, the microphone choice and a camera that will not
// open.
#include "PreviewFormHarness.h"
#include "fixtures/VirtualCameraFixture.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/videoThread_D3d.h"

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <cmath>

using namespace kx::test;
using kx::platform::VideoCoding;

namespace {

// One limit serves both waits for pictures: the frames the renderer has shown and the time stamps
// that streamFrameRate collects.
constexpr int kFramesTimeoutMs = 10000;

// Formats of the TR520 used below: an "other" coding that is not offered, and a 320 x 240
// MJPEG that runs at 30 or 15 fps.
std::vector<kx::platform::VideoCapability> tr520Formats()
{
    // The order fixes the library indexes the tests compare with. The third entry has two rates
    // and takes two indexes, 2 at 30 fps and 3 at 15 fps, so the H.264 entry ends up at 4.
    return { VirtualCameraFixture::format(640, 480, VideoCoding::Mjpeg, 30),
        VirtualCameraFixture::format(320, 240, VideoCoding::Other, 30),
        VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 30, 15),
        VirtualCameraFixture::format(160, 120, VideoCoding::H264, 30) };
}

// The frame rate of the open stream, from the time stamps of consecutive pictures (the
// renderer is stopped first so that it takes none of them).
double streamFrameRate(PreviewForm &form)
{
    form.renderer()->stopRender();
    std::vector<double> times;
    waitUntil(
        [&] {
            DC_Video_Frame frame;
            // A failed capture adds nothing and the wait simply goes on. A successful one is
            // paired with freeVideo, since only its time stamp is needed.
            if (form.stream()->captureVideo(&frame, 100) == DC_Success) {
                times.push_back(frame.time);
                form.stream()->freeVideo(&frame);
            }
            return times.size() >= 6;
        },
        kFramesTimeoutMs);
    // Too few stamps, or stamps that do not advance, give 0. That differs from each rate the tests
    // expect and keeps the division below away from a zero span.
    if (times.size() < 6 || times.back() <= times.front())
        return 0;
    // Six stamps enclose five intervals: 5 / 0.1667 s = 29.99, rounded to 30. Without rounding,
    // jitter in the stamps would break the callers' comparison with whole rates.
    return std::round((times.size() - 1) / (times.back() - times.front()));
}

// A capability at exactly 60 frames per second, as cameras report it (166666 x 100 ns).
kx::platform::VideoCapability sixtyFps(int width, int height)
{
    auto format = VirtualCameraFixture::format(width, height, VideoCoding::Mjpeg, 60);
    // The interval means 10,000,000 / 166666 = 60.0002 fps. Minimum and maximum are equal, so the
    // camera itself offers one rate and further rates in a list must come from the preview.
    format.minFrameInterval100ns = format.maxFrameInterval100ns = 166666;
    return format;
}

// The settings in g_RegIniInfo are global and both the tests and the preview change them, so SetUp
// puts the used ones back before each test. Values written with writeSetting are not reset here.
class UsbPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_RegIniInfo.Resolution = 0;
        g_RegIniInfo.AudioIndex = 0;
        g_RegIniInfo.locationIndex = 0;
        g_RegIniInfo.audioOff = true;
        g_RegIniInfo.DigitalZoom = false;
    }
};

// A saved resolution counts accepted formats only, while the library counts all of them. Saved 1
// therefore opens library format 2, because library format 1 has the coding that is not offered.
TEST_F(UsbPreview, TheSavedResolutionIsOpenedOrTheLastAcceptedFormat)
{
    // Declared before the harness, so the virtual camera outlives every preview that opens it.
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera(
        "Virtual TR520", 0x1d4d, 0x600b, "virtual-1", tr520Formats()) });
    struct Case
    {
        int saved;
        int libraryIndex;
        QSize picture;
        double rate;
        int resolutionAfter; // in memory
    } cases[] = {
        // Library list: 0 640x480@30, 1 320x240 other, 2 320x240@30, 3 320x240@15, 4 160x120.
        { 0, 0, QSize(640, 480), 30, 0 }, { 1, 2, QSize(320, 240), 30, 1 },
        { 2, 3, QSize(320, 240), 15, 2 }, { 3, 4, QSize(160, 120), 30, 3 },
        { 7, 4, QSize(160, 120), 30, 3 }, // beyond the four accepted: the last one
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "saved resolution " << c.saved);
        // The setting goes both to the file and to memory, because the checks below follow the two
        // separately.
        writeSetting("Resolution", QByteArray::number(c.saved));
        g_RegIniInfo.Resolution = c.saved;
        PreviewFormHarness harness(11);
        PreviewForm &form = *harness.form;
        form.show();
        ASSERT_TRUE(harness.start());
        // Keys are positions among the accepted formats, values are library indexes. Library index
        // 1 is absent from the values.
        EXPECT_EQ(
            form.acceptedFormatMap(), (QMap<int, int> { { 0, 0 }, { 1, 2 }, { 2, 3 }, { 3, 4 } }));
        EXPECT_EQ(form.captureFormats().formatIndex, c.libraryIndex);
        EXPECT_EQ(QSize(form.pictureWidth(), form.pictureHeight()), c.picture);
        // For saved 7 the value in memory is corrected to 3, while the file goes on holding 7.
        EXPECT_EQ(int(g_RegIniInfo.Resolution), c.resolutionAfter);
        EXPECT_EQ(settingValue("Resolution"), QString::number(c.saved)) << "the file keeps it";
        EXPECT_EQ(harness.recordEnabled, QList<bool>({ true }));
        EXPECT_EQ(harness.only({ "SendCameraSettingCtrl", "SendPowerSettingCtril" }),
            QStringList({ "SendCameraSettingCtrl(stream)", "SendPowerSettingCtril(power)" }));
        // This wait has to come before streamFrameRate, which stops the renderer; after that no
        // further frames would be shown.
        ASSERT_TRUE(
            waitUntil([&] { return form.renderer()->framesShown() >= 2; }, kFramesTimeoutMs));
        EXPECT_EQ(form.videoSurface()->sourceRect(), QRect(QPoint(0, 0), c.picture));
        EXPECT_DOUBLE_EQ(streamFrameRate(form), c.rate);
        // Model 11 waits 200 x 1 ms for the camera, then 1200 ms before the picture starts.
        EXPECT_EQ(harness.sleeps.count(1), 200);
        EXPECT_TRUE(harness.sleeps.contains(1200));
        EXPECT_EQ(settingValue("DeviceModel"), QStringLiteral("11"));
        harness.form->StopPreview_4K();
        EXPECT_EQ(form.stream(), nullptr);
    }
}

// One 60 fps format is offered as 60, 30 and 15 fps, and the saved resolution picks among these
// three. Model 20 with saved 2 thus runs at 60 / 4 = 15 fps.
TEST_F(UsbPreview, AlwaysOnModelsOfferHalvedRatesAndOpenTheChosenOne)
{
    struct Case
    {
        int model;
        uint16_t productId;
        int saved;
        double rate;
    } cases[] = {
        { 15, 0x6016, 0, 60 },
        { 15, 0x6016, 1, 30 },
        { 20, 0x6019, 2, 15 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " saved " << c.saved);
        // Built anew for each case because the product id changes with the model.
        VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera(
            "Virtual TR410", 0x1d4d, c.productId, "virtual-3", { sixtyFps(320, 240) }) });
        g_RegIniInfo.Resolution = c.saved;
        PreviewFormHarness harness(c.model);
        PreviewForm &form = *harness.form;
        ASSERT_TRUE(harness.start());

        std::list<DC_VideoFormat> listed;
        form.GetResolutionList(listed);
        std::vector<double> rates;
        std::vector<int> indexes;
        for (const auto &format : listed) {
            rates.push_back(format.frameRate);
            indexes.push_back(format.index);
        }
        EXPECT_EQ(rates, (std::vector<double> { 60, 30, 15 }));
        EXPECT_EQ(indexes, (std::vector<int> { 0, 1, 2 }));
        EXPECT_EQ(form.captureFormats().formatIndex, c.saved);
        // Measured on the pictures themselves, so a rate that was only listed but not applied to
        // the stream would fail here.
        EXPECT_DOUBLE_EQ(streamFrameRate(form), c.rate);
        EXPECT_TRUE(harness.sleeps.isEmpty()) << "these models start without waiting";
        form.StopPreview_4K();
    }
}

// The same 60 fps camera on model 12 gives a single entry: no halved rates are added. The
// counterpart of the test above.
TEST_F(UsbPreview, OtherModelsKeepTheCamerasRates)
{
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera(
        "Virtual FX200", 0x1d4d, 0x6011, "virtual-2", { sixtyFps(320, 240) }) });
    PreviewFormHarness harness(12);
    ASSERT_TRUE(harness.start());
    // This must stop the test on a wrong size, because front() on an empty list is undefined.
    ASSERT_EQ(harness.form->captureFormats().videoFormats.size(), 1u);
    EXPECT_EQ(harness.form->captureFormats().videoFormats.front().frameRate, 60);
    harness.form->StopPreview_4K();
}

// With one microphone only index 0 exists, so a saved 3 becomes 0 in memory and in the file. A
// valid index causes no write, and without a microphone there is no list to correct the index
// against.
TEST_F(UsbPreview, ASavedMicrophoneBeyondTheListFallsBackToTheFirst)
{
    struct Case
    {
        bool withMicrophone;
        int saved;
        int after;
        QString file;
    } cases[] = {
        { true, 3, 0, "0" }, { true, 0, 0, "" },
        { false, 3, 3, "" }, // no microphone: the saved index is kept
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(
            testing::Message() << "microphone " << c.withMicrophone << " saved " << c.saved);
        std::vector<kx::platform::AudioCaptureDevice> microphones;
        if (c.withMicrophone)
            microphones.push_back(
                VirtualCameraFixture::sineMicrophone("Virtual microphone", 48000, 1));
        VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d,
                                         0x600b, "virtual-1", tr520Formats()) },
            microphones);
        PreviewFormHarness harness(11);
        // Reset for each case, so that a value written during an earlier case is not taken for one
        // written by this start.
        writeSetting("AudioIndex", "");
        g_RegIniInfo.AudioIndex = c.saved;
        ASSERT_TRUE(harness.start());
        EXPECT_EQ(int(g_RegIniInfo.AudioIndex), c.after);
        EXPECT_EQ(settingValue("AudioIndex"), c.file);
        harness.form->StopPreview_4K();
    }
}

// Both formats are 3840 x 2160 at 5 fps and differ only in coding, so the coding alone decides
// whether recording is enabled.
TEST_F(UsbPreview, WideMjpegDisablesRecording)
{
    VirtualCameraFixture devices(
        { VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d, 0x600b, "virtual-1",
            { VirtualCameraFixture::format(3840, 2160, VideoCoding::Mjpeg, 5),
                VirtualCameraFixture::format(3840, 2160, VideoCoding::H264, 5) }) });
    for (int saved : { 0, 1 }) {
        g_RegIniInfo.Resolution = saved;
        PreviewFormHarness harness(11);
        harness.form->show();
        ASSERT_TRUE(harness.start());
        // Exactly one report is expected per start: false for saved 0 (MJPEG), true for saved 1
        // (H.264).
        EXPECT_EQ(harness.recordEnabled, QList<bool>({ saved == 1 })) << "saved " << saved;
        EXPECT_EQ(harness.form->resolutionId(), 14);
        // The ratio is height over width: 2160 / 3840 = 0.5625.
        EXPECT_FLOAT_EQ(harness.form->GetResolutionRatio(), 0.5625f);
        harness.form->StopPreview_4K();
    }
}

TEST_F(UsbPreview, ACameraThatWillNotOpenIsTriedAFewTimesThenReported)
{
    kx::platform::VideoCaptureDevice broken = VirtualCameraFixture::lavfiCamera(
        "Virtual TR520", 0x1d4d, 0x600b, "virtual-1", tr520Formats());
    // The camera keeps its name, ids and formats and is still found; only opening it fails, since
    // the filter graph names a filter that does not exist.
    broken.input.url = "nosuchfilter=size=${video_size}";
    VirtualCameraFixture devices({ broken });
    // The second argument sets the number of attempts, and so the pauses counted below.
    PreviewFormHarness harness(11, 3);
    harness.form->show();
    EXPECT_FALSE(harness.start());
    // The stop signals come first and the message box last. Comparing the whole journal also
    // catches a signal too many or a second box.
    QStringList expected = stopSignals();
    expected += "box: Please check your device.";
    EXPECT_EQ(harness.journal, expected);
    // Three attempts, two pauses between them.
    EXPECT_EQ(harness.sleeps.count(500), 2);
    // A failed start must leave no half-built preview behind: no stream, no renderer and no
    // running flag.
    EXPECT_EQ(harness.form->stream(), nullptr);
    EXPECT_EQ(harness.form->renderer(), nullptr);
    EXPECT_FALSE(harness.form->isPreviewRunning());
}

// An empty device list ends in the same message as a camera that will not open. Two attempts leave
// one pause of 500 ms.
TEST_F(UsbPreview, NoCameraAtAllFailsTheSameWay)
{
    VirtualCameraFixture devices({});
    PreviewFormHarness harness(11, 2);
    EXPECT_FALSE(harness.start());
    EXPECT_EQ(harness.warningBox->texts, QStringList({ "Please check your device." }));
    EXPECT_EQ(harness.sleeps.count(500), 1);
}

} // namespace

KX_LIVEVIEW_TEST_MAIN()

/*
 * Checks how a JSON description of cameras and microphones turns into capture devices, and how
 * those devices are listed, looked up and opened. The fixture writes the description to a
 * temporary folder; VirtualCameraSource parses it, leaving out unusable entries with a warning,
 * and CaptureDevices lists the result beside the machine's own devices. Some tests go on to open a
 * device through openCaptureInput and look at the stream that comes out. The source list and the
 * environment variable are shared by the whole process, so tests that change them must put them
 * back.
 */
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/CaptureDevices.h"
#include "platform/CaptureInput.h"
#include "platform/VirtualCameraSource.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdlib>
#include <fstream>

using kx::platform::CaptureDevices;
using kx::platform::VideoCoding;
using kx::platform::VirtualCameraSource;

namespace {

// Usable and unusable entries are mixed on purpose: of five cameras, the second has no formats and
// the third a location with a # in it, and the second microphone has no source. The positions
// matter, because the tests expect them in warnings and in a default location.
const char *kDescription = R"({
  "cameras": [
    { "name": "Virtual TR520", "vendorId": "1D4D", "productId": "600b", "location": "7-1",
      "formats": [ { "width": 320, "height": 240, "coding": "mjpeg", "fps": 30 },
                   { "width": 1280, "height": 720, "coding": "h264", "fps": [30, 15] } ],
      "source": { "lavfi": "testsrc2=size=${video_size}:rate=${framerate},realtime" } },
    { "name": "No formats", "vendorId": "1d4d", "productId": "6011",
      "source": { "lavfi": "testsrc2" } },
    { "name": "Bad location", "vendorId": "1d4d", "productId": "6011", "location": "a#b",
      "formats": [ { "width": 320, "height": 240, "fps": 30 } ],
      "source": { "lavfi": "testsrc2" } },
    { "name": "Clip camera", "vendorId": "1d4d", "productId": "6016",
      "formats": [ { "width": 160, "height": 120, "coding": "mjpeg", "fps": 25 } ],
      "source": { "file": "clips/demo.mjpeg", "paced": false } },
    { "name": "Plain webcam",
      "formats": [ { "width": 640, "height": 480, "coding": "other", "fps": 30 } ],
      "source": { "lavfi": "testsrc" } }
  ],
  "microphones": [
    { "name": "Virtual microphone", "sampleRate": 48000, "channels": 2,
      "source": { "lavfi": "sine=frequency=440:sample_rate=48000" } },
    { "name": "No source" }
  ]
})";

// Gives each test a fresh folder with the description in it. Relative clip names in a description
// are resolved against that folder, so clips can be placed beside it.
class VirtualCameraFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("cameras.json").toStdString();
        write(path_, kDescription);
    }
    void TearDown() override
    {
        // The variable goes first: an empty source list brings back the default sources, and those
        // include the described devices while the variable is set.
        unsetenv(VirtualCameraSource::kEnvironmentVariable);
        CaptureDevices::setSources({});
    }
    static void write(const std::string &path, const std::string &text)
    {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file, so it can be read as soon as this returns.
        std::ofstream(path) << text;
    }

    QTemporaryDir dir_;
    std::string path_;
};

} // namespace

TEST_F(VirtualCameraFile, DescribedDevicesBecomeCaptureDevices)
{
    // Must exist before the file is loaded, since the warnings checked at the end are logged
    // during loading.
    kx::test::LogCapture log;
    std::string error;
    auto source = VirtualCameraSource::fromFile(path_, &error);
    ASSERT_TRUE(source) << error;
    const auto cameras = source->videoDevices();
    // Five cameras are described and two are left out; a bad entry does not cost the others their
    // place.
    ASSERT_EQ(cameras.size(), 3u);

    const auto &tr520 = cameras[0];
    EXPECT_EQ(tr520.friendlyName, "Virtual TR520");
    EXPECT_TRUE(tr520.isUsb);
    EXPECT_EQ(tr520.vendorId, 0x1d4d);
    EXPECT_EQ(tr520.productId, 0x600b);
    EXPECT_EQ(tr520.location, "7-1");
    // The description names no interface, so this is the default, and it appears as mi_00 in the
    // path below.
    EXPECT_EQ(tr520.interfaceNumber, "00");
    EXPECT_EQ(tr520.devicePath, R"(\\?\usb#vid_1d4d&pid_600b&mi_00#7-1#{video})");
    ASSERT_EQ(tr520.capabilities.size(), 2u);
    EXPECT_EQ(tr520.capabilities[0].coding, VideoCoding::Mjpeg);
    // Intervals are in units of 100 ns: 10000000 / 30 is 333333 after rounding. A single rate
    // gives the same minimum and maximum.
    EXPECT_EQ(tr520.capabilities[0].minFrameInterval100ns, 333333);
    EXPECT_EQ(tr520.capabilities[0].maxFrameInterval100ns, 333333);
    EXPECT_EQ(tr520.capabilities[1].coding, VideoCoding::H264);
    // The rates 30 and 15 form a range, and the slowest one sets the longest interval: 10000000 /
    // 15 rounds to 666667.
    EXPECT_EQ(tr520.capabilities[1].maxFrameInterval100ns, 666667);
    EXPECT_EQ(tr520.input.format, "lavfi");
    // The options start out with the size and rate of the first format, 320x240 at 30.
    EXPECT_EQ(tr520.input.options.at("video_size"), "320x240");
    EXPECT_EQ(tr520.input.options.at("framerate"), "30");

    const auto &clip = cameras[1];
    // Counted from one over all entries, including those left out: this is the fourth camera
    // described although it is the second in the list. A neighbour that becomes valid or invalid
    // therefore does not change its location.
    EXPECT_EQ(clip.location, "virtual-4"); // by its place in the file
    EXPECT_EQ(clip.input.format, "mjpeg");
    // The relative name is resolved against the description's folder. The clip was never created,
    // so a camera's own source is not required to exist when the file is loaded.
    EXPECT_EQ(clip.input.url, QDir(dir_.path()).filePath("clips/demo.mjpeg").toStdString());
    // The description says nothing about looping, so this is the default, while paced was switched
    // off there.
    EXPECT_TRUE(clip.input.loop);
    EXPECT_FALSE(clip.input.paced);

    // Without USB ids a camera is not a USB device, and its path says so.
    const auto &plain = cameras[2];
    EXPECT_FALSE(plain.isUsb);
    EXPECT_EQ(plain.devicePath.find("usb"), std::string::npos);

    const auto microphones = source->audioDevices();
    ASSERT_EQ(microphones.size(), 1u);
    EXPECT_EQ(microphones[0].friendlyName, "Virtual microphone");
    ASSERT_EQ(microphones[0].capabilities.size(), 1u);
    EXPECT_EQ(microphones[0].capabilities[0].sampleRate, 48000);
    EXPECT_EQ(microphones[0].capabilities[0].channels, 2);
    // The description gives no sample size, so 16 is the default.
    EXPECT_EQ(microphones[0].capabilities[0].bitsPerSample, 16);

    // Each entry left out is named in a warning.
    EXPECT_TRUE(log.contains("virtual camera 1"));
    // Warnings count from zero, unlike the default location: 1 is the camera without formats, 2
    // the one whose location contains #, the character that separates the parts of a device path.
    EXPECT_TRUE(log.contains("virtual camera 2"));
    EXPECT_TRUE(log.contains("virtual microphone 1"));
}

TEST_F(VirtualCameraFile, UnusableFilesAreReported)
{
    // Three different failures follow: text that is not JSON, valid JSON whose top level is not an
    // object, and a file that does not exist. Each message must contain the path.
    const std::string notJson = dir_.filePath("broken.json").toStdString();
    write(notJson, "{ \"cameras\": [ ");
    const std::string array = dir_.filePath("array.json").toStdString();
    write(array, "[]");
    for (const std::string &path : { notJson, array, std::string("/nonexistent/cameras.json") }) {
        std::string error;
        EXPECT_EQ(VirtualCameraSource::fromFile(path, &error), nullptr) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

// The environment variable adds the described devices after the machine's own; a virtual
// camera opens with the size and rate of its first format when nothing else is asked.
TEST_F(VirtualCameraFile, EnvironmentAddsVirtualDevicesToTheMachines)
{
    // The machine running the test may have real cameras and microphones, so the counts are taken
    // before the variable is set and later results are compared with them.
    const size_t machineCameras = CaptureDevices::videoDevices().size();
    const size_t machineMicrophones = CaptureDevices::audioDevices().size();
    setenv(VirtualCameraSource::kEnvironmentVariable, path_.c_str(), 1);
    // Setting the variable is followed by a reset to the default sources, so that the list is
    // built with the variable in place.
    CaptureDevices::setSources({});

    const auto cameras = CaptureDevices::videoDevices();
    ASSERT_EQ(cameras.size(), machineCameras + 3);
    // Virtual devices come after the machine's own, so the first of them sits at the index equal
    // to the old count.
    EXPECT_EQ(cameras[machineCameras].friendlyName, "Virtual TR520");
    const auto microphones = CaptureDevices::audioDevices();
    ASSERT_EQ(microphones.size(), machineMicrophones + 1);
    EXPECT_EQ(microphones.back().friendlyName, "Virtual microphone");

    const auto camera = CaptureDevices::findVideoDevice("Virtual TR520", 0);
    ASSERT_TRUE(camera);
    AVFormatContext *input = nullptr;
    // The empty request asks for no size, rate or coding, which selects the first format. 0 means
    // success.
    ASSERT_EQ(kx::platform::openCaptureInput(&input, camera->input, {}, nullptr), 0);
    EXPECT_EQ(input->streams[0]->codecpar->width, 320);
    EXPECT_EQ(input->streams[0]->codecpar->height, 240);
    // Closing also clears the caller's pointer, as the next line checks.
    kx::platform::closeCaptureInput(&input);
    EXPECT_EQ(input, nullptr);

    unsetenv(VirtualCameraSource::kEnvironmentVariable);
    CaptureDevices::setSources({});
    EXPECT_EQ(CaptureDevices::videoDevices().size(), machineCameras);
}

// A format may have a source of its own, as the 4K MJPEG clip of the default virtual camera:
// opening that size opens the clip (MJPEG pictures, for the camera's MJPEG decoder), every
// other size the camera's graph. A format whose clip is missing is left out, with a warning,
// and the camera keeps its other sizes.
TEST_F(VirtualCameraFile, AFormatWithASourceOfItsOwnOpensThatSource)
{
    const std::string clip = dir_.filePath("big.mjpeg").toStdString();
    // The clip has to be written before the description is loaded, because a format whose clip is
    // missing is dropped at that point.
    ASSERT_TRUE(kx::test::VirtualCameraFixture::writeMjpegClip(clip, 192, 108, 3));
    // Replaces the fixture's description in the same folder, so "big.mjpeg" resolves to the clip
    // just written. The first format has no source of its own and falls back to the camera's
    // graph.
    write(path_, R"({ "cameras": [ { "name": "Sized camera", "vendorId": "1d4d",
        "productId": "600b",
        "formats": [ { "width": 320, "height": 240, "coding": "mjpeg", "fps": 30 },
                     { "width": 192, "height": 108, "coding": "mjpeg", "fps": 25,
                       "source": { "file": "big.mjpeg" } },
                     { "width": 640, "height": 360, "coding": "mjpeg", "fps": 30,
                       "source": { "file": "never-made.mjpeg" } } ],
        "source": { "lavfi": "testsrc2=size=${video_size}:rate=${framerate}" } } ] })");
    kx::test::LogCapture log;
    auto source = VirtualCameraSource::fromFile(path_);
    ASSERT_TRUE(source);
    ASSERT_EQ(source->videoDevices().size(), 1u);
    const auto camera = source->videoDevices()[0];
    // Three formats are described; the one with the missing clip is gone and the other two keep
    // their order.
    ASSERT_EQ(camera.capabilities.size(), 2u);
    EXPECT_EQ(camera.capabilities[1].width, 192);
    EXPECT_TRUE(log.contains("640x360 left out")) << "the missing clip is named";
    EXPECT_TRUE(log.contains("never-made.mjpeg"));

    struct Case
    {
        const char *size;
        AVCodecID codec;
        int width;
    };
    // The codec tells which source was opened: the lavfi graph delivers raw video even though
    // MJPEG was requested, while the clip delivers MJPEG pictures. An empty size falls back to the
    // first format, 320x240, and so to the graph.
    for (const Case &c :
        { Case { "192x108", AV_CODEC_ID_MJPEG, 192 }, Case { "320x240", AV_CODEC_ID_RAWVIDEO, 320 },
            Case { "", AV_CODEC_ID_RAWVIDEO, 320 } }) {
        SCOPED_TRACE(c.size);
        AVFormatContext *input = nullptr;
        ASSERT_EQ(kx::platform::openCaptureInput(
                      &input, camera.input, { c.size, "", VideoCoding::Mjpeg }, nullptr),
            0);
        // Reads some packets to complete the codec parameters; a raw MJPEG stream has no header
        // that states its width.
        ASSERT_EQ(avformat_find_stream_info(input, nullptr) >= 0, true);
        EXPECT_EQ(input->streams[0]->codecpar->codec_id, c.codec);
        EXPECT_EQ(input->streams[0]->codecpar->width, c.width);
        kx::platform::closeCaptureInput(&input);
    }
}

TEST(CaptureDevices, FindByNameAndNumber)
{
    // Two cameras share a name and differ in location, with another camera placed between them.
    // The number must count namesakes only: number 1 is the device at index 2 of the list.
    kx::platform::VideoCaptureDevice a;
    a.friendlyName = "Camera";
    a.location = "1";
    kx::platform::VideoCaptureDevice b = a;
    b.location = "2";
    kx::platform::VideoCaptureDevice other;
    other.friendlyName = "Other";
    kx::platform::AudioCaptureDevice microphone;
    microphone.friendlyName = "Mic";
    CaptureDevices::setSources({ std::make_shared<VirtualCameraSource>(
        std::vector { a, other, b }, std::vector { microphone }) });

    EXPECT_EQ(CaptureDevices::findVideoDevice("Camera", 0)->location, "1");
    EXPECT_EQ(CaptureDevices::findVideoDevice("Camera", 1)->location, "2");
    // Numbers past the last namesake and negative ones find nothing, and the comparison of names
    // is case-sensitive.
    EXPECT_FALSE(CaptureDevices::findVideoDevice("Camera", 2));
    EXPECT_FALSE(CaptureDevices::findVideoDevice("Camera", -1));
    EXPECT_FALSE(CaptureDevices::findVideoDevice("camera", 0));
    EXPECT_TRUE(CaptureDevices::findAudioDevice("Mic"));
    // "Other" is the name of a camera, so the audio lookup must not find it.
    EXPECT_FALSE(CaptureDevices::findAudioDevice("Other"));
    // Puts the default sources back, since the list outlives this test.
    CaptureDevices::setSources({});
}

TEST(CaptureDevices, UsbDevicePath)
{
    // Ids are written as four lower-case hexadecimal digits and the interface number is lowered
    // too, so 0A becomes 0a.
    EXPECT_EQ(CaptureDevices::usbDevicePath(0x1D4D, 0x600B, "0A", "1-2.3"),
        R"(\\?\usb#vid_1d4d&pid_600b&mi_0a#1-2.3#{video})");
    // Short ids are padded with zeros, 0x46d to 046d, and an empty interface number leaves out the
    // whole mi part together with its separator.
    EXPECT_EQ(CaptureDevices::usbDevicePath(0x46d, 0x825, "", "2-1"),
        R"(\\?\usb#vid_046d&pid_0825#2-1#{video})");
}

/*
 * Checks what DC_Find reports about the attached cameras and microphones. The fixture plants
 * virtual devices, initialize finds them, and getSources appends names, duplicate flags and the
 * selected devices' formats to a DC_CaptureFormats record that the caller has filled with a device
 * number and an audio index. The device number counts supported cameras only, while the name list
 * holds foreign ones too, so a position in that list is not a device number. The remaining cases
 * cover repeated calls, odd capabilities, missing name cells and missing kinds of device.
 */
#include "DC_Find.h"
#include "fixtures/LogCapture.h"
#include "fixtures/VirtualCameraFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using kx::platform::AudioCaptureDevice;
using kx::platform::VideoCapability;
using kx::platform::VideoCaptureDevice;
using kx::platform::VideoCoding;
using kx::test::VirtualCameraFixture;

namespace {

// Intervals are in units of 100 ns, so the rate is 10,000,000 divided by the interval: 333333 is
// about 30 pictures a second and 666666 about 15. The shorter interval is the faster rate.
VideoCapability capability(
    int width, int height, VideoCoding coding, int64_t minInterval, int64_t maxInterval)
{
    VideoCapability c;
    c.width = width;
    c.height = height;
    c.coding = coding;
    c.minFrameInterval100ns = minInterval;
    c.maxFrameInterval100ns = maxInterval;
    return c;
}

// Two supported cameras with a webcam of another vendor between them, and two microphones.
std::vector<VideoCaptureDevice> standardCameras()
{
    // The first camera carries the special cases: an interval range, a negative height and three
    // codings. The webcam sits in the middle so that list positions and device numbers drift apart
    // after the first camera.
    return {
        VirtualCameraFixture::lavfiCamera("Virtual TR520", 0x1d4d, 0x600b, "3-1",
            { capability(1920, 1080, VideoCoding::Mjpeg, 333333, 666666),
                capability(640, -480, VideoCoding::Other, 333333, 333333),
                capability(1280, 720, VideoCoding::H264, 333333, 333333) }),
        VirtualCameraFixture::lavfiCamera("USB Webcam", 0x046d, 0x0825, "3-4",
            { capability(1280, 720, VideoCoding::Mjpeg, 333333, 333333) }),
        VirtualCameraFixture::lavfiCamera("Virtual NV900", 0x1d4d, 0x6017, "3-2",
            { capability(3840, 2160, VideoCoding::Mjpeg, 333333, 333333) }),
    };
}

std::vector<AudioCaptureDevice> standardMicrophones()
{
    // The two differ in sample rate and channel count, so the format reported tells which one was
    // selected.
    return { VirtualCameraFixture::sineMicrophone("Virtual Mic A", 48000, 1),
        VirtualCameraFixture::sineMicrophone("Virtual Mic B", 44100, 2) };
}

// A capture record with its two name cells, freed at the end as the program does.
struct Record
{
    DC_NameBuffer video;
    DC_NameBuffer audio;
    DC_CaptureFormats formats;

    // The record's pointers lead to its own members, so a Record has to stay where it was built; a
    // copy would still point into the first one and free the same texts again.
    Record(int deviceNumber, int audioIndex)
    {
        formats.videoDevice = &video;
        formats.audioDevice = &audio;
        formats.deviceNumber = deviceNumber;
        formats.audioIndex = audioIndex;
    }
    // The texts are released with free, not delete, so getSources has to allocate them
    // accordingly. A cell that was never filled holds null, which free ignores.
    ~Record()
    {
        std::free(video.text);
        std::free(audio.text);
    }
    // An unfilled cell reads as an empty name, so the cases can compare it without a null check.
    std::string videoName() const { return video.text ? video.text : ""; }
    std::string audioName() const { return audio.text ? audio.text : ""; }
};

// The record keeps std::list, which has no indexing; the copy lets the cases check entries by
// position.
std::vector<DC_VideoFormat> asVector(const std::list<DC_VideoFormat> &list)
{
    return { list.begin(), list.end() };
}

} // namespace

TEST(DcFindSources, ListsEveryDeviceAndTheFormatsOfTheSelectedCamera)
{
    VirtualCameraFixture devices(standardCameras(), standardMicrophones());
    DC_Find finder;
    ASSERT_TRUE(finder.initialize());
    Record record(0, 0);
    finder.getSources(&record.formats);

    EXPECT_EQ(record.formats.videoDeviceNames,
        (std::list<std::string> { "Virtual TR520", "USB Webcam", "Virtual NV900" }));
    EXPECT_EQ(record.formats.audioDeviceNames,
        (std::list<std::string> { "Virtual Mic A", "Virtual Mic B" }));
    EXPECT_EQ(record.videoName(), "Virtual TR520");
    // The size counts the terminating zero: 13 characters give 14.
    EXPECT_EQ(record.video.size, static_cast<int>(sizeof "Virtual TR520"));
    EXPECT_EQ(record.audioName(), "Virtual Mic A");

    // An interval range gives two entries (fastest in whole frames, slowest exact); an equal
    // pair one; codec kinds 4, 0 and 1; a top-down picture a positive height.
    const auto formats = asVector(record.formats.videoFormats);
    // Two entries from the interval range and one from each equal pair. The assertion stops the
    // test before a shorter vector is indexed.
    ASSERT_EQ(formats.size(), 4u);
    EXPECT_EQ(formats[0].width, 1920);
    EXPECT_EQ(formats[0].height, 1080);
    // 10,000,000 / 333333 is 30.00003, and the fraction is dropped, so an exact comparison holds.
    EXPECT_EQ(formats[0].frameRate, 30.0);
    EXPECT_EQ(formats[0].codec, 4);
    EXPECT_EQ(formats[0].index, 0);
    EXPECT_EQ(formats[1].width, 1920);
    EXPECT_EQ(formats[1].height, 1080);
    // The slow end keeps its fraction: 10,000,000 / 666666 is 15.000015.
    EXPECT_NEAR(formats[1].frameRate, 15.000015, 1e-6);
    EXPECT_EQ(formats[1].codec, 4);
    EXPECT_EQ(formats[1].index, 1);
    EXPECT_EQ(formats[2].width, 640);
    EXPECT_EQ(formats[2].height, 480);
    EXPECT_EQ(formats[2].codec, 0);
    EXPECT_EQ(formats[2].index, 2);
    // The H264 capability has an equal pair, so it adds one entry, and the index runs on across
    // capabilities.
    EXPECT_EQ(formats[3].codec, 1);
    EXPECT_EQ(formats[3].frameRate, 30.0);
    EXPECT_EQ(formats[3].index, 3);
    for (const auto &format : formats)
        EXPECT_FALSE(format.flag);

    ASSERT_EQ(record.formats.audioFormats.size(), 1u);
    EXPECT_EQ(record.formats.audioFormats.front().sampleRate, 48000);
    EXPECT_EQ(record.formats.audioFormats.front().channels, 1);
    EXPECT_EQ(record.formats.audioFormats.front().bitsPerSample, 16);
    EXPECT_FALSE(record.formats.audioFormats.front().flag);
}

// getSources and getDevModel count supported cameras only, so a device number names the same
// camera in both; the foreign webcam is listed but never selected.
TEST(DcFindSources, DeviceNumberNamesTheSameCameraAsGetDevModel)
{
    VirtualCameraFixture devices(standardCameras(), standardMicrophones());
    DC_Find finder;
    finder.initialize();
    struct Case
    {
        int deviceNumber;
        std::string name;
        int model;
        // Number 1 passes over the webcam and reaches the third device, whose single format has an
        // equal interval pair. Number 2 is past the two supported cameras: no name, no formats and
        // model 0.
        size_t formatCount;
    } cases[] = { { 0, "Virtual TR520", 11, 4 }, { 1, "Virtual NV900", 18, 1 }, { 2, "", 0, 0 } };
    for (const auto &c : cases) {
        Record record(c.deviceNumber, 0);
        finder.getSources(&record.formats);
        EXPECT_EQ(record.videoName(), c.name) << c.deviceNumber;
        EXPECT_EQ(record.formats.videoFormats.size(), c.formatCount) << c.deviceNumber;
        EXPECT_EQ(finder.getDevModel(c.deviceNumber), c.model) << c.deviceNumber;
    }
    EXPECT_EQ(finder.getDevModel(-1), 0);
}

// With every device called alike, only the formats show which camera was selected.
TEST(DcFindSources, SameNamedCamerasAreToldApartByPosition)
{
    VirtualCameraFixture devices({
        VirtualCameraFixture::lavfiCamera("Document Camera", 0x046d, 0x0825, "1-1",
            { capability(320, 240, VideoCoding::Mjpeg, 333333, 333333) }),
        VirtualCameraFixture::lavfiCamera("Document Camera", 0x1d4d, 0x600b, "1-2",
            { capability(1920, 1080, VideoCoding::Mjpeg, 333333, 333333) }),
        VirtualCameraFixture::lavfiCamera("Document Camera", 0x1d4d, 0x6011, "1-3",
            { capability(2592, 1944, VideoCoding::Mjpeg, 333333, 333333) }),
    });
    DC_Find finder;
    finder.initialize();
    // Supported camera 1 is the third device. A search by name would stop at the first "Document
    // Camera" and report 320 as the width, and one that counted foreign cameras would report 1920.
    Record record(1, 0);
    finder.getSources(&record.formats);
    EXPECT_EQ(record.videoName(), "Document Camera");
    ASSERT_EQ(record.formats.videoFormats.size(), 1u);
    EXPECT_EQ(record.formats.videoFormats.front().width, 2592);
    EXPECT_EQ(finder.getDevModel(1), 12);
    // The flags cover all listed devices, foreign ones included. The first name has none before it
    // to repeat, so its flag is false.
    EXPECT_EQ(record.formats.duplicateNameFlags, (std::list<bool> { false, true, true }));
}

TEST(DcFindSources, DuplicateNameFlagsAndRepeatedCallsAppend)
{
    VirtualCameraFixture devices(
        {
            VirtualCameraFixture::lavfiCamera("Camera", 0x1d4d, 0x600b, "1-2",
                { capability(1920, 1080, VideoCoding::Mjpeg, 333333, 666666) }),
            VirtualCameraFixture::lavfiCamera("Camera", 0x1d4d, 0x6011, "1-3",
                { capability(1280, 720, VideoCoding::Mjpeg, 333333, 333333) }),
        },
        standardMicrophones());
    DC_Find finder;
    finder.initialize();
    // Audio index 1 picks the second microphone, so a selection that fell back to the first would
    // show in the name at the end.
    Record record(0, 1);
    finder.getSources(&record.formats);
    EXPECT_EQ(record.formats.duplicateNameFlags, (std::list<bool> { false, true }));

    // Asking again without clearing doubles every list; the indexes restart with the call, and
    // the first flag now compares with the last name of the previous call.
    finder.getSources(&record.formats);
    EXPECT_EQ(record.formats.videoDeviceNames.size(), 4u);
    EXPECT_EQ(record.formats.audioDeviceNames.size(), 4u);
    EXPECT_EQ(record.formats.audioFormats.size(), 2u);
    // The third flag belongs to the first camera of the second call. It is true because "Camera"
    // is already at the end of the list, so a caller who wants fresh flags has to clear the lists
    // first.
    EXPECT_EQ(record.formats.duplicateNameFlags, (std::list<bool> { false, true, true, true }));
    const auto formats = asVector(record.formats.videoFormats);
    ASSERT_EQ(formats.size(), 4u);
    EXPECT_EQ(formats[0].index, 0);
    EXPECT_EQ(formats[1].index, 1);
    EXPECT_EQ(formats[2].index, 0);
    EXPECT_EQ(formats[3].index, 1);
    EXPECT_EQ(record.videoName(), "Camera");
    EXPECT_EQ(record.audioName(), "Virtual Mic B");
}

TEST(DcFindSources, AudioIndexBeyondTheMicrophonesSelectsNone)
{
    VirtualCameraFixture devices(standardCameras(), standardMicrophones());
    DC_Find finder;
    finder.initialize();
    // 2 is the first index past the two microphones, the closest wrong value; -1 checks the lower
    // end.
    for (int audioIndex : { 2, 7, -1 }) {
        Record record(0, audioIndex);
        finder.getSources(&record.formats);
        EXPECT_EQ(record.formats.audioDeviceNames.size(), 2u);
        EXPECT_EQ(record.audio.text, nullptr) << audioIndex;
        EXPECT_EQ(record.audio.size, 0) << audioIndex;
        EXPECT_TRUE(record.formats.audioFormats.empty()) << audioIndex;
        // A bad audio index must not disturb the camera selection.
        EXPECT_EQ(record.videoName(), "Virtual TR520");
    }
}

TEST(DcFindSources, OddCapabilitiesNeitherCrashNorInventRates)
{
    VideoCapability noWidth = capability(0, 480, VideoCoding::Mjpeg, 333333, 333333);
    // An interval of zero would be a division by zero if the rate were computed from it.
    VideoCapability noInterval = capability(800, 600, VideoCoding::Mjpeg, 0, 0);
    VirtualCameraFixture devices({ VirtualCameraFixture::lavfiCamera(
        "Odd", 0x1d4d, 0x6016, "2-1", { noWidth, noInterval }) });
    DC_Find finder;
    finder.initialize();
    Record record(0, 0);
    record.formats.audioDevice = nullptr; // cells the caller did not provide are left alone
    finder.getSources(&record.formats);
    const auto formats = asVector(record.formats.videoFormats);
    // The capability without a width is dropped, while the one without an interval stays with rate
    // 0. The dropped one uses up no index, so the remaining format is number 0.
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(formats[0].width, 800);
    EXPECT_EQ(formats[0].frameRate, 0.0);
    EXPECT_EQ(formats[0].index, 0);

    // A record without name cells still gets its lists.
    DC_CaptureFormats bare;
    finder.getSources(&bare);
    EXPECT_EQ(bare.videoDeviceNames.size(), 1u);
    // Nothing is left to compare here; the check is that the call returns.
    finder.getSources(nullptr);
}

TEST(DcFindSources, WithoutInitializeNothingIsListed)
{
    // Devices are present, so the empty lists below can only come from the omitted initialize.
    VirtualCameraFixture devices(standardCameras(), standardMicrophones());
    DC_Find finder;
    Record record(0, 0);
    finder.getSources(&record.formats);
    EXPECT_TRUE(record.formats.videoDeviceNames.empty());
    EXPECT_TRUE(record.formats.audioDeviceNames.empty());
    EXPECT_TRUE(record.formats.videoFormats.empty());
    EXPECT_EQ(record.video.text, nullptr);
    // Identification does not need initialize.
    EXPECT_EQ(finder.getDevModel(0), 11);
}

// Without a sound card the microphones are missing, not the cameras; without cameras the
// microphones are still listed (the options page lists them).
TEST(DcFindSources, InitializeReportsAMissingKind)
{
    {
        // The block ends the life of this fixture before the next one plants a different set of
        // devices.
        VirtualCameraFixture devices(standardCameras());
        kx::test::LogCapture log;
        DC_Find finder;
        // False means that one kind is missing, not that the finder is useless: the cameras are
        // still listed below. A caller that gives up on false would lose them.
        EXPECT_FALSE(finder.initialize());
        EXPECT_TRUE(log.contains("EnumerateDevices Audio fail"));
        EXPECT_FALSE(log.contains("EnumerateDevices Video fail"));
        Record record(0, 0);
        finder.getSources(&record.formats);
        EXPECT_EQ(record.formats.videoDeviceNames.size(), 3u);
        EXPECT_EQ(record.formats.videoFormats.size(), 4u);
        EXPECT_TRUE(record.formats.audioDeviceNames.empty());
    }
    {
        VirtualCameraFixture devices({}, standardMicrophones());
        kx::test::LogCapture log;
        DC_Find finder;
        EXPECT_FALSE(finder.initialize());
        EXPECT_TRUE(log.contains("EnumerateDevices Video fail"));
        // Device number 0 names no camera here, yet the microphone at index 1 is still selected,
        // so the two selections do not depend on each other.
        Record record(0, 1);
        finder.getSources(&record.formats);
        EXPECT_TRUE(record.formats.videoDeviceNames.empty());
        EXPECT_EQ(record.audioName(), "Virtual Mic B");
        EXPECT_EQ(finder.getDevModel(0), 0);
    }
}

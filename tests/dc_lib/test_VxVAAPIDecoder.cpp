/*
 * Checks that a stream the VAAPI decoder cannot take ends up in the software decoder with its
 * frames intact. Each case encodes a three-frame clip, tries the hardware decoder on the stream
 * and, when init does not return 0, builds the software one on the same lists. The clip is then
 * decoded and the frame list examined. Unusable devices are covered by the first test, unsupported
 * codecs and profiles by the second.
 */
#include "DecoderHarness.h"
#include "EncodedMedia.h"
#include "decoder/VxFFmpegSWDecoder.h"
#include "decoder/VxVAAPIDecoder.h"
#include "fixtures/LogCapture.h"
#include "platform/Log.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

using namespace kx::test;

namespace {

std::unique_ptr<EncodedStream> h264(AVPixelFormat format, const char *profile)
{
    return encodeVideo("libx264", format, 320, 240, 3, 30,
        { { "preset", "ultrafast" }, { "tune", "zerolatency" }, { "profile", profile } });
}

// What the stream engine does: hardware first, software when that cannot be set up.
std::unique_ptr<VxIDecoder> openVideoDecoder(
    DecoderLists &lists, AVStream *stream, const std::string &renderNodeDir, bool *hardware)
{
    std::unique_ptr<VxIDecoder> decoder = std::make_unique<VxVAAPIDecoder>(
        &lists.packets, &lists.frames, &lists.jpeg, &lists.recording, renderNodeDir);
    *hardware = decoder->init(stream) == 0;
    if (*hardware)
        return decoder;
    // The lists belong to the caller and outlive the failed hardware decoder, so the replacement
    // takes the same pointers.
    decoder = std::make_unique<VxFFmpegSWDecoder>(
        &lists.packets, &lists.frames, &lists.jpeg, &lists.recording);
    // A null result means that neither decoder could be set up; the hardware flag is already false
    // by then.
    if (decoder->init(stream) != 0)
        return nullptr;
    return decoder;
}

} // namespace

TEST(VxVAAPIDecoder, WithoutAUsableRenderNodeItFailsAndSoftwareDecodes)
{
    QTemporaryDir empty;
    QTemporaryDir fake;
    ASSERT_TRUE(empty.isValid() && fake.isValid());
    // A file that looks like a render node but is none.
    std::ofstream(fake.filePath("renderD128").toStdString()) << "not a device";

    auto media = h264(AV_PIX_FMT_YUV420P, "high");
    ASSERT_TRUE(media);
    // The real device directory comes last, so the three directories without a usable device have
    // been tested before a skip can end the test.
    for (const std::string &dir : { empty.path().toStdString(), fake.path().toStdString(),
             std::string("/nonexistent/dri"), std::string("/dev/dri") }) {
        SCOPED_TRACE(dir);
        DecoderLists lists;
        VxVAAPIDecoder hardware(&lists.packets, &lists.frames, &lists.jpeg, &lists.recording, dir);
        const int ret = hardware.init(media->stream);
        if (dir == "/dev/dri" && ret == 0)
            GTEST_SKIP() << "this machine has a working VAAPI device";
        EXPECT_LT(ret, 0);

        // Starts true, so the expected false must have been written by the helper.
        bool usedHardware = true;
        auto decoder = openVideoDecoder(lists, media->stream, dir, &usedHardware);
        ASSERT_TRUE(decoder);
        EXPECT_FALSE(usedHardware);
        decodeAll(*decoder, lists, clonePackets(*media), [&] { return lists.frames.size() == 3; });
        EXPECT_EQ(lists.frames.size(), 3);
    }
}

TEST(VxVAAPIDecoder, CodecsAndProfilesWithoutHardwareDecodingGoToSoftware)
{
    kx::platform::installFfmpegLogHandler();
    // The clip is made by a function so that encoding happens inside the loop, where a failure is
    // reported with the name of its case.
    struct Case
    {
        const char *name;
        std::function<std::unique_ptr<EncodedStream>()> make;
        const char *message;
        AVPixelFormat softwareFormat;
    } cases[] = {
        { "MJPEG", [] { return encodeVideo("mjpeg", AV_PIX_FMT_YUVJ422P, 320, 240, 3); },
            "No decoder device for codec found", AV_PIX_FMT_YUVJ422P },
        { "H.264 High 10", [] { return h264(AV_PIX_FMT_YUV420P10LE, "high10"); },
            "Unsupported H.264 profile for VAAPI HWAccel: 110", AV_PIX_FMT_YUV420P10LE },
        { "H.264 High 4:2:2", [] { return h264(AV_PIX_FMT_YUV422P, "high422"); },
            "Unsupported H.264 profile for VAAPI HWAccel: 122", AV_PIX_FMT_YUV422P },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto media = c.make();
        ASSERT_TRUE(media);
        // Must exist before the decoder is opened, because the expected message is logged while
        // the hardware decoder is being set up.
        LogCapture log;
        DecoderLists lists;
        bool usedHardware = true;
        auto decoder = openVideoDecoder(lists, media->stream, "/dev/dri", &usedHardware);
        ASSERT_TRUE(decoder);
        EXPECT_FALSE(usedHardware);
        // There is no skip here, so the refusal and its message are expected with or without a
        // working device.
        EXPECT_TRUE(log.contains(c.message)) << log.messages().join("\n").toStdString();
        decodeAll(*decoder, lists, clonePackets(*media), [&] { return lists.frames.size() == 3; });
        AVFrame *f = av_frame_alloc();
        ASSERT_TRUE(lists.frames.pop(f, nullptr, nullptr, 0));
        // The software decoder delivers the stream's own pixel format; 10-bit 4:2:0, for example,
        // is not reduced to 8 bits.
        EXPECT_EQ(f->format, c.softwareFormat);
        EXPECT_EQ(f->width, 320);
        av_frame_free(&f);
    }
}

// AVI recording on the tee's capture output: every delivered picture in the file (as it comes,
// compressed, or uncompressed), sound as GSM 6.10, the index on every way a recording ends, the
// stream-control times on an injected clock, the refused starts, and the compressor's settings.

#include "AviMuxStage.h"
#include "CodecOptionsDialog.h"
#include "GrabnelGlobals.h"
#include "GrabnelWindowTest.h"
#include "GraphHelpers.h"
#include "PipelineGraph.h"
#include "PipelinePin.h"
#include "RendererStage.h"
#include "fixtures/AviProbe.h"
#include "fixtures/EventWait.h"
#include "fixtures/LogCapture.h"
#include "fixtures/ThreadCount.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/IDeviceMonitor.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <gtest/gtest.h>

using namespace grabnel;
using kx::platform::VideoCoding;
using kx::test::aviHasIndex;
using kx::test::probeAvi;
using kx::test::VirtualCameraFixture;

namespace {

// Returns whether the condition came true before the limit ran out. The 20 seconds are a ceiling
// for a slow machine. Tests whose later lines need the condition wrap the call in ASSERT_TRUE,
// since going on would check a file that is still too short.
template <typename Condition> bool waitFor(Condition condition, int timeoutMs = 20000)
{
    return kx::test::processEventsUntil(condition, timeoutMs);
}

// The exports take a wide C string. The result is a temporary, so its c_str() lasts until the end
// of the full expression; the tests therefore call this inside the argument list instead of
// keeping the pointer.
std::wstring wide(const QString &text)
{
    return text.toStdWString();
}

// The names GetCategoryInfo's "Video Compressors" category lists.
std::vector<std::string> listedVideoCompressors()
{
    GrabnelCategoryInfo table[GRABNEL_CATEGORY_COUNT] = {};
    int count = 0;
    std::vector<std::string> names;
    // A failing export gives an empty or shortened list rather than an error. A test that searches
    // the list for a name then fails at that search.
    if (GetCategoryInfo(table, &count) != 0)
        return names;
    for (int row = 0; row < count; ++row) {
        if (std::string(table[row].name) != "Video Compressors")
            continue;
        // The buffer is filled with names laid end to end, each closed by a zero byte, and an
        // empty name closes the list. Starting from zeros means that an empty category reads as an
        // empty list.
        std::vector<char> buffer(256 * 1024, 0);
        if (EnumCategoryFilters(table[row].category, buffer.data(), int(buffer.size())) != 0)
            return names;
        // Steps over the name and its closing zero: "MJPEG (Motion JPEG)" has 19 characters, so
        // the next name starts 20 bytes further on. The loop ends where that next byte is itself
        // zero.
        for (const char *name = buffer.data(); *name; name += std::strlen(name) + 1)
            names.emplace_back(name);
    }
    return names;
}

// Works on the g_ globals that the exports fill, so the pipeline under test is state of the whole
// process. The accessors look the stages up afresh on each call, because a recording's multiplexer
// comes with its start and is gone after its stop. A test may use mux() only while a recording
// stands; afterwards it yields a null pointer.
class GrabnelRecording : public GrabnelWindowTest
{
protected:
    // A clip of numbered pictures as a camera that delivers each once, as fast as it is read.
    kx::platform::VideoCaptureDevice clipCamera(int frames, bool loop = false, bool paced = false)
    {
        // With loop set the camera outlasts its clip: a test can wait for 50 pictures from a clip
        // of 25. Without it the camera delivers an exact number, which is what the tests that
        // compare picture counts for equality rely on.
        const std::string clip = writeClip(frames);
        return VirtualCameraFixture::clipCamera("Desk Camera", 0x1d4d, 0x600b, "1-2", clip, loop,
            paced, { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 25) });
    }

    // The preview chain of the camera: source (through a decoder when decoded) into the tee,
    // the tee's preview output to the renderer; the pipeline stands.
    void buildPreview(bool decoded = false)
    {
        // The renderer and the source must exist before the connections below can name them.
        // Nothing here starts the graph, so a clip that plays once is still whole when the
        // recording branch is added. A failed ASSERT returns from this helper alone, not from the
        // test that called it.
        ASSERT_EQ(GetDirectXObject_VMR9(&notify, &owner), 0);
        ASSERT_EQ(GetDirectXObjectSource(), 0);
        if (decoded) {
            ASSERT_EQ(ConnectFilters(g_pGraph, g_pSrcFilter, g_pMjpegDecompressor), 0);
            ASSERT_EQ(ConnectFilters(g_pGraph, g_pMjpegDecompressor, g_pSmartTee), 0);
        } else {
            ASSERT_EQ(ConnectFilters(g_pGraph, g_pSrcFilter, g_pSmartTee), 0);
        }
        // Output 1 of the tee is the preview; output 0 stays free for the recording branch, and it
        // is the one the timing tests ask about.
        ASSERT_EQ(ConnectFilters(g_pGraph, GetOutPin(g_pSmartTee, 1), g_pVMR), 0);
    }
    // The preview as the program builds and starts it, through the exports.
    void startProgramPreview()
    {
        // Unlike buildPreview this leaves the preview running, so its users take a looping clip:
        // pictures are already flowing before the recording starts and must still flow after it
        // ends.
        ASSERT_EQ(GetDirectXObject_VMR9(&notify, &owner), 0);
        ASSERT_EQ(InitializePreviewVideo_SetStreamFormat_Simple(0, 100, nullptr, &owner), 0);
        ASSERT_EQ(StartPreviewVideo(), 0);
    }
    std::shared_ptr<RendererStage> renderer()
    {
        return std::dynamic_pointer_cast<RendererStage>(g_pVMR);
    }
    std::shared_ptr<AviMuxStage> mux() { return std::dynamic_pointer_cast<AviMuxStage>(g_pAviMux); }
    // The graph's text form lets a test check that a branch is gone, or compare the whole pipeline
    // before and after a recording with a plain string comparison.
    std::string described()
    {
        return std::dynamic_pointer_cast<PipelineGraph>(g_pGraph)->describe();
    }
    // Tells whether the pin lets its stream through at the present reading of the clock hook. The
    // index counts within one direction: input 1 of the multiplexer is the sound, output 0 of the
    // tee the video to be recorded. The stage and the pin must exist, as neither pointer is
    // checked.
    bool passes(const std::shared_ptr<IGraphStage> &stage, PinDirection direction, int index)
    {
        return std::dynamic_pointer_cast<PipelinePin>(stage->pin(direction, index))->passes();
    }

    // Handed to the renderer's creation beside the owner window. As a member it outlives the test
    // body, and so the locals of that body.
    QObject notify;
};

TEST_F(GrabnelRecording, TheFileHoldsEveryPictureTheCameraDelivered)
{
    constexpr int kFrames = 75;
    struct Case
    {
        const char *title;
        bool decoded; // the tee carries pictures instead of the camera's JPEG packets
        // Null and "" both mean no compressor, and then the form the tee carries decides what is
        // stored: JPEG packets stay mjpeg, decoded pictures become rawvideo. A real name is
        // matched without regard to case, as "mpeg-4 PART 2" shows.
        const char *codec;
        const char *storedAs;
    } cases[] = {
        { "the camera's JPEG as it comes", false, nullptr, "mjpeg" },
        { "an empty compressor name", false, "", "mjpeg" },
        { "recompressed by name, in other case", false, "mpeg-4 PART 2", "mpeg4" },
        { "pictures stored uncompressed", true, nullptr, "rawvideo" },
        { "pictures compressed", true, "MJPEG (Motion JPEG)", "mjpeg" },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.title);
        // Made anew for each case, since the clip plays once and a second recording from the same
        // camera would find no pictures left.
        VirtualCameraFixture devices({ clipCamera(kFrames) });
        buildPreview(item.decoded);
        const QString path = folder.filePath("recording.avi");
        // Has to stand before the start, or a message written during it would be missed and the
        // check for its absence would prove nothing.
        kx::test::LogCapture log;
        ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), item.codec, nullptr), 0);
        EXPECT_EQ(g_runState, 3);
        EXPECT_FALSE(log.contains("Get Video Codec Filter fail"));
        // The compressor stage exists exactly when a non-empty name was given; the condition tests
        // the pointer before reading its first character.
        EXPECT_EQ(g_pVideoCodec != nullptr, item.codec && *item.codec);
        // The clip ends after its last picture; the preview saw each one.
        ASSERT_TRUE(waitFor([&] { return renderer()->framesDelivered() == kFrames; }));
        EXPECT_EQ(StopCaptureVideo(), 0);
        // A stop with no recording under way also succeeds, so a caller may stop twice without
        // keeping track.
        EXPECT_EQ(StopCaptureVideo(), 0);
        EXPECT_EQ(g_pAviMux, nullptr);
        EXPECT_EQ(described().find("AVI Mux"), std::string::npos);

        const auto streams = probeAvi(path);
        ASSERT_EQ(streams.size(), 1u);
        EXPECT_EQ(streams[0].type, "video");
        EXPECT_EQ(streams[0].codec, item.storedAs);
        // The wait above watched the preview, not the file. Equality with 75 therefore also
        // demands that the stop lets pictures still on their way through the compressor reach the
        // file before it is closed.
        EXPECT_EQ(streams[0].frames, kFrames);
        EXPECT_TRUE(aviHasIndex(path));
        // The next case records to the same path on a newly built pipeline. Removing the file
        // keeps its checks from reading this case's result.
        ReleaseDirectXObject();
        QFile::remove(path);
    }
}

TEST_F(GrabnelRecording, CapturesFollowOneAnotherOverCompressedRecordings)
{
    VirtualCameraFixture devices({ clipCamera(25, true, true) });
    // The tee carries the camera's JPEG, so each compressed recording has a decoder put before
    // its compressor.
    ASSERT_NO_FATAL_FAILURE(startProgramPreview());
    // Taken while the preview runs without a recording. Each round must come back to this text, so
    // a decoder or compressor left behind by one capture shows up at once.
    const std::string before = described();
    // Each with a compressor named as the category lists it.
    const std::vector<std::string> listed = listedVideoCompressors();
    // The left name is the one the category lists and the export expects; the right one is what
    // the probe reports for the stored stream, and it also keeps the three file names apart.
    const std::pair<const char *, const char *> compressors[] = { { "MPEG-4 part 2", "mpeg4" },
        { "MJPEG (Motion JPEG)", "mjpeg" }, { "Huffyuv / HuffYUV", "huffyuv" } };
    for (const auto &[name, storedAs] : compressors) {
        SCOPED_TRACE(name);
        // Fails here, with the name in the trace, when the category does not list the compressor,
        // before the start could fail for that less obvious reason.
        ASSERT_NE(std::find(listed.begin(), listed.end(), name), listed.end());
        const QString path = folder.filePath(QString("capture %1.avi").arg(storedAs));
        ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), name, nullptr), 0);
        ASSERT_TRUE(waitFor([&] { return mux()->framesWritten() >= 5; }));
        EXPECT_EQ(StopCaptureVideo(), 0);
        // The release leaves the pipeline as the start found it.
        EXPECT_EQ(described(), before);
        const auto streams = probeAvi(path);
        ASSERT_EQ(streams.size(), 1u);
        EXPECT_EQ(streams[0].codec, storedAs);
        // The writer had counted at least five pictures before the stop and the looping camera
        // went on, so the file may hold more. An exact count would depend on timing.
        EXPECT_GE(streams[0].frames, 5);
        EXPECT_TRUE(aviHasIndex(path));
    }
    // The preview went on throughout.
    const int drawn = renderer()->framesDelivered();
    // The count is read after the last release, so it can grow only if the preview still draws
    // without the recording branch.
    EXPECT_TRUE(waitFor([&] { return renderer()->framesDelivered() > drawn; }));
}

TEST_F(GrabnelRecording, AMicrophoneIsRecordedAsGsm)
{
    // The microphone runs at 44100 Hz while the file is expected at 8000, so the sound has to be
    // resampled on its way to the GSM encoder.
    VirtualCameraFixture devices({ clipCamera(50, true, true) },
        { VirtualCameraFixture::sineMicrophone("Desk Microphone", 44100, 1) });
    buildPreview();
    const QString path = folder.filePath("with sound.avi");
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), nullptr, "Desk Microphone"), 0);
    // With a microphone this second global refers to the same multiplexer; a recording without
    // sound leaves it null, as the plain start's test checks.
    EXPECT_EQ(g_pConfigAviMux, g_pAviMux);
    ASSERT_TRUE(waitFor([&] { return mux()->audioPacketsWritten() >= 20; }));
    EXPECT_EQ(StopCaptureVideo(), 0);
    const auto streams = probeAvi(path);
    // The order is fixed: video is stream 0 and sound is stream 1, matching input 1 of the
    // multiplexer for the sound.
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].type, "video");
    EXPECT_GT(streams[0].frames, 0);
    EXPECT_EQ(streams[1].type, "audio");
    EXPECT_EQ(streams[1].codec, "gsm_ms");
    EXPECT_EQ(streams[1].sampleRate, 8000);
    EXPECT_GE(streams[1].frames, 20);
}

TEST_F(GrabnelRecording, WithoutAGsmEncoderTheSoundIsStoredAsPcm)
{
    // An empty pointer from the hook stands for a machine without the encoder. The start must log
    // the failure and still succeed, keeping the microphone in the graph and storing its samples
    // as they are.
    hooks().makeAudioCompressor = [] { return std::shared_ptr<IGraphStage>(); };
    VirtualCameraFixture devices({ clipCamera(25, true, true) },
        { VirtualCameraFixture::sineMicrophone("Desk Microphone", 22050, 2) });
    buildPreview();
    const QString path = folder.filePath("plain sound.avi");
    kx::test::LogCapture log;
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), nullptr, "Desk Microphone"), 0);
    EXPECT_TRUE(log.contains("***** Get Audio Codec Filter fail! *****"));
    EXPECT_EQ(g_pAudioCodec, nullptr);
    EXPECT_NE(described().find("Audio Capture Sources"), std::string::npos);
    // About two seconds of both streams.
    ASSERT_TRUE(waitFor([&] { return mux()->framesWritten() >= 50; }));
    EXPECT_EQ(StopCaptureVideo(), 0);
    EXPECT_TRUE(aviHasIndex(path));

    const auto streams = probeAvi(path);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[1].type, "audio");
    EXPECT_EQ(streams[1].codec, "pcm_s16le");
    // Without the encoder nothing asks for 8000 Hz mono, so the microphone's own 22050 Hz and two
    // channels must appear in the header.
    EXPECT_EQ(streams[1].sampleRate, 22050);
    EXPECT_EQ(streams[1].channels, 2);
    EXPECT_GT(streams[1].frames, 0);
    // The sound is as long as the pictures: a wrong rate or block size in the header would
    // stretch or squeeze it.
    EXPECT_GT(streams[0].seconds, 1.5);
    // A header claiming 44100 Hz would make two seconds of sound read as one, a full second off
    // and well outside 0.6. The tolerance leaves room for the two streams starting and stopping at
    // slightly different moments.
    EXPECT_NEAR(streams[1].seconds, streams[0].seconds, 0.6);
}

TEST_F(GrabnelRecording, RecordAndReleaseCyclesLeaveNoThreadBehind)
{
    VirtualCameraFixture devices({ clipCamera(25, true, true) },
        { VirtualCameraFixture::sineMicrophone("Desk Microphone", 44100, 1) });
    // The first cycle starts what lives as long as the process (the decoders' and Qt's shared
    // threads); the count is taken after it.
    int threadsAfterFirstCycle = 0;
    for (int cycle = 0; cycle < 4; ++cycle) {
        SCOPED_TRACE(cycle);
        buildPreview();
        const QString path = folder.filePath(QString("cycle %1.avi").arg(cycle));
        ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), "MPEG-4 part 2", "Desk Microphone"), 0);
        // Waiting for both streams makes sure that the video and the sound path are really at work
        // when the cycle ends; a recording torn down before it ran would prove little about its
        // threads.
        ASSERT_TRUE(waitFor(
            [&] { return mux()->framesWritten() >= 5 && mux()->audioPacketsWritten() >= 5; }));
        // Every other recording is stopped first; the others end with the pipeline.
        if (cycle % 2) {
            EXPECT_EQ(StopCaptureVideo(), 0);
        }
        // In cycles 0 and 2 this call finds the recording still running and has to end it; in
        // cycles 1 and 3 the recording is already closed. The index must be there either way.
        EXPECT_EQ(ReleaseDirectXObject(), 0);
        EXPECT_EQ(UninitializePreviewVideo(), 0);
        EXPECT_TRUE(aviHasIndex(path));
        // Cycle 0 sets the baseline and cycles 1 to 3 must return to exactly that number. One
        // thread left per recording would already fail in cycle 1.
        if (cycle == 0)
            threadsAfterFirstCycle = kx::test::steadyThreadCount();
        else
            EXPECT_EQ(
                kx::test::threadCountSettledAt(threadsAfterFirstCycle), threadsAfterFirstCycle);
    }
}

TEST_F(GrabnelRecording, ReleasingThePipelineCompletesTheFile)
{
    VirtualCameraFixture devices({ clipCamera(40) });
    buildPreview();
    const QString path = folder.filePath("released.avi");
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), nullptr, nullptr), 0);
    // Waits on the multiplexer's own count, since the preview may have drawn a picture that is not
    // yet written. Once all 40 are in, the release has only the end of the file to complete.
    ASSERT_TRUE(waitFor([&] { return mux()->framesWritten() == 40; }));
    EXPECT_EQ(ReleaseDirectXObject(), 0);
    EXPECT_TRUE(aviHasIndex(path));
    const auto streams = probeAvi(path);
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams[0].frames, 40);
}

TEST_F(GrabnelRecording, EndingTheProcessCompletesTheFile)
{
    // In this style the child process is a fresh run of the program up to the EXPECT_EXIT
    // statement. It gets its own temporary folder, so the path travels in an environment variable,
    // which the child inherits from the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs the test again from its start: it records where the parent looks.
    if (qEnvironmentVariableIsEmpty("KX_RECORDING_AT_EXIT"))
        qputenv("KX_RECORDING_AT_EXIT", folder.filePath("at exit.avi").toUtf8());
    // Read back in both processes: the parent has just set it, and the child finds it already set
    // and so keeps the parent's path.
    const QString path = qEnvironmentVariable("KX_RECORDING_AT_EXIT");
    // The exit code tells where the child failed: 2 when the recording did not start, 3 when ten
    // pictures did not arrive. std::exit does not destroy the locals of this block, so the file
    // can be completed only by what runs at process exit, not by the camera fixture or an explicit
    // stop.
    EXPECT_EXIT(
        {
            VirtualCameraFixture devices({ clipCamera(20, true, true) });
            buildPreview();
            if (StartCaptureVideo(wide(path).c_str(), nullptr, nullptr) != 0)
                std::exit(2);
            if (!waitFor([&] { return mux()->framesWritten() >= 10; }))
                std::exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Runs in the parent after the child has ended, so it sees the file as the dead process left
    // it.
    EXPECT_TRUE(aviHasIndex(path));
    const auto streams = probeAvi(path);
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_GE(streams[0].frames, 10);
}

TEST_F(GrabnelRecording, StartsThatCannotRecordFailClearlyAndLeaveNoBranch)
{
    VirtualCameraFixture devices({ clipCamera(10) });
    buildPreview();
    // An ordinary file whose name is then used as a folder, to make a path that cannot exist below
    // it.
    QFile plainFile(folder.filePath("a file"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const QString longName = folder.path() + "/" + QString(256 - folder.path().size(), 'x');
    struct Case
    {
        const char *title;
        QString path;
        const char *microphone;
        int32_t result;
        // Whether the refusal concerns the output file and so writes its log line. The missing
        // microphone is refused with a different result and without that line.
        bool failureWritten;
    } cases[] = {
        { "a folder that does not exist", folder.filePath("missing/recording.avi"), nullptr,
            GRABNEL_E_PATH_NOT_FOUND, true },
        { "a folder in the place of the file", folder.path(), nullptr, GRABNEL_E_ACCESSDENIED,
            true },
        { "a file in the place of a folder", folder.filePath("a file/recording.avi"), nullptr,
            GRABNEL_E_PATH_NOT_FOUND, true },
        { "a name of 256 characters", longName, nullptr, GRABNEL_E_INVALIDARG, true },
        { "a microphone that is not there", folder.filePath("no sound.avi"), "No Microphone",
            GRABNEL_E_FAIL, false },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.title);
        kx::test::LogCapture log;
        EXPECT_EQ(
            StartCaptureVideo(wide(item.path).c_str(), nullptr, item.microphone), item.result);
        EXPECT_EQ(log.contains("***** SetOutputFileName fail! *****"), item.failureWritten);
        // A refusal must undo whatever the start had already added, or the next case would find a
        // multiplexer or a sound source in its way.
        EXPECT_EQ(g_pAviMux, nullptr);
        EXPECT_EQ(described().find("AVI Mux"), std::string::npos);
        EXPECT_EQ(described().find("Audio Capture Sources"), std::string::npos);
    }
    // The path itself was fine here; the missing microphone alone must be enough for no file to
    // appear.
    EXPECT_FALSE(QFile::exists(folder.filePath("no sound.avi")));
    // The pipeline still stands, so the null path alone gives this result. After the release
    // below, a good path gives the same result because there is no pipeline.
    EXPECT_EQ(StartCaptureVideo(nullptr, nullptr, nullptr), GRABNEL_E_POINTER);
    ReleaseDirectXObject();
    EXPECT_EQ(StartCaptureVideo(wide(folder.filePath("x.avi")).c_str(), nullptr, nullptr),
        GRABNEL_E_POINTER);
}

TEST_F(GrabnelRecording, ACompressorNotListedIsRefusedAndMakesNoFile)
{
    VirtualCameraFixture devices({ clipCamera(25, true, true) });
    ASSERT_NO_FATAL_FAILURE(startProgramPreview());
    const std::string before = described();
    // FFmpeg's own short name is not how the category lists the compressor.
    for (const char *name : { "No Such Codec", "mpeg4" }) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath("refused.avi");
        kx::test::LogCapture log;
        EXPECT_EQ(StartCaptureVideo(wide(path).c_str(), name, nullptr), GRABNEL_E_FAIL);
        // The other start export must refuse in the same way. That it reports the name and not a
        // wrong state also shows that the first refusal left no recording behind.
        EXPECT_EQ(StartCaptureVideo_UVC(wide(path).c_str(), name, nullptr, 1), GRABNEL_E_FAIL);
        EXPECT_TRUE(log.contains("***** Get Video Codec Filter fail! *****"));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(g_pAviMux, nullptr);
        EXPECT_EQ(described(), before);
        // The preview was not touched.
        const int drawn = renderer()->framesDelivered();
        EXPECT_TRUE(waitFor([&] { return renderer()->framesDelivered() > drawn; }));
    }
    // Same preview, now with a listed name: the refusals before it must have left nothing that
    // blocks a later start.
    const QString path = folder.filePath("listed.avi");
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), "MPEG-4 part 2", nullptr), 0);
    ASSERT_TRUE(waitFor([&] { return mux()->framesWritten() >= 5; }));
    EXPECT_EQ(StopCaptureVideo(), 0);
    // at(0) throws when the probe finds no stream, which fails the test instead of reading past an
    // empty list.
    EXPECT_EQ(probeAvi(path).at(0).codec, "mpeg4");
}

TEST_F(GrabnelRecording, ASecondStartIsRefusedAndTheFirstRecordingGoesOn)
{
    VirtualCameraFixture devices({ clipCamera(30) });
    buildPreview();
    const QString first = folder.filePath("first.avi");
    const QString second = folder.filePath("second.avi");
    ASSERT_EQ(StartCaptureVideo(wide(first).c_str(), nullptr, nullptr), 0);
    // Holding the pointer lets the test check identity: the same multiplexer must still be in
    // place after the refusal, not an equal one built in its stead.
    const auto firstMux = g_pAviMux;
    // Goes through a different export on purpose, since the one-recording rule holds across the
    // start variants.
    EXPECT_EQ(
        StartCaptureVideo_UVC(wide(second).c_str(), nullptr, nullptr, 1), GRABNEL_E_WRONG_STATE);
    EXPECT_EQ(g_pAviMux, firstMux);
    EXPECT_FALSE(QFile::exists(second));
    // The camera delivers its 30 pictures once, so reaching exactly 30 shows that the refused
    // start cost the first recording none of them.
    ASSERT_TRUE(waitFor([&] { return mux()->framesWritten() == 30; }));
    EXPECT_EQ(StopCaptureVideo(), 0);
    EXPECT_EQ(probeAvi(first).at(0).frames, 30);
}

TEST_F(GrabnelRecording, TheStreamControlTimesHoldTheStreamsBack)
{
    int64_t nowMs = 1000000;
    std::vector<int> sleeps;
    // The hook reads the variable by reference, so assigning to nowMs moves the stream-control
    // clock at once and a limit of 27 seconds costs no waiting.
    hooks().clockMs = [&nowMs] { return nowMs; };
    // Notes the requested time and returns at once, so the wait inside StartRecordVideo can be
    // checked without being sat through.
    hooks().sleep = [&sleeps](int ms) { sleeps.push_back(ms); };
    VirtualCameraFixture devices({ clipCamera(25, true, true) },
        { VirtualCameraFixture::sineMicrophone("Desk Microphone", 8000, 1) });
    const int64_t start = nowMs;
    // Sets the clock relative to the start: 10 seconds give 1010000. Rounding down may lose a
    // millisecond on a fraction such as 9.99, which does no harm 10 ms before a limit.
    const auto at = [&](double seconds) { nowMs = start + int64_t(seconds * 1000); };

    struct Case
    {
        const char *title;
        // The start variants share one signature, so a pointer picks the export and the kind picks
        // its times.
        int32_t (*startExport)(const wchar_t *, const char *, const char *, int);
        int kind;
        double audioStart;
        double videoStart; // < 0: held back until StartRecordVideo
    } cases[] = {
        { "_UVC kind 3", &StartCaptureVideo_UVC, 3, 19, -1 },
        { "_UVC any other kind", &StartCaptureVideo_UVC, 9, 10, -1 },
        { "_KV110 kind 2", &StartCaptureVideo_KV110, 2, 27, 12 },
        { "_KV110 kind 1", &StartCaptureVideo_KV110, 1, 18, 12 },
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.title);
        // Back to the common start before the recording begins, as the limits count from the
        // moment of the start call.
        nowMs = start;
        buildPreview();
        const QString path = folder.filePath("timed.avi");
        ASSERT_EQ(item.startExport(wide(path).c_str(), nullptr, "Desk Microphone", item.kind), 0);
        const auto audioIn = [&] { return passes(g_pAviMux, PinDirection::Input, 1); };
        const auto videoOut = [&] { return passes(g_pSmartTee, PinDirection::Output, 0); };
        // Both sides of the limit are tried: 10 ms before it the pin is shut, exactly on it the
        // pin is open.
        at(item.audioStart - 0.01);
        EXPECT_FALSE(audioIn());
        at(item.audioStart);
        EXPECT_TRUE(audioIn());
        if (item.videoStart > 0) {
            // For the _KV110 kinds the clock now goes back, for example from 27 to 11.99 seconds.
            // That works because a pin is judged by the present time and does not remember having
            // been open.
            at(item.videoStart - 0.01);
            EXPECT_FALSE(videoOut());
            at(item.videoStart);
            EXPECT_TRUE(videoOut());
        } else {
            // Held back past its stop time too, while the preview goes on.
            at(40);
            EXPECT_FALSE(videoOut());
            const int before = renderer()->framesDelivered();
            ASSERT_TRUE(waitFor([&] { return renderer()->framesDelivered() > before + 5; }));
            // More than five pictures have reached the preview by now while the file has none, so
            // the hold acts on the capture output and not on the camera.
            EXPECT_EQ(mux()->framesWritten(), 0);
            // Drops the waits noted so far, so that the next comparison sees just those of
            // StartRecordVideo: a single one of 500 ms.
            sleeps.clear();
            EXPECT_EQ(StartRecordVideo(), 0);
            EXPECT_EQ(sleeps, std::vector<int> { 500 });
            EXPECT_TRUE(videoOut());
            EXPECT_TRUE(audioIn());
            ASSERT_TRUE(waitFor([&] { return mux()->framesWritten() >= 5; }));
        }
        EXPECT_EQ(StopCaptureVideo(), 0);
        // The next recording's video is not held back by these times.
        EXPECT_TRUE(videoOut());
        ReleaseDirectXObject();
        UninitializePreviewVideo();
        QFile::remove(path);
    }
}

TEST_F(GrabnelRecording, OtherCallsAreNotHeldWhileStartRecordVideoWaitsForTheSound)
{
    std::promise<void> waiting;
    std::promise<void> wake;
    std::shared_future<void> woken = wake.get_future().share();
    std::atomic<int> sleeps { 0 };
    hooks().sleep = [&](int) {
        // A promise may be fulfilled once; a second set_value would throw. Only the first sleep
        // reports, and since the future is shared, later sleeps could wait on it too and pass
        // straight through once it is set.
        if (sleeps++ == 0)
            waiting.set_value();
        woken.wait();
    };
    VirtualCameraFixture devices({ clipCamera(25, true, true) },
        { VirtualCameraFixture::sineMicrophone("Desk Microphone", 8000, 1) });
    buildPreview();
    ASSERT_EQ(StartCaptureVideo_UVC(
                  wide(folder.filePath("held.avi")).c_str(), nullptr, "Desk Microphone", 1),
        0);
    auto recording = std::async(std::launch::async, [] { return StartRecordVideo(); });
    // Past this point the other thread is known to be inside the wait, which is the moment the
    // calls below must not be blocked.
    ASSERT_EQ(waiting.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // While it waits, the others answer at once: the renderer's count and the picture size.
    auto others = std::async(std::launch::async, [] {
        // Starts at -1 so that a count of 0 still proves the export wrote its answer.
        int frames = -1;
        GetFrameRate(&frames);
        int width = 0;
        int height = 0;
        int sizeCode = 0;
        GetNativeVideoSize(&width, &height, &sizeCode);
        return frames >= 0 && width == 320 && height == 240;
    });
    const bool answered = others.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Wakes the sleeper before checking anything. The futures from std::async wait for their
    // threads when destroyed, so leaving the test with the sleeper still held would hang instead
    // of failing.
    wake.set_value();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(others.get());
    EXPECT_EQ(recording.get(), 0);
    EXPECT_EQ(sleeps, 1);
    EXPECT_TRUE(passes(g_pAviMux, PinDirection::Input, 1));
}

TEST_F(GrabnelRecording, ThePlainStartHoldsNothingBackAndRunsWithoutMasterStream)
{
    VirtualCameraFixture devices({ clipCamera(10) });
    buildPreview();
    ASSERT_EQ(StartCaptureVideo(wide(folder.filePath("plain.avi")).c_str(), nullptr, nullptr), 0);
    // Checked straight after the start with no call to StartRecordVideo: the plain export sets no
    // times, so both pins are open at once.
    EXPECT_TRUE(passes(g_pSmartTee, PinDirection::Output, 0));
    EXPECT_TRUE(passes(g_pAviMux, PinDirection::Input, 1));
    EXPECT_EQ(g_pConfigAviMux, nullptr);
    EXPECT_EQ(g_runState, 3);
}

TEST_F(GrabnelRecording, TheCompressorSettingsDialogFindsTheListedNameInAnyCase)
{
    std::vector<std::string> shown;
    // Takes the place of showing the dialog, which would wait for a user. The reference cast
    // throws if another dialog arrives, and a failed ASSERT leaves this lambda only, so the checks
    // after the call still run.
    hooks().runDialog = [&shown](QDialog &dialog) {
        auto &options = dynamic_cast<CodecOptionsDialog &>(dialog);
        shown.push_back(dialog.windowTitle().toStdString());
        QLineEdit *field = options.field("huffman");
        ASSERT_NE(field, nullptr);
        field->setText("0");
        // Accepting keeps the value for the next recordings with that encoder.
        for (auto *button : dialog.findChildren<QAbstractButton *>()) {
            if (button->text().contains("OK"))
                button->click();
        }
    };
    EXPECT_EQ(ShowCompressCodecConfiguration(&owner, "mjpeg (MOTION jpeg)"), 0);
    ASSERT_EQ(shown.size(), 1u);
    // The value is kept under the encoder's short name, not under the listed name the export was
    // given.
    EXPECT_EQ(CodecOptionsDialog::savedOptions("mjpeg")["huffman"], "0");
    // An unknown name also returns 0; that no dialog was shown is visible only from the list not
    // growing.
    EXPECT_EQ(ShowCompressCodecConfiguration(&owner, "no such encoder"), 0);
    EXPECT_EQ(shown.size(), 1u);
}

} // namespace

// A camera's stream as the capture engine takes it, from a clip that may be cut short or
// corrupted anywhere: VxFFmpegReceiver opens it (probing the container or elementary stream,
// MJPEG, H.264 or anything FFmpeg recognises) and its run() loop reads every packet and
// distributes it to the video and audio lists and, from the first key frame, to an open recording
// list with its timestamps rebased; the software decoder takes the video packets on its thread,
// MJPEG on two contexts side by side over the shared picture pool (VxSharedPicturePool), H.264 on
// one, and hands its pictures to the video, JPEG and recording frame lists that a consumer thread
// drains. Every thread of an input ends and is joined before the next; the run keeps to two cores.
// Caps: the lists' capacities (10 video, 3 audio and 30 recording packets, 4 frames), FFmpeg's
// picture size check, the input's 64 KiB.

// The engine's headers come before Qt's, whose "slots" keyword would rename the ring's slots().
// clang-format off
#include "VxFFmpegReceiver.h"
#include "VxFrameList.h"
#include "VxInputDescription.h"
#include "VxPacketList.h"
#include "decoder/VxFFmpegSWDecoder.h"
// clang-format on

#include "FuzzSupport.h"
#include "platform/CaptureInput.h"
#include "platform/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QDir>
#include <QFile>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <sched.h>
#include <thread>

namespace {

QByteArray g_clip;

// Pops what the decoder and the receiver leave for the recorder and the views.
void drain(std::atomic<bool> &running, VxFrameList &frames, VxFrameList &jpeg,
    VxFrameList &recordedFrames, VxPacketList &recordedPackets, VxPacketList &audioPackets)
{
    AVFrame *frame = av_frame_alloc();
    AVPacket *packet = av_packet_alloc();
    while (running) {
        bool took = frame && frames.pop(frame, nullptr, nullptr, 1);
        took |= frame && jpeg.pop(frame, nullptr, nullptr, 0);
        took |= frame && recordedFrames.pop(frame, nullptr, nullptr, 0);
        took |= packet && recordedPackets.pop(packet, 0);
        if (packet)
            av_packet_unref(packet);
        took |= packet && audioPackets.pop(packet, 0);
        if (packet)
            av_packet_unref(packet);
        if (!took)
            std::this_thread::yield();
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    // As on a two-core machine: the decoder sizes its threads by the cores it may use, and
    // opening eight slice threads for every input would be most of an input's time.
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 2) {
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++cpu) {
            if (CPU_ISSET(cpu, &cores))
                CPU_SET(cpu, &two);
        }
        sched_setaffinity(0, sizeof two, &two);
    }
    kx::platform::installFfmpegLogHandler();
    g_clip = QFile::encodeName(QDir(kx::fuzz::runFolder()).filePath(QStringLiteral("clip")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(QString::fromLocal8Bit(g_clip));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    VxPacketList video(10);
    VxPacketList audio(3);
    VxPacketList recording(30);
    VxFrameList frames(4);
    VxFrameList jpeg(4);
    VxFrameList recordedFrames(4);
    video.init();
    audio.init();
    recording.init();
    frames.init();
    jpeg.init();
    recordedFrames.init();

    AVFormatContext *input = nullptr;
    {
        VxFFmpegReceiver receiver(&video, &audio, &recording);
        // A file never stalls; a demuxer that keeps failing without reaching the end is given
        // up on as quickly as a lost camera would be, only sooner.
        receiver.setStallTimeoutMs(50);
        receiver.setOpenTimeoutMs(2000);
        VxInputDescription description;
        description.sourceType = 1;
        description.networkUrl = "file:" + g_clip.toStdString();
        if (receiver.openNetwork(&input, &description)) {
            if (description.videoStreamIndex < 0 || !description.videoStream)
                std::abort();
            VxFFmpegSWDecoder decoder(&video, &frames, &jpeg, &recordedFrames);
            decoder.setParallelContexts(2);
            const bool decoding = decoder.init(description.videoStream) == 0;
            std::thread decoderThread;
            if (decoding) {
                decoder.setRunning(true);
                decoderThread = std::thread([&decoder] { decoder.run(); });
            }
            std::atomic<bool> draining { true };
            std::thread consumer(drain, std::ref(draining), std::ref(frames), std::ref(jpeg),
                std::ref(recordedFrames), std::ref(recording), std::ref(audio));

            receiver.run();

            // What was read is decoded before the decoder is stopped, within a bound.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
            while (decoding && video.size() > 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            decoder.setRunning(false);
            video.abort();
            if (decoderThread.joinable())
                decoderThread.join();
            draining = false;
            consumer.join();
        }
        receiver.stop();
    }
    kx::platform::closeCaptureInput(&input);
    return 0;
}

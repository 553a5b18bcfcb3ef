#pragma once

#include "DC_Types.h"
#include "VxInputDescription.h"
#include "VxRecorder.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>

struct AVFormatContext;
struct AVFrame;
struct AVPacket;
class VxEncoder;
class VxFFmpegReceiver;
class VxFrameList;
class VxIDecoder;
class VxPacketList;
class VxRecorder;
class VxZoomState;

// The stream engine behind one DC_Recv: opens a local capture device or an RTSP URL, runs the
// reader, one decoder per stream and the JPEG thread, and hands out the frames they produce.
//
// Threads. The caller's thread (initialize, stop, the capture and free calls, recording start
// and stop); the reader (receiver loop); one decode thread per stream; the JPEG thread; the
// watchdog; while recording, the record thread. Frames move
// between them through the fixed lists, by reference. prepare/open/stop are serialised by the
// engine mutex. The capture and free calls hold a shared lock on the engine's objects, which
// teardown takes exclusively only after every list is aborted, so a caller blocked in a
// capture call wakes at once and teardown never waits on it for long.
//
// Lost streams. Besides the receiver's own limit on a silent input, a watchdog ends the
// stream when no picture was decoded for the stall time-out (default 5 s): a camera that
// stays connected but delivers nothing usable answers "stream not running" (2) instead of
// time-outs for ever.
//
// Recording. A network camera's packets are copied into the file as they are
// (VxFFmpegRecorder); a local camera's decoded pictures and sound are encoded
// (VxFFmpegLocalRecorder). The lists that feed a recording are open only while it runs. Every
// stop path finishes the file: stopRecording, stop and destruction. A stream that ends or is
// lost while recording ends the recording by itself: its file is finished and kept, and
// recordingInterrupted() tells the caller so.
class VxRecvEngine
{
public:
    // The camera-control step of open, filled in by the camera-control code: called with the
    // opened input and the camera's model number; what it returns is called at teardown (it
    // may be empty). Without a hook the step is skipped.
    using CameraControlHook
        = std::function<std::function<void()>(AVFormatContext *input, int model)>;

    static constexpr int kDefaultStallTimeoutMs = 5000;
    static constexpr int kVideoListCapacity = 10;
    // How long a stop waits for the recording to write what was queued before it cuts the
    // recording's lists off.
    static constexpr int kRecordingFinishTimeoutMs = 10000;

    explicit VxRecvEngine(const DC_CaptureFormats &formats);
    ~VxRecvEngine();
    VxRecvEngine(const VxRecvEngine &) = delete;
    VxRecvEngine &operator=(const VxRecvEngine &) = delete;

    // prepare, then open; false as soon as one fails.
    bool initialize(bool *hasAudio);
    bool prepare();
    bool open(bool *hasAudio);
    // Ends the stream: threads joined, decoders, encoder, receiver and input released, lists
    // flushed and left aborted. Does nothing unless opened.
    void stop();

    DC_Error_Type captureVideo(DC_Video_Frame *frame, unsigned timeoutMs);
    // The newest decoded picture; older ones waiting are released unseen and counted.
    DC_Error_Type captureNewestVideo(DC_Video_Frame *frame, unsigned timeoutMs);
    // Pictures captureNewestVideo released unseen since the engine was made.
    int64_t videoPicturesPassedOver() const { return videoPassedOver_; }
    DC_Error_Type captureAudio(DC_Audio_Frame *frame, unsigned timeoutMs);
    DC_Error_Type captureJPEG(DC_JPEG_Frame *frame, unsigned timeoutMs);
    void freeVideo();
    // Called on the decode thread each time a picture for captureVideo lands (empty: nobody).
    // Replacing it waits for a call in progress to end, so the old one is never called after.
    void setVideoArrivalListener(std::function<void()> listener);
    // When the packet of the picture last handed out by captureVideo was read (steady clock,
    // ns; 0 before the first).
    int64_t lastVideoReadTimeNs() const { return lastVideoReadTimeNs_; }
    void freeAudio();
    void freeJPEG();

    // Starts writing the running stream to folder/fileName on the record thread; sound only
    // with withAudio (a local camera; a network camera's streams are all copied). Returns once
    // the encoders are open (a 4K encoder takes a tenth of a second or more); the recording
    // holds the pictures from then on. False when the stream does not run, a recording exists
    // already, the file cannot be made (an existing file is never overwritten) or the
    // encoders cannot be opened.
    bool startRecording(const char *folder, const char *fileName, bool withAudio);
    // Writes what is queued, finishes the file and ends the recording. Always true.
    bool stopRecording();
    // True when the current or last recording ended before it was stopped: the stream ended or
    // was lost, or the file could not be written any further. Its file is kept and plays up to
    // that moment. Cleared by the next startRecording.
    bool recordingInterrupted() const { return recordingInterrupted_; }
    // The negative error code (AVERROR(errno)) of the write that ended the current or last
    // recording, 0 when none did (it runs, was stopped or lost its stream). Cleared by the next
    // startRecording.
    int recordingWriteError() const { return recordingWriteError_; }
    // What the current (or last) recording has written.
    VxRecordingStatistics recordingStatistics();

    // Digital zoom: the flag handed to the video decoder, and the zoom state (always present).
    void setDigitalZoomEnabled(bool enable);
    VxZoomState *zoomState() const { return zoom_.get(); }

    // How long a running stream may deliver no picture before it counts as lost, for engines
    // created afterwards (default kDefaultStallTimeoutMs; tests shorten it).
    static void setDefaultStallTimeoutMs(int ms);

    // Replaces the camera-control hook; returns the one it replaces.
    static CameraControlHook setCameraControlHook(CameraControlHook hook);

    // Given each recorder a recording makes, returns the one the recording uses (tests wrap
    // it to slow it down or to watch it). Empty: the recorder as made. Returns the hook it
    // replaces.
    using RecorderHook = std::function<std::unique_ptr<VxRecorder>(std::unique_ptr<VxRecorder>)>;
    static RecorderHook setRecorderHook(RecorderHook hook);

    // What construction made of the capture record (for diagnostics and tests; the network
    // URL may hold credentials and must never be logged).
    const VxInputDescription &inputDescription() const { return description_; }
    int modelNumber() const { return modelNumber_; }

private:
    DC_Error_Type takeVideo(DC_Video_Frame *frame, unsigned timeoutMs, bool newest);

    struct FrameDeleter
    {
        void operator()(AVFrame *frame) const;
    };
    struct PacketDeleter
    {
        void operator()(AVPacket *packet) const;
    };

    bool openLocked(bool *hasAudio);
    bool startVideoDecoder();
    bool startAudioDecoder();
    void stopLocked();
    void finishRecordingLocked();
    void closeInput();
    bool streamRunning() const;
    bool audioRunning() const;

    void readInThread();
    void decodeInThread(VxIDecoder *decoder);
    void jpegInThread();
    void watchdogInThread();
    void announceVideo();
    void recordInThread();

    // Input description.
    VxInputDescription description_;
    int deviceNumber_ = 0;
    int modelNumber_ = 0;
    bool inputOpened_ = false;

    // Buffer lists (created by prepare).
    std::unique_ptr<VxPacketList> videoPackets_;
    std::unique_ptr<VxPacketList> audioPackets_;
    std::unique_ptr<VxPacketList> recordingPackets_;
    std::unique_ptr<VxFrameList> videoFrames_;
    std::unique_ptr<VxFrameList> audioFrames_;
    std::unique_ptr<VxFrameList> jpegFrames_;
    std::unique_ptr<VxFrameList> recordingVideoFrames_;
    std::unique_ptr<VxFrameList> recordingAudioFrames_;

    // The frames last handed out.
    std::unique_ptr<AVFrame, FrameDeleter> videoFrame_;
    std::unique_ptr<AVFrame, FrameDeleter> audioFrame_;
    std::unique_ptr<AVPacket, PacketDeleter> jpegPacket_;

    // Objects of a running stream (created by open, released by stop).
    AVFormatContext *input_ = nullptr;
    std::unique_ptr<VxFFmpegReceiver> receiver_;
    std::unique_ptr<VxIDecoder> videoDecoder_;
    std::unique_ptr<VxIDecoder> audioDecoder_;
    std::unique_ptr<VxEncoder> jpegEncoder_;
    std::function<void()> releaseCameraControl_;
    std::unique_ptr<VxRecorder> recorder_; // present while recording

    // Flags.
    std::atomic<bool> prepared_ { false };
    bool opened_ = false;
    std::atomic<bool> aborting_ { false };
    bool networkInitialised_ = false;
    std::atomic<bool> digitalZoomEnabled_ { false };
    std::atomic<int> stallTimeoutMs_;
    // Set when the stream ended or was lost (not by stop()).
    std::atomic<bool> streamLost_ { false };
    std::atomic<bool> recordingInterrupted_ { false };
    std::atomic<int> recordingWriteError_ { 0 };
    std::atomic<int64_t> lastVideoReadTimeNs_ { 0 };
    std::atomic<int64_t> videoPassedOver_ { 0 };
    VxRecordingStatistics lastRecordingStatistics_;
    // Packets the full video packet list had refused when the recording started.
    int64_t packetsRefusedAtRecordingStart_ = 0;
    // A local recording's pictures lost because the computer could not keep up: refused by
    // the full hand-over to the encoder, or as packets by the full list ahead of the decoders.
    int64_t picturesSkippedLocked() const;

    std::unique_ptr<VxZoomState> zoom_;

    // Threads.
    std::thread reader_;
    std::thread videoDecodeThread_;
    std::thread audioDecodeThread_;
    std::thread jpegThread_;
    std::thread watchdog_;
    std::thread recordThread_;

    // Locks.
    std::mutex engineMutex_;
    std::shared_mutex objectsMutex_;
    std::mutex jpegMutex_;
    std::condition_variable jpegCondition_;
    bool jpegRequested_ = false;
    std::mutex watchdogMutex_;
    std::condition_variable watchdogCondition_;
    std::mutex recordEndMutex_;
    std::condition_variable recordEndCondition_;
    bool recordRunEnded_ = false;
    std::mutex arrivalMutex_;
    std::function<void()> arrivalListener_;
};

#pragma once

#include "VxIReceiver.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

struct AVFormatContext;
struct AVPacket;
struct VxInputDescription;
class VxPacketList;

// Opens a camera's stream through FFmpeg and runs the reader thread's loop: every packet of
// the video stream goes to the video packet list, every audio packet to the audio packet
// list, and, while the recording packet list is open, a reference to each packet from the
// first key frame on goes to the recording packet list with timestamps starting at 0.
//
// The main input is opened into the engine's context cell and stays the engine's: close it
// with kx::platform::closeCaptureInput (local and network inputs alike), after the receiver
// is deleted or at least after its run() has returned. A
// microphone named beside a local camera is a second input that the receiver owns, reads on
// a thread of its own while run() runs, and closes when it is deleted.
//
// A read never blocks stop(): the inputs carry an interrupt callback that honours the stop
// flag, a deadline for the open, and a limit on how long a running stream may deliver
// nothing before it counts as lost.
class VxFFmpegReceiver : public VxIReceiver
{
public:
    static constexpr int kDefaultOpenTimeoutMs = 15000;
    static constexpr int kDefaultStallTimeoutMs = 5000;

    // The lists are borrowed; they must outlive the receiver.
    VxFFmpegReceiver(
        VxPacketList *videoPackets, VxPacketList *audioPackets, VxPacketList *recordingPackets);
    ~VxFFmpegReceiver() override;
    VxFFmpegReceiver(const VxFFmpegReceiver &) = delete;
    VxFFmpegReceiver &operator=(const VxFFmpegReceiver &) = delete;

    bool stop() override;
    int run() override;
    bool isRunning() override;

    // Opens the local capture device named by description->localInput ("video=NAME" with an
    // optional ":audio=NAME") with its size, frame rate, device number and codec id, and fills
    // the description's stream fields. input may hold a context the caller allocated.
    bool openLocal(AVFormatContext **input, VxInputDescription *description);
    // Opens description->networkUrl and fills the description's stream fields.
    bool openNetwork(AVFormatContext **input, VxInputDescription *description);

    // How long an open (connection, handshake and stream probing) may take in all.
    void setOpenTimeoutMs(int ms);
    // How long a running input may deliver no packet before run() gives it up as lost.
    void setStallTimeoutMs(int ms);

    struct Watch; // what the interrupt callbacks look at (internal)

private:
    static int interruptMain(void *opaque);
    static int interruptMicrophone(void *opaque);

    void beginOpen(AVFormatContext **input);
    bool failOpen();
    bool finishOpen(AVFormatContext **input, VxInputDescription *description, bool local);
    bool openMicrophone(const std::string &name, const std::string &inputText);
    void closeMain();
    void closeMicrophone();

    void distribute(AVPacket *pkt);
    void copyForRecording(const AVPacket *pkt, int mediaType);
    void readMicrophone();

    VxPacketList *const audioPackets_;
    VxPacketList *const videoPackets_;
    VxPacketList *const recordingPackets_;

    AVFormatContext **input_ = nullptr; // the engine's cell
    AVFormatContext *opened_ = nullptr; // what this receiver opened into it
    // What the inputs' interrupt callbacks look at. FFmpeg copies a callback into every
    // connection of an input, and the engine closes the input after the receiver is gone: the
    // callbacks therefore carry a number that is looked up, never a pointer to the receiver.
    std::shared_ptr<Watch> watch_;
    uintptr_t watchId_ = 0;

    int videoStreamIndex_ = -1;
    int audioStreamIndex_ = -1;
    bool videoIsH264_ = false;

    bool videoBaseTaken_ = false;
    bool audioBaseTaken_ = false;
    int64_t videoBasePts_ = 0;
    int64_t videoBaseDts_ = 0;
    int64_t audioBasePts_ = 0;
    int64_t audioBaseDts_ = 0;
    AVPacket *recordingCopy_ = nullptr;
    AVPacket *packet_ = nullptr;

    // A microphone beside a local camera: its own input and read loop.
    AVFormatContext *microphone_ = nullptr;
    int microphoneStreamIndex_ = -1;
    std::thread microphoneThread_;
};

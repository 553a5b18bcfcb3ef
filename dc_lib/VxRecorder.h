#pragma once

#include <cstdint>
#include <functional>

// How a recording's record loop ended.
enum class VxRecordingEnd {
    Running, // the loop has not ended yet
    Stopped, // the owner stopped it (recordingStop, the stream's stop)
    SourceLost, // the stream ended or was lost: nothing more could come
    WriteFailed, // the file could not be written any further
};

// What a recorder has done so far; read from any thread.
struct VxRecordingStatistics
{
    int64_t videoFramesTaken = 0; // pictures or video packets taken from the lists
    int64_t videoFramesWritten = 0; // video packets handed to the file
    int64_t audioFramesTaken = 0;
    int64_t audioPacketsWritten = 0;
    int64_t bytesWritten = 0; // file size so far
    // Pictures the camera sent during a local recording that the computer could not take:
    // refused by the full hand-over when the encoder fell behind, or as packets by the full
    // list ahead of the decoders when decoding fell behind; the file leaves a gap in time
    // for each.
    int64_t videoFramesDropped = 0;
};

// Writes a running stream to a video file on the record thread.
//
// The file is a fragmented MP4 whose initial movie header comes first: every fragment that
// reached the disk can be played, so a recording cut off by a crash, a kill or a full disk
// loses at most about its last second. Every stop path finishes the file.
//
// Lifecycle: open() and then prepare() on the caller's thread; run() on the record thread;
// finish() from any thread while run() runs; close() after run() has returned (or instead of
// it).
class VxRecorder
{
public:
    // Tells the record loop whether its source has ended (a lost camera or link).
    using SourceEnded = std::function<bool()>;

    virtual ~VxRecorder() = default;

    // Creates folder/fileName; an existing file is never overwritten. 0 done, -1 failure
    // (logged).
    virtual int open(const char *folder, const char *fileName) = 0;
    // Readies what writing takes before anything feeds the lists (encoders, the file's
    // header), so that the time it takes falls on no picture. 0, or a negative FFmpeg error
    // code (logged): the file cannot be written, and run() would end at once. Nothing to
    // ready by default.
    virtual int prepare() { return 0; }
    // The record loop: writes what its lists deliver until finish(), until its lists are
    // aborted, until the source has ended and everything it delivered is written, or until a
    // write fails; then finishes the file. 0, or a negative FFmpeg error code.
    virtual int run() = 0;
    // Finishes the file when run() did not, and releases the output. Repeatable.
    virtual void close() = 0;

    // Asks run() to write what is waiting in its lists now and then end.
    virtual void finish() = 0;

    virtual VxRecordingEnd end() const = 0;
    virtual VxRecordingStatistics statistics() const = 0;
};

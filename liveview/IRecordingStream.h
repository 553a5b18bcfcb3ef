#pragma once

// The recording side of a running camera stream, behind a seam so that a test can stand in for
// the camera. Texts are in the local 8-bit encoding of file names.
class IRecordingStream
{
public:
    virtual ~IRecordingStream() = default;

    virtual bool recordingStart(const char *folder, const char *fileName, bool withAudio) = 0;
    virtual bool recordingStop() = 0;
    // True when the last recording ended by itself (camera lost, disk full); its file is kept.
    virtual bool recordingInterrupted() const = 0;
    // For such a recording, the negative error code of the write that failed (-ENOSPC for a
    // full disk); 0 when no write failed (the camera was lost).
    virtual int recordingWriteError() const { return 0; }
    // Pictures the last recording skipped because the computer could not keep up (the file
    // keeps the camera's time, so it still plays at real speed).
    virtual long long recordingSkippedPictures() const { return 0; }
};

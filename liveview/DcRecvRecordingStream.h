#pragma once

#include "liveview/IRecordingStream.h"

class DC_Recv;

// The recording calls of a camera stream of the camera access library. Borrows the stream.
class DcRecvRecordingStream : public IRecordingStream
{
public:
    explicit DcRecvRecordingStream(DC_Recv *stream)
        : m_stream(stream)
    { }

    bool recordingStart(const char *folder, const char *fileName, bool withAudio) override;
    bool recordingStop() override;
    bool recordingInterrupted() const override;
    int recordingWriteError() const override;
    long long recordingSkippedPictures() const override;

private:
    DC_Recv *m_stream;
};

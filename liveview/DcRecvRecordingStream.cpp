/*
 * Passes the recording calls on to the borrowed camera stream. Without a stream the yes-or-no
 * calls answer false and the two numbers are 0, so callers need no null check of their own.
 */
#include "liveview/DcRecvRecordingStream.h"

#include "dc_lib/DC_Recv.h"

bool DcRecvRecordingStream::recordingStart(const char *folder, const char *fileName, bool withAudio)
{
    return m_stream && m_stream->recordingStart(folder, fileName, withAudio);
}

bool DcRecvRecordingStream::recordingStop()
{
    return m_stream && m_stream->recordingStop();
}

bool DcRecvRecordingStream::recordingInterrupted() const
{
    return m_stream && m_stream->recordingInterrupted();
}

int DcRecvRecordingStream::recordingWriteError() const
{
    return m_stream ? m_stream->recordingWriteError() : 0;
}

long long DcRecvRecordingStream::recordingSkippedPictures() const
{
    return m_stream ? m_stream->recordingSkippedPictures() : 0;
}

/*
 * Passes the stream interface on to one VxRecvEngine, which does the capturing and recording. The
 * constructor makes the engine and the object owns it, so these members use it without a null
 * check; the zoom state it returns is tested each time. Capture results, counters and error codes
 * come back unchanged. The long last part consists of members that touch neither the engine nor
 * their arguments.
 */
#include "DC_Recv.h"

#include "VxRecvEngine.h"
#include "VxZoomState.h"

DC_Recv::DC_Recv(DC_CaptureFormats formats)
    : engine_(std::make_unique<VxRecvEngine>(formats))
{ }

// Defined here because unique_ptr needs the complete VxRecvEngine to delete it, and the header
// only declares that class.
DC_Recv::~DC_Recv() = default;

bool DC_Recv::initialize(bool *hasAudio)
{
    return engine_->initialize(hasAudio);
}

DC_Error_Type DC_Recv::captureVideo(DC_Video_Frame *frame, unsigned timeoutMs)
{
    return engine_->captureVideo(frame, timeoutMs);
}

DC_Error_Type DC_Recv::captureNewestVideo(DC_Video_Frame *frame, unsigned timeoutMs)
{
    return engine_->captureNewestVideo(frame, timeoutMs);
}

void DC_Recv::setVideoArrivalListener(std::function<void()> listener)
{
    engine_->setVideoArrivalListener(std::move(listener));
}

int64_t DC_Recv::videoPicturesPassedOver() const
{
    return engine_->videoPicturesPassedOver();
}

DC_Error_Type DC_Recv::captureAudio(DC_Audio_Frame *frame, unsigned timeoutMs)
{
    return engine_->captureAudio(frame, timeoutMs);
}

DC_Error_Type DC_Recv::captureJPEG(DC_JPEG_Frame *frame, unsigned timeoutMs)
{
    return engine_->captureJPEG(frame, timeoutMs);
}

// The frame pointer is ignored: the engine is not told which record is meant and goes by its own
// state, so passing null makes no difference. The same holds for freeAudio and freeJPEG.
void DC_Recv::freeVideo(DC_Video_Frame *)
{
    engine_->freeVideo();
}

void DC_Recv::freeAudio(DC_Audio_Frame *)
{
    engine_->freeAudio();
}

void DC_Recv::freeJPEG(DC_JPEG_Frame *)
{
    engine_->freeJPEG();
}

bool DC_Recv::recordingStart(const char *folder, const char *fileName, bool withAudio)
{
    return engine_->startRecording(folder, fileName, withAudio);
}

bool DC_Recv::recordingStop()
{
    return engine_->stopRecording();
}

int64_t DC_Recv::recordingSkippedPictures() const
{
    return engine_->recordingStatistics().videoFramesDropped;
}

int64_t DC_Recv::lastVideoReadTimeNs() const
{
    return engine_->lastVideoReadTimeNs();
}

bool DC_Recv::recordingInterrupted() const
{
    return engine_->recordingInterrupted();
}

int DC_Recv::recordingWriteError() const
{
    return engine_->recordingWriteError();
}

void DC_Recv::setIsEnableDigitalZoom(bool enable)
{
    digitalZoomEnabled_ = enable;
    engine_->setDigitalZoomEnabled(enable);
}

// Shared path of the zoom and move commands. Without a zoom state the command is dropped, not kept
// for later, and the caller gets no sign of it.
void DC_Recv::setZoomCommand(int command)
{
    if (VxZoomState *zoom = engine_->zoomState())
        zoom->setCommand(command);
}

void DC_Recv::setDigitalZoomIn()
{
    setZoomCommand(VxZoomState::ZoomIn);
}

void DC_Recv::setDigitalZoomOut()
{
    setZoomCommand(VxZoomState::ZoomOut);
}

void DC_Recv::setDigitalZoomStop()
{
    setZoomCommand(VxZoomState::Stop);
}

void DC_Recv::setDigitalZoomMoveLeft()
{
    setZoomCommand(VxZoomState::MoveLeft);
}

void DC_Recv::setDigitalZoomMoveRight()
{
    setZoomCommand(VxZoomState::MoveRight);
}

void DC_Recv::setDigitalZoomMoveUp()
{
    setZoomCommand(VxZoomState::MoveUp);
}

void DC_Recv::setDigitalZoomMoveDown()
{
    setZoomCommand(VxZoomState::MoveDown);
}

// Home is a call of its own, not a command value, so it bypasses setZoomCommand and needs its own
// null test.
void DC_Recv::setDigitalZoomHome()
{
    if (VxZoomState *zoom = engine_->zoomState())
        zoom->home();
}

// Members the interface keeps for callers of the wider camera family; these cameras have no
// such setting, so they do nothing and answer 0.

int DC_Recv::getAnytimeAutoFocus(int *)
{
    // The caller's variable keeps its old value. 0 equals DC_CONTROL_OK, so the result does not
    // show that nothing was read.
    return 0;
}

int DC_Recv::getAutoFocusMode(int *)
{
    return 0;
}

int DC_Recv::getAutoTune(int *)
{
    return 0;
}

int DC_Recv::getAutoWhitebalance(int *)
{
    return 0;
}

int DC_Recv::getFactoryReset(int *)
{
    return 0;
}

int DC_Recv::getFreeze(int *)
{
    return 0;
}

int DC_Recv::getMode(int *)
{
    return 0;
}

int DC_Recv::getPowerFrequency(int *)
{
    return 0;
}

int DC_Recv::getSource(int *)
{
    return 0;
}

int DC_Recv::getWhiteBalance(int *)
{
    return 0;
}

// The record stays as the caller made it, min and max included; one left uninitialised is still so
// afterwards.
int DC_Recv::getBacklightRange(DC_ControlRange *)
{
    return 0;
}

int DC_Recv::getContrastRange(DC_ControlRange *)
{
    return 0;
}

int DC_Recv::getExposureRange(DC_ControlRange *)
{
    return 0;
}

int DC_Recv::getGammaRange(DC_ControlRange *)
{
    return 0;
}

int DC_Recv::getHueRange(DC_ControlRange *)
{
    return 0;
}

int DC_Recv::getSaturationRange(DC_ControlRange *)
{
    return 0;
}

int DC_Recv::getSharpnessRange(DC_ControlRange *)
{
    return 0;
}

int DC_Recv::getWhiteBalanceRange(DC_ControlRange *)
{
    return 0;
}

// Chosen by argument type: a DC_FWVersion pointer lands here, while a char buffer with a length
// pointer selects the overload that delivers the version text.
int DC_Recv::getFWVersion(DC_FWVersion *)
{
    return 0;
}

// The setters from here on accept any number without a range check and store nothing, so a later
// getter cannot give it back.
int DC_Recv::setAnytimeAutoFocus(int)
{
    return 0;
}

int DC_Recv::setBacklightValue(int)
{
    return 0;
}

int DC_Recv::setContrastValue(int)
{
    return 0;
}

int DC_Recv::setExposureValue(int)
{
    return 0;
}

int DC_Recv::setFreeze(int)
{
    return 0;
}

int DC_Recv::setGammaValue(int)
{
    return 0;
}

int DC_Recv::setHueValue(int)
{
    return 0;
}

int DC_Recv::setMode(int)
{
    return 0;
}

int DC_Recv::setPowerFrequency(int)
{
    return 0;
}

int DC_Recv::setSaturationValue(int)
{
    return 0;
}

int DC_Recv::setSharpnessValue(int)
{
    return 0;
}

int DC_Recv::setSource(int)
{
    return 0;
}

int DC_Recv::setWhiteBalanceValue(int)
{
    return 0;
}

#pragma once

#include "DC_ControlTypes.h"
#include "DC_Export.h"
#include "DC_Types.h"

#include <functional>
#include <memory>

class VxRecvEngine;

// One camera's stream: built from a capture record (a local capture device or a network
// camera), opened by initialize(), polled with captureVideo / captureAudio / captureJPEG and
// a time-out in milliseconds; every frame handed out belongs to the library and is given back
// with freeVideo / freeAudio / freeJPEG before the next one of its kind is taken.
//
// The capture calls answer DC_Success, DC_Timeout (nothing within the time-out) or
// DC_NotRunning (not initialised, the open failed, or the stream ended or was lost: a
// camera that stays silent for a few seconds counts as lost). All members are called from one
// thread at a time; destruction stops the stream (and finishes a running recording).
class DC_EXPORT DC_Recv
{
public:
    explicit DC_Recv(DC_CaptureFormats formats);
    ~DC_Recv();
    // One engine per object: two objects sharing one would both free it.
    DC_Recv(const DC_Recv &) = delete;
    DC_Recv &operator=(const DC_Recv &) = delete;

    // Prepares and opens the source; *hasAudio tells whether it has a sound stream. A second
    // call on a running stream returns true at once without reopening.
    bool initialize(bool *hasAudio);

    DC_Error_Type captureVideo(DC_Video_Frame *frame, unsigned timeoutMs);
    // Like captureVideo, but hands out the newest decoded picture and releases the older ones
    // still waiting: the live view shows what is under the camera now, however far behind the
    // screen fell. A recording is fed separately and still gets every picture.
    DC_Error_Type captureNewestVideo(DC_Video_Frame *frame, unsigned timeoutMs);
    // Called on the library's decode thread each time a picture that captureVideo or
    // captureNewestVideo can hand out lands, so a consumer takes it without waiting inside a
    // capture call or asking again and again. The listener must return at once and must not
    // call into this object. Replacing or clearing it (null) waits for a call in progress to
    // end; the old listener is never called afterwards.
    void setVideoArrivalListener(std::function<void()> listener);
    // Pictures captureNewestVideo released unseen.
    int64_t videoPicturesPassedOver() const;
    DC_Error_Type captureAudio(DC_Audio_Frame *frame, unsigned timeoutMs);
    // The JPEG of the next picture decoded after the call; a time-out of 0 answers DC_Timeout
    // without asking for one.
    DC_Error_Type captureJPEG(DC_JPEG_Frame *frame, unsigned timeoutMs);
    void freeVideo(DC_Video_Frame *frame);
    void freeAudio(DC_Audio_Frame *frame);
    void freeJPEG(DC_JPEG_Frame *frame);

    // Recording of the running stream into folder + "/" + fileName, an MP4 (the name's
    // extension chooses the container). A network camera's stream is copied as it comes, from
    // its next key frame on; a local camera's pictures are encoded as H.264, with its sound as
    // AAC only when withAudio is true. The file is written in fragments of at most about a
    // second, so that a recording cut off by a crash or a kill still plays up to its last
    // second. Returns once the encoders are open, and the recording holds the pictures from
    // then on. False when the stream does not run, a recording runs already, the file cannot
    // be made (an existing file is never overwritten) or the encoders cannot be opened.
    bool recordingStart(const char *folder, const char *fileName, bool withAudio);
    // Finishes the file (what was queued is written) and ends the recording; true, also
    // without a recording. Destroying the object while recording finishes the file as well.
    // A recording that never received a picture leaves no file behind.
    bool recordingStop();
    // True when the current or last recording ended before recordingStop: the camera was lost
    // (the capture calls answer DC_NotRunning) or the file could not be written any further
    // (a full disk). The recording has then stopped by itself; its file is closed and kept,
    // and plays up to that moment. The program keeps the file and tells the user that the
    // recording was cut short, then calls recordingStop as usual. Cleared by recordingStart.
    bool recordingInterrupted() const;
    // Why the file of such a recording could not be written: the negative error code of the
    // failed write, AVERROR(errno) (AVERROR(ENOSPC) for a full disk); 0 when no write failed
    // (the camera was lost, or the recording runs or was stopped). Cleared by recordingStart.
    int recordingWriteError() const;
    // Pictures of the current or last recording of a local camera that were skipped because
    // the computer could not encode them as fast as the camera sent them. The file keeps the
    // camera's time (a skipped picture leaves a gap), so it plays at real speed. Cleared by
    // recordingStart.
    int64_t recordingSkippedPictures() const;

    // When the packet of the picture last handed out by captureVideo was read from the camera,
    // on the monotonic clock (std::chrono::steady_clock, in ns); 0 before the first picture.
    // For measuring the delay from camera to screen.
    int64_t lastVideoReadTimeNs() const;

    // Digital zoom of the live picture. Switching it off while the stream runs returns to
    // factor 1.00; a command stays in force until another replaces it.
    void setIsEnableDigitalZoom(bool enable);
    void setDigitalZoomIn();
    void setDigitalZoomOut();
    void setDigitalZoomStop();
    void setDigitalZoomMoveLeft();
    void setDigitalZoomMoveRight();
    void setDigitalZoomMoveUp();
    void setDigitalZoomMoveDown();
    void setDigitalZoomHome();

    // Controls no camera of this system offers: they do nothing and return 0.
    int getAnytimeAutoFocus(int *value);
    int getAutoFocusMode(int *value);
    int getAutoTune(int *value);
    int getAutoWhitebalance(int *value);
    int getFactoryReset(int *value);
    int getFreeze(int *value);
    int getMode(int *value);
    int getPowerFrequency(int *value);
    int getSource(int *value);
    int getWhiteBalance(int *value);
    int getBacklightRange(DC_ControlRange *range);
    int getContrastRange(DC_ControlRange *range);
    int getExposureRange(DC_ControlRange *range);
    int getGammaRange(DC_ControlRange *range);
    int getHueRange(DC_ControlRange *range);
    int getSaturationRange(DC_ControlRange *range);
    int getSharpnessRange(DC_ControlRange *range);
    int getWhiteBalanceRange(DC_ControlRange *range);
    int getFWVersion(DC_FWVersion *version);
    int setAnytimeAutoFocus(int value);
    int setBacklightValue(int value);
    int setContrastValue(int value);
    int setExposureValue(int value);
    int setFreeze(int value);
    int setGammaValue(int value);
    int setHueValue(int value);
    int setMode(int value);
    int setPowerFrequency(int value);
    int setSaturationValue(int value);
    int setSharpnessValue(int value);
    int setSource(int value);
    int setWhiteBalanceValue(int value);

    // ---- BEGIN camera controls (implemented in DC_RecvControl.cpp) ----
    // Each acts on the library's current control object, the one of the most recently opened
    // camera, whatever DC_Recv it is called on; the GUI thread and the keypad poller both call
    // them. Without a current object they return -252 (setPanHome, setFocusStop, setFocusFar
    // and setFocusNear: -1). Results: 0 done, -1 the camera refused or is not reachable, -248
    // a direct command or standard control failed, -255 no such control or value out of range.
    int getLamp(int *value);
    int getPhotoText(int *value);
    int getRotate(int *value);
    int getFocusValue(int *value);
    int getImageMode(int *value);
    int getAutoExposure(int *value);
    int getPanMode(int *value);
    int getFreezeKeypad(int *value);
    int getCaptureKeypad(int *value);
    int getZoom(int *value);
    int getBrightness(int *value);
    int getPanValue(int *value);
    int getTiltValue(int *value);
    int getBrightnessRange(DC_ControlRange *range);
    int getFocusRange(DC_ControlRange *range);
    int getZoomRange(DC_ControlRange *range);
    // The firmware version text (at most 20 characters and the NUL; text holds at least 21
    // bytes); *length = text length + 1.
    int getFWVersion(char *text, int *length);
    // Setters taking a row of the model's command table.
    int setLamp(int row);
    int setImageMode(int row);
    int setAutoExposure(int row);
    int setZoomStop(int row);
    int setPanMode(int row);
    int setPanStop(int row);
    int setPhotoText(int mode);
    int setRotate(int setting);
    int setAutoFocusMode(int mode);
    int setWhiteBalanceMode(int mode);
    int setZoom(int value);
    int setBrightnessValue(int value);
    int setFocusValue(int value);
    // Degrees, clamped to -180..180.
    int setPanValue(int value);
    int setTiltValue(int value);
    int setAutoTuneTrigger();
    int setAutoFocusTrigger();
    int setAutoWhitebalanceTrigger();
    int setFactoryResetTrigger();
    int setZoomIn();
    int setZoomOut();
    int setPanUp();
    int setPanDown();
    int setPanLeft();
    int setPanRight();
    int setAddOneBrightness();
    int setSubtractOneBrightness();
    int setPowerOff();
    // value: in the caller's current position, out the new one.
    int setAddOneStepFocus(int *value);
    int setSubtractOneStepFocus(int *value);
    // Acknowledge a key press (the argument is not used).
    int setFreezeKeypad(int value);
    int setCaptureKeypad(int value);
    // 0 done, 255 failed, -1 without a current control object.
    int setFocusStop();
    int setFocusFar();
    int setFocusNear();
    // Sends the camera's view home unless the picture is rotated (rotation 4 or 5): 0 done
    // or not needed, 255 failed, -1 without a current control object.
    int setPanHome();
    // ---- END camera controls ----

private:
    void setZoomCommand(int command);

    bool digitalZoomEnabled_ = false;
    std::unique_ptr<VxRecvEngine> engine_;
};

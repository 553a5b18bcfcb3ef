/*
 * Declares the abstract set of camera operations that callers use without knowing how a model is
 * driven. initialize comes first, because it ties the object to an input and to the model number
 * that later calls depend on. Getters hand their result out through a pointer and return a status,
 * so the status has to be checked before the value is used. Setters return a status as well,
 * except setPanHome, which answers with a bool.
 */
#pragma once

#include "DC_ControlTypes.h"
#include "DC_Export.h"

struct AVFormatContext;

// The camera-control interface that the library's USB control channel implements. Results
// are the codes of DC_ControlResult. The operations taking a row take a row of the model's
// command table; the unnamed-looking ones in between (getSource, getMode, ...) are reserved
// slots that answer -255 and do nothing.
class DC_EXPORT VxIDShow_Control
{
public:
    VxIDShow_Control() = default;
    VxIDShow_Control(const VxIDShow_Control &) = default;
    VxIDShow_Control &operator=(const VxIDShow_Control &) = default;
    // Defined in the .cpp file, so the class has a non-inline virtual function there and deletion
    // through a base pointer reaches the implementation's destructor.
    virtual ~VxIDShow_Control();

    // A non-zero result does not have to mean that the object is unusable: VxIUSBControl keeps a
    // channel that offers just part of the controls.
    virtual int initialize(AVFormatContext *input, int model) = 0;
    virtual int readRow(int row, int *value) = 0;
    // VxIUSBControl sends the low 16 bits of value, and takes 65535 as a request for the row's own
    // default.
    virtual int writeRow(int row, int value) = 0;
    virtual int getSource(int *value) = 0;
    virtual int setSource(int value) = 0;
    virtual int getLamp(int row, int *value) = 0;
    virtual int getPhotoText(int row, int *value) = 0;
    virtual int getRotate(int row, int *value) = 0;
    virtual int getAutoExposure(int row, int *value) = 0;
    virtual int getAutoFocusMode(int *value) = 0;
    virtual int getAutoWhitebalance(int *value) = 0;
    virtual int getAnytimeAutoFocus(int *value) = 0;
    virtual int getAutoTune(int *value) = 0;
    virtual int getFocusValue(int row, int *value) = 0;
    virtual int getFactoryReset(int *value) = 0;
    virtual int getImageMode(int row, int *value) = 0;
    virtual int getMode(int *value) = 0;
    virtual int getZoom(int *value) = 0;
    virtual int getFreeze(int *value) = 0;
    virtual int getPowerFrequency(int *value) = 0;
    virtual int getBrightness(int *value) = 0;
    virtual int getPanMode(int row, int *value) = 0;
    virtual int getWhiteBalance(int *value) = 0;
    // VxIUSBControl ignores row here and asks the camera on model 15 alone; other models answer
    // success and leave *value as it was, so set it beforehand.
    virtual int getFreezeKeypad(int row, int *value) = 0;
    virtual int getCaptureKeypad(int row, int *value) = 0;
    virtual int getRegister(int selector, int command, int value, int *answer, int length) = 0;
    virtual int setAutoTuneTrigger() = 0;
    virtual int setLamp(int row) = 0;
    // Takes a mode counted from 0, not a row.
    virtual int setPhotoText(int mode) = 0;
    virtual int setRotate(int setting) = 0;
    virtual int setAutoExposure(int row) = 0;
    virtual int setAutoFocusMode(int mode) = 0;
    virtual int setWhiteBalanceMode(int mode) = 0;
    virtual int setAutoFocusTrigger() = 0;
    virtual int setAutoWhitebalanceTrigger() = 0;
    virtual int setFactoryResetTrigger() = 0;
    virtual int setAnytimeAutoFocus(int value) = 0;
    virtual int setMode(int value) = 0;
    virtual int setImageMode(int row) = 0;
    virtual int setZoom(int value) = 0;
    virtual int setZoomStop(int row) = 0;
    virtual int setZoomIn() = 0;
    virtual int setZoomOut() = 0;
    virtual int setFreeze(int value) = 0;
    virtual int setPowerFrequency(int value) = 0;
    virtual int setPanMode(int row) = 0;
    virtual int setPanStop(int row) = 0;
    virtual int setPanUp() = 0;
    virtual int setPanDown() = 0;
    virtual int setPanLeft() = 0;
    virtual int setPanRight() = 0;
    // True means that the command was not refused with a negative code, not that the movement has
    // finished.
    virtual bool setPanHome() = 0;
    virtual int setPanValue(int value) = 0;
    virtual int setTiltValue(int value) = 0;
    virtual int setFocusStop() = 0;
    virtual int setFocusFar() = 0;
    virtual int setFocusNear() = 0;
    // value is optional, and for some models it is both the starting position and the place where
    // the new position is returned.
    virtual int setAddOneStepFocus(int *value) = 0;
    virtual int setSubtractOneStepFocus(int *value) = 0;
    virtual int setFWVersion(DC_FWVersion *version) = 0;
    virtual int setFreezeKeypad(int value) = 0;
    virtual int setCaptureKeypad(int value) = 0;
    virtual int setPowerOn() = 0;
    virtual int setPowerOff() = 0;
    virtual int setStandby() = 0;
    virtual int getBrightnessRange(DC_ControlRange *range) = 0;
    // Call this before the focus setters: VxIUSBControl checks and clamps positions against the
    // limits that this call stores.
    virtual int getFocusRange(DC_ControlRange *range) = 0;
    virtual int getZoomRange(DC_ControlRange *range) = 0;
    virtual int getWhiteBalanceRange(DC_ControlRange *range) = 0;
    virtual int getBacklightRange(DC_ControlRange *range) = 0;
    virtual int getContrastRange(DC_ControlRange *range) = 0;
    virtual int getExposureRange(DC_ControlRange *range) = 0;
    virtual int getGammaRange(DC_ControlRange *range) = 0;
    virtual int getHueRange(DC_ControlRange *range) = 0;
    virtual int getSaturationRange(DC_ControlRange *range) = 0;
    virtual int getSharpnessRange(DC_ControlRange *range) = 0;
    virtual int getPanValue(int *value) = 0;
    virtual int getTiltValue(int *value) = 0;
    virtual int setBrightnessValue(int value) = 0;
    virtual int setAddOneBrightness() = 0;
    virtual int setSubtractOneBrightness() = 0;
    virtual int setFocusValue(int value) = 0;
    virtual int setWhiteBalanceValue(int value) = 0;
    virtual int setBacklightValue(int value) = 0;
    virtual int setContrastValue(int value) = 0;
    virtual int setExposureValue(int value) = 0;
    virtual int setGammaValue(int value) = 0;
    virtual int setHueValue(int value) = 0;
    virtual int setSaturationValue(int value) = 0;
    virtual int setSharpnessValue(int value) = 0;
};

/*
 * Declares an abstract camera interface whose operations are pure virtual and report success as a
 * bool. Except for getSettings, the getters hand their result back through a pointer to the
 * caller's storage, while setters take their input by value and triggers take none. The class
 * holds no data; implementations supply the transport. Because it is exported, the order of its
 * virtual functions fixes the vtable layout that already built callers rely on, so adding,
 * removing or moving one requires rebuilding them.
 */
#pragma once

#include "DC_ControlTypes.h"
#include "DC_Export.h"

#include <map>
#include <string>

// The older camera-control interface of the library (true for success). The library itself
// never uses it; VxICameraControl implements most of it.
class DC_EXPORT VxIDShowControl
{
public:
    VxIDShowControl() = default;
    // VxICameraControl's own copy operations are defaulted and rely on these.
    VxIDShowControl(const VxIDShowControl &) = default;
    VxIDShowControl &operator=(const VxIDShowControl &) = default;
    // Virtual so that an object deleted through a VxIDShowControl pointer runs the destructor of
    // its real class.
    virtual ~VxIDShowControl();

    virtual bool initialize() = 0;
    // filter: the capture device (its /dev/videoN).
    virtual bool getSettings(const std::string &name, const char *filter) = 0;
    virtual bool setSettings(std::map<std::string, std::string> settings) = 0;
    virtual bool getSource(int *value) = 0;
    virtual bool setSource(int value) = 0;
    virtual bool getLamp(int *value) = 0;
    virtual bool getPhotoText(int *value) = 0;
    virtual bool getRotate(int *value) = 0;
    virtual bool getAutoExposure(int *value) = 0;
    // VxICameraControl replaces only the low 16 bits of *value here and in getAutoWhitebalance, so
    // callers have to initialise it first.
    virtual bool getAutoFocusMode(int *value) = 0;
    virtual bool getAutoWhitebalance(int *value) = 0;
    virtual bool getAnytimeAutoFocus(int *value) = 0;
    virtual bool getAutoTune(int *value) = 0;
    virtual bool getFocusValue(int *value) = 0;
    virtual bool getFactoryReset(int *value) = 0;
    virtual bool getImageMode(int *value) = 0;
    virtual bool getMode(int *value) = 0;
    virtual bool getZoom(int *value) = 0;
    virtual bool getFreeze(int *value) = 0;
    virtual bool getPowerFrequency(int *value) = 0;
    virtual bool getBrightness(int *value) = 0;
    virtual bool getPanMode(int *value) = 0;
    virtual bool getWhiteBalance(int *value) = 0;
    virtual bool setFWVersion(DC_FWVersion version) = 0;
    virtual bool setAutoTuneTrigger() = 0;
    virtual bool setLamp(int value) = 0;
    virtual bool setPhotoText(int mode) = 0;
    virtual bool setRotate(int rotation) = 0;
    virtual bool setAutoExposure(int value) = 0;
    virtual bool setAutoFocusMode(int value) = 0;
    // VxICameraControl overrides neither this nor setFocusStop, so it stays abstract, and only a
    // further derived class that defines both can be instantiated.
    virtual bool setWhiteBalanceMode(int value) = 0;
    virtual bool setAutoFocusTrigger() = 0;
    virtual bool setAutoWhitebalanceTrigger() = 0;
    virtual bool setFactoryResetTrigger() = 0;
    virtual bool setAnytimeAutoFocus(int value) = 0;
    virtual bool setMode(int value) = 0;
    virtual bool setImageMode(int mode) = 0;
    virtual bool setZoom(int value) = 0;
    virtual bool setZoomStop() = 0;
    virtual bool setZoomIn() = 0;
    virtual bool setZoomOut() = 0;
    virtual bool setFreeze(int freeze) = 0;
    virtual bool setPowerFrequency(int value) = 0;
    virtual bool setPanMode(int mode) = 0;
    virtual bool setPanStop() = 0;
    virtual bool setPanUp() = 0;
    virtual bool setPanDown() = 0;
    virtual bool setPanLeft() = 0;
    virtual bool setPanRight() = 0;
    virtual bool setPanHome() = 0;
    virtual bool setFocusStop() = 0;
    virtual bool setFocusFar() = 0;
    virtual bool setFocusNear() = 0;
    virtual bool setAddOneStepFocus() = 0;
    virtual bool setSubtractOneStepFocus() = 0;
    virtual bool getFWVersion(DC_FWVersion *version) = 0;
    // In VxICameraControl this call blocks for a pause between two reads, so it does not suit a
    // thread that must stay responsive.
    virtual bool getBrightnessRange(DC_ControlRange *range) = 0;
    virtual bool getFocusRange(DC_ControlRange *range) = 0;
    virtual bool getZoomRange(DC_ControlRange *range) = 0;
    virtual bool getContrastRange(DC_ControlRange *range) = 0;
    virtual bool getWhiteBalanceRange(DC_ControlRange *range) = 0;
    virtual bool getBacklightRange(DC_ControlRange *range) = 0;
    virtual bool getExposureRange(DC_ControlRange *range) = 0;
    // VxICameraControl answers this and the next three with true without filling range.
    virtual bool getGammaRange(DC_ControlRange *range) = 0;
    virtual bool getHueRange(DC_ControlRange *range) = 0;
    virtual bool getSaturationRange(DC_ControlRange *range) = 0;
    virtual bool getSharpnessRange(DC_ControlRange *range) = 0;
    virtual bool setBrightnessValue(int value) = 0;
    virtual bool setFocusValue(int value) = 0;
    virtual bool setBacklightValue(int value) = 0;
    virtual bool setWhiteBalanceValue(int value) = 0;
    virtual bool setContrastValue(int value) = 0;
    virtual bool setExposureValue(int value) = 0;
    // From here on VxICameraControl returns true without sending anything.
    virtual bool setGammaValue(int value) = 0;
    virtual bool setHueValue(int value) = 0;
    virtual bool setSaturationValue(int value) = 0;
    virtual bool setSharpnessValue(int value) = 0;
};

#pragma once

#include "VxIDShowControl.h"
#include "platform/IV4l2Controls.h"

#include <cstdint>
#include <functional>
#include <memory>

class VxControlChannel;

// An implementation of the older control interface that sends fixed extension-unit commands
// on selector 13, without per-model tables, over the library's current control channel
// (VxControlRegistry). Part of the exported interface only: the library never constructs
// it. setWhiteBalanceMode and setFocusStop stay for a derived class to define.
class DC_EXPORT VxICameraControl : public VxIDShowControl
{
public:
    using ChannelOpener
        = std::function<std::shared_ptr<VxControlChannel>(const std::string &devicePath)>;
    using Sleeper = std::function<void(int milliseconds)>;

    // opener opens the channel of a capture device in getSettings, sleep serves the pause
    // of getBrightnessRange; empty ones use the Linux transports and a real sleep.
    explicit VxICameraControl(ChannelOpener opener = {}, Sleeper sleep = {});
    VxICameraControl(const VxICameraControl &other);
    VxICameraControl &operator=(const VxICameraControl &other);
    ~VxICameraControl() override;

    bool initialize() override;
    bool getSettings(const std::string &name, const char *filter) override;
    bool setSettings(std::map<std::string, std::string> settings) override;
    bool getSource(int *value) override;
    bool setSource(int value) override;
    bool getLamp(int *value) override;
    bool getPhotoText(int *value) override;
    bool getRotate(int *value) override;
    bool getAutoExposure(int *value) override;
    bool getAutoFocusMode(int *value) override;
    bool getAutoWhitebalance(int *value) override;
    bool getAnytimeAutoFocus(int *value) override;
    bool getAutoTune(int *value) override;
    bool getFocusValue(int *value) override;
    bool getFactoryReset(int *value) override;
    bool getImageMode(int *value) override;
    bool getMode(int *value) override;
    bool getZoom(int *value) override;
    bool getFreeze(int *value) override;
    bool getPowerFrequency(int *value) override;
    bool getBrightness(int *value) override;
    bool getPanMode(int *value) override;
    bool getWhiteBalance(int *value) override;
    bool setFWVersion(DC_FWVersion version) override;
    bool setAutoTuneTrigger() override;
    bool setLamp(int value) override;
    bool setPhotoText(int mode) override;
    bool setRotate(int rotation) override;
    bool setAutoExposure(int value) override;
    bool setAutoFocusMode(int value) override;
    bool setAutoFocusTrigger() override;
    bool setAutoWhitebalanceTrigger() override;
    bool setFactoryResetTrigger() override;
    bool setAnytimeAutoFocus(int value) override;
    bool setMode(int value) override;
    bool setImageMode(int mode) override;
    bool setZoom(int value) override;
    bool setZoomStop() override;
    bool setZoomIn() override;
    bool setZoomOut() override;
    bool setFreeze(int freeze) override;
    bool setPowerFrequency(int value) override;
    bool setPanMode(int mode) override;
    bool setPanStop() override;
    bool setPanUp() override;
    bool setPanDown() override;
    bool setPanLeft() override;
    bool setPanRight() override;
    bool setPanHome() override;
    bool setFocusFar() override;
    bool setFocusNear() override;
    bool setAddOneStepFocus() override;
    bool setSubtractOneStepFocus() override;
    bool getFWVersion(DC_FWVersion *version) override;
    bool getBrightnessRange(DC_ControlRange *range) override;
    bool getFocusRange(DC_ControlRange *range) override;
    bool getZoomRange(DC_ControlRange *range) override;
    bool getContrastRange(DC_ControlRange *range) override;
    bool getWhiteBalanceRange(DC_ControlRange *range) override;
    bool getBacklightRange(DC_ControlRange *range) override;
    bool getExposureRange(DC_ControlRange *range) override;
    bool getGammaRange(DC_ControlRange *range) override;
    bool getHueRange(DC_ControlRange *range) override;
    bool getSaturationRange(DC_ControlRange *range) override;
    bool getSharpnessRange(DC_ControlRange *range) override;
    bool setBrightnessValue(int value) override;
    bool setFocusValue(int value) override;
    bool setBacklightValue(int value) override;
    bool setWhiteBalanceValue(int value) override;
    bool setContrastValue(int value) override;
    bool setExposureValue(int value) override;
    bool setGammaValue(int value) override;
    bool setHueValue(int value) override;
    bool setSaturationValue(int value) override;
    bool setSharpnessValue(int value) override;

protected:
    // Requests on the current channel; true when the primitive's result is not negative.
    bool write(uint16_t command, uint16_t value);
    bool read(uint16_t command, int *value);
    // Reads into the low 16 bits only; the caller's upper 16 bits stay.
    bool readLow16(uint16_t command, int *value);
    // False (nothing may be sent) when the rotation reads as 4 or more: the picture is
    // turned and the camera's pan directions no longer match.
    bool rotationAllowsPan();
    bool propertyRange(kx::platform::CameraProperty property, DC_ControlRange *range);

private:
    ChannelOpener opener_;
    Sleeper sleep_;
    int reserved_[4] = { 0, 0, 0, 0 };
};

#pragma once

#include "VxIDShow_Control.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class VxControlChannel;
class VxUSBCommandTable;

// The USB control channel of one opened camera: lamp, exposure, focus, zoom, pan, rotation,
// image mode, keys and power, sent as vendor commands to the camera's extension unit (through
// the model's command table, or directly for some operations and models) or as standard
// camera controls.
//
// The stream engine creates one per opened input with openForStream(), which makes it the
// library's current control object; DC_Recv's control members and DC_MSDC_Control act on
// the current object (VxControlRegistry). The engine keeps its reference and calls
// releaseDevices() at teardown; the object then stays current and its requests fail.
class VxIUSBControl : public VxIDShow_Control
{
public:
    // Opens the control channel of a /dev/videoN; the default uses the Linux transports.
    using ChannelOpener
        = std::function<std::shared_ptr<VxControlChannel>(const std::string &devicePath)>;

    // The engine's open step: creates a control object, makes it the current one and
    // initialises it with the opened input and the camera's model number. A failed
    // initialise only writes "vxiDShowControl initialize fail!!!.\n" to the debug log; the
    // object stays current and its operations report their errors.
    static std::shared_ptr<VxIUSBControl> openForStream(AVFormatContext *input, int model);
    // The stream engine's camera-control hook (VxRecvEngine::CameraControlHook): openForStream,
    // answering the teardown step that releases the object's devices.
    static std::function<void()> streamControlHook(AVFormatContext *input, int model);

    // The /dev/videoN behind an opened input, or an empty text when the input is not a
    // V4L2 device (a network stream, a virtual camera).
    static std::string videoDeviceOf(const AVFormatContext *input);

    explicit VxIUSBControl(ChannelOpener opener = {});
    ~VxIUSBControl() override;

    // Closes the camera's control transports (the engine's teardown).
    void releaseDevices();

    int model() const { return model_.load(); }

    // The camera's firmware version as text (at most 20 characters and the NUL) into text;
    // *length = text length + 1. 0 when the text was read; a failure code otherwise.
    int readFirmwareVersion(char *text, int *length);

    int initialize(AVFormatContext *input, int model) override;
    int readRow(int row, int *value) override;
    int writeRow(int row, int value) override;
    int getSource(int *value) override;
    int setSource(int value) override;
    int getLamp(int row, int *value) override;
    int getPhotoText(int row, int *value) override;
    int getRotate(int row, int *value) override;
    int getAutoExposure(int row, int *value) override;
    int getAutoFocusMode(int *value) override;
    int getAutoWhitebalance(int *value) override;
    int getAnytimeAutoFocus(int *value) override;
    int getAutoTune(int *value) override;
    int getFocusValue(int row, int *value) override;
    int getFactoryReset(int *value) override;
    int getImageMode(int row, int *value) override;
    int getMode(int *value) override;
    int getZoom(int *value) override;
    int getFreeze(int *value) override;
    int getPowerFrequency(int *value) override;
    int getBrightness(int *value) override;
    int getPanMode(int row, int *value) override;
    int getWhiteBalance(int *value) override;
    int getFreezeKeypad(int row, int *value) override;
    int getCaptureKeypad(int row, int *value) override;
    int getRegister(int selector, int command, int value, int *answer, int length) override;
    int setAutoTuneTrigger() override;
    int setLamp(int row) override;
    int setPhotoText(int mode) override;
    int setRotate(int setting) override;
    int setAutoExposure(int row) override;
    int setAutoFocusMode(int mode) override;
    int setWhiteBalanceMode(int mode) override;
    int setAutoFocusTrigger() override;
    int setAutoWhitebalanceTrigger() override;
    int setFactoryResetTrigger() override;
    int setAnytimeAutoFocus(int value) override;
    int setMode(int value) override;
    int setImageMode(int row) override;
    int setZoom(int value) override;
    int setZoomStop(int row) override;
    int setZoomIn() override;
    int setZoomOut() override;
    int setFreeze(int value) override;
    int setPowerFrequency(int value) override;
    int setPanMode(int row) override;
    int setPanStop(int row) override;
    int setPanUp() override;
    int setPanDown() override;
    int setPanLeft() override;
    int setPanRight() override;
    bool setPanHome() override;
    int setPanValue(int value) override;
    int setTiltValue(int value) override;
    int setFocusStop() override;
    int setFocusFar() override;
    int setFocusNear() override;
    int setAddOneStepFocus(int *value) override;
    int setSubtractOneStepFocus(int *value) override;
    int setFWVersion(DC_FWVersion *version) override;
    int setFreezeKeypad(int value) override;
    int setCaptureKeypad(int value) override;
    int setPowerOn() override;
    int setPowerOff() override;
    int setStandby() override;
    int getBrightnessRange(DC_ControlRange *range) override;
    int getFocusRange(DC_ControlRange *range) override;
    int getZoomRange(DC_ControlRange *range) override;
    int getWhiteBalanceRange(DC_ControlRange *range) override;
    int getBacklightRange(DC_ControlRange *range) override;
    int getContrastRange(DC_ControlRange *range) override;
    int getExposureRange(DC_ControlRange *range) override;
    int getGammaRange(DC_ControlRange *range) override;
    int getHueRange(DC_ControlRange *range) override;
    int getSaturationRange(DC_ControlRange *range) override;
    int getSharpnessRange(DC_ControlRange *range) override;
    int getPanValue(int *value) override;
    int getTiltValue(int *value) override;
    int setBrightnessValue(int value) override;
    int setAddOneBrightness() override;
    int setSubtractOneBrightness() override;
    int setFocusValue(int value) override;
    int setWhiteBalanceValue(int value) override;
    int setBacklightValue(int value) override;
    int setContrastValue(int value) override;
    int setExposureValue(int value) override;
    int setGammaValue(int value) override;
    int setHueValue(int value) override;
    int setSaturationValue(int value) override;
    int setSharpnessValue(int value) override;

private:
    // {current, minimum, maximum, default, step} of the focus position, filled by
    // getFocusRange and used by the focus-step and focus-set operations.
    struct FocusCache
    {
        int current = 0;
        int minimum = 0;
        int maximum = 0;
        int defaultValue = 0;
        int step = 0;
    };

    std::shared_ptr<VxControlChannel> channel() const;
    const VxUSBCommandTable *table() const;
    bool modelIn(std::initializer_list<int> models) const;

    // Requests through the model's table: -255 (nothing sent) without a table or for an
    // all-zero row; otherwise the primitive's 0 or -1.
    int tableRead(int row, uint16_t *answer);
    int tableWrite(int row, int value);
    // readRow with the full 16-bit answer.
    int readRow16(int row, int *value);
    // Commands outside the tables, on the common selector: the primitive's 0 or -1.
    int directRead(uint16_t command, uint16_t *answer);
    int directWrite(uint16_t command, uint16_t value);
    // Appends the characters of rows first..first+5 up to the first zero.
    void appendFirmwareBlock(std::string &text, int firstRow);

    ChannelOpener opener_;
    std::atomic<int> model_ { 0 };
    mutable std::mutex stateMutex_; // guards channel_ and focus_
    std::shared_ptr<VxControlChannel> channel_;
    FocusCache focus_;
};

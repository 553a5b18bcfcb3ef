#pragma once

#include "platform/IUvcExtensionUnit.h"
#include "platform/IV4l2Controls.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

struct AVFormatContext;

// The control transports of one opened camera: its vendor extension unit and its standard
// V4L2 controls. Either may be absent (never obtained, or released with the stream).
//
// The camera keeps one answer register for its extension unit: a read is a SET naming the
// command, then a GET that returns the answer. The keypad poller and the GUI thread both
// send requests, so each primitive runs under one mutex per camera, shared by every channel
// opened to the same device.
class VxControlChannel
{
public:
    // Extension-unit property set of the cameras, as the USB descriptors name the unit.
    static constexpr const char *kExtensionUnitGuid = "B02D7059-B906-4111-9310-4D2CB886763E";

    // deviceKey names the camera (its /dev/videoN); channels with the same key share a mutex.
    VxControlChannel(std::unique_ptr<kx::platform::IUvcExtensionUnit> extensionUnit,
        std::unique_ptr<kx::platform::IV4l2Controls> controls, const std::string &deviceKey);
    VxControlChannel(const VxControlChannel &) = delete;
    VxControlChannel &operator=(const VxControlChannel &) = delete;

    // The channel of a /dev/videoN through the Linux transports; the parts that cannot be
    // opened stay absent.
    static std::shared_ptr<VxControlChannel> open(const std::string &devicePath);
    // The channel of an input that is not a device node, from the process's installed control
    // source (kx::platform::CameraControlSources); null when there is none or it knows nothing
    // of the input.
    static std::shared_ptr<VxControlChannel> openFromInstalledSource(const AVFormatContext *input);

    bool hasExtensionUnit() const;
    bool hasControls() const;

    // Extension-unit write: payload {command, value}, both u16 little-endian. 0 sent; -1
    // when the camera refused, and -1 too when no extension unit is held (each with its
    // debug line).
    int write(int selector, uint16_t command, uint16_t value);
    // Extension-unit read: SET {0, command}, then GET; value = bytes 2-3 of the answer. 0,
    // or -1 (value untouched) when a step failed or no extension unit is held.
    int read(int selector, uint16_t command, uint16_t *value);

    // Standard controls, in the units of IV4l2Controls. False when absent or refused.
    bool getProperty(kx::platform::CameraProperty property, int *value);
    bool setProperty(kx::platform::CameraProperty property, int value);
    bool getPropertyRange(
        kx::platform::CameraProperty property, kx::platform::CameraPropertyRange *range);

    // Closes both transports; later requests fail as if they had never been obtained.
    void release();

private:
    std::shared_ptr<std::mutex> cameraMutex_;
    std::unique_ptr<kx::platform::IUvcExtensionUnit> extensionUnit_;
    std::unique_ptr<kx::platform::IV4l2Controls> controls_;
};

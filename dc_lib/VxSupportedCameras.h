#pragma once

#include "platform/CaptureDevice.h"

#include <optional>
#include <string>
#include <vector>

// The USB cameras this library drives and their model numbers, by USB vendor and product id: the
// USB models of the model table (CameraModels.h). Row 0 is empty (model 0, no ids) and never
// matches; look-ups walk the rows after it, first hit wins.
class VxSupportedCameras
{
public:
    struct Row
    {
        int model;
        const char *vendorId; // lower-case hex, no prefix
        const char *productId;
    };
    static const std::vector<Row> &rows();

    // "usb#vid_XXXX&pid_XXXX" with the ids of row.
    static std::string pathPattern(const Row &row);

    // A device path names a supported camera when the 21 characters from its first "usb"
    // equal the pattern of a row. Case matters: device paths carry lower-case hex.
    static bool isSupportedPath(const std::string &devicePath);
    // The model of the first row whose pattern occurs anywhere in the path; 0 for none.
    static int modelOfPath(const std::string &devicePath);
    // Case-insensitive; *model is set only on a hit, and null texts are no hit.
    static bool lookup(const char *vendorId, const char *productId, int *model);

    // The index-th (from 0) supported camera among the given devices, in their order. The
    // selection of DC_Find::getSources and DC_Find::getDevModel, so both name one camera.
    static std::optional<kx::platform::VideoCaptureDevice> supportedCamera(
        const std::vector<kx::platform::VideoCaptureDevice> &devices, int index);
    // The same over the devices present now.
    static std::optional<kx::platform::VideoCaptureDevice> supportedCamera(int index);
};

#pragma once

#include "IUvcExtensionUnit.h"
#include "IV4l2Controls.h"

#include <memory>
#include <string>

namespace kx::platform {

// Where the control transports of a camera that is not a /dev/videoN come from. A V4L2 camera's
// extension unit and standard controls are opened on its device node; any other input (a
// virtual camera, a media file) has none unless a source is installed that provides them
// (CameraControlSources).
class ICameraControlSource
{
public:
    virtual ~ICameraControlSource() = default;
    // The transports of the capture input opened with FFmpeg input format inputFormat and url
    // inputUrl. Either may stay null; false when this source knows nothing of the input.
    virtual bool open(const std::string &inputFormat, const std::string &inputUrl,
        std::unique_ptr<IUvcExtensionUnit> &extensionUnit, std::unique_ptr<IV4l2Controls> &controls)
        = 0;
};

} // namespace kx::platform

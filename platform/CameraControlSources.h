#pragma once

#include "ICameraControlSource.h"

#include <memory>

namespace kx::platform {

// The process-wide control source for inputs that are not V4L2 device nodes. None by default:
// such inputs have no camera controls. Tests install one to put a simulated camera behind a
// virtual one, so a stream opened on it is controlled as a real camera of its model would be.
class CameraControlSources
{
public:
    static std::shared_ptr<ICameraControlSource> source();
    // Replaces the source; null removes it.
    static void setSource(std::shared_ptr<ICameraControlSource> source);
};

} // namespace kx::platform

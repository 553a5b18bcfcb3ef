#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace kx::platform {

// One lock per camera (by its device node), shared by every part of the process that sends the
// camera request pairs, such as a SET naming a register and the GET that answers it: holding it
// keeps another thread's request from landing between the two.
class CameraRequestLock
{
public:
    static std::shared_ptr<std::recursive_mutex> forDevice(const std::string &node);
};

} // namespace kx::platform

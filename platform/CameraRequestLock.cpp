#include "CameraRequestLock.h"

#include <map>

namespace kx::platform {

std::shared_ptr<std::recursive_mutex> CameraRequestLock::forDevice(const std::string &node)
{
    static std::mutex mapMutex;
    // Kept for the process's life: a camera plugged in again gets the same lock.
    static std::map<std::string, std::shared_ptr<std::recursive_mutex>> locks;
    std::lock_guard<std::mutex> lock(mapMutex);
    auto &entry = locks[node];
    if (!entry)
        entry = std::make_shared<std::recursive_mutex>();
    return entry;
}

} // namespace kx::platform

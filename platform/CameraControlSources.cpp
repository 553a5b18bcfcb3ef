/*
 * Keeps one shared control source behind a mutex, so threads can read and replace it.
 */
#include "CameraControlSources.h"

#include <mutex>
#include <utility>

namespace kx::platform {

namespace {

std::mutex g_sourceMutex;
std::shared_ptr<ICameraControlSource> g_source;

} // namespace

std::shared_ptr<ICameraControlSource> CameraControlSources::source()
{
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    // The returned copy keeps the source alive even if setSource() replaces it meanwhile.
    return g_source;
}

void CameraControlSources::setSource(std::shared_ptr<ICameraControlSource> source)
{
    std::lock_guard<std::mutex> lock(g_sourceMutex);
    g_source = std::move(source);
}

} // namespace kx::platform

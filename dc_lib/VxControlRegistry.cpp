/*
 * Keeps two independent shared references behind one mutex: getters copy a reference under the
 * lock, and setters swap in a new one, where null clears it.
 */
#include "VxControlRegistry.h"

#include "VxControlChannel.h"
#include "VxIUSBControl.h"

#include <mutex>

namespace {

struct Registry
{
    std::mutex mutex;
    std::shared_ptr<VxIUSBControl> control;
    std::shared_ptr<VxControlChannel> channel;
};

Registry &registry()
{
    // Built on first use, and the language makes that first call thread-safe.
    static Registry instance;
    return instance;
}

} // namespace

std::shared_ptr<VxIUSBControl> VxControlRegistry::currentControl()
{
    std::lock_guard<std::mutex> lock(registry().mutex);
    return registry().control;
}

void VxControlRegistry::setCurrentControl(std::shared_ptr<VxIUSBControl> control)
{
    std::shared_ptr<VxIUSBControl> previous;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        // Moved out so that no destructor runs under the mutex; one that called back into the
        // registry would deadlock.
        previous = std::move(registry().control);
        registry().control = std::move(control);
    }
    // The replaced object dies here, outside the lock, unless a caller still holds it.
}

std::shared_ptr<VxControlChannel> VxControlRegistry::currentChannel()
{
    std::lock_guard<std::mutex> lock(registry().mutex);
    return registry().channel;
}

void VxControlRegistry::setCurrentChannel(std::shared_ptr<VxControlChannel> channel)
{
    // Declared outside the inner block so that it outlives the lock, as in setCurrentControl.
    std::shared_ptr<VxControlChannel> previous;
    {
        std::lock_guard<std::mutex> lock(registry().mutex);
        previous = std::move(registry().channel);
        registry().channel = std::move(channel);
    }
}

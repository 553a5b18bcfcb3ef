#include "platform/FfmpegLimits.h"

#include <mutex>

extern "C" {
#include <libavutil/mem.h>
}

namespace kx::platform {

void limitFfmpegAllocations()
{
    static std::once_flag once;
    std::call_once(once, [] { av_max_alloc(kFfmpegMaxAllocation); });
}

} // namespace kx::platform

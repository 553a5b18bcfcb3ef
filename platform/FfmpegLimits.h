#pragma once

#include <cstddef>

namespace kx::platform {

// The largest single block FFmpeg may allocate in this process. A video file or stream header
// can claim tables of any length, and some demuxers allocate what it claims before reading a
// byte of it; no picture, packet or index this program handles comes near this size (an 8K
// picture is about 50 MB).
constexpr std::size_t kFfmpegMaxAllocation = std::size_t(256) << 20;

// Sets that limit (av_max_alloc) once per process; call before FFmpeg reads outside input.
void limitFfmpegAllocations();

} // namespace kx::platform

#pragma once

#include "IScsiPassThrough.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kx::platform {

// The standard INQUIRY the camera libraries send before anything else to a drive: 36 bytes of
// data asked for in a 10-byte CDB, 32 bytes of sense, two seconds.
class ScsiInquiry
{
public:
    static constexpr size_t kDataLength = 36;
    static constexpr unsigned kTimeoutMs = 2000;

    static ScsiRequest request();
    // The text from the vendor identification on (vendor, product and revision as the drive
    // sent them), up to the first NUL.
    static std::string text(const std::vector<uint8_t> &data);
};

} // namespace kx::platform

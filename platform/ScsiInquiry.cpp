#include "ScsiInquiry.h"

#include <algorithm>

namespace kx::platform {

namespace {

constexpr unsigned kSenseLength = 32;
// The data is read into a zeroed buffer larger than the answer, so its text always ends.
constexpr size_t kBufferLength = 96;
constexpr size_t kTextOffset = 8;

} // namespace

ScsiRequest ScsiInquiry::request()
{
    ScsiRequest request;
    // INQUIRY, allocation length 36, sent as a 10-byte CDB.
    request.cdb = { 0x12, 0x00, 0x00, 0x00, 0x24, 0x00, 0x00, 0x00, 0x00, 0x00 };
    request.direction = ScsiDataDirection::FromDevice;
    request.data.assign(kDataLength, 0);
    request.timeoutMs = kTimeoutMs;
    request.senseLength = kSenseLength;
    return request;
}

std::string ScsiInquiry::text(const std::vector<uint8_t> &data)
{
    std::vector<char> buffer(kBufferLength, 0);
    std::copy_n(data.begin(), std::min(data.size(), buffer.size() - 1), buffer.begin());
    return std::string(buffer.data() + kTextOffset);
}

} // namespace kx::platform

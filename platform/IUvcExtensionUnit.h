#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace kx::platform {

// The vendor extension unit of one UVC camera: class-specific SET_CUR and GET_CUR requests
// with a 4-byte payload on a control selector of that unit, and the longer records some
// controls hold (a dock's device list), read at the length the unit reports for them. One request per call; callers
// that need a request pair to stay together (a SET that names what the next GET answers)
// serialise the pair themselves.
class IUvcExtensionUnit
{
public:
    using Payload = std::array<uint8_t, 4>;

    virtual ~IUvcExtensionUnit() = default;
    // False when the device refused or is gone.
    virtual bool setCurrent(uint8_t selector, const Payload &data) = 0;
    // Fills data with the unit's answer; false when the device refused or is gone.
    virtual bool getCurrent(uint8_t selector, Payload &data) = 0;
    // The size in bytes of the selector's control (GET_LEN); 0 when the device refused. A unit
    // of 4-byte controls only need not answer it.
    virtual int controlLength(uint8_t selector) { return int(Payload().size()); }
    // GET_CUR of a control of any size: data keeps its size and receives the first data.size()
    // bytes of the control, zeros past its end; false (data all zero) when the device refused.
    virtual bool getRecord(uint8_t selector, std::vector<uint8_t> &data)
    {
        std::fill(data.begin(), data.end(), 0);
        Payload answer {};
        if (data.size() > answer.size() || !getCurrent(selector, answer))
            return false;
        std::copy_n(answer.begin(), data.size(), data.begin());
        return true;
    }
};

} // namespace kx::platform

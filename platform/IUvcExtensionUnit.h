#pragma once

#include <array>
#include <cstdint>

namespace kx::platform {

// The vendor extension unit of one UVC camera: class-specific SET_CUR and GET_CUR requests
// with a 4-byte payload on a control selector of that unit. One request per call; callers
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
};

} // namespace kx::platform

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grabnel {

// One camera record of the wireless dock's list as the dock sends it (272 bytes): its address and
// status, its name and host name (NUL-terminated within 128 bytes each, read never past them),
// its USB vendor id and its product id as the dock writes it. The list comes from the device:
// every reader stays inside the record.
struct DockRecord
{
    static constexpr size_t kSize = 272;

    uint32_t address = 0;
    uint32_t status = 0;
    std::string name;
    std::string hostName;
    uint32_t vendor = 0;
    uint32_t product = 0; // the four bytes read little-endian, as the dock's log shows them
    bool product6003 = false; // the four bytes are 00 00 60 03

    // Record n (from 0) of a list of whole records; nothing when the list holds no record n.
    static std::optional<DockRecord> read(const std::vector<uint8_t> &list, size_t n);
    // A camera the dock serves, by its name.
    bool isDockCamera() const;
    bool isProduct6003() const { return product6003; }
};

} // namespace grabnel

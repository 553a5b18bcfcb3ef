/*
 * Decodes camera records from a byte list by fixed offsets. read() checks the index before it
 * touches a byte, and isDockCamera() then judges the decoded name by its beginning, ignoring case.
 */
#include "DockRecord.h"

#include <cstring>
#include <strings.h>

namespace grabnel {

namespace {

// The fields fill the record without gaps: 8 + 128 = 136, 136 + 128 = 264, and the product id ends
// at 268 + 4 = 272, which is kSize.
constexpr size_t kAddressAt = 0;
constexpr size_t kStatusAt = 4;
constexpr size_t kNameAt = 8;
constexpr size_t kHostNameAt = 136;
constexpr size_t kNameSize = 128;
constexpr size_t kVendorAt = 264;
constexpr size_t kProductAt = 268;

uint32_t littleEndian(const uint8_t *bytes)
{
    // Bytes 00 00 60 03 give 0x03600000. The casts come before the shifts so that the top byte is
    // not shifted into a signed int's sign bit.
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16
        | uint32_t(bytes[3]) << 24;
}

// A text field of the record: up to its NUL, never past its bytes.
std::string field(const uint8_t *bytes, size_t size)
{
    const char *text = reinterpret_cast<const char *>(bytes);
    return std::string(text, strnlen(text, size));
}

bool startsWithIgnoringCase(const std::string &text, const char *prefix)
{
    return strncasecmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

} // namespace

std::optional<DockRecord> DockRecord::read(const std::vector<uint8_t> &list, size_t n)
{
    // The division drops an incomplete last record: 600 bytes hold 600 / 272 = 2 records, so n may
    // be 0 or 1.
    if (n >= list.size() / kSize)
        return std::nullopt;
    const uint8_t *bytes = list.data() + n * kSize;
    DockRecord record;
    record.address = littleEndian(bytes + kAddressAt);
    record.status = littleEndian(bytes + kStatusAt);
    record.name = field(bytes + kNameAt, kNameSize);
    record.hostName = field(bytes + kHostNameAt, kNameSize);
    record.vendor = littleEndian(bytes + kVendorAt);
    const uint8_t *product = bytes + kProductAt;
    record.product = littleEndian(product);
    record.product6003
        = product[0] == 0 && product[1] == 0 && product[2] == 0x60 && product[3] == 0x03;
    return record;
}

bool DockRecord::isDockCamera() const
{
    return startsWithIgnoringCase(name, "Vosmar Wireless Document Camera")
        || startsWithIgnoringCase(name, "RV1 Wireless Dock");
}

} // namespace grabnel

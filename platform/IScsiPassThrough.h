#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kx::platform {

// A SCSI device reachable through a SCSI generic node (/dev/sgN), with the USB device it
// belongs to.
struct ScsiDrive
{
    std::string genericNode; // "/dev/sg2"
    std::string blockName; // "sdb"; empty when the device has no block node
    bool removable = false; // the block device reports removable media
    bool isUsb = false;
    uint16_t usbVendorId = 0; // of the USB device the drive sits on; 0 when not on USB
    uint16_t usbProductId = 0;
};

enum class ScsiDataDirection { None, FromDevice, ToDevice };

struct ScsiRequest
{
    std::vector<uint8_t> cdb;
    ScsiDataDirection direction = ScsiDataDirection::None;
    std::vector<uint8_t> data; // data out; for data in, its size is the transfer length
    unsigned timeoutMs = 0;
    unsigned senseLength = 0; // bytes of sense data asked for
};

struct ScsiReply
{
    uint8_t status = 0; // SCSI status byte: 0 GOOD, 2 CHECK CONDITION, ...
    std::vector<uint8_t> data; // data in, as many bytes as the device sent
    std::vector<uint8_t> sense; // sense bytes received
};

// SCSI pass-through to removable drives.
class IScsiPassThrough
{
public:
    enum Result { Delivered = 0, OpenFailed = 1, CommandFailed = 2 };

    virtual ~IScsiPassThrough() = default;
    // The USB-attached SCSI devices, in a stable order (by generic node number).
    virtual std::vector<ScsiDrive> drives() = 0;
    // Sends one command. Delivered means the command reached the device and came back
    // (reply->status then tells the device's verdict); CommandFailed that the transport
    // failed or timed out.
    virtual Result execute(
        const std::string &genericNode, const ScsiRequest &request, ScsiReply *reply)
        = 0;
};

} // namespace kx::platform

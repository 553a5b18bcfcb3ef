#pragma once

#include "IScsiPassThrough.h"

namespace kx::platform {

// IScsiPassThrough over SG_IO on /dev/sgN, drives found through libudev ("scsi_generic"
// devices whose parents include a USB device). The node is opened read-write for each
// command and closed after it.
class ScsiPassThrough : public IScsiPassThrough
{
public:
    std::vector<ScsiDrive> drives() override;
    Result execute(
        const std::string &genericNode, const ScsiRequest &request, ScsiReply *reply) override;
};

} // namespace kx::platform

#pragma once

#include "platform/IScsiPassThrough.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace grabnel {

// A camera that presents itself as a removable USB drive, reached through SCSI commands on its
// SCSI generic node. Drives are named by the node's kernel name ("sg3", resolved under /dev).
// The vendor commands (switch to camera, power on and off, power query) go only to a removable
// drive whose USB device carries a supported camera's ids: a memory stick that answers the
// inquiry with the same text is never sent one.
class MassStorageCamera
{
public:
    // 0 done, 1 the drive is not there or may not be sent the command, 2 the command failed.
    enum Result { Done = 0, NoDrive = 1, CommandFailed = 2 };

    static constexpr unsigned kTimeoutMs = 2000;

    explicit MassStorageCamera(std::shared_ptr<kx::platform::IScsiPassThrough> scsi);

    // The kernel name of the first camera drive, in node order; false when there is none.
    bool findDrive(std::string *name);
    // The 36 bytes of inquiry data of a USB drive.
    Result inquiry(const std::string &name, uint8_t *data);
    Result switchToCamera(const std::string &name);
    Result powerOn(const std::string &name);
    Result powerOff(const std::string &name);
    Result queryPower(const std::string &name, int *state);

    // Whether an inquiry text (from the vendor identification on) names the camera.
    static bool isCameraInquiryText(const std::string &text);
    // Whether a drive's USB ids are a supported camera's.
    static bool isCameraUsbId(uint16_t vendorId, uint16_t productId);
    // The /dev node of a kernel name "sgN"; empty for any other text.
    static std::string genericNode(const std::string &name);

    // The vendor command whose first CDB byte is operation, with dataIn bytes to read back.
    static kx::platform::ScsiRequest vendorRequest(uint8_t operation, size_t dataIn = 0);

private:
    // The listed USB drive of that name, and whether it is a removable drive of the camera.
    bool lookUp(const std::string &name, kx::platform::ScsiDrive *drive, bool *camera);
    Result send(const std::string &name, bool vendor, const kx::platform::ScsiRequest &request,
        kx::platform::ScsiReply *reply);

    std::shared_ptr<kx::platform::IScsiPassThrough> scsi_;
};

} // namespace grabnel

/*
 * Finds a camera that shows up as a USB drive and sends it SCSI commands through the
 * IScsiPassThrough it was given. findDrive() picks a drive by USB ids and inquiry text and returns
 * its kernel name, which the caller hands to the command methods. Those go through send(), which
 * looks the name up afresh in the current drive list, so no drive is remembered between calls and
 * a node number that now belongs to another device is judged by that device. Without a
 * pass-through, findDrive() returns false and commands return NoDrive.
 */
#include "MassStorageCamera.h"

#include "CaptureDeviceList.h"
#include "platform/ScsiInquiry.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

using kx::platform::IScsiPassThrough;
using kx::platform::ScsiDataDirection;
using kx::platform::ScsiDrive;
using kx::platform::ScsiInquiry;
using kx::platform::ScsiReply;
using kx::platform::ScsiRequest;

namespace grabnel {

namespace {

// The caller's buffer for a drive name holds 8 characters with the NUL.
constexpr size_t kNameSize = 8;

// Values for the first CDB byte. They lie in the range 0xC0 to 0xFF that SCSI leaves to vendors,
// so another drive may understand them differently; send() therefore checks the drive first.
constexpr uint8_t kSwitchToCamera = 0xFF;
constexpr uint8_t kPowerOn = 0xFE;
constexpr uint8_t kPowerOff = 0xFD;
constexpr uint8_t kQueryPower = 0xFC;
constexpr size_t kPowerStateLength = 4;

bool startsWith(const std::string &text, const char *prefix)
{
    return strncasecmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

std::string kernelName(const std::string &node)
{
    const auto slash = node.rfind('/');
    return slash == std::string::npos ? node : node.substr(slash + 1);
}

} // namespace

MassStorageCamera::MassStorageCamera(std::shared_ptr<IScsiPassThrough> scsi)
    : scsi_(std::move(scsi))
{ }

bool MassStorageCamera::isCameraInquiryText(const std::string &text)
{
    return startsWith(text, "Vosmar") || startsWith(text, "Vodiru") || startsWith(text, "SigmaTel");
}

bool MassStorageCamera::isCameraUsbId(uint16_t vendorId, uint16_t productId)
{
    // The cameras keep their capture ids in their mass-storage function.
    const auto ids = CaptureDeviceList::supportedUsbIds();
    return std::find(ids.begin(), ids.end(), std::make_pair(vendorId, productId)) != ids.end();
}

std::string MassStorageCamera::genericNode(const std::string &name)
{
    // Seven characters at most leave room for "sg" and one to five digits: "sg3" gives "/dev/sg3",
    // while "sg", "sda" and "sg3/x" give an empty string. Since only digits may follow, the result
    // cannot name a path outside /dev.
    if (name.size() < 3 || name.size() >= kNameSize || name.compare(0, 2, "sg") != 0
        || !std::all_of(name.begin() + 2, name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string();
    return "/dev/" + name;
}

ScsiRequest MassStorageCamera::vendorRequest(uint8_t operation, size_t dataIn)
{
    ScsiRequest request;
    request.cdb.assign(10, 0);
    request.cdb[0] = operation;
    // The length goes into one byte, so dataIn must not exceed 255; the power query's 4 gives FC
    // 00 00 00 04 followed by zeros.
    request.cdb[4] = uint8_t(dataIn);
    request.direction = dataIn ? ScsiDataDirection::FromDevice : ScsiDataDirection::None;
    request.data.assign(dataIn, 0);
    request.timeoutMs = kTimeoutMs;
    return request;
}

bool MassStorageCamera::lookUp(const std::string &name, ScsiDrive *drive, bool *camera)
{
    const std::string node = genericNode(name);
    if (node.empty() || !scsi_)
        return false;
    for (const ScsiDrive &listed : scsi_->drives()) {
        // A drive of that name that is not on USB counts as absent; the outputs are written only
        // on a match.
        if (listed.genericNode == node && listed.isUsb) {
            *drive = listed;
            *camera = listed.removable && isCameraUsbId(listed.usbVendorId, listed.usbProductId);
            return true;
        }
    }
    return false;
}

MassStorageCamera::Result MassStorageCamera::send(
    const std::string &name, bool vendor, const ScsiRequest &request, ScsiReply *reply)
{
    ScsiDrive drive;
    bool camera = false;
    // Another USB drive may be asked for its inquiry data, but a vendor command meant for it stops
    // here and is not sent.
    if (!lookUp(name, &drive, &camera) || (vendor && !camera))
        return NoDrive;
    ScsiReply ignored;
    ScsiReply *answer = reply ? reply : &ignored;
    switch (scsi_->execute(drive.genericNode, request, answer)) {
    case IScsiPassThrough::Delivered:
        // Delivery only means that the drive answered; a nonzero SCSI status still counts as a
        // failure.
        return answer->status == 0 ? Done : CommandFailed;
    case IScsiPassThrough::OpenFailed:
        return NoDrive;
    case IScsiPassThrough::CommandFailed:
        break;
    }
    return CommandFailed;
}

bool MassStorageCamera::findDrive(std::string *name)
{
    if (!scsi_)
        return false;
    for (const ScsiDrive &drive : scsi_->drives()) {
        // The inquiry text alone could be any memory stick's; the drive must be the camera's
        // own before it is even asked.
        if (!drive.isUsb || !drive.removable
            || !isCameraUsbId(drive.usbVendorId, drive.usbProductId))
            continue;
        const std::string candidate = kernelName(drive.genericNode);
        if (genericNode(candidate) != drive.genericNode)
            continue; // a node outside /dev, or a name that does not fit
        ScsiReply reply;
        if (scsi_->execute(drive.genericNode, ScsiInquiry::request(), &reply)
                != IScsiPassThrough::Delivered
            || reply.status != 0)
            continue;
        if (isCameraInquiryText(ScsiInquiry::text(reply.data))) {
            *name = candidate;
            return true;
        }
    }
    return false;
}

// data needs room for ScsiInquiry::kDataLength bytes. It is left alone on failure, and a short
// reply is padded with zeros.
MassStorageCamera::Result MassStorageCamera::inquiry(const std::string &name, uint8_t *data)
{
    ScsiReply reply;
    const Result result = send(name, false, ScsiInquiry::request(), &reply);
    if (result == Done && data) {
        std::memset(data, 0, ScsiInquiry::kDataLength);
        std::memcpy(data, reply.data.data(), std::min(reply.data.size(), ScsiInquiry::kDataLength));
    }
    return result;
}

MassStorageCamera::Result MassStorageCamera::switchToCamera(const std::string &name)
{
    return send(name, true, vendorRequest(kSwitchToCamera), nullptr);
}

MassStorageCamera::Result MassStorageCamera::powerOn(const std::string &name)
{
    return send(name, true, vendorRequest(kPowerOn), nullptr);
}

MassStorageCamera::Result MassStorageCamera::powerOff(const std::string &name)
{
    return send(name, true, vendorRequest(kPowerOff), nullptr);
}

MassStorageCamera::Result MassStorageCamera::queryPower(const std::string &name, int *state)
{
    ScsiReply reply;
    const Result result = send(name, true, vendorRequest(kQueryPower, kPowerStateLength), &reply);
    if (result != Done)
        return result;
    // Zeros stand in for bytes a short reply lacks. The value is little-endian: 00 01 00 00 gives
    // 256.
    uint8_t bytes[kPowerStateLength] = {};
    std::memcpy(bytes, reply.data.data(), std::min(reply.data.size(), kPowerStateLength));
    if (state)
        *state = int(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16
            | uint32_t(bytes[3]) << 24);
    return Done;
}

} // namespace grabnel

/*
 * Switches a camera's power by two routes. A camera that shows up as a USB drive is found by
 * scanDrives and woken with a SCSI command to that drive; otherwise power-off goes through the
 * control channel held by VxControlRegistry. Each power call starts with a new scan, whose result
 * decides what happens next, so no power state is remembered.
 */
#include "DC_MSDC_Control.h"

#include "VxControlChannel.h"
#include "VxControlRegistry.h"
#include "VxSupportedCameras.h"
#include "platform/Log.h"
#include "platform/ScsiInquiry.h"
#include "platform/ScsiPassThrough.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

using kx::platform::IScsiPassThrough;
using kx::platform::ScsiDataDirection;
using kx::platform::ScsiDrive;
using kx::platform::ScsiInquiry;
using kx::platform::ScsiReply;
using kx::platform::ScsiRequest;

namespace {

constexpr unsigned kScsiTimeoutMs = 2000;
constexpr size_t kInquiryTextOffset = 8;

// Power-off through the extension unit: command 16 with 0x1103 on selector 13.
constexpr int kPowerOffSelector = 13;
constexpr uint16_t kPowerOffCommand = 16;
constexpr uint16_t kPowerOffValue = 0x1103;

ScsiRequest wakeUpRequest()
{
    ScsiRequest request;
    // The cameras' vendor command that brings the camera function back.
    request.cdb = { 0xFE, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 };
    request.direction = ScsiDataDirection::None;
    request.timeoutMs = kScsiTimeoutMs;
    request.senseLength = 0;
    return request;
}

} // namespace

DC_MSDC_Control::DC_MSDC_Control()
    : scsi_(std::make_unique<kx::platform::ScsiPassThrough>())
{ }

DC_MSDC_Control::DC_MSDC_Control(std::unique_ptr<IScsiPassThrough> scsi)
    : scsi_(std::move(scsi))
{ }

DC_MSDC_Control::~DC_MSDC_Control() = default;

bool DC_MSDC_Control::isCameraInquiryText(const std::string &text)
{
    // The third name counts only from character 8 on: a text that merely begins with it does not
    // match, while the first two match at any position.
    return text.find("Vosmar") != std::string::npos || text.find("Vodiru") != std::string::npos
        || (text.size() > kInquiryTextOffset
            && text.find("SigmaTel", kInquiryTextOffset) != std::string::npos);
}

bool DC_MSDC_Control::isCameraUsbId(uint16_t vendorId, uint16_t productId)
{
    // The supported cameras' ids, which they keep in their mass-storage function too.
    char vendorText[8];
    char productText[8];
    // Pads with leading zeros for the text lookup: 0x0ABC becomes "0abc". Even 0xFFFF needs just
    // four digits and a NUL, which fit in 8 bytes.
    std::snprintf(vendorText, sizeof vendorText, "%04x", vendorId);
    std::snprintf(productText, sizeof productText, "%04x", productId);
    int model = 0;
    return VxSupportedCameras::lookup(vendorText, productText, &model);
}

int DC_MSDC_Control::scanDrives()
{
    if (!scsi_)
        return 1;
    for (const ScsiDrive &drive : scsi_->drives()) {
        // The inquiry text alone could be any memory stick's: vendor commands follow this
        // scan, so only a removable drive of the camera's own USB device is considered.
        if (!drive.isUsb || !drive.removable
            || !isCameraUsbId(drive.usbVendorId, drive.usbProductId))
            continue;
        ScsiReply reply;
        // Delivery alone is not enough: a drive can receive the inquiry and still answer with a
        // status other than 0 (GOOD).
        if (scsi_->execute(drive.genericNode, ScsiInquiry::request(), &reply)
                != IScsiPassThrough::Delivered
            || reply.status != 0)
            continue;
        if (isCameraInquiryText(ScsiInquiry::text(reply.data))) {
            // Written only on a match. After a failed scan the path of an earlier one remains, so
            // callers must go by the return value.
            drivePath_ = drive.genericNode;
            return 0;
        }
    }
    return 1;
}

int DC_MSDC_Control::isDevicePowerOn()
{
    return scanDrives();
}

int DC_MSDC_Control::setPowerOn()
{
    if (scanDrives() != 0)
        return 1;
    // The scan returned 0, so scsi_ is not null and drivePath_ belongs to a drive that has just
    // answered.
    switch (scsi_->execute(drivePath_, wakeUpRequest(), nullptr)) {
    case IScsiPassThrough::Delivered:
        return 0;
    case IScsiPassThrough::OpenFailed:
        return 1;
    case IScsiPassThrough::CommandFailed:
        break;
    }
    return 2;
}

int DC_MSDC_Control::setPowerOff()
{
    if (scanDrives() == 0)
        return 0;
    // The local shared_ptr keeps the channel alive through the write, even if the registry lets go
    // of it meanwhile.
    std::shared_ptr<VxControlChannel> channel = VxControlRegistry::currentChannel();
    if (!channel) {
        qCDebug(kxCamrion, "gextensionControl is NULL!!");
        return -1;
    }
    return channel->write(kPowerOffSelector, kPowerOffCommand, kPowerOffValue);
}

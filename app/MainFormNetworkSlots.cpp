// The controller's answers to the image-sharing server lists and the wireless camera forms. The
// wireless camera's register access is in MainFormRegisters.cpp.

#include "app/IControllerNetwork.h"
#include "app/MainForm.h"
#include "platform/Log.h"

namespace {

bool hasAddress(const DiscoverInfo &record)
{
    return !DiscoverInfo::text(record.ip_address).isEmpty();
}

} // namespace

void MainForm::GetRTSPIP()
{
    GetRTSPIP_FastChange();
}

int MainForm::RTSPUpdateServerInfo(int position)
{
    if (position < 0 || position >= kServerRecordCount) {
        qCWarning(kxApp, "MainForm::RTSPUpdateServerInfo: no server at position %d", position);
        return -1;
    }
    ImageSharingServerInfo &listed = m_serverRecords[size_t(position)];
    const QByteArray address = listed.address();
    if (address.isEmpty())
        return -1;
    ImageSharingServerInfo fresh;
    const int result = m_network->queryImageSharingServer(QString::fromLatin1(address), fresh);
    // Only a complete answer replaces what the list holds.
    if (result == 0)
        listed = fresh;
    return result;
}

void MainForm::GetRV300DiscoverInfo(bool *found, int position, char *, char *, bool *done)
{
    // Whether the wireless list holds a camera at position; the caller's buffers are left as
    // they are, since their layout is not agreed here.
    const bool listed = position >= 1 && position < kDiscoverRecordCount
        && hasAddress(m_discoverRecords[size_t(position)]);
    if (found)
        *found = listed;
    if (done)
        *done = true;
}

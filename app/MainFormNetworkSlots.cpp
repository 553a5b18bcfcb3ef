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

// Listings of the device categories.

#include "CaptureDeviceList.h"
#include "GrabnelCategories.h"
#include "GrabnelGlobals.h"
#include "platform/CaptureDevices.h"

#include <cstring>
#include <strings.h>

using namespace grabnel;

namespace {
using Lock = std::lock_guard<std::recursive_mutex>;
}

extern "C" {

int32_t GetCategoryInfo(void *table, int *count)
{
    if (!table || !count)
        return GRABNEL_E_POINTER;
    std::memcpy(table, GrabnelCategories::table(), sizeof(GrabnelCategories::table()));
    *count = GRABNEL_CATEGORY_COUNT;
    return GRABNEL_S_OK;
}

int32_t EnumCategoryFilters(const GUID *category, char *buffer, int bufferSize)
{
    std::vector<std::string> names;
    const int32_t listed = category && hooks().listCategory ? hooks().listCategory(*category, names)
                                                            : GRABNEL_E_POINTER;
    if (listed < 0) {
        debugText("CreateClassEnumerator fail !!!");
        return listed;
    }
    // A device without a readable name is skipped, as is one the system reports unnamed.
    std::vector<std::string> readable;
    for (std::string &name : names) {
        if (!name.empty())
            readable.push_back(std::move(name));
    }
    if (readable.empty())
        return GRABNEL_S_FALSE;
    if (!buffer && bufferSize > 0)
        return GRABNEL_E_POINTER;
    // Each name with its NUL while it fits; the names written before one that does not stay.
    long long written = 0;
    for (const std::string &name : readable) {
        if (static_cast<long long>(name.size()) + written >= bufferSize)
            return GRABNEL_S_FALSE;
        std::memcpy(buffer + written, name.c_str(), name.size() + 1);
        written += static_cast<long long>(name.size()) + 1;
    }
    return GRABNEL_S_OK;
}

} // extern "C"

// Presence of the supported camera and the class of the attached camera by its USB ids.

namespace {

struct HardwareIdRow
{
    const char *id;
    char type; // 0: no match
    char model;
};

// Type order: 6003, 6005, 6015, 600b; model order: 6003, 6015, 6005.
constexpr HardwareIdRow kTypeRows[] = {
    { "USB\\Vid_1D4D&Pid_6003", 2, 0 },
    { "USB\\Vid_1D4D&Pid_6005", 2, 0 },
    { "USB\\Vid_1D4D&Pid_6015", 1, 0 },
    { "USB\\Vid_1D4D&Pid_600b", 2, 0 },
};
constexpr HardwareIdRow kModelRows[] = {
    { "USB\\Vid_1D4D&Pid_6003", 0, 6 },
    { "USB\\Vid_1D4D&Pid_6015", 0, 7 },
    { "USB\\Vid_1D4D&Pid_6005", 0, 7 },
};
constexpr size_t kMaxIds = 32;
constexpr size_t kMaxIdLength = 63;

template <size_t N> int32_t classify(char *out, const HardwareIdRow (&rows)[N], bool model)
{
    if (!out)
        return GRABNEL_E_POINTER;
    *out = 0;
    const auto devices = hooks().usbHardwareIds ? hooks().usbHardwareIds() : std::nullopt;
    if (!devices)
        return 1;
    for (const auto &ids : *devices) {
        for (size_t i = 0; i < ids.size() && i < kMaxIds; ++i) {
            const std::string id = ids[i].substr(0, kMaxIdLength);
            for (const HardwareIdRow &row : rows) {
                if (strcasecmp(id.c_str(), row.id) == 0) {
                    *out = model ? row.model : row.type;
                    return GRABNEL_S_OK;
                }
            }
        }
    }
    return 2;
}

} // namespace

extern "C" {

int32_t DetectCaptureDeviceEx(char *found)
{
    if (!found)
        return GRABNEL_E_POINTER;
    Lock lock(stateMutex());
    CaptureDeviceList::ensureBuilt();
    *found = 0;
    std::shared_ptr<IGraphStage> source;
    const int32_t result = CaptureDeviceList::findCaptureSource(&source);
    if (result < 0) {
        debugText("DetectCaptureDevice fail !!");
        return result;
    }
    if (!source) {
        debugText("DetectCaptureDevice ,pSrcFilter == NULL !!");
        return GRABNEL_E_FAIL;
    }
    *found = 1;
    return result;
}

int32_t DetectCaptureDeviceEx_USB(char *found)
{
    if (!found)
        return GRABNEL_E_POINTER;
    *found = 0;
    // Only whether the video input category can be listed and holds a device is checked;
    // the answer is a failure either way.
    if (kx::platform::CaptureDevices::videoDevices().empty()) {
        debugText("DetectCaptureDevice fail !!");
        return GRABNEL_E_FAIL;
    }
    return GRABNEL_E_FAIL;
}

int32_t EnumVosmarDeviceType(char *type)
{
    return classify(type, kTypeRows, false);
}

int32_t EnumVosmarDeviceModel(char *model)
{
    return classify(model, kModelRows, true);
}

} // extern "C"

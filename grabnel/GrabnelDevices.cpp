// Listings of the device categories.

#include "GrabnelCategories.h"
#include "GrabnelGlobals.h"

#include <cstring>

using namespace grabnel;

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

#include "liveview/CaptureFormatRules.h"

#include <algorithm>
#include <cmath>

namespace {

// The lowest rate a halving may produce; without a floor a rate that never meets 15 or 10
// (25, 24, 5) would be halved for ever.
constexpr int kSlowestSplitRate = 10;

bool isFinalRate(double rate)
{
    return rate == 15.0 || rate == 10.0;
}

} // namespace

void CaptureFormatRules::splitFrameRates(std::list<DC_VideoFormat> &formats)
{
    int position = 0;
    for (auto entry = formats.begin(); entry != formats.end();) {
        entry->index = position;
        const double rate = entry->frameRate;
        const int halved = static_cast<int>(std::trunc(rate)) >> 1;
        if (isFinalRate(rate) || halved < kSlowestSplitRate || !std::isfinite(rate)) {
            ++entry;
            ++position;
            continue;
        }
        DC_VideoFormat copy = *entry;
        formats.insert(entry, copy);
        ++position;
        entry->frameRate = halved;
        // The same entry is looked at again with its new rate.
    }
}

QMap<int, int> CaptureFormatRules::acceptedFormatMap(const std::list<DC_VideoFormat> &formats)
{
    QMap<int, int> map;
    int accepted = 0;
    for (const DC_VideoFormat &format : formats) {
        if (isAcceptedCodec(format.codec))
            map.insert(accepted++, format.index);
    }
    return map;
}

CaptureFormatRules::Choice CaptureFormatRules::choose(
    const std::list<DC_VideoFormat> &formats, int savedResolution)
{
    Choice choice;
    // A negative number (left by a camera that offered nothing) stands for the first format.
    savedResolution = std::max(savedResolution, 0);
    const DC_VideoFormat *last = nullptr;
    int accepted = 0;
    for (const DC_VideoFormat &format : formats) {
        if (!isAcceptedCodec(format.codec))
            continue;
        if (accepted == savedResolution && !choice.found) {
            choice.found = true;
            choice.resolution = accepted;
            choice.libraryIndex = format.index;
            choice.width = format.width;
            choice.height = format.height;
            choice.codec = format.codec;
        }
        last = &format;
        ++accepted;
    }
    if (!choice.found && savedResolution > accepted - 1) {
        choice.fellBack = true;
        choice.resolution = accepted - 1;
        if (last) {
            choice.found = true;
            choice.libraryIndex = last->index;
            choice.width = last->width;
            choice.height = last->height;
            choice.codec = last->codec;
        }
    }
    return choice;
}

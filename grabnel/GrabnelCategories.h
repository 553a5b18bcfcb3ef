#pragma once

#include "Grabnel.h"

#include <cstdint>
#include <string>
#include <vector>

struct AVCodec;

namespace grabnel {

// The device categories the library lists: their ids, display names and members.
class GrabnelCategories
{
public:
    static const GUID kAudioInputDevice; // "Audio Capture Sources"
    static const GUID kAudioCompressor; // "Audio Compressors"
    static const GUID kAudioRenderer; // "Audio Renderers"
    static const GUID kLegacyFilter; // "DirectShow Filters"
    static const GUID kVideoInputDevice; // "Video Capture Sources"
    static const GUID kVideoCompressor; // "Video Compressors"

    // The six rows, in the order GetCategoryInfo hands them out.
    static const GrabnelCategoryInfo (&table())[GRABNEL_CATEGORY_COUNT];

    // The friendly names of the category's members: the machine's video and audio capture
    // devices, its playback devices, the stages the library makes by name, the video encoders
    // of libavcodec, and "GSM 6.10" as the one audio compressor. Always 0.
    static int32_t deviceNames(const GUID &category, std::vector<std::string> &names);
    // The video encoder listed under name in the video compressor category (without regard to
    // case; the first of equal names), or null.
    static const AVCodec *findVideoCompressor(const char *name);

    static bool sameGuid(const GUID &a, const GUID &b);
};

} // namespace grabnel

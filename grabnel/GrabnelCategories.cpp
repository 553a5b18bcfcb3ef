/*
 * Ties each category GUID to its display title and to the names found behind it. The name listing
 * and the encoder lookup walk libavcodec's encoders through the same helper, so a name taken from
 * the video compressor list leads back to an encoder listed under that name. No list is kept here
 * between calls: each request asks the device code or libavcodec again. The module's default
 * listCategory hook points at the listing function, which is how EnumCategoryFilters reaches it.
 */
#include "GrabnelCategories.h"

#include "CaptureDeviceList.h"
#include "platform/AlsaDeviceSource.h"
#include "platform/CaptureDevices.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstring>
#include <strings.h>

namespace grabnel {

namespace {

// Each video encoder of libavcodec, with the name the video compressor category lists it by.
template <typename Visit> void forEachVideoCompressor(Visit visit)
{
    // av_codec_iterate keeps its position in this pointer; it must start null for the walk to
    // begin at the first codec.
    void *iterator = nullptr;
    while (const AVCodec *codec = av_codec_iterate(&iterator)) {
        // visit runs last in the condition, so it sees video encoders only; returning true from it
        // ends the walk. The long name can be null, and the short name then stands in.
        if (av_codec_is_encoder(codec) && codec->type == AVMEDIA_TYPE_VIDEO
            && visit(codec, codec->long_name ? codec->long_name : codec->name))
            return;
    }
}

} // namespace

const GUID GrabnelCategories::kAudioInputDevice
    = { 0x33D9A762, 0x90C8, 0x11D0, { 0xBD, 0x43, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } };
const GUID GrabnelCategories::kAudioCompressor
    = { 0x33D9A761, 0x90C8, 0x11D0, { 0xBD, 0x43, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } };
const GUID GrabnelCategories::kAudioRenderer
    = { 0xE0F158E1, 0xCB04, 0x11D0, { 0xBD, 0x4E, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } };
const GUID GrabnelCategories::kLegacyFilter
    = { 0x083863F1, 0x70DE, 0x11D0, { 0xBD, 0x40, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } };
const GUID GrabnelCategories::kVideoInputDevice
    = { 0x860BB310, 0x5D01, 0x11D0, { 0xBD, 0x3B, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } };
const GUID GrabnelCategories::kVideoCompressor
    = { 0x33D9A760, 0x90C8, 0x11D0, { 0xBD, 0x43, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } };

const GrabnelCategoryInfo (&GrabnelCategories::table())[GRABNEL_CATEGORY_COUNT]
{
    // The rows point at the static GUID members instead of copying them, so a table copied out by
    // GetCategoryInfo still refers to these objects.
    static const GrabnelCategoryInfo rows[GRABNEL_CATEGORY_COUNT] = {
        { &kAudioInputDevice, "Audio Capture Sources" },
        { &kAudioCompressor, "Audio Compressors" },
        { &kAudioRenderer, "Audio Renderers" },
        { &kLegacyFilter, "DirectShow Filters" },
        { &kVideoInputDevice, "Video Capture Sources" },
        { &kVideoCompressor, "Video Compressors" },
    };
    return rows;
}

bool GrabnelCategories::sameGuid(const GUID &a, const GUID &b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3
        && std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}

int32_t GrabnelCategories::deviceNames(const GUID &category, std::vector<std::string> &names)
{
    using kx::platform::CaptureDevices;
    // The capture and compressor branches append to names, while the renderer and stage branches
    // replace its contents. An unknown category leaves names as it was and still returns 0; with
    // an empty vector EnumCategoryFilters turns that into GRABNEL_S_FALSE.
    if (sameGuid(category, kVideoInputDevice)) {
        for (const auto &device : CaptureDevices::videoDevices())
            names.push_back(device.friendlyName);
    } else if (sameGuid(category, kAudioInputDevice)) {
        for (const auto &device : CaptureDevices::audioDevices())
            names.push_back(device.friendlyName);
    } else if (sameGuid(category, kAudioRenderer)) {
        names = kx::platform::AlsaDeviceSource::playbackDeviceNames();
    } else if (sameGuid(category, kLegacyFilter)) {
        names = CaptureDeviceList::stageNames();
    } else if (sameGuid(category, kVideoCompressor) || sameGuid(category, kAudioCompressor)) {
        // The recording branch compresses sound as GSM 6.10 only.
        if (sameGuid(category, kAudioCompressor)) {
            names.push_back("GSM 6.10");
        } else {
            // Returning false keeps the walk going to the last encoder.
            forEachVideoCompressor([&names](const AVCodec *, const char *name) {
                names.push_back(name);
                return false;
            });
        }
    }
    return 0;
}

const AVCodec *GrabnelCategories::findVideoCompressor(const char *name)
{
    const AVCodec *found = nullptr;
    // A null or empty name skips the walk and yields null.
    if (name && *name) {
        forEachVideoCompressor([&found, name](const AVCodec *codec, const char *listed) {
            if (strcasecmp(listed, name) == 0)
                found = codec;
            return found != nullptr;
        });
    }
    return found;
}

} // namespace grabnel

#include "CaptureInput.h"

#include "FfmpegLimits.h"
#include "Log.h"
#include "PacedMjpegReader.h"

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/mem.h>
#include <libavutil/parseutils.h>
}

#include <map>
#include <memory>
#include <mutex>
#include <regex>

namespace kx::platform {

namespace {

// The AVIOContext and reader behind an input opened from a paced or looping clip, by input.
struct ClipInput
{
    AVIOContext *io = nullptr;
    std::unique_ptr<PacedMjpegReader> reader;
};

std::mutex g_clipInputsMutex;
std::map<const AVFormatContext *, ClipInput> g_clipInputs;

constexpr int kClipIoBufferBytes = 64 * 1024;
constexpr const char *kDefaultVideoSize = "640x480";
constexpr const char *kDefaultFrameRate = "30";

void registerDevices()
{
    static std::once_flag once;
    std::call_once(once, [] { avdevice_register_all(); });
}

// Texts placed into a filter graph must be plain numbers, not more graph.
bool isVideoSize(const std::string &text)
{
    static const std::regex size(R"(\d{1,5}x\d{1,5})");
    return std::regex_match(text, size);
}

bool isFrameRate(const std::string &text)
{
    static const std::regex rate(R"(\d{1,6}(\.\d{1,9})?(/\d{1,9})?)");
    return std::regex_match(text, rate);
}

std::string optionOr(const CaptureInputDescription &description, const char *key,
    const std::string &requested, const char *fallback)
{
    if (!requested.empty())
        return requested;
    const auto found = description.options.find(key);
    return found != description.options.end() && !found->second.empty() ? found->second : fallback;
}

// The input that serves the size asked for (or, with none asked, the description's default).
const CaptureInputDescription &inputFor(
    const CaptureInputDescription &description, const CaptureOpenRequest &request)
{
    if (description.inputsBySize.empty())
        return description;
    const auto found = description.inputsBySize.find(
        optionOr(description, "video_size", request.videoSize, kDefaultVideoSize));
    return found != description.inputsBySize.end() && found->second ? *found->second : description;
}

void replaceAll(std::string &text, const std::string &from, const std::string &to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The open options: the device's own, then the ones the request implies, then the caller's.
AVDictionary *mergeOptions(const std::map<std::string, std::string> &own, AVDictionary *callers)
{
    AVDictionary *merged = nullptr;
    for (const auto &[key, value] : own)
        av_dict_set(&merged, key.c_str(), value.c_str(), 0);
    av_dict_copy(&merged, callers, 0);
    return merged;
}

void handBackOptions(AVDictionary **options, AVDictionary *left)
{
    if (options) {
        av_dict_free(options);
        *options = left;
    } else {
        av_dict_free(&left);
    }
}

void freeClipIo(AVIOContext **io)
{
    if (*io)
        av_freep(&(*io)->buffer);
    avio_context_free(io);
}

int openClip(AVFormatContext **ctx, const AVInputFormat *format,
    const CaptureInputDescription &description, const std::string &frameRate,
    std::map<std::string, std::string> own, AVDictionary **options)
{
    AVRational rate { 0, 1 };
    if (av_parse_video_rate(&rate, frameRate.c_str()) < 0 || rate.num <= 0 || rate.den <= 0) {
        av_log(nullptr, AV_LOG_ERROR, "Invalid frame rate \"%s\" for %s\n", frameRate.c_str(),
            description.url.c_str());
        avformat_free_context(*ctx);
        *ctx = nullptr;
        return AVERROR(EINVAL);
    }
    PacedMjpegReader::Options readerOptions;
    readerOptions.frameInterval
        = std::chrono::nanoseconds(av_rescale(1000000000, rate.den, rate.num));
    readerOptions.loop = description.loop;
    readerOptions.paced = description.paced;
    std::string error;
    std::unique_ptr<PacedMjpegReader> reader
        = PacedMjpegReader::open(description.url, std::move(readerOptions), &error);
    if (!reader) {
        av_log(nullptr, AV_LOG_ERROR, "Cannot use the clip: %s\n", error.c_str());
        avformat_free_context(*ctx);
        *ctx = nullptr;
        return AVERROR_INVALIDDATA;
    }
    AVFormatContext *input = *ctx ? *ctx : avformat_alloc_context();
    auto *buffer = static_cast<uint8_t *>(av_malloc(kClipIoBufferBytes));
    AVIOContext *io = buffer ? avio_alloc_context(buffer, kClipIoBufferBytes, 0, reader.get(),
                          &PacedMjpegReader::readPacket, nullptr, nullptr)
                             : nullptr;
    if (!input || !io) {
        if (io)
            freeClipIo(&io);
        else
            av_free(buffer);
        avformat_free_context(input);
        *ctx = nullptr;
        return AVERROR(ENOMEM);
    }
    input->pb = io;
    input->flags |= AVFMT_FLAG_CUSTOM_IO;
    reader->setInterruptCallback(&input->interrupt_callback);

    // The demuxer stamps the pictures at this rate.
    own["framerate"] = frameRate;
    AVDictionary *merged = mergeOptions(own, options ? *options : nullptr);
    limitFfmpegAllocations();
    const int result = avformat_open_input(&input, description.url.c_str(), format, &merged);
    handBackOptions(options, merged);
    *ctx = input;
    if (result < 0) {
        // avformat_open_input freed the context but leaves a custom AVIOContext to its owner.
        freeClipIo(&io);
        return result;
    }
    std::lock_guard<std::mutex> lock(g_clipInputsMutex);
    ClipInput &clip = g_clipInputs[input];
    clip.io = io;
    clip.reader = std::move(reader);
    return 0;
}

} // namespace

std::map<std::string, std::string> captureInputOptions(
    const CaptureInputDescription &requested, const CaptureOpenRequest &request)
{
    const CaptureInputDescription &description = inputFor(requested, request);
    std::map<std::string, std::string> options = description.options;
    if (description.format == "video4linux2") {
        if (!request.videoSize.empty())
            options["video_size"] = request.videoSize;
        if (!request.frameRate.empty())
            options["framerate"] = request.frameRate;
        if (request.coding == VideoCoding::Mjpeg)
            options["input_format"] = "mjpeg";
        else if (request.coding == VideoCoding::H264)
            options["input_format"] = "h264";
    } else if (description.format == "lavfi" || description.loop || description.paced) {
        // Defaults for the graph's placeholders or the clip's rate, not demuxer options.
        options.erase("video_size");
        options.erase("framerate");
    }
    return options;
}

int openCaptureInput(AVFormatContext **ctx, const CaptureInputDescription &requested,
    const CaptureOpenRequest &request, AVDictionary **options)
{
    if (!ctx)
        return AVERROR(EINVAL);
    const CaptureInputDescription &description = inputFor(requested, request);
    registerDevices();
    auto fail = [ctx](int error) {
        avformat_free_context(*ctx);
        *ctx = nullptr;
        return error;
    };

    const AVInputFormat *format = av_find_input_format(description.format.c_str());
    if (!format) {
        av_log(nullptr, AV_LOG_ERROR, "No input format \"%s\" for %s\n", description.format.c_str(),
            description.url.c_str());
        return fail(AVERROR_DEMUXER_NOT_FOUND);
    }
    const std::string videoSize
        = optionOr(description, "video_size", request.videoSize, kDefaultVideoSize);
    const std::string frameRate
        = optionOr(description, "framerate", request.frameRate, kDefaultFrameRate);
    if (!isVideoSize(videoSize) || !isFrameRate(frameRate)) {
        av_log(nullptr, AV_LOG_ERROR, "Invalid picture size \"%s\" or frame rate \"%s\"\n",
            videoSize.c_str(), frameRate.c_str());
        return fail(AVERROR(EINVAL));
    }
    std::map<std::string, std::string> own = captureInputOptions(description, request);

    if (description.format != "video4linux2" && description.format != "lavfi"
        && (description.loop || description.paced))
        return openClip(ctx, format, description, frameRate, std::move(own), options);

    std::string url = description.url;
    if (description.format == "lavfi") {
        replaceAll(url, "${video_size}", videoSize);
        replaceAll(url, "${framerate}", frameRate);
        // A graph delivers raw pictures: a coding forced for a camera's compressed stream
        // would make them undecodable.
        if (*ctx) {
            (*ctx)->video_codec_id = AV_CODEC_ID_NONE;
            (*ctx)->video_codec = nullptr;
        }
    }
    AVDictionary *merged = mergeOptions(own, options ? *options : nullptr);
    limitFfmpegAllocations();
    const int result = avformat_open_input(ctx, url.c_str(), format, &merged);
    handBackOptions(options, merged);
    return result;
}

void closeCaptureInput(AVFormatContext **ctx)
{
    if (!ctx || !*ctx)
        return;
    ClipInput clip;
    {
        std::lock_guard<std::mutex> lock(g_clipInputsMutex);
        const auto found = g_clipInputs.find(*ctx);
        if (found != g_clipInputs.end()) {
            clip = std::move(found->second);
            g_clipInputs.erase(found);
        }
    }
    avformat_close_input(ctx);
    freeClipIo(&clip.io);
}

} // namespace kx::platform

/*
 * Reads a capture device through libavformat on a thread of its own and delivers its video packets
 * on output 0. The open request, guarded by mutex_, links the format calls to that thread: run()
 * copies it at its start, and setFormat() stops the thread, changes the request and starts it
 * again. stopping_ asks the thread to end and also interrupts blocking libav calls, while
 * finished_ tells that it has ended. Lost devices and failures go to the event sink. The
 * capability list and the controls are fetched on first use and kept.
 */
#include "CaptureSourceStage.h"

#include "Grabnel.h"
#include "GrabnelGlobals.h"
#include "platform/Log.h"
#include "platform/V4l2DeviceSource.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>

using kx::platform::VideoCoding;

namespace grabnel {

namespace {

AVCodecID codecOf(VideoCoding coding)
{
    switch (coding) {
    case VideoCoding::Mjpeg:
        return AV_CODEC_ID_MJPEG;
    case VideoCoding::H264:
        return AV_CODEC_ID_H264;
    case VideoCoding::Other:
        break;
    }
    // Other is announced as raw video; the samples themselves carry the parameters of the stream
    // that was really opened.
    return AV_CODEC_ID_RAWVIDEO;
}

std::string errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// libav polls this during blocking calls and gives up when it returns non-zero. That lets stop()
// end an open or a read that would otherwise keep waiting for the device.
int interruptWhenStopping(void *opaque)
{
    return static_cast<std::atomic<bool> *>(opaque)->load() ? 1 : 0;
}

} // namespace

CaptureSourceStage::CaptureSourceStage(kx::platform::VideoCaptureDevice device)
    : PipelineStage("source", 0, 1)
    , device_(std::move(device))
{
    // Until a format is chosen the device opens in its first one.
    if (!device_.capabilities.empty()) {
        const auto &first = device_.capabilities.front();
        request_.coding = first.coding;
        request_.videoSize = std::to_string(first.width) + "x" + std::to_string(first.height);
        // The interval is in units of 100 ns, so 333333 becomes the rate text "30.000030". Without
        // a positive interval the rate stays unset, which also avoids a division by zero.
        if (first.minFrameInterval100ns > 0) {
            char rate[32];
            std::snprintf(
                rate, sizeof rate, "%f", 10000000.0 / double(first.minFrameInterval100ns));
            request_.frameRate = rate;
        }
        width_ = first.width;
        height_ = first.height;
    }
}

CaptureSourceStage::~CaptureSourceStage()
{
    // The thread works on this object's members, so it has to be asked to end before they are
    // destroyed.
    stop();
}

void CaptureSourceStage::setEventSink(EventSink sink)
{
    std::lock_guard<std::mutex> lock(mutex_);
    sink_ = std::move(sink);
}

// A running thread keeps the copy it took at its start, so a new request counts only from the next
// start().
void CaptureSourceStage::setOpenRequest(
    const kx::platform::CaptureOpenRequest &request, int width, int height)
{
    std::lock_guard<std::mutex> lock(mutex_);
    request_ = request;
    width_ = width;
    height_ = height;
}

kx::platform::CaptureOpenRequest CaptureSourceStage::openRequest() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return request_;
}

MediaType CaptureSourceStage::outputType(int output) const
{
    if (output != 0)
        return MediaType();
    std::lock_guard<std::mutex> lock(mutex_);
    MediaType type;
    type.kind = MediaType::Kind::Packet;
    type.codec = codecOf(request_.coding);
    type.width = width_;
    type.height = height_;
    // The text becomes a fraction with terms of at most 100000: "30.000000" gives 30/1.
    if (!request_.frameRate.empty())
        type.frameRate = av_d2q(std::atof(request_.frameRate.c_str()), 100000);
    return type;
}

void CaptureSourceStage::start()
{
    // Once deviceRemoved() has set lost_, starting does nothing.
    if (lost_)
        return;
    if (thread_.joinable()) {
        // A thread that ended by itself stays joinable until it is joined, and assigning a new
        // thread over a joinable one would terminate the program.
        if (!finished_)
            return;
        thread_.join(); // it ended by itself (end of a clip, an open failure)
    }
    // Both flags are reset before the new thread exists; resetting them afterwards could wipe out
    // its own finished mark.
    stopping_ = false;
    finished_ = false;
    thread_ = std::thread(&CaptureSourceStage::run, this);
}

void CaptureSourceStage::stop()
{
    stopping_ = true;
    // A thread cannot join itself. When stop() is reached from the capture thread, for instance
    // through the event sink, it only sets the flag and the read loop ends after the call returns.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

void CaptureSourceStage::deviceRemoved()
{
    // The exchange lets one caller through, so a loss noticed both by the read loop and from
    // outside is reported once.
    if (lost_.exchange(true))
        return;
    // Only the flag is set, without a join, because run() calls this on the capture thread.
    stopping_ = true;
    GraphEvent event;
    event.code = GRABNEL_EC_DEVICE_LOST;
    event.param2 = 0;
    event.stage = this;
    report(event);
}

void CaptureSourceStage::report(const GraphEvent &event)
{
    EventSink sink;
    {
        // The sink is copied under the lock and called outside it, so it may call back into
        // methods that take mutex_.
        std::lock_guard<std::mutex> lock(mutex_);
        sink = sink_;
    }
    if (sink)
        sink(event);
}

void CaptureSourceStage::run()
{
    // Named, so that a profile or a per-thread CPU count can tell it apart.
    pthread_setname_np(pthread_self(), "kx-camera");
    // Sets finished_ on every way out of run(), early returns included. It is declared before the
    // other working locals and so is destroyed after them.
    struct Finished
    {
        std::atomic<bool> &flag;
        ~Finished() { flag = true; }
    } finished { finished_ };
    const kx::platform::CaptureOpenRequest request = openRequest();
    AVFormatContext *input = avformat_alloc_context();
    if (!input)
        return;
    // Set before opening, because the open itself can block and must be interruptible.
    input->interrupt_callback.callback = &interruptWhenStopping;
    input->interrupt_callback.opaque = &stopping_;
    const int opened = kx::platform::openCaptureInput(&input, device_.input, request, nullptr);
    if (opened < 0) {
        qCWarning(kxGrabnel, "Cannot open %s: %s", device_.friendlyName.c_str(),
            errorText(opened).c_str());
        // An open that failed while stopping is no error to the graph, so it is logged but sends
        // no event.
        if (!stopping_) {
            GraphEvent event;
            event.code = GRABNEL_EC_ERRORABORT;
            event.param1 = opened == AVERROR(ENODEV) ? GRABNEL_E_FILE_NOT_FOUND : GRABNEL_E_FAIL;
            event.stage = this;
            report(event);
        }
        return;
    }
    int videoStream = -1;
    if (avformat_find_stream_info(input, nullptr) >= 0)
        videoStream = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // One copy of the stream's parameters is shared by all samples. It does not depend on the
    // input, so a sample kept by a later stage can still use it after the input is closed.
    auto parameters = makeParameters();
    if (videoStream < 0 || !parameters
        || avcodec_parameters_copy(parameters.get(), input->streams[videoStream]->codecpar) < 0) {
        qCWarning(kxGrabnel, "%s delivers no video", device_.friendlyName.c_str());
        kx::platform::closeCaptureInput(&input);
        return;
    }
    while (!stopping_) {
        // A new packet each turn, so that the next read does not overwrite one that a later stage
        // still holds.
        auto packet = makePacket();
        const int read = av_read_frame(input, packet.get());
        // No frame is ready yet. The short sleep keeps the loop from spinning, and stopping_ is
        // tested again on each turn.
        if (read == AVERROR(EAGAIN)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        if (read < 0) {
            // stop() makes a blocked read fail through the interrupt callback; that is the
            // expected end and is not reported.
            if (stopping_)
                break;
            qCWarning(kxGrabnel, "%s stopped delivering: %s", device_.friendlyName.c_str(),
                errorText(read).c_str());
            // These two errors count as the loss of the device, after which start() does nothing.
            // After an end of stream or another error the stage can be started again.
            if (read == AVERROR(ENODEV) || read == AVERROR(EIO)) {
                deviceRemoved();
            } else {
                GraphEvent event;
                event.code = read == AVERROR_EOF ? 1 /* complete */ : GRABNEL_EC_ERRORABORT;
                event.param1 = GRABNEL_E_FAIL;
                event.stage = this;
                report(event);
            }
            break;
        }
        if (packet->stream_index != videoStream)
            continue;
        MediaSample sample;
        sample.packet = packet;
        sample.parameters = parameters;
        deliver(0, sample);
    }
    kx::platform::closeCaptureInput(&input);
}

uint32_t CaptureSourceStage::pixelFormatOf(VideoCoding coding)
{
    switch (coding) {
    case VideoCoding::Mjpeg:
        return V4L2_PIX_FMT_MJPEG;
    case VideoCoding::H264:
        return V4L2_PIX_FMT_H264;
    case VideoCoding::Other:
        break;
    }
    // Every coding besides MJPEG and H264 is listed as YUYV, which codingOf() turns back into
    // Other.
    return V4L2_PIX_FMT_YUYV;
}

VideoCoding CaptureSourceStage::codingOf(uint32_t pixelFormat)
{
    // Both JPEG formats share one coding, so a JPEG format that goes through codingOf() and
    // pixelFormatOf() comes back as MJPEG.
    if (pixelFormat == V4L2_PIX_FMT_MJPEG || pixelFormat == V4L2_PIX_FMT_JPEG)
        return VideoCoding::Mjpeg;
    if (pixelFormat == V4L2_PIX_FMT_H264)
        return VideoCoding::H264;
    return VideoCoding::Other;
}

std::unique_ptr<kx::platform::IV4l2Device> CaptureSourceStage::openNode() const
{
    // Null tells the callers that there is no driver to ask; they then rely on what device_ lists
    // or on the request alone.
    if (device_.input.format != "video4linux2" || !hooks().openV4l2Device)
        return nullptr;
    return hooks().openV4l2Device(device_.input.url);
}

// Runs with mutex_ already held by capabilities(), so nothing called from here may lock it again.
std::vector<StreamCapability> CaptureSourceStage::readCapabilities()
{
    std::vector<StreamCapability> list;
    auto add = [&](const StreamCapability &capability) {
        if (list.size() < kMaxCapabilities && capability.width > 0 && capability.height > 0)
            list.push_back(capability);
    };
    if (auto node = openNode()) {
        // However many entries the driver claims: at most kMaxDriverAnswers are read in all.
        size_t answersLeft = kMaxDriverAnswers;
        const auto answer = [&answersLeft] {
            if (answersLeft == 0)
                return false;
            --answersLeft;
            return true;
        };
        v4l2_fmtdesc format {};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // answer() stands before each driver call, so a question the driver refuses costs one too.
        // Once the budget is used up, all three loops end.
        for (format.index = 0;
             list.size() < kMaxCapabilities && answer() && node->enumFormat(format);
             ++format.index) {
            v4l2_frmsizeenum size {};
            size.pixel_format = format.pixelformat;
            for (size.index = 0;
                 list.size() < kMaxCapabilities && answer() && node->enumFrameSizes(size);
                 ++size.index) {
                // Stepwise sizes are offered at their largest.
                const bool discrete = size.type == V4L2_FRMSIZE_TYPE_DISCRETE;
                StreamCapability capability;
                capability.pixelFormat = format.pixelformat;
                capability.width = int(discrete ? size.discrete.width : size.stepwise.max_width);
                capability.height = int(discrete ? size.discrete.height : size.stepwise.max_height);
                v4l2_frmivalenum interval {};
                interval.pixel_format = format.pixelformat;
                interval.width = uint32_t(capability.width);
                interval.height = uint32_t(capability.height);
                bool any = false;
                // This loop does not test the list's size; add() drops the surplus and the answer
                // budget bounds the turns.
                for (interval.index = 0; answer() && node->enumFrameIntervals(interval);
                     ++interval.index) {
                    if (interval.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
                        capability.interval100ns
                            = kx::platform::V4l2DeviceSource::intervalIn100ns(interval.discrete);
                        add(capability);
                        any = true;
                        continue;
                    }
                    // A range: its shortest and its longest interval.
                    capability.interval100ns
                        = kx::platform::V4l2DeviceSource::intervalIn100ns(interval.stepwise.min);
                    add(capability);
                    capability.interval100ns
                        = kx::platform::V4l2DeviceSource::intervalIn100ns(interval.stepwise.max);
                    add(capability);
                    any = true;
                    break;
                }
                // A size for which the driver names no interval is still offered once.
                if (!any)
                    add(capability);
                // A stepwise or continuous range is described by a single answer, so there is no
                // next size to ask for.
                if (!discrete)
                    break;
            }
        }
        // Once the node opens, its answer is final even when empty; the list below is only for
        // devices without a node.
        return list;
    }
    for (const auto &offered : device_.capabilities) {
        StreamCapability capability;
        capability.pixelFormat = pixelFormatOf(offered.coding);
        capability.width = offered.width;
        capability.height = offered.height;
        capability.interval100ns = offered.minFrameInterval100ns;
        add(capability);
        // Equal limits give one entry; 333333 and 2000000 give two, the shorter interval first.
        if (offered.maxFrameInterval100ns != offered.minFrameInterval100ns) {
            capability.interval100ns = offered.maxFrameInterval100ns;
            add(capability);
        }
    }
    return list;
}

int32_t CaptureSourceStage::capabilities(std::vector<StreamCapability> &list)
{
    // Held during the whole driver query, so callers arriving together wait for one reading and
    // then share its result, even an empty one.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!capabilities_)
        capabilities_ = readCapabilities();
    list = *capabilities_;
    return GRABNEL_S_OK;
}

int32_t CaptureSourceStage::currentFormat(StreamCapability &current)
{
    {
        // The lock ends with this block because capabilities(), called further down, takes the
        // same non-recursive mutex.
        std::lock_guard<std::mutex> lock(mutex_);
        if (chosen_) {
            current = *chosen_;
            return GRABNEL_S_OK;
        }
    }
    if (auto node = openNode()) {
        v4l2_format format {};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (node->getFormat(format)) {
            current.pixelFormat = format.fmt.pix.pixelformat;
            current.width = int(format.fmt.pix.width);
            current.height = int(format.fmt.pix.height);
            v4l2_streamparm parameters {};
            parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            // An interval the driver cannot tell is given as 0, a value setFormat() refuses.
            current.interval100ns = node->getParameters(parameters)
                ? kx::platform::V4l2DeviceSource::intervalIn100ns(
                    parameters.parm.capture.timeperframe)
                : 0;
            return GRABNEL_S_OK;
        }
    }
    // A device that cannot say streams in the first format it offers.
    std::vector<StreamCapability> list;
    capabilities(list);
    if (list.empty())
        return GRABNEL_E_FAIL;
    current = list.front();
    return GRABNEL_S_OK;
}

int32_t CaptureSourceStage::setFormat(const StreamCapability &chosen)
{
    // The interval is used as a divisor below and as the numerator of the driver's frame time, so
    // it must be positive.
    if (chosen.width <= 0 || chosen.height <= 0 || chosen.interval100ns <= 0)
        return GRABNEL_E_INVALIDARG;
    // Read before stop(), which joins the thread and would make this false.
    const bool wasRunning = thread_.joinable() && !finished_;
    // V4L2 drivers commonly refuse a new format while streaming, so the thread has to let go of
    // the device first.
    stop();
    if (auto node = openNode()) {
        v4l2_format format {};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        format.fmt.pix.pixelformat = chosen.pixelFormat;
        format.fmt.pix.width = uint32_t(chosen.width);
        format.fmt.pix.height = uint32_t(chosen.height);
        format.fmt.pix.field = V4L2_FIELD_ANY;
        v4l2_streamparm parameters {};
        parameters.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // The interval goes over as a fraction of a second: 333333/10000000 is about 1/30 s.
        parameters.parm.capture.timeperframe.numerator = uint32_t(chosen.interval100ns);
        parameters.parm.capture.timeperframe.denominator = 10000000;
        if (!node->setFormat(format) || !node->setParameters(parameters)) {
            // The stored request has not been touched yet, so the restarted thread opens with the
            // earlier settings.
            if (wasRunning)
                start();
            return GRABNEL_E_FAIL;
        }
    }
    // The choice is repeated as an open request because run() opens the device from that, not from
    // the node used above.
    kx::platform::CaptureOpenRequest request;
    request.videoSize = std::to_string(chosen.width) + "x" + std::to_string(chosen.height);
    char rate[32];
    std::snprintf(rate, sizeof rate, "%f", 10000000.0 / double(chosen.interval100ns));
    request.frameRate = rate;
    request.coding = codingOf(chosen.pixelFormat);
    // Called before the block below takes mutex_, since it locks the same mutex itself.
    setOpenRequest(request, chosen.width, chosen.height);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        chosen_ = chosen;
    }
    if (wasRunning)
        start();
    return GRABNEL_S_OK;
}

std::shared_ptr<kx::platform::IV4l2Controls> CaptureSourceStage::controls()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The flag records the attempt, not its success, so a device without controls is asked once
    // and later calls return the same null.
    if (!controlsOpened_) {
        controlsOpened_ = true;
        if (hooks().openControls)
            controls_ = hooks().openControls(device_);
    }
    return controls_;
}

} // namespace grabnel

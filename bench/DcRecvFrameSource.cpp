/*
 * Lets a benchmark take pictures from DC_Recv. start translates the BenchInput into capture
 * formats and creates the engine, next takes a picture, notes its times and gives it back, and
 * stop destroys the engine. recv_ is the shared state: it is null before start, after a failed
 * start and after stop, and the other methods test it before use.
 */
#include "DcRecvFrameSource.h"

#include "BenchMeasure.h"
#include "DC_Recv.h"
#include "DC_Types.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The text comes from malloc because start releases it with free. The size includes the closing
// zero, so "cam" has size 4.
void setText(DC_NameBuffer *buffer, const std::string &text)
{
    buffer->text = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(buffer->text, text.c_str(), text.size() + 1);
    buffer->size = static_cast<int>(text.size() + 1);
}

} // namespace

DcRecvFrameSource::DcRecvFrameSource(BenchInput input)
    : input_(std::move(input))
{ }

DcRecvFrameSource::~DcRecvFrameSource()
{
    stop();
}

bool DcRecvFrameSource::start(std::string *error)
{
    DC_NameBuffer address, video, audio;
    DC_CaptureFormats formats;
    formats.networkAddress = &address;
    formats.videoDevice = &video;
    formats.audioDevice = &audio;
    if (input_.kind == BenchInput::Kind::Network) {
        // rtsp://HOST:PORT/PATH
        const std::string rest = input_.url.substr(input_.url.find("://") + 3);
        // For host:554/live the address is "host", the port "554" and the path "live". Without a
        // colon the whole part is the address and the port stays empty; without a slash the path
        // is empty.
        const size_t slash = rest.find('/');
        const std::string hostPort = rest.substr(0, slash);
        const size_t colon = hostPort.rfind(':');
        setText(&address, hostPort.substr(0, colon));
        formats.port = colon == std::string::npos ? "" : hostPort.substr(colon + 1);
        formats.path = slash == std::string::npos ? "" : rest.substr(slash + 1);
        formats.sourceType = 1;
    } else {
        setText(&video, input_.deviceName);
        formats.videoDeviceNames.push_back(input_.deviceName);
        DC_VideoFormat format;
        // "3840x2160" is cut at the x into 3840 and 2160.
        const size_t x = input_.videoSize.find('x');
        format.width = std::atoi(input_.videoSize.substr(0, x).c_str());
        format.height = std::atoi(input_.videoSize.substr(x + 1).c_str());
        format.frameRate = std::atof(input_.frameRate.c_str());
        // Coding 27 becomes 1 and any other value becomes 4. The list holds this one format, so
        // formatIndex is 0.
        format.codec = input_.codecId == 27 ? 1 : 4;
        format.index = 0;
        formats.videoFormats.push_back(format);
        formats.formatIndex = 0;
        formats.sourceType = 0;
    }
    recv_ = std::make_unique<DC_Recv>(formats);
    std::free(address.text);
    std::free(video.text);
    std::free(audio.text);
    bool hasAudio = false;
    if (!recv_->initialize(&hasAudio)) {
        *error = "DC_Recv::initialize failed";
        // Leaves the object as if never started, so a later next returns Ended.
        recv_.reset();
        return false;
    }
    return true;
}

IBenchFrameSource::Result DcRecvFrameSource::next(unsigned timeoutMs, Picture *picture)
{
    if (!recv_)
        return Ended;
    DC_Video_Frame frame;
    const DC_Error_Type result = recv_->captureVideo(&frame, timeoutMs);
    if (result == DC_NotRunning)
        return Ended;
    // Only DC_NotRunning ends the stream; every other failure looks like a timeout, and the caller
    // may ask again.
    if (result != DC_Success)
        return TimedOut;
    // Taken first, so that the calls below do not add to the hand-out time.
    picture->handoutNs = BenchMeasure::nowNs();
    picture->readNs = recv_->lastVideoReadTimeNs();
    // Seconds become ticks of a 90 kHz clock: 0.04 s gives 3600. A time that is not a number has
    // no defined rounding and is reported as 0.
    picture->pts = std::isnan(frame.time) ? 0 : std::llround(frame.time * 90000.0);
    picture->width = frame.width;
    picture->height = frame.height;
    recv_->freeVideo(&frame);
    return Delivered;
}

void DcRecvFrameSource::setArrivalListener(std::function<void()> listener)
{
    if (recv_)
        recv_->setVideoArrivalListener(std::move(listener));
}

int DcRecvFrameSource::captureStill(unsigned timeoutMs)
{
    if (!recv_)
        return -1;
    DC_JPEG_Frame jpeg;
    if (recv_->captureJPEG(&jpeg, timeoutMs) != DC_Success)
        return -1;
    // Copied before the still is given back, as the frame is not to be read after that.
    const int size = jpeg.size;
    recv_->freeJPEG(&jpeg);
    return size;
}

void DcRecvFrameSource::stop()
{
    recv_.reset();
}

/*
 * Forwards V4L2 capability, format and parameter requests to the ioctls of one open node. The
 * public methods all go through query(), which retries interrupted calls and turns the result into
 * a bool. The caller fills the selecting fields of each struct, such as index or type, and the
 * driver writes its answer into the same struct. The descriptor taken in open() belongs to the
 * object until its destructor closes it.
 */
#include "V4l2Device.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kx::platform {

std::unique_ptr<IV4l2Device> V4l2Device::open(const std::string &node)
{
    // Non-blocking: a node another program streams from still answers queries.
    const int fd = ::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    return std::unique_ptr<IV4l2Device>(new V4l2Device(fd));
}

V4l2Device::~V4l2Device()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// A signal can interrupt an ioctl before it has done its work, so EINTR leads to another attempt
// and not to a failure. Other errors, including the one that marks the end of an enumeration,
// become false.
bool V4l2Device::query(unsigned long request, void *arg)
{
    int result;
    do {
        result = ::ioctl(fd_, request, arg);
    } while (result < 0 && errno == EINTR);
    return result == 0;
}

bool V4l2Device::queryCapability(v4l2_capability &capability)
{
    return query(VIDIOC_QUERYCAP, &capability);
}

bool V4l2Device::enumFormat(v4l2_fmtdesc &format)
{
    return query(VIDIOC_ENUM_FMT, &format);
}

bool V4l2Device::enumFrameSizes(v4l2_frmsizeenum &size)
{
    return query(VIDIOC_ENUM_FRAMESIZES, &size);
}

bool V4l2Device::enumFrameIntervals(v4l2_frmivalenum &interval)
{
    return query(VIDIOC_ENUM_FRAMEINTERVALS, &interval);
}

bool V4l2Device::getFormat(v4l2_format &format)
{
    return query(VIDIOC_G_FMT, &format);
}

bool V4l2Device::setFormat(v4l2_format &format)
{
    return query(VIDIOC_S_FMT, &format);
}

bool V4l2Device::getParameters(v4l2_streamparm &parameters)
{
    return query(VIDIOC_G_PARM, &parameters);
}

bool V4l2Device::setParameters(v4l2_streamparm &parameters)
{
    return query(VIDIOC_S_PARM, &parameters);
}

} // namespace kx::platform

#pragma once

// A camera control object on recording fakes: the extension unit and the standard controls of
// a camera that is not there. Included by the control tests.

#include "VxControlChannel.h"
#include "VxControlRegistry.h"
#include "VxIUSBControl.h"
#include "fixtures/FakeUvcExtensionUnit.h"
#include "fixtures/FakeV4l2Controls.h"

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include <memory>
#include <string>

namespace kx::test {

// An input context as FFmpeg leaves it after opening a V4L2 device (or, with format "lavfi",
// a virtual camera).
struct FakeInput
{
    explicit FakeInput(const char *url = "/dev/video7", const char *format = "video4linux2")
    {
        avdevice_register_all();
        context = avformat_alloc_context();
        context->iformat = av_find_input_format(format);
        context->url = av_strdup(url);
    }
    ~FakeInput()
    {
        context->iformat = nullptr;
        avformat_free_context(context);
    }
    FakeInput(const FakeInput &) = delete;
    FakeInput &operator=(const FakeInput &) = delete;

    AVFormatContext *context = nullptr;
};

struct ControlBench
{
    // A control object for model, initialised on a camera with both transports (or without
    // the extension unit), made the current one.
    explicit ControlBench(int model, bool withExtensionUnit = true)
    {
        auto unit = std::make_unique<FakeUvcExtensionUnit>();
        auto standard = std::make_unique<FakeV4l2Controls>();
        xu = unit.get();
        controls = standard.get();
        std::shared_ptr<VxControlChannel> channel = std::make_shared<VxControlChannel>(
            withExtensionUnit ? std::move(unit) : nullptr, std::move(standard), "/dev/video7");
        if (!withExtensionUnit)
            xu = nullptr;
        control = std::make_shared<VxIUSBControl>([channel, this](const std::string &device) {
            openedDevice = device;
            return channel;
        });
        VxControlRegistry::setCurrentControl(control);
        FakeInput input;
        initializeResult = control->initialize(input.context, model);
    }
    ~ControlBench()
    {
        VxControlRegistry::setCurrentControl(nullptr);
        VxControlRegistry::setCurrentChannel(nullptr);
    }
    ControlBench(const ControlBench &) = delete;
    ControlBench &operator=(const ControlBench &) = delete;

    FakeUvcExtensionUnit *xu = nullptr; // owned by the channel
    FakeV4l2Controls *controls = nullptr;
    std::shared_ptr<VxIUSBControl> control;
    std::string openedDevice;
    int initializeResult = 0;
};

} // namespace kx::test

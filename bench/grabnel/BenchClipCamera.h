#pragma once

// The start the capture-library benches share: the --seconds argument, and a virtual USB camera
// offering 1920 x 1080 MJPEG at 30 fps from a clip written into a scratch folder.

#include "fixtures/VirtualCameraFixture.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

// The run's length in seconds from "--seconds N" (at least 5).
inline int benchSeconds(int argc, char **argv, int fallback = 60)
{
    int seconds = fallback;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::max(5, std::atoi(argv[i + 1]));
    }
    return seconds;
}

class BenchClipCamera
{
public:
    // False when the clip could not be written; the camera is listed only when it was.
    bool start()
    {
        clip = work.filePath("clip-1920x1080.mjpeg").toStdString();
        if (!kx::test::VirtualCameraFixture::writeMjpegClip(clip, 1920, 1080, 90))
            return false;
        using kx::test::VirtualCameraFixture;
        devices = std::make_unique<VirtualCameraFixture>(
            std::vector<kx::platform::VideoCaptureDevice> { VirtualCameraFixture::clipCamera(
                "Bench Camera", 0x1d4d, 0x600b, "1-1", clip, true, true,
                { VirtualCameraFixture::format(
                    1920, 1080, kx::platform::VideoCoding::Mjpeg, 30) }) });
        return true;
    }

    QTemporaryDir work;
    std::string clip;
    std::unique_ptr<kx::test::VirtualCameraFixture> devices;
};

#pragma once

// What the pipeline tests with a camera share: no device monitor, a shown 320 x 240 owner window
// for the video window, a scratch folder for clips and files; the library's pipeline is released
// after each test.

#include "Grabnel.h"
#include "GrabnelGlobals.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/IDeviceMonitor.h"

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class GrabnelWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grabnel::hooks().deviceMonitor
            = [] { return std::unique_ptr<kx::platform::IDeviceMonitor>(); };
        owner.resize(320, 240);
        owner.show();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        ReleaseDirectXObject();
        UninitializePreviewVideo();
        grabnel::resetHooks();
    }

    // A 320 x 240 MJPEG clip of frames numbered pictures in the scratch folder.
    std::string writeClip(int frames)
    {
        const std::string clip = folder.filePath("clip.mjpeg").toStdString();
        EXPECT_TRUE(kx::test::VirtualCameraFixture::writeMjpegClip(clip, 320, 240, frames));
        return clip;
    }

    QTemporaryDir folder;
    QWidget owner;
};

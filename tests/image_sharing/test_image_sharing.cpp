// Image sharing between two copies of the program: the capture library's sender serves the
// camera, and this program's own receivers play it from 127.0.0.1: the image-sharing client
// (the record the program fills, with the stream path it always asks for, through the RTSP
// client stage the library's client chain is built on) and the network-camera path (DC_Recv).

#include "DC_Recv.h"
#include "GrabnelGlobals.h"
#include "PipelineGraph.h"
#include "RendererStage.h"
#include "RtspServerStage.h"
#include "RtspSourceStage.h"
#include "VxRecvEngine.h"
#include "dc_lib/CaptureSources.h"
#include "fixtures/EventWait.h"
#include "fixtures/LocalPort.h"
#include "fixtures/VirtualCameraFixture.h"
#include "grabnel_pipeline/GrabnelWindowTest.h"
#include "grabnel_pipeline/RtspStation.h"
#include "netcam/ImageSharingServerInfo.h"

#include <gtest/gtest.h>

using namespace grabnel;
using kx::platform::VideoCoding;
using kx::test::VirtualCameraFixture;

namespace {

template <typename Condition> bool waitFor(Condition condition, int timeoutMs = 20000)
{
    return kx::test::processEventsUntil(condition, timeoutMs);
}

class ImageSharing : public GrabnelWindowTest
{
protected:
    void SetUp() override
    {
        GrabnelWindowTest::SetUp();
        clip = writeClip(25);
        ASSERT_FALSE(HasFailure()) << "no scratch folder or no clip";
    }

    // The camera served as the program serves it: the sender chain with the parameters left
    // at their defaults but for the port, on 127.0.0.1.
    void serve(int port)
    {
        ASSERT_EQ(GetDirectXObject(&notify, &owner), 0);
        ASSERT_EQ(GetDirectXObjectRTSPServer(), 0);
        auto sender = std::dynamic_pointer_cast<RtspServerStage>(g_pRTSPServer);
        ASSERT_NE(sender, nullptr);
        sender->setAddress("127.0.0.1");
        ASSERT_EQ(InitializePreviewVideo_RTSPServer_MJPG_Simple(0, 0, nullptr, &owner), 0);
        EXPECT_EQ(SetRTSPServerParameter(port, "", 0, 0, 0, 0, 0, 0, 0), 0);
        ASSERT_EQ(StartPreviewVideo(), 0);
        EXPECT_EQ(SetRTSPServerState(1), 0);
        ASSERT_TRUE(sender->serving());
    }

    std::string clip;
    QObject notify;
};

TEST_F(ImageSharing, TheSharedCameraPlaysInThisProgramsReceivers)
{
    VirtualCameraFixture devices(
        { VirtualCameraFixture::clipCamera("Desk Camera", 0x1d4d, 0x600b, "1-2", clip, true, true,
            { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 25) }) });
    const int port = kx::test::freeLocalPort();
    serve(port);

    // The image-sharing client: the server's record as the program fills it, which always asks
    // for the stream path "vp8", made into the client's address by the library.
    {
        ImageSharingServerInfo record;
        record.setAddress("127.0.0.1");
        record.setRtspPort(quint32(port));
        record.setVideoWidth(320);
        record.setVideoHeight(240);
        record.setPath("vp8");
        ASSERT_EQ(SetRTSPParameter(record.data()), 0);
        EXPECT_EQ(std::string(g_rtspUrl), "rtsp://127.0.0.1:" + std::to_string(port) + "/vp8");

        RtspStation station;
        ASSERT_NO_FATAL_FAILURE(station.play(g_rtspWidth, g_rtspHeight, g_rtspUrl));
        ASSERT_TRUE(waitFor([&] { return station.renderer->framesDelivered() >= 10; }));
        EXPECT_EQ(station.renderer->latestPicture().size(), QSize(320, 240));
        station.graph.stop();
    }

    // The network-camera path, at the same port and path.
    StallLimit limit(1500);
    NetworkSource source(std::to_string(port), "vp8");
    DC_Recv recv(source.formats);
    bool hasAudio = true;
    ASSERT_TRUE(recv.initialize(&hasAudio));
    EXPECT_FALSE(hasAudio);
    double lastTime = -1;
    for (int picture = 0; picture < 10; ++picture) {
        SCOPED_TRACE(picture);
        DC_Video_Frame frame;
        DC_Error_Type result = DC_Timeout;
        ASSERT_TRUE(
            waitFor([&] { return (result = recv.captureVideo(&frame, 7)) != DC_Timeout; }, 10000));
        ASSERT_EQ(result, DC_Success);
        EXPECT_EQ(frame.width, 320);
        EXPECT_EQ(frame.height, 240);
        EXPECT_GT(frame.time, lastTime);
        lastTime = frame.time;
        recv.freeVideo(&frame);
    }

    // Sharing switched off: the receiver sees the camera lost.
    EXPECT_EQ(SetRTSPServerState(0), 0);
    DC_Video_Frame frame;
    DC_Error_Type result = DC_Success;
    EXPECT_TRUE(waitFor(
        [&] {
            result = recv.captureVideo(&frame, 7);
            if (result == DC_Success)
                recv.freeVideo(&frame);
            return result == DC_NotRunning;
        },
        10000));
}

} // namespace

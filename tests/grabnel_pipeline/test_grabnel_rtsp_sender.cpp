// The RTSP sender: the camera's picture served from a sender chain, read back by the library's
// own RTSP client stage and by ffprobe; switching it off and releasing the pipeline close the
// port; its parameters, the bounded stream name and the calls without a sender.

#include "GrabnelGlobals.h"
#include "GrabnelWindowTest.h"
#include "PipelineGraph.h"
#include "RendererStage.h"
#include "RtspServerStage.h"
#include "RtspSourceStage.h"
#include "RtspStation.h"
#include "fixtures/EventWait.h"
#include "fixtures/LocalPort.h"
#include "fixtures/ThreadCount.h"
#include "fixtures/VirtualCameraFixture.h"
#include "platform/IDeviceMonitor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace grabnel;
using kx::platform::VideoCoding;
using kx::test::VirtualCameraFixture;

namespace {

template <typename Condition> bool waitFor(Condition condition, int timeoutMs = 20000)
{
    return kx::test::processEventsUntil(condition, timeoutMs);
}

bool listening(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    return socket.waitForConnected(1000);
}

class GrabnelRtspSender : public GrabnelWindowTest
{
protected:
    void SetUp() override
    {
        GrabnelWindowTest::SetUp();
        clip = writeClip(25);
        ASSERT_FALSE(HasFailure()) << "no scratch folder or no clip";
    }
    kx::platform::VideoCaptureDevice camera()
    {
        return VirtualCameraFixture::clipCamera("Desk Camera", 0x1d4d, 0x600b, "1-2", clip, true,
            true, { VirtualCameraFixture::format(320, 240, VideoCoding::Mjpeg, 25) });
    }
    std::shared_ptr<RtspServerStage> sender()
    {
        return std::dynamic_pointer_cast<RtspServerStage>(g_pRTSPServer);
    }
    // A sender chain over the camera, serving on 127.0.0.1 at port and path.
    void serve(int port, const char *path)
    {
        ASSERT_EQ(GetDirectXObject(&notify, &owner), 0);
        ASSERT_EQ(GetDirectXObjectRTSPServer(), 0);
        ASSERT_NE(sender(), nullptr);
        sender()->setAddress("127.0.0.1");
        ASSERT_EQ(InitializePreviewVideo_RTSPServer_MJPG_Simple(0, 0, nullptr, &owner), 0);
        EXPECT_EQ(SetRTSPServerParameter(port, path, 0, 0, 0, 25, 10, 0, 0), 0);
        ASSERT_EQ(StartPreviewVideo(), 0);
        EXPECT_EQ(SetRTSPServerState(1), 0);
        ASSERT_TRUE(sender()->serving());
        EXPECT_EQ(sender()->boundPort(), port);
    }

    std::string clip;
    QObject notify;
};

TEST_F(GrabnelRtspSender, TheCameraIsServedToTheClientStageAndToFfprobeUntilSwitchedOff)
{
    VirtualCameraFixture devices({ camera() });
    const int port = kx::test::freeLocalPort();
    serve(port, "share/desk.sdp");
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(port) + "/share/desk.sdp";
    // The local preview goes on beside the sender.
    auto localRenderer = std::dynamic_pointer_cast<RendererStage>(g_pVMR);
    ASSERT_TRUE(waitFor([&] { return localRenderer->framesDelivered() >= 3; }));

    // Another station: the library's RTSP client stage into a renderer of its own.
    {
        RtspStation station;
        ASSERT_NO_FATAL_FAILURE(station.play(320, 240, url.c_str()));
        const auto &client = station.client;
        const auto &renderer = station.renderer;
        ASSERT_TRUE(waitFor([&] { return renderer->framesDelivered() >= 10; }));
        const QImage picture = renderer->latestPicture();
        EXPECT_EQ(picture.width(), 320);
        EXPECT_EQ(picture.height(), 240);
        int linkLost = -1;
        client->linkState(&linkLost);
        EXPECT_EQ(linkLost, 0);
        station.graph.stop();
    }

    QProcess ffprobe;
    ffprobe.start("ffprobe",
        { "-v", "error", "-rtsp_transport", "tcp", "-show_entries",
            "stream=codec_name,width,height", "-of", "json", QString::fromStdString(url) });
    ASSERT_TRUE(ffprobe.waitForFinished(30000));
    const auto streams
        = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object()["streams"].toArray();
    ASSERT_EQ(streams.size(), 1);
    EXPECT_EQ(streams[0].toObject()["codec_name"].toString(), "h264");
    EXPECT_EQ(streams[0].toObject()["width"].toInt(), 320);

    EXPECT_EQ(SetRTSPServerState(0), 0);
    EXPECT_FALSE(sender()->serving());
    EXPECT_FALSE(listening(port));
    // On again at the same place.
    EXPECT_EQ(SetRTSPServerState(1), 0);
    EXPECT_TRUE(listening(port));
}

TEST_F(GrabnelRtspSender, BuildAndReleaseCyclesLeaveNoPortOrThreadBehind)
{
    VirtualCameraFixture devices({ camera() });
    const int port = kx::test::freeLocalPort();
    const std::string url
        = "rtsp://127.0.0.1:" + std::to_string(port) + "/" + RtspServerStage::kDefaultPath;
    // The first cycle starts what lives as long as the process (the media framework, the
    // decoders' and Qt's shared threads); the count is taken after it.
    int threadsAfterFirstCycle = 0;
    for (int cycle = 0; cycle < 4; ++cycle) {
        SCOPED_TRACE(cycle);
        serve(port, "");
        EXPECT_EQ(sender()->path(), RtspServerStage::kDefaultPath);
        EXPECT_TRUE(listening(port));
        // A station plays the stream when the sender goes away under it.
        RtspStation station;
        ASSERT_NO_FATAL_FAILURE(station.play(320, 240, url.c_str()));
        const auto &renderer = station.renderer;
        ASSERT_TRUE(waitFor([&] { return renderer->framesDelivered() >= 3; }));

        EXPECT_EQ(ReleaseDirectXObject(), 0);
        EXPECT_EQ(UninitializePreviewVideo(), 0);
        EXPECT_FALSE(listening(port));
        station.graph.stop();
        if (cycle == 0)
            threadsAfterFirstCycle = kx::test::steadyThreadCount();
        else
            EXPECT_EQ(
                kx::test::threadCountSettledAt(threadsAfterFirstCycle), threadsAfterFirstCycle);
    }
}

TEST_F(GrabnelRtspSender, ParametersReachTheSenderAndTheNameIsCutAt127)
{
    // Without the sender every call answers 0 and does nothing.
    EXPECT_EQ(SetRTSPServerState(1), 0);
    EXPECT_EQ(SetRTSPServerParameter(8554, "x", 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(g_pRTSPServerControl, nullptr);

    ASSERT_EQ(GetDirectXObject(&notify, &owner), 0);
    ASSERT_EQ(GetDirectXObjectRTSPServer(), 0);
    EXPECT_EQ(g_pSmartTee, nullptr);
    const std::string described = std::dynamic_pointer_cast<PipelineGraph>(g_pGraph)->describe();
    for (const char *name : { "Infinite Pin Tee Filter", "AVI Decompressor_RTSP",
             "Vosmar RTSP Server", "WK MJPEGDecompressor_RTSP", "Smart Tee" })
        EXPECT_NE(described.find(name), std::string::npos) << name;

    const std::string longName(200, 'n');
    EXPECT_EQ(SetRTSPServerParameter(0, longName.c_str(), 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(sender()->path(), std::string(127, 'n'));
    EXPECT_EQ(SetRTSPServerParameter(0, "/lead.sdp", 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(sender()->path(), "lead.sdp");
    EXPECT_FALSE(sender()->serving());
}

} // namespace

// A network camera takes a new client right after the last one left: the program reconnects to
// the same camera after a stop, a resolution change or a lost link. (The test server once
// restarted its shared stream for every PLAY and answered after the client's time-out.)
#include "DC_Recv.h"
#include "VxRecvEngine.h"
#include "dc_lib/RecordingHarness.h"
#include "fixtures/LogCapture.h"
#include "fixtures/RtspServerFixture.h"
#include "platform/Log.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace kx::test;
using namespace kx::test::recording;

TEST(RtspReconnect, EachNewClientGetsPicturesRightAfterThePreviousOneLeft)
{
    kx::platform::installFfmpegLogHandler();
    for (bool audio : { false, true }) {
        SCOPED_TRACE(audio ? "with sound" : "video only");
        RtspServerOptions options;
        options.audio = audio;
        RtspServerFixture server(options);
        ASSERT_TRUE(server.start()) << server.log();
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(round);
            NetworkSource source(server.port());
            DC_Recv recv(source.formats);
            bool hasAudio = false;
            ASSERT_TRUE(recv.initialize(&hasAudio)) << server.log();
            EXPECT_EQ(hasAudio, audio);
            ASSERT_TRUE(firstPicture(recv)) << server.log();
        }
    }
}

TEST(RtspReconnect, ANewClientGetsPicturesRightAfterARecordingClientWasDestroyed)
{
    kx::platform::installFfmpegLogHandler();
    RtspServerFixture server;
    ASSERT_TRUE(server.start()) << server.log();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = dir.path().toUtf8();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        NetworkSource source(server.port());
        auto recv = std::make_unique<DC_Recv>(source.formats);
        bool hasAudio = false;
        ASSERT_TRUE(recv->initialize(&hasAudio)) << server.log();
        ASSERT_TRUE(firstPicture(*recv)) << server.log();
        const std::string name = "take-" + std::to_string(round) + ".mp4";
        ASSERT_TRUE(recv->recordingStart(folder.constData(), name.c_str(), true));
        pumpFor(*recv, 600ms);
        recv.reset();
    }
}

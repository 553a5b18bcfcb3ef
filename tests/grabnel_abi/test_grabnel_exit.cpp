// A process that ends while the capture library previews a camera and records it: it exits
// normally, and the recording is a complete file, whether the process calls exit with its
// application up or returns from main after its windows are gone.

#include "fixtures/AviProbe.h"
#include "fixtures/VirtualCameraFixture.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A looping, paced camera that the library takes for a supported one.
QString writeCameraDescription(const QTemporaryDir &folder)
{
    const QString clip = folder.filePath("clip.mjpeg");
    if (!kx::test::VirtualCameraFixture::writeMjpegClip(clip.toStdString(), 320, 240, 25))
        return {};
    const QString path = folder.filePath("cameras.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QString(R"({ "cameras": [ { "name": "Desk Camera", "vendorId": "1d4d",
        "productId": "600b", "location": "1-2",
        "formats": [ { "width": 320, "height": 240, "coding": "mjpeg", "fps": 25 } ],
        "source": { "file": "%1", "loop": true, "paced": true } } ] })")
                   .arg(clip)
                   .toUtf8());
    return path;
}

TEST(GrabnelExit, AProcessEndingDuringPreviewAndRecordingExitsCleanlyWithACompleteFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString cameras = writeCameraDescription(folder);
    ASSERT_FALSE(cameras.isEmpty());
    struct Case
    {
        const char *mode;
        const char *compressor; // null: the camera's JPEG as it comes
        const char *storedAs;
    } cases[] = {
        { "exit", nullptr, "mjpeg" },
        { "exit", "MPEG-4 part 2", "mpeg4" },
        { "return", "MPEG-4 part 2", "mpeg4" },
    };
    int number = 0;
    for (const Case &item : cases) {
        SCOPED_TRACE(std::string(item.mode) + " " + item.storedAs);
        const QString path = folder.filePath(QString("ended %1.avi").arg(number++));
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("KESTRIX4K_VIRTUAL_CAMERAS", cameras);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        helper.setProcessEnvironment(environment);
        helper.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList arguments { path, item.mode };
        if (item.compressor)
            arguments << item.compressor;
        helper.start(KX_FIXTURE_BIN_DIR "/grabnel_exit_helper", arguments);
        ASSERT_TRUE(helper.waitForFinished(60000));
        EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(helper.exitCode(), 0);

        EXPECT_TRUE(kx::test::aviHasIndex(path));
        const auto streams = kx::test::probeAvi(path);
        ASSERT_EQ(streams.size(), 1u);
        EXPECT_EQ(streams[0].codec, item.storedAs);
        EXPECT_GE(streams[0].frames, 10);
    }
}

} // namespace

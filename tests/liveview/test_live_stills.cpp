// Stills of the live picture without the main window: the checks before a still, the camera's
// JPEG written as it came or with the drawing over it, and the picture a freeze shows.
#include "LiveViewTestSupport.h"
#include "fixtures/QtPrinters.h"
#include "liveview/LiveStills.h"

#include <QBuffer>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray jpegOf(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return bytes;
}

class LiveStillsTest : public ::testing::Test
{
protected:
    LiveStills make()
    {
        LiveStills::Services services;
        services.now = [this] { return now; };
        services.freeBytes = [this](const QString &) { return freeBytes; };
        services.warn = [this](const QString &text) { warnings << text; };
        return LiveStills(std::move(services));
    }

    // A camera that hands out picture, counting its grabs.
    LiveStills::JpegGrab camera(const QByteArray &picture, DC_Error_Type result = DC_Success)
    {
        return [this, picture, result](int, QByteArray *jpeg) {
            ++grabs;
            if (result == DC_Success)
                *jpeg = picture;
            return result;
        };
    }

    QTemporaryDir folder;
    QDateTime now = QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30));
    qint64 freeBytes = qint64(1) << 30;
    QStringList warnings;
    int grabs = 0;
};

TEST_F(LiveStillsTest, OneStillPerSecondAndTheCamerasBytesWhenNothingIsDrawn)
{
    LiveStills stills = make();
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QByteArray jpeg = jpegOf(red);
    const QString target = folder.filePath("a.jpg");
    EXPECT_TRUE(stills.capture(target, camera(jpeg), nullptr));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), jpeg); // not a second generation of the camera's JPEG

    // The same second: no grab at all; the next second: a still again.
    EXPECT_FALSE(stills.capture(folder.filePath("b.jpg"), camera(jpeg), nullptr));
    EXPECT_EQ(grabs, 1);
    now = now.addSecs(1);
    EXPECT_TRUE(stills.capture(folder.filePath("b.jpg"), camera(jpeg), nullptr));
    EXPECT_TRUE(warnings.isEmpty());

    // A failed grab also takes its second.
    now = now.addSecs(1);
    EXPECT_FALSE(stills.capture(folder.filePath("c.jpg"), camera({}, DC_Timeout), nullptr));
    EXPECT_FALSE(stills.capture(folder.filePath("c.jpg"), camera(jpeg), nullptr));
    EXPECT_FALSE(QFile::exists(folder.filePath("c.jpg")));
}

TEST_F(LiveStillsTest, RefusalsAreToldAndTakeNoPicture)
{
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QByteArray jpeg = jpegOf(red);
    struct Case
    {
        const char *what;
        qint64 free;
        QByteArray picture;
        QString warning; // empty: nothing told
        bool grabbed;
    };
    const Case cases[] = {
        // Free space counts in whole MiB: 2 MiB less one byte is 1 MiB.
        { "full disk", 0x200000 - 1, jpeg, LiveStills::kNoSpaceText, false },
        { "exactly the minimum", 0x200000, jpeg, QString(), true },
        { "unknown free space", -1, jpeg, QString(), true },
        { "camera JPEG that does not decode", qint64(1) << 30, "not a jpeg",
            LiveStills::kSaveFailedText, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LiveStills stills = make();
        freeBytes = c.free;
        warnings.clear();
        grabs = 0;
        stills.capture(folder.filePath("x.jpg"), camera(c.picture), nullptr);
        EXPECT_EQ(warnings, c.warning.isEmpty() ? QStringList() : QStringList { c.warning });
        EXPECT_EQ(grabs, c.grabbed ? 1 : 0);
        QFile::remove(folder.filePath("x.jpg"));
    }

    // A folder that is a file is told as it is, never as a full disk.
    QFile blocker(folder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LiveStills stills = make();
    warnings.clear();
    EXPECT_FALSE(stills.capture(folder.filePath("file/x.jpg"), camera(jpeg), nullptr));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_NE(warnings.first(), QString(LiveStills::kNoSpaceText));
}

TEST_F(LiveStillsTest, DrawingIsLaidOverThePicture)
{
    LiveStills stills = make();
    QImage white(64, 48, QImage::Format_RGB32);
    white.fill(Qt::white);
    QGraphicsScene scene(0, 0, 64, 48);
    auto *box = scene.addRect(0, 0, 32, 48, QPen(Qt::NoPen), QBrush(Qt::blue));
    box->setPos(0, 0);
    const QString target = folder.filePath("drawn.jpg");
    ASSERT_TRUE(stills.merge(target, jpegOf(white), &scene));
    const QImage saved(target);
    ASSERT_FALSE(saved.isNull());
    EXPECT_GT(qBlue(saved.pixel(8, 24)), 200);
    EXPECT_LT(qRed(saved.pixel(8, 24)), 60); // drawn
    EXPECT_GT(qRed(saved.pixel(56, 24)), 200); // the camera's white
}

TEST_F(LiveStillsTest, FreezeTriesUntilAPictureDecodes)
{
    QImage red(16, 16, QImage::Format_RGB32);
    red.fill(Qt::red);
    int calls = 0;
    const QImage picture = LiveStills::freezePicture([&](int, QByteArray *jpeg) {
        if (++calls < 3) {
            *jpeg = "garbage";
            return DC_Success;
        }
        *jpeg = jpegOf(red);
        return DC_Success;
    });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(picture.size(), QSize(16, 16));

    // A stream that times out is tried the full count; one that does not run, once.
    calls = 0;
    EXPECT_TRUE(LiveStills::freezePicture([&](int, QByteArray *) {
        ++calls;
        return DC_Timeout;
    }).isNull());
    EXPECT_EQ(calls, LiveStills::kFreezeAttempts);
    calls = 0;
    EXPECT_TRUE(LiveStills::freezePicture([&](int, QByteArray *) {
        ++calls;
        return DC_NotRunning;
    }).isNull());
    EXPECT_EQ(calls, 1);
}

} // namespace

KX_LIVEVIEW_TEST_MAIN()

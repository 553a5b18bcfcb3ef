// Stills read from files through the one reader: whole or straight at a width, and refused before
// any decoding when the header claims more pixels than a still may have, whatever the format, or
// a JPEG has more scans than an encoder writes, at little cost in time and memory. The JPEG
// decoder's own ceiling stops a whole-picture buffer that gets past the budget.
#include "app/StillReader.h"
#include "fixtures/PeakMemory.h"
#include "fixtures/PictureBombs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kx::test::pictureClaiming;
using kx::test::PictureFormat;
using StillReader::Outcome;

namespace {

// The budget's own shape: 5760 x 2880 is exactly StillReader::kMaxPixels.
constexpr QSize kAtTheBudget(5760, 2880);
static_assert(qint64(5760) * 2880 == StillReader::kMaxPixels);

const char *nameOf(PictureFormat format)
{
    const char *names[]
        = { "progressive.jpg", "baseline.jpg", "picture.png", "picture.bmp", "picture.gif" };
    return names[int(format)];
}

class StillReaderTest : public ::testing::Test
{
protected:
    QString write(PictureFormat format, QSize claimed)
    {
        const QString path = QDir(m_folder.path()).filePath(QString::fromLatin1(nameOf(format)));
        EXPECT_TRUE(kx::test::writeFile(path, pictureClaiming(format, claimed)));
        return path;
    }
    QTemporaryDir m_folder;
};

TEST_F(StillReaderTest, AStillIsReadWholeOrStraightAtAWidth)
{
    struct Case
    {
        const char *name;
        const char *format;
    };
    for (const Case &file :
        { Case { "a.jpg", "JPG" }, Case { "a.png", "PNG" }, Case { "a.bmp", "BMP" } }) {
        SCOPED_TRACE(file.name);
        const QString path = QDir(m_folder.path()).filePath(QString::fromLatin1(file.name));
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(20, 200, 40));
        ASSERT_TRUE(picture.save(path, file.format));

        const StillReader::Still whole = StillReader::read(path);
        EXPECT_EQ(whole.outcome, Outcome::Read);
        EXPECT_EQ(whole.claimedSize, QSize(640, 480));
        EXPECT_EQ(whole.picture.size(), QSize(640, 480));
        EXPECT_NEAR(whole.picture.pixelColor(320, 240).green(), 200, 8);

        const StillReader::Still thumbnail = StillReader::read(path, 480);
        EXPECT_EQ(thumbnail.outcome, Outcome::Read);
        EXPECT_EQ(thumbnail.claimedSize, QSize(640, 480));
        EXPECT_EQ(thumbnail.picture.size(), QSize(480, 360));
        EXPECT_NEAR(thumbnail.picture.pixelColor(240, 180).green(), 200, 8);
    }
}

TEST_F(StillReaderTest, AFileThatIsNoPictureIsUnreadable)
{
    const QString text = QDir(m_folder.path()).filePath(QStringLiteral("notes.jpg"));
    ASSERT_TRUE(kx::test::writeFile(text, "not a picture at all"));
    const QString missing = QDir(m_folder.path()).filePath(QStringLiteral("gone.jpg"));
    for (const QString &path : { text, missing }) {
        for (const int width : { 0, 480 }) {
            const StillReader::Still still = StillReader::read(path, width, "JPG");
            EXPECT_EQ(still.outcome, Outcome::Unreadable) << qPrintable(path) << " " << width;
            EXPECT_TRUE(still.picture.isNull());
        }
    }
}

// Every format a still or a PDF page may come in, at the bomb's size and one row past the
// budget: refused from the header alone, in a moment and without memory to speak of.
TEST_F(StillReaderTest, APictureClaimingMoreThanTheBudgetIsRefusedBeforeDecoding)
{
    struct Case
    {
        PictureFormat format;
        QSize claimed;
        int width;
    };
    const QSize pastTheBudget(kAtTheBudget.width(), kAtTheBudget.height() + 1);
    const Case cases[] = {
        { PictureFormat::ProgressiveJpeg, QSize(60000, 60000), 480 },
        { PictureFormat::ProgressiveJpeg, QSize(60000, 60000), 0 },
        { PictureFormat::BaselineJpeg, QSize(60000, 60000), 480 },
        { PictureFormat::BaselineJpeg, QSize(60000, 60000), 0 },
        { PictureFormat::ProgressiveJpeg, pastTheBudget, 480 },
        { PictureFormat::BaselineJpeg, pastTheBudget, 0 },
        { PictureFormat::Png, QSize(60000, 60000), 480 },
        { PictureFormat::Png, pastTheBudget, 0 },
        { PictureFormat::Bmp, QSize(8000, 8000), 0 },
        { PictureFormat::Gif, QSize(20000, 20000), 0 },
        // Within the budget, but a thumbnail of it at 480 wide would be 480 x 31 million.
        { PictureFormat::BaselineJpeg, QSize(1, 65000), 480 },
    };
    for (const Case &bomb : cases) {
        SCOPED_TRACE(testing::Message() << nameOf(bomb.format) << " " << bomb.claimed.width() << "x"
                                        << bomb.claimed.height() << " at " << bomb.width);
        const QString path = write(bomb.format, bomb.claimed);
        kx::test::PeakMemory memory;
        QElapsedTimer clock;
        clock.start();
        const StillReader::Still still = StillReader::read(path, bomb.width);
        EXPECT_EQ(still.outcome, Outcome::TooLarge);
        EXPECT_EQ(still.claimedSize, bomb.claimed);
        EXPECT_TRUE(still.picture.isNull());
        // A decode of any of these takes seconds and hundreds of megabytes at least.
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_LT(memory.growthMiB(), 32);
    }
}

// A picture at the budget is decoded (these hold little, so the decoder fills in the rest).
TEST_F(StillReaderTest, APictureAtTheBudgetIsRead)
{
    for (const PictureFormat format :
        { PictureFormat::ProgressiveJpeg, PictureFormat::BaselineJpeg }) {
        SCOPED_TRACE(nameOf(format));
        const QString path = write(format, kAtTheBudget);
        const StillReader::Still thumbnail = StillReader::read(path, 480);
        EXPECT_EQ(thumbnail.outcome, Outcome::Read);
        EXPECT_EQ(thumbnail.picture.size(), QSize(480, 240));
        const StillReader::Still whole = StillReader::read(path, 0, "JPG");
        EXPECT_EQ(whole.outcome, Outcome::Read);
        EXPECT_EQ(whole.picture.size(), kAtTheBudget);
    }
}

// A progressive JPEG's every scan is a pass over the whole picture: one with more scans than an
// encoder writes is refused from its markers, before a pass is made. At the budget, 3000 scans
// of a plain picture (200 KB) keep the decoder busy for half a minute.
TEST_F(StillReaderTest, AJpegWithMoreScansThanAnEncoderWritesIsRefused)
{
    struct Case
    {
        QSize size;
        // Scans beyond the ten of the encoder's progression.
        int extraScans;
        Outcome outcome;
    };
    const int tenScans = 10;
    const Case cases[] = {
        { QSize(640, 480), StillReader::kMaxJpegScans - tenScans, Outcome::Read },
        { QSize(640, 480), StillReader::kMaxJpegScans - tenScans + 1, Outcome::TooLarge },
        { kAtTheBudget, 3000, Outcome::TooLarge },
    };
    const QString path = QDir(m_folder.path()).filePath(QStringLiteral("scans.jpg"));
    for (const Case &file : cases) {
        SCOPED_TRACE(testing::Message() << file.size.width() << "x" << file.size.height()
                                        << " with " << file.extraScans << " more scans");
        ASSERT_TRUE(kx::test::writeFile(path, kx::test::jpegWithScans(file.size, file.extraScans)));
        for (const int width : { 480, 0 }) {
            QElapsedTimer clock;
            clock.start();
            const StillReader::Still still = StillReader::read(path, width, "JPG");
            EXPECT_EQ(still.outcome, file.outcome) << width;
            EXPECT_EQ(still.picture.isNull(), file.outcome != Outcome::Read);
            if (file.outcome == Outcome::TooLarge) {
                EXPECT_LT(clock.elapsed(), 1000);
            }
        }
    }
}

// Past the budget the decoder is never reached; should a picture get there anyway, its ceiling
// refuses the whole-picture buffer a progressive JPEG needs (430 MB for 12000 x 12000) at once.
TEST_F(StillReaderTest, TheJpegDecodersCeilingRefusesAWholePictureBuffer)
{
    // The reader sets the ceiling on its first use.
    StillReader::read(write(PictureFormat::BaselineJpeg, QSize(16, 16)));

    const QString path = write(PictureFormat::ProgressiveJpeg, QSize(12000, 12000));
    kx::test::PeakMemory memory;
    QImageReader reader(path);
    reader.setScaledSize(QSize(480, 480));
    EXPECT_TRUE(reader.read().isNull());
    EXPECT_LT(memory.growthMiB(), 64);

    // A 4K progressive still's buffer is well inside it.
    QImage picture(3840, 2160, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    const QString still = QDir(m_folder.path()).filePath(QStringLiteral("4k.jpg"));
    QImageWriter writer(still, "jpg");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(picture));
    const StillReader::Still read = StillReader::read(still);
    EXPECT_EQ(read.outcome, Outcome::Read);
    EXPECT_EQ(read.picture.size(), QSize(3840, 2160));
}

} // namespace

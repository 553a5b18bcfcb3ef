#include "app/StillWriter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(StillWriter, DrawingLiesOverThePictureAndTransparencyShowsIt)
{
    // A camera picture (opaque) and a picture with an alpha channel take different ways to the
    // same still.
    for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32 }) {
        SCOPED_TRACE(int(format));
        QImage picture(40, 30, format);
        picture.fill(QColor(0x20, 0x80, 0xe0));
        // A drawing smaller than the picture: what it does not cover shows the picture.
        QImage drawing(20, 10, QImage::Format_ARGB32);
        drawing.fill(Qt::transparent);
        drawing.setPixelColor(2, 2, QColor(255, 0, 0));
        drawing.setPixelColor(5, 5, QColor(0, 255, 0, 0)); // fully transparent green
        drawing.setPixelColor(7, 7, QColor(255, 255, 255, 128)); // half-transparent white

        const QImage still = StillWriter::composeDrawingOver(picture, drawing);
        ASSERT_EQ(still.size(), picture.size());
        EXPECT_EQ(still.pixelColor(2, 2), QColor(255, 0, 0));
        EXPECT_EQ(still.pixelColor(5, 5), QColor(0x20, 0x80, 0xe0));
        EXPECT_EQ(still.pixelColor(30, 20), QColor(0x20, 0x80, 0xe0));
        const QColor blended = still.pixelColor(7, 7);
        EXPECT_NEAR(blended.red(), (0x20 + 255) / 2, 2);
        EXPECT_NEAR(blended.blue(), (0xe0 + 255) / 2, 2);
        EXPECT_EQ(blended.alpha(), 255);

        // No drawing at all: the picture alone, opaque.
        const QImage bare = StillWriter::composeDrawingOver(picture, QImage());
        EXPECT_EQ(bare.pixelColor(2, 2), QColor(0x20, 0x80, 0xe0));
        EXPECT_EQ(bare.pixelColor(2, 2).alpha(), 255);
    }
}

TEST(StillWriter, AFailedWriteLeavesTheExistingFileAsItWas)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("still.jpg"));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);

    QString problem;
    ASSERT_TRUE(StillWriter::saveJpeg(picture, path, &problem)) << problem.toStdString();
    const QByteArray first = contentOf(path);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(QImage(path).size(), QSize(16, 16));

    // A picture that cannot be written, and a folder that does not exist: both fail, say why,
    // and touch nothing.
    problem.clear();
    EXPECT_FALSE(StillWriter::saveJpeg(QImage(), path, &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_EQ(contentOf(path), first);

    problem.clear();
    const QString nowhere = QDir(folder.path()).filePath(QStringLiteral("gone/still.jpg"));
    EXPECT_FALSE(StillWriter::saveJpeg(picture, nowhere, &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));

    // No temporary file is left beside the still.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "still.jpg" });
}

TEST(StillWriter, EncodedBytesAreWrittenAsTheyCameAndAtomically)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("still.jpg"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the earlier still");
    old.close();

    const QByteArray camera("\xff\xd8 camera bytes \xff\xd9", 20);
    QString problem;
    ASSERT_TRUE(StillWriter::saveBytes(camera, path, &problem)) << problem.toStdString();
    EXPECT_EQ(contentOf(path), camera);

    // Nothing to write, or nowhere to write it: refused, said why, the file untouched.
    EXPECT_FALSE(StillWriter::saveBytes(QByteArray(), path, &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_EQ(contentOf(path), camera);
    problem.clear();
    const QString nowhere = QDir(folder.path()).filePath(QStringLiteral("gone/still.jpg"));
    EXPECT_FALSE(StillWriter::saveBytes(camera, nowhere, &problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { "still.jpg" });
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

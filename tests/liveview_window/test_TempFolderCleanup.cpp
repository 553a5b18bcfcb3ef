// The window's temporary folder: files last read two calendar days ago or earlier go, younger
// ones and subfolders stay, a missing folder is made for the owner only, and a folder that is a
// link or another user's is left alone.
#include "liveview/PreviewForm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

// A file whose last read is at the given time.
void makeFile(const QString &path, const QDateTime &lastRead)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("thumbnail");
    // setFileTime needs an open file, so both times are set before close().
    QVERIFY(file.setFileTime(lastRead, QFileDevice::FileAccessTime));
    QVERIFY(file.setFileTime(lastRead, QFileDevice::FileModificationTime));
    file.close();
}

} // namespace

// Each test builds its own QTemporaryDir, so no files carry over between them. The return value is
// checked along with the disk: the number of files removed, or -1 when the folder is refused.
class TempFolderCleanupTest : public QObject
{
    Q_OBJECT

private slots:
    void olderThanYesterdayGoes();
    void missingFolderIsMadeForTheOwnerOnly();
    void linkedFolderIsLeftAlone();
    void foreignFolderIsLeftAlone();
    void theFolderIsInTheUsersCache();

private:
    // A fixed clock keeps the cutoff at the start of 11 March, whatever day the tests run.
    const QDateTime m_now { QDate(2026, 3, 12), QTime(10, 0) };
};

void TempFolderCleanupTest::olderThanYesterdayGoes()
{
    QTemporaryDir root;
    const QString folder = root.filePath("Kestrix4K");
    QVERIFY(QDir().mkpath(folder + "/sub"));
    makeFile(folder + "/yesterday.jpg", QDateTime(QDate(2026, 3, 11), QTime(15, 0)));
    // Calendar days count, not hours: this file is almost 34 hours old and stays, while
    // two-days.jpg, read 61 seconds earlier, falls on 10 March and goes.
    makeFile(folder + "/late-yesterday.jpg", QDateTime(QDate(2026, 3, 11), QTime(0, 0, 1)));
    makeFile(folder + "/two-days.jpg", QDateTime(QDate(2026, 3, 10), QTime(23, 59)));
    makeFile(folder + "/.hidden-old", QDateTime(QDate(2026, 2, 1), QTime(12, 0)));
    makeFile(folder + "/today.jpg", QDateTime(QDate(2026, 3, 12), QTime(9, 0)));
    makeFile(folder + "/sub/old.jpg", QDateTime(QDate(2025, 1, 1), QTime(12, 0)));

    // The 2 are two-days.jpg and .hidden-old, so hidden files must be listed too; sub/old.jpg is
    // neither counted nor removed.
    QCOMPARE(PreviewForm::CleanTempThumbnailFolder(folder, m_now), 2);
    QVERIFY(QFile::exists(folder + "/yesterday.jpg"));
    QVERIFY(QFile::exists(folder + "/late-yesterday.jpg"));
    QVERIFY(QFile::exists(folder + "/today.jpg"));
    QVERIFY(!QFile::exists(folder + "/two-days.jpg"));
    QVERIFY(!QFile::exists(folder + "/.hidden-old"));
    QVERIFY(QFile::exists(folder + "/sub/old.jpg"));
}

void TempFolderCleanupTest::missingFolderIsMadeForTheOwnerOnly()
{
    QTemporaryDir root;
    // The parent "cache" is missing as well, so the whole path has to be made.
    const QString folder = root.filePath("cache/Kestrix4K");
    QCOMPARE(PreviewForm::CleanTempThumbnailFolder(folder, m_now), 0);
    const QFileInfo info(folder);
    QVERIFY(info.isDir());
    // In Qt's permission flags the low two hex digits are group and others: mode 0700 reads as
    // 0x7700, and masking with 0x0077 leaves nothing.
    QCOMPARE(info.permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(info.permission(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

void TempFolderCleanupTest::linkedFolderIsLeftAlone()
{
    QTemporaryDir root;
    const QString target = root.filePath("elsewhere");
    QVERIFY(QDir().mkpath(target));
    makeFile(target + "/precious.jpg", QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
    const QString folder = root.filePath("Kestrix4K");
    QVERIFY(QFile::link(target, folder));

    // precious.jpg is old enough to go, so its survival shows that the link was not followed.
    QCOMPARE(PreviewForm::CleanTempThumbnailFolder(folder, m_now), -1);
    QVERIFY(QFile::exists(target + "/precious.jpg"));

    // A dangling link is not replaced by a folder either.
    QVERIFY(QDir(target).removeRecursively());
    // QFileInfo::exists() is false for a dangling link, so an existence check alone would take the
    // folder for missing.
    QCOMPARE(PreviewForm::CleanTempThumbnailFolder(folder, m_now), -1);
    QVERIFY(!QFileInfo::exists(target));
}

void TempFolderCleanupTest::foreignFolderIsLeftAlone()
{
    if (::getuid() != 0)
        QSKIP("giving a folder to another user needs root");
    QTemporaryDir root;
    const QString folder = root.filePath("Kestrix4K");
    QVERIFY(QDir().mkpath(folder));
    makeFile(folder + "/theirs.jpg", QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
    // Root could still delete theirs.jpg after this, so only a check of the folder's owner keeps
    // the file.
    QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);

    QCOMPARE(PreviewForm::CleanTempThumbnailFolder(folder, m_now), -1);
    QVERIFY(QFile::exists(folder + "/theirs.jpg"));
}

void TempFolderCleanupTest::theFolderIsInTheUsersCache()
{
    QTemporaryDir root;
    // Must be set before the calls below, as the one without arguments works on the default
    // folder.
    qputenv("XDG_CACHE_HOME", root.path().toLocal8Bit());
    QCOMPARE(PreviewForm::tempThumbnailFolder(), root.path() + "/Kestrix4K");
    PreviewForm::CleanTempThumbnailFolder();
    QVERIFY(QFileInfo(root.path() + "/Kestrix4K").isDir());
}

QTEST_GUILESS_MAIN(TempFolderCleanupTest)
#include "test_TempFolderCleanup.moc"

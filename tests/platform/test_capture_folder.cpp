// The capture folder is made when missing (with its parents, permissions from the umask) and a
// folder that cannot be made or written gives a message naming it and the cause.
#include "platform/CaptureFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using kx::platform::CaptureFolder;

namespace {

mode_t permissionsOf(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// Runs prepare(folder) as the unprivileged user "nobody" in a child process, so that permission
// checks apply even when the tests run as root. Returns the message.
QString prepareAsNobody(const QString &folder)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return QStringLiteral("pipe failed");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        const QByteArray message = CaptureFolder::prepare(folder).toUtf8();
        const ssize_t written = ::write(pipeEnds[1], message.constData(), size_t(message.size()));
        ::_exit(written == message.size() ? 0 : 4);
    }
    ::close(pipeEnds[1]);
    QByteArray message;
    char buffer[512];
    ssize_t got;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, int(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("child failed with status %1").arg(status);
    return QString::fromUtf8(message);
}

class CaptureFolderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }
    QTemporaryDir root;
};

} // namespace

TEST_F(CaptureFolderTest, AMissingFolderIsMadeWithItsParentsAsTheUmaskSays)
{
    const QString folder = root.filePath(QStringLiteral("home/Documents/Kestrix 4K"));
    const mode_t previous = ::umask(022);
    const QString problem = CaptureFolder::prepare(folder);
    ::umask(previous);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The user's own folders, readable by others as their other folders are; not 0700.
    for (const QString &made : { folder, root.filePath(QStringLiteral("home/Documents")),
             root.filePath(QStringLiteral("home")) })
        EXPECT_EQ(permissionsOf(made), mode_t(0755)) << made.toStdString();
    EXPECT_GT(CaptureFolder::freeBytes(folder), 0);

    // Again, with the folder there: nothing changes.
    EXPECT_TRUE(CaptureFolder::prepare(folder).isEmpty());
    EXPECT_TRUE(CaptureFolder::prepare(folder + QLatin1Char('/')).isEmpty());
}

TEST_F(CaptureFolderTest, WhatCannotBeMadeIsNamedWithItsCause)
{
    QFile file(root.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case
    {
        QString folder;
        QString message;
    };
    const Case cases[] = {
        // Below a file: no folder can be made there.
        { file.fileName() + QStringLiteral("/Captures"),
            QStringLiteral("Cannot save to %1/Captures: not a directory").arg(file.fileName()) },
        // A file where the folder should be.
        { file.fileName(),
            QStringLiteral("Cannot save to %1: not a directory").arg(file.fileName()) },
        { QString(), QStringLiteral("Cannot save to : no such file or directory") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(CaptureFolder::prepare(c.folder), c.message);
    }
    // Nothing was made and the file is as it was.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList({ QStringLiteral("a-file") }));
    EXPECT_TRUE(QFileInfo(file.fileName()).isFile());
}

TEST_F(CaptureFolderTest, FoldersTheUserMayNotWriteAreRefused)
{
    // Owned by root (or the test's user), open to nobody else for writing.
    ASSERT_TRUE(QFile::setPermissions(root.path(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
            | QFile::ReadGroup | QFile::ExeGroup));
    const QString readOnly = root.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
            | QFile::ExeOther));
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";

    // The folder exists but takes no files from this user.
    EXPECT_EQ(prepareAsNobody(readOnly),
        QStringLiteral("Cannot save to %1: permission denied").arg(readOnly));
    // A folder to be made where this user may not write.
    EXPECT_EQ(prepareAsNobody(readOnly + QStringLiteral("/Kestrix 4K")),
        QStringLiteral("Cannot save to %1/Kestrix 4K: permission denied").arg(readOnly));
    EXPECT_FALSE(QFileInfo::exists(readOnly + QStringLiteral("/Kestrix 4K")));
}

TEST_F(CaptureFolderTest, FreeSpaceOfAMissingFolderIsUnknownNotZero)
{
    EXPECT_EQ(CaptureFolder::freeBytes(root.filePath(QStringLiteral("not-there"))), -1);
    EXPECT_GT(CaptureFolder::freeBytes(root.path()), 0);
}

// The desktop's opener of links and files against stand-ins for xdg-open put first on PATH: its
// exit status decides whether the caller hears that a program took the link; the link is its one
// argument; an opener that keeps running counts as opened once it has settled.
#include "platform/DesktopUrlOpener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

namespace {

class DesktopUrlOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin_.isValid());
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + savedPath_);
    }
    void TearDown() override { qputenv("PATH", savedPath_); }

    // An xdg-open that writes its arguments, one a line, beside itself and runs body.
    void installOpener(const QByteArray &body)
    {
        QFile script(bin_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + QFile::encodeName(argsPath())
            + "\"\n" + body + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString argsPath() const { return bin_.filePath(QStringLiteral("args")); }

    // The outcome heard within a few seconds; none when there was none.
    std::optional<bool> open(DesktopUrlOpener &opener, const QUrl &url, int *calls = nullptr)
    {
        std::optional<bool> heard;
        int count = 0;
        opener.openUrl(url, [&heard, &count](bool opened) {
            heard = opened;
            ++count;
        });
        QElapsedTimer clock;
        clock.start();
        while (!heard && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // A second answer would come right after the first.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        if (calls)
            *calls = count;
        return heard;
    }

    QTemporaryDir bin_;
    QByteArray savedPath_;
};

TEST_F(DesktopUrlOpenerTest, TheExitStatusTellsWhetherAProgramTookTheLink)
{
    struct Case
    {
        const char *body;
        bool opened;
    } cases[] = {
        { "exit 0", true },
        { "exit 3", false }, // no program for the link
        { "exit 4", false }, // the program for it failed
        { "exit 1", false },
        { "kill -9 $$", false },
        // Still running when it has settled: the program runs in its place.
        { "exec sleep 3", true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        installOpener(c.body);
        DesktopUrlOpener opener(300);
        int calls = 0;
        EXPECT_EQ(open(opener, QUrl(QStringLiteral("https://example.org/support")), &calls),
            std::optional<bool>(c.opened));
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(DesktopUrlOpenerTest, WithoutAnOpenerNothingOpens)
{
    qputenv("PATH", QFile::encodeName(bin_.path()));
    DesktopUrlOpener opener(300);
    EXPECT_EQ(
        open(opener, QUrl(QStringLiteral("https://example.org/"))), std::optional<bool>(false));

    // Present but not runnable.
    installOpener("exit 0");
    QFile(bin_.filePath(QStringLiteral("xdg-open"))).setPermissions(QFile::ReadOwner);
    EXPECT_EQ(
        open(opener, QUrl(QStringLiteral("https://example.org/"))), std::optional<bool>(false));
}

TEST_F(DesktopUrlOpenerTest, AFileGoesAsOneLinkArgument)
{
    installOpener("exit 0");
    DesktopUrlOpener opener(300);
    const QString path = QStringLiteral("/tmp/-a name;rm -rf $HOME.mp4");
    ASSERT_EQ(open(opener, QUrl::fromLocalFile(path)), std::optional<bool>(true));
    QFile args(argsPath());
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QByteArray written = args.readAll();
    EXPECT_EQ(written, "file:///tmp/-a%20name;rm%20-rf%20$HOME.mp4\n");
    EXPECT_EQ(QUrl::fromEncoded(written.trimmed()).toLocalFile(), path);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The desktop's opener of links and files against stand-ins for xdg-open put first on PATH: its
// exit status decides whether the caller hears that a program took the link, however late it
// ends; the link is its one argument.
#include "platform/DesktopUrlOpener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        installOpener(c.body);
        DesktopUrlOpener opener;
        int calls = 0;
        EXPECT_EQ(open(opener, QUrl(QStringLiteral("https://example.org/support")), &calls),
            std::optional<bool>(c.opened));
        EXPECT_EQ(calls, 1);
    }
}

// Where nothing handles the link, xdg-open may take seconds to give up (three to seven were seen),
// and a program run in its place ends only when the user closes it: whatever it ends with is heard
// when it ends, once, and nothing is heard before. The openers here run side by side until the
// test lets them end, each with the end its link names.
TEST_F(DesktopUrlOpenerTest, AnOpenerThatEndsLateIsHeardWhenItEnds)
{
    struct Case
    {
        const char *link;
        bool opened;
    } cases[] = {
        { "https://example.org/exit3", false }, // nothing handles the link
        { "https://example.org/exit4", false }, // the program for it failed
        { "https://example.org/killed", false },
        { "https://example.org/exit0", true }, // the program run in its place was closed
    };
    const QByteArray go = QFile::encodeName(bin_.filePath(QStringLiteral("go")));
    installOpener("while [ ! -e '" + go + "' ]; do sleep 0.02; done\n"
                  "case \"$1\" in\n"
                  "*/exit0) exit 0 ;;\n"
                  "*/exit3) exit 3 ;;\n"
                  "*/exit4) exit 4 ;;\n"
                  "*) kill -9 $$ ;;\n"
                  "esac");
    DesktopUrlOpener opener;
    std::vector<std::vector<bool>> heard(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        opener.openUrl(QUrl(QString::fromLatin1(cases[i].link)),
            [&heard, i](bool opened) { heard[i].push_back(opened); });

    // Nothing is told from a time: well past the time after which a running opener used to be
    // taken as having handed the link on, nothing was heard.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(heard[i].empty()) << cases[i].link;

    QFile(bin_.filePath(QStringLiteral("go"))).open(QIODevice::WriteOnly);
    const auto allHeard = [&heard] {
        return std::all_of(heard.begin(), heard.end(), [](const auto &h) { return !h.empty(); });
    };
    clock.restart();
    while (!allHeard() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(heard[i], std::vector<bool> { cases[i].opened }) << cases[i].link;
}

TEST_F(DesktopUrlOpenerTest, WithoutAnOpenerNothingOpens)
{
    qputenv("PATH", QFile::encodeName(bin_.path()));
    DesktopUrlOpener opener;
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
    DesktopUrlOpener opener;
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

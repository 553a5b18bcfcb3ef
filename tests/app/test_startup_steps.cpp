/*
 * Exercises the start-up steps of the program, first as single functions and last as a whole. The
 * command-line test fills a fresh settings record per case, the language tests go from an index to
 * a code, then to a loaded and installed translator, and the closing test runs the built program
 * as a child process. Installed translators act on the whole process, so a test that installs one
 * must take it out again. All of them rely on the application object that main creates before any
 * test runs.
 */
#include "app/StartupSteps.h"
#include "fixtures/LogCapture.h"
#include "store/RegIniInfo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(StartupSteps, CommandLine)
{
    struct Case
    {
        // Read by position: "noAudio" counts only in first place and only in that exact spelling,
        // so "x" there is just a filler.
        QStringList arguments; // after the program name
        bool savedDebug;
        bool audioOff;
        // Leading digits are enough: "7abc" gives 7, "abc" gives 0, and "-2" stays negative.
        int locationIndex;
        int thirdArgument;
        // The saved value survives unless a fourth argument is given. Then "2" turns a saved false
        // into true, while "abc" reads as 0 and turns a saved true into false.
        bool debug;
    } cases[] = {
        { {}, true, false, 0, 0, true },
        { {}, false, false, 0, 0, false },
        { { "noAudio" }, false, true, 0, 0, false },
        { { "noaudio" }, false, false, 0, 0, false },
        { { "NOAUDIO" }, false, false, 0, 0, false },
        { { "noAudio " }, false, false, 0, 0, false },
        { { "x", "abc" }, false, false, 0, 0, false },
        { { "x", "3" }, false, false, 3, 0, false },
        { { "x", "-2" }, false, false, -2, 0, false },
        { { "x", "7abc" }, false, false, 7, 0, false },
        { { "noAudio", "1", "5" }, true, true, 1, 5, true },
        { { "x", "1", "5", "0" }, true, false, 1, 5, false },
        { { "x", "1", "5", "2" }, false, false, 1, 5, true },
        { { "x", "1", "5", "abc" }, true, false, 1, 5, false },
        { { "noAudio", "4", "0", "1", "extra", "more" }, false, true, 4, 0, true },
    };
    for (const Case &c : cases) {
        RegIniInfo info;
        info.DebugMode = c.savedDebug;
        StartupSteps::applyCommandLine(QStringList { "Kestrix4K" } + c.arguments, info);
        const std::string label = c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.audioOff, c.audioOff) << label;
        EXPECT_EQ(info.locationIndex, c.locationIndex) << label;
        EXPECT_EQ(info.thirdArgument, c.thirdArgument) << label;
        EXPECT_EQ(info.DebugMode, c.debug) << label;
    }
}

TEST(StartupSteps, LanguageCodes)
{
    // Indices 20 and 21 sit on either side of the table's end.
    const std::pair<int, const char *> cases[] = {
        { 0, "en" },
        { 1, "zh" },
        { 2, "cn" },
        { 15, "ar" },
        { 19, "la" },
        { 20, "bp" },
        // Outside the table: English rather than a read past its end.
        { 21, "en" },
        { -1, "en" },
        { 1000000, "en" },
    };
    for (const auto &[index, code] : cases)
        EXPECT_EQ(StartupSteps::languageCode(index), QString(code)) << index;
}

TEST(StartupSteps, MissingTranslationLogsAndStaysEnglish)
{
    // The folder stays empty, so index 3 finds no file to load.
    QTemporaryDir lang;
    kx::test::LogCapture log;
    QTranslator translator;

    EXPECT_FALSE(StartupSteps::loadTranslation(translator, 3, lang.path()));
    EXPECT_TRUE(log.contains("[main] translator load fail"));
    EXPECT_TRUE(translator.isEmpty());

    // Qt's installTranslator answers false for an empty translator, which is what the failed load
    // left behind.
    EXPECT_FALSE(StartupSteps::installTranslation(translator));
    EXPECT_TRUE(log.contains("[main] QTranslator installTranslator fail"));
    EXPECT_EQ(QCoreApplication::translate("MTBForm", "Capture"), "Capture");
}

TEST(StartupSteps, SavedLanguageLoadsItsTranslation)
{
    // Falls back to the Debian path of the Qt 5 tools, which is often not on PATH.
    const QString lrelease = QStandardPaths::findExecutable("lrelease").isEmpty()
        ? QStringLiteral("/usr/lib/qt5/bin/lrelease")
        : QStandardPaths::findExecutable("lrelease");
    if (!QFileInfo(lrelease).isExecutable())
        GTEST_SKIP() << "lrelease (qttools5-dev-tools) is not installed";

    QTemporaryDir lang;
    {
        // The inner block closes the file, so its buffered text is on disk before lrelease reads
        // it.
        QFile ts(lang.filePath("la.ts"));
        ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
        ts.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                 "<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"lv\">\n<context>\n"
                 "<name>MTBForm</name>\n<message>\n<source>Capture</source>\n"
                 "<translation>Uzņemt</translation>\n</message>\n</context>\n</TS>\n");
    }
    // execute waits for the tool and returns its exit code, or a negative number if it could not
    // start or crashed. The name la.qm has to match the code of index 19.
    ASSERT_EQ(QProcess::execute(
                  lrelease, { "-silent", lang.filePath("la.ts"), "-qm", lang.filePath("la.qm") }),
        0);

    kx::test::LogCapture log;
    QTranslator translator;
    EXPECT_TRUE(StartupSteps::loadTranslation(translator, 19, lang.path()));
    EXPECT_TRUE(StartupSteps::installTranslation(translator));
    EXPECT_FALSE(log.contains("[main]"));
    EXPECT_EQ(QCoreApplication::translate("MTBForm", "Capture"), QString::fromUtf8("Uzņemt"));
    QCoreApplication::removeTranslator(&translator);

    // Another language has no file there.
    QTranslator other;
    EXPECT_FALSE(StartupSteps::loadTranslation(other, 3, lang.path()));
}

// Qt's own dialogs (the file dialog, the calendar) speak the chosen language where Qt has a
// translation for it (Debian's qttranslations5-l10n); English and languages Qt lacks load nothing.
TEST(StartupSteps, QtsOwnTextsFollowTheLanguage)
{
    struct Case
    {
        int language;
        bool loaded;
    } cases[] = { { 0, false }, { 3, true }, { 16, true }, { 2, true }, { 20, true }, { 19, true },
        { 12, false }, { 99, false } };
    for (const Case &c : cases) {
        kx::test::LogCapture log;
        QTranslator translator;
        EXPECT_EQ(StartupSteps::loadQtTranslation(translator, c.language), c.loaded) << c.language;
        EXPECT_EQ(translator.isEmpty(), !c.loaded) << c.language;
        // Only index 12 gets here: 0 is English and 99 falls outside the table, so neither is
        // required to log a missing translation.
        if (!c.loaded && c.language != 0 && c.language != 99)
            EXPECT_TRUE(log.contains("Qt's own dialogs stay English")) << c.language;
    }

    QTranslator german;
    ASSERT_TRUE(StartupSteps::loadQtTranslation(german, 3));
    ASSERT_TRUE(StartupSteps::installTranslation(german));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QString::fromUtf8("&Öffnen"));
    QCoreApplication::removeTranslator(&german);
    // The source text coming back shows that the German came from this translator and that nothing
    // stays installed for later tests.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Open"));

    // A folder without Qt's files loads nothing, whatever the language.
    QTemporaryDir empty;
    QTranslator none;
    EXPECT_FALSE(StartupSteps::loadQtTranslation(none, 3, empty.path()));
}

TEST(StartupSteps, ApplicationFontAndFolders)
{
    const QFont font = StartupSteps::applicationFont();
    // QFont reports the family that was asked for, so this holds on a machine without Arial.
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.pointSize(), 10);
    EXPECT_EQ(StartupSteps::translationFolder(), QCoreApplication::applicationDirPath() + "/Lang");
}

// The program itself: it opens the settings of the user who runs it and stays up.
TEST(StartupSteps, ProgramStartsAndCreatesItsSettings)
{
    const QString program = QStringLiteral(KX_FIXTURE_BIN_DIR "/Kestrix4K");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    // If set, this variable would take precedence over HOME/.config and lead the program to the
    // real user's settings.
    env.remove("XDG_CONFIG_HOME");
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, { "noAudio", "2", "0", "1" });
    ASSERT_TRUE(process.waitForStarted(5000));

    const QString ini = home.path() + "/.config/Kestrix4K/PIVRA.ini";
    QElapsedTimer clock;
    clock.start();
    // Ends when the file appears, after ten seconds, or when the program exits. No event loop runs
    // here, so waitForFinished is both the pause and what lets QProcess notice an exit and update
    // state().
    while (
        !QFileInfo::exists(ini) && clock.elapsed() < 10000 && process.state() == QProcess::Running)
        process.waitForFinished(20);
    EXPECT_TRUE(QFileInfo::exists(ini));
    // Still running a moment later: start-up went through to the event loop.
    EXPECT_FALSE(process.waitForFinished(300)) << process.readAllStandardError().toStdString();
    process.kill();
    // Waits for the killed program to be gone before the temporary home is deleted.
    process.waitForFinished(5000);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the application object, which picks its platform plugin while being
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Checks the about window's texts, build stamp, links, alignment and layout, and with them how
 * link settings resolve and how a window drag finds its window. Most tests that click links hand
 * the form a fake opener that records the addresses and answers at once; one uses the desktop's
 * opener to check an answer that comes late. Where a program file matters, it is set before
 * AboutFormShow, because the build time and the folder of the links come from it. The language
 * setting and the default locale are shared by the whole process, so cleanup puts both back after
 * each test.
 */
#include "fixtures/LateDesktopTool.h"
#include "liveview/AboutForm.h"
#include "liveview/AboutLinks.h"
#include "widgets/IWindowMover.h"
#include "widgets/WindowDrag.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/IUrlOpener.h"
#include "store/RegIniInfo.h"
#include "widgets/ClickLabel.h"
#include "widgets/TBButton.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

namespace {

// Records each address and answers within the call itself, so a test can check the result right
// after a click. The list belongs to the test, which gives the opener away to the form; it must
// outlive the form, and the tests see to that by declaring it first.
class FakeOpener : public IUrlOpener
{
public:
    explicit FakeOpener(std::vector<QUrl> *opened, bool answer = true)
        : m_opened(opened)
        , m_answer(answer)
    { }
    void openUrl(const QUrl &url, Outcome outcome) override
    {
        m_opened->push_back(url);
        // The outcome may be empty, so it is tested before it is called.
        if (outcome)
            outcome(m_answer);
    }

private:
    std::vector<QUrl> *m_opened;
    bool m_answer;
};

// Stands in for the system's window mover and notes each window it is asked to move. The answer
// can be changed between calls, so one mover serves both the accepted and the refused drag.
class FakeMover : public IWindowMover
{
public:
    bool answer = true;
    std::vector<QWidget *> moved;
    bool startMove(QWidget *window) override
    {
        moved.push_back(window);
        return answer;
    }
};

// A missing label yields a marker text with its name, so a failed comparison says which label is
// absent instead of crashing on a null pointer.
QString labelText(const AboutForm &form, const char *name)
{
    auto *label = form.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// There is no fallback here as in labelText, so the name must belong to a label that exists.
Qt::Alignment alignment(const AboutForm &form, const char *name)
{
    return form.findChild<QLabel *>(QString::fromLatin1(name))->alignment();
}

// A program file with a known modification time in its own folder.
QString makeProgram(const QTemporaryDir &dir, const QDateTime &modified)
{
    const QString path = dir.filePath(QStringLiteral("Kestrix4K"));
    QFile file(path);
    // An empty return value means that the file could not be prepared; the caller checks for it
    // before going on.
    if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
        return QString();
    // The byte has to reach the file before the time is set. If it were still buffered, the write
    // at closing would set the modification time to the present again.
    file.flush();
    if (!file.setFileTime(modified, QFileDevice::FileModificationTime))
        return QString();
    file.close();
    return path;
}

} // namespace

class AboutFormTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void textsAfterShow();
    void rightsNoticeCarriesTheYear();
    void buildStampUsesEnglishMonths_data();
    void buildStampUsesEnglishMonths();
    void buildLabelFromProgramFile();
    void missingProgramLeavesBuildTimeEmpty();
    void linksOpenTheDocsBesideTheProgram();
    void showingTwiceOpensOnce();
    void aLinkNothingOpensIsToldOf();
    void aLateFailureOfTheDesktopIsToldWhenItComes();
    void onlyTwoActiveLinks();
    void pressShowsPressedPicture();
    void resolvesLinkSettings_data();
    void resolvesLinkSettings();
    void arabicAlignsRight();
    void laysIntoMainWindow();
    void dragMovesTheTopLevelWindow();
};

// Qt Test runs this after each test function and data row, failed ones included, so an Arabic
// language setting or a German locale can't leak into the next test.
void AboutFormTest::cleanup()
{
    g_RegIniInfo.Language = 0;
    QLocale::setDefault(QLocale::system());
}

void AboutFormTest::textsAfterShow()
{
    std::vector<QUrl> opened;
    AboutForm form(nullptr, std::make_unique<FakeOpener>(&opened));
    form.AboutFormShow();

    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("About"));
    QCOMPARE(labelText(form, "FileNameLabel"), QStringLiteral("File Name: Kestrix 4K"));
    QCOMPARE(labelText(form, "VersionLabel"), QStringLiteral("Version: 1.0.11"));
    QCOMPARE(labelText(form, "DownloadLabel"),
        QStringLiteral("Check for user manual and Kestrix updates"));
    QVERIFY(labelText(form, "UpdateLabel")
                .startsWith(QStringLiteral("Please make sure that you are connected")));
    QVERIFY(form.findChild<QLabel *>(QStringLiteral("UpdateLabel"))->wordWrap());
    QCOMPARE(labelText(form, "UpdateLabel2"), QStringLiteral("Download Update"));
    QCOMPARE(labelText(form, "SupportLabel"), QStringLiteral("Support"));
    // The link shows the setting as it is stored, not the address it resolves to.
    QCOMPARE(form.webLink()->text(), AboutLinks::webSiteSetting());
    // isHidden tells that the widget itself was hidden, whereas isVisible would also be false
    // because of a hidden parent. Both widgets must exist, since they are looked up by name and
    // used directly.
    QVERIFY(form.findChild<QLabel *>(QStringLiteral("WebUrl_Label"))->isHidden());
    QVERIFY(form.findChild<QPushButton *>(QStringLiteral("UpdateImage"))->isHidden());
    QCOMPARE(form.updateButton()->geometry(), QRect(630, 230, 121, 30));
    // Showing the window must not open a link by itself.
    QVERIFY(opened.empty());
}

void AboutFormTest::rightsNoticeCarriesTheYear()
{
    // The year is read before and after the form is built, and either is accepted, so the test
    // holds even when the year changes in between.
    const int before = QDate::currentDate().year();
    AboutForm form;
    const int after = QDate::currentDate().year();
    const QString notice = labelText(form, "RightsLabel");
    QVERIFY2(notice.contains(QString::number(before)) || notice.contains(QString::number(after)),
        qPrintable(notice));
}

void AboutFormTest::buildStampUsesEnglishMonths_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("text");
    // Days and hours below ten get a leading zero, and the clock has 24 hours: 5 January at
    // 7:08:09 becomes "Jan 05 2024 07:08:09".
    QTest::newRow("january morning")
        << QDateTime(QDate(2024, 1, 5), QTime(7, 8, 9)) << "Jan 05 2024 07:08:09";
    // May and December are the telling rows, because German writes them Mai and Dez; a stamp made
    // with the default locale would fail here.
    QTest::newRow("may afternoon")
        << QDateTime(QDate(2025, 5, 17), QTime(15, 0, 0)) << "May 17 2025 15:00:00";
    QTest::newRow("december night")
        << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)) << "Dec 31 2023 23:59:59";
    QTest::newRow("midnight") << QDateTime(QDate(2026, 3, 1), QTime(0, 0, 0))
                              << "Mar 01 2026 00:00:00";
}

void AboutFormTest::buildStampUsesEnglishMonths()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, text);
    // The user's language must not change the month names.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(AboutForm::buildStamp(time), text);
}

void AboutFormTest::buildLabelFromProgramFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDateTime modified(QDate(2021, 3, 4), QTime(13, 5, 6), Qt::LocalTime);
    const QString program = makeProgram(dir, modified);
    QVERIFY(!program.isEmpty());
    // Makes sure the file system kept the time exactly, so that a wrong label can't be blamed on
    // the setup.
    QCOMPARE(QFileInfo(program).lastModified(), modified);

    // In French the month would read "mars", so this checks the English names through the whole
    // form and not just in buildStamp.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    AboutForm form;
    form.setProgramFile(program);
    form.AboutFormShow();
    QCOMPARE(labelText(form, "BuildLabel"), QStringLiteral("Build: Mar 04 2021 13:05:06"));
}

void AboutFormTest::missingProgramLeavesBuildTimeEmpty()
{
    QTemporaryDir dir;
    AboutForm form;
    // The file is never created. The window must still open, with nothing after "Build: " rather
    // than a made-up time.
    form.setProgramFile(dir.filePath(QStringLiteral("gone")));
    form.AboutFormShow();
    QVERIFY(form.isVisible());
    QCOMPARE(labelText(form, "BuildLabel"), QStringLiteral("Build: "));
}

void AboutFormTest::linksOpenTheDocsBesideTheProgram()
{
    QTemporaryDir dir;
    std::vector<QUrl> opened;
    AboutForm form(nullptr, std::make_unique<FakeOpener>(&opened));
    // No such program file exists in the folder. The links need only its directory, to which
    // docs/index.html and docs/support.html are added.
    form.setProgramFile(dir.filePath(QStringLiteral("Kestrix4K")));
    form.AboutFormShow();

    QTest::mouseClick(form.webLink(), Qt::LeftButton);
    QTest::mouseClick(form.updateButton(), Qt::LeftButton);

    QCOMPARE(opened.size(), size_t(2));
    QCOMPARE(opened[0], QUrl::fromLocalFile(dir.filePath(QStringLiteral("docs/index.html"))));
    QCOMPARE(opened[1], QUrl::fromLocalFile(dir.filePath(QStringLiteral("docs/support.html"))));
    QVERIFY(opened[0].isLocalFile());
}

void AboutFormTest::aLinkNothingOpensIsToldOf()
{
    std::vector<QUrl> opened;
    QStringList warnings;
    // The second argument makes the opener report failure for each address it is given.
    AboutForm form(nullptr, std::make_unique<FakeOpener>(&opened, false));
    form.setWarningBox([&warnings](const QString &text) { warnings << text; });
    form.AboutFormShow();

    QTest::mouseClick(form.webLink(), Qt::LeftButton);
    QTest::mouseClick(form.updateButton(), Qt::LeftButton);
    QCOMPARE(opened.size(), size_t(2));
    const QString text = QString::fromLatin1(IUrlOpener::kNothingOpensTheLinkText);
    // Each failed click is told of separately; the second warning is not dropped for having the
    // same text as the first.
    QCOMPARE(warnings, QStringList({ text, text }));
}

// The desktop's own opener, which may take seconds to find that nothing opens the link: its
// answer is shown when it comes, here well after the three seconds after which a running opener
// used to be taken as having handed the link on.
void AboutFormTest::aLateFailureOfTheDesktopIsToldWhenItComes()
{
    kx::test::LateDesktopTool opener(QStringLiteral("xdg-open"), 3);
    QVERIFY(opener.isReady());
    QStringList shown;
    // This is the opener that really starts a desktop tool, so the outcome arrives through the
    // event loop and not within the click.
    AboutForm form(nullptr, std::make_shared<DesktopUrlOpener>());
    form.setWarningBox([&shown](const QString &text) { shown << text; });
    form.AboutFormShow();
    QTest::mouseClick(form.webLink(), Qt::LeftButton);
    // The wait starts only once the tool is known to run; otherwise a slow start would eat into
    // the 3.5 seconds during which nothing may be shown.
    QTRY_VERIFY_WITH_TIMEOUT(opener.isRunning(), 5000);
    QTest::qWait(3500);
    QVERIFY(shown.isEmpty());

    opener.end();
    QTRY_VERIFY_WITH_TIMEOUT(!opener.isRunning(), 10000);
    const QStringList once { QString::fromLatin1(IUrlOpener::kNothingOpensTheLinkText) };
    QTRY_COMPARE_WITH_TIMEOUT(shown, once, 2000);
    // The extra 100 ms give a second, unwanted warning time to appear before the list is compared
    // again.
    QTest::qWait(100);
    QCOMPARE(shown, once);
}

// If each AboutFormShow connected the buttons anew, one click after the second showing would open
// the link twice. Both links are checked, so the count must go from 1 to 2 and no further.
void AboutFormTest::showingTwiceOpensOnce()
{
    std::vector<QUrl> opened;
    AboutForm form(nullptr, std::make_unique<FakeOpener>(&opened));
    form.AboutFormShow();
    form.hide();
    form.AboutFormShow();

    QTest::mouseClick(form.webLink(), Qt::LeftButton);
    QCOMPARE(opened.size(), size_t(1));
    QTest::mouseClick(form.updateButton(), Qt::LeftButton);
    QCOMPARE(opened.size(), size_t(2));
}

void AboutFormTest::onlyTwoActiveLinks()
{
    std::vector<QUrl> opened;
    AboutForm form(nullptr, std::make_unique<FakeOpener>(&opened));
    form.AboutFormShow();
    // These two are real buttons, but a click on them must open nothing, and neither may a click
    // on the support label.
    for (const char *name : { "LogoButton", "SupportButton" }) {
        auto *button = form.findChild<QPushButton *>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QTest::mouseClick(form.findChild<QLabel *>(QStringLiteral("SupportLabel")), Qt::LeftButton);
    QVERIFY(opened.empty());
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("LogoButton"))->size(), QSize(281, 81));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("SupportButton"))->size(), QSize(85, 85));
}

void AboutFormTest::pressShowsPressedPicture()
{
    std::vector<QUrl> opened;
    AboutForm form(nullptr, std::make_unique<FakeOpener>(&opened));
    // The picture name ends in _N at rest and changes to _P while the mouse button is held down.
    QCOMPARE(
        form.updateButton()->pictureName(), QStringLiteral(":/BMP/AboutWnd/download_update_N.png"));
    QCOMPARE(form.updateButton()->kind(), 5);
    form.AboutFormShow();
    QTest::mousePress(form.updateButton(), Qt::LeftButton);
    QCOMPARE(
        form.updateButton()->pictureName(), QStringLiteral(":/BMP/AboutWnd/download_update_P.png"));
    QTest::mouseRelease(form.updateButton(), Qt::LeftButton);
    // A press and a release sent separately still make one click, so the link opens once.
    QCOMPARE(opened.size(), size_t(1));
}

void AboutFormTest::resolvesLinkSettings_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("relative") << "docs/index.html"
                              << QUrl::fromLocalFile(QStringLiteral("/opt/kx/docs/index.html"));
    // The joined path /opt/kx/docs/../docs/support.html is cleaned up, so no ".." is left in the
    // address.
    QTest::newRow("dots stay inside the path")
        << "docs/../docs/support.html"
        << QUrl::fromLocalFile(QStringLiteral("/opt/kx/docs/support.html"));
    // An absolute path is taken as it stands, without the program's folder in front.
    QTest::newRow("absolute") << "/usr/share/doc/kx/index.html"
                              << QUrl::fromLocalFile(
                                     QStringLiteral("/usr/share/doc/kx/index.html"));
    QTest::newRow("web site") << "https://example.org/support"
                              << QUrl(QStringLiteral("https://example.org/support"));
    // Anything that is not a web address is a file name, never something to run.
    QTest::newRow("other scheme") << "javascript:alert(1)"
                                  << QUrl::fromLocalFile(
                                         QStringLiteral("/opt/kx/javascript:alert(1)"));
}

void AboutFormTest::resolvesLinkSettings()
{
    QFETCH(QString, setting);
    QFETCH(QUrl, url);
    QCOMPARE(AboutLinks::resolve(setting, QStringLiteral("/opt/kx")), url);
}

void AboutFormTest::arabicAlignsRight()
{
    AboutForm form;
    // The language is changed after the form is built, so the alignment has to be set when the
    // window is shown and not only in the constructor.
    g_RegIniInfo.Language = 15;
    form.AboutFormShow();
    for (const char *name : { "DownloadLabel", "UpdateLabel", "UpdateLabel2" })
        QCOMPARE(alignment(form, name),
            Qt::Alignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter));

    // Showing the same form again with another language must undo the right alignment, not leave
    // it from the time before.
    g_RegIniInfo.Language = 3;
    form.AboutFormShow();
    for (const char *name : { "DownloadLabel", "UpdateLabel", "UpdateLabel2" })
        QVERIFY2(alignment(form, name) & Qt::AlignLeft, name);
}

void AboutFormTest::laysIntoMainWindow()
{
    QWidget mainWindow;
    AboutForm form(&mainWindow);
    form.UpdateFormSize(1024, 768);
    // The form leaves the top 55 pixels of the main window free: 768 - 55 = 713. The group box is
    // centred across, (1024 - 770) / 2 = 127, and sits 10 below the middle position, (713 - 491) /
    // 2 + 10 = 121.
    QCOMPARE(form.geometry(), QRect(0, 55, 1024, 713));
    QCOMPARE(form.findChild<QGroupBox *>(QStringLiteral("groupBox"))->geometry(),
        QRect(127, 121, 770, 491));
    // Odd sizes round down as integer division does.
    form.UpdateFormSize(801, 600);
    QCOMPARE(form.findChild<QGroupBox *>(QStringLiteral("groupBox"))->geometry(),
        QRect(15, 37, 770, 491));
}

void AboutFormTest::dragMovesTheTopLevelWindow()
{
    QWidget window;
    auto *title = new QLabel(&window);
    FakeMover mover;

    // The drag starts on a child label, but the mover must be handed the window that holds it.
    QVERIFY(startWindowDrag(title, &mover));
    QCOMPARE(mover.moved, std::vector<QWidget *>({ &window }));

    mover.answer = false;
    // The mover is asked once and its refusal is passed on as the result, with no second try.
    QVERIFY(!startWindowDrag(&window, &mover));
    QCOMPARE(mover.moved.size(), size_t(2));

    // With no widget the drag fails before the mover is asked, so the count stays at 2.
    QVERIFY(!startWindowDrag(nullptr, &mover));
    QCOMPARE(mover.moved.size(), size_t(2));

    // The system's mover refuses a window that is not shown; it must not fail otherwise.
    QVERIFY(!startWindowDrag(&window));
}

QTEST_MAIN(AboutFormTest)
#include "test_AboutForm.moc"

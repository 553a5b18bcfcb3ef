// Deleting from the browser: the checked files go to the desktop's trash after OK (removed where
// the folder has no trash) and none after Cancel, the question names them, a file that cannot
// be removed is named to the user and stays listed and checked, files deleted outside the program
// only leave the list (a file put back under a checked name is never removed), the main window's
// Delete of an opened picture removes it whatever its check state, and a user who opened files
// on one page and clicked one on the next loses only what the question named.
#include "PlaybackTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kx::test;

class PlaybackDeleteTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingCheckedAsksNothing();
    void cancelDeletesNothing();
    void okDeletesTheCheckedFiles();
    void aFileThatStaysIsReportedAndKept();
    void deletionsOutsideOnlyLeaveTheList();
    void theOpenedPictureIsDeletedUnchecked();
    void checkedFilesGoToTheTrashNamed();
    void aFolderWithoutTrashRemovesThem();
    void openedOnOnePageClickedOnTheNext();

private:
    PlaybackForm &form() { return *m_bench->form; }
    void check(const QStringList &names)
    {
        for (const QString &name : names) {
            form().itemSelect(itemOf(form(), name));
            form().slot_processSelectListWidgetItem();
        }
    }

    std::unique_ptr<BrowserBench> m_bench;
    const QString m_question = QStringLiteral("Warning|Are you sure you want to delete the file ?");
};

void PlaybackDeleteTest::init()
{
    m_bench = std::make_unique<BrowserBench>();
    const QDateTime base(QDate(2026, 6, 1), QTime(8, 0));
    int minute = 0;
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg", "d.jpg" }) {
        QVERIFY(writeStill(m_bench->pathOf(name)));
        QVERIFY(setModified(m_bench->pathOf(name), base.addSecs(60 * ++minute)));
    }
    QVERIFY(m_bench->open());
}

void PlaybackDeleteTest::cleanup()
{
    m_bench.reset();
}

void PlaybackDeleteTest::nothingCheckedAsksNothing()
{
    form().DelectPress();
    QVERIFY(m_bench->questions.isEmpty());
    QCOMPARE(form().nameList().size(), 4);
}

void PlaybackDeleteTest::cancelDeletesNothing()
{
    check({ "a.jpg", "c.jpg" });
    m_bench->answerOk = false;
    form().DelectPress();
    QCOMPARE(m_bench->questions, QStringList { m_question });
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg", "d.jpg" })
        QVERIFY(QFile::exists(m_bench->pathOf(name)));
    QCOMPARE(form().checkedNames(), (QStringList { "a.jpg", "c.jpg" }));
}

void PlaybackDeleteTest::okDeletesTheCheckedFiles()
{
    check({ "c.jpg", "a.jpg" });
    form().DelectPress();
    QCOMPARE(m_bench->questions, QStringList { m_question });
    QVERIFY(!QFile::exists(m_bench->pathOf("a.jpg")));
    QVERIFY(!QFile::exists(m_bench->pathOf("c.jpg")));
    QVERIFY(QFile::exists(m_bench->pathOf("b.jpg")));
    QCOMPARE(form().nameList(), (QStringList { "b.jpg", "d.jpg" }));
    QCOMPARE(pageNames(form()), (QStringList { "b.jpg", "d.jpg" }));
    QCOMPARE(form().checkedCount(), 0);
    QVERIFY(m_bench->warnings.isEmpty());
    // The watcher's later report of the same deletions changes nothing more.
    QTest::qWait(200);
    QCOMPARE(form().nameList(), (QStringList { "b.jpg", "d.jpg" }));
}

void PlaybackDeleteTest::aFileThatStaysIsReportedAndKept()
{
    check({ "a.jpg", "b.jpg" });
    // A folder in b.jpg's place: removing it as a file fails, even for root.
    QVERIFY(QFile::remove(m_bench->pathOf("b.jpg")));
    QVERIFY(QDir().mkpath(m_bench->pathOf("b.jpg") + QStringLiteral("/inside")));
    form().DelectPress();

    QVERIFY(!QFile::exists(m_bench->pathOf("a.jpg")));
    QCOMPARE(m_bench->warnings.size(), 1);
    QVERIFY(m_bench->warnings.first().contains(QStringLiteral("b.jpg")));
    QVERIFY(!m_bench->warnings.first().contains(QStringLiteral("a.jpg")));
    QCOMPARE(form().checkedNames(), QStringList { "b.jpg" });
    QVERIFY(form().nameList().contains(QStringLiteral("b.jpg")));
    QVERIFY(itemOf(form(), "b.jpg"));
}

void PlaybackDeleteTest::deletionsOutsideOnlyLeaveTheList()
{
    check({ "b.jpg", "c.jpg" });
    QSignalSpy pages(&form(), &PlaybackForm::UpdateStoragePathTB);
    // Another program removes a checked file and puts a new one under its name at once, and
    // removes an unchecked one.
    QVERIFY(QFile::remove(m_bench->pathOf("b.jpg")));
    QVERIFY(QFile::remove(m_bench->pathOf("d.jpg")));
    QTRY_VERIFY(!form().nameList().contains(QStringLiteral("d.jpg")));
    QTRY_VERIFY(!form().nameList().contains(QStringLiteral("b.jpg")));
    QVERIFY(writeStill(m_bench->pathOf("b.jpg")));
    QTest::qWait(200);

    QVERIFY(QFile::exists(m_bench->pathOf("b.jpg")));
    QVERIFY(QFile::exists(m_bench->pathOf("c.jpg")));
    QCOMPARE(form().checkedNames(), QStringList { "c.jpg" });
    QCOMPARE(pageNames(form()), (QStringList { "a.jpg", "c.jpg" }));
    QVERIFY(!pages.isEmpty());
    QCOMPARE(pages.first().at(2).toInt(), 2);

    // A report that arrives after a new file took a checked name: the new file stays.
    QVERIFY(QFile::exists(m_bench->pathOf("c.jpg")));
    form().DeletePlaybackList(QStringLiteral("c.jpg"));
    QVERIFY(QFile::exists(m_bench->pathOf("c.jpg")));
    QCOMPARE(form().checkedCount(), 0);
    QCOMPARE(pageNames(form()), QStringList { "a.jpg" });
}

void PlaybackDeleteTest::theOpenedPictureIsDeletedUnchecked()
{
    check({ "a.jpg" });
    QVERIFY(form().PicturePlyabckDelectPress(itemOf(form(), "b.jpg")));
    QVERIFY(!QFile::exists(m_bench->pathOf("b.jpg")));
    QCOMPARE(m_bench->trash.trashedNames(), QStringList { "b.jpg" });
    QVERIFY(!form().nameList().contains(QStringLiteral("b.jpg")));
    QCOMPARE(form().checkedNames(), QStringList { "a.jpg" });

    // A file that cannot be removed: false, and it stays listed and checked.
    QVERIFY(QFile::remove(m_bench->pathOf("a.jpg")));
    QVERIFY(QDir().mkpath(m_bench->pathOf("a.jpg") + QStringLiteral("/inside")));
    QVERIFY(!form().PicturePlyabckDelectPress(itemOf(form(), "a.jpg")));
    QVERIFY(itemOf(form(), "a.jpg"));
    QCOMPARE(form().checkedNames(), QStringList { "a.jpg" });
}

void PlaybackDeleteTest::checkedFilesGoToTheTrashNamed()
{
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    for (const char *name : { "d.jpg", "a.jpg", "c.jpg" }) {
        const int before = form().checkedCount();
        clickItem(form(), name);
        QTRY_COMPARE(form().checkedCount(), before + 1);
    }
    QTest::mouseClick(m_bench->bar->button(PlaybackTBForm::Delete), Qt::LeftButton);

    QCOMPARE(m_bench->questions, QStringList { m_question });
    QCOMPARE(m_bench->details, QStringList { "d.jpg\na.jpg\nc.jpg" });
    QCOMPARE(m_bench->trash.trashedNames(), (QStringList { "a.jpg", "c.jpg", "d.jpg" }));
    for (const char *name : { "a.jpg", "c.jpg", "d.jpg" }) {
        QVERIFY(!QFile::exists(m_bench->pathOf(name)));
        // What the file manager needs to put it back.
        QCOMPARE(m_bench->trash.originalPathOf(name),
            QFileInfo(m_bench->pathOf(name)).absoluteFilePath());
    }
    QVERIFY(QFile::exists(m_bench->pathOf("b.jpg")));
    QCOMPARE(pageNames(form()), QStringList { "b.jpg" });
    QCOMPARE(form().checkedCount(), 0);
    QVERIFY(m_bench->warnings.isEmpty());
}

void PlaybackDeleteTest::aFolderWithoutTrashRemovesThem()
{
    QVERIFY(m_bench->trash.breakTrash());
    check({ "b.jpg", "d.jpg" });
    form().DelectPress();
    QVERIFY(!QFile::exists(m_bench->pathOf("b.jpg")));
    QVERIFY(!QFile::exists(m_bench->pathOf("d.jpg")));
    QVERIFY(m_bench->trash.trashedNames().isEmpty());
    QCOMPARE(form().nameList(), (QStringList { "a.jpg", "c.jpg" }));
    QVERIFY(m_bench->warnings.isEmpty());
}

void PlaybackDeleteTest::openedOnOnePageClickedOnTheNext()
{
    m_bench.reset();
    m_bench = std::make_unique<BrowserBench>();
    // Page 1: fifteen files, a recording among them; page 2: two stills.
    QStringList names;
    for (int i = 1; i <= 17; ++i)
        names << (i == 3 ? QStringLiteral("clip.mp4")
                         : QStringLiteral("s%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    const QDateTime base(QDate(2026, 6, 2), QTime(8, 0));
    for (int i = 0; i < names.size(); ++i) {
        const QString path = m_bench->pathOf(names.at(i));
        QVERIFY(i == 2 ? writeRecording(path) : writeStill(path, QSize(160, 120)));
        QVERIFY(setModified(path, base.addSecs(60 * i)));
    }
    QVERIFY(m_bench->open());
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form()));
    QStringList opened;
    connect(&form(), &PlaybackForm::ListWidgetItemClicked, this,
        [&opened](QListWidgetItem *item) { opened << item->toolTip(); });
    auto press = [this](PlaybackTBForm::Button button) {
        QTest::mouseClick(m_bench->bar->button(button), Qt::LeftButton);
    };

    // The user opens a still and the recording on page 1, turns to page 2 and clicks a still.
    doubleClickItem(form(), "s01.jpg");
    doubleClickItem(form(), "clip.mp4");
    QCOMPARE(opened, (QStringList { "s01.jpg", "clip.mp4" }));
    press(PlaybackTBForm::Next);
    QCOMPARE(pageNames(form()), (QStringList { "s16.jpg", "s17.jpg" }));
    clickItem(form(), "s16.jpg");
    QTRY_VERIFY(form().checkedNames().contains(QStringLiteral("s16.jpg")));

    // Opening checked the page-1 files, and the question says so before anything goes.
    m_bench->answerOk = false;
    press(PlaybackTBForm::Delete);
    QCOMPARE(m_bench->details, QStringList { "s01.jpg\nclip.mp4\ns16.jpg" });
    for (const QString &name : qAsConst(names))
        QVERIFY(QFile::exists(m_bench->pathOf(name)));

    // Back on page 1 the user unchecks them, then deletes on page 2.
    press(PlaybackTBForm::First);
    for (const char *name : { "s01.jpg", "clip.mp4" }) {
        const int before = form().checkedCount();
        clickItem(form(), name);
        QTRY_COMPARE(form().checkedCount(), before - 1);
    }
    press(PlaybackTBForm::Next);
    m_bench->answerOk = true;
    press(PlaybackTBForm::Delete);
    QCOMPARE(m_bench->details.last(), QStringLiteral("s16.jpg"));
    QCOMPARE(m_bench->trash.trashedNames(), QStringList { "s16.jpg" });
    for (const QString &name : qAsConst(names))
        QCOMPARE(QFile::exists(m_bench->pathOf(name)), name != QLatin1String("s16.jpg"));
    QCOMPARE(pageNames(form()), QStringList { "s17.jpg" });
}

QTEST_MAIN(PlaybackDeleteTest)
#include "test_PlaybackDelete.moc"

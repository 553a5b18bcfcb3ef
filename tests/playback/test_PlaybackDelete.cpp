// Deleting from the browser: the checked files go after OK and none after Cancel, a file that
// cannot be removed is named to the user and stays listed and checked, files deleted outside the
// program only leave the list (a file put back under a checked name is never removed), and the
// main window's Delete of an opened picture removes it whatever its check state.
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
    QVERIFY(!form().nameList().contains(QStringLiteral("b.jpg")));
    QCOMPARE(form().checkedNames(), QStringList { "a.jpg" });

    // A file that cannot be removed: false, and it stays listed and checked.
    QVERIFY(QFile::remove(m_bench->pathOf("a.jpg")));
    QVERIFY(QDir().mkpath(m_bench->pathOf("a.jpg") + QStringLiteral("/inside")));
    QVERIFY(!form().PicturePlyabckDelectPress(itemOf(form(), "a.jpg")));
    QVERIFY(itemOf(form(), "a.jpg"));
    QCOMPARE(form().checkedNames(), QStringList { "a.jpg" });
}

QTEST_MAIN(PlaybackDeleteTest)
#include "test_PlaybackDelete.moc"

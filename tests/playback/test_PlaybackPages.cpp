// The browser's pages: the page count at its edges, which names a page shows, and a real capture
// folder (stills, recordings, other pictures and films, upper-case suffixes, set times) shown
// through the watcher's listing and the bar's page choice.
#include "PlaybackTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kx::test;

// Checks how a playback form divides its names into pages and lays itself out. The page count is a
// static call that needs no form; the other tests each build a BrowserBench of their own, so no
// state passes between them. Names reach the form by being handed over directly, by being listed
// from files written before the bench is opened, or by being added afterwards. The checks then
// compare the form's full name list with the items of the page shown, which can lag behind that
// list until the pages are refreshed.
class PlaybackPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void pageCount_data();
    void pageCount();
    void pagesShowTheirFifteenNames();
    void aCaptureFolderIsListedAndPaged();
    void capturesJoinTheListAtTheNextRefresh();
    void layoutFollowsTheWindow_data();
    void layoutFollowsTheWindow();
};

// The rows sit on both sides of the fifteen-name limit: 15 names still fit one page, 16 need a
// second, and 31 need a third for a single name. An empty list counts as one page, not zero.
void PlaybackPagesTest::pageCount_data()
{
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("exactly full") << 15 << 1;
    QTest::newRow("one more") << 16 << 2;
    QTest::newRow("two full") << 30 << 2;
    QTest::newRow("31") << 31 << 3;
}

void PlaybackPagesTest::pageCount()
{
    QFETCH(int, names);
    QFETCH(int, pages);
    QCOMPARE(PlaybackForm::pageCountFor(names), pages);
}

void PlaybackPagesTest::pagesShowTheirFifteenNames()
{
    BrowserBench bench;
    PlaybackForm &form = bench.make();
    QStringList names;
    for (int i = 1; i <= 31; ++i)
        names << QStringLiteral("still-%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    QSignalSpy pages(&form, &PlaybackForm::UpdateStoragePathTB);
    // The names are handed over directly and no such files are written, so this covers paging
    // alone.
    form.FirstFileList({}, {}, names);
    QCOMPARE(pages.count() >= 1, true);
    // 31 names at fifteen a page give two full pages and one name over, hence 3 pages.
    QCOMPARE(pages.first(), (QList<QVariant> { 3, 31, 0 }));
    // The bar went to page 1.
    QCOMPARE(pageNames(form), names.mid(0, 15));

    form.PagePress(2);
    QCOMPARE(pageNames(form), names.mid(15, 15));
    form.PagePress(3);
    QCOMPARE(pageNames(form), QStringList { "still-31.jpg" });
    QCOMPARE(form.currentPage(), 3);
    // Numbers just outside 1 to 3 give an empty page; they are not moved to the nearest valid one.
    form.PagePress(4);
    QVERIFY(pageNames(form).isEmpty());
    form.PagePress(0);
    QVERIFY(pageNames(form).isEmpty());

    // Every item: name as text and tool tip, white text.
    form.PagePress(1);
    const QListWidgetItem *item = form.listWidget()->item(0);
    QCOMPARE(item->text(), QStringLiteral("still-01.jpg"));
    QCOMPARE(item->foreground().color(), QColor(Qt::white));
}

void PlaybackPagesTest::aCaptureFolderIsListedAndPaged()
{
    BrowserBench bench;
    const QDateTime base(QDate(2026, 6, 1), QTime(8, 0));
    struct File
    {
        const char *name;
        int minute;
    };
    const File files[] = { { "first.jpg", 1 }, { "RECORDING.MP4", 2 }, { "picture.png", 3 },
        { "second.JPG", 4 }, { "film.avi", 5 }, { "clip.mp4", 6 } };
    for (const File &file : files) {
        const QString path = bench.pathOf(file.name);
        // Lower-casing the suffix gives RECORDING.MP4 and second.JPG real content of their kind.
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == "mp4")
            QVERIFY(writeRecording(path));
        else if (suffix == "avi")
            QVERIFY(writeRecording(path, "mjpeg"));
        else if (suffix == "png")
            QVERIFY(QImage(64, 48, QImage::Format_RGB32).save(path, "PNG"));
        else
            QVERIFY(writeStill(path));
        // The times must be set before open() lists the folder, because the expected order follows
        // them and not the alphabet.
        QVERIFY(setModified(path, base.addSecs(file.minute * 60)));
    }
    QVERIFY(bench.open());
    PlaybackForm &form = *bench.form;

    // Minutes 1, 2, 4 and 6 remain in time order; picture.png and film.avi, at 3 and 5, are left
    // out.
    const QStringList expected { "first.jpg", "RECORDING.MP4", "second.JPG", "clip.mp4" };
    QCOMPARE(form.nameList(), expected);
    QCOMPARE(pageNames(form), expected);
    QCOMPARE(bench.bar->lastPageLabel()->text(), QStringLiteral("1"));

    // Stills show their picture once read (open() waits for that); an upper-case ".JPG" is a
    // still too.
    for (const char *still : { "first.jpg", "second.JPG" }) {
        const QImage icon = iconOf(itemOf(form, still));
        QCOMPARE(icon.size(), QSize(480, 360));
        // JPEG is lossy, so the centre pixel is held to a threshold and not to an exact colour.
        QCOMPARE(QColor(icon.pixel(240, 180)).blue() > 200, true);
    }
    // Recordings, upper case included, get their frame from the worker with the play badge.
    for (const char *recording : { "RECORDING.MP4", "clip.mp4" }) {
        // The frame arrives from the worker some time after open(), so the size is polled.
        QTRY_COMPARE(iconOf(itemOf(form, recording)).size(), QSize(480, 360));
    }
    QTRY_COMPARE(bench.decodes.load(), 2);
}

void PlaybackPagesTest::capturesJoinTheListAtTheNextRefresh()
{
    BrowserBench bench;
    QVERIFY(writeStill(bench.pathOf("old.jpg")));
    QVERIFY(bench.open());
    PlaybackForm &form = *bench.form;
    QCOMPARE(pageNames(form), QStringList { "old.jpg" });

    QVERIFY(writeStill(bench.pathOf("new.jpg")));
    form.SaveAsToThreadList(QStringLiteral("new.jpg"));
    // No file is written for late.mp4, yet the name is listed and later paged like new.jpg.
    form.SaveAsToPlaybackList(QStringLiteral("late.mp4"));
    // The page shown stays as it is until the pages are refreshed.
    QCOMPARE(pageNames(form), QStringList { "old.jpg" });
    QCOMPARE(form.nameList(), (QStringList { "old.jpg", "new.jpg", "late.mp4" }));
    form.RefreshStoragePath(1);
    QCOMPARE(pageNames(form), (QStringList { "old.jpg", "new.jpg", "late.mp4" }));
}

// The spacing steps from 4 to 5 between 789 and 790. Whole-number division by 158 fits all the
// rows: 1920 / 158 gives 12.
void PlaybackPagesTest::layoutFollowsTheWindow_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("spacing");
    QTest::newRow("789") << 789 << 4;
    QTest::newRow("790") << 790 << 5;
    QTest::newRow("1920") << 1920 << 12;
}

void PlaybackPagesTest::layoutFollowsTheWindow()
{
    QFETCH(int, width);
    QFETCH(int, spacing);
    BrowserBench bench;
    PlaybackForm &form = bench.make();
    form.UpdateFormSize(width, 700);
    QCOMPARE(form.listWidget()->spacing(), spacing);
    // A window height of 700 leaves 590 for the form, with 55 above it and 55 below.
    QCOMPARE(form.geometry(), QRect(0, 55, width, 590));
    // Multiplying before dividing matters in integers, as 145 / 785 alone would be 0. A width of
    // 1920 gives icons of 354 by 124.
    QCOMPARE(form.listWidget()->iconSize(), QSize(width * 145 / 785, 590 * 100 / 475));
}

QTEST_MAIN(PlaybackPagesTest)
#include "test_PlaybackPages.moc"

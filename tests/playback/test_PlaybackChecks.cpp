// Checking in the browser: a single click checks after the delay and a second one unchecks, the
// badge drawn with the state; a double click opens the file and leaves it checked, and swallows
// only a click of its own (same item, within the double-click interval); Select All
// checks a page or unchecks it when all of it was checked; the checked names leave in checking
// order; a clicked file that has gone is reported and dropped, never deleted.
#include "PlaybackTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kx::test;

class PlaybackChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aClickChecksAfterTheDelayAndASecondUnchecks();
    void aDoubleClickOpensAndLeavesChecked();
    void aDoubleClickSwallowsOnlyItsOwnClick_data();
    void aDoubleClickSwallowsOnlyItsOwnClick();
    void selectAllTogglesThePage();
    void checkedNamesLeaveInCheckingOrder();
    void aClickedFileThatWentIsDropped();
    void aCheckedRecordingShowsBothBadges();

private:
    void click(const QString &name)
    {
        QListWidget *list = m_bench->form->listWidget();
        QListWidgetItem *item = itemOf(*m_bench->form, name);
        QVERIFY(item);
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    bool badged(const QString &name) const
    {
        return checkBadgeArea(iconOf(itemOf(*m_bench->form, name))) != m_plainBadgeArea;
    }

    std::unique_ptr<BrowserBench> m_bench;
    QImage m_plainBadgeArea;
};

void PlaybackChecksTest::init()
{
    m_bench = std::make_unique<BrowserBench>();
    const QDateTime base(QDate(2026, 6, 1), QTime(8, 0));
    int minute = 0;
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" }) {
        QVERIFY(writeStill(m_bench->pathOf(name), QSize(640, 480), Qt::blue));
        QVERIFY(setModified(m_bench->pathOf(name), base.addSecs(60 * ++minute)));
    }
    QVERIFY(m_bench->open());
    m_bench->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bench->form.get()));
    m_plainBadgeArea = checkBadgeArea(iconOf(itemOf(*m_bench->form, "a.jpg")));
}

void PlaybackChecksTest::cleanup()
{
    m_bench.reset();
}

void PlaybackChecksTest::aClickChecksAfterTheDelayAndASecondUnchecks()
{
    PlaybackForm &form = *m_bench->form;
    click("b.jpg");
    // Nothing yet: a double click could still follow.
    QCOMPARE(form.checkedCount(), 0);
    QTRY_COMPARE(form.checkedNames(), QStringList { "b.jpg" });
    QVERIFY(badged("b.jpg"));
    QVERIFY(!badged("a.jpg"));
    QVERIFY(form.listWidget()->selectedItems().isEmpty());

    click("b.jpg");
    QTRY_COMPARE(form.checkedCount(), 0);
    QVERIFY(!badged("b.jpg"));
    // A page rebuild draws the badge from the checked set.
    click("c.jpg");
    QTRY_COMPARE(form.checkedCount(), 1);
    form.PagePress(1);
    QVERIFY(waitForStillIcons(form));
    QVERIFY(badged("c.jpg"));
    QVERIFY(!badged("b.jpg"));
}

void PlaybackChecksTest::aDoubleClickOpensAndLeavesChecked()
{
    PlaybackForm &form = *m_bench->form;
    QStringList opened;
    connect(&form, &PlaybackForm::ListWidgetItemClicked, this,
        [&opened](QListWidgetItem *item) { opened << item->toolTip(); });
    // As a mouse delivers it: a click, the double click, and the click of its release.
    for (bool checkedBefore : { false, true }) {
        QListWidgetItem *item = itemOf(form, "a.jpg");
        QCOMPARE(form.checkedCount(), checkedBefore ? 1 : 0);
        form.itemSelect(item);
        form.slot_itemDoubleClicked(item);
        form.itemSelect(item);
        QVERIFY(!form.isItemDoubleClickBool);
        QTest::qWait(300);
        QCOMPARE(form.checkedNames(), QStringList { "a.jpg" });
        QVERIFY(badged("a.jpg"));
    }
    QCOMPARE(opened, (QStringList { "a.jpg", "a.jpg" }));
}

void PlaybackChecksTest::aDoubleClickSwallowsOnlyItsOwnClick_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<QStringList>("checked");
    // a.jpg is checked by the double click; a click that counts toggles its item.
    QTest::newRow("its own release") << "a.jpg" << 0 << QStringList { "a.jpg" };
    QTest::newRow("its own, at the interval's end") << "a.jpg" << 400 << QStringList { "a.jpg" };
    QTest::newRow("same item, later") << "a.jpg" << 401 << QStringList {};
    QTest::newRow("another item at once") << "b.jpg" << 0 << QStringList { "a.jpg", "b.jpg" };
    QTest::newRow("another item, much later")
        << "c.jpg" << 60000 << QStringList { "a.jpg", "c.jpg" };
}

void PlaybackChecksTest::aDoubleClickSwallowsOnlyItsOwnClick()
{
    QFETCH(QString, clicked);
    QFETCH(int, afterMs);
    QFETCH(QStringList, checked);
    m_bench.reset();
    m_bench = std::make_unique<BrowserBench>();
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" })
        QVERIFY(writeStill(m_bench->pathOf(name)));
    const auto nowMs = std::make_shared<qint64>(5000);
    m_bench->clockMs = [nowMs] { return *nowMs; };
    m_bench->doubleClickIntervalMs = 400;
    QVERIFY(m_bench->open());
    PlaybackForm &form = *m_bench->form;

    form.slot_itemDoubleClicked(itemOf(form, "a.jpg"));
    *nowMs += afterMs;
    form.itemSelect(itemOf(form, clicked));
    form.slot_processSelectListWidgetItem();
    QCOMPARE(form.checkedNames(), checked);
    // Whatever it did, the flag is spent: the next click counts.
    form.itemSelect(itemOf(form, "a.jpg"));
    form.slot_processSelectListWidgetItem();
    QCOMPARE(form.checkedNames().contains(QStringLiteral("a.jpg")), !checked.contains("a.jpg"));
}

void PlaybackChecksTest::selectAllTogglesThePage()
{
    PlaybackForm &form = *m_bench->form;
    click("b.jpg");
    QTRY_COMPARE(form.checkedCount(), 1);

    form.SelectallPress();
    QCOMPARE(form.checkedCount(), 3);
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" })
        QVERIFY(badged(name));
    form.SelectallPress();
    QCOMPARE(form.checkedCount(), 0);
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" })
        QVERIFY(!badged(name));
}

void PlaybackChecksTest::checkedNamesLeaveInCheckingOrder()
{
    PlaybackForm &form = *m_bench->form;
    for (const char *name : { "c.jpg", "a.jpg", "b.jpg" }) {
        const int before = form.checkedCount();
        click(name);
        QTRY_COMPARE(form.checkedCount(), before + 1);
    }
    QCOMPARE(form.returnSelectedItemList(), (QStringList { "c.jpg", "a.jpg", "b.jpg" }));
    click("a.jpg");
    QTRY_COMPARE(form.returnSelectedItemList(), (QStringList { "c.jpg", "b.jpg" }));
}

void PlaybackChecksTest::aClickedFileThatWentIsDropped()
{
    PlaybackForm &form = *m_bench->form;
    // Gone between the listing and the click, before the watcher's report is handled: the
    // user is told and the entry dropped.
    QVERIFY(QFile::remove(m_bench->pathOf("b.jpg")));
    form.itemSelect(itemOf(form, "b.jpg"));
    form.slot_processSelectListWidgetItem();
    QCOMPARE(m_bench->warnings, QStringList { "The file does not exit." });
    QCOMPARE(form.nameList(), (QStringList { "a.jpg", "c.jpg" }));
    QCOMPARE(pageNames(form), (QStringList { "a.jpg", "c.jpg" }));
    QCOMPARE(form.checkedCount(), 0);
}

void PlaybackChecksTest::aCheckedRecordingShowsBothBadges()
{
    PlaybackForm &form = *m_bench->form;
    QVERIFY(writeRecording(m_bench->pathOf("clip.mp4")));
    form.SaveAsToPlaybackList(QStringLiteral("clip.mp4"));
    form.RefreshStoragePath(1);
    QTRY_COMPARE(iconOf(itemOf(form, "clip.mp4")).size(), QSize(480, 360));
    const QImage unchecked = iconOf(itemOf(form, "clip.mp4"));
    QCOMPARE(checkBadgeArea(unchecked), checkBadgeArea(form.itemIcon("clip.mp4", false)));

    click("clip.mp4");
    QTRY_COMPARE(form.checkedNames(), QStringList { "clip.mp4" });
    const QImage checked = iconOf(itemOf(form, "clip.mp4"));
    QVERIFY(checkBadgeArea(checked) != checkBadgeArea(unchecked));
    // The play badge sits 120 pixels left of the right edge, 120 above the picture's bottom.
    const QRect play(480 - 120, 360 - 120, 48, 48);
    QCOMPARE(checked.copy(play), unchecked.copy(play));
    QVERIFY(unchecked.copy(play) != form.itemIcon("a.jpg", false).copy(play));
}

QTEST_MAIN(PlaybackChecksTest)
#include "test_PlaybackChecks.moc"

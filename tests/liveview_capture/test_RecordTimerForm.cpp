// The elapsed-time label, its ticking thread and the unused status badge.

#include "liveview/RecordTimerForm.h"
#include "liveview/ReflashRecordTimeThread.h"
#include "liveview/StatusForm.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// Checks the elapsed-time label with a clock and a tick length handed to its constructor, so most
// cases need no real waiting. CreateRecordTimer() shows the label and starts the thread; each tick
// leads to UpdateRecordTimer(), which reads the clock, and StopRecordTimer() ends the thread,
// hides the label and clears its text. The rest covers the time format, the hidden state, and
// where the label and the badge are placed.
class RecordTimerFormTest : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void labelTrailsByOneTick();
    void threadTicksAndStops();
    void hiddenStateNeedsEnabled();
    void placement();
    void statusFormPlacement();
};

void RecordTimerFormTest::format_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("59 s") << 59 << "00:00:59";
    QTest::newRow("1 h 1 min 1 s") << 3661 << "01:01:01";
    QTest::newRow("99 h") << 99 * 3600 + 59 * 60 + 59 << "99:59:59";
    // Hours do not wrap at 24 or stop at 99; the field simply grows to as many digits as it needs.
    QTest::newRow("100 h") << 100 * 3600 << "100:00:00";
}

void RecordTimerFormTest::format()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(RecordTimerForm::formatSeconds(seconds), text);
}

void RecordTimerFormTest::labelTrailsByOneTick()
{
    qint64 elapsed = 0;
    // The clock reads the local variable and a tick length of 100000 keeps the thread quiet, so
    // the direct calls below are the ticks that count.
    RecordTimerForm form(
        nullptr, [&] { return elapsed; }, 100000);
    form.CreateRecordTimer();
    QVERIFY(form.isVisible());
    QCOMPARE(form.text(), QStringLiteral("00:00:00"));
    elapsed = 1000;
    form.UpdateRecordTimer(); // first tick, about one second in
    QCOMPARE(form.text(), QStringLiteral("00:00:00"));
    elapsed = 2000;
    form.UpdateRecordTimer();
    QCOMPARE(form.text(), QStringLiteral("00:00:01"));
    elapsed = 3999;
    form.UpdateRecordTimer();
    // Shows the 2 seconds read at the previous tick. The 3999 read now is cut to 3, not rounded to
    // 4, and appears at the next call.
    QCOMPARE(form.text(), QStringLiteral("00:00:02"));
    form.UpdateRecordTimer();
    QCOMPARE(form.text(), QStringLiteral("00:00:03"));
    form.StopRecordTimer();
    QVERIFY(form.isHidden());
    QCOMPARE(form.text(), QString());
}

void RecordTimerFormTest::threadTicksAndStops()
{
    qint64 elapsed = 0;
    // Every reading of this clock moves it on by a second, so the text changes within a few ticks
    // of 5.
    RecordTimerForm form(
        nullptr, [&] { return elapsed += 1000; }, 5);
    QSignalSpy ticks(form.thread(), &ReflashRecordTimeThread::signal_ReflashRecordTime);
    form.CreateRecordTimer();
    // The ticks are counted as the thread emits them, but reach the label only through the
    // event loop: wait for both.
    QTRY_VERIFY(ticks.size() >= 3 && form.text() != QStringLiteral("00:00:00"));
    QElapsedTimer stopping;
    stopping.start();
    form.StopRecordTimer();
    QVERIFY(form.thread()->wait(5000));
    QVERIFY(stopping.elapsed() < 1000); // the stop wakes the thread instead of waiting it out
    // Taken after the thread has ended, so the wait of 30, several ticks long, must add nothing.
    const int seen = ticks.size();
    QTest::qWait(30);
    QCOMPARE(ticks.size(), seen);
    // A new recording starts the thread again.
    form.CreateRecordTimer();
    QCOMPARE(form.text(), QStringLiteral("00:00:00"));
    // The spy is still attached to the same thread object, so a growing count shows that one
    // restarted.
    QTRY_VERIFY(ticks.size() > seen);
    form.StopRecordTimer();
}

void RecordTimerFormTest::hiddenStateNeedsEnabled()
{
    RecordTimerForm form;
    form.HiddenState(0);
    QVERIFY(!form.isVisible());
    form.EnableRecordTimerForm(true);
    form.HiddenState(0);
    QVERIFY(form.isVisible());
    form.HiddenState(1);
    QVERIFY(!form.isVisible());
}

void RecordTimerFormTest::placement()
{
    QWidget window;
    RecordTimerForm form(&window);
    form.slot_UpdateFormSizeGloab(5, 6, 1280, 800);
    QCOMPARE(form.geometry(), QRect(1115, 70, 110, 27));
    form.slot_UpdateFormSizeGloab(50, 60, -1, -1);
    // Sizes of -1 leave the label where it was, even though the position changed; the record
    // window does move in that case.
    QCOMPARE(form.geometry(), QRect(1115, 70, 110, 27));
    form.UpdateOffset(10, 0);
    form.UpdateStatusFormPos(0, 0, 0.5, 0.5, 1000, 600);
    // Across, half of 1000 is 500; adding the offset 10 and taking off the label's width 110 and
    // 58 more gives 342.
    QCOMPARE(form.geometry(), QRect(500 + 10 - 110 - 58, 130, 110, 27));
}

void RecordTimerFormTest::statusFormPlacement()
{
    StatusForm badge;
    QVERIFY(!badge.isShown());
    badge.UpdateStatusFormPos(10.5, 20.5, 1, 1, 0, 0);
    // The halves are cut off: 10.5 + 320 gives 330 and 20.5 + 25 gives 45.
    QCOMPARE(badge.geometry().topLeft(), QPoint(330, 45));
    QSignalSpy status(&badge, &StatusForm::UpdateRecordStatus);
    badge.ShowStatusForm();
    QVERIFY(badge.isShown());
    badge.HiddenState(1);
    QVERIFY(!badge.isVisible());
    badge.CloseStatusForm();
    QVERIFY(!badge.isShown());
    // Two signals in total for showing, hiding and closing the badge.
    QCOMPARE(status.size(), 2);
}

QTEST_MAIN(RecordTimerFormTest)
#include "test_RecordTimerForm.moc"

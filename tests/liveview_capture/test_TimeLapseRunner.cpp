// The time-lapse run: totals, the capture timer, counting and the still names.

#include "liveview/TimeLapseRunner.h"
#include "store/RegIniInfo.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Month, day, minute and second are single digits, so the expected name 2021-03-04-15-07-09 also
// shows that each part is padded to two digits.
const QDateTime kStamp(QDate(2021, 3, 4), QTime(15, 7, 9));

} // namespace

class TimeLapseRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The capture folder is
    // process-wide state, and the expected still paths below begin with it.
    void init() { g_RegIniInfo.CapturePath = QStringLiteral("/home/u/Captures"); }

    void totals_data();
    void totals();
    void namesAreChecked_data();
    void namesAreChecked();
    void stillNamesUseFolderNameAndTime();
    void skippedStillsAreNotCounted();
    void secondTimerReplacesTheFirst();
    void unfitNameStartsNothing();
    void timerTakesStillsUntilKilled();
    void aRunWithoutAnEndStartsNothing_data();
    void aRunWithoutAnEndStartsNothing();
    void aFailedStillEndsTheRunWithOneMessage();
};

void TimeLapseRunnerTest::totals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("interval");
    QTest::addColumn<double>("hours");
    QTest::addColumn<double>("frames");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("timerMs");
    // Kind 1 divides the run time by the interval: 1 h is 3600 s, and 3600 / 5 gives 720 stills.
    // The 100 frames play no part.
    QTest::newRow("5 s for 1 h") << 1 << 5.0 << 1.0 << 100.0 << 720 << 5000;
    // 3600 / 7 is 514.28, and the part of a still left over is dropped.
    QTest::newRow("7 s for 1 h") << 1 << 7.0 << 1.0 << 100.0 << 514 << 7000;
    // The total uses the full interval, 3600 / 2.5 = 1440, while the timer runs on whole seconds
    // only, so 2.5 s becomes 2000 ms and not 2500.
    QTest::newRow("2.5 s for 1 h") << 1 << 2.5 << 1.0 << 100.0 << 1440 << 2000;
    // Kind 2 takes the frame count as the total; by time the same row would give 720.
    QTest::newRow("by frames") << 2 << 5.0 << 1.0 << 37.0 << 37 << 5000;
    // A kind other than 1 and 2 leaves the 10 stills of the earlier run set up in totals(), yet
    // the timer still gets the new interval of 5 s.
    QTest::newRow("unknown kind keeps total") << 3 << 5.0 << 1.0 << 37.0 << 10 << 5000;
}

void TimeLapseRunnerTest::totals()
{
    QFETCH(int, kind);
    QFETCH(double, interval);
    QFETCH(double, hours);
    QFETCH(double, frames);
    QFETCH(int, total);
    QFETCH(int, timerMs);
    TimeLapseRunner runner({});
    runner.TimeLapseInformation(2, 1, 1, 10); // an earlier run of 10 stills
    // The spy is attached after the earlier run is set, so the single signal it must hold belongs
    // to the second call.
    QSignalSpy progress(&runner, &TimeLapseRunner::SignalForUpdateTimeLapse);
    runner.TimeLapseInformation(kind, interval, hours, frames);
    QCOMPARE(runner.totalStills(), total);
    QCOMPARE(runner.stillCount(), 0);
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.at(0), QVariantList({ 0, total }));
    QVERIFY(runner.CreateTimeLapseTimer(QStringLiteral("Vosmar")));
    QCOMPARE(runner.timer()->interval(), timerMs);
    QVERIFY(runner.timer()->isActive());
}

void TimeLapseRunnerTest::namesAreChecked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("default") << "Vosmar" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("digits and dash") << "Lab-2_b 3" << true;
    // A dot is refused only at the start of a name, as the rows with ".." and ".x" show.
    QTest::newRow("inner dot") << "a.b" << true;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("parent path") << "../x" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("absolute") << "/etc/x" << false;
    QTest::newRow("hidden") << ".x" << false;
    QTest::newRow("colon") << "c:x" << false;
    QTest::newRow("newline") << "a\nb" << false;
}

void TimeLapseRunnerTest::namesAreChecked()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(TimeLapseRunner::isValidTimeLapseName(name), valid);
    // A refused name also gives an empty path, so a caller that skips the name check still gets no
    // file name to write to.
    QCOMPARE(TimeLapseRunner::stillPath(QStringLiteral("/c"), name, kStamp).isEmpty(), !valid);
}

void TimeLapseRunnerTest::stillNamesUseFolderNameAndTime()
{
    QCOMPARE(TimeLapseRunner::stillPath(
                 QStringLiteral("/home/u/Captures"), QStringLiteral("Vosmar"), kStamp),
        QStringLiteral("/home/u/Captures/Vosmar-2021-03-04-15-07-09.jpg"));
    // An empty name gives stills whose names begin with a hyphen.
    QCOMPARE(TimeLapseRunner::stillPath(QStringLiteral("/c/"), QString(), kStamp),
        QStringLiteral("/c/-2021-03-04-15-07-09.jpg"));
}

void TimeLapseRunnerTest::skippedStillsAreNotCounted()
{
    QStringList paths;
    // Only an answer of 1 counts as a still. With 1, 0, 2, 1, 1 the count goes 1, 1, 1, 2, 3, so
    // the total of 3 is reached on the fifth attempt.
    QList<int> answers { 1, 0, 2, 1, 1 };
    QDateTime clock = kStamp;
    TimeLapseRunner::Services services;
    // Each call moves the clock on by one second. Five attempts therefore run from 15:07:10 to
    // 15:07:14, which holds only if a capture asks for the time exactly once, skipped or not.
    services.now = [&] {
        clock = clock.addSecs(1);
        return clock;
    };
    services.captureStill = [&](const QString &path) {
        paths << path;
        return answers.takeFirst();
    };
    TimeLapseRunner runner(services);
    runner.TimeLapseInformation(2, 1, 1, 3);
    QVERIFY(runner.CreateTimeLapseTimer(QStringLiteral("Lab")));
    // TimeLapseInformation has already sent its 0 of 3 by now, so the first entry seen is 1 of 3.
    QSignalSpy progress(&runner, &TimeLapseRunner::SignalForUpdateTimeLapse);
    QSignalSpy stop(&runner, &TimeLapseRunner::SignalForStopTimeLapse);
    // The captures are called directly and no event loop runs in between, so ticks of the started
    // timer can't add to them.
    for (int i = 0; i < 5; ++i)
        runner.TimeLapseCapture();
    QCOMPARE(runner.stillCount(), 3);
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.at(0), QVariantList({ 1, 3 }));
    QCOMPARE(progress.at(2), QVariantList({ 3, 3 }));
    QCOMPARE(stop.size(), 1);
    QCOMPARE(paths.first(), QStringLiteral("/home/u/Captures/Lab-2021-03-04-15-07-10.jpg"));
    QCOMPARE(paths.last(), QStringLiteral("/home/u/Captures/Lab-2021-03-04-15-07-14.jpg"));
}

void TimeLapseRunnerTest::secondTimerReplacesTheFirst()
{
    TimeLapseRunner runner({});
    runner.TimeLapseInformation(1, 5, 1, 1);
    QVERIFY(runner.CreateTimeLapseTimer(QStringLiteral("One")));
    // A QPointer turns null when its object is destroyed, so the old timer can be checked after
    // the runner has let go of it.
    QPointer<QTimer> first = runner.timer();
    QVERIFY(runner.CreateTimeLapseTimer(QStringLiteral("Two")));
    QVERIFY(runner.timer() != first.data());
    // The first timer is stopped now and gone once the event loop runs.
    QVERIFY(!first || !first->isActive());
    // QTRY_VERIFY keeps processing events while it waits, which lets a deferred deletion take
    // place.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(runner.timeLapseName(), QStringLiteral("Two"));
    runner.KillPreviewTimeLapseTimer();
    QVERIFY(!runner.timer());
}

void TimeLapseRunnerTest::unfitNameStartsNothing()
{
    QStringList paths;
    TimeLapseRunner::Services services;
    // The comma expression records the path and then returns 1, the answer for a still that was
    // taken.
    services.captureStill = [&](const QString &path) { return paths << path, 1; };
    TimeLapseRunner runner(services);
    runner.TimeLapseInformation(2, 1, 1, 5);
    QVERIFY(runner.CreateTimeLapseTimer(QStringLiteral("Good")));
    // Refusing a name isn't free of effects: the run started as "Good" loses its timer too.
    QVERIFY(!runner.CreateTimeLapseTimer(QStringLiteral("../x")));
    QVERIFY(!runner.timer()); // the earlier run is stopped, no new one starts
    QVERIFY(!runner.CreateTimeLapseTimer(QStringLiteral("a/b")));
    QVERIFY(!runner.timer());
    // The refused names never reach a path.
    runner.TimeLapseCapture();
    // A direct capture works without a timer. Exactly one path is asked for, and it must lie
    // straight in the capture folder whatever name the runner still holds.
    QCOMPARE(paths.size(), 1);
    QVERIFY(!paths.first().contains(QStringLiteral("..")));
    QVERIFY(!paths.first().contains(QStringLiteral("a/b")));
    QCOMPARE(QFileInfo(paths.first()).path(), QStringLiteral("/home/u/Captures"));
}

void TimeLapseRunnerTest::timerTakesStillsUntilKilled()
{
    int captures = 0;
    TimeLapseRunner::Services services;
    services.msPerSecond = 2; // one "second" of interval lasts 2 ms here
    services.captureStill = [&](const QString &) { return ++captures, 1; };
    TimeLapseRunner runner(services);
    // Runner and slot live in the same thread, so the kill runs directly inside the capture that
    // counts the fourth still, before another tick can come.
    connect(&runner, &TimeLapseRunner::SignalForStopTimeLapse, &runner,
        &TimeLapseRunner::KillPreviewTimeLapseTimer);
    runner.TimeLapseInformation(2, 1, 1, 4);
    QVERIFY(runner.CreateTimeLapseTimer(QStringLiteral("Fast")));
    QTRY_COMPARE(runner.stillCount(), 4);
    QVERIFY(!runner.timer());
    // At 2 ms a tick, 20 ms leaves room for about ten more stills, so a timer left running would
    // show in the count.
    QTest::qWait(20);
    QCOMPARE(captures, 4);
}

void TimeLapseRunnerTest::aRunWithoutAnEndStartsNothing_data()
{
    // What a settings file with "abc" or 0 hands over: the field reads 0.
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("interval");
    QTest::addColumn<double>("frames");
    // An hour divided by an interval of 0 gives no finite number of stills.
    QTest::newRow("by time, interval 0") << 1 << 0.0 << 100.0;
    QTest::newRow("by frames, 0 frames") << 2 << 5.0 << 0.0;
}

void TimeLapseRunnerTest::aRunWithoutAnEndStartsNothing()
{
    QFETCH(int, kind);
    QFETCH(double, interval);
    QFETCH(double, frames);
    int captures = 0;
    TimeLapseRunner::Services services;
    services.msPerSecond = 2;
    services.captureStill = [&](const QString &) { return ++captures, 1; };
    TimeLapseRunner runner(services);
    runner.TimeLapseInformation(kind, interval, 1, frames);
    // The name is a valid one, so the refusal can only come from the numbers.
    QVERIFY(!runner.CreateTimeLapseTimer(QStringLiteral("Vosmar")));
    QVERIFY(!runner.timer());
    QTest::qWait(20);
    QCOMPARE(captures, 0);
}

void TimeLapseRunnerTest::aFailedStillEndsTheRunWithOneMessage()
{
    // The first still finds a folder it cannot write and says so in a modal box; the timer
    // keeps falling due while the box is up.
    QStringList told;
    int attempts = 0;
    TimeLapseRunner::Services services;
    services.msPerSecond = 2;
    // The nested event loop lasts 40 ms, enough for about twenty ticks of 2 ms. A capture entered
    // again from there would raise the attempts above 1 and add a second message.
    services.captureStill = [&](const QString &path) {
        ++attempts;
        told << QStringLiteral("Cannot save to %1: read-only file system").arg(path);
        QTest::qWait(40); // the box's own event loop
        // Unlike the answers 0 and 2, which skip a still and let the run go on, -1 ends the run.
        return -1;
    };
    TimeLapseRunner runner(services);
    // Both spies are attached before the settings are handed over, so the progress spy does hold
    // the opening 0 of 720.
    QSignalSpy stop(&runner, &TimeLapseRunner::SignalForStopTimeLapse);
    QSignalSpy progress(&runner, &TimeLapseRunner::SignalForUpdateTimeLapse);
    runner.TimeLapseInformation(2, 1, 1, 720);
    QVERIFY(runner.CreateTimeLapseTimer(QStringLiteral("Lab")));
    QTRY_COMPARE(stop.size(), 1);
    // No slot is connected to the stop signal in this test, so the runner itself must have dropped
    // the timer.
    QVERIFY(!runner.timer());
    QTest::qWait(20);
    QCOMPARE(attempts, 1);
    QCOMPARE(told.size(), 1);
    QCOMPARE(stop.size(), 1);
    QCOMPARE(runner.stillCount(), 0);
    QCOMPARE(progress.size(), 1); // the settings' 0 of 720 only
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it; without that the program would not link.
QTEST_MAIN(TimeLapseRunnerTest)
#include "test_TimeLapseRunner.moc"

// The record window: its modes, the stop cool-down, closing while recording and placement.

#include "liveview/RecordForm.h"
#include "liveview_bars/SignalLog.h"
#include "widgets/TBButton.h"

#include <QSignalSpy>
#include <QTest>

// Drives a record window through idle (0), recording (1) and cool-down (2), and compares its mode,
// button pictures and emitted signals along the way. Presses come as mouse presses on the buttons
// or as direct calls to RecordImagePress() and StopImagePress(). Each test builds its own form, so
// no mode carries over from one to the next; the second constructor argument sets the length of
// the cool-down. Spies and logs record from their construction on, so the place where one is
// created decides which signals it counts.
class RecordFormTest : public QObject
{
    Q_OBJECT

private slots:
    void builtIdleAndHidden();
    void recordThenStopRunsTheChainSignals();
    void secondRecordPressStartsNothing();
    void coolDownIgnoresRecordPress();
    void closingWhileRecordingStops();
    void closingDuringCoolDownDoesNotStopAgain();
    void stopRequestOnlyActsWhileRecording();
    void placement();
    void titlePictures_data();
    void titlePictures();
    void hiddenStateFollowsVisibleFlag();
};

void RecordFormTest::builtIdleAndHidden()
{
    RecordForm form;
    QVERIFY(form.isHidden());
    QCOMPARE(int(form.recordMode()), 0);
    // The first digit goes with the record button: 1 here beside record_N, 2 beside record_P once
    // recording runs.
    QCOMPARE(form.stateChars(), QStringLiteral("11"));
    QCOMPARE(form.recordButton()->pictureName(), QStringLiteral("BMP/RecWnd/record_N.png"));
    QCOMPARE(form.stopButton()->pictureName(), QStringLiteral("BMP/RecWnd/stop_P.png"));
    QCOMPARE(form.recordButton()->kind(), -1);
}

void RecordFormTest::recordThenStopRunsTheChainSignals()
{
    // A cool-down of 10000 outlasts the test, so mode 2 can still be read after the stop press.
    RecordForm form(nullptr, 10000);
    SignalLog log(&form);
    QSignalSpy mode(&form, &RecordForm::UpdateRecordMode);
    form.RecordFormVisible(true);
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowFlags() & (Qt::Window | Qt::FramelessWindowHint),
        Qt::Window | Qt::FramelessWindowHint);
    QTest::mousePress(form.recordButton(), Qt::LeftButton);
    QCOMPARE(int(form.recordMode()), 1);
    QCOMPARE(form.stateChars(), QStringLiteral("21"));
    QCOMPARE(form.recordButton()->pictureName(), QStringLiteral("BMP/RecWnd/record_P.png"));
    QTest::mousePress(form.stopButton(), Qt::LeftButton);
    QCOMPARE(int(form.recordMode()), 2);
    QCOMPARE(form.stateChars(), QStringLiteral("12"));
    QCOMPARE(log.take(),
        QStringList({ "UpdateRecordStatus(true)", "StartRecord()", "UpdateRecordMode(uchar)",
            "ChangeRTSPServerButtonState(false)", "StopRecord()", "UpdateRecordMode(uchar)",
            "ChangeRTSPServerButtonState(true)" }));
    QCOMPARE(mode.size(), 2);
    QCOMPARE(mode.at(0).at(0).value<uchar>(), uchar(1));
    // The form's own mode is 2 by now, yet the signal carries 0: listeners hear that recording
    // ended, not that a cool-down runs.
    QCOMPARE(mode.at(1).at(0).value<uchar>(), uchar(0));
}

void RecordFormTest::secondRecordPressStartsNothing()
{
    RecordForm form;
    QSignalSpy start(&form, &RecordForm::StartRecord);
    form.RecordImagePress();
    form.RecordImagePress();
    QCOMPARE(start.size(), 1);
}

void RecordFormTest::coolDownIgnoresRecordPress()
{
    RecordForm form(nullptr, 30);
    QSignalSpy start(&form, &RecordForm::StartRecord);
    form.RecordImagePress();
    form.StopImagePress();
    form.RecordImagePress(); // during the cool-down
    QCOMPARE(start.size(), 1);
    QCOMPARE(int(form.recordMode()), 2);
    // Runs the event loop until the cool-down ends by itself. Nothing since the stop press has
    // done so, which keeps the ignored press inside the cool-down.
    QTRY_COMPARE(int(form.recordMode()), 0);
    form.RecordImagePress();
    QCOMPARE(start.size(), 2);
}

void RecordFormTest::closingWhileRecordingStops()
{
    RecordForm form;
    form.RecordFormVisible(true);
    form.RecordImagePress();
    // Created after the record press, so the list below holds what closing emits and nothing from
    // the start.
    SignalLog log(&form);
    form.RecordFormVisible(false);
    // Closing goes from 1 straight to 0 with no cool-down. The order differs from a stop press
    // too: ChangeRTSPServerButtonState comes before UpdateRecordMode, and
    // UpdateRecordStatus(false) ends the chain.
    QCOMPARE(int(form.recordMode()), 0);
    QVERIFY(!form.isVisible());
    QVERIFY(!form.isFormVisible());
    QCOMPARE(log.take(),
        QStringList({ "StopRecord()", "ChangeRTSPServerButtonState(true)",
            "UpdateRecordMode(uchar)", "UpdateRecordStatus(false)" }));
}

void RecordFormTest::closingDuringCoolDownDoesNotStopAgain()
{
    RecordForm form(nullptr, 10000);
    form.RecordFormVisible(true);
    form.RecordImagePress();
    form.StopImagePress();
    // The stop press has already emitted its StopRecord, so a count of 0 speaks for the closing
    // alone.
    QSignalSpy stop(&form, &RecordForm::StopRecord);
    form.RecordFormVisible(false);
    QCOMPARE(stop.size(), 0);
    QCOMPARE(int(form.recordMode()), 0);
}

void RecordFormTest::stopRequestOnlyActsWhileRecording()
{
    RecordForm form;
    QSignalSpy stop(&form, &RecordForm::StopRecord);
    form.StopImagePress();
    QCOMPARE(stop.size(), 0);
    QCOMPARE(int(form.recordMode()), 0);
}

void RecordFormTest::placement()
{
    // Declared before the form so that it is destroyed after it; a parent destroyed first would
    // delete a child that lives on the stack.
    QWidget window;
    RecordForm form(&window);
    form.UpdateFormSizeGloabPos(10, 20, 1000, 600);
    // Centred across: 10 + (1000 - 124) / 2 = 448. Down, 20 + 600 - 90 - 90 = 440 leaves a gap as
    // high as the form below it.
    QCOMPARE(form.geometry(), QRect(448, 440, 124, 90));
    // Moved only: the kept size stays.
    form.UpdateFormSizeGloabPos(30, 40, -1, -1);
    QCOMPARE(form.geometry(), QRect(468, 460, 124, 90));
}

void RecordFormTest::titlePictures_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("0") << 0 << "BMP/RecWnd/Record_TB.bmp";
    QTest::newRow("1") << 1 << "BMP/RecWnd/CT_Record_TB.bmp";
    QTest::newRow("15") << 15 << "BMP/RecWnd/ARA_Record_TB.bmp";
    QTest::newRow("20") << 20 << "BMP/RecWnd/BP_Record_TB.bmp";
    // One past the last picture the answer is empty; it does not fall back to the picture of
    // language 0.
    QTest::newRow("21 keeps") << 21 << "";
}

void RecordFormTest::titlePictures()
{
    QFETCH(int, language);
    QFETCH(QString, picture);
    QCOMPARE(RecordForm::titlePicture(language), picture);
}

void RecordFormTest::hiddenStateFollowsVisibleFlag()
{
    RecordForm form;
    form.HiddenState(0);
    QVERIFY(!form.isVisible()); // never shown by the user
    form.RecordFormVisible(true);
    // Hiding this way leaves the visible flag set, which is what lets HiddenState(0) bring the
    // form back.
    form.HiddenState(1);
    QVERIFY(!form.isVisible());
    form.HiddenState(0);
    QVERIFY(form.isVisible());
}

QTEST_MAIN(RecordFormTest)
#include "test_RecordForm.moc"

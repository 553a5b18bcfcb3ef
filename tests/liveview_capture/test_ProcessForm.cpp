// The time-lapse progress window: progress text, show and close, the stop button, placement.

#include "liveview/ProcessForm.h"
#include "liveview_bars/SignalLog.h"
#include "widgets/TBButton.h"

#include <QTest>

// Drives a ProcessForm directly and checks its visibility, its closed flag, its geometry and the
// exact order of its signals. The tests answer the form's device model question themselves, and
// that answer decides the last signal expected. A SignalLog records only from the moment it is
// attached, so its place in a test sets which signals count.
class ProcessFormTest : public QObject
{
    Q_OBJECT

private slots:
    void progressText();
    void showAndClose_data();
    void showAndClose();
    void stopButtonAsksForStop();
    void placement();
};

void ProcessFormTest::progressText()
{
    ProcessForm form;
    QVERIFY(form.isHidden());
    QVERIFY(form.isClosedFlag());
    form.UpdateStatus(3, 10);
    QCOMPARE(form.statusText(), QStringLiteral("3/10"));
}

void ProcessFormTest::showAndClose_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("rtspBack");
    QTest::newRow("USB camera") << 16 << false;
    QTest::newRow("model 7") << 7 << true;
}

void ProcessFormTest::showAndClose()
{
    QFETCH(int, model);
    QFETCH(bool, rtspBack);
    ProcessForm form;
    // The signal carries its argument by reference: the connected lambda writes the model into it
    // during the emit, which needs a direct connection.
    connect(&form, &ProcessForm::SynDeviceModel, &form, [model](DWORD &m) { m = DWORD(model); });
    SignalLog log(&form);
    form.ProcessFormShow();
    QVERIFY(form.isVisible());
    QVERIFY(!form.isClosedFlag());
    form.HiddenState(1);
    QVERIFY(!form.isVisible());
    form.HiddenState(0);
    QVERIFY(form.isVisible());
    form.CloseProcessForm();
    QVERIFY(!form.isVisible());
    QVERIFY(form.isClosedFlag());
    QStringList expected { "UpdateTimeLapseStatus(true)", "StartTimeLapse()",
        "ChangeRTSPServerButtonState(false)", "UpdateTimeLapseStatus(false)", "StopTimeLapse()",
        "SynDeviceModel(DWORD&)" };
    if (rtspBack)
        expected << "ChangeRTSPServerButtonState(true)";
    QCOMPARE(log.take(), expected);
}

void ProcessFormTest::stopButtonAsksForStop()
{
    ProcessForm form;
    form.ProcessFormShow();
    // Attached after the show, so the start signals stay out of the list and the click alone is
    // compared.
    SignalLog log(&form);
    QTest::mouseClick(form.stopButton(), Qt::LeftButton);
    QCOMPARE(form.stopButton()->pictureName(), QStringLiteral("BMP/RecWnd/stop_P.png"));
    QCOMPARE(log.take(), QStringList({ "SignalForStopTimeLapse()" }));
    QVERIFY(form.isClosedFlag());
    QVERIFY(form.isVisible()); // the controller closes it
    // After a stop request this call hides the form, while in showAndClose, with the closed flag
    // clear, the same call shows it.
    form.HiddenState(0);
    QVERIFY(!form.isVisible());
}

void ProcessFormTest::placement()
{
    QWidget window;
    ProcessForm form(&window);
    form.UpdateFormSizeGloabPos(0, 0, 1000, 600);
    // Centred across the width: (1000 - 165) / 2 is 417.5, expected as 418.
    QCOMPARE(form.geometry(), QRect(418, 450, 165, 75));
    // An empty area leaves the earlier geometry alone, so the offset 5, 5 is ignored as well.
    form.UpdateFormSizeGloabPos(5, 5, 0, 0);
    QCOMPARE(form.geometry(), QRect(418, 450, 165, 75));
}

QTEST_MAIN(ProcessFormTest)
#include "test_ProcessForm.moc"

// The camera panels the main window opens: the settings panel of each model, made once on first
// use and reused; the brightness pop-up; the pan-tilt-zoom panel; the wireless camera list and
// login; the network error box.
#include "NetworkWindow.h"
#include "annotation/PaintForm.h"
#include "liveview/RTBForm.h"
#include "settings/BrightnessForm.h"
#include "settings/PTZControlForm.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "settings/RV500SettingForm.h"

#include <QPushButton>
#include <QtTest>
#include <cstring>

using namespace kx::test;

namespace {

// Panels are matched by the exact class name in their meta-object, so two names in the test tables
// mean two different classes and this file needs no header for most of them. The search stops at
// the direct children of the paint form: a panel nested deeper or parented elsewhere gives an
// empty list, which the callers treat as "not made".
QList<QWidget *> panelsNamed(const NetworkWindow &window, const QString &className)
{
    QList<QWidget *> found;
    const auto children
        = window.form->paintForm()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        if (QLatin1String(child->metaObject()->className()) == className)
            found << child;
    return found;
}

// strncpy stops one byte short of the field and fills the rest of that range with zeros, so the
// short texts used here end inside their fields.
RV300DeviceInfo camera(const char *ip, const char *account)
{
    RV300DeviceInfo info;
    std::strncpy(info.ip, ip, sizeof info.ip - 1);
    std::strncpy(info.savedAccount, account, sizeof info.savedAccount - 1);
    return info;
}

} // namespace

// Each test builds its own NetworkWindow for a model number, drives the form through its slots or
// signals, and then reads the window's log, where entries stand as text such as
// "CloseSettingForm()". As no window is shared, the first switch-on in a test really is the first
// use of that panel.
class CameraPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the same name plus _data first and runs the test once for each
    // row it adds. The two names have to stay in step, or QFETCH finds no columns.
    void settingsPanelIsMadeOnceAndReused_data();
    void settingsPanelIsMadeOnceAndReused();
    void panelSignalsReachTheWindow_data();
    void panelSignalsReachTheWindow();
    void offForAPanelNeverMadeDoesNothing();
    void wirelessPanelWaitsForTheCamerasState();
    void tr410ResetReachesTheRecordButton();
    void brightnessPopupToggles();
    void panTiltPanelToggles();
    void rightBarFoldMovesThePanTiltPanel();
    void wirelessListAndLogin();
    void errorBoxShowsBothTexts();

private:
    // Kept as a member so that it is there before the first window is built and lasts until the
    // last test has run.
    SettingsSandbox m_settings;
};

void CameraPanelsTest::settingsPanelIsMadeOnceAndReused_data()
{
    // The column names and types must match the QFETCH lines of the test. Several models share a
    // class: 13 and 14 expect the same panel, and so do 15 and 20, and 16 and 18.
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("panel");
    QTest::newRow("11") << 11 << "TR520SettingForm";
    QTest::newRow("12") << 12 << "FX200SettingForm";
    QTest::newRow("13") << 13 << "RV500SettingForm";
    QTest::newRow("14") << 14 << "RV500SettingForm";
    QTest::newRow("15") << 15 << "TR410SettingForm";
    QTest::newRow("20") << 20 << "TR410SettingForm";
    QTest::newRow("16") << 16 << "NV900SettingForm";
    QTest::newRow("18") << 18 << "NV900SettingForm";
}

void CameraPanelsTest::settingsPanelIsMadeOnceAndReused()
{
    QFETCH(int, model);
    QFETCH(QString, panel);

    NetworkWindow window(model);
    PreviewForm &form = *window.form;
    form.show();
    // Showing the window must not make the panel by itself; otherwise the count of one further
    // down would prove nothing about the first press.
    QVERIFY(panelsNamed(window, panel).isEmpty());

    form.PropertyButtonPressSlot(true);
    // Reading with only() leaves the log as it is. That is why the last comparison of this test
    // still finds this first entry ahead of the two later ones.
    QCOMPARE(window.only({ "PropertyButtonPress" }), QStringList { "PropertyButtonPress(true)" });
    const QList<QWidget *> made = panelsNamed(window, panel);
    QCOMPARE(made.size(), 1);
    QVERIFY(made[0]->isVisible());

    form.PropertyButtonPressSlot(false);
    QVERIFY(!made[0]->isVisible());
    form.PropertyButtonPressSlot(true);
    // This compares widget pointers. A panel deleted and made again would differ from the first
    // one, and a second panel beside it would make the list longer.
    QCOMPARE(panelsNamed(window, panel), made);
    QVERIFY(made[0]->isVisible());
    QCOMPARE(window.only({ "PropertyButtonPress" }),
        (QStringList { "PropertyButtonPress(true)", "PropertyButtonPress(false)",
            "PropertyButtonPress(true)" }));
}

// The slot and signal names are looked up as text at run time, so their spelling counts: the last
// row has stopPreview_4K with a small s, where the other four have StopPreview_4K.
void CameraPanelsTest::panelSignalsReachTheWindow_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QByteArray>("closeSlot");
    QTest::addColumn<QByteArray>("stopSignal");
    QTest::newRow("TR520") << 11 << "TR520SettingForm" << QByteArray("CloseTR520SettingForm")
                           << QByteArray("StopPreview_4K");
    QTest::newRow("FX200") << 12 << "FX200SettingForm" << QByteArray("fx200SettingFormClose")
                           << QByteArray("StopPreview_4K");
    QTest::newRow("RV500") << 13 << "RV500SettingForm" << QByteArray("rv500SettingFormClose")
                           << QByteArray("StopPreview_4K");
    QTest::newRow("TR410") << 15 << "TR410SettingForm" << QByteArray("CloseTR410SettingForm")
                           << QByteArray("StopPreview_4K");
    QTest::newRow("NV900") << 16 << "NV900SettingForm" << QByteArray("nv900SettingFormClose")
                           << QByteArray("stopPreview_4K");
}

void CameraPanelsTest::panelSignalsReachTheWindow()
{
    QFETCH(int, model);
    QFETCH(QString, panel);
    QFETCH(QByteArray, closeSlot);
    QFETCH(QByteArray, stopSignal);

    NetworkWindow window(model);
    window.form->show();
    window.form->PropertyButtonPressSlot(true);
    // value(0) gives a null pointer for an empty list, so a missing panel fails at the check below
    // instead of reading past the end.
    QWidget *made = panelsNamed(window, panel).value(0);
    QVERIFY(made);
    // Emptying the log drops what opening the panel wrote, so the comparisons that follow see just
    // the relays of the close and the stop.
    window.log->take();

    // The panel's close: the window relays it to the controller and the right bar.
    QVERIFY(QMetaObject::invokeMethod(made, closeSlot.constData()));
    // The panel lives in the thread of the test, so invokeMethod calls the slot directly and the
    // result can be checked at once. It returns false when no such slot exists, which turns a
    // renamed slot into a failed test.
    QVERIFY(!made->isVisible());
    QCOMPARE(window.only({ "CloseSettingForm" }), QStringList { "CloseSettingForm()" });

    // Invoking a signal by name emits it, so the test can play the panel's part for five classes
    // without knowing their types.
    QVERIFY(QMetaObject::invokeMethod(made, stopSignal.constData()));
    QCOMPARE(window.only({ "signal_StopPreview_4K" }), QStringList { "signal_StopPreview_4K()" });
}

void CameraPanelsTest::offForAPanelNeverMadeDoesNothing()
{
    // One model for each of the five panel classes. The count takes in all direct children of the
    // paint form, so a helper object made by mistake would show up as well, not just a panel.
    for (int model : { 11, 12, 13, 15, 16 }) {
        NetworkWindow window(model);
        const int before = window.form->paintForm()->children().size();
        window.form->PropertyButtonPressSlot(false);
        QCOMPARE(window.form->paintForm()->children().size(), before);
    }
}

void CameraPanelsTest::wirelessPanelWaitsForTheCamerasState()
{
    NetworkWindow window(13);
    window.form->show();
    window.form->PropertyButtonPressSlot(true);
    // The 1 in the request is part of the check: the brightness pop-up sends the same signal with
    // its own number, so the argument tells which of the two is asking.
    QCOMPARE(window.only({ "signal_ReadPropertyStatis_RV500" }),
        QStringList { "signal_ReadPropertyStatis_RV500(1)" });
    auto panels = window.panels<RV500SettingForm>();
    QCOMPARE(panels.size(), 1);
    // The settings stay disabled between the request and the answer, so nobody can change values
    // that have not yet come from the camera.
    QVERIFY(!panels[0]->settingsEnabled());

    // The controller's answer reaches the panel.
    RV500Parameter state;
    state.focusValue = 12;
    state.videoWidth = 1920;
    emit window.form->signal_GetPropertyStatis_RV500(state);
    QCOMPARE(panels[0]->parameter().focusValue, 12);
    QCOMPARE(panels[0]->parameter().videoWidth, 1920);
}

void CameraPanelsTest::tr410ResetReachesTheRecordButton()
{
    NetworkWindow window(15);
    window.form->show();
    window.form->PropertyButtonPressSlot(true);
    QWidget *made = panelsNamed(window, "TR410SettingForm").value(0);
    QVERIFY(made);
    window.log->take();
    QVERIFY(QMetaObject::invokeMethod(made, "SignalTR410ResetUpdateRecord", Q_ARG(bool, false)));
    // The check looks for the entry among the logged ones instead of comparing the whole list, so
    // further entries of the same signal do not fail it.
    QVERIFY(window.only({ "SignalSetRecordEnableOrDisable" })
                .contains("SignalSetRecordEnableOrDisable(false)"));
}

void CameraPanelsTest::brightnessPopupToggles()
{
    NetworkWindow window(13);
    PreviewForm &form = *window.form;
    form.show();
    // Switching off first must not make the pop-up, just as with the settings panels.
    form.BrightnessButtonPressSlot(false); // nothing made yet
    QVERIFY(window.panels<BrightnessForm>().isEmpty());

    // A wireless camera: the switch asks the controller; its answer opens the pop-up.
    window.log->take();
    form.BrightnessButtonPressSlot(true);
    const auto made = window.panels<BrightnessForm>();
    QCOMPARE(made.size(), 1);
    BrightnessForm *popup = made[0];
    // The pop-up exists after the press but stays hidden, because its range is not known yet. It
    // appears when signal_InitialBrightnessSliderValue brings the numbers.
    QVERIFY(!popup->isVisible());
    QCOMPARE(window.only({ "signal_ReadPropertyStatis_RV500" }),
        QStringList { QStringLiteral("signal_ReadPropertyStatis_RV500(%1)")
                          .arg(int(BrightnessForm::kBrightnessControl)) });
    // The order is minimum, maximum, value: 10, 200 and 120 must end up in those three places.
    // Three different numbers make a swap visible.
    emit form.signal_InitialBrightnessSliderValue(10, 200, 120);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->minimum(), 10);
    QCOMPARE(popup->maximum(), 200);
    QCOMPARE(popup->value(), 120);
    form.BrightnessButtonPressSlot(false);
    QVERIFY(!popup->isVisible());
    form.BrightnessButtonPressSlot(true);
    // The second press finds the same object. Its visibility is not checked here, since for this
    // model the pop-up opens on the controller's answer.
    QCOMPARE(window.panels<BrightnessForm>(), made);

    // Its requests go out through the window's relays; a value set elsewhere goes to the camera.
    window.log->take();
    emit popup->RTSPClientCommand(5, 7);
    emit popup->ReadPropertyStatus_RV300(4);
    emit form.signal_BrightnessSliderOnChangedL3(150);
    // The result follows the order in which the signals went out, not the order of the names in
    // the filter: the write is named second but comes last. Its first two arguments appear just as
    // the word uint, so the 150 itself is not compared, only the final 1.
    QCOMPARE(window.only({ "signal_RTSPClientCommand", "signal_WriteASIC_RV300",
                 "signal_ReadPropertyStatus_RV300" }),
        (QStringList { "signal_RTSPClientCommand(5, 7)", "signal_ReadPropertyStatus_RV300(4)",
            "signal_WriteASIC_RV300(uint, uint, 1)" }));
}

void CameraPanelsTest::panTiltPanelToggles()
{
    NetworkWindow window(13);
    PreviewForm &form = *window.form;
    form.show();
    // A child widget counts as visible only while its parents are shown too. Without this line the
    // visibility checks on the panel would fail however the slot behaved.
    form.paintForm()->show();

    form.PTZButtonPressSlot(true);
    QCOMPARE(
        window.only({ "signal_PTZButtonPress" }), QStringList { "signal_PTZButtonPress(true)" });

    window.log->take();
    // The button slot above passes the press on to the controller; this slot is the one that
    // brings up the panel, so the test calls it in the controller's place.
    form.slot_ShowPTZControlForm(true);
    const auto made = window.panels<PTZControlForm>();
    QCOMPARE(made.size(), 1);
    QVERIFY(made[0]->isVisible());
    QCOMPARE(window.only({ "signal_ReadPropertyStatis_RV500" }),
        QStringList { "signal_ReadPropertyStatis_RV500(1)" });
    QCOMPARE(window.loginQueries, 0); // only the network models ask for a login

    form.slot_ShowPTZControlForm(false);
    QVERIFY(!made[0]->isVisible());
    form.slot_ShowPTZControlForm(true);
    // Hiding keeps the panel, and the next show must find the same pointer again.
    QCOMPARE(window.panels<PTZControlForm>(), made);
    QVERIFY(made[0]->isVisible());

    // Its requests go out through the window's relays.
    window.log->take();
    emit made[0]->WriteASIC_RV500Signals(1, 2, 3);
    // The log gives the first two arguments as uint, so of 1, 2 and 3 only the 3 is compared.
    QCOMPARE(window.only({ "signal_WriteASIC_RV500" }),
        QStringList { "signal_WriteASIC_RV500(uint, uint, 3)" });

    // On the preview page the annotation layer stays.
    window.log->take();
    form.PTZButtonPressSlot(false);
    // HiddenPaintForm is in the filter so that its absence is tested: had it been sent, the list
    // would hold two entries instead of one.
    QCOMPARE(window.only({ "signal_PTZButtonPress", "HiddenPaintForm" }),
        QStringList { "signal_PTZButtonPress(false)" });
}

void CameraPanelsTest::rightBarFoldMovesThePanTiltPanel()
{
    NetworkWindow window(13);
    PreviewForm &form = *window.form;
    RTBForm *bar = form.rtbForm();
    QVERIFY(bar);
    form.show();
    form.paintForm()->show();
    form.slot_ShowPTZControlForm(true);
    PTZControlForm *panel = window.panels<PTZControlForm>().value(0);
    QVERIFY(panel);
    // With a width of zero the last comparison would also hold for a panel that never moved.
    QVERIFY(bar->width() > 0);

    window.log->take();
    form.slot_hiddenRightTab(true);
    QCOMPARE(window.only({ "signal_hiddenRightTab" }),
        QStringList { QStringLiteral("signal_hiddenRightTab(true, QRect, %1)").arg(bar->width()) });
    const QPoint folded = panel->pos();
    form.slot_hiddenRightTab(false);
    const QPoint unfolded = panel->pos();
    // Unfolding the bar takes its width away from the panel's side. With a bar 80 wide and the
    // panel at x 500 while folded, the panel must stand at 420 once the bar is back.
    QCOMPARE(unfolded.x(), folded.x() - bar->width());
}

void CameraPanelsTest::wirelessListAndLogin()
{
    NetworkWindow window(13);
    PreviewForm &form = *window.form;
    RTSPIPWirelessForm *list = form.rtspIPWirelessForm();
    RTSPWirelessAccountForm *login = form.rtspWirelessAccountForm();
    QVERIFY(list && login);
    form.show();
    form.paintForm()->show();
    // Hidden first, so that the later visibility check is due to slot_ShowWirelessIPForm and not
    // to how the window started.
    list->hide();
    // The name is passed as a writable char pointer. A QByteArray supplies such a buffer, which a
    // string literal would not.
    QByteArray name("Camera 1");
    list->AddNewWirelessIPAddress(name.data(), 0, camera("127.0.0.2", "admin"));
    // The entry added with 0 as its second argument is found under number 1, and nameButton(1)
    // below uses the same number.
    QVERIFY(list->hasEntry(1));

    form.slot_InitialWirelessIPForm();
    // Clearing has to reset the button as well as the entry: a button left enabled or still
    // carrying its text would offer a camera that is gone.
    QVERIFY(!list->hasEntry(1));
    QVERIFY(list->nameButton(1)->text().isEmpty());
    QVERIFY(!list->nameButton(1)->isEnabled());

    list->AddNewWirelessIPAddress(name.data(), 0, camera("127.0.0.2", "admin"));
    form.slot_ShowWirelessIPForm();
    QVERIFY(list->isVisible());

    form.slot_ShowWirelessAccount(3, camera("127.0.0.3", "guest"));
    // The number 3 must travel with the camera's address to the login form. The address differs
    // from the one in the list, so a value left from there would be noticed.
    QCOMPARE(login->index(), 3);
    QCOMPARE(login->address(), QByteArray("127.0.0.3"));
}

void CameraPanelsTest::errorBoxShowsBothTexts()
{
    NetworkWindow window(13);
    QByteArray title("Network Disconnect");
    QByteArray text("Please check your network connection.");
    window.form->setErrorMessageToPreview(title.data(), text.data());
    // A null title is allowed and counts as empty: the entry then starts with the separator, while
    // the text is still shown in full.
    window.form->setErrorMessageToPreview(nullptr, text.data());
    QCOMPARE(window.errors,
        (QStringList { "Network Disconnect | Please check your network connection.",
            " | Please check your network connection." }));
}

QTEST_MAIN(CameraPanelsTest)
#include "test_CameraPanels.moc"

/*
 * Drives the settings panels and the pan-tilt-zoom panel as plain widgets, with the test in the
 * controller's place: lambdas answer the questions the panels ask by signal, and spies or lists
 * record what they announce. Panels whose slots and signals have different names are wrapped in
 * one record of callables, looked up by name, so that the show, close and stream tests run the
 * same steps for each data row. The other tests build a concrete form and check its values, the
 * order of its signals or its geometry. Stream pointers are invented addresses that the tests
 * compare but never follow.
 */
#include "netcam/NV900_EthernetCommend.h"
#include "settings/FX200SettingForm.h"
#include "settings/FormPlacement.h"
#include "settings/NV900SettingForm.h"
#include "settings/PTZControlForm.h"
#include "settings/RV500SettingForm.h"
#include "settings/SettingForm.h"
#include "FakeCaptureCamera.h"
#include "widgets/TBButton.h"
#include "settings/TR410SettingForm.h"
#include "settings/TR520SettingForm.h"
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// A stand-in for a stream object: the panels only keep the pointer.
DC_Recv *fakeStream(int n)
{
    // Each number gives its own address, 0x1000 for 1 and 0x2000 for 2, so a replaced stream can
    // be told from the old one. Zero would give null, which means no stream.
    return reinterpret_cast<DC_Recv *>(quintptr(0x1000 * n));
}

// The callables hold a raw pointer to the form, so they are valid only as long as the record owns
// it. Moving the record is fine, because the unique_ptr hands over the same object at the same
// address.
struct Panel
{
    std::unique_ptr<QWidget> form;
    std::function<void()> show;
    std::function<void()> close;
    // The text form from SIGNAL(), because the form is held as a QWidget and a pointer to a member
    // of the concrete class could not be stored here. Both QSignalSpy and the string-based connect
    // accept it.
    const char *closeSignal;
    std::function<void(DC_Recv *)> setCamera; // empty when the panel keeps no stream
    // Empty together with setCamera. Calling an empty std::function throws, so the stream test
    // lists only panels that fill in both.
    std::function<DC_Recv *()> camera;
};

// Serves forms whose show and close slots take no arguments; Form is deduced from the two member
// pointers. The stream callables are left empty for the caller to fill in.
template <class Form>
Panel makePanel(void (Form::*showSlot)(), void (Form::*closeSlot)(), const char *closeSignal)
{
    auto form = std::make_unique<Form>();
    // Taken before the move: the initializers below are evaluated in order, so by the time the
    // lambdas are built the unique_ptr has already given up the form.
    Form *raw = form.get();
    return { std::move(form), [raw, showSlot] { (raw->*showSlot)(); },
        [raw, closeSlot] { (raw->*closeSlot)(); }, closeSignal, {}, {} };
}

// A name that matches none of the branches yields the generic settings panel, so a misspelt data
// row would quietly test that one instead of failing.
Panel panelNamed(const QString &name)
{
    if (name == QLatin1String("TR520")) {
        Panel p = makePanel(&TR520SettingForm::TR520SettingFormShow,
            &TR520SettingForm::CloseTR520SettingForm, SIGNAL(TR520SettingFormClose()));
        // The cast is sound because makePanel has just created exactly this type.
        auto *f = static_cast<TR520SettingForm *>(p.form.get());
        p.setCamera = [f](DC_Recv *c) { f->SetCameraControl(c); };
        p.camera = [f] { return f->cameraControl(); };
        return p;
    }
    if (name == QLatin1String("FX200")) {
        Panel p = makePanel(&FX200SettingForm::fx200SettingFormShow,
            &FX200SettingForm::fx200SettingFormClose, SIGNAL(CloseFX200SettingForm()));
        auto *f = static_cast<FX200SettingForm *>(p.form.get());
        p.setCamera = [f](DC_Recv *c) { f->setCameraControl(c); };
        p.camera = [f] { return f->cameraControl(); };
        return p;
    }
    if (name == QLatin1String("TR410")) {
        // Built by hand because the show slot takes the model, which the no-argument member
        // pointers of makePanel cannot express. The NV900 branch does the same.
        auto form = std::make_unique<TR410SettingForm>();
        TR410SettingForm *f = form.get();
        return { std::move(form), [f] { f->TR410SettingFormShow(20); },
            [f] { f->CloseTR410SettingForm(); }, SIGNAL(TR410SettingFormClose()),
            [f](DC_Recv *c) { f->SetCameraControl(c); }, [f] { return f->cameraControl(); } };
    }
    if (name == QLatin1String("NV900")) {
        auto form = std::make_unique<NV900SettingForm>();
        NV900SettingForm *f = form.get();
        return { std::move(form), [f] { f->nv900SettingFormShow(18); },
            [f] { f->nv900SettingFormClose(); }, SIGNAL(closeNV900SettingForm()),
            [f](DC_Recv *c) { f->setCameraControl(c); }, [f] { return f->cameraControl(); } };
    }
    if (name == QLatin1String("RV500"))
        return makePanel(&RV500SettingForm::rv500SettingFormShow,
            &RV500SettingForm::rv500SettingFormClose, SIGNAL(CloseRV500SettingForm()));
    return makePanel(&SettingForm::SettingFormShow, &SettingForm::CloseSettingForm,
        SIGNAL(SettingFormCloseSignals()));
}

// The controller's side of a close: it counts the announcement and answers with a close request.
class CloseAnswerer : public QObject
{
    Q_OBJECT
public:
    std::function<void()> close;
    int announced = 0;

public slots:
    void answer()
    {
        // Counted before closing, so a nested announcement sees the higher number. If a panel did
        // announce each close again, the calls would stop at the fifth announcement, and the test
        // would fail on the count instead of overflowing the stack.
        ++announced;
        if (announced < 5)
            close();
    }
};

} // namespace

// The per-model settings panels, the generic settings panel, the brightness pop-up and the
// pan-tilt-zoom panel: show and close, the streams they keep, and where they are placed.
class CameraPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void panelsShowAndAnnounceTheirClose_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("hasCloseButton");
        // The model forms are closed by the main window's settings button.
        for (const char *name : { "TR520", "FX200", "TR410", "NV900", "RV500" })
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        QTest::newRow("Setting") << QStringLiteral("Setting") << true;
    }

    void panelsShowAndAnnounceTheirClose()
    {
        QFETCH(QString, panel);
        QFETCH(bool, hasCloseButton);
        Panel p = panelNamed(panel);
        QVERIFY(!p.form->isVisible()); // made hidden
        // The signal name is resolved at run time. A wrong name would leave the spy without a
        // connection, and the count of 1 expected after the close would show it.
        QSignalSpy closed(p.form.get(), p.closeSignal);
        p.show();
        QVERIFY(p.form->isVisible());
        QCOMPARE(closed.count(), 0);

        p.close();
        QVERIFY(!p.form->isVisible());
        QCOMPARE(closed.count(), 1);

        if (!hasCloseButton) {
            QVERIFY(!p.form->findChild<QPushButton *>(QStringLiteral("closeButton")));
            return;
        }
        // The close button does the same (the generic panel's keeps its designer name).
        p.show();
        // Looked up by object name, so renaming the button in the form breaks this test even when
        // its behaviour stays the same.
        auto *closeButton = p.form->findChild<QPushButton *>(panel == QLatin1String("Setting")
                ? QStringLiteral("CloseButton")
                : QStringLiteral("closeButton"));
        QVERIFY(closeButton);
        QTest::mouseClick(closeButton, Qt::LeftButton);
        QVERIFY(!p.form->isVisible());
        // One announcement from the direct close and one from the click: the button goes through
        // the same path and adds no second signal of its own.
        QCOMPARE(closed.count(), 2);
    }

    void closeAnsweredWithCloseDoesNotLoop_data()
    {
        QTest::addColumn<QString>("panel");
        for (const char *name : { "TR520", "FX200", "TR410", "NV900", "RV500", "Setting" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void closeAnsweredWithCloseDoesNotLoop()
    {
        QFETCH(QString, panel);
        Panel p = panelNamed(panel);
        CloseAnswerer controller;
        // This copy points to the same form, so p has to outlive it. It does, as p is declared
        // first, and the connection ends with the controller before the form is destroyed.
        controller.close = p.close;
        // A string-based connect reports a mismatch only through its result, so the result is
        // checked. Otherwise a missing connection would be noticed only as a wrong count.
        QVERIFY(QObject::connect(p.form.get(), p.closeSignal, &controller, SLOT(answer())));
        p.show();
        p.close();
        // The answer calls close while the first close is still announcing itself. The panel must
        // take that second request as already done and emit nothing more.
        QCOMPARE(controller.announced, 1);
        QVERIFY(!p.form->isVisible());
    }

    void panelsKeepTheCurrentStreamAndDropItWhenPreviewEnds_data()
    {
        QTest::addColumn<QString>("panel");
        for (const char *name : { "TR520", "FX200", "TR410", "NV900" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void panelsKeepTheCurrentStreamAndDropItWhenPreviewEnds()
    {
        QFETCH(QString, panel);
        Panel p = panelNamed(panel);
        QVERIFY(p.camera() == nullptr);
        p.setCamera(fakeStream(1));
        QVERIFY(p.camera() == fakeStream(1));
        // Set over the first pointer without a null in between, because a stream may be replaced
        // directly and the panel has to keep the latest one.
        p.setCamera(fakeStream(2));
        QVERIFY(p.camera() == fakeStream(2));
        // The stream is deleted right after null is announced: no stale pointer stays.
        p.setCamera(nullptr);
        QVERIFY(p.camera() == nullptr);
    }

    void tr520AsksTheServingCopyForModel8Only_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("queries");
        QTest::newRow("image-sharing client") << 8 << 2;
        QTest::newRow("USB camera") << 11 << 0;
        QTest::newRow("no camera") << 0 << 0;
    }

    void tr520AsksTheServingCopyForModel8Only()
    {
        QFETCH(int, model);
        QFETCH(int, queries);
        TR520SettingForm form;
        // Connected before the form is shown, since showing is what makes it send its queries, and
        // those are counted right after the show returns.
        connect(&form, &TR520SettingForm::SynDeviceModel, this,
            [model](DWORD &answer) { answer = DWORD(model); });
        QSignalSpy commands(&form, &TR520SettingForm::RTSPClientCommand);
        form.TR520SettingFormShow();
        QVERIFY(form.isVisible());
        QCOMPARE(commands.count(), queries);
        if (queries == 2) {
            // The order matters as well as the number: command 13 goes out before command 24, both
            // with 0.
            QCOMPARE(commands.at(0), (QList<QVariant> { 13, 0 }));
            QCOMPARE(commands.at(1), (QList<QVariant> { 24, 0 }));
        }
    }

    void tr410AndNv900KeepTheModel()
    {
        TR410SettingForm tr410;
        tr410.TR410SettingFormShow(15);
        QCOMPARE(tr410.deviceModel(), 15);
        NV900SettingForm nv900;
        nv900.nv900SettingFormShow(16);
        QCOMPARE(nv900.deviceModel(), 16);
    }

    void settingFormShowsWhatTheControllerSends()
    {
        SettingForm form;
        DWORD model = 8;
        connect(&form, &SettingForm::SynDeviceModelSignals, this, [&model](DWORD &m) { m = model; });
        form.SetPhototextValue(1);
        form.SetRotateValue(1);
        form.SetPowerFrequencyValue(1);
        form.SetAutoexposureValue(1);
        form.SetAnytimeAFValue(1);
        // The arguments are minimum, maximum and value. 120 lies above the maximum of 90, so the
        // slider ends up at 90.
        form.InitialFocusSliderValue(10, 90, 120);
        QCOMPARE(form.photoCombo()->currentIndex(), 1);
        QCOMPARE(form.rotateCombo()->currentIndex(), 1);
        QCOMPARE(form.powerFrequencyCombo()->currentIndex(), 1);
        QCOMPARE(form.exposureCombo()->currentIndex(), 1);
        QCOMPARE(form.afCheckButton()->state(), 1);
        auto *focus = form.focusSlider();
        QCOMPARE(focus->minimum(), 10);
        QCOMPARE(focus->value(), 90); // clamped into the range
        QVERIFY(!focus->isEnabled()); // hands-free AF is on

        // Moves the photo choice from 1 back to 0, while the power frequency must still read 1
        // afterwards.
        form.InitializeFormRV300_Extension(0, 0, 1);
        QCOMPARE(form.photoCombo()->currentIndex(), 0);
        QCOMPARE(form.powerFrequencyCombo()->currentIndex(), 1);

        // Hands-free AF goes off first because it keeps the focus slider disabled by itself. From
        // here on the slider follows SetSettingEnable alone.
        form.SetAnytimeAFValue(0);
        form.SetSettingEnable(false);
        QVERIFY(!focus->isEnabled());
        QVERIFY(!form.photoCombo()->isEnabled());
        form.SetSettingEnable(true);
        QVERIFY(focus->isEnabled());
        QVERIFY(form.photoCombo()->isEnabled());
    }

    void resolutionChangeWaitsForAnIdleWindow_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("timeLapse");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("switched");
        QTest::newRow("idle") << false << false << false << true;
        QTest::newRow("busy") << true << false << false << false;
        QTest::newRow("recording") << false << false << true << false;
        QTest::newRow("time lapse") << false << true << false << false;
    }

    void resolutionChangeWaitsForAnIdleWindow()
    {
        QFETCH(bool, busy);
        QFETCH(bool, timeLapse);
        QFETCH(bool, recording);
        QFETCH(bool, switched);
        // Model 3 lists the capability texts as they are.
        FakeCaptureCamera camera;
        // Two entries, so that asking for index 1 is a real change from the initial index 0.
        camera.formats = { "MJPG,640x480", "MJPG,1280x720" };
        SettingForm form;
        form.setCamera(&camera);
        // Connected before InitializeForm, so the model is already answered when the form fills
        // its list from the camera.
        connect(&form, &SettingForm::SynDeviceModelSignals, this, [](DWORD &m) { m = 3; });
        form.InitializeForm();
        // Time lapse and recording are pushed into the form and remembered there, while the busy
        // state is asked for by signal. Any one of the three is enough to refuse the switch.
        form.UpdateTimeLapseStatus(timeLapse);
        form.SetRecordFormStatus(recording);
        connect(&form, &SettingForm::QueryBusyStateSignals, this,
            [busy](bool &answer) { answer = busy; });
        // Both signals write into one list because two separate spies could not show which came
        // first. The grab has to stop before the resolution changes.
        QStringList order;
        connect(&form, &SettingForm::StopGrabBeforeSwitchResolutionSignals, this,
            [&order](bool keep) { order << QStringLiteral("stop(%1)").arg(keep); });
        connect(&form, &SettingForm::SwitchResolutionTriggerSignals, this,
            [&order](int index) { order << QStringLiteral("switch(%1)").arg(index); });
        form.ResolutionComboBoxOnChange(1);
        if (switched) {
            QCOMPARE(order, (QStringList { "stop(0)", "switch(1)" }));
            QCOMPARE(form.currentOutputSize(), 1);
        } else {
            // A refused change leaves no trace: the grab is not stopped and the output size stays
            // at the old index.
            QVERIFY(order.isEmpty());
            QCOMPARE(form.currentOutputSize(), 0);
        }
    }

    void ptzPanelSitsLeftOfTheRightBarUnlessItIsHidden_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<int>("barWidth");
        // The panel measures 240 by 192. With the bar shown, x is 100 + 1280 - 55 - 20 - 240 =
        // 1065 and y is 50 + 720 - 20 - 192 = 558.
        QTest::addColumn<QPoint>("topLeft");
        // 20 pixels from the right edge (or the shown bar) and the bottom edge.
        QTest::newRow("bar shown") << false << QRect(100, 50, 1280, 720) << 55 << QPoint(1065, 558);
        // The bar width is still passed but must be ignored: 260 is the margin of 20 plus the
        // panel's 240, which gives x = 1120, while y stays at 558.
        QTest::newRow("bar hidden")
            << true << QRect(100, 50, 1280, 720) << 55 << QPoint(100 + 1280 - 260, 50 + 720 - 212);
        QTest::newRow("at origin")
            << false << QRect(0, 0, 800, 600) << 0 << QPoint(800 - 20 - 240, 600 - 20 - 192);
    }

    void ptzPanelSitsLeftOfTheRightBarUnlessItIsHidden()
    {
        QFETCH(bool, hidden);
        QFETCH(QRect, window);
        QFETCH(int, barWidth);
        QFETCH(QPoint, topLeft);
        QCOMPARE(PTZControlForm::panelTopLeft(hidden, window, barWidth), topLeft);

        // As a top-level panel its position is on the screen.
        PTZControlForm top;
        QCOMPARE(top.size(), QSize(240, 192));
        top.slot_UpdatePosForHiddenRTB(hidden, window, barWidth);
        QCOMPARE(top.pos(), topLeft);

        // As a child of the annotation window it is placed in that window's coordinates.
        QWidget annotation(nullptr, Qt::Window | Qt::FramelessWindowHint);
        // Narrower by the bar but with the same top-left corner as the window, so a screen
        // position becomes a local one by subtracting that corner. In the first row 1065, 558
        // becomes 965, 508.
        annotation.setGeometry(window.adjusted(0, 0, -barWidth, 0));
        annotation.show();
        // The window must really be on the screen before the child's position is mapped through
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(&annotation));
        PTZControlForm child(&annotation);
        child.slot_UpdatePosForHiddenRTB(hidden, window, barWidth);
        // Mapped back to the screen, so the child is held to the same expected point as the
        // top-level panel.
        QCOMPARE(child.mapToGlobal(QPoint(0, 0)), topLeft);
    }

    void ptzPanelFollowsTheWindowAndKeepsTheBarState()
    {
        PTZControlForm panel;
        panel.slot_UpdatePosForHiddenRTB(false, QRect(0, 0, 1000, 700), 60);
        // The -1 sizes keep 1000 by 700, and the bar state and width from the first call still
        // hold: x is 200 + 1000 - 60 - 20 - 240 = 880 and y is 100 + 700 - 20 - 192 = 588.
        panel.slot_UpdateFormSizeGloab(200, 100, -1, -1); // moved only
        QCOMPARE(panel.pos(), QPoint(200 + 1000 - 60 - 20 - 240, 100 + 700 - 20 - 192));
        panel.slot_UpdateFormSizeGloab(200, 100, 1200, 800);
        QCOMPARE(panel.pos(), QPoint(200 + 1200 - 60 - 20 - 240, 100 + 800 - 20 - 192));
        // A larger window moves the panel but does not scale it.
        QCOMPARE(panel.size(), QSize(240, 192));
        panel.slot_PTZControlFormShow(true);
        QVERIFY(panel.isVisible());
        panel.slot_PTZControlFormShow(false);
        QVERIFY(!panel.isVisible());
    }

    void ptzPanelKeepsTheLoginAndRenewsItsChannelForAnotherCamera()
    {
        PTZControlForm panel;
        NV900DeviceInfo_t login;
        login.address = QStringLiteral("127.0.0.1:9");
        login.userName = QStringLiteral("admin");
        panel.setEthernetCommend(&login);
        QVERIFY(panel.hasChannel());
        const auto *first = panel.channel();
        // The panel compares contents, not addresses. The test passes the same struct each time
        // and changes it in between, so the panel can notice a change only against a copy of its
        // own.
        panel.setEthernetCommend(&login); // the same camera and account: the same client
        QVERIFY(panel.channel() == first);
        // Being a child of the panel, the client is deleted along with it.
        QCOMPARE(panel.channel()->parent(), &panel);
        // Wrapped in std::function because each lambda has its own type and the list needs a
        // single one. The changes add up, so after the loop the login has the new user name,
        // password and address together.
        for (auto change : { std::function<void()>([&] { login.userName = "other"; }),
                 std::function<void()>([&] { login.password = "secret"; }),
                 std::function<void()>([&] { login.address = "127.0.0.1:10"; }) }) {
            change();
            QPointer<QObject> previous = panel.channel();
            panel.setEthernetCommend(&login);
            QVERIFY(panel.hasChannel());
            // QPointer turns null when its object is destroyed. No events are processed in
            // between, so the old client has to be deleted within the call; a deleteLater would
            // still be pending here.
            QVERIFY(previous.isNull()); // the old client is gone, a new one talks to the camera
        }
        QCOMPARE(panel.login()->userName, QStringLiteral("other"));
        QCOMPARE(panel.login()->address, QStringLiteral("127.0.0.1:10"));
        panel.setEthernetCommend(nullptr);
        QVERIFY(!panel.hasChannel());
        QVERIFY(panel.login() != nullptr); // the copy stays

        panel.slot_SetCameraControl(fakeStream(3));
        QVERIFY(panel.cameraControl() == fakeStream(3));
        panel.slot_SetCameraControl(nullptr);
        QVERIFY(panel.cameraControl() == nullptr);
    }

    void attachedFormsAreCentredOnThePictureArea()
    {
        // A child of the main window: the window's own coordinates.
        QWidget window;
        window.resize(1000, 655);
        // The generic settings panel: centred across, a twenty-third of the height below the middle.
        SettingForm settings(&window);
        settings.UpdateFormSize(1000, 655);
        // Across, 500 - 355 = 145. Down, half of 655 / 11.52 is about 28.4, and 327 - 250 adds 77,
        // which is cut to 105.
        QCOMPARE(settings.geometry(), QRect(500 - 355, int(655 / 11.52 * 0.5 + (327 - 250)), 710, 500));

        // A top-level form follows the window's screen position; -1 keeps the last size.
        RV500SettingForm rv500;
        rv500.slot_UpdateFormSizeGloab(100, 200, 1000, 655);
        // (1000 - 450) / 2 is 275 and (655 - 380) / 2 is cut to 137. The window's screen position
        // is added because this form has no parent.
        QCOMPARE(rv500.geometry(), QRect(100 + 275, 200 + 137, 450, 380));
        rv500.slot_UpdateFormSizeGloab(150, 210, -1, -1);
        QCOMPARE(rv500.geometry(), QRect(150 + 275, 210 + 137, 450, 380));

        // A form larger than the window stays at its top-left corner, below the top bar.
        QCOMPARE(FormPlacement::centredTopLeft(QSize(200, 100), QSize(300, 400)), QPoint(0, 55));
    }

    void rv500PanelShowsTheReadBackRecord()
    {
        RV500SettingForm form;
        RV500Parameter parameter;
        parameter.videoWidth = 1280;
        parameter.videoHeight = 720;
        parameter.frameRate = 25;
        // Disabled first, so the check after initialize proves that the arriving record enables
        // the panel again and that it was not simply still enabled.
        form.setSettingEnable(false);
        form.initialize(parameter);
        QCOMPARE(form.parameter().videoWidth, 1280);
        // The entry is put together from the record: the width, height and frame rate set above
        // must all appear in one text.
        QCOMPARE(form.panel()->outputSizeComboBox()->currentText(),
            QStringLiteral("H264, 1280x720, 25fps"));
        QVERIFY(form.settingsEnabled()); // the state arrived: usable again
        form.setSettingEnable(false);
        QVERIFY(!form.settingsEnabled());
    }
};

// The moc output is included after both Q_OBJECT classes. CloseAnswerer needs it too, because its
// answer slot is found by name at run time.
QTEST_MAIN(CameraPanelsTest)
#include "test_CameraPanels.moc"

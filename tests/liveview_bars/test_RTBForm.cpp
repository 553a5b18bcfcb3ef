// The right tool bar: availability rules per bar mode and model, the two pages, the order of the
// signals its toggles emit, and the release rules around recording and the camera panels.

#include "BarChecks.h"
#include "SignalLog.h"
#include "liveview/RHTBForm.h"
#include "liveview/RTBForm.h"
#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QTest>
#include <vector>

namespace {

// Keeps a form, its signal log and the share-image value together for one test. The callback
// captures this, so a Bar must stay where it was built; moving it would leave the form with a
// pointer to the old object.
struct Bar
{
    Bar()
        : form(std::make_unique<RTBForm>())
    {
        // The form gets a callback and not a value, so a test can change shareImage at any time
        // and the next rule that asks sees the new number.
        form->setShareImageSource([this] { return shareImage; });
        log = std::make_unique<SignalLog>(form.get());
    }
    TBButton *button(int index) const { return form->button(index); }
    ButtonLook look(int index) const { return ButtonLook::of(form->button(index)); }
    // Live with a 4K camera: every button but the empty places usable.
    void live()
    {
        // Mode 2 with model 11 is the table row with a U in all fifteen places, provided
        // shareImage is 0. take() empties the log so that a test starts from nothing.
        form->ChangeLeftRightBarStateMode(2, 11);
        log->take();
    }

    // Members are destroyed in reverse order: the log goes while the form it listens to still
    // exists, and shareImage outlives the form whose callback reads it.
    int shareImage = 0;
    std::unique_ptr<RTBForm> form;
    std::unique_ptr<SignalLog> log;
};

// The expected look of an enabled button that is switched off: state 0. A pressed-in toggle has
// state 1 and so does not match this.
ButtonLook usable(int index)
{
    return ButtonLook { true, 0, RTBForm::pictureFor(index, true) };
}

// State 2 goes together with being disabled, and the picture changes with it. modeRules() checks
// that the three agree.
ButtonLook disabled(int index)
{
    return ButtonLook { false, 2, RTBForm::pictureFor(index, false) };
}

const ButtonLook kBlank { false, 2, QStringLiteral("BMP/RightBar/blank.png") };

} // namespace

// Exercises RTBForm and its hide tab RHTBForm. Most tests build a Bar, call live() to make the
// buttons usable, then call slots and compare both the button looks and the exact list of signals.
// The order in those lists matters: off signals for released tools come before the signal of the
// newly chosen one, and the record signal comes before the left bar is touched. modeRules() runs
// once for each row of modeRules_data().
class RTBFormTest : public QObject
{
    Q_OBJECT

private slots:
    void startsDisabledOnPageZero();
    void modeRules_data();
    void modeRules();
    void unknownModelOnlyStoresIt();
    void nextSwitchesPages();
    void drawingToolSwitchesLayerToolsOff();
    void cameraPanelDisablesAnnotation();
    void recordToggle();
    void refusedRecordPressTakesNothingFurther();
    void clearStopsRecordingOnlyInModeZero();
    void recordAvailability();
    void maskAndSpotlight();
    void resetSlotsSendOffSignals();
    void disablingBarReleasesDrawingTool();
    void buttonsConnectOnce();
    void geometryFollowsMainWindow();
    void hideTabPlacement();
};

void RTBFormTest::startsDisabledOnPageZero()
{
    Bar bar;
    for (int i = 0; i < RTBForm::FirstBlank; ++i)
        QCOMPARE(bar.look(i), disabled(i));
    for (int i = RTBForm::FirstBlank; i < RTBForm::ButtonCount; ++i) {
        QCOMPARE(bar.look(i), kBlank);
        QCOMPARE(bar.button(i)->kind(), -1);
        QVERIFY(bar.button(i)->toolTip().isEmpty());
    }
    // isVisibleTo() tells what would show if the form itself were shown, which it is not here. The
    // first page is made of the buttons before Rectangle.
    for (int i = 0; i < RTBForm::ButtonCount; ++i)
        QCOMPARE(bar.button(i)->isVisibleTo(bar.form.get()), i < RTBForm::Rectangle);
    QCOMPARE(bar.button(RTBForm::Record)->toolTip(), QStringLiteral("Record video"));
    QCOMPARE(bar.form->currentPage(), 0);
}

void RTBFormTest::modeRules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("shareImage");
    QTest::addColumn<bool>("recordAllowed");
    // Buttons 0 to 14: U usable, D disabled, K kept.
    QTest::addColumn<QString>("rules");

    // The position of a letter is the button's index. "UDUDDD..." for model 8 thus means that 0
    // and 2 are usable while 1, 3, 4 and 5 are disabled.
    QTest::newRow("mode 0") << 0 << 11 << 0 << true << "DDDDDDDDDDDDDDD";
    QTest::newRow("mode 1") << 1 << 16 << 0 << true << "DDDDDDDDDDDDDDD";
    QTest::newRow("mode 2 model 8") << 2 << 8 << 0 << true << "UDUDDDUUUUUUUUU";
    QTest::newRow("mode 2 model 9") << 2 << 9 << 0 << true << "UUUDUDUUUUUUUUU";
    QTest::newRow("mode 2 model 10") << 2 << 10 << 0 << true << "UDDDDDUUUUUUUUU";
    QTest::newRow("mode 2 model 11") << 2 << 11 << 0 << true << "UUUUUUUUUUUUUUU";
    // Differs from the row above only at index 5. A share-image value of 1 takes that button away,
    // and so does a refused recording permission in the next row.
    QTest::newRow("mode 2 model 11 sharing") << 2 << 11 << 1 << true << "UUUUUDUUUUUUUUU";
    QTest::newRow("mode 2 model 12 no record") << 2 << 12 << 0 << false << "UUUUUDUUUUUUUUU";
    QTest::newRow("mode 2 model 18") << 2 << 18 << 0 << true << "UUDUUUUUUUUUUUU";
    QTest::newRow("mode 2 model 19 sharing") << 2 << 19 << 1 << true << "UUDUUDUUUUUUUUU";
    QTest::newRow("mode 2 model 20") << 2 << 20 << 0 << true << "UUDUUUUUUUUUUUU";
    // Model 5 has no rule of its own in mode 2, nor has model 0, so the looks stay as they were.
    QTest::newRow("mode 2 model 5") << 2 << 5 << 0 << true << "KKKKKKKKKKKKKKK";
    QTest::newRow("mode 2 model 0") << 2 << 0 << 0 << true << "KKKKKKKKKKKKKKK";
    // Splits the bar in two: 0 to 4 become usable and 5 to 14 disabled.
    QTest::newRow("mode 3") << 3 << 13 << 0 << true << "UUUUUDDDDDDDDDD";
    QTest::newRow("mode 5") << 5 << 11 << 0 << true << "KKKKKKKKKKKKKKK";
}

void RTBFormTest::modeRules()
{
    QFETCH(int, mode);
    QFETCH(int, model);
    QFETCH(int, shareImage);
    QFETCH(bool, recordAllowed);
    QFETCH(QString, rules);

    // Both starts are needed. From a usable bar, a U row would pass even if the call did nothing,
    // and a D row would do so from a disabled one; a K row has to keep each of the two.
    for (bool startUsable : { true, false }) {
        Bar bar;
        if (startUsable)
            bar.form->ChangeLeftRightBarStateMode(2, 11);
        // Set after the preparing mode change and before the one under test, so that only the
        // latter works with the row's values.
        bar.shareImage = shareImage;
        bar.form->SetRecordIsAllowed(recordAllowed);
        // Taken right before the call under test, as this is what a K is compared with.
        std::vector<ButtonLook> before;
        for (int i = 0; i < RTBForm::ButtonCount; ++i)
            before.push_back(bar.look(i));

        bar.form->ChangeLeftRightBarStateMode(mode, model);

        // Each row must have a letter for every index below FirstBlank, since rules.at(i) is read
        // without a length check.
        for (int i = 0; i < RTBForm::FirstBlank; ++i) {
            const ButtonLook expected = expectedLook(rules.at(i).toLatin1(), before[size_t(i)],
                RTBForm::pictureFor(i, true), RTBForm::pictureFor(i, false));
            QVERIFY2(bar.look(i) == expected,
                qPrintable(QStringLiteral("button %1 from %2: %3")
                               .arg(i)
                               .arg(startUsable ? "usable" : "disabled")
                               .arg(QString::fromLatin1(toString(bar.look(i))))));
            const ButtonLook now = bar.look(i);
            // Holds whatever the row says: state 2 exactly when disabled, and the picture that
            // belongs to the enabled flag.
            QCOMPARE(now.enabled, now.state != 2);
            QCOMPARE(now.picture, RTBForm::pictureFor(i, now.enabled));
        }
        for (int i = RTBForm::FirstBlank; i < RTBForm::ButtonCount; ++i)
            QCOMPARE(bar.look(i), kBlank);
        // The model is stored for every mode.
        QCOMPARE(bar.form->deviceModel(), model);
        // The 4K flag follows from the model number alone: 10 gives false, 11 gives true, and the
        // mode plays no part.
        QCOMPARE(bar.form->is4K(), model >= 11);
        if (mode <= 1)
            QCOMPARE(bar.button(1)->styleSheet(), QString::fromLatin1(BarStyles::kNormal));
        // The log was never emptied in this test, so this covers the preparing change to mode 2 as
        // well: changing modes is silent.
        QVERIFY(bar.log->entries.isEmpty());
    }
}

void RTBFormTest::unknownModelOnlyStoresIt()
{
    Bar bar;
    bar.live();
    // Model 5 leaves every look alone but still replaces the stored model, and with that drops the
    // 4K flag that live() had set.
    bar.form->ChangeLeftRightBarStateMode(2, 5);
    QCOMPARE(bar.form->deviceModel(), 5);
    QVERIFY(!bar.form->is4K());
    // Without the 4K flag record availability is not touched.
    bar.form->RightButtonRecordEnable(false);
    QCOMPARE(bar.look(RTBForm::Record), usable(RTBForm::Record));
    // Sets the flag without going through the mode rules. The same call that had no effect above
    // now disables Record.
    bar.form->Is4KDevice(12);
    bar.form->RightButtonRecordEnable(false);
    QCOMPARE(bar.look(RTBForm::Record), disabled(RTBForm::Record));
}

void RTBFormTest::nextSwitchesPages()
{
    Bar bar;
    bar.live();
    bar.form->show();
    // isVisible() also depends on the parent, so this gives an empty list unless the form has been
    // shown.
    auto visible = [&bar] {
        QVector<int> shown;
        for (int i = 0; i < RTBForm::ButtonCount; ++i) {
            if (bar.button(i)->isVisible())
                shown << i;
        }
        return shown;
    };
    const QVector<int> pageZero = visible();
    QCOMPARE(pageZero, QVector<int>({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));

    QTest::mouseClick(bar.button(RTBForm::Next), Qt::LeftButton);
    QCOMPARE(bar.form->currentPage(), 1);
    // Next, at index 0, is on both pages, otherwise there would be no way back. The second page
    // also shows the blank places at its end.
    QCOMPARE(visible(), QVector<int>({ 0, 10, 11, 12, 13, 14, 15, 16, 17, 18 }));
    QVERIFY(bar.form->isVisible());

    QTest::mouseClick(bar.button(RTBForm::Next), Qt::LeftButton);
    QCOMPARE(bar.form->currentPage(), 0);
    QCOMPARE(visible(), pageZero);
    QVERIFY(bar.log->entries.isEmpty());

    // The page survives a bar-mode change and a release.
    bar.form->RightButton_00_clicked();
    // Called with page 1 showing, so a mode change or release that went back to the first page
    // would be noticed.
    bar.form->ChangeLeftRightBarStateMode(2, 11);
    bar.form->ClearRightButton();
    QCOMPARE(bar.form->currentPage(), 1);
}

void RTBFormTest::drawingToolSwitchesLayerToolsOff()
{
    Bar bar;
    bar.live();
    // Mask is switched on beforehand so that choosing a drawing tool has something to release.
    bar.form->ShowMaskButton();
    bar.log->take();

    bar.form->ShowEllipseButton();
    // Both layer tools get an off signal although only Mask was on. The tool number follows last.
    QCOMPARE(bar.log->take(),
        QStringList({ "MaskButtonClicked(false)", "SpotLightButtonClicked(false)",
            "AnnotationToolChanged(2)" }));
    QCOMPARE(bar.button(RTBForm::Mask)->state(), 0);
    QCOMPARE(bar.button(RTBForm::Ellipse)->state(), 1);

    // Choosing another tool releases the first; switching it off sends tool 0.
    bar.form->ShowArrowButton();
    QCOMPARE(bar.log->take().last(), QStringLiteral("AnnotationToolChanged(14)"));
    QCOMPARE(bar.button(RTBForm::Ellipse)->state(), 0);
    bar.form->ShowArrowButton();
    // Switching a tool off sends tool 0 alone, without the off signals for Mask and SpotLight that
    // go with choosing one.
    QCOMPARE(bar.log->take(), QStringList({ "AnnotationToolChanged(0)" }));
    QCOMPARE(bar.button(RTBForm::Arrow)->styleSheet(), QString::fromLatin1(BarStyles::kHover));

    // Pairs each slot with the number it sends; the numbers do not follow the button order. Each
    // slot appears once, because calling the same one twice in a row would switch the tool off and
    // send 0.
    const std::pair<void (RTBForm::*)(), int> tools[] = {
        { &RTBForm::ShowPencilButton, 6 },
        { &RTBForm::ShowEraserButton, 9 },
        { &RTBForm::ShowRectangleButton, 1 },
        { &RTBForm::ShowLineButton, 3 },
        { &RTBForm::ShowTxtInputButton, 5 },
        { &RTBForm::ShowEllipseButton, 2 },
    };
    for (const auto &[slot, id] : tools) {
        (bar.form.get()->*slot)();
        QCOMPARE(bar.log->take().last(), QStringLiteral("AnnotationToolChanged(%1)").arg(id));
    }
    // A tool does not touch the camera buttons nor the left bar.
    QVERIFY(!bar.log->entries.contains("ClearLeftButton()"));
}

void RTBFormTest::cameraPanelDisablesAnnotation()
{
    Bar bar;
    bar.live();
    bar.form->ShowArrowButton();
    bar.log->take();

    bar.form->slot_ShowPTZControlButton();
    // The arrow tool is released first, then the annotation tools are switched off as a group,
    // which sends tool 0 a second time. Only after that come the panel's own signal and the
    // release of the left bar.
    QCOMPARE(bar.log->take(),
        QStringList({ "AnnotationToolChanged(0)", "MaskButtonClicked(false)",
            "SpotLightButtonClicked(false)", "AnnotationToolChanged(0)",
            "signal_PTZButtonClicked(true)", "ClearLeftButton()" }));
    QCOMPARE(bar.button(RTBForm::Ptz)->state(), 1);
    // Relies on FreeHand to SpotLight being one unbroken run of indices that holds the annotation
    // tools.
    for (int i = RTBForm::FreeHand; i <= RTBForm::SpotLight; ++i)
        QCOMPARE(bar.look(i), disabled(i));

    // Another panel replaces it.
    bar.form->ShowCameraSetting();
    // Only the first two entries are compared: the old panel must be reported off before anything
    // is sent for the new one.
    QCOMPARE(bar.log->take().mid(0, 2),
        QStringList({ "signal_PTZButtonClicked(false)", "MaskButtonClicked(false)" }));
    QCOMPARE(bar.button(RTBForm::Ptz)->state(), 0);
    QCOMPARE(bar.button(RTBForm::CameraSetting)->state(), 1);
    for (int i = RTBForm::FreeHand; i <= RTBForm::SpotLight; ++i)
        QCOMPARE(bar.look(i), disabled(i));

    bar.form->ShowCameraSetting();
    // Switching a panel off sends just its own signal and the left bar's release. The annotation
    // tools become usable again without any signal.
    QCOMPARE(
        bar.log->take(), QStringList({ "ShowCameraSettingclickd(false)", "ClearLeftButton()" }));
    for (int i = RTBForm::FreeHand; i <= RTBForm::SpotLight; ++i)
        QCOMPARE(bar.look(i), usable(i));

    bar.form->ShowBrightnessButton();
    QVERIFY(bar.log->take().contains("BrightnessButtonClicked(true)"));
    bar.form->ShowLampButton();
    // The lamp is a plain push button: it has no on or off argument, and the open brightness panel
    // stays on.
    QCOMPARE(bar.log->take(), QStringList({ "LampButtonclicked()" }));
    QCOMPARE(bar.button(RTBForm::Brightness)->state(), 1);
}

void RTBFormTest::recordToggle()
{
    Bar bar;
    bar.live();
    bar.form->ShowRecordButton();
    // RecordButtonclicked goes out before the left bar is released and disabled. That order lets a
    // listener refuse the start before anything else has changed.
    QCOMPARE(bar.log->take(),
        QStringList(
            { "RecordButtonclicked(true)", "ClearLeftButton()", "LeftButtonEnable(false)" }));
    QCOMPARE(bar.button(RTBForm::Record)->state(), 1);
    // Camera settings are closed off while recording runs and come back with the second press
    // below.
    QCOMPARE(bar.look(RTBForm::CameraSetting), disabled(RTBForm::CameraSetting));

    bar.form->ShowRecordButton();
    QCOMPARE(bar.log->take(),
        QStringList(
            { "RecordButtonclicked(false)", "ClearLeftButton()", "LeftButtonEnable(true)" }));
    QCOMPARE(bar.button(RTBForm::Record)->state(), 0);
    QCOMPARE(bar.look(RTBForm::CameraSetting), usable(RTBForm::CameraSetting));

    // Not allowed: the button does nothing.
    bar.form->SetRecordIsAllowed(false);
    // Without permission the press is dropped before any signal is sent, so listeners never hear
    // of it.
    bar.form->ShowRecordButton();
    QVERIFY(bar.log->entries.isEmpty());
    QCOMPARE(bar.button(RTBForm::Record)->state(), 0);
}

void RTBFormTest::refusedRecordPressTakesNothingFurther()
{
    // The controller answers the press with a refusal (no room): the button goes back and the
    // left bar and camera settings are left as they were.
    Bar bar;
    bar.live();
    // The connection is direct, so the refusal runs inside the emit, in the middle of
    // ShowRecordButton(). The slot has to look at the state again after the emit to know whether
    // to go on.
    connect(bar.form.get(), &RTBForm::RecordButtonclicked, bar.form.get(),
        [&bar](bool on) {
            if (on)
                bar.form->RecordStartRefused();
        });
    bar.form->ShowRecordButton();
    // A single entry: RecordStartRefused() sends no off signal of its own, and the two left bar
    // signals do not follow.
    QCOMPARE(bar.log->take(), QStringList({ "RecordButtonclicked(true)" }));
    QCOMPARE(bar.button(RTBForm::Record)->state(), 0);
    QCOMPARE(bar.look(RTBForm::CameraSetting), usable(RTBForm::CameraSetting));

    // The next press that is accepted goes on as usual.
    disconnect(bar.form.get(), &RTBForm::RecordButtonclicked, bar.form.get(), nullptr);
    // The disconnect named the form as receiver, so the log's own connection is still there and
    // records this press.
    bar.form->ShowRecordButton();
    QCOMPARE(bar.log->take(),
        QStringList(
            { "RecordButtonclicked(true)", "ClearLeftButton()", "LeftButtonEnable(false)" }));
    QCOMPARE(bar.button(RTBForm::Record)->state(), 1);
}

void RTBFormTest::clearStopsRecordingOnlyInModeZero()
{
    Bar bar;
    bar.live();
    bar.form->ShowRecordButton();
    bar.log->take();
    bar.form->ClearRightButton();
    // With the record mode at its starting value, a release acts like a second press of Record and
    // sends the same three signals.
    QCOMPARE(bar.log->take(),
        QStringList(
            { "RecordButtonclicked(false)", "ClearLeftButton()", "LeftButtonEnable(true)" }));
    QCOMPARE(bar.button(RTBForm::Record)->state(), 0);

    Bar timed;
    timed.live();
    timed.form->ShowRecordButton();
    // Any recording under way now belongs to mode 1, so the release below must neither stop it nor
    // send a signal. A new Bar is used so that the first half leaves nothing behind.
    timed.form->UpdateRecordMode(UCHAR(1));
    timed.log->take();
    timed.form->ClearRightButton();
    QVERIFY(timed.log->entries.isEmpty());
    QCOMPARE(timed.button(RTBForm::Record)->state(), 1);
    // While the recording form runs its own mode, the camera-settings button is left alone (the
    // release has put its state back to 0, but it stays disabled with its "_D" picture).
    timed.form->slot_EnableCameraSetting(true);
    QVERIFY(!timed.button(RTBForm::CameraSetting)->isEnabled());
    QCOMPARE(timed.button(RTBForm::CameraSetting)->pictureName(),
        RTBForm::pictureFor(RTBForm::CameraSetting, false));
}

void RTBFormTest::recordAvailability()
{
    Bar bar;
    bar.live();
    bar.form->RightButtonRecordEnable(false);
    QCOMPARE(bar.look(RTBForm::Record), disabled(RTBForm::Record));
    bar.form->RightButtonRecordEnable(true);
    QCOMPARE(bar.look(RTBForm::Record), usable(RTBForm::Record));
    // Sharing outweighs the request: even RightButtonRecordEnable(true) then disables Record.
    bar.shareImage = 1;
    bar.form->RightButtonRecordEnable(true);
    QCOMPARE(bar.look(RTBForm::Record), disabled(RTBForm::Record));
}

void RTBFormTest::maskAndSpotlight()
{
    Bar bar;
    bar.live();
    bar.form->ShowLineButton();
    bar.log->take();
    bar.form->ShowSpotLightButton();
    // The drawing tool is released with tool 0 before the spotlight is reported on. Mask was off
    // and gets no signal here, unlike when a drawing tool is chosen.
    QCOMPARE(bar.log->take(),
        QStringList(
            { "AnnotationToolChanged(0)", "SpotLightButtonClicked(true)", "ClearLeftButton()" }));
    QCOMPARE(bar.button(RTBForm::Line)->state(), 0);
    QCOMPARE(bar.button(RTBForm::SpotLight)->state(), 1);

    bar.form->ShowMaskButton();
    // Mask and SpotLight exclude each other, and the one being left is reported off first.
    QCOMPARE(bar.log->take(),
        QStringList(
            { "SpotLightButtonClicked(false)", "MaskButtonClicked(true)", "ClearLeftButton()" }));
    bar.form->ShowMaskButton();
    QCOMPARE(bar.log->take(), QStringList({ "MaskButtonClicked(false)", "ClearLeftButton()" }));

    // Covers the layer tools but not the eraser, which stays usable, so this is narrower than what
    // an open camera panel does.
    bar.form->DisableAnnotation();
    QCOMPARE(bar.look(RTBForm::Mask), disabled(RTBForm::Mask));
    QCOMPARE(bar.look(RTBForm::SpotLight), disabled(RTBForm::SpotLight));
    QCOMPARE(bar.look(RTBForm::Eraser), usable(RTBForm::Eraser));
    bar.form->EnableAnnotation();
    QCOMPARE(bar.look(RTBForm::Mask), usable(RTBForm::Mask));
}

void RTBFormTest::resetSlotsSendOffSignals()
{
    // The three resets must behave alike in these two situations, so they run through the same
    // checks by member pointer.
    const std::vector<void (RTBForm::*)()> resets = { &RTBForm::ResetRightButton,
        &RTBForm::ResetRightButtonForRecord, &RTBForm::ResetRightButtonForImageSharingServer };
    for (auto reset : resets) {
        Bar bar;
        bar.live();
        bar.form->ShowBrightnessButton();
        bar.log->take();
        (bar.form.get()->*reset)();
        // The panel is reported off without the ClearLeftButton() that a press on the same button
        // would add.
        QCOMPARE(bar.log->take(), QStringList({ "BrightnessButtonClicked(false)" }));
        QCOMPARE(bar.button(RTBForm::Brightness)->state(), 0);
        for (int i = RTBForm::FreeHand; i <= RTBForm::SpotLight; ++i)
            QCOMPARE(bar.look(i), usable(i));

        // A recording is not stopped by the reset itself, only by the release it ends with.
        bar.form->ShowRecordButton();
        // Mode 2 stands for any mode other than 0 here: in mode 0 the closing release would stop
        // the recording and fill the log.
        bar.form->UpdateRecordMode(UCHAR(2));
        bar.log->take();
        (bar.form.get()->*reset)();
        QVERIFY(bar.log->entries.isEmpty());
        QCOMPARE(bar.button(RTBForm::Record)->state(), 1);
    }
}

void RTBFormTest::disablingBarReleasesDrawingTool()
{
    Bar bar;
    bar.live();
    bar.form->ShowTxtInputButton();
    bar.log->take();
    // Acts on the whole bar despite its name. The text tool is released on the way, so no drawing
    // tool stays active behind a disabled bar.
    bar.form->SetRecordButton(false);
    QVERIFY(!bar.form->isEnabled());
    QCOMPARE(bar.log->take(), QStringList({ "AnnotationToolChanged(0)" }));
    QCOMPARE(bar.button(RTBForm::Text)->state(), 0);
    bar.form->SetRecordButton(true);
    QVERIFY(bar.form->isEnabled());
    bar.form->DisableAllButton(true);
    QVERIFY(!bar.form->isEnabled());
    bar.form->DisableAllButton(false);
    QVERIFY(bar.form->isEnabled());
    // With no tool active, disabling and enabling the bar send nothing.
    QVERIFY(bar.log->entries.isEmpty());
}

void RTBFormTest::buttonsConnectOnce()
{
    Bar bar;
    bar.live();
    bar.form->show();
    // Until ConnectLeftRightButton() is called, a click on the lamp reaches no slot. Next works
    // without it, as nextSwitchesPages() shows.
    QTest::mouseClick(bar.button(RTBForm::Lamp), Qt::LeftButton);
    QVERIFY(bar.log->entries.isEmpty());
    bar.form->ConnectLeftRightButton();
    // The second call must add nothing. Otherwise one click would run a slot twice: the lamp would
    // be logged twice, and a toggle would go on and straight off again.
    bar.form->ConnectLeftRightButton();
    QTest::mouseClick(bar.button(RTBForm::Lamp), Qt::LeftButton);
    QCOMPARE(bar.log->take(), QStringList({ "LampButtonclicked()" }));
    QTest::mouseClick(bar.button(RTBForm::FreeHand), Qt::LeftButton);
    QCOMPARE(bar.log->take().last(), QStringLiteral("AnnotationToolChanged(6)"));
    QTest::mouseClick(bar.button(RTBForm::FreeHand), Qt::LeftButton);
    QCOMPARE(bar.log->take(), QStringList({ "AnnotationToolChanged(0)" }));
}

void RTBFormTest::geometryFollowsMainWindow()
{
    Bar bar;
    bar.form->show();
    // The arguments are the main window's x, y, width and height. The bar sits at its right edge
    // below the top bar: x = 10 + 1022 - 58 = 974, y = 20 + 55 = 75, height = 630 - 55 = 575.
    bar.form->UpdateFormSizeGloabPos(10, 20, 1022, 630);
    // One pixel shorter than the left bar after a geometry update.
    QCOMPARE(bar.form->geometry(), QRect(974, 75, 58, 575));
    // A size of -1 keeps the last width and height, as for a window that was only moved: x = 100 +
    // 1022 - 58 = 1064.
    bar.form->UpdateFormSizeGloabPos(100, 20, -1, -1);
    QCOMPARE(bar.form->geometry(), QRect(1064, 75, 58, 575));

    bar.form->hiddenRightTab(true);
    QVERIFY(bar.form->isHidden());
    bar.form->hiddenRightTab(false);
    QVERIFY(!bar.form->isHidden());
    // Showing the bar again places it anew with a height of 576, one more than after a geometry
    // update.
    QCOMPARE(bar.form->geometry(), QRect(1064, 75, 58, 576));
}

void RTBFormTest::hideTabPlacement()
{
    RHTBForm tab;
    tab.show();
    tab.UpdateFormSizeGloabPos(100, 50, 1022, 630);
    // Integer division rounds down: 575 / 2 = 287, so y0 is 337. x1 is the window's right edge,
    // 1122.
    const int y0 = 50 + (630 - 55) / 2;
    const int x1 = 100 + 1022;
    QCOMPARE(tab.geometry(), QRect(x1 - 77, y0, 16, 107));
    QCOMPARE(tab.tabButton()->kind(), 1);
    QCOMPARE(tab.tabButton()->iconSize(), QSize(16, 124));

    SignalLog log(&tab);
    tab.RHiddenButtonclicked();
    // With the bar hidden the tab moves to the edge, from x = 1045 to 1103, while its y and size
    // stay the same.
    QCOMPARE(tab.geometry(), QRect(x1 - 19, y0, 16, 107));
    QCOMPARE(log.take(), QStringList({ "hiddenRightTab(true)" }));

    // Full screen places the tab 3 px (hidden) and 4 px (shown) further right than a click.
    tab.RHiddenState(true);
    QCOMPARE(tab.geometry(), QRect(x1 - 16, y0, 16, 107));
    // The bar was already hidden, yet the signal is sent again, so a receiver has to cope with
    // repeats.
    QCOMPARE(log.take(), QStringList({ "hiddenRightTab(true)" }));
    tab.RHiddenButtonclicked();
    tab.RHiddenState(false);
    QCOMPARE(tab.geometry(), QRect(x1 - 73, y0, 16, 107));
    // One entry comes from the click and one from RHiddenState(false), again without a check for a
    // change.
    QCOMPARE(log.take(), QStringList({ "hiddenRightTab(false)", "hiddenRightTab(false)" }));

    tab.RHiddenMousePress();
    QCOMPARE(tab.tabButton()->pictureName(), QStringLiteral("BMP/RightBar/ToolBarHideR_P.png"));
    tab.RHiddenMouseRelease();
    QCOMPARE(tab.tabButton()->pictureName(), QStringLiteral("BMP/RightBar/ToolBarHideR_N.png"));

    tab.RCloseHiddenState(true);
    QVERIFY(tab.isHidden());
    QCOMPARE(log.take(), QStringList({ "hiddenRightTab(true)" }));
    // With the tab closed and no size given, x becomes 1 while y still uses the stored height.
    // This differs from the tool bar, which keeps its place at the right edge.
    tab.UpdateFormSizeGloabPos(100, 50, -1, -1);
    QCOMPARE(tab.geometry().topLeft(), QPoint(1, y0));
    // Ignored while the tab is closed: nothing is shown, the bar still counts as hidden and no
    // signal is sent.
    tab.RHiddenState(false);
    QVERIFY(tab.isHidden());
    QVERIFY(tab.isBarHidden());
    QVERIFY(log.entries.isEmpty());
    tab.RCloseHiddenState(false);
    QVERIFY(!tab.isHidden());
    // Reopening brings back the tab alone. The bar stays hidden, which is why the signal carries
    // true again.
    QCOMPARE(log.take(), QStringList({ "hiddenRightTab(true)" }));
}

QTEST_MAIN(RTBFormTest)
#include "test_RTBForm.moc"

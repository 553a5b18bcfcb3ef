// The left tool bar: availability rules per bar mode and model, the order of the signals a click
// emits, the release rules and the geometry it takes from the main window.

#include "BarChecks.h"
#include "SignalLog.h"
#include "liveview/LHTBForm.h"
#include "liveview/LTBForm.h"
#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace {

// Answers the bar's questions without a modal box and remembers them.
class FakeQuestionBox : public IQuestionBox
{
public:
    explicit FakeQuestionBox(bool answer)
        : answer(answer)
    { }
    // Stores the question as "title: text", so that one string comparison covers both, and returns
    // the answer fixed at construction without waiting for a user.
    bool ask(const QString &title, const QString &text) override
    {
        questions << title + QStringLiteral(": ") + text;
        return answer;
    }
    bool answer;
    QStringList questions;
};

// A tool bar with a fake question box that says yes unless told otherwise. The box belongs to the
// form and the raw pointer is for reading its questions, so it must not be used after the form is
// gone. The log is declared last and therefore destroyed before the form it listens to.
struct Bar
{
    explicit Bar(bool answer = true)
    {
        auto box = std::make_unique<FakeQuestionBox>(answer);
        questions = box.get();
        form = std::make_unique<LTBForm>(nullptr, std::move(box));
        log = std::make_unique<SignalLog>(form.get());
    }
    TBButton *button(int index) const { return form->button(index); }
    // Takes a snapshot of enabled flag, state and picture, so a look stored earlier can be
    // compared with the button after a change.
    ButtonLook look(int index) const { return ButtonLook::of(form->button(index)); }

    std::unique_ptr<LTBForm> form;
    FakeQuestionBox *questions = nullptr;
    std::unique_ptr<SignalLog> log;
};

// The look of a button that can be pressed: enabled, state 0 and the normal picture. A pressed
// toggle has state 1 and so does not match it.
ButtonLook usable(int index)
{
    return ButtonLook { true, 0, LTBForm::pictureFor(index, true) };
}

// The three parts of a disabled look belong together: not enabled, state 2 and the disabled
// picture. A button with just one of them changed fails the comparison, which is how a
// half-applied rule shows up.
ButtonLook disabled(int index)
{
    return ButtonLook { false, 2, LTBForm::pictureFor(index, false) };
}

} // namespace

// Calls the bar's slots directly and compares the complete list of emitted signals, because other
// parts of the window rely on their order. Button looks are checked next to the signals, so that a
// button and what it announced cannot drift apart.
class LTBFormTest : public QObject
{
    Q_OBJECT

private slots:
    void startsWithOnlySearchUsable();
    void modeRules_data();
    void modeRules();
    void searchToggleSignals();
    void searchAsksBeforeStoppingTimeLapse();
    void searchAsksBeforeStoppingRecording();
    void searchWithoutAnswerAsksNothing();
    void timeLapseToggleSignals();
    void refusedTimeLapsePressIsTakenBack();
    void clearKeepsLockedTimeLapse();
    void clearStopsUnlockedTimeLapse();
    void freezeDisablesTimeLapse();
    void annotationToggleReleasesOthers();
    void leftButtonEnableChangesOnlyPowerPicture();
    void buttonsAndKeypadConnectOnce();
    void resetAndImageSharingSlots();
    void geometryFollowsMainWindow();
    void hideTabFoldsBarAndBringsItBack();
};

void LTBFormTest::startsWithOnlySearchUsable()
{
    Bar bar;
    QCOMPARE(bar.look(LTBForm::Search), usable(LTBForm::Search));
    // The loop relies on the enum: Search comes first, Power follows it and ButtonCount closes the
    // list.
    for (int i = LTBForm::Power; i < LTBForm::ButtonCount; ++i)
        QCOMPARE(bar.look(i), disabled(i));
    QCOMPARE(bar.button(LTBForm::Capture)->toolTip(), QStringLiteral("Capture still images"));
    QCOMPARE(bar.button(0)->iconSize(), QSize(115, 104));
    QVERIFY(bar.form->windowFlags() & Qt::FramelessWindowHint);
}

void LTBFormTest::modeRules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("model");
    // One rule per button, search first: U usable, D disabled, K kept.
    QTest::addColumn<QString>("rules");
    QTest::addColumn<bool>("modelStored");

    // The position in the string is the button index, so in "KUDDDDDDDD" search is kept, power
    // becomes usable and the other eight are disabled. Search is K in every row because a mode
    // change does not touch it.
    QTest::newRow("mode 0") << 0 << 11 << "KDDDDDDDDD" << false;
    QTest::newRow("mode 1 model 0") << 1 << 0 << "KUDDDDDDDD" << true;
    QTest::newRow("mode 1 model 11") << 1 << 11 << "KUDDDDDDDD" << true;
    QTest::newRow("mode 1 model 8") << 1 << 8 << "KDDDDDDDDD" << true;
    QTest::newRow("mode 1 model 12 keeps power") << 1 << 12 << "KKDDDDDDDD" << true;
    // In mode 2 the model decides power alone: 11 and 19 make it usable, while 0, 12 and 15
    // disable it. The eight buttons after it are usable for all of these models.
    QTest::newRow("mode 2 model 0") << 2 << 0 << "KDUUUUUUUU" << true;
    QTest::newRow("mode 2 model 11") << 2 << 11 << "KUUUUUUUUU" << true;
    QTest::newRow("mode 2 model 19") << 2 << 19 << "KUUUUUUUUU" << true;
    QTest::newRow("mode 2 model 12") << 2 << 12 << "KDUUUUUUUU" << true;
    QTest::newRow("mode 2 model 15") << 2 << 15 << "KDUUUUUUUU" << true;
    // Mode 3 applies its rules without storing the model, so the value held before must survive.
    // Model 7 sets power and the button after it, model 6 disables power and keeps that button,
    // and model 11 keeps both.
    QTest::newRow("mode 3 model 7") << 3 << 7 << "KUUDDDDDDD" << false;
    QTest::newRow("mode 3 model 6") << 3 << 6 << "KDKDDDDDDD" << false;
    QTest::newRow("mode 3 model 11") << 3 << 11 << "KKKDDDDDDD" << false;
    QTest::newRow("mode 4 changes nothing") << 4 << 11 << "KKKKKKKKKK" << false;
    QTest::newRow("mode -1 changes nothing") << -1 << 11 << "KKKKKKKKKK" << false;
}

void LTBFormTest::modeRules()
{
    QFETCH(int, mode);
    QFETCH(int, model);
    QFETCH(QString, rules);
    QFETCH(bool, modelStored);

    // From two starting points, so that "kept" is told apart from "set".
    for (bool startUsable : { true, false }) {
        Bar bar;
        if (startUsable) {
            // Mode 2 with model 11 makes every button usable, search being usable from the start.
            // The other branch needs two calls, because mode 0 disables everything except search.
            bar.form->ChangeLeftRightBarStateMode(2, 11);
        } else {
            bar.form->ChangeLeftRightBarStateMode(0, 0);
            bar.form->DisconnectSerchWindowForm();
        }
        // Plants a model that no row uses, so that a stored model can be told from an untouched
        // one at the end. It has to come after the calls above, since mode 2 stores a model of its
        // own.
        bar.form->UpdateDeviceModel(3);
        std::vector<ButtonLook> before;
        for (int i = 0; i < LTBForm::ButtonCount; ++i)
            before.push_back(bar.look(i));

        bar.form->ChangeLeftRightBarStateMode(mode, model);

        for (int i = 0; i < LTBForm::ButtonCount; ++i) {
            // A K takes the look saved in before, while U and D take the fixed looks with the two
            // pictures. A kept button therefore has to match its starting point in both rounds,
            // and a rule that sets it by mistake fails in one of them.
            const ButtonLook expected = expectedLook(rules.at(i).toLatin1(), before[size_t(i)],
                LTBForm::pictureFor(i, true), LTBForm::pictureFor(i, false));
            QVERIFY2(bar.look(i) == expected,
                qPrintable(QStringLiteral("button %1 from %2: %3")
                               .arg(i)
                               .arg(startUsable ? "usable" : "disabled")
                               .arg(QString::fromLatin1(toString(bar.look(i))))));
            // Every rule leaves the three in agreement.
            const ButtonLook now = bar.look(i);
            QCOMPARE(now.enabled, now.state != 2);
            QCOMPARE(now.picture, LTBForm::pictureFor(i, now.enabled));
        }
        QCOMPARE(bar.form->deviceModel(), modelStored ? model : 3);
        // Changing the mode is silent: it sets looks and the model but emits no signal.
        QVERIFY(bar.log->entries.isEmpty());
    }
}

void LTBFormTest::searchToggleSignals()
{
    Bar bar;
    bar.form->ShowSearchWindow();
    // The query comes first, because its answer decides whether a question has to be asked. Nobody
    // is connected to answer it here, so both flags stay false and the toggle goes straight on.
    QCOMPARE(bar.log->take(),
        QStringList({ "QueryTimerRecordState(false, false)", "ClearRightButton()",
            "CloseSearchWindowFromLTB()", "SearchWindowButtonclicked(true)",
            "CloseListIPForm()" }));
    QCOMPARE(bar.button(LTBForm::Search)->state(), 1);
    QCOMPARE(bar.button(LTBForm::Search)->styleSheet(), QString::fromLatin1(BarStyles::kActive));

    bar.form->ShowSearchWindow();
    // Switching off leaves out CloseSearchWindowFromLTB, which belongs to the step that makes
    // search the active button. The query is still sent.
    QCOMPARE(bar.log->take(),
        QStringList({ "QueryTimerRecordState(false, false)", "ClearRightButton()",
            "SearchWindowButtonclicked(false)", "CloseListIPForm()" }));
    QCOMPARE(bar.button(LTBForm::Search)->state(), 0);
    // Switched off under the pointer: the hover look, as TBButton shows for state 0.
    QCOMPARE(bar.button(LTBForm::Search)->styleSheet(), QString::fromLatin1(BarStyles::kHover));
    QVERIFY(bar.questions->questions.isEmpty());
}

void LTBFormTest::searchAsksBeforeStoppingTimeLapse()
{
    for (bool answer : { true, false }) {
        Bar bar(answer);
        bar.form->ChangeLeftRightBarStateMode(2, 11);
        bar.form->ShowTimeLapse();
        bar.log->take();
        // The signal passes its flags by reference, and the connected lambda answers by writing
        // into them. The connection is direct, so the bar can read the answer as soon as the emit
        // returns.
        QObject::connect(bar.form.get(), &LTBForm::QueryTimerRecordState,
            [](bool &timeLapsing, bool &) { timeLapsing = true; });
        // Logged after the answer, so the log shows what the bar learnt.
        bar.log = std::make_unique<SignalLog>(bar.form.get());

        bar.form->ShowSearchWindow();

        QCOMPARE(
            bar.questions->questions, QStringList({ "Warning: Do you want to stop Timelapse ?" }));
        if (!answer) {
            // After a no, nothing follows the query: the time lapse stays pressed and the search
            // window stays closed.
            QCOMPARE(bar.log->take(), QStringList({ "QueryTimerRecordState(true, false)" }));
            QCOMPARE(bar.button(LTBForm::TimeLapse)->state(), 1);
            continue;
        }
        // After a yes, the log is two known sequences joined together. First comes the complete
        // release of the time lapse, from the first ClearRightButton to the second, then the usual
        // opening of the search window with its own ClearRightButton.
        QCOMPARE(bar.log->take(),
            QStringList({ "QueryTimerRecordState(true, false)", "ClearRightButton()",
                "TimeLapseButtonclicked(false)", "RightButtonEnable(true)",
                "SignalSetRecordEnableOrDisable(true)",
                "signal_SetCameraSettingEnableOrDisable(true)", "ClearRightButton()",
                "ClearRightButton()", "CloseSearchWindowFromLTB()",
                "SearchWindowButtonclicked(true)", "CloseListIPForm()" }));
        QCOMPARE(bar.button(LTBForm::TimeLapse)->state(), 0);
        QCOMPARE(bar.button(LTBForm::Search)->state(), 1);
    }
}

void LTBFormTest::searchAsksBeforeStoppingRecording()
{
    for (bool answer : { true, false }) {
        Bar bar(answer);
        QObject::connect(bar.form.get(), &LTBForm::QueryTimerRecordState,
            [](bool &, bool &recording) { recording = true; });
        bar.log = std::make_unique<SignalLog>(bar.form.get());
        bar.form->ShowSearchWindow();
        QCOMPARE(bar.questions->questions,
            QStringList({ "Warning: Do you want to stop the recording ?" }));
        // The bar does not stop the recording itself. After a yes it first asks for the delayed
        // search window and then triggers the record button, so the request is already in place
        // when the recording ends.
        QStringList expected { "QueryTimerRecordState(false, true)" };
        if (answer)
            expected << "SetDelayShowSearchWindow()"
                     << "ShowRecordButton()";
        QCOMPARE(bar.log->take(), expected);
        // The search window opens later, from whoever stops the recording.
        QCOMPARE(bar.button(LTBForm::Search)->state(), 0);
    }
}

void LTBFormTest::searchWithoutAnswerAsksNothing()
{
    // The box would say no, but neither flag is raised, so it is not asked and the search window
    // opens. A bar that asked needlessly would stop here and fail.
    Bar bar(false);
    bar.form->ShowSearchWindow();
    QVERIFY(bar.questions->questions.isEmpty());
    QCOMPARE(bar.button(LTBForm::Search)->state(), 1);
}

void LTBFormTest::timeLapseToggleSignals()
{
    Bar bar;
    bar.form->ChangeLeftRightBarStateMode(2, 11);
    bar.form->ShowTimeLapse();
    // Starting a time lapse closes the search window, then locks the right bar, recording and the
    // camera settings. It also disables power, freeze and capture on this bar until the second
    // press.
    QCOMPARE(bar.log->take(),
        QStringList(
            { "ClearRightButton()", "CloseSearchWindowFromLTB()", "TimeLapseButtonclicked(true)",
                "RightButtonEnable(false)", "SignalSetRecordEnableOrDisable(false)",
                "signal_SetCameraSettingEnableOrDisable(false)", "ClearRightButton()" }));
    QCOMPARE(bar.button(LTBForm::TimeLapse)->state(), 1);
    for (int i : { LTBForm::Power, LTBForm::FreezeButton, LTBForm::Capture })
        QCOMPARE(bar.look(i), disabled(i));

    bar.form->ShowTimeLapse();
    // The release sends the same three lock signals with true and leaves out
    // CloseSearchWindowFromLTB.
    QCOMPARE(bar.log->take(),
        QStringList({ "ClearRightButton()", "TimeLapseButtonclicked(false)",
            "RightButtonEnable(true)", "SignalSetRecordEnableOrDisable(true)",
            "signal_SetCameraSettingEnableOrDisable(true)", "ClearRightButton()" }));
    for (int i : { LTBForm::Power, LTBForm::FreezeButton, LTBForm::Capture })
        QCOMPARE(bar.look(i), usable(i));

    // A model without power control gets freeze and capture back, but not power.
    Bar other;
    other.form->ChangeLeftRightBarStateMode(2, 12);
    other.form->ShowTimeLapse();
    other.form->ShowTimeLapse();
    QCOMPARE(other.look(LTBForm::Power), disabled(LTBForm::Power));
    QCOMPARE(other.look(LTBForm::Capture), usable(LTBForm::Capture));
}

void LTBFormTest::refusedTimeLapsePressIsTakenBack()
{
    // The controller refuses the press (a folder it cannot write): what the press told the
    // others is taken back by a release, and the buttons stay usable.
    Bar bar;
    bar.form->ChangeLeftRightBarStateMode(2, 11);
    // The refusal arrives while the bar is still emitting the press. The check of the flag
    // matters, because the refusal itself emits TimeLapseButtonclicked(false), which reaches this
    // lambda again and would otherwise cause endless recursion.
    connect(bar.form.get(), &LTBForm::TimeLapseButtonclicked, bar.form.get(), [&bar](bool on) {
        if (on)
            bar.form->TimeLapseStartRefused();
    });
    bar.form->ShowTimeLapse();
    // After the refused press the log goes straight to the release. The locking signals with false
    // are absent, so the interrupted press must not carry on once the refusal returns.
    QCOMPARE(bar.log->take(),
        QStringList({ "ClearRightButton()", "CloseSearchWindowFromLTB()",
            "TimeLapseButtonclicked(true)", "ClearRightButton()", "TimeLapseButtonclicked(false)",
            "RightButtonEnable(true)", "SignalSetRecordEnableOrDisable(true)",
            "signal_SetCameraSettingEnableOrDisable(true)", "ClearRightButton()" }));
    QCOMPARE(bar.button(LTBForm::TimeLapse)->state() == 1, false);
    for (int i : { LTBForm::Power, LTBForm::FreezeButton, LTBForm::Capture })
        QCOMPARE(bar.look(i), usable(i));
}

void LTBFormTest::clearKeepsLockedTimeLapse()
{
    Bar bar;
    bar.form->ChangeLeftRightBarStateMode(2, 11);
    bar.form->ShowTimeLapse();
    bar.form->DisableTimelapseClose();
    bar.log->take();
    bar.form->ClearLeftButton();
    // With the lock on, a clear still closes the search window but leaves the running time lapse
    // pressed and emits nothing about it.
    QCOMPARE(bar.log->take(), QStringList({ "CloseSearchWindowFromLTB()" }));
    QCOMPARE(bar.button(LTBForm::TimeLapse)->state(), 1);

    // The lock is lifted by the bool form of the slot.
    bar.form->DisableTimelapseClose(false);
    bar.form->ClearLeftButton();
    QVERIFY(bar.log->take().contains("TimeLapseButtonclicked(false)"));
}

void LTBFormTest::clearStopsUnlockedTimeLapse()
{
    Bar bar;
    bar.form->ChangeLeftRightBarStateMode(2, 11);
    bar.form->ShowAnnotationButton();
    // Marks the time lapse as active without releasing the others, unlike a press. Annotation
    // settings and time lapse are now both active, so one clear has to release the two of them.
    bar.form->EnableLeftButtonForTimeLapse();
    bar.log->take();

    bar.form->ClearLeftButton();
    // This release is shorter than the one from a second press: it has no ClearRightButton and no
    // SignalSetRecordEnableOrDisable.
    QCOMPARE(bar.log->take(),
        QStringList({ "CloseSearchWindowFromLTB()", "TimeLapseButtonclicked(false)",
            "RightButtonEnable(true)", "signal_SetCameraSettingEnableOrDisable(true)",
            "AnnotationButtonclicked(false)" }));
    QCOMPARE(bar.button(LTBForm::TimeLapse)->state(), 0);
    QCOMPARE(bar.button(LTBForm::TimeLapse)->styleSheet(), QString::fromLatin1(BarStyles::kNormal));
    QCOMPARE(bar.button(LTBForm::AnnotationSettings)->state(), 0);

    Bar sharing;
    sharing.form->ChangeLeftRightBarStateMode(2, 11);
    sharing.form->EnableLeftButtonForTimeLapse();
    sharing.log->take();
    sharing.form->ResetLeftButtonForImageSharingServer();
    // The search signal is sent even though the search window was not opened on this bar, and a
    // running time lapse is stopped after it.
    QCOMPARE(sharing.log->take(),
        QStringList({ "SearchWindowButtonclicked(false)", "TimeLapseButtonclicked(false)",
            "RightButtonEnable(true)" }));
}

void LTBFormTest::freezeDisablesTimeLapse()
{
    Bar bar;
    bar.form->ChangeLeftRightBarStateMode(2, 11);
    bar.form->ShowFreezeButton();
    // FreezeButtonclicked carries no argument and is the same for on and off. The direction shows
    // in the two signals before it, which are false when freezing and true when releasing.
    QCOMPARE(bar.log->take(),
        QStringList({ "RightButtonEnable(false)", "SignalSetRecordEnableOrDisable(false)",
            "FreezeButtonclicked()" }));
    QCOMPARE(bar.button(LTBForm::FreezeButton)->state(), 1);
    QCOMPARE(bar.look(LTBForm::TimeLapse), disabled(LTBForm::TimeLapse));

    // A clear leaves freeze active.
    bar.form->ClearLeftButton();
    QCOMPARE(bar.button(LTBForm::FreezeButton)->state(), 1);
    bar.log->take();

    bar.form->ShowFreezeButton();
    QCOMPARE(bar.log->take(),
        QStringList({ "RightButtonEnable(true)", "SignalSetRecordEnableOrDisable(true)",
            "FreezeButtonclicked()" }));
    QCOMPARE(bar.button(LTBForm::FreezeButton)->state(), 0);
    QCOMPARE(
        bar.button(LTBForm::FreezeButton)->styleSheet(), QString::fromLatin1(BarStyles::kNormal));
    QCOMPARE(bar.look(LTBForm::TimeLapse), usable(LTBForm::TimeLapse));

    // Calls the two slots without a button press and checks that the frozen flag follows them.
    bar.form->Freeze();
    QVERIFY(bar.form->isFrozen());
    bar.form->UnFreeze();
    QVERIFY(!bar.form->isFrozen());
}

void LTBFormTest::annotationToggleReleasesOthers()
{
    Bar bar;
    bar.form->ChangeLeftRightBarStateMode(2, 11);
    bar.form->ShowSearchWindow();
    bar.log->take();
    bar.form->ShowAnnotationButton();
    // Search was active, so it is closed before the annotation settings open. The second press
    // below has nothing to close and skips that signal.
    QCOMPARE(bar.log->take(),
        QStringList({ "ClearRightButton()", "CloseSearchWindowFromLTB()",
            "AnnotationButtonclicked(true)" }));
    // At most one of search, time lapse and annotation settings is active.
    QCOMPARE(bar.button(LTBForm::Search)->state(), 0);
    QCOMPARE(bar.button(LTBForm::AnnotationSettings)->state(), 1);

    bar.form->ShowAnnotationButton();
    QCOMPARE(
        bar.log->take(), QStringList({ "ClearRightButton()", "AnnotationButtonclicked(false)" }));

    bar.form->DisableAnnotation();
    for (int i : { LTBForm::AnnotationSettings, LTBForm::ClearAll, LTBForm::Undo, LTBForm::Redo })
        QCOMPARE(bar.look(i), disabled(i));
}

void LTBFormTest::leftButtonEnableChangesOnlyPowerPicture()
{
    Bar bar;
    bar.form->ConnectLeftRightButton();
    bar.form->ChangeLeftRightBarStateMode(2, 11);
    bar.form->show();
    // Power is treated differently from the other three: it gets the disabled picture but stays
    // enabled in state 0, so the click further down still emits its signal. Freeze, capture and
    // time lapse are disabled in full.
    bar.form->LeftButtonEnable(false);
    const TBButton *power = bar.button(LTBForm::Power);
    QCOMPARE(power->pictureName(), LTBForm::pictureFor(LTBForm::Power, false));
    QVERIFY(power->isEnabled());
    QCOMPARE(power->state(), 0);
    for (int i : { LTBForm::FreezeButton, LTBForm::Capture, LTBForm::TimeLapse })
        QCOMPARE(bar.look(i), disabled(i));
    bar.log->take();
    QTest::mouseClick(bar.button(LTBForm::Power), Qt::LeftButton);
    QCOMPARE(bar.log->take(), QStringList({ "PowerButtonclicked()" }));

    bar.form->LeftButtonEnable(true);
    QCOMPARE(bar.look(LTBForm::Power), usable(LTBForm::Power));
    for (int i : { LTBForm::FreezeButton, LTBForm::Capture, LTBForm::TimeLapse })
        QCOMPARE(bar.look(i), usable(i));

    // Without power control the picture stays "_D".
    Bar plain;
    plain.form->ChangeLeftRightBarStateMode(2, 12);
    plain.form->LeftButtonEnable(true);
    QCOMPARE(plain.look(LTBForm::Power), disabled(LTBForm::Power));

    // Unlike LeftButtonEnable, this slot disables power completely, with flag, state and picture,
    // and gives all four back when called with false.
    bar.form->DisableCaptureTimeLapse(true);
    for (int i : { LTBForm::Power, LTBForm::FreezeButton, LTBForm::Capture, LTBForm::TimeLapse })
        QCOMPARE(bar.look(i), disabled(i));
    bar.form->DisableCaptureTimeLapse(false);
    for (int i : { LTBForm::Power, LTBForm::FreezeButton, LTBForm::Capture, LTBForm::TimeLapse })
        QCOMPARE(bar.look(i), usable(i));
}

void LTBFormTest::buttonsAndKeypadConnectOnce()
{
    Bar bar;
    bar.form->ChangeLeftRightBarStateMode(2, 11);
    bar.form->show();
    // Before the connect step only search and power react.
    QTest::mouseClick(bar.button(LTBForm::Capture), Qt::LeftButton);
    // The signal is emitted from outside, as a keypad would trigger it. It is logged alone here,
    // because no handler is connected yet.
    emit bar.form->LTBCaptureKeypadSignal();
    QCOMPARE(bar.log->take(), QStringList({ "LTBCaptureKeypadSignal()" }));

    bar.form->ConnectLeftRightButton();
    // The second call must not add connections. If it did, every click below would log its signal
    // twice and the one-entry comparisons would fail.
    bar.form->ConnectLeftRightButton();
    const std::pair<int, QString> clicks[] = {
        { LTBForm::AutoTune, "AutoTuneButtonclicked()" },
        { LTBForm::Capture, "CaptureButtonclicked()" },
        { LTBForm::ClearAll, "ClearButtonTriggered()" },
        { LTBForm::Undo, "UndoButtonTriggered()" },
        { LTBForm::Redo, "RedoButtonTriggered()" },
    };
    for (const auto &[index, signal] : clicks) {
        QTest::mouseClick(bar.button(index), Qt::LeftButton);
        QCOMPARE(bar.log->take(), QStringList({ signal }));
    }
    emit bar.form->LTBCaptureKeypadSignal();
    QCOMPARE(
        bar.log->take(), QStringList({ "LTBCaptureKeypadSignal()", "CaptureButtonclicked()" }));
    emit bar.form->LTBFreezeKeypadSignal();
    // Freezing emits several signals, so the last one is enough here. The state check after it
    // also guards against a double connection: two toggles in a row would end at 0 instead of 1.
    QCOMPARE(bar.log->take().last(), QStringLiteral("FreezeButtonclicked()"));
    QCOMPARE(bar.button(LTBForm::FreezeButton)->state(), 1);
    QTest::mouseClick(bar.button(LTBForm::FreezeButton), Qt::LeftButton);
    QCOMPARE(bar.button(LTBForm::FreezeButton)->state(), 0);
}

void LTBFormTest::resetAndImageSharingSlots()
{
    Bar bar;
    bar.form->ChangeLeftRightBarStateMode(2, 11);
    bar.form->ShowSearchWindow();
    bar.log->take();
    // Closes the search window and returns its button to the normal look, without the query and
    // the clearing that a press would send.
    bar.form->ResetLeftButtonForRecord();
    QCOMPARE(bar.log->take(), QStringList({ "SearchWindowButtonclicked(false)" }));
    QCOMPARE(bar.button(LTBForm::Search)->styleSheet(), QString::fromLatin1(BarStyles::kNormal));

    // These two slots switch the time lapse button on and off without any signal, which the empty
    // log below confirms.
    bar.form->EnableLeftButtonForTimeLapse();
    QCOMPARE(bar.button(LTBForm::TimeLapse)->state(), 1);
    bar.form->ResetLeftButtonForTimeLapse();
    QCOMPARE(bar.button(LTBForm::TimeLapse)->state(), 0);
    QVERIFY(bar.log->take().isEmpty());

    bar.form->DisconnectSerchWindowForm();
    QCOMPARE(bar.look(LTBForm::Search), disabled(LTBForm::Search));
    bar.form->ConnectSerchWindowForm();
    QCOMPARE(bar.look(LTBForm::Search), usable(LTBForm::Search));

    // Disables the form as a whole rather than button by button; SetRecordButton(true) is what
    // enables it again.
    bar.form->DisableAllButton(true);
    QVERIFY(!bar.form->isEnabled());
    bar.form->SetRecordButton(true);
    QVERIFY(bar.form->isEnabled());

    bar.form->UpdateDeviceModel(DWORD(16));
    QCOMPARE(bar.form->deviceModel(), 16);
    // Model 16 has no row in the mode table. It counts as one with power control, like 11 and 19.
    QVERIFY(bar.form->isPowerCapable());
}

void LTBFormTest::geometryFollowsMainWindow()
{
    Bar bar;
    bar.form->show();
    bar.form->UpdateFormSizeGloabPos(10, 20, 1022, 630);
    // The bar keeps the x of the main window and starts 55 px below its top: 20 + 55 = 75. The
    // icons shrink with it, from 115 x 104 at construction to 49 x 54.
    QCOMPARE(bar.form->geometry(), QRect(10, 75, 58, 576));
    QCOMPARE(bar.button(0)->iconSize(), QSize(49, 54));
    // A move reports no size: the remembered one is used.
    bar.form->UpdateFormSizeGloabPos(10, 20, 0, 0);
    QCOMPARE(bar.form->geometry(), QRect(10, 75, 58, 576));
    // Negative sizes count as no size, just like zeros, so the bar moves to (40, 30 + 55) and
    // keeps 58 x 576.
    bar.form->UpdateFormSizeGloabPos(40, 30, -1, -1);
    QCOMPARE(bar.form->geometry(), QRect(40, 85, 58, 576));
}

void LTBFormTest::hideTabFoldsBarAndBringsItBack()
{
    Bar bar;
    LHTBForm tab;
    // The tab does not know the bar; this connection is the path by which a click on the tab folds
    // the bar.
    QObject::connect(&tab, &LHTBForm::hiddenLeftTab, bar.form.get(), &LTBForm::hiddenLeftTab);
    bar.form->show();
    tab.show();
    // Bar and tab get the same window position and size, so their places fit together: the bar
    // spans x 10 to 67 and the tab stands next to it at 10 - 2 + 58 = 66.
    bar.form->UpdateFormSizeGloabPos(10, 20, 1022, 630);
    tab.UpdateFormSizeGloabPos(10, 20, 1022, 630);
    const QRect barFirst = bar.form->geometry();
    const QRect tabFirst = tab.geometry();

    tab.LHiddenButtonclicked();
    QVERIFY(bar.form->isHidden());
    // With the bar folded, the tab moves to the window's left edge at x 10 - 2 = 8. Its y stays at
    // 20 + 287 = 307, as the integer division drops the half.
    QCOMPARE(tab.geometry(), QRect(8, 20 + 575 / 2, 16, 107));

    tab.LHiddenButtonclicked();
    QVERIFY(!bar.form->isHidden());
    // Folding must not lose the geometry: after the second click both widgets have to be exactly
    // where they were, without another size update from the main window.
    QCOMPARE(bar.form->geometry(), barFirst);
    QCOMPARE(tab.geometry(), tabFirst);
}

QTEST_MAIN(LTBFormTest)
#include "test_LTBForm.moc"

/*
 * Builds the left column of tool buttons and turns their clicks into signals for the other forms.
 * A button's state is 0 when released, 1 when active and 2 when disabled. Search, time lapse and
 * annotation are toggles: pressing one first releases the others through ClearLeftButton. Which
 * buttons can be used follows the mode and camera model given to ChangeLeftRightBarStateMode. Only
 * search and power react from the start; the rest are wired by ConnectLeftRightButton.
 */
#include "liveview/LTBForm.h"

#include "CameraModels.h"
#include "liveview/QuestionBox.h"
#include "platform/Log.h"
#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct ButtonInfo
{
    const char *picture;
    const char *tooltip;
};

// Row i belongs to button i, so the rows must keep the order of the button indices. The macro only
// marks the tooltips for translation; the constructor translates them with tr.
const ButtonInfo kButtons[LTBForm::ButtonCount] = {
    { "search", QT_TRANSLATE_NOOP("LTBForm", "Search Video Source") },
    { "power", QT_TRANSLATE_NOOP("LTBForm", "Power") },
    { "auto_tune", QT_TRANSLATE_NOOP("LTBForm", "Auto Tune") },
    { "freeze", QT_TRANSLATE_NOOP("LTBForm", "Freeze") },
    { "capture", QT_TRANSLATE_NOOP("LTBForm", "Capture still images") },
    { "time_lapse", QT_TRANSLATE_NOOP("LTBForm", "Time lapse capture") },
    { "annotation_settings", QT_TRANSLATE_NOOP("LTBForm", "Annotation Settings") },
    { "clear_all", QT_TRANSLATE_NOOP("LTBForm", "Clear All") },
    { "undo", QT_TRANSLATE_NOOP("LTBForm", "Undo") },
    { "redo", QT_TRANSLATE_NOOP("LTBForm", "Redo") },
};

// The main window's top bar is this high; the tool bars start below it.
constexpr int kTopBarHeight = 55;
// LHTBForm moves its tab by the same 58 pixels, so the two numbers must change together.
constexpr int kBarWidth = 58;

} // namespace

// As a Qt::Tool window the bar is placed in screen coordinates, not inside its parent. A null
// questionBox is replaced by a QuestionBox, so ShowSearchWindow can ask without a check.
LTBForm::LTBForm(QWidget *parent, std::unique_ptr<IQuestionBox> questionBox)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_questionBox(questionBox ? std::move(questionBox) : std::make_unique<QuestionBox>())
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bar takes the height the main window gives it, even below the buttons' own wish.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    for (int i = 0; i < ButtonCount; ++i) {
        auto *button = new TBButton(this, 0, 0);
        button->setIconSize(QSize(115, 104));
        button->setFlat(true);
        button->setStyleSheet(QString::fromLatin1(BarStyles::kPlain));
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(tr(kButtons[i].tooltip));
        // Without a camera there is only a source to look for, so the other buttons start greyed
        // out.
        const bool usable = i == Search;
        button->setEnabled(usable);
        button->setState(usable ? 0 : 2);
        button->setPicture(pictureFor(i, usable));
        layout->addWidget(button);
        m_buttons[i] = button;
    }
    // The filler takes the height left over and so keeps the buttons together at the top. It gets
    // its parent from setLayout below.
    m_filler = new QPushButton;
    m_filler->setIconSize(QSize(115, 104));
    m_filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_filler->setFlat(true);
    m_filler->setStyleSheet(QString::fromLatin1(BarStyles::kPlain));
    layout->addWidget(m_filler);
    setLayout(layout);

    connect(m_buttons[Search], &QPushButton::clicked, this, &LTBForm::ShowSearchWindow);
    connect(m_buttons[Power], &QPushButton::clicked, this, &LTBForm::ShowPowerButton);
}

LTBForm::~LTBForm() = default;

// For the power button that is not usable this gives "BMP/LeftBar/power_D.png".
QString LTBForm::pictureFor(int index, bool usable)
{
    return QStringLiteral("BMP/LeftBar/%1_%2.png")
        .arg(QLatin1String(kButtons[index].picture),
            usable ? QStringLiteral("N") : QStringLiteral("D"));
}

bool LTBForm::isPowerControlModel(int model)
{
    return CameraModel::has(model, CameraModel::PowerControl);
}

// Sets enabled flag, state and picture together. An active button falls from 1 to 0 or 2 here
// without any signal, and its style sheet stays as it was.
void LTBForm::setUsable(int index, bool usable)
{
    TBButton *button = m_buttons[index];
    button->setEnabled(usable);
    button->setState(usable ? 0 : 2);
    button->setPicture(pictureFor(index, usable));
}

void LTBForm::setLook(int index, int state, const char *style)
{
    m_buttons[index]->setState(state);
    m_buttons[index]->setStyleSheet(QString::fromLatin1(style));
}

void LTBForm::setPowerPicture(bool usable)
{
    m_buttons[Power]->setPicture(pictureFor(Power, usable));
}

// Keeps the answer to "can this model be switched on and off", so that the later enabling steps
// leave Power grey for models that cannot.
void LTBForm::storeModel(int model)
{
    m_deviceModel = model;
    m_powerCapable = isPowerControlModel(model);
}

void LTBForm::UpdateFormSizeGloabPos(int x, int y, int width, int height)
{
    // A width or height of 0 or less means a move only: the last good size stays in use.
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
    // For x 100, y 50 and 1280 x 720 the right edge is 1380, the top 105 and the bar height 665.
    m_rightEdge = x + m_width;
    m_top = y + kTopBarHeight;
    m_barHeight = m_height - kTopBarHeight;
    for (TBButton *button : m_buttons)
        button->setIconSize(QSize(49, 54));
    if (!m_hidden)
        setGeometry(x, m_top, kBarWidth, m_barHeight + 1);
    else
        setGeometry(m_rightEdge - 5, m_top, 0, m_barHeight);
}

void LTBForm::hiddenLeftTab(bool hide)
{
    if (hide) {
        setHidden(true);
        m_hidden = true;
        setGeometry(0, m_top, -1, -1);
    } else {
        setHidden(false);
        m_hidden = false;
        // The window's x is not stored; right edge less width gives it back, 1380 - 1280 = 100.
        setGeometry(m_rightEdge - m_width, m_top, kBarWidth, m_barHeight + 1);
    }
}

void LTBForm::ShowSearchWindow()
{
    bool timeLapsing = false;
    bool recording = false;
    // The receiver fills in both flags before emit returns, so it has to be connected directly.
    // With no receiver both stay false.
    emit QueryTimerRecordState(timeLapsing, recording);
    qCDebug(kxLiveView, "IsTimeLapseing %d,IsRecording %d", timeLapsing, recording);
    if (timeLapsing) {
        if (!m_questionBox->ask(tr("Warning"), tr("Do you want to stop Timelapse ?")))
            return;
        // This is a toggle, so it stops the time lapse only because its button is in state 1 while
        // one runs.
        ShowTimeLapse();
    }
    if (recording) {
        if (!m_questionBox->ask(tr("Warning"), tr("Do you want to stop the recording ?")))
            return;
        // Whoever stops the recording opens the search window afterwards.
        emit SetDelayShowSearchWindow();
        emit ShowRecordButton();
        return;
    }
    emit ClearRightButton();
    if (m_buttons[Search]->state() == 0) {
        ClearLeftButton();
        // Must follow ClearLeftButton, which puts Search back to state 0 as well.
        setLook(Search, 1, BarStyles::kActive);
        emit SearchWindowButtonclicked(true);
    } else {
        setLook(Search, 0, BarStyles::kHover);
        emit SearchWindowButtonclicked(false);
    }
    emit CloseListIPForm();
}

void LTBForm::ShowTimeLapse()
{
    emit ClearRightButton();
    if (m_buttons[TimeLapse]->state() == 0) {
        ClearLeftButton();
        setLook(TimeLapse, 1, BarStyles::kActive);
        // Cleared before the signal, because a receiver that cannot start calls
        // TimeLapseStartRefused while the signal is being delivered.
        m_timeLapseRefused = false;
        emit TimeLapseButtonclicked(true);
        if (m_timeLapseRefused) {
            // What the press told the others is taken back by the release.
            m_timeLapseRefused = false;
            // The button is in state 1 by now, so this second call takes the release branch and
            // does not recurse further.
            ShowTimeLapse();
            return;
        }
        setUsable(Power, false);
        setUsable(FreezeButton, false);
        setUsable(Capture, false);
        emit RightButtonEnable(false);
        emit SignalSetRecordEnableOrDisable(false);
        emit signal_SetCameraSettingEnableOrDisable(false);
    } else {
        // A time lapse ended by its own button also lifts the lock, so the next one starts
        // unlocked.
        m_timeLapseCloseLock = 0;
        setLook(TimeLapse, 0, BarStyles::kHover);
        emit TimeLapseButtonclicked(false);
        if (m_powerCapable)
            setUsable(Power, true);
        setUsable(FreezeButton, true);
        setUsable(Capture, true);
        emit RightButtonEnable(true);
        emit SignalSetRecordEnableOrDisable(true);
        emit signal_SetCameraSettingEnableOrDisable(true);
    }
    emit ClearRightButton();
}

void LTBForm::ShowPowerButton()
{
    emit PowerButtonclicked();
}

void LTBForm::ShowAutoTuneButton()
{
    emit AutoTuneButtonclicked();
}

// The signal is the same for freezing and unfreezing, so the receiver has to keep its own state in
// step with the button. Time lapse, the right bar and recording are blocked while the picture is
// frozen.
void LTBForm::ShowFreezeButton()
{
    if (m_buttons[FreezeButton]->state() == 0) {
        setLook(FreezeButton, 1, BarStyles::kActive);
        setUsable(TimeLapse, false);
        emit RightButtonEnable(false);
        emit SignalSetRecordEnableOrDisable(false);
    } else {
        setLook(FreezeButton, 0, BarStyles::kNormal);
        setUsable(TimeLapse, true);
        emit RightButtonEnable(true);
        emit SignalSetRecordEnableOrDisable(true);
    }
    // The receiver does the freezing itself.
    emit FreezeButtonclicked();
}

void LTBForm::ShowCaptureButton()
{
    emit CaptureButtonclicked();
}

void LTBForm::ClearLeftButton()
{
    releaseBar(false);
}

void LTBForm::ResetLeftButtonForImageSharingServer()
{
    releaseBar(true);
}

// Releases the open tools on the bar. For image sharing the search window is closed with
// SearchWindowButtonclicked(false) and the camera settings are not enabled again.
void LTBForm::releaseBar(bool forImageSharing)
{
    if (forImageSharing)
        emit SearchWindowButtonclicked(false);
    else
        emit CloseSearchWindowFromLTB();
    // With the lock set a running time lapse survives the clear, so other tools can be opened
    // meanwhile.
    if (m_buttons[TimeLapse]->state() == 1 && m_timeLapseCloseLock == 0) {
        emit TimeLapseButtonclicked(false);
        if (m_powerCapable)
            setUsable(Power, true);
        setUsable(FreezeButton, true);
        setUsable(Capture, true);
        emit RightButtonEnable(true);
        setLook(TimeLapse, 0, BarStyles::kNormal);
        if (!forImageSharing)
            emit signal_SetCameraSettingEnableOrDisable(true);
    }
    // Sent while the state is still 1; the loop below then resets the button.
    if (m_buttons[AnnotationSettings]->state() == 1)
        emit AnnotationButtonclicked(false);
    // Power, freeze, capture and time lapse keep their state: an active freeze survives a clear.
    for (int index : { Search, AutoTune, AnnotationSettings, ClearAll, Undo, Redo })
        setLook(index, m_buttons[index]->isEnabled() ? 0 : 2, BarStyles::kNormal);
}

void LTBForm::ShowAnnotationButton()
{
    emit ClearRightButton();
    if (m_buttons[AnnotationSettings]->state() == 0) {
        ClearLeftButton();
        setLook(AnnotationSettings, 1, BarStyles::kActive);
        emit AnnotationButtonclicked(true);
    } else {
        setLook(AnnotationSettings, 0, BarStyles::kHover);
        emit AnnotationButtonclicked(false);
    }
}

void LTBForm::ShowClearButton()
{
    emit ClearButtonTriggered();
}

void LTBForm::ShowUndoButton()
{
    emit UndoButtonTriggered();
}

void LTBForm::ShowRedoButton()
{
    emit RedoButtonTriggered();
}

void LTBForm::LeftButtonEnable(bool enable)
{
    setUsable(FreezeButton, enable);
    setUsable(Capture, enable);
    setUsable(TimeLapse, enable);
    // Only the power picture follows; its enabled flag and state stay as they are.
    if (!enable || m_powerCapable)
        setPowerPicture(enable);
}

// Mode 0 leaves only Search as it is and switches the rest off, mode 1 offers at most Power, mode
// 2 enables everything the model supports, and mode 3 changes Power and Auto Tune for a few models
// only. Other modes are ignored.
void LTBForm::ChangeLeftRightBarStateMode(int mode, int model)
{
    if (mode < 0 || mode > 3)
        return;
    const char *plain = BarStyles::kPlainTrailing;
    auto plainStyle
        = [&](int index) { m_buttons[index]->setStyleSheet(QString::fromLatin1(plain)); };

    if (mode == 0) {
        // Relies on Search being the one index before Power.
        for (int index = Power; index < ButtonCount; ++index) {
            setUsable(index, false);
            plainStyle(index);
        }
        return;
    }

    plainStyle(Search);
    plainStyle(Power);
    plainStyle(AutoTune);
    // Modes 0 and 3 keep the model stored last, so m_powerCapable still speaks of that one.
    if (mode == 1 || mode == 2)
        storeModel(model);

    if (mode == 1) {
        // A model that meets neither condition keeps the Power button it had.
        if (model == CameraModel::GraphCamera6
            || CameraModel::has(model, CameraModel::CaptureLibraryStream))
            setUsable(Power, false);
        else if (model == CameraModel::NoCamera || isPowerControlModel(model))
            setUsable(Power, true);
        setUsable(AutoTune, false);
    } else if (mode == 2) {
        setUsable(Power, isPowerControlModel(model));
        setUsable(AutoTune, true);
    } else {
        if (model == CameraModel::DirectDraw7) {
            setUsable(Power, true);
            setUsable(AutoTune, true);
        } else if (model == CameraModel::GraphCamera6 || model == CameraModel::ImageSharing) {
            setUsable(Power, false);
        }
    }
    // Everything from Freeze to Redo is usable in mode 2 alone. An active freeze or time lapse
    // button loses its state 1 here.
    for (int index = FreezeButton; index < ButtonCount; ++index) {
        setUsable(index, mode == 2);
        plainStyle(index);
    }
}

void LTBForm::DisableTimelapseClose()
{
    // Read by releaseBar, which then leaves an active time lapse alone; the overload with an
    // argument can lift the lock again.
    m_timeLapseCloseLock = 1;
}

void LTBForm::DisableTimelapseClose(bool lock)
{
    m_timeLapseCloseLock = lock ? 1 : 0;
}

void LTBForm::ConnectLeftRightButton()
{
    // A second round of connections would run each slot twice per click, and a toggle such as
    // Freeze would undo itself at once.
    if (m_buttonsConnected)
        return;
    m_buttonsConnected = true;
    connect(m_buttons[AutoTune], &QPushButton::clicked, this, &LTBForm::ShowAutoTuneButton);
    connect(m_buttons[FreezeButton], &QPushButton::clicked, this, &LTBForm::ShowFreezeButton);
    connect(m_buttons[Capture], &QPushButton::clicked, this, &LTBForm::ShowCaptureButton);
    connect(m_buttons[TimeLapse], &QPushButton::clicked, this, &LTBForm::ShowTimeLapse);
    connect(
        m_buttons[AnnotationSettings], &QPushButton::clicked, this, &LTBForm::ShowAnnotationButton);
    connect(m_buttons[ClearAll], &QPushButton::clicked, this, &LTBForm::ShowClearButton);
    connect(m_buttons[Undo], &QPushButton::clicked, this, &LTBForm::ShowUndoButton);
    connect(m_buttons[Redo], &QPushButton::clicked, this, &LTBForm::ShowRedoButton);
    connect(this, &LTBForm::LTBFreezeKeypadSignal, this, &LTBForm::ShowFreezeButton);
    connect(this, &LTBForm::LTBCaptureKeypadSignal, this, &LTBForm::ShowCaptureButton);
}

void LTBForm::ConnectSerchWindowForm()
{
    // Acts when Search is active, disabled or was never enabled through here. A button already
    // released and enabled is left untouched.
    if (m_buttons[Search]->state() != 0 || !m_searchEnabled) {
        setUsable(Search, true);
        m_searchEnabled = true;
    }
}

void LTBForm::DisconnectSerchWindowForm()
{
    setUsable(Search, false);
}

void LTBForm::SetRecordButton(bool enable)
{
    // Switches the whole bar, not one button. Buttons disabled one by one stay disabled when the
    // bar is enabled again, since Qt keeps their own flag.
    setEnabled(enable);
}

void LTBForm::DisableAllButton(bool disable)
{
    setEnabled(!disable);
}

void LTBForm::DisableAnnotation()
{
    for (int index : { AnnotationSettings, ClearAll, Undo, Redo })
        setUsable(index, false);
}

void LTBForm::DisableCaptureTimeLapse(bool disable)
{
    setUsable(Capture, !disable);
    setUsable(TimeLapse, !disable);
    setUsable(FreezeButton, !disable);
    // Disabling always reaches Power, enabling only for a model with power control.
    if (disable || m_powerCapable)
        setUsable(Power, !disable);
}

void LTBForm::Freeze()
{
    m_frozen = true;
}

void LTBForm::UnFreeze()
{
    m_frozen = false;
}

// Changes only the look and state; no signal goes out, so a time lapse is not stopped by this.
void LTBForm::ResetLeftButtonForTimeLapse()
{
    setLook(TimeLapse, 0, BarStyles::kNormal);
}

void LTBForm::ResetLeftButtonForRecord()
{
    // The state check limits the signals to tools that are really open, and time lapse is not
    // touched.
    if (m_buttons[Search]->state() == 1) {
        setLook(Search, 0, BarStyles::kNormal);
        emit SearchWindowButtonclicked(false);
    }
    if (m_buttons[AnnotationSettings]->state() == 1) {
        setLook(AnnotationSettings, 0, BarStyles::kNormal);
        emit AnnotationButtonclicked(false);
    }
}

void LTBForm::TimeLapseStartRefused()
{
    // Has an effect only during TimeLapseButtonclicked(true); a later call is wiped out by the
    // next press.
    m_timeLapseRefused = true;
}

void LTBForm::EnableLeftButtonForTimeLapse()
{
    setLook(TimeLapse, 1, BarStyles::kActive);
}

void LTBForm::UpdateDeviceModel(DWORD model)
{
    // Stores the model without touching a button; Power follows at the next call that enables it.
    storeModel(int(model));
}

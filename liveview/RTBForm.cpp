/*
 * Drives a vertical tool bar with two pages of buttons. Each button's own state is the toggle
 * memory: 0 is off, 1 is active, 2 is unusable. The click slots read that state, change the look
 * and report the result by signal; camera panels, recording and the layer tools first switch other
 * tools off through ClearRightButton. ChangeLeftRightBarStateMode decides from mode and camera
 * model which buttons are usable. Apart from Next, the buttons react to clicks only after
 * ConnectLeftRightButton has run.
 */
#include "liveview/RTBForm.h"

#include "CameraModels.h"
#include "platform/Log.h"
#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The picture is the stem of a file name. A toolId of 0 marks a button that is no drawing tool,
// and the same 0 tells receivers of AnnotationToolChanged that no tool is selected.
struct ButtonInfo
{
    const char *picture;
    const char *tooltip;
    int toolId;
};

// Indexed by button number, so the rows must keep the order of the button constants. The tooltips
// are only marked for translation here; the constructor translates them.
const ButtonInfo kButtons[RTBForm::FirstBlank] = {
    { "next", QT_TRANSLATE_NOOP("RTBForm", "Next"), 0 },
    { "camera_control", QT_TRANSLATE_NOOP("RTBForm", "Camera Settings"), 0 },
    { "lamp", QT_TRANSLATE_NOOP("RTBForm", "Lamp"), 0 },
    { "ptz", QT_TRANSLATE_NOOP("RTBForm", "PTZ"), 0 },
    { "brightness", QT_TRANSLATE_NOOP("RTBForm", "Brightness"), 0 },
    { "record", QT_TRANSLATE_NOOP("RTBForm", "Record video"), 0 },
    { "free_hand", QT_TRANSLATE_NOOP("RTBForm", "Free hand"), 6 },
    { "arrow", QT_TRANSLATE_NOOP("RTBForm", "Arrow"), 14 },
    { "ellipse", QT_TRANSLATE_NOOP("RTBForm", "Ellipse"), 2 },
    { "eraser", QT_TRANSLATE_NOOP("RTBForm", "Eraser"), 9 },
    { "rectangle", QT_TRANSLATE_NOOP("RTBForm", "Rectangle"), 1 },
    { "line", QT_TRANSLATE_NOOP("RTBForm", "Line"), 3 },
    { "text", QT_TRANSLATE_NOOP("RTBForm", "Text"), 5 },
    { "mask", QT_TRANSLATE_NOOP("RTBForm", "Mask"), 0 },
    { "spotlight", QT_TRANSLATE_NOOP("RTBForm", "Spotlight"), 0 },
};

constexpr int kTopBarHeight = 55;
constexpr int kBarWidth = 58;
// Page 0 shows "Next" and buttons 1 to 9, page 1 "Next" and buttons 10 to 18.
constexpr int kFirstOfSecondPage = RTBForm::Rectangle;

} // namespace

RTBForm::RTBForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Keeps the layout from imposing a minimum size on the window, which would get in the way of
    // the zero width set while the bar is hidden.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    for (int i = 0; i < ButtonCount; ++i) {
        auto *button = new TBButton(this, i < FirstBlank ? 0 : -1, 0);
        button->setIconSize(QSize(49, 54));
        button->setFlat(true);
        button->setStyleSheet(QString::fromLatin1(BarStyles::kPlain));
        button->setFocusPolicy(Qt::NoFocus);
        if (i < FirstBlank)
            button->setToolTip(tr(kButtons[i].tooltip));
        // Buttons start unusable, with the matching picture, until setUsable turns them on.
        button->setEnabled(false);
        button->setState(2);
        button->setPicture(pictureFor(i, false));
        layout->addWidget(button);
        m_buttons[i] = button;
    }
    // Has no parent yet; setLayout gives it to the form. It takes up the height left below the
    // buttons.
    m_filler = new QPushButton;
    m_filler->setIconSize(QSize(49, 54));
    m_filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_filler->setFlat(true);
    m_filler->setStyleSheet(QString::fromLatin1(BarStyles::kPlain));
    layout->addWidget(m_filler);
    setLayout(layout);

    connect(m_buttons[Next], &QPushButton::clicked, this, &RTBForm::RightButton_00_clicked);
    for (int i = kFirstOfSecondPage; i < ButtonCount; ++i)
        m_buttons[i]->hide();
}

void RTBForm::setShareImageSource(std::function<int()> source)
{
    m_shareImage = std::move(source);
}

// Without a source this is 0, which does not block recording; another value keeps Record unusable.
int RTBForm::shareImage() const
{
    return m_shareImage ? m_shareImage() : 0;
}

// For Lamp this gives lamp_N.png when usable and lamp_D.png when not. Blank buttons have one
// picture for both cases.
QString RTBForm::pictureFor(int index, bool usable)
{
    if (index >= FirstBlank)
        return QStringLiteral("BMP/RightBar/blank.png");
    return QStringLiteral("BMP/RightBar/%1_%2.png")
        .arg(QLatin1String(kButtons[index].picture),
            usable ? QStringLiteral("N") : QStringLiteral("D"));
}

int RTBForm::toolIdFor(int index)
{
    return index >= 0 && index < FirstBlank ? kButtons[index].toolId : 0;
}

// Overwrites the state, so an active button drops from 1 to 0 or 2 without an off signal. Callers
// that need receivers informed must emit it themselves. The style sheet is left as it was.
void RTBForm::setUsable(int index, bool usable)
{
    TBButton *button = m_buttons[index];
    button->setEnabled(usable);
    button->setState(usable ? 0 : 2);
    button->setPicture(pictureFor(index, usable));
}

// Changes state and style only; whether the button is enabled and which picture it has stay with
// setUsable.
void RTBForm::setLook(int index, int state, const char *style)
{
    m_buttons[index]->setState(state);
    m_buttons[index]->setStyleSheet(QString::fromLatin1(style));
}

// Takes the main window's position and size; a size that is not positive keeps the last one but
// still applies the new position. For x = 100, y = 50, 1000 x 700 the right edge is 1100, so the
// bar lies at 1042, 105 and measures 58 x 645. The stored values are updated while hidden too,
// because hiddenRightTab needs them to place the bar again.
void RTBForm::UpdateFormSizeGloabPos(int x, int y, int width, int height)
{
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
    m_rightEdge = x + m_width;
    m_top = y + kTopBarHeight;
    m_barHeight = m_height - kTopBarHeight;
    if (!m_hidden)
        setGeometry(m_rightEdge - kBarWidth, m_top, kBarWidth, m_barHeight);
    else
        setGeometry(m_rightEdge - 4, m_top, 0, m_barHeight);
}

// Flips the page while the window is hidden, so the half-changed layout never shows. Next is in
// neither loop and stays on both pages; button states survive the change, so an active tool stays
// active out of sight.
void RTBForm::RightButton_00_clicked()
{
    hide();
    const bool toSecondPage = m_page == 0;
    for (int i = CameraSetting; i < kFirstOfSecondPage; ++i)
        m_buttons[i]->setVisible(!toSecondPage);
    for (int i = kFirstOfSecondPage; i < ButtonCount; ++i)
        m_buttons[i]->setVisible(toSecondPage);
    m_page = toSecondPage ? 1 : 0;
    show();
}

void RTBForm::hiddenRightTab(bool hide)
{
    if (hide) {
        m_hidden = true;
        setHidden(true);
    } else {
        m_hidden = false;
        setGeometry(m_rightEdge - kBarWidth, m_top, kBarWidth, m_barHeight + 1);
        setHidden(false);
    }
}

// Opens or closes a panel. ClearRightButton has to run first: it resets this button's look as
// well, and it ends by making the annotation buttons usable, which the later
// DisableAnnotation(true) must undo.
void RTBForm::toggleCameraPanel(int index, void (RTBForm::*signal)(bool))
{
    if (m_buttons[index]->state() == 0) {
        ClearRightButton();
        setLook(index, 1, BarStyles::kActive);
        ClearRightButtonforAnnotation();
        emit AnnotationToolChanged(0);
        // No drawing while a camera panel is open.
        DisableAnnotation(true);
        emit(this->*signal)(true);
    } else {
        setLook(index, 0, BarStyles::kHover);
        DisableAnnotation(false);
        emit(this->*signal)(false);
    }
    emit ClearLeftButton();
}

void RTBForm::ShowCameraSetting()
{
    toggleCameraPanel(CameraSetting, &RTBForm::ShowCameraSettingclickd);
}

void RTBForm::ShowBrightnessButton()
{
    toggleCameraPanel(Brightness, &RTBForm::BrightnessButtonClicked);
}

void RTBForm::slot_ShowPTZControlButton()
{
    qCDebug(kxLiveView, "RTBForm::slot_ShowPTZControlButton()");
    toggleCameraPanel(Ptz, &RTBForm::signal_PTZButtonClicked);
}

// The bar keeps no on/off state for the lamp, so each click sends the same signal and
// ClearRightButton passes over the button.
void RTBForm::ShowLampButton()
{
    emit LampButtonclicked();
}

// Starts or stops a recording. A receiver that cannot start calls RecordStartRefused while
// RecordButtonclicked(true) is still being emitted, which requires a direct connection. The button
// then goes back to normal and the left bar stays unlocked, but tools switched off by
// ClearRightButton stay off.
void RTBForm::ShowRecordButton()
{
    if (!m_recordAllowed)
        return;
    if (m_buttons[Record]->state() == 0) {
        ClearRightButton();
        setLook(Record, 1, BarStyles::kActive);
        // Must be cleared before the signal, or an earlier refusal would cancel this start.
        m_recordRefused = false;
        emit RecordButtonclicked(true);
        if (m_recordRefused) {
            setLook(Record, 0, BarStyles::kNormal);
            return;
        }
        emit ClearLeftButton();
        emit LeftButtonEnable(false);
        slot_EnableCameraSetting(false);
    } else {
        recordOff();
    }
}

// Reverses the locks set at the start. The state is 0 before the signals go out, so a receiver
// that calls ClearRightButton does not stop the recording twice.
void RTBForm::recordOff()
{
    setLook(Record, 0, BarStyles::kNormal);
    emit RecordButtonclicked(false);
    emit ClearLeftButton();
    emit LeftButtonEnable(true);
    slot_EnableCameraSetting(true);
}

// Drawing tools exclude one another. With Arrow active, a click on Ellipse resets every annotation
// button and sends 2 directly, with no 0 in between; a second click on Ellipse sends 0. Choosing a
// tool also sends the off signals of Mask and SpotLight.
void RTBForm::toggleDrawingTool(int index)
{
    if (m_buttons[index]->state() == 0) {
        ClearRightButtonforAnnotation();
        setLook(index, 1, BarStyles::kActive);
        emit AnnotationToolChanged(toolIdFor(index));
    } else {
        setLook(index, 0, BarStyles::kHover);
        emit AnnotationToolChanged(0);
    }
}

void RTBForm::ShowArrowButton()
{
    toggleDrawingTool(Arrow);
}

void RTBForm::ShowEraserButton()
{
    toggleDrawingTool(Eraser);
}

void RTBForm::ShowPencilButton()
{
    toggleDrawingTool(FreeHand);
}

void RTBForm::ShowEllipseButton()
{
    toggleDrawingTool(Ellipse);
}

void RTBForm::ShowRectangleButton()
{
    toggleDrawingTool(Rectangle);
}

void RTBForm::ShowLineButton()
{
    toggleDrawingTool(Line);
}

void RTBForm::ShowTxtInputButton()
{
    toggleDrawingTool(Text);
}

// Unlike a camera panel, an active layer tool leaves the drawing buttons usable; choosing one of
// them switches the layer off again.
void RTBForm::toggleLayerTool(int index, void (RTBForm::*signal)(bool))
{
    if (m_buttons[index]->state() == 0) {
        ClearRightButton();
        setLook(index, 1, BarStyles::kActive);
        emit(this->*signal)(true);
        for (int i = FreeHand; i <= Text; ++i)
            setLook(i, 0, BarStyles::kNormal);
    } else {
        setLook(index, 0, BarStyles::kHover);
        emit(this->*signal)(false);
    }
    emit ClearLeftButton();
}

void RTBForm::ShowMaskButton()
{
    toggleLayerTool(Mask, &RTBForm::MaskButtonClicked);
}

void RTBForm::ShowSpotLightButton()
{
    toggleLayerTool(SpotLight, &RTBForm::SpotLightButtonClicked);
}

// Only emits; the caller resets the look. Lamp, Record and Next fall through to the default and
// send nothing.
void RTBForm::emitOffSignal(int index)
{
    switch (index) {
    case CameraSetting:
        emit ShowCameraSettingclickd(false);
        break;
    case Ptz:
        emit signal_PTZButtonClicked(false);
        break;
    case Brightness:
        emit BrightnessButtonClicked(false);
        break;
    case Mask:
        emit MaskButtonClicked(false);
        break;
    case SpotLight:
        emit SpotLightButtonClicked(false);
        break;
    default:
        if (index >= FreeHand && index <= Text)
            emit AnnotationToolChanged(0);
        break;
    }
}

// Works in two passes: the first reads the states to send off signals, the second resets the
// looks. Record is left out of the second, so a recording that goes on keeps its active look.
// Afterwards FreeHand to SpotLight are usable whatever the mode, so a caller that wants them off
// must disable them after this call.
void RTBForm::ClearRightButton()
{
    for (int i = CameraSetting; i <= SpotLight; ++i) {
        if (m_buttons[i]->state() != 1)
            continue;
        if (i == Record) {
            // A recording the recording form runs in its own mode goes on.
            if (m_recordMode == 0 && m_recordAllowed)
                recordOff();
            continue;
        }
        emitOffSignal(i);
    }
    for (int i = CameraSetting; i <= SpotLight; ++i) {
        if (i != Lamp && i != Record)
            setLook(i, 0, BarStyles::kNormal);
    }
    DisableAnnotation(false);
}

// Has no effect unless the current model is 4K.
void RTBForm::RightButtonRecordEnable(bool enable)
{
    if (!m_is4K)
        return;
    setUsable(Record, enable && shareImage() == 0);
}

// Modes 0 and 1 switch everything off, 3 leaves only Next and the camera buttons, 2 depends on the
// model; other modes just store the model. No off signals are sent here, even for buttons that
// were active.
void RTBForm::ChangeLeftRightBarStateMode(int mode, int model)
{
    m_deviceModel = model;
    m_is4K = CameraModel::has(model, CameraModel::FourK);

    // Both ends are included: Ptz to Record covers Ptz, Brightness and Record.
    auto setRange = [this](int first, int last, bool usable) {
        for (int i = first; i <= last; ++i)
            setUsable(i, usable);
    };

    if (mode == 0 || mode == 1) {
        for (int i = Next; i <= SpotLight; ++i) {
            setUsable(i, false);
            m_buttons[i]->setStyleSheet(QString::fromLatin1(BarStyles::kNormal));
        }
        return;
    }
    if (mode == 3) {
        setRange(Next, Brightness, true);
        setRange(Record, SpotLight, false);
        return;
    }
    if (mode != 2)
        return;

    // The first match wins, so the named models are tested before the general 4K flag. A model
    // that matches nothing leaves the buttons as they are.
    if (model == CameraModel::ImageSharing) {
        setRange(Next, Next, true);
        setRange(Lamp, Lamp, true);
        setRange(FreeHand, SpotLight, true);
        setRange(CameraSetting, CameraSetting, false);
        setRange(Ptz, Record, false);
    } else if (model == CameraModel::Wireless9) {
        setRange(Next, Lamp, true);
        setRange(Brightness, Brightness, true);
        setRange(FreeHand, SpotLight, true);
        setRange(Ptz, Ptz, false);
        setRange(Record, Record, false);
    } else if (model == CameraModel::Wireless10) {
        setRange(Next, Next, true);
        setRange(FreeHand, SpotLight, true);
        setRange(CameraSetting, Record, false);
    } else if (CameraModel::has(model, CameraModel::FourK)) {
        setRange(Next, Brightness, true);
        setRange(FreeHand, SpotLight, true);
        setUsable(Record, m_recordAllowed && shareImage() == 0);
        // Must follow the range above, which has just turned Lamp on.
        if (CameraModel::has(model, CameraModel::NoLamp))
            setUsable(Lamp, false);
    }
}

// Acts on the whole bar, not just Record. Disabling also drops an active drawing tool; enabling
// does not select it again, and buttons that are unusable on their own stay so.
void RTBForm::SetRecordButton(bool enable)
{
    if (enable) {
        setEnabled(true);
        return;
    }
    setEnabled(false);
    for (int i = FreeHand; i <= Text; ++i) {
        if (m_buttons[i]->state() == 1) {
            emit AnnotationToolChanged(0);
            setLook(i, 0, BarStyles::kNormal);
        }
    }
}

void RTBForm::ConnectLeftRightButton()
{
    if (m_buttonsConnected)
        return;
    // A second round of connections would run each handler twice per click, switching a tool on
    // and straight off again.
    m_buttonsConnected = true;
    const std::pair<int, void (RTBForm::*)()> handlers[] = {
        { CameraSetting, &RTBForm::ShowCameraSetting },
        { Lamp, &RTBForm::ShowLampButton },
        { Ptz, &RTBForm::slot_ShowPTZControlButton },
        { Brightness, &RTBForm::ShowBrightnessButton },
        { Record, &RTBForm::ShowRecordButton },
        { FreeHand, &RTBForm::ShowPencilButton },
        { Arrow, &RTBForm::ShowArrowButton },
        { Ellipse, &RTBForm::ShowEllipseButton },
        { Eraser, &RTBForm::ShowEraserButton },
        { Rectangle, &RTBForm::ShowRectangleButton },
        { Line, &RTBForm::ShowLineButton },
        { Text, &RTBForm::ShowTxtInputButton },
        { Mask, &RTBForm::ShowMaskButton },
        { SpotLight, &RTBForm::ShowSpotLightButton },
    };
    for (const auto &[index, handler] : handlers)
        connect(m_buttons[index], &QPushButton::clicked, this, handler);
}

// Sends the two layer signals even if neither was active, but not AnnotationToolChanged; callers
// send the tool that comes next.
void RTBForm::ClearRightButtonforAnnotation()
{
    for (int i = FreeHand; i <= SpotLight; ++i)
        setLook(i, 0, BarStyles::kNormal);
    emit MaskButtonClicked(false);
    emit SpotLightButtonClicked(false);
}

// A mode other than 0 keeps ClearRightButton from stopping the recording and makes
// slot_EnableCameraSetting do nothing.
void RTBForm::UpdateRecordMode(UCHAR mode)
{
    m_recordMode = mode;
}

void RTBForm::DisableAllButton(bool disable)
{
    setEnabled(!disable);
}

// Covers Mask and SpotLight only, whereas the overload with a bool also covers the drawing tools.
void RTBForm::DisableAnnotation()
{
    setUsable(Mask, false);
    setUsable(SpotLight, false);
}

// Resets each look right after its off signal, so ClearRightButton finds nothing active but
// perhaps Record and no signal goes out twice.
void RTBForm::resetActiveButtons()
{
    for (int i = CameraSetting; i <= SpotLight; ++i) {
        if (i == Record || m_buttons[i]->state() != 1)
            continue;
        emitOffSignal(i);
        setLook(i, 0, BarStyles::kNormal);
    }
    ClearRightButton();
}

void RTBForm::ResetRightButtonForRecord()
{
    resetActiveButtons();
}

void RTBForm::ResetRightButton()
{
    resetActiveButtons();
}

void RTBForm::ResetRightButtonForImageSharingServer()
{
    resetActiveButtons();
}

// Just stores the permission; the Record button's appearance does not change until another call
// updates it.
void RTBForm::SetRecordIsAllowed(bool allowed)
{
    m_recordAllowed = allowed;
}

// Counts only while ShowRecordButton is emitting its start signal, since the flag is cleared
// before each start.
void RTBForm::RecordStartRefused()
{
    m_recordRefused = true;
}

void RTBForm::DisableAnnotation(bool disable)
{
    for (int i = FreeHand; i <= SpotLight; ++i)
        setUsable(i, !disable);
}

void RTBForm::EnableAnnotation()
{
    DisableAnnotation(false);
}

// Updates the flag that RightButtonRecordEnable checks, without touching the buttons.
void RTBForm::Is4KDevice(int model)
{
    m_is4K = CameraModel::has(model, CameraModel::FourK);
}

void RTBForm::slot_EnableCameraSetting(bool enable)
{
    if (m_recordMode != 0)
        return;
    setUsable(CameraSetting, enable);
}

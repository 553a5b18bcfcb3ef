/*
 * Drives one settings panel for five kinds of camera. A handler for a user's change switches on
 * m_model: it writes through m_camera, emits a command to the serving copy, or emits a register
 * write for the wireless camera. Combo changes other than the output size then pass through
 * settle(), which keeps an accepted choice or returns to the last one; choices a local camera
 * accepts go to g_RegIniInfo and the settings file. m_initialising holds the combo handlers back
 * while the program fills the lists. The methods ending in Server carry out a client's commands.
 */
#include "settings/SettingForm.h"

#include "dc_lib/CameraModels.h"
#include "platform/Log.h"
#include "settings/ICaptureCamera.h"
#include "settings/PanelGeometry.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <strings.h>

namespace {

constexpr int kWidth = 710;
constexpr int kHeight = 500;
constexpr int kCheckKind = -1;
constexpr int kTextKind = 12;
const QString kChecked = QStringLiteral("BMP/CheckboxSettingsBtn/checkbox_settings_N.png");
const QString kUnchecked = QStringLiteral("BMP/CheckboxSettingsBtn/uncheckbox_settings_N.png");
const QString kComboStyle = QStringLiteral(
    "QComboBox{color:white;background-color:rgb(19,50,51);border-radius:5px;font-family:Arial;"
    "font-size:12pt;}");

// Register values by rotation index (0°, 180°, Flip, Mirror).
constexpr int kRotationCommand[4] = { 0x10, 0x70, 0x50, 0x30 };
// Used for register 8 and, shifted up by 16 bits, for the wireless camera. The index is the list
// row, so row 1 (180°) writes 3 and row 3 (Mirror) writes 1; a new list order needs both tables
// changed.
constexpr int kRotationRegister[4] = { 0, 3, 2, 1 };

int32_t noWrite()
{
    // Zero means success to settle(). Models that are reached by a signal return no result, so
    // their choice counts as accepted at once.
    return 0;
}

// Saves key when value differs from the record field.
void saveChanged(const char *key, std::atomic<int> &field, int value)
{
    if (field == value)
        return;
    field = value;
    SetIniData_Standard("BASIC_INFO", key, QByteArray::number(value).constData(),
        settingsFolderString());
}

void saveAlways(const char *key, std::atomic<int> &field, int value)
{
    // No comparison here: the file gets the value even if the field in memory already has it.
    field = value;
    SetIniData_Standard("BASIC_INFO", key, QByteArray::number(value).constData(),
        settingsFolderString());
}

// Frame-rate variants of model 6 by capability text: rates of High, Middle and Low (0: none).
struct Variants
{
    const char *text;
    int rates[3];
};
// Texts are compared whole, case included. A rate of 0 ends the row: 1280x720 offers High at 30
// and Middle at 15 and no Low.
constexpr Variants kVariants[] = {
    { "MJPG,1280x720", { 30, 15, 0 } },
    { "MJPG,1920x1080", { 30, 15, 5 } },
    { "MJPG,1024x768", { 20, 10, 0 } },
    { "MJPG,1280x960", { 20, 10, 0 } },
    { "MJPG,1600x1200", { 20, 10, 6 } },
    { "MJPG,2048x1536", { 20, 10, 6 } },
};
// Rate stored for a size that has no row in the table above; such a size gets a single item
// without a rate name.
constexpr int kPlainFrameRate = 20;

} // namespace

// Builds the controls at fixed places and connects them last, so the first items that the lists
// select by themselves reach no handler.
SettingForm::SettingForm(QWidget *parent)
    : QWidget(parent)
    , m_warningBox([this](const QString &title, const QString &text) {
        QMessageBox::warning(this, title, text, QMessageBox::Yes);
    })
{
    setObjectName(QStringLiteral("SettingForm"));
    PanelGeometry::dress(this, kWidth, kHeight, tr("Camera Settings"));

    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setGeometry(9, 10, 691, 480);
    m_groupBox->setStyleSheet(QStringLiteral("border-style:inset;"));

    auto label = [this](const char *name, const QString &text, const QRect &geometry) {
        auto *l = new QLabel(text, m_groupBox);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(geometry);
        l->setStyleSheet(QStringLiteral("color:white;"));
        return l;
    };
    auto combo = [this](const char *name, const QStringList &items, const QRect &geometry) {
        auto *c = new QComboBox(m_groupBox);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(geometry);
        c->setStyleSheet(kComboStyle);
        c->addItems(items);
        return c;
    };
    m_titleLabel = label("CameraSettings_label", tr("Camera settings"), QRect(158, 4, 401, 31));
    m_titleLabel->setFont(QFont(QStringLiteral("Tahoma"), 14, QFont::Bold));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    auto *line = new QFrame(m_groupBox);
    line->setObjectName(QStringLiteral("line"));
    line->setGeometry(28, 34, 651, 20);
    line->setStyleSheet(QStringLiteral("border-bottom:1px solid white;"));
    m_closeButton = new QPushButton(m_groupBox);
    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    m_closeButton->setGeometry(650, 5, 30, 30);
    m_closeButton->setFlat(true);
    m_closeButton->setIcon(QIcon(QStringLiteral("BMP/TopBar/close_btn_N.png")));
    m_closeButton->setIconSize(QSize(50, 50));
    auto *afPush = new QPushButton(tr("Auto Focus"), m_groupBox);
    afPush->setObjectName(QStringLiteral("AF_Button"));
    afPush->setGeometry(40, 86, 135, 25);
    afPush->hide();
    m_afLabel = label("AF_Label", tr("Hands free AF"), QRect(293, 83, 161, 30));
    m_captions << m_afLabel;
    m_captions << label("Focus_label", tr("Focus"), QRect(40, 131, 111, 30));
    m_focusSlider = new QSlider(Qt::Horizontal, m_groupBox);
    m_focusSlider->setObjectName(QStringLiteral("Focus_Slider"));
    m_focusSlider->setGeometry(152, 136, 231, 21);
    // A starting range; InitializeForm and InitialFocusSliderValue replace it with the camera's
    // own.
    m_focusSlider->setRange(0, 255);
    m_focusSlider->setFocusPolicy(Qt::NoFocus);
    m_captions << label("Exposure_label", tr("Auto Exposure"), QRect(40, 169, 231, 30));
    // Row 0 is On and row 1 Off, here and for the white balance. The saved AutoExposure and
    // AutoWhiteBalance hold the row, so a saved 0 means that the automatic is on.
    m_exposureCombo = combo("Exposure_comboBox", { tr(" On"), tr(" Off") }, QRect(273, 174, 151, 24));
    m_captions << label("WhiteBalance_label", tr("Auto White Balance"), QRect(40, 210, 231, 30));
    m_whiteBalanceCombo
        = combo("WhiteBalance_comboBox", { tr(" On"), tr(" Off") }, QRect(273, 214, 151, 24));
    m_captions << label("Photo_Text_label", tr("Photo / Text"), QRect(40, 249, 231, 30));
    m_photoCombo = combo("Photo_comboBox", { tr(" Photo"), tr(" Text") }, QRect(273, 254, 151, 24));
    m_captions << label("Rotate_label", tr("Rotate"), QRect(40, 290, 231, 30));
    m_rotateCombo = combo("Rotate_comboBox",
        { tr("   0 ° "), tr(" 180 ° "), tr(" Flip"), tr(" Mirror") }, QRect(273, 294, 151, 24));
    m_rotateCombo->setMaxVisibleItems(4);
    m_captions << label("OutputSize_label", tr("Select Output Size"), QRect(40, 330, 231, 30));
    m_resolutionCombo = combo("Resolution_comboBox", {}, QRect(273, 334, 401, 24));
    m_captions << label("PowerFrequency_label", tr("Power Frequency"), QRect(40, 369, 231, 31));
    m_powerFrequencyCombo
        = combo("PowerFrequency_comboBox", { tr(" 50Hz"), tr(" 60Hz") }, QRect(273, 374, 151, 24));
    m_fwVersionLabel = label("FWVersion_label", tr("FW Version :"), QRect(40, 406, 231, 30));
    m_captions << m_fwVersionLabel;
    m_fwLabel = label("FW_label", QString(), QRect(273, 406, 81, 30));
    m_fwLabel->setStyleSheet(QStringLiteral("color:rgb(39,199,187);"));
    auto *resetPush = new QPushButton(tr("FactoryReset"), m_groupBox);
    resetPush->setObjectName(QStringLiteral("FactoryResetButton"));
    resetPush->setGeometry(520, 410, 151, 24);
    resetPush->hide();

    auto makeButton = [this](int kind, const QRect &geometry) {
        auto *button = new TBButton(m_groupBox, kind, 0);
        button->setParent(m_groupBox);
        button->setGeometry(geometry);
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    m_afCheckButton = makeButton(kCheckKind, QRect(264, 87, 25, 25));
    m_afCheckButton->setObjectName(QStringLiteral("AFCheckButton"));
    m_afCheckButton->setIconSize(QSize(25, 25));
    m_afCheckButton->setPicture(kChecked);
    m_afCheckButton->setState(0);
    m_factoryResetButton = makeButton(kTextKind, QRect(520, 410, 151, 24));
    m_factoryResetButton->setObjectName(QStringLiteral("FactoryResetTBButton"));
    m_factoryResetButton->setText(tr("Factory reset"));
    m_factoryResetButton->setStyleSheet(QLatin1String(BarStyles::kTextNormal));
    m_autoFocusButton = makeButton(kTextKind, QRect(40, 86, 135, 25));
    m_autoFocusButton->setObjectName(QStringLiteral("AutoFocusButton"));
    m_autoFocusButton->setText(tr("Auto Focus"));
    m_autoFocusButton->setStyleSheet(QLatin1String(BarStyles::kTextNormal));

    // Gives settle() a row to return to if the first change is refused. The output-size list is
    // left out because its handler does not use settle().
    for (QComboBox *c : { m_exposureCombo, m_whiteBalanceCombo, m_photoCombo, m_rotateCombo,
             m_powerFrequencyCombo })
        c->setProperty("accepted", c->currentIndex());
    connect(m_closeButton, &QPushButton::clicked, this, &SettingForm::CloseSettingForm);
    connect(m_afCheckButton, &QPushButton::clicked, this, &SettingForm::AFCheckBoxOnChange);
    connect(m_factoryResetButton, &QPushButton::clicked, this, &SettingForm::FactoryResetServer);
    connect(m_autoFocusButton, &QPushButton::clicked, this, &SettingForm::AFButtonClicked);
    connect(m_focusSlider, &QSlider::valueChanged, this, &SettingForm::FocusSliderOnChange);
    connect(m_exposureCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SettingForm::ExposureComboBoxOnChange);
    connect(m_whiteBalanceCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SettingForm::WhiteBalanceComboBoxOnChange);
    connect(m_photoCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SettingForm::PhotoComboBoxOnChange);
    connect(m_rotateCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SettingForm::RotateComboBoxOnChange);
    connect(m_powerFrequencyCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SettingForm::PowerFrequencyComboBoxOnChange);
    connect(m_resolutionCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &SettingForm::ResolutionComboBoxOnChange);
    hide();
}

SettingForm::~SettingForm() = default;

// ---- Common rules.

void SettingForm::refreshModel()
{
    // Callers read m_model straight after this, so the receiver has to store the model during the
    // emit; a queued connection would leave the old one in use.
    emit SynDeviceModelSignals(m_model);
}

bool SettingForm::kv110Path() const
{
    // The model alone is not enough: while the flag from UpdateDeviceInformation is false, a Kv110
    // is driven through WriteToASIC like GraphCamera3.
    return m_model == DWORD(CameraModel::Kv110) && m_kv110;
}

void SettingForm::setQuietly(QComboBox *combo, int index)
{
    // An index outside the list leaves the selection as it is, so callers may pass a saved or
    // received value unchecked.
    if (index < 0 || index >= combo->count())
        return;
    // The earlier value is put back rather than false: InitializeForm calls this several times
    // while its own initialising is still on, and clearing the flag would let later list changes
    // reach the handlers.
    const bool was = m_initialising;
    m_initialising = true;
    combo->setCurrentIndex(index);
    combo->setProperty("accepted", index);
    m_initialising = was;
}

// Ends a combo change. With result 0 the present row becomes the accepted one; otherwise the list
// goes back. If row 0 was accepted and the camera refuses row 2, row 0 is selected again without
// being sent, and false tells the caller not to save.
bool SettingForm::settle(QComboBox *combo, int32_t result)
{
    if (result == 0) {
        combo->setProperty("accepted", combo->currentIndex());
        return true;
    }
    qCWarning(kxApp, "SettingForm: the camera refused %s (0x%08x)",
        qPrintable(combo->objectName()), unsigned(result));
    setQuietly(combo, combo->property("accepted").toInt());
    return false;
}

void SettingForm::setAfChecked(bool checked)
{
    // State 1 is checked. AFCheckBoxOnChange and SetSettingEnable read this state back. The slider
    // is not touched here, so callers set it themselves.
    m_afCheckButton->setState(checked ? 1 : 0);
    m_afCheckButton->setPicture(checked ? kChecked : kUnchecked);
}

// ---- Showing, closing, placement and flags.

void SettingForm::SettingFormShow()
{
    // Model 6 is refilled from the camera here. For the serving copy seven queries go out and the
    // panel is shown without a test for their answers, which the Set...Value methods display.
    // Other models appear as they were last filled.
    refreshModel();
    if (m_model == DWORD(CameraModel::GraphCamera6)) {
        InitializeForm();
        // Nothing receives a factory reset of this camera: the button is not offered.
        m_factoryResetButton->hide();
        m_fwVersionLabel->show();
    } else if (m_model == DWORD(CameraModel::ImageSharing)) {
        m_factoryResetButton->show();
        for (int query : { 9, 7, 11, 13, 24, 16, 26 })
            emit RTSPClientCommandSignals(query, 0);
    } else if (m_model == DWORD(CameraModel::Wireless9)) {
        m_fwVersionLabel->hide();
        m_fwLabel->hide();
        m_factoryResetButton->hide();
    }
    // From here on a combo change counts as the user's and is sent.
    m_initialising = false;
    // AlignAbsolute keeps the captions on the right; without it a right-to-left layout would
    // mirror AlignRight to the left.
    if (g_RegIniInfo.Language == PanelGeometry::kArabicLanguage) {
        for (QLabel *caption : std::as_const(m_captions)) {
            caption->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Normal));
            caption->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        }
    }
    show();
    raise();
}

void SettingForm::CloseSettingForm()
{
    close();
}

void SettingForm::closeEvent(QCloseEvent *event)
{
    // Sent from the event, so closing by the window system is reported like the close button and
    // like the close() after an output-size change.
    emit SettingFormCloseSignals();
    QWidget::closeEvent(event);
}

void SettingForm::UpdateFormSize(int width, int height)
{
    setGeometry(PanelGeometry::centred(width, height, kWidth, kHeight));
}

void SettingForm::SetRecordFormStatus(bool recording)
{
    // Together with the time-lapse flag this locks the output size: InitializeForm disables the
    // list, and ResolutionComboBoxOnChange tests both flags again because they may change while
    // the panel is open.
    m_recording = recording;
}

void SettingForm::UpdateDeviceInformation(bool kv110)
{
    m_kv110 = kv110;
}

void SettingForm::UpdateTimeLapseStatus(bool active)
{
    m_timeLapse = active;
}

// ---- The user's changes.

void SettingForm::AFButtonClicked()
{
    refreshModel();
    switch (int(m_model)) {
    case CameraModel::GraphCamera3:
    case CameraModel::Kv110:
        if (m_camera)
            kv110Path() ? m_camera->WriteToASIC_KV110_TR100(14, 1) : m_camera->WriteToASIC(0x900, 1);
        break;
    case CameraModel::GraphCamera6:
        if (m_camera)
            m_camera->WriteToASIC_TR100(14, 1);
        break;
    case CameraModel::ImageSharing:
        emit RTSPClientCommandSignals(15, 0);
        break;
    case CameraModel::Wireless9:
        // The upper half holds the value and the lower half the register: 0x1000E is 1 for 14, the
        // same pair the model 6 write uses. The other writes of kind 2 are built alike.
        emit WriteASIC_RV300Signals(0xE0000, 0x1000E, 2);
        break;
    default:
        break;
    }
}

void SettingForm::AFCheckBoxOnChange()
{
    // State 0 is unchecked, so the click asks for on. Where the camera gives a result,
    // setAfChecked changes the mark after the camera has agreed.
    const bool on = m_afCheckButton->state() == 0;
    const int v = on ? 1 : 0;
    // The slider is switched before the camera is asked, so a refusal must put back the earlier
    // state, which may have been disabled because the focus range was unknown.
    const bool sliderWasEnabled = m_focusSlider->isEnabled();
    m_focusSlider->setEnabled(!on);
    switch (int(m_model)) {
    case CameraModel::Kv110: {
        // No camera counts as success here, so the choice is still saved; model 6 below treats it
        // as a failure because it needs the present focus.
        const int32_t result = m_camera ? m_camera->SetKV110FocusMode(v) : 0;
        if (result != 0) {
            m_focusSlider->setEnabled(sliderWasEnabled);
            return;
        }
        saveAlways("AnyTimeAF", g_RegIniInfo.AnyTimeAF, v);
        setAfChecked(on);
        break;
    }
    case CameraModel::GraphCamera6: {
        int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
        if (!m_camera || m_camera->QueryFocusRange(&value, &minimum, &maximum, &defaultValue, &flags) != 0) {
            qCWarning(kxApp, "SettingForm::AFCheckBoxOnChange QueryFocusRange Fail");
            m_focusSlider->setEnabled(sliderWasEnabled);
            return;
        }
        // Focus and automatic flag are set in one call, so the position just read is sent back
        // unchanged with the new flag.
        if (m_camera->SetFocusValue(value, v) != 0) {
            m_focusSlider->setEnabled(sliderWasEnabled);
            return;
        }
        saveAlways("AnyTimeAF", g_RegIniInfo.AnyTimeAF, v);
        setAfChecked(on);
        break;
    }
    case CameraModel::ImageSharing:
        // The button follows the serving copy's answer (query 16), not the command.
        emit RTSPClientCommandSignals(17, v);
        break;
    case CameraModel::Wireless9:
        // The signal brings back no result, so the mark changes at once, and the choice is not
        // saved here.
        setAfChecked(on);
        if (wirelessWritable())
            emit WriteASIC_RV300Signals(0x9A090C, uint(v), 1);
        break;
    default:
        break;
    }
}

// m_initialising is not tested here, so code that moves the slider has to block its signals, as
// InitializeForm and InitialFocusSliderValue do; otherwise the value would go back to the camera
// it came from.
void SettingForm::FocusSliderOnChange(int value)
{
    switch (int(m_model)) {
    case CameraModel::GraphCamera6: {
        int current = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
        if (!m_camera
            || m_camera->QueryFocusRange(&current, &minimum, &maximum, &defaultValue, &flags) != 0) {
            qCWarning(kxApp, "SettingForm::FocusSliderOnChange QueryFocusRange Fail");
            return;
        }
        // The automatic flag just read is passed on, so moving the slider changes the position and
        // not the mode.
        m_camera->SetFocusValue(value, flags == 1 ? 1 : 0);
        break;
    }
    case CameraModel::ImageSharing:
        emit RTSPClientCommandSignals(27, value);
        break;
    case CameraModel::Wireless9:
        if (wirelessWritable())
            emit WriteASIC_RV300Signals(0x9A090A, uint(value), 1);
        break;
    default:
        break;
    }
}

void SettingForm::ExposureComboBoxOnChange(int index)
{
    if (m_initialising)
        return;
    int32_t result = noWrite();
    switch (int(m_model)) {
    case CameraModel::GraphCamera6:
        // The camera call takes 1 for automatic while the saved value is the row: On sends 1 and
        // saves 0, Off sends 0 and saves 1.
        result = m_camera ? m_camera->SetExposureValue(0, index == 0 ? 1 : 0) : 0;
        if (settle(m_exposureCombo, result))
            saveChanged("AutoExposure", g_RegIniInfo.AutoExposure, index != 0 ? 1 : 0);
        return;
    case CameraModel::ImageSharing:
        emit RTSPClientCommandSignals(14, index == 0 ? 1 : 0);
        break;
    case CameraModel::Wireless9:
        if (wirelessWritable())
            emit WriteASIC_RV300Signals(0x9A0901, index == 0 ? 3 : 1, 1);
        break;
    default:
        break;
    }
    settle(m_exposureCombo, result);
}

void SettingForm::WhiteBalanceComboBoxOnChange(int index)
{
    if (m_initialising)
        return;
    switch (int(m_model)) {
    case CameraModel::GraphCamera6: {
        qCDebug(kxApp, index == 0 ? "Local Auto" : "Local Manual");
        // The second argument runs opposite to the exposure call: 0 is automatic, 1 manual.
        const int32_t result = m_camera ? m_camera->SetWhiteBalanceValue(6500, index == 0 ? 0 : 1) : 0;
        if (!settle(m_whiteBalanceCombo, result))
            return;
        // Makes the next manual command of a client write to the camera; without the flag
        // WhiteBalanceComboBoxOnChangeServer(0) just saves the value.
        if (index != 0)
            m_whiteBalanceManualPending = true;
        saveChanged("AutoWhiteBalance", g_RegIniInfo.AutoWhiteBalance, index != 0 ? 1 : 0);
        return;
    }
    case CameraModel::ImageSharing:
        emit RTSPClientCommandSignals(25, index == 0 ? 1 : 0);
        qCDebug(kxApp, index == 0 ? "Client Auto" : "Client Manual");
        break;
    case CameraModel::Wireless9:
        if (wirelessWritable())
            emit WriteASIC_RV300Signals(0x98090C, index == 0 ? 1 : 0, 1);
        break;
    default:
        break;
    }
    settle(m_whiteBalanceCombo, 0);
}

void SettingForm::PhotoComboBoxOnChange(int index)
{
    if (m_initialising)
        return;
    const int text = index != 0 ? 1 : 0;
    int32_t result = noWrite();
    switch (int(m_model)) {
    case CameraModel::GraphCamera3:
    case CameraModel::Kv110:
        // The same choice goes to register 15 as 0 or 1, or to 0x901 as 4 or 12, depending on
        // kv110Path().
        if (m_camera)
            result = kv110Path() ? m_camera->WriteToASIC_KV110_TR100(15, text)
                                 : m_camera->WriteToASIC(0x901, text ? 12 : 4);
        break;
    case CameraModel::GraphCamera6:
        if (m_camera)
            result = m_camera->WriteToASIC_TR100(15, text);
        break;
    case CameraModel::ImageSharing:
        emit RTSPClientCommandSignals(10, index);
        break;
    case CameraModel::Wireless9:
        if (wirelessWritable())
            emit WriteASIC_RV300Signals(0xF0000, text ? 0x1000F : 0xF, 2);
        break;
    default:
        break;
    }
    if (!settle(m_photoCombo, result))
        return;
    // For these two models the setting is kept out of the file: saving it would overwrite the
    // value that InitializeForm shows for a local camera.
    if (m_model != DWORD(CameraModel::ImageSharing) && m_model != DWORD(CameraModel::Wireless9))
        saveChanged("PhotoText", g_RegIniInfo.PhotoText, text);
}

void SettingForm::RotateComboBoxOnChange(int index)
{
    // The range test protects the two four-entry tables, also against -1, the index of no
    // selection.
    if (m_initialising || index < 0 || index > 3)
        return;
    int32_t result = noWrite();
    switch (int(m_model)) {
    case CameraModel::GraphCamera3:
    case CameraModel::Kv110:
        if (m_camera)
            result = kv110Path() ? m_camera->WriteToASIC_KV110_TR100(8, kRotationRegister[index])
                                 : m_camera->WriteToASIC(0x900, kRotationCommand[index]);
        break;
    case CameraModel::GraphCamera6:
        if (m_camera)
            result = m_camera->WriteToASIC_TR100(8, kRotationRegister[index]);
        break;
    case CameraModel::ImageSharing:
        // The serving copy gets the row and not the register value.
        emit RTSPClientCommandSignals(12, index);
        break;
    case CameraModel::Wireless9:
        // Row 1 becomes 3 * 0x10000 + 8 = 0x30008, the value above the register number.
        if (wirelessWritable())
            emit WriteASIC_RV300Signals(0x80000, uint(kRotationRegister[index] * 0x10000 + 8), 2);
        break;
    default:
        break;
    }
    if (!settle(m_rotateCombo, result))
        return;
    if (m_model != DWORD(CameraModel::ImageSharing) && m_model != DWORD(CameraModel::Wireless9))
        saveChanged("Rotate", g_RegIniInfo.Rotate, index);
}

void SettingForm::PowerFrequencyComboBoxOnChange(int index)
{
    if (m_initialising)
        return;
    const bool sixty = index != 0;
    int32_t result = noWrite();
    switch (int(m_model)) {
    case CameraModel::GraphCamera3:
    case CameraModel::Kv110:
        if (m_camera)
            result = kv110Path() ? m_camera->WriteToASIC_KV110_TR100(13, sixty ? 2 : 1)
                                 : m_camera->WriteToASIC(0x900, sixty ? 4 : 12);
        break;
    case CameraModel::GraphCamera6:
        if (m_camera)
            result = m_camera->WriteToASIC_TR100(13, sixty ? 2 : 1);
        break;
    case CameraModel::ImageSharing:
        emit RTSPClientCommandSignals(8, index);
        break;
    case CameraModel::Wireless9:
        if (wirelessWritable())
            emit WriteASIC_RV300Signals(0xD0000, sixty ? 0x2000D : 0x1000D, 2);
        break;
    default:
        break;
    }
    if (!settle(m_powerFrequencyCombo, result))
        return;
    // The wireless camera has a key of its own, which InitializeFormRV300_POWERFREQUENCY sends to
    // the camera again if that reports something else.
    if (m_model == DWORD(CameraModel::Wireless9))
        saveChanged("RV300PowerFrequency", g_RegIniInfo.RV300PowerFrequency, sixty ? 1 : 0);
    else if (m_model != DWORD(CameraModel::ImageSharing))
        saveChanged("PowerFrequency", g_RegIniInfo.PowerFrequency, sixty ? 1 : 0);
}

void SettingForm::FactoryResetServer()
{
    refreshModel();
    if (m_model == DWORD(CameraModel::GraphCamera6))
        emit FactoryResetForUVCDeviceSignals(6, false);
    else if (m_model == DWORD(CameraModel::ImageSharing))
        emit RTSPClientCommandSignals(18, 0);
    else if (m_model == DWORD(CameraModel::Wireless9))
        emit FactoryResetForRV300Signals();
}

// ---- Commands of a remote-control client while this copy serves the camera (model 6). They
// come whether or not the panel was ever shown, so each asks for the model first.

void SettingForm::PhotoComboBoxOnChangeServer(int value)
{
    refreshModel();
    int32_t result = 0;
    if (m_model == DWORD(CameraModel::GraphCamera6) && m_camera)
        result = m_camera->WriteToASIC_TR100(15, value != 0 ? 1 : 0);
    // result stays 0 for another model or without a camera, so a new value is then saved with no
    // write. A refusal by the camera leaves the saved value as it was.
    if (result == 0 && value != g_RegIniInfo.PhotoText)
        saveAlways("PhotoText", g_RegIniInfo.PhotoText, value);
}

void SettingForm::RotateComboBoxOnChangeServer(int value)
{
    refreshModel();
    // A value outside 0 to 3 has no table entry, so it reaches neither the camera nor the file.
    // The field in memory still takes it, and setQuietly ignores such a row when the panel is
    // filled.
    const bool valid = value >= 0 && value <= 3;
    int32_t result = 0;
    if (m_model == DWORD(CameraModel::GraphCamera6) && valid && m_camera)
        result = m_camera->WriteToASIC_TR100(8, kRotationRegister[value]);
    if (result != 0 || value == g_RegIniInfo.Rotate)
        return;
    if (valid)
        saveAlways("Rotate", g_RegIniInfo.Rotate, value);
    else
        g_RegIniInfo.Rotate = value;
}

void SettingForm::PowerFrequencyComboBoxOnChangeServer(int value)
{
    refreshModel();
    // Compared before the write, unlike photo and rotate above: repeating the saved frequency does
    // not reach the camera.
    if (value == g_RegIniInfo.PowerFrequency)
        return;
    int32_t result = 0;
    if (m_model == DWORD(CameraModel::GraphCamera6) && m_camera)
        result = m_camera->WriteToASIC_TR100(13, value != 0 ? 2 : 1);
    if (result == 0)
        saveAlways("PowerFrequency", g_RegIniInfo.PowerFrequency, value);
}

void SettingForm::ExposureComboBoxOnChangeServer(int value)
{
    refreshModel();
    if (m_model != DWORD(CameraModel::GraphCamera6) || !m_camera)
        return;
    // A client sends 1 for automatic, but the saved value is the row: value 1 passes 1 to the
    // camera and saves 0.
    if (m_camera->SetExposureValue(0, value != 0 ? 1 : 0) == 0)
        saveAlways("AutoExposure", g_RegIniInfo.AutoExposure, value != 0 ? 0 : 1);
}

void SettingForm::WhiteBalanceComboBoxOnChangeServer(int value)
{
    refreshModel();
    if (m_model != DWORD(CameraModel::GraphCamera6) || !m_camera)
        return;
    if (value != 0) {
        if (m_camera->SetWhiteBalanceValue(6500, 0) != 0)
            return;
        saveAlways("AutoWhiteBalance", g_RegIniInfo.AutoWhiteBalance, 0);
        qCDebug(kxApp, "Server Auto");
        m_whiteBalanceManualPending = true;
        return;
    }
    // Going manual writes to the camera just while the flag is up. It is cleared after a success,
    // so further manual commands merely save; if the write fails, the flag stays and the next
    // manual command tries again.
    if (m_whiteBalanceManualPending && m_camera->SetWhiteBalanceValue(6500, 1) != 0)
        return;
    saveAlways("AutoWhiteBalance", g_RegIniInfo.AutoWhiteBalance, 1);
    qCDebug(kxApp, "Server Manual");
    m_whiteBalanceManualPending = false;
}

void SettingForm::AFCheckBoxOnChangeServer(int value)
{
    refreshModel();
    if (m_model != DWORD(CameraModel::GraphCamera6) || !m_camera)
        return;
    int focus = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
    if (m_camera->QueryFocusRange(&focus, &minimum, &maximum, &defaultValue, &flags) != 0) {
        qCWarning(kxApp, "SettingForm::AFCheckBoxOnChangeServer QueryFocusRange Fail");
        return;
    }
    const bool on = value != 0;
    // Slider, saved value and mark change after the camera has accepted, so a refusal needs
    // nothing undone, unlike in AFCheckBoxOnChange.
    if (m_camera->SetFocusValue(focus, on ? 1 : 0) != 0)
        return;
    m_focusSlider->setEnabled(!on);
    saveAlways("AnyTimeAF", g_RegIniInfo.AnyTimeAF, on ? 1 : 0);
    setAfChecked(on);
}

void SettingForm::FocusSliderOnChangeServer(int value)
{
    refreshModel();
    if (m_model != DWORD(CameraModel::GraphCamera6) || !m_camera)
        return;
    int focus = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
    if (m_camera->QueryFocusRange(&focus, &minimum, &maximum, &defaultValue, &flags) != 0) {
        qCWarning(kxApp, "SettingForm::FocusSliderOnChangeServer QueryFocusRange Fail");
        return;
    }
    // Like the local slider handler, this keeps the automatic flag. The slider on this panel is
    // not moved; InitializeForm reads the position again when the panel is next shown.
    m_camera->SetFocusValue(value, flags == 1 ? 1 : 0);
}

// ---- The serving copy's answers (model 8): shown, not sent back.

void SettingForm::SetPhototextValue(int value)
{
    // A negative value changes nothing, and values above 1 count as 1, since the list has two
    // rows.
    if (value >= 0)
        setQuietly(m_photoCombo, value != 0 ? 1 : 0);
}

void SettingForm::SetPowerFrequencyValue(int value)
{
    if (value >= 0)
        setQuietly(m_powerFrequencyCombo, value != 0 ? 1 : 0);
}

void SettingForm::SetRotateValue(int value)
{
    // No sign test is needed: setQuietly ignores rows outside 0 to 3.
    setQuietly(m_rotateCombo, value);
}

void SettingForm::SetAutoexposureValue(int value)
{
    qCDebug(kxApp, "SettingForm::SetAutoexposureValue");
    // The answer has the sense of the saved value, 0 for On, although command 14 sends 1 for On.
    if (value >= 0)
        setQuietly(m_exposureCombo, value != 0 ? 1 : 0);
}

void SettingForm::SetAutoWhiteBalanceValue(int value)
{
    if (value >= 0)
        setQuietly(m_whiteBalanceCombo, value != 0 ? 1 : 0);
}

void SettingForm::SetAnytimeAFValue(int value)
{
    // Shown even for a negative value, because InitializeForm may have hidden both for another
    // model.
    m_afCheckButton->show();
    m_afLabel->show();
    if (value < 0)
        return;
    setAfChecked(value == 1);
    m_focusSlider->setEnabled(value != 1);
}

void SettingForm::InitialFocusSliderValue(int min, int max, int value)
{
    refreshModel();
    if (m_model != DWORD(CameraModel::ImageSharing))
        return;
    // Without the blocker the setValue below would run FocusSliderOnChange and send command 27
    // back to the serving copy.
    const QSignalBlocker quiet(m_focusSlider);
    m_focusSlider->setMinimum(min);
    m_focusSlider->setMaximum(max);
    m_focusSlider->setValue(value);
}

// ---- The wireless camera's state (model 9).

void SettingForm::InitializeFormRV300_Extension(int photoText, int rotate, int powerFrequency)
{
    if (photoText >= 0)
        setQuietly(m_photoCombo, photoText != 0 ? 1 : 0);
    setQuietly(m_rotateCombo, rotate);
    if (powerFrequency >= 0)
        setQuietly(m_powerFrequencyCombo, powerFrequency != 0 ? 1 : 0);
}

void SettingForm::InitializeFormRV300_POWERFREQUENCY(int cameraValue)
{
    const int saved = g_RegIniInfo.RV300PowerFrequency;
    // Equal values need no write. If 1 is saved and the camera reports 0, 0x2000D goes out and the
    // list shows 60Hz.
    if (cameraValue == saved)
        return;
    // The saved choice goes to the camera and stays the saved choice.
    emit WriteASIC_RV300Signals(0xD0000, saved != 0 ? 0x2000D : 0x1000D, 2);
    setQuietly(m_powerFrequencyCombo, saved != 0 ? 1 : 0);
}

void SettingForm::SetSettingEnable(bool enabled)
{
    for (QWidget *control : std::initializer_list<QWidget *> { m_afCheckButton,
             m_factoryResetButton, m_autoFocusButton, m_exposureCombo, m_whiteBalanceCombo,
             m_photoCombo, m_rotateCombo, m_powerFrequencyCombo, m_resolutionCombo })
        control->setEnabled(enabled);
    // The slider has a second condition, automatic focus being off, so enabling the panel does not
    // unlock it while the check mark is set.
    m_focusSlider->setEnabled(enabled && m_afCheckButton->state() == 0);
}

void SettingForm::InitializeFormRV300_RESOLUTION(int index)
{
    m_initialising = true;
    // The row number is what ResolutionComboBoxOnChange later writes to the camera, so the order
    // of these texts matters. The flag keeps the filling from being taken for a choice. With an
    // index outside the list the first row stays selected, as the list selects it by itself.
    m_resolutionCombo->clear();
    m_resolutionCombo->addItems({ QStringLiteral("MJPG,1920x1080"), QStringLiteral("MJPG,1280x720"),
        QStringLiteral("MJPG,1280x960"), QStringLiteral("MJPG,1024x768"),
        QStringLiteral("MJPG,800x600"), QStringLiteral("MJPG,640x480") });
    if (index >= 0 && index < m_resolutionCombo->count())
        m_resolutionCombo->setCurrentIndex(index);
    m_initialising = false;
}

// ---- Filling from the camera and the settings, and the output-size change.

void SettingForm::addOutputSize(const char *text, int capability, int frameRate, bool selected)
{
    if (m_resolutionCombo->count() >= kMaxOutputSizes)
        return; // the list is bounded like the entries behind it
    m_resolutionCombo->addItem(QString::fromLatin1(text));
    // A rate above 0 comes from model 6, whose rows each need an entry with the same index. The
    // other models pass 0 and are looked up by text when a row is chosen.
    if (frameRate > 0) {
        OutputSizeEntry &entry = m_entries[m_entryCount++];
        entry.capability = capability;
        entry.frameRate = frameRate;
        std::snprintf(entry.text, sizeof entry.text, "%s", m_outputSizeTexts[capability]);
    }
    if (selected) {
        m_resolutionCombo->setCurrentIndex(m_resolutionCombo->count() - 1);
        m_outputSizeSelected = true;
    }
}

void SettingForm::fillOutputSizes()
{
    int current = -1; // no capability matches: nothing is selected
    if (m_camera)
        m_camera->GetCurrentResolutionInfo(&current);
    m_resolutionCombo->clear();
    m_outputSizeSelected = false;
    int count = 0;
    char text[64] = {};
    // This call is made for the number of sizes. A failure or a missing camera gives an empty
    // list, so m_camera is not null inside the loop.
    if (!m_camera || m_camera->GetResolutionInfo(&count, text, 0) != 0 || count < 0)
        count = 0;
    m_capabilityCount = unsigned(std::min(count, int(kMaxOutputSizes)));
    const bool kv110 = kv110Path();
    for (int i = 0; i < int(m_capabilityCount); ++i) {
        std::memset(text, 0, sizeof text);
        int ignored = 0;
        // An unreadable size still takes its place, so that m_outputSizeTexts stays indexed by
        // capability number.
        if (m_camera->GetResolutionInfo(&ignored, text, i) != 0)
            std::snprintf(text, sizeof text, "Invalid");
        std::snprintf(m_outputSizeTexts[i], sizeof m_outputSizeTexts[i], "%s", text);
        const char *t = m_outputSizeTexts[i];
        const bool invalid = strncasecmp(t, "Invali", 6) == 0;
        // Kv110 shows equal texts once; its rows are later found by their text.
        const bool listed = m_resolutionCombo->findText(QString::fromLatin1(t)) >= 0;
        auto among = [t](std::initializer_list<const char *> texts) {
            return std::any_of(texts.begin(), texts.end(),
                [t](const char *s) { return std::strcmp(t, s) == 0; });
        };
        switch (int(m_model)) {
        case CameraModel::GraphCamera3:
            if (!invalid)
                addOutputSize(t, i, 0, i == current);
            break;
        case CameraModel::Kv110:
            // The two ways of access leave out different sizes: 1280x720 and 1920x1080 are offered
            // in the first and dropped in the second.
            if (kv110 ? (invalid || among({ "MJPG,2048x1536", "MJPG,1280x800", "MJPG,320x240" }))
                      : among({ "Invalid", "MJPG,2048x1536", "MJPG,1920x1080", "MJPG,1280x720",
                          "MJPG,320x240" }))
                break;
            if (!listed)
                addOutputSize(t, i, 0, i == current);
            break;
        case CameraModel::GraphCamera6: {
            if (among({ "Invalid", "MJPG,320x240", "YUY2,320x240" }))
                break;
            const Variants *variants = nullptr;
            for (const Variants &v : kVariants)
                if (std::strcmp(t, v.text) == 0)
                    variants = &v;
            if (!variants) {
                addOutputSize(t, i, kPlainFrameRate, i == current);
                break;
            }
            const QString names[3] = { tr("High frame rate"), tr("Middle frame rate"),
                tr("Low frame rate") };
            // 1920x1080 gives three rows with 30, 15 and 5. A row and its entry are added
            // together, because the row number is the index into m_entries.
            for (int k = 0; k < 3 && variants->rates[k] > 0; ++k) {
                const QByteArray item = QByteArray(t) + ',' + names[k].toUtf8();
                if (m_resolutionCombo->count() >= kMaxOutputSizes)
                    break;
                m_resolutionCombo->addItem(QString::fromUtf8(item));
                OutputSizeEntry &entry = m_entries[m_entryCount++];
                entry.capability = i;
                entry.frameRate = variants->rates[k];
                std::snprintf(entry.text, sizeof entry.text, "%s", t);
                // Several rows share a capability, so the saved rate decides: with 15 the Middle
                // row is selected. If the saved rate fits none of them, none is selected.
                if (i == current && g_RegIniInfo.FrameRate == variants->rates[k]) {
                    m_resolutionCombo->setCurrentIndex(m_resolutionCombo->count() - 1);
                    m_outputSizeSelected = true;
                }
            }
            break;
        }
        default:
            break;
        }
    }
    // A list that gets its first item selects it by itself: only a matching item stays selected.
    if (!m_outputSizeSelected)
        m_resolutionCombo->setCurrentIndex(-1);
}

// m_camera must not be null. The bytes read become the characters of the version: first 1 and
// count 7 read addresses 1 to 7.
QString SettingForm::readFirmware(bool tr100, int first, int count)
{
    // A camera that keeps answering zeros is asked a few times; one that does not answer at all
    // is not asked again.
    for (int attempt = 0; attempt < kFirmwareTries; ++attempt) {
        QByteArray version;
        for (int address = first; address < first + count; ++address) {
            unsigned char byte = 0;
            const int32_t result = tr100 ? m_camera->ReadFromASIC_TR100(address, &byte)
                                         : m_camera->ReadFromASIC(address, &byte);
            if (result != 0)
                return QStringLiteral("NA");
            version.append(char(byte));
        }
        // One zero byte discards the whole attempt, and the next one starts again at first.
        if (!version.contains('\0'))
            return QString::fromLatin1(version);
    }
    return QStringLiteral("NA");
}

void SettingForm::showFirmware()
{
    if (m_model == DWORD(CameraModel::Kv110)) {
        m_fwVersionLabel->hide();
        m_fwLabel->hide();
        return;
    }
    QString version;
    if (m_model == DWORD(CameraModel::GraphCamera3)) {
        // GraphCamera3 has two sources. If the four bytes at 0x90A to 0x90D match the marker, the
        // version is read from 0x903 to 0x908; a mismatch or a failed read falls back to
        // GetFWVersion.
        unsigned char marker[4] = {};
        bool readable = m_camera != nullptr;
        for (int i = 0; readable && i < 4; ++i)
            readable = m_camera->ReadFromASIC(0x90A + i, &marker[i]) == 0;
        if (readable && std::memcmp(marker, kFirmwareMarker, sizeof marker) == 0) {
            version = readFirmware(false, 0x903, 6);
        } else {
            char text[128] = {};
            if (m_camera)
                m_camera->GetFWVersion(text);
            version = QString::fromLatin1(text, int(strnlen(text, sizeof text)));
        }
    } else if (m_model == DWORD(CameraModel::GraphCamera6)) {
        version = m_camera ? readFirmware(true, 1, 7) : QStringLiteral("NA");
    } else {
        return;
    }
    m_fwLabel->setText(version);
    m_fwLabel->show();
}

void SettingForm::InitializeForm()
{
    // Entries and count must be reset before fillOutputSizes adds new ones from index 0; a
    // leftover count would put rows and entries out of step.
    std::memset(m_entries, 0, sizeof m_entries);
    m_entryCount = 0;
    // Raised before the lists change: clearing and filling fire currentIndexChanged, and the
    // handlers would take that for the user's choice and switch the camera.
    m_initialising = true;
    refreshModel();
    // Starts as false so that without an answer the camera counts as free. While it is busy,
    // rotation and factory reset are locked.
    m_busy = false;
    emit QueryBusyStateSignals(m_busy);
    m_rotateCombo->setEnabled(!m_busy);
    m_factoryResetButton->setState(m_busy ? 2 : 0);
    m_factoryResetButton->setEnabled(!m_busy);
    m_factoryResetButton->setStyleSheet(
        QLatin1String(m_busy ? BarStyles::kTextDisabled : BarStyles::kTextNormal));

    fillOutputSizes();
    m_resolutionCombo->setEnabled(!m_recording && !m_timeLapse);

    {
        // The camera's own focus is shown, not written back to it.
        const QSignalBlocker quiet(m_focusSlider);
        int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
        m_focusRangeKnown = m_camera
            && m_camera->QueryFocusRange(&value, &minimum, &maximum, &defaultValue, &flags) == 0;
        m_focusSlider->setEnabled(m_focusRangeKnown);
        if (m_focusRangeKnown) {
            // The range first: a value outside the slider's present range would be clamped.
            m_focusSlider->setRange(minimum, maximum);
            m_focusSlider->setValue(value);
        }
    }

    m_rotateCombo->setMaxVisibleItems(4);
    // Exposure, white balance, photo, rotation and frequency come from the saved values, not from
    // the camera. setQuietly leaves the flag raised.
    setQuietly(m_exposureCombo, g_RegIniInfo.AutoExposure != 0 ? 1 : 0);
    setQuietly(m_whiteBalanceCombo, g_RegIniInfo.AutoWhiteBalance != 0 ? 1 : 0);
    setQuietly(m_photoCombo, g_RegIniInfo.PhotoText != 0 ? 1 : 0);
    setQuietly(m_rotateCombo, g_RegIniInfo.Rotate);
    setQuietly(m_powerFrequencyCombo, g_RegIniInfo.PowerFrequency != 0 ? 1 : 0);

    showFirmware();

    if (m_model == DWORD(CameraModel::GraphCamera6) || kv110Path()) {
        m_afCheckButton->show();
        m_afLabel->show();
        const bool on = g_RegIniInfo.AnyTimeAF == 1;
        setAfChecked(on);
        // This overrides the earlier enabling: automatic focus locks the slider even when the
        // range is known.
        m_focusSlider->setEnabled(!on && m_focusRangeKnown);
    } else {
        m_afCheckButton->hide();
        setAfChecked(false);
        m_afLabel->hide();
    }
    m_initialising = false;
}

void SettingForm::ResolutionComboBoxOnChange(int index)
{
    if (m_initialising || index < 0)
        return;
    refreshModel();
    if (m_model == DWORD(CameraModel::Wireless9)) {
        if (wirelessWritable())
            emit WriteASIC_RV300Signals(0, uint(index), 4);
        m_warningBox(tr("Warning"), tr("Please reboot RV-300 to apply setting."));
        return;
    }
    // The lists of these models skip unwanted sizes, so a row number is no capability number: if
    // size 0 is left out, row 0 may be size 1. The row's text leads back to the number.
    const bool byText
        = m_model == DWORD(CameraModel::GraphCamera3) || m_model == DWORD(CameraModel::Kv110);
    if (!byText && index >= m_entryCount)
        return; // no output size behind this item
    // A restart of the camera would end a recording or a time lapse: not while one runs.
    bool busy = m_recording || m_timeLapse;
    // The signal is sent just when the panel's own flags are clear, and the answer has to be in
    // busy when the emit returns.
    if (!busy)
        emit QueryBusyStateSignals(busy);
    if (busy) {
        qCWarning(kxApp, "SettingForm: the output size is not changed while the camera records");
        return;
    }
    const QString item = m_resolutionCombo->itemText(index);
    // Grabbing is stopped first and the switch is triggered last, so the receiver of the trigger
    // finds the new values already stored.
    emit StopGrabBeforeSwitchResolutionSignals(false);
    if (byText) {
        for (int k = 0; k < int(m_capabilityCount); ++k) {
            if (item == QLatin1String(m_outputSizeTexts[k])) {
                m_currentOutputSize = k;
                saveAlways("Resolution", g_RegIniInfo.Resolution, k);
                break;
            }
        }
    } else {
        // Here the row is the index: the Middle row of 1920x1080 saves its capability number and
        // the rate 15.
        const OutputSizeEntry &entry = m_entries[index];
        m_currentOutputSize = entry.capability;
        saveAlways("Resolution", g_RegIniInfo.Resolution, entry.capability);
        saveAlways("FrameRate", g_RegIniInfo.FrameRate, entry.frameRate);
    }
    g_RegIniInfo.Resolution2.set(item);
    SetIniData_Standard("BASIC_INFO", "Resolution2", item.toUtf8().constData(), settingsFolderString());
    emit SwitchResolutionTriggerSignals(m_currentOutputSize);
    close();
}

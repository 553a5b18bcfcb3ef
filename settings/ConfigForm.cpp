/*
 * Lets the user choose between 60 Hz and 50 Hz power frequency and passes the choice to the
 * camera, the settings file and the record in memory. A click on a choice goes to the camera at
 * once. Save sends it again and stores it, while Cancel, or closing the page unanswered, sends the
 * recorded choice back. In the record, PowerFrequency is non-zero for 60 Hz and 0 for 50 Hz, and
 * Count is set to 1 when the page is saved, cancelled or closed.
 */
#include "settings/ConfigForm.h"

#include "dc_lib/CameraModels.h"
#include "platform/Log.h"
#include "settings/ICaptureCamera.h"
#include "settings/PanelGeometry.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "widgets/TBButton.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

namespace {

constexpr int kWidth = 381;
constexpr int kHeight = 262;
constexpr int kRadioKind = 19;
constexpr int kTextKind = 20;

// Two pictures mean "on": kOnStart is used only while the page is built, and kOnChosen from the
// first showChoice() call onwards.
const QString kOnChosen = QStringLiteral("BMP/RadioBtn/radio_btn_on_H.png");
const QString kOnStart = QStringLiteral("BMP/RadioBtn/radio_btn_on_N.png");
const QString kOff = QStringLiteral("BMP/RadioBtn/radio_btn_off_N.png");
const QString kTextButtonStyle = QStringLiteral(
    "QPushButton{font-family:Arial;font-size:12pt;color:white;background-color:rgb(19,50,51);"
    "border-radius:5px;}");

// The parent owns the label, so callers keep only a plain pointer.
QLabel *whiteLabel(QWidget *parent, const QString &text, const QRect &geometry, int points,
    Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    QFont font = label->font();
    font.setPointSize(points);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color:white;"));
    label->setAlignment(alignment);
    return label;
}

QFrame *sunkenLine(QWidget *parent, const QRect &geometry)
{
    auto *line = new QFrame(parent);
    line->setGeometry(geometry);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

ConfigForm::ConfigForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConfigForm"));
    PanelGeometry::dress(this, kWidth, kHeight, tr("Configure"));

    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setGeometry(10, 10, 361, 241);
    m_titleLabel = whiteLabel(m_groupBox, tr("Configure"), QRect(40, 8, 281, 31), 14, Qt::AlignCenter);
    m_titleLabel->setObjectName(QStringLiteral("Configform_label"));
    sunkenLine(m_groupBox, QRect(10, 40, 341, 16))->setObjectName(QStringLiteral("line"));
    m_chooseLabel = whiteLabel(m_groupBox, tr("Please choose Power Frequency"),
        QRect(20, 60, 321, 30), 11, Qt::AlignLeft | Qt::AlignVCenter);
    m_chooseLabel->setObjectName(QStringLiteral("ChooseLabel"));
    m_radio60Hz = new QRadioButton(m_groupBox);
    m_radio60Hz->setObjectName(QStringLiteral("RadioButton_60Hz"));
    m_radio60Hz->setGeometry(18, 102, 16, 16);
    m_radio60Hz->setChecked(true);
    m_radio60Hz->hide();
    m_label60Hz = whiteLabel(m_groupBox, tr("60Hz (North and South America, Japan,\nKorea, Taiwan)"),
        QRect(40, 100, 300, 41), 11, Qt::AlignLeft | Qt::AlignTop);
    m_label60Hz->setObjectName(QStringLiteral("Label60Hz"));
    m_radio50Hz = new QRadioButton(m_groupBox);
    m_radio50Hz->setObjectName(QStringLiteral("RadioButton_50Hz"));
    m_radio50Hz->setGeometry(18, 152, 16, 16);
    m_radio50Hz->hide();
    m_label50Hz = whiteLabel(m_groupBox, tr("50Hz (Other areas)"), QRect(40, 150, 300, 31), 11,
        Qt::AlignLeft | Qt::AlignTop);
    m_label50Hz->setObjectName(QStringLiteral("Label50Hz"));
    sunkenLine(m_groupBox, QRect(10, 180, 341, 16))->setObjectName(QStringLiteral("line_2"));
    m_cancelPush = new QPushButton(tr("Cancel"), m_groupBox);
    m_cancelPush->setObjectName(QStringLiteral("Cancel_Button"));
    m_cancelPush->setGeometry(90, 200, 85, 30);
    m_cancelPush->hide();
    m_savePush = new QPushButton(tr("Save"), m_groupBox);
    m_savePush->setObjectName(QStringLiteral("Save_Button"));
    m_savePush->setGeometry(180, 200, 85, 30);
    m_savePush->hide();
    m_statusLabel = whiteLabel(m_groupBox, QString(), QRect(20, 182, 321, 18), 9, Qt::AlignCenter);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_statusLabel->setWordWrap(true);

    // The picture buttons take the designer buttons' places.
    auto makeButton = [this](int kind, const QRect &geometry) {
        auto *button = new TBButton(m_groupBox, kind, 0);
        button->setParent(m_groupBox);
        button->setGeometry(geometry);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    // The 24 x 24 button at 14, 98 is centred on the hidden 16 x 16 radio button at 18, 102, with
    // 4 pixels to spare on each side.
    m_button60Hz = makeButton(kRadioKind, QRect(14, 98, 24, 24));
    m_button60Hz->setObjectName(QStringLiteral("Button60Hz"));
    m_button60Hz->setFlat(true);
    // State 1 marks the chosen button. SaveButtonClick() reads the 60 Hz button alone, so the two
    // states must stay opposite.
    m_button60Hz->setState(1);
    m_button60Hz->setPicture(kOnStart);
    m_button50Hz = makeButton(kRadioKind, QRect(14, 148, 24, 24));
    m_button50Hz->setObjectName(QStringLiteral("Button50Hz"));
    m_button50Hz->setFlat(true);
    m_button50Hz->setState(0);
    m_button50Hz->setPicture(kOff);
    m_saveButton = makeButton(kTextKind, QRect(180, 200, 85, 30));
    m_saveButton->setObjectName(QStringLiteral("SaveButton"));
    m_saveButton->setText(tr("Save"));
    m_saveButton->setStyleSheet(kTextButtonStyle);
    m_cancelButton = makeButton(kTextKind, QRect(90, 200, 85, 30));
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    m_cancelButton->setText(tr("Cancel"));
    m_cancelButton->setStyleSheet(kTextButtonStyle);

    connect(m_button60Hz, &QPushButton::clicked, this, &ConfigForm::RadioButton60HzClick);
    connect(m_button50Hz, &QPushButton::clicked, this, &ConfigForm::RadioButton50HzClick);
    connect(m_saveButton, &QPushButton::clicked, this, &ConfigForm::SaveButtonClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &ConfigForm::CancelButtonClick);
    hide();
}

ConfigForm::~ConfigForm() = default;

void ConfigForm::ConfigFormShow()
{
    emit SynDeviceModel(m_model);
    if (g_RegIniInfo.Language == PanelGeometry::kArabicLanguage) {
        for (QLabel *label : { m_chooseLabel, m_label60Hz, m_label50Hz }) {
            // AlignAbsolute keeps the text on the right-hand side; without it Qt swaps left and
            // right in a right-to-left layout.
            label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
            label->setFont(QFont(QStringLiteral("Arial"), 12, 0));
        }
    }
    show();
    raise();
}

// Hiding raises no close event, so closeEvent() does not run: the camera is not sent the recorded
// choice and Count is not written.
void ConfigForm::CloseConfigForm()
{
    // Hidden, not answered: the question stays open.
    hide();
}

// Changes only the two buttons. Callers send the choice to the camera or store it themselves.
void ConfigForm::showChoice(bool sixty)
{
    m_button60Hz->setPicture(sixty ? kOnChosen : kOff);
    m_button60Hz->setState(sixty ? 1 : 0);
    m_button50Hz->setPicture(sixty ? kOff : kOnChosen);
    m_button50Hz->setState(sixty ? 0 : 1);
}

// Returns false only when a camera call gave a non-zero result. With no camera lent, or a model
// that has no case here, the result stays 0 and the choice counts as accepted, so Save can still
// store it.
bool ConfigForm::writeToCamera(bool sixty)
{
    int32_t result = 0;
    // Both the model and the flag must agree; a flag still set while another model is active has
    // no effect.
    const bool kv110 = m_model == DWORD(CameraModel::Kv110) && m_kv110;
    switch (int(m_model)) {
    case CameraModel::GraphCamera3:
    case CameraModel::Kv110:
        // For 60 Hz, a Kv110 with the flag set is sent 13 and 2. A Kv110 without it, or a
        // GraphCamera3, is sent 0x900 and 4.
        if (m_camera)
            result = kv110 ? m_camera->WriteToASIC_KV110_TR100(13, sixty ? 2 : 1)
                           : m_camera->WriteToASIC(0x900, sixty ? 4 : 12);
        break;
    case CameraModel::GraphCamera6:
        if (m_camera)
            result = m_camera->WriteToASIC_TR100(13, sixty ? 2 : 1);
        break;
    // The result stays 0 on this path, so callers see success as soon as the signal has been
    // emitted.
    case CameraModel::Wireless9:
        // The controller's request does not report the camera's answer.
        emit WriteASIC_RV300Signals(0xD0000, sixty ? 0x2000D : 0x1000D, 2);
        break;
    default:
        break;
    }
    if (result != 0)
        qCWarning(kxApp, "ConfigForm: the camera refused the power frequency (0x%08x)",
            unsigned(result));
    return result == 0;
}

// The answer is not checked on a click: a refusal is only logged and the button stays chosen. Save
// sends the value again and acts on the result.
void ConfigForm::RadioButton60HzClick()
{
    showChoice(true);
    writeToCamera(true);
}

void ConfigForm::RadioButton50HzClick()
{
    showChoice(false);
    writeToCamera(false);
}

QString ConfigForm::status() const
{
    return m_statusLabel->text();
}

// A key other than "Count" changes PowerFrequency in the record, so a new key needs a branch of
// its own.
bool ConfigForm::saveKey(const char *key, int value)
{
    // The record follows the answer for this run even when the file cannot take it.
    if (std::strcmp(key, "Count") == 0)
        g_RegIniInfo.Count = value;
    else
        g_RegIniInfo.PowerFrequency = value;
    // Only a return value of 1 counts as written. Otherwise the reason goes to the status label,
    // where a later failure replaces it.
    if (SetIniData_Standard("BASIC_INFO", key, QByteArray::number(value).constData(),
            settingsFolderString())
        == 1)
        return true;
    m_statusLabel->setText(lastSettingsWriteFailure());
    return false;
}

// Needed because clicks reach the camera before anything is saved: putting the buttons back alone
// would leave the camera on the abandoned choice.
void ConfigForm::restoreSaved()
{
    const bool sixty = g_RegIniInfo.PowerFrequency != 0;
    showChoice(sixty);
    writeToCamera(sixty);
}

void ConfigForm::SaveButtonClick()
{
    // Removes the message of an earlier failed attempt, so that text shown afterwards belongs to
    // this one.
    m_statusLabel->clear();
    const bool sixty = m_button60Hz->state() == 1;
    // The choice is kept only when the camera took it, so that camera and settings agree.
    bool saved = true;
    // The variable saved follows the settings file, not the camera. After a refusal the buttons
    // return to the recorded choice, PowerFrequency is not written, and the page can still close.
    if (writeToCamera(sixty))
        saved = saveKey("PowerFrequency", sixty ? 1 : 0);
    else
        showChoice(g_RegIniInfo.PowerFrequency != 0);
    // saveKey() stands first so that Count is written even when storing the frequency failed; the
    // other way round, && would skip the call.
    saved = saveKey("Count", 1) && saved;
    if (!saved)
        return; // the page stays open and says why
    // Cleared before close(), because closeEvent() would otherwise send the recorded choice to the
    // camera once more.
    m_unanswered = false;
    close();
}

void ConfigForm::CancelButtonClick()
{
    m_statusLabel->clear();
    // Comes before the settings write, so the camera is back on the recorded choice even if the
    // file refuses and the page stays open.
    restoreSaved();
    if (!saveKey("Count", 1))
        return;
    m_unanswered = false;
    close();
}

void ConfigForm::closeEvent(QCloseEvent *event)
{
    // Closing the window without an answer works like Cancel.
    if (m_unanswered)
        restoreSaved();
    // After Save or Cancel the record already holds 1, so the file is not written a second time.
    if (g_RegIniInfo.Count != 1)
        saveKey("Count", 1);
    // A close is final even when the file refused: the record keeps the answer for this run.
    QWidget::closeEvent(event);
}

// Only stores the flag; nothing is sent until the next writeToCamera() call reads it.
void ConfigForm::UpdateDeviceInformation(bool kv110)
{
    m_kv110 = kv110;
}

void ConfigForm::UpdateFormSize(int width, int height)
{
    setGeometry(PanelGeometry::centred(width, height, kWidth, kHeight));
}

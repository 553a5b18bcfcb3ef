#include "settings/SettingForm.h"

#include "widgets/PanelLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

SettingForm::SettingForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SettingForm"));
    resize(340, 380);
    // A panel over the live picture: it paints its own background.
    PanelLook::paintOwnBackground(this);

    m_titleLabel = new QLabel(tr("Camera Settings"), this);
    m_resolutionCombo = new QComboBox(this);
    m_resolutionCombo->setObjectName(QStringLiteral("resolutionCombo"));
    m_photoCombo = new QComboBox(this);
    m_photoCombo->addItems({ tr("Text"), tr("Photo") });
    m_rotateCombo = new QComboBox(this);
    m_rotateCombo->addItems({ tr("0"), tr("180") });
    m_powerFrequencyCombo = new QComboBox(this);
    m_powerFrequencyCombo->addItems({ tr("50Hz"), tr("60Hz") });
    m_exposureCombo = new QComboBox(this);
    m_exposureCombo->addItems({ tr("Manual"), tr("Auto") });
    m_whiteBalanceCombo = new QComboBox(this);
    m_whiteBalanceCombo->addItems({ tr("Manual"), tr("Auto") });
    m_afCheckBox = new QCheckBox(tr("Anytime AF"), this);
    m_focusSlider = new QSlider(Qt::Horizontal, this);
    m_focusSlider->setObjectName(QStringLiteral("focusSlider"));
    m_afButton = new QPushButton(tr("AF"), this);
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));

    auto *layout = new QFormLayout(this);
    layout->addRow(m_titleLabel);
    layout->addRow(tr("Resolution"), m_resolutionCombo);
    layout->addRow(tr("Photo/Text"), m_photoCombo);
    layout->addRow(tr("Rotate"), m_rotateCombo);
    layout->addRow(tr("Power Frequency"), m_powerFrequencyCombo);
    layout->addRow(tr("Exposure"), m_exposureCombo);
    layout->addRow(tr("White Balance"), m_whiteBalanceCombo);
    layout->addRow(m_afCheckBox);
    layout->addRow(tr("Focus"), m_focusSlider);
    layout->addRow(m_afButton, m_closeButton);

    connect(m_resolutionCombo, QOverload<int>::of(&QComboBox::activated), this,
        &SettingForm::ResolutionComboBoxOnChange);
    connect(m_photoCombo, QOverload<int>::of(&QComboBox::activated), this,
        [this](int index) { m_values.photo = index; });
    connect(m_rotateCombo, QOverload<int>::of(&QComboBox::activated), this,
        [this](int index) { m_values.rotate = index; });
    connect(m_powerFrequencyCombo, QOverload<int>::of(&QComboBox::activated), this,
        [this](int index) { m_values.powerFrequency = index; });
    connect(m_exposureCombo, QOverload<int>::of(&QComboBox::activated), this,
        [this](int index) { m_values.autoExposure = index; });
    connect(m_whiteBalanceCombo, QOverload<int>::of(&QComboBox::activated), this,
        [this](int index) { m_values.autoWhiteBalance = index; });
    connect(m_afCheckBox, &QCheckBox::toggled, this,
        [this](bool on) { m_values.anytimeAF = on ? 1 : 0; });
    connect(m_focusSlider, &QSlider::sliderReleased, this,
        [this] { m_values.focus = m_focusSlider->value(); });
    connect(m_closeButton, &QPushButton::clicked, this, &SettingForm::CloseSettingForm);
    hide();
}

SettingForm::~SettingForm() = default;

void SettingForm::showIndex(QComboBox *combo, int value)
{
    const QSignalBlocker blocker(combo);
    if (value >= 0 && value < combo->count())
        combo->setCurrentIndex(value);
}

void SettingForm::showValues()
{
    showIndex(m_photoCombo, m_values.photo);
    showIndex(m_rotateCombo, m_values.rotate);
    showIndex(m_powerFrequencyCombo, m_values.powerFrequency);
    showIndex(m_exposureCombo, m_values.autoExposure);
    showIndex(m_whiteBalanceCombo, m_values.autoWhiteBalance);
    showIndex(m_resolutionCombo, m_values.resolution);
    {
        const QSignalBlocker blocker(m_afCheckBox);
        m_afCheckBox->setChecked(m_values.anytimeAF != 0);
    }
    const QSignalBlocker blocker(m_focusSlider);
    m_focusSlider->setRange(m_values.focusMin, std::max(m_values.focusMin, m_values.focusMax));
    m_focusSlider->setValue(m_values.focus);
}

void SettingForm::SetRecordFormStatus(bool shown)
{
    m_recordFormShown = shown;
}

void SettingForm::SettingFormShow()
{
    showValues();
    m_placement.centreInWindow(this);
    show();
    raise();
}

void SettingForm::CloseSettingForm()
{
    // The close is announced to the controller, which may answer with a close request.
    if (m_closing)
        return;
    m_closing = true;
    hide();
    emit SettingFormCloseSignals();
    m_closing = false;
}

void SettingForm::UpdateDeviceInformation(bool connected)
{
    m_deviceConnected = connected;
    if (!connected && isVisible())
        CloseSettingForm();
}

void SettingForm::InitializeForm()
{
    showValues();
}

void SettingForm::SetPhototextValue(int value)
{
    m_values.photo = value;
    showIndex(m_photoCombo, value);
}

void SettingForm::SetPowerFrequencyValue(int value)
{
    m_values.powerFrequency = value;
    showIndex(m_powerFrequencyCombo, value);
}

void SettingForm::SetRotateValue(int value)
{
    m_values.rotate = value;
    showIndex(m_rotateCombo, value);
}

void SettingForm::SetAutoexposureValue(int value)
{
    m_values.autoExposure = value;
    showIndex(m_exposureCombo, value);
}

void SettingForm::SetAutoWhiteBalanceValue(int value)
{
    m_values.autoWhiteBalance = value;
    showIndex(m_whiteBalanceCombo, value);
}

void SettingForm::SetAnytimeAFValue(int value)
{
    m_values.anytimeAF = value;
    const QSignalBlocker blocker(m_afCheckBox);
    m_afCheckBox->setChecked(value != 0);
}

void SettingForm::PhotoComboBoxOnChangeServer(int value)
{
    SetPhototextValue(value);
}

void SettingForm::RotateComboBoxOnChangeServer(int value)
{
    SetRotateValue(value);
}

void SettingForm::PowerFrequencyComboBoxOnChangeServer(int value)
{
    SetPowerFrequencyValue(value);
}

void SettingForm::AFCheckBoxOnChangeServer(int value)
{
    SetAnytimeAFValue(value);
}

void SettingForm::ExposureComboBoxOnChangeServer(int value)
{
    SetAutoexposureValue(value);
}

void SettingForm::WhiteBalanceComboBoxOnChangeServer(int value)
{
    SetAutoWhiteBalanceValue(value);
}

void SettingForm::AFButtonClicked()
{
    // A one-shot focus on the camera's side: nothing of the panel's values changes.
}

void SettingForm::InitialFocusSliderValue(int min, int max, int value)
{
    m_values.focusMin = min;
    m_values.focusMax = std::max(min, max);
    m_values.focus = std::clamp(value, m_values.focusMin, m_values.focusMax);
    const QSignalBlocker blocker(m_focusSlider);
    m_focusSlider->setRange(m_values.focusMin, m_values.focusMax);
    m_focusSlider->setValue(m_values.focus);
}

void SettingForm::FocusSliderOnChangeServer(int value)
{
    m_values.focus = value;
    const QSignalBlocker blocker(m_focusSlider);
    m_focusSlider->setValue(value);
}

void SettingForm::InitializeFormRV300_Extension(int photo, int rotate, int powerFrequency)
{
    SetPhototextValue(photo);
    SetRotateValue(rotate);
    SetPowerFrequencyValue(powerFrequency);
}

void SettingForm::SetSettingEnable(bool enabled)
{
    m_settingsEnabled = enabled;
    for (QWidget *control : std::initializer_list<QWidget *> { m_resolutionCombo, m_photoCombo,
             m_rotateCombo, m_powerFrequencyCombo, m_exposureCombo, m_whiteBalanceCombo,
             m_afCheckBox, m_focusSlider, m_afButton })
        control->setEnabled(enabled);
}

void SettingForm::InitializeFormRV300_RESOLUTION(int resolution)
{
    m_values.resolution = resolution;
    showIndex(m_resolutionCombo, resolution);
}

void SettingForm::InitializeFormRV300_POWERFREQUENCY(int powerFrequency)
{
    SetPowerFrequencyValue(powerFrequency);
}

void SettingForm::ResolutionComboBoxOnChange(int index)
{
    // A resolution change restarts the stream: not while a recording or time lapse runs.
    bool busy = m_timeLapseActive;
    if (!busy)
        emit QueryBusyStateSignals(busy);
    if (busy) {
        showIndex(m_resolutionCombo, m_values.resolution);
        return;
    }
    m_values.resolution = index;
    showIndex(m_resolutionCombo, index);
    emit StopGrabBeforeSwitchResolutionSignals(true);
    emit SwitchResolutionTriggerSignals(index);
}

void SettingForm::UpdateFormSize(int width, int height)
{
    m_placement.updateSize(width, height);
    m_placement.centreInWindow(this);
}

void SettingForm::UpdateTimeLapseStatus(bool active)
{
    m_timeLapseActive = active;
    m_resolutionCombo->setEnabled(m_settingsEnabled && !active);
}

#include "settings/ConfigForm.h"

#include "platform/Log.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "widgets/PanelLook.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConfigForm::ConfigForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConfigForm"));
    resize(300, 170);
    // A panel over the live picture: it paints its own background.
    PanelLook::paintOwnBackground(this);

    m_titleLabel = new QLabel(tr("Power Frequency"), this);
    m_powerFrequencyCombo = new QComboBox(this);
    m_powerFrequencyCombo->setObjectName(QStringLiteral("powerFrequencyCombo"));
    m_powerFrequencyCombo->addItem(tr("50Hz"), 1);
    m_powerFrequencyCombo->addItem(tr("60Hz"), 2);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setWordWrap(true);
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_powerFrequencyCombo);
    layout->addWidget(m_statusLabel);
    layout->addLayout(buttons);

    connect(m_okButton, &QPushButton::clicked, this, &ConfigForm::okButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &ConfigForm::CloseConfigForm);
    hide();
}

ConfigForm::~ConfigForm() = default;

int ConfigForm::powerFrequency() const
{
    return m_powerFrequencyCombo->currentData().toInt();
}

bool ConfigForm::applyPowerFrequency(int value)
{
    const int index = m_powerFrequencyCombo->findData(value);
    if (index < 0) {
        qCWarning(kxApp, "ConfigForm: power frequency %d is not offered", value);
        return false;
    }
    m_powerFrequencyCombo->setCurrentIndex(index);

    const char *folder = settingsFolderString();
    const QByteArray text = QByteArray::number(value, 16);
    const bool written
        = SetIniData_Standard("BASIC_INFO", "PowerFrequency", text.constData(), folder) == 1
        && SetIniData_Standard("BASIC_INFO", "Count", "1", folder) == 1;
    // The record follows the choice for this run even when the file could not take it.
    g_RegIniInfo.PowerFrequency = value;
    g_RegIniInfo.Count = 1;
    m_statusLabel->setText(written ? QString() : lastSettingsWriteFailure());
    return written;
}

void ConfigForm::okButtonClicked()
{
    if (applyPowerFrequency(powerFrequency()))
        CloseConfigForm();
}

void ConfigForm::UpdateDeviceInformation(bool connected)
{
    m_deviceConnected = connected;
}

void ConfigForm::CloseConfigForm()
{
    hide();
}

void ConfigForm::ConfigFormShow()
{
    const int index = m_powerFrequencyCombo->findData(int(g_RegIniInfo.PowerFrequency));
    if (index >= 0)
        m_powerFrequencyCombo->setCurrentIndex(index);
    m_statusLabel->clear();
    m_placement.centreInWindow(this);
    show();
    raise();
}

void ConfigForm::UpdateFormSize(int width, int height)
{
    m_placement.updateSize(width, height);
    m_placement.centreInWindow(this);
}

#include "settings/NV900EthernetSettingForm.h"

#include "netcam/EthernetCommandRow.h"
#include "netcam/NV900_EthernetCommend.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

NV900EthernetSettingForm::NV900EthernetSettingForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NV900EthernetSettingForm"));
    resize(320, 220);
    auto *brightnessLabel = new QLabel(tr("Brightness"), this);
    m_brightnessSlider = new QSlider(Qt::Horizontal, this);
    m_brightnessSlider->setObjectName(QStringLiteral("brightnessSlider"));
    m_autoTuneButton = new QPushButton(tr("Auto Tune"), this);
    m_autoTuneButton->setObjectName(QStringLiteral("autoTuneButton"));
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    auto *title = new QLabel(tr("Camera Settings"), this);
    auto *closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    auto *layout = new QVBoxLayout(this);
    for (QWidget *widget : std::initializer_list<QWidget *> { title, brightnessLabel,
             m_brightnessSlider, m_autoTuneButton, m_statusLabel, closeButton })
        layout->addWidget(widget);

    connect(m_brightnessSlider, &QSlider::sliderReleased, this,
        &NV900EthernetSettingForm::brightnessReleased);
    connect(m_autoTuneButton, &QPushButton::clicked, this, [this] { setAutoTuneTrigger(); });
    connect(
        closeButton, &QPushButton::clicked, this, &NV900EthernetSettingForm::nv900SettingFormClose);
    hide();
}

NV900EthernetSettingForm::~NV900EthernetSettingForm() = default;

void NV900EthernetSettingForm::setEthernetCommend(char *login)
{
    if (!login) {
        m_channel.reset();
        return;
    }
    const auto *record = reinterpret_cast<const NV900DeviceInfo_t *>(login);
    m_channel = std::make_unique<NV900_EthernetCommend>(
        nullptr, record->address, record->userName, record->password);
    m_channel->setTimeoutMs(m_timeoutMs);
}

int NV900EthernetSettingForm::setAutoTuneTrigger()
{
    if (!m_channel)
        return kNoChannel;
    return m_channel->sendCommandWithValue(ethernetCommandRow(kAutoTuneRow));
}

int NV900EthernetSettingForm::getLamp(int *value)
{
    if (!m_channel)
        return kNoChannel;
    QVariantMap reply;
    const int result = m_channel->sendCommand(ethernetCommandRow(kLampQueryRow), &reply);
    if (result == 0 && value)
        *value = reply.value(QStringLiteral("value")).toInt();
    return result;
}

int NV900EthernetSettingForm::setLamp(int row)
{
    if (!m_channel)
        return kNoChannel;
    const EthernetCommandRow *command = ethernetCommandRow(row);
    if (!command || !command->id || std::strcmp(command->id, "Lamp") != 0)
        return kNotALampRow;
    return m_channel->sendCommandWithValue(command);
}

int NV900EthernetSettingForm::getRangeValue(char *values, int row)
{
    if (!m_channel)
        return kNoChannel;
    QVariantMap reply;
    const int result = m_channel->sendCommand(ethernetCommandRow(row), &reply);
    if (result == 0 && values) {
        const int range[3] = { reply.value(QStringLiteral("current")).toInt(),
            reply.value(QStringLiteral("min")).toInt(),
            reply.value(QStringLiteral("max")).toInt() };
        std::memcpy(values, range, sizeof(range));
    }
    return result;
}

int NV900EthernetSettingForm::setRangeValue(int value, int row)
{
    if (!m_channel)
        return kNoChannel;
    const EthernetCommandRow *command = ethernetCommandRow(row);
    if (!command)
        return NV900_EthernetCommend::NetworkError;
    const QByteArray text = QByteArray::number(value);
    const EthernetCommandRow withValue { command->number, command->id, command->path,
        text.constData() };
    return m_channel->sendCommandWithValue(&withValue);
}

void NV900EthernetSettingForm::readBrightness()
{
    int range[3] = { 0, 0, 0 };
    const int result = getRangeValue(reinterpret_cast<char *>(range), kBrightnessReadRow);
    m_brightnessSlider->setEnabled(result == 0);
    if (result != 0) {
        m_statusLabel->setText(tr("The camera does not answer."));
        return;
    }
    m_statusLabel->clear();
    const QSignalBlocker blocker(m_brightnessSlider);
    m_brightnessSlider->setRange(range[1], std::max(range[1], range[2]));
    m_brightnessSlider->setValue(range[0]);
}

void NV900EthernetSettingForm::nv900SettingFormShow(char *login, int model)
{
    m_model = model;
    if (login && !m_channel)
        setEthernetCommend(login);
    readBrightness();
    m_placement.centreInWindow(this);
    show();
    raise();
}

void NV900EthernetSettingForm::nv900SettingFormClose()
{
    // The main window answers the announcement with a close request: announce once.
    if (m_closing)
        return;
    m_closing = true;
    hide();
    emit closeNV900SettingForm();
    m_closing = false;
}

void NV900EthernetSettingForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_placement.update(x, y, width, height);
    m_placement.centreInWindow(this);
}

void NV900EthernetSettingForm::brightnessReleased()
{
    if (setRangeValue(m_brightnessSlider->value(), kBrightnessWriteRow) != 0)
        m_statusLabel->setText(tr("The camera does not answer."));
}

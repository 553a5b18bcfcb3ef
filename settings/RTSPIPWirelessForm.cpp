#include "settings/RTSPIPWirelessForm.h"

#include "platform/Log.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RTSPIPWirelessForm::RTSPIPWirelessForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RTSPIPWirelessForm"));
    resize(320, 360);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Wireless Camera"), this));
    for (int index = 0; index < kEntryCount; ++index) {
        auto *entry = new QPushButton(this);
        entry->setObjectName(QStringLiteral("entry%1").arg(index + 1));
        const int position = index + 1;
        connect(entry, &QPushButton::clicked, this, [this, position] { entryClicked(position); });
        layout->addWidget(entry);
        m_entries[size_t(index)] = entry;
    }
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    layout->addWidget(m_statusLabel);
    m_buttons = RefreshCloseButtons(this);
    layout->addLayout(m_buttons.row());

    connect(
        m_buttons.refresh(), &QPushButton::clicked, this, [this] { emit RefreshWindowList(0); });
    connect(
        m_buttons.close(), &QPushButton::clicked, this, &RTSPIPWirelessForm::CloseWirelessIPForm);
    InitialWirelessIPForm();
    hide();
}

RTSPIPWirelessForm::~RTSPIPWirelessForm() = default;

QPushButton *RTSPIPWirelessForm::entryButton(int position) const
{
    if (position < 1 || position > kEntryCount)
        return nullptr;
    return m_entries[size_t(position - 1)];
}

QString RTSPIPWirelessForm::entryText(int position) const
{
    const QPushButton *entry = entryButton(position);
    return entry ? entry->text() : QString();
}

bool RTSPIPWirelessForm::entryEnabled(int position) const
{
    const QPushButton *entry = entryButton(position);
    return entry && entry->isEnabled();
}

QString RTSPIPWirelessForm::statusText() const
{
    return m_statusLabel->text();
}

bool RTSPIPWirelessForm::statusEnabled() const
{
    return m_statusLabel->isEnabled();
}

void RTSPIPWirelessForm::InitialWirelessIPForm()
{
    for (int index = 0; index < kEntryCount; ++index) {
        m_entries[size_t(index)]->setText(QString());
        // The first entry stays usable; the six further ones open as cameras are found.
        m_entries[size_t(index)]->setEnabled(index == 0);
        m_records[size_t(index)] = RV300DeviceInfo();
        m_filled[size_t(index)] = false;
    }
    m_statusLabel->clear();
    m_statusLabel->setEnabled(false);
    m_foundCount = 0;
    m_chosenPosition = 0;
}

void RTSPIPWirelessForm::AddNewWirelessIPAddress(char *name, int position, RV300DeviceInfo info)
{
    QPushButton *entry = entryButton(position);
    if (!entry) {
        qCWarning(kxApp, "RTSPIPWirelessForm: camera position %d is outside the list", position);
        return;
    }
    const size_t index = size_t(position - 1);
    // The texts come from the network: show them as plain texts, within their fields.
    const QString text = name && *name
        ? QString::fromUtf8(name)
        : QString::fromLatin1(info.ip, int(qstrnlen(info.ip, sizeof info.ip)));
    entry->setText(text);
    entry->setEnabled(true);
    m_records[index] = info;
    if (!m_filled[index]) {
        m_filled[index] = true;
        ++m_foundCount;
    }
    m_statusLabel->setEnabled(true);
}

void RTSPIPWirelessForm::CloseWirelessIPForm()
{
    if (sender() == m_buttons.close())
        emit signal_CloseRTSPIPWirelessForm(false);
    hide();
}

void RTSPIPWirelessForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_placement.update(x, y, width, height);
    m_placement.centreInWindow(this);
}

void RTSPIPWirelessForm::entryClicked(int position)
{
    const size_t index = size_t(position - 1);
    if (!m_filled[index])
        return;
    m_chosenPosition = position;
    emit SettingRV300Account(position, m_records[index]);
}

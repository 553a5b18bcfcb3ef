#include "settings/optionform_4k.h"

#include "app/RegIniInfo.h"
#include "platform/AppPaths.h"

#include <QGridLayout>
#include <QHostAddress>
#include <QIcon>
#include <QLabel>
#include <QNetworkInterface>
#include <QPushButton>

namespace {

const QString kSwitchOn = QStringLiteral("BMP/SliderOnOff/on_N.png");
const QString kSwitchOff = QStringLiteral("BMP/SliderOnOff/off_N.png");
const QString kSwitchDisabled = QStringLiteral("BMP/SliderOnOff/off_D.png");

} // namespace

optionform_4k::optionform_4k(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("optionform_4k"));
    resize(560, 300);

    m_titleLabel = new QLabel(this);
    m_storageLabel = new QLabel(this);
    m_storagePathLabel = new QLabel(this);
    m_storagePathLabel->setObjectName(QStringLiteral("storagePathLabel"));
    m_directoryButton = new QPushButton(this);
    m_directoryButton->setObjectName(QStringLiteral("directoryButton"));
    m_rtspServerLabel = new QLabel(this);
    m_rtspServerButton = new QPushButton(this);
    m_rtspServerButton->setObjectName(QStringLiteral("rtspServerButton"));
    m_rtspServerButton->setFlat(true);
    m_rtspServerButton->setIconSize(QSize(60, 24));
    m_addressLabel = new QLabel(this);
    m_addressValue = new QLabel(QStringLiteral("0.0.0.0"), this);
    m_addressValue->setObjectName(QStringLiteral("addressValue"));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_titleLabel, 0, 0, 1, 3);
    layout->addWidget(m_storageLabel, 1, 0);
    layout->addWidget(m_storagePathLabel, 1, 1);
    layout->addWidget(m_directoryButton, 1, 2);
    layout->addWidget(m_rtspServerLabel, 2, 0);
    layout->addWidget(m_rtspServerButton, 2, 1, Qt::AlignLeft);
    layout->addWidget(m_addressLabel, 3, 0);
    layout->addWidget(m_addressValue, 3, 1);
    layout->addWidget(m_closeButton, 4, 2);

    connect(m_directoryButton, &QPushButton::clicked, this, &optionform_4k::DirectoryButtonClicked);
    connect(
        m_rtspServerButton, &QPushButton::clicked, this, &optionform_4k::rtspServerSwitchClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &optionform_4k::closeButtonClicked);

    m_storagePath = QString(g_RegIniInfo.CapturePath);
    refreshTexts();
    setRtspServerPicture(kSwitchOff);
    hide();
}

optionform_4k::~optionform_4k() = default;

QString optionform_4k::localAddressText() const
{
    return m_addressValue->text();
}

bool optionform_4k::rtspServerSwitchEnabled() const
{
    return m_rtspServerButton->isEnabled();
}

void optionform_4k::refreshTexts()
{
    m_titleLabel->setText(tr("Options"));
    m_storageLabel->setText(tr("Storage Path"));
    m_storagePathLabel->setText(m_storagePath);
    m_directoryButton->setText(tr("Browse"));
    m_rtspServerLabel->setText(tr("Image Sharing"));
    m_addressLabel->setText(tr("IP Address"));
    m_closeButton->setText(tr("Close"));
}

void optionform_4k::setRtspServerPicture(const QString &name)
{
    m_rtspServerPicture = name;
    // A missing picture leaves the switch without icon; the button still works.
    m_rtspServerButton->setIcon(QIcon(kx::platform::AppPaths::besideProgram(name)));
}

void optionform_4k::UpdateStoragePath(QString path)
{
    m_storagePath = path;
    m_storagePathLabel->setText(path);
}

void optionform_4k::UpdateFormSize(int width, int height)
{
    if (isWindow())
        return; // the top-level instance keeps its own place
    m_placement.updateSize(width, height);
    m_placement.centreInWindow(this);
}

void optionform_4k::OptionsFormShow(bool, bool refresh)
{
    if (refresh) {
        refreshTexts();
        const QString stored = QString(g_RegIniInfo.CapturePath);
        if (!stored.isEmpty() && m_storagePath.isEmpty())
            UpdateStoragePath(stored);
        GetTheLocalIPAddress();
    }
    m_placement.centreInWindow(this);
    show();
    raise();
}

void optionform_4k::ChangeRTSPServerButtonState(bool enabled)
{
    m_rtspServerButton->setEnabled(enabled);
    if (enabled) {
        m_rtspServerOn = g_RegIniInfo.ShareImage != 0;
        setRtspServerPicture(m_rtspServerOn ? kSwitchOn : kSwitchOff);
    } else {
        setRtspServerPicture(kSwitchDisabled);
    }
}

QString optionform_4k::firstUsableAddress()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &adapter : interfaces) {
        const auto flags = adapter.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : adapter.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                return address.toString();
        }
    }
    return QStringLiteral("0.0.0.0");
}

void optionform_4k::GetTheLocalIPAddress()
{
    m_addressValue->setText(firstUsableAddress());
}

void optionform_4k::SwitchUVCDeviceToCamera()
{
    m_uvcDeviceIsCamera = true;
}

void optionform_4k::SwitchUVCDeviceToMSDC()
{
    m_uvcDeviceIsCamera = false;
}

void optionform_4k::closeButtonClicked()
{
    if (m_closing)
        return;
    m_closing = true;
    hide();
    emit OptionsFormClose();
    m_closing = false;
}

void optionform_4k::rtspServerSwitchClicked()
{
    if (!m_rtspServerButton->isEnabled())
        return;
    m_rtspServerOn = !m_rtspServerOn;
    setRtspServerPicture(m_rtspServerOn ? kSwitchOn : kSwitchOff);
    if (m_rtspServerOn)
        emit StartRTSPServerPreivew();
    else
        emit StopRTSPServerPreivew();
}

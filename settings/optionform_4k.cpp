#include "settings/optionform_4k.h"

#include "platform/AppPaths.h"
#include "store/RegIniInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHostAddress>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QScrollArea>

namespace {

const QString kSwitchOn = QStringLiteral("BMP/SliderOnOff/on_N.png");
const QString kSwitchOff = QStringLiteral("BMP/SliderOnOff/off_N.png");
const QString kSwitchDisabled = QStringLiteral("BMP/SliderOnOff/off_D.png");
const QString kChecked = QStringLiteral("BMP/CheckboxSettingsBtn/checkbox_settings_N.png");
const QString kUnchecked = QStringLiteral("BMP/CheckboxSettingsBtn/uncheckbox_settings_N.png");

constexpr int kTopBarHeight = 55;

// The section boxes: a thin white rule along their top edge, transparent below.
const char kSectionStyle[]
    = "color: white;\nborder-style:inset;\nbackground-color: qlineargradient(spread:pad, x1:0.5, "
      "y1:0, x2:0.5, y2:0.01,stop:0.999 rgba(255, 255, 255, 255), stop:1 rgba(12, 223, 208, 0));";
const char kShareSectionStyle[]
    = "color: white;\nborder-style:inset;\nbackground-color: qlineargradient(spread:pad, x1:0.5, "
      "y1:0, x2:0.5, y2:0.008,stop:0.999 rgba(255, 255, 255, 255), stop:1 rgba(12, 223, 208, 0));";
// Values shown on a line: a teal underline.
const char kValueStyle[]
    = "color: white; \nbackground-color: qlineargradient(spread:pad, x1:0.5, y1:1, x2:0.5, "
      "y2:0.94, stop:0.999 rgba(12, 223, 208, 255), stop:1 rgba(12, 223, 208, 0));";
const char kSeparatorStyle[]
    = "color: white; \nbackground-color: qlineargradient(spread:pad, x1:0.5, y1:1, x2:0.5, "
      "y2:0.94, stop:0.999 rgba(255, 255, 255, 255), stop:1 rgba(12, 223, 208, 0));";
const char kCaptionStyle[] = "color: white;";
const char kControlStyle[]
    = "color: white;\nborder-radius: 5px;\nbackground-color: rgb(19, 50, 51);";
const char kShareListStyle[]
    = "color: white;\nborder-radius: 5px;\nbackground-color: qlineargradient(spread:pad, x1:0.478, "
      "y1:1, x2:0.5, y2:0, stop:0 rgba(0, 100, 100, 255), stop:0.505932 rgba(39, 199, 187, 255));";
const char kPortStyle[]
    = "color: white;\nborder-radius: 5px;\nbackground-color: rgba(39, 199, 187, 255);";
const char kTextButtonStyle[]
    = "QPushButton:flat { border: none;} QPushButton{color: white; text-align: left; "
      "border-radius: 5px; background-color: rgb(19, 50, 51);}";
const char kGreyedControlStyle[]
    = "color: gray; border-radius: 5px; background-color: rgb(19, 50, 51);";
const char kGreyedValueStyle[]
    = "color: gray; background-color: qlineargradient(spread:pad, x1:0.5, y1:1, x2:0.5, y2:0.94, "
      "stop:0.999 rgba(12, 223, 208, 255), stop:1 rgba(12, 223, 208, 0));";
const char kScrollAreaStyle[] = "background-color: black; border-style:inset;";

// The language list, by the index the setting "Language" keeps.
const char *const kLanguageNames[]
    = { "English", "繁體中文", "简体中文", "Deutsch", "Français", "Español", "Русский",
          "Nederlands", "Suomi", "Polski", "Italiano", "Português", "Svenska", "ČESKY", "Dansk",
          "العربية", "日本の", "한국어", "ελληνικά", "Latvijas", "Português do Brasil" };

QFont captionFont()
{
    return QFont(QStringLiteral("Arial"), 12, QFont::Normal);
}

template <typename Widget>
Widget *make(QWidget *parent, const char *name, const QRect &geometry, const char *style)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    widget->setFont(captionFont());
    widget->setStyleSheet(QString::fromUtf8(style));
    return widget;
}

QPushButton *textButton(QWidget *parent, const QRect &geometry)
{
    auto *button = new QPushButton(parent);
    button->setGeometry(geometry);
    button->setFont(captionFont());
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QString::fromLatin1(kTextButtonStyle));
    return button;
}

} // namespace

optionform_4k::optionform_4k(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    setWindowIcon(QIcon(kx::platform::AppPaths::besideProgram(QStringLiteral("BMP/Kestrix3.ico"))));

    m_storagePath = QString(g_RegIniInfo.CapturePath);
    PlaybackFile->setText(m_storagePath);
    PlaybackFile->setWordWrap(true);

    // A page of its own: nothing of the live picture below may show through.
    QPalette black = palette();
    for (const QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        black.setColor(group, QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    addOwnButtons();
    // The image-sharing values are shown, not edited here.
    for (QWidget *value :
        { static_cast<QWidget *>(PortLineEdit), static_cast<QWidget *>(ImageQualityComboBox),
            static_cast<QWidget *>(UMCastComboBox) }) {
        value->setEnabled(false);
        value->setStyleSheet(QString::fromLatin1(kGreyedControlStyle));
    }
    IPAddressShow_label->setStyleSheet(QString::fromLatin1(kGreyedValueStyle));

    refreshTexts();
    setRtspServerPicture(kSwitchOff);
    hide();
}

optionform_4k::~optionform_4k() = default;

void optionform_4k::setupUi()
{
    setObjectName(QStringLiteral("optionform_4k"));
    resize(802, 604);

    groupBox_6
        = make<QGroupBox>(this, "groupBox_6", QRect(30, 19, 781, 454), "border-style:inset;");
    groupBox_5 = make<QGroupBox>(groupBox_6, "groupBox_5", QRect(39, 110, 701, 71), kSectionStyle);
    PlaybackFile = make<QLabel>(groupBox_5, "PlaybackFile", QRect(0, 37, 681, 25), kValueStyle);
    PlaybackFile->setWordWrap(true);
    FileDirectory_label
        = make<QLabel>(groupBox_5, "FileDirectory_label", QRect(0, 7, 300, 25), kCaptionStyle);
    PlaybackButton
        = make<QPushButton>(groupBox_5, "PlaybackButton", QRect(440, 7, 241, 25), kControlStyle);
    Lang_comboBox
        = make<QComboBox>(groupBox_6, "Lang_comboBox", QRect(480, 73, 241, 25), kControlStyle);
    Lang_comboBox->setEditable(false);
    Lang_comboBox->setMaxVisibleItems(10);
    FactoryResetButton = make<QPushButton>(
        groupBox_6, "FactoryResetButton", QRect(480, 20, 241, 25), kControlStyle);

    groupBox_2 = make<QGroupBox>(groupBox_6, "groupBox_2", QRect(39, 190, 701, 71), kSectionStyle);
    EnableAudioCheckBox
        = make<QCheckBox>(groupBox_2, "EnableAudioCheckBox", QRect(0, 36, 25, 25), kCaptionStyle);
    AudioSource_label
        = make<QLabel>(groupBox_2, "AudioSource_label", QRect(0, 6, 300, 25), kCaptionStyle);
    MicComboBox
        = make<QComboBox>(groupBox_2, "MicComboBox", QRect(440, 36, 241, 25), kControlStyle);
    EnableAudioCheck_label
        = make<QLabel>(groupBox_2, "EnableAudioCheck_label", QRect(30, 36, 300, 25), kCaptionStyle);

    Lang_label = make<QLabel>(groupBox_6, "Lang_label", QRect(40, 73, 300, 25), kCaptionStyle);
    Setting_label
        = make<QLabel>(groupBox_6, "Setting_label", QRect(40, 20, 381, 25), kCaptionStyle);
    label = make<QLabel>(groupBox_6, "label", QRect(40, 40, 701, 20), kSeparatorStyle);

    groupBox_4
        = make<QGroupBox>(groupBox_6, "groupBox_4", QRect(40, 270, 701, 165), kShareSectionStyle);
    RTSPServerButton
        = make<QPushButton>(groupBox_4, "RTSPServerButton", QRect(590, 11, 88, 25), kControlStyle);
    ShareImage_label
        = make<QLabel>(groupBox_4, "ShareImage_label", QRect(0, 11, 300, 25), kCaptionStyle);
    IPAddress_label
        = make<QLabel>(groupBox_4, "IPAddress_label", QRect(0, 40, 300, 25), kCaptionStyle);
    IPAddressShow_label
        = make<QLabel>(groupBox_4, "IPAddressShow_label", QRect(440, 40, 241, 25), kValueStyle);
    IPAddressShow_label->setAlignment(Qt::AlignCenter);
    ImageQuality_label
        = make<QLabel>(groupBox_4, "ImageQuality_label", QRect(0, 70, 300, 25), kCaptionStyle);
    ImageQualityComboBox = make<QComboBox>(
        groupBox_4, "ImageQualityComboBox", QRect(440, 70, 241, 25), kShareListStyle);
    PortLabel = make<QLabel>(groupBox_4, "PortLabel", QRect(0, 100, 300, 25), kCaptionStyle);
    PortLineEdit
        = make<QLineEdit>(groupBox_4, "PortLineEdit", QRect(440, 100, 241, 25), kPortStyle);
    PortLineEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    UMCast_label = make<QLabel>(groupBox_4, "UMCast_label", QRect(0, 130, 381, 25), kCaptionStyle);
    UMCastComboBox
        = make<QComboBox>(groupBox_4, "UMCastComboBox", QRect(440, 130, 241, 25), kShareListStyle);

    retranslateUi();
}

void optionform_4k::retranslateUi()
{
    setWindowTitle(tr("optionform_4k"));
    PlaybackFile->setText(tr("FilePath"));
    FileDirectory_label->setText(tr("File Directory :"));
    PlaybackButton->setText(tr("Browse"));
    Lang_comboBox->clear();
    for (const char *name : kLanguageNames)
        Lang_comboBox->addItem(QString::fromUtf8(name));
    FactoryResetButton->setText(tr("Factory Reset"));
    AudioSource_label->setText(tr("Audio Record :"));
    MicComboBox->clear();
    MicComboBox->addItem(QString::fromUtf8("麥克風"));
    EnableAudioCheck_label->setText(tr("Enable Audio Recorder"));
    Lang_label->setText(tr("Language :"));
    Setting_label->setText(tr("Software factory reset :"));
    ShareImage_label->setText(tr("Share Image :"));
    IPAddress_label->setText(tr("IP address"));
    IPAddressShow_label->setText(QStringLiteral("0.0.0.0"));
    ImageQuality_label->setText(tr("Image Quality"));
    ImageQualityComboBox->clear();
    ImageQualityComboBox->addItems({ tr("High"), tr("Middle"), tr("Low") });
    PortLabel->setText(tr("Port"));
    UMCast_label->setText(tr("Unicast/Multicast"));
    UMCastComboBox->clear();
    UMCastComboBox->addItems({ tr("Unicast"), tr("Multicast") });
    Lang_comboBox->setCurrentIndex(0);
    ImageQualityComboBox->setCurrentIndex(0);
}

void optionform_4k::addOwnButtons()
{
    FactoryResetButton->hide();
    m_factoryResetButton = textButton(groupBox_6, QRect(480, 20, 241, 25));
    m_factoryResetButton->setObjectName(QStringLiteral("factoryResetButton"));

    PlaybackButton->hide();
    m_browseButton = textButton(groupBox_5, QRect(440, 7, 241, 25));
    m_browseButton->setObjectName(QStringLiteral("browseButton"));
    connect(m_browseButton, &QPushButton::clicked, this, &optionform_4k::DirectoryButtonClicked);

    RTSPServerButton->hide();
    m_shareSwitch = new QPushButton(groupBox_4);
    m_shareSwitch->setObjectName(QStringLiteral("shareSwitch"));
    m_shareSwitch->setGeometry(590, 11, 88, 25);
    m_shareSwitch->setFlat(true);
    m_shareSwitch->setFocusPolicy(Qt::NoFocus);
    m_shareSwitch->setIconSize(QSize(241, 25));
    connect(m_shareSwitch, &QPushButton::clicked, this, &optionform_4k::rtspServerSwitchClicked);

    EnableAudioCheckBox->hide();
    m_audioCheckButton = new QPushButton(groupBox_2);
    m_audioCheckButton->setObjectName(QStringLiteral("audioCheckButton"));
    m_audioCheckButton->setGeometry(-5, 36, 25, 25);
    m_audioCheckButton->setFlat(true);
    m_audioCheckButton->setFocusPolicy(Qt::NoFocus);
    m_audioCheckButton->setIconSize(QSize(25, 25));

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setStyleSheet(QString::fromLatin1(kScrollAreaStyle));
    m_scrollArea->setWidget(groupBox_6);
    m_scrollArea->show();
}

QString optionform_4k::localAddressText() const
{
    return IPAddressShow_label->text();
}

bool optionform_4k::rtspServerSwitchEnabled() const
{
    return m_shareSwitch->isEnabled();
}

void optionform_4k::refreshTexts()
{
    m_factoryResetButton->setText(tr(" Factory reset"));
    m_browseButton->setText(tr(" Browse"));
    AudioSource_label->setText(tr("Audio :"));
    EnableAudioCheck_label->setText(tr("Enable Audio Recorder"));
    PlaybackFile->setText(m_storagePath);
    PortLineEdit->setText(QString::number(int(g_RegIniInfo.RTSPPort)));
    const bool withSound = g_RegIniInfo.EnableAudioRecorder != 0;
    m_audioCheckButton->setIcon(
        QIcon(kx::platform::AppPaths::besideProgram(withSound ? kChecked : kUnchecked)));
}

void optionform_4k::setRtspServerPicture(const QString &name)
{
    m_rtspServerPicture = name;
    // A missing picture leaves the switch without icon; the button still works.
    m_shareSwitch->setIcon(QIcon(kx::platform::AppPaths::besideProgram(name)));
}

void optionform_4k::UpdateStoragePath(QString path)
{
    m_storagePath = path;
    PlaybackFile->setText(path);
}

void optionform_4k::UpdateFormSize(int width, int height)
{
    // Below the top bar over the whole picture area; the block of controls centred across, and
    // down as well when there is room.
    const int contentWidth = groupBox_6->width();
    const int contentHeight = groupBox_6->height();
    const int pageHeight = height - kTopBarHeight;
    setGeometry(0, kTopBarHeight, width, pageHeight);
    const int x = width / 2 - contentWidth / 2;
    if (pageHeight > contentHeight)
        m_scrollArea->setGeometry(x, pageHeight / 2 - contentHeight / 2, width, contentHeight);
    else
        m_scrollArea->setGeometry(x, 0, contentWidth, contentHeight);
}

void optionform_4k::OptionsFormShow(bool, bool refresh)
{
    if (refresh) {
        const QString stored = QString(g_RegIniInfo.CapturePath);
        if (!stored.isEmpty() && m_storagePath.isEmpty())
            m_storagePath = stored;
        refreshTexts();
        GetTheLocalIPAddress();
    }
    show();
    raise();
}

void optionform_4k::ChangeRTSPServerButtonState(bool enabled)
{
    m_shareSwitch->setEnabled(enabled);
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
    IPAddressShow_label->setText(firstUsableAddress());
}

void optionform_4k::SwitchUVCDeviceToCamera()
{
    m_uvcDeviceIsCamera = true;
}

void optionform_4k::SwitchUVCDeviceToMSDC()
{
    m_uvcDeviceIsCamera = false;
}

void optionform_4k::rtspServerSwitchClicked()
{
    if (!m_shareSwitch->isEnabled())
        return;
    m_rtspServerOn = !m_rtspServerOn;
    setRtspServerPicture(m_rtspServerOn ? kSwitchOn : kSwitchOff);
    if (m_rtspServerOn)
        emit StartRTSPServerPreivew();
    else
        emit StopRTSPServerPreivew();
}

/*
 * Runs the settings page for language, recording sound, microphone, storage folder and factory
 * reset, with the image sharing values shown greyed. The constructor builds the controls with
 * setupUi, then addOwnControls lays TBButtons over hidden ones; OptionsFormShow refreshes the page
 * from g_RegIniInfo whenever it is opened. Choices are written to the settings file, the audio
 * ones to g_RegIniInfo as well. A change that needs a new start is confirmed first, then stored,
 * and last requestRestart emits RestartProgram. Questions, warnings, the microphone list and the
 * network adapters go through replaceable members.
 */
#include "settings/optionform_4k.h"

#include "DC_Find.h"
#include "platform/AppPaths.h"
#include "platform/Log.h"
#include "platform/NetworkAdapters.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "widgets/ButtonPictures.h"
#include "widgets/TBButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <array>

namespace {

// The share switch is kept disabled throughout this code, so only its two disabled pictures are
// needed.
const QString kSwitchOnDisabled = QStringLiteral("BMP/SliderOnOff/on_D.png");
const QString kSwitchOffDisabled = QStringLiteral("BMP/SliderOnOff/off_D.png");
const QString kChecked = QStringLiteral("BMP/CheckboxSettingsBtn/checkbox_settings_N.png");
const QString kUnchecked = QStringLiteral("BMP/CheckboxSettingsBtn/uncheckbox_settings_N.png");

constexpr int kTopBarHeight = 55;
constexpr int kAddressIntervalMs = 1000;
// This and the next constant are positions in kLanguages, 17 for 한국어 and 15 for العربية. They have
// to follow if the table's order changes.
constexpr int kKoreanLanguage = 17;
constexpr int kArabicLanguage = 15;
// TBButton kinds: text button, on/off switch, plain picture.
constexpr int kTextButtonKind = 15;
constexpr int kSwitchKind = 18;
constexpr int kPictureKind = -1;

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
// Drawn from the bottom edge up over 6% of the height, about 1.2 pixels on the 20 pixel separator
// label.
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
// The microphone list while recording with sound is on (grey) or off (white).
const char kMicrophoneGreyStyle[]
    = "color: gray; border-radius: 5px; background-color: rgb(19, 50, 51)";
const char kMicrophoneWhiteStyle[]
    = "color: white; border-radius: 5px; background-color: rgb(19, 50, 51)";
// The two AfterClick styles differ from the two above only in the closing semicolon; a colour
// changed in one pair has to change in the other.
const char kMicrophoneGreyAfterClick[]
    = "color: gray; border-radius: 5px; background-color: rgb(19, 50, 51);";
const char kMicrophoneWhiteAfterClick[]
    = "color: white; border-radius: 5px; background-color: rgb(19, 50, 51);";
const char kScrollAreaStyle[] = "background-color: black; border-style:inset;";

// An entry's position in kLanguages is both its row in Lang_comboBox and the number saved as
// "Language". New languages therefore go at the end: one inserted earlier would make saved numbers
// select a different language.
struct Language
{
    // Stored as UTF-8 and shown as it stands, without translation.
    const char *name;
    const char *code;
};

// By the value of "Language"; the code names the translation start-up loads.
constexpr std::array<Language, optionform_4k::kLanguageCount> kLanguages { {
    { "English", "en" },
    { "繁體中文", "zh" },
    { "简体中文", "cn" },
    { "Deutsch", "de" },
    { "Français", "fr" },
    { "Español", "es" },
    { "Русский", "ru" },
    { "Nederlands", "nl" },
    { "Suomi", "fi" },
    { "Polski", "pl" },
    { "Italiano", "it" },
    { "Português", "pt" },
    { "Svenska", "sv" },
    { "ČESKY", "cs" },
    { "Dansk", "da" },
    { "العربية", "ar" },
    { "日本の", "ja" },
    { "한국어", "ko" },
    { "ελληνικά", "el" },
    { "Latvijas", "la" },
    { "Português do Brasil", "bp" },
} };

QFont captionFont()
{
    return QFont(QStringLiteral("Arial"), 12, QFont::Normal);
}

// The geometry counts from the parent's corner: PlaybackFile at (0, 37) in groupBox_5, itself at
// (39, 110), lands at (39, 147) in groupBox_6. The parent owns the new widget.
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

// A TBButton laid over a designer control: the button takes no parent of its own, so it gets
// the designer control's parent here.
TBButton *overlay(QWidget *parent, int kind, const QRect &geometry, const char *name)
{
    auto *button = new TBButton(parent, kind, 0);
    button->setParent(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(captionFont());
    // A click leaves the keyboard focus where it was, and Tab skips the button.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Stores value as decimal text in the BASIC_INFO section and returns the writer's result, where
// LangComboBoxOnChange takes anything but 0 as a failure. The temporary byte array lives until the
// call has returned, so the pointer into it stays valid that long.
int writeBasicSetting(const char *key, int value)
{
    return SetIniData_Standard(
        "BASIC_INFO", key, QByteArray::number(value).constData(), settingsFolderString());
}

// Queries the library afresh on each call and copies the names out before finder and formats are
// destroyed. The order matters: a name's position is what gets saved as "AudioIndex".
QStringList microphonesOfTheCameraLibrary()
{
    DC_Find finder;
    DC_CaptureFormats formats;
    finder.initialize();
    finder.getSources(&formats);
    QStringList names;
    for (const std::string &name : formats.audioDeviceNames)
        names << QString::fromUtf8(name.c_str());
    return names;
}

// Blocks until the box is answered. It has no parent, hence the flag that keeps it above the other
// windows. Anything but Yes counts as a refusal, including closing the box.
bool askOnTop(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

optionform_4k::optionform_4k(QWidget *parent)
    : QWidget(parent)
    , m_ask(askOnTop)
    , m_listMicrophones(microphonesOfTheCameraLibrary)
    , m_adapters(std::make_shared<kx::platform::NetworkAdapters>())
{
    // Unlike the other defaults this one needs the page as parent of the box, so it captures this
    // and is set here, not in the initialiser list.
    m_warn = [this](const QString &title, const QString &text) {
        QMessageBox::warning(this, title, text, QMessageBox::Yes);
    };
    // Must come first, as everything below works on the controls it makes. It also fills
    // Lang_comboBox before the language slots are connected, so the filling triggers neither of
    // them.
    setupUi();
    // Neither flag carries a window type, so with a parent the page stays a child inside it, as
    // UpdateFormSize expects when it places the page below the top bar.
    setWindowFlags(Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(ButtonPictures::icon(QStringLiteral("BMP/Kestrix3.ico")));

    // Starts equal to the saved language, which LangComboBoxOnChange reads as nothing to change.
    m_nLangIndex = g_RegIniInfo.Language;
    PlaybackFile->setText(QString(g_RegIniInfo.CapturePath));
    PlaybackFile->setWordWrap(true);

    // A page of its own: nothing of the live picture below may show through.
    QPalette black = palette();
    for (const QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        black.setColor(group, QPalette::Window, Qt::black);
    setPalette(black);
    // Without this a child widget does not paint its Window colour, and the black palette would
    // have no effect on the page's background.
    setAutoFillBackground(true);

    // The pending index is stored before the change is looked at.
    m_connections << connect(Lang_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &optionform_4k::SwitchLang);
    m_connections << connect(Lang_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &optionform_4k::LangComboBoxOnChange);
    addOwnControls();

    m_addressTimer = new QTimer(this);
    m_connections << connect(
        m_addressTimer, &QTimer::timeout, this, &optionform_4k::GetTheLocalIPAddress);
    m_addressTimer->start(kAddressIntervalMs);

    groupBox_4->setEnabled(false); // image sharing is not offered from this page
    hide();
}

// Cuts the connections while the object is still whole. The child controls are deleted later, by
// the base class, when the members their slots use are already gone.
optionform_4k::~optionform_4k()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
    // Kept apart from m_connections because refillMicrophones replaces it on each run.
    disconnect(m_micConnection);
    m_addressTimer->stop();
}

// An empty function brings back askOnTop, so m_ask can be called without a check.
void optionform_4k::setQuestionBox(Ask ask)
{
    m_ask = ask ? std::move(ask) : Ask(askOnTop);
}

// An empty function is ignored and the current warning box stays.
void optionform_4k::setWarningBox(Warn warn)
{
    if (warn)
        m_warn = std::move(warn);
}

void optionform_4k::setMicrophoneLister(ListMicrophones list)
{
    m_listMicrophones = list ? std::move(list) : ListMicrophones(microphonesOfTheCameraLibrary);
}

// A null pointer brings back the real adapters, so m_adapters is never null and
// GetTheLocalIPAddress can use it unchecked.
void optionform_4k::setNetworkAdapters(
    std::shared_ptr<const kx::platform::INetworkAdapters> adapters)
{
    m_adapters
        = adapters ? std::move(adapters) : std::make_shared<const kx::platform::NetworkAdapters>();
}

QString optionform_4k::languageName(int index)
{
    return index >= 0 && index < kLanguageCount ? QString::fromUtf8(kLanguages[size_t(index)].name)
                                                : QString();
}

// Gives "bp" for 20, the last entry, and an empty string for -1. The range test has to come before
// the cast, which would turn -1 into a huge index.
QString optionform_4k::languageCode(int index)
{
    return index >= 0 && index < kLanguageCount
        ? QString::fromLatin1(kLanguages[size_t(index)].code)
        : QString();
}

QString optionform_4k::settingsFilePath()
{
    return QDir(QString::fromUtf8(settingsFolderString())).filePath(QStringLiteral("PIVRA.ini"));
}

void optionform_4k::setupUi()
{
    setObjectName(QStringLiteral("optionform_4k"));
    resize(802, 604);

    // Holds the controls of the page and moves into the scroll area in addOwnControls.
    // UpdateFormSize reads its size, 781 x 454, to place the page's content.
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
    RTSPServerButton->setIcon(ButtonPictures::icon(QStringLiteral("BMP/SliderOnOff/on_H.png")));
    RTSPServerButton->setIconSize(QSize(140, 25));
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

    // Comes last, since it sets texts on nearly all the controls made above.
    retranslateUi();
}

// Meant for the time before the signals are connected. Run later, it would replace the storage
// folder with the placeholder text, reset the language row to 0 and so start the language change.
void optionform_4k::retranslateUi()
{
    setWindowTitle(tr("optionform_4k"));
    PlaybackFile->setText(tr("FilePath"));
    FileDirectory_label->setText(tr("File Directory :"));
    PlaybackButton->setText(tr("Browse"));
    Lang_comboBox->clear();
    for (const Language &language : kLanguages)
        Lang_comboBox->addItem(QString::fromUtf8(language.name));
    FactoryResetButton->setText(tr("Factory Reset"));
    AudioSource_label->setText(tr("Audio Record :"));
    MicComboBox->clear();
    // A placeholder until refillMicrophones puts the real names in.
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

// Hides four designer controls and puts a TBButton in the place of each, under the same group box
// so that the coordinates match. Needs the controls from setupUi. The share switch gets no click
// handler, as it stays disabled.
void optionform_4k::addOwnControls()
{
    FactoryResetButton->hide();
    m_factoryResetButton
        = overlay(groupBox_6, kTextButtonKind, QRect(480, 20, 241, 25), "factoryResetButton");
    m_factoryResetButton->setStyleSheet(QString::fromLatin1(kTextButtonStyle));
    m_connections << connect(m_factoryResetButton, &QPushButton::clicked, this,
        &optionform_4k::FactoryResetButtonClicked);

    PlaybackButton->hide();
    m_browseButton = overlay(groupBox_5, kTextButtonKind, QRect(440, 7, 241, 25), "browseButton");
    m_browseButton->setStyleSheet(QString::fromLatin1(kTextButtonStyle));
    m_connections << connect(
        m_browseButton, &QPushButton::clicked, this, &optionform_4k::DirectoryButtonClicked);

    RTSPServerButton->hide();
    m_shareSwitch = overlay(groupBox_4, kSwitchKind, QRect(590, 11, 88, 25), "shareSwitch");
    m_shareSwitch->setIconSize(QSize(241, 25));
    m_shareSwitch->setEnabled(false);
    m_shareSwitch->setPicture(kSwitchOffDisabled);

    EnableAudioCheckBox->hide();
    m_audioCheckButton
        = overlay(groupBox_2, kPictureKind, QRect(-5, 36, 25, 25), "audioCheckButton");
    m_audioCheckButton->setFlat(true);
    m_audioCheckButton->setIconSize(QSize(25, 25));
    // Only a starting picture; showAudioSection sets state and picture together before the page is
    // shown.
    m_audioCheckButton->setPicture(kChecked);
    m_connections << connect(m_audioCheckButton, &QPushButton::clicked, this,
        &optionform_4k::EnableAudioCheckBoxClicked);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setStyleSheet(QString::fromLatin1(kScrollAreaStyle));
    // The area takes over groupBox_6 as its child and owner. It is not set to resize its widget,
    // so the box keeps the size given in setupUi.
    m_scrollArea->setWidget(groupBox_6);
    m_scrollArea->show();
}

// The label itself holds the folder: this returns what the constructor or the last
// UpdateStoragePath put there.
QString optionform_4k::storagePath() const
{
    return PlaybackFile->text();
}

QString optionform_4k::localAddressText() const
{
    return IPAddressShow_label->text();
}

// Changes the shown path only; neither the settings file nor g_RegIniInfo is touched.
void optionform_4k::UpdateStoragePath(QString folder)
{
    PlaybackFile->setText(folder);
}

void optionform_4k::UpdateFormSize(int width, int height)
{
    // Below the top bar over the whole picture area; the block of controls centred across, and
    // down as well when there is room.
    const int contentWidth = groupBox_6->width();
    const int contentHeight = groupBox_6->height();
    // For 1920 x 1080 the page is 1025 high, x is 960 - 390 = 570 and y is 512 - 227 = 285. At a
    // height of 500 only 445 remain, less than 454, so the block starts at 0 and its lower end is
    // cut off, with the scroll bars switched off.
    const int pageHeight = height - kTopBarHeight;
    setGeometry(0, kTopBarHeight, width, pageHeight);
    const int x = width / 2 - contentWidth / 2;
    if (pageHeight > contentHeight)
        m_scrollArea->setGeometry(x, pageHeight / 2 - contentHeight / 2, width, contentHeight);
    else
        m_scrollArea->setGeometry(x, 0, contentWidth, contentHeight);
}

// Does nothing for languages other than the two tested. There is no way back to the usual
// alignment and none is needed: g_RegIniInfo.Language keeps its value on this page, and a new
// choice only counts after a restart.
void optionform_4k::applyLanguageFonts()
{
    const int language = g_RegIniInfo.Language;
    if (language == kKoreanLanguage) {
        m_factoryResetButton->setFont(captionFont());
    } else if (language == kArabicLanguage) {
        for (QLabel *caption : { Lang_label, AudioSource_label, Setting_label, FileDirectory_label,
                 EnableAudioCheck_label, ShareImage_label, IPAddress_label, ImageQuality_label,
                 PortLabel, UMCast_label }) {
            caption->setFont(captionFont());
            // AlignAbsolute stops a right-to-left layout from mirroring the right alignment to the
            // left.
            caption->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        }
        setFont(captionFont());
        m_factoryResetButton->setFont(captionFont());
    }
}

void optionform_4k::OptionsFormShow(bool shareAvailable, bool)
{
    applyLanguageFonts();
    // The leading space is part of the source text that translations are looked up by, here and in
    // the next line.
    m_factoryResetButton->setText(tr(" Factory reset"));
    m_browseButton->setText(tr(" Browse"));
    AudioSource_label->setText(tr("Audio :"));
    EnableAudioCheck_label->setText(tr("Enable Audio Recorder"));
    PortLineEdit->setText(QString::number(int(g_RegIniInfo.RTSPPort)));
    // The saved language: selecting it finds nothing to change.
    Lang_comboBox->setCurrentIndex(g_RegIniInfo.Language);
    ImageQualityComboBox->setCurrentIndex(g_RegIniInfo.ImageQuality);
    UMCastComboBox->setCurrentIndex(g_RegIniInfo.UMCast);
    showShareSection(shareAvailable);
    // The list has to be refilled first: showAudioSection needs the number of microphones and
    // selects the saved one among the new rows. With none found, the warning box is answered
    // before the page appears.
    showAudioSection(refillMicrophones());
    qCDebug(kxApp).noquote() << "optionform_4k microphones:" << MicComboBox->currentText() << "of"
                             << MicComboBox->count();
    qCDebug(kxApp).noquote() << "optionform_4k storage folder:" << PlaybackFile->text();
    show();
    raise();
}

void optionform_4k::showShareSection(bool shareAvailable)
{
    m_shareSwitch->setEnabled(false);
    m_shareSwitch->setPicture(kSwitchOffDisabled);
    // Both conditions are needed for the on picture; the off picture set just above stays in the
    // other case.
    if (shareAvailable && g_RegIniInfo.ShareImage == 1) {
        m_shareSwitch->setState(3);
        m_shareSwitch->setPicture(kSwitchOnDisabled);
    } else {
        m_shareSwitch->setState(2);
    }
    for (QWidget *value :
        std::initializer_list<QWidget *> { PortLineEdit, ImageQualityComboBox, UMCastComboBox }) {
        value->setEnabled(false);
        value->setStyleSheet(QString::fromLatin1(kGreyedControlStyle));
    }
    IPAddressShow_label->setStyleSheet(QString::fromLatin1(kGreyedValueStyle));
}

// Returns how many microphones were found, possibly 0, which showAudioSection uses to choose its
// branch. On the first run m_micConnection is still empty and disconnecting it does nothing.
int optionform_4k::refillMicrophones()
{
    const QStringList names = m_listMicrophones();
    // Clearing and filling the list is no choice of the user's: nothing is written meanwhile.
    disconnect(m_micConnection);
    MicComboBox->clear();
    for (const QString &name : names)
        MicComboBox->addItem(name);
    m_micConnection = connect(MicComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &optionform_4k::MicComboBoxOnChange);
    return names.size();
}

// Sets state and picture together, because EnableAudioCheckBoxClicked reads the state to learn
// what the user sees. It stores nothing in the settings.
void optionform_4k::setAudioChecked(bool checked)
{
    m_audioCheckButton->setState(checked ? 1 : 0);
    m_audioCheckButton->setPicture(checked ? kChecked : kUnchecked);
}

void optionform_4k::showAudioSection(int microphones)
{
    if (microphones == 0) {
        MicComboBox->setEnabled(false);
        setAudioChecked(false);
        m_audioCheckButton->setEnabled(false);
        m_warn(tr("Warning"),
            tr("[04] Please check if the Audio driver in the Device Manager is normal."));
        // File and memory are both set back to 0, so a number from an earlier device list does not
        // survive. The sound setting itself is left alone.
        writeBasicSetting("AudioIndex", 0);
        g_RegIniInfo.AudioIndex = 0;
        return;
    }
    const bool withSound = g_RegIniInfo.EnableAudioRecorder == 1;
    setAudioChecked(withSound);
    // The microphone can only change while recordings carry no sound.
    MicComboBox->setEnabled(!withSound);
    MicComboBox->setStyleSheet(
        QString::fromLatin1(withSound ? kMicrophoneGreyStyle : kMicrophoneWhiteStyle));
    const int saved = g_RegIniInfo.AudioIndex;
    // With 3 microphones a saved 2 selects the third. The slot is connected again by now, so
    // MicComboBoxOnChange runs and writes the same 2 back. A saved 3 is out of range: it is logged
    // and the selection is left as it is.
    if (saved >= 0 && saved < microphones)
        MicComboBox->setCurrentIndex(saved);
    else
        qCDebug(kxApp) << "OptionForm Audio Index Error";
}

void optionform_4k::MicComboBoxOnChange(int index)
{
    if (index < 0)
        return; // the list was emptied
    writeBasicSetting("AudioIndex", index);
    // audioIndexInUse is not changed here. The difference between the two numbers tells
    // EnableAudioCheckBoxClicked that a restart is needed.
    g_RegIniInfo.AudioIndex = index;
}

// Example: microphone 0 is in use and the user picks 1, so AudioIndex is 1 and audioIndexInUse 0.
// The next click on the box finds them different and asks for a restart; with equal numbers the
// setting changes at once.
void optionform_4k::EnableAudioCheckBoxClicked()
{
    // The preview takes its microphone when it opens: another one needs a new start.
    const bool restart = g_RegIniInfo.AudioIndex != g_RegIniInfo.audioIndexInUse;
    // Asked before anything changes, so a refusal leaves the tick, the list and the settings as
    // they were.
    if (restart && !confirmRestart())
        return;
    // State 0 means not ticked, so this click turns sound on; otherwise it turns it off.
    const bool withSound = m_audioCheckButton->state() == 0;
    setAudioChecked(withSound);
    MicComboBox->setEnabled(!withSound);
    MicComboBox->setStyleSheet(
        QString::fromLatin1(withSound ? kMicrophoneGreyAfterClick : kMicrophoneWhiteAfterClick));
    g_RegIniInfo.EnableAudioRecorder = withSound ? 1 : 0;
    writeBasicSetting("EnableAudioRecorder", withSound ? 1 : 0);
    // Last on purpose: the new setting is already written when the restart is requested.
    if (restart)
        requestRestart("EnableAudioCheckBoxClicked TerminateProcess error");
}

// Runs before LangComboBoxOnChange for the same signal, thanks to the order of the connects in the
// constructor; the other slot reads the index from here and ignores its own argument.
void optionform_4k::SwitchLang(int index)
{
    m_nLangIndex = index;
}

void optionform_4k::LangComboBoxOnChange(int)
{
    // Stops the selection of the saved language, as OptionsFormShow does, and the -1 of an emptied
    // list.
    if (m_nLangIndex == g_RegIniInfo.Language || m_nLangIndex < 0)
        return;
    if (!confirmRestart()) {
        // Back to the saved language; both slots run again and find nothing to do.
        Lang_comboBox->setCurrentIndex(g_RegIniInfo.Language);
        return;
    }
    // Only the file gets the new number; g_RegIniInfo.Language stays at the language now running.
    // A failed write is logged and the restart is requested all the same.
    if (writeBasicSetting("Language", m_nLangIndex) != 0)
        qCDebug(kxApp) << "LangComboBoxOnChange SetIniData_Standard Language error";
    requestRestart("LangComboBoxOnChange TerminateProcess error");
}

void optionform_4k::FactoryResetButtonClicked()
{
    const QString text = tr("Are you sure you want to reset to factory defaults?")
        + QLatin1Char('\n') + tr("You will need to restart Kestrix 4K manually.");
    // The warning already says the program ends: one question, then the one about work still
    // running, if any.
    if (!m_ask(tr("Warning"), text))
        return;
    // Comes before the file is removed, so a No to either question leaves the settings intact.
    if (!confirmRunningWorkEnds())
        return;
    // Only the settings file: the next start writes every default again. Nothing written on the
    // way out may bring it back.
    removeSettingsForFactoryReset();
    requestRestart("FactoryResetButtonClicked TerminateProcess error");
}

// Up to two questions: the restart itself, then the running work if there is any. A No to the
// first skips the second.
bool optionform_4k::confirmRestart()
{
    if (!m_ask(tr("Notice"), tr("Please restart application to implement changes?")))
        return false;
    return confirmRunningWorkEnds();
}

bool optionform_4k::confirmRunningWorkEnds()
{
    // The receivers fill these in during the two emits, which takes direct connections. With no
    // receiver they stay false, which counts as nothing running.
    bool timeLapse = false;
    bool recording = false;
    bool busy = false;
    emit QueryTimerRecordState(timeLapse, recording);
    emit QueryBusyStateSignals(busy);
    // One flag is enough to ask; with all three false the answer is yes without a question.
    if (!timeLapse && !recording && !busy)
        return true;
    return m_ask(tr("Warning"),
        tr("Timelapse, record or cloud are running. They are finished before the program ends. "
           "Continue?"));
}

// The page does not end the program itself: whoever is connected to RestartProgram does. With
// nobody connected, failureLog is written and the program runs on, with the changes made by the
// caller already stored.
void optionform_4k::requestRestart(const char *failureLog)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&optionform_4k::RestartProgram))) {
        qCDebug(kxApp) << failureLog;
        return;
    }
    emit RestartProgram();
}

// The result is the same for either argument: the switch is disabled and shows the off picture.
void optionform_4k::ChangeRTSPServerButtonState(bool)
{
    m_shareSwitch->setEnabled(false);
    m_shareSwitch->setPicture(kSwitchOffDisabled);
}

// Adapters with address 0 are skipped. A wireless address is kept while the search goes on, and
// the first wired one ends it. For wireless A, wired 0, wired B, wireless C the result is B; for
// wireless A and C alone it is C, the last one seen. No list or no usable address gives 0.0.0.0.
QString optionform_4k::localAddressOf(
    const std::optional<std::vector<kx::platform::NetworkAdapter>> &adapters)
{
    QString shown = QStringLiteral("0.0.0.0");
    if (!adapters)
        return shown;
    for (const kx::platform::NetworkAdapter &adapter : *adapters) {
        if (adapter.address == 0)
            continue;
        // QHostAddress takes the number as an IPv4 address in host byte order.
        shown = QHostAddress(adapter.address).toString();
        if (!adapter.wireless)
            break; // an Ethernet adapter wins
    }
    return shown;
}

// Called each second by m_addressTimer, even while the page is hidden, so a changed adapter shows
// up after about a second.
void optionform_4k::GetTheLocalIPAddress()
{
    IPAddressShow_label->setText(QStringLiteral("0.0.0.0"));
    IPAddressShow_label->setText(localAddressOf(m_adapters->adapters()));
}

void optionform_4k::SwitchUVCDeviceToCamera() { }

void optionform_4k::SwitchUVCDeviceToMSDC() { }

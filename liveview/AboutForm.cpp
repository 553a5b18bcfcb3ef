/*
 * Lays out the About page from fixed coordinates, fills in its texts and opens its two links. The
 * constructor first lets buildLayout create placeholder widgets, then hides some of them and puts
 * the working buttons and the link label on their geometry. AboutFormShow has to run before the
 * page reacts to clicks, because it makes the signal connections; it also sets the texts and may
 * be called again. A click resolves its setting to a URL against the program's folder, and
 * openLink hands that to the opener and warns the user if nothing opens it.
 */
#include "liveview/AboutForm.h"

#include "liveview/AboutLinks.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/Log.h"
#include "store/RegIniInfo.h"
#include "widgets/ButtonPictures.h"
#include "widgets/ClickLabel.h"
#include "widgets/TBButton.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {

constexpr int kArabicLanguage = 15;
constexpr int kTopBarHeight = 55;

// The selector matches flat buttons only, so a button given this style also needs setFlat(true) to
// lose its border.
const char kFlatStyle[] = "QPushButton:flat { border: none; }";
const char kUpdateNormal[] = ":/BMP/AboutWnd/download_update_N.png";
const char kUpdatePressed[] = ":/BMP/AboutWnd/download_update_P.png";

QFont makeFont(const char *family, int pointSize, bool bold = false, bool underline = false)
{
    QFont f(QString::fromLatin1(family), pointSize);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const QFont &f)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: white;"));
    return l;
}

void line(QWidget *parent, const char *name, const QRect &geometry, bool vertical)
{
    auto *l = new QFrame(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    // Only the right or the bottom border is visible, as the others have alpha 0. The line
    // therefore lies at the far edge of the rectangle: line_2, 20 wide at x 370, shows near x 389.
    l->setStyleSheet(vertical
            ? QStringLiteral("border-color: rgba(255, 255, 255,0);\nborder-right-color : white;"
                             "\nborder-width : 1.2px;\nborder-style:inset;")
            : QStringLiteral("border-color: rgba(255, 255, 255,0);\nborder-bottom-color : white;"
                             "\nborder-width : 1.2px;\nborder-style:inset;"));
}

} // namespace

AboutForm::AboutForm(QWidget *parent, std::shared_ptr<IUrlOpener> opener)
    : QWidget(parent)
    , m_opener(opener ? std::move(opener) : std::make_shared<DesktopUrlOpener>())
    , m_programFile(QCoreApplication::applicationFilePath())
{
    // Must come first: the code below reads the geometry, size and text of the widgets it creates.
    buildLayout();

    m_updateButton = new TBButton(m_groupBox, 5, 0);
    m_updateButton->setParent(m_groupBox);
    m_updateButton->setObjectName(QStringLiteral("UpdateButton"));
    m_updateButton->setFlat(true);
    m_updateButton->setStyleSheet(QString::fromLatin1(kFlatStyle));
    m_updateButton->setPicture(QString::fromLatin1(kUpdateNormal));
    m_designedUpdateImage->hide();
    m_updateButton->setGeometry(m_designedUpdateImage->geometry());
    m_updateButton->setIconSize(m_designedUpdateImage->size());

    m_logoButton = replaceButton(m_designedLogoImage, QStringLiteral(":/BMP/AboutWnd/Logo.png"));
    m_logoButton->setObjectName(QStringLiteral("LogoButton"));
    m_logoButton->setFixedSize(281, 81);

    m_supportButton
        = replaceButton(m_designedSupportImage, QStringLiteral(":/BMP/AboutWnd/Support.png"));
    m_supportButton->setObjectName(QStringLiteral("SupportButton"));
    m_supportButton->setFixedSize(85, 85);

    // A child widget does not paint its own background by default, so the black palette shows only
    // together with setAutoFillBackground.
    QPalette black = palette();
    black.setColor(QPalette::All, QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    // Takes the place and text of the plain label. The text is the setting as written, by default
    // docs/index.html; WebClick resolves it on a click.
    m_webLink = new ClickLabel(m_groupBox);
    m_webLink->setObjectName(QStringLiteral("WebLink"));
    m_webLink->setFont(makeFont("Arial", 14, true, true));
    m_webLink->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    m_webLink->setGeometry(m_designedWebUrl->geometry());
    m_webLink->setText(m_designedWebUrl->text());
    m_webLink->setCursor(Qt::PointingHandCursor);
    m_designedWebUrl->hide();

    m_rightsLabel->setText(tr("Copyright \u00a9 %1 The Kestrix4K authors. All rights reserved.")
                               .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy"))));
}

AboutForm::~AboutForm()
{
    // Runs before the base class deletes the child widgets, so the link label still exists here.
    // The list holds only the web link's connection.
    for (const QMetaObject::Connection &connection : qAsConst(m_connections))
        disconnect(connection);
}

void AboutForm::buildLayout()
{
    setObjectName(QStringLiteral("AboutForm"));
    resize(792, 491);
    setWindowTitle(tr("About"));

    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setGeometry(9, 0, 771, 491);
    m_groupBox->setTitle(QString());
    // Without a selector the rule also applies to the widgets inside the group box.
    m_groupBox->setStyleSheet(QStringLiteral("color: white;\nborder-style:inset;"));

    m_buildLabel
        = makeLabel(m_groupBox, "BuildLabel", QRect(500, 330, 231, 21), makeFont("Tahoma", 11));

    m_designedUpdateImage = new QPushButton(m_groupBox);
    m_designedUpdateImage->setObjectName(QStringLiteral("UpdateImage"));
    m_designedUpdateImage->setGeometry(630, 230, 121, 30);
    m_designedUpdateImage->setFlat(true);
    m_designedUpdateImage->setFocusPolicy(Qt::NoFocus);
    m_designedUpdateImage->setIcon(
        ButtonPictures::icon(QStringLiteral("BMP/AboutWnd/About_download.bmp")));
    m_designedUpdateImage->setIconSize(QSize(121, 47));

    line(m_groupBox, "line_2", QRect(370, 20, 20, 361), true);

    m_downloadLabel = makeLabel(
        m_groupBox, "DownloadLabel", QRect(420, 35, 341, 60), makeFont("Arial", 11, true));
    m_downloadLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    line(m_groupBox, "line_4", QRect(30, 360, 711, 20), false);

    m_updateLabel
        = makeLabel(m_groupBox, "UpdateLabel", QRect(420, 105, 341, 121), makeFont("Arial", 12));
    m_updateLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_versionLabel
        = makeLabel(m_groupBox, "VersionLabel", QRect(500, 310, 231, 20), makeFont("Tahoma", 11));
    m_fileNameLabel
        = makeLabel(m_groupBox, "FileNameLabel", QRect(500, 290, 231, 20), makeFont("Tahoma", 11));

    m_updateLabel2
        = makeLabel(m_groupBox, "UpdateLabel2", QRect(420, 230, 221, 30), makeFont("Arial", 11));
    m_updateLabel2->setText(tr("Download Update"));

    m_designedLogoImage = new QPushButton(m_groupBox);
    m_designedLogoImage->setObjectName(QStringLiteral("LogoImage"));
    m_designedLogoImage->setGeometry(76, 140, 281, 81);
    m_designedLogoImage->setFocusPolicy(Qt::NoFocus);

    m_supportLabel
        = makeLabel(m_groupBox, "SupportLabel", QRect(640, 383, 91, 20), makeFont("Arial", 10));
    m_supportLabel->setAlignment(Qt::AlignCenter);
    m_supportLabel->setText(tr("Support"));

    m_rightsLabel
        = makeLabel(m_groupBox, "RightsLabel", QRect(30, 460, 711, 20), makeFont("Arial", 12));
    m_rightsLabel->setAlignment(Qt::AlignCenter);

    m_designedWebUrl = makeLabel(
        m_groupBox, "WebUrl_Label", QRect(76, 350, 221, 20), makeFont("Arial", 14, true, true));
    m_designedWebUrl->setText(AboutLinks::webSiteSetting());

    m_designedSupportImage = new QPushButton(m_groupBox);
    m_designedSupportImage->setObjectName(QStringLiteral("SupportImage"));
    m_designedSupportImage->setGeometry(650, 410, 85, 85);
}

// Puts a flat picture button where a placeholder is. The placeholder is hidden, not deleted, so
// its geometry stays readable; the group box owns both.
QPushButton *AboutForm::replaceButton(QPushButton *designed, const QString &picture)
{
    auto *button = new QPushButton(m_groupBox);
    button->setFlat(true);
    button->setStyleSheet(QString::fromLatin1(kFlatStyle));
    button->setIcon(ButtonPictures::icon(picture));
    designed->hide();
    button->setGeometry(designed->geometry());
    button->setIconSize(designed->size());
    return button;
}

QString AboutForm::programFolder() const
{
    return QFileInfo(m_programFile).absolutePath();
}

// 5 March 2024, 07:08:09 becomes "Mar 05 2024 07:08:09". A fixed English locale supplies the month
// name; the time is digits only.
QString AboutForm::buildStamp(const QDateTime &localTime)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(localTime.date(), QStringLiteral("MMM dd yyyy")) + QLatin1Char(' ')
        + localTime.time().toString(QStringLiteral("HH:mm:ss"));
}

void AboutForm::AboutFormShow()
{
    // Set both ways so that a later language change is followed on the next show.
    if (g_RegIniInfo.Language == kArabicLanguage) {
        // AlignAbsolute keeps the text at the right edge even in a right-to-left layout, where Qt
        // would otherwise mirror AlignRight to the left.
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
        m_downloadLabel->setAlignment(right);
        m_updateLabel->setAlignment(right);
        m_updateLabel2->setAlignment(right);
        m_updateLabel2->setFont(makeFont("Arial", 11));
    } else {
        m_downloadLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_updateLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_updateLabel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Only a top-level page has a frame to remove; as a child of another window it keeps its
    // flags.
    if (isWindow()) {
        Qt::WindowFlags flags = windowFlags() | Qt::FramelessWindowHint;
        flags &= ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowMaximizeButtonHint);
        setWindowFlags(flags);
    }

    m_downloadLabel->setText(tr("Check for user manual and Kestrix updates"));
    m_updateLabel->setWordWrap(true);
    m_updateLabel->setText(
        tr("Please make sure that you are connected to the Internet. Press the \"Download "
           "update\" button to connect to the Internet to find out user manual and a new "
           "version of software."));

    // Unique: showing the page again must not open a link twice per click.
    const QMetaObject::Connection web
        = connect(m_webLink, SIGNAL(clicked()), this, SLOT(WebClick()), Qt::UniqueConnection);
    // On a repeated show the unique connect makes no new connection and returns an invalid one, so
    // the list gets the web link once.
    if (web)
        m_connections.append(web);
    // Qt can check uniqueness for slots like these but not for lambdas. pressed comes before
    // clicked, so the picture changes before the link opens.
    connect(
        m_updateButton, SIGNAL(clicked()), this, SLOT(UpdateImageClick()), Qt::UniqueConnection);
    connect(
        m_updateButton, SIGNAL(pressed()), this, SLOT(UpdateImagePress()), Qt::UniqueConnection);

    setWindowIcon(ButtonPictures::icon(QStringLiteral("BMP/Kestrix3.ico")));
    m_fileNameLabel->setText(tr("File Name: Kestrix 4K"));
    m_versionLabel->setText(tr("Version: %1").arg(QStringLiteral("1.0.11")));

    // The file's modification time serves as the build time. If the file is missing, a warning is
    // logged and the label ends after "Build: ".
    const QFileInfo program(m_programFile);
    QString built;
    if (program.exists())
        built = buildStamp(program.lastModified().toLocalTime());
    else
        qCWarning(kxLiveView, "AboutForm: no program file %s for the build time",
            qUtf8Printable(m_programFile));
    m_buildLabel->setText(tr("Build: ") + built);

    m_downloadLabel->show();
    m_updateLabel->show();
    m_supportLabel->setFont(makeFont("Arial", 10, true));
    m_downloadLabel->setFont(makeFont("Arial", 12, true));
    m_updateLabel->setFont(makeFont("Arial", 12));

    // setWindowFlags hides a widget when it changes the flags of a window, so show() has to come
    // after it.
    show();
}

void AboutForm::setWarningBox(WarningBox box)
{
    // An empty function restores the modal box, because openLink tests m_warningBox before calling
    // it.
    m_warningBox = std::move(box);
}

void AboutForm::openLink(const QUrl &url)
{
    // The desktop's answer may come when the page is gone.
    const QPointer<AboutForm> page(this);
    // The callback holds the guarded pointer instead of this and reaches members only through it,
    // so an answer after the page's deletion ends at the test below.
    m_opener->openUrl(url, [page](bool opened) {
        if (opened || !page)
            return;
        // Looked up under IUrlOpener, the class that holds the text, and not under AboutForm, so a
        // translation must be filed in that context.
        const QString text
            = QCoreApplication::translate("IUrlOpener", IUrlOpener::kNothingOpensTheLinkText);
        if (page->m_warningBox)
            page->m_warningBox(text);
        else
            QMessageBox::warning(page, tr("Warning"), text, QMessageBox::Ok);
    });
}

void AboutForm::UpdateImageClick()
{
    // Resolved on each click, so a path given to setProgramFile later takes effect at the next
    // click.
    openLink(AboutLinks::resolve(AboutLinks::supportPageSetting(), programFolder()));
}

void AboutForm::UpdateImagePress()
{
    m_updateButton->setPicture(QString::fromLatin1(kUpdatePressed));
}

void AboutForm::WebClick()
{
    openLink(AboutLinks::resolve(AboutLinks::webSiteSetting(), programFolder()));
}

void AboutForm::UpdateFormSize(int width, int height)
{
    // For 1000 x 755 the page covers 1000 x 700 from y 55, and the group box starts at x 500 - 385
    // = 115 and y 350 - 235 = 115. A width below 770 gives a negative x.
    setGeometry(0, kTopBarHeight, width, height - kTopBarHeight);
    m_groupBox->setGeometry(width / 2 - 385, (height - kTopBarHeight) / 2 - 235, 770, 491);
}

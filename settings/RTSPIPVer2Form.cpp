/*
 * Offers up to seven servers as buttons and reports the user's choice through signals. A fill
 * takes three steps in order: InitialRtspipver2Form blanks the rows, AddIPAddress sets the text
 * and marks a row in m_filled, and EnableListIP makes the marked rows clickable. A click runs
 * through choose, which queries the server first and announces the choice after a result of 0.
 * Filling and the query count positions from 0, while the button lookups and the final choice
 * count from 1.
 */
#include "settings/RTSPIPVer2Form.h"

#include "platform/AppPaths.h"
#include "settings/WirelessFormLook.h"
#include "store/RegIniInfo.h"
#include "widgets/PanelLook.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const int kNameButtonY[RTSPIPVer2Form::kEntryCount] = { 63, 110, 160, 210, 260, 310, 357 };

const char *const kFilledStyle
    = "color: white;\nbackground-color: rgb(19, 50, 51);\nborder-radius: 5px;";
const char *const kResetStyle
    = "color: gray;\nbackground-color: rgb(19, 50, 51);\nborder-radius: 5px;";
// Alpha 0 makes the background fully transparent, so the icon shows without a box.
const char *const kIconButtonStyle = "background-color: rgba(39, 199, 187,0);";

QPushButton *iconButton(QWidget *parent, const char *name, const QRect &geometry, const char *icon)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setIcon(QIcon(kx::platform::AppPaths::besideProgram(QString::fromLatin1(icon))));
    button->setIconSize(QSize(30, 30));
    button->setStyleSheet(QString::fromLatin1(kIconButtonStyle));
    return button;
}

} // namespace

RTSPIPVer2Form::RTSPIPVer2Form(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RTSPIPVer2Form"));
    setWindowTitle(tr("Form"));
    resize(kWidth, kHeight);
    PanelLook::paintOwnBackground(this);

    m_title = new QLabel(tr("connect to"), this);
    m_title->setObjectName(QStringLiteral("CameraSettingsLabel"));
    m_title->setGeometry(40, 10, 421, 31);
    QFont titleFont(QStringLiteral("Arial"), 14);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    m_title->setAlignment(Qt::AlignCenter);

    m_closeButton = WirelessFormLook::addCloseButton(this, QRect(460, 10, 30, 30));
    m_closeButton->setStyleSheet(QStringLiteral("background-color: transparent;"));
    WirelessFormLook::addLine(this, QStringLiteral("line"), QRect(20, 30, 461, 20));

    // The order matters: entry i is wired to button i and must be the slot that chooses position i
    // + 1, or a click would pick another row's server.
    void (RTSPIPVer2Form::*const clicks[kEntryCount])() = { &RTSPIPVer2Form::NameButtonClick,
        &RTSPIPVer2Form::NameButtonClick2, &RTSPIPVer2Form::NameButtonClick3,
        &RTSPIPVer2Form::NameButtonClick4, &RTSPIPVer2Form::NameButtonClick5,
        &RTSPIPVer2Form::NameButtonClick6, &RTSPIPVer2Form::NameButtonClick7 };
    for (int i = 0; i < kEntryCount; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("NameButton_%1").arg(i + 1));
        button->setGeometry(20, kNameButtonY[i], 461, 50);
        connect(button, &QPushButton::clicked, this, clicks[i]);
        m_nameButtons[size_t(i)] = button;
    }
    const char *const lines[] = { "line_2", "line_3", "line_4", "line_8", "line_7", "line_5" };
    for (int i = 0; i < 6; ++i)
        WirelessFormLook::addLine(
            this, QString::fromLatin1(lines[i]), QRect(40, 100 + 50 * i, 421, 20));

    m_manualCaption = new QLabel(tr("Manual Connect to IP"), this);
    m_manualCaption->setObjectName(QStringLiteral("ManualConnectToIPLabel"));
    m_manualCaption->setGeometry(20, 420, 261, 30);
    // Kept so that ShowRTSPIPVerForm can undo the right alignment after the language changes back.
    m_designerAlignment = m_manualCaption->alignment();

    m_refreshButton = iconButton(
        this, "RefreshButton", QRect(440, 420, 30, 30), "BMP/SearchWnd/refresh_icon_N.png");
    m_addressEdit = new QLineEdit(this);
    m_addressEdit->setObjectName(QStringLiteral("IpAddressEdit"));
    m_addressEdit->setGeometry(20, 450, 391, 30);
    m_searchButton = iconButton(
        this, "SearchButton", QRect(440, 450, 30, 30), "BMP/SearchWnd/searc_icon_N.png");

    connect(m_closeButton, &QPushButton::clicked, this, &RTSPIPVer2Form::CloseListIPForm);
    connect(m_searchButton, &QPushButton::clicked, this, &RTSPIPVer2Form::SearchWindowClick);
    connect(m_refreshButton, &QPushButton::clicked, this, &RTSPIPVer2Form::RefreshVideoStreamClick);
    // Must follow the button loop, because it writes through the pointers in m_nameButtons.
    InitialRtspipver2Form();
    hide();
}

RTSPIPVer2Form::~RTSPIPVer2Form() = default;

QPushButton *RTSPIPVer2Form::nameButton(int position) const
{
    // Position 1 maps to index 0 and position 7 to index 6; the range test comes first so that 0
    // or 8 never reaches the array.
    return position >= 1 && position <= kEntryCount ? m_nameButtons[size_t(position - 1)] : nullptr;
}

bool RTSPIPVer2Form::hasEntry(int position) const
{
    return position >= 1 && position <= kEntryCount && m_filled[size_t(position - 1)];
}

void RTSPIPVer2Form::InitialRtspipver2Form()
{
    for (int i = 0; i < kEntryCount; ++i) {
        m_nameButtons[size_t(i)]->setText(QString());
        m_nameButtons[size_t(i)]->setEnabled(false);
        m_nameButtons[size_t(i)]->setStyleSheet(QString::fromLatin1(kResetStyle));
        m_filled[size_t(i)] = false;
    }
}

void RTSPIPVer2Form::AddIPAddress(QString name, int position)
{
    // Positions here start at 0, so 7 is already outside, unlike in nameButton and hasEntry.
    if (position < 0 || position >= kEntryCount)
        return;
    // The name comes from the network: plain text on a button, never markup.
    m_nameButtons[size_t(position)]->setText(name);
    // The flag, not the text, marks a row as taken, so an empty name counts too. The button keeps
    // its enabled state until EnableListIP runs.
    m_filled[size_t(position)] = true;
}

void RTSPIPVer2Form::EnableListIP()
{
    for (int i = 0; i < kEntryCount; ++i) {
        // Rows without a server stay disabled, though they get the same white text style as the
        // filled ones.
        m_nameButtons[size_t(i)]->setEnabled(m_filled[size_t(i)]);
        m_nameButtons[size_t(i)]->setStyleSheet(QString::fromLatin1(kFilledStyle));
    }
}

void RTSPIPVer2Form::ShowRTSPIPVerForm()
{
    // Read at each showing, so a language change takes effect the next time the panel opens.
    // AlignAbsolute keeps the caption on the right even in a right-to-left layout, where Qt would
    // otherwise mirror AlignRight to the left.
    if (g_RegIniInfo.Language == kArabicLanguage)
        m_manualCaption->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    else
        m_manualCaption->setAlignment(m_designerAlignment);
    show();
    raise();
}

void RTSPIPVer2Form::CloseListIPForm()
{
    close();
}

void RTSPIPVer2Form::UpdateFormSize(int width, int height)
{
    const int x = width / 2 - kWidth / 2;
    // A window of 1920 x 1080 gives x = 960 - 250 = 710 and y = 46.875 + 290, cut to 336, a little
    // below the exact middle.
    const int y = int(height / 11.52 * 0.5 + (height / 2 - kHeight / 2));
    setGeometry(x, y, kWidth, kHeight);
}

// Shared by the seven click slots. The signal's return value steers the flow, so its receiver must
// be connected directly: a queued call could not hand back a result, and the default 0 would pass
// as success.
void RTSPIPVer2Form::choose(int position1)
{
    if (!hasEntry(position1))
        return;
    // A failed query leaves the list open; the controller has said why.
    if (emit RTSPUpdateServerInfo(position1 - 1) != 0)
        return;
    // Sent after the query has succeeded, and 1-based: choosing position 3 queries index 2 and
    // then emits 3.
    emit ChangeStateModeBitmapImage_RTSP(position1);
    close();
}

void RTSPIPVer2Form::NameButtonClick()
{
    choose(1);
}
void RTSPIPVer2Form::NameButtonClick2()
{
    choose(2);
}
void RTSPIPVer2Form::NameButtonClick3()
{
    choose(3);
}
void RTSPIPVer2Form::NameButtonClick4()
{
    choose(4);
}
void RTSPIPVer2Form::NameButtonClick5()
{
    choose(5);
}
void RTSPIPVer2Form::NameButtonClick6()
{
    choose(6);
}
void RTSPIPVer2Form::NameButtonClick7()
{
    choose(7);
}

void RTSPIPVer2Form::SearchWindowClick()
{
    // The text goes out exactly as typed, an empty field included, with reportErrors set.
    emit SearchWindowClicked(m_addressEdit->text(), true);
}

void RTSPIPVer2Form::RefreshVideoStreamClick()
{
    // Closing comes first, so the panel is already off the screen when a directly connected
    // receiver starts its work.
    close();
    emit RefreshWindowList(1);
}

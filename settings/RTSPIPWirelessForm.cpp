/*
 * Shows the found wireless cameras as seven name buttons and reports which one the user picks.
 * AddNewWirelessIPAddress fills a slot of m_entries and m_present and enables its button; a click
 * goes through its own slot to choose(), which emits the stored record and closes the window.
 * InitialWirelessIPForm has to run before a new list is filled in, or cameras of the previous list
 * stay clickable. Slots are counted from 0 when filled and from 1 when read or reported.
 */
#include "settings/RTSPIPWirelessForm.h"

#include "platform/AppPaths.h"
#include "platform/Log.h"
#include "netcam/DiscoverInfo.h"
#include "settings/WirelessFormLook.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// Top edges of the buttons, each 50 high, in slot order. The first and last steps are shorter (73
// to 120, 320 to 366), so those neighbours overlap by 3 and 4 pixels.
const int kNameButtonY[RTSPIPWirelessForm::kEntryCount] = { 73, 120, 170, 220, 270, 320, 366 };

} // namespace

RTSPIPWirelessForm::RTSPIPWirelessForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RTSPIPWirelessForm"));
    WirelessFormLook::makeWindow(this);
    resize(500, 500);
    setWindowTitle(tr("Form"));

    m_titleLabel = new QLabel(tr("connect to"), this);
    m_titleLabel->setObjectName(QStringLiteral("CameraSettingsLabel"));
    m_titleLabel->setGeometry(40, 10, 421, 31);
    QFont titleFont(QStringLiteral("Arial"), 14);
    titleFont.setWeight(75);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setStyleSheet(QStringLiteral("color: white;"));
    m_titleLabel->setAlignment(Qt::AlignCenter);

    m_closeButton = WirelessFormLook::addCloseButton(this, QRect(460, 10, 30, 30));
    WirelessFormLook::addLine(this, QStringLiteral("line"), QRect(20, 35, 461, 20));

    // The clicked signal carries no position, so entry i of this table must be the slot that calls
    // choose(i + 1). A changed order here would report the wrong camera.
    void (RTSPIPWirelessForm::*const clicks[kEntryCount])()
        = { &RTSPIPWirelessForm::NameButtonClick, &RTSPIPWirelessForm::NameButtonClick2,
              &RTSPIPWirelessForm::NameButtonClick3, &RTSPIPWirelessForm::NameButtonClick4,
              &RTSPIPWirelessForm::NameButtonClick5, &RTSPIPWirelessForm::NameButtonClick6,
              &RTSPIPWirelessForm::NameButtonClick7 };
    for (int i = 0; i < kEntryCount; ++i) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("NameButton_%1").arg(i + 1));
        button->setGeometry(20, kNameButtonY[i], 461, 50);
        button->setFont(QFont(QStringLiteral("Arial")));
        const bool rounded = i == 0 || i == kEntryCount - 1;
        button->setStyleSheet(rounded
                ? QStringLiteral(
                    "color: white;\nbackground-color: rgb(19, 50, 51);\nborder-radius: 5px;")
                : QStringLiteral(
                    "color: white;\nbackground-color: rgb(19, 50, 51);\nborder: none;"));
        connect(button, &QPushButton::clicked, this, clicks[i]);
        m_nameButtons[size_t(i)] = button;
    }
    const char *const lines[] = { "line_2", "line_3", "line_4", "line_6", "line_7", "line_5" };
    for (int i = 0; i < 6; ++i)
        WirelessFormLook::addLine(
            this, QString::fromLatin1(lines[i]), QRect(40, 110 + 50 * i, 421, 20));

    m_refreshButton = new QPushButton(this);
    m_refreshButton->setObjectName(QStringLiteral("RefreshButton"));
    m_refreshButton->setGeometry(440, 445, 30, 30);
    m_refreshButton->setIcon(QIcon(
        kx::platform::AppPaths::besideProgram(QStringLiteral("BMP/SearchWnd/refresh_icon_N.png"))));
    m_refreshButton->setIconSize(QSize(30, 30));
    m_refreshButton->setStyleSheet(QStringLiteral("background-color: rgba(39, 199, 187,0);"));

    connect(m_closeButton, &QPushButton::clicked, this, &RTSPIPWirelessForm::CloseWirelessIPForm);
    connect(m_refreshButton, &QPushButton::clicked, this, &RTSPIPWirelessForm::RefreshWindowClick);
    // Has to come after the button loop, because it writes through the seven button pointers.
    InitialWirelessIPForm();
}

RTSPIPWirelessForm::~RTSPIPWirelessForm() = default;

QPushButton *RTSPIPWirelessForm::nameButton(int position) const
{
    return position >= 1 && position <= kEntryCount ? m_nameButtons[size_t(position - 1)] : nullptr;
}

bool RTSPIPWirelessForm::hasEntry(int position) const
{
    return position >= 1 && position <= kEntryCount && m_present[size_t(position - 1)];
}

void RTSPIPWirelessForm::InitialWirelessIPForm()
{
    for (int i = 0; i < kEntryCount; ++i) {
        m_nameButtons[size_t(i)]->setText(QString());
        m_nameButtons[size_t(i)]->setEnabled(false);
        m_present[size_t(i)] = false;
    }
}

// position counts from 0 here, one less than in hasEntry() and choose(): a camera added at 2 sits
// under NameButton_3 and is reported as 3. Adding to a filled slot replaces its camera, and a null
// name leaves just the address in brackets.
void RTSPIPWirelessForm::AddNewWirelessIPAddress(char *name, int position, RV300DeviceInfo info)
{
    if (position < 0 || position >= kEntryCount) {
        qCDebug(kxApp, "RTSPIPWirelessForm: camera position %d is outside the list", position);
        return;
    }
    const size_t index = size_t(position);
    m_entries[index] = RV300DeviceInfo();
    m_entries[index] = info;
    m_present[index] = true;
    // The name comes from the network: shown as plain text, at most 255 characters in all.
    const QString text = QStringLiteral("%1 (%2)")
                             .arg(name ? QString::fromUtf8(name) : QString(),
                                 QString::fromUtf8(DiscoverInfo::text(info.ip)))
                             .left(255);
    m_nameButtons[index]->setText(text);
    m_nameButtons[index]->setEnabled(true);
}

void RTSPIPWirelessForm::choose(int position)
{
    // The click slots are public, so a call can come for an empty position although its button is
    // disabled; nothing is emitted then.
    if (!hasEntry(position))
        return;
    emit SettingRV300Account(position, m_entries[size_t(position - 1)]);
    close();
}

void RTSPIPWirelessForm::NameButtonClick()
{
    choose(1);
}
void RTSPIPWirelessForm::NameButtonClick2()
{
    choose(2);
}
void RTSPIPWirelessForm::NameButtonClick3()
{
    choose(3);
}
void RTSPIPWirelessForm::NameButtonClick4()
{
    choose(4);
}
void RTSPIPWirelessForm::NameButtonClick5()
{
    choose(5);
}
void RTSPIPWirelessForm::NameButtonClick6()
{
    choose(6);
}
void RTSPIPWirelessForm::NameButtonClick7()
{
    choose(7);
}

void RTSPIPWirelessForm::RefreshWindowClick()
{
    // Closed before the signal, so a receiver that shows the window again while handling it is not
    // undone by a later close.
    close();
    emit RefreshWindowList(0);
}

void RTSPIPWirelessForm::CloseWirelessIPForm()
{
    // sender() is null in a plain call. The window then closes without the signal, which tells of
    // a click on the close button.
    const auto *button = qobject_cast<QPushButton *>(sender());
    if (button && button->objectName() == m_closeButton->objectName())
        emit signal_CloseRTSPIPWirelessForm(false);
    close();
}

void RTSPIPWirelessForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
    // Centres the 500 by 500 window. For x 100, y 50 and a size of 1200 by 800 the corner is 600 +
    // 100 - 250 = 450 and 400 + 50 - 250 = 200. A size with a zero or negative side keeps the last
    // usable one.
    setGeometry(m_width / 2 + x - 250, m_height / 2 + y - 250, 500, 500);
}

/*
 * Takes the account for the chosen camera and has the receivers of its signals test it.
 * SettingRV300Account stores the list position and address, prefills the fields and shows the
 * window; LoginButtonClick sends the typed login out, asks for the result under the same position
 * and closes on success. The settings button opens the stored address in the browser. Both buttons
 * work on what the last SettingRV300Account stored. Warnings go through m_warningBox, which can be
 * replaced.
 */
#include "settings/RTSPWirelessAccountForm.h"

#include "netcam/DiscoverInfo.h"
#include "platform/AppPaths.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/Log.h"
#include "settings/WirelessFormLook.h"
#include "store/RegIniInfo.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHostAddress>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <cstring>

namespace {

const char kFieldStyle[] = "color: white;\nborder-radius: 5px;\nbackground-color: rgb(19, 50, 51);";

void modalWarning(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, RTSPWirelessAccountForm::tr("Warning"), text, QMessageBox::Ok);
}

} // namespace

RTSPWirelessAccountForm::RTSPWirelessAccountForm(QWidget *parent)
    : QWidget(parent)
    , m_warningBox(modalWarning)
    , m_urlOpener(std::make_unique<DesktopUrlOpener>())
{
    setObjectName(QStringLiteral("RTSPWirelessAccountForm"));
    WirelessFormLook::makeWindow(this);
    resize(394, 275);
    setWindowIcon(QIcon(kx::platform::AppPaths::besideProgram(QStringLiteral("BMP/Kestrix3.ico"))));

    auto *title = new QLabel(tr("Log In"), this);
    title->setObjectName(QStringLiteral("LoginLabel"));
    title->setGeometry(20, 10, 351, 31);
    QFont titleFont(QStringLiteral("Tahoma"), 14);
    titleFont.setWeight(75);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: white;"));

    m_closeButton = WirelessFormLook::addCloseButton(this, QRect(360, 10, 30, 30));
    WirelessFormLook::addLine(this, QStringLiteral("line_2"), QRect(20, 35, 361, 20));
    WirelessFormLook::addLine(this, QStringLiteral("line_3"), QRect(20, 186, 361, 20));

    m_accountEdit = new QLineEdit(this);
    m_accountEdit->setObjectName(QStringLiteral("AccountLineEdit"));
    m_accountEdit->setGeometry(70, 80, 261, 31);
    m_accountEdit->setAlignment(Qt::AlignCenter);
    m_accountEdit->setStyleSheet(QString::fromLatin1(kFieldStyle));
    // The limit also cuts a longer saved account that setText() puts in.
    m_accountEdit->setMaxLength(63);

    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("PasswordLineEdit"));
    m_passwordEdit->setGeometry(70, 140, 261, 31);
    m_passwordEdit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    m_passwordEdit->setAlignment(Qt::AlignCenter);
    m_passwordEdit->setStyleSheet(QString::fromLatin1(kFieldStyle));
    m_passwordEdit->setMaxLength(63);

    m_settingButton = new QPushButton(tr("Settings"), this);
    m_settingButton->setObjectName(QStringLiteral("SettingButton"));
    m_settingButton->setGeometry(40, 230, 121, 31);
    m_settingButton->setStyleSheet(QStringLiteral("color: white;\nborder-radius: 5px;"));

    auto *divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("line"));
    divider->setGeometry(170, 230, 20, 31);
    divider->setFrameShape(QFrame::VLine);

    m_loginButton = new QPushButton(tr("Log In"), this);
    m_loginButton->setObjectName(QStringLiteral("LoginButton"));
    m_loginButton->setGeometry(190, 230, 191, 31);
    m_loginButton->setFont(QFont(QStringLiteral("Arial"), 12));
    m_loginButton->setStyleSheet(
        QStringLiteral("color: white;\nbackground-color: rgb(19, 50, 51);\nborder-radius: 5px;"));

    connect(m_closeButton, &QPushButton::clicked, this,
        &RTSPWirelessAccountForm::CloseWirelessAccountForm);
    connect(m_loginButton, &QPushButton::clicked, this, &RTSPWirelessAccountForm::LoginButtonClick);
    connect(
        m_settingButton, &QPushButton::clicked, this, &RTSPWirelessAccountForm::SettingButtonClick);
}

RTSPWirelessAccountForm::~RTSPWirelessAccountForm() = default;

void RTSPWirelessAccountForm::setWarningBox(WarningBox box)
{
    // An empty function brings back the modal box, so m_warningBox can be called without a test.
    // setUrlOpener treats null in the same way.
    m_warningBox = box ? std::move(box) : WarningBox(modalWarning);
}

void RTSPWirelessAccountForm::setUrlOpener(std::unique_ptr<IUrlOpener> opener)
{
    m_urlOpener = opener ? std::move(opener) : std::make_unique<DesktopUrlOpener>();
}

QByteArray RTSPWirelessAccountForm::address() const
{
    // The length is bounded by the array, so an address that fills it without a closing zero still
    // ends at the right place.
    return QByteArray(m_address, int(qstrnlen(m_address, sizeof m_address)));
}

void RTSPWirelessAccountForm::SettingRV300Account(int position, RV300DeviceInfo info)
{
    m_index = position;
    // Cleared first because the copy below brings no closing zero: a short address after a longer
    // one would keep the old tail.
    std::memset(m_address, 0, sizeof m_address);
    std::memcpy(m_address, info.ip, qstrnlen(info.ip, sizeof info.ip));
    std::memset(m_cameraPassword, 0, sizeof m_cameraPassword);
    std::memcpy(m_cameraPassword, info.cameraPassword,
        qstrnlen(info.cameraPassword, sizeof info.cameraPassword - 1));
    // A record without a MAC leaves the one stored before in place.
    if (info.mac[0] != '\0')
        g_RegIniInfo.RV300Mac = QString::fromUtf8(DiscoverInfo::text(info.mac));

    // Goes out before the fields are filled and the window is shown, so directly connected
    // receivers know the camera before the user can log in.
    emit SyncRV300Account(position, address(), info);

    m_accountEdit->setText(QString::fromUtf8(DiscoverInfo::text(info.savedAccount)));
    m_passwordEdit->setText(QString::fromUtf8(DiscoverInfo::text(info.savedPassword)));
    m_passwordEdit->setStyleSheet(
        QStringLiteral("color: white; border-radius: 5px; background-color: rgb(19, 50, 51);"));
    show();
}

void RTSPWirelessAccountForm::LoginButtonClick()
{
    qCDebug(kxApp) << "RTSPWirelessAccountForm::LoginButtonClick"
                   << " Login";
    NV900DeviceInfo_t login;
    login.index = m_index;
    login.userName = m_accountEdit->text();
    login.password = m_passwordEdit->text();
    // The typed account has to be out before its result is asked for below.
    emit SendLoginInfo(login);

    // The receiver writes through the pointer while the emit runs, so it has to be connected
    // directly. If nobody answers, -255 stays and counts as a failure.
    int result = -255;
    emit GetDiscoverInfo(&result, m_index);
    // -2 selects the Wireless Base text, other negative results the general one. The window stays
    // open so the user can try again; 0 and above go on to the success signal.
    if (result < 0) {
        m_warningBox(this,
            result == -2 ? tr("Please check Wireless Base connection.")
                         : tr("Please check password or network connection."));
        return;
    }
    emit ChangeStateModeBitmapImage_WL(m_index, 0, login);
    close();
}

void RTSPWirelessAccountForm::SettingButtonClick()
{
    // Only a dotted IPv4 address becomes the page's host.
    const QString text = QString::fromLatin1(address());
    const QHostAddress host(text);
    // An empty text fails the protocol test. The comparison refuses texts that parse but are
    // written otherwise, for example with leading zeros, so the URL gets exactly the form that was
    // checked.
    if (host.protocol() != QAbstractSocket::IPv4Protocol || host.toString() != text) {
        qCWarning(kxApp, "RTSPWirelessAccountForm: the camera has no address to open");
        return;
    }
    // The browser's answer may come when the form is gone.
    const QPointer<RTSPWirelessAccountForm> form(this);
    m_urlOpener->openUrl(QUrl(QStringLiteral("http://%1").arg(text)), [form](bool opened) {
        if (!opened && form)
            form->m_warningBox(form,
                QCoreApplication::translate("IUrlOpener", IUrlOpener::kNothingOpensTheLinkText));
    });
}

void RTSPWirelessAccountForm::CloseWirelessAccountForm()
{
    const auto *button = qobject_cast<QPushButton *>(sender());
    if (button && button->objectName() == m_closeButton->objectName())
        emit signal_CloseRTSPWirelessAccountForm(false);
    close();
}

void RTSPWirelessAccountForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    if (width > 0 && height > 0) {
        m_width = width;
        m_height = height;
    }
    // Half of 400 by 284 is subtracted to centre the window, and this size replaces the
    // constructor's 394 by 275. With x 0, y 0 and a size of 1000 by 800 the corner is 500 - 200 =
    // 300 and 400 - 142 = 258.
    setGeometry(m_width / 2 + x - 200, m_height / 2 + y - 142, 400, 284);
}

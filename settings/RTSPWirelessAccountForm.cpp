#include "settings/RTSPWirelessAccountForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <iterator>

namespace {

// A text field of the record: its bytes up to the first zero, never past the field.
template <size_t N> QString fieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(qstrnlen(field, N)));
}

} // namespace

RTSPWirelessAccountForm::RTSPWirelessAccountForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RTSPWirelessAccountForm"));
    resize(320, 180);
    m_addressLabel = new QLabel(this);
    m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    m_userNameEdit = new QLineEdit(this);
    m_userNameEdit->setObjectName(QStringLiteral("userNameEdit"));
    m_userNameEdit->setMaxLength(63);
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_passwordEdit->setMaxLength(63);
    m_loginButton = new QPushButton(tr("Login"), this);
    m_loginButton->setObjectName(QStringLiteral("loginButton"));
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Camera"), m_addressLabel);
    layout->addRow(tr("User Name"), m_userNameEdit);
    layout->addRow(tr("Password"), m_passwordEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_loginButton);
    buttons->addWidget(m_closeButton);
    layout->addRow(buttons);

    connect(
        m_loginButton, &QPushButton::clicked, this, &RTSPWirelessAccountForm::loginButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, this,
        &RTSPWirelessAccountForm::CloseWirelessAccountForm);
    hide();
}

RTSPWirelessAccountForm::~RTSPWirelessAccountForm() = default;

void RTSPWirelessAccountForm::SettingRV300Account(int index, RV300DeviceInfo info)
{
    m_index = index;
    m_record = info;
    // The receiver may fill in the account saved for this camera, in place.
    char address[sizeof m_record.ip] = {};
    std::copy(std::begin(m_record.ip), std::end(m_record.ip), address);
    address[sizeof address - 1] = '\0';
    emit SyncRV300Account(index, address, reinterpret_cast<char *>(&m_record));
    m_record.savedAccount[sizeof m_record.savedAccount - 1] = '\0';
    m_record.savedPassword[sizeof m_record.savedPassword - 1] = '\0';

    m_addressLabel->setText(fieldText(m_record.ip));
    m_userNameEdit->setText(fieldText(m_record.savedAccount));
    m_passwordEdit->setText(fieldText(m_record.savedPassword));
    m_placement.centreInWindow(this);
    show();
    raise();
}

void RTSPWirelessAccountForm::CloseWirelessAccountForm()
{
    if (sender() == m_closeButton)
        emit signal_CloseRTSPWirelessAccountForm(false);
    hide();
}

void RTSPWirelessAccountForm::slot_UpdateFormSizeGloab(int x, int y, int width, int height)
{
    m_placement.update(x, y, width, height);
    m_placement.centreInWindow(this);
}

void RTSPWirelessAccountForm::loginButtonClicked()
{
    NV900DeviceInfo_t login;
    login.index = m_index;
    login.userName = m_userNameEdit->text();
    login.password = m_passwordEdit->text();
    emit SendLoginInfo(login);
    // Mode 0: connect to the chosen camera and save the account for it.
    emit ChangeStateModeBitmapImage_WL(m_index, 0, reinterpret_cast<char *>(&login));
    hide();
}

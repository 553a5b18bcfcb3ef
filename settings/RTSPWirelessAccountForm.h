#pragma once

#include "netcam/NV900DeviceInfo_t.h"
#include "netcam/RV300DeviceInfo.h"
#include "settings/FormPlacement.h"

#include <QWidget>
#include <functional>
#include <memory>

class IUrlOpener;
class QLabel;
class QLineEdit;
class QPushButton;

// The login window of the camera chosen in the wireless list: account name and password, "Log In"
// (the controller checks the account against the camera and, when it works, makes the camera
// current) and "Settings" (the camera's own web page in the browser).
class RTSPWirelessAccountForm : public QWidget
{
    Q_OBJECT
public:
    // Shows a warning text and returns when the user has answered. Default: a modal box
    // ("Warning", one OK button).
    using WarningBox = std::function<void(QWidget *parent, const QString &text)>;

    explicit RTSPWirelessAccountForm(QWidget *parent = nullptr);
    ~RTSPWirelessAccountForm() override;

    void setWarningBox(WarningBox box);
    // opener null: the desktop's opener.
    void setUrlOpener(std::unique_ptr<IUrlOpener> opener);

    int index() const { return m_index; }
    QByteArray address() const;
    QLineEdit *accountEdit() const { return m_accountEdit; }
    QLineEdit *passwordEdit() const { return m_passwordEdit; }
    QPushButton *loginButton() const { return m_loginButton; }
    QPushButton *settingButton() const { return m_settingButton; }
    QPushButton *closeButton() const { return m_closeButton; }

public slots:
    void SettingRV300Account(int position, RV300DeviceInfo info);
    void LoginButtonClick();
    void SettingButtonClick();
    void CloseWirelessAccountForm();
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void SyncRV300Account(int position, const QByteArray &address, const RV300DeviceInfo &info);
    void SendLoginInfo(NV900DeviceInfo_t login);
    void GetDiscoverInfo(int *result, int position);
    void ChangeStateModeBitmapImage_WL(int position, int mode, const NV900DeviceInfo_t &login);
    void signal_CloseRTSPWirelessAccountForm(bool shown);
    // Kept for the main window's relay; this window never asks it.
    void GetRV300DiscoverInfo(bool *found, int position, char *info, char *address, bool *done);

private:
    int m_index = 0; // 1-based list position of the chosen camera, 0 before one is chosen
    char m_address[48] = {};
    char m_cameraPassword[64] = {};
    int m_width = 0;
    int m_height = 0;
    QLineEdit *m_accountEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QPushButton *m_loginButton = nullptr;
    QPushButton *m_settingButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    WarningBox m_warningBox;
    std::unique_ptr<IUrlOpener> m_urlOpener;
};

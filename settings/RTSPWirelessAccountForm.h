#pragma once

#include "netcam/NV900DeviceInfo_t.h"
#include "netcam/RV300DeviceInfo.h"
#include "settings/FormPlacement.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The login window of a wireless or network camera, a child of the annotation window. It opens
// for the camera chosen in the wireless list with the account saved for it; logging in hands the
// account to the controller (SendLoginInfo) and connects to the camera.
class RTSPWirelessAccountForm : public QWidget
{
    Q_OBJECT
public:
    explicit RTSPWirelessAccountForm(QWidget *parent = nullptr);
    ~RTSPWirelessAccountForm() override;

    int cameraIndex() const { return m_index; }
    const RV300DeviceInfo &record() const { return m_record; }
    QLineEdit *userNameEdit() const { return m_userNameEdit; }
    QLineEdit *passwordEdit() const { return m_passwordEdit; }
    QPushButton *loginButton() const { return m_loginButton; }
    QPushButton *closeButton() const { return m_closeButton; }

public slots:
    void SettingRV300Account(int index, RV300DeviceInfo info);
    void CloseWirelessAccountForm();
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void signal_CloseRTSPWirelessAccountForm(bool shown);
    void ChangeStateModeBitmapImage_WL(int index, int mode, char *login);
    void GetRV300DiscoverInfo(bool *found, int index, char *info, char *address, bool *done);
    void SyncRV300Account(int index, char *address, char *info);
    void SendLoginInfo(NV900DeviceInfo_t login);
    void GetDiscoverInfo(int *count, int index);

private:
    void loginButtonClicked();

    QLabel *m_addressLabel = nullptr;
    QLineEdit *m_userNameEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QPushButton *m_loginButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    FormPlacement m_placement;
    int m_index = 0;
    RV300DeviceInfo m_record;
};

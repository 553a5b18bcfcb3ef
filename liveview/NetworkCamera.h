#pragma once

#include "DC_ControlTypes.h"
#include "netcam/NV900DeviceInfo_t.h"
#include "netcam/RV300DeviceInfo.h"

#include <QByteArray>
#include <QPointer>
#include <functional>

class NV900EthernetSettingForm;

// The network camera behind the live view: the address and account its stream is opened with,
// the login of its command channel, and the commands the bars send it through the network
// settings panel's channel.
class NetworkCamera
{
public:
    // Fills a login with the address and account the controller holds.
    using LoginQuery = std::function<void(NV900DeviceInfo_t *login)>;

    explicit NetworkCamera(LoginQuery query);

    // The stream's address and saved account, as the wireless forms chose them.
    void syncAccount(const QByteArray &address, const RV300DeviceInfo &account);
    // A login typed in the account window replaces the account (not the address).
    void takeLogin(const NV900DeviceInfo_t &login);
    QByteArray address() const { return m_address; }
    QByteArray user() const { return m_user; }
    QByteArray password() const { return m_password; }

    // The command channel's login, as the controller last answered it.
    NV900DeviceInfo_t &login() { return m_login; }
    // Asks the controller for the login again.
    void refreshLogin();

    // The panel whose channel carries the commands; it may go away at any time.
    void setPanel(NV900EthernetSettingForm *panel);

    // Each command answers the channel's result, 0 without a panel. A hidden panel first gets
    // a new channel with the login the controller holds now; a shown one keeps its own.
    int autoTune();
    int getLamp(int *lamp);
    int setLamp(int value);
    // Fills current, minimum and maximum of values (when the read succeeds); default and step
    // stay the caller's.
    int getBrightness(DC_ControlRange *values);
    int setBrightness(int value);

private:
    // The panel ready for a command, or null.
    NV900EthernetSettingForm *channelPanel();

    LoginQuery m_query;
    QPointer<NV900EthernetSettingForm> m_panel;
    QByteArray m_address;
    QByteArray m_user;
    QByteArray m_password;
    NV900DeviceInfo_t m_login;
};

/*
 * Keeps two separate sets of login data: the stream's address and account as byte arrays, and the
 * command channel's login, which the query fills. Each command fetches the panel through
 * channelPanel(), which may first renew the channel, and then passes back the panel's own result.
 */
#include "liveview/NetworkCamera.h"

#include "netcam/DiscoverInfo.h"
#include "settings/NV900EthernetSettingForm.h"

#include <utility>

NetworkCamera::NetworkCamera(LoginQuery query)
    : m_query(std::move(query))
{ }

void NetworkCamera::syncAccount(const QByteArray &address, const RV300DeviceInfo &account)
{
    m_address = address;
    m_user = DiscoverInfo::text(account.savedAccount);
    m_password = DiscoverInfo::text(account.savedPassword);
}

// Changes only what user() and password() answer; m_login stays as it was.
void NetworkCamera::takeLogin(const NV900DeviceInfo_t &login)
{
    m_user = login.userName.toLocal8Bit();
    m_password = login.password.toLocal8Bit();
}

void NetworkCamera::setPanel(NV900EthernetSettingForm *panel)
{
    m_panel = panel;
}

// Without a query, m_login keeps its contents.
void NetworkCamera::refreshLogin()
{
    if (m_query)
        m_query(&m_login);
}

NV900EthernetSettingForm *NetworkCamera::channelPanel()
{
    NV900EthernetSettingForm *panel = m_panel.data();
    // The refresh has to come before setEthernetCommend(), or the panel would get the login of an
    // earlier query.
    if (panel && !panel->isVisible()) {
        refreshLogin();
        panel->setEthernetCommend(&m_login);
    }
    return panel;
}

int NetworkCamera::autoTune()
{
    NV900EthernetSettingForm *panel = channelPanel();
    return panel ? panel->setAutoTuneTrigger() : 0;
}

int NetworkCamera::getLamp(int *lamp)
{
    NV900EthernetSettingForm *panel = channelPanel();
    return panel ? panel->getLamp(lamp) : 0;
}

int NetworkCamera::setLamp(int value)
{
    NV900EthernetSettingForm *panel = channelPanel();
    return panel ? panel->setLamp(value) : 0;
}

int NetworkCamera::getBrightness(DC_ControlRange *values)
{
    NV900EthernetSettingForm *panel = channelPanel();
    if (!panel)
        return 0;
    int range[3] = { 0, 0, 0 }; // current, minimum, maximum
    const int result = panel->getRangeValue(range, NV900EthernetSettingForm::kBrightnessReadRow);
    // Result 0 counts as success here, but a missing panel also answers 0, with values left
    // untouched.
    if (result == 0 && values) {
        values->value = range[0];
        values->min = range[1];
        values->max = range[2];
    }
    return result;
}

int NetworkCamera::setBrightness(int value)
{
    NV900EthernetSettingForm *panel = channelPanel();
    return panel ? panel->setRangeValue(value, NV900EthernetSettingForm::kBrightnessWriteRow) : 0;
}

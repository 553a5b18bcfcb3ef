#pragma once

#include "netcam/RV300DeviceInfo.h"
#include "settings/FormPlacement.h"
#include "settings/RefreshCloseButtons.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

// The wireless camera list: a frameless window with up to seven cameras of the last search or
// saved list as name buttons, and a button for a fresh search. Choosing a camera asks for its
// login (SettingRV300Account, 1-based position) and closes the list.
class RTSPIPWirelessForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEntryCount = 7;

    explicit RTSPIPWirelessForm(QWidget *parent = nullptr);
    ~RTSPIPWirelessForm() override;

    // Empties the seven name buttons, disables them and forgets their cameras.
    void InitialWirelessIPForm();

    // The name button of 1-based position (null outside 1 to 7), and whether it holds a camera.
    QPushButton *nameButton(int position) const;
    bool hasEntry(int position) const;
    QPushButton *closeButton() const { return m_closeButton; }
    QPushButton *refreshButton() const { return m_refreshButton; }

public slots:
    // position 0 to 6; other positions are ignored.
    void AddNewWirelessIPAddress(char *name, int position, RV300DeviceInfo info);
    void CloseWirelessIPForm();
    void NameButtonClick();
    void NameButtonClick2();
    void NameButtonClick3();
    void NameButtonClick4();
    void NameButtonClick5();
    void NameButtonClick6();
    void NameButtonClick7();
    void RefreshWindowClick();
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void SettingRV300Account(int position, RV300DeviceInfo info);
    void RefreshWindowList(int which);
    void signal_CloseRTSPIPWirelessForm(bool shown);
    // Kept for the main window's relay; this window never asks it.
    void GetRV300DiscoverInfo(bool *found, int position, char *info, char *address, bool *done);

private:
    void choose(int position);

    std::array<QPushButton *, kEntryCount> m_nameButtons {};
    std::array<RV300DeviceInfo, kEntryCount> m_entries {};
    std::array<bool, kEntryCount> m_present {};
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_refreshButton = nullptr;
    int m_width = 0;
    int m_height = 0;
};

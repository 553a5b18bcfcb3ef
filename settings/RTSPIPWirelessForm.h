#pragma once

#include "netcam/RV300DeviceInfo.h"
#include "settings/FormPlacement.h"
#include "settings/RefreshCloseButtons.h"

#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

// The wireless camera list, a child of the annotation window: up to seven cameras, filled by the
// controller's search (positions 1 to 7). Choosing a camera opens its login window
// (SettingRV300Account); the refresh button asks for a new search.
class RTSPIPWirelessForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEntryCount = 7;

    explicit RTSPIPWirelessForm(QWidget *parent = nullptr);
    ~RTSPIPWirelessForm() override;

    // For tests and the main window: what the list shows.
    QString entryText(int position) const;
    bool entryEnabled(int position) const;
    QPushButton *entryButton(int position) const;
    QPushButton *closeButton() const { return m_buttons.close(); }
    QString statusText() const;
    bool statusEnabled() const;
    int foundCount() const { return m_foundCount; }
    int chosenPosition() const { return m_chosenPosition; }

public slots:
    void InitialWirelessIPForm();
    void AddNewWirelessIPAddress(char *name, int position, RV300DeviceInfo info);
    void CloseWirelessIPForm();
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void signal_CloseRTSPIPWirelessForm(bool shown);
    void SettingRV300Account(int position, RV300DeviceInfo info);
    void RefreshWindowList(int imageSharing);
    void GetRV300DiscoverInfo(bool *found, int position, char *info, char *address, bool *done);

private:
    void entryClicked(int position);

    std::array<QPushButton *, kEntryCount> m_entries {};
    std::array<RV300DeviceInfo, kEntryCount> m_records {};
    std::array<bool, kEntryCount> m_filled {};
    QLabel *m_statusLabel = nullptr;
    RefreshCloseButtons m_buttons;
    FormPlacement m_placement;
    int m_foundCount = 0; // cameras listed since the last InitialWirelessIPForm()
    int m_chosenPosition = 0; // the camera last chosen, 0 for none
};

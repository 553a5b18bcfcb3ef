#pragma once

#include "settings/FormPlacement.h"
#include "store/Dword.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

// The power-frequency page, a child of the main window. Applying a choice writes the settings keys
// "PowerFrequency" (1: 50 Hz, 2: 60 Hz) and "Count" = "1" and updates the settings record.
class ConfigForm : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigForm(QWidget *parent = nullptr);
    ~ConfigForm() override;

    // The power-frequency value the page shows (1 or 2).
    int powerFrequency() const;
    // Chooses value (1 or 2) and writes it as the OK button does. False when the settings file
    // could not be written (the page then says so).
    bool applyPowerFrequency(int value);
    bool deviceConnected() const { return m_deviceConnected; }

public slots:
    void UpdateDeviceInformation(bool connected);
    void CloseConfigForm();
    void ConfigFormShow();
    void UpdateFormSize(int width, int height);

signals:
    void SynDeviceModel(DWORD &model);
    void WriteASIC_RV300Signals(uint reg, uint value, int kind);

private:
    void okButtonClicked();

    QLabel *m_titleLabel = nullptr;
    QComboBox *m_powerFrequencyCombo = nullptr;
    QLabel *m_statusLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    FormPlacement m_placement;
    bool m_deviceConnected = false;
};

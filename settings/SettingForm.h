#pragma once

#include "settings/FormPlacement.h"
#include "store/Dword.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// The generic camera settings panel, a child of the main window. The controller pushes the
// camera's values into it (Set...Value, ...OnChangeServer, InitializeForm...); the panel keeps
// them and shows them in its controls. Of the user's changes only the resolution goes out (through
// SwitchResolutionTriggerSignals); the other lists and the focus slider only change the values
// the panel keeps, and the AF button does nothing yet.
class SettingForm : public QWidget
{
    Q_OBJECT
public:
    explicit SettingForm(QWidget *parent = nullptr);
    ~SettingForm() override;

    // The values as last received or chosen.
    struct Values
    {
        int photo = 0;
        int powerFrequency = 0;
        int rotate = 0;
        int autoExposure = 0;
        int autoWhiteBalance = 0;
        int anytimeAF = 0;
        int focusMin = 0;
        int focusMax = 0;
        int focus = 0;
        int resolution = 0;
    };
    const Values &values() const { return m_values; }
    bool recordFormShown() const { return m_recordFormShown; }
    bool timeLapseActive() const { return m_timeLapseActive; }
    bool deviceConnected() const { return m_deviceConnected; }
    bool settingsEnabled() const { return m_settingsEnabled; }

public slots:
    void SetRecordFormStatus(bool shown);
    void SettingFormShow();
    void CloseSettingForm();
    void UpdateDeviceInformation(bool connected);
    void InitializeForm();
    void SetPhototextValue(int value);
    void SetPowerFrequencyValue(int value);
    void SetRotateValue(int value);
    void SetAutoexposureValue(int value);
    void SetAutoWhiteBalanceValue(int value);
    void SetAnytimeAFValue(int value);
    void PhotoComboBoxOnChangeServer(int value);
    void RotateComboBoxOnChangeServer(int value);
    void PowerFrequencyComboBoxOnChangeServer(int value);
    void AFCheckBoxOnChangeServer(int value);
    void ExposureComboBoxOnChangeServer(int value);
    void WhiteBalanceComboBoxOnChangeServer(int value);
    void AFButtonClicked();
    void InitialFocusSliderValue(int min, int max, int value);
    void FocusSliderOnChangeServer(int value);
    void InitializeFormRV300_Extension(int photo, int rotate, int powerFrequency);
    void SetSettingEnable(bool enabled);
    void InitializeFormRV300_RESOLUTION(int resolution);
    void InitializeFormRV300_POWERFREQUENCY(int powerFrequency);
    void ResolutionComboBoxOnChange(int index);
    void UpdateFormSize(int width, int height);
    void UpdateTimeLapseStatus(bool active);

signals:
    void SwitchResolutionTriggerSignals(int index);
    void StopGrabBeforeSwitchResolutionSignals(bool keepDirectXObjects);
    void SettingFormCloseSignals();
    void SynDeviceModelSignals(DWORD &model);
    void RTSPClientCommandSignals(int command, int value);
    void WriteASIC_RV300Signals(uint reg, uint value, int kind);
    void FactoryResetForRV300Signals();
    void QueryBusyStateSignals(bool &busy);

private:
    // Shows value in combo without sending it back out.
    static void showIndex(QComboBox *combo, int value);
    void showValues();

    QLabel *m_titleLabel = nullptr;
    QComboBox *m_resolutionCombo = nullptr;
    QComboBox *m_photoCombo = nullptr;
    QComboBox *m_rotateCombo = nullptr;
    QComboBox *m_powerFrequencyCombo = nullptr;
    QComboBox *m_exposureCombo = nullptr;
    QComboBox *m_whiteBalanceCombo = nullptr;
    QCheckBox *m_afCheckBox = nullptr;
    QSlider *m_focusSlider = nullptr;
    QPushButton *m_afButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    FormPlacement m_placement;
    Values m_values;
    bool m_recordFormShown = false;
    bool m_timeLapseActive = false;
    bool m_deviceConnected = false;
    bool m_settingsEnabled = true;
    bool m_closing = false;
};

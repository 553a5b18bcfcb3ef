#pragma once

#include "store/Dword.h"

#include <QString>
#include <QWidget>
#include <functional>

class ICaptureCamera;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class TBButton;

// One choice of the output-size list of model 6: a capture capability at one frame rate.
struct OutputSizeEntry
{
    int capability;
    int frameRate;
    char text[52];
};

// The camera settings panel of the models without a form of their own, a child of the main
// window: the capture library's USB cameras 3, 4 (KV110) and 6 (TR100), whose settings are
// register writes and properties; the image-sharing client 8, which sends each change to the
// serving copy as a remote command and shows that copy's answers; the wireless camera 9, whose
// settings are register writes through the controller. A setting is kept in the settings only
// when the camera took it; a list whose write failed goes back to its previous choice. Lists set
// from outside (the serving copy's answers, the wireless camera's state, the panel's own filling)
// are set quietly, so nothing is echoed back.
class SettingForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxOutputSizes = 50;
    static constexpr int kFirmwareTries = 10;
    // Model 3: the bytes of registers 0x90A to 0x90D of a firmware whose version can be read from
    // registers 0x903 to 0x908 ("KXFW"). Other firmware gives the USB product string's text.
    static constexpr unsigned char kFirmwareMarker[4] = { 'K', 'X', 'F', 'W' };

    explicit SettingForm(QWidget *parent = nullptr);
    ~SettingForm() override;

    // The camera of the USB models (not owned; null: those models write nothing).
    void setCamera(ICaptureCamera *camera) { m_camera = camera; }
    // The warning box (title, text) of the wireless size change. Default: a modal box with Yes.
    void setWarningBox(std::function<void(const QString &, const QString &)> box)
    {
        m_warningBox = std::move(box);
    }

    QComboBox *exposureCombo() const { return m_exposureCombo; }
    QComboBox *whiteBalanceCombo() const { return m_whiteBalanceCombo; }
    QComboBox *photoCombo() const { return m_photoCombo; }
    QComboBox *rotateCombo() const { return m_rotateCombo; }
    QComboBox *resolutionCombo() const { return m_resolutionCombo; }
    QComboBox *powerFrequencyCombo() const { return m_powerFrequencyCombo; }
    QSlider *focusSlider() const { return m_focusSlider; }
    QLabel *firmwareLabel() const { return m_fwLabel; }
    TBButton *afCheckButton() const { return m_afCheckButton; }
    TBButton *factoryResetButton() const { return m_factoryResetButton; }
    TBButton *autoFocusButton() const { return m_autoFocusButton; }
    int currentOutputSize() const { return m_currentOutputSize; }
    unsigned capabilityCount() const { return m_capabilityCount; }
    const OutputSizeEntry &outputSizeEntry(int i) const { return m_entries[i]; }

public slots:
    void SetRecordFormStatus(bool recording);
    void SettingFormShow();
    void CloseSettingForm();
    void UpdateDeviceInformation(bool kv110);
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
    void InitializeFormRV300_Extension(int photoText, int rotate, int powerFrequency);
    void SetSettingEnable(bool enabled);
    void InitializeFormRV300_RESOLUTION(int index);
    void InitializeFormRV300_POWERFREQUENCY(int cameraValue);
    void ResolutionComboBoxOnChange(int index);
    void UpdateFormSize(int width, int height);
    void UpdateTimeLapseStatus(bool active);
    void FocusSliderOnChange(int value);
    void ExposureComboBoxOnChange(int index);
    void WhiteBalanceComboBoxOnChange(int index);
    void PhotoComboBoxOnChange(int index);
    void RotateComboBoxOnChange(int index);
    void PowerFrequencyComboBoxOnChange(int index);
    void AFCheckBoxOnChange();
    void FactoryResetServer();

signals:
    void SwitchResolutionTriggerSignals(int index);
    void SettingFormCloseSignals();
    void SynDeviceModelSignals(DWORD &model);
    void RTSPClientCommandSignals(int command, int value);
    void FactoryResetForUVCDeviceSignals(DWORD model, bool on);
    void WriteASIC_RV300Signals(uint reg, uint value, int kind);
    void FactoryResetForRV300Signals();
    void QueryBusyStateSignals(bool &busy);
    void StopGrabBeforeSwitchResolutionSignals(bool keepDirectXObjects);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void refreshModel();
    bool kv110Path() const;
    bool wirelessWritable() const { return isEnabled(); }
    // Sets a list without running its handler; -1 (unknown) and indexes past the list leave it.
    void setQuietly(QComboBox *combo, int index);
    // After a handler: keeps the new choice, or puts the previous one back when result failed.
    bool settle(QComboBox *combo, int32_t result);
    void setAfChecked(bool checked);
    void fillOutputSizes();
    void addOutputSize(const char *text, int capability, int frameRate, bool selected);
    void showFirmware();
    QString readFirmware(bool tr100, int first, int count);

    QGroupBox *m_groupBox = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_afLabel = nullptr;
    QSlider *m_focusSlider = nullptr;
    QComboBox *m_exposureCombo = nullptr;
    QComboBox *m_whiteBalanceCombo = nullptr;
    QComboBox *m_photoCombo = nullptr;
    QComboBox *m_rotateCombo = nullptr;
    QComboBox *m_resolutionCombo = nullptr;
    QComboBox *m_powerFrequencyCombo = nullptr;
    QLabel *m_fwVersionLabel = nullptr;
    QLabel *m_fwLabel = nullptr;
    QList<QLabel *> m_captions;

    char m_outputSizeTexts[kMaxOutputSizes][32] = {};
    int m_currentOutputSize = 0;
    unsigned m_capabilityCount = 0;
    bool m_initialising = false;
    DWORD m_model = 0;
    bool m_recording = false;
    bool m_kv110 = false;
    bool m_timeLapse = false;
    bool m_whiteBalanceManualPending = false;
    TBButton *m_afCheckButton = nullptr;
    TBButton *m_factoryResetButton = nullptr;
    TBButton *m_autoFocusButton = nullptr;
    bool m_busy = false;
    OutputSizeEntry m_entries[kMaxOutputSizes] = {};
    int m_entryCount = 0;
    bool m_focusRangeKnown = false;
    bool m_outputSizeSelected = false;

    ICaptureCamera *m_camera = nullptr;
    std::function<void(const QString &, const QString &)> m_warningBox;
};

#pragma once

#include "store/Dword.h"

#include <QWidget>

class ICaptureCamera;
class QGroupBox;
class QLabel;
class QRadioButton;
class QPushButton;
class TBButton;

// The power-frequency question, a child of the main window, asked once after the first preview
// of a camera that flickers under mains light. A choice reaches the camera at once; Save keeps it
// in "PowerFrequency" ("1" 60 Hz, "0" 50 Hz); Cancel and a close without an answer put the camera
// back to the saved frequency. Every way out sets "Count" to 1, so the question is not asked
// again.
class ConfigForm : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigForm(QWidget *parent = nullptr);
    ~ConfigForm() override;

    // The camera the writes go to (not owned; null: the USB models write nothing).
    void setCamera(ICaptureCamera *camera) { m_camera = camera; }

    TBButton *button60Hz() const { return m_button60Hz; }
    TBButton *button50Hz() const { return m_button50Hz; }
    TBButton *saveButton() const { return m_saveButton; }
    TBButton *cancelButton() const { return m_cancelButton; }
    bool unanswered() const { return m_unanswered; }
    // Why the last answer could not be saved; empty when it was.
    QString status() const;

public slots:
    void ConfigFormShow();
    void CloseConfigForm();
    void RadioButton60HzClick();
    void RadioButton50HzClick();
    void CancelButtonClick();
    void SaveButtonClick();
    void UpdateDeviceInformation(bool kv110);
    void UpdateFormSize(int width, int height);

signals:
    void SynDeviceModel(DWORD &model);
    void WriteASIC_RV300Signals(uint reg, uint value, int kind);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Shows the choice on the two radio buttons.
    void showChoice(bool sixty);
    // Writes the frequency to the camera of the stored model; false when the camera refused.
    bool writeToCamera(bool sixty);
    // The camera back to the saved frequency, and the buttons with it.
    void restoreSaved();
    // Record and settings file; false (and the reason shown) when the file refused it.
    bool saveKey(const char *key, int value);

    QGroupBox *m_groupBox = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_chooseLabel = nullptr;
    QRadioButton *m_radio60Hz = nullptr;
    QLabel *m_label60Hz = nullptr;
    QRadioButton *m_radio50Hz = nullptr;
    QLabel *m_label50Hz = nullptr;
    QPushButton *m_cancelPush = nullptr;
    QPushButton *m_savePush = nullptr;
    QLabel *m_statusLabel = nullptr;

    DWORD m_model = 0;
    bool m_kv110 = false;
    bool m_unanswered = true;
    TBButton *m_button60Hz = nullptr;
    TBButton *m_button50Hz = nullptr;
    TBButton *m_saveButton = nullptr;
    TBButton *m_cancelButton = nullptr;
    ICaptureCamera *m_camera = nullptr;
};

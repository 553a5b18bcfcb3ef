#pragma once

#include "netcam/RV500Parameter.h"
#include "settings/FormPlacement.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;

// The settings panel of the wireless camera of the second kind (model 14), made on first use
// under the annotation window. The controller fills it from a read-back parameter record.
class RV500SettingForm : public QWidget
{
    Q_OBJECT
public:
    explicit RV500SettingForm(QWidget *parent = nullptr);
    ~RV500SettingForm() override;

    const RV500Parameter &parameter() const { return m_parameter; }
    bool settingsEnabled() const { return m_settingsEnabled; }

public slots:
    void rv500SettingFormShow();
    void rv500SettingFormClose();
    void initialize(RV500Parameter parameter);
    void setSettingEnable(bool enabled);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void CloseRV500SettingForm();
    void StopPreview_4K();
    void WriteASIC_RV500Signals(uint reg, uint value, int kind);
    void ReadASIC_RV500Signals(uint reg, int kind, QString *reply, int size);

private:
    QLabel *m_pictureLabel = nullptr;
    QSlider *m_focusSlider = nullptr;
    QPushButton *m_closeButton = nullptr;
    FormPlacement m_placement;
    RV500Parameter m_parameter;
    bool m_settingsEnabled = true;
    bool m_closing = false;
};

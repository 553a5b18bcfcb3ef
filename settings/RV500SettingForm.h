#pragma once

#include "netcam/RV500Parameter.h"
#include "settings/ModelFormFrame.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class baseCameraSettingForm;

// The settings panel of the wireless camera of the second kind (models 13 and 14): the shared
// settings panel in its reduced layout (no factory reset, no firmware line, output size shown
// but fixed), filled from the camera's registers each time the camera's state arrives. Every
// choice is one register write; the camera keeps every setting, the panel none.
class RV500SettingForm : public QWidget
{
    Q_OBJECT
public:
    // One output format the camera can stream.
    struct OutputFormat
    {
        int width;
        int height;
        double frameRate;
        uint formatValue; // written to the video size program
    };
    // Tells the user that the camera must be restarted; parent is the panel.
    using RebootNotice = std::function<void(QWidget *parent)>;

    explicit RV500SettingForm(QWidget *parent = nullptr);
    ~RV500SettingForm() override;

    baseCameraSettingForm *panel() const { return m_frame.panel(); }
    const RV500Parameter &parameter() const { return m_parameter; }
    bool settingsEnabled() const { return isEnabled(); }
    bool initializing() const { return m_frame.initialising(); }
    // Replaces the modal box (tests); an empty one restores it.
    void setRebootNotice(RebootNotice notice);

    static const std::vector<OutputFormat> &outputFormats();
    // "H264, <width>x<height>, <rate>fps" of each output format.
    static QStringList outputFormatTexts();
    // The register values of the rotate and photo/text list positions.
    static uint rotateValue(int position) { return (uint(position) << 16) | 0x8; }
    static uint photoTextValue(int position) { return (uint(position) << 16) | 0xf; }

public slots:
    void rv500SettingFormShow();
    void rv500SettingFormClose();
    void initialize(RV500Parameter parameter);
    void setSettingEnable(bool enabled);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

    void rotateComboBoxOnChange(int index);
    void imageComboBoxOnChange(int index);
    void autoExposureComboBoxOnChange(int index);
    void autoWhiteBalanceMouseUp();
    void resolutionComboBoxOnChange(int index);

signals:
    void CloseRV500SettingForm();
    void StopPreview_4K();
    void WriteASIC_RV500Signals(uint reg, uint value, int kind);
    void ReadASIC_RV500Signals(uint reg, int len, QString *out, int kind);

private:
    // The decimal answer of a register read; 0 for an empty or non-numeric one.
    int readRegister(uint reg, int kind);

    ModelFormFrame m_frame;
    RV500Parameter m_parameter;
    RebootNotice m_rebootNotice;
};

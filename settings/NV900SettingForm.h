#pragma once

#include "DC_Types.h"
#include "settings/ModelFormFrame.h"

#include <QWidget>
#include <list>

class DC_Recv;

// The settings window of the NV900 camera on USB (models 16 and 18), filled from the camera on
// each show: every row of the panel, with the two HDMI rotations and four image modes (model 18
// has no "Microscope"). With "DebugMode" on, every camera command's result is logged.
class NV900SettingForm : public QWidget
{
    Q_OBJECT
public:
    explicit NV900SettingForm(QWidget *parent = nullptr);
    ~NV900SettingForm() override;

    DC_Recv *cameraControl() const { return m_frame.camera(); }
    int deviceModel() const { return m_model; }
    baseCameraSettingForm *panel() const { return m_frame.panel(); }
    void setWait(ModelFormFrame::Wait wait) { m_frame.setWait(std::move(wait)); }

public slots:
    void nv900SettingFormShow(int model);
    void nv900SettingFormClose();
    void setCameraControl(DC_Recv *camera);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);
    int autoWhiteBalanceMouseUp();
    int factoryResetMouseUp();
    void resolutionComboBoxOnChange(int index);
    int rotateComboBoxOnChange(int index);
    int imageStateComboBoxOnChange(int index);
    int imageModeComboBoxOnChange(int index);
    int autoExposureComboBoxOnChange(int index);

signals:
    void closeNV900SettingForm();
    void stopPreview_4K();
    void getResolutionList(std::list<DC_VideoFormat> &formats);

private:
    void initialise();

    ModelFormFrame m_frame;
    int m_model = 0;
};

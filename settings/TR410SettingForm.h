#pragma once

#include "DC_ControlTypes.h"
#include "DC_Types.h"
#include "settings/ModelFormFrame.h"

#include <QWidget>
#include <list>

class DC_Recv;

// The settings window of the TR410 camera on USB (models 15 and 20), filled from the camera on
// each show: four rotations, photo or text, auto exposure, auto white balance, factory reset and
// the firmware line. The camera has no image modes; that row shows "Normal" and stays disabled.
class TR410SettingForm : public QWidget
{
    Q_OBJECT
public:
    // What the change handlers return without a stream.
    static constexpr int kNoCameraObject = -252;

    explicit TR410SettingForm(QWidget *parent = nullptr);
    ~TR410SettingForm() override;

    DC_Recv *cameraControl() const { return m_frame.camera(); }
    int deviceModel() const { return m_model; }
    baseCameraSettingForm *panel() const { return m_frame.panel(); }
    void setWait(ModelFormFrame::Wait wait) { m_frame.setWait(std::move(wait)); }

public slots:
    void TR410SettingFormShow(int model);
    void CloseTR410SettingForm();
    void SetCameraControl(DC_Recv *camera);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);
    void UpdateResolutionComboBoxList();
    void UpdateComboBoxValue();
    int AutoWhiteBalanceMouseUp();
    int FactoryResetButtonMouseUp();
    void ResolutionComboBoxOnChange(int index);
    int RotateButtonMouseUp(int index);
    int PhotoTextButtonMouseUp(int index);
    int AEComboBoxOnChange(int index);

signals:
    void TR410SettingFormClose();
    void StopPreview_4K();
    void GetResolutionList(std::list<DC_VideoFormat> &formats);
    void SignalTR410ResetUpdateRecord(bool recordAllowed);

private:
    static constexpr int kReadWaitMs = 200;
    static constexpr int kRotateWaitMs = 200;
    static constexpr int kFactoryResetWaitMs = 1200;

    void initialise();

    ModelFormFrame m_frame;
    int m_model = 0;
    DC_ControlRange m_focusRange {};
    int m_autoExposureValue = 0;
    int m_rotateValue = 0;
    int m_photoTextValue = 0;
};

#pragma once

#include "DC_Types.h"
#include "settings/ModelFormFrame.h"

#include <QWidget>
#include <list>

class DC_Recv;

// The settings window of the FX200 camera on USB (model 12), filled from the camera on each
// show: six rotations (greyed while the camera pans), photo/text/gray, auto exposure, auto
// white balance, factory reset and the firmware line; the image-mode row shows "Normal" and
// stays disabled. With "DebugMode" on, every camera command's result is logged.
class FX200SettingForm : public QWidget
{
    Q_OBJECT
public:
    explicit FX200SettingForm(QWidget *parent = nullptr);
    ~FX200SettingForm() override;

    DC_Recv *cameraControl() const { return m_frame.camera(); }
    baseCameraSettingForm *panel() const { return m_frame.panel(); }
    void setWait(ModelFormFrame::Wait wait) { m_frame.setWait(std::move(wait)); }

public slots:
    void fx200SettingFormShow();
    void fx200SettingFormClose();
    void setCameraControl(DC_Recv *camera);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);
    int autoWhiteBalanceMouseUp();
    int factoryResetMouseUp();
    void resolutionComboBoxOnChange(int index);
    int rotateComboBoxOnChange(int index);
    int imageComboBoxOnChange(int index);
    int autoExposureComboBoxOnChange(int index);

signals:
    void CloseFX200SettingForm();
    void StopPreview_4K();
    void GetResolutionList(std::list<DC_VideoFormat> &formats);

private:
    void initialise();

    ModelFormFrame m_frame;
};

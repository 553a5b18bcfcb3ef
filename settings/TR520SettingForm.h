#pragma once

#include "DC_ControlTypes.h"
#include "DC_Types.h"
#include "settings/ModelFormFrame.h"
#include "store/Dword.h"

#include <QWidget>
#include <list>

class DC_Recv;

// The settings window of the TR520 camera on USB (model 11): every row of the camera-settings
// panel, filled from the camera on each show. Rotating switches the camera's pan mode off
// first, since the camera does not rotate a panned picture. For an image-sharing source
// (model 8) it asks the serving copy for the camera's state through remote-control queries 13
// and 24 instead of reading a camera.
class TR520SettingForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPhotoTextQuery = 13;
    static constexpr int kStateQuery = 24;
    // Results of the handlers besides the library's own: the camera did not answer (also
    // without a stream), and the image mode without a stream.
    static constexpr int kConnectFail = 255;
    static constexpr int kNoStream = -246;

    explicit TR520SettingForm(QWidget *parent = nullptr);
    ~TR520SettingForm() override;

    DC_Recv *cameraControl() const { return m_frame.camera(); }
    baseCameraSettingForm *panel() const { return m_frame.panel(); }
    void setWait(ModelFormFrame::Wait wait) { m_frame.setWait(std::move(wait)); }

public slots:
    void TR520SettingFormShow();
    void CloseTR520SettingForm();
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
    int ImageModeComboBoxChange(int index);

signals:
    void TR520SettingFormClose();
    void SynDeviceModel(DWORD &model);
    void RTSPClientCommand(int command, int value);
    void StopPreview_4K();
    void GetResolutionList(std::list<DC_VideoFormat> &formats);

private:
    static constexpr int kPanModeWaitMs = 360;
    static constexpr int kRotateWaitMs = 200;
    static constexpr int kFactoryResetWaitMs = 1000;
    static constexpr int kAfterResetWaitMs = 200;

    void initialise();
    // The camera's rotation into m_rotateValue (debug lines on failure).
    void readRotate();
    // 0 for a result the camera accepted; the failure code otherwise, with its debug line.
    int commandOutcome(int result, const char *failureLine);

    ModelFormFrame m_frame;
    DC_ControlRange m_focusRange {};
    DWORD m_deviceModel = 0;
    int m_autoExposureValue = 0;
    int m_imageModeValue = 0;
    int m_rotateValue = 0;
    int m_photoTextValue = 0;
    int m_focusValue = 0;
    int m_panModeValue = 0;
};

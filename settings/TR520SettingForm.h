#pragma once

#include "DC_Types.h"
#include "app/Dword.h"
#include "settings/ModelFormFrame.h"

#include <QWidget>
#include <list>

class DC_Recv;

// The settings panel of the TR520 camera, made on first use under the annotation window. For an
// image-sharing source (model 8) it asks the serving copy for the camera's state through remote
// control queries 13 and 24.
class TR520SettingForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPhotoTextQuery = 13;
    static constexpr int kStateQuery = 24;

    explicit TR520SettingForm(QWidget *parent = nullptr);
    ~TR520SettingForm() override;

    DC_Recv *cameraControl() const { return m_frame.camera(); }

public slots:
    void TR520SettingFormShow();
    void CloseTR520SettingForm();
    void SetCameraControl(DC_Recv *camera);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void TR520SettingFormClose();
    void StopPreview_4K();
    void GetResolutionList(std::list<DC_VideoFormat> &formats);
    void SynDeviceModel(DWORD &model);
    void RTSPClientCommand(int command, int value);

private:
    ModelFormFrame m_frame;
};

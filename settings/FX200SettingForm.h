#pragma once

#include "DC_Types.h"
#include "settings/ModelFormFrame.h"

#include <QWidget>
#include <list>

class DC_Recv;

// The settings panel of the FX200 camera, made on first use under the annotation window.
class FX200SettingForm : public QWidget
{
    Q_OBJECT
public:
    explicit FX200SettingForm(QWidget *parent = nullptr);
    ~FX200SettingForm() override;

    DC_Recv *cameraControl() const { return m_frame.camera(); }

public slots:
    void fx200SettingFormShow();
    void fx200SettingFormClose();
    void setCameraControl(DC_Recv *camera);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void CloseFX200SettingForm();
    void StopPreview_4K();
    void GetResolutionList(std::list<DC_VideoFormat> &formats);

private:
    ModelFormFrame m_frame;
};

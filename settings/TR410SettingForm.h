#pragma once

#include "DC_Types.h"
#include "settings/ModelFormFrame.h"

#include <QWidget>
#include <list>

class DC_Recv;

// The settings panel of the TR410 camera (models 15 and 20), made on first use under the
// annotation window.
class TR410SettingForm : public QWidget
{
    Q_OBJECT
public:
    explicit TR410SettingForm(QWidget *parent = nullptr);
    ~TR410SettingForm() override;

    DC_Recv *cameraControl() const { return m_frame.camera(); }
    int deviceModel() const { return m_model; }

public slots:
    void TR410SettingFormShow(int model);
    void CloseTR410SettingForm();
    void SetCameraControl(DC_Recv *camera);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void TR410SettingFormClose();
    void StopPreview_4K();
    void GetResolutionList(std::list<DC_VideoFormat> &formats);
    void SignalTR410ResetUpdateRecord(bool recordAllowed);

private:
    ModelFormFrame m_frame;
    int m_model = 0;
};

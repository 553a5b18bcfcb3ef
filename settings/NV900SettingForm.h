#pragma once

#include "DC_Types.h"
#include "settings/ModelFormFrame.h"

#include <QWidget>
#include <list>

class DC_Recv;

// The settings panel of the network camera attached by USB (models 16 and 18), made on first use
// under the annotation window.
class NV900SettingForm : public QWidget
{
    Q_OBJECT
public:
    explicit NV900SettingForm(QWidget *parent = nullptr);
    ~NV900SettingForm() override;

    DC_Recv *cameraControl() const { return m_frame.camera(); }
    int deviceModel() const { return m_model; }

public slots:
    void nv900SettingFormShow(int model);
    void nv900SettingFormClose();
    void setCameraControl(DC_Recv *camera);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void closeNV900SettingForm();
    void stopPreview_4K();
    void getResolutionList(std::list<DC_VideoFormat> &formats);

private:
    ModelFormFrame m_frame;
    int m_model = 0;
};

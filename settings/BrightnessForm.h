#pragma once

#include "CameraModels.h"
#include "settings/FormPlacement.h"
#include "store/Dword.h"

#include <QWidget>

class DC_Recv;
class QSlider;

// The brightness slider pop-up, made on first use under the annotation window. Opening it reads
// the brightness range of the current camera; moving the slider writes the new brightness.
class BrightnessForm : public QWidget
{
    Q_OBJECT
public:
    explicit BrightnessForm(QWidget *parent = nullptr);
    ~BrightnessForm() override;

    DC_Recv *cameraControl() const { return m_camera; }
    int minimum() const;
    int maximum() const;
    int value() const;

public slots:
    void BrightnessButtonPress(bool show);
    void SetCameraControl(DC_Recv *camera);
    void InitialBrightnessSliderValue(int min, int max, int value);
    void BrightnessSliderOnChangedL3(int value);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void SynDeviceModel(DWORD &model);
    void RTSPClientCommand(int command, int value);
    void WriteASIC_RV300(uint reg, uint value, int kind);
    void ReadPropertyStatus_RV300(int property);
    void ReadPropertyStatus_RV500(int property);
    void getBrightnessValue_NV900(char *values);
    void setBrightnessValue_NV900(int value);

private:
    void sliderReleased();
    // The network camera over Ethernet (models 17 and 19) answers through its settings form.
    static bool isEthernetModel(DWORD model)
    {
        return CameraModel::has(int(model), CameraModel::EthernetCommands);
    }

    QSlider *m_slider = nullptr;
    FormPlacement m_placement;
    DC_Recv *m_camera = nullptr;
    DWORD m_model = 0;
};

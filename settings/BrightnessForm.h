#pragma once

#include "DC_ControlTypes.h"
#include "store/Dword.h"

#include <QMetaObject>
#include <QWidget>

class DC_Recv;
class QPushButton;
class QSlider;

// The brightness pop-up: a frameless 600 x 90 tool window with one slider, placed over the main
// window's centre. It reaches the camera of every kind:
// - a local USB camera through the stream engine the main window lends it (SetCameraControl);
// - the network camera (models 17 and 19) through the main window's relay to its settings panel;
// - the image-sharing client (model 8) through remote-control commands to the sharing station;
// - the wireless cameras through the controller's register requests, whose answer opens it.
class BrightnessForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 90;
    // The brightness control id of the wireless cameras' register requests.
    static constexpr uint kBrightnessControl = 0x980900;
    // Remote-control commands to the image-sharing station: brightness query and value.
    static constexpr int kRemoteBrightnessQuery = 5;
    static constexpr int kRemoteBrightnessValue = 6;

    explicit BrightnessForm(QWidget *parent = nullptr);
    ~BrightnessForm() override;

    DC_Recv *cameraControl() const { return m_camera; }
    QSlider *slider() const { return m_slider; }
    int minimum() const;
    int maximum() const;
    int value() const;
    // The range of the last brightness read (current, minimum, maximum, default, step).
    const DC_ControlRange &range() const { return m_range; }

    void setDeviceModel(int model);

public slots:
    void BrightnessButtonPress(bool show);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);
    void BrightnessSliderOnChangedL3(int value);
    void InitialBrightnessSliderValue(int min, int max, int value);
    void SetCameraControl(DC_Recv *camera);
    void slot_BrightnessSliderRelease();

signals:
    void SynDeviceModel(DWORD &model);
    void RTSPClientCommand(int command, int value);
    void WriteASIC_RV300(uint reg, uint value, int kind);
    void ReadPropertyStatus_RV300(int property);
    void ReadPropertyStatus_RV500(int property);
    // The receiver fills current, minimum and maximum of values.
    void getBrightnessValue_NV900(DC_ControlRange *values);
    void setBrightnessValue_NV900(int value);

private:
    // Asks the controller for the model and sorts it: local camera, or which network path.
    void classifyModel();
    bool isLocal() const;
    bool isImageSharingClient() const;
    void connectSlider();
    // Shows the camera's range and value on the slider without sending them back: showing what
    // the camera reports is no change of the user's.
    void showRange(int minimum, int maximum, int value);
    // Sends value to a camera that is not local, unless a send is already under way.
    void sendToRemote(int value);
    // The value to the camera that is not local, by its path.
    void emitRemoteValue(int value);

    QSlider *m_slider = nullptr;
    QPushButton *m_leftButton = nullptr;
    QPushButton *m_rightButton = nullptr;
    QMetaObject::Connection m_sliderConnection;

    int m_model = 0;
    DC_Recv *m_camera = nullptr; // lent by the main window
    DC_ControlRange m_range = { 0, 0, 0, 0, 0 };
    int m_connectionKind = 0;
    int m_lastWidth = 0;
    int m_lastHeight = 0;
    bool m_sending = false;
};

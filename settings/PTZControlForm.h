#pragma once

#include "netcam/NV900DeviceInfo_t.h"
#include "netcam/RV500Parameter.h"
#include "settings/FormPlacement.h"

#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>

class DC_Recv;
class NV900_EthernetCommend;

// The pan, tilt, zoom and focus panel (240 x 192), made on first use under the annotation window.
// It sits near the lower right corner of the main window, left of the right tool bar while that
// bar is shown.
class PTZControlForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 192;
    // Distance of the panel from the window's bottom edge and from the bar (or right edge).
    static constexpr int kMargin = 10;

    explicit PTZControlForm(QWidget *parent = nullptr);
    ~PTZControlForm() override;

    // Screen position of the panel's top-left corner for a window, in the window's coordinates.
    static QPoint panelTopLeft(bool rightBarHidden, const QRect &window, int rightBarWidth);

    DC_Recv *cameraControl() const { return m_camera; }
    bool hasChannel() const { return m_channel != nullptr; }
    NV900_EthernetCommend *channel() const { return m_channel.get(); }
    const NV900DeviceInfo_t &login() const { return m_login; }
    const RV500Parameter &parameter() const { return m_parameter; }

public slots:
    void slot_PTZControlFormShow(bool showForm);
    void slot_SetCameraControl(DC_Recv *camera);
    void slot_UpdatePosForHiddenRTB(bool rightBarHidden, QRect window, int rightBarWidth);
    void slot_initialize(RV500Parameter parameter);
    void setEthernetCommend(char *login);
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void WriteASIC_RV500Signals(uint reg, uint value, int kind);
    void ReadASIC_RV500Signals(uint reg, int kind, QString *reply, int size);

private:
    void place();

    DC_Recv *m_camera = nullptr;
    std::unique_ptr<NV900_EthernetCommend> m_channel;
    NV900DeviceInfo_t m_login;
    RV500Parameter m_parameter;
    QRect m_window;
    bool m_rightBarHidden = false;
    int m_rightBarWidth = 0;
};

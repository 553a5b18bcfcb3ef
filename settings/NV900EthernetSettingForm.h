#pragma once

#include "netcam/NV900DeviceInfo_t.h"
#include "settings/FormPlacement.h"

#include <QWidget>
#include <memory>

class NV900_EthernetCommend;
class QLabel;
class QPushButton;
class QSlider;

// The settings panel of the network camera reached over Ethernet (models 17 and 19). It talks to
// the camera through its own command channel, made from the login record the main window hands
// over with setEthernetCommend().
class NV900EthernetSettingForm : public QWidget
{
    Q_OBJECT
public:
    // Result of every command while no channel exists.
    static constexpr int kNoChannel = -3;
    // Result of setLamp() for a row that is no lamp row.
    static constexpr int kNotALampRow = -2;
    static constexpr int kAutoTuneRow = 7;
    static constexpr int kLampQueryRow = 1;
    static constexpr int kBrightnessReadRow = 78;
    static constexpr int kBrightnessWriteRow = 79;

    explicit NV900EthernetSettingForm(QWidget *parent = nullptr);
    ~NV900EthernetSettingForm() override;

    bool hasChannel() const { return m_channel != nullptr; }
    NV900_EthernetCommend *channel() const { return m_channel.get(); }
    int deviceModel() const { return m_model; }
    // Time-out of each request of a channel made from now on.
    void setRequestTimeoutMs(int milliseconds) { m_timeoutMs = milliseconds; }

    // Commands over the channel; each returns 0 or the channel's error, kNoChannel without one.
    int setAutoTuneTrigger();
    int getLamp(int *value);
    int setLamp(int row);
    // Writes current, minimum and maximum (three ints) of the row's control into values.
    int getRangeValue(char *values, int row);
    int setRangeValue(int value, int row);

public slots:
    void setEthernetCommend(char *login);
    void nv900SettingFormShow(char *login, int model);
    void nv900SettingFormClose();
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

signals:
    void closeNV900SettingForm();
    void StopPreview_4K();
    void signal_ClickHWFactorySet();

private:
    void brightnessReleased();
    void readBrightness();

    QLabel *m_statusLabel = nullptr;
    QSlider *m_brightnessSlider = nullptr;
    QPushButton *m_autoTuneButton = nullptr;
    FormPlacement m_placement;
    bool m_closing = false;
    std::unique_ptr<NV900_EthernetCommend> m_channel;
    int m_model = 0;
    int m_timeoutMs = 3000;
};

#pragma once

#include "netcam/NV900DeviceInfo_t.h"
#include "settings/ModelFormFrame.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class NV900_EthernetCommend;
class baseCameraSettingForm;

// The settings panel of the network camera reached over Ethernet (models 17 and 19): the shared
// settings panel, filled from the camera at each showing and turned into commands of the
// camera's CGI command channel. Its channel also serves the main window's lamp, one-touch
// adjustment and brightness while the panel is hidden. A list position i is command base + i:
// auto exposure 41, rotate 47, photo/text 56, image mode 66.
class NV900EthernetSettingForm : public QWidget
{
    Q_OBJECT
public:
    // Result of every command while no channel exists.
    static constexpr int kNoChannel = -3;
    // Result of setLamp() for a row that is no lamp row.
    static constexpr int kNotALampRow = -2;
    // Result of a panel handler while the panel is being filled.
    static constexpr int kLoading = -255;
    static constexpr int kAutoTuneRow = 7;
    static constexpr int kLampQueryRow = 1;
    static constexpr int kBrightnessReadRow = 78;
    static constexpr int kBrightnessWriteRow = 79;
    static constexpr int kAutoExposureBase = 41;
    static constexpr int kRotateBase = 47;
    static constexpr int kPhotoTextBase = 56;
    static constexpr int kImageModeBase = 66;
    static constexpr int kFactoryResetRow = 6;
    static constexpr int kAutoWhiteBalanceRow = 9;
    static constexpr int kFocusRangeRow = 11;
    static constexpr int kPanModeRow = 28;
    static constexpr int kFirmwareRow = 81;

    explicit NV900EthernetSettingForm(QWidget *parent = nullptr);
    ~NV900EthernetSettingForm() override;

    baseCameraSettingForm *panel() const { return m_frame.panel(); }
    bool hasChannel() const { return mEthernetCommend != nullptr; }
    NV900_EthernetCommend *channel() const { return mEthernetCommend; }
    int deviceModel() const { return m_model; }
    const QMap<QString, QString> &discoverValues() const { return mDiscoverValues; }
    // Time-out of each request of a channel made from now on.
    void setRequestTimeoutMs(int milliseconds) { m_timeoutMs = milliseconds; }

    static QStringList rotateTexts();

public slots:
    // A null login drops the channel.
    void setEthernetCommend(const NV900DeviceInfo_t *login);
    // Without a login the panel is only shown; with one it reads the camera.
    void nv900SettingFormShow(const NV900DeviceInfo_t *login, int model);
    void nv900SettingFormClose();
    void slot_UpdateFormSizeGloab(int x, int y, int width, int height);

    // Commands over the channel; each returns 0 or the channel's error, kNoChannel without one.
    int setCommend(int number);
    // Queries a list setting and refills the panel's list named by name ("autoExposure",
    // "rotate", "imageState", "imageMode"); a failed query changes nothing.
    int getCommend(int number, char *name);
    // out[0] current, out[1] minimum, out[2] maximum; unchanged on failure.
    int getRangeValue(int *out, int number);
    int setRangeValue(int value, int number);
    int getBrightnessValue(int *out);
    int setBrightnessValue(int value);
    int getLamp(int *out);
    int setLamp(int number);
    int setAutoTuneTrigger();

    int rotateComboBoxOnChange(int index);
    int imageStateComboBoxOnChange(int index);
    int imageModeComboBoxOnChange(int index);
    int autoExposureComboBoxOnChange(int index);
    int autoWhiteBalanceMouseUp();
    int factoryResetMouseUp();

signals:
    void closeNV900SettingForm();
    void StopPreview_4K();
    void signal_ClickHWFactorySet();

private:
    // Fills the panel from the camera; stops asking once the camera has not answered in time.
    void readCamera();
    int query(int number, QVariantMap *reply);
    static bool unreachable(int result);

    ModelFormFrame m_frame;
    bool mLoading = false;
    QMap<QString, QString> mDiscoverValues;
    NV900_EthernetCommend *mEthernetCommend = nullptr; // a child of the form
    int mFocusRange[3] = { 0, 0, 0 };
    NV900DeviceInfo_t m_login; // of the last showing (the discovery page's address)
    int m_model = 0;
    int m_timeoutMs = 3000;
};

#pragma once

#include "store/Dword.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

// The options page: capture folder, language, factory reset, audio recording, the machine's
// address and the image-sharing group. It lies over the main window's picture area below the top
// bar with a black background of its own, its controls in a fixed block centred in a scroll
// area. The constructor hides the page; the main window shows it with OptionsFormShow(false,
// true).
class optionform_4k : public QWidget
{
    Q_OBJECT
public:
    explicit optionform_4k(QWidget *parent = nullptr);
    ~optionform_4k() override;

    // For tests and the main window: what the page shows.
    QString storagePath() const { return m_storagePath; }
    QString localAddressText() const;
    QString rtspServerPicture() const { return m_rtspServerPicture; }
    bool rtspServerSwitchEnabled() const;
    bool uvcDeviceIsCamera() const { return m_uvcDeviceIsCamera; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QGroupBox *contentBox() const { return groupBox_6; }

    // The first usable IPv4 address of the machine's adapters (up, running, not loopback);
    // "0.0.0.0" while there is none.
    static QString firstUsableAddress();

public slots:
    void UpdateStoragePath(QString path);
    void UpdateFormSize(int width, int height);
    // The main window calls it with (false, true); the first flag changes nothing here.
    void OptionsFormShow(bool reserved, bool refresh);
    void ChangeRTSPServerButtonState(bool enabled);
    void GetTheLocalIPAddress();
    void SwitchUVCDeviceToCamera();
    void SwitchUVCDeviceToMSDC();

signals:
    void OptionsFormClose();
    void SwitchResolution(int index);
    void DirectoryButtonClicked();
    void FactoryResetUpdateDirectoryPath(QString path);
    void FactoryResetAnnotation();
    void StartRTSPServerPreivew();
    void StopRTSPServerPreivew();
    void closeFrameNumberAndLogoTimer();
    void RightButtonEnable(bool enabled);
    void DisableMTBButton(bool disabled);
    void ClearLeftRightButton();
    void ClearLeftRightButtonForISServer();
    void QueryTimerRecordState(bool &timeLapse, bool &recording);
    void TimeLapseButtonclicked(bool run);
    void SynDeviceModel(DWORD &model);

private slots:
    void rtspServerSwitchClicked();

private:
    void setupUi();
    void retranslateUi();
    void addOwnButtons();
    void setRtspServerPicture(const QString &name);
    void refreshTexts();

    // The page's controls, by the names the rest of the program and its tests know them.
    QGroupBox *groupBox_6 = nullptr;
    QGroupBox *groupBox_5 = nullptr;
    QLabel *PlaybackFile = nullptr;
    QLabel *FileDirectory_label = nullptr;
    QPushButton *PlaybackButton = nullptr;
    QComboBox *Lang_comboBox = nullptr;
    QPushButton *FactoryResetButton = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QCheckBox *EnableAudioCheckBox = nullptr;
    QLabel *AudioSource_label = nullptr;
    QComboBox *MicComboBox = nullptr;
    QLabel *EnableAudioCheck_label = nullptr;
    QLabel *Lang_label = nullptr;
    QLabel *Setting_label = nullptr;
    QLabel *label = nullptr;
    QGroupBox *groupBox_4 = nullptr;
    QPushButton *RTSPServerButton = nullptr;
    QLabel *ShareImage_label = nullptr;
    QLabel *IPAddress_label = nullptr;
    QLabel *IPAddressShow_label = nullptr;
    QLabel *ImageQuality_label = nullptr;
    QComboBox *ImageQualityComboBox = nullptr;
    QLabel *PortLabel = nullptr;
    QLineEdit *PortLineEdit = nullptr;
    QLabel *UMCast_label = nullptr;
    QComboBox *UMCastComboBox = nullptr;

    // Laid over the designer buttons above, which stay hidden.
    QPushButton *m_factoryResetButton = nullptr;
    QPushButton *m_browseButton = nullptr;
    QPushButton *m_shareSwitch = nullptr;
    QPushButton *m_audioCheckButton = nullptr;
    QScrollArea *m_scrollArea = nullptr;

    QString m_storagePath;
    QString m_rtspServerPicture;
    bool m_rtspServerOn = false;
    bool m_uvcDeviceIsCamera = true;
};

#pragma once

#include "app/Dword.h"
#include "settings/FormPlacement.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The options page: capture folder, image-sharing switch and the machine's address. The
// constructor hides the page; the main window shows it with OptionsFormShow(false, true).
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
    void closeButtonClicked();
    void rtspServerSwitchClicked();

private:
    void setRtspServerPicture(const QString &name);
    void refreshTexts();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_storageLabel = nullptr;
    QLabel *m_storagePathLabel = nullptr;
    QPushButton *m_directoryButton = nullptr;
    QLabel *m_rtspServerLabel = nullptr;
    QPushButton *m_rtspServerButton = nullptr;
    QLabel *m_addressLabel = nullptr;
    QLabel *m_addressValue = nullptr;
    QPushButton *m_closeButton = nullptr;
    FormPlacement m_placement;
    QString m_storagePath;
    QString m_rtspServerPicture;
    bool m_rtspServerOn = false;
    bool m_uvcDeviceIsCamera = true;
    bool m_closing = false;
};

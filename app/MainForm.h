#pragma once

#include "app/MainFormServices.h"
#include "app/NavState.h"
#include "netcam/DiscoverInfo.h"
#include "netcam/IP_INFO.h"
#include "netcam/ImageSharingServerInfo.h"
#include "netcam/NV900DeviceInfo_t.h"
#include "netcam/RV300DeviceInfo.h"
#include "netcam/RV500Parameter.h"
#include "store/Dword.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QVariantMap>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class DC_MSDC_Control;
class DC_Recv;
class DetectThread;
class DIPThread;
class RTSPServerCommand;
class NV900_EthernetCommend;
class QCloseEvent;
class QGraphicsScene;
class RV300Discover;
class QShowEvent;
class QTimer;

// The hidden controller of the program. It knows which camera is connected and how it is reached
// (the device model number), keeps the enable state of every bar button (m_NavState), owns the
// camera power object and the 500 ms heartbeat, and reacts to camera arrival and removal. The
// visible main window does the video work; the controller drives it through its signals and
// hears the buttons back through its slots. Everything runs on the GUI thread.
class MainForm : public QMainWindow
{
    Q_OBJECT
public:
    // Device states (m_DeviceState).
    enum : int { DeviceNone = 0, DeviceFound = 1, DeviceReady = 2 };

    explicit MainForm(QWidget *parent = nullptr, Qt::WindowFlags flags = {},
        MainFormServices services = MainFormServices());
    ~MainForm() override;

    int deviceModel() const { return m_DeviceModel; }
    int deviceState() const { return m_DeviceState; }
    int barMode() const { return m_BarMode; }
    int powerState() const { return m_PowerState; }
    const NavState &navState() const { return m_NavState; }
    // The USB location of the identified camera, as the camera library reported it.
    QString deviceLocation() const { return m_deviceLocation; }
    const QTimer *heartbeatTimer() const { return m_heartbeat; }
    bool isRecording() const { return m_recording; }
    int timeLapseState() const { return m_timeLapseState; }
    QString timeLapseName() const { return m_timeLapseName; }
    bool reconnectPending() const { return m_reconnectPending; }
    bool powerQueryPending() const { return m_powerQueryPending; }
    bool stoppedBySuspend() const { return m_stoppedBySuspend; }
    int linkRetryCount() const { return m_linkRetryCount; }
    bool linkErrorShown() const { return m_linkErrorShown; }
    bool noDataCheck() const { return m_noDataCheck; }
    bool annotationOpen() const { return m_annotationOpen; }
    bool keypadThreadRunning() const { return m_keypadThread != nullptr; }
    // The login of the current network or wireless camera.
    QString loginAddress() const { return m_address; }
    QString loginUserName() const { return m_userName; }
    QString loginPassword() const { return m_password; }
    // The image-sharing server whose remote control this copy uses, and its camera generation.
    QByteArray remoteServerAddress() const { return m_remoteAddress; }
    int remoteServerGeneration() const { return m_remoteGeneration; }
    // Whether a scan for image-sharing servers runs, and whether this copy's remote-control
    // server listens.
    bool imageSharingScanRunning() const { return m_scanRunning; }
    bool remoteControlServerRunning() const { return m_remoteServer != nullptr; }
    // The most servers the list shows.
    static constexpr int kListedServerCount = 7;

    // The image-sharing server list (positions 0 to 9; 0 is also the record of the last query by
    // address) and the wireless camera list (positions 1 to 7), as the lists' searches fill them.
    static constexpr int kServerRecordCount = 10;
    static constexpr int kDiscoverRecordCount = 8;
    const ImageSharingServerInfo &serverRecord(int position) const;
    void setServerRecord(int position, const ImageSharingServerInfo &record);
    const DiscoverInfo &discoverRecord(int position) const;
    void setDiscoverRecord(int position, const DiscoverInfo &record);

    // The button pattern for a model, bar mode and power state, as ChangeStateModeBitmapImage()
    // applies it; characters the pattern does not name keep their value.
    static void applyNavPattern(
        NavState &state, int model, int barMode, int powerState, bool playback);

    // Network cameras: the image-sharing server list and the wireless camera list.
    void GetRTSPIP_FastChange();
    void GetWirelessIP_FastChange();

    // The settings folder, with a trailing separator.
    static QString GetAPPDATALocation();
    // "<name>" in a shared buffer of 32 bytes (cut to fit); the buffer is the calling thread's.
    static char *OpenTag(const char *name);
    // Finds "<name>" in text and copies the value after it (leading and trailing spaces removed,
    // up to the next '<') into output. 1 when found, 0 otherwise (output untouched). The value is
    // cut to outputSize bytes with its terminating zero; replies of the cameras use 32.
    static int FindTagValue(char *text, const char *name, char *output, size_t outputSize = 32);
    // The value of the element named by the decimal reg in a camera's tag answer, cut to 31
    // characters; empty when it is missing.
    static QString findRV300Value(const QString &text, uint reg);
    // Register writes waiting behind the one in flight.
    int pendingRegisterWrites() const { return int(m_pendingWrites.size()); }

    // The image-sharing server list file: registers record position unless its address is listed.
    void AddManualIPList(int position);
    // Writes record position as the group "VideoStreaming_" + group.
    void AddVideoStreamingInfo(int position, int unused, int group);

    // Wireless camera search (MainFormWireless.cpp). The broadcast address of every adapter to
    // ping, added to *count (the caller sets it to 0); 0, or 1 when the list has no room.
    int GetBroadcaseIPAddress(IP_INFO *list, int *count);
    // Whether address is the address of one of the machine's adapters; false when they cannot
    // be read.
    bool isLocalAdapterAddress(const char *address);
    // The answer handler of a search: fills target from a tag or JSON answer to the current ping;
    // anything else leaves it unchanged.
    void getDiscoverReply(DiscoverInfo *target, const char *text);
    // Whether text is a JSON object whose "action" is "pong_response"; *out is the object.
    static bool isNV900Header(const char *text, QVariantMap *out);
    // Refreshes record from the camera's "/cgi-bin/admin/cgiDiscover.cgi" with the current
    // login; false when the camera did not answer or refused it.
    bool ReadDiscoverInfo_RV300(DiscoverInfo *record);

public slots:
    void SynDeviceModel(DWORD &model);
    bool checkIsUSBMode(ulong unused);
    void ChangDeviceModel(int model);
    void ChangeStateModeBitmapImage();
    void slot_deviceUSBPlugIn();
    void slot_deviceUSBPlugOut();
    void slot_FreePreviewComplete();
    void slot_StopRecordFinished();
    void CloseMainForm();
    void CloseProgram();
    // The coming end is for a restart the user asked for: the program exits with code 1.
    void RestartMainForm();
    // The 500 ms heartbeat.
    void QueryTimer();

    // Live view, recording and time lapse.
    void PreviewButtonPress();
    void RecordButtonPress(bool start);
    void StartRecord();
    void StopRecord();
    void TimeLapseButtonPress(bool start);
    void KillTimeLapse();
    void StopTimeLapse();
    void UpdateLogoStatus(bool busy);
    void SetPicturePlayback(bool playback);
    void UpdateStoragePath(QString path);

    // The bar buttons.
    void PowerButtonPress();
    void FreezeButtonPress();
    void EnableTimeLapse(int mode, QString name, int date, int time);
    void SuspendTimeLapse(bool run);
    void TimeLapseFormClose();
    void AnnotationButtonPress();
    void MaskButtonPress(bool on);
    void SpotLightButtonPress(bool on);
    void MaskItemClose();
    void AnnotationFormClose();
    void SwitchToUnknownStatus();
    void SwitchToPlayBackMode(bool playback);
    void LampButtonRelease();
    void AutoTuneButtonRelease();
    void PropertyButtonPress(bool show);
    void SettingFormClose();
    void OptionsFormClose();
    void SwitchResolutionSlot(int unused);
    void SetCameraControl(DC_Recv *camera);
    void SetPowerControl(DC_MSDC_Control *unused);
    void StartGrabFrameFromTR1XX();
    void StopGrabFrameFromTR1XX();
    void SetFreezScreenState(bool check);
    void SetRTSPServerState(bool on);
    void ReceiveCurrentImage(QImage image);
    void SendFreezeImage(QImage image);
    void ResetRTSPQueryLinkNumber();
    void WatchFileList();
    void ResetWatchFileList();
    void ResetWatchPlaybackList();
    void FactoryResetForRV300();

    // Slots nothing connects; kept with their bodies.
    void CaptureButtonPress();
    void CaptureButtonRelease();
    void AutoTuneButtonPress();
    void LampButtonPress();
    void OptionsButtonPress();
    void MainButtonPress();
    void BrightnessButtonPress();
    void MaskButtonRelease();
    void SpotLightButtonRelease();
    void PreviewFormClose();
    void ReceiveSceneContent(QGraphicsScene *scene);
    void UpdateMaskSpotStatus();
    void QuerySceneImage();
    void QuerySceneImage_TimeLapse(QImage image);
    void ReceiveSceneImage(QImage image);
    void PreviewButtonPressForRetry(int unused);
    void RePreviewButton();
    void DisplayAboutForm();
    void EnableTR1XXLeftRightBarStateTimerTimer();
    void SetPreviewOnTimer();
    void ZoomSliderOnChanged(int value);
    void BrightnessSliderOnChanged(int value);
    void ReadZoomFinished_QString(QString reply);
    void EnableListIPTimerTimer();

    // Sources: image-sharing servers and wireless or network cameras.
    int RTSPClientGetServerInfo(QString address, bool reportErrors);
    int RTSPClientCommand(int command, int value);
    // Writes a register. While a write is in flight later writes wait their turn in order; of
    // the slider registers (brightness, focus) only the latest waiting value is sent.
    void WriteASIC_RV300(uint reg, uint value, int kind);
    // Steps the lamp (states 0, 1, 2, 3, 0 ...) from the answer of its register read.
    void ReadAndWriteFinished_QString(QString answer, uint reg, int kind);
    // The end of a scan for image-sharing servers: the list of what was heard.
    void ShowListIPTimerTimer();
    // The list from the records a scan heard, in arrival order (all zeros past the last):
    // at most kListedServerCount servers, each address once, none with a width of 0 or from
    // this machine; listed and saved to "VideoStreaming.ini".
    void listHeardServers(const std::array<ImageSharingServerInfo, kServerRecordCount> &heard);
    // A remote-control command another copy sent to this one's server, on the GUI thread.
    void RTSPCommandPress(int command, int value);
    void getNV900deviceinfo(NV900DeviceInfo_t *login);
    int RefreshWindowList(int imageSharing);
    void ChangeStateModeBitmapImage_RTSP(int position);
    void ChangeStateModeBitmapImage_WL(int position, int mode, const NV900DeviceInfo_t &login);
    int RV300ClientGetServerInfo(QString address);
    void SyncRV300Account(int index, const QByteArray &address, const RV300DeviceInfo &info);
    void SendLoginInfo(NV900DeviceInfo_t login);
    void RunWirelessIPTimerTimer();
    // Requests of the server lists, the wireless forms and the brightness pop-up
    // (MainFormNetworkSlots.cpp).
    void GetRTSPIP();
    int RTSPUpdateServerInfo(int position);
    void GetRV300DiscoverInfo(bool *found, int position, char *info, char *address, bool *done);
    // The account check of the camera at list position index (1 to 7) with the account just
    // sent by SendLoginInfo: 0 and the camera becomes current; -1 no answer or refused, -2 its
    // base is not connected, -4 unknown kind, or the network camera client's codes.
    void GetDiscoverInfo(int *result, int index);
    // A full search: 0, or 1 / 2 when the adapters suggest a missing network or another segment.
    int GetWirelessIP();
    // Register access of the wireless camera (MainFormRegisters.cpp): one GET per request with
    // the current address and account. ReadASIC_RV300 with len non-zero stores the value text
    // in *out (unchanged on failure); with len 0 it steps the lamp from the answer.
    void ReadASIC_RV300(uint reg, int len, QString *out, int kind);
    // Status readers: 0 brightness, 1 camera settings (RV300); 1, brightness id or zoom id (RV500).
    void ReadPropertyStatus_RV300(int which);
    void ReadPropertyStatus_RV500(int which);
    void ReadExtensionStatus_RV300();
    void ReadResolutionStatus_RV300();
    void ReadBrightnessFinished_QString(QString answer);
    void ReadCamerSettingFinished_QString(QString answer);

signals:
    // Main window: live view.
    void SetPreviewFormVisible();
    void StartPreviewVideo(bool &started);
    void USBButtonclick();
    void StopPreviewVideo();
    void StartPreviewVideoForRetry();
    void ChangeLeftRightBarStateMode(int mode, int model);
    void ChangeRTSPServerButtonState(bool enabled);
    void SWUSBButtonState(bool enabled);
    void CloseSearchWindow();
    void UpdateOptionForm();
    void ClearLeftButton();
    void ClearRightButton();
    void DisableAllButton(bool disabled);
    void ResetGetDirectXObjectState();
    void setErrorMessage(char *title, char *text);
    void setErrorMessageToPreview(char *title, char *text);
    void CloseErrorForm();
    void ChangePaintFormStateSignals(int state);
    void ConnectLeftRightButton();
    void DisableAnnotation();

    // Freeze, capture, recording and time lapse.
    void SignalForFreeze();
    void SignalForUnFreeze();
    void SignalForFreezeButton();
    void SignalForCaptureButton();
    void SetRecordFormVisible(bool visible);
    // A press of the record or time-lapse button that was refused (no room, a folder that
    // cannot be written): the bar's button goes back and nothing opens.
    void RecordStartRefused();
    void TimeLapseStartRefused();
    void SignalToStopRecord();
    void SignalToStopRecordUseRecordForm();
    // Asks whether the recording that runs has ended by itself in the camera library.
    void RecorderDiedForQuery(bool &died);
    void signal_StopRecordAndTimeLapse();
    void SignalForProcessFormShow();
    void SignalForTimeLapseEnd();
    void CreateTimeLapseTimer(QString name);
    void KillPreviewTimeLapseTimer();
    void DisableTimelapseClose(bool disabled);
    void EnableLeftButtonForTimeLapse();
    void SignalForUpdateTimeLapse(int, int);
    void UpdateTimeLapseStatus(bool active);
    void HiddenProcessForIS();
    void SaveAsToThreadList(QString fileName);
    void CaptureButtonclicked();
    void FreezScreenForNoData(bool frozen);
    void StopFrameNumberTimer(bool stop);
    void CloseFrameRatethread();
    void CloseFrameRateForm();

    // Pictures and annotation.
    void QueryCurrentImage();
    void QueryFreezeImage();
    void GetSceneContent(QImage &image);
    void GetSceneImage(QImage image);
    void SendCurrentImage(QImage image);
    void SendSceneImage(QImage image);
    void StartToGetSceneContent(bool, double);
    void ClearSelection();
    void CloseMaskItem();
    void CloseAnnotationForm();
    void InitialMaskSpot();
    void MaskButtonClicked();
    void SpotLightButtonClicked();
    void SignalToPreviewFormForAnnotationForm(bool open);
    void ClearAnnotation();
    void AnnotationButtonClicked();
    void OptionsButtonClicked();
    void PreviewFormCloseTrigger();
    void ShowAboutForm();

    // Playback list.
    void WatchFileListForQuery(bool &changed);
    void WatchPlaybackListForQuery(bool &changed);
    void RefleshPlaybackformListForQuery(int list);
    void EnablePBButtonState(bool enabled);

    // Settings forms.
    void SignalForSettingFormShow();
    void SignalForSettingFormClose();
    void SwitchResolutionTrigger(int, int);
    void UpdateKV110Status(bool);
    void UpdateSettingForm();
    void SetSettingEnable(bool enabled);
    void SetPhototextValue(int value);
    void SetPowerFrequencyValue(int value);
    void SetRotateValue(int value);
    void SetAutoexposureValue(int value);
    void SetAutoexposureValueG7(int value);
    void SetAutoWhiteBalanceValue(int value);
    void SetAutoWhiteBalanceValueG7(int value);
    void SetAnytimeAFValue(int value);
    void PhotoOnChange(int value);
    void RotateOnChange(int value);
    void PowerFrequencyOnChange(int value);
    void AFOnChange(int value);
    void ExposureOnChange(int value);
    void WhiteBalanceOnChange(int value);
    void AFClicked();
    void InitialFocusSliderValue(int min, int max, int value);
    void FocusSliderOnChangeServer(int value);
    void InitialBrightnessSliderValue(int min, int max, int value);
    void BrightnessSliderOnChangedL3(int value);
    void InitialZoomSliderValue(int min, int max, int value);
    void ZoomSliderOnChangedL3(int value);
    void FactoryResetForUVCDevice(bool);
    void SignalForCameraSettingNV900(DC_Recv *camera);
    void SignalForG7SettingFormShow();
    void SignalForG7SettingFormClose();
    void SignalForTR520SettingFormShow();
    void SignalForTR520SettingFormClose();
    void SignalForTR410SettingFormShow();
    void SignalForTR410SettingFormClose();
    void SignalForFX200SettingFormShow();
    void SignalForFX200SettingFormClose();
    void SignalForRV500SettingFormShow();
    void SignalForRV500SettingFormClose();
    void SignalForNV900SettingFormShow(int model);
    void SignalForNV900SettingFormClose();
    void SignalForNV900EthernetSettingFormShow(char *login, int model);
    void SignalForNV900EthernetSettingFormClose();
    void SignalForNV900EthernetAutoTune();
    void SignalForNV900EthernetGetLamp(int *value);
    void SignalForNV900EthernetSetLamp(int row);
    // Remote-control requests served for another running copy.
    void PhotoClickedG7();
    void SetPhotoTextValueTR520(int value);
    void RotateClickedG7();
    void SetRotateTR520(int value);
    void ExposureOnChangeG7(int value);
    void SetAEValueTR520(int value);
    void AFClickedG7();
    void AFClickedTR520();
    void FreezeClickedG7();
    void ModeClickedG7();
    void SourceClickedG7();
    void SetSourceTR520(int value);
    void WhiteBalanceOnChangeG7(int value);
    void AutoWhiteBalanceClickedTR520();
    void setFocusValueTR520(int value);

    // Network and wireless cameras.
    void ShowRTSPIPForm();
    void AddIPAddress(char *address, int index);
    void InitialFormSize();
    void RTSPIPVerFormShow();
    void InitialRtspipver2Form();
    void AddNewIPAddress(QString address, int index);
    void CloseListIPForm();
    void EnableListIP();
    void ChangeShareImageState();
    void StopRTSPServerPreivew();
    void InitialWirelessIPForm();
    void ShowWirelessIPForm();
    void AddNewWirelessIPAddress(char *name, int position, RV300DeviceInfo info);
    void SettingRV300Account(int index, RV300DeviceInfo info);
    void SignalSyncRV300Account(int index, const QByteArray &address, const RV300DeviceInfo &info);
    void InitializeFormRV300_Extension(int photo, int rotate, int powerFrequency);
    void InitializeFormRV300_RESOLUTION(int resolution);
    void InitializeFormRV300_POWERFREQUENCY(int powerFrequency);
    void InitializeFormRV300_PROPERTY(int, int, int, int, int, int);
    void SignalForCameraSettingRV500_PROPERTY(RV500Parameter parameter);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow(Qt::WindowFlags flags);
    // Heartbeat steps.
    void tickSuspend();
    void tickScheduledTimeLapse();
    void tickRecordingErrors();
    void tickListWatches();
    void tickImageSharing();
    void tickNetworkCamera();
    void tickUsbCamera();
    void showNetworkDisconnect();
    bool ReadDiscoverInfo_RV300(DiscoverInfo *record, const CameraLogin &login);
    // One request to the current wireless camera; a null string when it failed.
    QString wirelessGet(const WirelessRegisterRequest::Target &target);
    // The value of reg read with kind as a number; nullopt when the read failed.
    std::optional<uint> readRegisterNumber(uint reg, int kind);
    // Waits ms with the injected sleep; heartbeat ticks that fall due meanwhile are skipped.
    void waitMs(int ms);
    // Queries the network camera's power once a second, at most five times, until done(value).
    void pollNetworkPower(NV900_EthernetCommend &command, const std::function<bool(int)> &done);
    int queryNetworkPower(NV900_EthernetCommend &command);
    void startKeypadThread();
    void emitError(const char *title, const char *text);
    bool acceptableServerRecord(const ImageSharingServerInfo &record) const;
    // Hands an image-sharing record to the capture library with the stream path "vp8".
    bool useImageSharingRecord(ImageSharingServerInfo &record);
    // A record as a query of the server at address answered it, made to point at address: no
    // address the reply names is believed.
    static void keepQueriedAddress(ImageSharingServerInfo &record, const QByteArray &address);
    // The message a failed server query shows, by its step ("Connect IP" / ...); none for most.
    void reportQueryFailure(int result);
    // Acts on the accepted reply of a remote-control command this copy sent.
    void applyRemoteReply(int command, const RemoteControlMessage &reply);
    // Ends a running scan without a list (program end).
    void abandonImageSharingScan();
    // The remote-control server, while this copy shares its picture with model 3 or 6.
    void startRemoteControlServer();
    void stopRemoteControlServer();
    void restartLiveViewForNewSource();
    QString settingsFolder() const;
    // The model of the camera at the command line's location index (0: none) and its location.
    int identifyCamera(QString &location);
    bool isPreviewedCameraStillAttached();
    // Stops a running recording and waits for the main window to confirm it.
    void stopRecordingForDeviceChange();
    void restoreCaptureStates();
    // Creates the capture folder when missing and checks it takes files and has neededBytes
    // free; otherwise warns the user (the folder's own problem, or the full disk) and says no.
    bool captureFolderReady(qint64 neededBytes);
    void stopKeypadThread();
    // Waits, handling events, until flag is set or the reply time-out has passed. False on
    // time-out.
    bool waitForReply(const bool &flag, const char *what);
    void connectUsbListener();
    void disconnectUsbListener();
    // The orderly end: time lapse, recording, live view, then the exit.
    void shutDown();

    // Services.
    std::unique_ptr<ICameraIdentifier> m_identifier;
    std::unique_ptr<IMassStoragePower> m_power;
    std::unique_ptr<IWarningBox> m_warningBox;
    std::unique_ptr<USBListener> m_usbListener;
    std::unique_ptr<Hibernate> m_hibernate;
    std::unique_ptr<ICaptureLibrary> m_capture;
    std::unique_ptr<IControllerNetwork> m_network;
    std::unique_ptr<kx::platform::ISecretStore> m_secrets;
    std::function<std::unique_ptr<ICameraControls>(DC_Recv *)> m_makeCameraControls;
    std::function<qint64(const QString &)> m_freeBytes;
    std::function<QString(const QString &)> m_prepareFolder;
    std::function<void(int)> m_exitApplication;
    std::function<QDateTime()> m_now;
    std::function<void(int)> m_sleep;
    int m_replyTimeoutMs = 10000;

    // Device model state.
    int m_DeviceModel = 0;
    NavState m_NavState;
    bool m_directDrawCreated = false;
    bool m_previewStarted = false;
    unsigned char m_DeviceState = DeviceNone;
    unsigned char m_BarMode = 0;
    int m_PowerState = 0;
    QString m_deviceLocation;
    QTimer *m_heartbeat = nullptr;
    std::unique_ptr<DetectThread> m_keypadThread;
    DC_Recv *m_cameraControl = nullptr;
    std::unique_ptr<ICameraControls> m_cameraControls;

    // Replies of the main window.
    bool m_freePreviewComplete = false;
    bool m_stopRecordFinished = false;

    // Capture state.
    int m_timeLapseState = 0; // 0 none, 1 running, 2 scheduled
    bool m_recordWasEnabled = false;
    bool m_recording = false;
    bool m_busy = false;
    bool m_playback = false;
    bool m_picturePlayback = false;
    bool m_reconnectPending = false;
    QString m_storagePath;
    QString m_timeLapseName;
    int m_scheduledDate = 0; // yyyyMMdd
    int m_scheduledTime = 0; // HHmmss
    bool m_annotationOpen = false;
    bool m_maskSpotReinitPending = false;
    bool m_rtspServerState = false;
    QString m_lastCaptureName;
    QImage m_sceneImage;
    QImage m_currentImage;
    QImage m_annotationImage;
    QImage m_freezeImage;

    // Network and wireless cameras.
    QString m_userName;
    QString m_password;
    QString m_address;
    std::array<ImageSharingServerInfo, kServerRecordCount> m_serverRecords {};
    std::array<DiscoverInfo, kDiscoverRecordCount> m_discoverRecords {};
    QByteArray m_remoteAddress;
    int m_remoteGeneration = 0;
    // The scan for image-sharing servers: its listener and the timer that ends it.
    std::unique_ptr<DIPThread> m_scanThread;
    QTimer *m_listTimer = nullptr;
    bool m_scanRunning = false;
    int m_scanMs = 5000;
    // The remote-control server while this copy shares its picture.
    std::unique_ptr<RTSPServerCommand> m_remoteServer;
    quint16 m_remoteControlPort = 60001;
    QTimer *m_wirelessSearchTimer = nullptr; // set by the wireless search while it runs
    std::unique_ptr<RV300Discover> m_discover; // the socket of a running search
    // The record of the wireless camera in use (its size and frame rate).
    DiscoverInfo m_currentCamera {};
    // Register writes: one in flight, the others queued in order.
    struct RegisterWrite
    {
        uint reg;
        uint value;
        int kind;
    };
    bool m_writeBusy = false;
    std::deque<RegisterWrite> m_pendingWrites;
    // The account of the login window, tried by GetDiscoverInfo before it becomes current.
    QString m_pendingUserName;
    QString m_pendingPassword;
    QTimer *m_enableListIPTimer = nullptr;

    // Heartbeat watches.
    int m_linkState = 0;
    int m_linkRetryCount = 0;
    bool m_linkErrorShown = false;
    int m_lastFrameCount = 0;
    bool m_noDataCheck = false;
    bool m_watchFileList = false;
    bool m_watchPlaybackList = false;
    bool m_powerQueryPending = false;
    bool m_inTick = false;
    int m_waitDepth = 0;

    // Suspend handling of the heartbeat.
    bool m_stoppedBySuspend = false;
    bool m_suspendHandled = false;
    quint32 m_suspendCountSeen = 0;

    bool m_closing = false;
    int m_exitCode = 0;
};

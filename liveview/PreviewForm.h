#pragma once

#include "DC_Types.h"
#include "app/Dword.h"
#include "liveview/PreviewFormServices.h"
#include "settings/NV900DeviceInfo_t.h"
#include "settings/RV300DeviceInfo.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <list>
#include <memory>

class AnnotationForm;
class CloudForm;
class CloudUploadForm;
class DC_MSDC_Control;
class DC_Recv;
class FrameRateThread;
class LiveVideoWidget;
class PaintForm;
class PicturePlaybackTBForm;
class PlaybackForm;
class PlaybackTBForm;
class ProcessForm;
class RecordChain;
class RecordForm;
class RecordTimerForm;
class TimeLapseForm;
class TimeLapseRunner;
class IRecordingStream;
class QLabel;
class QProgressBar;
class QTimer;
class TxtInputDialog;
class videoThread_D3d;

// The visible main window and the hub of the forms around it. This part of it starts and stops
// the live picture: for a USB camera it lists the camera's formats with DC_Find, picks the saved
// resolution and opens a DC_Recv (retrying a failed open a few times); for a network camera it
// opens the RTSP stream with the address and login kept from the wireless forms. Either way a
// videoThread_D3d draws the stream on the video surface until StopPreview_4K, or until the
// stream goes away.
//
// Everything runs on the GUI thread; only the frame-rate thread measures on its own.
class PreviewForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTopBarHeight = 55;

    explicit PreviewForm(QWidget *parent = nullptr, PreviewFormServices services = {});
    ~PreviewForm() override;

    // Ratio (height / width) of a resolution id, as GetResolutionRatio answers for the current.
    static float resolutionRatioOf(int resolutionId);

    // State for the other forms and for tests.
    bool isPreviewRunning() const { return m_bPreviewRunning; }
    bool isPreviewStarting() const { return m_bPreviewStarting; }
    DC_Recv *stream() const { return m_pRecv.get(); }
    videoThread_D3d *renderer() const { return m_pVideoThread; }
    LiveVideoWidget *videoSurface() const { return m_pVideoSurface; }
    QWidget *videoWidget() const { return mpVideoWidget; }
    int deviceModel() const { return m_DeviceModel; }
    int pictureWidth() const { return m_nImageWidth; }
    int pictureHeight() const { return m_nImageHeight; }
    int resolutionId() const { return m_nResolutionIndex; }
    int formatKind() const { return m_nFormatKind; }
    float pictureRatio() const { return m_fRatio; }
    int expectedFrameRate() const { return m_nExpectedFrameRate; }
    const DC_CaptureFormats &captureFormats() const { return m_CaptureFormats; }
    const QMap<int, int> &acceptedFormatMap() const { return m_FormatMap; }
    QString capturePath() const { return m_strCapturePath; }
    PaintForm *paintForm() const { return m_pPaintForm; }
    AnnotationForm *annotationForm() const { return m_pAnnotationForm; }
    PlaybackForm *playbackForm() const { return m_pPlaybackForm; }
    FrameRateThread *frameRateThread() const { return m_pFrameRateThread; }
    QLabel *logoLabel() const { return m_pLogoLabel; }
    QLabel *pictureLabel() const { return m_pPictureLabel; }
    bool isLogoTimerRunning() const { return m_pLogoTimer != nullptr; }
    bool isFrameNumberTimerRunning() const { return m_pFrameNumberTimer != nullptr; }

    // Picture-area layout of the windowed view: places the picture, logo and progress widgets
    // and the annotation window for a picture of w x h with the aspect of resolution id id.
    void ResizeFreezeImage(int id, int w, int h);
    // Left and top margin of the picture inside the window (its letterbox).
    void GetPictureOffset(int *x, int *y);
    void StartLogoTimer();
    void StartFrameNumberTimer();

    // Takes a still of the live picture into the capture folder with the annotation drawing
    // laid over it; the flag names it after the running time lapse. 1 when written, else 0.
    int CaptureImageToStorage(bool timeLapse);
    // The still routine behind it, into the given file.
    int CaptureImageToFile(const QString &target);
    // Writes the annotation drawing over the camera picture jpeg into target (via a temporary
    // name in the same folder). False when it could not be saved; the user has been told.
    bool MergeAnnotationIntoImage(const QString &target, const QByteArray &jpeg);
    void ResizeThumbImage(int id, int w, int h, int pw, int ph);
    void ResizeFullScreenImage(int id, int w, int h);
    void ApplySelectedFormatSize();

    bool isFrozen() const { return m_bFrozen; }
    QImage frozenPicture() const { return m_FrozenImage; }
    RecordChain *recordChain() const { return m_pRecordChain.get(); }
    TimeLapseRunner *timeLapseRunner() const { return m_pTimeLapseRunner.get(); }
    RecordForm *recordForm() const { return m_pRecordForm; }
    RecordTimerForm *recordTimerForm() const { return m_pRecordTimerForm; }
    TimeLapseForm *timeLapseForm() const { return m_pTimeLapseForm; }
    ProcessForm *processForm() const { return m_pProcessForm; }
    bool isTimeLapse() const { return bIsTimeLapse; }
    bool isRecordFormShown() const { return bIsRecord; }
    bool recordMode() const { return m_bRecordMode; }

    static constexpr qint64 kMinFreeBytes = 0x200000;
    static const char *const kNoSpaceText;
    static const char *const kSaveFailedText;

signals:
    // Preview lifecycle.
    void SynDeviceModel(DWORD &model);
    void SendCameraSettingCtrl(DC_Recv *stream);
    void SendPowerSettingCtril(DC_MSDC_Control *power);
    void SignalSetRecordEnableOrDisable(bool enabled);
    void signal_FreePreviewComplete();
    void signal_StopPreview_4K();
    void signal_stopRecordFinish();
    void SignalGetNV900deviceinfo(char *login);
    void SignalSetEthernetCommend(char *login);
    void AnnotationFormInitial();
    void ClearAnnotation();
    void AnnotationToolChanged(int tool);
    void ClearRightButtonforAnnotation();
    void SwitchToPlayBackMode(bool playback);
    void UpdateThumbModeStatus(bool thumbnails);
    void OpenAnnotationForm();
    void ClosePaintForm();
    void InitialMaskSpot();
    void StoragePathChanged(QString path);
    void ShowFrameRateForm();
    void ConnectLeftRightButton();
    void StopGrabFrameFromTR1XX();
    void StartGrabFrameFromTR1XX();
    void UpdateDeviceInformation2(bool kv110);

    // Frame rate, logo and progress.
    void UpdateFrameRateText1(QString text);
    void CloseFrameRateForm();
    void UpdateFrameRateFullScreen(bool fullScreen);
    void ChangePaintFormStateSignals(int state);
    void UpdateLogoStatus(bool busy);
    void DisableMTBCloseButton(bool disabled);
    void ConnectSerchWindowForm();
    void ShowRecordForm(bool shown);
    void ShowConfigForm();
    void ResetRTSPQueryLinkNumber();
    void SetRecordButton(bool enabled);
    void SetMTBButtonForRecord(bool enabled);
    void ShowSearchWindow();
    void SetFreezScreenState(bool enabled);

    // Stills, freeze, capture folder.
    void SaveAsToThreadList(QString fileName);
    void SendFreezeImage(QImage picture);
    void CloseAnnotationForm();
    void CloseMaskItem();
    void SwitchToUnknownStatus();
    void WatchFileList();

    // Recording.
    void StartRecordSignal();
    void StopRecordSignal();
    void StartRecordTimerForm();
    void StopRecordTimerForm();
    void EnableRecordTimerForm(bool enabled);
    void HiddenRecordProcess(int state);
    void StopRecordVideo();
    void SignalToStopRecordUseRecordForm();
    void DisableAllButton(bool disabled);
    void SignalUpdateRecordStatus(bool allowed);
    void PreviewFormCloseTrigger();

    // Time lapse.
    void SignalsTimeLapseButtonclicked(bool shown);
    void signal_EnableTimeLapse(int kind, QString name, int a, int b);
    void SignalForUpdateTimeLapse(int count, int total);
    void SignalForStopTimeLapse();
    void DisableTimelapseClose();
    void TimeLapseFormClose();
    void ClearLeftButton();
    void ProcessFormShow();
    void CloseProcessForm();
    void SignalsUpdateTimeLapseStatus(bool running);

    // Window geometry broadcasts.
    void PreviewFormSizeChanged(int width, int height);
    void UpdateFormSizeGloab(int x, int y, int width, int height);
    void PreviewFormResizeTrigger(qreal x, qreal y, qreal ratioX, qreal ratioY, int w, int h);
    void PreviewFormResizeTriggerToResizeForm(
        int dx, int dy, qreal ratioX, qreal ratioY, int w, int h);
    void UpdateOffset(int x, int y);
    void HiddenPaintForm(bool hidden);

    // ==== signals: window construction, geometry and commands ====
    // ==== signals: captured-picture view and overlay history ====
    // ==== signals: network cameras, image sharing and settings panels ====
    // ==== signals: relays of the wiring ====

public slots:
    void StartPreview(bool &ok);
    void StopPreview_4K();
    void StopPreview();
    void StopPreviewForReleaseFilter(bool keepObjects);
    void SwitchResolutionSlot(int, int);
    void StartPreviewVideoForRetry();
    void DisplayForRetry();
    void ResetGetDirectXObjectState();
    void UpdateDeviceInformation(bool kv110);
    void SynDeviceModel2(DWORD &model);
    void GetResolutionList(std::list<DC_VideoFormat> &formats);
    float GetResolutionRatio();
    void GetRatioValue(int &width, int &height);
    void StartGrabFrame();
    void FirstPreviewTimerTimer();
    void slot_processStopRecordAndTimeLapse();
    void SyncRV300Account(int index, char *address, char *account);
    void slot_ForEthernetSendLoginInfo(NV900DeviceInfo_t login);

    void CloseFrameRatethread();
    void LogoTimerTimer();
    void FrameNumberTimerTimer();
    void StopFrameNumberTimer(bool stop);

    // Stills, freeze, capture folder.
    void CaptureButtonRelease();
    void SignalForKeypadCapture();
    void Freeze();
    void UnFreeze();
    void FreezScreenForNoData(bool stalled);
    void QueryFreezeImage();
    void DirectoryButtonClicked();
    void UpdateDirectoryPath(QString path);
    QString returnLocalFileDirectory();

    // Recording.
    void SetRecordFormStatus(bool pressed);
    void UpdateRecordStatus(bool shown);
    void StartRecordLogo();
    void StopRecordLogo();
    void StopRecord();
    void DecideRecordButtonStatusSlot(bool enable);
    void QueryTimerRecordState(bool &timeLapse, bool &recording);
    void QueryBusyStateSignals(bool &busy);

    // Time lapse.
    void TimeLapseButtonclickedSlot(bool shown);
    void TimeLapseInformation(int kind, double interval, double hours, double frames);
    void CreateTimeLapseTimer(QString name);
    void KillPreviewTimeLapseTimer();
    void UpdateTimeLapseStatus(bool running);

    void VideoPlayerResize();
    void PreviewFormSizeChangedGloab(int width, int height);
    void DisplayForm();

    // ==== slots: window construction, geometry and commands ====
    // ==== slots: captured-picture view and overlay history ====
    // ==== slots: network cameras, image sharing and settings panels ====
    // ==== slots: wiring ====

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    bool Display();
    bool DisplayNetwork();
    bool openLocalOnce();
    void createRenderer(bool network);
    void releaseRenderer();
    void reportFailedStart();
    void freeNameCells();
    void emptySourceLists();
    void applyChoice(int width, int height, int codec);
    void applyPictureSize(int width, int height);
    void applyDecodedPictureSize(QSize size);
    void bookkeepDeviceModel();
    void sleepMs(int ms);
    quint64 framesDrawn() const;
    void showStillPicture();
    void startFolderWatcherOnce();
    void createRecordAndTimeLapse();
    void showWarning(const QString &text);

    // The connections the constructor and the child-form builder make between this window, the
    // forms it owns and their children.
    void makeConstructorConnections();
    void makeBuilderConnections();

    // ==== private: window construction, geometry and commands ====
    // ==== private: captured-picture view and overlay history ====
    // ==== private: network cameras, image sharing and settings panels ====
    // ==== private: wiring ====

    PreviewFormServices m_services;

    // Picture area.
    QWidget *mpVideoWidget = nullptr;
    LiveVideoWidget *m_pVideoSurface = nullptr;
    QLabel *m_pLogoLabel = nullptr;
    QLabel *m_pRecordLogoLabel = nullptr;
    QLabel *m_pPictureLabel = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    QImage m_StillImage;
    QImage m_FrozenImage;

    // Forms.
    PlaybackForm *m_pPlaybackForm = nullptr;
    PlaybackTBForm *m_pPlaybackTBForm = nullptr;
    PicturePlaybackTBForm *m_pPicturePlaybackTBForm = nullptr;
    CloudForm *m_pCloudForm = nullptr;
    CloudUploadForm *m_pCloudUploadForm = nullptr;
    PaintForm *m_pPaintForm = nullptr;
    AnnotationForm *m_pAnnotationForm = nullptr;
    std::unique_ptr<TxtInputDialog> m_pTxtInputDialog;
    FrameRateThread *m_pFrameRateThread = nullptr;

    // Stream objects.
    int m_DeviceModel = 0;
    std::unique_ptr<DC_Recv> m_pRecv;
    std::unique_ptr<DC_MSDC_Control> m_pPowerControl;
    DC_CaptureFormats m_CaptureFormats;
    videoThread_D3d *m_pVideoThread = nullptr; // a child; deleted later when preview stops
    QMap<int, int> m_FormatMap;

    // Network camera.
    QByteArray m_NetworkAddress;
    QByteArray m_NetworkUser;
    QByteArray m_NetworkPassword;
    int m_CommandKind = 0;
    NV900DeviceInfo_t m_NV900Login;
    bool m_bConfiguredSizeUnusable = false; // adopt the decoded size

    // Flags.
    bool m_bDirectXObjects = false;
    bool m_bPreviewRunning = false;
    bool m_bFirstPreviewDone = false;
    bool m_bPreviewStarting = false;
    bool m_bFrozen = false;
    bool m_bPlaybackPicture = false;
    bool m_bWatcherStarted = false;
    bool m_bKV110 = false;
    bool m_bFullScreen = false;
    bool m_bIsThumbnail = false;
    bool m_bAnnotationFormOpen = false;
    bool m_bRecordFormShown = false;
    bool m_bPendingRecordButton = false;
    bool m_bPendingSearchWindow = false;
    bool m_bFrameRateThreadRunning = false;
    int m_nCurrentPage = 0; // 0 preview, 1 playback, 2 options, 3 about
    int m_nExpectedFrameRate = 30;

    // Picture.
    int m_nImageWidth = 1;
    int m_nImageHeight = 1;
    int m_nResolutionIndex = 0;
    int m_nFormatKind = 0;
    float m_fRatio = 0.5625f;
    QRect m_PictureRect; // inside mpVideoWidget
    QPoint m_LastPosition;

    // Capture folder.
    QString m_strCapturePath;
    QDir m_StorageDir;

    // Stills, recording and time lapse.
    QString m_strLastCaptureStamp;
    std::unique_ptr<IRecordingStream> m_pRecordingStream;
    DC_Recv *m_pRecordingStreamOf = nullptr; // the stream m_pRecordingStream borrows
    std::unique_ptr<RecordChain> m_pRecordChain;
    std::unique_ptr<TimeLapseRunner> m_pTimeLapseRunner;
    RecordForm *m_pRecordForm = nullptr;
    RecordTimerForm *m_pRecordTimerForm = nullptr;
    TimeLapseForm *m_pTimeLapseForm = nullptr;
    ProcessForm *m_pProcessForm = nullptr;
    bool m_bRecordMode = false;
    bool bIsRecord = false;
    bool bIsTimeLapse = false;
    bool m_bCloudBusy = false;

    // Timers.
    QTimer *m_pFirstPreviewTimer = nullptr;
    QTimer *m_pLogoTimer = nullptr;
    QTimer *m_pFrameNumberTimer = nullptr;
};

#pragma once

#include "DC_ControlTypes.h"
#include "DC_Types.h"
#include "liveview/ConnectionList.h"
#include "liveview/LiveStills.h"
#include "liveview/LiveStream.h"
#include "liveview/NetworkCamera.h"
#include "liveview/OverlayStep.h"
#include "liveview/PictureGeometry.h"
#include "liveview/PictureView.h"
#include "liveview/PreviewFormServices.h"
#include "netcam/NV900DeviceInfo_t.h"
#include "netcam/RV300DeviceInfo.h"
#include "netcam/RV500Parameter.h"
#include "store/Dword.h"

#include <QByteArray>
#include <QColor>
#include <QCursor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QMap>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QVector>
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
class QCloseEvent;
class QMouseEvent;
class QScreen;
class QShowEvent;
class QListWidgetItem;
class QProgressBar;
class QTimer;
class TxtInputDialog;
class WindowFamily;
class videoThread_D3d;
class AboutForm;
class LHTBForm;
class LTBForm;
class NV900EthernetSettingForm;
class QPushButton;
class RHTBForm;
class RTBForm;
class RTSPIPWirelessForm;
class RTSPWirelessAccountForm;
class SearchWindowForm;
class TBButton;
class optionform_4k;

// The visible main window and the hub of the forms around it. It starts and stops the live
// picture and announces each step to the controller and the forms: the stream itself (the USB
// camera's formats and open, the network camera's RTSP stream, the capture library's chain, the
// renderer that draws on the video surface and the frozen picture) is LiveStream's; the stills
// are LiveStills', the layouts PictureGeometry's and the network camera's commands
// NetworkCamera's. The slots the program wires stay here and forward to them.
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
    DC_Recv *stream() const { return m_pLiveStream->recv(); }
    videoThread_D3d *renderer() const { return m_pLiveStream->renderer(); }
    LiveVideoWidget *videoSurface() const { return m_pVideoSurface; }
    QWidget *videoWidget() const { return mpVideoWidget; }
    int deviceModel() const { return m_DeviceModel; }
    int pictureWidth() const { return m_nImageWidth; }
    int pictureHeight() const { return m_nImageHeight; }
    int resolutionId() const { return m_nResolutionIndex; }
    int formatKind() const { return m_nFormatKind; }
    float pictureRatio() const { return m_fRatio; }
    int expectedFrameRate() const { return m_nExpectedFrameRate; }
    const DC_CaptureFormats &captureFormats() const { return m_pLiveStream->captureFormats(); }
    const QMap<int, int> &acceptedFormatMap() const { return m_pLiveStream->acceptedFormatMap(); }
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

    bool isFrozen() const { return m_pLiveStream->isFrozen(); }
    QImage frozenPicture() const { return m_pLiveStream->frozenPicture(); }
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
    // The receiver fills login with the network camera's address and account.
    void SignalGetNV900deviceinfo(NV900DeviceInfo_t *login);
    // A null login drops the settings panel's channel.
    void SignalSetEthernetCommend(const NV900DeviceInfo_t *login);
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
    // The controller's answer to the record button (relayed): open or close the record window,
    // or put the button back after a refused start.
    void SetRecordFormVisible(bool visible);
    void RecordStartRefused();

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
    // The controller refused to arm a time lapse: the bar's button goes back.
    void TimeLapseStartRefused();

    // Window geometry broadcasts.
    void PreviewFormSizeChanged(int width, int height);
    void UpdateFormSizeGloab(int x, int y, int width, int height);
    void PreviewFormResizeTrigger(qreal x, qreal y, qreal ratioX, qreal ratioY, int w, int h);
    void PreviewFormResizeTriggerToResizeForm(
        int dx, int dy, qreal ratioX, qreal ratioY, int w, int h);
    void UpdateOffset(int x, int y);
    void HiddenPaintForm(bool hidden);

    // ==== signals: window construction, geometry and commands ====
    void MovePositionForResizeForm(int x, int y);
    void FullScreenHiddenState(bool fullScreen);
    void FullScreenForResizeForm(bool fullScreen);
    void ChangeMinimize(bool minimized);
    void signal_ExitFullScreen();
    void CloseHiddenState(bool hidden);
    void Pictureplayback(int playback);
    void CloseRTSPIPXXXForm();
    void CloseErrorForm();
    void setErrorMessage(char *title, char *text);
    void ResetWatchFileList();
    void ResetWatchPlaybackList();
    void ClearLeftRightButton();
    void HiddenSearchWindow(bool hidden);
    void AnnotationButtonclicked(bool open);
    void signal_PTZButtonPress(bool open);
    void signal_hiddenRightTab(bool hidden, QRect window, int barWidth);
    void HiddenProcessForIS(int hidden);
    void CloseSettingForm();
    // ==== signals: captured-picture view and overlay history ====
    void HiddenPlaybackStateButton();
    void ShowPlaybackState();
    void SetPicturePlayback(bool playback);
    // ==== signals: network cameras, image sharing and settings panels ====
    void PlaybackTabhidden(bool hidden);
    // ==== signals: relays of the wiring ====
    // Requests of the bars and forms passed on to the controller.
    void AnnotationFormClose();
    void AutoTuneButtonRelease();
    void FreezeButtonClicked();
    void FreezeButtonclickedSignal();
    void LampButtonRelease();
    void MaskButtonClicked(bool on);
    void MaskItemClose();
    void PowerButtonclicked();
    void PropertyButtonPress(bool show);
    void RecordButtonPress(bool start);
    void SpotLightButtonClicked(bool on);
    void TimeLapseButtonclicked(bool run);
    void SignalForCloseMainForm();
    // The next end of the program is a restart the user asked for (exit code 1).
    void SignalForRestartMainForm();
    void SendCurrentImage(QImage picture);
    void SetRTSPServerStateforMainform(bool on);
    void signal_SynDeviceModel(DWORD &model);
    void signal_USBButtonclick();
    void signal_ChangDeviceModel(int model);
    // The controller's requests passed on to the bars and forms.
    void ChangeLeftRightBarStateMode(int mode, int model);
    void ClearRightButton();
    void SignalForFreeze();
    void SignalForUnFreeze();
    void SignalForKeypadFreeze();
    void SignalForKeypadCapture();
    void QueryCurrentImage();
    void signal_SWUSBButtonState(bool enabled);
    void signal_CloseSearchWindow();
    void setLoadingMessage(char *text);
    void UpdateVideoImageData(int list);
    // Annotation tools and the palette.
    void ClearButtonTriggered();
    void UndoButtonTriggered();
    void RedoButtonTriggered();
    void CreateMaskItem();
    void CreateSpotLightItem();
    void FontTypeChanged(QFont font, int size);
    void PenColorChanged(QColor colour);
    void PenWidthChanged(int width);
    void ShowTxtInputDialog();
    // The options page.
    void FactoryResetAnnotation();
    void RightButtonEnable(bool enabled);
    void ClearLeftRightButtonForISServer();
    void DisableTimelapseClose(bool disabled);
    // Network and wireless cameras: the forms' requests to the controller and back.
    void signal_AddNewWirelessIPAddress(char *name, int position, RV300DeviceInfo info);
    void signal_SettingRV300Account(int index, RV300DeviceInfo info);
    void signal_RefreshWindowList(int imageSharing);
    void signal_GetRV300DiscoverInfo(bool *ok, int index, char *address, char *info, bool *stop);
    void signal_ChangeStateModeBitmapImage_WL(
        int position, int mode, const NV900DeviceInfo_t &login);
    void signal_SyncRV300Account(int index, const QByteArray &address, const RV300DeviceInfo &info);
    void signal_SendLoginInfo(NV900DeviceInfo_t login);
    void signal_GetDiscoverInfo(int *result, int index);
    void signal_ReadPropertyStatus_RV300(int kind);
    void signal_ReadPropertyStatis_RV500(int kind);
    void signal_GetPropertyStatis_RV500(RV500Parameter parameter);
    void signal_WriteASIC_RV300(uint reg, uint value, int kind);
    void signal_WriteASIC_RV500(uint reg, uint value, int kind);
    void signal_ReadASIC_RV500(uint reg, int kind, QString *reply, int size);
    void signal_RTSPClientCommand(int command, int value);
    void signal_InitialBrightnessSliderValue(int min, int max, int value);
    void signal_BrightnessSliderOnChangedL3(int value);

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
    void SyncRV300Account(int index, const QByteArray &address, const RV300DeviceInfo &account);
    void slot_ForEthernetSendLoginInfo(NV900DeviceInfo_t login);

    void CloseFrameRatethread();
    void LogoTimerTimer();
    void FrameNumberTimerTimer();
    void StopFrameNumberTimer(bool stop);

    // Stills, freeze, capture folder.
    void CaptureButtonRelease();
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
    // died: the recording that runs has ended by itself and waits for its stop.
    void RecorderDiedForQuery(bool &died);
    // The controller refused to arm a time lapse: its settings window does not open.
    void RefuseTimeLapseStart();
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
    // Edge drags that keep the picture's aspect, the window drag, minimise and full screen.
    void LResizeWidth(int d);
    void LResizeWidth_RF(int d);
    void RResizeWidth(int d);
    void BResizeHeight(int d);
    void TResizeHeight(int d);
    void MovePositionForPreviewForm(int x, int y);
    void MTBWhiteButtonPress();
    void MTBMiniScreenButtonPress();
    void MTBFullScreenButtonPress(int mode);
    // Pages, closing and the source chooser.
    void MTBPreviewButtonPress();
    void MTBPlaybackFormButtonPress();
    void BeforeMTBOptionsFormButtonPress();
    void MTBOptionsFormButtonPress();
    void MTBAboutFormButtonPress();
    void MTBCloseButtonPress();
    // Ends the program for a restart the options page asked for.
    void RestartProgram();
    void SearchWindowButtonclickedSlot(bool show);
    void CloseSearchWindowFromLTB();
    void SetDelayShowSearchWindow();
    // Tool windows and annotation input.
    void SceneMousePress();
    void SceneMouseRelease();
    void AnnotationButtonclickedSlot(bool on);
    void OpenAnnotationForm(bool open);
    void ClosePPAnnotationButton();
    void WriteAnnotationTollIni(int tool);
    void ArrowTool();
    void PointerTool();
    void EraserTool();
    void HiddenProcess();
    // Cloud and browser-bar states.
    void ChangeCloudFormBtnState(bool busy);
    void CloudUploadState(bool busy);
    void DisableUI_State(bool disable);
    void EnablePBButtonState(bool enable);
    void EmailErrorMessage();
    void EmailFinishProcess();
    void GrabTimerTimer();
    void StopGrabFrame();
    void UpdateList(QString text);
    // ==== slots: captured-picture view and overlay history ====
    void ListWidgetItemClicked(QListWidgetItem *item);
    void MTBCloseThumbnail();
    void HideThumbImage();
    void MTBThumbnail();
    void SaveButtonClicked();
    void SaveAsButtonClicked();
    void UpdateSaveAsSelectItem();
    void UpdateSaveSelectItem();
    void DeleteButtonClicked();
    void ShowFilmButton();
    void CloseThunbnailForThread();
    void RefleshPlaybackformListForQuery(int page);
    void ResetWatchPlaybackListForPreview();
    void WatchFileListForQuery(bool &finished);
    void WatchPlaybackListForQuery(bool &finished);
    void ClearAnnotationForGDI();
    void GDIClearAll();
    void GDIUpdateText(QString text, int x, int y);
    void GDIUpdateFontType(QFont font, int size);
    // ==== slots: network cameras, image sharing and settings panels ====
    void StartRTSPServerPreivew();
    void StopRTSPServerPreivew();
    void ChangeRTSPServerButtonState(bool enabled);
    void ChangeShareImageState();
    void DetectNetworkStateTimer();
    void IPAddressTableChaged();
    void GetTheLocalIPAddress();
    void slot_ForNV900EthernetAutoTune();
    void slot_ForNV900EthernetGetLamp(int *lamp);
    void slot_ForNV900EthernetSetLamp(int value);
    void slot_ForNV900EthernetGetBrightnessValue(DC_ControlRange *values);
    void slot_ForNV900EthernetSetBrightnessValue(int value);
    void PropertyButtonPressSlot(bool on);
    void BrightnessButtonPressSlot(bool show);
    void PTZButtonPressSlot(bool on);
    void slot_hiddenRightTab(bool hidden);
    void slot_ShowPTZControlForm(bool on);
    void slot_ShowWirelessAccount(int index, RV300DeviceInfo info);
    void slot_InitialWirelessIPForm();
    void slot_ShowWirelessIPForm();
    void setErrorMessageToPreview(char *title, char *text);
    void UpdateOptionForm();
    // ==== slots: wiring ====
    // The time-lapse window closed: recording may be chosen again.
    void TimeLapseCloseUpdateRecordSlot();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    bool Display();
    bool DisplayNetwork();
    // Start of a picture the capture library receives itself (see CaptureLibraryChain).
    bool DisplayCaptureLibrary();
    void reportFailedStart();
    void applyChoice(int width, int height, int codec);
    void applyPictureSize(int width, int height);
    void applyDecodedPictureSize(QSize size);
    void bookkeepDeviceModel();
    void sleepMs(int ms);
    void showStillPicture();
    void showFrozenPicture();
    void startFolderWatcherOnce();
    void createRecordAndTimeLapse();
    void showWarning(const QString &text);
    // Places the picture, logo and progress widgets of a layout.
    void applyLayout(const PictureGeometry::Layout &layout);
    // Lays the annotation window over picture (area coordinates) with a scene of scene pixels.
    void placePaintForm(const QRect &picture, QSize scene);
    // Stops and drops the frame-number and logo timers of a preview start.
    void stopFrameNumberAndLogoTimers();

    // The connections the constructor and the child-form builder make between this window, the
    // forms it owns and their children.
    void makeConstructorConnections();
    void makeBuilderConnections();

    // ==== private: window construction, geometry and commands ====
    // Builds the forms over the picture, once, from the constructor.
    void InitialChildForms();

public:
    static const char *const kQuitWhileBusyText;
    // Removes the files of folder last read two or more calendar days before now; creates the
    // folder (owner only) when it is missing. Refuses (-1, logged) a folder that is a symbolic
    // link, not a folder or not the user's own; else the number of files removed.
    static int CleanTempThumbnailFolder(const QString &folder, const QDateTime &now);
    // The same on the per-user cache folder, now.
    static void CleanTempThumbnailFolder();
    static QString tempThumbnailFolder();

    AboutForm *aboutForm() const;
    optionform_4k *optionForm() const;
    RTBForm *rtbForm() const;
    RHTBForm *rhtbForm() const;
    LHTBForm *lhtbForm() const;
    LTBForm *ltbForm() const;
    SearchWindowForm *searchWindowForm() const;
    RTSPIPWirelessForm *rtspIPWirelessForm() const;
    RTSPWirelessAccountForm *rtspWirelessAccountForm() const;
    NV900EthernetSettingForm *nv900EthernetSettingForm() const;
    CloudUploadForm *cloudUploadForm() const { return m_pCloudUploadForm; }
    QWidget *exitFullScreenPanel() const { return m_pExitFullWidget; }
    // The window's own top-level windows, kept with it under a window manager.
    WindowFamily *windowFamily() const { return m_windowFamily.get(); }
    TBButton *exitFullScreenButton() const { return m_pExitFullButton; }
    const QVector<QMetaObject::Connection> &connectionList() const { return m_Connections; }
    bool isFullScreenMode() const { return m_bFullScreen; }
    int currentPage() const { return m_nCurrentPage; }
    int anchorX() const { return m_Geometry.anchorX(); }
    int minimumHeightLimit() const { return m_Geometry.minimumHeight(); }
    bool isCloudBusy() const { return m_bCloudBusy; }
    bool isMousePressed() const { return m_bMousePressed; }
    QPointF lastMousePoint() const { return m_LastMousePoint; }
    // The picture's resolution id, ratio and size, as a preview start or a captured picture
    // sets them (for the layout routines and tests).
    void setPictureGeometry(int resolutionId, float ratio, int width, int height);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void createExitFullScreenPanel();
    void stopTrackingBuiltForms();
    void placeExitFullScreenPanel(bool shown);
    void enterFullScreen(int mode);
    void leaveFullScreen(int mode);
    QScreen *screenHoldingWindow() const;
    void raiseToolWindows();
    void resetCloudButton();
    void startWatcherForPage();
    void emitLoadingMessage();
    bool isBusyForQuit() const;
    QPointF scenePointOf(const QPointF &position) const;

    AboutForm *m_pAboutForm = nullptr;
    optionform_4k *m_pOptionForm = nullptr;
    RTBForm *m_pRTBForm = nullptr;
    RHTBForm *m_pRHTBForm = nullptr;
    LHTBForm *m_pLHTBForm = nullptr;
    LTBForm *m_pLTBForm = nullptr;
    SearchWindowForm *m_pSearchWindowForm = nullptr;
    RTSPIPWirelessForm *m_pRTSPIPWirelessForm = nullptr;
    RTSPWirelessAccountForm *m_pRTSPWirelessAccountForm = nullptr;
    NV900EthernetSettingForm *m_pNV900EthernetSettingForm = nullptr;
    QWidget *m_pExitFullWidget = nullptr; // the exit-full-screen panel
    TBButton *m_pExitFullButton = nullptr;
    QMetaObject::Connection m_ExitFullConnection;
    QVector<QMetaObject::Connection> m_Connections; // made by the builder and on-demand forms
    QCursor m_PencilCursor;
    PictureGeometry m_Geometry; // the layouts, the edge drags and their left anchor
    int m_nSavedY = 0;
    int m_nCloudButtonState = 0; // 0 normal, 2 busy
    bool m_bMousePressed = false;
    QPointF m_LastMousePoint;
    bool m_bClosing = false;
    // ==== private: captured-picture view and overlay history ====
public:
    static const char *const kBusyForPictureText;
    static const char *const kDeleteQuestionText;
    static const char *const kPictureOpenFailedText;
    static const char *const kVideoOpenFailedText;
    static const char *const kSaveAsSuffixText;
    static const char *const kDeleteFailedText;

    // The captured-picture view: a still of the capture browser shown full size.
    bool isThumbnailView() const { return m_bIsThumbnail; }
    bool isPicturePlayback() const { return m_bPlaybackPicture; }
    bool isNegative() const { return m_PictureView.isNegative(); }
    QImage shownPicture() const { return m_PictureView.shownPicture(); }
    QString currentPicturePath() const { return m_PictureView.path(); }
    QString saveAsTarget() const { return m_PictureView.saveAsTarget(); }
    // The browser's item of the opened file; null when the browser does not show it.
    QListWidgetItem *selectedItem() const;
    QSize thumbnailSize() const { return m_PictureView.pictureSize(); }
    int thumbnailIndex() const { return m_PictureView.sizeClass(); }
    QSize savedSize() const { return QSize(m_nSavedWidth, m_nSavedHeight); }
    PlaybackTBForm *playbackTBForm() const { return m_pPlaybackTBForm; }
    PicturePlaybackTBForm *picturePlaybackTBForm() const { return m_pPicturePlaybackTBForm; }
    // The history of overlay entries and the overlay levels held for it.
    const std::list<OverlayStep> &overlayHistory() const { return m_OverlayHistory; }
    int overlayStackCount() const { return m_nOverlayStackCount; }
    QFont overlayFont() const { return m_OverlayFont; }
    int overlayFontSize() const { return m_nOverlayFontSize; }

private:
    IOverlayStack &overlayStack();
    PictureView::Services pictureViewServices();
    bool askOkCancel(const QString &title, const QString &text, const QString &detail);
    // The annotation layer's scene, drawn over saved pictures; null before the layer exists.
    QGraphicsScene *drawingScene() const;
    void selectBrowserItemNamed(const QString &fileName);
    void hidePagesOverPicture();
    void showShownPicture();
    void showStillFrozen();
    void countOverlayLevel();

    // The opened file, its picture, the negative and the saving of the drawing into it.
    PictureView m_PictureView;
    int m_nSavedWidth = 0;
    int m_nSavedHeight = 0;
    std::list<OverlayStep> m_OverlayHistory;
    int m_nOverlayStackCount = 0;
    QFont m_OverlayFont;
    int m_nOverlayFontSize = 0;
    // ==== private: network cameras, image sharing and settings panels ====
    // The device model for the panels, as the controller knows it.
    int panelModel();

    class DetectNetworkState *m_pDetectNetworkState = nullptr; // while the server runs
    QTimer *m_pDetectNetworkStateTimer = nullptr;
    class TR520SettingForm *m_pTR520SettingForm = nullptr;
    class FX200SettingForm *m_pFX200SettingForm = nullptr;
    class RV500SettingForm *m_pRV500SettingForm = nullptr;
    class TR410SettingForm *m_pTR410SettingForm = nullptr;
    class NV900SettingForm *m_pNV900SettingForm = nullptr;
    class BrightnessForm *m_pBrightnessForm = nullptr;
    class PTZControlForm *m_pPTZControlForm = nullptr;
    // ==== private: wiring ====
public:
    // The connections the constructor made and those of the child-form builder, each in the
    // order made and with its name (the builder's are in connectionList() too).
    const ConnectionList &constructorConnections() const { return m_ConstructorConnections; }
    const ConnectionList &builderConnections() const { return m_BuilderConnections; }

private:
    void makeTextDialogConnections();
    ConnectionList m_ConstructorConnections;
    ConnectionList m_BuilderConnections;

    PreviewFormServices m_services;

    // Picture area.
    QWidget *mpVideoWidget = nullptr;
    LiveVideoWidget *m_pVideoSurface = nullptr;
    QLabel *m_pLogoLabel = nullptr;
    QLabel *m_pRecordLogoLabel = nullptr;
    QLabel *m_pPictureLabel = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    QImage m_StillImage;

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

    // The stream, its renderer and the frozen picture; made before the constructor's
    // connections, shut down before the picture area goes.
    int m_DeviceModel = 0;
    std::unique_ptr<LiveStream> m_pLiveStream;

    // Network camera.
    // Its stream account, command login and commands; the login is asked of the controller
    // (SignalGetNV900deviceinfo) under a busy cursor.
    NetworkCamera m_NetworkCamera;
    // The checks, the camera's JPEG and the drawing of a still; the picture of a freeze.
    LiveStills m_Stills;
    int m_CommandKind = 0;
    bool m_bConfiguredSizeUnusable = false; // adopt the decoded size

    // Flags.
    bool m_bDirectXObjects = false;
    bool m_bPreviewRunning = false;
    bool m_bFirstPreviewDone = false;
    bool m_bPreviewStarting = false;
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
    std::unique_ptr<WindowFamily> m_windowFamily;
    std::unique_ptr<TimeLapseRunner> m_pTimeLapseRunner;
    RecordForm *m_pRecordForm = nullptr;
    RecordTimerForm *m_pRecordTimerForm = nullptr;
    TimeLapseForm *m_pTimeLapseForm = nullptr;
    ProcessForm *m_pProcessForm = nullptr;
    bool m_bRecordMode = false;
    bool bIsRecord = false;
    bool bIsTimeLapse = false;
    // Set by RefuseTimeLapseStart during the time-lapse button's press.
    bool m_timeLapseRefused = false;
    bool m_bCloudBusy = false;

    // Timers.
    QTimer *m_pFirstPreviewTimer = nullptr;
    QTimer *m_pLogoTimer = nullptr;
    QTimer *m_pFrameNumberTimer = nullptr;
};

/*
 * Hides and shows the sibling forms so that one page is in front, and records that page in
 * m_nCurrentPage (0 preview, 1 file browser, 2 options, 3 about). Each switch also settles what
 * the previous page left behind: the share button, error panel, upload window and frame-rate form.
 * Closing runs through close() and closeEvent, with m_bClosing keeping the shutdown steps from
 * running twice. Mouse events are converted to scene coordinates and passed to the paint form's
 * scene. The option, about, paint, right-bar and search forms may be null and are tested before
 * use, while the playback forms, upload form and picture label must exist before these slots run.
 */
#include "CameraModels.h"
#include "Grabnel.h"
#include "annotation/AnnotationForm.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "liveview/AboutForm.h"
#include "liveview/IQuestionBox.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/PreviewForm.h"
#include "liveview/RTBForm.h"
#include "liveview/RecordChain.h"
#include "liveview/ResolutionTable.h"
#include "liveview/SearchWindowForm.h"
#include "platform/Log.h"
#include "playback/CloudUploadForm.h"
#include "playback/PicturePlaybackTBForm.h"
#include "playback/PlaybackForm.h"
#include "playback/PlaybackTBForm.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "settings/optionform_4k.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

// The top bar's page switches and close button, the source chooser, the tool windows, the
// annotation input and the browser bar's states.

namespace {

const char kCloudButtonFreeStyle[] = "QPushButton:flat { border: none; } "
                                     "QPushButton:pressed{background-color: rgb(12, 223, 208);}";
// Lacks the pressed colour of the free style, so the button gives no click feedback while an
// upload keeps it disabled.
const char kCloudButtonBusyStyle[] = "QPushButton:flat { border: none; }";

bool usesFrameRateForm(int model)
{
    return CameraModel::has(model, CameraModel::OlderWireless);
}

} // namespace

// QT_TR_NOOP only marks the literal for the translation tools. The lookup happens in tr() when the
// question is asked, so it follows the language active at that moment.
const char *const PreviewForm::kQuitWhileBusyText = QT_TR_NOOP(
    "Are you sure you want to quit software? \nTimelapse, record or cloud are running.");

// ---- Common steps of the page switches ----

void PreviewForm::resetCloudButton()
{
    // Skips the restyling only when no busy state is recorded and the share menu is closed. Either
    // condition alone is enough to go on.
    if (m_nCloudButtonState == 0 && !m_pPlaybackTBForm->isShareButtonPressed())
        return;
    if (m_pPlaybackTBForm->isShareButtonPressed())
        m_pPlaybackTBForm->Button0Press(); // closes the share menu
    m_pPlaybackTBForm->shareButton()->setStyleSheet(QString::fromLatin1(kCloudButtonFreeStyle));
}

void PreviewForm::startWatcherForPage()
{
    // Once m_bWatcherStarted is set, later page switches skip both the start and the path
    // announcement.
    if (m_bWatcherStarted)
        return;
    startFolderWatcherOnce();
    emit StoragePathChanged(m_strCapturePath);
}

void PreviewForm::emitLoadingMessage()
{
    // The named arrays own the characters that the signal passes as raw pointers. Pointers taken
    // from temporaries would dangle before the emit, and a receiver has to finish with them before
    // this function returns.
    QByteArray title = tr("Loading").toUtf8();
    QByteArray text = tr("Please Wating...").toUtf8();
    emit setErrorMessage(title.data(), text.data());
}

// ---- Pages ----

void PreviewForm::MTBPreviewButtonPress()
{
    // The video surface and the paint form follow the preview together: without a running preview
    // both are hidden.
    m_pVideoSurface->setVisible(m_bPreviewRunning);
    emit HiddenPaintForm(!m_bPreviewRunning);
    emit CloseHiddenState(false);

    m_pPlaybackForm->hide();
    m_pPlaybackTBForm->hide();
    emit FullScreenHiddenState(m_bFullScreen);
    if (m_pOptionForm)
        m_pOptionForm->hide();
    if (m_pAboutForm)
        m_pAboutForm->hide();
    m_pPicturePlaybackTBForm->hide();
    emit Pictureplayback(0);
    emit PreviewFormSizeChanged(width(), height());

    // Leaving picture mode has to clear the flag here and in the scene. scenePointOf reads
    // m_bIsThumbnail and would otherwise keep shifting mouse positions in full screen.
    if (m_bIsThumbnail) {
        m_bIsThumbnail = false;
        if (m_pPaintForm)
            m_pPaintForm->scene->isPictureView = false;
    }

    if (m_bFullScreen) {
        ResizeFullScreenImage(m_nResolutionIndex, m_nImageWidth, m_nImageHeight);
        RepaintVideo(m_nResolutionIndex);
        placeExitFullScreenPanel(true);
    } else {
        ResizeFreezeImage(m_nResolutionIndex, m_nImageWidth, m_nImageHeight);
        placeExitFullScreenPanel(false);
    }

    resetCloudButton();
    emit CloseErrorForm();
    m_pCloudUploadForm->SetShowState(false);

    // The frame-rate form belongs to the older wireless models and appears only over moving video,
    // so a stopped or frozen preview leaves it closed.
    if (usesFrameRateForm(m_DeviceModel) && m_bPreviewRunning && !m_pLiveStream->isFrozen())
        emit ShowFrameRateForm();
    m_nCurrentPage = 0;
}

void PreviewForm::MTBPlaybackFormButtonPress()
{
    emit HiddenPaintForm(true);
    emit CloseHiddenState(true);
    m_pPlaybackForm->show();
    m_pPlaybackTBForm->show();
    if (m_pOptionForm)
        m_pOptionForm->hide();
    if (m_pAboutForm)
        m_pAboutForm->hide();
    m_pPicturePlaybackTBForm->hide();
    emit Pictureplayback(1);
    emit PreviewFormSizeChanged(width(), height());
    m_pPicturePlaybackTBForm->ClosePPButton();
    emit CloseRTSPIPXXXForm();

    if (m_bIsThumbnail) {
        // Back from a captured picture to the live picture's size.
        m_pPictureLabel->hide();
        m_pLiveStream->setFrozen(false);
        emit SwitchToPlayBackMode(false);
        int nativeWidth = 0;
        int nativeHeight = 0;
        int sizeCode = 0;
        // The stored size is replaced only when the query succeeds and both sides are positive.
        // Otherwise the previous values stay in use for the geometry below.
        if (GetNativeVideoSize(&nativeWidth, &nativeHeight, &sizeCode) == GRABNEL_S_OK
            && nativeWidth > 0 && nativeHeight > 0) {
            m_nImageWidth = nativeWidth;
            m_nImageHeight = nativeHeight;
            m_nResolutionIndex = sizeCode;
        }
        // The window keeps its height and takes the width that fits the picture under the top bar.
        // With 720 pixels below the bar and a 1920x1080 source, the width becomes 720 * 1920 /
        // 1080 = 1280. The zero test prevents a division by zero, and full screen keeps its
        // geometry.
        if (!m_bFullScreen && m_nImageHeight != 0)
            setGeometry(
                x(), y(), (height() - kTopBarHeight) * m_nImageWidth / m_nImageHeight, height());
        // Must follow the size query, which may just have changed m_nResolutionIndex.
        m_fRatio = resolutionRatioOf(m_nResolutionIndex);
        emit ClearAnnotation();
        m_bIsThumbnail = false;
        if (m_pPaintForm)
            m_pPaintForm->scene->isPictureView = false;
    }

    startWatcherForPage();

    // Both flags start as false, so a list counts as not ready unless the form reports otherwise.
    bool fileListReady = false;
    m_pPlaybackForm->IsFileListFinish(fileListReady);
    bool playbackListReady = false;
    m_pPlaybackForm->IsPlaybackListFinish(playbackListReady);
    if (!fileListReady) {
        // The first listing is on its way (the watcher has only just started): the browser
        // builds page 1 by itself when it arrives, so the user gets the page at once and no
        // panel. The heartbeat still refreshes the bar once the watcher has looked.
        emit ResetWatchFileList();
        emit ResetWatchPlaybackList();
        emit CloseErrorForm();
        m_pPlaybackForm->setEnabled(true);
        m_pPlaybackTBForm->ChangeButtonState(true);
    } else if (!playbackListReady) {
        emitLoadingMessage();
        if (!m_pPlaybackForm->isHidden())
            emitLoadingMessage();
        // The file list is there but the playback list is not, so the browser stays disabled
        // behind the loading message while a new playback list is requested.
        emit ResetWatchPlaybackList();
        m_pPlaybackForm->setEnabled(false);
    } else {
        emit CloseErrorForm();
        m_pPlaybackForm->setEnabled(true);
        m_pPlaybackForm->RefreshStoragePath(1);
        m_pPlaybackTBForm->ChangeButtonState(true);
    }

    const QPushButton *share = m_pPlaybackTBForm->shareButton();
    const QPushButton *selectAll = m_pPlaybackTBForm->selectAllButton();
    // A disabled share button beside an enabled select-all button is the pattern
    // ChangeCloudFormBtnState(true) leaves, since it disables the share button alone. The upload
    // window is told to show only for that combination.
    m_pCloudUploadForm->SetShowState(
        share && !share->isEnabled() && selectAll && selectAll->isEnabled());

    if (usesFrameRateForm(m_DeviceModel))
        emit CloseFrameRateForm();
    m_nCurrentPage = 1;
    if (m_pRTBForm)
        m_pRTBForm->ResetRightButton();
}

void PreviewForm::BeforeMTBOptionsFormButtonPress()
{
    emit ClearLeftRightButton();
    qCDebug(kxLiveView, "MTPOptionsFormButtonPress");
    MTBOptionsFormButtonPress();
}

void PreviewForm::MTBOptionsFormButtonPress()
{
    if (m_pOptionForm)
        m_pOptionForm->OptionsFormShow(false, true);
    if (usesFrameRateForm(m_DeviceModel))
        emit CloseFrameRateForm();

    emit HiddenPaintForm(true);
    emit CloseHiddenState(true);
    m_pPlaybackForm->hide();
    m_pPlaybackTBForm->hide();
    if (m_pAboutForm)
        m_pAboutForm->hide();
    m_pPicturePlaybackTBForm->hide();
    emit CloseRTSPIPXXXForm();

    resetCloudButton();
    startWatcherForPage();
    emit CloseErrorForm();
    m_pCloudUploadForm->SetShowState(false);

    m_nCurrentPage = 2;
    if (m_pRTBForm)
        m_pRTBForm->ResetRightButton();
}

void PreviewForm::MTBAboutFormButtonPress()
{
    if (m_pAboutForm) {
        m_pAboutForm->show();
        m_pAboutForm->raise();
    }
    emit HiddenPaintForm(true);
    emit CloseHiddenState(true);
    m_pPlaybackForm->hide();
    m_pPlaybackTBForm->hide();
    if (m_pOptionForm)
        m_pOptionForm->hide();
    m_pPicturePlaybackTBForm->hide();
    emit CloseRTSPIPXXXForm();
    resetCloudButton();
    emit CloseErrorForm();
    m_pCloudUploadForm->SetShowState(false);
    if (usesFrameRateForm(m_DeviceModel))
        emit CloseFrameRateForm();
    m_nCurrentPage = 3;
    if (m_pRTBForm)
        m_pRTBForm->ResetRightButton();
}

// ---- Closing ----

bool PreviewForm::isBusyForQuit() const
{
    // A missing record chain counts as not recording.
    return (m_pRecordChain && m_pRecordChain->isRecording()) || bIsTimeLapse || m_bCloudBusy;
}

void PreviewForm::MTBCloseButtonPress()
{
    // The question appears only when something is running. Declining returns before anything has
    // been stopped or signalled, so the work carries on.
    if (isBusyForQuit() && !m_services.questionBox->ask(tr("Warning"), tr(kQuitWhileBusyText)))
        return;
    if (m_bDirectXObjects)
        StopPreview();
    UninitializePreviewVideo();
    // Has to be set before close(), which calls closeEvent directly. With the flag still false,
    // closeEvent would stop the preview and emit the close trigger a second time.
    m_bClosing = true;
    emit PreviewFormCloseTrigger();
    close();
}

void PreviewForm::RestartProgram()
{
    // The options page has asked the user. The controller ends with exit code 1, through the
    // same close as the close button: a running recording or time lapse is finished first.
    emit SignalForRestartMainForm();
    m_bClosing = true;
    emit PreviewFormCloseTrigger();
    close();
}

void PreviewForm::closeEvent(QCloseEvent *event)
{
    // The close button has already stopped everything and told the other forms.
    if (!m_bClosing) {
        // Set before the trigger goes out, so a receiver that calls close() in response does not
        // start the sequence again.
        m_bClosing = true;
        StopPreview();
        emit PreviewFormCloseTrigger();
    }
    event->accept();
}

// ---- Source chooser ----

void PreviewForm::SearchWindowButtonclickedSlot(bool show)
{
    qCDebug(kxLiveView, "PreviewForm::SearchWindowButtonclickedSlot show:%d", show ? 1 : 0);
    if (show) {
        if (m_pRTSPIPWirelessForm && m_pRTSPIPWirelessForm->isVisible())
            m_pRTSPIPWirelessForm->CloseWirelessIPForm();
        if (m_pRTSPWirelessAccountForm && m_pRTSPWirelessAccountForm->isVisible())
            m_pRTSPWirelessAccountForm->CloseWirelessAccountForm();
    }
    emit HiddenPaintForm(false);
    if (m_pSearchWindowForm)
        m_pSearchWindowForm->HiddenState(show);
    // Raised after the chooser has changed state, so that the tool windows end up on top of it.
    raiseToolWindows();
    if (m_pRTBForm)
        m_pRTBForm->DisableAnnotation(show);
}

void PreviewForm::CloseSearchWindowFromLTB()
{
    emit HiddenSearchWindow(true);
}

void PreviewForm::SetDelayShowSearchWindow()
{
    // Only records the request; nothing is shown from here.
    m_bPendingSearchWindow = true;
}

// ---- Tool windows and annotation ----

void PreviewForm::SceneMousePress()
{
    raiseToolWindows();
}

void PreviewForm::SceneMouseRelease()
{
    // A frozen picture keeps its label after the mouse is released; over live video the label is
    // hidden.
    if (!m_pLiveStream->isFrozen())
        m_pPictureLabel->hide();
}

void PreviewForm::AnnotationButtonclickedSlot(bool on)
{
    emit AnnotationButtonclicked(on);
    raiseToolWindows();
}

void PreviewForm::OpenAnnotationForm(bool open)
{
    m_bAnnotationFormOpen = open;
}

void PreviewForm::ClosePPAnnotationButton()
{
    m_pPicturePlaybackTBForm->ClosePPAnnotationButton();
}

void PreviewForm::WriteAnnotationTollIni(int tool)
{
    // With SimpleMode at 0 the whole request is dropped: scene, stored setting and cursor all stay
    // as they are.
    if (g_RegIniInfo.SimpleMode == 0)
        return;
    if (m_pPaintForm)
        m_pPaintForm->scene->UpdateAnnotationTool(tool);
    SetIniData_Standard("BASIC_INFO", "Annotation_Tool_Index", QByteArray::number(tool).constData(),
        settingsFolderString());
    // Keeps the value in memory equal to the one just written. mouseMoveEvent reads this copy to
    // decide whether moves reach the scene.
    g_RegIniInfo.Annotation_Tool_Index = tool;
    if (tool == 6)
        m_pVideoSurface->setCursor(m_PencilCursor);
    else
        m_pVideoSurface->setCursor(Qt::ArrowCursor);
}

void PreviewForm::ArrowTool()
{
    emit AnnotationToolChanged(3);
}

void PreviewForm::PointerTool()
{
    // Index 0 is the one at which mouseMoveEvent forwards no moves.
    emit AnnotationToolChanged(0);
}

void PreviewForm::EraserTool()
{
    emit AnnotationToolChanged(9);
}

void PreviewForm::HiddenProcess()
{
    // Collapses the page number to a flag: 0 on the preview, 1 on the other pages.
    emit HiddenProcessForIS(m_nCurrentPage != 0 ? 1 : 0);
}

// ---- Mouse input for the annotation scene ----

QPointF PreviewForm::scenePointOf(const QPointF &position) const
{
    QPointF point = position;
    if (m_bIsThumbnail && m_bFullScreen) {
        const float a = PictureGeometry::letterboxAspect(m_nResolutionIndex);
        // A full-screen picture is centred between side margins, so half the unused width is taken
        // off x, cut to whole pixels; y is unchanged. If the height less two bars is 1000, the
        // aspect 1.5 and the widget 1920 wide, the picture is 1500 wide and the shift is 210, so x
        // = 300 becomes 90.
        point.rx() -= static_cast<int>(
            (mpVideoWidget->width() - (height() - 2 * kTopBarHeight) * a) * 0.5f);
    }
    return point;
}

void PreviewForm::mousePressEvent(QMouseEvent *event)
{
    qCDebug(kxLiveView, "PreviewForm::mousePressEvent");
    m_LastMousePoint = event->localPos();
    const float a = PictureGeometry::letterboxAspect(m_nResolutionIndex);
    // Width of the picture as displayed: it fills the widget's height unless that would exceed the
    // widget's width. A 1200x1000 widget with aspect 1.5 gives min(1500, 1200) = 1200.
    const int shown = static_cast<int>(
        std::min(mpVideoWidget->height() * a, static_cast<float>(mpVideoWidget->width())));
    if (m_bFullScreen) {
        int offsetX = 0;
        int offsetY = kTopBarHeight;
        if (!m_bIsThumbnail)
            GetPictureOffset(&offsetX, &offsetY);
        // Tests the unshifted widget position. A press left of or above the picture returns before
        // m_bMousePressed is set, so the drag that follows is not forwarded either.
        if (m_LastMousePoint.x() < offsetX || m_LastMousePoint.y() < offsetY)
            return;
    }
    qreal scale = 1.0;
    if (m_bIsThumbnail) {
        const int pictureWidth = m_PictureView.pictureSize().width();
        // Displayed pixels per picture pixel: a 1920-wide picture shown 960 wide gives 0.5. An
        // unknown width leaves the scale at 1.0 instead of dividing by zero.
        if (pictureWidth > 0)
            scale = static_cast<qreal>(shown) / pictureWidth;
        m_LastMousePoint = scenePointOf(m_LastMousePoint);
    } else if (m_nImageWidth > 0) {
        scale = static_cast<qreal>(shown) / m_nImageWidth;
    }
    if (m_pPaintForm)
        m_pPaintForm->scene->mouseEnter(m_LastMousePoint, scale, scale);
    m_bMousePressed = true;
}

void PreviewForm::mouseMoveEvent(QMouseEvent *event)
{
    qCDebug(kxLiveView, "PreviewForm::mouseMoveEvent");
    if (g_RegIniInfo.SimpleMode == 0 || !m_bMousePressed || g_RegIniInfo.Annotation_Tool_Index == 0)
        return;
    m_LastMousePoint = scenePointOf(event->localPos());
    if (m_pPaintForm)
        m_pPaintForm->scene->mouseMove(m_LastMousePoint);
}

void PreviewForm::mouseReleaseEvent(QMouseEvent *event)
{
    qCDebug(kxLiveView, "PreviewForm::mouseReleaseEvent");
    // Releases are forwarded whatever the tool or mode, unlike moves, so the scene can end a
    // stroke even if the tool changed meanwhile.
    m_bMousePressed = false;
    m_LastMousePoint = scenePointOf(event->localPos());
    if (m_pPaintForm)
        m_pPaintForm->scene->mouseLeave(m_LastMousePoint);
}

// ---- Cloud and browser-bar states ----

void PreviewForm::ChangeCloudFormBtnState(bool busy)
{
    // An open upload window counts as a running upload for the close question.
    CloudUploadState(busy);
    QPushButton *button = m_pPlaybackTBForm->shareButton();
    button->setEnabled(!busy);
    if (busy && m_pPlaybackTBForm->isShareButtonPressed())
        m_pPlaybackTBForm->Button0Press(); // closes the share menu
    // 2 stands for busy and 0 for free; resetCloudButton tests this value to decide whether the
    // button needs restyling.
    m_nCloudButtonState = busy ? 2 : 0;
    button->setStyleSheet(
        QString::fromLatin1(busy ? kCloudButtonBusyStyle : kCloudButtonFreeStyle));
}

void PreviewForm::CloudUploadState(bool busy)
{
    m_bCloudBusy = busy;
}

void PreviewForm::DisableUI_State(bool disable)
{
    // The two calls take opposite senses: ChangeButtonState expects true for enabled, setDisabled
    // true for disabled.
    m_pPlaybackTBForm->ChangeButtonState(!disable);
    m_pPlaybackForm->setDisabled(disable);
}

void PreviewForm::EnablePBButtonState(bool enable)
{
    m_pPlaybackTBForm->ChangeButtonState(enable);
}

void PreviewForm::EmailErrorMessage()
{
    // The text belongs to PlaybackForm, so its own tr() is used. Translations are looked up by
    // class, and PreviewForm's tr() would search the wrong context.
    m_services.warningBox->warning(PlaybackForm::tr(PlaybackForm::kMailFailedText));
}

// ---- Slots with nothing to do ----

void PreviewForm::EmailFinishProcess() { }

void PreviewForm::GrabTimerTimer() { }

void PreviewForm::StopGrabFrame() { }

void PreviewForm::UpdateList(QString) { }

// The main window's side of the network cameras, the image-sharing server switch and the
// camera-specific panels: the settings panel of each model, the brightness pop-up, the
// pan-tilt-zoom panel and the wireless camera list and login forms.

#include "CameraModels.h"
#include "DC_Recv.h"
#include "Grabnel.h"
#include "annotation/PaintForm.h"
#include "app/DetectNetworkState.h"
#include "liveview/PreviewForm.h"
#include "liveview/RTBForm.h"
#include "platform/Log.h"
#include "playback/PlaybackForm.h"
#include "settings/BrightnessForm.h"
#include "settings/FX200SettingForm.h"
#include "settings/NV900EthernetSettingForm.h"
#include "settings/NV900SettingForm.h"
#include "settings/PTZControlForm.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "settings/RV500SettingForm.h"
#include "settings/TR410SettingForm.h"
#include "settings/TR520SettingForm.h"
#include "settings/optionform_4k.h"
#include "store/RegIniInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTimer>

namespace {

// Places a form attached to the window from the window's geometry.
template <class Form> void placeOver(Form *form, const QRect &window)
{
    // The form types need only share this slot's name and parameters, not a base class. Calling it
    // directly places a form at once, without waiting for the next UpdateFormSizeGloab signal.
    form->slot_UpdateFormSizeGloab(window.x(), window.y(), window.width(), window.height());
}

QString textOf(const char *text)
{
    // A null pointer becomes an empty string; other text is read in the system's local 8-bit
    // encoding.
    return text ? QString::fromLocal8Bit(text) : QString();
}

} // namespace

// ---- Image-sharing server ----

void PreviewForm::StartRTSPServerPreivew()
{
    // Sets up the address watch, then releases the running preview, refits the window and starts
    // the timers the model needs. StopRTSPServerPreivew undoes the watch, so whatever is created
    // or connected for it here needs its counterpart there.
    const int model = panelModel();

    // A second start while the server runs keeps the watch it has.
    if (!m_pDetectNetworkState) {
        // A supplied address source, with its own pass time, replaces the default watch; both
        // kinds are then owned, connected and polled in the same way.
        m_pDetectNetworkState = m_services.addressChangeSource
            ? new DetectNetworkState(m_services.addressChangeSource, m_services.addressWatchPassMs)
            : new DetectNetworkState();
        m_pDetectNetworkState->setParent(this);
        m_pDetectNetworkState->setObjectName(QStringLiteral("DetectNetworkState"));
        if (m_pOptionForm) {
            // An address change shows on the options page at once.
            connect(m_pDetectNetworkState, &DetectNetworkState::IPAddressTableChaged, m_pOptionForm,
                &optionform_4k::GetTheLocalIPAddress);
            // Connects two objects that both outlive the watch, so deleting the watch doesn't
            // remove it; StopRTSPServerPreivew has to disconnect it by hand.
            connect(m_pOptionForm, &optionform_4k::closeFrameNumberAndLogoTimer, this,
                &PreviewForm::IPAddressTableChaged);
        }

        // The watch runs one pass per start, and this timer starts the passes again at the
        // configured interval.
        m_pDetectNetworkStateTimer = new QTimer(this);
        connect(m_pDetectNetworkStateTimer, &QTimer::timeout, this,
            &PreviewForm::DetectNetworkStateTimer);
        m_pDetectNetworkStateTimer->start(m_services.addressWatchIntervalMs);
    }

    emit ClearAnnotation();
    // Grabbing is told to stop before the preview is released below, and only for models that work
    // through a capture graph.
    if (CameraModel::has(model, CameraModel::CaptureGraph))
        emit StopGrabFrameFromTR1XX();
    m_pPlaybackForm->IsRecording(true);

    StopPreviewForReleaseFilter(true);

    m_fRatio = GetResolutionRatio();
    // Fits the width to the picture and keeps the height. With 720 pixels below the top bar, a
    // 1920x1080 picture gives 720 * 1920 / 1080 = 1280. Full screen keeps its size, and a zero
    // picture height would divide by zero.
    if (!m_bFullScreen && m_nImageHeight > 0) {
        const QRect window = geometry();
        const int width = (window.height() - kTopBarHeight) * m_nImageWidth / m_nImageHeight;
        setGeometry(window.x(), window.y(), width, window.height());
    }

    emit PlaybackTabhidden(true);
    // Hidden for every model here; only the two models handled at the end of this method show the
    // video window again.
    VideoWindow_Hide();

    if (CameraModel::has(model, CameraModel::FrameRateWindow))
        emit CloseFrameRateForm();
    // Models with either kind of capture get the logo timer; Kv110 is the exception that goes
    // without the frame number timer.
    if (CameraModel::has(model, CameraModel::CaptureGraph)
        || CameraModel::has(model, CameraModel::CaptureLibraryStream)) {
        StartLogoTimer();
        if (model != CameraModel::Kv110)
            StartFrameNumberTimer();
    }
    if (model == CameraModel::GraphCamera6 || model == CameraModel::DirectDraw7) {
        // The sender is part of a capture graph; the capture library passes the state on only
        // while a graph with a sender exists (not after the release above until one is built).
        SetRTSPServerState(1);
        VideoWindow_Show();
        emit SetRTSPServerStateforMainform(true);
    }
    emit UpdateOffset(0, 0);
}

void PreviewForm::StopRTSPServerPreivew()
{
    // Releases the shared preview first, restores the controls and layout next, and takes down the
    // address watch last. The early return near the end skips only the watch, so the rest also
    // runs when none was started.
    const int model = panelModel();

    emit ClearAnnotation();
    if (CameraModel::has(model, CameraModel::CaptureGraph))
        emit StopGrabFrameFromTR1XX();

    StopPreviewForReleaseFilter(false);
    VideoPlayerResize();
    m_bDirectXObjects = true;

    switch (model) {
    case CameraModel::GraphCamera3:
    case CameraModel::Kv110:
    case CameraModel::GraphCamera6:
        VideoWindow_Hide();
        // This model also has a frame rate window and thread to close; the wireless models below
        // need the same two calls but none of the timers.
        if (model == CameraModel::Kv110) {
            emit CloseFrameRateForm();
            CloseFrameRatethread();
        }
        StartLogoTimer();
        // These two models get their frame number timer back, and both record buttons are set to
        // the non-recording state.
        if (model == CameraModel::GraphCamera3 || model == CameraModel::GraphCamera6) {
            StartFrameNumberTimer();
            emit SetRecordButton(false);
            emit SetMTBButtonForRecord(false);
        }
        if (model == CameraModel::GraphCamera6 && g_RegIniInfo.ShareImage != 0)
            SetRTSPServerState(1);
        break;
    case CameraModel::DirectDraw7:
        if (g_RegIniInfo.ShareImage != 0)
            SetRTSPServerState(1);
        break;
    case CameraModel::Wireless9:
    case CameraModel::Wireless10:
        emit CloseFrameRateForm();
        CloseFrameRatethread();
        break;
    default:
        break;
    }

    m_pPlaybackForm->IsRecording(false);
    // Calls the handler directly with equal old and new sizes, because Qt sends no resize event
    // when the size hasn't changed. This repeats the size broadcast and the picture layout before
    // the method goes on.
    QResizeEvent resize(size(), size());
    resizeEvent(&resize);
    emit SetRTSPServerStateforMainform(false);

    if (!m_pDetectNetworkState)
        return;
    if (m_pDetectNetworkStateTimer) {
        // The timer is silenced before the wait below, so no tick can start another pass on a
        // watch that is about to be deleted.
        disconnect(m_pDetectNetworkStateTimer, &QTimer::timeout, this,
            &PreviewForm::DetectNetworkStateTimer);
        m_pDetectNetworkStateTimer->stop();
        m_pDetectNetworkStateTimer->deleteLater();
        m_pDetectNetworkStateTimer = nullptr;
    }
    // Without this, the next start would connect the same signal and slot again, and one signal
    // would then run the slot twice.
    if (m_pOptionForm)
        disconnect(m_pOptionForm, &optionform_4k::closeFrameNumberAndLogoTimer, this,
            &PreviewForm::IPAddressTableChaged);
    // One pass lasts about a second at most.
    m_pDetectNetworkState->wait();
    // Only after the wait: Qt aborts the program when a QThread is destroyed while it still runs.
    // Deletion also drops the watch's own connection to the options page.
    delete m_pDetectNetworkState;
    // StartRTSPServerPreivew tests this pointer, so it must be null for the next start to build a
    // new watch.
    m_pDetectNetworkState = nullptr;
}

void PreviewForm::ChangeRTSPServerButtonState(bool enabled)
{
    if (m_pOptionForm)
        m_pOptionForm->ChangeRTSPServerButtonState(enabled);
}

void PreviewForm::ChangeShareImageState()
{
    // Repeats the step of the options button to refresh the page, and only while page 2 is
    // current, so a change made elsewhere doesn't switch pages.
    if (m_nCurrentPage == 2)
        BeforeMTBOptionsFormButtonPress();
}

void PreviewForm::DetectNetworkStateTimer()
{
    qCDebug(kxLiveView, "PreviewForm::DetectNetworkStateTimer()");
    // A tick that comes while a pass is still running is dropped, not queued, so a slow pass only
    // delays the next check until a later tick.
    if (m_pDetectNetworkState && !m_pDetectNetworkState->isRunning())
        m_pDetectNetworkState->start(QThread::InheritPriority);
    qCDebug(kxLiveView, "PreviewForm::DetectNetworkStateTimer() end");
}

void PreviewForm::IPAddressTableChaged()
{
    // Reached through the options page's closeFrameNumberAndLogoTimer signal, which is connected
    // only while the address watch exists.
    stopFrameNumberAndLogoTimers();
}

void PreviewForm::GetTheLocalIPAddress()
{
    if (m_pOptionForm)
        m_pOptionForm->GetTheLocalIPAddress();
}

// ---- Network camera commands ----

void PreviewForm::slot_ForNV900EthernetAutoTune()
{
    m_NetworkCamera.autoTune();
}

void PreviewForm::slot_ForNV900EthernetGetLamp(int *lamp)
{
    m_NetworkCamera.getLamp(lamp);
}

void PreviewForm::slot_ForNV900EthernetSetLamp(int value)
{
    m_NetworkCamera.setLamp(value);
}

void PreviewForm::slot_ForNV900EthernetGetBrightnessValue(DC_ControlRange *values)
{
    // The pointer comes from the signal's sender, as connected in BrightnessButtonPressSlot. The
    // call has to stay direct: a queued one could run after the sender's structure is gone.
    m_NetworkCamera.getBrightness(values);
}

void PreviewForm::slot_ForNV900EthernetSetBrightnessValue(int value)
{
    m_NetworkCamera.setBrightness(value);
}

// ---- Settings panels ----

int PreviewForm::panelModel()
{
    // The signal gets a local copy, so m_DeviceModel itself keeps its value whatever a slot does
    // with the argument. The local is returned after the emit, and callers choose their panel by
    // that result.
    DWORD model = static_cast<DWORD>(m_DeviceModel);
    emit SynDeviceModel(model);
    return static_cast<int>(model);
}

// Opens or closes the settings panel that belongs to the current model. Most panels are created on
// the first opening, as children of the paint form, and then kept, so their connections are made
// once. Opening hands over the current camera data, places the panel and shows it, in that order;
// closing acts only on a visible panel.
void PreviewForm::PropertyButtonPressSlot(bool on)
{
    emit PropertyButtonPress(on);
    // The panels created below are children of the paint form, so on page 0 it is made visible
    // before one of them opens.
    if (m_nCurrentPage == 0 && m_pPaintForm)
        m_pPaintForm->show();
    raiseToolWindows();

    const int model = panelModel();
    switch (model) {
    case CameraModel::TR520: {
        if (!m_pTR520SettingForm) {
            // Closing a panel that was never opened must not create it.
            if (!on)
                return;
            auto *form = new TR520SettingForm(m_pPaintForm);
            m_pTR520SettingForm = form;
            m_Connections << connect(form, &TR520SettingForm::TR520SettingFormClose, this,
                &PreviewForm::CloseSettingForm);
            m_Connections << connect(
                form, &TR520SettingForm::StopPreview_4K, this, &PreviewForm::signal_StopPreview_4K);
            m_Connections << connect(
                form, &TR520SettingForm::GetResolutionList, this, &PreviewForm::GetResolutionList);
            m_Connections << connect(
                form, &TR520SettingForm::SynDeviceModel, this, &PreviewForm::signal_SynDeviceModel);
            // Keeps the panel attached to the window while it moves or changes size; placeOver
            // below only covers the moment of opening.
            m_Connections << connect(this, &PreviewForm::UpdateFormSizeGloab, form,
                &TR520SettingForm::slot_UpdateFormSizeGloab);
            m_Connections << connect(this, &PreviewForm::SendCameraSettingCtrl, form,
                &TR520SettingForm::SetCameraControl);
        }
        if (on) {
            // Handed over directly on each opening, because a panel created just now has missed
            // earlier SendCameraSettingCtrl signals. Later changes reach it through the connection
            // above.
            m_pTR520SettingForm->SetCameraControl(m_pLiveStream->recv());
            placeOver(m_pTR520SettingForm, geometry());
            m_pTR520SettingForm->TR520SettingFormShow();
        } else if (m_pTR520SettingForm->isVisible()) {
            m_pTR520SettingForm->close();
        }
        break;
    }
    case CameraModel::FX200: {
        if (!m_pFX200SettingForm) {
            if (!on)
                return;
            auto *form = new FX200SettingForm(m_pPaintForm);
            m_pFX200SettingForm = form;
            m_Connections << connect(form, &FX200SettingForm::CloseFX200SettingForm, this,
                &PreviewForm::CloseSettingForm);
            m_Connections << connect(
                form, &FX200SettingForm::StopPreview_4K, this, &PreviewForm::signal_StopPreview_4K);
            m_Connections << connect(
                form, &FX200SettingForm::GetResolutionList, this, &PreviewForm::GetResolutionList);
            m_Connections << connect(this, &PreviewForm::UpdateFormSizeGloab, form,
                &FX200SettingForm::slot_UpdateFormSizeGloab);
            // Same pattern as for TR520: this connection brings later control objects, and the
            // direct call below supplies the present one.
            m_Connections << connect(this, &PreviewForm::SendCameraSettingCtrl, form,
                &FX200SettingForm::setCameraControl);
        }
        if (on) {
            m_pFX200SettingForm->setCameraControl(m_pLiveStream->recv());
            placeOver(m_pFX200SettingForm, geometry());
            m_pFX200SettingForm->fx200SettingFormShow();
        } else if (m_pFX200SettingForm->isVisible()) {
            m_pFX200SettingForm->close();
        }
        break;
    }
    // Both models use the RV500 panel. It gets its values from an answer to a read request instead
    // of a control object from the live stream.
    case CameraModel::RV300:
    case CameraModel::Network14: {
        if (!m_pRV500SettingForm) {
            if (!on)
                return;
            auto *form = new RV500SettingForm(m_pPaintForm);
            m_pRV500SettingForm = form;
            m_Connections << connect(form, &RV500SettingForm::CloseRV500SettingForm, this,
                &PreviewForm::CloseSettingForm);
            m_Connections << connect(
                form, &RV500SettingForm::StopPreview_4K, this, &PreviewForm::signal_StopPreview_4K);
            // Carries the answer to the read request below into the panel, so it has to be
            // connected before that request goes out.
            m_Connections << connect(this, &PreviewForm::signal_GetPropertyStatis_RV500, form,
                &RV500SettingForm::initialize);
            m_Connections << connect(form, &RV500SettingForm::WriteASIC_RV500Signals, this,
                &PreviewForm::signal_WriteASIC_RV500);
            m_Connections << connect(form, &RV500SettingForm::ReadASIC_RV500Signals, this,
                &PreviewForm::signal_ReadASIC_RV500);
            m_Connections << connect(this, &PreviewForm::UpdateFormSizeGloab, form,
                &RV500SettingForm::slot_UpdateFormSizeGloab);
        }
        if (on) {
            QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
            // Disabled before the request is sent: in the other order, an answer that arrives at
            // once would enable the panel and this line would lock it again.
            m_pRV500SettingForm->setSettingEnable(false);
            // The controller's answer fills the panel and enables it again.
            emit signal_ReadPropertyStatis_RV500(1);
            QApplication::restoreOverrideCursor();
            placeOver(m_pRV500SettingForm, geometry());
            m_pRV500SettingForm->rv500SettingFormShow();
        } else if (m_pRV500SettingForm->isVisible()) {
            m_pRV500SettingForm->rv500SettingFormClose();
        }
        break;
    }
    // Two models share one panel object, so the model is passed each time it is shown, not when it
    // is created.
    case CameraModel::TR410:
    case CameraModel::TR410_6019: {
        if (!m_pTR410SettingForm) {
            if (!on)
                return;
            auto *form = new TR410SettingForm(m_pPaintForm);
            m_pTR410SettingForm = form;
            m_Connections << connect(this, &PreviewForm::SendCameraSettingCtrl, form,
                &TR410SettingForm::SetCameraControl);
            m_Connections << connect(form, &TR410SettingForm::TR410SettingFormClose, this,
                &PreviewForm::CloseSettingForm);
            m_Connections << connect(
                form, &TR410SettingForm::GetResolutionList, this, &PreviewForm::GetResolutionList);
            m_Connections << connect(
                form, &TR410SettingForm::StopPreview_4K, this, &PreviewForm::signal_StopPreview_4K);
            // A reset made in the panel can affect recording, so this signal is passed on to the
            // window's record controls.
            m_Connections << connect(form, &TR410SettingForm::SignalTR410ResetUpdateRecord, this,
                &PreviewForm::SignalSetRecordEnableOrDisable);
            m_Connections << connect(this, &PreviewForm::UpdateFormSizeGloab, form,
                &TR410SettingForm::slot_UpdateFormSizeGloab);
        }
        if (on) {
            m_pTR410SettingForm->SetCameraControl(m_pLiveStream->recv());
            placeOver(m_pTR410SettingForm, geometry());
            m_pTR410SettingForm->TR410SettingFormShow(model);
        } else if (m_pTR410SettingForm->isVisible()) {
            m_pTR410SettingForm->close();
        }
        break;
    }
    // Shared by two USB models in the same way; the model again goes along with each show call.
    case CameraModel::NV900Usb:
    case CameraModel::NV900Usb6017: {
        if (!m_pNV900SettingForm) {
            if (!on)
                return;
            auto *form = new NV900SettingForm(m_pPaintForm);
            m_pNV900SettingForm = form;
            m_Connections << connect(form, &NV900SettingForm::closeNV900SettingForm, this,
                &PreviewForm::CloseSettingForm);
            m_Connections << connect(
                form, &NV900SettingForm::stopPreview_4K, this, &PreviewForm::signal_StopPreview_4K);
            m_Connections << connect(
                form, &NV900SettingForm::getResolutionList, this, &PreviewForm::GetResolutionList);
            m_Connections << connect(this, &PreviewForm::UpdateFormSizeGloab, form,
                &NV900SettingForm::slot_UpdateFormSizeGloab);
            m_Connections << connect(this, &PreviewForm::SendCameraSettingCtrl, form,
                &NV900SettingForm::setCameraControl);
        }
        if (on) {
            m_pNV900SettingForm->setCameraControl(m_pLiveStream->recv());
            placeOver(m_pNV900SettingForm, geometry());
            m_pNV900SettingForm->nv900SettingFormShow(model);
        } else if (m_pNV900SettingForm->isVisible()) {
            m_pNV900SettingForm->nv900SettingFormClose();
        }
        break;
    }
    case CameraModel::NV900Ethernet:
    case CameraModel::Network19: {
        NV900EthernetSettingForm *form = m_pNV900EthernetSettingForm;
        // Unlike the other panels, this one is not created here; without it, opening and closing
        // both do nothing.
        if (!form)
            return;
        if (on) {
            // The login is refreshed before the panel gets it. Both calls below pass the address
            // of the login kept in m_NetworkCamera, not a separate local copy.
            m_NetworkCamera.refreshLogin();
            form->setEthernetCommend(&m_NetworkCamera.login());
            placeOver(form, geometry());
            form->nv900SettingFormShow(&m_NetworkCamera.login(), model);
        } else if (form->isVisible()) {
            form->nv900SettingFormClose();
        }
        break;
    }
    // A model without a panel ends here, but the button signal and the tool window step above have
    // already run.
    default:
        break;
    }
}

void PreviewForm::BrightnessButtonPressSlot(bool show)
{
    if (m_nCurrentPage == 0 && m_pPaintForm)
        m_pPaintForm->show();

    // Created on the first show only; a hide request before that leaves the pointer null, which
    // the end of this method allows for.
    if (!m_pBrightnessForm && show) {
        auto *form = new BrightnessForm(m_pPaintForm);
        m_pBrightnessForm = form;
        m_Connections << connect(this, &PreviewForm::UpdateFormSizeGloab, form,
            &BrightnessForm::slot_UpdateFormSizeGloab);
        m_Connections << connect(
            this, &PreviewForm::SendCameraSettingCtrl, form, &BrightnessForm::SetCameraControl);
        m_Connections << connect(
            form, &BrightnessForm::SynDeviceModel, this, &PreviewForm::signal_SynDeviceModel);
        // One form serves cameras reached in different ways, so network commands, register writes,
        // status reads and NV900 calls are all connected here, whatever the present model is.
        // Changing the camera later needs no new connections.
        m_Connections << connect(
            form, &BrightnessForm::RTSPClientCommand, this, &PreviewForm::signal_RTSPClientCommand);
        m_Connections << connect(
            form, &BrightnessForm::WriteASIC_RV300, this, &PreviewForm::signal_WriteASIC_RV300);
        m_Connections << connect(form, &BrightnessForm::ReadPropertyStatus_RV300, this,
            &PreviewForm::signal_ReadPropertyStatus_RV300);
        m_Connections << connect(form, &BrightnessForm::ReadPropertyStatus_RV500, this,
            &PreviewForm::signal_ReadPropertyStatis_RV500);
        m_Connections << connect(form, &BrightnessForm::getBrightnessValue_NV900, this,
            &PreviewForm::slot_ForNV900EthernetGetBrightnessValue);
        m_Connections << connect(form, &BrightnessForm::setBrightnessValue_NV900, this,
            &PreviewForm::slot_ForNV900EthernetSetBrightnessValue);
        m_Connections << connect(this, &PreviewForm::signal_InitialBrightnessSliderValue, form,
            &BrightnessForm::InitialBrightnessSliderValue);
        m_Connections << connect(this, &PreviewForm::signal_BrightnessSliderOnChangedL3, form,
            &BrightnessForm::BrightnessSliderOnChangedL3);
    }

    // No null test is needed in this branch, since the block above has created the form whenever
    // show is true. Model and control are passed on each opening because the camera may have
    // changed since the last one.
    if (show) {
        m_pBrightnessForm->setDeviceModel(int(m_DeviceModel));
        m_pBrightnessForm->SetCameraControl(m_pLiveStream->recv());
        placeOver(m_pBrightnessForm, geometry());
        m_pBrightnessForm->BrightnessButtonPress(true);
    } else if (m_pBrightnessForm) {
        m_pBrightnessForm->BrightnessButtonPress(false);
    }
    // Runs after the form is shown, so the tool windows are activated last;
    // PropertyButtonPressSlot does this before it opens its panel.
    raiseToolWindows();
}

void PreviewForm::PTZButtonPressSlot(bool on)
{
    emit signal_PTZButtonPress(on);
    // On a page other than the first, listeners are asked to hide the paint form, whether the
    // button goes on or off.
    if (m_nCurrentPage != 0)
        emit HiddenPaintForm(true);
    raiseToolWindows();
}

void PreviewForm::slot_hiddenRightTab(bool hidden)
{
    // Passes the window's rectangle and the bar's width together, so that the pan-tilt-zoom panel,
    // which listens to this signal, can work out its new position. Without a bar nothing is sent.
    if (const RTBForm *bar = m_pRTBForm)
        emit signal_hiddenRightTab(hidden, geometry(), bar->width());
}

void PreviewForm::slot_ShowPTZControlForm(bool on)
{
    // Built on the first opening and kept; closing before that returns at once. Everything below
    // this block can therefore rely on the form being there.
    if (!m_pPTZControlForm) {
        if (!on)
            return;
        auto *form = new PTZControlForm(m_pPaintForm);
        // Kept hidden until model, control, position and login have been set; the show call at the
        // end of this method reveals it.
        form->hide();
        m_pPTZControlForm = form;
        m_Connections << connect(this, &PreviewForm::UpdateFormSizeGloab, form,
            &PTZControlForm::slot_UpdateFormSizeGloab);
        m_Connections << connect(this, &PreviewForm::signal_hiddenRightTab, form,
            &PTZControlForm::slot_UpdatePosForHiddenRTB);
        m_Connections << connect(this, &PreviewForm::SendCameraSettingCtrl, form,
            &PTZControlForm::slot_SetCameraControl);
        m_Connections << connect(form, &PTZControlForm::WriteASIC_RV500Signals, this,
            &PreviewForm::signal_WriteASIC_RV500);
        m_Connections << connect(form, &PTZControlForm::ReadASIC_RV500Signals, this,
            &PreviewForm::signal_ReadASIC_RV500);
        // The RV500 settings panel listens to the same answer, so a read requested by one of the
        // two panels also refreshes the other if it exists.
        m_Connections << connect(this, &PreviewForm::signal_GetPropertyStatis_RV500, form,
            &PTZControlForm::slot_initialize);
    }
    if (!on) {
        m_pPTZControlForm->close();
        return;
    }
    const int model = panelModel();
    m_pPTZControlForm->setDeviceModel(ulong(model));
    m_pPTZControlForm->slot_SetCameraControl(m_pLiveStream->recv());
    // The panel is placed beside the right tool bar. A bar that doesn't exist counts as hidden,
    // with a width of 0.
    const RTBForm *bar = m_pRTBForm;
    m_pPTZControlForm->slot_UpdatePosForHiddenRTB(
        !bar || bar->isHidden(), geometry(), bar ? bar->width() : 0);
    placeOver(m_pPTZControlForm, geometry());
    // The models that use the RV500 settings panel need the same read request here; the answer
    // comes back through the connection to slot_initialize.
    if (model == CameraModel::RV300 || model == CameraModel::Network14)
        emit signal_ReadPropertyStatis_RV500(1);
    if (CameraModel::has(model, CameraModel::EthernetCommands)) {
        NV900DeviceInfo_t &login = m_NetworkCamera.login();
        emit SignalGetNV900deviceinfo(&login);
        // Lets pending events run, so that queued answers to the signal above are handled before
        // the login goes to the form. User input can run here too, including another press of this
        // button.
        QCoreApplication::processEvents();
        m_pPTZControlForm->setEthernetCommend(&login);
    }
    m_pPTZControlForm->slot_PTZControlFormShow(true);
}

// ---- Wireless camera list and login ----

void PreviewForm::slot_ShowWirelessAccount(int index, RV300DeviceInfo info)
{
    // The account form may not exist, in which case the request is dropped; the two list slots
    // below treat their form in the same way.
    if (RTSPWirelessAccountForm *account = m_pRTSPWirelessAccountForm)
        account->SettingRV300Account(index, info);
}

void PreviewForm::slot_InitialWirelessIPForm()
{
    if (RTSPIPWirelessForm *list = m_pRTSPIPWirelessForm)
        list->InitialWirelessIPForm();
}

void PreviewForm::slot_ShowWirelessIPForm()
{
    // Only shows the list; filling it is the separate job of slot_InitialWirelessIPForm.
    if (RTSPIPWirelessForm *list = m_pRTSPIPWirelessForm)
        list->show();
}

// ---- Messages and the options page ----

void PreviewForm::setErrorMessageToPreview(char *title, char *text)
{
    // A supplied error handler replaces the message box entirely, so the message appears once and
    // no dialog blocks the caller.
    if (m_services.errorBox) {
        m_services.errorBox(textOf(title), textOf(text));
        return;
    }
    // Kept on top so that the window's separate tool forms can't cover it. exec() then holds the
    // caller until the box is closed, while other events go on being handled.
    QMessageBox box(QMessageBox::Warning, textOf(title), textOf(text), QMessageBox::Yes, nullptr,
        Qt::WindowStaysOnTopHint);
    box.exec();
}

void PreviewForm::UpdateOptionForm()
{
    // An options form that doesn't exist counts as hidden, so the refresh below runs only for a
    // page that is really showing.
    const bool hidden = !m_pOptionForm || m_pOptionForm->isHidden();
    qCDebug(kxLiveView, "PreviewForm::UpdateOptionForm isHidden %d", hidden ? 1 : 0);
    if (!hidden)
        BeforeMTBOptionsFormButtonPress();
}

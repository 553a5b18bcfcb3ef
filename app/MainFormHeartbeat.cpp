// The controller's 500 ms heartbeat.

#include "CameraModels.h"
#include "app/MainForm.h"
#include "app/WaitCursor.h"
#include "netcam/NV900_EthernetCommend.h"
#include "platform/Log.h"
#include "store/RegIniInfo.h"

#include <QTimer>

namespace {

// The "Power" row of the network camera's command table: the query, and with its value "1" the
// power-on command.
constexpr int kPowerQueryRow = 64;
constexpr int kRestartDelayMs = 1000;
constexpr int kPowerOnSettleMs = 5000;
constexpr int kMassStorageChecks = 6;
constexpr int kMassStorageCheckMs = 1000;
constexpr int kMaxLinkRetries = 2;

// yyyyMMddHHmmss as one number, so that dates and times compare in one step.
qint64 dateTimeNumber(qint64 date, qint64 time)
{
    return date * 1000000 + time;
}

} // namespace

void MainForm::QueryTimer()
{
    // A tick that falls due while the controller waits (for the main window, for a camera) is
    // skipped: it would act on a state that is about to change. The next one comes in 500 ms.
    if (m_inTick || m_waitDepth > 0)
        return;
    m_inTick = true;

    if (isVisible())
        hide();
    tickSuspend();
    if (m_hibernate->displayChanged()) {
        if (m_NavState.Preview == '2')
            PreviewButtonPress();
        m_hibernate->clearDisplayChange();
    }
    tickScheduledTimeLapse();
    tickRecordingErrors();
    tickListWatches();
    update();

    if (m_DeviceModel == CameraModel::ImageSharing)
        tickImageSharing();
    else if (CameraModel::has(m_DeviceModel, CameraModel::Network))
        tickNetworkCamera();
    else
        tickUsbCamera();

    m_inTick = false;
}

void MainForm::tickSuspend()
{
    const quint32 suspends = m_hibernate->suspendCount();
    if (suspends == m_suspendCountSeen)
        return;
    // Every suspend is looked at once, handled or not: a suspend seen while an earlier one was
    // still being handled must not stop a live view started after the resume.
    m_suspendCountSeen = suspends;
    if (m_suspendHandled || m_NavState.Preview != '2')
        return;

    PreviewButtonPress();
    emit SWUSBButtonState(true);
    m_capture->UninitializePreviewVideo();
    if (m_directDrawCreated) {
        m_capture->ReleaseDirectXObject();
        m_directDrawCreated = false;
        emit ResetGetDirectXObjectState();
    }
    m_stoppedBySuspend = true;
    m_suspendHandled = true;
}

void MainForm::tickScheduledTimeLapse()
{
    if (m_timeLapseState != 2)
        return;
    // Started once the time has come, not only in the very second: a tick that runs late (the
    // GUI thread was busy at that second) still starts it.
    const QDateTime now = m_now();
    const QDate date = now.date();
    const QTime time = now.time();
    const qint64 nowNumber = dateTimeNumber(date.year() * 10000 + date.month() * 100 + date.day(),
        time.hour() * 10000 + time.minute() * 100 + time.second());
    if (nowNumber < dateTimeNumber(m_scheduledDate, m_scheduledTime))
        return;
    m_timeLapseState = 1;
    emit CreateTimeLapseTimer(m_timeLapseName);
}

void MainForm::tickRecordingErrors()
{
    if (!m_recording)
        return;
    // A recording of the camera library ends by itself when its file cannot be written or its
    // camera is lost; it is stopped here, and the stop tells the user why.
    bool died = false;
    emit RecorderDiedForQuery(died);
    if (died) {
        qCWarning(kxApp, "MainForm::QueryTimer recording ended by itself");
        emit SignalToStopRecordUseRecordForm();
        m_recording = false;
        return;
    }
    const int32_t code = m_capture->OnHandleGraphEvent();
    if (code != ICaptureLibrary::kDiskFull && code != ICaptureLibrary::kFileInvalid
        && code != ICaptureLibrary::kFileNotFound)
        return;
    qCWarning(kxApp, "MainForm::QueryTimer recording aborted: 0x%08x", unsigned(code));
    emit SignalToStopRecordUseRecordForm();
    waitMs(10);
    m_recording = false;
    if (code == ICaptureLibrary::kDiskFull)
        m_warningBox->warning(tr("There is not enough free disk space to save the file."));
}

void MainForm::tickListWatches()
{
    if (m_watchFileList) {
        bool changed = false;
        emit WatchFileListForQuery(changed);
        emit EnablePBButtonState(false);
        if (changed) {
            emit CloseErrorForm();
            m_watchFileList = false;
            emit RefleshPlaybackformListForQuery(0);
            emit EnablePBButtonState(true);
        }
    }
    if (m_watchPlaybackList) {
        bool changed = false;
        emit WatchPlaybackListForQuery(changed);
        emit EnablePBButtonState(false);
        if (changed) {
            emit CloseErrorForm();
            m_watchPlaybackList = false;
            emit RefleshPlaybackformListForQuery(1);
            emit EnablePBButtonState(true);
        }
    }
}

void MainForm::showNetworkDisconnect()
{
    emitError(
        QT_TR_NOOP("Network Disconnect"), QT_TR_NOOP("Please check your network connection."));
    m_linkErrorShown = true;
}

void MainForm::tickImageSharing()
{
    if (m_NavState.Preview == '1' && m_reconnectPending) {
        RTSPClientGetServerInfo(g_RegIniInfo.RTSPIPAddress, true);
        m_reconnectPending = false;
    }

    if (m_NavState.Preview == '2') {
        if (m_noDataCheck && m_NavState.Freeze == '1') {
            int frames = 0;
            m_capture->GetFrameRate(&frames);
            if (frames == m_lastFrameCount) {
                emit FreezScreenForNoData(true);
                qCDebug(kxApp, "No new data send to Render");
            } else {
                emit FreezScreenForNoData(false);
            }
            m_lastFrameCount = frames;
        }

        m_capture->DetVosRTSPLinkState(&m_linkState);
        if (m_linkState != 0) {
            emit StopFrameNumberTimer(true);
            if (m_timeLapseState != 0) {
                KillTimeLapse();
                emit DisableTimelapseClose(false);
            }
            PreviewButtonPress();
            if (m_linkRetryCount < kMaxLinkRetries) {
                if (RTSPClientGetServerInfo(g_RegIniInfo.RTSPIPAddress, false) == 0) {
                    // The answer has switched the source back to the server and started the live
                    // view. Should the start not have come up, it is tried once more a second
                    // later; a live view that did come up is left running.
                    ++m_linkRetryCount;
                    if (m_linkRetryCount < kMaxLinkRetries) {
                        waitMs(kRestartDelayMs);
                        if (m_NavState.Preview == '1')
                            PreviewButtonPress();
                    }
                    if (m_linkRetryCount == kMaxLinkRetries)
                        showNetworkDisconnect();
                } else if (!m_linkErrorShown) {
                    showNetworkDisconnect();
                }
            }
        }
    }
    WaitCursor::restoreOverrideCursor();
}

int MainForm::queryNetworkPower(NV900_EthernetCommend &command)
{
    QVariantMap reply;
    // A camera that does not answer reports nothing, which reads as 0.
    command.sendCommand(ethernetCommandRow(kPowerQueryRow), &reply);
    return reply.value(QStringLiteral("value")).toInt();
}

void MainForm::tickNetworkCamera()
{
    if (m_NavState.Preview == '1' && m_reconnectPending) {
        RV300ClientGetServerInfo(g_RegIniInfo.RTSPIPAddress);
        m_reconnectPending = false;
        return;
    }
    if (m_DeviceState != DeviceFound || !m_powerQueryPending)
        return;
    {
        NV900_EthernetCommend command(nullptr, m_address, m_userName, m_password);
        WaitCursor waitCursor;
        if (queryNetworkPower(command) == 1) {
            m_reconnectPending = true;
            waitMs(kPowerOnSettleMs);
        }
    }
    m_powerQueryPending = false;
}

void MainForm::tickUsbCamera()
{
    if (m_DeviceState == DeviceNone) {
        m_reconnectPending = false;
        QString location;
        const int model = identifyCamera(location);
        if (model != CameraModel::NoCamera) {
            m_DeviceModel = model;
            m_deviceLocation = location;
            if (CameraModel::has(model, CameraModel::MassStorage))
                m_PowerState = 1;
            m_DeviceState = DeviceReady;
            m_BarMode = 1;
            ChangeStateModeBitmapImage();
        }
        if (m_power->isDevicePowerOn() == 0)
            m_power->setPowerOn();
        if (m_BarMode == m_DeviceState) {
            emit SWUSBButtonState(false);
            return;
        }
    }

    if (m_DeviceState == DeviceFound) {
        const int model = m_DeviceModel;
        if (CameraModel::has(model, CameraModel::AlwaysOn)) {
            m_DeviceState = DeviceReady;
            ChangeStateModeBitmapImage();
        } else if (CameraModel::has(model, CameraModel::MassStorage)) {
            int powerOn = m_power->isDevicePowerOn();
            if (powerOn != 0 && m_NavState.Preview == '1') {
                qCDebug(kxApp) << "DeviceType == DEVICE_TYPE_MSDC isDevicePowerOn" << powerOn;
                WaitCursor waitCursor;
                for (int check = 0; check < kMassStorageChecks && powerOn != 0; ++check) {
                    waitMs(kMassStorageCheckMs);
                    powerOn = m_power->isDevicePowerOn();
                }
                if (powerOn != 0) {
                    m_DeviceState = DeviceNone;
                    m_DeviceModel = 0;
                    emit SWUSBButtonState(false);
                    m_warningBox->warning(tr("Connection has been terminated."));
                    return;
                }
            }
            ChangeStateModeBitmapImage();
        } else {
            ChangeStateModeBitmapImage();
        }
        emit SWUSBButtonState(false);
        return;
    }

    if (m_DeviceState == DeviceReady) {
        const int model = m_DeviceModel;
        if (CameraModel::has(model, CameraModel::MassStorage)) {
            emit SWUSBButtonState(true);
            if (m_NavState.Preview == '1') {
                PreviewButtonPress();
                m_reconnectPending = false;
            }
        } else if (CameraModel::has(model, CameraModel::Usb)
            && !CameraModel::has(model, CameraModel::MassStorage)) {
            if (!m_stoppedBySuspend && m_NavState.Preview == '1') {
                emit SWUSBButtonState(true);
                PreviewButtonPress();
                m_reconnectPending = false;
            }
            if (m_BarMode != m_DeviceState)
                ChangeStateModeBitmapImage();
        } else {
            ChangeStateModeBitmapImage();
        }
    }
}

void MainForm::waitMs(int ms)
{
    ++m_waitDepth;
    m_sleep(ms);
    --m_waitDepth;
}

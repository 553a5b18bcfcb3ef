// Remote control between two running copies: the commands this copy sends to the image-sharing
// server it shows and what it does with the answers, and, while it shares its own camera's
// picture, the server that takes such commands and the dispatcher that applies them.

#include "CameraModels.h"
#include "app/ICameraControls.h"
#include "app/MainForm.h"
#include "app/RTSPServerCommand.h"
#include "platform/Log.h"
#include "platform/NetSocket.h"

// Sends numbered commands to the server at m_remoteAddress and turns its answers into signals for
// the settings forms; in the other direction, RTSPServerCommand raises RTSPCommandPress, which
// carries out a number on the local camera. The two switches share no number: applyRemoteReply
// handles those that bring a value back, RTSPCommandPress those that act. Where camera families
// differ, m_remoteGeneration picks the signal on the asking side and m_DeviceModel on the serving
// side. RTSPClientCommand returns 0 only once an answer has been applied; otherwise it returns the
// failed step and no form is touched.
int MainForm::RTSPClientCommand(int command, int value)
{
    RemoteControlMessage message = RemoteControlMessage::request(command, value);
    // The same object carries the request out and, after a result of 0, holds the answer that
    // applyRemoteReply reads.
    const int result = m_network->sendRemoteControl(m_remoteAddress, message);
    if (result != 0) {
        if (result == kx::platform::NetSocket::NoConnectionInTime)
            qCDebug(kxApp, "Unable to connect to server at command control");
        qCDebug(kxApp, "MainForm::RTSPClientCommand: command %d not answered (step %d)", command,
            result);
        return result;
    }
    applyRemoteReply(command, message);
    return 0;
}

// The switch goes by the command that was sent, not by anything in the answer. A command without a
// case, such as the setter 6, is complete once answered and changes no form.
void MainForm::applyRemoteReply(int command, const RemoteControlMessage &reply)
{
    const int value = reply.value();
    switch (command) {
    case 5:
        // A slider needs its range along with its position, so this case and 26 pass minimum,
        // maximum and value in that order.
        emit InitialBrightnessSliderValue(reply.minimum(), reply.maximum(), value);
        break;
    case 7:
        emit SetPowerFrequencyValue(value);
        break;
    case 9:
        emit SetPhototextValue(value);
        break;
    case 11:
        emit SetRotateValue(value);
        break;
    case 13:
        // The generation comes from the server's record when it is queried. With a value other
        // than 1 or 2 the answer is dropped without a signal.
        if (m_remoteGeneration == 1)
            emit SetAutoexposureValue(value);
        else if (m_remoteGeneration == 2)
            emit SetAutoexposureValueG7(value);
        break;
    case 16:
        emit SetAnytimeAFValue(value);
        break;
    case 24:
        if (m_remoteGeneration == 1)
            emit SetAutoWhiteBalanceValue(value);
        else if (m_remoteGeneration == 2)
            emit SetAutoWhiteBalanceValueG7(value);
        break;
    case 26:
        emit InitialFocusSliderValue(reply.minimum(), reply.maximum(), value);
        break;
    default:
        break;
    }
}

// Each case reaches the same signal or call that serves the local camera, so a remote command
// needs no path of its own. In the cases that test the model, a model without a branch usually
// ignores the command; 27 is the exception, with a branch for all the rest.
void MainForm::RTSPCommandPress(int command, int value)
{
    qCDebug(kxApp, "/////MainForm::RTSPCommandPress %d", command);
    const int model = m_DeviceModel;
    switch (command) {
    case 1:
        AutoTuneButtonRelease();
        break;
    case 2:
        LampButtonRelease();
        break;
    case 4:
        emit ZoomSliderOnChangedL3(value);
        break;
    case 6:
        emit BrightnessSliderOnChangedL3(value);
        break;
    case 8:
        emit PowerFrequencyOnChange(value);
        break;
    case 10:
        // DirectDraw7 gets a click without a value, so there the value sent along has no effect,
        // while the other two models are set to it.
        if (model == CameraModel::GraphCamera6)
            emit PhotoOnChange(value);
        else if (model == CameraModel::DirectDraw7)
            emit PhotoClickedG7();
        else if (model == CameraModel::TR520) {
            qCDebug(kxApp, "***REMOTE_SET_PHOTOTEXT__SetPhotoTextValueTR520()");
            emit SetPhotoTextValueTR520(value);
        }
        break;
    case 12:
        if (model == CameraModel::GraphCamera6)
            emit RotateOnChange(value);
        else if (model == CameraModel::DirectDraw7)
            emit RotateClickedG7();
        else if (model == CameraModel::TR520) {
            qCDebug(kxApp, "***REMOTE_SET_ROTATE__SetRotateTR520()");
            emit SetRotateTR520(value);
        }
        break;
    case 14:
        if (model == CameraModel::GraphCamera6)
            emit ExposureOnChange(value);
        else if (model == CameraModel::DirectDraw7)
            emit ExposureOnChangeG7(value);
        else if (model == CameraModel::TR520) {
            qCDebug(kxApp, "***REMOTE_SET_AUTOEXPOSURE__SetAEValueTR520()");
            emit SetAEValueTR520(value);
        }
        break;
    case 15:
        if (model == CameraModel::GraphCamera6)
            emit AFClicked();
        else if (model == CameraModel::DirectDraw7)
            emit AFClickedG7();
        else if (model == CameraModel::TR520) {
            qCDebug(kxApp, "REMOTE_AUTOFOCUS__AFClickedTR520()");
            emit AFClickedTR520();
        }
        break;
    case 17:
        emit AFOnChange(value);
        break;
    case 18:
        // The reset takes a different route for each family: a signal, a register write through
        // the capture library, or the stream's controls, which are tested first because they may
        // be null.
        if (model == CameraModel::GraphCamera6)
            emit FactoryResetForUVCDevice(true);
        else if (model == CameraModel::DirectDraw7)
            m_capture->WriteToASIC_TR300(20, 1);
        else if (model == CameraModel::TR520 && m_cameraControls)
            m_cameraControls->setFactoryResetTrigger();
        break;
    case 21:
        emit FreezeClickedG7();
        break;
    case 22:
        emit ModeClickedG7();
        break;
    case 23:
        if (model == CameraModel::DirectDraw7)
            emit SourceClickedG7();
        else if (model == CameraModel::TR520)
            emit SetSourceTR520(value);
        break;
    case 25:
        if (model == CameraModel::GraphCamera6)
            emit WhiteBalanceOnChange(value);
        else if (model == CameraModel::DirectDraw7)
            emit WhiteBalanceOnChangeG7(value);
        else if (model == CameraModel::TR520)
            emit AutoWhiteBalanceClickedTR520();
        break;
    case 27:
        qCDebug(kxApp, "****REMOTE_SET_FOCUSVALUE");
        if (model == CameraModel::TR520)
            emit setFocusValueTR520(value);
        else
            emit FocusSliderOnChangeServer(value);
        break;
    default:
        break; // queries are answered by the server itself; others do nothing
    }
}

void MainForm::startRemoteControlServer()
{
    if (m_remoteServer)
        return; // one server at a time
    // The server receives a bare pointer to the capture library, so m_capture has to outlive it.
    // If listening fails, the local unique_ptr destroys the server and m_remoteServer stays empty,
    // which lets a later call try again.
    auto server = std::make_unique<RTSPServerCommand>(m_capture.get(), m_remoteControlPort);
    if (!server->listen())
        return;
    // Connected before the thread starts, so that no command can be raised while nobody receives
    // it.
    connect(server.get(), &RTSPServerCommand::RTSPCommandPress, this, &MainForm::RTSPCommandPress);
    server->start(QThread::InheritPriority);
    m_remoteServer = std::move(server);
    qCDebug(kxApp, "remote-control server listens on port %u", unsigned(m_remoteControlPort));
}

void MainForm::stopRemoteControlServer()
{
    if (!m_remoteServer)
        return;
    // Stopped before it is destroyed, because Qt aborts the program when a QThread is deleted
    // while it still runs. The empty pointer then allows a new start.
    m_remoteServer->stop();
    m_remoteServer.reset();
}

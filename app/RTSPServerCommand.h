#pragma once

#include "app/RepeatedLogLine.h"
#include "netcam/RemoteControlMessage.h"
#include "platform/NetSocket.h"

#include <QByteArray>
#include <QList>
#include <QThread>
#include <atomic>
#include <functional>
#include <mutex>

class ICaptureLibrary;

// The remote-control server of a copy that shares its camera's picture (TCP port 60001): one
// 72-byte message per connection. Queries are answered from the settings record and the capture
// library's property ranges; every other command is handed to the GUI thread as
// RTSPCommandPress(command, value) and answered with value 1.
//
// It obeys only the paired clients, the addresses of the setting "PairedClients" (none when it is
// empty): any other peer is closed before anything is read. A request is read for at most
// kReceiveWaitMs in all, in as many pieces as it comes: a peer that has not sent the whole message
// by then cannot hold the server longer and is closed, and so is a request without the exact tag.
// Refused connections are logged at most about once each kRefusalLogIntervalMs, with the count
// of those not logged. It listens from listen() until stop(), which wakes a waiting accept or
// receive (a plain close does not) and waits for the thread.
class RTSPServerCommand : public QThread
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 60001;
    static constexpr int kReceiveWaitMs = 300;
    static constexpr int kBacklog = 1024;
    static constexpr qint64 kRefusalLogIntervalMs = 10000;

    // capture: borrowed, for the brightness and focus ranges; outlives the server. clockMs: the
    // monotonic clock of the refusals' log (none: the steady clock).
    explicit RTSPServerCommand(ICaptureLibrary *capture, quint16 port = kPort,
        std::function<qint64()> clockMs = std::function<qint64()>());
    ~RTSPServerCommand() override;

    // Opens the listening socket; false (logged) when the port cannot be had.
    bool listen();
    bool isListening() const { return m_listening.isOpen(); }
    void stop();

    // The paired clients of a setting's text: dotted IPv4 addresses separated by commas,
    // semicolons or spaces; anything else in it is ignored.
    static QList<QByteArray> pairedClients(const QString &setting);
    // Fills the reply fields of a request as the serving side answers it. True when the command
    // is one the GUI thread acts on (forwarded).
    static bool answer(RemoteControlMessage &message, ICaptureLibrary *capture);

signals:
    void RTSPCommandPress(int command, int value);

protected:
    void run() override;

private:
    void serve(kx::platform::NetSocket &connection, quint32 peer);

    ICaptureLibrary *m_capture;
    const quint16 m_port;
    kx::platform::NetSocket m_listening;
    std::atomic<bool> m_stop { false };
    // The connection being served, for stop() to wake it.
    std::mutex m_servedMutex;
    kx::platform::NetSocket *m_served = nullptr;
    // Used by the server's thread only, and by stop() once it has ended.
    RepeatedLogLine m_unpairedLog;
    RepeatedLogLine m_refusedLog;
};

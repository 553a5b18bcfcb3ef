/*
 * Serves remote requests one connection at a time on its own thread. run() accepts a peer, and
 * serve() checks it, reads one message, lets answer() fill in the reply and sends it back.
 * listen() has to open the socket before the thread starts. stop() is called from another thread,
 * and the two sides share m_stop and, under m_servedMutex, the pointer to the current connection.
 */
#include "app/RTSPServerCommand.h"

#include "app/ICaptureLibrary.h"
#include "platform/Log.h"
#include "store/RegIniInfo.h"

#include <QRegularExpression>

using kx::platform::NetSocket;

RTSPServerCommand::RTSPServerCommand(
    ICaptureLibrary *capture, quint16 port, std::function<qint64()> clockMs)
    : m_capture(capture)
    , m_port(port)
    , m_unpairedLog(kRefusalLogIntervalMs, clockMs)
    , m_refusedLog(kRefusalLogIntervalMs, clockMs)
{ }

// The thread uses the members, so it has to end before they are destroyed.
RTSPServerCommand::~RTSPServerCommand()
{
    stop();
}

bool RTSPServerCommand::listen()
{
    QByteArray error;
    if (m_listening.listenTcp(m_port, kBacklog, &error))
        return true;
    // The error text begins with the step that failed, which picks the log line; any other
    // beginning is reported as a failure to create the socket.
    if (error.startsWith("listen"))
        qCWarning(kxApp, "Error in RTSPServerCommand listening (%s)", error.constData());
    else if (error.startsWith("bind"))
        qCWarning(kxApp, "Error in RTSPServerCommand bind (port %u: %s)", unsigned(m_port),
            error.constData());
    else
        qCWarning(kxApp, "Error in creating RTSPServerCommand socket (%s)", error.constData());
    return false;
}

void RTSPServerCommand::stop()
{
    // Set before the shutdowns, so that a thread woken by either of them finds the flag and
    // leaves.
    m_stop = true;
    m_listening.shutdown();
    {
        std::lock_guard<std::mutex> lock(m_servedMutex);
        if (m_served)
            m_served->shutdown();
    }
    // The socket is closed only after this wait, since run() may be using it until then. The
    // counts below have no lock and also rely on the thread having ended.
    wait();
    m_listening.close();
    // Taking the count sets it to zero, so the destructor's second stop() does not log it again.
    if (const qint64 held = m_unpairedLog.takeHeldBack(); held > 0) {
        qCWarning(kxApp, "RTSPServerCommand: %lld more connections of no paired client closed",
            static_cast<long long>(held));
    }
    if (const qint64 held = m_refusedLog.takeHeldBack(); held > 0) {
        qCDebug(kxApp, "RTSPServerCommand: %lld more requests of paired clients refused",
            static_cast<long long>(held));
    }
}

QList<QByteArray> RTSPServerCommand::pairedClients(const QString &setting)
{
    QList<QByteArray> result;
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    for (const QString &word : setting.split(separators, Qt::SkipEmptyParts)) {
        quint32 address = 0;
        // Parsing and writing back gives each address the same spelling that dottedText() gives a
        // peer, so serve() can compare the plain bytes.
        if (NetSocket::parseDotted(word.toLatin1(), &address))
            result.append(NetSocket::dottedText(address));
    }
    return result;
}

bool RTSPServerCommand::answer(RemoteControlMessage &message, ICaptureLibrary *capture)
{
    // Set ahead of the switch, so even a failed range query is answered as accepted.
    message.accepted = 1;
    int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
    switch (message.command()) {
    case 3:
        message.setValue(g_RegIniInfo.Zoom);
        message.setMaximum(32);
        message.setMinimum(0);
        return false;
    case 5:
        // The library's answer is not examined: a failed query replies zeros.
        if (capture)
            capture->QueryBrightnessRange(&value, &minimum, &maximum, &defaultValue);
        message.setValue(value);
        message.setMaximum(maximum);
        message.setMinimum(minimum);
        return false;
    case 26:
        // On failure the value, minimum and maximum go back just as the request brought them,
        // unlike command 5, which replies zeros.
        if (!capture
            || capture->QueryFocusRange(&value, &minimum, &maximum, &defaultValue, &flags) != 0) {
            qCDebug(kxApp, "RTSPServerCommand::run QueryFocusRange Fail");
            return false;
        }
        message.setValue(value);
        message.setMaximum(maximum);
        message.setMinimum(minimum);
        return false;
    case 7:
        message.setValue(g_RegIniInfo.PowerFrequency);
        return false;
    case 9:
        message.setValue(g_RegIniInfo.PhotoText);
        return false;
    case 11:
        message.setValue(g_RegIniInfo.Rotate);
        return false;
    case 13:
        message.setValue(g_RegIniInfo.AutoExposure);
        return false;
    case 16:
        message.setValue(g_RegIniInfo.AnyTimeAF);
        return false;
    case 24:
        message.setValue(g_RegIniInfo.AutoWhiteBalance);
        return false;
    case 19:
        return false; // the echo
    // A command without a case above is forwarded: true makes serve() emit the signal.
    default:
        message.setValue(1);
        return true;
    }
}

void RTSPServerCommand::run()
{
    while (!m_stop) {
        quint32 peer = 0;
        NetSocket connection = m_listening.accept(&peer);
        // Tested before the socket, because a shutdown by stop() also ends accept() and must not
        // be logged as a failure.
        if (m_stop)
            break;
        if (!connection.isOpen()) {
            // A failing listener would fail again at once.
            qCWarning(kxApp, "RTSPServerCommand: accept failed; the server stops");
            break;
        }
        {
            std::lock_guard<std::mutex> lock(m_servedMutex);
            m_served = &connection;
        }
        serve(connection, peer);
        // This lock lasts to the end of the loop body, so the connection is closed and destroyed
        // only when stop() can no longer reach it through m_served.
        std::lock_guard<std::mutex> lock(m_servedMutex);
        m_served = nullptr;
        connection.close();
    }
}

void RTSPServerCommand::serve(NetSocket &connection, quint32 peer)
{
    const QByteArray peerText = NetSocket::dottedText(peer);
    qint64 held = 0;
    // The setting is parsed anew for each connection, so a changed list applies from the next peer
    // on.
    if (!pairedClients(g_RegIniInfo.PairedClients).contains(peerText)) {
        if (m_unpairedLog.admit(&held)) {
            if (held > 0)
                qCWarning(kxApp,
                    "RTSPServerCommand: %s is no paired client; closed (and %lld more connections "
                    "of no paired client since the last line)",
                    peerText.constData(), static_cast<long long>(held));
            else
                qCWarning(kxApp, "RTSPServerCommand: %s is no paired client; closed",
                    peerText.constData());
        }
        return;
    }
    if (!connection.setTimeouts(kReceiveWaitMs))
        return;
    RemoteControlMessage message;
    const qint64 received = connection.receiveWithin(&message, sizeof message, kReceiveWaitMs);
    // A receive cut short by stop() is no refused request, so it leaves before the log below.
    if (m_stop)
        return;
    const bool whole = received == qint64(sizeof message);
    if (!whole || !message.hasTag()) {
        if (m_refusedLog.admit(&held)) {
            const QByteArray more = held > 0
                ? " (and " + QByteArray::number(held) + " more refused since the last line)"
                : QByteArray();
            if (!whole)
                qCDebug(kxApp,
                    "RTSPServerCommand: %lld bytes from %s instead of a message; closed%s",
                    static_cast<long long>(received), peerText.constData(), more.constData());
            else
                qCDebug(kxApp, "RTSPServerCommand: a request from %s without the tag; closed%s",
                    peerText.constData(), more.constData());
        }
        return;
    }
    // Saved first, because answer() overwrites the field: a forwarded request with value 5 emits 5
    // and is answered with 1.
    const int requestValue = message.value();
    if (answer(message, m_capture))
        emit RTSPCommandPress(int(message.command()), requestValue);
    connection.send(&message, sizeof message);
}

#include "netcam/DIPThread.h"

#include "platform/Log.h"

#include <cstring>

using kx::platform::NetSocket;

DIPThread::DIPThread(quint16 port)
    : m_port(port)
{
    // Bound before the thread starts, so that no announcement sent after the start is missed.
    QByteArray error;
    if (m_socket.bindUdp(m_port, &error))
        m_bound = true;
    else
        qCWarning(kxApp, "ERROR binding in the server socket (port %u: %s)", unsigned(m_port),
            error.constData());
}

DIPThread::~DIPThread()
{
    closeSocket();
    wait();
}

void DIPThread::getServerRecord(int i, ImageSharingServerInfo *out) const
{
    if (out && i >= 0 && i < kRecordCount)
        *out = m_records[size_t(i)];
}

void DIPThread::closeSocket()
{
    m_stop = true;
    m_socket.shutdown();
}

void DIPThread::run()
{
    int heard = 0;
    ImageSharingServerInfo buffer;
    while (m_bound && !m_stop && heard < kRecordCount) {
        std::memset(buffer.data(), 0, sizeof buffer);
        quint32 source = 0;
        const qint64 received = m_socket.receiveDatagram(buffer.data(), sizeof buffer, &source);
        if (m_stop)
            break;
        if (received < 0)
            break; // the socket failed: nothing more will come
        if (received == 0)
            continue;
        const QByteArray first = buffer.addressSlot(0);
        if (first != NetSocket::dottedText(source)) {
            qCDebug(kxApp, "image-sharing announcement from %s names another address; dropped",
                NetSocket::dottedText(source).constData());
            continue;
        }
        m_records[size_t(heard++)] = buffer;
    }
    for (int i = 0; i < ImageSharingServerInfo::kAddressSlotCount; ++i) {
        const QByteArray slot = buffer.addressSlot(i);
        if (!slot.isEmpty())
            qCDebug(kxApp, "order address to 0 %s", slot.constData());
    }
}

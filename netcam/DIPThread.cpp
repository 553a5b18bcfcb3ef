#include "netcam/DIPThread.h"

#include "platform/Log.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

using kx::platform::NetSocket;

namespace {

// The announcements of one scan that named another address than their sender's, counted by
// sender and logged when the scan ends: a line for each of the first senders, one for the rest,
// however many came.
class DroppedAnnouncements
{
public:
    static constexpr std::size_t kSendersNamed = 10;

    void add(quint32 sender)
    {
        for (auto &[address, count] : m_bySender) {
            if (address == sender) {
                ++count;
                return;
            }
        }
        if (m_bySender.size() < kSendersNamed)
            m_bySender.emplace_back(sender, 1);
        else
            ++m_others;
    }

    void log() const
    {
        for (const auto &[address, count] : m_bySender)
            qCDebug(kxApp,
                "image-sharing announcements from %s named another address: %lld dropped",
                NetSocket::dottedText(address).constData(), static_cast<long long>(count));
        if (m_others > 0)
            qCDebug(kxApp,
                "image-sharing announcements from further senders named another address: %lld "
                "dropped",
                static_cast<long long>(m_others));
    }

private:
    std::vector<std::pair<quint32, qint64>> m_bySender;
    qint64 m_others = 0;
};

} // namespace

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
    std::array<quint32, kRecordCount> senders {};
    DroppedAnnouncements dropped;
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
            dropped.add(source);
            continue;
        }
        // A server announces itself again and again; only its first announcement takes a
        // record, so a peer that announces often cannot crowd the others out.
        if (std::find(senders.begin(), senders.begin() + heard, source) != senders.begin() + heard)
            continue;
        senders[size_t(heard)] = source;
        m_records[size_t(heard++)] = buffer;
    }
    dropped.log();
    for (int i = 0; i < ImageSharingServerInfo::kAddressSlotCount; ++i) {
        const QByteArray slot = buffer.addressSlot(i);
        if (!slot.isEmpty())
            qCDebug(kxApp, "order address to 0 %s", slot.constData());
    }
}

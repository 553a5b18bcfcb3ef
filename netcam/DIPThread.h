#pragma once

#include "netcam/ImageSharingServerInfo.h"
#include "platform/NetSocket.h"

#include <QThread>
#include <array>
#include <atomic>

// One scan for image-sharing servers: receives the announcements other running copies send to
// UDP port 60000 and keeps the first announcement of each sender, up to ten senders in arrival
// order; a sender's later announcements are skipped, so a peer that announces often (or floods)
// takes one record at most. An announcement whose datagram did not come from the address its
// first slot names is dropped, so no peer can list a server for another machine; the drops are
// logged once a scan, a line for each sender. Runs until ten senders are heard or closeSocket();
// the GUI thread reads the records only after closeSocket() and wait().
class DIPThread : public QThread
{
public:
    static constexpr quint16 kPort = 60000;
    static constexpr int kRecordCount = 10;

    explicit DIPThread(quint16 port = kPort);
    ~DIPThread() override;

    // Copies record i (0 to 9); a record not heard is all zeros.
    void getServerRecord(int i, ImageSharingServerInfo *out) const;
    // Ends the scan: shuts the socket down, which wakes a waiting receive (a plain close does
    // not).
    void closeSocket();
    // Whether the socket was bound (for the log and the tests).
    bool isListening() const { return m_bound.load(); }

protected:
    void run() override;

private:
    const quint16 m_port;
    kx::platform::NetSocket m_socket;
    std::atomic<bool> m_bound { false };
    std::atomic<bool> m_stop { false };
    std::array<ImageSharingServerInfo, kRecordCount> m_records {};
};

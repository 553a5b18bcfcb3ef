// What other running copies tell this one about image sharing and remote control, through the
// real sockets in a network of the run's own: their announcements (UDP) as the scan (DIPThread)
// hears them, a server's reply to the query (TCP, CameraNetwork::queryImageSharingServer) and
// its replies to remote-control requests (TCP, CameraNetwork::sendRemoteControl), whole, short or
// foreign. What was heard then goes where the program takes it: the list of servers
// (MainForm::listHeardServers), saved to "VideoStreaming.ini" and read back from it
// (GetRTSPIP_FastChange, AddManualIPList), the queried record as a source
// (RTSPClientGetServerInfo, RTSPUpdateServerInfo, ChangeStateModeBitmapImage_RTSP, whose stream
// address goes to the capture library's stand-in) and the remote-control replies the client
// reads (RTSPClientCommand for each command that answers values). Input: one byte, the number of
// announcements (its value modulo 11), each from a sender of its own, then the 924-byte records
// (a short one padded with zeros; one whose first byte is 0 gets its sender's address as its
// first, so it is believed), then
// the query's reply (at most 924 bytes), then the remote-control reply (at most 72 bytes).
// Caps: 924 bytes a record or query reply and 72 a remote-control reply, the ten records a scan
// keeps (one a sender), seven servers listed, the list's width limit and the record's checks before
// it becomes a stream address.
#include "FuzzSupport.h"
#include "app/CameraNetwork.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "fixtures/FakeImageSharingServer.h"
#include "fixtures/NetworkNamespace.h"
#include "netcam/DIPThread.h"
#include "netcam/RemoteControlMessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr ImageSharingPorts kPorts { 60000, 60001, 60002 };
constexpr size_t kRecord = ImageSharingServerInfo::kSize;
constexpr size_t kMessage = RemoteControlMessage::kSize;
// The commands whose replies the client reads values from.
constexpr int kAnsweredCommands[] = { 5, 7, 9, 11, 13, 16, 24, 26 };
// The server this copy asks, also the first announcer (127.0.0.0/8 is all this host's).
const std::string kServer = "127.0.0.5";

class NoAdapters : public kx::platform::INetworkAdapters
{
public:
    std::optional<std::vector<kx::platform::NetworkAdapter>> adapters() const override
    {
        return std::vector<kx::platform::NetworkAdapter> {};
    }
};

std::unique_ptr<IControllerNetwork> makeNetwork()
{
    return std::make_unique<CameraNetwork>(std::make_unique<NoAdapters>(), kPorts);
}

int listenAt(quint16 port)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, kServer.c_str(), &address.sin_addr);
    if (listener < 0
        || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(listener, 8) != 0)
        std::abort();
    return listener;
}

// A server's side of its TCP conversations: each connection's request is read, the reply
// written, and the connection closed.
struct Peer
{
    int listener = -1;
    size_t requestBytes = 0;
    QByteArray reply;
};

void answer(const Peer &peer)
{
    const int connection = ::accept(peer.listener, nullptr, nullptr);
    if (connection < 0)
        return;
    std::vector<char> request(peer.requestBytes);
    size_t got = 0;
    while (got < request.size()) {
        pollfd readable { connection, POLLIN, 0 };
        if (::poll(&readable, 1, 1000) != 1)
            break;
        const ssize_t n = ::recv(connection, request.data() + got, request.size() - got, 0);
        if (n <= 0)
            break;
        got += size_t(n);
    }
    if (!peer.reply.isEmpty())
        (void)::send(connection, peer.reply.constData(), size_t(peer.reply.size()), MSG_NOSIGNAL);
    ::close(connection);
}

// Answers every connection to the peers until stop (the calls that connect have returned).
void serve(const std::atomic<bool> &stop, const std::array<Peer, 2> &peers)
{
    while (!stop) {
        std::array<pollfd, 2> ready {};
        for (size_t i = 0; i < peers.size(); ++i)
            ready[i] = { peers[i].listener, POLLIN, 0 };
        if (::poll(ready.data(), ready.size(), 5) <= 0)
            continue;
        for (size_t i = 0; i < peers.size(); ++i) {
            if (ready[i].revents & POLLIN)
                answer(peers[i]);
        }
    }
}

// The address announcement i is sent from: the first from the server this copy asks, the others
// each from an address of its own, as the scan keeps one announcement a sender.
std::string announcerAddress(size_t i)
{
    return i == 0 ? kServer : "127.0.0." + std::to_string(20 + i);
}

// The records a scan hears: the input's announcements, then believed ones of width 0 (never
// listed) from ten further senders until the scan has its ten and ends by itself.
std::array<ImageSharingServerInfo, MainForm::kServerRecordCount> scan(
    const std::vector<ImageSharingServerInfo> &announcements)
{
    std::array<ImageSharingServerInfo, MainForm::kServerRecordCount> heard {};
    std::unique_ptr<DIPThread> listener = makeNetwork()->openImageSharingScan();
    if (!listener || !listener->isListening())
        return heard;
    listener->start();
    const auto announce = [](const std::string &from, const ImageSharingServerInfo &record) {
        kx::test::FakeImageSharingServer::Options options;
        options.ownAddress = from;
        kx::test::FakeImageSharingServer(options).announce(record, "127.0.0.1", kPorts.announce);
    };
    for (size_t i = 0; i < announcements.size(); ++i)
        announce(announcerAddress(i), announcements[i]);
    for (int i = 0; i < DIPThread::kRecordCount; ++i) {
        const std::string from = "127.0.0." + std::to_string(40 + i);
        announce(
            from, kx::test::FakeImageSharingServer::makeRecord(from, QStringLiteral("filler"), 0));
    }
    if (!listener->wait(2000))
        listener->closeSocket();
    listener->wait();
    for (int i = 0; i < DIPThread::kRecordCount; ++i)
        listener->getServerRecord(i, &heard[size_t(i)]);
    return heard;
}

std::array<Peer, 2> g_peers;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    // As root, a network of its own: no test beside it hears or takes these ports.
    kx::test::enterPrivateNetwork();
    kx::fuzz::ensureApplication<QApplication>();
    // The settings files are written key by key, each write synced: in memory when it can be.
    static QTemporaryDir settings(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/kx-fuzz-XXXXXX")
            : QDir(kx::fuzz::runFolder()).filePath(QStringLiteral("settings-XXXXXX")));
    if (!settings.isValid())
        std::abort();
    kx::test::useTemporarySettingsFolder(settings.path());
    g_peers[0].listener = listenAt(kPorts.query);
    g_peers[0].requestBytes = kRecord;
    g_peers[1].listener = listenAt(kPorts.remoteControl);
    g_peers[1].requestBytes = kMessage;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t count = data[0] % 11;
    size_t at = 1;
    std::vector<ImageSharingServerInfo> announcements;
    for (size_t i = 0; i < count && at < size; ++i) {
        ImageSharingServerInfo record;
        const size_t taken = std::min(kRecord, size - at);
        std::memcpy(record.data(), data + at, taken);
        at += taken;
        if (record.addresses[0] == '\0')
            record.setAddress(QByteArray::fromStdString(announcerAddress(i)));
        announcements.push_back(record);
    }
    const size_t queryBytes = std::min(kRecord, size - at);
    g_peers[0].reply = kx::fuzz::bytes(data + at, queryBytes);
    at += queryBytes;
    g_peers[1].reply = kx::fuzz::bytes(data + at, std::min(kMessage, size - at));

    kx::test::resetSettings();
    QFile::remove(QDir(QString::fromUtf8(settingsFolderString()))
                      .filePath(QStringLiteral("VideoStreaming.ini")));
    kx::test::MainFormRig rig;
    rig.imageSharingScanMs = 10;
    rig.makeNetwork = makeNetwork;
    auto form = rig.make(0);

    // The scan's list, saved and read back (a list saved empty starts a scan of the controller's
    // own, which ends with nothing heard).
    form->listHeardServers(scan(announcements));
    form->GetRTSPIP_FastChange();
    form->ShowListIPTimerTimer();
    form->AddManualIPList(0);

    // The query's reply, as the source chosen by address and from the list, then the remote
    // control's replies to the server that source names.
    std::atomic<bool> stop { false };
    std::thread server(serve, std::cref(stop), std::cref(g_peers));
    ImageSharingServerInfo answered;
    if (makeNetwork()->queryImageSharingServer(QString::fromStdString(kServer), answered) == 0
        && !answered.hasProductId())
        std::abort();
    form->RTSPClientGetServerInfo(QString::fromStdString(kServer), true);
    form->RTSPUpdateServerInfo(0);
    form->ChangeStateModeBitmapImage_RTSP(1);
    for (const int command : kAnsweredCommands)
        form->RTSPClientCommand(command, 1);
    stop = true;
    server.join();
    return 0;
}

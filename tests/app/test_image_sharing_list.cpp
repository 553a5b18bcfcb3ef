// The image-sharing client against fake serving copies: the scan of their announcements on UDP
// port 60000 and the list it makes ("VideoStreaming.ini" included), the saved list, and the server
// query on TCP port 60002 with the answers that are not believed. Every test runs in a network
// namespace of this process's own, where the peers take addresses of 127.0.0.0/8.

#include "app/CameraNetwork.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "app/PrivateNetworkTest.h"
#include "fixtures/FakeImageSharingServer.h"
#include "fixtures/LogCapture.h"
#include "netcam/DIPThread.h"
#include "platform/NetSocket.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QSettings>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using kx::platform::NetworkAdapter;
using kx::test::FakeImageSharingServer;
using kx::test::MainFormRig;
using kx::test::waitUntil;

// Gives the controller a fixed adapter list, so a test chooses which address counts as this
// machine's own instead of depending on the real interfaces.
class FakeAdapters : public kx::platform::INetworkAdapters
{
public:
    explicit FakeAdapters(std::vector<NetworkAdapter> list)
        : list_(std::move(list))
    { }
    std::optional<std::vector<NetworkAdapter>> adapters() const override { return list_; }

private:
    std::vector<NetworkAdapter> list_;
};

QString settingsFile(const char *name)
{
    return QDir(QString::fromUtf8(settingsFolderString())).filePath(QString::fromLatin1(name));
}

// One row of the list as the AddNewIPAddress signal reported it. The equality operator lets whole
// vectors be compared, which checks order and count along with the names.
struct Listed
{
    int position;
    QString name;
    bool operator==(const Listed &o) const { return position == o.position && name == o.name; }
};

// GoogleTest prints rows through this when a comparison fails, for example as "1:Desk A".
std::ostream &operator<<(std::ostream &out, const Listed &l)
{
    return out << l.position << ":" << l.name.toStdString();
}

// Records what the form tells its user interface. make() connects the form's signals to the
// members below, scan() drives one complete scan, and the tests then compare the recorded rows,
// counters and messages with the saved file and the form's own records.
class ImageSharingList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kx::test::resetSettings();
        // A leftover saved list would be shown in place of a scan, so every test has to start
        // without the file.
        QFile::remove(settingsFile("VideoStreaming.ini"));
        // Short enough for quick tests, yet long enough for the announcements sent meanwhile: nine
        // senders with pauses of 5 ms need roughly 45 ms.
        rig.imageSharingScanMs = 400;
    }
    void TearDown() override { kx::test::resetSettings(); }

    // The controller over the real network side; ownAddress is this machine's adapter.
    std::unique_ptr<MainForm> make(const char *ownAddress = "127.0.0.9")
    {
        NetworkAdapter own;
        own.name = QStringLiteral("eth0");
        own.description = QStringLiteral("Ethernet");
        own.address = QHostAddress(QString::fromLatin1(ownAddress)).toIPv4Address();
        own.mask = 0xffffff00;
        // The factory is stored in the rig and outlives this function, so it captures the adapter
        // by value.
        rig.makeNetwork = [own]() -> std::unique_ptr<IControllerNetwork> {
            return std::make_unique<CameraNetwork>(
                std::make_unique<FakeAdapters>(std::vector<NetworkAdapter> { own }));
        };
        auto form = rig.make(0);
        // The form is the context object of each connection, so the connections end with it. The
        // lambdas write to the fixture, which outlives a form held by a test's local pointer.
        QObject::connect(
            form.get(), &MainForm::AddNewIPAddress, [this](QString name, int position) {
                listed.push_back({ position, name });
            });
        // A reset starts a new list. Clearing the rows here means listed holds only the current
        // list, while resets keeps counting.
        QObject::connect(
            form.get(), &MainForm::InitialRtspipver2Form, [this] { ++resets, listed.clear(); });
        QObject::connect(form.get(), &MainForm::RTSPIPVerFormShow, [this] { ++shows; });
        QObject::connect(
            form.get(), &MainForm::setErrorMessageToPreview, [this](char *title, char *text) {
                // Title and text are copied into one QString at once, so nothing depends on the
                // two char pointers after the signal returns.
                messages << QString::fromLatin1(title) + ": " + QString::fromLatin1(text);
            });
        return form;
    }

    // Runs one scan during which each announcer sends its record once, in order.
    void scan(MainForm &form,
        const std::vector<std::pair<std::string, ImageSharingServerInfo>> &announcements)
    {
        // The counter is never set back, so the end of this scan is recognised by its growth
        // beyond the value noted here.
        const int shown = shows;
        form.GetRTSPIP_FastChange();
        // Fails if a saved list was shown instead. A failed ASSERT leaves only this helper, and
        // the calling test goes on to its own checks.
        ASSERT_TRUE(form.imageSharingScanRunning());
        for (const auto &[from, record] : announcements) {
            FakeImageSharingServer::Options options;
            // The sending address and the address named in the record are set separately, which
            // lets a test send a record that names another machine.
            options.ownAddress = from;
            FakeImageSharingServer announcer(options);
            ASSERT_TRUE(announcer.announce(record, "127.0.0.1", DIPThread::kPort)) << from;
            // Arrival order is sending order.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The list form is shown when the scan time is over, not when the last announcement
        // arrives.
        ASSERT_TRUE(waitUntil([&] { return shows > shown; }));
        EXPECT_FALSE(form.imageSharingScanRunning());
    }

    QStringList fileEntries()
    {
        QSettings file(settingsFile("VideoStreaming.ini"), QSettings::IniFormat);
        QStringList entries;
        for (const QString &key : file.allKeys())
            entries << key + "=" + file.value(key).toString();
        entries.sort();
        return entries;
    }

    MainFormRig rig;
    std::vector<Listed> listed;
    int resets = 0;
    int shows = 0;
    QStringList messages;
};

ImageSharingServerInfo announced(const char *address, const char *name, quint32 width = 1920)
{
    return FakeImageSharingServer::makeRecord(address, QString::fromUtf8(name), width);
}

// ---- The scan.

TEST_F(ImageSharingList, ScanListsValidServersInArrivalOrderAndSavesThem)
{
    REQUIRE_PRIVATE_NETWORK();
    // The own address matches one of the announcers below, so that record must be left out as
    // coming from this machine.
    auto form = make("127.0.0.9");
    ImageSharingServerInfo spoofed = announced("127.0.0.7", "Spoofed");
    ImageSharingServerInfo twoSlots = announced("127.0.0.8", "Eight");
    // The second slot names an address that is not the sender's. The record is still listed,
    // because its main address matches the sender.
    twoSlots.setAddressSlot(1, "10.1.1.1");
    scan(*form,
        {
            { "127.0.0.5", announced("127.0.0.5", "Widest", 9999) },
            { "127.0.0.2", announced("127.0.0.2", "Desk A") },
            { "127.0.0.3", announced("127.0.0.3", "No width", 0) },
            { "127.0.0.4", announced("127.0.0.4", "Too wide", 10000) },
            { "127.0.0.2", announced("127.0.0.2", "Desk A again") },
            { "127.0.0.9", announced("127.0.0.9", "This machine") },
            { "127.0.0.6", spoofed }, // sent from .6, naming .7
            { "127.0.0.8", twoSlots },
        });

    EXPECT_EQ(listed, (std::vector<Listed> { { 0, "Widest" }, { 1, "Desk A" }, { 2, "Eight" } }));
    EXPECT_EQ(form->serverRecord(1).address(), QByteArray("127.0.0.2"));
    const QStringList entries = fileEntries();
    for (const char *expected : { "VideoStreaming_INFO/DeviceNumber=3",
             "VideoStreaming_0/IP=127.0.0.5", "VideoStreaming_0/VidSizeW=9999",
             "VideoStreaming_0/DevName=Widest", "VideoStreaming_1/IP=127.0.0.2",
             "VideoStreaming_1/RtspPort=8554", "VideoStreaming_1/cameraGeneration=1",
             "VideoStreaming_1/streamName=live", "VideoStreaming_2/IP=127.0.0.8" })
        EXPECT_TRUE(entries.contains(QString::fromLatin1(expected))) << expected;
    // No wait cursor may be left over once the scan has ended.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImageSharingList, AtMostSevenServersAndAQuietScanListsNone)
{
    REQUIRE_PRIVATE_NETWORK();
    auto form = make();
    std::vector<std::pair<std::string, ImageSharingServerInfo>> nine;
    for (int i = 0; i < 9; ++i) {
        const std::string address = "127.0.0." + std::to_string(20 + i);
        nine.push_back(
            { address, announced(address.c_str(), ("Server " + std::to_string(i)).c_str()) });
    }
    scan(*form, nine);
    ASSERT_EQ(listed.size(), 7u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(listed[size_t(i)], (Listed { i, QStringLiteral("Server %1").arg(i) }));
    EXPECT_TRUE(fileEntries().contains("VideoStreaming_INFO/DeviceNumber=7"));

    // Refresh forgets the list and scans again; nobody announces this time.
    form->RefreshWindowList(1);
    // The first scan saved seven servers, yet a refresh scans again; GetRTSPIP_FastChange() would
    // have shown the saved list.
    EXPECT_TRUE(form->imageSharingScanRunning());
    ASSERT_TRUE(waitUntil([&] { return !form->imageSharingScanRunning(); }));
    EXPECT_TRUE(listed.empty());
    // An empty result is saved as well and replaces the earlier count of 7.
    EXPECT_TRUE(fileEntries().contains("VideoStreaming_INFO/DeviceNumber=0"));
}

TEST_F(ImageSharingList, ALaterShorterScanEmptiesTheRest)
{
    REQUIRE_PRIVATE_NETWORK();
    auto form = make();
    scan(*form,
        { { "127.0.0.2", announced("127.0.0.2", "A") },
            { "127.0.0.3", announced("127.0.0.3", "B") },
            { "127.0.0.4", announced("127.0.0.4", "C") } });
    ASSERT_EQ(listed.size(), 3u);
    // With the file in place the next call would show the three saved servers and start no scan,
    // and the assertion inside scan() would fail.
    QFile::remove(settingsFile("VideoStreaming.ini"));
    scan(*form, { { "127.0.0.4", announced("127.0.0.4", "C") } });
    // C moves from position 2 to 0, and neither A nor B survives from the longer list.
    EXPECT_EQ(listed, (std::vector<Listed> { { 0, "C" } }));
    EXPECT_EQ(resets, 2);
}

TEST_F(ImageSharingList, ASavedListShowsWithoutAScan)
{
    // No private network is required here, as the saved list is shown without any scan.
    auto form = make();
    // Nine saved servers, one of them without a name: the list shows the first seven.
    {
        // The inner scope matters: QSettings writes its pending changes when it is destroyed,
        // which must happen before the form reads the file.
        QSettings file(settingsFile("VideoStreaming.ini"), QSettings::IniFormat);
        file.setValue("VideoStreaming_INFO/DeviceNumber", "9");
        for (int i = 0; i < 9; ++i) {
            const QString group = QStringLiteral("VideoStreaming_%1/").arg(i);
            file.setValue(group + "IP", QStringLiteral("10.0.0.%1").arg(i + 1));
            // Entry 3 gets no name, to show what a missing key turns into.
            if (i != 3)
                file.setValue(group + "DevName", QStringLiteral("Saved %1").arg(i));
            file.setValue(group + "RtspPort", "8600");
            file.setValue(group + "VidSizeW", "1280");
            file.setValue(group + "cameraGeneration", "2");
            file.setValue(group + "streamName", "live");
        }
    }
    form->GetRTSPIP_FastChange();
    EXPECT_FALSE(form->imageSharingScanRunning());
    // The list is shown before the call returns, so no waiting is needed.
    EXPECT_EQ(shows, 1);
    ASSERT_EQ(listed.size(), 7u);
    EXPECT_EQ(listed[0], (Listed { 0, "Saved 0" }));
    EXPECT_EQ(listed[3], (Listed { 3, "0" })); // a missing key reads as "0"
    // Position 6 is the last one shown and holds the seventh address, since entry i was saved with
    // 10.0.0.(i + 1).
    EXPECT_EQ(form->serverRecord(6).address(), QByteArray("10.0.0.7"));
    EXPECT_EQ(form->serverRecord(6).rtspPort(), 8600u);
    EXPECT_EQ(form->serverRecord(6).cameraGeneration(), 2u);
    // No height was saved, and the missing value becomes 0.
    EXPECT_EQ(form->serverRecord(6).videoHeight(), 0u);
}

TEST_F(ImageSharingList, AFloodFromOneAddressDoesNotKeepAnotherServerOffTheList)
{
    REQUIRE_PRIVATE_NETWORK();
    auto form = make();
    const int shown = shows;
    // The scan is started by hand because the scan() helper sends each record only once, and this
    // test needs repeated ones.
    form->GetRTSPIP_FastChange();
    ASSERT_TRUE(form->imageSharingScanRunning());
    FakeImageSharingServer::Options floodOptions;
    floodOptions.ownAddress = "127.0.0.5";
    const FakeImageSharingServer flooder(floodOptions);
    FakeImageSharingServer::Options serverOptions;
    serverOptions.ownAddress = "127.0.0.2";
    const FakeImageSharingServer server(serverOptions);
    const ImageSharingServerInfo flood = announced("127.0.0.5", "Flooder");
    const ImageSharingServerInfo desk = announced("127.0.0.2", "Desk A");
    // Bursts of announcements from one address, the real server's among them now and then as
    // it announces itself; the pauses let the scan drain its socket, so nothing is lost to a
    // full buffer.
    for (int burst = 0; burst < 20; ++burst) {
        // 20 bursts of 50 make 1000 announcements from a single address.
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(flooder.announce(flood, "127.0.0.1", DIPThread::kPort));
        // True for bursts 2, 7, 12 and 17, so the real server announces itself four times in the
        // middle of the flood.
        if (burst % 5 == 2) {
            ASSERT_TRUE(server.announce(desk, "127.0.0.1", DIPThread::kPort));
        }
        // The pauses add up to at least 60 ms, a small part of the 400 ms the scan lasts.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    ASSERT_TRUE(waitUntil([&] { return shows > shown; }));
    // Each address takes one row however often it announces itself: 1000 records from one and four
    // from the other give two rows.
    EXPECT_EQ(listed, (std::vector<Listed> { { 0, "Flooder" }, { 1, "Desk A" } }));
}

TEST_F(ImageSharingList, ForeignAnnouncementsAreLoggedOnceASenderAndScan)
{
    REQUIRE_PRIVATE_NETWORK();
    auto form = make();
    kx::test::LogCapture log;
    const int shown = shows;
    form->GetRTSPIP_FastChange();
    ASSERT_TRUE(form->imageSharingScanRunning());
    // One address floods records naming another machine; then twelve more senders do so once
    // each, and a real server announces itself.
    FakeImageSharingServer::Options options;
    options.ownAddress = "127.0.0.6";
    const FakeImageSharingServer spoofer(options);
    const ImageSharingServerInfo spoofed = announced("127.0.0.7", "Spoofed");
    for (int burst = 0; burst < 10; ++burst) {
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(spoofer.announce(spoofed, "127.0.0.1", DIPThread::kPort));
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    for (int sender = 30; sender < 42; ++sender) {
        options.ownAddress = "127.0.0." + std::to_string(sender);
        ASSERT_TRUE(
            FakeImageSharingServer(options).announce(spoofed, "127.0.0.1", DIPThread::kPort));
    }
    options.ownAddress = "127.0.0.2";
    ASSERT_TRUE(FakeImageSharingServer(options).announce(
        announced("127.0.0.2", "Desk A"), "127.0.0.1", DIPThread::kPort));
    ASSERT_TRUE(waitUntil([&] { return shows > shown; }));
    EXPECT_EQ(listed, (std::vector<Listed> { { 0, "Desk A" } }));

    // A line for each of the first ten senders (the flooder and nine), one for the three after
    // them.
    QStringList dropLines;
    // Other code may log during the scan too, so only the lines about dropped announcements are
    // picked out.
    for (const QString &line : log.messages()) {
        if (line.contains(QLatin1String("named another address")))
            dropLines << line;
    }
    ASSERT_EQ(dropLines.size(), 11) << dropLines.join('\n').toStdString();
    EXPECT_TRUE(
        dropLines[0].startsWith(QLatin1String("image-sharing announcements from 127.0.0.6 ")))
        << dropLines[0].toStdString();
    // The lines follow the order in which the senders first appeared, so the first of the twelve
    // comes right after the flooder.
    EXPECT_TRUE(dropLines[1].contains(QLatin1String("from 127.0.0.30 ")));
    EXPECT_TRUE(dropLines[1].endsWith(QLatin1String(": 1 dropped")));
    EXPECT_TRUE(dropLines[10].contains(QLatin1String("further senders")));
    EXPECT_TRUE(dropLines[10].endsWith(QLatin1String(": 3 dropped")))
        << dropLines[10].toStdString();
}

TEST(ImageSharingScan, CloseSocketWakesAWaitingReceive)
{
    REQUIRE_PRIVATE_NETWORK();
    DIPThread scan(61000);
    ASSERT_TRUE(scan.isListening());
    scan.start();
    // Gives the thread time to reach its blocking receive, the state this test is about.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QElapsedTimer timer;
    timer.start();
    scan.closeSocket();
    // The thread has to be finished before scan goes out of scope, since destroying a running
    // QThread aborts the program.
    EXPECT_TRUE(scan.wait(2000));
    // Well below the 2000 ms allowed above, so the thread ended because it was woken.
    EXPECT_LT(timer.elapsed(), 1000);
}

// ---- The server query.

// A listener whose queue is full: a further connection is never taken, as with a host that
// does not answer.
class FullListener
{
public:
    explicit FullListener(const char *address)
    {
        // This descriptor listens but never accepts, so the connections made below stay in its
        // queue.
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(60002);
        ::inet_pton(AF_INET, address, &addr.sin_addr);
        // Even with a backlog of 0, Linux queues one completed connection, so the constructor has
        // to use up that place itself.
        ok_ = ::bind(fd_, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0
            && ::listen(fd_, 0) == 0;
        // Fill the queue.
        for (int i = 0; i < 2 && ok_; ++i) {
            // Two attempts of at most 100 ms each. The second may well fail, which only means that
            // the queue is already full, so the result is not checked.
            kx::platform::NetSocket filler;
            filler.connectTcp(address, 60002, 100);
            // The sockets are kept as members so that the filling connections stay open as long as
            // the listener.
            fillers_.push_back(std::move(filler));
        }
    }
    ~FullListener() { ::close(fd_); }
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
    std::vector<kx::platform::NetSocket> fillers_;
};

TEST_F(ImageSharingList, FailedQueriesGiveTheirCodesAndChangeNothing)
{
    REQUIRE_PRIVATE_NETWORK();
    using Reply = FakeImageSharingServer::Reply;
    // Each row gives a peer's behaviour with the code and message it must lead to. A null message
    // means that nothing is shown even when errors are to be reported, as for codes 10 and 5.
    struct Row
    {
        const char *what;
        const char *address;
        std::optional<Reply> reply; // none: no server
        int code;
        const char *message;
    } rows[] = {
        { "another product", "127.0.0.2", Reply::ForeignProduct, 10, nullptr },
        { "a short reply", "127.0.0.3", Reply::Short, 11, "Connect IP: Failed to receive socket." },
        { "a silent server", "127.0.0.4", Reply::Silent, 11,
            "Connect IP: Failed to receive socket." },
        { "nobody listening", "127.0.0.5", std::nullopt, 5, nullptr },
        { "no address", "server.example", std::nullopt, 4,
            "Connect IP: Failed to connect to server." },
    };
    auto form = make();
    // A copy taken before the queries, to prove that none of the failures touches the global
    // setting.
    const QString savedAddress = g_RegIniInfo.RTSPIPAddress;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        messages.clear();
        // Lives for one row only. It has to stay up for both queries of that row, with and without
        // error reporting.
        std::unique_ptr<FakeImageSharingServer> server;
        if (row.reply) {
            FakeImageSharingServer::Options options;
            options.ownAddress = row.address;
            options.reply = *row.reply;
            server = std::make_unique<FakeImageSharingServer>(options);
            ASSERT_TRUE(server->start());
        }
        EXPECT_EQ(form->RTSPClientGetServerInfo(QString::fromLatin1(row.address), true), row.code);
        EXPECT_EQ(messages, row.message ? QStringList { row.message } : QStringList());
        // A failure must leave no trace: no device model, no remote address, no changed setting
        // and no record handed on for playing.
        EXPECT_EQ(form->deviceModel(), 0);
        EXPECT_EQ(form->remoteServerAddress(), QByteArray());
        EXPECT_EQ(QString(g_RegIniInfo.RTSPIPAddress), savedAddress);
        EXPECT_TRUE(rig.capture->rtspRecords.empty());
        // Without reportErrors nothing is shown.
        messages.clear();
        // The code is the same as before; the flag decides only whether the message is shown.
        EXPECT_EQ(form->RTSPClientGetServerInfo(QString::fromLatin1(row.address), false), row.code);
        EXPECT_TRUE(messages.isEmpty());
    }

    // A server that takes no connection in time.
    FullListener full("127.0.0.6");
    ASSERT_TRUE(full.ok());
    QElapsedTimer timer;
    timer.start();
    // A connection that times out gives 4 with a message, whereas the refused one in the table
    // gives 5 without one.
    EXPECT_EQ(form->RTSPClientGetServerInfo(QStringLiteral("127.0.0.6"), true), 4);
    // Shows that the client limits the connection attempt itself, as the system's own connect
    // time-out is much longer.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(messages, QStringList { "Connect IP: Failed to connect to server." });
    EXPECT_EQ(form->deviceModel(), 0);
}

TEST_F(ImageSharingList, AnAnsweredQueryUsesTheQueriedAddress)
{
    REQUIRE_PRIVATE_NETWORK();
    FakeImageSharingServer::Options options;
    options.ownAddress = "127.0.0.2";
    FakeImageSharingServer server(options);
    // The reply names another machine in every slot: none of them is believed.
    server.record = FakeImageSharingServer::makeRecord("127.0.0.99", "Other", 1280, 8600, 2);
    // Fills a second slot too, so that checking only the first address would not be enough.
    server.record.setAddressSlot(1, "127.0.0.98");
    ASSERT_TRUE(server.start());

    auto form = make();
    ASSERT_EQ(form->RTSPClientGetServerInfo(QStringLiteral("127.0.0.2"), true), 0);
    // The model was 0 after each failed query and becomes 8 only through an accepted answer.
    EXPECT_EQ(form->deviceModel(), 8);
    EXPECT_EQ(QString(g_RegIniInfo.RTSPIPAddress), QStringLiteral("127.0.0.2"));
    EXPECT_EQ(form->remoteServerAddress(), QByteArray("127.0.0.2"));
    EXPECT_EQ(form->remoteServerGeneration(), 2);
    ASSERT_EQ(rig.capture->rtspRecords.size(), 1u);
    const ImageSharingServerInfo &used = rig.capture->rtspRecords[0];
    EXPECT_EQ(used.address(), QByteArray("127.0.0.2"));
    EXPECT_EQ(used.addressSlot(1), QByteArray());
    EXPECT_EQ(used.path(), QByteArray("vp8"));
    EXPECT_EQ(used.rtspPort(), 8600u);
    // The request carried this program's product identifier.
    ASSERT_EQ(server.queries().size(), 1u);
    EXPECT_TRUE(server.queries()[0].hasProductId());

    // A listed server is asked with its announced record; the reply's addresses are not used.
    form->setServerRecord(3, FakeImageSharingServer::makeRecord("127.0.0.2", "Listed"));
    // Drops the record of the first query, so that the size check below counts this one alone.
    rig.capture->rtspRecords.clear();
    ASSERT_EQ(form->RTSPUpdateServerInfo(3), 0);
    // The server's log is not cleared, so it now holds both queries and the new one has index 1.
    ASSERT_EQ(server.queries().size(), 2u);
    // The request carries the name from the announcement; the reply's "Other" is not yet known
    // when it is sent.
    EXPECT_EQ(server.queries()[1].serverName(), QStringLiteral("Listed"));
    EXPECT_EQ(form->serverRecord(3).address(), QByteArray("127.0.0.2"));
    // After a success the listed record takes its name from the reply, but the address checked
    // just before stays the announced one.
    EXPECT_EQ(form->serverRecord(3).serverName(), QStringLiteral("Other"));
    ASSERT_EQ(rig.capture->rtspRecords.size(), 1u);
    EXPECT_EQ(rig.capture->rtspRecords[0].address(), QByteArray("127.0.0.2"));
    EXPECT_EQ(rig.capture->rtspRecords[0].path(), QByteArray("vp8"));
}

TEST_F(ImageSharingList, AFailedListedQueryAlwaysShowsItsMessage)
{
    REQUIRE_PRIVATE_NETWORK();
    FakeImageSharingServer::Options options;
    options.ownAddress = "127.0.0.3";
    options.reply = FakeImageSharingServer::Reply::Short;
    FakeImageSharingServer server(options);
    ASSERT_TRUE(server.start());
    auto form = make();
    const ImageSharingServerInfo listedRecord
        = FakeImageSharingServer::makeRecord("127.0.0.3", "Listed");
    form->setServerRecord(0, listedRecord);
    // This call takes no flag for error reporting, so the message has to appear without being
    // asked for.
    EXPECT_EQ(form->RTSPUpdateServerInfo(0), 11);
    EXPECT_EQ(messages, QStringList { "Connect IP: Failed to receive socket." });
    // The reply was too short to use, and the listed record keeps its announced name.
    EXPECT_EQ(form->serverRecord(0).serverName(), QStringLiteral("Listed"));
    EXPECT_EQ(form->remoteServerAddress(), QByteArray());
    EXPECT_TRUE(rig.capture->rtspRecords.empty());
}

} // namespace

int main(int argc, char **argv)
{
    // No application object or test run is set up here, so both have to happen inside this call,
    // whose result becomes the exit code.
    return kx::test::runInPrivateNetwork(argc, argv);
}

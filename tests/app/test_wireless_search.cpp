// The wireless camera search and login against fake cameras: the ping on UDP port 3455, the tag
// and JSON answers that fill the list and "RV300.ini", the answers that are not believed, the
// broadcast addresses of the adapters, the saved list, and the account check over HTTP. Every
// test runs in a network namespace of this process's own (loopback only), or in a pair of
// namespaces linked by a veth.

#include "app/CameraCgiServer.h"
#include "app/CameraNetwork.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "fixtures/FakeWirelessCamera.h"
#include "fixtures/NetworkNamespace.h"
#include "netcam/RV300Discover.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <array>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace {

using kx::platform::NetworkAdapter;
using kx::test::CameraCgiServer;
using kx::test::FakeWirelessCamera;
using kx::test::MainFormRig;

// Set once in main() before the first test and only read afterwards. False means the process got
// no network namespace of its own, so tests that start fake cameras skip instead of binding
// addresses and sending pings on the machine's real network.
bool g_privateNetwork = false;

// Expands to a bare if whose GTEST_SKIP() returns from the enclosing function. It has to stand
// directly in the test body, ahead of the first camera; inside a helper it would leave only that
// helper. The semicolon after the macro closes the statement.
#define REQUIRE_PRIVATE_NETWORK()                                                                  \
    if (!g_privateNetwork)                                                                         \
    GTEST_SKIP() << "needs a network namespace of its own (root)"

quint32 ipv4(const char *text)
{
    return QHostAddress(QString::fromLatin1(text)).toIPv4Address();
}

NetworkAdapter adapter(const char *address, const char *mask)
{
    NetworkAdapter result;
    result.name = QStringLiteral("eth-%1").arg(QString::fromLatin1(address));
    result.description = QStringLiteral("Ethernet");
    result.address = ipv4(address);
    result.mask = ipv4(mask);
    return result;
}

// Stands in for the machine's adapters with a fixed list. An empty vector means "read, but there
// are none", while std::nullopt means the adapters could not be read; the tests expect the
// controller to cope with both.
class FakeAdapters : public kx::platform::INetworkAdapters
{
public:
    explicit FakeAdapters(std::optional<std::vector<NetworkAdapter>> list)
        : list_(std::move(list))
    { }
    std::optional<std::vector<NetworkAdapter>> adapters() const override { return list_; }

private:
    std::optional<std::vector<NetworkAdapter>> list_;
};

QString settingsFile(const char *name)
{
    return QDir(QString::fromUtf8(settingsFolderString())).filePath(QString::fromLatin1(name));
}

// A missing file and an empty one both give an empty array. A check that some text is absent
// therefore also passes when no file was written, which is why the tests pair it with a check for
// text that must be there.
QByteArray fileBytes(const char *name)
{
    QFile file(settingsFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts a signal's emissions.
struct Count
{
    // The connected lambda holds this object's address, and the connection is not undone when the
    // counter goes away. A Count must not be copied or moved, and must stay alive as long as the
    // form may still emit the signal.
    template <typename Signal> Count(MainForm *form, Signal signal)
    {
        QObject::connect(form, signal, [this] { ++value; });
    }
    // Runs the event loop until the signal came or timeoutMs passed.
    bool wait(int timeoutMs)
    {
        // Returns at once if the signal came before the call, because value is not reset here. The
        // event loop has to be pumped by hand, since timers fire only while events are processed.
        QElapsedTimer timer;
        timer.start();
        while (value == 0 && timer.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            // processEvents() returns immediately when nothing is pending, so without this short
            // sleep the loop would spin at full load until the timeout.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return value > 0;
    }
    int size() const { return value; }
    int value = 0;
};

// Each camera answers as "devname (address)"; one per listed position.
struct Listed
{
    // Counts from 0, as the signal delivers it. The same camera's record in the controller counts
    // from 1, so position n belongs to discoverRecord(n + 1).
    int position;
    QString name;
    QString address;
    QString cameraPassword;
};

class WirelessSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kx::test::resetSettings();
        // All tests share one settings folder. A list left by an earlier test would be shown by
        // the quick list in place of a search, so both files go before each test.
        for (const char *name : { "RV300.ini", "RV300_PWD.ini" })
            QFile::remove(settingsFile(name));
        // Every pause really passes a little, and the controller's clock moves on by the pause.
        rig.onSleep = [this](int ms) {
            // Time limits the controller measures with this clock run out after the full pause,
            // though only 15 ms really pass: a pause of 1000 ms moves the clock by 1000 ms.
            rig.now = rig.now.addMSecs(ms);
            // The fake cameras answer in real time, so a pause that only moved the clock would end
            // the search before their answers arrive.
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        };
    }
    void TearDown() override { kx::test::resetSettings(); }

    // The controller over the real network side, pinging through adapters.
    std::unique_ptr<MainForm> make(std::optional<std::vector<NetworkAdapter>> adapters)
    {
        // Has to be set before rig.make(), which builds the controller's network side through it.
        // The list is captured by value because the function outlives this call's argument.
        rig.makeNetwork = [adapters]() -> std::unique_ptr<IControllerNetwork> {
            return std::make_unique<CameraNetwork>(std::make_unique<FakeAdapters>(adapters));
        };
        auto form = rig.make(0);
        QObject::connect(form.get(), &MainForm::AddNewWirelessIPAddress,
            [this](char *name, int position, RV300DeviceInfo info) {
                // The texts are copied into QStrings, so an entry stays valid after the signal's
                // buffers are gone. Entries are only appended: a test that fills the list a second
                // time clears it first.
                listed.push_back({ position, QString::fromUtf8(name), QString::fromLatin1(info.ip),
                    QString::fromLatin1(info.cameraPassword) });
            });
        return form;
    }

    // One adapter per camera address, with a full mask: the "broadcast" is the camera itself.
    static std::vector<NetworkAdapter> loopbackAdapters(int first, int count)
    {
        std::vector<NetworkAdapter> result;
        for (int i = 0; i < count; ++i) {
            const QByteArray address = "127.0.0." + QByteArray::number(first + i);
            result.push_back(adapter(address.constData(), "255.255.255.255"));
        }
        return result;
    }

    QStringList listedAddresses() const
    {
        QStringList addresses;
        for (const Listed &entry : listed)
            addresses << entry.address;
        addresses.sort();
        return addresses;
    }

    // The forms are local variables of the tests and are destroyed before these members, so the
    // callbacks into rig and listed stay valid for a form's whole life.
    MainFormRig rig;
    std::vector<Listed> listed;
};

// ---- The ping.

TEST(WirelessPing, EveryAddressGetsTheSameExactDatagram)
{
    REQUIRE_PRIVATE_NETWORK();
    FakeWirelessCamera::Options a;
    a.ownAddress = "127.0.0.2";
    FakeWirelessCamera::Options b;
    b.ownAddress = "127.0.0.3";
    FakeWirelessCamera first(a);
    FakeWirelessCamera second(b);
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());

    RV300Discover discover;
    ASSERT_TRUE(discover.isOpen());
    IP_INFO list[2];
    std::strcpy(list[0].address, "127.0.0.2");
    std::strcpy(list[1].address, "127.0.0.3");
    discover.sendPingRequest(list, 2);
    // Has to be read between the two sends, since the next ping replaces the token and the first
    // datagram can only be compared with the one it carried.
    const std::string token = discover.currentToken();
    discover.sendPingRequest(list, 2);
    const std::string next = discover.currentToken();

    // Sending returns before the cameras have received and recorded anything, so the test polls
    // for up to 5 seconds. After a timeout the ASSERTs below report the number that came.
    QElapsedTimer wait;
    wait.start();
    while ((first.pings().size() < 2 || second.pings().size() < 2) && wait.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(first.pings().size(), 2u);
    ASSERT_EQ(second.pings().size(), 2u);

    // The datagram starts with a space and includes the closing zero byte. That byte is added as
    // std::string(1, '\0') because a literal "\0" would be appended as an empty C string and leave
    // the text one byte short.
    const std::string expected = " <discover version=dizade1.3 action=ping_request>\r\n<from Mac>"
        + token + "</from Mac>\r\n</discover>\r\n\r\n" + std::string(1, '\0');
    EXPECT_EQ(expected.size(), size_t(RV300Discover::kPingBytes));
    EXPECT_EQ(first.pings()[0], expected);
    EXPECT_EQ(second.pings()[0], expected);
    // Every ping has its own token, each byte at most 0x7f, in the form of a MAC address text.
    EXPECT_NE(token, next);
    // The first hex digit of each pair is limited to 0-7, which is what a cleared top bit looks
    // like in text.
    const QRegularExpression form(QStringLiteral("^([0-7][0-9a-f]-){5}[0-7][0-9a-f]$"));
    EXPECT_TRUE(form.match(QString::fromStdString(token)).hasMatch()) << token;
    EXPECT_TRUE(form.match(QString::fromStdString(next)).hasMatch()) << next;
}

// The random source is replaced by three fixed draws, the first two being equal. Masking with 0x7f
// turns 0xff into 7f, 0x80 into 00 and 0xaa into 2a, while 0x7f, 0x00 and 0x55 stay as they are.
TEST(WirelessPing, RandomBytesAreMaskedAndARepeatedTokenIsDrawnAgain)
{
    std::vector<std::array<unsigned char, 6>> draws { { 0xff, 0x80, 0x7f, 0x00, 0xaa, 0x55 },
        { 0xff, 0x80, 0x7f, 0x00, 0xaa, 0x55 }, { 0x01, 0x02, 0x03, 0x04, 0x05, 0x06 } };
    size_t next = 0;
    RV300Discover discover([&](unsigned char *bytes, std::size_t count) {
        // The index stops at the last draw while next goes on counting, so one request too many
        // shows up in the count at the end instead of reading past the vector.
        std::memcpy(bytes, draws[std::min(next++, draws.size() - 1)].data(), count);
    });
    EXPECT_STREQ(discover.makeRequestToken(), "7f-00-7f-00-2a-55");
    // The same draw again would repeat the token: it is drawn once more.
    EXPECT_STREQ(discover.makeRequestToken(), "01-02-03-04-05-06");
    // One draw for the first token and two for the second: the repeated one that was dropped and
    // its replacement.
    EXPECT_EQ(next, 3u);
}

// ---- Reading answers.

TEST(WirelessAnswers, TagAndJsonAnswersFillTheRecord)
{
    // This source gives the same bytes every time, so the token is known in advance. The test
    // pings only once, because a second token would repeat the first and be drawn again.
    RV300Discover discover([](unsigned char *bytes, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            bytes[i] = static_cast<unsigned char>(0x10 + i);
    });
    IP_INFO none;
    discover.sendPingRequest(&none, 0); // a token, nothing sent
    const std::string token = discover.currentToken();
    ASSERT_EQ(token, "10-11-12-13-14-15");

    struct Row
    {
        const char *what;
        std::string text;
        bool forUs;
        // nullptr marks the row whose name is too long: 300 characters are cut to 255, leaving
        // room for the terminating zero, and only the length is checked.
        const char *devname;
    } rows[] = {
        { "tag answer to this ping",
            "xx<discover version=dizade1.3 action=pong_response><to Mac>" + token
                + "</to Mac><devname>  Desk  A  </devname>",
            true, "Desk  A" },
        { "tag answer to another ping",
            "<discover version=dizade1.3 action=pong_response><to Mac>00-00-00-00-00-00</to "
            "Mac><devname>Old</devname>",
            false, "Old" },
        { "long name cut to its field",
            "<discover version=dizade1.3 action=pong_response><to Mac>" + token
                + "</to Mac><devname>" + std::string(300, 'n') + "</devname>",
            true, nullptr },
        { "no head", "<to Mac>" + token + "</to Mac><devname>X</devname>", false, "X" },
    };
    // Recognising an answer and reading it are separate steps. parsePongReply() also fills the
    // name from the rows that isPongForUs() refuses, so a caller has to ask isPongForUs() first.
    // The "xx" row shows that the head may stand after other text, and "  Desk  A  " that only the
    // outer blanks are removed.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(discover.isPongForUs(row.text.c_str()), row.forUs);
        // A new record for each row, so that text left from one row cannot pass for the result of
        // the next.
        DiscoverInfo record;
        discover.parsePongReply(row.text.c_str(), &record);
        if (row.devname)
            EXPECT_STREQ(record.devname, row.devname);
        else
            EXPECT_EQ(std::strlen(record.devname), 255u);
        EXPECT_STREQ(record.ip_address, ""); // missing tag: empty
        // Here the tag is not missing: each row carries a "to Mac". It counts for isPongForUs(),
        // but the parser does not copy it into the record.
        EXPECT_STREQ(record.to_Mac, "");
    }

    // JSON answers: the action is compared exactly; no "discover" member gives empty fields.
    QVariantMap map;
    EXPECT_TRUE(MainForm::isNV900Header(R"({"action":"pong_response"})", &map));
    EXPECT_FALSE(MainForm::isNV900Header(R"({"action":"PONG_RESPONSE"})", &map));
    EXPECT_FALSE(MainForm::isNV900Header("{}", &map));
    // Valid JSON, but an array has no "action" member to compare.
    EXPECT_FALSE(MainForm::isNV900Header("[1]", &map));
    EXPECT_FALSE(MainForm::isNV900Header("not json", &map));
}

// ---- The search.

TEST_F(WirelessSearch, TagAndJsonAnswersFillTheListAndTheFile)
{
    REQUIRE_PRIVATE_NETWORK();
    // The cameras are held until the test ends because they must keep answering during the whole
    // search. Pointers let the vector grow without moving a running camera.
    std::vector<std::unique_ptr<FakeWirelessCamera>> cameras;
    const auto add
        = [&](const char *address, FakeWirelessCamera::Pong pong, FakeWirelessCamera::Token token,
              std::map<std::string, std::string> fields) {
              FakeWirelessCamera::Options options;
              options.ownAddress = address;
              options.pong = pong;
              options.token = token;
              // Replaces the whole field map, so each camera reports just what its call lists; the
              // other tests change single entries of the default map instead.
              options.fields = std::move(fields);
              cameras.push_back(std::make_unique<FakeWirelessCamera>(options));
              return cameras.back()->start();
          };
    using P = FakeWirelessCamera::Pong;
    using T = FakeWirelessCamera::Token;
    // Quotes, comma, semicolon and backslash can all have a meaning of their own in an INI file.
    // The name must come back unchanged when the list is read from "RV300.ini" further down.
    ASSERT_TRUE(add("127.0.0.2", P::Tag, T::Echo,
        { { "devname", "Desk \"A\", 1st; \\x" }, { "MAC_address", "00-11-22-33-44-02" } }));
    ASSERT_TRUE(add("127.0.0.3", P::Json, T::Echo,
        { { "devname", "Lab B" }, { "MAC_address", "00-11-22-33-44-03" }, { "camprid", "600d" },
            { "vidresh", "<absent>" } }));
    // Not believed: a stale token, a JSON answer without one, an answer naming another address
    // than its sender, and a camera without a picture size.
    ASSERT_TRUE(add("127.0.0.4", P::Tag, T::Stale, { { "devname", "Stale" } }));
    ASSERT_TRUE(add("127.0.0.5", P::Json, T::Missing, { { "devname", "Tokenless" } }));
    ASSERT_TRUE(add(
        "127.0.0.6", P::Json, T::Echo, { { "devname", "Liar" }, { "ip_address", "127.0.0.2" } }));
    ASSERT_TRUE(
        add("127.0.0.7", P::Tag, T::Echo, { { "devname", "No size" }, { "vidresw", "0" } }));

    auto form = make(loopbackAdapters(2, 6));
    // Both counters are connected before the search, since an emission before the connection would
    // go uncounted.
    Count shown(form.get(), &MainForm::ShowWirelessIPForm);
    Count cleared(form.get(), &MainForm::InitialWirelessIPForm);
    EXPECT_EQ(form->GetWirelessIP(), 0);

    EXPECT_EQ(cleared.size(), 1);
    // Six cameras were pinged and two may be listed. This is an ASSERT because the checks below
    // index into the list and take it that exactly these two are there.
    ASSERT_EQ(listedAddresses(), (QStringList { "127.0.0.2", "127.0.0.3" }));
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].position, int(i)); // 0-based towards the list window
        EXPECT_EQ(
            listed[i].name, listed[i].address == "127.0.0.2" ? "Desk \"A\", 1st; \\x" : "Lab B");
        // The reported password goes to the window, not to the file.
        EXPECT_EQ(listed[i].cameraPassword, QStringLiteral("reported-secret"));
    }
    // Every camera heard the ping several times (one per cycle), and answered each: the same
    // camera is still listed once.
    EXPECT_GE(cameras[0]->pings().size(), 3u);

    // "RV300.ini": the count, and each camera's keys in their order with "AccPwd" empty.
    const QByteArray file = fileBytes("RV300.ini");
    EXPECT_FALSE(file.contains("reported-secret"));
    EXPECT_TRUE(file.contains("DeviceNumber=2"));
    for (int n = 0; n < 2; ++n) {
        const QByteArray head = "[RV300_" + QByteArray::number(n) + "]";
        // A section runs from its head to the next '[' or, if there is none, to the end of the
        // file, for which mid() takes -1. This works only while no listed name contains a '['.
        const int at = file.indexOf(head);
        ASSERT_GE(at, 0) << head.constData();
        const int end = file.indexOf('[', at + 1);
        const QList<QByteArray> lines = file.mid(at, end < 0 ? -1 : end - at).trimmed().split('\n');
        QStringList keys;
        // mid(1) leaves out the section head, so keys holds the names in file order and the
        // comparison also fails if two of them change places.
        for (const QByteArray &line : lines.mid(1))
            keys << QString::fromUtf8(line.left(line.indexOf('=')).trimmed());
        EXPECT_EQ(keys,
            (QStringList { "MAC", "IP", "DevName", "RtspPort", "VidSizeW", "VidSizeH", "AccName",
                "AccPwd", "CameraPID", "CameraVID" }));
        EXPECT_TRUE(lines.contains("AccPwd=")) << head.constData();
    }
    // Either camera may have answered first. Records count from 1, so the JSON camera is record 1
    // if it leads the list and record 2 otherwise.
    const DiscoverInfo &json = form->discoverRecord(listed[0].address == "127.0.0.3" ? 1 : 2);
    EXPECT_STREQ(json.camprid, "600d");
    EXPECT_STREQ(json.vidresh, ""); // missing key: empty

    // The list window is shown by the timer once the run is over.
    EXPECT_EQ(shown.size(), 0);
    // The search returned without the window's timer having fired; it fires only now, while wait()
    // processes events.
    EXPECT_TRUE(shown.wait(8000));

    // The next time the list comes from the file, names as they were.
    const std::vector<Listed> searched = listed;
    // Cleared after the copy was taken, because the quick list reports through the same signal and
    // appends to the same vector.
    listed.clear();
    form->GetWirelessIP_FastChange();
    ASSERT_EQ(listed.size(), searched.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].name, searched[i].name);
        EXPECT_EQ(listed[i].address, searched[i].address);
        EXPECT_EQ(listed[i].cameraPassword, QString()); // never kept
    }
}

// Eight cameras, each with its own address and MAC text so that none counts as a repeat. Which
// seven get in depends on who answers first, so only the number is checked.
TEST_F(WirelessSearch, AnEighthCameraIsNotListed)
{
    REQUIRE_PRIVATE_NETWORK();
    std::vector<std::unique_ptr<FakeWirelessCamera>> cameras;
    for (int i = 0; i < 8; ++i) {
        FakeWirelessCamera::Options options;
        options.ownAddress = "127.0.0." + std::to_string(2 + i);
        options.fields["MAC_address"] = "00-11-22-33-44-0" + std::to_string(i);
        cameras.push_back(std::make_unique<FakeWirelessCamera>(options));
        ASSERT_TRUE(cameras.back()->start());
    }
    auto form = make(loopbackAdapters(2, 8));
    EXPECT_EQ(form->GetWirelessIP(), 0);
    EXPECT_EQ(listed.size(), 7u);
    EXPECT_TRUE(fileBytes("RV300.ini").contains("DeviceNumber=7"));
    // Sections count from 0: seven cameras fill RV300_0 to RV300_6, and RV300_7 would be the
    // eighth.
    EXPECT_FALSE(fileBytes("RV300.ini").contains("RV300_7"));
}

TEST_F(WirelessSearch, WithoutAnswerTheAddressesNameTheLikelyCause)
{
    REQUIRE_PRIVATE_NETWORK();
    struct Row
    {
        const char *what;
        std::optional<std::vector<NetworkAdapter>> adapters;
        int result;
        const char *message; // of the quick list, which runs the search for an empty list
    } rows[] = {
        { "no adapter", std::vector<NetworkAdapter> {}, 0, nullptr },
        { "one adapter, nobody answers", std::vector { adapter("10.9.8.7", "255.255.255.0") }, 0,
            nullptr },
        { "an adapter without address", std::vector { adapter("0.0.0.0", "0.0.0.0") }, 1,
            "Please check your network connection." },
        { "a link-local address", std::vector { adapter("169.254.3.4", "255.255.0.0") }, 1,
            "Please check your network connection." },
        { "two adapters in one segment",
            std::vector {
                adapter("10.9.8.7", "255.255.255.0"), adapter("10.9.8.9", "255.255.255.0") },
            2, "Please check your network domain (network segment)." },
        { "adapters that cannot be read", std::nullopt, 0, nullptr },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Removed so that the count checked below comes from this search. Even a search that ends
        // with 1 or 2 writes "DeviceNumber=0".
        QFile::remove(settingsFile("RV300.ini"));
        auto form = make(row.adapters);
        EXPECT_EQ(form->GetWirelessIP(), row.result);
        EXPECT_TRUE(fileBytes("RV300.ini").contains("DeviceNumber=0"));

        // Removed again so that the quick list starts without a saved file. The message handler is
        // connected only after the first search, so just the quick list's messages are collected.
        QFile::remove(settingsFile("RV300.ini"));
        QStringList messages;
        QObject::connect(form.get(), &MainForm::setErrorMessageToPreview,
            [&](char *title, char *text) { messages << QString::fromLatin1(title) + ": " + text; });
        form->GetWirelessIP_FastChange();
        // Compares the whole list: a result of 0 must bring no message at all, and any other
        // result exactly one.
        EXPECT_EQ(messages,
            row.message ? QStringList { QStringLiteral("Network Disconnect: ") + row.message }
                        : QStringList());
    }
}

TEST_F(WirelessSearch, BroadcastAddressesOfTheAdapters)
{
    struct Row
    {
        const char *what;
        std::vector<NetworkAdapter> adapters;
        QStringList broadcasts;
    } rows[] = {
        { "one adapter", { adapter("192.168.1.20", "255.255.255.0") }, { "192.168.1.255" } },
        { "no address on two adapters",
            { adapter("0.0.0.0", "0.0.0.0"), adapter("0.0.0.0", "0.0.0.0") },
            { "255.255.255.255", "255.255.255.255" } },
        { "one with, one without",
            { adapter("0.0.0.0", "0.0.0.0"), adapter("10.1.0.5", "255.255.0.0") },
            { "10.1.255.255" } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        auto form = make(row.adapters);
        // The method gets no array size, only the place for the count. Callers have to provide ten
        // entries, the limit checked with eleven adapters below.
        IP_INFO list[10];
        int count = 0;
        EXPECT_EQ(form->GetBroadcaseIPAddress(list, &count), 0);
        QStringList got;
        for (int i = 0; i < count; ++i)
            got << QString::fromLatin1(list[i].address);
        EXPECT_EQ(got, row.broadcasts);
    }
    // Eleven adapters: the list has room for ten.
    std::vector<NetworkAdapter> many;
    for (int i = 0; i < 11; ++i)
        many.push_back(adapter(
            QByteArray("10.0." + QByteArray::number(i) + ".1").constData(), "255.255.255.0"));
    auto form = make(many);
    IP_INFO list[10];
    int count = 0;
    form->GetBroadcaseIPAddress(list, &count);
    EXPECT_EQ(count, 10);
    EXPECT_FALSE(form->isLocalAdapterAddress("10.0.0.2"));
    EXPECT_TRUE(form->isLocalAdapterAddress("10.0.3.1"));
    auto unreadable = make(std::nullopt);
    // When the adapters cannot be read, no address counts as local, not even one that matched
    // above.
    EXPECT_FALSE(unreadable->isLocalAdapterAddress("10.0.3.1"));
}

// ---- The saved list.

TEST_F(WirelessSearch, SavedListShowsWithoutSearchUpToSeven)
{
    const char *folder = settingsFolderString();
    // The file claims nine cameras and really has nine sections, so it is the controller's own
    // limit that cuts the list to seven.
    SetIniData_File("RV300_INFO", "DeviceNumber", "9", folder, "RV300.ini");
    for (int n = 0; n < 9; ++n) {
        const QByteArray group = "RV300_" + QByteArray::number(n);
        const auto put = [&](const char *key, const QByteArray &value) {
            SetIniData_File(group.constData(), key, value.constData(), folder, "RV300.ini");
        };
        put("MAC", "00-11-22-33-44-1" + QByteArray::number(n));
        put("IP", "10.0.0." + QByteArray::number(10 + n));
        put("DevName", "Cam " + QByteArray::number(n));
        // Only the first camera has a stored password, so the check further down can tell a value
        // that was read from an empty one.
        put("AccPwd", n == 0 ? "older-plain" : "");
        put("CameraPID", "6011");
    }
    auto form = make(loopbackAdapters(2, 1));
    Count shown(form.get(), &MainForm::ShowWirelessIPForm);
    form->GetWirelessIP_FastChange();
    // Already counted although no events were processed: a saved list shows the window within the
    // call, not through the timer used after a search.
    EXPECT_EQ(shown.size(), 1);
    ASSERT_EQ(listed.size(), 7u);
    for (int n = 0; n < 7; ++n) {
        EXPECT_EQ(listed[size_t(n)].position, n);
        EXPECT_EQ(listed[size_t(n)].name, QStringLiteral("Cam %1").arg(n));
        EXPECT_STREQ(form->discoverRecord(n + 1).camprid, "6011");
    }
    // An older file's camera password is still read, into memory only.
    EXPECT_EQ(listed[0].cameraPassword, QStringLiteral("older-plain"));

    // A fresh search deletes the saved list first.
    listed.clear();
    // No camera is running at the only pinged address, so an entry appearing here could only come
    // from the old file.
    EXPECT_EQ(form->RefreshWindowList(0), 0);
    EXPECT_TRUE(listed.empty());
    EXPECT_TRUE(fileBytes("RV300.ini").contains("DeviceNumber=0"));
}

// ---- Logging in.

struct LoginRow
{
    const char *what;
    const char *productId;
    const char *typedPassword;
    const char *connection; // "camconn" of the camera's discovery page
    // 0 is success. A refused account gives -1, a camera that reports "Disconnected" -2, and a
    // product id the controller does not know -4.
    int result;
    // Follows from the listed product id: "6011" gives 13 and "600d" gives 17. It stays 0 when the
    // login fails.
    int model; // afterwards
};

TEST_F(WirelessSearch, LoginChecksTheAccountAtTheListedAddress)
{
    REQUIRE_PRIVATE_NETWORK();
    // Contains @ : / ? and #, which separate the parts of a URL. A client that put it into one
    // unescaped would cut it short or reach the wrong host.
    const char *const password = "p@ss:w/rd?#x";
    CameraCgiServer camera("admin", password);
    ASSERT_TRUE(camera.start("127.0.0.2", 80));
    camera.setWirelessDiscoverReply("<MAC address>00-11-22-33-44-02</MAC address>"
                                    "<ip address>10.6.6.6</ip address><camconn>Connected</camconn>"
                                    "<camprid>6011</camprid><vidresw>1280</vidresw>");
    camera.setDiscoverReply(R"({"result_code":0,"discover":{"MAC_address":"00-11-22-33-44-02",)"
                            R"("ip_address":"127.0.0.2","camconn":"Connected","vidresw":1920}})");

    const LoginRow rows[] = {
        { "wrong password", "6011", "wrong", "Connected", -1, 0 },
        { "unknown product", "ffff", password, "Connected", -4, 0 },
        { "base disconnected", "6011", password, "Disconnected", -2, 0 },
        { "wireless camera", "6011", password, "Connected", 0, 13 },
        { "network camera", "600d", password, "Connected", 0, 17 },
    };
    for (const LoginRow &row : rows) {
        SCOPED_TRACE(row.what);
        auto form = make(std::vector<NetworkAdapter> {});
        camera.setWirelessDiscoverReply(std::string("<MAC address>00-11-22-33-44-02</MAC address>"
                                                    "<ip address>10.6.6.6</ip address><camconn>")
            + row.connection + "</camconn><vidresw>1280</vidresw>");
        DiscoverInfo listedRecord;
        DiscoverInfo::setText(listedRecord.ip_address, "127.0.0.2");
        DiscoverInfo::setText(listedRecord.MAC_address, "00-11-22-33-44-02");
        DiscoverInfo::setText(listedRecord.camprid, row.productId);
        // The list says "Connected" in every row. The row that expects -2 therefore passes only if
        // the camera's present answer decides, not the listed one.
        DiscoverInfo::setText(listedRecord.camconn, "Connected");
        // Puts the record straight into place 3, so no search is needed. The login data and
        // GetDiscoverInfo() have to name the same place.
        form->setDiscoverRecord(3, listedRecord);

        NV900DeviceInfo_t login;
        login.index = 3;
        login.userName = QStringLiteral("admin");
        login.password = QString::fromLatin1(row.typedPassword);
        form->SendLoginInfo(login);
        // Taken after SendLoginInfo() and just before the check, so the difference counts only the
        // check's own requests. The server is shared by all rows and its total keeps growing.
        const int asked = camera.requests().size();
        // No row expects this value, so a call that leaves the result unwritten fails the
        // comparison.
        int result = -255;
        form->GetDiscoverInfo(&result, 3);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(form->deviceModel(), row.model);
        if (row.result == 0) {
            EXPECT_EQ(form->loginAddress(), QStringLiteral("127.0.0.2"));
            EXPECT_EQ(form->loginPassword(), QString::fromLatin1(password));
            // The camera's answer does not move it to another address.
            EXPECT_STREQ(form->discoverRecord(3).ip_address, "127.0.0.2");
            EXPECT_GT(camera.requests().size(), asked);
        } else {
            EXPECT_EQ(form->loginAddress(), QString());
            EXPECT_EQ(form->loginPassword(), QString());
            // Compares the records byte by byte, including what follows each text's end, so even a
            // partly written answer from a failed login would show.
            EXPECT_EQ(std::memcmp(&form->discoverRecord(3), &listedRecord, sizeof listedRecord), 0);
        }
        if (row.result == -4)
            EXPECT_EQ(camera.requests().size(), asked); // nothing asked of an unknown camera
    }
}

// ---- Two namespaces: the cameras behind a veth.

TEST_F(WirelessSearch, CamerasBehindAVethHearTheDirectedBroadcast)
{
    REQUIRE_PRIVATE_NETWORK();
    kx::test::VethPeerNamespace peer;
    ASSERT_TRUE(peer.create("10.77.0.1/24", { "10.77.0.2/24", "10.77.0.3/24" }));
    std::vector<std::unique_ptr<FakeWirelessCamera>> cameras;
    // A socket belongs to the namespace it was created in, so the cameras are built and started
    // inside run(). They stay on the far side of the veth after it returns.
    ASSERT_TRUE(peer.run([&] {
        for (const char *address : { "10.77.0.2", "10.77.0.3" }) {
            FakeWirelessCamera::Options options;
            options.ownAddress = address;
            options.listenAddress = "10.77.0.255";
            options.pong
                = cameras.empty() ? FakeWirelessCamera::Pong::Tag : FakeWirelessCamera::Pong::Json;
            // The character at index 8 is the last digit of the address, '2' or '3', which gives
            // each camera its own MAC text.
            options.fields["MAC_address"] = std::string("00-11-22-33-44-") + address[8];
            cameras.push_back(std::make_unique<FakeWirelessCamera>(options));
            // A camera that did not start is dropped, so the size check after run() reports it.
            if (!cameras.back()->start())
                cameras.pop_back();
        }
    }));
    ASSERT_EQ(cameras.size(), 2u);

    // The machine's own adapters: the veth's end in this namespace.
    rig.makeNetwork = [] { return std::make_unique<CameraNetwork>(); };
    // Uses rig.make() directly because the fixture's make() would put the fake adapters back. That
    // also leaves listed unfilled, so this test connects its own collector below.
    auto form = rig.make(0);
    IP_INFO list[10];
    int count = 0;
    form->GetBroadcaseIPAddress(list, &count);
    // The namespace has a loopback interface too, which must not be counted. An ASSERT, since
    // list[0] is read next.
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(list[0].address, "10.77.0.255");

    QStringList addresses;
    QObject::connect(form.get(), &MainForm::AddNewWirelessIPAddress,
        [&](char *, int, RV300DeviceInfo info) { addresses << QString::fromLatin1(info.ip); });
    EXPECT_EQ(form->GetWirelessIP(), 0);
    addresses.sort();
    EXPECT_EQ(addresses, (QStringList { "10.77.0.2", "10.77.0.3" }));
    for (const auto &camera : cameras) {
        // An ASSERT, because front() on an empty list would be undefined behaviour.
        ASSERT_FALSE(camera->pings().empty());
        EXPECT_EQ(camera->pings().front().size(), size_t(RV300Discover::kPingBytes));
        EXPECT_EQ(
            camera->pings().front().find(" <discover version=dizade1.3 action=ping_request>"), 0u);
    }
    EXPECT_TRUE(fileBytes("RV300.ini").contains("DeviceNumber=2"));
}

} // namespace

int main(int argc, char **argv)
{
    // Before any thread starts: the namespace is the whole process's.
    g_privateNetwork = kx::test::enterPrivateNetwork();
    // Qt picks its platform plugin when the QApplication is constructed, so this has to come
    // first; the tests then run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared here so that the folder lasts through all the tests; it is deleted when main()
    // returns.
    QTemporaryDir settings;
    kx::test::useTemporarySettingsFolder(settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

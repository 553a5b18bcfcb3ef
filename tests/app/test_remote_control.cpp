// Remote control between two running copies, both in this process: the 72-byte message, the
// server's answers, the client's reply actions, the serving side's dispatcher by model, and the
// server's refusals (unpaired peers, wrong tags, silent peers, sharing off), requests that come
// in pieces, the summarised log of refusals and the server's end with the program. The network
// tests run in a network namespace of this process's own.

#include "CameraModels.h"
#include "app/CameraNetwork.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "app/PrivateNetworkTest.h"
#include "app/RTSPServerCommand.h"
#include "fixtures/FakeImageSharingServer.h"
#include "fixtures/LogCapture.h"
#include "settings/SettingForm.h"
#include "settings_forms/FakeCaptureCamera.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSlider>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using kx::test::FakeImageSharingServer;
using kx::test::MainFormRig;
using kx::test::waitUntil;

// The settings a server answers its queries from: zoom 5, power frequency 1, photo/text 2,
// rotation 3, auto exposure 4, hands-free focus 1, white balance 6.
void setServedSettings()
{
    g_RegIniInfo.Zoom = 5;
    g_RegIniInfo.PowerFrequency = 1;
    g_RegIniInfo.PhotoText = 2;
    g_RegIniInfo.Rotate = 3;
    g_RegIniInfo.AutoExposure = 4;
    g_RegIniInfo.AnyTimeAF = 1;
    g_RegIniInfo.AutoWhiteBalance = 6;
}

// A peer of the server that is no copy of this program: connects from source, sends bytes (none
// when empty) and reads what comes back until the server closes or waitMs passed.
struct RawPeer
{
    int fd = -1;
    explicit RawPeer(const char *source, quint16 port = RTSPServerCommand::kPort)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local {};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, source, &local.sin_addr);
        ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local);
        sockaddr_in server {};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.2", &server.sin_addr);
        connected = ::connect(fd, reinterpret_cast<sockaddr *>(&server), sizeof server) == 0;
    }
    ~RawPeer() { ::close(fd); }
    void send(const void *data, size_t size) { ::send(fd, data, size, MSG_NOSIGNAL); }
    // Bytes of the reply (0: closed without one); -1 when the server neither answered nor closed
    // within waitMs.
    int reply(int waitMs = 2000)
    {
        timeval tv { waitMs / 1000, (waitMs % 1000) * 1000 };
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        char buffer[128];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_WAITALL);
        // A close with the request unread arrives as a reset: closed all the same.
        if (n < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK ? -1 : 0;
        return int(n);
    }
    bool connected = false;
};

// The serving copy (model from its camera, sharing on, the client paired) and the client copy,
// whose server address comes from a query answered at 127.0.0.2.
class RemoteControl : public ::testing::Test
{
public:
    // The signals of both sides that carry remote control, as text.
    static void record(MainForm &form, QStringList &log);

protected:
    void SetUp() override
    {
        kx::test::resetSettings();
        g_RegIniInfo.PairedClients = QStringLiteral("10.9.9.9, 127.0.0.1");
    }
    void TearDown() override { kx::test::resetSettings(); }

    std::unique_ptr<MainForm> makeServer(int model, bool sharing = true)
    {
        auto form = serverRig.make(model, QStringLiteral("1-2"));
        form->SwitchResolutionSlot(0); // idle: auto tune enabled
        form->SetRTSPServerState(sharing);
        form->StartGrabFrameFromTR1XX();
        record(*form, served);
        return form;
    }

    std::unique_ptr<MainForm> makeClient(quint32 generation = 1)
    {
        clientRig.makeNetwork = [] { return std::make_unique<CameraNetwork>(); };
        auto form = clientRig.make(0);
        FakeImageSharingServer::Options options;
        options.ownAddress = "127.0.0.2";
        queryServer = std::make_unique<FakeImageSharingServer>(options);
        queryServer->record
            = FakeImageSharingServer::makeRecord("127.0.0.2", "Serving", 1920, 8554, generation);
        EXPECT_TRUE(queryServer->start());
        EXPECT_EQ(form->RTSPClientGetServerInfo(QStringLiteral("127.0.0.2"), false), 0);
        record(*form, answers);
        return form;
    }

    MainFormRig serverRig;
    MainFormRig clientRig;
    std::unique_ptr<FakeImageSharingServer> queryServer;
    QStringList served;
    QStringList answers;
};

void RemoteControl::record(MainForm &form, QStringList &log)
{
    const auto one = [&](auto signal, const char *name) {
        QObject::connect(&form, signal, [&log, name](int v) {
            log << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(v);
        });
    };
    const auto none = [&](auto signal, const char *name) {
        QObject::connect(&form, signal, [&log, name] { log << QLatin1String(name); });
    };
    const auto range = [&](auto signal, const char *name) {
        QObject::connect(&form, signal, [&log, name](int a, int b, int c) {
            log << QStringLiteral("%1(%2,%3,%4)").arg(QLatin1String(name)).arg(a).arg(b).arg(c);
        });
    };
    range(&MainForm::InitialBrightnessSliderValue, "InitialBrightnessSliderValue");
    range(&MainForm::InitialFocusSliderValue, "InitialFocusSliderValue");
    one(&MainForm::SetPowerFrequencyValue, "SetPowerFrequencyValue");
    one(&MainForm::SetPhototextValue, "SetPhototextValue");
    one(&MainForm::SetRotateValue, "SetRotateValue");
    one(&MainForm::SetAutoexposureValue, "SetAutoexposureValue");
    one(&MainForm::SetAutoexposureValueG7, "SetAutoexposureValueG7");
    one(&MainForm::SetAnytimeAFValue, "SetAnytimeAFValue");
    one(&MainForm::SetAutoWhiteBalanceValue, "SetAutoWhiteBalanceValue");
    one(&MainForm::SetAutoWhiteBalanceValueG7, "SetAutoWhiteBalanceValueG7");
    one(&MainForm::ZoomSliderOnChangedL3, "ZoomSliderOnChangedL3");
    one(&MainForm::BrightnessSliderOnChangedL3, "BrightnessSliderOnChangedL3");
    one(&MainForm::PowerFrequencyOnChange, "PowerFrequencyOnChange");
    one(&MainForm::PhotoOnChange, "PhotoOnChange");
    one(&MainForm::RotateOnChange, "RotateOnChange");
    one(&MainForm::ExposureOnChange, "ExposureOnChange");
    one(&MainForm::WhiteBalanceOnChange, "WhiteBalanceOnChange");
    one(&MainForm::AFOnChange, "AFOnChange");
    one(&MainForm::FocusSliderOnChangeServer, "FocusSliderOnChangeServer");
    one(&MainForm::SetPhotoTextValueTR520, "SetPhotoTextValueTR520");
    one(&MainForm::SetRotateTR520, "SetRotateTR520");
    one(&MainForm::SetAEValueTR520, "SetAEValueTR520");
    one(&MainForm::SetSourceTR520, "SetSourceTR520");
    one(&MainForm::setFocusValueTR520, "setFocusValueTR520");
    one(&MainForm::ExposureOnChangeG7, "ExposureOnChangeG7");
    one(&MainForm::WhiteBalanceOnChangeG7, "WhiteBalanceOnChangeG7");
    none(&MainForm::AFClicked, "AFClicked");
    none(&MainForm::AFClickedG7, "AFClickedG7");
    none(&MainForm::AFClickedTR520, "AFClickedTR520");
    none(&MainForm::PhotoClickedG7, "PhotoClickedG7");
    none(&MainForm::RotateClickedG7, "RotateClickedG7");
    none(&MainForm::FreezeClickedG7, "FreezeClickedG7");
    none(&MainForm::ModeClickedG7, "ModeClickedG7");
    none(&MainForm::SourceClickedG7, "SourceClickedG7");
    none(&MainForm::AutoWhiteBalanceClickedTR520, "AutoWhiteBalanceClickedTR520");
    QObject::connect(&form, &MainForm::FactoryResetForUVCDevice,
        [&log](bool on) { log << QStringLiteral("FactoryResetForUVCDevice(%1)").arg(on); });
}

// ---- The message.

TEST(RemoteControlMessageLayout, RequestsCarryTheTagCommandAndOnlyTheirValues)
{
    const RemoteControlMessage autoFocus = RemoteControlMessage::request(15, 7);
    const auto *bytes = reinterpret_cast<const unsigned char *>(&autoFocus);
    EXPECT_EQ(std::memcmp(bytes, "KestriRemoteControl\0", 20), 0);
    const unsigned char command[4] = { 0, 0, 0, 15 };
    const unsigned char value[4] = { 0, 0, 0, 7 };
    EXPECT_EQ(std::memcmp(bytes + 32, command, 4), 0);
    EXPECT_EQ(bytes[36], 0);
    EXPECT_EQ(std::memcmp(bytes + 40, value, 4), 0);
    for (int i : { 20, 31, 37, 44, 48, 52, 71 })
        EXPECT_EQ(bytes[i], 0) << i;
    // A factory reset carries 0, whatever the caller passed.
    EXPECT_EQ(RemoteControlMessage::request(18, 5).value(), 0);
    EXPECT_EQ(RemoteControlMessage::request(27, -3).value(), -3);
}

TEST(RemoteControlServerAnswers, QueriesComeFromTheSettingsAndTheCaptureLibrary)
{
    kx::test::resetSettings();
    setServedSettings();
    kx::test::FakeCaptureLibrary capture;
    capture.brightness = { 40, 0, 255, 128, 0 };
    capture.focus = { 30, 10, 90, 50, 0 };

    struct Row
    {
        int command;
        bool forwarded;
        int value, maximum, minimum;
    } rows[] = {
        { 3, false, 5, 32, 0 }, { 5, false, 40, 255, 0 }, { 7, false, 1, 0, 0 },
        { 9, false, 2, 0, 0 }, { 11, false, 3, 0, 0 }, { 13, false, 4, 0, 0 },
        { 16, false, 1, 0, 0 }, { 24, false, 6, 0, 0 }, { 26, false, 30, 90, 10 },
        { 12, true, 1, 0, 0 }, { 40, true, 1, 0, 0 }, // outside the table: forwarded, nothing done
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.command);
        RemoteControlMessage message = RemoteControlMessage::request(row.command, 9);
        EXPECT_EQ(RTSPServerCommand::answer(message, &capture), row.forwarded);
        EXPECT_EQ(message.accepted, 1);
        EXPECT_EQ(message.value(), row.value);
        EXPECT_EQ(message.maximum(), row.maximum);
        EXPECT_EQ(message.minimum(), row.minimum);
    }

    // The echo comes back byte for byte but the accepted flag; a failed focus query leaves the
    // fields as they came.
    RemoteControlMessage echo = RemoteControlMessage::request(19, 0);
    echo.setValue(77);
    echo.reserved2[5] = 0x5a;
    RemoteControlMessage expected = echo;
    expected.accepted = 1;
    EXPECT_FALSE(RTSPServerCommand::answer(echo, &capture));
    EXPECT_EQ(std::memcmp(&echo, &expected, sizeof echo), 0);
    capture.focus.result = 1;
    RemoteControlMessage focus = RemoteControlMessage::request(26, 0);
    focus.setValue(11);
    RTSPServerCommand::answer(focus, &capture);
    EXPECT_EQ(focus.value(), 11);
    EXPECT_EQ(focus.maximum(), 0);
}

TEST(RemoteControlServerAnswers, PairedClientsOfTheSetting)
{
    EXPECT_TRUE(RTSPServerCommand::pairedClients(QString()).isEmpty());
    EXPECT_EQ(
        RTSPServerCommand::pairedClients(QStringLiteral(" 10.0.0.2,10.0.0.3;; host 10.0.0.999 "
                                                        "010.0.0.4")),
        (QList<QByteArray> { "10.0.0.2", "10.0.0.3" }));
}

// ---- The dispatcher of the serving side.

TEST(RemoteControlDispatcher, CommandsReachTheServingSignalsByModel)
{
    kx::test::resetSettings();
    struct Row
    {
        int model;
        int command;
        int value;
        const char *expected; // the signal, or a register write as "TR300(20,1)"
    } rows[] = {
        { 6, 4, 9, "ZoomSliderOnChangedL3(9)" }, { 6, 6, 50, "BrightnessSliderOnChangedL3(50)" },
        { 6, 8, 0, "PowerFrequencyOnChange(0)" }, { 6, 10, 1, "PhotoOnChange(1)" },
        { 7, 10, 1, "PhotoClickedG7" }, { 11, 10, 2, "SetPhotoTextValueTR520(2)" },
        { 6, 12, 3, "RotateOnChange(3)" }, { 7, 12, 3, "RotateClickedG7" },
        { 11, 12, 3, "SetRotateTR520(3)" }, { 6, 14, 1, "ExposureOnChange(1)" },
        { 7, 14, 1, "ExposureOnChangeG7(1)" }, { 11, 14, 1, "SetAEValueTR520(1)" },
        { 6, 15, 0, "AFClicked" }, { 7, 15, 0, "AFClickedG7" }, { 11, 15, 0, "AFClickedTR520" },
        { 6, 17, 1, "AFOnChange(1)" }, { 6, 18, 0, "FactoryResetForUVCDevice(1)" },
        { 7, 18, 0, "TR300(20,1)" }, { 6, 21, 0, "FreezeClickedG7" }, { 6, 22, 0, "ModeClickedG7" },
        { 7, 23, 4, "SourceClickedG7" }, { 11, 23, 4, "SetSourceTR520(4)" },
        { 6, 25, 2, "WhiteBalanceOnChange(2)" }, { 7, 25, 2, "WhiteBalanceOnChangeG7(2)" },
        { 11, 25, 2, "AutoWhiteBalanceClickedTR520" },
        { 6, 27, 40, "FocusSliderOnChangeServer(40)" }, { 11, 27, 40, "setFocusValueTR520(40)" },
        { 6, 1, 0, "TR100(12,1)" }, { 7, 1, 0, "TR300(16,1)" }, { 6, 40, 1, nullptr },
        { 6, 3, 0, nullptr }, // a query: the server answered it already
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.model << "/" << row.command);
        MainFormRig rig;
        auto form = rig.make(row.model, QStringLiteral("1-2"));
        form->SwitchResolutionSlot(0);
        QStringList log;
        RemoteControl::record(*form, log);
        form->RTSPCommandPress(row.command, row.value);
        for (const auto &write : rig.capture->registerWrites)
            log << QStringLiteral("TR%1(%2,%3)")
                       .arg(write.family)
                       .arg(write.address)
                       .arg(write.value);
        EXPECT_EQ(log, row.expected ? QStringList { row.expected } : QStringList());
    }
}

// ---- Client against server.

TEST_F(RemoteControl, EachQueryAnswerReachesItsClientSignal)
{
    REQUIRE_PRIVATE_NETWORK();
    setServedSettings();
    auto server = makeServer(6);
    ASSERT_TRUE(server->remoteControlServerRunning());
    serverRig.capture->brightness = { 40, 0, 255, 128, 0 };
    serverRig.capture->focus = { 30, 10, 90, 50, 0 };

    struct Row
    {
        quint32 generation;
        int command;
        const char *expected;
    } rows[] = {
        { 1, 5, "InitialBrightnessSliderValue(0,255,40)" },
        { 1, 7, "SetPowerFrequencyValue(1)" },
        { 1, 9, "SetPhototextValue(2)" },
        { 1, 11, "SetRotateValue(3)" },
        { 1, 13, "SetAutoexposureValue(4)" },
        { 2, 13, "SetAutoexposureValueG7(4)" },
        { 1, 16, "SetAnytimeAFValue(1)" },
        { 1, 24, "SetAutoWhiteBalanceValue(6)" },
        { 2, 24, "SetAutoWhiteBalanceValueG7(6)" },
        { 1, 26, "InitialFocusSliderValue(10,90,30)" },
        { 1, 3, nullptr }, // the zoom query has no client reply
        { 1, 19, nullptr },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.generation << "/" << row.command);
        answers.clear();
        auto client = makeClient(row.generation);
        EXPECT_EQ(client->RTSPClientCommand(row.command, 0), 0);
        EXPECT_EQ(answers, row.expected ? QStringList { row.expected } : QStringList());
    }
}

TEST_F(RemoteControl, ForwardedCommandsReachTheServingCopy)
{
    REQUIRE_PRIVATE_NETWORK();
    auto server = makeServer(6);
    auto client = makeClient();
    EXPECT_EQ(client->RTSPClientCommand(12, 2), 0);
    EXPECT_EQ(client->RTSPClientCommand(27, 44), 0);
    // Auto tune on the client is command 1 to the server, which writes the camera's register.
    client->SwitchResolutionSlot(0);
    client->AutoTuneButtonRelease();
    ASSERT_TRUE(waitUntil([&] { return served.size() >= 2; }));
    EXPECT_EQ(served, (QStringList { "RotateOnChange(2)", "FocusSliderOnChangeServer(44)" }));
    ASSERT_TRUE(waitUntil([&] { return !serverRig.capture->registerWrites.empty(); }));
    EXPECT_EQ(serverRig.capture->registerWrites[0].address, 12);
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(RemoteControl, TheClientsSettingsPanelIsFilledByTheServerAndRotatesItsCamera)
{
    REQUIRE_PRIVATE_NETWORK();
    setServedSettings();
    auto server = makeServer(6);
    ASSERT_TRUE(server->remoteControlServerRunning());
    serverRig.capture->focus = { 30, 10, 90, 50, 0 };
    auto client = makeClient();

    // Each copy's settings panel wired to its controller as the main window wires them; the
    // serving panel writes to its camera.
    FakeCaptureCamera servingCamera;
    SettingForm servingPanel;
    servingPanel.setCamera(&servingCamera);
    QObject::connect(&servingPanel, &SettingForm::SynDeviceModelSignals, server.get(),
        &MainForm::SynDeviceModel);
    QObject::connect(server.get(), &MainForm::RotateOnChange, &servingPanel,
        &SettingForm::RotateComboBoxOnChangeServer);
    SettingForm panel;
    QObject::connect(&panel, &SettingForm::SynDeviceModelSignals, client.get(),
        &MainForm::SynDeviceModel);
    QObject::connect(&panel, &SettingForm::RTSPClientCommandSignals, client.get(),
        &MainForm::RTSPClientCommand);
    QObject::connect(client.get(), &MainForm::SignalForSettingFormShow, &panel,
        &SettingForm::SettingFormShow);
    QObject::connect(client.get(), &MainForm::SetPhototextValue, &panel,
        &SettingForm::SetPhototextValue);
    QObject::connect(client.get(), &MainForm::SetPowerFrequencyValue, &panel,
        &SettingForm::SetPowerFrequencyValue);
    QObject::connect(
        client.get(), &MainForm::SetRotateValue, &panel, &SettingForm::SetRotateValue);
    QObject::connect(client.get(), &MainForm::InitialFocusSliderValue, &panel,
        &SettingForm::InitialFocusSliderValue);

    DWORD model = 0;
    client->SynDeviceModel(model);
    ASSERT_EQ(model, DWORD(CameraModel::ImageSharing));
    client->PropertyButtonPress(true);
    ASSERT_TRUE(panel.isVisible());
    // The serving copy's settings: photo/text 2 (photo), 60 Hz, rotation 3, focus 10..90 at 30.
    EXPECT_EQ(panel.photoCombo()->currentIndex(), 1);
    EXPECT_EQ(panel.powerFrequencyCombo()->currentIndex(), 1);
    EXPECT_EQ(panel.rotateCombo()->currentIndex(), 3);
    EXPECT_EQ(panel.focusSlider()->minimum(), 10);
    EXPECT_EQ(panel.focusSlider()->maximum(), 90);
    EXPECT_EQ(panel.focusSlider()->value(), 30);
    // Filling the panel sent nothing to the serving copy.
    waitUntil([] { return false; }, 100);
    EXPECT_TRUE(served.isEmpty());

    // A rotation chosen on the client reaches the serving camera's rotation register.
    panel.rotateCombo()->setCurrentIndex(1);
    ASSERT_TRUE(waitUntil([&] { return !servingCamera.calls.isEmpty(); }));
    EXPECT_EQ(served, QStringList { "RotateOnChange(1)" });
    EXPECT_EQ(servingCamera.calls, QStringList { "WriteToASIC_TR100(8,3)" });
}

TEST_F(RemoteControl, StrangersWrongTagsAndSilentPeersAreRefusedWhileTheClientIsServed)
{
    REQUIRE_PRIVATE_NETWORK();
    auto server = makeServer(6);
    auto client = makeClient();
    const RemoteControlMessage request = RemoteControlMessage::request(12, 1);

    // A peer that is not paired is closed before anything is read.
    RawPeer stranger("127.0.0.5");
    ASSERT_TRUE(stranger.connected);
    stranger.send(&request, sizeof request);
    EXPECT_EQ(stranger.reply(), 0);

    // Paired, but not this program's tag, or short: closed without a reply.
    RemoteControlMessage foreign = request;
    foreign.tag[19] = '!';
    RawPeer wrongTag("127.0.0.1");
    wrongTag.send(&foreign, sizeof foreign);
    EXPECT_EQ(wrongTag.reply(), 0);
    RawPeer shortRequest("127.0.0.1");
    shortRequest.send(&request, sizeof request - 1);
    EXPECT_EQ(shortRequest.reply(), 0);

    // A paired peer that says nothing holds the server at most its receive wait: a request
    // behind it is answered well within the client's patience.
    RawPeer silent("127.0.0.1");
    ASSERT_TRUE(silent.connected);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QElapsedTimer timer;
    timer.start();
    RawPeer paired("127.0.0.1");
    paired.send(&request, sizeof request);
    EXPECT_EQ(paired.reply(), RemoteControlMessage::kSize);
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(silent.reply(100), 0);
    EXPECT_EQ(client->RTSPClientCommand(11, 0), 0);

    // Only the paired client's command reached the serving side.
    ASSERT_TRUE(waitUntil([&] { return !served.isEmpty(); }));
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(served, QStringList { "RotateOnChange(1)" });
    EXPECT_EQ(answers, QStringList { "SetRotateValue(0)" });
}

TEST_F(RemoteControl, ARequestInPiecesIsAnsweredWhenWholeWithinTheWait)
{
    REQUIRE_PRIVATE_NETWORK();
    auto server = makeServer(6);
    const RemoteControlMessage request = RemoteControlMessage::request(12, 2);
    const auto *bytes = reinterpret_cast<const char *>(&request);
    struct Row
    {
        const char *what;
        int pieceBytes;
        int pieces;
        int gapMs;
        bool answered;
        // When the server has closed a refused peer, counted from its first piece.
        int closedAfterMinMs, closedBeforeMs;
    } rows[] = {
        { "36 + 36 bytes 50 ms apart", 36, 2, 50, true, 0, 1000 },
        { "36 bytes, then nothing", 36, 1, 0, false, 250, 1000 },
        // The wait counts from the connection, not from each piece.
        { "nine pieces of 8 bytes 100 ms apart", 8, 9, 100, false, 250, 700 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        served.clear();
        RawPeer peer("127.0.0.1");
        ASSERT_TRUE(peer.connected);
        const int on = 1;
        ::setsockopt(peer.fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on); // one segment a send
        QElapsedTimer timer;
        timer.start();
        std::thread sender([&] {
            for (int i = 0; i < row.pieces; ++i) {
                if (i > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(row.gapMs));
                peer.send(bytes + i * row.pieceBytes, size_t(row.pieceBytes));
            }
        });
        const int reply = peer.reply();
        const qint64 elapsedMs = timer.elapsed();
        sender.join();
        if (row.answered) {
            EXPECT_EQ(reply, RemoteControlMessage::kSize);
            ASSERT_TRUE(waitUntil([&] { return !served.isEmpty(); }));
            EXPECT_EQ(served, QStringList { "RotateOnChange(2)" });
        } else {
            EXPECT_EQ(reply, 0);
            EXPECT_GE(elapsedMs, row.closedAfterMinMs);
            EXPECT_LT(elapsedMs, row.closedBeforeMs);
            waitUntil([] { return false; }, 50);
            EXPECT_TRUE(served.isEmpty());
        }
    }
}

// 5,000 connections from a stranger write one line while the log's clock stands still, and the
// next line, once the interval has passed, counts those not written; so do a paired client's
// refused requests.
TEST(RemoteControlServerLog, ConnectionsOfNoPairedClientAreSummarised)
{
    REQUIRE_PRIVATE_NETWORK();
    kx::test::resetSettings();
    g_RegIniInfo.PairedClients = QStringLiteral("127.0.0.1");
    std::atomic<qint64> nowMs { 0 };
    constexpr quint16 port = 61001;
    kx::test::LogCapture log;
    RTSPServerCommand server(nullptr, port, [&] { return nowMs.load(); });
    ASSERT_TRUE(server.listen());
    server.start();
    const auto connectFromStranger = [&] {
        RawPeer stranger("127.0.0.5", port);
        ASSERT_TRUE(stranger.connected);
        EXPECT_EQ(stranger.reply(), 0);
    };
    const auto lines = [&] {
        QStringList found;
        for (const QString &line : log.messages()) {
            if (line.contains(QLatin1String("no paired client")))
                found << line;
        }
        return found;
    };
    for (int i = 0; i < 5000; ++i)
        ASSERT_NO_FATAL_FAILURE(connectFromStranger());
    EXPECT_EQ(lines(), QStringList { "RTSPServerCommand: 127.0.0.5 is no paired client; closed" });

    nowMs += RTSPServerCommand::kRefusalLogIntervalMs;
    connectFromStranger();
    connectFromStranger();
    EXPECT_EQ(lines().size(), 2);
    EXPECT_EQ(lines().value(1),
        "RTSPServerCommand: 127.0.0.5 is no paired client; closed (and 4999 more connections of "
        "no paired client since the last line)");
    // A paired client's cut requests (ten bytes, then its end) are summarised the same way.
    for (int i = 0; i < 200; ++i) {
        RawPeer cut("127.0.0.1", port);
        ASSERT_TRUE(cut.connected);
        cut.send("KestriRemo", 10);
        ::shutdown(cut.fd, SHUT_WR);
        ASSERT_EQ(cut.reply(), 0);
    }
    int cutLines = 0;
    for (const QString &line : log.messages())
        cutLines += line.contains(QLatin1String("instead of a message")) ? 1 : 0;
    EXPECT_EQ(cutLines, 1);

    // Those not written yet are counted when the server stops.
    server.stop();
    EXPECT_EQ(lines().value(2), "RTSPServerCommand: 1 more connections of no paired client closed");
    EXPECT_EQ(lines().size(), 3);
    EXPECT_TRUE(log.contains("RTSPServerCommand: 199 more requests of paired clients refused"));
    server.stop(); // again, as the destructor does: nothing more to count
    EXPECT_EQ(lines().size(), 3);
    kx::test::resetSettings();
}

TEST_F(RemoteControl, NobodyIsServedWhileSharingIsOffOrUnpaired)
{
    REQUIRE_PRIVATE_NETWORK();
    auto server = makeServer(6, false);
    EXPECT_FALSE(server->remoteControlServerRunning());
    auto client = makeClient();
    EXPECT_EQ(client->RTSPClientCommand(11, 0), kx::platform::NetSocket::ConnectionFailed);

    server->SetRTSPServerState(true);
    server->StartGrabFrameFromTR1XX();
    server->StartGrabFrameFromTR1XX(); // one server at a time
    EXPECT_EQ(client->RTSPClientCommand(11, 0), 0);

    server->SetRTSPServerState(false);
    EXPECT_FALSE(server->remoteControlServerRunning());
    EXPECT_EQ(client->RTSPClientCommand(11, 0), kx::platform::NetSocket::ConnectionFailed);

    // Sharing on, but nobody paired (the default).
    g_RegIniInfo.PairedClients = QString();
    server->SetRTSPServerState(true);
    server->StartGrabFrameFromTR1XX();
    ASSERT_TRUE(server->remoteControlServerRunning());
    EXPECT_EQ(client->RTSPClientCommand(11, 0), IControllerNetwork::ShortReceive);
    EXPECT_EQ(answers, QStringList { "SetRotateValue(0)" });
}

TEST_F(RemoteControl, ClosingTheProgramEndsTheServer)
{
    REQUIRE_PRIVATE_NETWORK();
    kx::test::LogCapture log;
    auto server = makeServer(3);
    ASSERT_TRUE(server->remoteControlServerRunning());
    RawPeer silent("127.0.0.1"); // the server waits in its receive
    ASSERT_TRUE(silent.connected);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QElapsedTimer timer;
    timer.start();
    server->CloseProgram();
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(server->remoteControlServerRunning());
    EXPECT_EQ(serverRig.exitCodes, QList<int> { 0 });
    server.reset();
    for (const QString &line : log.messages())
        EXPECT_FALSE(line.contains(QStringLiteral("QThread"))) << line.toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    return kx::test::runInPrivateNetwork(argc, argv);
}

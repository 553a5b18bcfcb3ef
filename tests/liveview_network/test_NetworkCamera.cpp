// The live view's network camera without the main window: its stream account, the login it
// asks of the controller and the commands it sends over the settings panel's channel to a
// loopback HTTP server standing in for the camera.
#include "fixtures/HttpTestServer.h"
#include "liveview/NetworkCamera.h"
#include "settings/NV900EthernetSettingForm.h"

#include <QtTest>
#include <cstring>
#include <memory>

using namespace kx::test;

namespace {

HttpTestResponse answer(const HttpTestRequest &request)
{
    HttpTestResponse response;
    response.headers = { { "Content-Type", "application/json" } };
    // Just a read of the brightness, which has the id but no value, is answered with a range.
    // Writes and other commands get the bare success code, so a range found by the caller must
    // come from a read.
    if (request.target.find("id=Brightness") != std::string::npos
        && request.target.find("value=") == std::string::npos)
        response.body = R"({"result_code":0,"Brightness":{"current":40,"min":5,"max":90}})";
    else
        response.body = R"({"result_code":0})";
    return response;
}

} // namespace

class NetworkCameraTest : public QObject
{
    Q_OBJECT

private slots:
    // A new server and camera for each test, so the request list and the query count start from
    // zero. The callback plays the controller: it counts the call and fills in the server's
    // current port and the password held at that moment.
    void init()
    {
        m_server = std::make_unique<HttpTestServer>();
        m_server->setHandler(answer);
        QVERIFY(m_server->start());
        m_queries = 0;
        m_camera = std::make_unique<NetworkCamera>([this](NV900DeviceInfo_t *login) {
            ++m_queries;
            login->address = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
            login->userName = QStringLiteral("admin");
            login->password = m_password;
        });
    }

    void cleanup()
    {
        // The camera goes first because its callback asks m_server for the port.
        m_camera.reset();
        m_server.reset();
    }

    void accountOfTheWirelessFormsAndATypedLogin()
    {
        RV300DeviceInfo account;
        // A saved account that fills its field has no terminating zero: it ends at the field.
        std::memset(account.savedAccount, 'a', sizeof account.savedAccount);
        std::strcpy(account.savedPassword, "pw");
        std::strcpy(account.mac, "00-11");
        m_camera->syncAccount("10.0.0.7", account);
        QCOMPARE(m_camera->address(), QByteArray("10.0.0.7"));
        // The field holds 64 characters, so exactly 64 must come back: one more would mean reading
        // on into the next field.
        QCOMPARE(m_camera->user(), QByteArray(64, 'a'));
        QCOMPARE(m_camera->password(), QByteArray("pw"));

        // The address is left empty here. An empty one must not replace what syncAccount stored.
        NV900DeviceInfo_t typed;
        typed.userName = QStringLiteral("teacher");
        typed.password = QStringLiteral("new");
        m_camera->takeLogin(typed);
        QCOMPARE(m_camera->user(), QByteArray("teacher"));
        QCOMPARE(m_camera->password(), QByteArray("new"));
        QCOMPARE(m_camera->address(), QByteArray("10.0.0.7")); // the address stays
        QCOMPARE(m_queries, 0);
    }

    void withoutAPanelNothingIsSent()
    {
        // The odd starting values show whether a call wrote to its output. Without a panel each
        // call returns 0 and leaves them as they were, so 0 alone does not tell that a value was
        // read.
        int lamp = -7;
        DC_ControlRange range = { -1, -1, -1, -1, -1 };
        QCOMPARE(m_camera->getLamp(&lamp), 0);
        QCOMPARE(m_camera->setLamp(2), 0);
        QCOMPARE(m_camera->autoTune(), 0);
        QCOMPARE(m_camera->getBrightness(&range), 0);
        QCOMPARE(m_camera->setBrightness(10), 0);
        QCOMPARE(lamp, -7);
        QCOMPARE(range.value, -1);
        QCOMPARE(m_queries, 0);
        QVERIFY(m_server->requests().empty());

        // A panel that went away is no panel.
        auto panel = std::make_unique<NV900EthernetSettingForm>();
        m_camera->setPanel(panel.get());
        // Nobody tells the camera that the panel is being destroyed. It has to notice by itself,
        // or the next command would use a dangling pointer.
        panel.reset();
        QCOMPARE(m_camera->setLamp(2), 0);
        QCOMPARE(m_queries, 0);
        QVERIFY(m_server->requests().empty());
    }

    // The panel is never shown, and while it is hidden each command asks for the login first.
    // Changing m_password between the two commands shows that the second does not reuse the first
    // login.
    void hiddenPanelTakesTheControllersLoginForEachCommand()
    {
        NV900EthernetSettingForm panel;
        panel.setRequestTimeoutMs(3000);
        m_camera->setPanel(&panel);

        m_password = QStringLiteral("first");
        QCOMPARE(m_camera->setLamp(3), 0);
        QCOMPARE(m_queries, 1);
        QCOMPARE(m_camera->login().password, QStringLiteral("first"));
        m_password = QStringLiteral("second");
        QCOMPARE(m_camera->autoTune(), 0);
        QCOMPARE(m_queries, 2);
        const auto requests = m_server->requests();
        QCOMPARE(requests.size(), size_t(2));
        // HTTP basic authentication sends user and password joined by a colon in Base64, so the
        // header proves which password was really used.
        QCOMPARE(QByteArray::fromStdString(requests[1].headers.at("authorization")),
            "Basic " + QByteArray("admin:second").toBase64());
    }

    void brightnessFillsTheRangeOnlyWhenRead()
    {
        NV900EthernetSettingForm panel;
        panel.setRequestTimeoutMs(3000);
        m_camera->setPanel(&panel);

        DC_ControlRange range = { -1, -1, -1, -1, -1 };
        QCOMPARE(m_camera->getBrightness(&range), 0);
        // The three numbers come from the canned answer: current 40, min 5, max 90.
        QCOMPARE(range.value, 40);
        QCOMPARE(range.min, 5);
        QCOMPARE(range.max, 90);
        QCOMPARE(range.defaultValue, -1); // the camera answers no default or step
        QCOMPARE(range.step, -1);

        // A camera that cannot be reached leaves the caller's values.
        m_server->stop();
        DC_ControlRange untouched = { 1, 2, 3, 4, 5 };
        // With the server stopped the command must return something other than 0, which tells a
        // failed read from the quiet 0 given without a panel.
        QVERIFY(m_camera->getBrightness(&untouched) != 0);
        QCOMPARE(untouched.value, 1);
        QCOMPARE(untouched.min, 2);
        QCOMPARE(untouched.max, 3);
    }

private:
    std::unique_ptr<HttpTestServer> m_server;
    std::unique_ptr<NetworkCamera> m_camera;
    // Read by the callback at the time of each query. Unlike m_queries it is not reset by init(),
    // so a test that depends on the password sets its own.
    QString m_password = QStringLiteral("pw");
    int m_queries = 0;
};

QTEST_MAIN(NetworkCameraTest)
#include "test_NetworkCamera.moc"

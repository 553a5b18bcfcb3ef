// Lamp, auto-tune and brightness commands of the main window reaching a network camera: a
// loopback HTTP server stands in for the camera's CGI programs.
#include "NetworkWindow.h"
#include "annotation/PaintForm.h"
#include "fixtures/HttpTestServer.h"
#include "settings/BrightnessForm.h"
#include "settings/NV900EthernetSettingForm.h"
#include "settings/PTZControlForm.h"

#include <QUrlQuery>
#include <QtTest>

using namespace kx::test;

namespace {

std::string basic(const char *account)
{
    return "Basic " + QByteArray(account).toBase64().toStdString();
}

QUrlQuery queryOf(const HttpTestRequest &request)
{
    const std::string &target = request.target;
    // Without a question mark the query is empty and lookups return empty text. With one,
    // "/cgi-bin/ExtendedCtrl.cgi?id=Lamp" gives "id=Lamp".
    const size_t mark = target.find('?');
    return QUrlQuery(
        QString::fromStdString(mark == std::string::npos ? "" : target.substr(mark + 1)));
}

std::string pathOf(const HttpTestRequest &request)
{
    // When there is no question mark, find returns npos and substr then takes the whole target, so
    // no special case is needed.
    return request.target.substr(0, request.target.find('?'));
}

// The camera: each command answered as the camera's CGI programs do.
HttpTestResponse answer(const HttpTestRequest &request)
{
    // The id alone picks the answer, so here a write of the lamp or the brightness gets the same
    // body as a read. The tests tell them apart by the recorded request.
    const QString id = queryOf(request).queryItemValue(QStringLiteral("id"));
    HttpTestResponse response;
    response.headers = { { "Content-Type", "application/json" } };
    if (id == QLatin1String("Lamp"))
        response.body = R"({"result_code":0,"Lamp":{"value":1}})";
    else if (id == QLatin1String("Brightness"))
        response.body = R"({"result_code":0,"Brightness":{"current":40,"min":5,"max":90}})";
    else
        response.body = R"({"result_code":0})";
    return response;
}

} // namespace

// A command goes from a slot of the main window through the network settings panel and its channel
// to the HTTP server, which records it. The deciding state is whether the panel is visible:
// hidden, it is given the login before each command; visible, it sends over the channel it already
// has.
class NetworkCameraCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void hiddenPanelGetsTheLoginFirst();
    void visiblePanelSendsAtOnce();
    void visiblePanelWithoutChannelSendsNothing();
    void commandsPickTheirRows_data();
    void commandsPickTheirRows();
    void brightnessPopupReadsTheCamerasRange();
    void panTiltPanelGetsTheLogin();

private:
    NV900EthernetSettingForm *panelOf(NetworkWindow &window);
    void useCamera(NetworkWindow &window, const QString &user, const QString &password);

    SettingsSandbox m_settings;
    std::unique_ptr<HttpTestServer> m_camera;
};

void NetworkCameraCommandsTest::init()
{
    // Qt Test runs init() before each data row too, so the request list is empty at the start of
    // each row and can be compared by its exact size.
    m_camera = std::make_unique<HttpTestServer>();
    m_camera->setHandler(answer);
    QVERIFY(m_camera->start());
}

void NetworkCameraCommandsTest::cleanup()
{
    m_camera.reset();
}

// The network settings panel the window's builder made.
NV900EthernetSettingForm *NetworkCameraCommandsTest::panelOf(NetworkWindow &window)
{
    // Shown, so that the panels over it can be shown too.
    window.form->show();
    window.form->paintForm()->show();
    NV900EthernetSettingForm *panel = window.form->nv900EthernetSettingForm();
    // The window may have no such panel. The null pointer is passed on for the caller's own check
    // instead of being used here.
    if (panel)
        panel->setRequestTimeoutMs(3000);
    return panel;
}

void NetworkCameraCommandsTest::useCamera(
    NetworkWindow &window, const QString &user, const QString &password)
{
    // The window hands out this login when it is queried. Setting it again later changes what the
    // next query returns, not what a channel made earlier already holds.
    window.login.address = QStringLiteral("127.0.0.1:%1").arg(m_camera->port());
    window.login.userName = user;
    window.login.password = password;
}

void NetworkCameraCommandsTest::hiddenPanelGetsTheLoginFirst()
{
    NetworkWindow window(17);
    NV900EthernetSettingForm *panel = panelOf(window);
    QVERIFY(panel);
    panel->hide();
    // The password contains a colon on purpose. Basic authentication splits at the first colon, so
    // the rest must arrive as part of the password.
    useCamera(window, "admin", "s3cret:pass");

    // The camera's answer is 1, so a lamp still at -7 would mean that the answer never reached the
    // caller.
    int lamp = -7;
    window.form->slot_ForNV900EthernetGetLamp(&lamp);
    QCOMPARE(lamp, 1);
    QCOMPARE(window.loginQueries, 1);
    // The channel is there after the first command although nobody opened the panel.
    QVERIFY(panel->hasChannel());

    const auto requests = m_camera->requests();
    QCOMPARE(requests.size(), size_t(1));
    QCOMPARE(pathOf(requests[0]), std::string("/cgi-bin/ExtendedCtrl.cgi"));
    QCOMPARE(queryOf(requests[0]).queryItemValue("id"), QStringLiteral("Lamp"));
    QCOMPARE(requests[0].headers.at("authorization"), basic("admin:s3cret:pass"));

    // A later command while the panel stays hidden fetches the login again: a changed password
    // is used at once.
    useCamera(window, "admin", "changed");
    window.form->slot_ForNV900EthernetGetLamp(&lamp);
    QCOMPARE(window.loginQueries, 2);
    QCOMPARE(m_camera->requests().back().headers.at("authorization"), basic("admin:changed"));
}

void NetworkCameraCommandsTest::visiblePanelSendsAtOnce()
{
    NetworkWindow window(17);
    NV900EthernetSettingForm *panel = panelOf(window);
    QVERIFY(panel);
    useCamera(window, "admin", "first");
    int lamp = 0;
    window.form->slot_ForNV900EthernetGetLamp(&lamp); // the channel with the first login
    // Shown only after a first command, because that command has built the channel which the
    // visible panel goes on using.
    panel->show();
    QCOMPARE(window.loginQueries, 1);

    useCamera(window, "admin", "second");
    window.form->slot_ForNV900EthernetSetLamp(3);
    QCOMPARE(window.loginQueries, 1);
    const auto requests = m_camera->requests();
    QCOMPARE(requests.size(), size_t(2));
    QCOMPARE(queryOf(requests[1]).queryItemValue("id"), QStringLiteral("Lamp"));
    // The row of the lamp list is two more than the value sent: row 3 becomes 1, and in the table
    // further down rows 2 and 4 become 0 and 2.
    QCOMPARE(queryOf(requests[1]).queryItemValue("value"), QStringLiteral("1")); // row 3
    // The login was changed after the channel was built, yet the request still carries the first
    // one. With the query count unchanged, this shows that a visible panel is not given a new
    // login.
    QCOMPARE(requests[1].headers.at("authorization"), basic("admin:first"));
}

void NetworkCameraCommandsTest::visiblePanelWithoutChannelSendsNothing()
{
    NetworkWindow window(17);
    NV900EthernetSettingForm *panel = panelOf(window);
    QVERIFY(panel);
    // Takes the channel away. As the panel is then shown, the window does not fetch a login, and
    // so no new channel is made either.
    panel->setEthernetCommend(nullptr);
    panel->show();
    useCamera(window, "admin", "pw");

    int lamp = -7;
    window.form->slot_ForNV900EthernetGetLamp(&lamp);
    QCOMPARE(lamp, -7);
    // Asked directly, the panel names the reason with its own code. The window's slot returns
    // nothing, so there the unchanged -7 is the sign that no command ran.
    QCOMPARE(panel->getLamp(&lamp), NV900EthernetSettingForm::kNoChannel);
    QCOMPARE(window.loginQueries, 0);
    QVERIFY(m_camera->requests().empty());
}

void NetworkCameraCommandsTest::commandsPickTheirRows_data()
{
    // A command is the slot's short name, with its argument after a blank where it has one. Path,
    // id and value are what the camera must receive for it.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("value"); // empty: a query without value

    QTest::newRow("auto tune") << "AutoTune"
                               << "/cgi-bin/ExtendedCtrl.cgi"
                               << "AutoTune"
                               << "1";
    QTest::newRow("lamp off") << "SetLamp 2"
                              << "/cgi-bin/ExtendedCtrl.cgi"
                              << "Lamp"
                              << "0";
    QTest::newRow("lamp on") << "SetLamp 4"
                             << "/cgi-bin/ExtendedCtrl.cgi"
                             << "Lamp"
                             << "2";
    QTest::newRow("brightness read") << "GetBrightnessValue"
                                     << "/cgi-bin/StandardCtrl.cgi"
                                     << "Brightness"
                                     << "";
    QTest::newRow("brightness write") << "SetBrightnessValue 55"
                                      << "/cgi-bin/StandardCtrl.cgi"
                                      << "Brightness"
                                      << "55";
}

void NetworkCameraCommandsTest::commandsPickTheirRows()
{
    QFETCH(QString, command);
    QFETCH(QString, path);
    QFETCH(QString, id);
    QFETCH(QString, value);

    // Model 19, where the other tests here use 17, so the commands are shown to work for both.
    NetworkWindow window(19);
    NV900EthernetSettingForm *panel = panelOf(window);
    QVERIFY(panel);
    panel->hide();
    useCamera(window, "user", "pw");
    PreviewForm &form = *window.form;
    // The second word exists for the two Set commands alone, so words[1] may be read only in their
    // branches.
    const QStringList words = command.split(' ');
    DC_ControlRange range = { -1, -1, -1, -1, -1 };
    if (words[0] == "AutoTune")
        form.slot_ForNV900EthernetAutoTune();
    else if (words[0] == "SetLamp")
        form.slot_ForNV900EthernetSetLamp(words[1].toInt());
    else if (words[0] == "GetBrightnessValue")
        form.slot_ForNV900EthernetGetBrightnessValue(&range);
    else
        form.slot_ForNV900EthernetSetBrightnessValue(words[1].toInt());

    const auto requests = m_camera->requests();
    // Exactly one request: fetching the login or making the channel must not send anything of its
    // own to the camera.
    QCOMPARE(requests.size(), size_t(1));
    QCOMPARE(QString::fromStdString(pathOf(requests[0])), path);
    const QUrlQuery query = queryOf(requests[0]);
    QCOMPARE(query.queryItemValue("id"), id);
    // An item that is missing and one that is empty both read as empty text. Checking for its
    // presence first makes sure that a read carries no value at all, since the camera could take
    // it for a write.
    QCOMPARE(query.hasQueryItem("value"), !value.isEmpty());
    QCOMPARE(query.queryItemValue("value"), value);
    if (words[0] == "GetBrightnessValue") {
        QCOMPARE(range.value, 40);
        QCOMPARE(range.min, 5);
        QCOMPARE(range.max, 90);
        // The camera answers no default or step: those stay the caller's.
        QCOMPARE(range.defaultValue, -1);
        QCOMPARE(range.step, -1);
    }
}

void NetworkCameraCommandsTest::brightnessPopupReadsTheCamerasRange()
{
    NetworkWindow window(17);
    NV900EthernetSettingForm *panel = panelOf(window);
    QVERIFY(panel);
    panel->hide();
    useCamera(window, "admin", "pw");

    window.form->BrightnessButtonPressSlot(true);
    const auto popups = window.panels<BrightnessForm>();
    QCOMPARE(popups.size(), 1);
    BrightnessForm *popup = popups[0];
    // The pop-up is already open when the slot returns. The range is read from the camera during
    // the press, so there is no later signal to wait for.
    QVERIFY(popup->isVisible());
    // The numbers 5, 90 and 40 are those of the canned answer, so the pop-up's own defaults cannot
    // pass for them.
    QCOMPARE(popup->minimum(), 5);
    QCOMPARE(popup->maximum(), 90);
    QCOMPARE(popup->value(), 40);
    QCOMPARE(window.loginQueries, 1);
    QCOMPARE(
        queryOf(m_camera->requests().at(0)).queryItemValue("id"), QStringLiteral("Brightness"));
}

void NetworkCameraCommandsTest::panTiltPanelGetsTheLogin()
{
    NetworkWindow window(17);
    // The login is set before the panel is shown, because showing it is what makes the window ask
    // for one.
    useCamera(window, "operator", "pw");
    window.form->show();
    window.form->paintForm()->show();
    window.form->slot_ShowPTZControlForm(true);
    const auto panels = window.panels<PTZControlForm>();
    QCOMPARE(panels.size(), 1);
    QVERIFY(panels[0]->isVisible());
    QVERIFY(panels[0]->hasChannel());
    // The panel must hold the user and the address from the window's login. Together with the
    // single query below, this shows that one query supplies the whole login.
    QCOMPARE(panels[0]->login()->userName, QStringLiteral("operator"));
    QCOMPARE(panels[0]->login()->address, window.login.address);
    QCOMPARE(window.loginQueries, 1);
}

QTEST_MAIN(NetworkCameraCommandsTest)
#include "test_NetworkCameraCommands.moc"

/*
 * Drives a network camera's settings form against an HTTP server on loopback and checks both ends:
 * the requests that arrive, and what the form returns, shows or signals. Before each test row init
 * starts a server that replies with the text in m_body, which answerWith can change between two
 * commands. Where the reply depends on the request, answerByCommand or a handler of the test's own
 * takes over. A form needs a login before it sends anything, either through connectForm or through
 * a showing with a record. Tests then read the server's record back with lastRequest and askedIds.
 */
#include "fixtures/HttpTestServer.h"
#include "netcam/EthernetCommandRow.h"
#include "netcam/NV900_EthernetCommend.h"
#include "settings/NV900EthernetSettingForm.h"
#include "settings/baseCameraSettingForm.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>
#include <functional>
#include <map>
#include <mutex>
#include <string>

using kx::test::HttpTestRequest;
using kx::test::HttpTestResponse;
using kx::test::HttpTestServer;

// The network camera's settings panel against a camera stand-in on loopback: every command is one
// authorised GET whose reply is a JSON object with "result_code" and the command's object.
class NV900EthernetSettingFormTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<HttpTestServer> m_server;
    // Guards m_body, which the test writes and the server's handler reads, so the two may run on
    // different threads.
    std::mutex m_mutex;
    std::string m_body;

    // The text stays the reply to all later requests until the next call. It has no effect once a
    // test has installed another handler.
    void answerWith(const std::string &body)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_body = body;
    }

    // Needs a started server, as the address carries its port.
    NV900DeviceInfo_t login() const
    {
        NV900DeviceInfo_t record;
        record.index = 1;
        record.userName = QStringLiteral("admin");
        // The password contains a colon. In Basic authorisation the first colon ends the user
        // name, so the rest must arrive unchanged as the password.
        record.password = QStringLiteral("s3cret:pw");
        record.address = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
        return record;
    }

    // The record lives only until this function returns, while the tests send their commands
    // afterwards. The form therefore must not depend on the pointer after the call.
    void connectForm(NV900EthernetSettingForm &form)
    {
        NV900DeviceInfo_t record = login();
        form.setEthernetCommend(&record);
    }

    HttpTestRequest lastRequest() const
    {
        const auto requests = m_server->requests();
        // An empty request stands for "none arrived", since back() on an empty list is undefined.
        // A comparison with an expected target then fails in the normal way.
        return requests.empty() ? HttpTestRequest() : requests.back();
    }

    // Answers every command by its id; the show's queries and their order are recorded.
    void answerByCommand(const std::map<std::string, std::string> &objects, int resultCode = 0)
    {
        // The map is captured by value because callers pass a temporary, while the handler stays
        // in use for the rest of the test.
        m_server->setHandler([objects, resultCode](const HttpTestRequest &request) {
            HttpTestResponse response;
            const QUrl url(QString::fromStdString(request.target));
            // The discovery page has no id parameter, so it is recognised by its path. It reports
            // success whatever resultCode is.
            if (url.path() == QLatin1String("/cgi-bin/Discover.cgi")) {
                response.body = R"({"result_code":0,"discover":{"vidresw":"1920",)"
                                R"("vidresh":"1080","vidfrrt":"30"}})";
                return response;
            }
            const std::string id = QUrlQuery(url).queryItemValue("id").toStdString();
            const auto it = objects.find(id);
            // For the id Rotate and the object {"value":0} this gives
            // {"result_code":0,"Rotate":{"value":0}}. An id that is not in the map gets the result
            // code alone, so the form sees a successful reply without the value it asked for.
            response.body = "{\"result_code\":" + std::to_string(resultCode)
                + (it == objects.end() ? std::string() : ",\"" + id + "\":" + it->second) + "}";
            return response;
        });
    }

    // Shortens each request to a text that tells reads from writes: "Rotate" is a query,
    // "Rotate=5" sets a value, and a request without an id appears as its path. The tests rely on
    // the equals sign to find commands that change the camera.
    QStringList askedIds() const
    {
        QStringList ids;
        for (const HttpTestRequest &request : m_server->requests()) {
            const QUrl url(QString::fromStdString(request.target));
            const QUrlQuery query(url);
            ids << (query.hasQueryItem("id") ? query.queryItemValue("id") : url.path())
                    + (query.hasQueryItem("value") ? "=" + query.queryItemValue("value") : "");
        }
        return ids;
    }

private slots:
    void init()
    {
        m_server = std::make_unique<HttpTestServer>();
        answerWith(R"({"result_code":0})");
        // The handler is set before the server starts, so even the first request meets it. It
        // reads m_body at each request, which is why a later answerWith takes effect without a new
        // handler.
        m_server->setHandler([this](const HttpTestRequest &) {
            std::lock_guard<std::mutex> lock(m_mutex);
            HttpTestResponse response;
            response.body = m_body;
            response.headers.push_back({ "Content-Type", "application/json" });
            return response;
        });
        QVERIFY(m_server->start());
    }

    // Also runs after a failed row. The server is stopped before it is destroyed, and both happen
    // while the members used by its handler still exist.
    void cleanup()
    {
        m_server->stop();
        m_server.reset();
    }

    // Checks three things for a form without a login: each command returns -3, output arguments
    // keep their values, and nothing reaches the server. The odd starting values make an unwanted
    // write visible.
    void everyCommandWithoutChannelIsMinusThree()
    {
        NV900EthernetSettingForm form;
        QVERIFY(!form.hasChannel());
        int lamp = 77;
        int range[3] = { 5, 6, 7 };
        QCOMPARE(form.setAutoTuneTrigger(), -3);
        QCOMPARE(form.getLamp(&lamp), -3);
        QCOMPARE(form.setLamp(3), -3);
        QCOMPARE(form.getRangeValue(range, 78), -3);
        QCOMPARE(form.setRangeValue(10, 79), -3);
        QCOMPARE(lamp, 77);
        QCOMPARE(range[0], 5);
        QVERIFY(m_server->requests().empty());
    }

    void channelIsMadeFromTheLoginAndDeletedWithNull()
    {
        NV900EthernetSettingForm form;
        connectForm(form);
        QVERIFY(form.hasChannel());
        answerWith(R"({"result_code":0,"Lamp":{"value":2}})");
        int lamp = -1;
        QCOMPARE(form.getLamp(&lamp), 0);
        QCOMPARE(lamp, 2);

        const HttpTestRequest request = lastRequest();
        // A query has no value parameter; the commands that set something add one to the same
        // address.
        QCOMPARE(QByteArray::fromStdString(request.target),
            QByteArray("/cgi-bin/ExtendedCtrl.cgi?id=Lamp&param1=none"));
        // The header is looked up in lower case. Its expected content is the word Basic followed
        // by name, colon and password in Base64.
        QCOMPARE(QByteArray::fromStdString(request.headers.at("authorization")),
            "Basic " + QByteArray("admin:s3cret:pw").toBase64());

        // A null login removes the channel. The next query returns -3 as on a new form, and the
        // count of 1 below shows that it was refused without a request.
        form.setEthernetCommend(nullptr);
        QVERIFY(!form.hasChannel());
        QCOMPARE(form.getLamp(&lamp), -3);
        QCOMPARE(int(m_server->requests().size()), 1);
    }

    // The number given to setLamp is a row of the command table and not the lamp's value: rows 2,
    // 3 and 4 send the values 0, 1 and 2.
    void commandsSendTheirRows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("auto tune is row 7")
            << "autotune"
            << QByteArray("/cgi-bin/ExtendedCtrl.cgi?id=AutoTune&param1=none&value=1");
        QTest::newRow("lamp row 2")
            << "lamp2" << QByteArray("/cgi-bin/ExtendedCtrl.cgi?id=Lamp&param1=none&value=0");
        QTest::newRow("lamp row 3")
            << "lamp3" << QByteArray("/cgi-bin/ExtendedCtrl.cgi?id=Lamp&param1=none&value=1");
        QTest::newRow("lamp row 4")
            << "lamp4" << QByteArray("/cgi-bin/ExtendedCtrl.cgi?id=Lamp&param1=none&value=2");
        QTest::newRow("brightness write carries the value")
            << "brightness55"
            << QByteArray("/cgi-bin/StandardCtrl.cgi?id=Brightness&param1=none&value=55");
        QTest::newRow("negative value as decimal text")
            << "brightness-4"
            << QByteArray("/cgi-bin/StandardCtrl.cgi?id=Brightness&param1=none&value=-4");
    }

    void commandsSendTheirRows()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, target);
        NV900EthernetSettingForm form;
        connectForm(form);
        int result = 99;
        // The argument is cut from the command's name: mid(4) skips "lamp" and mid(10) skips
        // "brightness", so "brightness-4" gives -4. For setRangeValue the value comes first and
        // the table row second.
        if (command == QLatin1String("autotune"))
            result = form.setAutoTuneTrigger();
        else if (command.startsWith(QLatin1String("lamp")))
            result = form.setLamp(command.mid(4).toInt());
        else
            result = form.setRangeValue(command.mid(10).toInt(), 79);
        QCOMPARE(result, 0);
        QCOMPARE(QByteArray::fromStdString(lastRequest().target), target);
    }

    // Row 7 is a usable command, auto tune, so it is not enough for setLamp to check that a row
    // exists. The form is connected here, which shows that the refusal comes from the row and not
    // from a missing channel.
    void setLampRefusesRowsThatAreNoLampRows()
    {
        NV900EthernetSettingForm form;
        connectForm(form);
        QCOMPARE(form.setLamp(7), NV900EthernetSettingForm::kNotALampRow);
        QCOMPARE(form.setLamp(0), NV900EthernetSettingForm::kNotALampRow);
        QCOMPARE(form.setLamp(500), NV900EthernetSettingForm::kNotALampRow);
        QVERIFY(m_server->requests().empty());
    }

    // The array is filled in the order current, minimum, maximum, so it needs room for three
    // numbers. Row 78 queries the brightness, and row 79 in the other tests sets it.
    void getRangeValueWritesCurrentMinMax()
    {
        NV900EthernetSettingForm form;
        connectForm(form);
        answerWith(R"({"result_code":0,"Brightness":{"current":40,"min":-10,"max":100}})");
        int range[3] = { 0, 0, 0 };
        QCOMPARE(form.getRangeValue(range, 78), 0);
        QCOMPARE(range[0], 40);
        QCOMPARE(range[1], -10);
        QCOMPARE(range[2], 100);
        QCOMPARE(QByteArray::fromStdString(lastRequest().target),
            QByteArray("/cgi-bin/StandardCtrl.cgi?id=Brightness&param1=none"));
    }

    void failedRepliesLeaveOutputsUntouched_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("expected");
        // The refused reply still carries a lamp value of 1. It must be ignored because the result
        // code is 3.
        QTest::newRow("camera refuses") << QByteArray(R"({"result_code":3,"Lamp":{"value":1}})")
                                        << int(NV900_EthernetCommend::ResultCodeNotZero);
        QTest::newRow("no json") << QByteArray("<html>busy</html>")
                                 << int(NV900_EthernetCommend::NotJson);
    }

    void failedRepliesLeaveOutputsUntouched()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, expected);
        NV900EthernetSettingForm form;
        connectForm(form);
        answerWith(body.toStdString());
        int lamp = -1;
        QCOMPARE(form.getLamp(&lamp), expected);
        QCOMPARE(lamp, -1);
        int range[3] = { 1, 2, 3 };
        // Neither body has a Brightness object, yet the result is the same as for the lamp. The
        // state of the reply as a whole is judged before its content.
        QCOMPARE(form.getRangeValue(range, 78), expected);
        QCOMPARE(range[0], 1);
        QCOMPARE(range[2], 3);
    }

    // The server accepts the request and stays silent. The call must come back by itself after the
    // 150 ms set here, with an error code of its own and the output unchanged.
    void silentCameraTimesOut()
    {
        m_server->setHandler([](const HttpTestRequest &) {
            HttpTestResponse response;
            response.neverAnswer = true;
            return response;
        });
        NV900EthernetSettingForm form;
        form.setRequestTimeoutMs(150);
        connectForm(form);
        int lamp = -1;
        QCOMPARE(form.getLamp(&lamp), int(NV900_EthernetCommend::TimedOut));
        QCOMPARE(lamp, -1);
    }

    void showReadsTheCameraInOrderAndFillsThePanel()
    {
        // Rotate is answered with both current 1 and value 3, which tells the two fields apart
        // when the list is checked below.
        answerByCommand({ { "AutoExposure", R"({"value":1})" },
            { "Rotate", R"({"current":1,"value":3})" }, { "PhotoText", R"({"value":2})" },
            { "Focus", R"({"current":5,"min":0,"max":9})" }, { "PanMode", R"({"value":1})" },
            { "FwVersion", R"({"value":"1.2.3"})" }, { "ImageMode", R"({"value":3})" } });
        NV900EthernetSettingForm form;
        NV900DeviceInfo_t record = login();
        form.setEthernetCommend(&record);
        form.nv900SettingFormShow(&record, 17);
        QVERIFY(form.isVisible());
        // A full showing makes eight requests in this fixed order, beginning with the discovery
        // page. Filling the lists changes their positions, and without a guard each change would
        // be sent to the camera as a new choice, which would appear here as an entry with an
        // equals sign.
        QCOMPARE(askedIds(),
            (QStringList { "/cgi-bin/Discover.cgi", "AutoExposure", "Rotate", "PhotoText", "Focus",
                "PanMode", "FwVersion", "ImageMode" })); // nothing is sent back
        baseCameraSettingForm *panel = form.panel();
        // The text is put together from the discovery reply: width 1920, height 1080 and rate 30.
        // The list is disabled, so it reports the size and offers no choice.
        QCOMPARE(
            panel->outputSizeComboBox()->currentText(), QStringLiteral("H264, 1920x1080, 30fps"));
        QVERIFY(!panel->outputSizeComboBox()->isEnabled());
        QCOMPARE(panel->findChild<QComboBox *>("autoexposure_comboBox")->currentText(),
            QStringLiteral("On"));
        // The entry follows current 1 and not value 3. Where a reply has value alone, as in the
        // dead camera test, that number gives the position.
        QCOMPARE(panel->rotateComboBox()->currentText(), QStringLiteral("180") + QChar(0x00B0));
        QCOMPARE(panel->rotateComboBox()->itemText(5),
            QStringLiteral("0%1 (HDMI 270%1)").arg(QChar(0x00B0)));
        QVERIFY(!panel->rotateComboBox()->isEnabled()); // the camera pans
        QCOMPARE(panel->photoTextComboBox()->currentText(), QStringLiteral("Gray"));
        QCOMPARE(panel->imageModeComboBox()->currentText(), QStringLiteral("Microscope"));
        QCOMPARE(panel->findChild<QLabel *>("fwverson_label")->text(),
            QStringLiteral("FW Version: 1.2.3"));

        // Model 19 has three image modes at every showing; model 17 four again. The camera is
        // in microscope mode, which model 19 does not offer: no mode is chosen, and the camera
        // is not switched to another.
        for (const int model : { 19, 19, 17 }) {
            // Marks where this showing starts in the server's record, so the check below looks at
            // its requests and not at earlier ones.
            const int before = int(m_server->requests().size());
            form.nv900SettingFormShow(&record, model);
            QCOMPARE(panel->imageModeComboBox()->count(), model == 19 ? 3 : 4);
            QCOMPARE(panel->imageModeComboBox()->currentText(),
                model == 19 ? QString() : QStringLiteral("Microscope"));
            // Without its microscope entry the list is left with no selection. Falling back to the
            // first entry could switch the camera merely because the form was opened.
            for (const QString &asked : askedIds().mid(before))
                QVERIFY2(!asked.contains(QLatin1Char('=')), qPrintable(asked));
        }
    }

    // Positions count from 0, so the sixth rotation is 5, and the value sent equals the position.
    // Each row picks a position other than the one its reply in the test below reports.
    void choicesSendBasePlusPosition_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("sent");
        QTest::newRow("sixth rotation is command 52") << "rotate_comboBox" << 5 << "Rotate=5";
        QTest::newRow("text") << "phototext_comboBox" << 1 << "PhotoText=1";
        QTest::newRow("slide") << "imagemodel_comboBox" << 2 << "ImageMode=2";
        QTest::newRow("exposure off") << "autoexposure_comboBox" << 0 << "AutoExposure=0";
    }

    void choicesSendBasePlusPosition()
    {
        QFETCH(QString, list);
        QFETCH(int, position);
        QFETCH(QString, sent);
        // Exposure starts at 1 and the other lists at 0, so each choice is a real change. Choosing
        // the position already shown would emit no change and send nothing.
        answerByCommand({ { "AutoExposure", R"({"value":1})" }, { "Rotate", R"({"value":0})" },
            { "PhotoText", R"({"value":0})" }, { "Focus", R"({"current":1,"min":0,"max":9})" },
            { "PanMode", R"({"value":0})" }, { "ImageMode", R"({"value":0})" } });
        NV900EthernetSettingForm form;
        NV900DeviceInfo_t record = login();
        // The showing takes the login itself, so no connectForm is needed before it.
        form.nv900SettingFormShow(&record, 17);
        const auto before = m_server->requests().size();
        form.panel()->findChild<QComboBox *>(list)->setCurrentIndex(position);
        // One choice must cause exactly one command. A second entry would mean that the form
        // repeats it or changes another setting along with it.
        QCOMPARE(askedIds().mid(int(before)), QStringList { sent });

        QTest::mouseClick(form.panel()->awbButton(), Qt::LeftButton);
        QCOMPARE(askedIds().last(), QStringLiteral("AutoWhiteBalance=1"));
    }

    void factoryResetSignalsOnlyWhenTheCameraAcceptsIt()
    {
        NV900EthernetSettingForm form;
        // Both signals write into one list, because their order matters as well as their number.
        QStringList order;
        connect(&form, &NV900EthernetSettingForm::StopPreview_4K, [&] { order << "stop"; });
        connect(
            &form, &NV900EthernetSettingForm::signal_ClickHWFactorySet, [&] { order << "search"; });
        // Without a channel the reset is refused. Since the list is next checked after the refused
        // command below, that check covers this call too.
        QCOMPARE(form.factoryResetMouseUp(), NV900EthernetSettingForm::kNoChannel);
        connectForm(form);
        answerWith(R"({"result_code":1})");
        // Row 6 is the factory reset. When the camera answers with a result code other than 0,
        // neither signal may be sent, as the preview would be stopped for a reset that did not
        // happen.
        QVERIFY(form.setCommend(6) != 0);
        QVERIFY(order.isEmpty());
        answerWith(R"({"result_code":0})");
        QCOMPARE(form.setCommend(6), 0);
        // The preview is told to stop before the other signal goes out, and both follow the
        // camera's acceptance.
        QCOMPARE(order, (QStringList { "stop", "search" }));
        QCOMPARE(QUrlQuery(QUrl(QString::fromStdString(lastRequest().target))).queryItemValue("id"),
            QStringLiteral("FactoryReset"));

        // A brightness value goes in a row of its own: the table keeps its row.
        const QByteArray tableValue(ethernetCommandRow(79)->value);
        QCOMPARE(form.setBrightnessValue(35), 0);
        QVERIFY(lastRequest().target.find("value=35") != std::string::npos);
        // The text was taken before the write, so a value of 35 left behind in the shared table
        // would show up as a difference.
        QCOMPARE(QByteArray(ethernetCommandRow(79)->value), tableValue);
    }

    void showAgainstADeadCameraGivesUpAfterTheFirstTimeOut()
    {
        // The first showing works and leaves rotation 2 in the list, which gives the second
        // showing something to keep.
        answerByCommand({ { "AutoExposure", R"({"value":1})" }, { "Rotate", R"({"value":2})" },
            { "FwVersion", R"({"value":"2.0"})" } });
        NV900EthernetSettingForm form;
        form.setRequestTimeoutMs(150);
        NV900DeviceInfo_t record = login();
        form.nv900SettingFormShow(&record, 17);
        QCOMPARE(form.panel()->rotateComboBox()->currentIndex(), 2);

        m_server->setHandler([](const HttpTestRequest &) {
            HttpTestResponse response;
            response.neverAnswer = true;
            return response;
        });
        const auto before = m_server->requests().size();
        QElapsedTimer timer;
        timer.start();
        form.nv900SettingFormShow(&record, 17);
        QVERIFY(timer.elapsed() < 1500);
        // A full showing would add eight requests. One new request shows that the remaining
        // queries were skipped after the first time-out, so the user does not wait for each of
        // them in turn.
        QCOMPARE(m_server->requests().size(), before + 1); // only the discovery page was asked
        QVERIFY(form.isVisible());
        // The list keeps its last known position, whereas the version label falls back to NA and
        // does not go on showing the version read earlier.
        QCOMPARE(form.panel()->rotateComboBox()->currentIndex(), 2); // kept
        QCOMPARE(form.panel()->findChild<QLabel *>("fwverson_label")->text(),
            QStringLiteral("FW Version: NA"));
    }

    void closeAnnouncesOnceAndPlacement()
    {
        NV900EthernetSettingForm form;
        // A null record is allowed: the form opens without a channel and asks nothing.
        form.nv900SettingFormShow(nullptr, 17); // no login: only shown
        QVERIFY(form.isVisible());
        QVERIFY(m_server->requests().empty());
        form.slot_UpdateFormSizeGloab(10, 20, 1000, 700);
        // Centred on the main window: (1000 - 450) / 2 = 275 and (700 - 380) / 2 = 160 are added
        // to its corner.
        QCOMPARE(form.geometry(), QRect(10 + 275, 20 + 160, 450, 380));
        QSignalSpy closed(&form, &NV900EthernetSettingForm::closeNV900SettingForm);
        // The close signal leads back to the close method, as it may when a main window answers by
        // closing the form. The second call must do nothing, otherwise the two would call each
        // other without end and the count would not be 1.
        connect(&form, &NV900EthernetSettingForm::closeNV900SettingForm, &form,
            &NV900EthernetSettingForm::nv900SettingFormClose);
        form.nv900SettingFormClose();
        QVERIFY(!form.isVisible());
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(NV900EthernetSettingFormTest)
#include "test_NV900EthernetSettingForm.moc"

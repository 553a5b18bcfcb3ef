#include "fixtures/HttpTestServer.h"
#include "netcam/NV900_EthernetCommend.h"
#include "settings/NV900EthernetSettingForm.h"

#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <functional>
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
    std::mutex m_mutex;
    std::string m_body;

    void answerWith(const std::string &body)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_body = body;
    }

    NV900DeviceInfo_t login() const
    {
        NV900DeviceInfo_t record;
        record.index = 1;
        record.userName = QStringLiteral("admin");
        record.password = QStringLiteral("s3cret:pw");
        record.address = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
        return record;
    }

    void connectForm(NV900EthernetSettingForm &form)
    {
        NV900DeviceInfo_t record = login();
        form.setEthernetCommend(reinterpret_cast<char *>(&record));
    }

    HttpTestRequest lastRequest() const
    {
        const auto requests = m_server->requests();
        return requests.empty() ? HttpTestRequest() : requests.back();
    }

private slots:
    void init()
    {
        m_server = std::make_unique<HttpTestServer>();
        answerWith(R"({"result_code":0})");
        m_server->setHandler([this](const HttpTestRequest &) {
            std::lock_guard<std::mutex> lock(m_mutex);
            HttpTestResponse response;
            response.body = m_body;
            response.headers.push_back({ "Content-Type", "application/json" });
            return response;
        });
        QVERIFY(m_server->start());
    }

    void cleanup()
    {
        m_server->stop();
        m_server.reset();
    }

    void everyCommandWithoutChannelIsMinusThree()
    {
        NV900EthernetSettingForm form;
        QVERIFY(!form.hasChannel());
        int lamp = 77;
        int range[3] = { 5, 6, 7 };
        QCOMPARE(form.setAutoTuneTrigger(), -3);
        QCOMPARE(form.getLamp(&lamp), -3);
        QCOMPARE(form.setLamp(3), -3);
        QCOMPARE(form.getRangeValue(reinterpret_cast<char *>(range), 78), -3);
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
        QCOMPARE(QByteArray::fromStdString(request.target),
            QByteArray("/cgi-bin/ExtendedCtrl.cgi?id=Lamp&param1=none"));
        QCOMPARE(QByteArray::fromStdString(request.headers.at("authorization")),
            "Basic " + QByteArray("admin:s3cret:pw").toBase64());

        form.setEthernetCommend(nullptr);
        QVERIFY(!form.hasChannel());
        QCOMPARE(form.getLamp(&lamp), -3);
        QCOMPARE(int(m_server->requests().size()), 1);
    }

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
        if (command == QLatin1String("autotune"))
            result = form.setAutoTuneTrigger();
        else if (command.startsWith(QLatin1String("lamp")))
            result = form.setLamp(command.mid(4).toInt());
        else
            result = form.setRangeValue(command.mid(10).toInt(), 79);
        QCOMPARE(result, 0);
        QCOMPARE(QByteArray::fromStdString(lastRequest().target), target);
    }

    void setLampRefusesRowsThatAreNoLampRows()
    {
        NV900EthernetSettingForm form;
        connectForm(form);
        QCOMPARE(form.setLamp(7), NV900EthernetSettingForm::kNotALampRow);
        QCOMPARE(form.setLamp(0), NV900EthernetSettingForm::kNotALampRow);
        QCOMPARE(form.setLamp(500), NV900EthernetSettingForm::kNotALampRow);
        QVERIFY(m_server->requests().empty());
    }

    void getRangeValueWritesCurrentMinMax()
    {
        NV900EthernetSettingForm form;
        connectForm(form);
        answerWith(R"({"result_code":0,"Brightness":{"current":40,"min":-10,"max":100}})");
        int range[3] = { 0, 0, 0 };
        QCOMPARE(form.getRangeValue(reinterpret_cast<char *>(range), 78), 0);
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
        QCOMPARE(form.getRangeValue(reinterpret_cast<char *>(range), 78), expected);
        QCOMPARE(range[0], 1);
        QCOMPARE(range[2], 3);
    }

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

    void showReadsBrightnessAndCloseAnnouncesOnce()
    {
        NV900EthernetSettingForm form;
        answerWith(R"({"result_code":0,"Brightness":{"current":30,"min":0,"max":64}})");
        NV900DeviceInfo_t record = login();
        // Without a channel, the login handed with the show makes one.
        form.nv900SettingFormShow(reinterpret_cast<char *>(&record), 19);
        QVERIFY(form.isVisible());
        QCOMPARE(form.deviceModel(), 19);
        auto *slider = form.findChild<QSlider *>(QStringLiteral("brightnessSlider"));
        QCOMPARE(slider->maximum(), 64);
        QCOMPARE(slider->value(), 30);

        // The main window answers the close with a close request of its own.
        QSignalSpy closed(&form, &NV900EthernetSettingForm::closeNV900SettingForm);
        connect(&form, &NV900EthernetSettingForm::closeNV900SettingForm, &form,
            &NV900EthernetSettingForm::nv900SettingFormClose);
        form.nv900SettingFormClose();
        QVERIFY(!form.isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void showWithoutAnsweringCameraStillShows()
    {
        NV900EthernetSettingForm form;
        answerWith(R"({"result_code":1})");
        connectForm(form);
        form.nv900SettingFormShow(nullptr, 17);
        QVERIFY(form.isVisible());
        QVERIFY(!form.findChild<QSlider *>(QStringLiteral("brightnessSlider"))->isEnabled());
    }
};

QTEST_MAIN(NV900EthernetSettingFormTest)
#include "test_NV900EthernetSettingForm.moc"

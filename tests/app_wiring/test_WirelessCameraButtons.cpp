// The program's forms as main() wires them, offscreen, logged in to a wireless camera the way a
// user does it: the left bar's source button, the wireless entry, the saved camera in the list,
// the account typed into the login window and "Log In". The camera is a fake on 127.0.0.1 port 80
// of a network namespace of the test's own (its register programs and discovery page behind its
// account) with the RTSP test server as its stream. Then the bars' buttons are clicked: the lamp
// button steps the lamp through its four states, auto tune writes its register, and the pan-tilt
// panel's arrows start and stop the camera's movements.

#include "DoubledProgram.h"
#include "annotation/PaintForm.h"
#include "app/CameraNetwork.h"
#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "fixtures/FakeWirelessCgi.h"
#include "fixtures/NetworkNamespace.h"
#include "fixtures/RtspServerFixture.h"
#include "liveview/LTBForm.h"
#include "liveview/MainWindowForms.h"
#include "liveview/PreviewForm.h"
#include "liveview/RTBForm.h"
#include "liveview/SearchWindowForm.h"
#include "netcam/WirelessRegisterRequest.h"
#include "settings/PTZControlForm.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "store/SettingsStore.h"
#include "widgets/SWLabel.h"
#include "widgets/TBButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

namespace {

using Req = WirelessRegisterRequest;
using kx::test::FakeWirelessCgi;

// Whether main() moved the process into a network of its own (needs root).
bool g_ownNetwork = false;

constexpr char kUser[] = "teacher";
// Characters that end a URL's user part or its host: the requests must still carry it whole.
constexpr char kPassword[] = "s3:cr@t/pw";
constexpr char kMac[] = "00:11:22:33:44:55";
constexpr char kCameraName[] = "Desk Camera";
constexpr int kStreamTimeoutMs = 20000;

QByteArray settingsFolder()
{
    return MainForm::GetAPPDATALocation().toUtf8();
}

// The saved wireless camera list with the one camera, as the last search left it.
void saveWirelessList(int rtspPort)
{
    const QByteArray folder = settingsFolder();
    const auto write = [&](const char *group, const char *key, const QByteArray &value) {
        QCOMPARE(
            SetIniData_File(group, key, value.constData(), folder.constData(), "RV300.ini"), 1);
    };
    write("RV300_INFO", "DeviceNumber", "1");
    write("RV300_0", "DevName", kCameraName);
    write("RV300_0", "IP", "127.0.0.1");
    write("RV300_0", "MAC", kMac);
    write("RV300_0", "RtspPort", QByteArray::number(rtspPort));
    write("RV300_0", "VidSizeW", "320");
    write("RV300_0", "VidSizeH", "240");
    write("RV300_0", "CameraPID", "6011"); // the wireless camera
}

std::string discoverReply(int rtspPort)
{
    return std::string("<discover version=dizade1.3>\r\n<MAC address>") + kMac
        + "</MAC address>\r\n<ip address>127.0.0.1</ip address>\r\n<devname>" + kCameraName
        + "</devname>\r\n<rtsport>" + std::to_string(rtspPort)
        + "</rtsport>\r\n<camconn>Connected</camconn>\r\n<camprid>6011</camprid>\r\n"
          "<vidresw>320</vidresw>\r\n<vidresh>240</vidresh>\r\n</discover>\r\n";
}

// The program with the controller's network real: the camera is reached over HTTP and RTSP.
struct Program : kx::test::DoubledProgram
{
    Program()
        : DoubledProgram(std::make_unique<CameraNetwork>())
    { }
};

// The register writes the camera saw, as "register=value", in order.
QStringList registerWrites(const FakeWirelessCgi &camera)
{
    QStringList writes;
    const QString program = QStringLiteral("/cgi-bin/admin/cgiIoctlDcCtrl.cgi?id=");
    for (const std::string &target : camera.targets()) {
        const QString text = QString::fromStdString(target);
        if (!text.startsWith(program) || !text.contains(QLatin1String(",value=")))
            continue;
        const QStringList parts = text.mid(program.size()).split(QStringLiteral(",value="));
        writes << QStringLiteral("%1=%2")
                      .arg(parts.at(0).toUInt(), 0, 16)
                      .arg(parts.at(1).toUInt(), 0, 16);
    }
    return writes;
}

QString write(uint reg, uint value)
{
    return QStringLiteral("%1=%2").arg(reg, 0, 16).arg(value, 0, 16);
}

} // namespace

class WirelessCameraButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!g_ownNetwork)
            QSKIP("the camera's port 80 needs a network namespace of the test's own (root)");
        kx::test::RtspServerOptions options;
        options.audio = false;
        options.user = kUser;
        options.password = kPassword;
        m_stream = std::make_unique<kx::test::RtspServerFixture>(options);
        QVERIFY2(m_stream->start(), m_stream->log().c_str());
        m_camera.setAnswerStates(true);
        m_camera.setDiscoverReply(discoverReply(m_stream->port()));
        QVERIFY(m_camera.start("127.0.0.1", 80));
    }

    void init()
    {
        kx::test::resetSettings();
        g_RegIniInfo.CapturePath = m_captures.path();
        g_RegIniInfo.audioOff = true;
        g_RegIniInfo.EnableAudioRecorder = 0;
        const QDir folder(QString::fromUtf8(settingsFolder()));
        for (const char *file : { "RV300.ini", "RV300_PWD.ini" })
            QFile::remove(folder.filePath(QString::fromLatin1(file)));
        saveWirelessList(m_stream->port());
        m_camera.clearRequests();
    }

    void theLampButtonStepsTheLamp()
    {
        Program program;
        logIn(program);
        if (QTest::currentTestFailed())
            return;
        m_camera.setRegister(Req::kLamp, Req::extensionValue(Req::kLamp, 0));
        m_camera.clearRequests();

        TBButton *lamp = program.window().rtbForm()->button(RTBForm::Lamp);
        for (uint state : { 1u, 2u, 3u, 0u }) {
            QTest::mouseClick(lamp, Qt::LeftButton);
            QCOMPARE(m_camera.registerValue(Req::kLamp), Req::extensionValue(Req::kLamp, state));
        }
        // Each click read the lamp and wrote its next state, nothing else.
        QCOMPARE(registerWrites(m_camera),
            QStringList({ write(Req::kLamp, 0x10009), write(Req::kLamp, 0x20009),
                write(Req::kLamp, 0x30009), write(Req::kLamp, 0x9) }));
        QCOMPARE(m_camera.targets().size(), size_t(8));
        QCOMPARE(program.errors, QStringList());
    }

    void theAutoTuneButtonWritesItsRegister()
    {
        Program program;
        logIn(program);
        if (QTest::currentTestFailed())
            return;
        m_camera.clearRequests();

        QTest::mouseClick(program.window().ltbForm()->button(LTBForm::AutoTune), Qt::LeftButton);
        QCOMPARE(registerWrites(m_camera), QStringList { write(Req::kAutoTune, 0x1000c) });
        QCOMPARE(program.errors, QStringList());
    }

    void thePanTiltArrowsMoveTheCamera()
    {
        Program program;
        m_camera.setRegister(Req::kPanMode, Req::extensionValue(Req::kPanMode, 1)); // pan mode on
        logIn(program);
        if (QTest::currentTestFailed())
            return;

        QTest::mouseClick(program.window().rtbForm()->button(RTBForm::Ptz), Qt::LeftButton);
        const auto panels = program.window().paintForm()->findChildren<PTZControlForm *>();
        QCOMPARE(panels.size(), 1);
        PTZControlForm *panel = panels.at(0);
        QVERIFY(panel->isVisible());
        QVERIFY2(panel->cameraControl(), "the panel drives the live view's camera");

        struct Arrow
        {
            const char *button;
            uint reg;
        };
        const Arrow arrows[] = { { "PTZUpPushButton", Req::kPanUp },
            { "PTZDownPushButton", Req::kPanDown }, { "PTZLeftPushButton", Req::kPanLeft },
            { "PTZRightPushButton", Req::kPanRight } };
        for (const Arrow &arrow : arrows) {
            m_camera.clearRequests();
            QPushButton *button = panel->button(QString::fromLatin1(arrow.button));
            QVERIFY(button);
            // Held: the camera moves at once and keeps moving while the button is down.
            QTest::mousePress(button, Qt::LeftButton);
            QCOMPARE(m_camera.registerValue(arrow.reg), Req::extensionValue(arrow.reg, 1));
            QTest::qWait(100);
            QCOMPARE(m_camera.registerValue(arrow.reg), Req::extensionValue(arrow.reg, 1));
            // Let go: the stop follows the release's half second.
            QTest::mouseRelease(button, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(
                m_camera.registerValue(arrow.reg), Req::extensionValue(arrow.reg, 0), 3000);
            QCOMPARE(registerWrites(m_camera),
                QStringList({ write(arrow.reg, Req::extensionValue(arrow.reg, 1)),
                    write(arrow.reg, Req::extensionValue(arrow.reg, 0)) }));
        }

        // Home turns pan mode off: the arrows go grey, the zoom buttons drive the camera.
        m_camera.clearRequests();
        QTest::mouseClick(panel->button(QStringLiteral("PTZHomePushButton")), Qt::LeftButton);
        QCOMPARE(m_camera.registerValue(Req::kPanMode), Req::extensionValue(Req::kPanMode, 0));
        QTest::mouseClick(panel->button(QStringLiteral("PTZUpPushButton")), Qt::LeftButton);
        QPushButton *zoomIn = panel->button(QStringLiteral("zoomInPushButton"));
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            m_camera.registerValue(Req::kZoomIn), Req::extensionValue(Req::kZoomIn, 0), 3000);
        QCOMPARE(registerWrites(m_camera),
            QStringList({ write(Req::kPanMode, 0x14), write(Req::kZoomIn, 0x10012),
                write(Req::kZoomIn, 0x12) }));
        QCOMPARE(program.errors, QStringList());
    }

private:
    // Chooses the wireless camera in the source chooser, picks the saved camera in the list,
    // types the account and logs in; returns once the camera's stream runs in the live view.
    void logIn(Program &program)
    {
        PreviewForm &window = program.window();
        window.show();
        QTest::mouseClick(window.ltbForm()->button(LTBForm::Search), Qt::LeftButton);
        SearchWindowForm *chooser = window.searchWindowForm();
        QVERIFY(chooser->isVisible());
        QPushButton *entry = chooser->findChild<QPushButton *>(QStringLiteral("WirelessButton"));
        QVERIFY(entry);
        // The entry's label lies over its button and takes the click.
        QTest::mouseClick(
            entry->parentWidget()->childAt(entry->geometry().center()), Qt::LeftButton);

        RTSPIPWirelessForm *list = window.rtspIPWirelessForm();
        QVERIFY(list->isVisible());
        QTest::mouseClick(list->nameButton(1), Qt::LeftButton);

        RTSPWirelessAccountForm *login = window.rtspWirelessAccountForm();
        QVERIFY(login->isVisible());
        login->accountEdit()->clear();
        QTest::keyClicks(login->accountEdit(), QString::fromLatin1(kUser));
        login->passwordEdit()->clear();
        QTest::keyClicks(login->passwordEdit(), QString::fromLatin1(kPassword));
        QTest::mouseClick(login->loginButton(), Qt::LeftButton);
        QVERIFY2(!login->isVisible(), qPrintable(program.errors.join(QLatin1Char('\n'))));

        QCOMPARE(program.controller().deviceModel(), 13);
        QTRY_VERIFY_WITH_TIMEOUT(window.isPreviewRunning() && window.stream(), kStreamTimeoutMs);
        QCOMPARE(m_camera.refused(), 0);
        // The account went in its header only.
        for (const std::string &target : m_camera.targets())
            QVERIFY2(target.find(kPassword) == std::string::npos, target.c_str());
        QCOMPARE(program.errors, QStringList());
    }

    QTemporaryDir m_captures;
    FakeWirelessCgi m_camera { kUser, kPassword };
    std::unique_ptr<kx::test::RtspServerFixture> m_stream;
};

int main(int argc, char **argv)
{
    // Before any thread starts: every socket of the process lives in the namespace.
    g_ownNetwork = kx::test::enterPrivateNetwork();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    kx::test::useTemporarySettingsFolder(home.path() + QStringLiteral("/config"));
    WirelessCameraButtons test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_WirelessCameraButtons.moc"

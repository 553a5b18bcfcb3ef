// The pan-tilt-zoom panel driven with mouse events: the long press (start at once, stop half a
// second after the last release), the zoom buttons blocking each other, the home button's pan
// mode per camera kind, and each kind's path: the camera library on a virtual USB camera with its
// extension unit, the wireless camera's registers through the real controller, and the network
// camera's CGI commands.

#include "UsbCameraBench.h"
#include "WirelessCameraBench.h"
#include "fixtures/HttpTestServer.h"
#include "netcam/WirelessRegisterRequest.h"
#include "settings/PTZControlForm.h"
#include "settings/longPressPushButton.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>
#include <mutex>

using kx::test::HttpTestRequest;
using kx::test::HttpTestResponse;
using kx::test::HttpTestServer;
using kx::test::UsbCameraBench;
using kx::test::WirelessCameraBench;
using Req = WirelessRegisterRequest;

namespace {

// The panels only keep the pointer on the wireless and network paths.
DC_Recv *streamStandIn()
{
    // Must be non-null: the last test shows that a panel with a null camera ignores a press before
    // it even asks for its wait. The value itself is not used as an object in these tests, which
    // just hand it to the panel.
    return reinterpret_cast<DC_Recv *>(quintptr(0x4000));
}

// Tests append the register id and value in decimal. The id holds the register number in its upper
// 16 bits, and the value repeats that number in its lower 16 bits: id=1376256 is 0x150000 and
// value=65557 is 0x10015. The upper half of the value carries the state, here 1 for moving.
const QString kDc = QStringLiteral("/cgi-bin/admin/cgiIoctlDcCtrl.cgi?");
// The four buttons that follow the pan mode together. Zoom follows it the other way round, so
// tests check both groups after a change of mode.
const char *const kArrows[]
    = { "PTZUpPushButton", "PTZDownPushButton", "PTZLeftPushButton", "PTZRightPushButton" };

// The network camera's command channel: answers every command, the pan mode query with the
// values set by the test (the last one repeats); an empty list fails the query.
class NetworkCamera
{
public:
    // Installs the handler before start() is called, so the first request already gets an answer.
    // The handler captures this, which ties it to the place of this object in memory.
    NetworkCamera()
    {
        // Records the request before choosing an answer, so a query that fails still appears in
        // commands(). The lock covers the whole handler because commands() reads and clears the
        // same list.
        server.setHandler([this](const HttpTestRequest &request) {
            std::lock_guard<std::mutex> lock(mutex);
            targets << QString::fromStdString(request.target);
            HttpTestResponse response;
            const QUrlQuery query(QUrl(QString::fromStdString(request.target)).query());
            // PanMode is both a query and a command. Without a value it asks for the mode and gets
            // one from panModes; with a value it sets the mode and takes the plain success answer
            // below.
            if (query.queryItemValue("id") == "PanMode" && !query.hasQueryItem("value")) {
                if (panModes.isEmpty()) {
                    response.status = 500;
                    return response;
                }
                // Values are used up until one is left, and that one stays. With { 0, 1 } the
                // first query reads 0, the second reads 1, and so does each later one.
                const int value = panModes.size() > 1 ? panModes.takeFirst() : panModes.first();
                response.body
                    = "{\"result_code\":0,\"PanMode\":{\"value\":" + std::to_string(value) + "}}";
            } else {
                response.body = "{\"result_code\":0}";
            }
            return response;
        });
    }
    // Drains the log: it returns what arrived since the previous call and empties the list, so
    // each comparison covers just the action before it. Calling it twice for one action would give
    // an empty second result.
    QStringList commands()
    {
        std::lock_guard<std::mutex> lock(mutex);
        QStringList result;
        for (const QString &target : targets) {
            const QUrlQuery query(QUrl(target).query());
            // A request without a value becomes "PanMode=?" and one with a value "PanMode=1",
            // which keeps queries and commands apart in the expected lists.
            result << query.queryItemValue("id") + QLatin1Char('=')
                    + (query.hasQueryItem("value") ? query.queryItemValue("value") : "?");
        }
        targets.clear();
        return result;
    }

    std::mutex mutex;
    QList<int> panModes;
    QStringList targets;
    // Declared last and therefore destroyed first, while the mutex and the lists used by its
    // handler still exist. Keep it below them.
    HttpTestServer server;
};

} // namespace

// Each test builds its own panel through makePanel(), connects it to the kind of camera under
// test, shows it, and then compares what reached the camera with the state of the buttons. The
// long-press half second runs in real time in the tests that are about it; elsewhere the interval
// is shortened or the stop slot is called directly.
class PTZControlFormTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settings;
    // Milliseconds the panels asked to wait, in order. The pauses are recorded instead of slept,
    // so a test can check their length and also that a path stopped before reaching one.
    QList<int> m_waits;

    // Returns a panel that is not yet shown. Register wiring or the network login must be in place
    // before slot_PTZControlFormShow(true), because showing reads the pan mode that decides which
    // buttons work. The wait callback points at this test object, which outlives the panel.
    std::unique_ptr<PTZControlForm> makePanel(ulong model, DC_Recv *camera)
    {
        auto panel = std::make_unique<PTZControlForm>();
        panel->setWait([this](int ms) { m_waits << ms; });
        panel->setDeviceModel(model);
        panel->slot_SetCameraControl(camera);
        return panel;
    }
    // Gives access to the release timer, acceptsPress() and the stop slot, which a plain button
    // lacks. The cast yields null if the named button is of another class.
    static longPressPushButton *longPress(PTZControlForm &panel, const char *name)
    {
        return qobject_cast<longPressPushButton *>(panel.button(QLatin1String(name)));
    }
    // The picture shows the state by its suffix: _P while pressed, _N at rest and _D when greyed
    // by the pan mode.
    static QString icon(PTZControlForm &panel, const char *name)
    {
        return panel.button(QLatin1String(name))->property("iconPath").toString();
    }
    // Reads the panel's own isEnable property, not QWidget::isEnabled(). A button refused this way
    // can still be sent mouse events, which is how the tests show that it does nothing.
    static bool enabled(PTZControlForm &panel, const char *name)
    {
        return panel.button(QLatin1String(name))->property("isEnable").toBool();
    }
    static void click(PTZControlForm &panel, const char *name)
    {
        QTest::mouseClick(panel.button(QLatin1String(name)), Qt::LeftButton);
    }

private slots:
    void initTestCase() { QVERIFY(kx::test::useTemporarySettings(m_settings)); }

    // Runs before each test function and each data row, so waits from an earlier panel cannot leak
    // into a comparison.
    void init() { m_waits.clear(); }

    void pressStartsAtOnceAndTheStopFollowsTheLastRelease()
    {
        WirelessCameraBench bench;
        QVERIFY(bench.started());
        bench.camera.setRegister(Req::kPanMode, 0x10014); // pan mode on: the arrows work
        auto panel = makePanel(13, streamStandIn());
        kx::test::wireRegisters(panel.get(), bench.form.get());
        panel->slot_PTZControlFormShow(true);
        longPressPushButton *up = longPress(*panel, "PTZUpPushButton");
        // Drops the requests made while showing the panel, so what follows counts from the press.
        bench.camera.clearRequests();

        QTest::mousePress(up, Qt::LeftButton);
        // The start goes out during the press itself, with no event loop run in between.
        QCOMPARE(bench.writes(), QStringList { kDc + "id=1376256,value=65557" });
        QCOMPARE(bench.camera.registerValue(Req::kPanUp), 0x10015u); // moving
        // A press asks for one wait of 200 ms, which the recorder swallows.
        QCOMPARE(m_waits, QList<int> { 200 });
        QCOMPARE(icon(*panel, "PTZUpPushButton"), QStringLiteral(":/BMP/PTZButton/up_P.png"));
        QTest::mouseRelease(up, Qt::LeftButton);
        QCOMPARE(icon(*panel, "PTZUpPushButton"), QStringLiteral(":/BMP/PTZButton/up_N.png"));
        // The release changes the picture at once but just starts the timer; the stop command is
        // sent when the timer runs out.
        QVERIFY(up->releaseTimer()->isActive());
        QCOMPARE(up->releaseTimer()->interval(), 500);
        QCOMPARE(bench.writes().size(), 1); // still moving

        // A second click within the half second starts nothing; the stop waits for its release.
        QTest::qWait(200);
        // 200 ms into the 500 ms the stop is still pending, so this press falls into the same
        // movement and must not send another start.
        QTest::mousePress(up, Qt::LeftButton);
        QCOMPARE(bench.writes().size(), 1);
        QTest::mouseRelease(up, Qt::LeftButton);
        QElapsedTimer sinceRelease;
        sinceRelease.start();
        QTRY_COMPARE_WITH_TIMEOUT(bench.writes().size(), 2, 3000);
        // Timed from the second release. Had the first release's timer kept running, the stop
        // would come about 300 ms from here. The bound is 450 and not 500 because Qt's default
        // timers may fire slightly early.
        QVERIFY(sinceRelease.elapsed() >= 450);
        QCOMPARE(bench.writes().last(), kDc + "id=1376256,value=21");
        QCOMPARE(bench.camera.registerValue(Req::kPanUp), 0x15u); // stopped
        // Once the stop is sent the button is ready for a new movement.
        QVERIFY(up->acceptsPress());
    }

    void zoomButtonsBlockEachOtherWhileHeld()
    {
        WirelessCameraBench bench;
        QVERIFY(bench.started());
        auto panel = makePanel(14, streamStandIn());
        kx::test::wireRegisters(panel.get(), bench.form.get());
        panel->slot_PTZControlFormShow(true); // pan mode off: zoom works, the arrows rest
        QCOMPARE(icon(*panel, "PTZUpPushButton"), QStringLiteral(":/BMP/PTZButton/up_D.png"));
        longPressPushButton *in = longPress(*panel, "zoomInPushButton");
        longPressPushButton *out = longPress(*panel, "zoomOutPushButton");
        bench.camera.clearRequests();

        QTest::mousePress(in, Qt::LeftButton);
        // A block by the other zoom button clears isEnable but keeps the normal picture, unlike
        // the greying by pan mode, which switches to the _D picture.
        QVERIFY(!enabled(*panel, "zoomOutPushButton"));
        QCOMPARE(icon(*panel, "zoomOutPushButton"), QStringLiteral(":/BMP/PTZButton/zoom-_N.png"));
        QTest::mouseClick(out, Qt::LeftButton);
        QTest::mouseClick(longPress(*panel, "PTZUpPushButton"), Qt::LeftButton);
        // One write in total: the start of zoom in, 65554 = 0x10012. The clicks on zoom out and on
        // the resting up arrow added nothing.
        QCOMPARE(bench.writes(), QStringList { kDc + "id=1179648,value=65554" });

        QTest::mouseRelease(in, Qt::LeftButton);
        // Changing the interval of a running QTimer restarts it with the new value, so it fires as
        // soon as events are processed. It has to follow the release, which is what starts the
        // timer.
        in->releaseTimer()->setInterval(0); // the half second is shown above; skip it here
        // The other zoom button is freed by the stop and not by the mouse release, so the check
        // has to run the event loop.
        QTRY_VERIFY(enabled(*panel, "zoomOutPushButton"));
        QCOMPARE(bench.writes().last(), kDc + "id=1179648,value=18");
        QVERIFY(!out->releaseTimer()->isActive()); // the refused press left nothing pending
    }

    // A press that was accepted has started the camera moving, so its release must lead to a stop
    // whatever happened to the button meanwhile. If the release were refused along with new
    // presses, the camera would keep turning.
    void anAcceptedPressIsAlwaysReleased()
    {
        WirelessCameraBench bench;
        QVERIFY(bench.started());
        bench.camera.setRegister(Req::kPanMode, 0x10014);
        auto panel = makePanel(13, streamStandIn());
        kx::test::wireRegisters(panel.get(), bench.form.get());
        panel->slot_PTZControlFormShow(true);
        longPressPushButton *left = longPress(*panel, "PTZLeftPushButton");
        QTest::mousePress(left, Qt::LeftButton);
        QCOMPARE(bench.camera.registerValue(Req::kPanLeft), 0x10017u);
        // Pan mode goes off while the button is held: the arrow greys, yet the camera stops.
        click(*panel, "PTZHomePushButton");
        // Confirms that the arrow is already refused before the release is sent; otherwise the
        // test would repeat the ordinary case.
        QVERIFY(!enabled(*panel, "PTZLeftPushButton"));
        QTest::mouseRelease(left, Qt::LeftButton);
        // 0x10017 falls back to 0x17: the register number stays in the lower half and the moving
        // state is gone. The timeout leaves ample room for the real half second.
        QTRY_COMPARE_WITH_TIMEOUT(bench.camera.registerValue(Req::kPanLeft), 0x17u, 3000);
        QVERIFY(left->acceptsPress());
    }

    // The first click reads pan mode off and turns it on, which frees the arrows and greys zoom;
    // the second reverses both. The values are 65556 = 0x10014 for on and 20 = 0x14 for off.
    void homeTogglesTheWirelessCamerasPanMode()
    {
        WirelessCameraBench bench;
        QVERIFY(bench.started());
        auto panel = makePanel(13, streamStandIn());
        kx::test::wireRegisters(panel.get(), bench.form.get());
        panel->slot_PTZControlFormShow(true);
        bench.camera.clearRequests();

        click(*panel, "PTZHomePushButton");
        QCOMPARE(bench.writes(), QStringList { kDc + "id=1310720,value=65556" });
        for (const char *arrow : kArrows)
            QVERIFY(enabled(*panel, arrow));
        QCOMPARE(icon(*panel, "zoomInPushButton"), QStringLiteral(":/BMP/PTZButton/zoom+_D.png"));
        QVERIFY(!enabled(*panel, "zoomOutPushButton"));

        click(*panel, "PTZHomePushButton");
        QCOMPARE(bench.writes().last(), kDc + "id=1310720,value=20");
        QCOMPARE(icon(*panel, "PTZDownPushButton"), QStringLiteral(":/BMP/PTZButton/down_D.png"));
        QVERIFY(enabled(*panel, "zoomInPushButton"));

        // Auto focus is its own register (auto tune is another).
        bench.camera.clearRequests();
        // Found by object name as an ordinary QPushButton. It acts on a single click and has no
        // stop, so one write is expected: 65550 = 0x1000e.
        QTest::mouseClick(panel->findChild<QPushButton *>("autoFocusPushButton"), Qt::LeftButton);
        QCOMPARE(bench.writes(), QStringList { kDc + "id=917504,value=65550" });
    }

    void networkCameraPathAndPanMode()
    {
        NetworkCamera camera;
        QVERIFY(camera.server.start());
        NV900DeviceInfo_t login;
        login.userName = QStringLiteral("admin");
        // The port comes from the running server, so the address can be built only after start().
        login.address = QStringLiteral("127.0.0.1:%1").arg(camera.server.port());
        auto panel = makePanel(17, streamStandIn());
        panel->setEthernetCommend(&login);
        // Set before the showing, which sends the one query checked below. A 1 means pan mode is
        // on, so the arrows come up enabled.
        camera.panModes = { 1 };
        panel->slot_PTZControlFormShow(true);
        QCOMPARE(camera.commands(), QStringList { "PanMode=?" });
        QVERIFY(enabled(*panel, "PTZRightPushButton"));

        QTest::mousePress(longPress(*panel, "PTZRightPushButton"), Qt::LeftButton);
        QCOMPARE(camera.commands(), QStringList { "PanStart=0x23" });
        // Calls the slot that sends the stop directly, which spares the test the mouse release and
        // the half second.
        longPress(*panel, "PTZRightPushButton")->slot_AcceptReleaseEvent();
        QCOMPARE(camera.commands(), QStringList { "PanStart=0x33" });
        QTest::mousePress(longPress(*panel, "focusInPushButton"), Qt::LeftButton);
        longPress(*panel, "focusInPushButton")->slot_AcceptReleaseEvent();
        // Start and stop share one command name and differ in the value, for focus as for pan.
        QCOMPARE(camera.commands(), (QStringList { "FocusStart=0x30", "FocusStart=0x00" }));

        // Home: on -> off.
        camera.panModes = { 1 };
        click(*panel, "PTZHomePushButton");
        // Home asks for the current mode and then sends the opposite. Switching off needs no
        // confirmation, so no second query follows.
        QCOMPARE(camera.commands(), (QStringList { "PanMode=?", "PanMode=0" }));
        QVERIFY(!enabled(*panel, "PTZRightPushButton"));
        // Off -> on, confirmed by the second query.
        camera.panModes = { 0, 1 };
        m_waits.clear();
        click(*panel, "PTZHomePushButton");
        // Switching on is checked: after a 400 ms wait the panel asks again, and the arrows are
        // enabled with the 1 that this second query reads.
        QCOMPARE(camera.commands(), (QStringList { "PanMode=?", "PanMode=1", "PanMode=?" }));
        QCOMPARE(m_waits, QList<int> { 400 });
        QVERIFY(enabled(*panel, "PTZRightPushButton"));
        // A failed query changes nothing.
        camera.panModes = {};
        click(*panel, "PTZHomePushButton");
        // The query is logged although it failed, and no command follows it: without a known mode
        // there is no opposite to send. The arrows stay on and zoom stays off, as the last success
        // left them.
        QCOMPARE(camera.commands(), QStringList { "PanMode=?" });
        QVERIFY(enabled(*panel, "PTZRightPushButton"));
        QVERIFY(!enabled(*panel, "zoomInPushButton"));

        // Without a command client every handler returns at once.
        panel->setEthernetCommend(nullptr);
        m_waits.clear();
        QTest::mousePress(longPress(*panel, "PTZRightPushButton"), Qt::LeftButton);
        // The press returns before its usual 200 ms wait, so the empty list shows that the handler
        // left at its start, not just that nothing was sent.
        QVERIFY(m_waits.isEmpty());
        QVERIFY(camera.commands().isEmpty());
        camera.server.stop();
    }

    // One row per USB model. The product id picks the virtual camera, the model number picks the
    // panel's behaviour, and upStopRow is the argument that setPanStop() must get when the up
    // button stops.
    void usbCamerasGoThroughTheCameraLibrary_data()
    {
        QTest::addColumn<int>("productId");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("upStopRow");
        QTest::newRow("FX200 (12)") << 0x6011 << 12 << 21;
        QTest::newRow("TR410 (15)") << 0x6016 << 15 << 21;
        QTest::newRow("NV900 (16)") << 0x600d << 16 << 21;
    }

    void usbCamerasGoThroughTheCameraLibrary()
    {
        QFETCH(int, productId);
        QFETCH(int, model);
        QFETCH(int, upStopRow);
        UsbCameraBench usb { uint16_t(productId) };
        QVERIFY(usb.opened());
        auto panel = makePanel(ulong(model), usb.recv());
        panel->slot_PTZControlFormShow(true);
        // Sets the arrows on by hand so that the press is accepted whatever pan mode the showing
        // read from the virtual camera.
        for (const char *arrow : kArrows)
            panel->button(QLatin1String(arrow))->setProperty("isEnable", true);

        // What the panel sends equals the library call of its row.
        auto sentBy = [&](const std::function<void()> &action) {
            // Clears the unit's log, runs the action and returns the writes as text. The same
            // helper measures the panel and the direct library call, so the expected bytes need
            // not be spelled out here.
            usb.unit().clear();
            action();
            return kx::test::describe(usb.writes());
        };
        longPressPushButton *up = longPress(*panel, "PTZUpPushButton");
        const QStringList pressed = sentBy([&] { QTest::mousePress(up, Qt::LeftButton); });
        QCOMPARE(pressed, sentBy([&] { usb.recv()->setPanUp(); }));
        // Two empty lists would also compare equal, so this makes sure the press really sent
        // something.
        QVERIFY(!pressed.isEmpty());
        const QStringList released = sentBy([&] { up->slot_AcceptReleaseEvent(); });
        QCOMPARE(released, sentBy([&] { usb.recv()->setPanStop(upStopRow); }));
        const QStringList focus = sentBy([&] {
            QTest::mouseClick(
                panel->findChild<QPushButton *>("autoFocusPushButton"), Qt::LeftButton);
        });
        QCOMPARE(focus, sentBy([&] { usb.recv()->setAutoFocusTrigger(); }));
        QVERIFY(!focus.isEmpty());
    }

    void digitalZoomOnlyForItsModelsAndRemembered()
    {
        UsbCameraBench usb(0x6016);
        QVERIFY(usb.opened());
        // Set before the panel is built, because showing it takes the checkbox state from this
        // global setting.
        g_RegIniInfo.DigitalZoom = false;
        auto panel = makePanel(15, usb.recv());
        panel->slot_PTZControlFormShow(true);
        QCheckBox *box = panel->digitalZoomCheckBox();
        QVERIFY(box->isEnabled());
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        // One click has to change three places: the panel's own state, the settings file and the
        // global copy that the next panel reads.
        QVERIFY(panel->digitalZoomOn());
        QCOMPARE(kx::test::storedSetting("DigitalZoom"), QByteArray("1"));
        QVERIFY(g_RegIniInfo.DigitalZoom);

        // The arrows now move the enlarged view: nothing goes to the camera.
        usb.unit().clear();
        QTest::mousePress(longPress(*panel, "PTZLeftPushButton"), Qt::LeftButton);
        longPress(*panel, "PTZLeftPushButton")->slot_AcceptReleaseEvent();
        // Press and stop are both covered: neither may reach the extension unit while digital zoom
        // is on.
        QVERIFY(usb.writes().empty());

        // The next showing starts with the saved choice; another model has no digital zoom.
        auto again = makePanel(20, usb.recv());
        again->slot_PTZControlFormShow(true);
        QVERIFY(again->digitalZoomCheckBox()->isChecked());
        auto other = makePanel(13, nullptr);
        other->slot_PTZControlFormShow(true);
        // The saved choice is still on at this point, so an unsupported model must override it:
        // the box is disabled and unchecked, and digitalZoomOn() is false.
        QVERIFY(!other->digitalZoomCheckBox()->isEnabled());
        QVERIFY(!other->digitalZoomCheckBox()->isChecked());
        QVERIFY(!other->digitalZoomOn());
        // The first panel still exists and its box is still checked, so this click saves "0".
        QTest::mouseClick(box, Qt::LeftButton); // off again for the other tests
        QCOMPARE(kx::test::storedSetting("DigitalZoom"), QByteArray("0"));
    }

    void failedUsbReadsChangeNothing()
    {
        UsbCameraBench usb(0x600b); // model 11
        QVERIFY(usb.opened());
        // Broken before the showing, so that the first read of the pan mode already fails.
        usb.unit().setBroken(true);
        auto panel = makePanel(11, usb.recv());
        panel->slot_PTZControlFormShow(true);
        for (const char *name : { "PTZUpPushButton", "PTZHomePushButton", "zoomInPushButton" })
            QVERIFY(enabled(*panel, name));
        click(*panel, "PTZHomePushButton");
        // With a known mode either the arrows or zoom would be off. Both staying enabled shows
        // that home did not act on a failed read.
        QVERIFY(enabled(*panel, "zoomInPushButton"));
        QVERIFY(enabled(*panel, "PTZUpPushButton"));
    }

    void modelsOutsideTheTableOnlyWait()
    {
        auto panel = makePanel(7, streamStandIn());
        panel->slot_PTZControlFormShow(true);
        QTest::mousePress(longPress(*panel, "zoomOutPushButton"), Qt::LeftButton);
        // The press is accepted and waits its 200 ms even though this model has no command to
        // send.
        QCOMPARE(m_waits, QList<int> { 200 });
        click(*panel, "PTZHomePushButton");
        // Still the one entry from the zoom press: home neither waits nor changes anything here.
        QCOMPARE(m_waits, QList<int> { 200 });
        // No camera: nothing at all.
        auto idle = makePanel(13, nullptr);
        m_waits.clear();
        QTest::mousePress(longPress(*idle, "focusOutPushButton"), Qt::LeftButton);
        QVERIFY(m_waits.isEmpty());
    }
};

// Creates the application object and runs the private slots. The moc include after it is needed
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(PTZControlFormTest)
#include "test_PTZControlForm.moc"

// The image-sharing switch of the main window: what a server start and stop do per device model,
// and the address watch that runs while the server is on.
#include "NetworkWindow.h"
#include "app/DetectNetworkState.h"
#include "fixtures/LogCapture.h"
#include "platform/IAddressChangeSource.h"
#include "platform/INetworkAdapters.h"
#include "settings/optionform_4k.h"
#include "widgets/TBButton.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <atomic>

using namespace kx::test;
using kx::platform::IAddressChangeSource;

namespace {

// The machine's address table as the watch sees it: the test announces a change, the watch
// counts its passes.
struct AddressTable
{
    // Atomic, so that the test can read the count and announce a change while a pass is running in
    // another thread.
    std::atomic<int> passes { 0 };
    std::atomic<bool> changePending { false };
};

// One Ethernet adapter with a documentation address.
class OneAdapter : public kx::platform::INetworkAdapters
{
public:
    std::optional<std::vector<kx::platform::NetworkAdapter>> adapters() const override
    {
        kx::platform::NetworkAdapter adapter;
        adapter.name = QStringLiteral("eth0");
        // The address is one number with the first part in the highest byte: 192, 0, 2 and 7 give
        // 0xC0000207, which the options page must show as 192.0.2.7. The u matters, because 192
        // shifted by 24 does not fit a signed int.
        adapter.address = (192u << 24) | (0u << 16) | (2u << 8) | 7u;
        return std::vector<kx::platform::NetworkAdapter> { adapter };
    }
};

// The source owns a share of the table rather than the table itself. Counts from several sources
// made for one window add up, and the test can still read them after the source has been
// destroyed.
class FakeAddressSource : public IAddressChangeSource
{
public:
    explicit FakeAddressSource(std::shared_ptr<AddressTable> table)
        : m_table(std::move(table))
    { }
    int start() override
    {
        // Counted at the start of a pass and not at its end, so a pass that is still waiting is
        // already included.
        ++m_table->passes;
        return 0;
    }
    // Polls the flag every 2 ms until the time is up. With a timeout of zero the loop does not
    // run, so the answer is TimedOut even if a change is pending.
    Wait waitForChange(int timeoutMs) override
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            // exchange reads and clears the flag in one step. One announcement is therefore
            // reported once, and the next pass does not see it again.
            if (m_table->changePending.exchange(false))
                return Wait::Changed;
            QThread::msleep(2);
        }
        return Wait::TimedOut;
    }

private:
    std::shared_ptr<AddressTable> m_table;
};

// The comparisons look at these signals and ignore others. A listed signal that a row does not
// expect still fails the row, so the filter also proves absence, for example that the USB camera
// row sends no StopGrabFrameFromTR1XX.
const QStringList kServerSignals = { "ClearAnnotation", "StopGrabFrameFromTR1XX",
    "PlaybackTabhidden", "CloseFrameRateForm", "SetRTSPServerStateforMainform", "UpdateOffset",
    "SetRecordButton", "SetMTBButtonForRecord" };

// A null result means that no watch exists, which is how the tests tell on from off. The name is
// part of the lookup, so a watch given another name would not be found.
DetectNetworkState *watcherOf(const PreviewForm &form)
{
    return form.findChild<DetectNetworkState *>(QStringLiteral("DetectNetworkState"));
}

} // namespace

// Each test gets its window from makeWindow, which swaps the system's address notifications for a
// FakeAddressSource. Start and stop are then judged by three things: the signals in the window's
// log, the two timers of the form, and whether a DetectNetworkState child exists.
class ImageSharingServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startAndStopPerModel_data();
    void startAndStopPerModel();
    void stopWithoutStartSkipsTheWatch();
    void secondStartKeepsOneWatch();
    void addressWatchRunsEverySecondWhileTheServerIsOn();
    void optionsPageClosesTheLogoAndFrameNumberTimers();
    void serverSwitchPictureFollowsTheController();
    void shareStateAndOptionRefreshOnlyOnTheOptionsPage();

private:
    std::unique_ptr<NetworkWindow> makeWindow(int model, std::shared_ptr<AddressTable> table);
    SettingsSandbox m_settings;
};

void ImageSharingServerTest::initTestCase()
{
    // Two tests search the captured log for messages of the form. Switching debug output on here,
    // once before the first test, keeps them from depending on the default logging rules.
    QLoggingCategory::setFilterRules(QStringLiteral("kestrix.*.debug=true"));
}

std::unique_ptr<NetworkWindow> ImageSharingServerTest::makeWindow(
    int model, std::shared_ptr<AddressTable> table)
{
    // Both lambdas hold the table by value, that is, as one more shared owner. The inner one can
    // be called long after this function has returned, so a reference to the parameter would
    // dangle.
    return std::make_unique<NetworkWindow>(model, [table](PreviewFormServices &services) {
        services.addressChangeSource
            = [table] { return std::make_unique<FakeAddressSource>(table); };
        // A pass lasts 40 ms while the tick comes every 10 ms, so about four ticks fall within one
        // pass. This puts the rule under test that a running pass is not started over, and keeps
        // the tests short.
        services.addressWatchPassMs = 40;
        services.addressWatchIntervalMs = 10;
    });
}

void ImageSharingServerTest::startAndStopPerModel_data()
{
    // The lists give the signals in the order they are sent. Each row stands for a branch: models
    // 3 and 6 differ at the start, where only 6 reports the server as on, yet stop alike; model 4
    // runs the logo timer without the frame number timer.
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("logoTimer");
    QTest::addColumn<bool>("frameNumberTimer");
    QTest::addColumn<QStringList>("stopped");

    const QString clear = "ClearAnnotation()";
    const QString stopGrab = "StopGrabFrameFromTR1XX()";
    const QString hideTab = "PlaybackTabhidden(true)";
    const QString offset = "UpdateOffset(0, 0)";
    const QString closeRate = "CloseFrameRateForm()";
    const QString serverOn = "SetRTSPServerStateforMainform(true)";
    const QString serverOff = "SetRTSPServerStateforMainform(false)";

    QTest::newRow("USB camera") << 16 << QStringList { clear, hideTab, offset } << false << false
                                << QStringList { clear, serverOff };
    QTest::newRow("network camera") << 17 << QStringList { clear, hideTab, offset } << false
                                    << false << QStringList { clear, serverOff };
    QTest::newRow("image-sharing client") << 8 << QStringList { clear, hideTab, offset } << true
                                          << true << QStringList { clear, serverOff };
    QTest::newRow("model 3") << 3 << QStringList { clear, stopGrab, hideTab, offset } << true
                             << true
                             << QStringList { clear, stopGrab, "SetRecordButton(false)",
                                    "SetMTBButtonForRecord(false)", serverOff };
    QTest::newRow("model 4") << 4 << QStringList { clear, stopGrab, hideTab, closeRate, offset }
                             << true << false
                             << QStringList { clear, stopGrab, closeRate, serverOff };
    QTest::newRow("model 6") << 6 << QStringList { clear, stopGrab, hideTab, serverOn, offset }
                             << true << true
                             << QStringList { clear, stopGrab, "SetRecordButton(false)",
                                    "SetMTBButtonForRecord(false)", serverOff };
    QTest::newRow("model 7") << 7 << QStringList { clear, hideTab, serverOn, offset } << false
                             << false << QStringList { clear, serverOff };
    QTest::newRow("model 9") << 9 << QStringList { clear, hideTab, closeRate, offset } << true
                             << true << QStringList { clear, closeRate, serverOff };
}

void ImageSharingServerTest::startAndStopPerModel()
{
    QFETCH(int, model);
    QFETCH(QStringList, started);
    QFETCH(bool, logoTimer);
    QFETCH(bool, frameNumberTimer);
    QFETCH(QStringList, stopped);

    auto table = std::make_shared<AddressTable>();
    auto window = makeWindow(model, table);
    PreviewForm &form = *window->form;
    form.show();
    // Building and showing the window may already have logged some of the listed signals. They
    // must go before the start, because the next comparison is for the exact list.
    window->log->take();

    form.StartRTSPServerPreivew();
    QCOMPARE(window->only(kServerSignals), started);
    QCOMPARE(form.isLogoTimerRunning(), logoTimer);
    QCOMPARE(form.isFrameNumberTimerRunning(), frameNumberTimer);
    // The watch is checked in each row, so it has to exist for these models whatever their timers
    // do.
    QVERIFY(watcherOf(form) != nullptr);

    window->log->take();
    form.StopRTSPServerPreivew();
    QCOMPARE(window->only(kServerSignals), stopped);
    // Checked straight after the stop, without turning the event loop. A watch that was still a
    // child, waiting to be deleted later, would be found and fail here.
    QVERIFY(watcherOf(form) == nullptr);
}

void ImageSharingServerTest::stopWithoutStartSkipsTheWatch()
{
    auto table = std::make_shared<AddressTable>();
    auto window = makeWindow(16, table);
    PreviewForm &form = *window->form;
    window->log->take();

    form.StopRTSPServerPreivew();
    // Even without a start the controller is told that the server is off, so the stop slot is not
    // simply skipped as a whole.
    QCOMPARE(window->only({ "SetRTSPServerStateforMainform" }),
        QStringList { "SetRTSPServerStateforMainform(false)" });
    QVERIFY(watcherOf(form) == nullptr);
    // Fifty milliseconds cover several 10 ms ticks. A pass is counted when it begins, so a watch
    // started by mistake would have raised the count by now.
    QTest::qWait(50);
    QCOMPARE(table->passes.load(), 0);
}

void ImageSharingServerTest::secondStartKeepsOneWatch()
{
    auto table = std::make_shared<AddressTable>();
    auto window = makeWindow(16, table);
    PreviewForm &form = *window->form;

    form.StartRTSPServerPreivew();
    DetectNetworkState *first = watcherOf(form);
    form.StartRTSPServerPreivew();
    // This search goes by type alone, without the object name, so a second watch would be seen
    // under whatever name it had.
    QCOMPARE(form.findChildren<DetectNetworkState *>().size(), 1);
    // The same pointer shows that the second start left the running watch alone. Replacing it
    // would also leave one child, which the count cannot tell apart.
    QCOMPARE(watcherOf(form), first);
    form.StopRTSPServerPreivew();
    QVERIFY(form.findChildren<DetectNetworkState *>().isEmpty());
}

void ImageSharingServerTest::addressWatchRunsEverySecondWhileTheServerIsOn()
{
    // The capture comes before the window so that it is already listening when the first tick
    // writes its messages.
    LogCapture log;
    auto table = std::make_shared<AddressTable>();
    auto window = makeWindow(16, table);
    PreviewForm &form = *window->form;

    form.StartRTSPServerPreivew();
    DetectNetworkState *watcher = watcherOf(form);
    QVERIFY(watcher);
    QSignalSpy changes(watcher, &DetectNetworkState::IPAddressTableChaged);

    // The tick restarts a pass only once the previous one has ended.
    QVERIFY(waitUntil([&] { return table->passes >= 3; }));
    QVERIFY(log.contains("PreviewForm::DetectNetworkStateTimer()"));
    QVERIFY(log.contains("PreviewForm::DetectNetworkStateTimer() end"));
    // Passes that run out of time must stay silent: several have ended by now and none may have
    // reported a change.
    QCOMPARE(changes.count(), 0);

    auto *options = form.optionForm();
    QVERIFY2(options, "the window's own options page");
    // Set before the change is announced, since the page reads the adapters in response to it.
    // Otherwise it would show an address of the machine running the test.
    options->setNetworkAdapters(std::make_shared<OneAdapter>());

    // From here the change travels on its own: the waiting pass takes the flag and ends with
    // Changed, the watch emits its signal, and the options page reads its address anew.
    table->changePending = true;
    QVERIFY(waitUntil([&] { return changes.count() == 1; }));
    // The options page shows the address the machine has now.
    QVERIFY(waitUntil([&] { return options->localAddressText() == "192.0.2.7"; }));

    form.StopRTSPServerPreivew();
    const int passes = table->passes;
    // One hundred milliseconds are ten ticks and more than two passes, so a tick or a pass that
    // outlived the stop would change the count taken just before.
    QTest::qWait(100);
    QCOMPARE(table->passes.load(), passes);
    QCOMPARE(changes.count(), 1);
}

void ImageSharingServerTest::optionsPageClosesTheLogoAndFrameNumberTimers()
{
    auto table = std::make_shared<AddressTable>();
    // Model 8 is used because its start turns on both timers, as its row in the table above shows,
    // so the page's request has two timers to stop.
    auto window = makeWindow(8, table);
    PreviewForm &form = *window->form;
    auto *options = form.optionForm();
    QVERIFY2(options, "the window's own options page");

    // Before the server runs the page's request reaches nobody.
    form.StartLogoTimer();
    emit options->closeFrameNumberAndLogoTimer();
    QVERIFY(form.isLogoTimerRunning());

    form.StartRTSPServerPreivew();
    QVERIFY(form.isLogoTimerRunning());
    QVERIFY(form.isFrameNumberTimerRunning());
    emit options->closeFrameNumberAndLogoTimer();
    QVERIFY(!form.isLogoTimerRunning());
    QVERIFY(!form.isFrameNumberTimerRunning());

    // After the stop the page is untied again.
    form.StopRTSPServerPreivew();
    // Started again so that a timer is certain to be running. If the stop left the page connected,
    // the emit below would end it.
    form.StartLogoTimer();
    emit options->closeFrameNumberAndLogoTimer();
    QVERIFY(form.isLogoTimerRunning());
}

void ImageSharingServerTest::serverSwitchPictureFollowsTheController()
{
    auto table = std::make_shared<AddressTable>();
    auto window = makeWindow(16, table);
    PreviewForm &form = *window->form;
    auto *options = form.optionForm();
    QVERIFY2(options, "the window's own options page");

    // Sharing is not offered from the page: the switch stays disabled and off either way.
    g_RegIniInfo.ShareImage = 1;
    for (const bool available : { true, false }) {
        form.ChangeRTSPServerButtonState(available);
        QVERIFY(!options->shareSwitch()->isEnabled());
        QCOMPARE(
            options->shareSwitch()->pictureName(), QStringLiteral("BMP/SliderOnOff/off_D.png"));
    }
    // The setting is a global and outlives this window, so it is set to 0 for the tests that
    // follow.
    g_RegIniInfo.ShareImage = 0;
}

void ImageSharingServerTest::shareStateAndOptionRefreshOnlyOnTheOptionsPage()
{
    LogCapture log;
    auto table = std::make_shared<AddressTable>();
    auto window = makeWindow(16, table);
    PreviewForm &form = *window->form;
    optionform_4k *options = form.optionForm();
    QVERIFY(options);
    window->log->take();

    // The preview page: neither refreshes or opens the options page.
    form.ChangeShareImageState();
    form.UpdateOptionForm();
    // isHidden tells whether the page itself is hidden, whatever its parents do. That matters as
    // this test never shows the window, where isVisible would be false in both halves.
    QVERIFY(options->isHidden());
    QVERIFY(window->only({ "ClearLeftRightButton" }).isEmpty());
    QVERIFY(log.contains("PreviewForm::UpdateOptionForm isHidden 1"));

    // On the options page both re-read it.
    form.BeforeMTBOptionsFormButtonPress();
    // The press on the options button is what separates the two halves of the test: the same two
    // calls are made before and after it.
    QVERIFY(!options->isHidden());
    window->log->take();
    log.clear();
    form.ChangeShareImageState();
    form.UpdateOptionForm();
    // Two entries, one for each call. A single one would mean that one of the two did not refresh
    // the page.
    QCOMPARE(window->only({ "ClearLeftRightButton" }),
        (QStringList { "ClearLeftRightButton()", "ClearLeftRightButton()" }));
    QVERIFY(log.contains("PreviewForm::UpdateOptionForm isHidden 0"));
}

QTEST_MAIN(ImageSharingServerTest)
#include "test_ImageSharingServer.moc"

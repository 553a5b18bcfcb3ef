#include "app/StartupSteps.h"
#include "fixtures/LogCapture.h"
#include "platform/INetworkAdapters.h"
#include "settings/RTSPIPForm.h"
#include "settings/optionform_4k.h"
#include "settings_forms/UsbCameraBench.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "widgets/TBButton.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Needed before QTest::addColumn and QFETCH can carry a QList of adapters: Qt accepts the list as
// a column type once its element type is declared. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(kx::platform::NetworkAdapter)

using kx::platform::NetworkAdapter;
using kx::test::LogCapture;
using kx::test::storedSetting;
using kx::test::storeSetting;

namespace {

// The tests compare picture names, as pictureName() returns them, and not drawn pixels.
const QString kOff = QStringLiteral("BMP/SliderOnOff/off_D.png");
const QString kChecked = QStringLiteral("BMP/CheckboxSettingsBtn/checkbox_settings_N.png");
const QString kUnchecked = QStringLiteral("BMP/CheckboxSettingsBtn/uncheckbox_settings_N.png");

// Builds the address with the first part in the highest byte, so ipv4(192, 168, 1, 5) is
// 0xC0A80105. Each part must be 0 to 255, or it spills into its neighbour.
quint32 ipv4(int a, int b, int c, int d)
{
    // The casts come before the shifts: 192 shifted left by 24 does not fit a signed int.
    return (quint32(a) << 24) | (quint32(b) << 16) | (quint32(c) << 8) | quint32(d);
}

// An address of 0 makes an adapter that is present but has no address, which the address tests
// rely on.
NetworkAdapter adapter(const char *name, quint32 address, bool wireless)
{
    NetworkAdapter entry;
    entry.name = QString::fromLatin1(name);
    entry.description = wireless ? QStringLiteral("Wi-Fi") : QStringLiteral("Ethernet");
    entry.address = address;
    entry.wireless = wireless;
    return entry;
}

// Hands out whatever list holds at the moment of the call, so a test can change the network while
// a page is alive.
class Adapters : public kx::platform::INetworkAdapters
{
public:
    std::optional<std::vector<NetworkAdapter>> list;
    std::optional<std::vector<NetworkAdapter>> adapters() const override { return list; }
};

// What the user is asked and answers, and what the program is asked to do.
struct User
{
    QList<bool> answers; // in order; missing answers are No
    // Each entry is "title: text", added in the order asked, so the tests can check wording, order
    // and number of questions together.
    QStringList asked;
    QStringList warnings;

    // The callbacks keep a pointer to this User, so it must outlive the page. init() assigns a new
    // value to the same object, which keeps that pointer valid.
    void attach(optionform_4k &page)
    {
        page.setQuestionBox([this](const QString &title, const QString &text) {
            asked << title + QStringLiteral(": ") + text;
            // The question is recorded before this point, so an unexpected one is counted even
            // with no answer left. The empty check is needed because takeFirst() must not be
            // called on an empty list.
            return answers.isEmpty() ? false : answers.takeFirst();
        });
        page.setWarningBox([this](const QString &title, const QString &text) {
            warnings << title + QStringLiteral(": ") + text;
        });
    }
};

// The same text is expected for a change of language and for ticking the audio box with another
// microphone.
const QString kRestartQuestion
    = QStringLiteral("Notice: Please restart application to implement changes?");

} // namespace

// The options page and the two image-sharing server lists.
class OptionsFormTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    User m_user;
    QStringList m_microphones { QStringLiteral("Built-in microphone"),
        QStringLiteral("USB camera microphone") };
    // The page gets this same object. Tests change its list and do not replace the pointer, so a
    // page already built sees the change.
    std::shared_ptr<Adapters> m_adapters = std::make_shared<Adapters>();

    // A page with the test's user, microphones and adapters.
    std::unique_ptr<optionform_4k> makePage(QWidget *parent = nullptr)
    {
        // With a parent, the page belongs to both the parent and the returned pointer. That works
        // as long as the page is destroyed first, when it takes itself off the parent; so declare
        // the parent before the page.
        auto page = std::make_unique<optionform_4k>(parent);
        m_user.attach(*page);
        // The lister reads m_microphones at each call, so plugging in a microphone between two
        // shows is just an assignment to the member.
        page->setMicrophoneLister([this] { return m_microphones; });
        page->setNetworkAdapters(m_adapters);
        return page;
    }

    // A recording, time lapse or upload as the main window reports it.
    static void reportBusy(
        optionform_4k &page, bool recording, bool uploading, bool timeLapseRunning = false)
    {
        // The page asks by emitting a signal with references, and the connected lambda answers by
        // writing to them before the emission returns. That needs a direct call, which is what a
        // connection within one thread gives. With the page as context the connection ends with
        // it.
        QObject::connect(&page, &optionform_4k::QueryTimerRecordState, &page,
            [recording, timeLapseRunning](bool &timeLapse, bool &record) {
                timeLapse = timeLapseRunning;
                record = recording;
            });
        QObject::connect(&page, &optionform_4k::QueryBusyStateSignals, &page,
            [uploading](bool &busy) { busy = uploading; });
    }

private slots:
    void initTestCase() { QVERIFY(kx::test::useTemporarySettings(m_home)); }

    // Qt Test calls this before every test function and again before every data row, so no row
    // sees what the one before it stored or answered.
    void init()
    {
        // Each test is a new start, as the program's after a factory reset is.
        QVERIFY(kx::test::useTemporarySettings(m_home));
        // Drops unused answers too: some factory reset rows end with one still in the queue.
        m_user = User();
        m_microphones = QStringList { QStringLiteral("Built-in microphone"),
            QStringLiteral("USB camera microphone") };
        // An empty list, not a missing one: the machine can be read and has no adapters.
        m_adapters->list = std::vector<NetworkAdapter> {};
        // These keys are set in the store here and in the globals below, so both sides agree when
        // the page is built.
        for (const char *key : { "Language", "AudioIndex", "EnableAudioRecorder" })
            storeSetting(key, 0);
        // RTSPPort, ImageQuality and UMCast are not among the values set here; a test that looks
        // at them has to set them first.
        g_RegIniInfo.Language = 0;
        g_RegIniInfo.AudioIndex = 0;
        g_RegIniInfo.audioIndexInUse = 0;
        g_RegIniInfo.EnableAudioRecorder = 0;
        g_RegIniInfo.ShareImage = 0;
    }

    void pageStartsHiddenAndShowRefreshesIt()
    {
        // The globals are set before the page is built and are looked at after the show, which has
        // to bring them into the widgets.
        g_RegIniInfo.RTSPPort = 8554;
        g_RegIniInfo.ImageQuality = 2;
        g_RegIniInfo.UMCast = 1;
        auto page = makePage();
        QVERIFY(!page->isVisible());
        page->UpdateStoragePath(QStringLiteral("/home/user/Captures"));
        page->OptionsFormShow(false, true);
        QVERIFY(page->isVisible());
        QCOMPARE(page->storagePath(), QStringLiteral("/home/user/Captures"));
        QCOMPARE(page->findChild<QLineEdit *>("PortLineEdit")->text(), QStringLiteral("8554"));
        // The settings hold list positions: ImageQuality 2 is shown as "Low" and UMCast 1 as
        // "Multicast".
        QCOMPARE(page->findChild<QComboBox *>("ImageQualityComboBox")->currentText(),
            QStringLiteral("Low"));
        QCOMPARE(page->findChild<QComboBox *>("UMCastComboBox")->currentText(),
            QStringLiteral("Multicast"));
        // Shown, not edited: the whole sharing group is disabled.
        QVERIFY(!page->findChild<QGroupBox *>("groupBox_4")->isEnabled());
        QCOMPARE(page->factoryResetButton()->text(), QStringLiteral(" Factory reset"));
        QCOMPARE(page->factoryResetButton()->parentWidget(), page->contentBox());
        // isHidden() tells that the button itself is hidden. The opposite of isVisible() would
        // also be true if merely its parent were hidden.
        QVERIFY(page->findChild<QPushButton *>("PlaybackButton")->isHidden());
        QSignalSpy folder(page.get(), &optionform_4k::DirectoryButtonClicked);
        QTest::mouseClick(page->browseButton(), Qt::LeftButton);
        QCOMPARE(folder.count(), 1);
        QVERIFY(m_user.asked.isEmpty());
        QVERIFY(m_user.warnings.isEmpty());
    }

    // The saved language is a position in the list, so the page and the start of the program must
    // give the same code for the same position.
    void languagesMatchTheTranslationsLoadedAtStart()
    {
        auto page = makePage();
        QCOMPARE(page->languageList()->count(), optionform_4k::kLanguageCount);
        for (int index = 0; index < optionform_4k::kLanguageCount; ++index) {
            QCOMPARE(optionform_4k::languageCode(index), StartupSteps::languageCode(index));
            QCOMPARE(page->languageList()->itemText(index), optionform_4k::languageName(index));
        }
        // Fixed samples pin the order itself: the comparison in the loop would still pass if both
        // tables had shifted in the same way.
        QCOMPARE(optionform_4k::languageCode(1), QStringLiteral("zh"));
        QCOMPARE(optionform_4k::languageCode(2), QStringLiteral("cn"));
        QCOMPARE(optionform_4k::languageCode(19), QStringLiteral("la"));
        QCOMPARE(optionform_4k::languageName(20), QStringLiteral("Português do Brasil"));
    }

    void addressPrefersEthernet_data()
    {
        QTest::addColumn<QList<NetworkAdapter>>("adapters");
        QTest::addColumn<QString>("shown");
        const NetworkAdapter wifi = adapter("wlan0", ipv4(10, 0, 0, 2), true);
        const NetworkAdapter wifi2 = adapter("wlan1", ipv4(10, 0, 1, 3), true);
        const NetworkAdapter eth = adapter("eth0", ipv4(192, 168, 1, 5), false);
        const NetworkAdapter eth2 = adapter("eth1", ipv4(192, 168, 2, 6), false);
        const NetworkAdapter bare = adapter("eth2", 0, false);
        QTest::newRow("Ethernet after Wi-Fi")
            << QList<NetworkAdapter> { wifi, eth } << "192.168.1.5";
        QTest::newRow("Ethernet before Wi-Fi")
            << QList<NetworkAdapter> { eth, wifi } << "192.168.1.5";
        // eth1 stands before eth0 in this list and is chosen, so the order of the list counts and
        // not the name.
        QTest::newRow("first Ethernet") << QList<NetworkAdapter> { eth2, eth } << "192.168.2.6";
        QTest::newRow("only Wi-Fi: the last")
            << QList<NetworkAdapter> { wifi, wifi2 } << "10.0.1.3";
        // An Ethernet adapter with address 0 is passed over and does not block the Wi-Fi address.
        QTest::newRow("Ethernet without address")
            << QList<NetworkAdapter> { bare, wifi } << "10.0.0.2";
        QTest::newRow("nothing with an address") << QList<NetworkAdapter> { bare } << "0.0.0.0";
        QTest::newRow("no adapters") << QList<NetworkAdapter> {} << "0.0.0.0";
    }

    void addressPrefersEthernet()
    {
        QFETCH(QList<NetworkAdapter>, adapters);
        QFETCH(QString, shown);
        m_adapters->list = std::vector<NetworkAdapter>(adapters.begin(), adapters.end());
        auto page = makePage();
        // Called directly, so that a row need not wait for the page's own update.
        page->GetTheLocalIPAddress();
        QCOMPARE(page->localAddressText(), shown);
    }

    // The page is never shown here, so the address has to be kept up to date while it is hidden as
    // well.
    void addressFollowsTheMachineEverySecond()
    {
        auto page = makePage();
        QCOMPARE(page->localAddressText(), QStringLiteral("0.0.0.0"));
        m_adapters->list
            = std::vector<NetworkAdapter> { adapter("eth0", ipv4(172, 16, 0, 9), false) };
        // The macro keeps events running while it waits, which lets the page's timer fire. Three
        // seconds leave room for more than one update.
        QTRY_COMPARE_WITH_TIMEOUT(page->localAddressText(), QStringLiteral("172.16.0.9"), 3000);
        m_adapters->list.reset(); // the list cannot be read
        QTRY_COMPARE_WITH_TIMEOUT(page->localAddressText(), QStringLiteral("0.0.0.0"), 3000);
    }

    void shareSwitchNeverEnables()
    {
        g_RegIniInfo.ShareImage = 1;
        auto page = makePage();
        QSignalSpy start(page.get(), &optionform_4k::StartRTSPServerPreivew);
        QSignalSpy stop(page.get(), &optionform_4k::StopRTSPServerPreivew);
        // The switch must stay off and disabled whichever value is reported, even though
        // ShareImage is 1 in the settings.
        for (const bool available : { true, false }) {
            page->ChangeRTSPServerButtonState(available);
            QVERIFY(!page->shareSwitch()->isEnabled());
            QCOMPARE(page->shareSwitch()->pictureName(), kOff);
        }
        page->OptionsFormShow(true, true); // sharing on and offered: shown on, still disabled
        QVERIFY(!page->shareSwitch()->isEnabled());
        // State 3 is the disabled switch shown on, state 2 the disabled switch shown off.
        QCOMPARE(page->shareSwitch()->state(), 3);
        page->OptionsFormShow(false, true);
        QCOMPARE(page->shareSwitch()->state(), 2);
        QCOMPARE(page->shareSwitch()->pictureName(), kOff);
        // A disabled widget takes no clicks, so neither signal may come. Counts cannot be
        // negative, so a sum of 0 means both are 0.
        QTest::mouseClick(page->shareSwitch(), Qt::LeftButton);
        QCOMPARE(start.count() + stop.count(), 0);
    }

    // Choosing a language asks to restart; only Yes writes it and ends the program, and a
    // running recording or upload is named first.
    void languageChange_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("uploading");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("restarts");
        // Language 0 is already the current entry, and a combo box reports no change when the same
        // index is set again.
        QTest::newRow("the saved language asks nothing")
            << 0 << false << false << QList<bool> {} << 0 << false;
        QTest::newRow("No keeps the old one")
            << 3 << false << false << QList<bool> { false } << 1 << false;
        QTest::newRow("Yes writes and restarts")
            << 3 << false << false << QList<bool> { true } << 1 << true;
        // Answers are used in order: the first goes to the restart question, the second to the one
        // about finishing the recording.
        QTest::newRow("recording: No to finishing it")
            << 15 << true << false << QList<bool> { true, false } << 2 << false;
        QTest::newRow("recording: finished, then restart")
            << 15 << true << false << QList<bool> { true, true } << 2 << true;
        QTest::newRow("upload: No to finishing it")
            << 20 << false << true << QList<bool> { true, false } << 2 << false;
    }

    void languageChange()
    {
        QFETCH(int, chosen);
        QFETCH(bool, recording);
        QFETCH(bool, uploading);
        QFETCH(QList<bool>, answers);
        QFETCH(int, questions);
        QFETCH(bool, restarts);
        auto page = makePage();
        reportBusy(*page, recording, uploading);
        page->OptionsFormShow(false, true);
        QSignalSpy restart(page.get(), &optionform_4k::RestartProgram);
        m_user.answers = answers;

        // Question, storing and the restart signal all happen inside this call, so the results can
        // be checked right after it.
        page->languageList()->setCurrentIndex(chosen);
        // After a No the list goes back to the old entry, which is a change of index too. The
        // count shows that this does not ask a second time.
        QCOMPARE(m_user.asked.size(), questions);
        if (questions > 0)
            QCOMPARE(m_user.asked.first(), kRestartQuestion);
        if (questions > 1)
            QVERIFY(m_user.asked.at(1).contains(QStringLiteral("record or cloud are running")));
        QCOMPARE(restart.count(), restarts ? 1 : 0);
        // For choice 3 the store holds "3" after a Yes and still "0" after a No.
        QCOMPARE(storedSetting("Language"), QByteArray::number(restarts ? chosen : 0));
        QCOMPARE(int(g_RegIniInfo.Language), 0); // takes effect at the next start
        if (!restarts) {
            QCOMPARE(page->languageList()->currentIndex(), 0);
            QCOMPARE(page->pendingLanguage(), 0);
        }
    }

    // A QSignalSpy is itself a connection to the signal, so one on RestartProgram would spoil this
    // case.
    void restartWithoutAnyoneToEndTheProgramIsLogged()
    {
        auto page = makePage(); // nothing connected to RestartProgram
        page->OptionsFormShow(false, true);
        // Without a Yes the page would not get as far as asking for the restart.
        m_user.answers = { true };
        LogCapture log;
        page->languageList()->setCurrentIndex(4);
        QVERIFY(log.contains(QStringLiteral("LangComboBoxOnChange TerminateProcess error")));
    }

    // The reset question comes first, and the one about running work follows only after a Yes. A
    // single question covers time lapse, recording and upload.
    void factoryReset_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("timeLapse");
        QTest::addColumn<bool>("uploading");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("resets");
        QTest::newRow("No") << false << false << false << QList<bool> { false } << 1 << false;
        // The warning says the program ends: nothing asks again whether to restart.
        QTest::newRow("Yes resets at once")
            << false << false << false << QList<bool> { true, true } << 1 << true;
        QTest::newRow("recording running: not finished")
            << true << false << false << QList<bool> { true, false } << 2 << false;
        QTest::newRow("recording running: finished")
            << true << false << false << QList<bool> { true, true } << 2 << true;
        QTest::newRow("time lapse running: not finished")
            << false << true << false << QList<bool> { true, false } << 2 << false;
        QTest::newRow("time lapse running: finished")
            << false << true << false << QList<bool> { true, true } << 2 << true;
        QTest::newRow("upload running: not finished")
            << false << false << true << QList<bool> { true, false } << 2 << false;
        QTest::newRow("upload running: finished")
            << false << false << true << QList<bool> { true, true } << 2 << true;
        // The No ends it at the first question although everything is running; the second answer
        // stays unused.
        QTest::newRow("running, but No to the reset")
            << true << true << true << QList<bool> { false, true } << 1 << false;
    }

    void factoryReset()
    {
        QFETCH(bool, recording);
        QFETCH(bool, timeLapse);
        QFETCH(bool, uploading);
        QFETCH(QList<bool>, answers);
        QFETCH(int, questions);
        QFETCH(bool, resets);
        // The row before may have ended in a reset, after which writes no longer create the file.
        // This write works because init() has set up the store again.
        storeSetting("Language", 0); // the settings file exists
        const QString settingsFile = optionform_4k::settingsFilePath();
        QVERIFY(QFile::exists(settingsFile));
        QCOMPARE(QFileInfo(settingsFile).fileName(), QStringLiteral("PIVRA.ini"));
        // A neighbour in the same folder is no part of the reset.
        const QString neighbour = QFileInfo(settingsFile).dir().filePath("RV300_PWD.ini");
        QFile other(neighbour);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("[RV300]\n");
        other.close();

        auto page = makePage();
        reportBusy(*page, recording, uploading, timeLapse);
        QSignalSpy restart(page.get(), &optionform_4k::RestartProgram);
        QSignalSpy path(page.get(), &optionform_4k::FactoryResetUpdateDirectoryPath);
        m_user.answers = answers;
        QTest::mouseClick(page->factoryResetButton(), Qt::LeftButton);
        QCOMPARE(m_user.asked.size(), questions);
        QCOMPARE(m_user.asked.first(),
            QStringLiteral("Warning: Are you sure you want to reset to factory defaults?\n"
                           "You will need to restart Kestrix 4K manually."));
        if (questions > 1)
            QVERIFY(m_user.asked.at(1).startsWith(QStringLiteral(
                "Warning: Timelapse, record or cloud are running. They are finished before")));
        // Checked right after the click: the file is gone as soon as the reset is confirmed, not
        // at the end of the program.
        QCOMPARE(QFile::exists(settingsFile), !resets);
        // What the program writes on its way out does not bring the file back.
        storeSetting("Language", 3);
        QCOMPARE(QFile::exists(settingsFile), !resets);
        QVERIFY(QFile::exists(neighbour));
        QCOMPARE(restart.count(), resets ? 1 : 0);
        QCOMPARE(path.count(), 0);
        // The folder is shared by all tests of the run, so the extra file is taken away again.
        QFile::remove(neighbour);
    }

    void noMicrophoneWarnsAndDisablesTheAudioSection()
    {
        m_microphones.clear();
        // Index and switch are both set to 1 in store and globals, to tell apart what the page
        // resets from what it leaves alone.
        storeSetting("AudioIndex", 1);
        g_RegIniInfo.AudioIndex = 1;
        g_RegIniInfo.EnableAudioRecorder = 1;
        storeSetting("EnableAudioRecorder", 1);
        auto page = makePage();
        page->OptionsFormShow(false, true);
        QCOMPARE(m_user.warnings,
            QStringList { "Warning: [04] Please check if the Audio driver in the Device Manager is "
                          "normal." });
        QVERIFY(!page->microphoneList()->isEnabled());
        QVERIFY(!page->audioCheckButton()->isEnabled());
        // The box is shown unticked although the setting stays 1, so what the box shows must not
        // be written back here.
        QCOMPARE(page->audioCheckButton()->state(), 0);
        QCOMPARE(page->audioCheckButton()->pictureName(), kUnchecked);
        // With no microphone the index goes back to 0 in both places, unlike a saved index that is
        // merely beyond a list with entries.
        QCOMPARE(storedSetting("AudioIndex"), QByteArray("0"));
        QCOMPARE(int(g_RegIniInfo.AudioIndex), 0);
        QCOMPARE(storedSetting("EnableAudioRecorder"), QByteArray("1")); // unchanged
        QCOMPARE(int(g_RegIniInfo.EnableAudioRecorder), 1);

        page->OptionsFormShow(false, true); // once per show
        QCOMPARE(m_user.warnings.size(), 2);
        // The next show fills the list and warns no more, so the count of warnings stays at 2.
        m_microphones = QStringList { QStringLiteral("Plugged in later") };
        page->OptionsFormShow(false, true);
        QCOMPARE(m_user.warnings.size(), 2);
        QCOMPARE(page->microphoneList()->count(), 1);
        QVERIFY(!page->audioCheckButton()->isEnabled()); // stays off until the next start
    }

    void audioSectionFollowsTheSettings()
    {
        g_RegIniInfo.EnableAudioRecorder = 1;
        g_RegIniInfo.AudioIndex = 1;
        // Same value as AudioIndex: the chosen microphone is the one in use, which is why no
        // restart is needed below.
        g_RegIniInfo.audioIndexInUse = 1;
        auto page = makePage();
        page->OptionsFormShow(false, true);
        QCOMPARE(page->microphoneList()->count(), 2);
        QCOMPARE(page->microphoneList()->currentText(), QStringLiteral("USB camera microphone"));
        QCOMPARE(page->audioCheckButton()->pictureName(), kChecked);
        // While the box is ticked the microphone cannot be changed; unticking it below frees the
        // list.
        QVERIFY(!page->microphoneList()->isEnabled());
        QVERIFY(page->microphoneList()->styleSheet().startsWith(QStringLiteral("color: gray")));

        // Unticking with the microphone in use asks nothing and applies at once.
        QSignalSpy restart(page.get(), &optionform_4k::RestartProgram);
        QTest::mouseClick(page->audioCheckButton(), Qt::LeftButton);
        QVERIFY(m_user.asked.isEmpty());
        QCOMPARE(page->audioCheckButton()->state(), 0);
        QCOMPARE(page->audioCheckButton()->pictureName(), kUnchecked);
        QVERIFY(page->microphoneList()->isEnabled());
        QCOMPARE(storedSetting("EnableAudioRecorder"), QByteArray("0"));
        QCOMPARE(int(g_RegIniInfo.EnableAudioRecorder), 0);
        QCOMPARE(restart.count(), 0);
    }

    // Another microphone is written at once; recording with it needs a restart, asked for when
    // the box is ticked.
    void anotherMicrophoneAsksToRestartWhenTicked()
    {
        auto page = makePage();
        page->OptionsFormShow(false, true);
        QCOMPARE(page->microphoneList()->currentIndex(), 0);
        QCOMPARE(storedSetting("AudioIndex"), QByteArray("0")); // refilling wrote nothing else
        // Now AudioIndex is 1 while audioIndexInUse is still 0. This difference is what makes
        // ticking the box ask for a restart.
        page->microphoneList()->setCurrentIndex(1);
        QCOMPARE(storedSetting("AudioIndex"), QByteArray("1"));
        QCOMPARE(int(g_RegIniInfo.AudioIndex), 1);

        QSignalSpy restart(page.get(), &optionform_4k::RestartProgram);
        m_user.answers = { false };
        QTest::mouseClick(page->audioCheckButton(), Qt::LeftButton);
        // Comparing the whole list also shows that changing the microphone asked nothing.
        QCOMPARE(m_user.asked, QStringList { kRestartQuestion });
        // A No takes the tick back and leaves the setting at 0, so the next click is a fresh try
        // to tick it.
        QCOMPARE(page->audioCheckButton()->state(), 0);
        QCOMPARE(storedSetting("EnableAudioRecorder"), QByteArray("0"));
        QCOMPARE(restart.count(), 0);

        m_user.answers = { true };
        QTest::mouseClick(page->audioCheckButton(), Qt::LeftButton);
        QCOMPARE(page->audioCheckButton()->state(), 1);
        QCOMPARE(storedSetting("EnableAudioRecorder"), QByteArray("1"));
        QCOMPARE(restart.count(), 1);
    }

    // With two microphones, index 5 points at nothing. The page shows the first entry and logs it,
    // but keeps the 5 in store and global.
    void savedMicrophoneBeyondTheListIsKept()
    {
        storeSetting("AudioIndex", 5);
        g_RegIniInfo.AudioIndex = 5;
        auto page = makePage();
        // Must exist before the show, since that is when the message is logged.
        LogCapture log;
        page->OptionsFormShow(false, true);
        QVERIFY(log.contains(QStringLiteral("OptionForm Audio Index Error")));
        QCOMPARE(page->microphoneList()->currentIndex(), 0);
        QCOMPARE(storedSetting("AudioIndex"), QByteArray("5"));
        QCOMPARE(int(g_RegIniInfo.AudioIndex), 5);
    }

    void arabicRightAlignsTheCaptions()
    {
        g_RegIniInfo.Language = 15;
        storeSetting("Language", 15);
        auto page = makePage();
        // The second show must give the same result as the first, so an alignment that flips at
        // each show would fail.
        for (int round = 0; round < 2; ++round) {
            page->OptionsFormShow(false, true);
            // The comparison is exact. AlignAbsolute keeps right meaning right: without it Qt
            // swaps left and right in a right-to-left layout.
            for (const char *caption : { "Lang_label", "AudioSource_label", "Setting_label",
                     "FileDirectory_label", "EnableAudioCheck_label", "ShareImage_label",
                     "IPAddress_label", "ImageQuality_label", "PortLabel", "UMCast_label" })
                QVERIFY2(page->findChild<QLabel *>(QString::fromLatin1(caption))->alignment()
                        == (Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter),
                    caption);
        }
        QVERIFY(m_user.asked.isEmpty()); // showing the saved language asks nothing
        g_RegIniInfo.Language = 0;
    }

    void pageCoversThePictureAreaWithTheBlockCentred_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("page");
        QTest::addColumn<QRect>("scrollArea");
        // The block of controls is 781 x 454. With room it is centred both ways (the scroll
        // area then runs to the page's right edge), without it sits at the top.
        QTest::newRow("room") << QSize(1280, 775) << QRect(0, 55, 1280, 720)
                              << QRect(250, 133, 1280, 454);
        // The page starts 55 below the top of the window, so its height is 630 - 55 = 575. The
        // block then begins at 287 - 227 = 60, each half rounded down.
        QTest::newRow("odd sizes")
            << QSize(1023, 630) << QRect(0, 55, 1023, 575) << QRect(121, 60, 1023, 454);
        // The expected left edge takes the halves first: 1022 / 2 - 781 / 2 is 511 - 390 = 121,
        // while (1022 - 781) / 2 would give 120. The height of 445 is below 454, so the top is 0
        // and the area is just as wide as the block.
        QTest::newRow("too low") << QSize(1022, 500) << QRect(0, 55, 1022, 445)
                                 << QRect(121, 0, 781, 454);
        // 509 - 55 is exactly 454. An equal height counts as no room: the area keeps the block's
        // width of 781 and does not run to the page's edge.
        QTest::newRow("just fits")
            << QSize(900, 509) << QRect(0, 55, 900, 454) << QRect(60, 0, 781, 454);
    }

    void pageCoversThePictureAreaWithTheBlockCentred()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, page);
        QFETCH(QRect, scrollArea);
        // Declared before the page, so it is destroyed after it. Neither is shown, as the geometry
        // can be read without that.
        QWidget main;
        optionform_4k options(&main);
        QCOMPARE(options.contentBox()->size(), QSize(781, 454));
        // Takes the size of the whole window; the page itself leaves out the strip above it.
        options.UpdateFormSize(window.width(), window.height());
        QCOMPARE(options.geometry(), page);
        QCOMPARE(options.scrollArea()->geometry(), scrollArea);
        QCOMPARE(options.scrollArea()->widget(), options.contentBox());
    }

    // Nothing of what lies below (the live picture) shows through the page: drawn over a red
    // window, every pixel of the page is black, white or one of its own colours, none red.
    void pageIsOpaqueAndItsTextsReadable()
    {
        QWidget main;
        main.resize(1022, 630);
        // Makes the window paint its palette colour, so that red is really there to show through.
        main.setAutoFillBackground(true);
        QPalette red = main.palette();
        red.setColor(QPalette::Window, Qt::red);
        main.setPalette(red);
        auto page = makePage(&main);
        optionform_4k &options = *page;
        options.UpdateStoragePath(QStringLiteral("/home/user/Documents/Kestrix 4K"));
        main.show();
        options.UpdateFormSize(main.width(), main.height());
        options.OptionsFormShow(false, true);
        QVERIFY(options.autoFillBackground());

        // geometry() is in the parent's coordinates, which is what grab() on the parent expects.
        // Grabbing the window and not the page draws what lies beneath it as well.
        const QImage shot = main.grab(options.geometry()).toImage();
        int redPixels = 0;
        int lightPixels = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    ++redPixels;
                if (c.lightness() > 160)
                    ++lightPixels;
            }
        }
        QCOMPARE(redPixels, 0);
        // White captions on black: some light pixels, far fewer than dark ones.
        QVERIFY(lightPixels > 500);
        // At one pixel per point the page is 1022 x 575, or 587650 pixels, so fewer than 117530
        // may be light. A page left with a light background would fail here.
        QVERIFY(lightPixels < shot.width() * shot.height() / 5);

        for (const char *caption : { "FileDirectory_label", "Lang_label", "Setting_label",
                 "AudioSource_label", "ShareImage_label", "IPAddress_label" })
            QVERIFY2(!options.findChild<QLabel *>(QString::fromLatin1(caption))->text().isEmpty(),
                caption);
        QCOMPARE(options.findChild<QLabel *>(QStringLiteral("PlaybackFile"))->text(),
            QStringLiteral("/home/user/Documents/Kestrix 4K"));
    }

    void firstServerListChoosesByPositionAndSearchesAgain()
    {
        RTSPIPForm list;
        QByteArray first("192.168.1.20");
        QByteArray second("192.168.1.21");
        // Positions 0 and 3 leave a gap on purpose, so that a row in the view and a position
        // differ for the second entry.
        list.AddIPAddress(first.data(), 0);
        list.AddIPAddress(second.data(), 3);
        // A null address adds no entry, so the count stays at 2.
        list.AddIPAddress(nullptr, 4);
        QCOMPARE(list.entryCount(), 2);
        QCOMPARE(list.addressAt(3), QStringLiteral("192.168.1.21"));

        QSignalSpy chosen(&list, &RTSPIPForm::ChangeStateModeBitmapImage_RTSP);
        QSignalSpy search(&list, &RTSPIPForm::GetRTSPIP);
        auto *view = list.findChild<QListWidget *>(QStringLiteral("serverList"));
        // Emitted by hand in place of a click, so the list need not be shown. Row 1 holds position
        // 3, and the signal must carry the 3.
        emit view->itemClicked(view->item(1));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 3);
        QTest::mouseClick(
            list.findChild<QPushButton *>(QStringLiteral("refreshButton")), Qt::LeftButton);
        QCOMPARE(search.count(), 1);

        // Comes last because it empties the list as well as setting the default size.
        list.InitialFormSize();
        QCOMPARE(list.entryCount(), 0);
        QCOMPARE(list.size(), QSize(RTSPIPForm::kDefaultWidth, RTSPIPForm::kDefaultHeight));
    }
};

// Supplies main() with the application object that widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(OptionsFormTest)
#include "test_OptionsForm.moc"

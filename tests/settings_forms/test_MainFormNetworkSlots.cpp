// The controller's answers to the server lists, the wireless forms and the brightness pop-up, with
// the network side replaced by the double of the controller tests.

#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "settings/BrightnessForm.h"

#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using kx::test::MainFormRig;

namespace {

// Sets only the address. The product id keeps its default, which is why the account check below
// answers -4 even for a listed camera.
DiscoverInfo wirelessCamera(const char *address)
{
    DiscoverInfo record;
    DiscoverInfo::setText(record.ip_address, QByteArray(address));
    return record;
}

ImageSharingServerInfo server(const char *address, quint32 port)
{
    ImageSharingServerInfo record;
    record.setAddress(address);
    record.setRtspPort(port);
    return record;
}

} // namespace

class MainFormNetworkSlotsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settings;
    // The cases call make(0) before they set answers on network or read its calls, so a new case
    // should keep that order.
    MainFormRig m_rig;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        kx::test::useTemporarySettingsFolder(m_settings.path());
    }

    // Runs before every case and data row, so settings changed by one do not reach the next.
    void init() { kx::test::resetSettings(); }

    void refreshOfTheFirstServerListSearchesAgain()
    {
        auto form = m_rig.make(0);
        form->GetRTSPIP();
        QCOMPARE(m_rig.network->calls, QStringList { "openImageSharingScan" });
    }

    void serverInfoUpdateReplacesTheListedRecordOnlyOnSuccess()
    {
        auto form = m_rig.make(0);
        form->setServerRecord(2, server("192.168.3.4", 8554));

        // The query fails although a new port is ready in the answer. The code 5 has to be passed
        // on and the listed port must stay 8554.
        m_rig.network->queryResult = 5;
        m_rig.network->serverAnswer = server("192.168.3.4", 9000);
        QCOMPARE(form->RTSPUpdateServerInfo(2), 5);
        QCOMPARE(form->serverRecord(2).rtspPort(), quint32(8554));

        m_rig.network->queryResult = 0;
        QCOMPARE(form->RTSPUpdateServerInfo(2), 0);
        QCOMPARE(form->serverRecord(2).rtspPort(), quint32(9000));
        // The failed attempt was asked too, and both queries went to the address in the listed
        // record.
        QCOMPARE(
            m_rig.network->calls, (QStringList { "query(192.168.3.4)", "query(192.168.3.4)" }));
    }

    void serverInfoUpdateOfNoServerAsksNobody_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("empty position") << 4;
        QTest::newRow("below the list") << -1;
        // The count is the first position past the end, since positions start at 0.
        QTest::newRow("past the list") << MainForm::kServerRecordCount;
    }

    void serverInfoUpdateOfNoServerAsksNobody()
    {
        QFETCH(int, position);
        auto form = m_rig.make(0);
        // The double would answer with success, so the expected -1 can only come from the check of
        // the position.
        m_rig.network->queryResult = 0;
        QCOMPARE(form->RTSPUpdateServerInfo(position), -1);
        QVERIFY(m_rig.network->calls.isEmpty());
    }

    void wirelessListQueries_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("found");
        QTest::newRow("listed camera") << 3 << true;
        QTest::newRow("empty position") << 5 << false;
        QTest::newRow("position 0 is no list entry") << 0 << false;
        QTest::newRow("past the list") << MainForm::kDiscoverRecordCount << false;
    }

    void wirelessListQueries()
    {
        QFETCH(int, position);
        QFETCH(bool, found);
        auto form = m_rig.make(0);
        form->setDiscoverRecord(3, wirelessCamera("10.0.0.3"));
        form->setDiscoverRecord(6, wirelessCamera("10.0.0.6"));

        // Starts as the opposite of the expected value, so an output that is never written fails
        // the row.
        bool isFound = !found;
        bool done = false;
        // Both buffers are filled beforehand to show that the query leaves them untouched, for a
        // listed camera as well.
        char info[8] = "keep";
        char address[8] = "keep";
        form->GetRV300DiscoverInfo(&isFound, position, info, address, &done);
        QCOMPARE(isFound, found);
        QVERIFY(done);
        QCOMPARE(QByteArray(info), QByteArray("keep"));
        form->GetRV300DiscoverInfo(nullptr, position, nullptr, nullptr, nullptr); // no crash

        // The account check: a record without a known product id is no camera to log in to.
        int result = 0;
        form->GetDiscoverInfo(&result, position);
        QCOMPARE(result, -4);
        form->GetDiscoverInfo(nullptr, position);
    }

    void failedRegisterReadsLeaveTheOutputAndEmitNothing()
    {
        auto form = m_rig.make(0);
        QSignalSpy brightness(form.get(), &MainForm::InitialBrightnessSliderValue);
        QSignalSpy state(form.get(), &MainForm::SignalForCameraSettingRV500_PROPERTY);
        QString reply = QStringLiteral("kept");
        form->ReadASIC_RV300(0x90000, 1, &reply, 2);
        QCOMPARE(reply, QStringLiteral("kept"));
        form->ReadASIC_RV300(0x90000, 1, nullptr, 2); // no output: no crash
        form->ReadPropertyStatus_RV300(0);
        form->ReadPropertyStatus_RV500(1);
        QCOMPARE(brightness.count(), 0);
        QCOMPARE(state.count(), 0);
        // Two register reads and two property reads make four calls, so the read without an output
        // still goes to the network.
        QCOMPARE(m_rig.network->calls.size(), 4);
    }

    // The image-sharing client's brightness goes to the sharing station as remote-control
    // commands (query 5, value 6), never as wireless-camera requests.
    void imageSharingClientBrightnessGoesAsRemoteCommands()
    {
        auto form = m_rig.make(0);
        m_rig.network->queryResult = 0;
        m_rig.network->serverAnswer.setRtspPort(8554);
        // Makes the controller a client of this station; the address comes back in the remote
        // commands expected below.
        QCOMPARE(form->RTSPClientGetServerInfo(QStringLiteral("10.0.0.7"), false), 0);
        BrightnessForm popup;
        connect(&popup, &BrightnessForm::SynDeviceModel, this, [](DWORD &model) { model = 8; });
        connect(
            &popup, &BrightnessForm::RTSPClientCommand, form.get(), &MainForm::RTSPClientCommand);
        // The wireless paths are connected as well, so a request that took one of them would show
        // up in the call list.
        connect(&popup, &BrightnessForm::ReadPropertyStatus_RV500, form.get(),
            &MainForm::ReadPropertyStatus_RV500);
        connect(&popup, &BrightnessForm::WriteASIC_RV300, form.get(), &MainForm::WriteASIC_RV300);
        connect(form.get(), &MainForm::InitialBrightnessSliderValue, &popup,
            &BrightnessForm::InitialBrightnessSliderValue);
        // Drops the server query made above, leaving only the pop-up's traffic.
        m_rig.network->calls.clear();

        popup.BrightnessButtonPress(true);
        QCOMPARE(m_rig.network->calls, QStringList { "remote(10.0.0.7,5,0)" });
        // The answer is emitted by hand, and the pop-up is expected to be visible once it has
        // arrived.
        emit form->InitialBrightnessSliderValue(0, 255, 100); // the station's answer
        QVERIFY(popup.isVisible());
        // Showing the station's answer sends nothing back; the user's move goes out.
        QCOMPARE(popup.value(), 100);
        QCOMPARE(m_rig.network->calls, QStringList { "remote(10.0.0.7,5,0)" });
        // Moving the slider from 100 to 120 stands for the user's move. The value has to differ,
        // because a slider signals only real changes.
        popup.slider()->setValue(120);
        QCOMPARE(m_rig.network->calls,
            (QStringList { "remote(10.0.0.7,5,0)", "remote(10.0.0.7,6,120)" }));
    }
};

QTEST_MAIN(MainFormNetworkSlotsTest)
#include "test_MainFormNetworkSlots.moc"

#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <cstring>

namespace {

RV300DeviceInfo camera(const char *ip, const char *mac)
{
    RV300DeviceInfo info;
    std::strncpy(info.ip, ip, sizeof info.ip - 1);
    std::strncpy(info.mac, mac, sizeof info.mac - 1);
    std::strncpy(info.cameraPassword, "reported", sizeof info.cameraPassword - 1);
    return info;
}

bool sameRecord(const RV300DeviceInfo &a, const RV300DeviceInfo &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// The wireless camera list and the login window, alone and chained as the main window chains them
// (list choice -> login window -> controller).
class WirelessFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<RV300DeviceInfo>();
        qRegisterMetaType<NV900DeviceInfo_t>();
    }

    void initialFormClearsEntriesStatusAndCounters()
    {
        RTSPIPWirelessForm list;
        for (int position = 1; position <= 3; ++position) {
            QByteArray name = "cam" + QByteArray::number(position);
            list.AddNewWirelessIPAddress(name.data(), position, camera("10.0.0.5", "00:11"));
        }
        QCOMPARE(list.foundCount(), 3);
        QVERIFY(list.entryEnabled(3));
        QTest::mouseClick(list.entryButton(2), Qt::LeftButton);
        QCOMPARE(list.chosenPosition(), 2);

        list.InitialWirelessIPForm();
        for (int position = 1; position <= RTSPIPWirelessForm::kEntryCount; ++position) {
            QVERIFY2(list.entryText(position).isEmpty(), qPrintable(QString::number(position)));
            QCOMPARE(list.entryEnabled(position), position == 1);
        }
        QVERIFY(list.statusText().isEmpty());
        QVERIFY(!list.statusEnabled());
        QCOMPARE(list.foundCount(), 0);
        QCOMPARE(list.chosenPosition(), 0);

        // A cleared entry is no camera any more: choosing it opens nothing.
        QSignalSpy chosen(&list, &RTSPIPWirelessForm::SettingRV300Account);
        QTest::mouseClick(list.entryButton(1), Qt::LeftButton);
        QCOMPARE(chosen.count(), 0);
    }

    void addedEntriesAreShownAndPositionsOutsideTheListIgnored()
    {
        RTSPIPWirelessForm list;
        QByteArray name("Classroom");
        list.AddNewWirelessIPAddress(name.data(), 7, camera("192.168.1.7", "aa"));
        list.AddNewWirelessIPAddress(nullptr, 2, camera("192.168.1.2", "bb"));
        list.AddNewWirelessIPAddress(name.data(), 0, camera("192.168.1.0", "cc"));
        list.AddNewWirelessIPAddress(name.data(), 8, camera("192.168.1.8", "dd"));
        QCOMPARE(list.entryText(7), QStringLiteral("Classroom"));
        QCOMPARE(list.entryText(2), QStringLiteral("192.168.1.2")); // no name: the address
        QVERIFY(list.entryEnabled(7));
        QCOMPARE(list.foundCount(), 2);
        // The same position again replaces, it does not count twice.
        list.AddNewWirelessIPAddress(name.data(), 7, camera("192.168.1.77", "aa"));
        QCOMPARE(list.foundCount(), 2);
    }

    void choosingAnEntryHandsItsRecord()
    {
        RTSPIPWirelessForm list;
        const RV300DeviceInfo info = camera("192.168.5.9", "00:aa:bb");
        QByteArray name("Lab");
        list.AddNewWirelessIPAddress(name.data(), 4, info);
        QSignalSpy chosen(&list, &RTSPIPWirelessForm::SettingRV300Account);
        QTest::mouseClick(list.entryButton(4), Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 4);
        QVERIFY(sameRecord(chosen.at(0).at(1).value<RV300DeviceInfo>(), info));
    }

    void closeSignalsOnlyForItsOwnCloseButton()
    {
        RTSPIPWirelessForm list;
        QSignalSpy closed(&list, &RTSPIPWirelessForm::signal_CloseRTSPIPWirelessForm);
        list.show();
        list.CloseWirelessIPForm(); // as the main window's ClearLeftButton() calls it
        QVERIFY(!list.isVisible());
        QCOMPARE(closed.count(), 0);

        list.show();
        QTest::mouseClick(list.closeButton(), Qt::LeftButton);
        QVERIFY(!list.isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);

        QSignalSpy refresh(&list, &RTSPIPWirelessForm::RefreshWindowList);
        QTest::mouseClick(
            list.findChild<QPushButton *>(QStringLiteral("refreshButton")), Qt::LeftButton);
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(refresh.at(0).at(0).toInt(), 0);
    }

    void listChoiceOpensLoginWithSavedAccountAndLoginReachesController()
    {
        RTSPIPWirelessForm list;
        RTSPWirelessAccountForm account;
        connect(&list, &RTSPIPWirelessForm::SettingRV300Account, &account,
            &RTSPWirelessAccountForm::SettingRV300Account);

        // The controller's side: it fills the saved account into the record, in place.
        QByteArray askedAddress;
        int askedIndex = -1;
        connect(&account, &RTSPWirelessAccountForm::SyncRV300Account, this,
            [&](int index, char *address, char *info) {
                askedIndex = index;
                askedAddress = address;
                auto *record = reinterpret_cast<RV300DeviceInfo *>(info);
                std::strcpy(record->savedAccount, "teacher");
                std::strcpy(record->savedPassword, "pa55");
            });
        NV900DeviceInfo_t connectedWith;
        int connectMode = -1;
        int connectIndex = -1;
        connect(&account, &RTSPWirelessAccountForm::ChangeStateModeBitmapImage_WL, this,
            [&](int index, int mode, char *login) {
                connectIndex = index;
                connectMode = mode;
                connectedWith = *reinterpret_cast<NV900DeviceInfo_t *>(login);
            });
        QSignalSpy loggedIn(&account, &RTSPWirelessAccountForm::SendLoginInfo);

        QByteArray name("Room 3");
        list.AddNewWirelessIPAddress(name.data(), 3, camera("192.168.0.33", "0a:0b"));
        QTest::mouseClick(list.entryButton(3), Qt::LeftButton);

        QVERIFY(account.isVisible());
        QCOMPARE(askedIndex, 3);
        QCOMPARE(askedAddress, QByteArray("192.168.0.33"));
        QCOMPARE(account.cameraIndex(), 3);
        QCOMPARE(account.userNameEdit()->text(), QStringLiteral("teacher"));
        QCOMPARE(account.passwordEdit()->text(), QStringLiteral("pa55"));
        QCOMPARE(account.passwordEdit()->echoMode(), QLineEdit::Password);

        account.passwordEdit()->setText(QStringLiteral("new-pass"));
        QTest::mouseClick(account.loginButton(), Qt::LeftButton);
        QCOMPARE(loggedIn.count(), 1);
        const auto login = loggedIn.at(0).at(0).value<NV900DeviceInfo_t>();
        QCOMPARE(login.index, 3);
        QCOMPARE(login.userName, QStringLiteral("teacher"));
        QCOMPARE(login.password, QStringLiteral("new-pass"));
        QVERIFY(login.address.isEmpty());
        QCOMPARE(connectIndex, 3);
        QCOMPARE(connectMode, 0);
        QCOMPARE(connectedWith.password, QStringLiteral("new-pass"));
        QVERIFY(!account.isVisible());
    }

    void unterminatedRecordFieldsStayInsideTheirFields()
    {
        RTSPWirelessAccountForm account;
        RV300DeviceInfo info;
        std::memset(&info, 'x', sizeof info); // no terminating zero anywhere
        account.SettingRV300Account(1, info);
        QCOMPARE(account.userNameEdit()->text().size(), 63);
        QCOMPARE(account.passwordEdit()->text().size(), 63);
        QVERIFY(!account.userNameEdit()->text().contains(QLatin1Char('\0')));
    }

    void accountCloseSignalsOnlyForItsOwnCloseButton()
    {
        RTSPWirelessAccountForm account;
        QSignalSpy closed(&account, &RTSPWirelessAccountForm::signal_CloseRTSPWirelessAccountForm);
        account.SettingRV300Account(2, camera("10.1.1.1", "m"));
        account.CloseWirelessAccountForm();
        QVERIFY(!account.isVisible());
        QCOMPARE(closed.count(), 0);
        account.SettingRV300Account(2, camera("10.1.1.1", "m"));
        QTest::mouseClick(account.closeButton(), Qt::LeftButton);
        QVERIFY(!account.isVisible());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
    }
};

QTEST_MAIN(WirelessFormsTest)
#include "test_WirelessForms.moc"

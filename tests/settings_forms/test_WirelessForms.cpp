/*
 * Drives the camera list and the login window through their public slots, simulated clicks and
 * signal spies, with no camera or network involved. Records built by one helper go into a form.
 * The tests then check what the widgets show and what the signals carry, and lambdas connected to
 * the login signals play the controller's part. The current camera's MAC lives in a global that
 * outlives a single test, so the test that checks it resets it first. Handlers are connected
 * before the action they observe, because the forms emit while the slot or click is still being
 * handled.
 */
#include "netcam/DiscoverInfo.h"
#include "platform/IUrlOpener.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "store/RegIniInfo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>
#include <cstring>

namespace {

// Builds a record from plain texts. strncpy copies at most one byte less than the field and fills
// the rest of that span with zeros, so a short text leaves no stray bytes for sameRecord() to trip
// over. The final byte of each field is not written here and keeps what the record's own
// initialisation gave it.
RV300DeviceInfo camera(
    const char *ip, const char *mac, const char *account = "", const char *password = "")
{
    RV300DeviceInfo info;
    std::strncpy(info.ip, ip, sizeof info.ip - 1);
    std::strncpy(info.mac, mac, sizeof info.mac - 1);
    // A fixed password, separate from the saved one, so a test can notice if this field ends up
    // where the saved password belongs.
    std::strncpy(info.cameraPassword, "reported", sizeof info.cameraPassword - 1);
    std::strncpy(info.savedAccount, account, sizeof info.savedAccount - 1);
    std::strncpy(info.savedPassword, password, sizeof info.savedPassword - 1);
    return info;
}

// Compares the raw bytes of the whole record, so bytes behind a text's terminator count as well.
// Two records match only if they were filled the same way, as two camera() calls with equal
// arguments do.
bool sameRecord(const RV300DeviceInfo &a, const RV300DeviceInfo &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Stands in for the desktop's link opener: it notes each URL and reports the chosen answer at
// once, before openUrl() returns. The form takes ownership of the opener, so the notes go into a
// list owned by the test, which must outlive the form.
class RecordingOpener : public IUrlOpener
{
public:
    explicit RecordingOpener(QList<QUrl> &opened, bool answer = true)
        : opened_(opened)
        , answer_(answer)
    { }
    void openUrl(const QUrl &url, Outcome outcome) override
    {
        opened_.append(url);
        if (outcome)
            outcome(answer_);
    }

private:
    QList<QUrl> &opened_;
    bool answer_;
};

} // namespace

// The wireless camera list and the login window: what they show, what they emit, and the login's
// outcomes as the controller reports them.
class WirelessFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt needs both record types known to its meta-type system before a spy can store them as
        // signal arguments and value<>() can read them back. Qt Test runs this slot once, ahead of
        // the other tests.
        qRegisterMetaType<RV300DeviceInfo>();
        qRegisterMetaType<NV900DeviceInfo_t>();
    }

    void threeCamerasShowThreeButtonsAndTheRestStayEmpty()
    {
        RTSPIPWirelessForm list;
        QCOMPARE(list.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
        QCOMPARE(list.size(), QSize(500, 500));
        QVERIFY(list.isHidden());
        const char *names[] = { "Desk", "Lab", "Hall" };
        // Entries are added by position from 0, but the buttons are asked for by number from 1:
        // position 0 fills nameButton(1), and position 2 fills nameButton(3).
        for (int position = 0; position < 3; ++position)
            list.AddNewWirelessIPAddress(const_cast<char *>(names[position]), position,
                camera(QByteArray("10.0.0." + QByteArray::number(position + 1)).constData(), "m"));
        // Positions outside 0 to 6 are ignored.
        QByteArray other("Other");
        // 7 and -1 lie directly outside the range on either side. The loop further down would show
        // a stray entry, as buttons 4 to 7 must still be empty.
        list.AddNewWirelessIPAddress(other.data(), 7, camera("10.0.0.9", "m"));
        list.AddNewWirelessIPAddress(other.data(), -1, camera("10.0.0.9", "m"));

        QCOMPARE(list.nameButton(1)->text(), QStringLiteral("Desk (10.0.0.1)"));
        QCOMPARE(list.nameButton(3)->text(), QStringLiteral("Hall (10.0.0.3)"));
        QCOMPARE(list.nameButton(1)->objectName(), QStringLiteral("NameButton_1"));
        QCOMPARE(list.nameButton(7)->geometry(), QRect(20, 366, 461, 50));
        for (int position = 1; position <= 7; ++position) {
            QCOMPARE(list.nameButton(position)->isEnabled(), position <= 3);
            QCOMPARE(list.hasEntry(position), position <= 3);
            if (position > 3)
                QVERIFY(list.nameButton(position)->text().isEmpty());
        }
        // A long name is cut with the address at 255 characters.
        QByteArray longName(300, 'n');
        // Position 6 is the last one and belongs to button 7. Uncut, the text would have 311
        // characters: 300 for the name and 11 for the space, the brackets and the address.
        list.AddNewWirelessIPAddress(longName.data(), 6, camera("10.0.0.7", "m"));
        QCOMPARE(list.nameButton(7)->text().size(), 255);

        // Clearing empties and disables the buttons and forgets the cameras.
        list.InitialWirelessIPForm();
        // Covers the three short entries as well as the long one on button 7, so clearing has to
        // reach the last button too.
        for (int position = 1; position <= 7; ++position) {
            QVERIFY(list.nameButton(position)->text().isEmpty());
            QVERIFY(!list.nameButton(position)->isEnabled());
            QVERIFY(!list.hasEntry(position));
        }
    }

    void choosingTheFifthCameraHandsItsRecordAndClosesTheList()
    {
        RTSPIPWirelessForm list;
        for (int position = 0; position < 5; ++position) {
            QByteArray name = "cam" + QByteArray::number(position);
            list.AddNewWirelessIPAddress(name.data(), position,
                camera(QByteArray("10.0.0." + QByteArray::number(position + 1)).constData(),
                    QByteArray("00-11-" + QByteArray::number(position)).constData()));
        }
        // Shown first, so that the final check tells a list that closed from one that was never
        // visible.
        list.show();
        QSignalSpy chosen(&list, &RTSPIPWirelessForm::SettingRV300Account);
        QTest::mouseClick(list.nameButton(5), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 5);
        const auto info = chosen.at(0).at(1).value<RV300DeviceInfo>();
        // The comparison covers the whole record, so the signal has to pass on the fields that the
        // button does not show as well.
        QVERIFY(sameRecord(info, camera("10.0.0.5", "00-11-4")));
        QVERIFY(!list.isVisible());
    }

    void refreshClosesAndAsksForASearch()
    {
        RTSPIPWirelessForm list;
        list.show();
        QSignalSpy refresh(&list, &RTSPIPWirelessForm::RefreshWindowList);
        QTest::mouseClick(list.refreshButton(), Qt::LeftButton);
        QCOMPARE(refresh.size(), 1);
        // The refresh signal carries a number, expected to be 0 here.
        QCOMPARE(refresh.at(0).at(0).toInt(), 0);
        QVERIFY(!list.isVisible());
    }

    void onlyTheOwnCloseButtonSignalsTheClose()
    {
        RTSPIPWirelessForm list;
        RTSPWirelessAccountForm account;
        QSignalSpy listClosed(&list, &RTSPIPWirelessForm::signal_CloseRTSPIPWirelessForm);
        QSignalSpy accountClosed(
            &account, &RTSPWirelessAccountForm::signal_CloseRTSPWirelessAccountForm);

        // Closed by the main window: no signal.
        QPushButton elsewhere;
        // A button outside both windows calls the close slots, so the slots run with a sender that
        // is not the window's own close button.
        connect(&elsewhere, &QPushButton::clicked, &list, &RTSPIPWirelessForm::CloseWirelessIPForm);
        connect(&elsewhere, &QPushButton::clicked, &account,
            &RTSPWirelessAccountForm::CloseWirelessAccountForm);
        list.show();
        account.show();
        elsewhere.click();
        QVERIFY(!list.isVisible());
        QVERIFY(!account.isVisible());
        QCOMPARE(listClosed.size(), 0);
        QCOMPARE(accountClosed.size(), 0);

        list.show();
        account.show();
        QTest::mouseClick(list.closeButton(), Qt::LeftButton);
        QTest::mouseClick(account.closeButton(), Qt::LeftButton);
        QVERIFY(!list.isVisible());
        QVERIFY(!account.isVisible());
        // The spies have been counting since before the first close, so a total of one also
        // confirms that the close from elsewhere added nothing.
        QCOMPARE(listClosed.size(), 1);
        QCOMPARE(listClosed.at(0).at(0).toBool(), false);
        QCOMPARE(accountClosed.size(), 1);
        QCOMPARE(accountClosed.at(0).at(0).toBool(), false);
    }

    void accountWindowShowsTheSavedAccountOfTheChoice()
    {
        RTSPWirelessAccountForm account;
        QSignalSpy synced(&account, &RTSPWirelessAccountForm::SyncRV300Account);
        QStringList syncedAddresses;
        // The spy keeps the number, while this handler notes the address and saved account as the
        // signal arrives. DiscoverInfo::text() turns the fixed-size field into text.
        connect(&account, &RTSPWirelessAccountForm::SyncRV300Account, this,
            [&](int, const QByteArray &address, const RV300DeviceInfo &info) {
                syncedAddresses << QString::fromLatin1(address) + QLatin1Char(' ')
                        + QString::fromLatin1(DiscoverInfo::text(info.savedAccount));
            });
        // Emptied first, so the MAC found later must come from the choice made in this test and
        // not from an earlier one.
        g_RegIniInfo.RV300Mac = QString();

        account.SettingRV300Account(2, camera("10.1.1.2", "00-11-22", "teacher", "s3cret"));
        QVERIFY(account.isVisible());
        QCOMPARE(account.index(), 2);
        QCOMPARE(account.address(), QByteArray("10.1.1.2"));
        QCOMPARE(account.accountEdit()->text(), QStringLiteral("teacher"));
        QCOMPARE(account.passwordEdit()->text(), QStringLiteral("s3cret"));
        // This echo mode shows characters while they are being typed and masks them otherwise, so
        // a saved password is not readable when the window opens.
        QCOMPARE(account.passwordEdit()->echoMode(), QLineEdit::PasswordEchoOnEdit);
        QCOMPARE(synced.size(), 1);
        QCOMPARE(synced.at(0).at(0).toInt(), 2);
        QCOMPARE(syncedAddresses, QStringList { "10.1.1.2 teacher" });
        QCOMPARE(QString(g_RegIniInfo.RV300Mac), QStringLiteral("00-11-22"));

        // None saved: empty fields; an empty MAC leaves the current one.
        account.SettingRV300Account(4, camera("10.1.1.4", ""));
        QVERIFY(account.accountEdit()->text().isEmpty());
        QVERIFY(account.passwordEdit()->text().isEmpty());
        QCOMPARE(QString(g_RegIniInfo.RV300Mac), QStringLiteral("00-11-22"));
    }

    void loginOutcomes_data()
    {
        // Qt Test runs loginOutcomes() once per row. The answer is what the simulated controller
        // writes back: 0 logs in, -2 has a text of its own, and the other three failures share one
        // text.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("warning"); // empty: logged in
        QTest::newRow("logged in") << 0 << QString();
        QTest::newRow("base not connected") << -2 << "Please check Wireless Base connection.";
        QTest::newRow("refused") << -1 << "Please check password or network connection.";
        QTest::newRow("unknown camera") << -4 << "Please check password or network connection.";
        QTest::newRow("client time-out") << -243 << "Please check password or network connection.";
    }

    void loginOutcomes()
    {
        QFETCH(int, answer);
        QFETCH(QString, warning);
        RTSPWirelessAccountForm account;
        QStringList warnings;
        // Replaces the message box with a collector, so the texts can be compared and nobody has
        // to dismiss a box during the run.
        account.setWarningBox([&](QWidget *, const QString &text) { warnings << text; });
        QStringList steps;
        NV900DeviceInfo_t sent;
        connect(
            &account, &RTSPWirelessAccountForm::SendLoginInfo, this, [&](NV900DeviceInfo_t login) {
                steps << QStringLiteral("send");
                sent = login;
            });
        // The form passes a pointer and reads the answer from it, so the handler must write before
        // the signal call returns. A direct connection within one thread does that; a queued one
        // would answer too late.
        connect(&account, &RTSPWirelessAccountForm::GetDiscoverInfo, this,
            [&](int *result, int position) {
                steps << QStringLiteral("check %1 %2").arg(position).arg(*result);
                *result = answer;
            });
        QString switched;
        connect(&account, &RTSPWirelessAccountForm::ChangeStateModeBitmapImage_WL, this,
            [&](int position, int mode, const NV900DeviceInfo_t &login) {
                switched = QStringLiteral("%1 %2 %3 %4")
                               .arg(position)
                               .arg(mode)
                               .arg(login.userName, login.password);
            });

        account.SettingRV300Account(3, camera("10.1.1.3", "00-11-33", "admin", "old"));
        // The typed texts differ from the saved "admin" and "old", so the checks show which pair
        // is sent. The colon and the at sign have a meaning in URLs and must arrive unchanged.
        account.accountEdit()->setText(QStringLiteral("teacher"));
        account.passwordEdit()->setText(QStringLiteral("new:pw@"));
        QTest::mouseClick(account.loginButton(), Qt::LeftButton);

        // The order matters: the login goes out before its result is asked for. The value -255 is
        // what the form had put in the result before the handler replaced it, and no row uses it
        // as an answer.
        QCOMPARE(steps, (QStringList { "send", "check 3 -255" }));
        QCOMPARE(sent.index, 3);
        QCOMPARE(sent.userName, QStringLiteral("teacher"));
        QCOMPARE(sent.password, QStringLiteral("new:pw@"));
        // The login names the camera by its number alone; the address stays empty.
        QVERIFY(sent.address.isEmpty());
        if (warning.isEmpty()) {
            QCOMPARE(warnings, QStringList());
            // On success the mode signal carries camera 3, mode 0 and the typed login, and the
            // window closes. After a failure it stays open and no mode signal is sent.
            QCOMPARE(switched, QStringLiteral("3 0 teacher new:pw@"));
            QVERIFY(!account.isVisible());
        } else {
            QCOMPARE(warnings, QStringList { warning });
            QVERIFY(switched.isEmpty());
            QVERIFY(account.isVisible());
        }
    }

    void settingsOpensTheCameraPageOnlyForADottedAddress_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("opened");
        QTest::newRow("dotted") << QByteArray("192.168.1.20") << "http://192.168.1.20";
        QTest::newRow("with a port") << QByteArray("192.168.1.20:80") << QString();
        QTest::newRow("host name") << QByteArray("camera.local") << QString();
        QTest::newRow("with a path") << QByteArray("1.2.3.4/x?y") << QString();
        QTest::newRow("credentials") << QByteArray("u:p@1.2.3.4") << QString();
        QTest::newRow("none") << QByteArray() << QString();
    }

    void settingsOpensTheCameraPageOnlyForADottedAddress()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, opened);
        QList<QUrl> urls;
        RTSPWirelessAccountForm account;
        // The list is declared before the form and so destroyed after it, which keeps the opener's
        // reference valid for as long as the form owns the opener.
        account.setUrlOpener(std::make_unique<RecordingOpener>(urls));
        // For the row without an address, constData() still returns a valid empty string, so
        // camera() can copy from it.
        account.SettingRV300Account(1, camera(address.constData(), "m"));
        QTest::mouseClick(account.settingButton(), Qt::LeftButton);
        if (opened.isEmpty())
            QCOMPARE(urls, QList<QUrl>());
        else
            QCOMPARE(urls, QList<QUrl> { QUrl(opened) });
    }

    void aCameraPageNothingOpensIsToldOf()
    {
        QList<QUrl> urls;
        QStringList warnings;
        RTSPWirelessAccountForm account;
        // The opener answers false: the link is requested once as usual, and the form must then
        // show the opener's own text to the user.
        account.setUrlOpener(std::make_unique<RecordingOpener>(urls, false));
        account.setWarningBox([&warnings](QWidget *, const QString &text) { warnings << text; });
        account.SettingRV300Account(1, camera("192.168.1.20", "m"));
        QTest::mouseClick(account.settingButton(), Qt::LeftButton);
        QCOMPARE(urls, QList<QUrl> { QUrl(QStringLiteral("http://192.168.1.20")) });
        QCOMPARE(
            warnings, QStringList { QString::fromLatin1(IUrlOpener::kNothingOpensTheLinkText) });
    }

    void windowsCentreOnTheMainWindow()
    {
        RTSPIPWirelessForm list;
        RTSPWirelessAccountForm account;
        // The arguments are the main window's left, top, width and height. The list is 500 by 500,
        // so its left is 100 + (1000 - 500) / 2 = 350 and its top 50 + (600 - 500) / 2 = 100. For
        // the login window, 400 by 284, the sums give 400 and 208.
        list.slot_UpdateFormSizeGloab(100, 50, 1000, 600);
        account.slot_UpdateFormSizeGloab(100, 50, 1000, 600);
        QCOMPARE(list.geometry(), QRect(350, 100, 500, 500));
        QCOMPARE(account.geometry(), QRect(400, 208, 400, 284));
        // A move alone keeps the last size.
        list.slot_UpdateFormSizeGloab(200, 60, -1, -1);
        account.slot_UpdateFormSizeGloab(200, 60, -1, -1);
        QCOMPARE(list.geometry(), QRect(450, 110, 500, 500));
        QCOMPARE(account.geometry(), QRect(500, 218, 400, 284));
    }

    void unterminatedRecordFieldsStayInsideTheirFields()
    {
        RTSPWirelessAccountForm account;
        RV300DeviceInfo info;
        // Fills the record without leaving a terminator in any text field, so reading up to the
        // first zero byte would run on into the next field. The lengths checked below show that
        // reading stops at a fixed limit.
        std::memset(&info, 'x', sizeof info);
        account.SettingRV300Account(1, info);
        QCOMPARE(account.address().size(), 30);
        QCOMPARE(account.accountEdit()->text().size(), 63); // the field's limit
        QVERIFY(!account.accountEdit()->text().contains(QLatin1Char('\0')));
    }
};

// The macro supplies main() with the application object that widgets need. The moc file is
// included below because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(WirelessFormsTest)
#include "test_WirelessForms.moc"

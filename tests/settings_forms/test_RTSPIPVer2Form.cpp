// The image-sharing server list panel: its name buttons as scans and saved lists fill them, the
// choice of a listed server through the controller's query, the typed address, refresh, the
// Arabic caption and the placement over the main window; once alone, once wired to a controller
// whose network is the double of the controller tests.

#include "app/MainForm.h"
#include "app/MainFormTestDoubles.h"
#include "settings/RTSPIPVer2Form.h"
#include "store/RegIniInfo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using kx::test::MainFormRig;

// The first tests drive the form alone, with lambdas and signal spies in place of the controller.
// The last one connects its signals and slots to a real controller and follows a choice from the
// saved list to the new source.
class RTSPIPVer2FormTest : public QObject
{
    Q_OBJECT

private:
    // Keeps the settings of these tests in a folder that is removed with this object.
    QTemporaryDir m_settings;

    // Texts of the list buttons from top to bottom. Buttons are numbered from 1 to kEntryCount, so
    // result index 0 belongs to button 1.
    static QStringList names(const RTSPIPVer2Form &form)
    {
        QStringList result;
        for (int k = 1; k <= RTSPIPVer2Form::kEntryCount; ++k)
            result << form.nameButton(k)->text();
        return result;
    }
    // Same order as names(), but here the real QWidget enabled state counts, so a disabled entry
    // takes no clicks.
    static QList<bool> enabled(const RTSPIPVer2Form &form)
    {
        QList<bool> result;
        for (int k = 1; k <= RTSPIPVer2Form::kEntryCount; ++k)
            result << form.nameButton(k)->isEnabled();
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        kx::test::useTemporarySettingsFolder(m_settings.path());
    }
    // Each test changes settings such as the language or may depend on them, so each starts from
    // the defaults.
    void init() { kx::test::resetSettings(); }

    void controlsAreWhereTheyBelong()
    {
        RTSPIPVer2Form form;
        QCOMPARE(form.size(), QSize(500, 500));
        QVERIFY(form.isHidden());
        QCOMPARE(form.nameButton(1)->geometry(), QRect(20, 63, 461, 50));
        // The rows are not evenly spaced: rows 6 and 7 are 47 apart, but six such steps from row 1
        // would give 63 + 282 = 345 and not 357. Checking one row therefore does not settle the
        // others.
        QCOMPARE(form.nameButton(6)->geometry(), QRect(20, 310, 461, 50));
        QCOMPARE(form.nameButton(7)->geometry(), QRect(20, 357, 461, 50));
        QCOMPARE(form.addressEdit()->geometry(), QRect(20, 450, 391, 30));
        QCOMPARE(form.searchButton()->geometry(), QRect(440, 450, 30, 30));
        QCOMPARE(form.refreshButton()->geometry(), QRect(440, 420, 30, 30));
        QCOMPARE(form.closeButton()->geometry(), QRect(460, 10, 30, 30));
        QCOMPARE(form.manualCaption()->text(), QStringLiteral("Manual Connect to IP"));
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("CameraSettingsLabel"))->text(),
            QStringLiteral("connect to"));
        QVERIFY(form.autoFillBackground());
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::black));
        // Numbers outside 1 to 7 give null, not the nearest button.
        QVERIFY(form.nameButton(0) == nullptr && form.nameButton(8) == nullptr);
    }

    // Follows a scan in its three steps: InitialRtspipver2Form() clears the list, AddIPAddress()
    // fills it by position, and EnableListIP() makes the filled entries clickable. The second
    // round is shorter to show that nothing of the first stays behind.
    void namesFillFromTheFirstButtonAndALaterShorterListEmptiesTheRest()
    {
        RTSPIPVer2Form form;
        // AddIPAddress() counts from 0 while nameButton() counts from 1: position 0 fills button 1
        // and position 6 fills button 7.
        form.InitialRtspipver2Form();
        for (int i = 0; i < 7; ++i)
            form.AddIPAddress(QStringLiteral("Server %1").arg(i + 1), i);
        // Positions outside the list change nothing.
        form.AddIPAddress(QStringLiteral("eighth"), 7);
        form.AddIPAddress(QStringLiteral("before"), -1);
        form.EnableListIP();
        // First and last name together show that the positions 7 and -1 neither overwrote an entry
        // nor shifted the list.
        QCOMPARE(names(form).first(), QStringLiteral("Server 1"));
        QCOMPARE(names(form).last(), QStringLiteral("Server 7"));
        QCOMPARE(enabled(form), (QList<bool> { true, true, true, true, true, true, true }));
        QVERIFY(form.nameButton(1)->styleSheet().startsWith(QStringLiteral("color: white;")));

        // A new scan finds two.
        form.InitialRtspipver2Form();
        // The start of a scan greys and disables all seven buttons, including those that still had
        // a server from the previous scan.
        QVERIFY(form.nameButton(1)->styleSheet().startsWith(QStringLiteral("color: gray;")));
        QCOMPARE(enabled(form),
            (QList<bool> { false, false, false, false, false, false,
                false })); // nothing to click while it runs
        form.AddIPAddress(QStringLiteral("A"), 0);
        form.AddIPAddress(QStringLiteral("B"), 1);
        form.EnableListIP();
        QCOMPARE(names(form),
            (QStringList { "A", "B", QString(), QString(), QString(), QString(), QString() }));
        // Enabling goes by entry: the two filled buttons become clickable and the five empty ones
        // stay off.
        QCOMPARE(enabled(form), (QList<bool> { true, true, false, false, false, false, false }));
        QVERIFY(!form.hasEntry(3));
    }

    // The form asks through a signal that returns a value: 0 accepts the choice and anything else,
    // here 4, is a failure. Success announces the switch and hides the list; failure leaves both
    // the list and the source alone.
    void aChoiceFollowsTheQueryResult()
    {
        RTSPIPVer2Form form;
        form.AddIPAddress(QStringLiteral("A"), 0);
        form.AddIPAddress(QStringLiteral("B"), 1);
        form.EnableListIP();
        // Shown first, because the test tells success from failure by whether the form is still
        // visible.
        form.ShowRTSPIPVerForm();
        int answer = 4;
        QList<int> asked;
        // On a direct connection the slot's return value comes back to the code that emitted the
        // signal. answer is captured by reference, so changing it below changes the result of the
        // next click.
        connect(&form, &RTSPIPVer2Form::RTSPUpdateServerInfo, this, [&](int position) {
            asked << position;
            return answer;
        });
        QSignalSpy switched(&form, &RTSPIPVer2Form::ChangeStateModeBitmapImage_RTSP);

        QTest::mouseClick(form.nameButton(2), Qt::LeftButton);
        // Button 2 asks for position 1, the same count from 0 that AddIPAddress() uses.
        QCOMPARE(asked, QList<int> { 1 });
        QCOMPARE(switched.count(), 0);
        QVERIFY(form.isVisible()); // a failed pick keeps the list open
        QCOMPARE(names(form).mid(0, 2), (QStringList { "A", "B" }));

        answer = 0;
        // The same button works again after a failure, so a failed query must not have disabled
        // it.
        QTest::mouseClick(form.nameButton(2), Qt::LeftButton);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.at(0).at(0).toInt(), 2);
        QVERIFY(form.isHidden());
    }

    void aTypedAddressIsQueriedAndRefreshScansAgain()
    {
        RTSPIPVer2Form form;
        form.ShowRTSPIPVerForm();
        QSignalSpy search(&form, &RTSPIPVer2Form::SearchWindowClicked);
        QSignalSpy refresh(&form, &RTSPIPVer2Form::RefreshWindowList);
        QTest::keyClicks(form.addressEdit(), QStringLiteral("10.0.0.8"));
        QTest::mouseClick(form.searchButton(), Qt::LeftButton);
        QCOMPARE(search.count(), 1);
        QCOMPARE(search.at(0).at(0).toString(), QStringLiteral("10.0.0.8"));
        QCOMPARE(search.at(0).at(1).toBool(), true);
        // The search button just hands on the typed text and a true flag; it gets no result here,
        // so the form has no reason to close.
        QVERIFY(form.isVisible()); // until a query succeeds

        QTest::mouseClick(form.refreshButton(), Qt::LeftButton);
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(refresh.at(0).at(0).toInt(), 1);
        // Refresh closes the list as it asks for the new scan.
        QVERIFY(form.isHidden());

        // Shown again because refresh hid it; otherwise the check of the close button would pass
        // without the click.
        form.ShowRTSPIPVerForm();
        QTest::mouseClick(form.closeButton(), Qt::LeftButton);
        QVERIFY(form.isHidden());
    }

    void arabicCaptionAndPlacement()
    {
        QWidget window;
        window.resize(1920, 1080);
        RTSPIPVer2Form form(&window);
        // Taken before the first showing, since showing the form may change the alignment.
        const Qt::Alignment designer = form.manualCaption()->alignment();
        g_RegIniInfo.Language = 15;
        form.ShowRTSPIPVerForm();
        // AlignAbsolute keeps the caption on the right: without it Qt swaps left and right when
        // the layout runs right to left.
        QCOMPARE(form.manualCaption()->alignment(),
            Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        g_RegIniInfo.Language = 2;
        form.ShowRTSPIPVerForm();
        // The same form object is shown in both languages, so each showing has to set the
        // alignment anew or the Arabic one would remain.
        QCOMPARE(form.manualCaption()->alignment(), designer);

        form.UpdateFormSize(1920, 1080);
        // Centred across: 1920 / 2 - 250 = 710. Down: 1080 / 11.52 * 0.5 = 46.875, plus 540 - 250
        // = 290, gives 336.875, cut to 336.
        QCOMPARE(form.geometry(), QRect(710, 336, 500, 500));
        // The parent window keeps its size of 1920 x 1080, so the result shows that the arguments
        // count and not the parent. The odd width is halved as an integer: 801 / 2 = 400, less 250
        // gives 150.
        form.UpdateFormSize(801, 601);
        // 601 / 11.52 * 0.5 = 26.08..., plus 300 - 250.
        QCOMPARE(form.geometry(), QRect(150, 76, 500, 500));
    }

    void wiredToTheController()
    {
        // Declared first so that it is destroyed last, after the form and the controller that use
        // its doubles.
        MainFormRig rig;
        auto controller = rig.make(0);
        RTSPIPVer2Form form;
        // These four connections carry the list from the controller to the form: clear, add,
        // enable and show.
        connect(controller.get(), &MainForm::InitialRtspipver2Form, &form,
            &RTSPIPVer2Form::InitialRtspipver2Form);
        connect(controller.get(), &MainForm::AddNewIPAddress, &form, &RTSPIPVer2Form::AddIPAddress);
        connect(controller.get(), &MainForm::EnableListIP, &form, &RTSPIPVer2Form::EnableListIP);
        connect(controller.get(), &MainForm::RTSPIPVerFormShow, &form,
            &RTSPIPVer2Form::ShowRTSPIPVerForm);
        // The way back. The query runs inside the click and its result is returned through the
        // signal, so this must stay a direct connection.
        connect(&form, &RTSPIPVer2Form::RTSPUpdateServerInfo, controller.get(),
            &MainForm::RTSPUpdateServerInfo);
        connect(&form, &RTSPIPVer2Form::ChangeStateModeBitmapImage_RTSP, controller.get(),
            &MainForm::ChangeStateModeBitmapImage_RTSP);

        // A saved list of two servers shows at once.
        {
            // The inner block matters: QSettings writes its file at the latest when it is
            // destroyed, so the data is on disk before the controller reads it.
            QSettings file(QDir(QString::fromUtf8(settingsFolderString()))
                               .filePath(QStringLiteral("VideoStreaming.ini")),
                QSettings::IniFormat);
            // The number of saved servers. Their groups are numbered from 0, so 2 stands for
            // VideoStreaming_0 and VideoStreaming_1.
            file.setValue("VideoStreaming_INFO/DeviceNumber", "2");
            file.setValue("VideoStreaming_0/IP", "10.0.0.1");
            file.setValue("VideoStreaming_0/DevName", "Desk");
            file.setValue("VideoStreaming_0/RtspPort", "8554");
            file.setValue("VideoStreaming_1/IP", "10.0.0.2");
            file.setValue("VideoStreaming_1/DevName", "Lab");
            file.setValue("VideoStreaming_1/RtspPort", "8554");
        }
        // Needs no scan: the names come from the file and the form is shown within this call.
        controller->GetRTSPIP_FastChange();
        QVERIFY(form.isVisible());
        QCOMPARE(names(form).mid(0, 3), (QStringList { "Desk", "Lab", QString() }));

        // The server does not answer: the list stays open and the source stays.
        rig.network->queryResult = 4;
        QTest::mouseClick(form.nameButton(2), Qt::LeftButton);
        QVERIFY(form.isVisible());
        QCOMPARE(controller->deviceModel(), 0);
        // No record means that the capture side was not given a new source, so the picture in use
        // goes on.
        QVERIFY(rig.capture->rtspRecords.empty());

        // It answers: the controller switches to the second server and the list closes.
        rig.network->queryResult = 0;
        // The answer differs from the saved entry in both port and address, which lets the checks
        // below tell where each value was taken from.
        rig.network->serverAnswer.setRtspPort(8600);
        rig.network->serverAnswer.setAddress("10.66.66.66");
        QTest::mouseClick(form.nameButton(2), Qt::LeftButton);
        QVERIFY(form.isHidden());
        QCOMPARE(controller->deviceModel(), 8);
        QVERIFY(!rig.capture->rtspRecords.empty());
        QCOMPARE(rig.capture->rtspRecords.back().address(), QByteArray("10.0.0.2"));
        // The port comes from the server's answer, 8600 instead of the saved 8554, while the
        // address stays the one from the list and not the one in the answer.
        QCOMPARE(rig.capture->rtspRecords.back().rtspPort(), 8600u);
        QCOMPARE(controller->remoteServerAddress(), QByteArray("10.0.0.2"));
        // Each click queried the second server once, and nothing else was asked of the network,
        // neither for the first server nor after the switch.
        QCOMPARE(rig.network->calls, (QStringList { "query(10.0.0.2)", "query(10.0.0.2)" }));
    }
};

QTEST_MAIN(RTSPIPVer2FormTest)
#include "test_RTSPIPVer2Form.moc"

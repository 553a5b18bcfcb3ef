#include "app/RegIniInfo.h"
#include "settings/RTSPIPForm.h"
#include "settings/RTSPIPVer2Form.h"
#include "settings/optionform_4k.h"

#include <QHostAddress>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The options page and the two image-sharing server lists.
class OptionsFormTest : public QObject
{
    Q_OBJECT

private slots:
    void pageStartsHiddenAndShowRefreshesIt()
    {
        optionform_4k page;
        QVERIFY(!page.isVisible());
        page.UpdateStoragePath(QStringLiteral("/home/user/Captures"));
        page.OptionsFormShow(false, true);
        QVERIFY(page.isVisible());
        QCOMPARE(page.storagePath(), QStringLiteral("/home/user/Captures"));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("storagePathLabel"))->text(),
            QStringLiteral("/home/user/Captures"));
        // The machine's first usable address, or "0.0.0.0" without one: always an IPv4 text.
        QHostAddress shown;
        QVERIFY(shown.setAddress(page.localAddressText()));
        QCOMPARE(shown.protocol(), QAbstractSocket::IPv4Protocol);
        QVERIFY(!shown.isLoopback());
    }

    void rtspServerSwitchPictures_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("shareImage");
        QTest::addColumn<QString>("picture");
        QTest::newRow("enabled, sharing on") << true << 1 << "BMP/SliderOnOff/on_N.png";
        QTest::newRow("enabled, sharing off") << true << 0 << "BMP/SliderOnOff/off_N.png";
        QTest::newRow("disabled while sharing") << false << 1 << "BMP/SliderOnOff/off_D.png";
        QTest::newRow("disabled") << false << 0 << "BMP/SliderOnOff/off_D.png";
    }

    void rtspServerSwitchPictures()
    {
        QFETCH(bool, enabled);
        QFETCH(int, shareImage);
        QFETCH(QString, picture);
        g_RegIniInfo.ShareImage = shareImage;
        optionform_4k page;
        page.ChangeRTSPServerButtonState(enabled);
        QCOMPARE(page.rtspServerPicture(), picture);
        QCOMPARE(page.rtspServerSwitchEnabled(), enabled);
        g_RegIniInfo.ShareImage = 0;
    }

    void rtspServerSwitchStartsAndStopsSharing()
    {
        g_RegIniInfo.ShareImage = 0;
        optionform_4k page;
        QSignalSpy start(&page, &optionform_4k::StartRTSPServerPreivew);
        QSignalSpy stop(&page, &optionform_4k::StopRTSPServerPreivew);
        auto *toggle = page.findChild<QPushButton *>(QStringLiteral("rtspServerButton"));

        page.ChangeRTSPServerButtonState(false);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(start.count() + stop.count(), 0); // disabled: nothing happens

        page.ChangeRTSPServerButtonState(true);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(start.count(), 1);
        QCOMPARE(page.rtspServerPicture(), QStringLiteral("BMP/SliderOnOff/on_N.png"));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(stop.count(), 1);
        QCOMPARE(page.rtspServerPicture(), QStringLiteral("BMP/SliderOnOff/off_N.png"));
    }

    void buttonsAnnounceCloseAndFolderChoice()
    {
        optionform_4k page;
        QSignalSpy closed(&page, &optionform_4k::OptionsFormClose);
        QSignalSpy folder(&page, &optionform_4k::DirectoryButtonClicked);
        page.OptionsFormShow(false, true);
        QTest::mouseClick(
            page.findChild<QPushButton *>(QStringLiteral("directoryButton")), Qt::LeftButton);
        QCOMPARE(folder.count(), 1);
        QTest::mouseClick(
            page.findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
        QVERIFY(!page.isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void cameraModeFollowsTheMassStorageSwitch()
    {
        optionform_4k page;
        QVERIFY(page.uvcDeviceIsCamera());
        page.SwitchUVCDeviceToMSDC();
        QVERIFY(!page.uvcDeviceIsCamera());
        page.SwitchUVCDeviceToCamera();
        QVERIFY(page.uvcDeviceIsCamera());
    }

    void childPageIsCentredTopLevelPageKeepsItsPlace()
    {
        QWidget window;
        optionform_4k child(&window);
        child.resize(560, 300);
        child.UpdateFormSize(1280, 775);
        QCOMPARE(child.pos(), QPoint((1280 - 560) / 2, 55 + (720 - 300) / 2));

        optionform_4k top;
        top.move(40, 30);
        top.UpdateFormSize(1280, 775);
        QCOMPARE(top.pos(), QPoint(40, 30));
    }

    void firstServerListChoosesByPositionAndSearchesAgain()
    {
        RTSPIPForm list;
        QByteArray first("192.168.1.20");
        QByteArray second("192.168.1.21");
        list.AddIPAddress(first.data(), 0);
        list.AddIPAddress(second.data(), 3);
        list.AddIPAddress(nullptr, 4);
        QCOMPARE(list.entryCount(), 2);
        QCOMPARE(list.addressAt(3), QStringLiteral("192.168.1.21"));

        QSignalSpy chosen(&list, &RTSPIPForm::ChangeStateModeBitmapImage_RTSP);
        QSignalSpy search(&list, &RTSPIPForm::GetRTSPIP);
        auto *view = list.findChild<QListWidget *>(QStringLiteral("serverList"));
        emit view->itemClicked(view->item(1));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toInt(), 3);
        QTest::mouseClick(
            list.findChild<QPushButton *>(QStringLiteral("refreshButton")), Qt::LeftButton);
        QCOMPARE(search.count(), 1);

        list.InitialFormSize();
        QCOMPARE(list.entryCount(), 0);
        QCOMPARE(list.size(), QSize(RTSPIPForm::kDefaultWidth, RTSPIPForm::kDefaultHeight));
    }

    void secondServerListConnectsByAddress()
    {
        QWidget window;
        RTSPIPVer2Form list(&window);
        list.InitialRtspipver2Form();
        QVERIFY(!list.listEnabled());
        list.AddIPAddress(QStringLiteral("10.0.0.8"), 1);
        list.AddIPAddress(QStringLiteral("10.0.0.9"), 1); // same position: replaced
        QCOMPARE(list.entryCount(), 1);
        list.EnableListIP();
        QVERIFY(list.listEnabled());
        list.ShowRTSPIPVerForm();
        QVERIFY(!list.isHidden());

        QSignalSpy connectTo(&list, &RTSPIPVer2Form::SearchWindowClicked);
        auto *view = list.findChild<QListWidget *>(QStringLiteral("serverList"));
        emit view->itemClicked(view->item(0));
        QCOMPARE(connectTo.count(), 1);
        QCOMPARE(connectTo.at(0).at(0).toString(), QStringLiteral("10.0.0.9"));
        QCOMPARE(connectTo.at(0).at(1).toBool(), true);

        QSignalSpy refresh(&list, &RTSPIPVer2Form::RefreshWindowList);
        QTest::mouseClick(
            list.findChild<QPushButton *>(QStringLiteral("refreshButton")), Qt::LeftButton);
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(refresh.at(0).at(0).toInt(), 1);
        QVERIFY(!list.listEnabled()); // until the new search has filled it

        list.CloseListIPForm();
        QVERIFY(list.isHidden());
    }
};

QTEST_MAIN(OptionsFormTest)
#include "test_OptionsForm.moc"

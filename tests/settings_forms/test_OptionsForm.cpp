#include "settings/RTSPIPForm.h"
#include "settings/RTSPIPVer2Form.h"
#include "settings/optionform_4k.h"
#include "store/RegIniInfo.h"

#include <QHostAddress>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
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
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("PlaybackFile"))->text(),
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
        auto *toggle = page.findChild<QPushButton *>(QStringLiteral("shareSwitch"));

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

    void browseButtonAsksForTheFolder()
    {
        optionform_4k page;
        QSignalSpy folder(&page, &optionform_4k::DirectoryButtonClicked);
        page.OptionsFormShow(false, true);
        QTest::mouseClick(
            page.findChild<QPushButton *>(QStringLiteral("browseButton")), Qt::LeftButton);
        QCOMPARE(folder.count(), 1);
        // The designer's own button stays hidden under it.
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("PlaybackButton"))->isHidden());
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

    void pageCoversThePictureAreaWithTheBlockCentred_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("page");
        QTest::addColumn<QRect>("scrollArea");
        // The block of controls is 781 x 454. With room it is centred both ways (the scroll
        // area then runs to the page's right edge), without it sits at the top.
        QTest::newRow("room") << QSize(1280, 775) << QRect(0, 55, 1280, 720)
                              << QRect(250, 133, 1280, 454);
        QTest::newRow("odd sizes")
            << QSize(1023, 630) << QRect(0, 55, 1023, 575) << QRect(121, 60, 1023, 454);
        QTest::newRow("too low") << QSize(1022, 500) << QRect(0, 55, 1022, 445)
                                 << QRect(121, 0, 781, 454);
        QTest::newRow("just fits")
            << QSize(900, 509) << QRect(0, 55, 900, 454) << QRect(60, 0, 781, 454);
    }

    void pageCoversThePictureAreaWithTheBlockCentred()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, page);
        QFETCH(QRect, scrollArea);
        QWidget main;
        optionform_4k options(&main);
        QCOMPARE(options.contentBox()->size(), QSize(781, 454));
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
        main.setAutoFillBackground(true);
        QPalette red = main.palette();
        red.setColor(QPalette::Window, Qt::red);
        main.setPalette(red);
        optionform_4k options(&main);
        options.UpdateStoragePath(QStringLiteral("/home/user/Documents/Kestrix 4K"));
        main.show();
        options.UpdateFormSize(main.width(), main.height());
        options.OptionsFormShow(false, true);
        QVERIFY(options.autoFillBackground());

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

/*
 * Checks the search window, in which a label and a button of the same place and size make up each
 * of the three entries: 0 for USB, 1 for wireless and 2 for the server. Pressing the label of an
 * enabled entry hides the window, reports the closing and then the chosen device model; a disabled
 * entry does nothing. Despite its name, HiddenState(true) shows the window and HiddenState(false)
 * hides it. The tests read signals through a log that keeps their order and is emptied by each
 * take().
 */
#include "liveview/SearchWindowForm.h"
#include "liveview_bars/SignalLog.h"
#include "widgets/SWLabel.h"

#include <QPushButton>
#include <QtTest>

namespace {

// The button carries its picture's name as a property; if that were missing, the result would be
// an empty text and the comparison would fail.
QString picture(const SearchWindowForm &form, int id)
{
    return form.entryButton(id)->property("pictureName").toString();
}

// Style sheets are compared as plain text, so even the missing space before 100 matters. White
// marks an entry that can be chosen, grey one that can't.
const char kWhite[] = "color: white; background-color: rgba(39, 199, 187,100);";
const char kGrey[] = "color: gray; background-color: rgba(39, 199, 187,100);";

} // namespace

class SearchWindowFormTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesAsBuilt_data();
    void entriesAsBuilt();
    void windowAsBuilt();
    void pressingAnEntryChoosesItsModel_data();
    void pressingAnEntryChoosesItsModel();
    void pressingTheServerEntryDoesNothing();
    void closeButtonHidesAndReports();
    void usbEntryFollowsItsState();
    void releaseRestoresNormalPicture();
    void centresOnTheMainWindow();
};

void SearchWindowFormTest::entriesAsBuilt_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::newRow("usb") << 0 << "USB Document Camera" << 70 << "BMP/SearchWnd/search_usb_N.png"
                         << kWhite << true;
    QTest::newRow("wireless") << 1 << "Wireless Document Camera" << 150
                              << "BMP/SearchWnd/search_wireless_N.png" << kWhite << true;
    // The server entry starts out disabled, hence the _D picture and the grey text.
    QTest::newRow("server") << 2 << "Image Sharing Server" << 230
                            << "BMP/SearchWnd/search_server_D.png" << kGrey << false;
}

void SearchWindowFormTest::entriesAsBuilt()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, y);
    QFETCH(QString, picture);
    QFETCH(QString, style);
    QFETCH(bool, buttonEnabled);

    SearchWindowForm form;
    SWLabel *label = form.entryLabel(id);
    QPushButton *button = form.entryButton(id);
    QVERIFY(label && button);
    // The name is padded with 40 blanks in front and 10 behind, and these belong to the label's
    // text.
    QCOMPARE(label->text(), QString(40, ' ') + name + QString(10, ' '));
    QCOMPARE(label->geometry(), QRect(40, y, 401, 61));
    QCOMPARE(button->geometry(), QRect(40, y, 401, 61));
    QCOMPARE(label->styleSheet(), style);
    QCOMPARE(label->font().family(), QStringLiteral("Arial"));
    QCOMPARE(label->font().pointSize(), 10);
    // The local variable picture hides the helper function of that name, so the leading :: is
    // needed to reach the function.
    QCOMPARE(::picture(form, id), picture);
    QCOMPARE(button->isEnabled(), buttonEnabled);
    QCOMPARE(button->iconSize(), QSize(401, 104));
    QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("groupBox"));
}

void SearchWindowFormTest::windowAsBuilt()
{
    SearchWindowForm form;
    QVERIFY(form.isHidden());
    QCOMPARE(form.objectName(), QStringLiteral("SearchWindowForm"));
    QCOMPARE(form.size(), QSize(500, 320));
    // The window has no frame to draw this title in; the heading the user sees is the label
    // checked further down, with a different text.
    QCOMPARE(form.windowTitle(), QStringLiteral("StatusForm"));
    // A tool window: over the picture, a window manager keeps it above its owner.
    QCOMPARE(form.windowFlags(), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 0, 0, 255));
    auto *title = form.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Search Window"));
    QVERIFY(form.findChild<QPushButton *>(QStringLiteral("CloseButton")));
    for (const char *line : { "line", "line_2", "line_3" })
        QVERIFY2(form.findChild<QFrame *>(QString::fromLatin1(line)), line);
}

void SearchWindowFormTest::pressingAnEntryChoosesItsModel_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("model");
    QTest::newRow("usb") << 0 << 0;
    // The model number is not the entry's number: entry 1 stands for model 13.
    QTest::newRow("wireless") << 1 << 13;
}

void SearchWindowFormTest::pressingAnEntryChoosesItsModel()
{
    QFETCH(int, id);
    QFETCH(int, model);
    SearchWindowForm form;
    form.HiddenState(true);
    QVERIFY(form.isVisible());
    // The log is attached after the window is shown, so it holds only what the press causes.
    SignalLog log(&form);

    // The press alone makes the choice; no release is sent.
    QTest::mousePress(form.entryLabel(id), Qt::LeftButton);

    // The order counts: the closing is reported before the new model, so a receiver of the model
    // finds the window already reported closed.
    QCOMPARE(log.take(),
        QStringList({ QStringLiteral("CloseButtonclick()"),
            QStringLiteral("ChangDeviceModel(%1)").arg(model) }));
    QVERIFY(!form.isVisible());
}

void SearchWindowFormTest::pressingTheServerEntryDoesNothing()
{
    SearchWindowForm form;
    form.HiddenState(true);
    SignalLog log(&form);

    // Press and release on the label and a click on the button cover the ways to reach the entry.
    // The release must not bring back the normal picture either.
    QTest::mousePress(form.entryLabel(2), Qt::LeftButton);
    QTest::mouseRelease(form.entryLabel(2), Qt::LeftButton);
    QTest::mouseClick(form.entryButton(2), Qt::LeftButton);

    QCOMPARE(log.take(), QStringList());
    QVERIFY(form.isVisible());
    QCOMPARE(picture(form, 2), QStringLiteral("BMP/SearchWnd/search_server_D.png"));
}

void SearchWindowFormTest::closeButtonHidesAndReports()
{
    SearchWindowForm form;
    form.HiddenState(true);
    SignalLog log(&form);

    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("CloseButton")), Qt::LeftButton);

    QVERIFY(form.isHidden());
    // The close button reports twice, first with the argument false and then without one, while
    // choosing an entry sends only the second form.
    QCOMPARE(log.take(),
        QStringList(
            { QStringLiteral("CloseButtonclick(false)"), QStringLiteral("CloseButtonclick()") }));

    form.HiddenState(true);
    // Closing from code takes the same course as the button and reports twice as well.
    form.CloseSearchWindow();
    QVERIFY(form.isHidden());
    QCOMPARE(log.take().size(), 2);
}

void SearchWindowFormTest::usbEntryFollowsItsState()
{
    SearchWindowForm form;
    SignalLog log(&form);

    // The state is switched while the window is hidden. The button and picture follow at once, and
    // the label's colour is checked after the window is shown.
    form.SWUSBButtonState(false);
    QVERIFY(!form.entryButton(0)->isEnabled());
    QCOMPARE(picture(form, 0), QStringLiteral("BMP/SearchWnd/search_usb_D.png"));
    form.HiddenState(true);
    QCOMPARE(form.entryLabel(0)->styleSheet(), QString::fromLatin1(kGrey));
    // A disabled USB entry can not be chosen.
    QTest::mousePress(form.entryLabel(0), Qt::LeftButton);
    QCOMPARE(log.take(), QStringList());
    QVERIFY(form.isVisible());

    form.HiddenState(false);
    QVERIFY(form.isHidden());
    form.SWUSBButtonState(true);
    QVERIFY(form.entryButton(0)->isEnabled());
    QCOMPARE(picture(form, 0), QStringLiteral("BMP/SearchWnd/search_usb_N.png"));
    form.HiddenState(true);
    QCOMPARE(form.entryLabel(0)->styleSheet(), QString::fromLatin1(kWhite));
    QTest::mousePress(form.entryLabel(0), Qt::LeftButton);
    QCOMPARE(log.take(),
        QStringList(
            { QStringLiteral("CloseButtonclick()"), QStringLiteral("ChangDeviceModel(0)") }));
}

void SearchWindowFormTest::releaseRestoresNormalPicture()
{
    SearchWindowForm form;
    form.SWUSBButtonState(false);
    // ReleaseState puts back the _N picture without regard to the entry being disabled, and does
    // the same for the server entry below.
    form.ReleaseState(0);
    QCOMPARE(picture(form, 0), QStringLiteral("BMP/SearchWnd/search_usb_N.png"));
    form.ReleaseState(2);
    QCOMPARE(picture(form, 2), QStringLiteral("BMP/SearchWnd/search_server_N.png"));
    // There is no entry 7. The call passes the test by returning without a crash.
    form.ReleaseState(7);
}

void SearchWindowFormTest::centresOnTheMainWindow()
{
    SearchWindowForm form;
    form.slot_UpdateFormSizeGloab(100, 50, 800, 600);
    // The window is centred on the main one: 100 + (800 - 500) / 2 = 250 and 50 + (600 - 320) / 2
    // = 190.
    QCOMPARE(form.geometry(), QRect(250, 190, 500, 320));
    // A move without a size keeps the last size of the main window.
    form.slot_UpdateFormSizeGloab(100, 50, 0, 0);
    QCOMPARE(form.geometry(), QRect(250, 190, 500, 320));
    // Negative sizes count as no size too, so 800 by 600 still holds: 300 + 150 = 450 and 80 + 140
    // = 220.
    form.slot_UpdateFormSizeGloab(300, 80, -1, -1);
    QCOMPARE(form.geometry(), QRect(450, 220, 500, 320));
    // One missing dimension discards both. With the new width x would be (1024 - 500) / 2 = 262,
    // but the kept 800 gives 150.
    form.slot_UpdateFormSizeGloab(0, 0, 1024, 0);
    QCOMPARE(form.geometry(), QRect(150, 140, 500, 320));
}

QTEST_MAIN(SearchWindowFormTest)
#include "test_SearchWindowForm.moc"

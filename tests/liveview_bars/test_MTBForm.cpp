// The main top bar: page tabs, full screen, the playback picture view's close button and the
// geometry it takes from the main window.

#include "SignalLog.h"
#include "liveview/MTBForm.h"
#include "widgets/BarStyles.h"
#include "widgets/TBButton.h"

#include <QTest>

// Drives a new MTBForm in each test, partly with mouse clicks and partly by calling its slots, and
// checks button states, pictures and geometry. Emitted signals are read as text from a SignalLog
// attached to the bar. take() hands over what was logged since the last call, so each comparison
// covers only the steps just before it, including their order. HiddenState(), UpdateFormSize() and
// HiddenPlaybackStateButton() are called directly, in the place of whoever owns the bar.
class MTBFormTest : public QObject
{
    Q_OBJECT

private slots:
    void startsOnLivePicture();
    void tabsSwitchAndReport();
    void fullScreenOverLivePicture();
    void fullScreenOverOtherPageKeepsWidth();
    void playbackViewSwapsButtons();
    void windowButtons();
    void enableSlots();
};

namespace {

const QString kActive = QString::fromLatin1(BarStyles::kActiveTrailing);
const QString kPlain = QString::fromLatin1(BarStyles::kPlain);

// Looks at every tab, so a tab left highlighted after a switch fails as well as a missing
// highlight. A failing QCOMPARE returns from this helper only; the calling test goes on with its
// next line.
void checkActive(const MTBForm &bar, int active)
{
    for (int i = 0; i < MTBForm::TabCount; ++i) {
        QCOMPARE(bar.tab(i)->state(), i == active ? 1 : 0);
        QCOMPARE(bar.tab(i)->styleSheet(), i == active ? kActive : kPlain);
    }
}

} // namespace

void MTBFormTest::startsOnLivePicture()
{
    MTBForm bar;
    checkActive(bar, MTBForm::PreviewTab);
    QCOMPARE(
        bar.tab(MTBForm::PlaybackTab)->pictureName(), QStringLiteral("BMP/TopBar/playback_N.png"));
    QCOMPARE(bar.tab(0)->iconSize(), QSize(277, 102));
    QCOMPARE(bar.closeButton()->iconSize(), QSize(48, 102));
    // The bar is never shown in this test, so isVisible() would be false for every button.
    // isHidden() still tells an explicitly hidden button from the others.
    QVERIFY(bar.playbackCloseButton()->isHidden());
    QVERIFY(!bar.playbackCloseButton()->icon().isNull());
    // The minimise button lies outside the layout; the bar owns it without being its parent.
    QCOMPARE(bar.miniScreenButton()->parent(), nullptr);
    QCOMPARE(bar.miniScreenButton()->pictureName(), QStringLiteral("BMP/TopBar/maximize_N.png"));
    QCOMPARE(bar.palette().color(QPalette::Window), QColor(0, 0, 0));

    bar.UpdateFormSize(1022, 630);
    QCOMPARE(bar.geometry(), QRect(0, 0, 1022, 55));
    // On-screen icon sizes arrive with the geometry update: the tab's icon goes from 277 by 102 to
    // 139 by 55, the height of the bar.
    QCOMPARE(bar.tab(0)->iconSize(), QSize(139, 55));
    QCOMPARE(bar.fullScreenButton()->iconSize(), QSize(58, 55));
}

void MTBFormTest::tabsSwitchAndReport()
{
    MTBForm bar;
    bar.show();
    bar.UpdateFormSize(1022, 630);
    SignalLog log(&bar);
    QTest::mouseClick(bar.tab(MTBForm::PlaybackTab), Qt::LeftButton);
    // The page signal comes first, then HiddenRecordProcess with 0 for the live picture and 1 for
    // the other three pages.
    QCOMPARE(log.take(), QStringList({ "PlaybackFormButtonPress()", "HiddenRecordProcess(1)" }));
    checkActive(bar, MTBForm::PlaybackTab);
    QTest::mouseClick(bar.tab(MTBForm::OptionsTab), Qt::LeftButton);
    QCOMPARE(log.take(), QStringList({ "OptionsFormButtonPress()", "HiddenRecordProcess(1)" }));
    QTest::mouseClick(bar.tab(MTBForm::AboutTab), Qt::LeftButton);
    QCOMPARE(log.take(), QStringList({ "AboutFormButtonPress()", "HiddenRecordProcess(1)" }));
    checkActive(bar, MTBForm::AboutTab);
    // Clicking the active tab again reports it again.
    QTest::mouseClick(bar.tab(MTBForm::AboutTab), Qt::LeftButton);
    QCOMPARE(log.take(), QStringList({ "AboutFormButtonPress()", "HiddenRecordProcess(1)" }));
    QTest::mouseClick(bar.tab(MTBForm::PreviewTab), Qt::LeftButton);
    QCOMPARE(log.take(), QStringList({ "PreviewFormButtonPress()", "HiddenRecordProcess(0)" }));
    checkActive(bar, MTBForm::PreviewTab);
    QTest::mouseClick(bar.tab(MTBForm::PreviewTab), Qt::LeftButton);
    QCOMPARE(log.take(), QStringList({ "PreviewFormButtonPress()", "HiddenRecordProcess(0)" }));
}

void MTBFormTest::fullScreenOverLivePicture()
{
    MTBForm bar;
    bar.show();
    bar.UpdateFormSize(1022, 630);
    SignalLog log(&bar);
    bar.FullScreenButtonClick();
    // The argument tells which page is showing: 0 with the live picture, 1 with the playback page
    // in the next test.
    QCOMPARE(log.take(), QStringList({ "FullScreenButtonPress(0)" }));

    bar.HiddenState(true);
    QVERIFY(bar.isFullScreen());
    for (int i = 0; i < MTBForm::TabCount; ++i)
        QVERIFY(bar.tab(i)->isHidden());
    QVERIFY(bar.stretchButton()->isHidden());
    QVERIFY(bar.closeButton()->isHidden());
    QCOMPARE(bar.fullScreenButton()->pictureName(), QStringLiteral("BMP/TopBar/restore_N.png"));
    bar.UpdateFormSize(1280, 800);
    // Over the live picture the bar shrinks to its full screen button in the right corner: x =
    // 1280 - 58 + 1 = 1223.
    QCOMPARE(bar.geometry(), QRect(1223, 0, 58, 55));

    bar.HiddenState(false);
    QVERIFY(!bar.isFullScreen());
    QVERIFY(!bar.isRestorePicture());
    // No size is passed again here. The bar widens to the 1280 from the last update, which arrived
    // while it was shrunk, and not to the earlier 1022.
    QCOMPARE(bar.geometry(), QRect(0, 0, 1280, 55));
    QVERIFY(!bar.tab(0)->isHidden());
    QVERIFY(!bar.stretchButton()->isHidden());
    QVERIFY(!bar.closeButton()->isHidden());
    QCOMPARE(bar.fullScreenButton()->pictureName(), QStringLiteral("BMP/TopBar/maximize_N.png"));
    // Neither HiddenState() nor UpdateFormSize() emits anything, so an owner can call them in
    // answer to the bar's signals without setting off new ones.
    QVERIFY(log.entries.isEmpty());
}

void MTBFormTest::fullScreenOverOtherPageKeepsWidth()
{
    MTBForm bar;
    bar.show();
    bar.UpdateFormSize(1280, 800);
    // Called before the log is attached, so the tab's own two signals stay out of the comparison
    // below.
    bar.PlaybackFormButtonclicked();
    SignalLog log(&bar);
    bar.FullScreenButtonClick();
    QCOMPARE(log.take(), QStringList({ "FullScreenButtonPress(1)" }));

    bar.HiddenState(true);
    // Two separate flags: isFullScreen() is true only for the shrunk bar, while isRestorePicture()
    // is already true when full screen was entered over another page.
    QVERIFY(!bar.isFullScreen());
    QVERIFY(bar.isRestorePicture());
    QCOMPARE(bar.geometry(), QRect(0, 0, 1280, 55));
    QCOMPARE(bar.fullScreenButton()->pictureName(), QStringLiteral("BMP/TopBar/restore_N.png"));
    QVERIFY(!bar.tab(0)->isHidden());

    // Going back to the live picture from there leaves only the corner button.
    bar.PreviewFormButtonclicked();
    QCOMPARE(bar.geometry(), QRect(1223, 0, 58, 55));
}

void MTBFormTest::playbackViewSwapsButtons()
{
    MTBForm bar;
    bar.show();
    bar.UpdateFormSize(1022, 630);
    SignalLog log(&bar);
    bar.HiddenPlaybackStateButton();
    QVERIFY(bar.isPlaybackView());
    for (int i = 0; i < MTBForm::TabCount; ++i)
        QVERIFY(bar.tab(i)->isHidden());
    QVERIFY(bar.closeButton()->isHidden());
    QVERIFY(!bar.playbackCloseButton()->isHidden());

    // Leaving full screen in the picture view keeps the tabs away.
    bar.HiddenState(false);
    // HiddenState(false) normally brings the tabs back, as in fullScreenOverLivePicture(). The
    // picture view overrides that for the tabs but not for the stretch button.
    QVERIFY(bar.tab(0)->isHidden());
    QVERIFY(!bar.stretchButton()->isHidden());

    QTest::mouseClick(bar.playbackCloseButton(), Qt::LeftButton);
    // One click sends both signals in this order, and the bar puts its own buttons back without a
    // further call.
    QCOMPARE(log.take(), QStringList({ "CloseThunbnail()", "ClearButtonTriggered()" }));
    QVERIFY(!bar.isPlaybackView());
    QVERIFY(!bar.tab(0)->isHidden());
    QVERIFY(!bar.closeButton()->isHidden());
    QVERIFY(bar.playbackCloseButton()->isHidden());
}

void MTBFormTest::windowButtons()
{
    MTBForm bar;
    bar.show();
    bar.UpdateFormSize(1022, 630);
    SignalLog log(&bar);
    // This button reports on the press, not on the completed click. The next take() holds only
    // CloseButtonPress(), which shows that the release added nothing.
    QTest::mousePress(bar.stretchButton(), Qt::LeftButton);
    QCOMPARE(log.take(), QStringList({ "WhiteButtonPress()" }));
    QTest::mouseRelease(bar.stretchButton(), Qt::LeftButton);
    QTest::mouseClick(bar.closeButton(), Qt::LeftButton);
    QCOMPARE(log.take(), QStringList({ "CloseButtonPress()" }));
    QTest::mouseClick(bar.fullScreenButton(), Qt::LeftButton);
    QCOMPARE(log.take(), QStringList({ "FullScreenButtonPress(0)" }));
    // click() needs no position or visible widget, which suits a button that has no parent and is
    // not shown along with the bar.
    bar.miniScreenButton()->click();
    QCOMPARE(log.take(), QStringList({ "MiniScreenButtonPress()" }));
}

void MTBFormTest::enableSlots()
{
    MTBForm bar;
    bar.DisableAllButton(true);
    QVERIFY(!bar.isEnabled());
    // The two slots take opposite senses for the same enabled state: true disables in
    // DisableAllButton() and enables here.
    bar.SetMTBButtonForRecord(true);
    QVERIFY(bar.isEnabled());
    bar.SetMTBButtonForRecord(false);
    QVERIFY(!bar.isEnabled());
    // The bar has to be enabled again first, because a child of a disabled widget reports itself
    // disabled, and the check on tab 0 below would fail.
    bar.DisableAllButton(false);
    bar.DisableMTBCloseButton(true);
    QVERIFY(!bar.closeButton()->isEnabled());
    QVERIFY(bar.tab(0)->isEnabled());
    bar.DisableMTBCloseButton(false);
    QVERIFY(bar.closeButton()->isEnabled());
}

QTEST_MAIN(MTBFormTest)
#include "test_MTBForm.moc"

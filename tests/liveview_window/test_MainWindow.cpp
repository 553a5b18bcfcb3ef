// The main window as built: its size, place and title, which forms over the picture show, the
// aspect-keeping edge drags, minimise, the page switches, the close question, the source chooser,
// the annotation tool setting and the cloud upload's busy state.
#include "annotation/AnnotationForm.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "liveview/AboutForm.h"
#include "liveview/IQuestionBox.h"
#include "widgets/IWindowMover.h"
#include "liveview/LHTBForm.h"
#include "liveview/LTBForm.h"
#include "liveview/PreviewForm.h"
#include "liveview/ProcessForm.h"
#include "liveview/RHTBForm.h"
#include "liveview/RTBForm.h"
#include "liveview/RecordForm.h"
#include "liveview/RecordTimerForm.h"
#include "liveview/SearchWindowForm.h"
#include "playback/CloudUploadForm.h"
#include "playback/PicturePlaybackTBForm.h"
#include "playback/PlaybackForm.h"
#include "playback/PlaybackTBForm.h"
#include "settings/NV900EthernetSettingForm.h"
#include "settings/RTSPIPWirelessForm.h"
#include "settings/RTSPWirelessAccountForm.h"
#include "settings/optionform_4k.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"
#include "widgets/TBButton.h"
#include "widgets/WindowFamily.h"

#include <QGuiApplication>
#include <QLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Answers the close question at once with the preset value and keeps every title and text, so a
// test can steer the way out and count the questions without a modal window waiting for a click.
class AnsweringQuestionBox : public IQuestionBox
{
public:
    // No is the default: a test that expects the close to go on after a question has to set this
    // to true first.
    bool answer = false;
    QStringList titles;
    QStringList texts;
    bool ask(const QString &title, const QString &text) override
    {
        titles.append(title);
        texts.append(text);
        return answer;
    }
};

// Counts the requests to move a window and reports success without moving it, so that the geometry
// checks after a title drag see only what the form itself did.
class CountingMover : public IWindowMover
{
public:
    int moves = 0;
    bool startMove(QWidget *) override
    {
        ++moves;
        return true;
    }
};

// Takes the warnings without showing them. Unlike the other two helpers it is handed over as a
// unique_ptr, so the form owns it and the tests keep no pointer to it.
class IgnoringWarnings : public IWarningBox
{
public:
    QStringList texts;
    void warning(const QString &text) override { texts.append(text); }
};

} // namespace

// QtTest calls init and cleanup around each test function and each data row, so no window state
// passes from one test to the next. What does live on is the home directory and the global
// g_RegIniInfo; cleanup resets the two settings in it that the tests change.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructionGivesTheCentredFramelessWindow();
    void onlyTheBarsAndTheirTabsShowOverThePicture();
    void theBuilderMakesOneNetworkSettingsFormWithItsConnections();
    void exitFullScreenPanelIsReadyAndHidden();
    void windowsOverThePictureAreToolWindowsOfTheMainWindow();

    void edgeDragsKeepThePictureAspect_data();
    void edgeDragsKeepThePictureAspect();
    void leftDragAtTheLimitGoesToTheAnchor();
    void rightDragMovesTheAnchorWithTheRightEdge();
    void resizeFrameMovesTheWindowBesideIt();
    void titleDragMovesTheAnchorAndIsRefusedInFullScreen();
    void minimiseTogglesAndReportsTheState();
    void fullScreenEntersAndLeavesWithTheExitPanel();

    void pageSwitchesShowOnePageAndStartTheWatcherOnce();
    void previewPageInFullScreenBringsBackTheExitPanel();
    void playbackPageListsTheCapturesWithoutWaiting();

    void closeWhileTimeLapseRunsAsksAndNoKeepsItRunning();
    void closeWhileUploadRunsAsks();
    void closeWhenIdleAsksNothing();

    void sourceChooserOpensOverTheWirelessForms();
    void sourceChooserClosesFromTheLeftBar();

    void annotationToolIsStoredOnlyInTheFullMode();
    void mouseMovesReachTheSceneOnlyWithATool();
    void fullScreenPressOutsideThePictureIsIgnored();

    void cloudBusyStateDrivesTheShareButton();
    void uploadWindowDisablesTheBrowser();

private:
    // A borrowed pointer, good only between init and cleanup; a test must not keep it or delete
    // it.
    PreviewForm *form() { return m_form.get(); }

    // One directory for the whole run, removed with the test object. Files that one test leaves in
    // it are still there for the next.
    QTemporaryDir m_home;
    // Shared with the form, so that a test can change the answer and read the questions while the
    // form is already built and using the same object.
    std::shared_ptr<AnsweringQuestionBox> m_question;
    std::shared_ptr<CountingMover> m_mover;
    std::unique_ptr<PreviewForm> m_form;
};

// Runs once, before the first init. The environment is changed ahead of PivraInitialize and of the
// first form, so that whatever they look up through these variables lands in the temporary
// directory and not in the user's own home.
void MainWindowTest::initTestCase()
{
    // When the directory could not be made its path is empty, and the variables below would then
    // point nowhere.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (m_home.path() + "/cache").toLocal8Bit());
    // The call has to return 0. A failed check in initTestCase makes QtTest skip all the test
    // functions, so none runs on a half-prepared program.
    QCOMPARE(PivraInitialize(), 0);
}

// Builds a new form for each test with helpers that neither block nor wait. The services are moved
// into the form because they hold a unique_ptr, which cannot be copied.
void MainWindowTest::init()
{
    m_question = std::make_shared<AnsweringQuestionBox>();
    m_mover = std::make_shared<CountingMover>();
    PreviewFormServices services;
    services.warningBox = std::make_unique<IgnoringWarnings>();
    // The form's pauses go through this function; an empty one makes them take no time.
    services.sleepMs = [](int) {};
    services.renderPath = LiveVideoWidget::RenderPath::Software;
    services.questionBox = m_question;
    services.windowMover = m_mover;
    m_form = std::make_unique<PreviewForm>(nullptr, std::move(services));
}

// Runs after a failed test too. The form goes first, while the settings still have the test's
// values; then the globals are put back, because they outlive the form and the next one would
// otherwise start with, say, the tool 3 that the annotation test leaves behind.
void MainWindowTest::cleanup()
{
    m_form.reset();
    g_RegIniInfo.SimpleMode = 0;
    g_RegIniInfo.Annotation_Tool_Index = 0;
}

// ---- Construction ----

void MainWindowTest::constructionGivesTheCentredFramelessWindow()
{
    // The available area leaves out panels and task bars where the platform reports them. Half the
    // window is 511 by 315: on a free 1024x768 screen at the origin the window belongs at (512 -
    // 511, 384 - 315) = (1, 69).
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(form()->size(), QSize(1022, 630));
    QCOMPARE(form()->pos(),
        QPoint(available.x() + available.width() / 2 - 511,
            available.y() + available.height() / 2 - 315));
    QCOMPARE(form()->windowTitle(), QStringLiteral("Kestrix 4K"));
    QCOMPARE(form()->minimumSize(), QSize(768, 630));
    QVERIFY(form()->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(form()->isHidden());
    // 0.5625 is 9/16, the height of a 16:9 picture divided by its width. It has an exact binary
    // form, so the float carries no rounding error into the size sums.
    QCOMPARE(form()->pictureRatio(), 0.5625f);
    QCOMPARE(form()->anchorX(), form()->x());
    QCOMPARE(form()->savedSize(), QSize(1022, 630));
    QCOMPARE(form()->currentPage(), 0);
}

void MainWindowTest::onlyTheBarsAndTheirTabsShowOverThePicture()
{
    // The bars and the other forms over the picture must be children of this layer even though
    // they are windows of their own; the pages checked further down belong to the main window
    // instead.
    PaintForm *paint = form()->paintForm();
    QVERIFY(paint);
    const QList<QWidget *> shown
        = { form()->rtbForm(), form()->rhtbForm(), form()->ltbForm(), form()->lhtbForm() };
    for (QWidget *bar : shown) {
        QVERIFY(bar);
        QCOMPARE(bar->parentWidget(), paint);
        // isHidden asks for the widget's own state, so the check works although the main window
        // has not been shown. The class name in the message tells which widget of the loop failed.
        QVERIFY2(!bar->isHidden(), bar->metaObject()->className());
    }
    const QList<QWidget *> hidden = { form()->recordForm(), form()->recordTimerForm(),
        form()->processForm(), form()->annotationForm(), form()->searchWindowForm(),
        form()->rtspIPWirelessForm(), form()->rtspWirelessAccountForm(),
        form()->nv900EthernetSettingForm(), form()->exitFullScreenPanel() };
    for (QWidget *child : hidden) {
        QVERIFY(child);
        QCOMPARE(child->parentWidget(), paint);
        QVERIFY2(child->isHidden(), child->metaObject()->className());
    }
    // The constructor's own pages are hidden children of the window.
    const QList<QWidget *> pages = { form()->aboutForm(), form()->optionForm(),
        form()->playbackForm(), form()->playbackTBForm(), form()->picturePlaybackTBForm() };
    for (QWidget *page : pages) {
        QVERIFY(page);
        QCOMPARE(page->parentWidget(), form());
        QVERIFY2(page->isHidden(), page->metaObject()->className());
    }
    QCOMPARE(form()->rhtbForm()->tabButton()->iconSize(), QSize(16, 124));
    QCOMPARE(form()->lhtbForm()->tabButton()->iconSize(), QSize(16, 124));
}

void MainWindowTest::theBuilderMakesOneNetworkSettingsFormWithItsConnections()
{
    // Only direct children are counted: a second form of this class made by mistake would sit
    // beside the first under the same parent.
    PaintForm *paint = form()->paintForm();
    QCOMPARE(paint->findChildren<NV900EthernetSettingForm *>(QString(), Qt::FindDirectChildrenOnly)
                 .size(),
        1);
    NV900EthernetSettingForm *network = form()->nv900EthernetSettingForm();

    // A spy records only what is emitted after it was made, so both are set up before the form's
    // signals are fired. A count of 1 proves the connection exists and was made once: a missing
    // one gives 0 and a doubled one gives 2.
    QSignalSpy closed(form(), &PreviewForm::CloseSettingForm);
    QSignalSpy stop(form(), &PreviewForm::signal_StopPreview_4K);
    emit network->closeNV900SettingForm();
    emit network->StopPreview_4K();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(stop.count(), 1);

    // The factory-set button of the form opens the source chooser through the left bar.
    QSignalSpy search(form()->ltbForm(), &LTBForm::SearchWindowButtonclicked);
    emit network->signal_ClickHWFactorySet();
    QCOMPARE(search.count(), 1);
    // The argument true is the request to open, the same value that SearchWindowButtonclickedSlot
    // takes to show the chooser.
    QCOMPARE(search.last(), QVariantList({ true }));
}

void MainWindowTest::exitFullScreenPanelIsReadyAndHidden()
{
    // The panel has the drawing layer as its parent and is still a window of its own. The button's
    // icon has the panel's full size, 58 by 55.
    QWidget *panel = form()->exitFullScreenPanel();
    QCOMPARE(panel->objectName(), QStringLiteral("exitFullWidget"));
    QCOMPARE(panel->size(), QSize(58, 55));
    QVERIFY(panel->isWindow());
    QVERIFY(panel->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(form()->exitFullScreenButton()->iconSize(), QSize(58, 55));
    QVERIFY(form()->exitFullScreenButton()->isFlat());
    QCOMPARE(form()->exitFullScreenButton()->focusPolicy(), Qt::NoFocus);
}

// Under a window manager each window over the picture stays above its owner and minimises with
// it: a tool window that names the drawing layer while that is shown, the main window otherwise.
void MainWindowTest::windowsOverThePictureAreToolWindowsOfTheMainWindow()
{
    PaintForm *paint = form()->paintForm();
    WindowFamily *family = form()->windowFamily();
    QVERIFY(family);
    QCOMPARE(paint->windowType(), Qt::Tool);
    QCOMPARE(family->ownerOf(paint), form());
    const QList<QWidget *> windows = { form()->rtbForm(), form()->rhtbForm(), form()->ltbForm(),
        form()->lhtbForm(), form()->annotationForm(), form()->searchWindowForm(),
        form()->rtspIPWirelessForm(), form()->rtspWirelessAccountForm(),
        form()->nv900EthernetSettingForm(), form()->exitFullScreenPanel() };
    for (QWidget *window : windows) {
        QVERIFY(window);
        QVERIFY2(window->windowType() == Qt::Tool, window->metaObject()->className());
    }

    const QList<QWidget *> bars
        = { form()->rtbForm(), form()->rhtbForm(), form()->ltbForm(), form()->lhtbForm() };
    // The layer is still hidden here, so the bars must hang on the main window. This half has to
    // run before paint->show() below, which changes their owner.
    form()->show();
    // The events are run twice, so that work queued during the first round can also be done before
    // the owners are compared.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (QWidget *bar : bars) {
        QCOMPARE(family->ownerOf(bar), form());
        // ownerOf is the family's own record, while transientParent is what the window system is
        // told; both have to agree. windowHandle() is null until the native window exists, so this
        // can be asked only after show().
        QVERIFY2(bar->windowHandle()->transientParent() == form()->windowHandle(),
            bar->metaObject()->className());
    }
    paint->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(paint->windowHandle()->transientParent(), form()->windowHandle());
    for (QWidget *bar : bars) {
        QVERIFY(bar->isVisible());
        // Showing the layer must hand the bars over from the main window to the layer, without the
        // bars being shown again by the test.
        QVERIFY2(bar->windowHandle()->transientParent() == paint->windowHandle(),
            bar->metaObject()->className());
    }
}

// ---- Geometry ----

void MainWindowTest::edgeDragsKeepThePictureAspect_data()
{
    // The column names and types must match the QFETCH lines of the test, which looks them up by
    // name. The edge text chooses the resize method there, and delta goes to it unchanged.
    QTest::addColumn<int>("resolutionId");
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QSize>("start");
    QTest::addColumn<QString>("edge");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QRect>("expected"); // x and y relative to the start position

    const QSize normal(1022, 630);
    // This is where the first row ends, so it already fits the ratio. It gives the shrinking rows
    // room above the 630 limit, where the window would snap.
    const QSize large(1182, 719);
    // 1022 + 90 / 0.5625 = 1182; 1182 * 0.5625 + 55 = 719.875.
    QTest::newRow("bottom grows") << 10 << 0.5625f << normal << "B" << 90 << QRect(0, 0, 1182, 719);
    // H + d <= 630: the snap to (630 - 54) / 0.5625 + 1 = 1025 by 631.
    QTest::newRow("bottom at the limit")
        << 10 << 0.5625f << normal << "B" << -10 << QRect(0, 0, 1025, 631);
    // 5:4 pictures need 670: (670 - 54) / 0.8 + 1 = 771 by 671.
    QTest::newRow("bottom limit of id 12")
        << 12 << 0.8f << QSize(771, 671) << "B" << -5 << QRect(0, 0, 771, 671);
    // 1022 + 100 = 1122 wide; 1122 * 0.5625 + 55 = 686.125, and the fraction is cut off. The next
    // row loses 20, which takes the height sum to 610 and so to the same snapped size as the
    // bottom edge.
    QTest::newRow("right grows") << 10 << 0.5625f << normal << "R" << 100 << QRect(0, 0, 1122, 686);
    QTest::newRow("right at the limit")
        << 10 << 0.5625f << normal << "R" << -20 << QRect(0, 0, 1025, 631);
    // 719 - 45 > 629: 1182 - 45 / 0.5625 = 1102; 1102 * 0.5625 + 55 = 674.875.
    QTest::newRow("top shrinks") << 10 << 0.5625f << large << "T" << 45 << QRect(0, 0, 1102, 674);
    // 1182 - 80 = 1102 wide, then 674 high as in the row above. The expected x stays 0: above the
    // limit this method changes only the size, and the window is placed by a separate call.
    QTest::newRow("resize frame's left shrinks")
        << 10 << 0.5625f << large << "LRF" << 80 << QRect(0, 0, 1102, 674);
    // The strip's left drag moves the window's left edge with the pointer.
    QTest::newRow("left shrinks") << 10 << 0.5625f << large << "L" << 80 << QRect(80, 0, 1102, 674);
    // Without a ratio the left drag takes 4:3: (1182 - 80) * 0.75 + 55 = 881.5.
    QTest::newRow("left without ratio")
        << 10 << 0.0f << large << "L" << 80 << QRect(80, 0, 1102, 881);
}

// Each row has a new form from init, so the snap or anchor of one drag cannot influence the next
// row.
void MainWindowTest::edgeDragsKeepThePictureAspect()
{
    QFETCH(int, resolutionId);
    QFETCH(float, ratio);
    QFETCH(QSize, start);
    QFETCH(QString, edge);
    QFETCH(int, delta);
    QFETCH(QRect, expected);

    // The ratio and the start size both have to be set before the drag, since the new size is
    // worked out from them. The window starts at (100, 80), away from the origin, so that an
    // unwanted jump to 0 would show.
    form()->setPictureGeometry(resolutionId, ratio, 1920, 1080);
    form()->setGeometry(100, 80, start.width(), start.height());
    if (edge == "B")
        form()->BResizeHeight(delta);
    else if (edge == "R")
        form()->RResizeWidth(delta);
    else if (edge == "T")
        form()->TResizeHeight(delta);
    else if (edge == "LRF")
        form()->LResizeWidth_RF(delta);
    else
        form()->LResizeWidth(delta);
    // The rows hold offsets from the start position. For the left edge, (80, 0) becomes (180, 80),
    // and the right edge stays where it was: 180 + 1102 = 100 + 1182 = 1282.
    QCOMPARE(form()->geometry(), expected.translated(100, 80));
}

// A left drag at the smallest size must not push the window along with the pointer: it goes back
// to the stored anchor, which an earlier drag has set.
void MainWindowTest::leftDragAtTheLimitGoesToTheAnchor()
{
    form()->setPictureGeometry(10, 0.5625f, 1920, 1080);
    form()->setGeometry(300, 80, 1182, 719);
    form()->RResizeWidth(-200); // 719 - 200 <= 630: snaps and sets the anchor to x
    QCOMPARE(form()->anchorX(), 300);
    // Moving the window 120 pixels off separates its own x from the anchor. Without this step 300
    // would be right for both and the check below would prove nothing.
    form()->move(420, 80);
    // 631 - 10 * 0.5625 is not above 630 and 631 is not above 631.
    form()->LResizeWidth(10);
    QCOMPARE(form()->geometry(), QRect(300, 80, 1025, 630));

    // The same for the resize frame's left edge: (629 - 55) / 0.5625 wide at the anchor; the
    // window keeps its minimum height.
    form()->move(420, 80);
    form()->LResizeWidth_RF(10);
    // 629 - 55 = 574, and 574 / 0.5625 = 1020.4, cut to 1020. The x is 300 again, so this edge
    // uses the same anchor.
    QCOMPARE(form()->geometry(), QRect(300, 80, 1020, 630));
    // This drag leaves the limit at 629, whereas a right drag leaves it at 630, so the limit
    // depends on which edge was pulled last.
    QCOMPARE(form()->minimumHeightLimit(), 629);
}

void MainWindowTest::rightDragMovesTheAnchorWithTheRightEdge()
{
    // The division in the sum below gives 576 / 0.5625 = 1024. The drag distance counts twice
    // there: once inside the new width of 1122 and once by itself.
    form()->setPictureGeometry(10, 0.5625f, 1920, 1080);
    form()->setGeometry(100, 80, 1022, 630);
    form()->RResizeWidth(100);
    // (x + new W + d) - (630 - 54) / 0.5625 + 1 = 100 + 1122 + 100 - 1024 + 1.
    QCOMPARE(form()->anchorX(), 299);
    QCOMPARE(form()->minimumHeightLimit(), 630);
    // The playback page follows the drag even while another page is current. It starts 55 pixels
    // down and takes the window's full new size, 1122 * 0.5625 + 55 = 686 high.
    QCOMPARE(form()->playbackForm()->geometry(), QRect(0, 55, 1122, 686));
}

void MainWindowTest::resizeFrameMovesTheWindowBesideIt()
{
    form()->show(); // a hidden window hears of its moves only when it shows
    QVERIFY(QTest::qWaitForWindowExposed(form()));
    // The spies are made after the window is exposed, so they hold nothing from its first placing.
    QSignalSpy moved(form(), &PreviewForm::MovePositionForResizeForm);
    QSignalSpy placed(form(), &PreviewForm::UpdateFormSizeGloab);
    form()->MovePositionForPreviewForm(200, 150);
    // The window goes 10 pixels right of and below the position it is given: (200, 150) becomes
    // (210, 160).
    QCOMPARE(form()->pos(), QPoint(210, 160));
    // last() on an empty list is an error in Qt, so the test has to stop here if no signal came.
    QVERIFY(!moved.isEmpty());
    QCOMPARE(moved.last(), QVariantList({ 210, 160 }));
    // A plain move sends -1 for width and height, which tells a listener that only the position is
    // news. The resize below sends all four values.
    QCOMPARE(placed.last(), QVariantList({ 210, 160, -1, -1 }));

    // A size change tells the attached forms position and size.
    form()->resize(1100, 700);
    QCOMPARE(placed.last(), QVariantList({ 210, 160, 1100, 700 }));
}

void MainWindowTest::titleDragMovesTheAnchorAndIsRefusedInFullScreen()
{
    form()->setPictureGeometry(10, 0.5625f, 1920, 1080);
    form()->setGeometry(100, 80, 1022, 630);
    // The press both asks the mover to start and sets the anchor: 600 / 0.5625 = 1066.67, and 1122
    // - 1066.67 = 55.33, which is cut to 55.
    form()->MTBWhiteButtonPress();
    QCOMPARE(m_mover->moves, 1);
    // (x + W) - 600 / 0.5625.
    QCOMPARE(form()->anchorX(), static_cast<int>(1122.0 - 600.0 / 0.5625f));

    form()->MTBFullScreenButtonPress(0);
    QVERIFY(form()->isFullScreenMode());
    form()->MTBWhiteButtonPress();
    // The count is still 1, so the press in full screen never reached the mover.
    QCOMPARE(m_mover->moves, 1);
}

// One method serves both ways: the first call minimises and the second restores. The last report
// is read and not the count, because one change of state may be reported more than once.
void MainWindowTest::minimiseTogglesAndReportsTheState()
{
    QSignalSpy minimized(form(), &PreviewForm::ChangeMinimize);
    form()->MTBMiniScreenButtonPress();
    QVERIFY(form()->windowState().testFlag(Qt::WindowMinimized));
    QVERIFY(!minimized.isEmpty());
    QCOMPARE(minimized.last().at(0).toBool(), true);
    form()->MTBMiniScreenButtonPress();
    QVERIFY(!form()->windowState().testFlag(Qt::WindowMinimized));
    QCOMPARE(minimized.last().at(0).toBool(), false);
}

void MainWindowTest::fullScreenEntersAndLeavesWithTheExitPanel()
{
    form()->setPictureGeometry(10, 0.5625f, 1920, 1080);
    form()->setGeometry(100, 80, 1022, 630);
    QSignalSpy hidden(form(), &PreviewForm::FullScreenHiddenState);
    // The same call enters and leaves full screen. Entering stores the geometry set above, which
    // the second call has to bring back.
    form()->MTBFullScreenButtonPress(0);
    QVERIFY(form()->isFullScreenMode());
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!form()->exitFullScreenPanel()->isHidden());

    // The exit panel's button asks the top bar for the second press.
    QSignalSpy exit(form(), &PreviewForm::signal_ExitFullScreen);
    // The click only sends the request and does not leave full screen by itself. If it did, the
    // press below would enter again and the check after it would fail.
    form()->exitFullScreenButton()->click();
    QCOMPARE(exit.count(), 1);

    form()->MTBFullScreenButtonPress(0);
    QVERIFY(!form()->isFullScreenMode());
    QVERIFY(form()->exitFullScreenPanel()->isHidden());
    // Back to the saved place: (630 - 55) * 1920 / 1080 wide.
    QCOMPARE(form()->geometry(), QRect(100, 80, 1022, 630));
    form()->exitFullScreenButton()->click();
    // Outside full screen the button must be cut off from the signal, so this click adds nothing
    // to the count.
    QCOMPARE(exit.count(), 1);

    // Without a picture size the window comes back 4:3: (719 - 55) * 768 / 576.
    form()->setPictureGeometry(10, 0.5625f, 0, 0);
    // The height of 719 is kept and the width is worked out from it: 664 * 768 / 576 = 885.3, cut
    // to 885. With a picture size of zero there is no ratio to take from the picture, so 4:3 is
    // used.
    form()->resize(1182, 719);
    form()->MTBFullScreenButtonPress(0);
    form()->MTBFullScreenButtonPress(0);
    QCOMPARE(form()->size(), QSize(885, 719));
}

// ---- Pages ----

void MainWindowTest::pageSwitchesShowOnePageAndStartTheWatcherOnce()
{
    // The numbers compared below are 0 for the preview, 1 for playback, 2 for the options and 3
    // for the about page. The spies stay in place through all four switches, so their counts add
    // up over the whole test.
    QSignalSpy storage(form(), &PreviewForm::StoragePathChanged);
    QSignalSpy paint(form(), &PreviewForm::HiddenPaintForm);
    QSignalSpy tabs(form(), &PreviewForm::CloseHiddenState);

    form()->MTBPlaybackFormButtonPress();
    QCOMPARE(form()->currentPage(), 1);
    QVERIFY(!form()->playbackForm()->isHidden());
    QVERIFY(!form()->playbackTBForm()->isHidden());
    QVERIFY(form()->optionForm()->isHidden());
    QVERIFY(form()->aboutForm()->isHidden());
    // The first visit to the playback page announces the storage path. The count must stay at 1 to
    // the end, or the watcher would have been started again.
    QCOMPARE(storage.count(), 1);
    QCOMPARE(paint.last(), QVariantList({ true }));
    QCOMPARE(tabs.last(), QVariantList({ true }));

    form()->BeforeMTBOptionsFormButtonPress();
    QCOMPARE(form()->currentPage(), 2);
    QVERIFY(form()->playbackForm()->isHidden());
    QVERIFY(form()->playbackTBForm()->isHidden());
    QVERIFY(form()->aboutForm()->isHidden());
    QCOMPARE(storage.count(), 1); // the watcher runs already

    form()->MTBAboutFormButtonPress();
    QCOMPARE(form()->currentPage(), 3);
    QVERIFY(!form()->aboutForm()->isHidden());
    QVERIFY(form()->optionForm()->isHidden());
    QVERIFY(form()->playbackForm()->isHidden());

    form()->MTBPreviewButtonPress();
    QCOMPARE(form()->currentPage(), 0);
    QVERIFY(form()->aboutForm()->isHidden());
    QVERIFY(form()->optionForm()->isHidden());
    QVERIFY(form()->playbackForm()->isHidden());
    // No preview runs: the annotation layer stays hidden, the tabs come back.
    QCOMPARE(paint.last(), QVariantList({ true }));
    // The two signals part here: true asks to hide and false to show, so the tabs return while the
    // drawing layer does not.
    QCOMPARE(tabs.last(), QVariantList({ false }));
    QCOMPARE(storage.count(), 1);
}

void MainWindowTest::playbackPageListsTheCapturesWithoutWaiting()
{
    // The files are written before the page is first opened, so the watcher's first listing
    // already has to contain them.
    const QDir captures(form()->capturePath());
    QVERIFY(captures.mkpath(QStringLiteral(".")));
    // Written in another order than taken: the browser goes by the files' times.
    const QDateTime taken(QDate(2024, 5, 6), QTime(10, 0, 0));
    // Counts down while the files are written: the still gets 10:00:01, the recording 10:00:00 and
    // the text file 09:59:59. The recording must come first although it was written second, and
    // the text file, the oldest of all, must be left out because of its type.
    int second = 1;
    for (const char *name : { "2024-05-06-10-00-01.jpg", "2024-05-06-10-00-00.mp4", "notes.txt" }) {
        QFile file(captures.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // setFileTime works only on an open file, so it is called before the QFile closes at the
        // end of the loop body.
        QVERIFY(file.setFileTime(taken.addSecs(second--), QFileDevice::FileModificationTime));
    }
    QStringList panels;
    connect(form(), &PreviewForm::setErrorMessage, this,
        [&](char *title, char *) { panels.append(QString::fromUtf8(title)); });
    QSignalSpy closed(form(), &PreviewForm::CloseErrorForm);

    // The first open starts the folder watcher. The page shows at once, usable, with no
    // "Loading" panel (nothing but the heartbeat would take it away), and fills itself as soon
    // as the watcher's listing arrives: oldest first, stills and recordings only.
    form()->MTBPlaybackFormButtonPress();
    QVERIFY(panels.isEmpty());
    QVERIFY(closed.count() >= 1);
    QVERIFY(form()->playbackForm()->isEnabled());
    QVERIFY(form()->playbackTBForm()->isEnabled());
    QListWidget *list = form()->playbackForm()->listWidget();
    // Reads the rows afresh at each call. QTRY_COMPARE below calls it again and again while the
    // event loop runs, until the listing has arrived or the time is up.
    const auto shown = [list] {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names.append(list->item(row)->text());
        return names;
    };
    QTRY_COMPARE(shown(), QStringList({ "2024-05-06-10-00-00.mp4", "2024-05-06-10-00-01.jpg" }));
    QVERIFY(panels.isEmpty());

    // Captures removed outside the program leave the page; opened again, the empty browser
    // shows, again without a panel.
    for (const QString &name : captures.entryList(QDir::Files))
        QVERIFY(QFile::remove(captures.filePath(name)));
    QTRY_COMPARE(list->count(), 0);
    // Leaving and coming back tests the second opening, which finds the watcher already running
    // and the list empty.
    form()->MTBPreviewButtonPress();
    form()->MTBPlaybackFormButtonPress();
    QVERIFY(panels.isEmpty());
    QVERIFY(form()->playbackForm()->isEnabled());
    QCOMPARE(list->count(), 0);
}

void MainWindowTest::previewPageInFullScreenBringsBackTheExitPanel()
{
    form()->setPictureGeometry(10, 0.5625f, 1920, 1080);
    form()->MTBFullScreenButtonPress(0);
    // Another page has to come between, so that the return to the preview is what shows the panel
    // again.
    form()->MTBPlaybackFormButtonPress();
    form()->MTBPreviewButtonPress();
    QVERIFY(!form()->exitFullScreenPanel()->isHidden());
    QSignalSpy exit(form(), &PreviewForm::signal_ExitFullScreen);
    form()->exitFullScreenButton()->click();
    QCOMPARE(exit.count(), 1); // connected once, however often the page came back
}

// ---- Closing ----

void MainWindowTest::closeWhileTimeLapseRunsAsksAndNoKeepsItRunning()
{
    // Emitting the form's own signal puts it into the running state without a real time lapse.
    emit form()->ProcessFormShow(); // the progress window marks the time lapse as running
    QVERIFY(form()->isTimeLapse());
    QSignalSpy closing(form(), &PreviewForm::PreviewFormCloseTrigger);

    m_question->answer = false;
    form()->MTBCloseButtonPress();
    QCOMPARE(m_question->titles, QStringList({ QStringLiteral("Warning") }));
    QCOMPARE(m_question->texts,
        QStringList({ QStringLiteral("Are you sure you want to quit software? \nTimelapse, record "
                                     "or cloud are running.") }));
    // After No nothing may have started to shut down: no closing signal, the time lapse still
    // marked as running and its window still there.
    QCOMPARE(closing.count(), 0);
    QVERIFY(form()->isTimeLapse());
    QVERIFY(!form()->processForm()->isHidden());

    m_question->answer = true;
    form()->MTBCloseButtonPress();
    // The earlier No is not remembered, so the second try asks again; after Yes the close event
    // adds no third question.
    QCOMPARE(m_question->texts.size(), 2);
    QCOMPARE(closing.count(), 1); // once, though close() runs the close event as well
}

void MainWindowTest::closeWhileUploadRunsAsks()
{
    emit form()->cloudUploadForm()->ChangeCloudFormBtnState(true);
    QVERIFY(form()->isCloudBusy());
    QSignalSpy closing(form(), &PreviewForm::PreviewFormCloseTrigger);
    m_question->answer = false;
    form()->MTBCloseButtonPress();
    QCOMPARE(m_question->texts.size(), 1);
    QCOMPARE(closing.count(), 0);

    // The answer is still No, so a question would stop this close. That it goes through with the
    // number of texts unchanged shows that an idle upload asks nothing.
    emit form()->cloudUploadForm()->ChangeCloudFormBtnState(false);
    form()->MTBCloseButtonPress();
    QCOMPARE(m_question->texts.size(), 1);
    QCOMPARE(closing.count(), 1);
}

void MainWindowTest::closeWhenIdleAsksNothing()
{
    QSignalSpy closing(form(), &PreviewForm::PreviewFormCloseTrigger);
    form()->show();
    // close() returns true only when the close event was accepted. This way in does not pass
    // through MTBCloseButtonPress, yet it must send the closing signal once as well.
    QVERIFY(form()->close()); // e.g. from the task bar
    QCOMPARE(closing.count(), 1);
    QVERIFY(m_question->texts.isEmpty());
}

// ---- Source chooser ----

void MainWindowTest::sourceChooserOpensOverTheWirelessForms()
{
    form()->show();
    form()->paintForm()->show();
    form()->rtspIPWirelessForm()->show();
    form()->rtspWirelessAccountForm()->show();
    // Makes sure that both forms really are on screen first; without it the checks after the call
    // could pass for forms that never showed. That is also why the window and the drawing layer
    // are shown above.
    QVERIFY(form()->rtspIPWirelessForm()->isVisible());
    QSignalSpy paint(form(), &PreviewForm::HiddenPaintForm);

    form()->SearchWindowButtonclickedSlot(true);
    QVERIFY(!form()->searchWindowForm()->isHidden());
    QVERIFY(!form()->rtspIPWirelessForm()->isVisible());
    QVERIFY(!form()->rtspWirelessAccountForm()->isVisible());
    // False asks for the drawing layer to be shown, since the chooser lies on it.
    QCOMPARE(paint.last(), QVariantList({ false }));

    form()->SearchWindowButtonclickedSlot(false);
    QVERIFY(form()->searchWindowForm()->isHidden());
}

void MainWindowTest::sourceChooserClosesFromTheLeftBar()
{
    form()->SearchWindowButtonclickedSlot(true);
    QSignalSpy hide(form(), &PreviewForm::HiddenSearchWindow);
    form()->CloseSearchWindowFromLTB();
    // The left bar's request is passed on as a signal with true for hide; the test looks at this
    // signal and not at the chooser itself.
    QCOMPARE(hide.count(), 1);
    QCOMPARE(hide.last(), QVariantList({ true }));
}

// ---- Annotation ----

void MainWindowTest::annotationToolIsStoredOnlyInTheFullMode()
{
    DiagramScene *scene = form()->paintForm()->scene;
    // Despite the setting's name, 0 is the value with which the tool is refused and 1 the value
    // with which it is stored.
    g_RegIniInfo.SimpleMode = 0;
    g_RegIniInfo.Annotation_Tool_Index = 0;
    form()->WriteAnnotationTollIni(6);
    // The setting is atomic, so its plain value is loaded for the comparison.
    QCOMPARE(g_RegIniInfo.Annotation_Tool_Index.load(), 0);

    g_RegIniInfo.SimpleMode = 1;
    form()->WriteAnnotationTollIni(6);
    QCOMPARE(g_RegIniInfo.Annotation_Tool_Index.load(), 6);
    QCOMPARE(scene->toolType(), 6);
    // The buffer starts filled with zeros, so it ends as a proper string however short the stored
    // text is. The reader returns 0 on success, and the number comes back as text.
    char stored[16] = {};
    QCOMPARE(GetBasicInfoFromINI_Standard("BASIC_INFO", "Annotation_Tool_Index", stored,
                 settingsFolderString(), sizeof stored),
        0);
    QCOMPARE(QByteArray(stored), QByteArray("6"));
    // Tool 6 has a cursor drawn from a picture; tool 3 below must put the plain arrow back and not
    // leave the old one.
    QCOMPARE(form()->videoSurface()->cursor().shape(), Qt::BitmapCursor);

    form()->WriteAnnotationTollIni(3);
    QCOMPARE(form()->videoSurface()->cursor().shape(), Qt::ArrowCursor);
}

void MainWindowTest::mouseMovesReachTheSceneOnlyWithATool()
{
    form()->setPictureGeometry(10, 0.5625f, 1920, 1080);
    form()->resize(1022, 630);
    g_RegIniInfo.SimpleMode = 1;
    g_RegIniInfo.Annotation_Tool_Index = 0;
    // The press is recorded with no tool chosen; only the moves depend on the tool and the mode.
    QTest::mousePress(form(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 200));
    QVERIFY(form()->isMousePressed());
    QCOMPARE(form()->lastMousePoint(), QPointF(100, 200));
    // A move is caused by no button, hence NoButton, while the held left button is given in the
    // state, as in a real drag. sendEvent delivers it before it returns, so the result can be
    // checked at once.
    QMouseEvent move(
        QEvent::MouseMove, QPointF(150, 250), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form(), &move);
    QCOMPARE(form()->lastMousePoint(), QPointF(100, 200)); // no tool: not passed on

    g_RegIniInfo.Annotation_Tool_Index = 6;
    // The same event is sent again with only the tool changed, so the tool alone accounts for the
    // different result.
    QApplication::sendEvent(form(), &move);
    QCOMPARE(form()->lastMousePoint(), QPointF(150, 250));

    g_RegIniInfo.SimpleMode = 0;
    // A new point is needed here: repeating (150, 250) would look the same whether the move was
    // taken or ignored.
    QMouseEvent other(
        QEvent::MouseMove, QPointF(170, 260), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form(), &other);
    QCOMPARE(form()->lastMousePoint(), QPointF(150, 250));

    // The release is recorded even in the mode that has just ignored a move.
    QTest::mouseRelease(form(), Qt::LeftButton, Qt::NoModifier, QPoint(180, 270));
    QVERIFY(!form()->isMousePressed());
    QCOMPARE(form()->lastMousePoint(), QPointF(180, 270));
}

void MainWindowTest::fullScreenPressOutsideThePictureIsIgnored()
{
    // A 16:9 picture on the 4:3 test screen has bars above and below.
    form()->setPictureGeometry(10, 0.5625f, 1920, 1080);
    form()->show();
    form()->MTBFullScreenButtonPress(0);
    QVERIFY(form()->layout());
    // The layout is carried out at once; otherwise the picture offset could still come from the
    // size before full screen.
    form()->layout()->activate();
    QVERIFY(form()->isFullScreenMode());
    int offsetX = 0;
    int offsetY = 0;
    form()->GetPictureOffset(&offsetX, &offsetY);
    QVERIFY(offsetX > 0 || offsetY > 0);
    // Picks a point one pixel before the picture on the side that has a bar, and 10 on a side
    // without one. With offsets 0 and 96 this is (10, 95), just above the picture.
    const QPoint outside(offsetX > 0 ? offsetX - 1 : 10, offsetY > 0 ? offsetY - 1 : 10);
    QTest::mousePress(form(), Qt::LeftButton, Qt::NoModifier, outside);
    QVERIFY(!form()->isMousePressed());
    // Five pixels inside the picture's corner the press must count, which shows that full screen
    // does not block presses altogether.
    QTest::mousePress(form(), Qt::LeftButton, Qt::NoModifier, QPoint(offsetX + 5, offsetY + 5));
    QVERIFY(form()->isMousePressed());
}

// ---- Cloud and browser bar ----

void MainWindowTest::cloudBusyStateDrivesTheShareButton()
{
    QPushButton *share = form()->playbackTBForm()->shareButton();
    QVERIFY(share);
    // The menu is opened first, so that the busy state has something to close: it must disable the
    // button and also take back its pressed state.
    form()->playbackTBForm()->Button0Press(); // the share menu is open
    QVERIFY(form()->playbackTBForm()->isShareButtonPressed());

    form()->ChangeCloudFormBtnState(true);
    QVERIFY(!share->isEnabled());
    QVERIFY(!form()->playbackTBForm()->isShareButtonPressed());
    QCOMPARE(share->styleSheet(), QStringLiteral("QPushButton:flat { border: none; }"));

    // The capture browser shows the upload window again while the upload runs.
    form()->MTBPlaybackFormButtonPress();
    // Whether the upload window shows depends on the select-all button, so the two are compared
    // with each other and no fixed state is expected.
    QCOMPARE(form()->cloudUploadForm()->isHidden(),
        !form()->playbackTBForm()->selectAllButton()->isEnabled());

    // The end of the upload must free the button again, or sharing would stay blocked until the
    // form is built anew.
    form()->ChangeCloudFormBtnState(false);
    QVERIFY(share->isEnabled());
    QVERIFY(!form()->isCloudBusy());
}

void MainWindowTest::uploadWindowDisablesTheBrowser()
{
    QSignalSpy all(form(), &PreviewForm::DisableAllButton);
    // The upload window locks the page and its bar together and has to release both with false.
    emit form()->cloudUploadForm()->DisableBackground(true);
    QVERIFY(!form()->playbackForm()->isEnabled());
    QVERIFY(!form()->playbackTBForm()->isEnabled());
    emit form()->cloudUploadForm()->DisableBackground(false);
    QVERIFY(form()->playbackForm()->isEnabled());
    QVERIFY(form()->playbackTBForm()->isEnabled());
    // The form's own slot must be able to lock the bar as well, with no signal from the upload
    // window. Its argument has the opposite sense: false disables here, where true did above.
    form()->EnablePBButtonState(false);
    QVERIFY(!form()->playbackTBForm()->isEnabled());
}

// Makes the application object before the test object, which the widgets need, and runs the
// private slots. The moc output is included after it because the class with Q_OBJECT is defined in
// a .cpp file.
QTEST_MAIN(MainWindowTest)
#include "test_MainWindow.moc"

// The resize frame around the main window, the left hide tab and the edge strips: their
// geometry, the minimum sizes by resolution id, the resize cursors and the drag deltas.

#include "SignalLog.h"
#include "liveview/BSForm.h"
#include "widgets/IWindowMover.h"
#include "liveview/LHTBForm.h"
#include "liveview/LSForm.h"
#include "liveview/RSForm.h"
#include "liveview/ResizeForm.h"
#include "widgets/TBButton.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

// Takes the place of the real window mover, so that a title bar drag can be checked without the
// window system. It reports every move as started and notes which window was asked for.
class FakeMover : public IWindowMover
{
public:
    bool startMove(QWidget *window) override
    {
        moved << window;
        return true;
    }
    // The pointers are kept for comparison; the list does not own the widgets.
    QList<QWidget *> moved;
};

// Mouse events with the global position given, as the window system delivers them.
void press(QWidget *widget, QPoint local, QPoint global)
{
    // The event lives on the stack, which sendEvent allows because it delivers at once and does
    // not take ownership. When press returns, the form has handled the event and the log holds
    // whatever it emitted.
    QMouseEvent event(
        QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Sends one move with the left button held. The local point is worked out from where the widget is
// now, so the local and global positions still agree after an earlier drag has moved the frame.
void drag(QWidget *widget, QPoint global)
{
    QMouseEvent event(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A frame wired to the fake mover, a settable resolution id and a signal log. The log is declared
// after the form it watches, so it is destroyed first. A Frame has to stay where it was built,
// because the form keeps a lambda that holds its address.
struct Frame
{
    Frame()
    {
        auto fake = std::make_unique<FakeMover>();
        // The raw pointer is taken before ownership moves into the form, and stays usable as long
        // as the form keeps the mover.
        mover = fake.get();
        form = std::make_unique<ResizeForm>(std::move(fake));
        // The lambda reads the field when it is called, so a test can set resolutionId after
        // construction and the next press or limit update uses the new value.
        form->setResolutionIdSource([this] { return resolutionId; });
        log = std::make_unique<SignalLog>(form.get());
    }
    int resolutionId = 0;
    FakeMover *mover = nullptr;
    std::unique_ptr<ResizeForm> form;
    std::unique_ptr<SignalLog> log;
};

} // namespace

// Drives the frame with hand-made mouse events at known global positions and compares the signals,
// limits and positions that follow. The tab and the strips need no such fixture and are called
// directly.
class FrameAndStripsTest : public QObject
{
    Q_OBJECT

private slots:
    void minimumSizesByResolutionId_data();
    void minimumSizesByResolutionId();
    void cursorShapes_data();
    void cursorShapes();
    void constructionAndPlacement();
    void fullScreenCoversScreenAndPassesInput();
    void pressPicksEdgeOrKeepsPrevious();
    void leftEdgeSnapsAtMinimumHeight();
    void leftEdgeMovesFrameAboveMinimum();
    void topRightAndBottomDeltas();
    void windowDragAndHiding();
    void leftTabStates();
    void strips();
};

void FrameAndStripsTest::minimumSizesByResolutionId_data()
{
    QTest::addColumn<int>("resolutionId");
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("frameHeight");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<int>("minimumHeight");

    // The two size rules depend on the id and on the current size. A frame 1200 or 1041 wide is
    // its own minimum here, while 1040 falls to 1039. A height of 640 is kept for id 5, yet a
    // height of 600 for id 0 is raised to 651, so the minimum can exceed the frame.
    QTest::newRow("id 5 wide") << 5 << 1200 << 700 << 1200 << 651;
    QTest::newRow("id 5 narrow") << 5 << 1040 << 640 << 1039 << 640;
    QTest::newRow("id 10") << 10 << 1041 << 652 << 1041 << 651;
    QTest::newRow("id 14") << 14 << 900 << 705 << 1039 << 651;
    QTest::newRow("id 15") << 15 << 1100 << 705 << 1100 << 651;
    QTest::newRow("id 13 900") << 13 << 900 << 705 << 884 << 651;
    QTest::newRow("id 13 800") << 13 << 800 << 705 << 800 << 651;
    QTest::newRow("id 12 small") << 12 << 700 << 680 << 787 << 680;
    QTest::newRow("id 12 large") << 12 << 900 << 700 << 900 << 691;
    QTest::newRow("id 0 exactly 788") << 0 << 788 << 705 << 788 << 651;
    QTest::newRow("id 0 other") << 0 << 1042 << 600 << 789 << 651;
    QTest::newRow("id 4 small") << 4 << 700 << 705 << 789 << 651;
}

void FrameAndStripsTest::minimumSizesByResolutionId()
{
    QFETCH(int, resolutionId);
    QFETCH(int, frameWidth);
    QFETCH(int, frameHeight);
    QFETCH(int, minimumWidth);
    QFETCH(int, minimumHeight);
    QCOMPARE(ResizeForm::minimumWidthFor(resolutionId, frameWidth), minimumWidth);
    QCOMPARE(ResizeForm::minimumHeightFor(resolutionId, frameHeight), minimumHeight);

    // The press turns them into the limits of the left and top edges.
    Frame frame;
    frame.resolutionId = resolutionId;
    frame.form->setGeometry(100, 50, frameWidth, frameHeight);
    // One press in the left band sets both limits, each being the far edge minus the minimum size.
    // For id 13 with 900 x 705, the left limit is 100 + 900 - 884 = 116 and the top limit 50 + 705
    // - 651 = 104. For id 14 the left limit is 100 + 900 - 1039 = -39, to the left of the frame,
    // because that frame is narrower than its minimum.
    press(frame.form.get(), QPoint(3, 300), QPoint(103, 350));
    QCOMPARE(frame.form->leftLimit(), 100 + frameWidth - minimumWidth);
    QCOMPARE(frame.form->topLimit(), 50 + frameHeight - minimumHeight);
}

void FrameAndStripsTest::cursorShapes_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("shape");
    // Frame at (100, 50), 1042 x 705: right edge x 1142, bottom y 755.
    QTest::newRow("left top corner") << QPoint(105, 60) << int(Qt::SizeFDiagCursor);
    QTest::newRow("left bottom corner") << QPoint(115, 740) << int(Qt::SizeBDiagCursor);
    QTest::newRow("left side") << QPoint(100, 400) << int(Qt::SizeHorCursor);
    // The corner zones run further along an edge than the bands are deep. Here y 79 is 29 px below
    // the top and still diagonal, while the side row at x 1128 lies just 14 px inside the right
    // edge, and the top middle row at y 64 lies 14 px below the top.
    QTest::newRow("right top corner") << QPoint(1130, 79) << int(Qt::SizeBDiagCursor);
    QTest::newRow("right bottom corner") << QPoint(1140, 730) << int(Qt::SizeFDiagCursor);
    QTest::newRow("right side") << QPoint(1128, 400) << int(Qt::SizeHorCursor);
    QTest::newRow("top near left") << QPoint(130, 55) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top near right") << QPoint(1113, 55) << int(Qt::SizeBDiagCursor);
    QTest::newRow("top middle") << QPoint(600, 64) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom near left") << QPoint(125, 750) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom near right") << QPoint(1120, 750) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom middle") << QPoint(600, 750) << int(Qt::SizeVerCursor);
    // The frame covers y 50 to 754, so 755 is the first row outside it. No edge matches and the
    // shape passed as the third argument comes back unchanged.
    QTest::newRow("below the frame") << QPoint(600, 755) << int(Qt::PointingHandCursor);
}

void FrameAndStripsTest::cursorShapes()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, shape);
    QCOMPARE(
        int(ResizeForm::cursorShapeAt(pointer, QRect(100, 50, 1042, 705), Qt::PointingHandCursor)),
        shape);
}

void FrameAndStripsTest::constructionAndPlacement()
{
    Frame frame;
    QVERIFY(frame.form->isVisible());
    QCOMPARE(frame.form->size(), QSize(788, 650));
    QVERIFY(frame.form->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(frame.form->parent(), nullptr);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::center drops half pixels, so the two centres may differ by one when the widths are
    // not both odd or both even.
    QVERIFY(qAbs(frame.form->geometry().center().x() - available.center().x()) <= 1);
    QCOMPARE(frame.form->pictureRatio(), 0.75f);

    // The frame is the main window plus 10 px on every side and 55 px more in height: 1022 + 20 =
    // 1042 and 630 + 20 + 55 = 705. The scale factors apply to the window size before these
    // margins are added, so 1.5 and 1.25 below give 1553 x 862, with the half pixel cut off.
    frame.form->UpdateResizeFormPos(5, 7, 1.0, 1.0, 1022, 630);
    QCOMPARE(frame.form->size(), QSize(1042, 705));
    QCOMPARE(frame.form->pictureRatio(), 630.0f / 1022.0f);
    frame.form->UpdateResizeFormPos(0, 0, 1.5, 1.25, 1022, 630);
    QCOMPARE(frame.form->size(), QSize(int(1022 * 1.5 + 20), int(630 * 1.25 + 20 + 55)));

    // The main window at (200, 100) has the frame's ring 10 px around it.
    frame.form->MovePositionForResizeForm(200, 100);
    QCOMPARE(frame.form->pos(), QPoint(190, 90));

    // The ring takes input, the hole belongs to the main window.
    const QRegion mask = frame.form->mask();
    // The mask is in the frame's own coordinates. Two points near the border must be inside it and
    // the centre must not be, or the frame would swallow the clicks meant for the window
    // underneath.
    QVERIFY(mask.contains(QPoint(2, 2)));
    QVERIFY(mask.contains(QPoint(frame.form->width() - 3, frame.form->height() / 2)));
    QVERIFY(!mask.contains(QPoint(frame.form->width() / 2, frame.form->height() / 2)));
}

void FrameAndStripsTest::fullScreenCoversScreenAndPassesInput()
{
    Frame frame;
    frame.form->MovePositionForResizeForm(200, 100);
    frame.form->FullScreenForResizeForm(true);
    // In window mode these numbers would give 1042 x 705. In full screen the same call must leave
    // the frame covering the whole screen from (0, 0).
    frame.form->UpdateResizeFormPos(0, 0, 1.0, 1.0, 1022, 630);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(frame.form->geometry(), QRect(0, 0, screen.width(), screen.height()));
    // The flag is read from the native window, which exists here because the form is already
    // shown; before that, windowHandle() returns null.
    QVERIFY(frame.form->windowHandle()->flags() & Qt::WindowTransparentForInput);
    QVERIFY(frame.form->mask().isEmpty());

    // Painted fully transparent.
    QImage picture(frame.form->size(), QImage::Format_ARGB32_Premultiplied);
    // Filling with red first makes the check meaningful: alpha 0 can appear only if the form
    // overwrites the pixels. Blending a transparent colour over them would leave the red in place.
    picture.fill(Qt::red);
    frame.form->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(qAlpha(picture.pixel(5, 5)), 0);

    frame.form->FullScreenForResizeForm(false);
    // Leaving full screen brings back the position set before it, not the (0, 0) of the full
    // screen frame.
    QCOMPARE(frame.form->pos(), QPoint(190, 90));
    QVERIFY(frame.form->isVisible());
    QVERIFY(!(frame.form->windowHandle()->flags() & Qt::WindowTransparentForInput));
}

void FrameAndStripsTest::pressPicksEdgeOrKeepsPrevious()
{
    Frame frame;
    frame.form->setGeometry(100, 50, 1042, 705);
    // Before any press in an edge band, moves do nothing.
    drag(frame.form.get(), QPoint(300, 300));
    QVERIFY(frame.log->entries.isEmpty());
    QCOMPARE(frame.form->dragEdge(), int(ResizeForm::NoEdge));

    // The first four points lie exactly on the limit of a 14 px band: 14 from the left and top,
    // 1042 - 14 = 1028 and 705 - 14 = 691. The order of the rows matters, because the last two
    // expect the bottom edge picked by the fourth. The point (15, 15) is one pixel outside both
    // the left and the top band.
    const std::pair<QPoint, int> presses[] = {
        { QPoint(14, 300), ResizeForm::LeftEdge },
        { QPoint(1028, 300), ResizeForm::RightEdge },
        { QPoint(500, 14), ResizeForm::TopEdge },
        { QPoint(500, 691), ResizeForm::BottomEdge },
        // Farther than 14 px from every edge: the previous edge stays.
        { QPoint(500, 300), ResizeForm::BottomEdge },
        { QPoint(15, 15), ResizeForm::BottomEdge },
    };
    for (const auto &[local, edge] : presses) {
        press(frame.form.get(), local, local + QPoint(100, 50));
        QCOMPARE(frame.form->dragEdge(), edge);
    }
}

void FrameAndStripsTest::leftEdgeSnapsAtMinimumHeight()
{
    for (int resolutionId : { 0, 12 }) {
        Frame frame;
        frame.resolutionId = resolutionId;
        // The frame starts exactly at the minimum height for its id, which is the condition for
        // snapping.
        const int height = resolutionId == 12 ? 691 : 651;
        frame.form->setGeometry(100, 50, 1042, height);
        press(frame.form.get(), QPoint(5, 300), QPoint(105, 350));
        const int limit = 100 + 1042 - ResizeForm::minimumWidthFor(resolutionId, 1042);
        frame.log->take();
        // The pointer moves 20 px to the right, which would narrow the frame. Instead of following
        // it, the frame jumps to the left limit and reports a width change of 0. For id 0 the
        // limit is 100 + 1042 - 789 = 353.
        drag(frame.form.get(), QPoint(125, 350));
        QCOMPARE(frame.log->take(),
            QStringList({ "resizeL_Width(0)",
                QStringLiteral("MovePositionForPreviewForm(%1, 50)").arg(limit) }));
        QCOMPARE(frame.form->pos(), QPoint(limit, 50));
    }
}

void FrameAndStripsTest::leftEdgeMovesFrameAboveMinimum()
{
    Frame frame;
    frame.form->setGeometry(100, 50, 1042, 705);
    press(frame.form.get(), QPoint(5, 300), QPoint(105, 350));
    // The height of 705 is above the minimum of 651, so the frame follows the pointer: 125 - 105 =
    // 20. The pointer also drops 2 px, but a left edge drag leaves y at 50.
    drag(frame.form.get(), QPoint(125, 352));
    QCOMPARE(frame.log->take(),
        QStringList({ "resizeL_Width(20)", "MovePositionForPreviewForm(120, 50)" }));
    QCOMPARE(frame.form->pos(), QPoint(120, 50));
    // Deltas count from the previous move, not from the press: 115 - 125 = -10 takes the frame
    // from 120 to 110.
    drag(frame.form.get(), QPoint(115, 352));
    QCOMPARE(frame.log->take(),
        QStringList({ "resizeL_Width(-10)", "MovePositionForPreviewForm(110, 50)" }));

    // At the minimum height a drag to the left (growing) still moves freely.
    Frame small;
    small.form->setGeometry(100, 50, 1042, 640);
    press(small.form.get(), QPoint(5, 300), QPoint(105, 350));
    drag(small.form.get(), QPoint(95, 350));
    QCOMPARE(small.log->take(),
        QStringList({ "resizeL_Width(-10)", "MovePositionForPreviewForm(90, 50)" }));
}

void FrameAndStripsTest::topRightAndBottomDeltas()
{
    Frame frame;
    frame.form->setGeometry(100, 50, 1042, 705);
    press(frame.form.get(), QPoint(500, 5), QPoint(600, 55));
    drag(frame.form.get(), QPoint(600, 40));
    QCOMPARE(frame.log->take(),
        QStringList({ "resizeT_Height(-15)", "MovePositionForPreviewForm(100, 35)" }));

    // The top drag above left the frame at y 35, so local y 300 is now global 335. Using the old
    // origin would make the two positions disagree.
    press(frame.form.get(), QPoint(1040, 300), QPoint(1140, 335));
    drag(frame.form.get(), QPoint(1170, 335));
    drag(frame.form.get(), QPoint(1160, 335));
    QCOMPARE(frame.log->take(), QStringList({ "resizeR_Width(30)", "resizeR_Width(-10)" }));
    // The right edge does not move the frame; the main window resizes it.
    QCOMPARE(frame.form->pos(), QPoint(100, 35));

    press(frame.form.get(), QPoint(500, 700), QPoint(600, 735));
    // The bottom edge reports 825 - 735 = 90 and, like the right edge, leaves moving or resizing
    // the frame to others, so no MovePositionForPreviewForm follows.
    drag(frame.form.get(), QPoint(600, 825));
    QCOMPARE(frame.log->take(), QStringList({ "resizeB_Height(90)" }));

    // Only a held button drags.
    QMouseEvent hover(QEvent::MouseMove, QPoint(500, 600), QPoint(600, 900), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    // The bottom edge is still the chosen one from the press above, so it is the empty set of held
    // buttons that keeps this move silent.
    QCoreApplication::sendEvent(frame.form.get(), &hover);
    QVERIFY(frame.log->entries.isEmpty());
}

void FrameAndStripsTest::windowDragAndHiding()
{
    Frame frame;
    frame.form->MTBWhiteButtonPress();
    QCOMPARE(frame.mover->moved, QList<QWidget *>({ frame.form.get() }));

    frame.form->HiddenState(true);
    QVERIFY(frame.form->isHidden());
    frame.form->HiddenState(false);
    QVERIFY(frame.form->isVisible());
    frame.form->ChangeMinimize(true);
    QVERIFY(frame.form->isHidden());
    frame.form->ChangeMinimize(false);
    QVERIFY(frame.form->isVisible());

    // The limits can be recomputed without a press.
    frame.resolutionId = 13;
    frame.form->setGeometry(100, 50, 900, 705);
    // setLeftX asks for the resolution id again, so the change to 13 counts at once: 100 + 900 -
    // 884 = 116. setBottomY does the same for the top limit, 50 + 705 - 651 = 104.
    frame.form->setLeftX();
    QCOMPARE(frame.form->leftLimit(), 100 + 900 - 884);
    frame.form->setBottomY();
    QCOMPARE(frame.form->topLimit(), 50 + 705 - 651);
}

void FrameAndStripsTest::leftTabStates()
{
    LHTBForm tab;
    tab.show();
    SignalLog log(&tab);
    QCOMPARE(tab.tabButton()->kind(), 2);
    QCOMPARE(tab.tabButton()->pictureName(), QStringLiteral("BMP/LeftBar/ToolBarHideL_N.png"));
    QVERIFY(!tab.tabButton()->icon().isNull());

    tab.UpdateFormSizeGloabPos(100, 50, 1022, 630);
    // The tab starts from 2 px left of the window, 100 - 2 = 98. While the bar is open it stands
    // 58 px further right, at 156; when the bar is hidden it drops back to 98.
    const int x0 = 98;
    const int y0 = 50 + 287;
    QCOMPARE(tab.geometry(), QRect(x0 + 58, y0, 16, 107));
    // A move without size keeps the remembered size.
    tab.UpdateFormSizeGloabPos(200, 50, 0, 0);
    QCOMPARE(tab.geometry(), QRect(198 + 58, y0, 16, 107));

    tab.LHiddenState(true);
    QCOMPARE(tab.geometry(), QRect(198, y0, 16, 107));
    QCOMPARE(log.take(), QStringList({ "hiddenLeftTab(true)" }));
    tab.LHiddenState(false);
    QCOMPARE(tab.geometry(), QRect(198 + 58, y0, 16, 107));
    QCOMPARE(log.take(), QStringList({ "hiddenLeftTab(false)" }));

    // Hidden by a click, the bar stays hidden when full screen ends.
    tab.LHiddenButtonclicked();
    log.take();
    tab.LHiddenState(false);
    QVERIFY(tab.isBarHidden());
    QCOMPARE(log.take(), QStringList({ "hiddenLeftTab(true)" }));

    tab.LHiddenMousePress();
    QCOMPARE(tab.tabButton()->pictureName(), QStringLiteral("BMP/LeftBar/ToolBarHideL_P.png"));
    tab.LHiddenMouseRelease();
    QCOMPARE(tab.tabButton()->pictureName(), QStringLiteral("BMP/LeftBar/ToolBarHideL_N.png"));

    // Closed wins over full screen.
    tab.LCloseHiddenState(true);
    QVERIFY(tab.isHidden());
    QCOMPARE(tab.geometry().size(), QSize(0, 0));
    QCOMPARE(log.take(), QStringList({ "hiddenLeftTab(true)" }));
    // While closed, the end of full screen must neither show the tab nor emit anything.
    tab.LHiddenState(false);
    QVERIFY(tab.isHidden());
    QVERIFY(tab.isBarHidden());
    QVERIFY(log.entries.isEmpty());
    tab.LCloseHiddenState(false);
    QVERIFY(!tab.isHidden());
    QVERIFY(!tab.isClosed());
    // Reopening shows the tab again, but the bar is still hidden by the earlier click, so the
    // signal repeats true.
    QCOMPARE(log.take(), QStringList({ "hiddenLeftTab(true)" }));
}

// The strips live on the stack and are also children of the window. The window is declared first
// so that they are destroyed before it and detach themselves; in the other order the window would
// delete objects it did not allocate.
void FrameAndStripsTest::strips()
{
    QWidget window;
    window.resize(1022, 630);
    LSForm left;
    RSForm right;
    BSForm bottom;
    for (QWidget *strip : { static_cast<QWidget *>(&left), static_cast<QWidget *>(&right),
             static_cast<QWidget *>(&bottom) }) {
        strip->setParent(&window);
        QVERIFY(strip->isHidden());
        QCOMPARE(strip->palette().color(QPalette::Window).alpha(), 0);
    }
    window.show();
    left.UpdateFormSize(1022, 630);
    right.UpdateFormSize(1022, 630);
    bottom.UpdateFormSize(1022, 630);
    // The strips are 5 px thick, which puts the right one at 1022 - 5 = 1017 and the bottom one at
    // 630 - 5 = 625. The side strips start at y 41 and still take the full height of 630.
    QCOMPARE(left.geometry(), QRect(0, 41, 5, 630));
    QCOMPARE(right.geometry(), QRect(1017, 41, 5, 630));
    QCOMPARE(bottom.geometry(), QRect(0, 625, 1022, 5));
    left.HiddenState(false);
    QVERIFY(left.isHidden());

    // Shown anyway, they still report drags.
    left.show();
    bottom.show();
    QSignalSpy width(&left, &LSForm::resizeWidth);
    QSignalSpy height(&bottom, &BSForm::resizeHeight);
    QTest::mousePress(&left, Qt::LeftButton, Qt::NoModifier, QPoint(2, 100));
    // The move is built by hand so that it carries the held left button. From x 2 to x -8 gives
    // -10; the bottom strip below goes from y 1 to y 31 and gives 30.
    QMouseEvent move(
        QEvent::MouseMove, QPoint(-8, 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&left, &move);
    QCOMPARE(width.count(), 1);
    QCOMPARE(width.at(0).at(0).toInt(), -10);
    QTest::mousePress(&bottom, Qt::LeftButton, Qt::NoModifier, QPoint(300, 1));
    QMouseEvent down(
        QEvent::MouseMove, QPoint(300, 31), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&bottom, &down);
    QCOMPARE(height.at(0).at(0).toInt(), 30);

    // One event object serves both strips, since sendEvent does not delete it. The strips set
    // their resize cursor when the pointer enters.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&bottom, &enter);
    QCOMPARE(bottom.cursor().shape(), Qt::SizeVerCursor);
    QCoreApplication::sendEvent(&right, &enter);
    QCOMPARE(right.cursor().shape(), Qt::SizeHorCursor);
}

QTEST_MAIN(FrameAndStripsTest)
#include "test_FrameAndStrips.moc"

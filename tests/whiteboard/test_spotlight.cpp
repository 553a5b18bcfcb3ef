// The spotlight and the curtain: the jump-to-press slider, the view's hole with its limits, the
// proxy that puts the view into a slide scene, and the pointer a touch blanks.
#include "CanvasTestHost.h"
#include "PictureChecks.h"
#include "whiteboard/core/VxSlider.h"
#include "whiteboard/core/VxSpotLightToolProxyWidget.h"
#include "whiteboard/core/VxSpotLightView.h"
#include "whiteboard/core/VxSpotLightWgt.h"
#include "whiteboard/items/PictureFolder.h"

#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QLayout>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTouchDevice>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Both events are sent directly and handled before the call returns, so the caller can read the
// value at once. The release ends the press, and the height is halved to hit the middle of the
// groove.
void pressSlider(VxSlider &slider, int x)
{
    const QPoint pos(x, slider.height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, pos, slider.mapToGlobal(pos), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, slider.mapToGlobal(pos), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &release);
}

// One press position with the value expected in each layout direction, for a slider 188 pixels
// wide with the range 0 to 255.
struct SliderCase
{
    int x;
    int leftToRight;
    int rightToLeft;
};

TEST(VxSliderTest, PressJumpsToThePressedFractionAndTheLastEighthSnapsToTheMaximum)
{
    // The value is the pressed fraction of the width times 255, rounded down: 94 / 188 gives
    // 127.5, so 127, and 172 / 188 gives 233.3, so 233. Right to left takes the result from 255,
    // hence 128 and 22. The snap is decided before that, so at 173 the reversed slider lands on 0.
    const SliderCase cases[] = {
        { 94, 127, 128 }, // half way
        { 173, 255, 0 }, // 0.920.. is in the last 8 %
        { 172, 233, 22 }, // 0.914.. is not
        { 0, 0, 255 },
        { 187, 255, 0 },
    };
    for (const SliderCase &c : cases) {
        for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
            VxSlider slider(Qt::Horizontal, nullptr);
            slider.setRange(0, 255);
            slider.setFixedSize(188, 30);
            slider.setLayoutDirection(direction);
            // The start value 60 is not among the expected ones, so a press that did nothing would
            // fail in each case.
            slider.setValue(60);
            slider.show();
            pressSlider(slider, c.x);
            const int expected = direction == Qt::LeftToRight ? c.leftToRight : c.rightToLeft;
            EXPECT_EQ(slider.value(), expected) << "x " << c.x << " direction " << direction;
        }
    }
}

// A view of either mode in a host widget of its own, 800 by 600.
struct ViewHost
{
    // The host gets its size before the view is made, because the first hole is derived from the
    // area. The view pointer can be fetched only after ensureView().
    explicit ViewHost(bool curtain, QSize size = QSize(800, 600))
        : host(nullptr, nullptr, curtain)
    {
        host.resize(size);
        host.ensureView();
        view = host.view();
    }
    // This and the two helpers below call the view directly in its own coordinates, so they test
    // the drag logic without Qt's mouse delivery.
    void press(QPoint p) { view->pressAt(p); }
    void move(QPoint p) { view->moveAt(p); }
    void release(QPoint p) { view->releaseAt(p); }
    // The delta goes in as the vertical angle, where 120 is one notch of an ordinary wheel; a
    // positive value raises the darkening.
    void wheel(int delta)
    {
        const QPointF pos(10, 10);
        QWheelEvent event(pos, QPointF(view->mapToGlobal(pos.toPoint())), QPoint(),
            QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &event);
    }

    VxSpotLightWgt host;
    VxSpotLightView *view = nullptr;
};

TEST(VxSpotLightViewTest, NewSpotlightIsACentredEllipseAFifthOfTheAreaWithFullDarkening)
{
    ViewHost h(false);
    EXPECT_TRUE(h.view->isEllipse());
    EXPECT_EQ(h.view->shapeName(), "ESHAPE_TYPE_CIRCLE");
    EXPECT_EQ(h.view->hole().size(), QSize(160, 120));
    // QRect::center() rounds to whole pixels, so a small distance from the exact middle is
    // accepted.
    EXPECT_LE((h.view->hole().center() - QPoint(400, 300)).manhattanLength(), 2);
    EXPECT_EQ(h.view->overlayAlpha(), 255);
    // An eighth of the width: 800 / 8.
    EXPECT_DOUBLE_EQ(h.view->minSide(), 100.0);
    // Before the first refresh the spotlight may be wider than after it.
    EXPECT_DOUBLE_EQ(h.view->maxWidth(), 680.0);
    EXPECT_DOUBLE_EQ(h.view->maxHeight(), 498.0);
    h.view->refreshGeometry();
    // The refresh lowers the width limit from 0.85 x 800 = 680 to 0.625 x 800 = 500, while the
    // height limit stays at 0.83 x 600 = 498. Tests that depend on the width limit therefore have
    // to refresh first.
    EXPECT_DOUBLE_EQ(h.view->maxWidth(), 500.0);
    EXPECT_DOUBLE_EQ(h.view->maxHeight(), 498.0);
}

TEST(VxSpotLightViewTest, NewCurtainCoversTheLowerTwoThirds)
{
    ViewHost h(true);
    EXPECT_FALSE(h.view->isEllipse());
    EXPECT_EQ(h.view->shapeName(), "ESHAPE_TYPE_RECT");
    // The top third, 600 / 3 = 200 rows, stays uncovered. Unlike the spotlight, the curtain may
    // grow to the whole area.
    EXPECT_EQ(h.view->hole(), QRect(0, 200, 800, 400));
    EXPECT_DOUBLE_EQ(h.view->maxWidth(), 800.0);
    EXPECT_DOUBLE_EQ(h.view->maxHeight(), 600.0);
}

TEST(VxSpotLightViewTest, EllipseMoveStopsAtTheAreaAndResumesFromTheNextPosition)
{
    ViewHost h(false);
    const QRect start = h.view->hole();
    const QPoint c = start.center();
    // Pressing in the middle starts a move; pressing on the ring would start a resize.
    h.press(c);
    h.move(c + QPoint(100, 50));
    EXPECT_EQ(h.view->hole(), start.translated(100, 50));
    // The centre would leave the area: the whole step is ignored.
    h.move(c + QPoint(1000, 50));
    EXPECT_EQ(h.view->hole(), start.translated(100, 50));
    // The next step counts from where the pointer now is.
    h.move(c + QPoint(990, 40));
    // The refused step still updated the remembered pointer position. From there the pointer went
    // back by 10 and 10, so the offset 100, 50 becomes 90, 40.
    EXPECT_EQ(h.view->hole(), start.translated(90, 40));
    h.release(c + QPoint(990, 40));
    EXPECT_FALSE(h.view->isDragging());
}

TEST(VxSpotLightViewTest, EllipseShrinksToHalfTheMinimumSideAndGrowsWithoutLimit)
{
    ViewHost h(false);
    const QRect start = h.view->hole();
    const int cy = start.center().y();
    // On the right end of the ring.
    QPoint p(start.right() + 2, cy);
    h.press(p);
    ASSERT_TRUE(h.view->isDragging());
    // Five pixels from the centre would make the ellipse 10 wide. The resize clamps to the
    // smallest half width, 100 / 2 = 50, and does not ignore the step.
    h.move(QPoint(start.center().x() + 5, cy));
    EXPECT_EQ(h.view->hole().width(), 100); // 2 x minSide / 2
    h.release(QPoint(start.center().x() + 5, cy));

    const QRect small = h.view->hole();
    p = QPoint(small.center().x(), small.bottom() + 2);
    h.press(p);
    // The pointer ends at least 900 below the centre, and the height is twice that distance. It
    // passes 1000 although the area is 600 high, so the height limit does not apply to an ellipse.
    h.move(p + QPoint(0, 900));
    EXPECT_GT(h.view->hole().height(), 1000);
    EXPECT_GT(h.view->hole().height(), h.view->bounds().height());
}

// One drag of a side or corner: where it is pressed, where it ends and the curtain expected
// afterwards. The text names the case when a comparison fails.
struct EdgeDrag
{
    const char *what;
    QPoint press;
    QPoint to;
    QRect expected;
};

// A side that would pass a limit is not clamped; the step is ignored and the curtain keeps its
// place. Dragging the top to 550 would leave 50 rows, under the minimum of 100, while 450 leaves
// 150 and is taken. QRect's corners are inclusive, so 799 is the last of 800 columns. A dragged
// right side lands on the pointer's column, 500, but the bottom-right corner sets the size to 600
// by 300, ending at 599 and 499.
TEST(VxSpotLightViewTest, CurtainSidesStopAtTheirLimits)
{
    // The curtain starts at (0, 200, 800, 400); its sides keep between 100 (an eighth of the
    // width) and the whole area.
    const EdgeDrag drags[] = {
        { "top up", { 400, 200 }, { 400, 100 }, QRect(QPoint(0, 100), QPoint(799, 599)) },
        { "top past the minimum", { 400, 200 }, { 400, 550 }, QRect(0, 200, 800, 400) },
        { "top down", { 400, 200 }, { 400, 450 }, QRect(QPoint(0, 450), QPoint(799, 599)) },
        { "bottom past the maximum", { 400, 599 }, { 400, 900 }, QRect(0, 200, 800, 400) },
        { "bottom up", { 400, 599 }, { 400, 400 }, QRect(QPoint(0, 200), QPoint(799, 400)) },
        { "left in", { 0, 400 }, { 300, 400 }, QRect(QPoint(300, 200), QPoint(799, 599)) },
        { "left past the minimum", { 0, 400 }, { 750, 400 }, QRect(0, 200, 800, 400) },
        { "right in", { 799, 400 }, { 500, 400 }, QRect(QPoint(0, 200), QPoint(500, 599)) },
        { "bottom-right corner", { 799, 599 }, { 600, 500 }, QRect(0, 200, 600, 300) },
        { "top-left corner", { 0, 200 }, { 200, 300 }, QRect(QPoint(200, 300), QPoint(799, 599)) },
    };
    for (const EdgeDrag &d : drags) {
        // A new view for each drag, so that the start position in the table holds for each case.
        ViewHost h(true);
        h.press(d.press);
        h.move(d.to);
        h.release(d.to);
        EXPECT_EQ(h.view->hole(), d.expected) << d.what;
    }
}

TEST(VxSpotLightViewTest, CurtainMoveKeepsItsCentreInsideTheArea)
{
    ViewHost h(true);
    h.press(QPoint(400, 400));
    h.move(QPoint(400, 450)); // the curtain's centre 399,399 -> 399,449: inside
    EXPECT_EQ(h.view->hole(), QRect(0, 250, 800, 400));
    h.move(QPoint(400, 610)); // 399,609 would be outside
    EXPECT_EQ(h.view->hole(), QRect(0, 250, 800, 400));
    // The refused position 610 is still the base for this step: 550 - 610 = -60, and the top goes
    // from 250 to 190.
    h.move(QPoint(400, 550));
    EXPECT_EQ(h.view->hole(), QRect(0, 190, 800, 400));
}

TEST(VxSpotLightViewTest, SpotlightRectangleWidthStopsAtItsMaximum)
{
    ViewHost h(false);
    // Without this refresh the width limit would still be 680, and the 600 wide drag below would
    // be accepted.
    h.view->refreshGeometry();
    h.view->setShape("Rectangle");
    const QRect start = h.view->hole();
    const QPoint rightEdge(start.right() + 2, start.center().y());
    h.press(rightEdge);
    h.move(QPoint(start.left() + 600, rightEdge.y())); // wider than 0.625 x 800
    // The step over the limit of 500 leaves the rectangle as it was, but the drag goes on: the
    // next position, about 450 wide, is taken.
    EXPECT_EQ(h.view->hole(), start);
    h.move(QPoint(start.left() + 450, rightEdge.y()));
    EXPECT_EQ(h.view->hole().right(), start.left() + 450);
}

TEST(VxSpotLightViewTest, ShapeSwitchKeepsTheBoundingBox)
{
    ViewHost h(false);
    const QRect start = h.view->hole();
    h.view->setShape("Ellipse"); // already one: nothing changes
    EXPECT_TRUE(h.view->isEllipse());
    EXPECT_EQ(h.view->hole(), start);
    h.view->setShape("Rectangle");
    EXPECT_FALSE(h.view->isEllipse());
    EXPECT_EQ(h.view->shapeName(), "ESHAPE_TYPE_RECT");
    // The rectangle takes over the ellipse's bounding box, so switching back and forth, or asking
    // for the same shape twice, must not make the hole drift.
    EXPECT_EQ(h.view->hole(), start);
    h.view->setShape("Rectangle");
    EXPECT_EQ(h.view->hole(), start);
    h.view->setShape("Ellipse");
    EXPECT_TRUE(h.view->isEllipse());
    EXPECT_EQ(h.view->hole(), start);
}

TEST(VxSpotLightViewTest, CursorsFollowTheRingAndTheHole)
{
    ViewHost ellipse(false);
    const QRect e = ellipse.view->hole();
    // Inside the ellipse the cursor offers a move, at the top of the ring a vertical resize, at
    // its right end a horizontal one, and away from both the plain arrow.
    EXPECT_EQ(ellipse.view->cursorAt(e.center()).shape(), Qt::SizeAllCursor);
    EXPECT_EQ(ellipse.view->cursorAt(QPoint(e.center().x(), e.top())).shape(), Qt::SizeVerCursor);
    EXPECT_EQ(ellipse.view->cursorAt(QPoint(e.right(), e.center().y())).shape(), Qt::SizeHorCursor);
    EXPECT_EQ(ellipse.view->cursorAt(QPoint(10, 10)).shape(), Qt::ArrowCursor);

    ViewHost curtain(true);
    EXPECT_EQ(curtain.view->cursorAt(QPoint(400, 400)).shape(), Qt::SizeAllCursor);
    EXPECT_EQ(curtain.view->cursorAt(QPoint(400, 200)).shape(), Qt::SizeVerCursor);
    // Two pixels inside the left side still count as the side. Where that strip meets the one
    // along the top, at 2, 202, the corner wins and the cursor turns diagonal.
    EXPECT_EQ(curtain.view->cursorAt(QPoint(2, 400)).shape(), Qt::SizeHorCursor);
    EXPECT_EQ(curtain.view->cursorAt(QPoint(2, 202)).shape(), Qt::SizeFDiagCursor);
    // The right side is at 799 and the top at 200, so this point is the top-right corner, whose
    // diagonal runs the other way.
    EXPECT_EQ(curtain.view->cursorAt(QPoint(797, 202)).shape(), Qt::SizeBDiagCursor);
    EXPECT_EQ(curtain.view->cursorAt(QPoint(400, 100)).shape(), Qt::ArrowCursor);
}

TEST(VxSpotLightViewTest, WheelAndSliderKeepTheDarkeningWithinItsBounds)
{
    ViewHost h(false);
    h.view->slider()->setValue(250);
    EXPECT_EQ(h.view->overlayAlpha(), 250);
    for (int i = 0; i < 10; ++i)
        h.wheel(120);
    EXPECT_EQ(h.view->overlayAlpha(), 255);
    // The wheel moves the slider along with the darkening, so the two values agree after either
    // way of changing it.
    EXPECT_EQ(h.view->slider()->value(), 255);
    h.wheel(60); // less than a notch
    EXPECT_EQ(h.view->overlayAlpha(), 255);
    for (int i = 0; i < 300; ++i)
        h.wheel(-120);
    // The two ways have different lower ends: the wheel stops at 2, while setting the slider to 0
    // gives 1. Neither makes the overlay fully transparent.
    EXPECT_EQ(h.view->overlayAlpha(), 2);
    h.view->slider()->setValue(0);
    EXPECT_EQ(h.view->overlayAlpha(), 1);
}

TEST(VxSpotLightViewTest, BuiltInControlsAreHiddenAfterEveryPaint)
{
    ViewHost h(false);
    h.host.show();
    h.view->sltSet(); // the slider asked for
    for (QPushButton *button : h.view->buttons())
        button->show();
    // Checked first, so that the hidden state after the paint is a change made by painting and not
    // the state from the start.
    ASSERT_TRUE(h.view->slider()->isVisible());
    // grab() renders the view at once, so the paint handler, which hides the controls, has run
    // when the call returns.
    h.view->grab();
    EXPECT_FALSE(h.view->slider()->isVisible());
    for (QPushButton *button : h.view->buttons())
        EXPECT_FALSE(button->isVisible());
    // A click on the hole must not leave a control visible after the next paint.
    h.press(h.view->hole().center());
    h.release(h.view->hole().center());
    h.view->grab();
    EXPECT_FALSE(h.view->slider()->isVisible());
    for (QPushButton *button : h.view->buttons())
        EXPECT_FALSE(button->isVisible());
}

TEST(VxSpotLightViewTest, SliderStyleSheetsAreTheTwoTexts)
{
    ViewHost h(false);
    // Right to left, the green fill belongs to the add-page, the part beyond the handle; left to
    // right, it belongs to the sub-page. The comparison is exact, down to the space that only the
    // left-to-right text has before its first brace.
    EXPECT_EQ(h.view->rightToLeftStyle(),
        "QSlider::groove:horizontal{background-color: #e5e5e5;border: 0px solid #3aa501;height: "
        "6px;margin: 0px 0px;left: 2px;right: 2px;border-radius: "
        "3px;}QSlider::sub-page:horizontal{background: #e5e5eb;border-radius: "
        "3px;}QSlider::add-page:horizontal{background: #00b266;border-radius: "
        "3px;}QSlider::handle:horizontal{background-color: #ffffff;width: 16px;height: "
        "16px;border-radius: 10px;margin: -8px -2px -8px -2px;border: 2px solid #666666;}");
    EXPECT_EQ(h.view->leftToRightStyle(),
        "QSlider::groove:horizontal {background-color: #e5e5e5;border: 0px solid #3aa501;height: "
        "6px;margin: 0px 0px;left: 2px;right: 2px;border-radius: "
        "3px;}QSlider::sub-page:horizontal{background: #00b266;border-radius: "
        "3px;}QSlider::add-page:horizontal{background: #e5e5eb;border-radius: "
        "3px;}QSlider::handle:horizontal{background-color: #ffffff;width: 16px;height: "
        "16px;border-radius: 10px;margin: -8px -2px -8px -2px;border: 2px solid #666666;}");
}

TEST(VxSpotLightViewTest, ButtonPicturesComeFromTheProgramsPictureFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath("BMP/RightBar"));
    // The folder is a setting shared by the whole program and is read while the buttons are made.
    // It has to be set before a view exists, and each block below builds its own view to read it
    // afresh.
    PictureFolder::setFolder(folder.path());
    {
        // No pictures there: the buttons are made without icons.
        ViewHost h(false);
        for (QPushButton *button : h.view->buttons())
            EXPECT_TRUE(button->icon().isNull());
    }
    // One picture for each button, under the file name the view looks for.
    for (const char *name : { "switch", "set", "close" }) {
        QImage picture(40, 40, QImage::Format_ARGB32);
        picture.fill(Qt::white);
        ASSERT_TRUE(picture.save(
            folder.filePath(QStringLiteral("BMP/RightBar/spotlight_%1_N.png").arg(name))));
    }
    {
        ViewHost h(false);
        for (QPushButton *button : h.view->buttons()) {
            EXPECT_FALSE(button->icon().isNull());
            // The expected size is that of the pictures saved above.
            EXPECT_EQ(button->size(), QSize(40, 40));
        }
    }
    // Takes the shared setting off the temporary folder, which is removed when this test ends, so
    // that later tests do not look there.
    PictureFolder::setFolder(QString());
}

TEST(VxSpotLightViewTest, CloseHidesTheOverlayAndSaysSo)
{
    ViewHost h(false);
    h.host.show();
    // The slot is called on the view but the signal is watched on the host, so this also checks
    // that the closing is passed on. Afterwards both widgets are hidden.
    QSignalSpy closed(&h.host, &VxSpotLightWgt::signalToolClose);
    h.view->sltClose();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(h.view->isVisible());
    EXPECT_FALSE(h.host.isVisible());
}

// A touch blanks the pointer; whatever ends the overlay must bring it back.
class BlankedPointerTest : public ::testing::TestWithParam<const char *>
{
};

TEST_P(BlankedPointerTest, NoOverrideCursorIsLeftSet)
{
    // Static, so that the runs for the different endings share one registered touch device.
    static QTouchDevice *device = QTest::createTouchDevice();
    const QString ending = GetParam();
    // Held by pointer because one of the endings destroys the overlay in the middle of the test.
    auto host = std::make_unique<ViewHost>(false);
    host->host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host->host));
    // The temporary sequence sends its event when the statement ends, so press and release arrive
    // as two separate events. The window must be exposed before this.
    QTest::touchEvent(&host->host, device).press(0, QPoint(400, 300), &host->host);
    QTest::touchEvent(&host->host, device).release(0, QPoint(400, 300), &host->host);
    // The pointer stays blank after the finger is lifted; it is the ending below that has to
    // restore it. The assertion also guards the dereference on the next line.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);

    if (ending == QLatin1String("hidden")) {
        host->host.hide();
    } else if (ending == QLatin1String("closed")) {
        host->view->sltClose();
    } else if (ending == QLatin1String("destroyed")) {
        host.reset();
    } else {
        // A move with no button held stands for the real mouse coming back into use. It goes
        // straight to the view.
        QMouseEvent move(QEvent::MouseMove, QPointF(300, 300), QPointF(300, 300), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(host->view, &move);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << qPrintable(ending);
    // Override cursors form a stack that belongs to the application. Emptying it keeps a failed
    // run from spoiling the next ending.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// The first three texts are compared in the test; "mouse moved" takes the final else branch.
INSTANTIATE_TEST_SUITE_P(
    Endings, BlankedPointerTest, ::testing::Values("hidden", "closed", "destroyed", "mouse moved"));

// The overlays as the annotation window makes them, on a real canvas of 800 by 600.
class SpotlightProxyTest : public ::testing::Test
{
protected:
    // The canvas is a member and the proxies are locals of the tests, so the proxies are destroyed
    // first, while their scene still exists.
    CanvasHost host { QSize(800, 600) };

    // The spotlight's rectangle reaches 10 beyond the 800 by 600 canvas on each side, hence 820 by
    // 620, and it is stacked above the other items; the curtain fits exactly. The proxy is told
    // its scene and geometry before it is added and shown, and one paint has run when it is
    // returned. The caller owns it.
    std::unique_ptr<VxSpotLightToolProxyWidget> make(bool spotlight)
    {
        const QRect rect = spotlight ? QRect(-10, -10, 820, 620) : QRect(0, 0, 800, 600);
        auto proxy = std::make_unique<VxSpotLightToolProxyWidget>(
            spotlight ? "General:spotlight" : "General:curtain", rect);
        proxy->setScene(host.scene);
        if (spotlight)
            proxy->setZValue(999999.0);
        proxy->setProperty("InitGeometry", QVariant(rect));
        host.scene->addItem(proxy->graphicsItem());
        proxy->show();
        host.paint();
        return proxy;
    }
    // The point of the canvas that shows the proxy's point p.
    QPoint onCanvas(VxSpotLightToolProxyWidget *proxy, QPoint p)
    {
        return host.canvas->mapFromScene(proxy->mapToScene(QPointF(p)));
    }
    // The event goes to the scene itself, bypassing the canvas and its mouse handling, so Qt's own
    // delivery to the embedded widget is what gets tested.
    void sceneRightPress(QPointF scenePos)
    {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setScenePos(scenePos);
        press.setButtonDownScenePos(Qt::RightButton, scenePos);
        press.setButton(Qt::RightButton);
        press.setButtons(Qt::RightButton);
        QApplication::sendEvent(host.scene, &press);
    }
};

// Counts the mouse presses that reach a widget by Qt's own delivery.
class PressCounter : public QObject
{
public:
    // Adds one for a press and zero for other events. Returning false lets the event continue, so
    // counting does not change what the widget does.
    bool eventFilter(QObject *, QEvent *event) override
    {
        presses += event->type() == QEvent::MouseButtonPress;
        return false;
    }
    int presses = 0;
};

TEST_F(SpotlightProxyTest, NameChoosesTheModeAndIdsDiffer)
{
    auto spotlight = make(true);
    auto curtain = make(false);
    EXPECT_FALSE(spotlight->isCurtain());
    EXPECT_TRUE(curtain->isCurtain());
    // A name that is neither of the two in use gives a view without an ellipse.
    EXPECT_FALSE(VxSpotLightToolProxyWidget("General:other", QRect(0, 0, 300, 300))
                     .hostWidget()
                     ->view()
                     ->isEllipse());
    QSet<QString> ids;
    // The five proxies are kept alive together, so their ids have to differ at the same time.
    std::vector<std::unique_ptr<VxSpotLightToolProxyWidget>> many;
    for (int i = 0; i < 5; ++i)
        many.push_back(std::make_unique<VxSpotLightToolProxyWidget>(
            "General:spotlight", QRect(0, 0, 300, 300)));
    for (const auto &proxy : many)
        ids.insert(proxy->id());
    EXPECT_EQ(ids.size(), 5);
    // make() has set InitGeometry, yet reading it back gives an invalid value: setting it acts on
    // the geometry and stores nothing to read.
    EXPECT_FALSE(spotlight->property("InitGeometry").isValid());
    EXPECT_FALSE(spotlight->property("anything").isValid());
}

TEST_F(SpotlightProxyTest, InitGeometryCoversTheSceneAndKeepsTheMinimumSide)
{
    auto spotlight = make(true);
    // The offset of -10 exists only in the scene. The container, the host and the view inside
    // start at 0, 0 and share the size.
    EXPECT_EQ(spotlight->geometry(), QRectF(-10, -10, 820, 620));
    EXPECT_EQ(spotlight->container()->size(), QSize(820, 620));
    EXPECT_EQ(spotlight->hostWidget()->geometry(), QRect(0, 0, 820, 620));
    EXPECT_EQ(spotlight->hostWidget()->view()->bounds(), QRect(0, 0, 820, 620));

    VxSpotLightToolProxyWidget small("General:curtain", QRect(0, 0, 100, 50));
    small.setProperty("InitGeometry", QVariant(QRect(0, 0, 100, 50)));
    // Each side is raised on its own to at least 234, so 100 by 50 becomes a square, and the
    // embedded widgets follow.
    EXPECT_EQ(small.geometry().size(), QSizeF(234, 234));
    EXPECT_EQ(small.container()->size(), QSize(234, 234));
    EXPECT_EQ(small.hostWidget()->view()->size(), QSize(234, 234));
}

TEST_F(SpotlightProxyTest, ApplyZoomKeepsTheOnScreenSizeWhileTheLogicalSizeFollows)
{
    auto curtain = make(false);
    curtain->applyZoom(2.0f, 1.0f);
    // At zoom 2 the widgets shrink to 800 / 2 by 600 / 2, and the matrix scales them by 2 again,
    // so the overlay still covers 800 by 600 in the scene while its content is laid out for 400 by
    // 300.
    EXPECT_EQ(curtain->container()->size(), QSize(400, 300));
    EXPECT_EQ(curtain->hostWidget()->view()->size(), QSize(400, 300));
    EXPECT_DOUBLE_EQ(curtain->matrix().m11(), 2.0);
    EXPECT_DOUBLE_EQ(curtain->matrix().m22(), 2.0);
    EXPECT_EQ(curtain->mapRectToScene(curtain->boundingRect()).size(), QSizeF(800, 600));
}

TEST_F(SpotlightProxyTest, LeftDragMovesTheHoleAndTheReleaseRepaintsTheScene)
{
    auto spotlight = make(true);
    VxSpotLightView *view = spotlight->hostWidget()->view();
    PressCounter counter;
    view->installEventFilter(&counter);
    QSignalSpy changed(host.scene, &QGraphicsScene::changed);

    const QRect start = view->hole();
    const QPoint from = onCanvas(spotlight.get(), start.center());
    host.hover(from);
    EXPECT_EQ(spotlight->cursor().shape(), Qt::SizeAllCursor);
    host.press(from);
    host.drag(from + QPoint(30, 0));
    host.drag(from + QPoint(60, 40));
    // Drops the repaints caused by dragging, so that what is counted below comes from the release.
    changed.clear();
    host.release(from + QPoint(60, 40));
    // The scene emits changed() from the event loop, so the signal arrives only once pending
    // events are processed.
    QApplication::processEvents();

    EXPECT_EQ(view->hole(), start.translated(60, 40));
    EXPECT_EQ(counter.presses, 0); // the left press went only through pressAt
    // A signal may carry several rectangles; one that contains the whole scene rectangle is
    // enough.
    bool wholeScene = false;
    for (const QList<QVariant> &call : changed)
        for (const QRectF &rect : call.at(0).value<QList<QRectF>>())
            wholeScene = wholeScene || rect.contains(host.scene->sceneRect());
    EXPECT_TRUE(wholeScene);
    for (QPushButton *button : view->buttons())
        EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(view->slider()->isVisible());

    // Outside the hole the cursor has to return to the arrow, so it follows the pointer after the
    // drag as well.
    host.hover(onCanvas(spotlight.get(), QPoint(20, 20)));
    EXPECT_EQ(spotlight->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SpotlightProxyTest, RightPressReachesTheEmbeddedView)
{
    auto spotlight = make(true);
    VxSpotLightView *view = spotlight->hostWidget()->view();
    PressCounter counter;
    view->installEventFilter(&counter);
    sceneRightPress(spotlight->mapToScene(QPointF(view->hole().center())));
    // Unlike the left button, the right one takes Qt's ordinary route, so the filter sees one
    // press, and the view's own handler starts the drag.
    EXPECT_EQ(counter.presses, 1);
    EXPECT_TRUE(view->isDragging());
}

TEST_F(SpotlightProxyTest, RenderedSpotlightIsDarkOutsideTheHoleAndClearInside)
{
    auto spotlight = make(true);
    const QRect hole = spotlight->hostWidget()->view()->hole();
    const QImage image = renderedScene(host.scene, 800, 600);
    // The hole is given in the view's coordinates, and the proxy begins at -10, -10. The point
    // 410, 310 of the view is therefore 400, 300 in the picture.
    const QPoint inside = spotlight->mapToScene(QPointF(hole.center())).toPoint();
    for (const QPoint outside : { QPoint(5, 5), QPoint(790, 590), QPoint(100, 300) }) {
        // Full alpha with a colour sum of 0 means opaque black. Inside the hole an alpha of up to
        // 2 passes as clear.
        const QRgb p = image.pixel(outside);
        EXPECT_EQ(qAlpha(p), 255);
        EXPECT_EQ(qRed(p) + qGreen(p) + qBlue(p), 0);
    }
    EXPECT_LE(qAlpha(image.pixel(inside)), 2);
}

TEST_F(SpotlightProxyTest, RenderedCurtainIsOpaqueInsideAndClearOutside)
{
    auto curtain = make(false);
    const QImage image = renderedScene(host.scene, 800, 600);
    // The curtain begins at row 200, so these points lie near its middle and two of its corners,
    // while the two tested afterwards are above it.
    for (const QPoint inside : { QPoint(400, 400), QPoint(20, 580), QPoint(780, 220) }) {
        const QRgb p = image.pixel(inside);
        EXPECT_EQ(qAlpha(p), 255);
        EXPECT_EQ(qRed(p) + qGreen(p) + qBlue(p), 0);
    }
    for (const QPoint outside : { QPoint(400, 100), QPoint(5, 5) })
        EXPECT_LE(qAlpha(image.pixel(outside)), 2);

    // No window frame or title is drawn round the overlay.
    EXPECT_EQ(curtain->mapRectToScene(curtain->boundingRect()), QRectF(0, 0, 800, 600));
    QImage above(800, 40, QImage::Format_ARGB32_Premultiplied);
    above.fill(Qt::transparent);
    QPainter painter(&above);
    // Renders the 40 rows just above the scene, from -40 to 0, where a title bar would appear. Not
    // one pixel there may be painted.
    host.scene->render(&painter, QRectF(0, 0, 800, 40), QRectF(0, -40, 800, 40));
    painter.end();
    EXPECT_EQ(inkedCount(above, 0), 0);
}

} // namespace

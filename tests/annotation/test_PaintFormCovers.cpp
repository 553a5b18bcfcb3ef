// The curtain and the spotlight over the annotation window: at most one shown, made once and
// kept, above every item through undo and redo, the top buttons and their menus, and the scene's
// release with a cover shown.
#include "PaintFormInput.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "annotation/classic/EMaskObject.h"
#include "annotation/classic/ESpotObject.h"
#include "store/RegIniInfo.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/core/VxSpotLightToolProxyWidget.h"
#include "whiteboard/core/VxSpotLightView.h"
#include "whiteboard/core/VxSpotLightWgt.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"
#include "widgets/TBButton.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The window over a 1920 x 1080 picture shown at half size.
struct HalfSizePaintForm : ShownPaintForm
{
    // The window lies at (10, 20) and is 960 x 540, so a window pixel is two picture pixels and
    // the expected button positions count from 960.
    HalfSizePaintForm()
        : ShownPaintForm(10, 20, 0.5)
    { }
};

// One pen stroke across the picture's top left.
void drawWithThePen(PaintForm &form)
{
    // The pen has to be chosen first, because the drag goes to whatever tool is current. At half
    // size the stroke runs from (200, 200) to (600, 400) in the picture, and the pen stays
    // selected afterwards.
    emit form.AnnotationToolChanged(6);
    drawStroke(form, QPoint(100, 100), QPoint(300, 200));
}

// The window's cover signals in the order they came.
struct CoverSignals
{
    // The lambdas hold this object's address, so it has to stay where it was built and must not be
    // copied. A bool is written as 1 or 0, which gives entries such as "UpdateMaskEnable(1)".
    explicit CoverSignals(PaintForm &form)
    {
        QObject::connect(&form, &PaintForm::UpdateMaskEnable,
            [this](bool on) { log << QStringLiteral("UpdateMaskEnable(%1)").arg(on); });
        QObject::connect(&form, &PaintForm::UpdateSpotEnable,
            [this](bool on) { log << QStringLiteral("UpdateSpotEnable(%1)").arg(on); });
        QObject::connect(
            &form, &PaintForm::CloseMaskItem, [this] { log << QStringLiteral("CloseMaskItem"); });
    }
    // Tests empty the log between steps so that a comparison covers just the signals of the next
    // call.
    QStringList log;
};

// The position of an item in the scene's stacking order, 0 for the topmost.
// Without an index the scene lists items in the order they came and ignores the order asked
// for: the tree index sorts by the stacking rules that painting follows.
int stackPosition(QGraphicsScene *scene, QGraphicsItem *item)
{
    // The scene's own index method is remembered and put back below, so that measuring does not
    // change how the scene works for the rest of the test.
    const QGraphicsScene::ItemIndexMethod method = scene->itemIndexMethod();
    scene->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    // The result is -1 when the item is not in the scene at all.
    const int position = scene->items(Qt::DescendingOrder).indexOf(item);
    scene->setItemIndexMethod(method);
    return position;
}

} // namespace

// The tests call the window's methods directly and compare three things: the cover's proxy widget,
// the buttons along the top and the signals sent out. A proxy has a scene while it is shown and
// none while it is merely kept.
class PaintFormCoversTest : public QObject
{
    Q_OBJECT

private slots:
    // Writes the global settings again before each test and data row, ahead of any window the test
    // builds.
    void init()
    {
        g_RegIniInfo.SimpleMode = 1;
        g_RegIniInfo.Annotation_ColorState = 4;
        g_RegIniInfo.Annotation_PenWidth = 8;
    }

    // Takes both covers through their whole life: made at the first show, taken out of the scene
    // on close, put back at the next show, and deleted by InitialMaskSpot.
    void curtainShowsAloneAndCloseKeepsBothForTheNextShow()
    {
        HalfSizePaintForm shown;
        PaintForm &form = shown.form;
        CoverSignals signalLog(form);
        // The proxy is made at the first show and not with the window.
        QVERIFY(!form.curtainProxy());

        form.CreateMaskItem();
        VxSpotLightToolProxyWidget *curtain = form.curtainProxy();
        QVERIFY(curtain);
        QCOMPARE(curtain->objectName(), QStringLiteral("VxCurtainToolProxyWidget"));
        QVERIFY(curtain->isCurtain());
        QCOMPARE(curtain->scene(), form.scene);
        QVERIFY(curtain->isVisible());
        // The curtain covers the scene exactly, in picture pixels, without the margin the
        // spotlight has.
        QCOMPARE(curtain->geometry(), QRectF(0, 0, 1920, 1080));
        QVERIFY(form.isCurtainShown());
        // Of the three top buttons a curtain shows the close button alone.
        QVERIFY(form.menuButton->isHidden());
        QVERIFY(!form.closeButton->isHidden());
        QVERIFY(form.restoreButton->isHidden());
        QCOMPARE(signalLog.log, QStringList { "UpdateMaskEnable(1)" });

        // A spotlight asked for meanwhile is refused.
        form.CreateSpotLightItem();
        // Refused means that the spotlight is not even made, so nothing is left behind to appear
        // later.
        QVERIFY(!form.spotlightProxy());
        QVERIFY(!form.isSpotlightShown());
        form.CreateMaskItem();
        // Still the one entry from the first show: neither the refused spotlight nor a second call
        // for the shown curtain sends a signal.
        QCOMPARE(signalLog.log.size(), 1);

        signalLog.log.clear();
        form.MaskCloseBtnClicked();
        // Closing reports both covers as off, whichever was shown, and CloseMaskItem comes last.
        QCOMPARE(signalLog.log,
            QStringList({ "UpdateMaskEnable(0)", "UpdateSpotEnable(0)", "CloseMaskItem" }));
        // Close takes the proxy out of the scene but does not delete it, which is why the pointer
        // can still be used here.
        QVERIFY(!curtain->scene());
        QVERIFY(!curtain->isVisible());
        QVERIFY(form.menuButton->isHidden());
        QVERIFY(form.closeButton->isHidden());
        QVERIFY(!form.isCurtainShown());

        // Now the spotlight may come; the curtain is kept for its next show.
        form.CreateSpotLightItem();
        QVERIFY(form.spotlightProxy());
        QVERIFY(!form.spotlightProxy()->isCurtain());
        // Unlike the curtain, the spotlight shows the menu button, which opens its shapes.
        QVERIFY(!form.menuButton->isHidden());
        form.MaskCloseBtnClicked();
        form.CreateMaskItem();
        // The same object comes back, not a new one, so whatever it holds lasts from one show to
        // the next.
        QCOMPARE(form.curtainProxy(), curtain);
        QCOMPARE(curtain->scene(), form.scene);

        QPointer<VxSpotLightToolProxyWidget> curtainAlive = curtain;
        QPointer<VxSpotLightToolProxyWidget> spotlightAlive = form.spotlightProxy();
        // The curtain is in the scene at this point and the spotlight is not; the reset has to
        // delete both.
        form.InitialMaskSpot();
        QVERIFY(curtainAlive.isNull());
        QVERIFY(spotlightAlive.isNull());
        QVERIFY(!form.curtainProxy());
        QVERIFY(!form.spotlightProxy());
        // A new show after the reset makes a new curtain.
        form.CreateMaskItem();
        QVERIFY(form.curtainProxy());
    }

    // The cover closes on the press itself, without waiting for the release.
    void closeButtonPressClosesTheCover()
    {
        HalfSizePaintForm shown;
        PaintForm &form = shown.form;
        CoverSignals signalLog(form);
        form.CreateMaskItem();
        signalLog.log.clear();
        emit form.closeButton->pressed();
        QCOMPARE(form.closeButton->pictureName(), QStringLiteral("BMP/MenuClose/close_P.png"));
        QCOMPARE(signalLog.log,
            QStringList({ "UpdateMaskEnable(0)", "UpdateSpotEnable(0)", "CloseMaskItem" }));
        // The proxy still exists, so curtainProxy() is not null, but it no longer has a scene.
        QVERIFY(!form.curtainProxy()->scene());
        // The next show has the plain picture again.
        form.CreateSpotLightItem();
        QCOMPARE(form.closeButton->pictureName(), QStringLiteral("BMP/MenuClose/close_N.png"));
    }

    // Draws before the spotlight is shown, then undoes and redoes the stroke beneath it to see
    // that the cover keeps its place on top.
    void spotlightCoversTheSceneWithItsMarginAboveEveryItem()
    {
        HalfSizePaintForm shown;
        PaintForm &form = shown.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        drawWithThePen(form);
        QCOMPARE(form.presentation->commandPump()->undoCount(), 1);

        CoverSignals signalLog(form);
        form.CreateSpotLightItem();
        VxSpotLightToolProxyWidget *spotlight = form.spotlightProxy();
        QVERIFY(spotlight);
        QCOMPARE(spotlight->objectName(), QStringLiteral("VxSpotLightToolProxyWidget"));
        // The margin is 10 picture pixels on every side: it starts at -10, and 1920 + 20 by 1080 +
        // 20 gives 1940 x 1100.
        QCOMPARE(spotlight->geometry(), QRectF(-10, -10, 1940, 1100));
        // The high z value keeps the spotlight above items that are added later with a lower one.
        QCOMPARE(spotlight->zValue(), 999999.0);
        QCOMPARE(signalLog.log, QStringList { "UpdateSpotEnable(1)" });
        QVERIFY(!form.menuButton->isHidden());
        QVERIFY(!form.closeButton->isHidden());

        form.UndoAction();
        // A single undo takes away the stroke, so showing the spotlight has added no step of its
        // own to the history.
        QCOMPARE(strokesIn(form.scene).size(), 0);
        form.RedoAction();
        QCOMPARE(strokesIn(form.scene).size(), 1);
        QCOMPARE(stackPosition(form.scene, spotlight), 0);
        form.UndoAction();
        form.RedoAction();
        QCOMPARE(stackPosition(form.scene, spotlight), 0);
        QCOMPARE(spotlight->scene(), form.scene);
    }

    // The stroke is undone before the curtain is shown, so that the redo adds it to a scene that
    // already holds the curtain.
    void curtainIsRaisedAboveWhatUndoAndRedoBringBack()
    {
        HalfSizePaintForm shown;
        PaintForm &form = shown.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        drawWithThePen(form);
        form.UndoAction();
        form.CreateMaskItem();
        VxSpotLightToolProxyWidget *curtain = form.curtainProxy();
        // Redo puts the stroke back after the curtain, at the same z: the window raises the
        // curtain again.
        form.RedoAction();
        QCOMPARE(strokesIn(form.scene).size(), 1);
        QGraphicsItem *stroke = strokesIn(form.scene).first();
        // The smaller position is the one nearer the top. The same stroke pointer is used again
        // after the next undo and redo, which works because the undone item is kept and put back,
        // not made anew.
        QVERIFY(stackPosition(form.scene, curtain) < stackPosition(form.scene, stroke));
        form.UndoAction();
        form.RedoAction();
        QVERIFY(stackPosition(form.scene, curtain) < stackPosition(form.scene, stroke));
    }

    // Goes through three states: no spotlight made yet, spotlight shown, and spotlight closed but
    // kept. The checks follow the action each time; the hole changes only while the spotlight is
    // shown.
    void shapeActionsSwitchTheHoleAndOnlyTheChecksWhileHidden()
    {
        HalfSizePaintForm shown;
        PaintForm &form = shown.form;
        QCOMPARE(form.spotShapeMenu->actions(),
            QList<QAction *>({ form.ellipseAction, form.rectangleAction }));
        QCOMPARE(form.ellipseAction->text(), QStringLiteral("Ellipse"));
        QCOMPARE(form.rectangleAction->text(), QStringLiteral("Rectangle"));
        // The curtain has a menu of its own, but there is nothing in it.
        QVERIFY(form.curtainMenu->actions().isEmpty());
        const QString blackStyle = QStringLiteral(
            "QMenu {background-color: black; color: white;} QMenu::item:selected {background: "
            "rgb(53, 120, 191, 150);color:black;}");
        QCOMPARE(form.spotShapeMenu->styleSheet(), blackStyle);
        QCOMPARE(form.curtainMenu->styleSheet(), blackStyle);

        // No spotlight yet: only the checks and the remembered shape change.
        form.rectangleAction->trigger();
        QVERIFY(form.rectangleAction->isChecked());
        QVERIFY(!form.ellipseAction->isChecked());
        QVERIFY(!form.isSpotEllipse());
        QVERIFY(!form.spotlightProxy());

        form.CreateSpotLightItem();
        VxSpotLightView *view = form.spotlightProxy()->hostWidget()->view();
        // A newly made spotlight starts with an ellipse, even though the rectangle was chosen
        // before it existed.
        QVERIFY(view->isEllipse());
        const QRect hole = view->hole();
        form.rectangleAction->trigger();
        QVERIFY(!view->isEllipse());
        // Changing the shape keeps the hole's rectangle, so its place and size stay as they were.
        QCOMPARE(view->hole(), hole);
        form.ellipseAction->trigger();
        QVERIFY(view->isEllipse());
        QVERIFY(form.isSpotEllipse());
        QVERIFY(form.ellipseAction->isChecked());
        QVERIFY(!form.rectangleAction->isChecked());

        // Hidden again: the hole keeps its shape.
        form.MaskCloseBtnClicked();
        form.rectangleAction->trigger();
        // The view pointer taken earlier is still good, because closing keeps the proxy and its
        // widget.
        QVERIFY(view->isEllipse());
        QVERIFY(form.rectangleAction->isChecked());
    }

    // Checks which menu opens and where, for the spotlight through its button and for the curtain
    // through the method itself.
    void propertyMenuOpensAtItsButtonAndThePictureComesBack()
    {
        HalfSizePaintForm shown;
        PaintForm &form = shown.form;
        QList<QPair<QMenu *, QPoint>> opened;
        // Replaces the call that opens a menu with one that notes the menu and the point. A real
        // popup would hold the test until someone closed it.
        form.runMenu = [&opened](QMenu *menu, QPoint at) { opened.append({ menu, at }); };

        form.CreateSpotLightItem();
        emit form.menuButton->pressed();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).first, form.spotShapeMenu);
        // The spotlight's menu opens at x 715, the curtain's at 729, both at y 55, just below the
        // buttons. The point handed over is in screen coordinates, hence mapToGlobal.
        QCOMPARE(form.menuAnchor, QPoint(960 - 245, 55));
        QCOMPARE(opened.at(0).second, form.mapToGlobal(QPoint(960 - 245, 55)));
        QCOMPARE(form.menuButton->pictureName(), QStringLiteral("BMP/MenuClose/menu_P.png"));
        // The picture comes back from a timer: the window is not put to sleep.
        QTRY_COMPARE_WITH_TIMEOUT(
            form.menuButton->pictureName(), QStringLiteral("BMP/MenuClose/menu_N.png"), 2000);

        form.MaskCloseBtnClicked();
        form.CreateMaskItem();
        // Called directly, since the menu button is hidden while the curtain is shown.
        form.MaskPropertyBtnClicked();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(1).first, form.curtainMenu);
        QCOMPARE(opened.at(1).second, form.mapToGlobal(QPoint(960 - 231, 55)));
    }

    // The labels go up in steps of 14.25 percent, from 0 to 6 * 14.25 = 85.5. After each trigger
    // exactly one of the seven may be checked, the one just triggered.
    void transparencyActionsAreExclusive()
    {
        PaintForm form;
        const QStringList texts { "0%", "14.25%", "28.50%", "42.75%", "57%", "71.25%", "85.50%" };
        QCOMPARE(form.transparencyActions.size(), 7);
        for (int n = 0; n < 7; ++n) {
            QCOMPARE(form.transparencyActions.at(n)->text(), texts.at(n));
            form.transparencyActions.at(n)->trigger();
            for (int i = 0; i < 7; ++i)
                QCOMPARE(form.transparencyActions.at(i)->isChecked(), i == n);
        }
    }

    // The shown cover decides which type of item is changed, a mask for the curtain and a spot for
    // the spotlight. With two masks in the scene, only the upper one is changed.
    void transparencyReachesTheTopClassicItemOfTheShownCover()
    {
        HalfSizePaintForm shown;
        PaintForm &form = shown.form;
        auto *lowerMask = new EMaskObject(0, nullptr, 0, 0, 400, 300, 10, 2, 1.0, Qt::black);
        auto *mask = new EMaskObject(0, nullptr, 0, 0, 400, 300, 10, 2, 1.0, Qt::black);
        auto *spot = new ESpotObject(
            ESpotObject::Ellipse, nullptr, 0, 0, 1920, 1080, 10, 2, 1.0, Qt::black);
        // The scene takes ownership of the three items, so the test does not delete them.
        form.scene->addItem(lowerMask);
        form.scene->addItem(mask);
        form.scene->addItem(spot);
        // The z values decide which mask is on top: 2 lies above 1, so mask is the one that must
        // change.
        lowerMask->setZValue(1);
        mask->setZValue(2);

        // Nothing shown: nothing changes.
        form.Trans5ButtonClicked();
        QCOMPARE(mask->transparency(), 1.0);
        QCOMPARE(spot->transparency(), 1.0);

        form.CreateMaskItem();
        form.Trans3ButtonClicked();
        // The third step sets 0.7125 on the upper mask. The lower mask and the spot still have the
        // 1.0 they were built with.
        QCOMPARE(mask->transparency(), 0.7125);
        QCOMPARE(lowerMask->transparency(), 1.0);
        QCOMPARE(spot->transparency(), 1.0);
        form.setSpotItemType(ESpotObject::Rectangle); // the spotlight is not shown
        QCOMPARE(spot->objectType(), int(ESpotObject::Ellipse));
        form.MaskCloseBtnClicked();

        form.CreateSpotLightItem();
        form.Trans7ButtonClicked();
        // With the spotlight shown the change goes to the spot, and the mask keeps the 0.7125 from
        // before.
        QCOMPARE(spot->transparency(), 0.11);
        QCOMPARE(mask->transparency(), 0.7125);
        form.setSpotItemType(ESpotObject::Rectangle);
        // The same call that was ignored under the curtain takes effect now that the spotlight is
        // shown.
        QCOMPARE(spot->objectType(), int(ESpotObject::Rectangle));
    }

    // The close button follows the visible flag in each row. The menu button also needs the
    // spotlight, so it stays hidden for a curtain even when the buttons are asked for.
    void propertyButtonVisibility_data()
    {
        QTest::addColumn<bool>("curtain");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("menuShown");
        QTest::addColumn<bool>("closeShown");
        QTest::newRow("spotlight, shown") << false << true << true << true;
        QTest::newRow("spotlight, hidden") << false << false << false << false;
        QTest::newRow("curtain, shown") << true << true << false << true;
        QTest::newRow("curtain, hidden") << true << false << false << false;
    }
    void propertyButtonVisibility()
    {
        QFETCH(bool, curtain);
        QFETCH(bool, visible);
        QFETCH(bool, menuShown);
        QFETCH(bool, closeShown);
        HalfSizePaintForm shown;
        PaintForm &form = shown.form;
        if (curtain)
            form.CreateMaskItem();
        else
            form.CreateSpotLightItem();
        form.SetPropertyBtnVisible(visible);
        // isHidden() tells whether this button itself was hidden, so the result does not depend on
        // whether its window is on the screen yet.
        QCOMPARE(!form.menuButton->isHidden(), menuShown);
        QCOMPARE(!form.closeButton->isHidden(), closeShown);
    }

    // A QGraphicsScene deletes the items still in it when it is destroyed, so the window has to
    // take the shown cover out before it lets the old scene go.
    void releasingTheSceneWithACoverShownKeepsTheCover()
    {
        HalfSizePaintForm shown;
        PaintForm &form = shown.form;
        form.CreateMaskItem();
        // Refused because the curtain is shown, so the curtain remains the only cover in this
        // test.
        form.CreateSpotLightItem();
        QPointer<VxSpotLightToolProxyWidget> curtain = form.curtainProxy();
        form.reinstallSceneAndView();
        // The old scene went without taking the cover with it.
        QVERIFY(!curtain.isNull());
        QVERIFY(!curtain->scene());
        // The window counts the cover as closed after the rebuild; otherwise the next
        // CreateMaskItem would be taken for a repeat and do nothing.
        QVERIFY(!form.isCurtainShown());
        form.CreateMaskItem();
        QCOMPARE(form.curtainProxy(), curtain.data());
        QCOMPARE(curtain->scene(), form.scene);

        // Replacing the scene this way also has to leave the curtain alive and out of any scene.
        form.CreateNewGraphicsScene();
        QVERIFY(!curtain.isNull());
        QVERIFY(!curtain->scene());
    }
};

// This file has its own main and so builds into a test program of its own.
QTEST_MAIN(PaintFormCoversTest)
#include "test_PaintFormCovers.moc"

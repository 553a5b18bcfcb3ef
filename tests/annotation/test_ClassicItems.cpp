// The classic annotation items: their types and handles, geometry, the resize and rotate
// gestures (also on a turned item), the line's end drag, the spotlight's window and the text
// item's measuring and own dialog.
#include "ClassicSceneInput.h"
#include "annotation/TxtInputDialog.h"
#include "annotation/classic/ClassicHandles.h"
#include "annotation/classic/EFreeHandObject.h"
#include "annotation/classic/ELaserObject.h"
#include "annotation/classic/ELineObject.h"
#include "annotation/classic/EMaskObject.h"
#include "annotation/classic/EObject.h"
#include "annotation/classic/ESpotObject.h"
#include "annotation/classic/ETextObject.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

// Qt keeps the type numbers below UserType for its own items, so the expected types are written as
// offsets from it: 101 to 107 for the items, 7 and 8 for two of the handles.
constexpr int kUser = QGraphicsItem::UserType;

// Looks only at direct children and matches by type number before the static_cast, so a Handle
// class must have a Type of its own for the cast to hold. The pointers still belong to the item
// and die with it.
template <typename Handle> QList<Handle *> handlesOf(QGraphicsItem *item)
{
    QList<Handle *> found;
    for (QGraphicsItem *child : item->childItems()) {
        if (child->type() == Handle::Type)
            found.append(static_cast<Handle *>(child));
    }
    return found;
}

// Gives back an item with no parent and no scene, so the caller has to own it: either a unique_ptr
// or a scene through addItem. The box is 200 by 150 with handles of 14, and the numbers expected
// below are worked out from these.
EObject *newRectangle(qreal x = 100, qreal y = 100)
{
    return new EObject(EObject::Rectangle, nullptr, 0.1, x, y, 200, 150, 14, 4, 1.0, Qt::red, 0);
}

} // namespace

// Each slot builds its own items. Those added to a scene are made with a plain new because addItem
// hands them to the scene; the others live in a unique_ptr or on the stack, and deleting both ways
// at once would free an item twice.
class ClassicItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void typesAndHandles()
    {
        QPainterPath path;
        path.lineTo(50, 50);
        std::unique_ptr<EObject> rectangle(newRectangle());
        std::unique_ptr<ELineObject> line(
            new ELineObject(0, nullptr, 0.1, 0, 0, 100, 50, 14, 4, 1, Qt::red));
        std::unique_ptr<EArrowObject> arrow(
            new EArrowObject(1, nullptr, 0.1, 0, 0, 100, 50, 14, 4, 1, Qt::red));
        std::unique_ptr<ELaserObject> laser(
            new ELaserObject(nullptr, 0.1, 10, 10, 0, 0, 14, 4, 1, Qt::red));
        std::unique_ptr<ETextObject> text(new ETextObject(
            0, nullptr, 0.1, 0, 0, 114, 92, 14, 4, 1, Qt::red, 0, QFont(), QStringLiteral("x")));
        std::unique_ptr<EMaskObject> mask(
            new EMaskObject(0, nullptr, 0, 0, 300, 200, 14, 4, 1, Qt::black));
        std::unique_ptr<ESpotObject> spot(
            new ESpotObject(1, nullptr, 10, 10, 300, 200, 14, 4, 1, Qt::black));
        std::unique_ptr<EFreeHandObject> free(new EFreeHandObject(
            QPixmap(), path, nullptr, 0.1, 0, 0, 100, 100, 14, 4, 1, Qt::red, 0));

        // A line and an arrow share 102, so type() alone does not tell them apart.
        QCOMPARE(rectangle->type(), kUser + 101);
        QCOMPARE(line->type(), kUser + 102);
        QCOMPARE(arrow->type(), kUser + 102);
        QCOMPARE(laser->type(), kUser + 103);
        QCOMPARE(text->type(), kUser + 104);
        QCOMPARE(mask->type(), kUser + 105);
        QCOMPARE(spot->type(), kUser + 106);
        QCOMPARE(free->type(), kUser + 107);

        QCOMPARE(handlesOf<EResizeFocus>(rectangle.get()).size(), 8);
        QCOMPARE(handlesOf<EProperty>(rectangle.get()).size(), 1);
        QCOMPARE(handlesOf<ELineResizeFocus>(line.get()).size(), 2);
        QCOMPARE(handlesOf<EArrowResizeFocus>(arrow.get()).size(), 2);
        QCOMPARE(handlesOf<EProperty>(laser.get()).size(), 1);
        QCOMPARE(handlesOf<ETextResizeFocus>(text.get()).size(), 1);
        QCOMPARE(handlesOf<EMaskResizeFocus>(mask.get()).size(), 8);
        QCOMPARE(handlesOf<ESpotResizeFocus>(spot.get()).size(), 8);
        QCOMPARE(handlesOf<EFreeHandResizeFocus>(free.get()).size(), 1);
        // These two handles are built without a parent only to read their type numbers.
        QCOMPARE(EFreeHandResizeFocus(nullptr, 8, 14).type(), kUser + 7);
        QCOMPARE(EProperty(nullptr, 0, 14).type(), kUser + 8);

        // Covers lie above everything drawn; the spotlight stays where it is.
        QCOMPARE(mask->zValue(), 999999.0);
        QCOMPARE(spot->zValue(), 999999.0);
        QVERIFY(!(spot->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(rectangle->flags() & QGraphicsItem::ItemIsMovable);
        // Handles are hidden until the item is selected or under the pointer.
        for (EResizeFocus *handle : handlesOf<EResizeFocus>(rectangle.get()))
            QVERIFY(!handle->isVisible());
    }

    void boxGeometryAndHandlePlaces()
    {
        std::unique_ptr<EObject> item(newRectangle(0, 0));
        const qreal s = 14;
        QCOMPARE(item->boundingRect(), QRectF(0, 0, 200, 150));
        // With s = 14 this is (7, 35, 186, 108): half a handle is left free at the left, right and
        // bottom, and two and a half handles at the top, where the rotate handle sits above the
        // box.
        QCOMPARE(item->box().drawingRect(), QRectF(s / 2, 2.5 * s, 200 - s, 150 - 3 * s));
        QCOMPARE(item->box().frame()->rect(), QRectF(s / 2, 2.5 * s, 200 - s, 150 - 3 * s));
        // The strip above the box is only hit on the rotate handle's square.
        QVERIFY(item->shape().contains(QPointF(100, 5)));
        // The rotate handle's square spans x 93 to 107 and y 0 to 14, so (100, 5) hits it while
        // (20, 5) falls beside it. The next point, at y 29, is just under the 28 pixel strip and
        // hits again.
        QVERIFY(!item->shape().contains(QPointF(20, 5)));
        QVERIFY(item->shape().contains(QPointF(20, 2 * s + 1)));

        const QRectF box(10, 20, 200, 150);
        // cornerOf gives the top left of the handle's square, not its centre. The top handles sit
        // two handles below the box's top to leave room for the rotate handle, so position 1 is at
        // (103, 48).
        QCOMPARE(EResizeFocus::cornerOf(1, box, s), QPointF(10 + 100 - 7, 20 + 28));
        QCOMPARE(EResizeFocus::cornerOf(3, box, s), QPointF(10 + 200 - 14, 20 + 150 - 14));
        // The left handle is centred between the strip's end at 28 and the bottom at 150: the
        // middle is 89, less half a handle is 82, and 20 + 82 gives 102, the same as 20 + 75 + 7.
        QCOMPARE(EResizeFocus::cornerOf(6, box, s), QPointF(10, 20 + 75 + 7));
        QCOMPARE(EResizeFocus::cornerOf(8, box, s), QPointF(10 + 100 - 7, 20));
        // The curtain's handles count from 0 and have no strip above them, so the top handle is at
        // the box's own top and the side handle is centred on the full height: 20 + 75 - 7 = 88.
        QCOMPARE(EMaskResizeFocus::cornerOf(0, box, s), QPointF(10 + 100 - 7, 20));
        QCOMPARE(EMaskResizeFocus::cornerOf(2, box, s), QPointF(10 + 200 - 14, 20 + 75 - 7));
        QCOMPARE(EMaskResizeFocus::cornerOf(7, box, s), QPointF(10, 20));

        item->setWidth(300);
        QCOMPARE(item->boundingRect(), QRectF(0, 0, 300, 150));
        // The handles have to be placed again after setWidth, or a later press would miss them.
        // The item stands at (0, 0), so its own coordinates and the scene's are the same here.
        QCOMPARE(handleCentre(item.get(), 3), QPointF(300 - 7, 150 - 7));
    }

    // A resize cursor has two opposite arrows, so half a turn changes nothing and 270 counts as
    // 90. The sides and the corners change over at different angles: the top is still vertical at
    // 30, while the bottom left at 160, only 25 degrees from vertical, keeps its diagonal.
    void resizeCursorFollowsTheAngle_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<int>("cursor");
        QTest::newRow("top, upright") << 1 << 0.0 << int(Qt::SizeVerCursor);
        QTest::newRow("top, 30 is still upright") << 1 << 30.0 << int(Qt::SizeVerCursor);
        QTest::newRow("top, 31") << 1 << 31.0 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom, 90") << 4 << 90.0 << int(Qt::SizeHorCursor);
        QTest::newRow("bottom, 120") << 4 << 120.0 << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom, 270 is 90") << 4 << 270.0 << int(Qt::SizeHorCursor);
        QTest::newRow("right, upright") << 2 << 0.0 << int(Qt::SizeHorCursor);
        QTest::newRow("left, 45") << 6 << 45.0 << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom right, upright") << 3 << 0.0 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top left, 100") << 7 << 100.0 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom left, upright") << 5 << 0.0 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom left, 160") << 5 << 160.0 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom left, 140") << 5 << 140.0 << int(Qt::SizeVerCursor);
    }
    void resizeCursorFollowsTheAngle()
    {
        QFETCH(int, position);
        QFETCH(qreal, angle);
        QFETCH(int, cursor);
        QCOMPARE(int(EResizeFocus::cursorFor(position, angle)), cursor);
    }

    void resizeDragsTheHandlesSides_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QPointF>("displacement");
        QTest::addColumn<QRectF>("box"); // scene position, width and height after the drag
        QTest::newRow("bottom right grows") << 3 << QPointF(30, 20) << QRectF(100, 100, 230, 170);
        QTest::newRow("top left grows and moves")
            << 7 << QPointF(-30, -20) << QRectF(70, 80, 230, 170);
        // A side handle takes only its own axis: the width goes from 200 to 150, and the 40 pixels
        // downwards leave the height at 150.
        QTest::newRow("right only, the vertical part ignored")
            << 2 << QPointF(-50, 40) << QRectF(100, 100, 150, 150);
        QTest::newRow("whole pixels") << 4 << QPointF(0, 10.4) << QRectF(100, 100, 200, 160);
        // The left side would pass the right one, 200 - 500 = -300, so the width stops at 20. The
        // right edge must stay at 100 + 200 = 300, which puts the item at x 280 rather than 600.
        QTest::newRow("never under 20 pixels") << 6 << QPointF(500, 0) << QRectF(280, 100, 20, 150);
    }
    void resizeDragsTheHandlesSides()
    {
        QFETCH(int, position);
        QFETCH(QPointF, displacement);
        QFETCH(QRectF, box);
        QGraphicsScene scene(0, 0, 1000, 1000);
        EObject *item = newRectangle();
        scene.addItem(item);
        // The drag starts at the handle's centre, so that the press lands on the handle and the
        // displacement is exactly the pointer's travel.
        const QPointF from = handleCentre(item, position);
        dragInScene(scene, from, from + displacement);
        QCOMPARE(item->pos(), box.topLeft());
        QCOMPARE(item->width(), box.width());
        QCOMPARE(item->height(), box.height());
    }

    void resizeOfATurnedItemKeepsTheOppositeSides()
    {
        QGraphicsScene scene(0, 0, 1000, 1000);
        EObject *item = newRectangle(300, 300);
        scene.addItem(item);
        ClassicLook::turnItemAbout(item, item->rotationCentre(), 90);
        // Taken after the turn and in scene coordinates, since this corner lies opposite handle 3
        // and is the point the drag must leave in place.
        const QPointF keptCorner = item->mapToScene(0, 0);
        // Turned a quarter clockwise, the item's own x axis points down the screen.
        const QPointF from = handleCentre(item, 3);
        // The item's x axis points down and its y axis points left, so 40 down adds 40 to the
        // width and 20 to the left adds 20 to the height: 240 by 170.
        dragInScene(scene, from, from + QPointF(-20, 40));
        QCOMPARE(item->width(), 240.0);
        QCOMPARE(item->height(), 170.0);
        QVERIFY(nearlyEqual(item->mapToScene(0, 0), keptCorner));
    }

    void rotationTurnsAboutTheFrameCentre()
    {
        QGraphicsScene scene(0, 0, 1000, 1000);
        EObject *item = newRectangle(300, 300);
        scene.addItem(item);
        // The centre is noted in the scene before the gesture, because both the pointer's path and
        // the final check are measured from it.
        const QPointF centre = item->mapToScene(item->rotationCentre());
        const QPointF handle = handleCentre(item, 8);
        // From straight above the centre to straight right of it: a quarter turn clockwise.
        const qreal reach = centre.y() - handle.y();
        sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, handle, handle);
        // A stop at 45 degrees on the way, 0.7071 being its sine and cosine. The next move stands
        // at 90 from the start, so a gesture that added up each move's whole angle would end at
        // 135 instead of 90.
        sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove,
            centre + QPointF(reach * 0.7071, -reach * 0.7071), handle);
        sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, centre + QPointF(reach, 0), handle);
        sendSceneMouse(
            scene, QEvent::GraphicsSceneMouseRelease, centre + QPointF(reach, 0), handle);
        QVERIFY(qAbs(item->rotation() - 90) < 1e-6);
        QCOMPARE(item->angle(), 90.0);
        QVERIFY(nearlyEqual(item->mapToScene(item->rotationCentre()), centre));
        QCOMPARE(item->width(), 200.0);
    }

    void pressElsewhereMovesTheItem()
    {
        QGraphicsScene scene(0, 0, 1000, 1000);
        EObject *item = newRectangle();
        scene.addItem(item);
        // (200, 200) is (100, 100) inside the item, clear of every handle, so the drag moves the
        // item by (50, 30) and leaves its size alone.
        dragInScene(scene, QPointF(200, 200), QPointF(250, 230));
        QCOMPARE(item->pos(), QPointF(150, 130));
        QCOMPARE(item->width(), 200.0);
    }

    void lineEndsAndArrowHead()
    {
        QGraphicsScene scene(0, 0, 1000, 1000);
        // The four numbers after the scale are the two end points, (100, 100) and (300, 100), not
        // a position and a size as for the rectangle.
        auto *line = new ELineObject(0, nullptr, 0.1, 100, 100, 300, 100, 14, 4, 1, Qt::red);
        scene.addItem(line);
        // The end points' rectangle is widened by one handle, 14, on each side: 100 - 14 = 86, 200
        // + 28 = 228 and 0 + 28 = 28. Without this a level line would have no height at all.
        QCOMPARE(line->boundingRect(), QRectF(86, 86, 228, 28));
        // Only the dragged end moves, and it lands on whole pixels: 300.4 becomes 300.
        dragInScene(scene, QPointF(300, 100), QPointF(300.4, 160));
        QCOMPARE(line->startPoint(), QPointF(100, 100));
        QCOMPARE(line->endPoint(), QPointF(300, 160));

        EArrowObject arrow(1, nullptr, 0.1, 0, 0, 100, 0, 14, 10, 1, Qt::red);
        // The arrow leaves three handles, 42, on each side where the line leaves one: 100 + 84 =
        // 184 wide and 84 high.
        QCOMPARE(arrow.boundingRect(), QRectF(-42, -42, 184, 84));
        const QPolygonF head = arrow.head();
        // The head is centred on the end point at x 100, so its tip reaches 8.5 past it and its
        // base lies 8.5 before it. A press at x 107 therefore still hits the arrow.
        QCOMPARE(head.at(0), QPointF(108.5, 0));
        QCOMPARE(head.at(1), QPointF(91.5, 8.5));
        QCOMPARE(head.at(2), QPointF(91.5, -8.5));
        QVERIFY(arrow.shape().contains(QPointF(107, 0)));
    }

    void laserDotAndCurtain()
    {
        ELaserObject laser(nullptr, 0.1, 40, 50, 0, 0, 14, 6, 1, Qt::red);
        QCOMPARE(laser.pos(), QPointF(40, 50));
        QCOMPARE(laser.dot(), QRectF(0, 0, 20, 20));
        // One handle's side, 14, is added above and to the right of the 20 pixel dot, hence -14
        // and 34.
        QCOMPARE(laser.boundingRect(), QRectF(0, -14, 34, 34));
        QVERIFY(laser.shape().contains(QPointF(10, 10)));
        // The dot is hit as a circle: (1, 1) is about 12.7 from the centre at (10, 10), beyond the
        // radius of 10, though it is inside the dot's rectangle.
        QVERIFY(!laser.shape().contains(QPointF(1, 1)));

        QGraphicsScene scene(0, 0, 1000, 1000);
        auto *mask = new EMaskObject(0, nullptr, 100, 100, 300, 200, 14, 4, 1, Qt::black);
        scene.addItem(mask);
        // The shape reaches half a handle, 7, beyond the curtain's edge: 6 outside still hits and
        // 8 outside does not.
        QVERIFY(mask->shape().contains(QPointF(-6, -6)));
        QVERIFY(!mask->shape().contains(QPointF(-8, 0)));
        // Handle 3 of a curtain is its bottom right corner.
        const QPointF from = handleCentre(mask, 3);
        dragInScene(scene, from, from + QPointF(50, 10));
        QCOMPARE(mask->width(), 350.0);
        QCOMPARE(mask->height(), 210.0);
        mask->setTransparency(0.5);
        QCOMPARE(mask->transparency(), 0.5);
    }

    void spotlightDragsItsWindow()
    {
        QGraphicsScene scene(0, 0, 1920, 1080);
        auto *spot = new ESpotObject(1, nullptr, 100, 100, 300, 200, 14, 4, 0.8, Qt::black);
        scene.addItem(spot);
        // The item covers the whole scene whatever its window's size; the window, here x 100 to
        // 400 and y 100 to 300, is a hole in the cover.
        QCOMPARE(spot->boundingRect(), QRectF(0, 0, 1920, 1080));
        QVERIFY(spot->coverPath().contains(QPointF(50, 50)));
        QVERIFY(!spot->coverPath().contains(QPointF(250, 200)));
        // Outside its window the spotlight lets presses through.
        QVERIFY(!spot->shape().contains(QPointF(50, 50)));

        dragInScene(scene, QPointF(250, 200), QPointF(300, 260));
        // The gesture moves the window and not the item, whose position must stay at (0, 0) for
        // the cover to keep matching the scene.
        QCOMPARE(spot->pos(), QPointF(0, 0));
        QCOMPARE(spot->window(), QRectF(150, 160, 300, 200));

        // Handle 7 is the top left corner. The opposite corner stays at (450, 360) while the
        // window grows from 300 by 200 to 350 by 260.
        const QPointF corner = handleCentre(spot, 7);
        dragInScene(scene, corner, corner + QPointF(-50, -60));
        QCOMPARE(spot->window(), QRectF(100, 100, 350, 260));

        spot->setObjectType(0);
        // This point is 5 pixels inside the window's corner at (100, 100). An ellipse in the same
        // rectangle would leave it covered, so type 0 has to open the corners too.
        QVERIFY(spot->coverPath().contains(QPointF(105, 105)) == false);
        spot->setTransparency(0.3);
        QCOMPARE(spot->transparency(), 0.3);
    }

    // From 28 upwards each further 14 adds 12 to the width and 6 to the height. Size 14 is off
    // that line, which would give 0 and 3 there, so it needs its own row.
    void textItemMeasuresItsText_data()
    {
        QTest::addColumn<qreal>("size");
        QTest::addColumn<QSizeF>("allowance");
        QTest::newRow("14") << 14.0 << QSizeF(3, 0);
        QTest::newRow("28") << 28.0 << QSizeF(12, 9);
        QTest::newRow("42") << 42.0 << QSizeF(24, 15);
        QTest::newRow("56") << 56.0 << QSizeF(36, 21);
    }
    void textItemMeasuresItsText()
    {
        QFETCH(qreal, size);
        QFETCH(QSizeF, allowance);
        QCOMPARE(ETextObject::measureAllowance(size), allowance);

        QFont font;
        font.setPointSize(20);
        const QString text = QStringLiteral("Kestrix");
        // Qt's own text item measures the same font and text, so the expected size follows the
        // fonts of the machine instead of fixed numbers.
        QGraphicsTextItem measure;
        measure.setFont(font);
        measure.setPlainText(text);
        const QSizeF measured = measure.boundingRect().size();

        // The width and height passed in do not last, because the item measures its text while
        // being built. At size 28 that adds 28 + 12 to the measured width and 70 + 9 to the
        // height.
        ETextObject item(
            0, nullptr, 0.1, 0, 0, size + 100, 3 * size + 50, size, 8, 1, Qt::red, 0, font, text);
        QCOMPARE(item.width(), measured.width() + size + allowance.width());
        QCOMPARE(item.height(), measured.height() + size * 2.5 + allowance.height());
    }

    void textItemOpensItsOwnDialog()
    {
        QGraphicsScene scene(0, 0, 1000, 1000);
        QFont font;
        auto *item = new ETextObject(
            0, nullptr, 0.1, 100, 100, 114, 92, 14, 8, 1, Qt::red, 0, font, QStringLiteral("a"));
        scene.addItem(item);
        // The spy has to be connected before the event, since it counts only what is emitted
        // afterwards.
        QSignalSpy shown(item, &ETextObject::ShowTxtInputDialog);
        QGraphicsSceneMouseEvent doubleClick(QEvent::GraphicsSceneMouseDoubleClick);
        // This is (20, 42) within the item, below the 35 pixels kept free above the text.
        // sendEvent returns only after the event is handled, so the results can be checked at
        // once.
        doubleClick.setScenePos(QPointF(120, 100 + 14 * 3));
        doubleClick.setButton(Qt::LeftButton);
        doubleClick.setButtons(Qt::LeftButton);
        QApplication::sendEvent(&scene, &doubleClick);
        QCOMPARE(shown.count(), 1);
        QVERIFY(item->inputDialog()->isVisible());

        // The dialog's confirmed text comes back and the item is measured again, without the
        // first measuring's allowance.
        const QString longer = QStringLiteral("a much longer text");
        // Emitting the dialog's signal stands in for the user confirming a text.
        emit item->inputDialog()->UpdateText(longer);
        QGraphicsTextItem measure;
        measure.setFont(font);
        measure.setPlainText(longer);
        QCOMPARE(item->text(), longer);
        // Only the width can show that the allowance is gone: at size 14 it would add 3 here, but
        // nothing to the height.
        QCOMPARE(item->width(), measure.boundingRect().width() + 14);
        QCOMPARE(item->height(), measure.boundingRect().height() + 14 * 2.5);
        item->inputDialog()->hide();
    }
};

// The text items and the dialog need a running QApplication, which this macro creates before the
// slots are run.
QTEST_MAIN(ClassicItemsTest)
#include "test_ClassicItems.moc"

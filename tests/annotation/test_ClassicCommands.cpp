// The classic items' undo commands on a test scene: add, move, resize and rotate with exact undo
// and redo, the clear that keeps curtains and spotlights and resets the stacking counter, the
// scene's classic text path, the annotation window's classic slots, and who deletes an item
// that a command holds out of the scene (run under AddressSanitizer by
// scripts/sanitize.sh annotation).
#include "ClassicSceneInput.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "annotation/TxtInputDialog.h"
#include "annotation/classic/AddCommand.h"
#include "annotation/classic/ClassicHandles.h"
#include "annotation/classic/ClassicItemCommands.h"
#include "annotation/classic/ClearAllCommand.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>
#include <memory>

namespace {

// Qt reserves item types from UserType upwards for applications, so the tests write the classic
// types as offsets from it. Several kinds can share one type: rectangle and ellipse are both kUser
// + 101.
constexpr int kUser = QGraphicsItem::UserType;

// An AddCommand of a kind with everyday values.
AddCommand *addOf(int kind, QGraphicsScene *scene, double x = 100, double y = 100)
{
    // The path starts at the given point and runs 50 right and 40 down, so a free hand item gets a
    // stroke that is not empty.
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + 50, y + 40);
    // The caller owns the command until it is pushed on a QUndoStack, which then deletes it. A
    // command that is never pushed must be deleted by hand.
    return new AddCommand(kind, nullptr, x, y, 200, 150, 14, 4, 1.0, Qt::red, 0, QFont(),
        QStringLiteral("text"), path, QPixmap(), 0, scene);
}

// What undo and redo must bring back exactly.
struct ItemState
{
    // Copies the values at once, so a snapshot taken before a gesture does not follow the item
    // when it changes later.
    explicit ItemState(QGraphicsItem *item)
        : pos(item->pos())
        , rotation(item->rotation())
        , bounds(item->boundingRect())
        , inScene(item->scene() != nullptr)
    { }
    bool operator==(const ItemState &other) const
    {
        // Position and rotation may differ by rounding only, as turning about a centre goes
        // through floating-point sums. Rotation is compared as a plain number, so 0 and 360
        // degrees count as different. The scene part tells only whether the item is in a scene,
        // not in which one.
        return QLineF(pos, other.pos).length() < 1e-9 && qAbs(rotation - other.rotation) < 1e-9
            && bounds == other.bounds && inScene == other.inScene;
    }
    QPointF pos;
    qreal rotation;
    QRectF bounds;
    bool inScene;
};

// Counts just the types that the clear takes away, so curtains, spotlights and plain Qt items in
// the scene do not show in the result.
int classicItemsIn(QGraphicsScene &scene)
{
    int count = 0;
    for (QGraphicsItem *item : scene.items())
        count += ClearAllCommand::isClearedType(item->type()) ? 1 : 0;
    return count;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data fills the
// table for the function of the same name, which then runs once for each row.
class ClassicCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The stacking counter is a global that
    // building a command moves on, so without this reset the exact values checked below would
    // depend on which tests ran earlier.
    void init() { itemZCounter = 0; }

    void addBuildsEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        // The places follow from the point (100, 100) and the size 14 that addOf passes. For a
        // rectangle, x is 100 - 14 * 0.5 = 93 and y is 100 - 14 * 2.5 = 65. Lines and the
        // spotlight stay at the scene's origin.
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<bool>("stacked"); // takes the counter as its z-value
        QTest::newRow("rectangle") << 1 << kUser + 101 << QPointF(93, 65) << true;
        QTest::newRow("ellipse") << 2 << kUser + 101 << QPointF(93, 65) << true;
        QTest::newRow("line") << 3 << kUser + 102 << QPointF(0, 0) << true;
        QTest::newRow("laser") << 4 << kUser + 103 << QPointF(91, 91) << true;
        QTest::newRow("text") << 5 << kUser + 104 << QPointF(93, 65) << true;
        QTest::newRow("free hand") << 6 << kUser + 107 << QPointF(93, 65) << true;
        QTest::newRow("curtain") << 7 << kUser + 105 << QPointF(93, 93) << false;
        QTest::newRow("spotlight") << 8 << kUser + 106 << QPointF(0, 0) << false;
        QTest::newRow("arrow") << 14 << kUser + 102 << QPointF(0, 0) << true;
    }
    void addBuildsEachKind()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QPointF, pos);
        QFETCH(bool, stacked);
        QGraphicsScene scene(0, 0, 1920, 1080);
        QUndoStack stack;
        // A start other than zero shows that building a command adds 0.1 to the counter rather
        // than setting it. The curtain and spotlight rows move it on too, although they do not
        // take its value.
        itemZCounter = 0.3;
        auto *command = addOf(kind, &scene);
        QGraphicsItem *item = command->item();
        QVERIFY(item);
        QVERIFY(qFuzzyCompare(itemZCounter, 0.4));
        QCOMPARE(item->type(), type);
        QCOMPARE(item->pos(), pos);
        // A stacked item gets the counter's value after the step, here 0.4, so a later item lies
        // above an earlier one. Covers get a fixed value far above what the counter reaches in
        // these tests.
        QCOMPARE(item->zValue(), stacked ? itemZCounter : 999999.0);
        // Building the command only builds the item. It enters the scene with the first redo,
        // which QUndoStack::push runs.
        QVERIFY(!item->scene());

        stack.push(command);
        QCOMPARE(item->scene(), &scene);
        QVERIFY(!item->isSelected());
        stack.undo();
        QVERIFY(!item->scene());
        stack.redo();
        QCOMPARE(item->scene(), &scene);
    }

    void addOfAnUnknownKindBuildsNothing()
    {
        QGraphicsScene scene;
        QUndoStack stack;
        // Kind 9 is not one that AddCommand builds, so the item is null. The counter still moves
        // from 0 to 0.1, and push, undo and redo must all cope with the null item.
        auto *command = addOf(9, &scene);
        QVERIFY(!command->item());
        QVERIFY(qFuzzyCompare(itemZCounter, 0.1));
        stack.push(command);
        stack.undo();
        stack.redo();
        QVERIFY(scene.items().isEmpty());
    }

    void moveReplaysExactly()
    {
        QGraphicsScene scene(0, 0, 1000, 1000);
        QUndoStack stack;
        stack.push(addOf(1, &scene));
        // Descending order lists the topmost item first, so the last entry is the bottom one. The
        // cast relies on kind 1 being an EObject.
        auto *item = static_cast<EObject *>(scene.items(Qt::DescendingOrder).constLast());
        const ItemState before(item);
        // The gesture itself moves the item by (60, 30). The command is made afterwards, as a
        // record of a move that has already happened.
        dragInScene(scene, QPointF(200, 200), QPointF(260, 230));
        const ItemState after(item);
        QCOMPARE(item->pos(), before.pos + QPointF(60, 30));

        // The command is given only the old place and learns the new one from the item, so the
        // item must already stand where the gesture left it.
        stack.push(new RectangleMoveCommand(item, before.pos));
        QVERIFY(ItemState(item) == after);
        stack.undo();
        QVERIFY(ItemState(item) == before);
        stack.redo();
        QVERIFY(ItemState(item) == after);
    }

    void resizeReplaysExactlyAlsoWhenTurned_data()
    {
        QTest::addColumn<qreal>("turn");
        // A turned item is tested as well because a resize there has to bring back place, rotation
        // and bounds together; a mistake in how they combine would not show on an upright item.
        QTest::newRow("upright") << 0.0;
        QTest::newRow("turned 30 degrees") << 30.0;
    }
    void resizeReplaysExactlyAlsoWhenTurned()
    {
        QFETCH(qreal, turn);
        QGraphicsScene scene(0, 0, 1000, 1000);
        QUndoStack stack;
        auto *add = addOf(1, &scene, 300, 300);
        auto *item = static_cast<EObject *>(add->item());
        stack.push(add);
        // The turn comes before the first snapshot, so it belongs to the state that undo must
        // restore and is not undone itself.
        ClassicLook::turnItemAbout(item, item->rotationCentre(), turn);
        const ItemState before(item);
        const QPointF from = handleCentre(item, 7);
        dragInScene(scene, from, from + QPointF(-40, -25));
        const ItemState after(item);
        // Makes sure that the drag really hit the handle. If nothing had changed, the undo and
        // redo checks below would pass without proving anything.
        QVERIFY(!(after == before));

        auto *resize = new RectangleResizeCommand(item, before.pos, before.bounds);
        // The first redo (the push) keeps the place the gesture gave.
        item->setPos(item->pos() + QPointF(5, 0));
        stack.push(resize);
        QCOMPARE(item->pos(), after.pos + QPointF(5, 0));
        // Takes the nudge of 5 back, so that the undo and redo below are compared with the
        // gesture's own result.
        item->setPos(after.pos);
        stack.undo();
        QVERIFY(ItemState(item) == before);
        stack.redo();
        QVERIFY(ItemState(item) == after);
    }

    void lineResizeReplaysExactly()
    {
        QGraphicsScene scene(0, 0, 1000, 1000);
        QUndoStack stack;
        auto *add = addOf(3, &scene);
        auto *line = static_cast<ELineObject *>(add->item());
        stack.push(add);
        // A line is described by its two end points, so these are kept in place of the position
        // and bounds used for the other items.
        const QPointF oldStart = line->startPoint(), oldEnd = line->endPoint();
        // The drag starts exactly on the line's end point, which grabs that end and leaves the
        // start where it was.
        dragInScene(scene, oldEnd, oldEnd + QPointF(40, 70));
        const QPointF newEnd = line->endPoint();
        QCOMPARE(newEnd, oldEnd + QPointF(40, 70));
        stack.push(new LineResizeCommand(line, oldStart, oldEnd));
        QCOMPARE(line->endPoint(), newEnd);
        stack.undo();
        QCOMPARE(line->startPoint(), oldStart);
        QCOMPARE(line->endPoint(), oldEnd);
        stack.redo();
        QCOMPARE(line->endPoint(), newEnd);
    }

    void rotateReplaysExactly()
    {
        QGraphicsScene scene(0, 0, 1000, 1000);
        QUndoStack stack;
        auto *add = addOf(5, &scene, 300, 300);
        auto *item = static_cast<ETextObject *>(add->item());
        stack.push(add);
        const ItemState before(item);
        // The item keeps its own angle beside Qt's rotation. Both are checked after undo and redo,
        // as one could come back without the other.
        const qreal oldAngle = item->angle();
        const QPointF centre = item->mapToScene(item->rotationCentre());
        const QPointF handle = handleCentre(item, 8);
        sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, handle);
        // With the handle 100 straight above the centre, this point is 50 right and 50 up from the
        // centre, a turn of 45 degrees. The next move goes to 100 straight below it, which makes
        // 180. The stop on the way shows that the steps end at the pointer's final direction.
        sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove,
            centre + (handle - centre) * 0.5 + QPointF(centre.y() - handle.y(), 0) * 0.5);
        sendSceneMouse(
            scene, QEvent::GraphicsSceneMouseMove, centre + QPointF(0, centre.y() - handle.y()));
        // Still straight below the centre, only nearer, so the release keeps the direction of 180
        // degrees.
        sendSceneMouse(scene, QEvent::GraphicsSceneMouseRelease, centre + QPointF(0, 1));
        const ItemState after(item);
        QCOMPARE(item->angle(), 180.0);

        // The push changes nothing: the gesture already turned the item.
        stack.push(new TextRotateCommand(item, item->rotationCentre(), oldAngle));
        QVERIFY(ItemState(item) == after);
        stack.undo();
        QVERIFY(ItemState(item) == before);
        QCOMPARE(item->angle(), oldAngle);
        stack.redo();
        QVERIFY(ItemState(item) == after);
        QCOMPARE(item->angle(), 180.0);
    }

    void clearKeepsCoversAndWhiteboardItems()
    {
        QGraphicsScene scene(0, 0, 1920, 1080);
        QUndoStack stack;
        for (int kind : { 1, 2, 3, 4, 5, 6, 14 })
            stack.push(addOf(kind, &scene));
        stack.push(addOf(7, &scene));
        stack.push(addOf(8, &scene));
        // A plain Qt rectangle plays the whiteboard item: its type is not one that the clear
        // takes.
        auto *whiteboardItem = scene.addRect(0, 0, 10, 10);
        QCOMPARE(classicItemsIn(scene), 7);
        // Keeps the item pointers, so that the undo can be checked for bringing back the same
        // objects and not copies of them.
        const QList<QGraphicsItem *> before = scene.items();

        auto *clear = new ClearAllCommand(&scene);
        // The counter is reset and the items are collected when the command is built, before the
        // push. The items leave the scene only with the push.
        QCOMPARE(itemZCounter, 0.0);
        QCOMPARE(clear->classicItems().size(), 7);
        stack.push(clear);
        QCOMPARE(classicItemsIn(scene), 0);
        QVERIFY(whiteboardItem->scene());
        int covers = 0;
        // Each comparison yields 0 or 1, so the sum counts the one curtain and the one spotlight
        // that must remain.
        for (QGraphicsItem *item : scene.items())
            covers += item->type() == kUser + 105 || item->type() == kUser + 106;
        QCOMPARE(covers, 2);

        stack.undo();
        QCOMPARE(scene.items().size(), before.size());
        for (QGraphicsItem *item : before)
            QCOMPARE(item->scene(), &scene);
        stack.redo();
        QCOMPARE(classicItemsIn(scene), 0);
    }

    void clearOfOnlyWhiteboardItemsRemovesNothing()
    {
        QGraphicsScene scene;
        scene.addRect(0, 0, 10, 10);
        scene.addEllipse(0, 0, 10, 10);
        // A counter well away from zero shows that the reset happens even when there is no classic
        // item to remove.
        itemZCounter = 2.5;
        QUndoStack stack;
        stack.push(new ClearAllCommand(&scene));
        QCOMPARE(itemZCounter, 0.0);
        QCOMPARE(scene.items().size(), 2);
    }

    void textSizeFollowsTheSceneArea_data()
    {
        QTest::addColumn<QSizeF>("sceneSize");
        QTest::addColumn<int>("size");
        // The size depends on the area alone: 1024 * 768 is 786432, below the step at 794112. Rows
        // with a height of 1 make the area equal to the width, so they can hit a step exactly; at
        // 794112 itself the larger size already applies.
        QTest::newRow("1024 x 768") << QSizeF(1024, 768) << 14;
        QTest::newRow("just under 794112") << QSizeF(794111, 1) << 14;
        QTest::newRow("794112") << QSizeF(794112, 1) << 28;
        QTest::newRow("1280 x 1024") << QSizeF(1280, 1024) << 28;
        QTest::newRow("1920 x 1080") << QSizeF(1920, 1080) << 42;
        QTest::newRow("3280000") << QSizeF(3280000, 1) << 56;
        // 1920 * 1709 is 3281280, just past the step at 3280000. One row of pixels less gives
        // 3279360, which is below it.
        QTest::newRow("1920 x 1709") << QSizeF(1920, 1709) << 56;
        QTest::newRow("3840 x 2160") << QSizeF(3840, 2160) << 56;
    }
    void textSizeFollowsTheSceneArea()
    {
        QFETCH(QSizeF, sceneSize);
        QFETCH(int, size);
        QCOMPARE(DiagramScene::classicTextSize(sceneSize.width() * sceneSize.height()), size);

        QMenu menu;
        DiagramScene scene(&menu);
        scene.setSceneRect(QRectF(QPointF(0, 0), sceneSize));
        QUndoStack stack;
        // The stack takes over the command that the signal carries, and the push runs its first
        // redo, which puts the text into the scene.
        connect(&scene, &DiagramScene::AddNewItem, &stack, &QUndoStack::push);
        scene.UpdateText(QStringLiteral("Hello"));
        QCOMPARE(stack.count(), 1);
        QCOMPARE(scene.text(), QStringLiteral("Hello"));
        auto *item = qgraphicsitem_cast<ETextObject *>(
            static_cast<const AddCommand *>(stack.command(0))->item());
        QVERIFY(item);
        QCOMPARE(item->scene(), &scene);
        QCOMPARE(item->margin(), qreal(size));
        QCOMPARE(item->text(), QStringLiteral("Hello"));
        // No point was clicked, so the offsets count from the origin. For size 42 the text lands
        // at (-21, -105), by the same factors of 0.5 and 2.5 as for the other kinds.
        QCOMPARE(item->pos(), QPointF(-size * 0.5, -size * 2.5));
    }

    void emptyTextBuildsNothing()
    {
        QMenu menu;
        DiagramScene scene(&menu);
        QSignalSpy added(&scene, &DiagramScene::AddNewItem);
        scene.UpdateText(QString());
        QCOMPARE(added.count(), 0);
        QVERIFY(scene.items().isEmpty());
        // Building an AddCommand moves the counter even when it yields no item, so a counter still
        // at zero shows that no command was built at all.
        QCOMPARE(itemZCounter, 0.0);
    }

    void sceneTextDialogFollowsThePalette()
    {
        QMenu menu;
        DiagramScene scene(&menu);
        QUndoStack stack;
        connect(&scene, &DiagramScene::AddNewItem, &stack, &QUndoStack::push);
        // The dialog's confirmed text takes the classic text path.
        emit scene.textDialog()->UpdateText(QStringLiteral("typed"));
        QCOMPARE(stack.count(), 1);
        // The font is made without a size, so the 30 read back from the dialog can only come from
        // the separate size argument.
        QFont font(QStringLiteral("Serif"));
        scene.UpdateFontType(font, 30);
        QCOMPARE(scene.textDialog()->textFont().pointSize(), 30);
    }

    void unconnectedSceneDropsItsCommand()
    {
        QMenu menu;
        DiagramScene scene(&menu);
        // Nobody takes the command: it must not be lost with its item (see the leak run).
        scene.UpdateText(QStringLiteral("nobody listens"));
        // Without a stack no redo runs, so the text must not appear in the scene. Whether the
        // command and its item were freed shows only under AddressSanitizer.
        QVERIFY(scene.items().isEmpty());
    }

    void commandsFreeWhatTheyHoldOutOfTheScene()
    {
        // Each stack goes while holding items in every state; AddressSanitizer reports a leak
        // or a double delete.
        QGraphicsScene scene(0, 0, 1920, 1080);
        {
            // The rectangle is in the scene when the stack goes, so its command must leave it
            // alone. The text is out of the scene, so its command must delete it.
            QUndoStack stack;
            stack.push(addOf(1, &scene));
            stack.push(addOf(5, &scene));
            stack.undo(); // the text item is out of the scene, held by its command
        }
        QCOMPARE(classicItemsIn(scene), 1);
        {
            QUndoStack stack;
            stack.push(addOf(2, &scene));
            stack.push(addOf(6, &scene));
            // This clear also takes the rectangle left over from the block above, which is why the
            // count falls to 0. The add commands still know the ellipse and the free hand item,
            // but just one command may delete each of them.
            stack.push(new ClearAllCommand(&scene)); // both out, held by the clear
        }
        QCOMPARE(classicItemsIn(scene), 0);
        {
            QUndoStack stack;
            stack.push(addOf(3, &scene));
            stack.push(new ClearAllCommand(&scene));
            stack.undo(); // back in the scene
            stack.undo(); // out again, held by the add
            // A push deletes the undone commands first. The add then frees the line it holds,
            // while the clear must not, because its undo gave the line back. Only the laser is
            // left in the scene.
            stack.push(addOf(4, &scene)); // drops the undone commands from the stack
        }
        QCOMPARE(classicItemsIn(scene), 1);
        {
            // Never pushed: built and destroyed.
            delete addOf(14, &scene);
        }
        {
            QUndoStack stack;
            stack.push(addOf(1, &scene));
            stack.push(addOf(1, &scene));
        }
        // Items left in the scene are the scene's; it deletes them.
        QCOMPARE(classicItemsIn(scene), 3);
    }

    void annotationWindowPushesEachNotification()
    {
        // Declared before the form, so it is destroyed after it. The order matters because the
        // form is handed this window as a pointer.
        QWidget mainWindow;
        PaintForm form(&mainWindow);
        form.ResizePaintForm(0, 0, 0.5, 0.5, 1920, 1080);
        QUndoStack *stack = form.commandHistory();
        form.scene->UpdateText(QStringLiteral("note"));
        QCOMPARE(stack->count(), 1);
        auto *text = qgraphicsitem_cast<ETextObject *>(
            static_cast<const AddCommand *>(stack->command(0))->item());
        QVERIFY(text);
        // A text size of 42 is the one for a scene of 1920 x 1080, so the window's size has
        // reached the scene.
        QCOMPARE(text->margin(), 42.0);

        const QPointF oldPos = text->pos();
        // Stands in for a drag: the item moves first and the signal then reports where it came
        // from, the order that the move command relies on.
        text->setPos(oldPos + QPointF(10, 10));
        emit form.scene->TextItemMoved(text, oldPos);
        QCOMPARE(stack->count(), 2);
        stack->undo();
        QCOMPARE(text->pos(), oldPos);

        const double oldAngle = text->angle();
        // Sets the angle the item keeps and then turns the item itself, as both must agree when
        // the rotate command reads them.
        text->setAngle(45);
        ClassicLook::turnItemAbout(text, text->rotationCentre(), 45);
        emit form.scene->TextItemRotated(text, text->rotationCentre(), oldAngle);
        // The move had been undone, so pushing the rotation deletes it. The count stays at 2: the
        // add and the rotation.
        QCOMPARE(stack->count(), 2); // the undone move gave way
        stack->undo();
        QVERIFY(qAbs(text->rotation()) < 1e-9);

        auto *add = addOf(7, form.scene);
        form.AddNewItem(add);
        // Read before the clearing, which deletes the command together with the history. The
        // curtain itself outlives its command because it is still in the scene.
        QGraphicsItem *mask = add->item();
        form.ClearItemAndStack();
        QCOMPARE(stack->count(), 0);
        QCOMPARE(classicItemsIn(*form.scene), 0);
        QCOMPARE(mask->scene(), form.scene);
    }

    // Pressed 3 px beside the rotate handle's middle, the pointer's direction from the centre is
    // not the item's: the window's commands must replay the turn the item was given, so that undo
    // puts back exactly where it was and redo exactly where the gestures left it.
    void turnedBesideTheHandleAndMovedIsUndoneExactly_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("degrees");
        QTest::newRow("rectangle, 35") << 1 << 35.0;
        QTest::newRow("rectangle, -35") << 1 << -35.0;
        QTest::newRow("text, 35") << 5 << 35.0;
        // A turn past 180 degrees checks that the angle is followed over the half turn and does
        // not come back as -160.
        QTest::newRow("free hand, 200") << 6 << 200.0;
    }
    void turnedBesideTheHandleAndMovedIsUndoneExactly()
    {
        QFETCH(int, kind);
        QFETCH(double, degrees);
        QWidget mainWindow;
        PaintForm form(&mainWindow);
        form.ResizePaintForm(0, 0, 0.5, 0.5, 1920, 1080);
        DiagramScene &scene = *form.scene;
        QUndoStack *stack = form.commandHistory();
        auto *add = addOf(kind, &scene, 500, 300);
        QGraphicsItem *item = add->item();
        form.AddNewItem(add);
        // Qt's base item has no such angle, so the call goes through the concrete class. Kinds
        // other than 1 and 5 are taken for free hand items, so a new row of another kind needs its
        // own branch here and below.
        const auto angleOf = [kind, item] {
            return kind == 1 ? static_cast<EObject *>(item)->angle()
                : kind == 5  ? static_cast<ETextObject *>(item)->angle()
                             : static_cast<EFreeHandObject *>(item)->angle();
        };
        const auto centreOf = [kind, item] {
            return kind == 1 ? static_cast<EObject *>(item)->rotationCentre()
                : kind == 5  ? static_cast<ETextObject *>(item)->rotationCentre()
                             : static_cast<EFreeHandObject *>(item)->rotationCentre();
        };
        const ItemState before(item);
        const double oldAngle = angleOf();

        // Turned by the rotate handle, in steps, pressed beside its middle.
        const QPointF centre = item->mapToScene(centreOf());
        // With the handle 100 above the centre, 3 px aside puts the pointer about 1.7 degrees off
        // the item's direction. A command that replayed the pointer's direction would be wrong by
        // that much.
        const QPointF press = handleCentre(item, 8) + QPointF(3, 0);
        sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, press, press);
        const QLineF arm(centre, press);
        for (int step = 1; step <= 7; ++step) {
            QLineF turned = arm;
            // QLineF's angles grow counter-clockwise on the screen.
            turned.setAngle(arm.angle() - degrees * step / 7);
            sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, turned.p2(), press);
        }
        // The release is sent at the press point and not where the last move ended, and the item
        // must still keep its full turn.
        sendSceneMouse(scene, QEvent::GraphicsSceneMouseRelease, press, press);
        QVERIFY(qAbs(item->rotation() - before.rotation - degrees) < 1e-9);
        // The test sends the scene's signals itself, with the centre in item coordinates and the
        // angle from before the gesture.
        if (kind == 1)
            emit scene.RectangleItemRotated(static_cast<EObject *>(item), centreOf(), oldAngle);
        else if (kind == 5)
            emit scene.TextItemRotated(static_cast<ETextObject *>(item), centreOf(), oldAngle);
        else
            emit scene.FreeHandItemRotated(
                static_cast<EFreeHandObject *>(item), centreOf(), oldAngle);
        const ItemState turned(item);

        // Then moved by a drag of its body.
        const QPointF oldPos = item->pos();
        dragInScene(scene, centre, centre + QPointF(40, 25));
        QVERIFY(nearlyEqual(item->pos(), oldPos + QPointF(40, 25)));
        if (kind == 1)
            emit scene.RectangleItemMoved(static_cast<EObject *>(item), oldPos);
        else if (kind == 5)
            emit scene.TextItemMoved(static_cast<ETextObject *>(item), oldPos);
        else
            emit scene.FreeHandItemMoved(static_cast<EFreeHandObject *>(item), oldPos);
        const ItemState moved(item);
        // The add, the turn and the move, one command each: the gestures alone push nothing onto
        // the history.
        QCOMPARE(stack->count(), 3);

        // Undo goes back from the last step: first the drag, then the turn. The add stays, so the
        // item is still in the scene for the comparisons.
        stack->undo();
        QVERIFY(ItemState(item) == turned);
        stack->undo();
        QVERIFY(ItemState(item) == before);
        QCOMPARE(angleOf(), oldAngle);
        stack->redo();
        QVERIFY(ItemState(item) == turned);
        stack->redo();
        QVERIFY(ItemState(item) == moved);
        // The angle kept is the turn the item was given.
        QVERIFY(qAbs(angleOf() - oldAngle - degrees) < 1e-9);
    }

    void rebuildingTheSceneDropsTheClassicHistory()
    {
        QWidget mainWindow;
        PaintForm form(&mainWindow);
        form.scene->UpdateText(QStringLiteral("one"));
        form.scene->UpdateText(QStringLiteral("two"));
        // One text is now in the scene and the other is held by its undone command, so the rebuild
        // meets items in both states.
        form.commandHistory()->undo();
        form.reinstallSceneAndView();
        QCOMPARE(form.commandHistory()->count(), 0);
        // The scene is read from the form again after the rebuild. The count of 1 shows that its
        // signal still reaches the history.
        form.scene->UpdateText(QStringLiteral("three"));
        QCOMPARE(form.commandHistory()->count(), 1);
        form.CreateNewGraphicsScene();
        QCOMPARE(form.commandHistory()->count(), 0);
    }
};

// Provides the main function and the application object that the widgets, menus and fonts in these
// tests need.
QTEST_MAIN(ClassicCommandsTest)
#include "test_ClassicCommands.moc"

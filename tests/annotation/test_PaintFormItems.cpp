// The annotation window's item actions on strokes drawn with the mouse: which actions the canvas
// carries for the selection, the item menu's delay and place, delete, z-order, copy, cut, paste,
// duplicate and recolouring, each one undo step on the document's pump; and where a click picks
// a shape drawn with the ellipse or the rectangle tool.
#include "PaintFormInput.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "annotation/SceneImage.h"
#include "store/RegIniInfo.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/items/VxPrimitiveItem.h"
#include "whiteboard/shapes/VxBasicGraphItem.h"

#include <QAction>
#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QtTest>

namespace {

using Items = QVector<VxPrimitiveItem *>;

// A window at scale 1 over an 800 x 600 picture, with three pen strokes, the select tool current
// and nothing on the undo list.
struct DrawnForm
{
    // The strokes are drawn through the window's own mouse handling, so they reach the scene and
    // the pump as a user's would. Only after the last one does the tool change to select; a later
    // press then picks instead of drawing.
    DrawnForm()
    {
        form.ResizePaintForm(0, 0, 1.0, 1.0, 800, 600);
        form.show();
        emit form.AnnotationToolChanged(6);
        drawStroke(form, QPoint(50, 100), QPoint(150, 100));
        drawStroke(form, QPoint(60, 110), QPoint(160, 130));
        drawStroke(form, QPoint(300, 100), QPoint(400, 150));
        emit form.AnnotationToolChanged(0);
        // A snapshot: later z-order changes, deletions and pastes do not alter it, while order()
        // and selection() ask the scene afresh on each call.
        strokes = form.scene->allItems(); // topmost first
        // Drops the steps the drawing left, so undoCount() counts only what a test does itself and
        // UndoAction() cannot take a stroke away.
        pump()->clear();
    }
    VxCommandPump *pump() { return form.presentation->commandPump(); }
    Items selection() { return form.scene->selectedItemList(); }
    Items order() { return form.scene->allItems(); }

    // Must stay declared before form, which is built with its address; members are destroyed in
    // reverse order, so the form goes first.
    QWidget mainWindow;
    PaintForm form { &mainWindow };
    Items strokes;
};

// Turns actions into comparable text. A separator becomes "|", so an expected list also fixes
// where the separators stand.
QStringList namesOf(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *action : actions)
        names.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return names;
}

} // namespace

class PaintFormItemsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and each data row. The settings and the clipboard
    // are shared by the whole process, so a copy left by one test would otherwise be there for the
    // next one to paste.
    void init()
    {
        g_RegIniInfo.SimpleMode = 1;
        g_RegIniInfo.Annotation_ColorState = 4;
        g_RegIniInfo.Annotation_PenWidth = 8;
        QApplication::clipboard()->clear();
    }

    // A click picks an ellipse or a rectangle anywhere on its outline's ink, inner or outer half,
    // and a few pixels beyond it as a line is picked; a click well away picks nothing. Distances in
    // screen pixels from the ink's outer edge (negative inside it), at the right-hand extreme.
    void aClickOnAShapesOutlinePicksIt_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("fromInkEdge");
        QTest::addColumn<bool>("picked");
        // Two tools by two scales by four distances. The distances inside the ink are picture
        // pixels multiplied by the scale: 12 in from the outer edge is 12 window pixels at scale
        // 1.0 and 6.36 at 0.53.
        for (const int tool : { 2, 1 }) {
            for (const qreal scale : { 0.53, 1.0 }) {
                const QByteArray at = QByteArray(tool == 2 ? "ellipse, " : "rectangle, ")
                    + QByteArray::number(scale);
                // The ink is 14 picture pixels wide.
                QTest::newRow(at + ", inner edge") << tool << scale << -(14 - 2) * scale << true;
                QTest::newRow(at + ", outer edge") << tool << scale << -2 * scale << true;
                // The distances outside are not scaled, because the reach around a line is meant
                // in window pixels: 3 of them are about 5.7 picture pixels at scale 0.53.
                QTest::newRow(at + ", 3 px outside") << tool << scale << 3.0 << true;
                QTest::newRow(at + ", 40 px outside") << tool << scale << 40.0 << false;
            }
        }
    }
    void aClickOnAShapesOutlinePicksIt()
    {
        QFETCH(int, tool);
        QFETCH(qreal, scale);
        QFETCH(qreal, fromInkEdge);
        QFETCH(bool, picked);
        // Replaces the 8 set by init() and has to come before the shape is drawn, since the width
        // checked below is the one the shape took from here.
        g_RegIniInfo.Annotation_PenWidth = 14;
        ShownPaintForm shown(0, 0, scale);
        PaintForm &form = shown.form;
        emit form.AnnotationToolChanged(tool);
        drawStroke(form, QPoint(100, 100), QPoint(400, 300));
        // Back to the select tool, or the click below would start another shape.
        emit form.AnnotationToolChanged(0);
        const Items items = form.scene->allItems();
        QCOMPARE(items.size(), 1);
        auto *shape = qobject_cast<VxBasicGraphItem *>(items.first());
        QVERIFY(shape);
        QCOMPARE(shape->getParameters(QStringLiteral("Width")).toDouble(), 14.0);
        // A shape left selected by its drawing would make the final check pass without the click
        // having picked anything.
        QVERIFY(form.scene->selectedItemList().isEmpty());

        // The outline's right-hand extreme, in picture pixels, where the ink ends half the width
        // beyond it; and the click's window pixel.
        const QRectF outline = shape->graphicsMatrix().mapRect(shape->boundingBox());
        // 7 is half of the 14 pixel ink, which straddles the outline.
        const qreal inkEdge = outline.right() + 7;
        const int row = qRound(outline.center().y());
        // Checks the geometry against real pixels before relying on it. With the ink ending at
        // 500, pixels 499 and 487 must be inked, and 501 and 484 clear, the last one showing that
        // the shape is not filled.
        const QImage drawing = renderSceneImage(form.scene);
        QVERIFY(qAlpha(drawing.pixel(qFloor(inkEdge) - 1, row)) > 128);
        QVERIFY(qAlpha(drawing.pixel(qFloor(inkEdge) - 13, row)) > 128);
        QCOMPARE(qAlpha(drawing.pixel(qCeil(inkEdge) + 1, row)), 0);
        QCOMPARE(qAlpha(drawing.pixel(qFloor(inkEdge) - 16, row)), 0);
        // The edge is scaled to the window first and the distance added after, as the distance is
        // already in window pixels. Rounding to a whole pixel can shift the click slightly.
        const QPoint click(qRound(inkEdge * scale + fromInkEdge), qRound(row * scale));
        // The rounded click converted back to picture pixels from the centre line. Before
        // rounding, 3 px outside gives 7 + 3 = 10 at scale 1.0 and about 12.7 at 0.53, both under
        // the limit of 17; 40 px outside gives 47 or more.
        const qreal clicked = click.x() / scale - outline.right();
        // The window pixel lies where the row says, measured from the centre line.
        QVERIFY2(picked == (clicked < 7 + 10), qPrintable(QString::number(clicked)));
        // Makes sure rounding did not carry the click into the other half of the ink: the inner
        // edge rows aim at 7 - 12 = -5, the outer edge rows at 7 - 2 = 5.
        if (fromInkEdge < 0)
            QVERIFY2(
                (clicked < 0) == (fromInkEdge < -7 * scale), qPrintable(QString::number(clicked)));

        // Press and release at the same point, so this is a click and not a drag.
        sendMouse(form, QEvent::MouseButtonPress, click, Qt::LeftButton);
        sendMouse(form, QEvent::MouseButtonRelease, click, Qt::NoButton);
        QCOMPARE(form.scene->selectedItemList().contains(shape), picked);
    }

    void actionsMenuAndShortcuts()
    {
        PaintForm form;
        // The comparison is by order as well as by content, so moving an entry or a separator
        // fails here.
        QCOMPARE(namesOf(form.itemContextMenu()->actions()),
            QStringList({ "Duplicate", "Cut", "Copy", "Paste", "|", "Delete", "|", "Bring to Front",
                "Send to Back", "Bring Forward", "Send Backward" }));
        QCOMPARE(form.deleteAction->shortcut(), QKeySequence(QKeySequence::Delete));
        QCOMPARE(form.duplicateAction->shortcut(), QKeySequence("Ctrl+D"));
        QCOMPARE(form.cutAction->shortcut(), QKeySequence("Ctrl+X"));
        QCOMPARE(form.copyAction->shortcut(), QKeySequence("Ctrl+C"));
        QCOMPARE(form.pasteAction->shortcut(), QKeySequence("Ctrl+V"));
        QCOMPARE(form.selectAllAction->shortcut(), QKeySequence("Ctrl+A"));
        QCOMPARE(form.clearAllAction->text(), QString("Clear All"));
        QVERIFY(form.bringToFrontAction->shortcut().isEmpty());
        // Compares the whole list, since a platform may bind several keys to undo and shortcut()
        // would return just the first.
        QCOMPARE(form.undoAction->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
        QVERIFY(form.itemContextMenu()->styleSheet().contains("background-color: black"));
    }

    void theCanvasCarriesExactlyTheActionsThatApply()
    {
        DrawnForm drawn;
        PaintForm &form = drawn.form;
        // An action's shortcut works through the widgets that carry it, so this list also decides
        // which keys the canvas answers to.
        QCOMPARE(namesOf(form.canvas->actions()), QStringList({ "Paste", "Select All" }));
        QVERIFY(form.clearAllAction->isEnabled());
        QVERIFY(!form.copyAction->isEnabled());

        // Paste comes back between Copy and Delete although it was there alone before, so the
        // order on the canvas is fixed and not the order of adding.
        form.scene->selectItems({ drawn.strokes[0] });
        QCOMPARE(namesOf(form.canvas->actions()),
            QStringList({ "Duplicate", "Cut", "Copy", "Paste", "Delete", "Bring to Front",
                "Send to Back", "Bring Forward", "Send Backward", "Select All" }));
        // Select All stays on the canvas while something is selected, but disabled.
        QVERIFY(!form.selectAllAction->isEnabled());
        QVERIFY(!form.clearAllAction->isEnabled());

        form.scene->clearItemSelection();
        QCOMPARE(namesOf(form.canvas->actions()), QStringList({ "Paste", "Select All" }));
    }

    void deleteKeyAndTheScenesRequests()
    {
        DrawnForm drawn;
        PaintForm &form = drawn.form;
        // Shortcuts are delivered only in the active window, and activation is asynchronous, hence
        // the wait before the first key.
        form.activateWindow();
        form.canvas->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        // Nothing selected: Delete is not on the canvas and deletes nothing.
        QTest::keyClick(form.canvas, Qt::Key_Delete);
        // Zero also rules out an empty step that would make one undo appear to do nothing.
        QCOMPARE(drawn.pump()->undoCount(), 0);
        QTest::keyClick(form.canvas, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(drawn.selection().size(), 3);
        QTest::keyClick(form.canvas, Qt::Key_Delete);
        // Three items go in a single step, so the one undo below has to bring back all three.
        QCOMPARE(drawn.pump()->undoCount(), 1);
        QVERIFY(drawn.order().isEmpty());
        form.UndoAction();
        QCOMPARE(drawn.order().size(), 3);

        // The signal carries its item, and just that one goes. The count is 1 again because the
        // undone deletion no longer counts, and the pointer comparison needs undo to have restored
        // the same objects, not copies.
        emit form.scene->EraseItem(drawn.strokes[2]);
        QCOMPARE(drawn.pump()->undoCount(), 1);
        QCOMPARE(drawn.order(), (Items { drawn.strokes[0], drawn.strokes[1] }));
        emit form.scene->SelectAllItem();
        QCOMPARE(drawn.selection().size(), 2);
    }

    void zOrderKeepsTheSelectionAndIsOneUndoStep_data()
    {
        QTest::addColumn<int>("which");
        // The first row reads: the lowest stroke, index 2, goes on top, and 0 and 1 follow in
        // their old order.
        QTest::addColumn<QList<int>>("order"); // indexes into the topmost-first list before
        QTest::newRow("bring to front") << 0 << QList<int> { 2, 0, 1 };
        QTest::newRow("send to back") << 1 << QList<int> { 1, 2, 0 };
        QTest::newRow("bring forward") << 2 << QList<int> { 0, 2, 1 };
        QTest::newRow("send backward") << 3 << QList<int> { 1, 0, 2 };
    }
    void zOrderKeepsTheSelectionAndIsOneUndoStep()
    {
        QFETCH(int, which);
        QFETCH(QList<int>, order);
        DrawnForm drawn;
        PaintForm &form = drawn.form;
        const Items before = drawn.order();
        // Even rows raise and start from the lowest stroke, odd rows lower and start from the
        // topmost, so each action has room to move its item.
        const Items moved = which % 2 == 0 ? Items { before[2] } : Items { before[0] };
        form.scene->selectItems(moved);
        // The order here must match the numbers in the "which" column.
        QAction *actions[] = { form.bringToFrontAction, form.sendToBackAction,
            form.bringForwardAction, form.sendBackwardAction };
        // Triggering a disabled action does nothing, so the selection has to be made first.
        actions[which]->trigger();
        Items expected;
        for (int index : order)
            expected.append(before[index]);
        QCOMPARE(drawn.order(), expected);
        QCOMPARE(drawn.selection(), moved);
        QCOMPARE(drawn.pump()->undoCount(), 1);
        form.UndoAction();
        QCOMPARE(drawn.order(), before);
    }

    void twoSelectedBroughtToFrontStaySelected()
    {
        DrawnForm drawn;
        const Items before = drawn.order();
        drawn.form.scene->selectItems({ before[1], before[2] });
        drawn.form.bringToFront();
        QCOMPARE(drawn.selection().size(), 2);
        QVERIFY(drawn.selection().contains(before[1]) && drawn.selection().contains(before[2]));
        // Only the unselected stroke's place at the bottom is fixed; the order of the two raised
        // ones is left open.
        QCOMPARE(drawn.order().last(), before[0]);
        QCOMPARE(drawn.pump()->undoCount(), 1);
        drawn.form.UndoAction();
        QCOMPARE(drawn.order(), before);
    }

    void copyCutPasteAndDuplicateAreOneUndoStepEach()
    {
        DrawnForm drawn;
        PaintForm &form = drawn.form;
        VxPrimitiveItem *stroke = drawn.strokes[2];
        form.scene->selectItems({ stroke });

        // Copying changes the clipboard and the copied flag but not the document, so it leaves no
        // undo step.
        form.CopyItem();
        QVERIFY(form.isCopied());
        QCOMPARE(drawn.pump()->undoCount(), 0);
        const QJsonObject copied
            = QJsonDocument::fromJson(QApplication::clipboard()->text().toUtf8()).object();
        QCOMPARE(copied.value("type").toString(), QString("zttitem"));

        form.PasteItem();
        // One paste uses up the copied flag.
        QVERIFY(!form.isCopied());
        QCOMPARE(drawn.order().size(), 4);
        QCOMPARE(drawn.pump()->undoCount(), 1);
        form.UndoAction();
        QCOMPARE(drawn.order().size(), 3);

        // Selected anew, so that the cut does not depend on what the paste and its undo left
        // selected.
        form.scene->selectItems({ stroke });
        form.CutItem();
        QCOMPARE(drawn.pump()->undoCount(), 1);
        QVERIFY(!drawn.order().contains(stroke));
        // The cut left two strokes and the paste makes three, as a second step. The undos then
        // take back the paste first and the cut after it, returning the original object.
        form.PasteItem();
        QCOMPARE(drawn.order().size(), 3);
        QCOMPARE(drawn.pump()->undoCount(), 2);
        form.UndoAction();
        form.UndoAction();
        QVERIFY(drawn.order().contains(stroke));

        form.scene->selectItems({ stroke });
        form.duplicateAction->trigger();
        QCOMPARE(drawn.order().size(), 4);
        QCOMPARE(drawn.pump()->undoCount(), 1);
        // The clipboard's copy names the source stroke by its ID, not the newly made duplicate.
        const QJsonObject duplicated
            = QJsonDocument::fromJson(QApplication::clipboard()->text().toUtf8()).object();
        QCOMPARE(duplicated.value("itemsID").toArray().first().toString(),
            stroke->getParameters("ID").toString());
        form.UndoAction();
        QCOMPARE(drawn.order().size(), 3);
    }

    void otherTextOnTheClipboardPastesNothing_data()
    {
        QTest::addColumn<QString>("text");
        // The rows cover text that is no JSON, JSON of the same shape with another type, and a
        // URL.
        QTest::newRow("plain text") << "hello";
        QTest::newRow("other json") << R"({"type":"image","itemsID":["x"]})";
        QTest::newRow("file url") << "file:///tmp/picture.png";
    }
    void otherTextOnTheClipboardPastesNothing()
    {
        QFETCH(QString, text);
        DrawnForm drawn;
        drawn.form.scene->selectItems({ drawn.strokes[0] });
        // A real copy comes first, so that the foreign text replaces something that could have
        // been pasted and the copied flag has to fall.
        drawn.form.CopyItem();
        QApplication::clipboard()->setText(text);
        emit drawn.form.scene->PasteItem();
        QCOMPARE(drawn.order().size(), 3);
        QCOMPARE(drawn.pump()->undoCount(), 0);
        QVERIFY(!drawn.form.isCopied());
    }

    // A copy of items padded with blanks (still the same JSON) pastes up to the bound on clipboard
    // text and not a character beyond it: longer text is refused by its length alone, whatever
    // it holds, both from the window's paste and from the scene's.
    void clipboardTextLongerThanAnyCopyPastesNothing_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("throughWindow");
        QTest::addColumn<bool>("pasted");
        const int bound = VxSlideScene::kMaxClipboardTextLength;
        QTest::newRow("at the bound") << bound << true << true;
        QTest::newRow("one over") << bound + 1 << true << false;
        QTest::newRow("one over, scene's paste") << bound + 1 << false << false;
    }
    void clipboardTextLongerThanAnyCopyPastesNothing()
    {
        QFETCH(int, length);
        QFETCH(bool, throughWindow);
        QFETCH(bool, pasted);
        DrawnForm drawn;
        drawn.form.scene->selectItems({ drawn.strokes[0] });
        drawn.form.CopyItem();
        QString text = QApplication::clipboard()->text();
        // The padding length below would be negative if the copy were already longer than the
        // wanted text.
        QVERIFY(text.size() < length);
        text.append(QString(length - text.size(), QLatin1Char(' ')));
        QApplication::clipboard()->setText(text);
        // Both ways in are tried, as each has to apply the bound.
        if (throughWindow)
            drawn.form.PasteItem();
        else
            drawn.form.scene->paste();
        QCOMPARE(drawn.order().size(), pasted ? 4 : 3);
        QCOMPARE(drawn.pump()->undoCount(), pasted ? 1 : 0);
        QCOMPARE(VxSlideScene::clipboardCopy(QApplication::clipboard()->mimeData()).isEmpty(),
            !pasted);
    }

    void recolouringTwoItemsIsOneUndoStep()
    {
        DrawnForm drawn;
        PaintForm &form = drawn.form;
        // The stroke between these two stays unselected and serves as the control for the colour.
        const Items two { drawn.strokes[0], drawn.strokes[2] };
        const QColor before = two[0]->getParameters("Color").value<QColor>();
        form.scene->selectItems(two);
        form.setItemColor(QColor(0, 0, 255));
        QCOMPARE(drawn.pump()->undoCount(), 1);
        for (VxPrimitiveItem *item : two)
            QCOMPARE(item->getParameters("Color").value<QColor>(), QColor(0, 0, 255));
        QCOMPARE(drawn.strokes[1]->getParameters("Color").value<QColor>(), before);
        form.setItemWidth(3);
        // A width change right after a colour change is a step of its own and does not merge with
        // it, so two undos are needed.
        QCOMPARE(drawn.pump()->undoCount(), 2);
        QCOMPARE(two[1]->getParameters("Width").toInt(), 3);
        form.UndoAction();
        form.UndoAction();
        for (VxPrimitiveItem *item : two)
            QCOMPARE(item->getParameters("Color").value<QColor>(), before);

        // With nothing selected, neither call may push a step.
        form.scene->clearItemSelection();
        form.setItemColor(Qt::green);
        form.setItemFont(QFont("Sans"), 20);
        QCOMPARE(drawn.pump()->undoCount(), 0);
    }

    void theItemMenuOpensAfterTheDelayBelowTheRect()
    {
        PaintForm form;
        form.resize(800, 600);
        form.show();
        QVector<QPoint> shownAt;
        // Stands in for opening the menu: it records the place, so no popup blocks the test.
        form.setItemMenuRunner([&](QMenu *, QPoint at) { shownAt.append(at); });
        VxPrimitiveItem item("ID_TEST");
        // A request without items must open nothing; if it did, the count of one below would fail.
        emit form.canvas->signalShowItemsMenu({}, QRectF(100, 40, 1, 1));
        emit form.canvas->signalShowItemsMenu({ &item }, QRectF(100, 40, 1, 1));
        QTest::qWait(20);
        QVERIFY(shownAt.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(shownAt.size(), 1, 1000);
        // The point expected is the rect's left and 20 pixels below its top, in canvas coordinates
        // turned into screen ones.
        QCOMPARE(shownAt[0], form.canvas->mapToGlobal(QPoint(100, 60)));
        // Leaves time for a second, late opening to show itself.
        QTest::qWait(60);
        QCOMPARE(shownAt.size(), 1);
    }
};

QTEST_MAIN(PaintFormItemsTest)
#include "test_PaintFormItems.moc"

// The annotation window under a stand-in main window: placement over a scaled picture, drawing
// with the mouse in picture pixels, tool numbers, undo/redo/clear on the document's pump, the
// scene's own state and the release and rebuild of scene and view.
#include "PaintFormInput.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "annotation/SceneImage.h"
#include "store/RegIniInfo.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/core/VxSimpleCanvas.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"
#include "whiteboard/shapes/VxModuleBasicGraph.h"
#include "whiteboard/shapes/VxModuleSmooth.h"
#include "whiteboard/shapes/VxModuleTextBox.h"
#include "widgets/TBButton.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A pixel counts as inked above half opacity, so the faint antialiased rim of a stroke reads as
// blank and the probes do not hang on how an edge is rounded.
bool inked(const QImage &image, QPoint pixel)
{
    return qAlpha(image.pixel(pixel)) > 128;
}

} // namespace

// QtTest runs each private slot as a test, except init and the slots ending in _data. A _data slot
// fills the table for the test of the same name, which then runs once for each row and fetches its
// columns by name, so a column's name and type must match its QFETCH.
class PaintFormTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and again before each data row. The settings record is
    // global, so without this a test that sets its own colour, width or SimpleMode would pass them
    // on to the next one.
    void init()
    {
        g_RegIniInfo.SimpleMode = 1;
        g_RegIniInfo.Annotation_ColorState = 4;
        g_RegIniInfo.Annotation_PenWidth = 8;
    }

    // Picture playback takes 55 pixels off the window's height: 540 - 55 = 485. The vertical scale
    // shrinks by the same share, 0.5 * 485 / 540, about 0.449, so the 1080 picture rows still fill
    // exactly 485 window rows. The full-screen row expects the same numbers as the plain window.
    void placementOverTheScaledPicture_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("playback");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QSize>("canvasSize");
        QTest::addColumn<qreal>("viewScaleY");
        QTest::newRow("window") << false << 0 << QRect(10, 20, 960, 540) << QSize(960, 540) << 0.5;
        QTest::newRow("picture playback") << false << 1 << QRect(10, 20, 960, 485)
                                          << QSize(960, 485) << 0.5 * (1.0 - 55.0 / 540.0);
        QTest::newRow("full screen")
            << true << 0 << QRect(10, 20, 960, 540) << QSize(960, 540) << 0.5;
    }
    // Both states are set before ResizePaintForm, the call after which everything is checked. The
    // form gets a parent here, so its geometry is relative to the main window.
    void placementOverTheScaledPicture()
    {
        QFETCH(bool, fullScreen);
        QFETCH(int, playback);
        QFETCH(QRect, window);
        QFETCH(QSize, canvasSize);
        QFETCH(qreal, viewScaleY);
        QWidget mainWindow;
        PaintForm form(&mainWindow);
        form.FullscreenState(fullScreen);
        form.Pictureplayback(playback);
        // Position, horizontal and vertical scale, then the picture's size in its own pixels: 1920
        // * 0.5 by 1080 * 0.5 gives a 960 x 540 window at (10, 20).
        form.ResizePaintForm(10, 20, 0.5, 0.5, 1920, 1080);

        QCOMPARE(form.geometry(), window);
        // The scene stays in picture pixels whatever the scale; the shrinking is left to the
        // canvas matrix checked below.
        QCOMPARE(form.scene->sceneRect(), QRectF(0, 0, 1920, 1080));
        QCOMPARE(form.pictureSize(), QSize(1920, 1080));
        QCOMPARE(form.canvas->geometry(), QRect(QPoint(0, 0), canvasSize));
        // The buttons are placed from the right edge of the 960 wide window: x is 792, 847 and
        // 902. Each is 55 wide, so they touch, and the last ends at 957, three pixels short of the
        // edge.
        QCOMPARE(form.menuButton->geometry(), QRect(960 - 168, 0, 55, 55));
        QCOMPARE(form.closeButton->geometry(), QRect(960 - 113, 0, 55, 55));
        QCOMPARE(form.restoreButton->geometry(), QRect(960 - 58, 0, 55, 55));
        // The menu's anchor is x 729, which is 63 pixels left of the menu button, and y 55, level
        // with the button's lower edge.
        QCOMPARE(form.menuAnchor, QPoint(960 - 231, 55));
        // The horizontal scale is 0.5 in every row; playback squeezes the picture vertically only.
        QCOMPARE(form.canvas->canvasMatrix().m11(), 0.5);
        QVERIFY(qFuzzyCompare(form.canvas->canvasMatrix().m22(), viewScaleY));
        // The restore button is never shown by the full-screen switch.
        QVERIFY(form.restoreButton->isHidden());
    }

    // The offset is added to the position given to ResizePaintForm: 10 + 7 = 17 and 20 + 3 = 23.
    // The scene's rectangle still starts at (0, 0), so picture coordinates do not shift with the
    // window.
    void offsetMovesTheWindowOnly()
    {
        QWidget mainWindow;
        PaintForm form(&mainWindow);
        form.UpdateOffset(7, 3);
        form.ResizePaintForm(10, 20, 0.5, 0.5, 1920, 1080);
        QCOMPARE(form.geometry(), QRect(17, 23, 960, 540));
        QCOMPARE(form.scene->sceneRect(), QRectF(0, 0, 1920, 1080));
    }

    // The scales turn the picture's points into whole window pixels. At 0.25 the stroke runs from
    // (240, 135) to (290, 135), at 0.5 from (480, 270) to (580, 270). A scale that left fractions
    // would be cut by the int conversion, and the exact comparison with 960 and 540 would no
    // longer hold.
    void strokeLandsOnThePicturePixel_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("quarter") << 0.25;
        QTest::newRow("half") << 0.5;
        QTest::newRow("full") << 1.0;
    }
    void strokeLandsOnThePicturePixel()
    {
        QFETCH(qreal, scale);
        // Colour and width differ from what init sets, so a pen that ignored the record would be
        // noticed. They are written before the form is built.
        g_RegIniInfo.Annotation_ColorState = 12;
        g_RegIniInfo.Annotation_PenWidth = 6;
        ShownPaintForm shown(10, 20, scale);
        PaintForm &form = shown.form;
        // The mouse input below needs a window that is really on the screen, so the test waits for
        // the window system first.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The test emits the window's own signal from outside; its connections carry the tool
        // number on to the scene and the canvas.
        emit form.AnnotationToolChanged(6);

        // Picture pixels (960, 540) to (1160, 540), wherever the window shows them.
        const QPoint from(int(960 * scale), int(540 * scale));
        const QPoint to(int(1160 * scale), int(540 * scale));
        drawStroke(form, from, to);

        const QVector<VxStrokesSmoothV1 *> strokes = strokesIn(form.scene);
        // The press, the moves and the release of one drag make a single item.
        QCOMPARE(strokes.size(), 1);
        // The stored points are picture pixels, so the same values are expected at each of the
        // three scales.
        QCOMPARE(strokes.first()->points().front().x, 960.0f);
        QCOMPARE(strokes.first()->points().front().y, 540.0f);
        // The pen took its style from the settings record.
        QCOMPARE(strokes.first()->colour(), QColor(13, 62, 253));
        // The width is in picture pixels as well: 6 stays 6 even when the window shows the picture
        // at a quarter of its size.
        QCOMPARE(strokes.first()->pen().widthF(), 6.0);

        // The image is rendered from the scene, not grabbed from the window, so it has the
        // picture's full size at each scale.
        const QImage drawing = renderSceneImage(form.scene);
        QCOMPARE(drawing.size(), QSize(1920, 1080));
        QCOMPARE(drawing.format(), QImage::Format_ARGB32);
        // The first two probes are the stroke's start and its middle. The third lies 20 pixels
        // below the middle, well outside a pen 6 wide that reaches about 3 pixels to either side.
        // The last is far from the stroke.
        QVERIFY(inked(drawing, QPoint(960, 540)));
        QVERIFY(inked(drawing, QPoint(1060, 540)));
        QVERIFY(!inked(drawing, QPoint(1060, 560)));
        QVERIFY(!inked(drawing, QPoint(100, 100)));
    }

    // Numbers without a drawing tool of their own (4, 7, 8, 15 and -1 in this table) give the same
    // id as the pointer, so an unknown number ends in selecting instead of in an error.
    void toolNumbersSwitchTheCanvas_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("toolId");
        QTest::newRow("pointer") << 0 << "ID_ITEM_STROKE_SELECT";
        QTest::newRow("rectangle") << 1 << "ID_BASIC_2D_RECTANGLE";
        QTest::newRow("ellipse") << 2 << "ID_BASIC_2D_ELLIPSE";
        QTest::newRow("line") << 3 << "ID_BASIC_2D_SEGMENT";
        QTest::newRow("laser") << 4 << "ID_ITEM_STROKE_SELECT";
        QTest::newRow("text") << 5 << "ID_ITEM_TEXT_KEYBOARD";
        QTest::newRow("pencil") << 6 << "ID_ITEM_STROKE_SMOOTH";
        QTest::newRow("7") << 7 << "ID_ITEM_STROKE_SELECT";
        QTest::newRow("8") << 8 << "ID_ITEM_STROKE_SELECT";
        QTest::newRow("eraser") << 9 << "ID_ITEM_DELETE_PIXEL";
        QTest::newRow("arrow") << 14 << "ID_BASIC_2D_SEGMENT_WITH1ARROW";
        QTest::newRow("15") << 15 << "ID_ITEM_STROKE_SELECT";
        QTest::newRow("negative") << -1 << "ID_ITEM_STROKE_SELECT";
    }
    // Follows a number from the window's signal to the scene, which announces the tool's id, and
    // for the shapes, the text and the pencil on to the canvas and the module it picks.
    void toolNumbersSwitchTheCanvas()
    {
        QFETCH(int, number);
        QFETCH(QString, toolId);
        PaintForm form;
        QSignalSpy switched(form.scene, &DiagramScene::signal_switchModule);
        emit form.AnnotationToolChanged(number);
        // A count of one also shows that the window's signal is connected to the scene once; a
        // doubled connection would switch twice.
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().toString(), toolId);
        // The scene keeps the number as it was given, even where the id falls back: for 15 the
        // tool type is 15 and the id is that of the pointer.
        QCOMPARE(form.scene->toolType(), number);
        if (number == 1 || number == 2 || number == 3 || number == 14) {
            // Each shape tool id has a shape tool of its own.
            QCOMPARE(form.canvas->currentToolId(), toolId);
            auto *shapes = qobject_cast<VxModuleBasicGraph *>(form.canvas->currentModule());
            QVERIFY(shapes);
            // The four shape tools share one module class, so the cast alone cannot tell them
            // apart; the item id does.
            QCOMPARE(shapes->itemId(), toolId);
        }
        if (number == 5) {
            QCOMPARE(form.canvas->currentToolId(), toolId);
            QVERIFY(qobject_cast<VxModuleTextBox *>(form.canvas->currentModule()));
        }
        if (number == 6) {
            QCOMPARE(form.canvas->currentToolId(), toolId);
            QVERIFY(qobject_cast<VxModuleSmooth *>(form.canvas->currentModule()));
            // Back to the pointer.
            form.scene->UpdatePoint();
            QCOMPARE(form.scene->toolType(), 0);
            // UpdatePoint announces the change with a further signal, so the last entry is read
            // here; the first still holds the pencil's id.
            QCOMPARE(switched.last().first().toString(), QString("ID_ITEM_STROKE_SELECT"));
        }
    }

    // Follows the undo and redo counts through one history: (2, 0) after two strokes, (1, 1) after
    // an undo, (2, 0) after the redo, (3, 0) after the clear and (2, 1) once the clear is undone.
    void undoRedoAndClearAreOneStepEach()
    {
        ShownPaintForm shown(0, 0, 0.5);
        PaintForm &form = shown.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSignalSpy counts(&form, &PaintForm::signal_CmdPumpChanged);
        // The first number is the undo count, the second the redo count. last() needs a recorded
        // signal, so the lambda may be called only after something has changed the history.
        const auto lastCounts = [&counts] {
            return qMakePair(counts.last().at(0).toInt(), counts.last().at(1).toInt());
        };

        // Clearing an empty drawing is no step.
        form.ClearAllItem();
        // Neither a signal nor an entry in the history may come from it, or the user would have an
        // undo that changes nothing.
        QCOMPARE(counts.count(), 0);
        QCOMPARE(form.presentation->commandPump()->undoCount(), 0);

        emit form.AnnotationToolChanged(6);
        drawStroke(form, QPoint(100, 100), QPoint(200, 120));
        drawStroke(form, QPoint(100, 300), QPoint(250, 320));
        QCOMPARE(strokesIn(form.scene).size(), 2);
        QCOMPARE(lastCounts(), qMakePair(2, 0));

        form.UndoAction();
        QCOMPARE(strokesIn(form.scene).size(), 1);
        QCOMPARE(lastCounts(), qMakePair(1, 1));
        form.RedoAction();
        QCOMPARE(strokesIn(form.scene).size(), 2);
        QCOMPARE(lastCounts(), qMakePair(2, 0));

        // The scene's "Clear All" reaches the window's clear: every item in one step.
        form.scene->clearAllAction->trigger();
        QCOMPARE(strokesIn(form.scene).size(), 0);
        // Clearing two strokes raises the undo count by one, from 2 to 3, and the undo below
        // brings both back together.
        QCOMPARE(lastCounts(), qMakePair(3, 0));
        form.UndoAction();
        QCOMPARE(strokesIn(form.scene).size(), 2);
        QCOMPARE(lastCounts(), qMakePair(2, 1));
    }

    // Checks the order of destruction, then that the rebuilt objects are wired to each other and
    // to the window just as the first ones were.
    void releaseDeletesTheSceneBeforeTheCanvas()
    {
        ShownPaintForm shown(0, 0, 0.5);
        PaintForm &form = shown.form;
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The second round works on what the first one rebuilt, so a connection lost or doubled by
        // the rebuild shows up there as well.
        for (int round = 0; round < 2; ++round) {
            // Ink in the scene and a stroke only the pump holds (undone) when the scene goes.
            emit form.AnnotationToolChanged(6);
            drawStroke(form, QPoint(100, 100), QPoint(300, 120));
            drawStroke(form, QPoint(100, 200), QPoint(300, 220));
            form.UndoAction();
            QCOMPARE(strokesIn(form.scene).size(), 1);

            // The lambdas write to this list by reference, so the three objects have to be
            // destroyed within the round, while the list still exists.
            QStringList order;
            // A QPointer turns null when its object is destroyed, so the deletion can be checked
            // without touching the freed object.
            QPointer<DiagramScene> oldScene = form.scene;
            QPointer<VxSimpleCanvas> oldCanvas = form.canvas;
            QPointer<VxPresentation> oldPresentation = form.presentation;
            connect(form.scene, &QObject::destroyed, [&order] { order << "scene"; });
            connect(form.presentation, &QObject::destroyed, [&order] { order << "presentation"; });
            connect(form.canvas, &QObject::destroyed, [&order] { order << "canvas"; });

            form.reinstallSceneAndView();
            QCOMPARE(order, QStringList({ "scene", "presentation", "canvas" }));
            QVERIFY(!oldScene && !oldCanvas && !oldPresentation);
            QVERIFY(form.scene && form.canvas && form.presentation);
            QVERIFY(strokesIn(form.scene).isEmpty());
            // The rebuild gives a presentation that already has its one slide, a canvas that shows
            // that presentation, and the window's own scene as the slide on view.
            QCOMPARE(form.presentation->slideCount(), 1);
            QCOMPARE(form.canvas->presentation(), form.presentation);
            QCOMPARE(form.canvas->slideScene(), static_cast<VxSlideScene *>(form.scene));

            // The window's signals reach the new scene once, the new pump's counts are relayed.
            QSignalSpy switched(form.scene, &DiagramScene::signal_switchModule);
            emit form.AnnotationToolChanged(6);
            QCOMPARE(switched.count(), 1);
            QCOMPARE(form.canvas->currentToolId(), QString("ID_ITEM_STROKE_SMOOTH"));
            QSignalSpy counts(&form, &PaintForm::signal_CmdPumpChanged);
            // Emptying the new pump makes it report its counts; exactly one report may come
            // through to the window's signal.
            form.presentation->commandPump()->clear();
            QCOMPARE(counts.count(), 1);
        }

        // Released: nothing to undo, redo or clear, and none of them fails.
        form.ReleaseSceneAndView();
        // After a release these three pointers are null, so code that uses them directly has to
        // check them first.
        QVERIFY(!form.scene && !form.canvas && !form.presentation);
        form.UndoAction();
        form.RedoAction();
        form.ClearAllItem();
        // Placing the window has to work without a scene or canvas too.
        form.ResizePaintForm(0, 0, 0.5, 0.5, 640, 480);
    }

    // Draw, cut the stroke into pieces with the pixel eraser, Clear All from the left bar, close:
    // the eraser's step holds the stroke, the clear's the pieces, and each is freed once when the
    // window goes (the sanitizer build checks there is no second free), whatever was undone or
    // emptied before. Every item drawn or cut is gone with the window.
    void erasedThenClearedThenClosed_data()
    {
        // Each letter is one call made after the clear: u undoes, r redoes, h empties the history,
        // s rebuilds the scene. One u brings back the two pieces, a second one the whole stroke,
        // so the rows differ in which items lie in the scene and which are held by the history at
        // the end.
        QTest::addColumn<QString>("then");
        QTest::newRow("closed at once") << "";
        QTest::newRow("clear undone") << "u";
        QTest::newRow("clear and erase undone") << "uu";
        QTest::newRow("all undone, erase redone") << "uuur";
        QTest::newRow("history emptied") << "h";
        QTest::newRow("erase undone, history emptied") << "uh";
        QTest::newRow("scene rebuilt") << "s";
        QTest::newRow("erase undone, scene rebuilt") << "uus";
    }
    void erasedThenClearedThenClosed()
    {
        QFETCH(QString, then);
        // Declared outside the block below so that it outlives the window; the pointers are read
        // after the window is gone.
        QVector<QPointer<VxPrimitiveItem>> made;
        {
            ShownPaintForm shown(0, 0, 0.5);
            PaintForm &form = shown.form;
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            emit form.AnnotationToolChanged(6);
            drawStroke(form, QPoint(100, 200), QPoint(400, 200));
            QCOMPARE(strokesIn(form.scene).size(), 1);
            made.append(strokesIn(form.scene).first());
            emit form.AnnotationToolChanged(9);
            // The stroke runs along y = 200 from x = 100 to 400. The eraser comes down at x = 250
            // from y = 120 to 280 and crosses it in the middle, which leaves one piece on each
            // side.
            drawStroke(form, QPoint(250, 120), QPoint(250, 280));
            const QVector<VxStrokesSmoothV1 *> pieces = strokesIn(form.scene);
            QCOMPARE(pieces.size(), 2);
            // Erasing replaces the stroke by new items instead of shortening it, so the original
            // must not be among the pieces.
            QVERIFY(!pieces.contains(dynamic_cast<VxStrokesSmoothV1 *>(made.first().data())));
            for (VxStrokesSmoothV1 *piece : pieces)
                made.append(piece);

            form.ClearAllItem();
            QVERIFY(strokesIn(form.scene).isEmpty());
            for (const QChar step : then) {
                if (step == 'u')
                    form.UndoAction();
                else if (step == 'r')
                    form.RedoAction();
                else if (step == 'h')
                    form.ClearCommandHistory();
                else if (step == 's')
                    form.reinstallSceneAndView();
            }
        }
        // Three items are checked, the stroke and its two pieces. Whether the scene or a history
        // step held an item at the end, the window's destruction has to free it.
        for (const QPointer<VxPrimitiveItem> &item : made)
            QVERIFY2(!item, "an item outlived the window");
    }

    // The window's signals set plain state in the scene, so no window needs to be shown for this.
    void sceneKeepsWhatItIsTold()
    {
        PaintForm form;
        emit form.AddPathListNum();
        emit form.AddPathListNum();
        // Two signals count as two; a doubled connection would give 4.
        QCOMPARE(form.scene->pathListNum(), 2);
        emit form.UpdateMaskEnable(true);
        emit form.Freeze();
        QVERIFY(form.scene->maskStatus());
        QVERIFY(form.scene->freezeState());
        emit form.UnFreeze();
        QVERIFY(!form.scene->freezeState());

        // The position is kept as it was passed: the two factors of 0.5 do not turn (400, 255)
        // into another point. Moving and leaving do not change it either.
        form.scene->mouseEnter(QPointF(400, 255), 0.5, 0.5);
        QCOMPARE(form.scene->pressPos(), QPointF(400, 255));
        form.scene->mouseMove(QPointF(1, 1));
        form.scene->mouseLeave(QPointF(2, 2));
        QCOMPARE(form.scene->pressPos(), QPointF(400, 255));
        QCOMPARE(form.scene->toolType(), 0);
    }

    // The family is stored in at most 255 bytes of UTF-8. The bytes column is the largest whole
    // number of characters within that: 127 * 2 = 254, since 128 would need 256, and 63 * 4 = 252,
    // since 64 would need 256.
    void fontFamilyIsCutAtACharacterBoundary_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("bytes");
        QTest::newRow("short") << QString("Sans") << 4;
        QTest::newRow("300 ASCII bytes") << QString(300, QChar('a')) << 255;
        // Two bytes each: 127 characters fit, the 128th would split.
        QTest::newRow("two-byte characters") << QString(150, QChar(0x00e9)) << 254;
        // Four bytes each (a surrogate pair): 63 whole characters.
        QTest::newRow("four-byte characters")
            << QString::fromUcs4(std::u32string(100, U'\U0001F600').c_str()) << 252;
    }
    void fontFamilyIsCutAtACharacterBoundary()
    {
        QFETCH(QString, family);
        QFETCH(int, bytes);
        PaintForm form;
        QFont font;
        font.setFamily(family);
        // The window's signal writes the font to the settings record and hands it to the scene.
        emit form.FontTypeChanged(font, 24);
        const QString stored = g_RegIniInfo.currentFontFamily;
        QCOMPARE(stored.toUtf8().size(), bytes);
        // Half a character would not decode to the one in the name, so a cut in the wrong place
        // fails here even if the length were right.
        QVERIFY(family.startsWith(stored));
        QCOMPARE(int(g_RegIniInfo.currentFontSize), 24);
        QCOMPARE(form.scene->fontSize(), 24);
        // The size comes from the signal's second argument; the font passed along was never given
        // one.
        QCOMPARE(form.scene->font().pointSize(), 24);
    }

    // SimpleMode is written before each scene is constructed, and the scenes need no window or
    // parent. The first one is gone before the second is made.
    void shortcutsOnlyOutsideSimpleMode()
    {
        {
            g_RegIniInfo.SimpleMode = 1;
            DiagramScene scene(nullptr);
            QVERIFY(scene.pasteAction->shortcut().isEmpty());
            QVERIFY(scene.selectAllAction->shortcut().isEmpty());
            // The menu's order is fixed: paste, a separator, select all, clear all. The separator
            // counts as an action, hence four.
            const QList<QAction *> actions = scene.contextMenu()->actions();
            QCOMPARE(actions.size(), 4);
            QCOMPARE(actions.at(0), scene.pasteAction);
            QVERIFY(actions.at(1)->isSeparator());
            QCOMPARE(actions.at(2), scene.selectAllAction);
            QCOMPARE(actions.at(3), scene.clearAllAction);
        }
        g_RegIniInfo.SimpleMode = 0;
        DiagramScene scene(nullptr);
        QCOMPARE(scene.pasteAction->shortcut(), QKeySequence("Ctrl+V"));
        QCOMPARE(scene.selectAllAction->shortcut(), QKeySequence("Ctrl+A"));
        QVERIFY(scene.clearAllAction->shortcut().isEmpty());
        // Triggering the action is announced by one PasteItem signal.
        QSignalSpy paste(&scene, &DiagramScene::PasteItem);
        scene.pasteAction->trigger();
        QCOMPARE(paste.count(), 1);
    }

    void sceneImageOnRequestAndPeriodically()
    {
        PaintForm form;
        form.ResizePaintForm(0, 0, 0.5, 0.5, 320, 200);
        // Starts with the wrong size and format on purpose: the call has to replace the caller's
        // image, not paint into it.
        QImage requested(5, 5, QImage::Format_RGB32);
        form.GetSceneContent(requested);
        QCOMPARE(requested.size(), QSize(320, 200));
        QCOMPARE(requested.format(), QImage::Format_ARGB32);
        // Nothing drawn: every pixel transparent, whatever memory the image was given.
        for (int y = 0; y < requested.height(); ++y)
            for (int x = 0; x < requested.width(); ++x)
                QCOMPARE(qAlpha(requested.pixel(x, y)), 0);

        // The short period lets a first image arrive well within the five seconds that QTRY_VERIFY
        // waits by default while it keeps the event loop running.
        form.StartToGetSceneContent(true, 0.02);
        QTRY_VERIFY(!form.lastSceneImage().isNull());
        QCOMPARE(form.lastSceneImage().size(), QSize(320, 200));
        form.StartToGetSceneContent(false, 0.0);

        // A long period does not hold up the stop.
        form.StartToGetSceneContent(true, 60.0);
        // Gives the periodic run time to get into its long wait; stopping at once might come
        // before the wait has begun.
        QTest::qWait(50);
        QElapsedTimer stopping;
        stopping.start();
        form.StartToGetSceneContent(false, 0.0);
        // The limit is generous for a slow machine but far below the period, so the test passes
        // only if stopping ends the wait early.
        QVERIFY(stopping.elapsed() < 5000);
    }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(PaintFormTest)
#include "test_PaintForm.moc"

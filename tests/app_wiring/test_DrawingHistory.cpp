// The drawing's undo history through the program's forms as main() wires them: after a clear the
// program makes by itself (a picture opened, left or saved, a page change, a preview restart, the
// options page) undo and redo bring nothing back, while the user's own Clear All (left bar,
// picture bar, the "Clear All" action) stays one step that undo reverses.

#include "DoubledProgram.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "liveview/LTBForm.h"
#include "liveview/MTBForm.h"
#include "liveview/MainWindowForms.h"
#include "liveview/PreviewForm.h"
#include "store/RegIniInfo.h"
#include "whiteboard/core/VxCommandPump.h"
#include "whiteboard/core/VxPresentation.h"
#include "whiteboard/items/VxStrokesSmoothV1.h"

#include <QAction>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using Step = std::function<void(kx::test::DoubledProgram &)>;

struct Program : kx::test::DoubledProgram
{
    Program()
        : DoubledProgram(std::make_unique<kx::test::FakeControllerNetwork>())
    {
        // The drawing over a picture, as every preview start places it.
        emit window().PreviewFormResizeTrigger(0, 55, 1.0, 1.0, 1022, 575);
    }

    PaintForm &drawing() { return *window().paintForm(); }
    VxCommandPump &history() { return *drawing().presentation->commandPump(); }

    // A stroke recorded as the pen records one: a step on the drawing's history.
    void draw(double y)
    {
        VxInkPointVector samples;
        for (int i = 0; i <= 20; ++i)
            samples.emplace_back(float(40 + 10 * i), float(y));
        auto *stroke = new VxStrokesSmoothV1(QStringLiteral("ZtSmoothStroke"));
        stroke->setParameters(QStringLiteral("Width"), 6);
        stroke->setPoints(samples);
        drawing().scene->addSlideItem(stroke, true);
    }

    QSet<VxPrimitiveItem *> drawn()
    {
        const QVector<VxPrimitiveItem *> items = drawing().scene->allItems();
        return QSet<VxPrimitiveItem *>(items.begin(), items.end());
    }

    // The user's undo and redo, from the left bar and from the picture bar.
    void undoFromLeftBar() { emit window().ltbForm()->UndoButtonTriggered(); }
    void undoFromPictureBar() { emit window().UndoButtonTriggered(); }
    void redoFromLeftBar() { emit window().ltbForm()->RedoButtonTriggered(); }
};

} // namespace

Q_DECLARE_METATYPE(Step)

class DrawingHistory : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_captures.isValid());
        kx::test::resetSettings();
        g_RegIniInfo.CapturePath = m_captures.path();
        g_RegIniInfo.audioOff = true;
        g_RegIniInfo.EnableAudioRecorder = 0;
    }

    void undoBringsNothingBackAfterTheProgramsOwnClears_data()
    {
        QTest::addColumn<Step>("clear");
        QTest::addColumn<int>("simpleMode");
        QTest::addColumn<bool>("drawingCleared");
        const Step window = [](kx::test::DoubledProgram &p) { emit p.window().ClearAnnotation(); };
        const Step controller
            = [](kx::test::DoubledProgram &p) { emit p.controller().ClearAnnotation(); };
        const Step topBar
            = [](kx::test::DoubledProgram &p) { emit p.forms->mtbForm().ClearButtonTriggered(); };
        // The main window's clear: opening, leaving and saving a picture, a page change, the start
        // of a preview, a new storage folder, a recording.
        QTest::newRow("main window") << window << 1 << true;
        QTest::newRow("main window, no overlay") << window << 0 << true;
        // The controller's: the playback mode switched, the options page before a preview stop.
        QTest::newRow("controller") << controller << 1 << false;
        QTest::newRow("controller, no overlay") << controller << 0 << false;
        // The top bar's, as the picture view is left.
        QTest::newRow("top bar") << topBar << 1 << false;
    }
    void undoBringsNothingBackAfterTheProgramsOwnClears()
    {
        QFETCH(Step, clear);
        QFETCH(int, simpleMode);
        QFETCH(bool, drawingCleared);
        g_RegIniInfo.SimpleMode = simpleMode;
        Program p;
        p.draw(100);
        p.draw(200);
        p.draw(300);
        p.undoFromLeftBar(); // one step to redo as well
        QCOMPARE(p.drawn().size(), 2);
        const QSet<VxPrimitiveItem *> kept = p.drawn();

        clear(p);
        const QSet<VxPrimitiveItem *> after = p.drawn();
        QCOMPARE(after.isEmpty(), drawingCleared);
        if (!drawingCleared)
            QCOMPARE(after, kept);
        QCOMPARE(p.history().undoCount(), 0);
        QCOMPARE(p.history().redoCount(), 0);

        p.undoFromLeftBar();
        QCOMPARE(p.drawn(), after);
        p.undoFromPictureBar();
        QCOMPARE(p.drawn(), after);
        p.redoFromLeftBar();
        QCOMPARE(p.drawn(), after);

        // What is drawn next is the history's only step.
        p.draw(400);
        QCOMPARE(p.history().undoCount(), 1);
        p.undoFromLeftBar();
        QCOMPARE(p.drawn(), after);
    }

    void theUsersClearAllIsOneStep_data()
    {
        QTest::addColumn<Step>("clear");
        QTest::newRow("left bar") << Step(
            [](kx::test::DoubledProgram &p) { emit p.window().ltbForm()->ClearButtonTriggered(); });
        QTest::newRow("picture bar")
            << Step([](kx::test::DoubledProgram &p) { emit p.window().ClearButtonTriggered(); });
        QTest::newRow("window's action") << Step([](kx::test::DoubledProgram &p) {
            p.window().paintForm()->clearAllAction->trigger();
        });
        QTest::newRow("scene's action") << Step([](kx::test::DoubledProgram &p) {
            p.window().paintForm()->scene->clearAllAction->trigger();
        });
    }
    void theUsersClearAllIsOneStep()
    {
        QFETCH(Step, clear);
        Program p;
        p.draw(100);
        p.draw(200);
        const QSet<VxPrimitiveItem *> before = p.drawn();
        QCOMPARE(before.size(), 2);

        clear(p);
        QVERIFY(p.drawn().isEmpty());
        QCOMPARE(p.history().undoCount(), 3);
        p.undoFromLeftBar();
        QCOMPARE(p.drawn(), before);
        p.redoFromLeftBar();
        QVERIFY(p.drawn().isEmpty());
        p.undoFromPictureBar();
        QCOMPARE(p.drawn(), before);
    }

private:
    QTemporaryDir m_captures;
};

QTEST_MAIN(DrawingHistory)
#include "test_DrawingHistory.moc"

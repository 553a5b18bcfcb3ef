// The main window's history of overlay entries (texts and clear-all steps) and the capture
// library's undo stack of overlay levels that it releases and limits in step.
#include "annotation/PaintForm.h"
#include "app/IWarningBox.h"
#include "liveview/IOverlayStack.h"
#include "liveview/PreviewForm.h"
#include "store/RegIniInfo.h"

#include <QTemporaryDir>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>
#include <deque>
#include <memory>

namespace {

class SilentWarnings : public IWarningBox
{
public:
    void warning(const QString &) override { }
};

// The overlay's stack of levels as the capture library keeps it: a cleared state pushed on top,
// the oldest dropped, the newest released.
class FakeOverlayStack : public IOverlayStack
{
public:
    std::deque<int> levels;
    int nextLevel = 1;
    int surfaceClears = 0;
    int drops = 0;
    int releases = 0;

    void clearSurface() override { ++surfaceClears; }
    void pushClearedLevel() override { levels.push_back(nextLevel++); }
    void dropOldestLevel() override
    {
        ++drops;
        if (!levels.empty())
            levels.pop_front();
    }
    void releaseNewestLevel() override
    {
        ++releases;
        if (!levels.empty())
            levels.pop_back();
    }
    // The overlay keeps the picture with a written text as a level of its own.
    void drawText() { levels.push_back(nextLevel++); }
    int calls() const { return surfaceClears + drops + releases + static_cast<int>(levels.size()); }
};

} // namespace

class OverlayHistoryTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;
    std::shared_ptr<FakeOverlayStack> overlay;
    std::unique_ptr<PreviewForm> form;

    std::unique_ptr<PreviewForm> makeForm(std::shared_ptr<IOverlayStack> stack)
    {
        PreviewFormServices services;
        services.warningBox = std::make_unique<SilentWarnings>();
        services.sleepMs = [](int) {};
        services.renderPath = LiveVideoWidget::RenderPath::Software;
        services.overlayStack = std::move(stack);
        return std::make_unique<PreviewForm>(nullptr, std::move(services));
    }

    // A text entry as the overlay draws it and the main window records it.
    void writeText(const QString &text, int x = 10, int y = 20)
    {
        overlay->drawText();
        form->GDIUpdateText(text, x, y);
    }

    QUndoStack *annotationHistory() const { return form->paintForm()->commandHistory(); }

    void pushAnnotationCommand()
    {
        annotationHistory()->push(new QUndoCommand(QStringLiteral("stroke")));
    }

    void checkInStep()
    {
        QCOMPARE(form->overlayStackCount(), static_cast<int>(overlay->levels.size()));
        QVERIFY(form->overlayStackCount() <= 10);
    }

private slots:
    void init()
    {
        QVERIFY(folder.isValid());
        g_RegIniInfo.CapturePath = folder.path();
        g_RegIniInfo.SimpleMode = 1;
        g_RegIniInfo.Annotation_Tool_Index = 5;
        g_RegIniInfo.Annotation_ColorState = 3;
        overlay = std::make_shared<FakeOverlayStack>();
        form = makeForm(overlay);
    }

    void cleanup()
    {
        form.reset();
        g_RegIniInfo.SimpleMode = 1;
    }

    // The overlay is left alone; only the drawing's undo history goes, as after every clear the
    // program makes by itself.
    void withoutSimpleModeOnlyTheDrawingHistoryGoes()
    {
        g_RegIniInfo.SimpleMode = 0;
        pushAnnotationCommand();
        const QFont before = form->overlayFont();

        form->GDIUpdateText(QStringLiteral("hello"), 1, 2);
        form->GDIClearAll();
        form->GDIUpdateFontType(QFont(QStringLiteral("Courier"), 30), 30);
        form->ClearAnnotationForGDI();

        QVERIFY(form->overlayHistory().empty());
        QCOMPARE(form->overlayStackCount(), 0);
        QCOMPARE(form->overlayFont(), before);
        QCOMPARE(overlay->calls(), 0);
        QCOMPARE(annotationHistory()->count(), 0);
    }

    void anEmptyHistoryOrAnEmptyTextRecordsNothing()
    {
        form->GDIClearAll();
        form->GDIUpdateText(QString(), 5, 5);
        QVERIFY(form->overlayHistory().empty());
        QCOMPARE(form->overlayStackCount(), 0);
        QCOMPARE(overlay->calls(), 0);
    }

    void aTextStepKeepsWhereWhatAndHow()
    {
        form->GDIUpdateFontType(QFont(QStringLiteral("Arial")), 24);
        QCOMPARE(form->overlayFont().pointSize(), 24);
        QCOMPARE(form->overlayFontSize(), 24);
        writeText(QStringLiteral("hello"), 40, 50);

        QCOMPARE(form->overlayHistory().size(), size_t(1));
        const OverlayStep &step = form->overlayHistory().front();
        QCOMPARE(step.x, 40);
        QCOMPARE(step.y, 50);
        QCOMPARE(step.toolIndex, 5);
        QCOMPARE(step.colorIndex, 3);
        QVERIFY(step.points.isEmpty());
        QCOMPARE(step.texts, QList<QString> { QStringLiteral("hello") });
        QCOMPARE(step.fonts.size(), 1);
        QCOMPARE(step.fonts.first().pointSize(), 24);
        QCOMPARE(step.sequence, 1);
        checkInStep();
    }

    void twoClearAllsInARowRecordOneStep()
    {
        writeText(QStringLiteral("a"));
        form->GDIClearAll();
        form->GDIClearAll();

        QCOMPARE(form->overlayHistory().size(), size_t(2));
        const OverlayStep &clear = form->overlayHistory().back();
        QCOMPARE(clear.toolIndex, OverlayStep::kClearAllTool);
        QCOMPARE(clear.sequence, 2);
        QVERIFY(clear.texts.isEmpty());
        QVERIFY(clear.fonts.isEmpty());
        // Both erased the surface; only the first kept a level.
        QCOMPARE(overlay->surfaceClears, 2);
        QCOMPARE(overlay->nextLevel, 3);
        checkInStep();
    }

    void theEleventhStepTrimsTheOldestLevel()
    {
        for (int i = 0; i < 5; ++i) {
            writeText(QStringLiteral("t%1").arg(i));
            form->GDIClearAll();
            checkInStep();
        }
        QCOMPARE(form->overlayStackCount(), 10);
        QCOMPARE(overlay->drops, 0);

        writeText(QStringLiteral("eleventh"));
        QCOMPARE(form->overlayHistory().size(), size_t(11));
        QCOMPARE(form->overlayHistory().back().sequence, 11);
        QCOMPARE(form->overlayStackCount(), 10);
        QCOMPARE(overlay->drops, 1);
        QCOMPARE(overlay->levels.front(), 2); // the first level went
        checkInStep();

        form->GDIClearAll();
        QCOMPARE(overlay->drops, 2);
        checkInStep();
    }

    void clearingReleasesEveryLevelHeld()
    {
        pushAnnotationCommand();
        pushAnnotationCommand();
        annotationHistory()->undo(); // one to redo as well
        for (int i = 0; i < 7; ++i) {
            writeText(QStringLiteral("t%1").arg(i));
            form->GDIClearAll();
        }
        checkInStep();
        const int clearsBefore = overlay->surfaceClears;

        form->ClearAnnotationForGDI();
        QVERIFY(form->overlayHistory().empty());
        QCOMPARE(form->overlayStackCount(), 0);
        QCOMPARE(overlay->releases, 10);
        QCOMPARE(overlay->surfaceClears, clearsBefore + 1);
        QCOMPARE(annotationHistory()->count(), 0);
        QVERIFY(!annotationHistory()->canRedo());
        checkInStep();

        // A second clear (as after a change of resolution) has nothing more to release.
        form->ClearAnnotationForGDI();
        QCOMPARE(overlay->releases, 10);
        // And the history starts again at 1.
        writeText(QStringLiteral("again"));
        QCOMPARE(form->overlayHistory().front().sequence, 1);
        checkInStep();
    }

    void theCaptureLibraryWithoutAPipelineIsLeftAlone()
    {
        // The library's own overlay calls; none of them may fail without a pipeline.
        std::unique_ptr<PreviewForm> plain = makeForm(nullptr);
        plain->GDIUpdateText(QStringLiteral("a"), 1, 1);
        plain->GDIClearAll();
        QCOMPARE(plain->overlayStackCount(), 2);
        plain->ClearAnnotationForGDI();
        QCOMPARE(plain->overlayStackCount(), 0);
        QVERIFY(plain->overlayHistory().empty());
    }
};

QTEST_MAIN(OverlayHistoryTest)
#include "test_OverlayHistory.moc"

// The captured-picture view of the main window over real files in a capture folder: opening a
// still or a recording from the capture browser, saving the drawing into the still or under a
// new name, the negative display and deleting with confirmation.
#include "annotation/AnnotationForm.h"
#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "app/IWarningBox.h"
#include "fixtures/PeakMemory.h"
#include "fixtures/PictureBombs.h"
#include "fixtures/TemporaryTrash.h"
#include "liveview/PreviewForm.h"
#include "platform/IUrlOpener.h"
#include "playback/PicturePlaybackTBForm.h"
#include "playback/PlaybackForm.h"
#include "playback/PlaybackTBForm.h"
#include "store/RegIniInfo.h"
#include "widgets/TBButton.h"

#include <QFile>
#include <QGraphicsRectItem>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Far apart in each channel (225, 140 and 195), so near() with its tolerance of 24 can never take
// the one for the other after JPEG compression.
const QColor kPictureColour(30, 140, 60);
const QColor kDrawingColour(255, 0, 255);

// Collects the warning texts in a list that the test owns. The pointer isn't checked and must stay
// valid as long as the window that holds this box.
class RecordingWarnings : public IWarningBox
{
public:
    explicit RecordingWarnings(QStringList *texts)
        : m_texts(texts)
    { }
    void warning(const QString &text) override { m_texts->append(text); }

private:
    QStringList *m_texts;
};

// Stands in for the desktop's opener and reports its answer before openUrl returns, so a test can
// check the warnings right after the click without running the event loop. It is held through a
// shared pointer, so a test can still change the answer when the window already has it.
class RecordingOpener : public IUrlOpener
{
public:
    bool answer = true;
    std::vector<QUrl> opened;
    void openUrl(const QUrl &url, Outcome outcome) override
    {
        opened.push_back(url);
        // The outcome is optional: an unset one is not called.
        if (outcome)
            outcome(answer);
    }
};

// JPEG is lossy, so saved colours are compared channel by channel. The tolerance is inclusive: for
// a red of 30, 54 still counts as near and 55 does not.
bool near(const QColor &a, const QColor &b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The colour the negative display should give: (30, 140, 60) becomes (225, 115, 195). The result
// is always opaque, as the alpha isn't carried over.
QColor inverted(const QColor &colour)
{
    return QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
}

// Keeps writes of this process below a few bytes while it lives, so any save fails part-way
// (also for root, whom a read-only folder does not stop).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The signal is ignored before the limit drops. By default SIGXFSZ ends the process;
        // ignored, the write that goes over the limit just fails with an error that the code under
        // test can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        // Just the soft limit changes. Lowering the hard one could not be undone by a process
        // without privileges, and every later test would then fail to write.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit goes back first, so no write can exceed the small
        // limit while the old signal handler is already in place.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Drives the window as a user would, through list items, buttons and answered dialogs, and then
// checks the window's state, the signals it sent and the files on disk. QtTest runs all the tests
// on one object, so init() has to renew or reset whatever a test may have changed.
class PictureViewTest : public QObject
{
    Q_OBJECT

private:
    // Made before the window and dropped after it, so whatever the window deletes lands here
    // during the whole of its life.
    std::unique_ptr<kx::test::TemporaryTrash> trash;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<PreviewForm> form;
    // Filled through the pointer given to RecordingWarnings; cleanup() destroys the window before
    // this list can go.
    QStringList warnings;
    std::shared_ptr<RecordingOpener> opener;
    QString chosenName; // Save As's answer
    // Both dialogs record here, in the order asked: Save As as "caption|start|filter" and a
    // confirmation as "title|text".
    QStringList questions;
    // The detail text of confirmations alone; Save As adds nothing here, so the indexes need not
    // match those of the questions.
    QStringList questionDetails;
    bool confirmAnswer = true;

    QString pathOf(const QString &name) const { return folder->filePath(name); }

    // A QVERIFY that fails in here marks the test as failed but returns from this helper alone;
    // the calling test goes on.
    void writeStill(const QString &name, QSize size, const QColor &colour = kPictureColour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(pathOf(name), "JPG", 95));
    }

    // Adds the name to the browser and turns to the page whose number is the page count for the
    // names now held. The count is taken after the adding, so a name that starts a new page is
    // counted too. The search covers just the items in the list widget, and the result is null if
    // the name isn't among them.
    QListWidgetItem *listFile(const QString &name)
    {
        PlaybackForm *browser = form->playbackForm();
        browser->SaveAsToPlaybackList(name);
        browser->PagePress(PlaybackForm::pageCountFor(browser->nameList().size()));
        const auto found = form->playbackForm()->listWidget()->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Opens a still of the given size from the browser.
    QListWidgetItem *openStill(const QString &name, QSize size = QSize(1920, 1080))
    {
        // The file has to be on disk before the click, because the click loads it.
        writeStill(name, size);
        QListWidgetItem *item = listFile(name);
        form->ListWidgetItemClicked(item);
        return item;
    }

    // Puts the shape straight into the scene, past the undo history. Without a pen the fill covers
    // exactly the given rectangle, and as the scene has the size of the picture, its coordinates
    // are picture pixels.
    void drawRect(const QRectF &rect)
    {
        form->paintForm()->scene->addRect(rect, QPen(Qt::NoPen), QBrush(kDrawingColour));
    }

    int listCount() const { return form->playbackForm()->listWidget()->count(); }

private slots:
    void init()
    {
        trash = std::make_unique<kx::test::TemporaryTrash>();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        // These settings are global to the process, so they are set anew for each test and before
        // the window is built.
        g_RegIniInfo.CapturePath = folder->path();
        g_RegIniInfo.SimpleMode = 1;
        warnings.clear();
        questions.clear();
        questionDetails.clear();
        chosenName.clear();
        // Confirmations are accepted unless a test says otherwise, while Save As answers with an
        // empty name, as if cancelled, until a test sets chosenName.
        confirmAnswer = true;
        opener = std::make_shared<RecordingOpener>();
        makeForm(opener);
    }

    // The window with the given opener of links (null: the desktop's own).
    void makeForm(std::shared_ptr<IUrlOpener> urlOpener)
    {
        // The old window goes before the new one is built, so two never exist at once. QtTest
        // doesn't run this slot as a test, because it takes a parameter.
        form.reset();
        PreviewFormServices services;
        services.warningBox = std::make_unique<RecordingWarnings>(&warnings);
        // Waits asked for through this service take no time in the tests.
        services.sleepMs = [](int) {};
        services.renderPath = LiveVideoWidget::RenderPath::Software;
        services.urlOpener = std::move(urlOpener);
        // Both dialog functions read the answer when they are called, not when they are made, so a
        // test can set it after the window exists.
        services.chooseSaveFile
            = [this](const QString &caption, const QString &start, const QString &filter) {
                  // The three texts are filled in together, so a percent sign in a path or filter
                  // is not taken for a place marker.
                  questions.append(QStringLiteral("%1|%2|%3").arg(caption, start, filter));
                  return chosenName;
              };
        services.confirmOkCancel
            = [this](const QString &title, const QString &text, const QString &detail) {
                  questions.append(QStringLiteral("%1|%2").arg(title, text));
                  questionDetails.append(detail);
                  return confirmAnswer;
              };
        form = std::make_unique<PreviewForm>(nullptr, std::move(services));
        form->playbackForm()->UpdateStoragePath(folder->path());
        // The known starting size from which the tests work out the saved size and the width for a
        // picture.
        form->resize(1000, 720);
    }

    void cleanup()
    {
        // The window goes first, while its capture folder and the trash still exist.
        form.reset();
        folder.reset();
        trash.reset();
    }

    void aStillOpensInTheThumbnailView()
    {
        // A spy records just what is sent after it is made, so all three are set up before the
        // still opens.
        QSignalSpy toolChanged(form.get(), &PreviewForm::AnnotationToolChanged);
        QSignalSpy playback(form.get(), &PreviewForm::SetPicturePlayback);
        QSignalSpy layout(form.get(), &PreviewForm::PreviewFormResizeTriggerToResizeForm);
        QListWidgetItem *item = openStill(QStringLiteral("2021-03-04-15-07-09.jpg"));

        QVERIFY(warnings.isEmpty());
        QVERIFY(form->isThumbnailView());
        QVERIFY(form->isFrozen());
        QVERIFY(form->isPicturePlayback());
        QCOMPARE(form->selectedItem(), item);
        QCOMPARE(form->currentPicturePath(), pathOf(QStringLiteral("2021-03-04-15-07-09.jpg")));
        QCOMPARE(form->thumbnailSize(), QSize(1920, 1080));
        QCOMPARE(form->thumbnailIndex(), 10);
        QCOMPARE(form->resolutionId(), 10);
        // Height over width: 1080 / 1920 = 0.5625, not the usual width over height.
        QCOMPARE(form->pictureRatio(), 0.5625f);
        // The size before the picture was opened, kept although the window itself has since become
        // wider.
        QCOMPARE(form->savedSize(), QSize(1000, 720));
        // (720 - 55) x 1920 / 1080
        QCOMPARE(form->width(), 1182);
        // The height stays and only the width follows the picture: 665 x 1920 / 1080 = 1182.2, cut
        // to 1182. The 55 is the height the picture bar takes, as its geometry in the button test
        // shows.
        QCOMPARE(form->height(), 720);
        QVERIFY(!form->pictureLabel()->isHidden());
        // The label's pixmap has the full size of the picture, even though the window is smaller.
        const QImage shown = form->pictureLabel()->pixmap()->toImage();
        QCOMPARE(shown.size(), QSize(1920, 1080));
        QVERIFY(near(shown.pixelColor(960, 540), kPictureColour));
        QVERIFY(form->paintForm()->scene->isPlaybackPicture);
        QCOMPARE(form->paintForm()->scene->sceneRect(), QRectF(0, 0, 1920, 1080));
        QVERIFY(form->playbackForm()->isHidden());
        QVERIFY(form->playbackTBForm()->isHidden());
        QVERIFY(!form->picturePlaybackTBForm()->isHidden());
        QVERIFY(form->videoSurface()->isHidden());
        QCOMPARE(toolChanged.count(), 1);
        // Opening a still sets the tool to 0, so no tool picked earlier stays active over the
        // picture.
        QCOMPARE(toolChanged.first().at(0).toInt(), 0);
        QCOMPARE(playback.count(), 1);
        QVERIFY(playback.first().at(0).toBool());
        QVERIFY(!layout.isEmpty());
        // The layout signal may come several times; the last one counts, with the picture's width
        // and height as its fifth and sixth arguments.
        QCOMPARE(layout.last().at(4).toInt(), 1920);
        QCOMPARE(layout.last().at(5).toInt(), 1080);

        // Closing has to take back each of the states checked here, so that the browser shows
        // again and the live picture is no longer frozen.
        form->MTBCloseThumbnail();
        QVERIFY(!form->isThumbnailView());
        QVERIFY(!form->isFrozen());
        QVERIFY(!form->isPicturePlayback());
        QVERIFY(form->pictureLabel()->isHidden());
        QVERIFY(!form->videoSurface()->isHidden());
        QVERIFY(!form->playbackForm()->isHidden());
        QVERIFY(form->picturePlaybackTBForm()->isHidden());
        QVERIFY(!form->paintForm()->scene->isPlaybackPicture);
    }

    void hidingThePictureForgetsTheItem()
    {
        openStill(QStringLiteral("hide.jpg"));
        QSignalSpy unknown(form.get(), &PreviewForm::SwitchToUnknownStatus);
        // Unlike closing the thumbnail view, this also drops the selected item and announces the
        // unknown status.
        form->HideThumbImage();
        QVERIFY(form->pictureLabel()->isHidden());
        QVERIFY(!form->isThumbnailView());
        QVERIFY(!form->paintForm()->scene->isPlaybackPicture);
        QCOMPARE(form->selectedItem(), nullptr);
        QCOMPARE(unknown.count(), 1);
        // Without an item there is nothing to save.
        form->SaveButtonClicked();
        // Save with no item returns quietly: it is not treated as a failed save.
        QVERIFY(warnings.isEmpty());
    }

    void aStillOfNoSizeClassKeepsItsOwnRatio()
    {
        openStill(QStringLiteral("square.jpg"), QSize(1000, 1000));
        // 1000 x 1000 matches no size class, which gives index 30 and resolution 0, where 1920 x
        // 1080 gives 10 for both. The ratio then comes from the picture itself: 1000 / 1000 = 1.
        QCOMPARE(form->thumbnailIndex(), 30);
        QCOMPARE(form->resolutionId(), 0);
        QCOMPARE(form->pictureRatio(), 1.0f);
    }

    void aStillThatDoesNotLoadIsReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a picture") << QByteArray("not a picture at all");
        // A few kilobytes whose header claims 60000 x 60000 pixels: never decoded.
        QTest::newRow("a picture bomb") << kx::test::jpegBomb();
    }

    void aStillThatDoesNotLoadIsReported()
    {
        QFETCH(QByteArray, content);
        QVERIFY(kx::test::writeFile(pathOf(QStringLiteral("broken.jpg")), content));
        // Measuring starts once the file is written, so the growth covers listing and opening it.
        kx::test::PeakMemory memory;
        form->ListWidgetItemClicked(listFile(QStringLiteral("broken.jpg")));
        // Decoded at four bytes a pixel, 60000 x 60000 would need over 13 GiB, so a bound of 128
        // MiB leaves room for ordinary work and still catches any attempt to decode.
        QVERIFY2(memory.growthMiB() < 128, qPrintable(QString::number(memory.growthMiB())));

        QCOMPARE(warnings, QStringList { PreviewForm::kPictureOpenFailedText });
        QVERIFY(!form->isThumbnailView());
        QVERIFY(!form->isPicturePlayback());
        QVERIFY(form->pictureLabel()->isHidden());
    }

    void aClickWhileBusyOnlyWarns()
    {
        writeStill(QStringLiteral("a.jpg"), QSize(640, 480));
        // A running time lapse is what makes the window busy here. The click is refused before any
        // playback state changes, so there is nothing to undo afterwards.
        form->UpdateTimeLapseStatus(true);
        form->ListWidgetItemClicked(listFile(QStringLiteral("a.jpg")));
        QCOMPARE(warnings, QStringList { PreviewForm::kBusyForPictureText });
        QVERIFY(!form->isThumbnailView());
        QVERIFY(!form->isPicturePlayback());
    }

    void aRecordingGoesToTheDesktopPlayerAsAFileLink()
    {
        QFile video(pathOf(QStringLiteral("2021-03-04-15-07-09.mp4")));
        QVERIFY(video.open(QIODevice::WriteOnly));
        // An empty file is enough, since the recording is handed on as a link and not read by the
        // window.
        video.close();
        QSignalSpy toolChanged(form.get(), &PreviewForm::AnnotationToolChanged);
        form->ListWidgetItemClicked(listFile(QStringLiteral("2021-03-04-15-07-09.mp4")));

        QCOMPARE(opener->opened.size(), size_t(1));
        const QUrl url = opener->opened.front();
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), pathOf(QStringLiteral("2021-03-04-15-07-09.mp4")));
        // A recording resets the tool as a still does and counts as picture playback, but the
        // thumbnail view stays closed.
        QCOMPARE(toolChanged.count(), 1);
        QVERIFY(form->isPicturePlayback());
        QVERIFY(!form->isThumbnailView());
        QVERIFY(warnings.isEmpty());

        // Nothing to play it with: the user hears of it.
        opener->answer = false;
        // The opener answers at once, so the warning is there as soon as the click returns.
        form->ListWidgetItemClicked(listFile(QStringLiteral("2021-03-04-15-07-09.mp4")));
        QCOMPARE(warnings, QStringList { PreviewForm::kVideoOpenFailedText });
    }

    void aRecordingIsToldOfWhenTheDesktopFindsNoPlayer()
    {
        // The desktop's own opener, with an xdg-open first on PATH that finds no player for the
        // file (status 3) only after it has started, as a real one does.
        QTemporaryDir bin;
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The delay makes the launch itself succeed and the failure arrive later, through the exit
        // status.
        script.write("#!/bin/sh\nsleep 0.2\nexit 3\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray savedPath = qgetenv("PATH");
        // Set up before PATH changes, so the old value comes back even when a check below fails
        // and leaves the test early.
        const auto restorePath = qScopeGuard([&savedPath] { qputenv("PATH", savedPath); });
        // The old path stays behind the new folder, because the script still has to find sleep.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + savedPath);
        makeForm(nullptr);

        QFile video(pathOf(QStringLiteral("2021-03-04-15-07-09.mp4")));
        QVERIFY(video.open(QIODevice::WriteOnly));
        video.close();
        form->ListWidgetItemClicked(listFile(QStringLiteral("2021-03-04-15-07-09.mp4")));
        // Right after the click the script is still sleeping, so nothing can be known yet and
        // nothing may be reported.
        QVERIFY(warnings.isEmpty());
        // Runs the event loop until the exit status has come in, for at most ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(
            warnings, QStringList { PreviewForm::kVideoOpenFailedText }, 10000);
    }

    void anotherKindOfFileOpensNothingButClosesTheShareMenu()
    {
        QFile other(pathOf(QStringLiteral("old.avi")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // Opens the share menu first, so that the click on the file has something to close.
        form->playbackTBForm()->Button0Press();
        QVERIFY(form->playbackTBForm()->isShareButtonPressed());
        form->ListWidgetItemClicked(listFile(QStringLiteral("old.avi")));

        QVERIFY(opener->opened.empty());
        // The window still goes into picture playback and hides the live picture, although no
        // player and no thumbnail view opens.
        QVERIFY(form->videoSurface()->isHidden());
        QCOMPARE(form->savedSize(), QSize(1000, 720));
        QVERIFY(form->isPicturePlayback());
        QVERIFY(!form->isThumbnailView());
        // The menu's state and the look of its button are checked separately, as one could change
        // without the other.
        QVERIFY(!form->playbackTBForm()->isShareButtonPressed());
        QVERIFY(form->playbackTBForm()->shareButton()->styleSheet().contains(
            QLatin1String("rgb(12, 223, 208)")));
    }

    void saveWritesTheDrawingIntoTheStill()
    {
        const QString name = QStringLiteral("still.jpg");
        openStill(name);
        drawRect(QRectF(100, 100, 200, 200));
        QSignalSpy cleared(form.get(), &PreviewForm::ClearAnnotation);
        form->SaveButtonClicked();

        QVERIFY(warnings.isEmpty());
        // Read back from disk, not from the view. (200, 200) lies inside the drawn square, which
        // runs from 100 to 300, and (1500, 800) lies well outside it.
        const QImage saved(pathOf(name), "JPG");
        QCOMPARE(saved.size(), QSize(1920, 1080));
        QVERIFY(near(saved.pixelColor(200, 200), kDrawingColour));
        QVERIFY(near(saved.pixelColor(1500, 800), kPictureColour));
        // The view shows the file as saved, and the drawing is part of it now.
        QVERIFY(near(form->shownPicture().pixelColor(200, 200), kDrawingColour));
        // The annotations are cleared exactly once after a good save; left in place, they would be
        // drawn a second time over a picture that already contains them.
        QCOMPARE(cleared.count(), 1);
        QVERIFY(form->isThumbnailView());
        QVERIFY(!form->isNegative());
        // Saving into the open still adds no second entry to the browser.
        QCOMPARE(listCount(), 1);
        // No temporary file is left beside it.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList { name });
    }

    void aFailedSaveLeavesTheStillAndTheDrawing()
    {
        const QString name = QStringLiteral("keep.jpg");
        openStill(name);
        QFile original(pathOf(name));
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray before = original.readAll();
        original.close();
        drawRect(QRectF(100, 100, 200, 200));
        QSignalSpy cleared(form.get(), &PreviewForm::ClearAnnotation);
        {
            // 64 bytes is far less than any JPEG of this size needs. The block ends before the
            // checks, so the limit covers the save alone and not the test's own output.
            FileSizeLimit limit(64);
            form->SaveButtonClicked();
        }

        QCOMPARE(warnings, QStringList { PreviewForm::kSaveFailedText });
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Byte for byte the old file, so the failed save cannot have written over the still before
        // it knew the new content was complete.
        QCOMPARE(original.readAll(), before);
        QCOMPARE(cleared.count(), 0);
        // The drawn rectangle is the scene's single item, so a count of 1 means it was kept and
        // can be saved again.
        QCOMPARE(form->paintForm()->scene->items().size(), 1);
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList { name });
    }

    // The open still replaced by a picture bomb behind the view's back: saving the drawing into it
    // reads it first and stops there, told, with the file and the drawing as they were.
    void aStillReplacedByABombIsNotSavedInto()
    {
        const QString name = QStringLiteral("swapped.jpg");
        openStill(name);
        const QByteArray bomb = kx::test::jpegBomb();
        QVERIFY(kx::test::writeFile(pathOf(name), bomb));
        drawRect(QRectF(100, 100, 200, 200));
        QSignalSpy cleared(form.get(), &PreviewForm::ClearAnnotation);
        // Started after the real still was opened, so its decoding isn't counted against the save.
        kx::test::PeakMemory memory;
        form->SaveButtonClicked();

        QVERIFY2(memory.growthMiB() < 128, qPrintable(QString::number(memory.growthMiB())));
        // The text for a failed opening, not for a failed save: the save stops while reading the
        // file and never gets to write.
        QCOMPARE(warnings, QStringList { PreviewForm::kPictureOpenFailedText });
        QFile file(pathOf(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bomb);
        QCOMPARE(cleared.count(), 0);
        QCOMPARE(form->paintForm()->scene->items().size(), 1);
    }

    void saveIntoAReadOnlyFolderIsReported()
    {
        if (geteuid() == 0)
            QSKIP("a read-only folder does not stop root");
        openStill(QStringLiteral("ro.jpg"));
        // The still itself remains writable and just the folder is locked, so the expected failure
        // shows that saving has to create a file in the folder.
        QVERIFY(QFile::setPermissions(folder->path(),
            QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                | QFileDevice::ExeUser));
        form->SaveButtonClicked();
        // Write permission returns before the check. A failed check leaves the test at once, and
        // the temporary folder could then not be emptied.
        QFile::setPermissions(folder->path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(warnings, QStringList { PreviewForm::kSaveFailedText });
    }

    void saveAsChecksTheName_data()
    {
        // The suffix has to match as a whole and at the end of the name, in either case. A name
        // without one gets .jpg, and the user's own spelling is kept.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written"); // empty: refused
        QTest::newRow("jpg") << "copy.jpg"
                             << "copy.jpg";
        QTest::newRow("upper-case JPEG") << "Copy.JPEG"
                                         << "Copy.JPEG";
        QTest::newRow("no suffix gets .jpg") << "copy"
                                             << "copy.jpg";
        QTest::newRow("png") << "copy.png" << QString();
        // Near misses: one suffix merely begins with jpg, the other name has .jpg in the middle.
        QTest::newRow("jpgg") << "x.jpgg" << QString();
        QTest::newRow("jpg inside the name") << "x.jpg.txt" << QString();
    }

    void saveAsChecksTheName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        openStill(QStringLiteral("source.jpg"));
        // The square covers the corner from 0 to 50, so the pixel checked later at (25, 25) is its
        // centre.
        drawRect(QRectF(0, 0, 50, 50));
        chosenName = pathOf(typed);
        form->SaveAsButtonClicked();

        QCOMPARE(questions.size(), 1);
        // The dialog opens in the capture folder, and it is asked once even when the name is then
        // refused, so a wrong suffix doesn't bring it up again.
        QCOMPARE(questions.first(),
            QStringLiteral("Save Image|%1|Image (*.jpg)").arg(form->capturePath()));
        QStringList expectedFiles { QStringLiteral("source.jpg") };
        if (written.isEmpty()) {
            QCOMPARE(warnings, QStringList { PreviewForm::kSaveAsSuffixText });
            QCOMPARE(listCount(), 1);
            // No selection may be left pending for a file that was never written.
            QVERIFY(!form->playbackForm()->isSaveAsPending);
        } else {
            QVERIFY(warnings.isEmpty());
            expectedFiles.append(written);
            // No format is named, so the reader has to find out for itself what was written.
            QImageReader reader(pathOf(written));
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            const QImage saved = reader.read();
            QVERIFY(near(saved.pixelColor(25, 25), kDrawingColour));
            QCOMPARE(form->saveAsTarget(), pathOf(written));
            QCOMPARE(listCount(), 2);
            // The new item is in the list but not yet selected; the pending marks hold that over
            // until the browser has loaded its page.
            QVERIFY(form->playbackForm()->isSaveAsPending);
            QVERIFY(form->playbackTBForm()->isPagePending);
            // The shown file stays the one opened.
            QCOMPARE(form->currentPicturePath(), pathOf(QStringLiteral("source.jpg")));
        }
        // Both lists are sorted by the same rule, so the comparison doesn't depend on the order in
        // which the folder lists its files.
        expectedFiles.sort();
        QStringList files = QDir(folder->path()).entryList(QDir::Files);
        files.sort();
        QCOMPARE(files, expectedFiles);
    }

    void saveAsListsOnlyNewFilesOfTheCaptureFolder()
    {
        openStill(QStringLiteral("source.jpg"));
        // Smaller and black, so that the later size of 1920 x 1080 can only come from the
        // composite written over it.
        writeStill(QStringLiteral("existing.jpg"), QSize(640, 480), Qt::black);
        listFile(QStringLiteral("existing.jpg"));
        QCOMPARE(listCount(), 2);

        // Over an existing file: the file takes the composite, the list stays.
        chosenName = pathOf(QStringLiteral("existing.jpg"));
        form->SaveAsButtonClicked();
        QCOMPARE(listCount(), 2);
        QCOMPARE(QImage(chosenName, "JPG").size(), QSize(1920, 1080));

        // Into another folder: written, not listed.
        QTemporaryDir elsewhere;
        chosenName = elsewhere.filePath(QStringLiteral("away.jpg"));
        form->SaveAsButtonClicked();
        QVERIFY(QFile::exists(chosenName));
        QCOMPARE(listCount(), 2);

        // When the browser has loaded its list it asks for the new item to be selected.
        chosenName = pathOf(QStringLiteral("new.jpg"));
        form->SaveAsButtonClicked();
        QCOMPARE(listCount(), 3);
        // Save As alone doesn't move the selection; it stays on the opened still until
        // UpdateSaveAsSelectItem is called.
        QCOMPARE(form->selectedItem()->toolTip(), QStringLiteral("source.jpg"));
        form->UpdateSaveAsSelectItem();
        QCOMPARE(form->selectedItem()->text(), QStringLiteral("new.jpg"));
        QVERIFY(warnings.isEmpty());
    }

    void saveAsIntoAMissingFolderIsReported()
    {
        openStill(QStringLiteral("source.jpg"));
        // The folder "gone" is never made, and Save As doesn't create it. The failure has to leave
        // the list and both pending marks as they were.
        chosenName = pathOf(QStringLiteral("gone/copy.jpg"));
        form->SaveAsButtonClicked();
        QCOMPARE(warnings, QStringList { PreviewForm::kSaveFailedText });
        QCOMPARE(listCount(), 1);
        QVERIFY(!form->playbackForm()->isSaveAsPending);
        QVERIFY(!form->playbackTBForm()->isPagePending);
    }

    void saveAndSaveAsNeedTheThumbnailView()
    {
        writeStill(QStringLiteral("idle.jpg"), QSize(640, 480));
        // The file is listed but not clicked, so the view is closed. Save As then doesn't even ask
        // for a name.
        listFile(QStringLiteral("idle.jpg"));
        chosenName = pathOf(QStringLiteral("copy.jpg"));
        form->SaveButtonClicked();
        form->SaveAsButtonClicked();
        QVERIFY(questions.isEmpty());
        QVERIFY(!QFile::exists(chosenName));
    }

    void theNegativeInvertsAndASaveKeepsIt()
    {
        const QString name = QStringLiteral("film.jpg");
        openStill(name, QSize(640, 480));
        // Taken from the decoded picture and not from kPictureColour, which JPEG may have shifted
        // slightly, so the inversion can be compared exactly.
        const QColor original = form->shownPicture().pixelColor(320, 240);

        form->ShowFilmButton();
        QVERIFY(form->isNegative());
        QCOMPARE(form->shownPicture().pixelColor(320, 240), inverted(original));
        QCOMPARE(
            form->pictureLabel()->pixmap()->toImage().pixelColor(320, 240), inverted(original));
        // Inverting twice gives back the very same colour, since 255 - (255 - v) = v.
        form->ShowFilmButton();
        QVERIFY(!form->isNegative());
        QCOMPARE(form->shownPicture().pixelColor(320, 240), original);

        form->ShowFilmButton();
        form->SaveButtonClicked();
        // The inverted pixels are now the file's own content, so the display flag has to go; left
        // on, it would turn the saved picture back. The file is compared with a tolerance because
        // it was compressed again.
        QVERIFY(!form->isNegative());
        QVERIFY(near(QImage(pathOf(name), "JPG").pixelColor(320, 240), inverted(kPictureColour)));
    }

    // Each of the picture bar's buttons reaches the window through its connections: the tools
    // reach the window's tool signal, the settings button opens and closes the palette (and the palette's
    // close button releases it), Save, Positive and Negative and Delete work on the still.
    void thePictureBarsButtonsReachTheWindow()
    {
        const QString name = QStringLiteral("bar.jpg");
        openStill(name);
        PicturePlaybackTBForm *bar = form->picturePlaybackTBForm();
        const auto click = [bar](PicturePlaybackTBForm::Button which) {
            QTest::mouseClick(bar->button(which), Qt::LeftButton);
        };
        // Made after the still was opened, so the 0 announced by opening isn't among the values.
        QSignalSpy tools(form.get(), &PreviewForm::AnnotationToolChanged);
        click(PicturePlaybackTBForm::FreeHand);
        click(PicturePlaybackTBForm::Arrow);
        click(PicturePlaybackTBForm::Arrow);
        // (MainWindowForms carries the window's signal on to the scene.)
        QList<int> announced;
        for (const QList<QVariant> &arguments : qAsConst(tools))
            announced << arguments.at(0).toInt();
        // Three clicks give four announcements: a 0 comes between the first tool's 6 and the
        // second one's 14, and clicking Arrow again ends with 0, no tool.
        QCOMPARE(announced, (QList<int> { 6, 0, 14, 0 }));

        AnnotationForm *palette = form->annotationForm();
        click(PicturePlaybackTBForm::AnnotationSettings);
        QVERIFY(palette->isVisible());
        click(PicturePlaybackTBForm::AnnotationSettings);
        QVERIFY(!palette->isVisible());
        click(PicturePlaybackTBForm::AnnotationSettings);
        QVERIFY(palette->isVisible());
        QTest::mouseClick(palette->controls().CloseButton, Qt::LeftButton);
        QVERIFY(!palette->isVisible());
        // The palette was closed from its own side, so the bar's button has to be told. If it
        // stayed pressed, the next click would release it instead of opening the palette.
        QCOMPARE(bar->button(PicturePlaybackTBForm::AnnotationSettings)->state(), 0);

        QSignalSpy cleared(form.get(), &PreviewForm::ClearButtonTriggered);
        QSignalSpy undone(form.get(), &PreviewForm::UndoButtonTriggered);
        QSignalSpy redone(form.get(), &PreviewForm::RedoButtonTriggered);
        click(PicturePlaybackTBForm::ClearAll);
        click(PicturePlaybackTBForm::Undo);
        click(PicturePlaybackTBForm::Redo);
        // Exactly one signal for each click; a connection made twice would show up here as 2.
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(undone.count(), 1);
        QCOMPARE(redone.count(), 1);

        click(PicturePlaybackTBForm::Invert);
        QVERIFY(form->isNegative());
        click(PicturePlaybackTBForm::Invert);
        QVERIFY(!form->isNegative());

        // The negative is off again by now, so the drawing is saved in its own colour.
        drawRect(QRectF(100, 100, 200, 200));
        click(PicturePlaybackTBForm::Save);
        QVERIFY(warnings.isEmpty());
        QVERIFY(near(QImage(pathOf(name), "JPG").pixelColor(200, 200), kDrawingColour));

        click(PicturePlaybackTBForm::SaveAs);
        QCOMPARE(questions.size(), 1); // the name is asked for (none given: nothing saved)

        confirmAnswer = false;
        click(PicturePlaybackTBForm::Delete);
        // The last entry, because the Save As question is already in the list. The answer is no,
        // so the still stays open for the check below.
        QCOMPARE(questions.last(),
            QStringLiteral("Warning|Are you sure you want to delete the file ?"));

        emit form->PreviewFormSizeChanged(1000, 720);
        // The signal is sent by hand with a size of 1000 x 720; the bar then takes the full width,
        // with its top at 720 - 54 = 666.
        QCOMPARE(bar->geometry(), QRect(0, 720 - 54, 1000, 55));
    }

    void deleteAsksFirst()
    {
        const QString name = QStringLiteral("bin.jpg");
        openStill(name);
        QSignalSpy shown(form.get(), &PreviewForm::ShowPlaybackState);

        confirmAnswer = false;
        form->DeleteButtonClicked();
        // One question and no effect at all: after a refusal the file, the list entry and the view
        // are as before, and nothing is announced.
        QCOMPARE(questions,
            QStringList { QStringLiteral("Warning|Are you sure you want to delete the file ?") });
        QVERIFY(QFile::exists(pathOf(name)));
        QCOMPARE(listCount(), 1);
        QVERIFY(form->isThumbnailView());
        QCOMPARE(shown.count(), 0);

        confirmAnswer = true;
        form->DeleteButtonClicked();
        // The name appears twice because the refused question recorded its detail as well.
        QCOMPARE(questionDetails, (QStringList { name, name }));
        QVERIFY(!QFile::exists(pathOf(name)));
        // Into the desktop's trash, where the file manager can put it back.
        QCOMPARE(trash->trashedNames(), QStringList { name });
        QCOMPARE(trash->originalPathOf(name), QFileInfo(pathOf(name)).absoluteFilePath());
        QCOMPARE(listCount(), 0);
        QCOMPARE(form->selectedItem(), nullptr);
        // One signal in total, so it belongs to the confirmed deletion alone.
        QCOMPARE(shown.count(), 1);
        QVERIFY(!form->isThumbnailView());
        QVERIFY(!form->playbackForm()->isHidden());
        QVERIFY(warnings.isEmpty());
    }

    void aFileThatCannotBeDeletedIsReported()
    {
        const QString name = QStringLiteral("stuck.jpg");
        // Opened while it is still a real picture, so that there is a selected item and an open
        // view for the failure to leave alone.
        openStill(name);
        // A folder in the file's place: removing it as a file fails, even for root.
        QVERIFY(QFile::remove(pathOf(name)));
        QVERIFY(QDir(folder->path()).mkpath(name + QStringLiteral("/inside")));
        form->DeleteButtonClicked();

        QCOMPARE(warnings, QStringList { PreviewForm::kDeleteFailedText });
        QCOMPARE(listCount(), 1);
        // The entry stays selected and the view open, so the user can try again; dropping them
        // would hide a file that is still there.
        QVERIFY(form->selectedItem() != nullptr);
        QVERIFY(form->isThumbnailView());
    }

    void theBrowsersListQueries()
    {
        QSignalSpy reset(form.get(), &PreviewForm::ResetWatchPlaybackList);
        QStringList texts;
        // The texts arrive as plain char pointers and are copied into strings at once. The lambda
        // writes to a local list, which is why the connection is taken down at the end of the
        // test.
        const QMetaObject::Connection loading = connect(form.get(), &PreviewForm::setErrorMessage,
            this, [&texts](char *title, char *text) { texts << title << text; });
        form->ResetWatchPlaybackListForPreview();
        QCOMPARE(reset.count(), 1);
        QVERIFY(texts.isEmpty()); // the browser is hidden
        QVERIFY(!form->playbackForm()->isEnabled());

        // The same call as before, now with the browser shown: the loading message appears only
        // when there is a visible browser to put it on.
        form->playbackForm()->show();
        form->ResetWatchPlaybackListForPreview();
        QCOMPARE(texts, (QStringList { "Loading", "Please Wating..." }));

        QSignalSpy page(form->playbackForm(), &PlaybackForm::UpdateStoragePathTB);
        // Either value enables the browser again, but 0 announces no page, while 1 sends a single
        // page update with 1 as its third argument.
        form->RefleshPlaybackformListForQuery(0);
        QVERIFY(form->playbackForm()->isEnabled());
        QCOMPARE(page.count(), 0);
        form->RefleshPlaybackformListForQuery(1);
        QCOMPARE(page.count(), 1);
        QCOMPARE(page.first().at(2).toInt(), 1);

        // The folder watcher answers once it has listed the folder.
        bool finished = true;
        // The flag is set to true beforehand, so finding it false proves that the query wrote to
        // it.
        form->WatchFileListForQuery(finished);
        QVERIFY(!finished);
        form->playbackForm()->FirstThumbnailThread();
        // The query is repeated while events run, until it reports the listing as finished. The
        // inner brackets keep the comma expression together as one macro argument.
        QTRY_VERIFY((form->WatchFileListForQuery(finished), finished));
        QSignalSpy watcherReset(form->playbackForm(), &PlaybackForm::ResetWatchPlaybackList);
        form->CloseThunbnailForThread();
        QCOMPARE(watcherReset.count(), 1);
        disconnect(loading);
    }
};

// Supplies main() with an application object, which the widgets need. The class is declared in
// this source file, so its generated meta-object code has to be included below.
QTEST_MAIN(PictureViewTest)
#include "test_PictureView.moc"

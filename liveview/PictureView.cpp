/*
 * Holds the state of the one captured file that is open and does the file work around it. A caller
 * reads a still with readStill(), which changes no member, and then passes it to showStill(),
 * which sets the picture, size, size class and negative flag together. Both ways of saving go
 * through writeWithDrawing(), which builds the result from the file on disk and not from the shown
 * picture. A null picture means failure throughout, and the user has been warned by the time a
 * public call reports it. The open item is remembered by its tool tip, so a rebuilt list can be
 * searched for it again.
 */
#include "liveview/PictureView.h"

#include "annotation/SceneImage.h"
#include "app/StillReader.h"
#include "app/StillWriter.h"
#include "liveview/LiveStills.h"
#include "liveview/WindowText.h"
#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QListWidget>
#include <QUrl>
#include <utility>

const char *const PictureView::kBusyForPictureText
    = QT_TRANSLATE_NOOP("PreviewForm", "Please stop the timelapse, record or freeze.");
const char *const PictureView::kDeleteQuestionText
    = QT_TRANSLATE_NOOP("PreviewForm", "Are you sure you want to delete the file ?");
const char *const PictureView::kPictureOpenFailedText
    = QT_TRANSLATE_NOOP("PreviewForm", "The picture cannot be opened.");
const char *const PictureView::kVideoOpenFailedText
    = QT_TRANSLATE_NOOP("PreviewForm", "No program is set up to play this video.");
const char *const PictureView::kSaveAsSuffixText = QT_TRANSLATE_NOOP(
    "PreviewForm", "Please save the picture under a name ending in .jpg or .jpeg.");
const char *const PictureView::kDeleteFailedText
    = QT_TRANSLATE_NOOP("PreviewForm", "The file could not be deleted.");

PictureView::PictureView(Services services)
    : m_services(std::move(services))
{ }

PictureView::Kind PictureView::kindOf(const QString &path)
{
    // Just the last suffix counts, in any letter case: "A.JPG" is a Still. "a.jpeg" is Other here,
    // although isStillFile() accepts it.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg"))
        return Kind::Still;
    if (suffix == QLatin1String("mp4"))
        return Kind::Recording;
    return Kind::Other;
}

bool PictureView::isStillFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

int PictureView::sizeClassOf(QSize size)
{
    struct SizeClass
    {
        int width;
        int height;
        int id;
    };
    // Width and height must both match, since four classes share the width 1280: 1280x960 gives 7,
    // while 1280x961 gives kNoSizeClass.
    static const SizeClass kClasses[] = { { 320, 240, 1 }, { 640, 480, 2 }, { 800, 600, 3 },
        { 1024, 768, 4 }, { 1280, 720, 5 }, { 1280, 800, 6 }, { 1280, 960, 7 }, { 1280, 1024, 8 },
        { 1600, 1200, 9 }, { 1920, 1080, 10 }, { 2048, 1536, 11 } };
    for (const SizeClass &entry : kClasses)
        if (entry.width == size.width() && entry.height == size.height())
            return entry.id;
    return kNoSizeClass;
}

QString PictureView::pathOf(const QDir &folder, const QListWidgetItem *item)
{
    // The tool tip names a file of the capture folder; a folder part in it is not followed.
    return folder.filePath(QFileInfo(item->toolTip()).fileName());
}

// ---- Opening ----

QImage PictureView::readStill(const QString &path)
{
    const QImage picture = StillReader::read(path, 0, "JPG").picture;
    if (picture.isNull()) {
        qCWarning(kxLiveView) << "picture does not load:" << path;
        m_services.warn(windowText(kPictureOpenFailedText));
    }
    return picture;
}

void PictureView::open(const QString &path, const QString &itemName)
{
    m_path = path;
    m_itemName = itemName;
}

void PictureView::showStill(const QImage &picture)
{
    // These four members change together. The size and class belong to m_shown, and a picture
    // newly shown counts as not inverted, whatever the previous one was.
    m_shown = picture;
    m_size = picture.size();
    m_sizeClass = sizeClassOf(m_size);
    m_negative = false;
}

void PictureView::playRecording(const QString &path)
{
    // The desktop's player gets the file as a link; no command line is built from the name. The
    // answer may come after this view is gone: the outcome keeps its own copy of the warning.
    m_services.openUrl(QUrl::fromLocalFile(path), [warn = m_services.warn](bool opened) {
        if (!opened)
            warn(windowText(kVideoOpenFailedText));
    });
}

void PictureView::toggleNegative()
{
    // Inverting twice restores the pixels, so one call serves both directions. The flag has to
    // follow each call, because pictureWithDrawing() uses it to invert the file's pixels again on
    // saving.
    m_shown.invertPixels(QImage::InvertRgb);
    m_negative = !m_negative;
}

// ---- The browser's items ----

QListWidgetItem *PictureView::itemIn(const QListWidget *list) const
{
    if (m_itemName.isEmpty() || !list)
        return nullptr;
    // The first row with an equal tool tip wins. The pointer belongs to the list and is valid
    // until the list drops that item.
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->toolTip() == m_itemName)
            return list->item(row);
    return nullptr;
}

void PictureView::selectItemNamed(const QListWidget *list, const QString &fileName)
{
    if (!list || fileName.isEmpty())
        return;
    // The search goes by the item's text, but the tool tip is what gets stored, because itemIn()
    // compares tool tips. Without a match the earlier name stays.
    const QList<QListWidgetItem *> found = list->findItems(fileName, Qt::MatchExactly);
    if (!found.isEmpty())
        m_itemName = found.first()->toolTip();
}

// ---- Saving ----

QImage PictureView::pictureWithDrawing(const QString &source, QGraphicsScene *scene) const
{
    // The file is read afresh: m_shown may already hold a drawing from saveAs(), which would
    // otherwise be drawn in twice.
    QImage picture = StillReader::read(source, 0, "JPG").picture;
    if (picture.isNull())
        return picture;
    // A grey JPEG can decode to a format without colour; RGB32 lets the drawing keep its colours.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    // The inversion comes before the drawing is added, so the strokes keep the colours they were
    // drawn in.
    if (m_negative)
        picture.invertPixels(QImage::InvertRgb);

    if (!scene)
        return picture;
    // With equal sizes the scene is painted straight on, one scene unit to one pixel, and needs no
    // scaling.
    if (picture.size() == scene->sceneRect().size().toSize()) {
        drawSceneOnto(scene, picture);
        return picture;
    }
    const QImage drawing = renderSceneImage(scene);
    if (drawingIsBlank(drawing))
        return picture;
    // An opened picture may differ in size from the scene; the drawing is stretched over it.
    return StillWriter::composeDrawingOver(
        picture, drawing.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QImage PictureView::writeWithDrawing(
    const QString &source, const QString &target, QGraphicsScene *scene)
{
    const QImage composite = pictureWithDrawing(source, scene);
    if (composite.isNull()) {
        // The file is gone or unreadable: nothing is written, the drawing stays for another try.
        qCWarning(kxLiveView) << "picture to save does not load:" << source;
        m_services.warn(windowText(kPictureOpenFailedText));
        return composite;
    }
    QString problem;
    // The writer's own reason goes to the log; the user gets the general text.
    if (!StillWriter::saveJpeg(composite, target, &problem, StillWriter::kDrawingStillQuality)) {
        qCWarning(kxLiveView) << "picture not saved:" << target << problem;
        m_services.warn(windowText(LiveStills::kSaveFailedText));
        return QImage();
    }
    return composite;
}

bool PictureView::save(const QString &path, QGraphicsScene *scene)
{
    const QImage composite = writeWithDrawing(path, path, scene);
    if (composite.isNull())
        return false;

    // Read back so that the view shows what the JPEG compression left in the file. If that read
    // fails the composite is shown instead, and the save still counts as done because the file was
    // written.
    QImage saved = StillReader::read(path, 0, "JPG").picture;
    if (saved.isNull())
        saved = composite;
    // This also clears the negative flag. The file itself is inverted now, and with the flag still
    // set the next save would invert it back.
    showStill(saved);
    m_path = path;
    return true;
}

QString PictureView::askSaveAsName(const QString &folder)
{
    QString chosen
        = m_services.chooseSaveFile(windowText(QT_TRANSLATE_NOOP("PreviewForm", "Save Image")),
            folder, windowText(QT_TRANSLATE_NOOP("PreviewForm", "Image (*.jpg)")));
    if (chosen.isEmpty())
        return QString();
    // The dialog offers JPEG stills only: a name typed without a suffix gets ".jpg", as the
    // filter's suffix; any other suffix would give a file whose name lies about its content.
    if (QFileInfo(chosen).suffix().isEmpty() && !QFileInfo(chosen).fileName().isEmpty())
        chosen += chosen.endsWith(QLatin1Char('.')) ? QLatin1String("jpg") : QLatin1String(".jpg");
    // Names after the step above: "shot" and "shot." have become "shot.jpg", "shot.png" is refused
    // here, and so is a path without a file name.
    if (!isStillFile(chosen)) {
        qCWarning(kxLiveView) << "Save As refused, not a JPEG name:" << chosen;
        m_services.warn(windowText(kSaveAsSuffixText));
        return QString();
    }
    return chosen;
}

bool PictureView::saveAs(const QString &source, const QString &target, QGraphicsScene *scene)
{
    // Set before the write, so saveAsTarget() names the last target tried even when writing it
    // failed.
    m_saveAsTarget = target;
    const QImage composite = writeWithDrawing(source, target, scene);
    if (composite.isNull())
        return false;
    // Unlike save(), the open path and the negative flag stay: the source file is unchanged, so a
    // further Save As from it must invert again.
    m_shown = composite;
    return true;
}

// The captured-picture view of the main window: a still of the capture browser shown full size
// under the annotation layer, saved with the drawing over itself or under a new name, shown as a
// negative or deleted; a recording opened with the desktop's player.

#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "annotation/SceneImage.h"
#include "app/StillWriter.h"
#include "liveview/AboutForm.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/PreviewForm.h"
#include "platform/DesktopUrlOpener.h"
#include "platform/Log.h"
#include "playback/PicturePlaybackTBForm.h"
#include "playback/PlaybackForm.h"
#include "playback/PlaybackTBForm.h"
#include "settings/optionform_4k.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

const char *const PreviewForm::kBusyForPictureText = "Please stop the timelapse, record or freeze.";
const char *const PreviewForm::kDeleteQuestionText = "Are you sure you want to delete the file ?";
const char *const PreviewForm::kPictureOpenFailedText = "The picture cannot be opened.";
const char *const PreviewForm::kVideoOpenFailedText = "No program is set up to play this video.";
const char *const PreviewForm::kSaveAsSuffixText
    = "Please save the picture under a name ending in .jpg or .jpeg.";
const char *const PreviewForm::kDeleteFailedText = "The file could not be deleted.";

namespace {

// The size classes of pictures shown in the main window; 30 for a size of no class.
int resolutionIdOfSize(int width, int height)
{
    struct SizeClass
    {
        int width;
        int height;
        int id;
    };
    static const SizeClass kClasses[] = { { 320, 240, 1 }, { 640, 480, 2 }, { 800, 600, 3 },
        { 1024, 768, 4 }, { 1280, 720, 5 }, { 1280, 800, 6 }, { 1280, 960, 7 }, { 1280, 1024, 8 },
        { 1600, 1200, 9 }, { 1920, 1080, 10 }, { 2048, 1536, 11 } };
    for (const SizeClass &size : kClasses)
        if (size.width == width && size.height == height)
            return size.id;
    return 30;
}

bool isStillSuffix(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

const char kShareButtonStyle[] = "QPushButton:flat { border: none; } "
                                 "QPushButton:pressed{background-color: rgb(12, 223, 208);}";

} // namespace

// ---- Services ----

IUrlOpener &PreviewForm::urlOpener()
{
    if (!m_services.urlOpener)
        m_services.urlOpener = std::make_shared<DesktopUrlOpener>();
    return *m_services.urlOpener;
}

QString PreviewForm::askSaveFileName(
    const QString &caption, const QString &folder, const QString &filter)
{
    if (m_services.chooseSaveFile)
        return m_services.chooseSaveFile(caption, folder, filter);
    return QFileDialog::getSaveFileName(nullptr, caption, folder, filter);
}

bool PreviewForm::askOkCancel(const QString &title, const QString &text)
{
    if (m_services.confirmOkCancel)
        return m_services.confirmOkCancel(title, text);
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel,
        nullptr, Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Ok;
}

// ---- Helpers ----

QListWidgetItem *PreviewForm::selectedItem() const
{
    if (m_strSelectedName.isEmpty() || !m_pPlaybackForm)
        return nullptr;
    const QListWidget *list = m_pPlaybackForm->listWidget();
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->toolTip() == m_strSelectedName)
            return list->item(row);
    return nullptr;
}

QString PreviewForm::browserPathOf(const QListWidgetItem *item) const
{
    // The tool tip names a file of the capture folder; a folder part in it is not followed.
    return m_StorageDir.filePath(QFileInfo(item->toolTip()).fileName());
}

void PreviewForm::selectBrowserItemNamed(const QString &fileName)
{
    if (!m_pPlaybackForm || fileName.isEmpty())
        return;
    const QList<QListWidgetItem *> found
        = m_pPlaybackForm->listWidget()->findItems(fileName, Qt::MatchExactly);
    if (!found.isEmpty())
        m_strSelectedName = found.first()->toolTip();
}

void PreviewForm::hidePagesOverPicture()
{
    if (m_pOptionForm)
        m_pOptionForm->hide();
    if (m_pAboutForm)
        m_pAboutForm->hide();
}

void PreviewForm::showShownPicture()
{
    m_pPictureLabel->setPixmap(QPixmap::fromImage(m_ShownPicture));
    m_pPictureLabel->show();
    m_pPictureLabel->raise();
}

QImage PreviewForm::pictureWithDrawing(const QString &source) const
{
    QImage picture(source, "JPG");
    if (picture.isNull())
        return picture;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    if (m_bNegative)
        picture.invertPixels(QImage::InvertRgb);

    if (!m_pPaintForm || !m_pPaintForm->scene)
        return picture;
    if (picture.size() == m_pPaintForm->scene->sceneRect().size().toSize()) {
        drawSceneOnto(m_pPaintForm->scene, picture);
        return picture;
    }
    const QImage drawing = renderSceneImage(m_pPaintForm->scene);
    if (drawingIsBlank(drawing))
        return picture;
    // An opened picture may differ in size from the scene; the drawing is stretched over it.
    return StillWriter::composeDrawingOver(
        picture, drawing.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

bool PreviewForm::writeStill(const QImage &picture, const QString &path)
{
    QString problem;
    const bool saved
        = StillWriter::saveJpeg(picture, path, &problem, StillWriter::kDrawingStillQuality);
    if (!saved) {
        qCWarning(kxLiveView) << "picture not saved:" << path << problem;
        showWarning(tr(kSaveFailedText));
    }
    return saved;
}

// ---- Opening ----

void PreviewForm::ListWidgetItemClicked(QListWidgetItem *item)
{
    qCDebug(kxLiveView, "ListWidgetItemClicked bIsTimeLapse = %d,bIsRecord = %d, bIsThumbnail %d",
        bIsTimeLapse, bIsRecord, m_bIsThumbnail);
    if (!item)
        return;
    if (bIsTimeLapse || bIsRecord || m_bRecordMode || m_pLiveStream->isFrozen()) {
        showWarning(tr(kBusyForPictureText));
        return;
    }

    const QString path = browserPathOf(item);
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A still is read before anything changes, so a picture that does not load leaves the
    // browser as it was and the user is told.
    QImage picture;
    if (suffix == QLatin1String("jpg")) {
        picture = QImage(path, "JPG");
        if (picture.isNull()) {
            qCWarning(kxLiveView) << "picture does not load:" << path;
            showWarning(tr(kPictureOpenFailedText));
            return;
        }
    }

    m_pVideoSurface->hide();
    if (!m_bFullScreen) {
        m_nSavedWidth = width();
        m_nSavedHeight = height();
    }
    m_strPicturePath = path;
    m_strSelectedName = item->toolTip();

    if (suffix == QLatin1String("jpg")) {
        sleepMs(100);
        emit SetFreezScreenState(false);
        emit SwitchToPlayBackMode(true);

        m_ShownPicture = picture;
        m_nThumbWidth = picture.width();
        m_nThumbHeight = picture.height();
        m_nThumbIndex = resolutionIdOfSize(m_nThumbWidth, m_nThumbHeight);
        m_bNegative = false;
        showShownPicture();

        m_bIsThumbnail = true;
        m_pLiveStream->setFrozen(true);
        if (m_pPaintForm && m_pPaintForm->scene)
            m_pPaintForm->scene->isPlaybackPicture = true;

        emit ClearAnnotation();
        emit HiddenPaintForm(false);
        emit CloseHiddenState(true);
        m_pPlaybackForm->hide();
        m_pPlaybackTBForm->hide();
        emit FullScreenHiddenState(m_bFullScreen);
        hidePagesOverPicture();
        m_pPicturePlaybackTBForm->show();
        emit HiddenPlaybackStateButton();

        if (m_nThumbIndex == 30) {
            m_nResolutionIndex = 0;
            m_fRatio = static_cast<float>(m_nThumbHeight) / static_cast<float>(m_nThumbWidth);
        } else {
            m_nResolutionIndex = m_nThumbIndex;
            m_fRatio = GetResolutionRatio();
        }

        const QRect frame = geometry();
        if (m_bFullScreen)
            setGeometry(0, 0, frame.width(), frame.height());
        else
            setGeometry(frame.x(), frame.y(),
                (frame.height() - kTopBarHeight) * m_nThumbWidth / m_nThumbHeight, frame.height());
        const int windowHeight = height();
        ResizeThumbImage(30, (windowHeight - 2 * kTopBarHeight) * m_nThumbWidth / m_nThumbHeight,
            windowHeight - 2 * kTopBarHeight, m_nThumbWidth, m_nThumbHeight);

        emit AnnotationToolChanged(0);
        emit ClearRightButtonforAnnotation();
    } else if (suffix == QLatin1String("mp4")) {
        // The desktop's player gets the file as a link; no command line is built from the name.
        if (!urlOpener().openUrl(QUrl::fromLocalFile(path)))
            showWarning(tr(kVideoOpenFailedText));
        emit AnnotationToolChanged(0);
        emit ClearRightButtonforAnnotation();
    }

    if (m_pPlaybackTBForm->isShareButtonPressed()) {
        m_pPlaybackTBForm->Button0Press();
        m_pPlaybackTBForm->shareButton()->setStyleSheet(QLatin1String(kShareButtonStyle));
    }

    m_bPlaybackPicture = true;
    emit SetPicturePlayback(true);
    qCDebug(kxLiveView) << "PreviewForm::ListWidgetItemClicked"
                        << " end!";
}

// ---- Leaving ----

void PreviewForm::MTBCloseThumbnail()
{
    qCDebug(kxLiveView) << "PreviewForm::MTBCloseThumbnail()";
    emit HiddenPaintForm(true);
    emit CloseHiddenState(true);
    m_pPlaybackForm->show();
    m_pPlaybackForm->isItemDoubleClickBool = false;
    m_pPlaybackTBForm->show();
    hidePagesOverPicture();
    m_pPicturePlaybackTBForm->hide();
    emit Pictureplayback(1);
    m_pPicturePlaybackTBForm->ClosePPButton();
    emit CloseRTSPIPXXXForm();

    if (m_bIsThumbnail) {
        m_pPictureLabel->hide();
        m_pLiveStream->setFrozen(false);
        emit SwitchToPlayBackMode(false);
        ApplySelectedFormatSize();
        if (!m_bFullScreen && m_nImageWidth > 0 && m_nImageHeight > 0) {
            const QRect frame = geometry();
            setGeometry(frame.x(), frame.y(),
                (frame.height() - kTopBarHeight) * m_nImageWidth / m_nImageHeight, frame.height());
            ResizeFreezeImage(m_nResolutionIndex, m_nImageWidth, m_nImageHeight);
        }
        m_fRatio = GetResolutionRatio();
        emit ClearAnnotation();
        m_bIsThumbnail = false;
        if (m_pPaintForm && m_pPaintForm->scene) {
            m_pPaintForm->scene->isPlaybackPicture = false;
            m_pPaintForm->scene->isPictureView = false;
        }
        m_pVideoSurface->show();
    }

    m_bPlaybackPicture = false;
    emit SetPicturePlayback(false);
}

void PreviewForm::HideThumbImage()
{
    m_pPictureLabel->hide();
    m_bIsThumbnail = false;
    if (m_pPaintForm && m_pPaintForm->scene)
        m_pPaintForm->scene->isPlaybackPicture = false;
    m_strSelectedName.clear();
    emit SwitchToUnknownStatus();
}

void PreviewForm::MTBThumbnail()
{
    emit HiddenPaintForm(false);
    emit CloseHiddenState(true);
    m_pPlaybackForm->hide();
    m_pPlaybackTBForm->hide();
    hidePagesOverPicture();
    emit FullScreenHiddenState(m_bFullScreen);
    m_pPicturePlaybackTBForm->show();
    emit HiddenPlaybackStateButton();
}

// ---- Saving ----

void PreviewForm::SaveButtonClicked()
{
    const QListWidgetItem *item = selectedItem();
    if (!m_bIsThumbnail || !item)
        return;
    const QString path = browserPathOf(item);
    if (!isStillSuffix(path))
        return;

    const QImage composite = pictureWithDrawing(path);
    if (composite.isNull()) {
        // The file is gone or unreadable: nothing is written, the drawing stays for another try.
        qCWarning(kxLiveView) << "picture to save over does not load:" << path;
        showWarning(tr(kPictureOpenFailedText));
        return;
    }
    if (!writeStill(composite, path))
        return;

    QImage saved(path, "JPG");
    if (saved.isNull())
        saved = composite;
    m_ShownPicture = saved;
    m_nThumbIndex = resolutionIdOfSize(saved.width(), saved.height());
    m_nThumbWidth = saved.width();
    m_nThumbHeight = saved.height();
    showShownPicture();
    m_bNegative = false;
    m_pLiveStream->setFrozen(true);
    m_bIsThumbnail = true;
    if (m_pPaintForm && m_pPaintForm->scene)
        m_pPaintForm->scene->isPlaybackPicture = true;
    // The drawing is part of the file now.
    emit ClearAnnotation();

    m_strPicturePath = path;
    const QString fileName = path.section(QLatin1Char('/'), -1);
    selectBrowserItemNamed(fileName);
    qCDebug(kxLiveView, "8:FileName %s, tmp %s", qUtf8Printable(m_strPicturePath),
        qUtf8Printable(fileName));
    m_pPlaybackForm->RefreshSaveSelectItem(fileName);
}

void PreviewForm::SaveAsButtonClicked()
{
    const QListWidgetItem *item = selectedItem();
    if (!m_bIsThumbnail || !item)
        return;
    const QString path = browserPathOf(item);
    if (!isStillSuffix(path))
        return;

    QString chosen = askSaveFileName(tr("Save Image"), m_strCapturePath, tr("Image (*.jpg)"));
    if (chosen.isEmpty())
        return;
    // The dialog offers JPEG stills only: a name typed without a suffix gets ".jpg", as the
    // filter's suffix; any other suffix would give a file whose name lies about its content.
    if (QFileInfo(chosen).suffix().isEmpty() && !QFileInfo(chosen).fileName().isEmpty())
        chosen += chosen.endsWith(QLatin1Char('.')) ? QLatin1String("jpg") : QLatin1String(".jpg");
    if (!isStillSuffix(chosen)) {
        qCWarning(kxLiveView) << "Save As refused, not a JPEG name:" << chosen;
        showWarning(tr(kSaveAsSuffixText));
        return;
    }

    const QFileInfo target(chosen);
    const bool existed = target.exists();
    m_pPlaybackForm->isSaveAsPending = true;
    m_pPlaybackTBForm->isPagePending = true;
    m_strSaveAsTarget = chosen;

    const QImage composite = pictureWithDrawing(path);
    const bool saved = !composite.isNull() && writeStill(composite, chosen);
    if (!saved) {
        if (composite.isNull()) {
            qCWarning(kxLiveView) << "picture to save as does not load:" << path;
            showWarning(tr(kPictureOpenFailedText));
        }
        // Nothing new will be listed, so nothing is waiting for the list.
        m_pPlaybackForm->isSaveAsPending = false;
        m_pPlaybackTBForm->isPagePending = false;
        return;
    }
    m_ShownPicture = composite;

    const QString fileName = chosen.section(QLatin1Char('/'), -1);
    qCDebug(kxLiveView, "9:FileName %s, tmp %s", qUtf8Printable(m_strPicturePath),
        qUtf8Printable(fileName));
    if (existed) {
        m_pPlaybackForm->RefreshSaveSelectItem(fileName);
        return;
    }
    const QString folder = target.absolutePath();
    qCDebug(kxLiveView) << "PreviewForm::SaveAsButtonClicked"
                        << " m_StorageDir.absolutePath():" << m_StorageDir.absolutePath()
                        << " DirectoryText:" << folder;
    if (folder == m_StorageDir.absolutePath()) {
        m_pPlaybackForm->SaveAsToPlaybackList(fileName);
        m_pPlaybackForm->RefleshListForSaveAs(fileName);
    }
}

void PreviewForm::UpdateSaveAsSelectItem()
{
    selectBrowserItemNamed(m_strSaveAsTarget.section(QLatin1Char('/'), -1));
}

void PreviewForm::UpdateSaveSelectItem()
{
    selectBrowserItemNamed(m_strPicturePath.section(QLatin1Char('/'), -1));
}

// ---- Deleting and the negative ----

void PreviewForm::DeleteButtonClicked()
{
    if (!askOkCancel(tr("Warning"), tr(kDeleteQuestionText)))
        return;
    QListWidgetItem *item = selectedItem();
    if (item && !m_pPlaybackForm->PicturePlyabckDelectPress(item)) {
        showWarning(tr(kDeleteFailedText));
        return;
    }
    m_strSelectedName.clear();
    emit ShowPlaybackState();
    MTBCloseThumbnail();
}

void PreviewForm::ShowFilmButton()
{
    m_ShownPicture.invertPixels(QImage::InvertRgb);
    m_pPictureLabel->setPixmap(QPixmap::fromImage(m_ShownPicture));
    m_bNegative = !m_bNegative;
}

// ---- The browser's lists ----

void PreviewForm::CloseThunbnailForThread()
{
    m_pPlaybackForm->CloseThunbnailForThread();
}

void PreviewForm::RefleshPlaybackformListForQuery(int page)
{
    m_pPlaybackForm->setEnabled(true);
    if (page == 1)
        m_pPlaybackForm->RefreshStoragePath(1);
}

void PreviewForm::ResetWatchPlaybackListForPreview()
{
    if (!m_pPlaybackForm->isHidden())
        emitLoadingMessage();
    emit ResetWatchPlaybackList();
    m_pPlaybackForm->setEnabled(false);
}

void PreviewForm::WatchFileListForQuery(bool &finished)
{
    m_pPlaybackForm->IsFileListFinish(finished);
}

void PreviewForm::WatchPlaybackListForQuery(bool &finished)
{
    m_pPlaybackForm->IsPlaybackListFinish(finished);
}

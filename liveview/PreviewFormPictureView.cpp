// The captured-picture view of the main window: a still of the capture browser shown full size
// under the annotation layer, saved with the drawing over itself or under a new name, shown as a
// negative or deleted; a recording opened with the desktop's player. The files and pictures are
// PictureView's; the window shows them and announces the steps.

#include "annotation/DiagramScene.h"
#include "annotation/PaintForm.h"
#include "liveview/AboutForm.h"
#include "liveview/LiveVideoWidget.h"
#include "liveview/PreviewForm.h"
#include "platform/IUrlOpener.h"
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
#include <QPointer>
#include <QPushButton>
#include <QUrl>

// These point at PictureView's own texts, so a wording is changed there and both classes follow.
const char *const PreviewForm::kBusyForPictureText = PictureView::kBusyForPictureText;
const char *const PreviewForm::kDeleteQuestionText = PictureView::kDeleteQuestionText;
const char *const PreviewForm::kPictureOpenFailedText = PictureView::kPictureOpenFailedText;
const char *const PreviewForm::kVideoOpenFailedText = PictureView::kVideoOpenFailedText;
const char *const PreviewForm::kSaveAsSuffixText = PictureView::kSaveAsSuffixText;
const char *const PreviewForm::kDeleteFailedText = PictureView::kDeleteFailedText;

namespace {

// Put on the playback bar's share button when an item is opened while that button is still
// pressed.
const char kShareButtonStyle[] = "QPushButton:flat { border: none; } "
                                 "QPushButton:pressed{background-color: rgb(12, 223, 208);}";

} // namespace

// ---- Services ----

PictureView::Services PreviewForm::pictureViewServices()
{
    // The functions capture the window itself, so they must not be called once it is gone. Only
    // the late answer of openUrl is guarded against that.
    PictureView::Services services;
    services.warn = [this](const QString &text) { showWarning(text); };
    services.chooseSaveFile
        = [this](const QString &caption, const QString &folder, const QString &filter) {
              // The chooser is looked up when the dialog is needed, not when the services are
              // built, so one set later still counts. Either way an empty string means cancelled.
              if (m_services.chooseSaveFile)
                  return m_services.chooseSaveFile(caption, folder, filter);
              return QFileDialog::getSaveFileName(nullptr, caption, folder, filter);
          };
    services.openUrl = [this](const QUrl &url, std::function<void(bool opened)> outcome) {
        // The player's answer may come when the window is gone.
        const QPointer<PreviewForm> window(this);
        // The outcome is copied into the callback because openUrl may return before the answer
        // arrives. The QPointer turns null when the window is destroyed, and the answer is then
        // dropped.
        m_services.urlOpener->openUrl(url, [window, outcome](bool opened) {
            if (window && outcome)
                outcome(opened);
        });
    };
    return services;
}

bool PreviewForm::askOkCancel(const QString &title, const QString &text, const QString &detail)
{
    // A function given in the services answers in place of the box, so no modal loop runs then.
    if (m_services.confirmOkCancel)
        return m_services.confirmOkCancel(title, text, detail);
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel,
        nullptr, Qt::WindowStaysOnTopHint);
    box.setInformativeText(detail);
    // Escape or closing the box counts as Cancel, so only the Ok button gives true.
    return box.exec() == QMessageBox::Ok;
}

// ---- Helpers ----

QListWidgetItem *PreviewForm::selectedItem() const
{
    // Null while there is no browser form, which callers have to treat like an empty selection.
    return m_pPlaybackForm ? m_PictureView.itemIn(m_pPlaybackForm->listWidget()) : nullptr;
}

QGraphicsScene *PreviewForm::drawingScene() const
{
    // Null without an annotation layer; the save calls receive that null as it is.
    return m_pPaintForm ? m_pPaintForm->scene : nullptr;
}

void PreviewForm::selectBrowserItemNamed(const QString &fileName)
{
    if (m_pPlaybackForm)
        m_PictureView.selectItemNamed(m_pPlaybackForm->listWidget(), fileName);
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
    // The label gets a copy of what PictureView shows at this moment. After each change of the
    // shown picture the pixmap has to be set again, as ShowFilmButton does.
    m_pPictureLabel->setPixmap(QPixmap::fromImage(m_PictureView.shownPicture()));
    m_pPictureLabel->show();
    m_pPictureLabel->raise();
}

// The opened still is in the picture area, frozen, under the annotation layer.
void PreviewForm::showStillFrozen()
{
    showShownPicture();
    // This flag marks an open still: saving is refused without it, and MTBCloseThumbnail goes back
    // to the live picture only when it is set.
    m_bIsThumbnail = true;
    m_pLiveStream->setFrozen(true);
    if (m_pPaintForm && m_pPaintForm->scene)
        m_pPaintForm->scene->isPlaybackPicture = true;
}

// ---- Opening ----

void PreviewForm::ListWidgetItemClicked(QListWidgetItem *item)
{
    qCDebug(kxLiveView, "ListWidgetItemClicked bIsTimeLapse = %d,bIsRecord = %d, bIsThumbnail %d",
        bIsTimeLapse, bIsRecord, m_bIsThumbnail);
    if (!item)
        return;
    // A frozen stream also stands for a still that is already open, since showStillFrozen freezes
    // it. A second still therefore cannot be opened over the first before the view is closed.
    if (bIsTimeLapse || bIsRecord || m_bRecordMode || m_pLiveStream->isFrozen()) {
        showWarning(tr(kBusyForPictureText));
        return;
    }

    const QString path = PictureView::pathOf(m_StorageDir, item);
    const PictureView::Kind kind = PictureView::kindOf(path);
    // A still is read before anything changes, so a picture that does not load leaves the
    // browser as it was and the user is told.
    QImage picture;
    if (kind == PictureView::Kind::Still) {
        picture = m_PictureView.readStill(path);
        if (picture.isNull())
            return;
    }

    m_pVideoSurface->hide();
    // The size is kept only outside full screen, otherwise the full-screen size would replace the
    // windowed one.
    if (!m_bFullScreen) {
        m_nSavedWidth = width();
        m_nSavedHeight = height();
    }
    m_PictureView.open(path, item->toolTip());

    if (kind == PictureView::Kind::Still) {
        sleepMs(100);
        emit SetFreezScreenState(false);
        emit SwitchToPlayBackMode(true);

        // The picture goes to PictureView first, because showStillFrozen draws whatever
        // PictureView shows, and the size and size class read further down come from there too.
        m_PictureView.showStill(picture);
        showStillFrozen();

        emit ClearAnnotation();
        emit HiddenPaintForm(false);
        emit CloseHiddenState(true);
        m_pPlaybackForm->hide();
        m_pPlaybackTBForm->hide();
        emit FullScreenHiddenState(m_bFullScreen);
        hidePagesOverPicture();
        m_pPicturePlaybackTBForm->show();
        emit HiddenPlaybackStateButton();

        const QSize size = m_PictureView.pictureSize();
        // Without a size class the ratio is height over width of the picture itself: 1000 by 750
        // gives 0.75. The casts matter, as an integer division would give 0 for every landscape
        // picture. With a size class the ratio comes from GetResolutionRatio, so the index is set
        // before that call.
        if (m_PictureView.sizeClass() == PictureView::kNoSizeClass) {
            m_nResolutionIndex = 0;
            m_fRatio = static_cast<float>(size.height()) / static_cast<float>(size.width());
        } else {
            m_nResolutionIndex = m_PictureView.sizeClass();
            m_fRatio = GetResolutionRatio();
        }

        // Full screen only moves the window to the corner and keeps its size. Otherwise the height
        // stays and the width follows the picture: with 540 pixels left below the top bar, a 1920
        // by 1080 still gives 540 * 1920 / 1080 = 960. Multiplying before dividing keeps the
        // integer result exact to the pixel.
        const QRect frame = geometry();
        if (m_bFullScreen)
            setGeometry(0, 0, frame.width(), frame.height());
        else
            setGeometry(frame.x(), frame.y(),
                (frame.height() - kTopBarHeight) * size.width() / size.height(), frame.height());
        // The height is read again because the window may not have taken the requested size. The
        // picture area is lower than the window by two bar heights: if 480 pixels remain, a 1920
        // by 1080 still becomes 853 wide, the fraction being cut off.
        const int windowHeight = height();
        ResizeThumbImage(PictureView::kNoSizeClass,
            (windowHeight - 2 * kTopBarHeight) * size.width() / size.height(),
            windowHeight - 2 * kTopBarHeight, size.width(), size.height());

        emit AnnotationToolChanged(0);
        emit ClearRightButtonforAnnotation();
    } else if (kind == PictureView::Kind::Recording) {
        m_PictureView.playRecording(path);
        emit AnnotationToolChanged(0);
        emit ClearRightButtonforAnnotation();
    }

    if (m_pPlaybackTBForm->isShareButtonPressed()) {
        m_pPlaybackTBForm->Button0Press();
        m_pPlaybackTBForm->shareButton()->setStyleSheet(QLatin1String(kShareButtonStyle));
    }

    // Set for a recording as well, unlike m_bIsThumbnail, which only a still sets.
    // MTBCloseThumbnail clears both.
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

    // Only a still froze the stream and changed the window's shape, so the way back to the live
    // picture is skipped after a recording.
    if (m_bIsThumbnail) {
        m_pPictureLabel->hide();
        m_pLiveStream->setFrozen(false);
        emit SwitchToPlayBackMode(false);
        ApplySelectedFormatSize();
        // The image height is a divisor below, so the window keeps its shape while no image size
        // is known. In full screen the geometry is left alone.
        if (!m_bFullScreen && m_nImageWidth > 0 && m_nImageHeight > 0) {
            const QRect frame = geometry();
            setGeometry(frame.x(), frame.y(),
                (frame.height() - kTopBarHeight) * m_nImageWidth / m_nImageHeight, frame.height());
            ResizeFreezeImage(m_nResolutionIndex, m_nImageWidth, m_nImageHeight);
        }
        m_fRatio = GetResolutionRatio();
        emit ClearAnnotation();
        // Cleared after the signals above, so slots called directly by them still find the still
        // marked as open.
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
    // Takes the still away without the other steps of MTBCloseThumbnail: the stream is not thawed
    // and the video surface is not shown here. The item is forgotten, so a later selection does
    // not lead back to it.
    m_pPictureLabel->hide();
    m_bIsThumbnail = false;
    if (m_pPaintForm && m_pPaintForm->scene)
        m_pPaintForm->scene->isPlaybackPicture = false;
    m_PictureView.forgetItem();
    emit SwitchToUnknownStatus();
}

void PreviewForm::MTBThumbnail()
{
    // Arranges the forms as opening a still does, but touches neither the picture nor the flags.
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
    const QString path = PictureView::pathOf(m_StorageDir, item);
    // A failed save returns before the drawing is cleared, so the user's work stays on the
    // picture.
    if (!PictureView::isStillFile(path) || !m_PictureView.save(path, drawingScene()))
        return;
    showStillFrozen();
    // The drawing is part of the file now.
    emit ClearAnnotation();

    // The part after the last slash: "/data/pics/a.jpg" gives "a.jpg". The browser is searched by
    // this name.
    const QString fileName = path.section(QLatin1Char('/'), -1);
    selectBrowserItemNamed(fileName);
    qCDebug(kxLiveView, "8:FileName %s, tmp %s", qUtf8Printable(path), qUtf8Printable(fileName));
    m_pPlaybackForm->RefreshSaveSelectItem(fileName);
}

void PreviewForm::SaveAsButtonClicked()
{
    const QListWidgetItem *item = selectedItem();
    if (!m_bIsThumbnail || !item)
        return;
    const QString path = PictureView::pathOf(m_StorageDir, item);
    if (!PictureView::isStillFile(path))
        return;
    const QString chosen = m_PictureView.askSaveAsName(m_strCapturePath);
    if (chosen.isEmpty())
        return;

    const QFileInfo target(chosen);
    // Asked before saveAs writes the file, since afterwards the target exists in either case.
    const bool existed = target.exists();
    // Both flags go up before the write, so they are already set if the browser hears of the new
    // file while saveAs is still running.
    m_pPlaybackForm->isSaveAsPending = true;
    m_pPlaybackTBForm->isPagePending = true;
    if (!m_PictureView.saveAs(path, chosen, drawingScene())) {
        // Nothing new will be listed, so nothing is waiting for the list.
        m_pPlaybackForm->isSaveAsPending = false;
        m_pPlaybackTBForm->isPagePending = false;
        return;
    }

    const QString fileName = chosen.section(QLatin1Char('/'), -1);
    qCDebug(kxLiveView, "9:FileName %s, tmp %s", qUtf8Printable(m_PictureView.path()),
        qUtf8Printable(fileName));
    // An overwritten file is refreshed under its name instead of being added to the list a second
    // time.
    if (existed) {
        m_pPlaybackForm->RefreshSaveSelectItem(fileName);
        return;
    }
    const QString folder = target.absolutePath();
    qCDebug(kxLiveView) << "PreviewForm::SaveAsButtonClicked"
                        << " m_StorageDir.absolutePath():" << m_StorageDir.absolutePath()
                        << " DirectoryText:" << folder;
    // Only a new file in the capture folder itself is added; one saved elsewhere, even in a
    // subfolder, is not. The paths are compared as text, so a link to the same folder counts as a
    // different one.
    if (folder == m_StorageDir.absolutePath()) {
        m_pPlaybackForm->SaveAsToPlaybackList(fileName);
        m_pPlaybackForm->RefleshListForSaveAs(fileName);
    }
}

void PreviewForm::UpdateSaveAsSelectItem()
{
    // The target of the last Save As is looked up here, while UpdateSaveSelectItem uses the path
    // of the opened picture. Both drop the folder and search by name alone.
    selectBrowserItemNamed(m_PictureView.saveAsTarget().section(QLatin1Char('/'), -1));
}

void PreviewForm::UpdateSaveSelectItem()
{
    selectBrowserItemNamed(m_PictureView.path().section(QLatin1Char('/'), -1));
}

// ---- Deleting and the negative ----

void PreviewForm::DeleteButtonClicked()
{
    QListWidgetItem *item = selectedItem();
    // Without a selected item the question names the opened file instead.
    const QString name = item ? item->toolTip() : QFileInfo(m_PictureView.path()).fileName();
    if (!askOkCancel(tr("Warning"), tr(kDeleteQuestionText), name))
        return;
    // The browser moves the file to the desktop's trash, or removes it where there is none.
    if (item && !m_pPlaybackForm->PicturePlyabckDelectPress(item)) {
        showWarning(tr(kDeleteFailedText));
        return;
    }
    // Forgotten before the view closes, so PictureView does not keep hold of an entry whose file
    // has just gone.
    m_PictureView.forgetItem();
    emit ShowPlaybackState();
    MTBCloseThumbnail();
}

void PreviewForm::ShowFilmButton()
{
    m_PictureView.toggleNegative();
    // Only the pixmap is replaced; the label is already visible and on top. The file is not
    // written here.
    m_pPictureLabel->setPixmap(QPixmap::fromImage(m_PictureView.shownPicture()));
}
// ---- The browser's lists ----

void PreviewForm::CloseThunbnailForThread()
{
    m_pPlaybackForm->CloseThunbnailForThread();
}

void PreviewForm::RefleshPlaybackformListForQuery(int page)
{
    // Undoes the disabling in ResetWatchPlaybackListForPreview for whichever page arrives, while
    // the storage path is read again for page 1 alone.
    m_pPlaybackForm->setEnabled(true);
    if (page == 1)
        m_pPlaybackForm->RefreshStoragePath(1);
}

void PreviewForm::ResetWatchPlaybackListForPreview()
{
    // A hidden browser gets no loading message, but its list is reset and disabled all the same.
    if (!m_pPlaybackForm->isHidden())
        emitLoadingMessage();
    emit ResetWatchPlaybackList();
    m_pPlaybackForm->setEnabled(false);
}

void PreviewForm::WatchFileListForQuery(bool &finished)
{
    // The answer travels back through the reference, so a signal connected here must be delivered
    // directly for its sender to read it. The same holds for WatchPlaybackListForQuery.
    m_pPlaybackForm->IsFileListFinish(finished);
}

void PreviewForm::WatchPlaybackListForQuery(bool &finished)
{
    m_pPlaybackForm->IsPlaybackListFinish(finished);
}

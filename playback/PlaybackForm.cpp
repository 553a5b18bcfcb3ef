/*
 * Shows the captures of one folder as pages of thumbnails and carries out what the user asks of
 * the checked ones: delete, export to PDF, send by mail. A watcher thread lists the folder and its
 * result lands in m_names; LoadVideoImageData turns one page of those names into list items, and
 * two background readers fill in the icons that are not ready. Clicks pass through a short timer
 * before they change m_checked, so that a double click can cancel them. Files are known by bare
 * name throughout, with pathOf joining on the folder, and items are found again by their tooltip,
 * because item pointers die whenever a page is rebuilt.
 */
#include "playback/PlaybackForm.h"

#include "platform/AppPaths.h"
#include "platform/Log.h"
#include "platform/XdgEmailComposer.h"
#include "playback/BrowserIcons.h"
#include "playback/CaptureDiscard.h"
#include "playback/CaptureFileKind.h"
#include "playback/EmailThread2.h"
#include "playback/PdfExport.h"
#include "playback/ReflashRecordThumbnailThread.h"
#include "playback/StillThumbnailReader.h"
#include "playback/ThumbnailTd.h"
#include "store/RegIniInfo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <algorithm>

namespace {

// These texts are only marked for translation here; tr() looks them up when they are shown. The
// English text is the lookup key, so editing one also means updating its entry in the translation
// files.
const char *const kDeleteQuestionText
    = QT_TRANSLATE_NOOP("PlaybackForm", "Are you sure you want to delete the file ?");
const char *const kFileGoneText = QT_TRANSLATE_NOOP("PlaybackForm", "The file does not exit.");
const char *const kNotDeletedText
    = QT_TRANSLATE_NOOP("PlaybackForm", "These files could not be deleted:");
const char *const kNoPictureText
    = QT_TRANSLATE_NOOP("PlaybackForm", "There is no picture among the checked files.");
const char *const kPictureOpenFailedText
    = QT_TRANSLATE_NOOP("PlaybackForm", "The picture cannot be opened.");
// Recordings this large get the blank picture instead of a decode on the GUI thread.
constexpr qint64 kLargeRecordingBytes = qint64(1) << 32;
// A row no page has: setting it as current clears the selection after a click.
constexpr int kNoRow = 16;

// Blocks in a nested event loop until answered. Closing the box or pressing Escape counts as
// Cancel, so only an explicit OK returns true.
bool askOkCancel(const QString &title, const QString &text, const QString &detail)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setInformativeText(detail);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Ok;
}

void showWarning(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, PlaybackForm::tr("Warning"), text, QMessageBox::Yes);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

// Fills in only the services the caller left empty, so a caller can replace a single dialog, the
// clock or the frame grabber and keep the rest. After this the form calls the services without
// testing them first.
PlaybackFormServices withDefaults(PlaybackFormServices services)
{
    if (!services.warning)
        services.warning = showWarning;
    if (!services.messageBox)
        services.messageBox = [](const QString &title, const QString &text) {
            QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok);
            box.exec();
        };
    if (!services.chooseSaveFile)
        services.chooseSaveFile
            = [](const QString &caption, const QString &start, const QString &filter) {
                  return QFileDialog::getSaveFileName(nullptr, caption, start, filter);
              };
    if (!services.mailComposer)
        services.mailComposer = std::make_shared<kx::platform::XdgEmailComposer>();
    if (!services.confirmOkCancel)
        services.confirmOkCancel = askOkCancel;
    if (!services.grabFrame)
        services.grabFrame = VideoThumbnailCache::cameraLibraryGrabber();
    if (!services.clockMs) {
        // The timer is held by a shared pointer because the function object may be copied; every
        // copy then counts from the same start. Only differences between two readings are used.
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        services.clockMs = [clock] { return clock->elapsed(); };
    }
    if (services.thumbnailCacheFolder.isEmpty())
        services.thumbnailCacheFolder = kx::platform::AppPaths::thumbnailCacheFolder();
    return services;
}

} // namespace

// m_cache is built from m_services, so m_services has to stay declared before it in the class:
// members are initialised in declaration order, whatever the order written here.
PlaybackForm::PlaybackForm(QWidget *parent, PlaybackFormServices services)
    : QWidget(parent)
    , m_services(withDefaults(std::move(services)))
    , m_cache(m_services.thumbnailCacheFolder, m_services.grabFrame)
{
    m_pListWidget = new QListWidget(this);
    m_pListWidget->setIconSize(QSize(145, 100));
    // SelectallPress needs a mode that allows several selected items. Multiple selections made by
    // the user are undone in itemSelectionChanged.
    m_pListWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pListWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pListWidget->setResizeMode(QListView::Adjust);
    m_pListWidget->setViewMode(QListView::IconMode);
    m_pListWidget->setMovement(QListView::Static);
    m_pListWidget->setSpacing(4);
    m_pListWidget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // 785 by 475 is the reference size: itemSizeHint and UpdateFormSize scale the cells and icons
    // in proportion to it.
    m_pListWidget->resize(785, 475);
    m_pListWidget->setUniformItemSizes(true);
    QPalette palette = m_pListWidget->palette();
    palette.setColor(QPalette::All, QPalette::Base, QColor(10, 10, 10));
    m_pListWidget->setPalette(palette);
    connect(m_pListWidget, &QListWidget::itemClicked, this, &PlaybackForm::itemSelect);
    connect(m_pListWidget, &QListWidget::itemSelectionChanged, this,
        &PlaybackForm::itemSelectionChanged);
    connect(m_pListWidget, &QListWidget::itemDoubleClicked, this,
        &PlaybackForm::slot_itemDoubleClicked);

    // The timer repeats by default, so slot_processSelectListWidgetItem has to stop it each time
    // it fires.
    m_pClickTimer = new QTimer(this);
    connect(m_pClickTimer, &QTimer::timeout, this, &PlaybackForm::slot_processSelectListWidgetItem);

    // Never shown; it exists to be handed to the watcher in createWatcher.
    m_pHiddenListWidget = new QListWidget(this);
    m_pHiddenListWidget->hide();

    m_CheckBadge = BrowserIcons::checkBadge();
    m_PlayBadge = BrowserIcons::playBadge();
    m_LoadingPicture
        = QPixmap::fromImage(BrowserIcons::picture(QStringLiteral(":/BMP/loading.gif")));

    m_pStillReader = std::make_unique<StillThumbnailReader>();
    connect(
        m_pStillReader.get(), &StillThumbnailReader::stillRead, this, &PlaybackForm::setStillIcon);
    connect(
        m_pStillReader.get(), &StillThumbnailReader::allRead, this, &PlaybackForm::stillIconsShown);

    // The watcher is created for the configured capture folder but not started;
    // FirstThumbnailThread does that.
    m_strFolder = g_RegIniInfo.CapturePath;
    createWatcher();
    setStyleSheet(QStringLiteral("border-style:inset;"));
}

// Waits here have no time limit, unlike in retireThread: a QThread must not be destroyed while
// running, and the threads have been given things this form owns. Each stop request has to come
// before its wait, or the wait could last as long as the thread's whole work.
PlaybackForm::~PlaybackForm()
{
    m_pStillReader.reset();
    if (m_pMailThread)
        m_pMailThread->wait();
    if (m_pThumbnailWorker) {
        m_pThumbnailWorker->requestStop();
        m_pThumbnailWorker->wait();
    }
    if (m_pWatcher) {
        m_pWatcher->Stop();
        m_pWatcher->wait();
    }
}

// Rounds up, and an empty folder still counts as one page. Twice kItemsPerPage names give 2, one
// name more gives 3, and 0 names give 1.
int PlaybackForm::pageCountFor(int names)
{
    if (names == 0 || names % kItemsPerPage != 0)
        return names / kItemsPerPage + 1;
    return names / kItemsPerPage;
}

bool PlaybackForm::isWatcherRunning() const
{
    return m_pWatcher && m_pWatcher->isRunning();
}

// ---- The folder watcher ----

void PlaybackForm::createWatcher()
{
    // Assigning here destroys any watcher still held, so a running one must first be released to
    // retireThread, as StoragePathChanged does.
    m_pWatcher
        = std::make_unique<ThumbnailTd>(m_pHiddenListWidget, m_strFolder, m_services.folderPollMs);
    ThumbnailTd *watcher = m_pWatcher.get();
    connect(watcher, &ThumbnailTd::RefleshList, this, &PlaybackForm::RefleshList);
    connect(watcher, &ThumbnailTd::CreatThumbThread, this,
        qOverload<>(&PlaybackForm::StoragePathChanged));
    connect(watcher, &ThumbnailTd::SelectDirectoryPath, this, &PlaybackForm::SelectDirectoryPath);
    connect(
        watcher, &ThumbnailTd::ResetWatchPlaybackList, this, &PlaybackForm::ResetWatchPlaybackList);
    connect(watcher, &ThumbnailTd::DeletePlaybackList, this, &PlaybackForm::DeletePlaybackList);
    connect(watcher, &ThumbnailTd::FirstFileList, this, &PlaybackForm::FirstFileList);
    // Direct because the slot answers through reference parameters: the emitter needs the list
    // filled in by the time emit returns, which a queued call could not do.
    connect(watcher, &ThumbnailTd::GetPlaybackFileList, this, &PlaybackForm::GetPlaybackFileList,
        Qt::DirectConnection);
}

// Takes ownership of the thread, so callers release their smart pointer first. The caller must
// also have asked the thread to stop, since this only waits, for at most threadStopWaitMs. A
// thread that was never started counts as ended and is deleted at once.
void PlaybackForm::retireThread(QThread *thread)
{
    if (!thread)
        return;
    if (thread->wait(m_services.threadStopWaitMs)) {
        delete thread;
        return;
    }
    // Still busy (a slow disk, a long decode): nothing of it reaches this form any more, and it
    // deletes itself once it ends instead of holding the GUI thread.
    qCWarning(kxPlayback, "PlaybackForm: a worker did not end within %d ms; left to end alone",
        m_services.threadStopWaitMs);
    thread->disconnect(this);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The thread may have ended between the timed-out wait and the connect above, in which case
    // finished was already emitted and nobody would delete it. Asking twice for deleteLater does
    // no harm.
    if (thread->isFinished())
        thread->deleteLater();
}

// Starts only a watcher that has never run. One that has finished is left alone;
// StoragePathChanged replaces it with a new one.
void PlaybackForm::FirstThumbnailThread()
{
    if (m_pWatcher && !m_pWatcher->isRunning() && !m_pWatcher->isFinished())
        m_pWatcher->start(QThread::InheritPriority);
}

// Restarts the listing with a new watcher on m_strFolder, so whoever changes the folder must set
// that first. The old names stay in m_names until the new watcher reports through FirstFileList,
// but the check marks go now, as they belong to the old listing.
void PlaybackForm::StoragePathChanged()
{
    m_bFileListReceived = false;
    m_nTotal = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_pWatcher) {
        m_pWatcher->Stop();
        retireThread(m_pWatcher.release());
    }
    createWatcher();
    m_pWatcher->start(QThread::InheritPriority);
    QApplication::restoreOverrideCursor();
    m_checked.clear();
}

// Only the third list is used; it replaces m_names as a whole. The page count is announced before
// ResetWatchFileList, so receivers of the latter find the new names in place.
void PlaybackForm::FirstFileList(QStringList, QStringList, QStringList listing)
{
    qCDebug(kxPlayback) << "PlaybackForm::FirstFileList";
    m_bFileListReceived = true;
    m_names = listing;
    m_nTotal = m_names.size();
    RefreshStoragePath(0);
    emit ResetWatchFileList();
}

void PlaybackForm::GetPlaybackFileList(QStringList &, QStringList &, QStringList &names)
{
    names = m_names;
}

void PlaybackForm::IsRecording(bool recording)
{
    // Kept by the watcher for whoever asks; nothing in the browser changes while recording.
    if (m_pWatcher)
        m_pWatcher->IsRecording(recording);
}

// The answer comes back through the reference. It is set to false first, so that having no watcher
// reads as not finished.
void PlaybackForm::IsFileListFinish(bool &finished)
{
    finished = false;
    if (m_pWatcher)
        m_pWatcher->FileListFinish(finished);
}

void PlaybackForm::IsPlaybackListFinish(bool &finished)
{
    finished = false;
    if (m_pWatcher)
        m_pWatcher->FilePlaybackFinish(finished);
}

void PlaybackForm::CloseThunbnailForThread()
{
    if (m_pWatcher)
        m_pWatcher->CloseThunbnailForThread();
}

void PlaybackForm::RefleshList(QString) { }

void PlaybackForm::DeletePlaybackList(QString fileName)
{
    // The file went outside the program: only the entry goes. Removing "the checked file" here
    // would delete a file put back under that name that the user never chose.
    dropEntry(fileName);
    RefreshStoragePath(2);
}

// ---- Pages ----

void PlaybackForm::RefreshStoragePath(int mode)
{
    emit UpdateStoragePathTB(pageCountFor(m_names.size()), m_names.size(), mode);
}

// Changes only the folder that the names are resolved against and shows page 1. It neither relists
// the folder nor restarts the watcher.
void PlaybackForm::UpdateStoragePath(QString path)
{
    m_strFolder = path;
    LoadVideoImageData(1);
    emit UpdateStoragePathTB(pageCountFor(m_names.size()), m_names.size(), 0);
}

// The worker is stopped before the page is rebuilt, so that it does not go on decoding recordings
// of the page being left.
void PlaybackForm::PagePress(int page)
{
    stopThumbnailWorker();
    LoadVideoImageData(page);
    m_nCurrentPage = page;
}

// After stopping a running worker m_pThumbnailWorker is null, and LoadVideoImageData then creates
// a new one. An idle worker is kept and started again with the next list.
void PlaybackForm::stopThumbnailWorker()
{
    if (!m_pThumbnailWorker || !m_pThumbnailWorker->isRunning())
        return;
    m_pThumbnailWorker->requestStop();
    ReflashRecordThumbnailThread *worker = m_pThumbnailWorker.release();
    retireThread(worker);
}

QString PlaybackForm::pathOf(const QString &fileName) const
{
    return QDir(m_strFolder).filePath(fileName);
}

QSize PlaybackForm::itemSizeHint() const
{
    // At the reference size of 785 by 475 this gives 150 by 150. The height never drops below 100:
    // a form 300 high would give 300 * 150 / 475 = 94, which becomes 100.
    return QSize(width() * 150 / 785, qMax(100, height() * 150 / 475));
}

// Text and tooltip both hold the file name and must stay equal: itemNamed searches by tooltip,
// dropEntry by text. The item has no owner until the caller adds it to a list.
QListWidgetItem *PlaybackForm::newItem(const QString &fileName, const QIcon &icon)
{
    auto *item = new QListWidgetItem(icon, fileName);
    item->setToolTip(fileName);
    item->setForeground(QBrush(Qt::white));
    item->setSizeHint(itemSizeHint());
    return item;
}

QListWidgetItem *PlaybackForm::itemNamed(const QString &fileName) const
{
    for (int row = 0; row < m_pListWidget->count(); ++row)
        if (m_pListWidget->item(row)->toolTip() == fileName)
            return m_pListWidget->item(row);
    return nullptr;
}

// Rebuilds the list for one page, counted from 1. Recordings with a cached thumbnail get their
// icon at once; other recordings and all stills start with the loading picture and are replaced
// through setRecordingIcon and setStillIcon.
void PlaybackForm::LoadVideoImageData(int page)
{
    qCDebug(kxPlayback) << "PlaybackTab::LoadVideoImageData";
    // Lowered while the items are replaced, so that selection changes caused by the rebuild are
    // not taken for the user's. It is raised again once the page is filled.
    m_bSelectionGuard = false;
    placeForm();
    // 0 means no items, 1 a loaded page and 2 an item added by AddSaveASItem. UpdateFormSize uses
    // m_pLastItem only in states 1 and 2.
    m_nListState = 0;
    m_strPendingClick.clear();
    // clear() deletes the items, so the pointer to the last one has to be dropped with them.
    m_pLastItem = nullptr;
    m_pListWidget->clear();

    const int count = m_names.size();
    int end = page * kItemsPerPage;
    // A last page that is only partly filled ends at count. A page wholly past the end gets 0, so
    // the loop does not run; that also covers an empty folder, where page 1 overshoots by exactly
    // kItemsPerPage.
    if (end > count)
        end = end - count < kItemsPerPage ? count : 0;
    QStringList pendingVideos;
    // The stills are read in the background and their icons filled in as they come: a page is
    // shown at once, whatever its files hold.
    QStringList pendingStills;
    m_pageStills.clear();
    QIcon icon;
    const int first = qMax(0, (page - 1) * kItemsPerPage);
    for (int i = first; i < end; ++i) {
        m_nListState = 1;
        const QString &name = m_names.at(i);
        const QString path = pathOf(name);
        if (CaptureFileKind::isRecording(name)) {
            const QString cached = m_cache.cachePath(path);
            if (QFileInfo::exists(cached)) {
                m_LastThumbnail = BrowserIcons::readScaledToWidth(cached);
                QImage composed;
                // Mode 0 makes the badge follow the check state of entry i in m_names, so a
                // checked file keeps its mark when the user pages away and back.
                VideoThumbailAddIcon(m_LastThumbnail, i, 0, composed, 0);
                icon = QIcon(QPixmap::fromImage(composed));
            } else {
                icon = QIcon(m_LoadingPicture);
                pendingVideos.append(path);
            }
        } else if (CaptureFileKind::isStill(name)) {
            icon = QIcon(m_LoadingPicture);
            pendingStills.append(path);
        }
        QListWidgetItem *item = newItem(name, icon);
        m_pListWidget->addItem(item);
        m_pLastItem = item;
    }

    m_pStillReader->read(pendingStills);

    if (!pendingVideos.isEmpty()) {
        // A running worker still has the previous list, so it is retired rather than given new
        // work. The signal is connected only when a worker is created; reconnecting a reused one
        // would deliver each icon twice.
        stopThumbnailWorker();
        if (!m_pThumbnailWorker) {
            m_pThumbnailWorker
                = std::make_unique<ReflashRecordThumbnailThread>(m_cache, m_PlayBadge);
            connect(m_pThumbnailWorker.get(), &ReflashRecordThumbnailThread::thumbnailReady, this,
                &PlaybackForm::setRecordingIcon);
        }
        m_pThumbnailWorker->setPendingVideos(pendingVideos);
        m_pThumbnailWorker->start(QThread::InheritPriority);
    }

    qCDebug(kxPlayback, "PlaybackForm::LoadVideoImageData page %d shows %d files", page,
        m_pListWidget->count());
    m_bSelectionGuard = true;
    if (isSaveAsPending) {
        emit UpdateSaveAsSelectItem();
        isSaveAsPending = false;
    }
}

void PlaybackForm::setRecordingIcon(const QString &fileName, const QImage &icon)
{
    QListWidgetItem *item = itemNamed(fileName);
    if (!item)
        return; // not on the page shown now
    // A checked file needs the check badge as well, so its icon is composed anew here instead of
    // using the one delivered.
    if (isChecked(fileName)) {
        redrawItem(item, true);
        return;
    }
    item->setIcon(QIcon(QPixmap::fromImage(icon)));
    m_pListWidget->viewport()->update();
}

void PlaybackForm::setStillIcon(const QString &path, const QImage &scaled)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // The picture is stored with the file's time and size so that stillThumbnail can tell later
    // whether it still matches the file. It is stored even when no item of that name is shown.
    m_pageStills.insert(name, ReadStill { scaled, info.lastModified(), info.size() });
    if (QListWidgetItem *item = itemNamed(name))
        item->setIcon(QIcon(QPixmap::fromImage(
            BrowserIcons::pictureIcon(scaled, isChecked(name) ? m_CheckBadge : QImage()))));
}

int PlaybackForm::stillsBeingRead() const
{
    return m_pStillReader->pending();
}

// Spares a second decode when only the badge changes. The file is read again, on the calling
// thread, if it is not known for this page or its time or size has changed.
QImage PlaybackForm::stillThumbnail(const QString &fileName)
{
    const QFileInfo info(pathOf(fileName));
    const auto known = m_pageStills.constFind(fileName);
    if (known != m_pageStills.constEnd() && known->modified == info.lastModified()
        && known->bytes == info.size())
        return known->scaled;
    const QImage scaled = BrowserIcons::readScaledToWidth(info.filePath());
    m_pageStills.insert(fileName, ReadStill { scaled, info.lastModified(), info.size() });
    return scaled;
}

// ---- Thumbnails ----

void PlaybackForm::CreateVideoThumbail(QString video, QImage &thumbnail)
{
    const QFileInfo info(video);
    const QString cached = m_cache.cachePath(video);
    if (QFileInfo::exists(cached)) {
        m_LastThumbnail = BrowserIcons::readScaledToWidth(cached);
    } else if (info.size() >= kLargeRecordingBytes) {
        m_LastThumbnail = BrowserIcons::picture(QStringLiteral("BMP/ThumbnailWnd/blank.jpg"));
    } else {
        const bool made = m_cache.make(video);
        qCDebug(kxPlayback) << "PlaybackForm::CreateVideoThumbail"
                            << "isSuccessCreateThumbnailBool" << made;
        qCDebug(kxPlayback) << "PlaybackForm::CreateVideoThumbail"
                            << "tempFilePathString:" << cached;
        m_LastThumbnail = made ? BrowserIcons::readScaledToWidth(cached) : QImage();
    }
    thumbnail = m_LastThumbnail.isNull()
        ? QImage()
        : m_LastThumbnail.scaledToWidth(BrowserIcons::kThumbnailWidth, Qt::FastTransformation);
}

// Mode 1 forces the check badge, mode 0 looks the file up by its index in m_names, and any other
// mode draws none. An index out of range counts as unchecked. The last parameter is not used.
void PlaybackForm::VideoThumbailAddIcon(QImage &thumbnail, int index, int mode, QImage &icon, int)
{
    qCDebug(kxPlayback) << "PlaybackForm::VideoThumbailAddIcon";
    bool checked = mode == 1;
    if (mode == 0)
        checked = index >= 0 && index < m_names.size() && isChecked(m_names.at(index));
    icon = BrowserIcons::videoIcon(thumbnail, m_PlayBadge, checked ? m_CheckBadge : QImage());
}

// The checked state is passed in rather than looked up, because callers draw the state an item is
// about to have before m_checked changes.
QImage PlaybackForm::itemIcon(const QString &fileName, bool checked)
{
    const QString path = pathOf(fileName);
    if (CaptureFileKind::isRecording(fileName)) {
        QImage thumbnail;
        CreateVideoThumbail(path, thumbnail);
        if (thumbnail.isNull() && !m_LoadingPicture.isNull())
            return m_LoadingPicture.toImage();
        return BrowserIcons::videoIcon(thumbnail, m_PlayBadge, checked ? m_CheckBadge : QImage());
    }
    return BrowserIcons::pictureIcon(stillThumbnail(fileName), checked ? m_CheckBadge : QImage());
}

void PlaybackForm::redrawItem(QListWidgetItem *item, bool checked)
{
    item->setIcon(QIcon(QPixmap::fromImage(itemIcon(item->toolTip(), checked))));
}

// Draws the badge on selected items that are not yet checked and returns how many there were. It
// leaves m_checked alone; SelectallPress reads 0 as "everything here is already checked".
int PlaybackForm::AddCheckIcon()
{
    qCDebug(kxPlayback) << "PlaybackForm::AddCheckIcon";
    const QList<QListWidgetItem *> selected = m_pListWidget->selectedItems();
    int badged = 0;
    for (int i = selected.size() - 1; i >= 0; --i) {
        QListWidgetItem *item = selected.at(i);
        if (isChecked(item->toolTip()))
            continue;
        redrawItem(item, true);
        ++badged;
    }
    return badged;
}

void PlaybackForm::RemoveCheckIcon()
{
    qCDebug(kxPlayback) << "PlaybackForm::RemoveCheckIcon()";
    const QList<QListWidgetItem *> selected = m_pListWidget->selectedItems();
    for (int i = selected.size() - 1; i >= 0; --i) {
        QListWidgetItem *item = selected.at(i);
        if (isChecked(item->toolTip()))
            redrawItem(item, false);
    }
}

// Shows a saved file without entering its name in m_names; SaveAsToPlaybackList does that
// separately. toggleChecked ignores names that are not in m_names, so until then the item cannot
// be checked.
void PlaybackForm::AddSaveASItem(QString fileName)
{
    m_nListState = 2;
    const QImage icon = BrowserIcons::pictureIcon(
        stillThumbnail(fileName), isChecked(fileName) ? m_CheckBadge : QImage());
    m_pListWidget->addItem(newItem(fileName, QIcon(QPixmap::fromImage(icon))));
}

void PlaybackForm::RefreshSaveSelectItem(QString fileName)
{
    m_nListState = 1;
    if (QListWidgetItem *item = itemNamed(fileName))
        redrawItem(item, isChecked(fileName));
}

// ---- Clicks ----

void PlaybackForm::itemSelect(QListWidgetItem *item)
{
    qCDebug(kxPlayback) << "PlaybackForm::itemSelect"
                        << " isItemDoubleClickBool:" << isItemDoubleClickBool;
    if (isItemDoubleClickBool) {
        isItemDoubleClickBool = false;
        // Only the click of the double click's own release is swallowed. Qt 5.15 sends none,
        // and the user's next click, wherever and whenever it comes, must then count.
        const int intervalMs = m_services.doubleClickIntervalMs > 0
            ? m_services.doubleClickIntervalMs
            : QGuiApplication::styleHints()->mouseDoubleClickInterval();
        // With an interval of 400 ms and a double click at 1000, a click on the same item at 1010
        // is dropped, while one at 1500 counts. The flag is already down, so at most one click is
        // swallowed per double click.
        if (item && item->toolTip() == m_strDoubleClicked
            && m_services.clockMs() - m_nDoubleClickAtMs <= intervalMs)
            return;
    }
    if (!item)
        return;
    m_strPendingClick = item->toolTip();
    m_pClickTimer->start(m_services.clickDelayMs);
}

// Cancels any selection of more than one item unless the guard is down. Clearing the selection may
// bring the signal here again, but then with nothing selected, so it ends there.
void PlaybackForm::itemSelectionChanged()
{
    if (m_bSelectionGuard && m_pListWidget->selectedItems().size() > 1)
        m_pListWidget->setCurrentRow(kNoRow);
}

// Flips each name in m_checked. Only names in m_names can be added, while removing is possible for
// any checked name.
void PlaybackForm::toggleChecked(const QList<QListWidgetItem *> &items)
{
    for (int i = items.size() - 1; i >= 0; --i) {
        const QString name = items.at(i)->toolTip();
        if (isChecked(name))
            m_checked.removeAt(m_checked.lastIndexOf(name));
        else if (m_names.contains(name))
            m_checked.append(name);
    }
}

void PlaybackForm::slot_processSelectListWidgetItem()
{
    if (m_strPendingClick.isEmpty()) {
        m_pClickTimer->stop();
        return;
    }
    m_pClickTimer->stop();
    qCDebug(kxPlayback, "slot_processSelectListWidgetItem::itemSelect() %d", checkedCount());
    const QString pending = m_strPendingClick;
    m_strPendingClick.clear();

    // The selection may have been cleared since the click; the item is then found by its name,
    // provided it is still on the page.
    QList<QListWidgetItem *> selected = m_pListWidget->selectedItems();
    if (selected.isEmpty()) {
        if (QListWidgetItem *item = itemNamed(pending))
            selected.append(item);
    }
    // Icons are drawn before toggleChecked, because the new state is taken as the opposite of the
    // present one. The other way round, every badge would show the wrong state.
    for (QListWidgetItem *item : qAsConst(selected))
        redrawItem(item, !isChecked(item->toolTip()));
    toggleChecked(selected);

    // The file is checked for only now, so a missing one has just been toggled; dropEntry takes it
    // out of m_checked too. It also deletes the item, so the pointers in selected must not be used
    // after this point.
    if (!QFileInfo::exists(pathOf(pending))) {
        m_services.warning(tr(kFileGoneText));
        dropEntry(pending);
        RefreshStoragePath(1);
    }
    m_pListWidget->setCurrentRow(kNoRow);
}

void PlaybackForm::slot_itemDoubleClicked(QListWidgetItem *item)
{
    // Stops the first click of the pair from toggling the check mark. A double click only ever
    // checks a file and never unchecks it.
    if (m_pClickTimer->isActive())
        m_pClickTimer->stop();
    isItemDoubleClickBool = true;
    m_nDoubleClickAtMs = m_services.clockMs();
    m_strDoubleClicked = item ? item->toolTip() : QString();
    if (!item)
        return;
    // The name is copied before the signal goes out, because a receiver may delete the file and
    // its item. For the same reason the item is looked up by name afterwards and not used again.
    const QString name = item->toolTip();
    emit ListWidgetItemClicked(item);
    for (int i = m_checked.size() - 1; i >= 0; --i) {
        qCDebug(kxPlayback) << "PlaybackForm::slot_itemDoubleClicked"
                            << " oldpvideoItem->toolTip():" << m_checked.at(i);
        if (m_checked.at(i) == name) {
            qCDebug(kxPlayback, "%s  %s", qUtf8Printable(name), qUtf8Printable(m_checked.at(i)));
            return;
        }
    }
    // Opening a file checks it.
    if (!itemNamed(name))
        return;
    m_strPendingClick = name;
    slot_processSelectListWidgetItem();
}

// Checks the whole page, or unchecks it if everything on it was checked. With 3 files of which 1
// is checked, the first press badges 2 and adds 2 names; the next badges 0 and removes all 3.
// Checked files on other pages are not affected.
void PlaybackForm::SelectallPress()
{
    m_bSelectionGuard = false;
    m_pListWidget->selectAll();
    const int badged = AddCheckIcon();
    // Has to run before the loop below empties m_checked, since it redraws only items that are
    // still checked.
    if (badged == 0)
        RemoveCheckIcon();
    const QList<QListWidgetItem *> selected = m_pListWidget->selectedItems();
    for (int i = selected.size() - 1; i >= 0; --i) {
        const QString name = selected.at(i)->toolTip();
        if (badged > 0) {
            if (!isChecked(name) && m_names.contains(name))
                m_checked.append(name);
        } else if (isChecked(name)) {
            m_checked.removeAt(m_checked.lastIndexOf(name));
        }
    }
    m_bSelectionGuard = true;
    m_pListWidget->setCurrentRow(kNoRow);
}

void PlaybackForm::clearolditem()
{
    m_checked.clear();
}

void PlaybackForm::RemoveDoubleCheckIcon(QListWidgetItem *) { }

// ---- Deleting ----

void PlaybackForm::placeForm()
{
    // Leaves 55 pixels above and 55 below the browser: a height of 585 leaves 475. The sizes come
    // from UpdateFormSize.
    setGeometry(0, 55, m_nFormWidth, m_nFormHeight - 110);
}

// To be called after every item removal: m_pLastItem may point to the deleted item, and
// UpdateFormSize would then write through it.
void PlaybackForm::relayoutAfterRemoval()
{
    const int count = m_pListWidget->count();
    if (count == 0) {
        m_pLastItem = nullptr;
        m_nListState = 0;
        return;
    }
    placeForm();
    m_pLastItem = m_pListWidget->item(count - 1);
    m_pLastItem->setSizeHint(itemSizeHint());
}

// Forgets a file in the names, the check marks, the pending click and the list, but leaves the
// disk alone. Pass a copy of the name, never m_strPendingClick itself: that is cleared here before
// the rows are compared.
void PlaybackForm::dropEntry(const QString &fileName)
{
    m_names.removeAll(fileName);
    m_checked.removeAll(fileName);
    if (m_strPendingClick == fileName)
        m_strPendingClick.clear();
    bool removed = false;
    // Runs from the end because taking a row moves the later ones up. takeItem gives up ownership,
    // hence the delete.
    for (int row = m_pListWidget->count() - 1; row >= 0; --row) {
        if (m_pListWidget->item(row)->text() == fileName) {
            delete m_pListWidget->takeItem(row);
            removed = true;
        }
    }
    if (removed)
        relayoutAfterRemoval();
}

// Every outcome except Kept counts as removed. The error text is written only on failure, and the
// entry itself is left for the caller to drop.
bool PlaybackForm::removeFile(const QString &fileName, QString *error)
{
    QString why;
    const bool removed
        = CaptureDiscard::discard(pathOf(fileName), &why) != CaptureDiscard::Outcome::Kept;
    qCDebug(kxPlayback) << "PlaybackForm::DelectPress"
                        << " isDeleteSuccessed:" << removed << " error:" << why;
    if (!removed && error)
        *error = why;
    return removed;
}

void PlaybackForm::DelectPress()
{
    if (m_checked.isEmpty())
        return;
    if (!m_services.confirmOkCancel(
            tr("Warning"), tr(kDeleteQuestionText), CaptureDiscard::namesForQuestion(m_checked)))
        return;

    QStringList kept;
    // m_checked is only read in this loop and replaced after it. Files checked on other pages are
    // deleted too; they have no item here, so only their name goes.
    for (int i = m_checked.size() - 1; i >= 0; --i) {
        const QString name = m_checked.at(i);
        qCDebug(kxPlayback) << "PlaybackForm::DelectPress"
                            << " oldpvideoItem->toolTip():" << name;
        QString error;
        if (removeFile(name, &error)) {
            m_names.removeOne(name);
            if (QListWidgetItem *item = itemNamed(name)) {
                delete m_pListWidget->takeItem(m_pListWidget->row(item));
                relayoutAfterRemoval();
            }
        } else {
            qCWarning(kxPlayback, "capture %s not deleted: %s", qUtf8Printable(pathOf(name)),
                qUtf8Printable(error));
            // The loop runs backwards, so prepending restores the order of checking: with a, b and
            // c checked and only b deleted, c goes in first, then a, which gives a, c.
            kept.prepend(name);
        }
    }
    // What could not be removed stays listed and checked, so the user can try again.
    m_checked = kept;
    if (m_pListWidget->count() == 0)
        m_nListState = 0;
    RefreshStoragePath(1);
    if (!kept.isEmpty())
        m_services.warning(tr(kNotDeletedText) + QLatin1Char('\n') + kept.join(QLatin1Char('\n')));
}

// Deletes without asking, so any question has to be put by the caller. After true the item has
// been deleted by dropEntry and must not be used; after false it is still listed.
bool PlaybackForm::PicturePlyabckDelectPress(QListWidgetItem *item)
{
    if (!item)
        return false;
    const QString name = item->toolTip();
    QString error;
    if (!removeFile(name, &error)) {
        qCWarning(kxPlayback, "capture %s not deleted: %s", qUtf8Printable(pathOf(name)),
            qUtf8Printable(error));
        return false;
    }
    dropEntry(name);
    RefreshStoragePath(1);
    return true;
}

// ---- The capture road ----

void PlaybackForm::SaveAsToThreadList(QString fileName)
{
    SaveAsToPlaybackList(fileName);
}

// Adds the name at the end of m_names and nothing more: no item appears and no page count is
// announced. A path such as /tmp/a.jpg is entered as a.jpg; a path ending in a slash has no name
// and is ignored, as is a name already listed.
void PlaybackForm::SaveAsToPlaybackList(QString fileName)
{
    qCDebug(kxPlayback) << "PlaybackForm::SaveAsToPlaybackList Start";
    qCDebug(kxPlayback, "filepath %s", qUtf8Printable(fileName));
    // A name, never a path: the browser only lists files of its folder.
    const QString name = QFileInfo(fileName).fileName();
    if (name.isEmpty() || m_names.contains(name))
        return;
    m_names.append(name);
}

void PlaybackForm::RefleshListForSaveAs(QString fileName)
{
    bool add = false;
    // The receiver answers by setting the reference, which works only over a direct connection.
    // With nobody connected add stays false and no item is shown.
    emit IsAddItemToList(add);
    if (add)
        AddSaveASItem(fileName);
}

// ---- Layout ----

void PlaybackForm::UpdateFormSize(int width, int height)
{
    m_nFormWidth = width;
    m_nFormHeight = height;
    // The gap grows by one for each full 150 pixels beyond 640: 785 gives 4, 790 gives 5 and 1240
    // gives 8.
    const int spacing = width - 640 < 150 ? 4 : (width - 640) / 150 + 4;
    m_pListWidget->setSpacing(spacing);
    // Must come before the lines below, which read the form's own width and height and would
    // otherwise scale to the old size.
    placeForm();
    m_pListWidget->resize(this->width(), this->height());
    m_pListWidget->setIconSize(QSize(this->width() * 145 / 785, this->height() * 100 / 475));
    if ((m_nListState == 1 || m_nListState == 2) && m_pLastItem)
        m_pLastItem->setSizeHint(itemSizeHint());
}

void PlaybackForm::mousePressEvent(QMouseEvent *) { }

void PlaybackForm::moveEvent(QMoveEvent *) { }

void PlaybackForm::resizeEvent(QResizeEvent *) { }

// ---- Sharing ----

QStringList PlaybackForm::returnSelectedItemList()
{
    return m_checked;
}

void PlaybackForm::slot_ExportPDF()
{
    if (m_checked.isEmpty())
        return;
    QStringList paths;
    for (const QString &name : qAsConst(m_checked))
        paths << pathOf(name);
    // Asked before the file dialog, so that nobody picks a target for an export with nothing in
    // it. Names alone decide here; pictures that fail to open are found out by the write itself.
    if (std::none_of(paths.cbegin(), paths.cend(), PdfExport::isPictureName)) {
        m_services.warning(tr(kNoPictureText));
        return;
    }
    const QString target = m_services.chooseSaveFile(
        tr("Save to PDF"), m_strFolder + QLatin1String("/unnamed.pdf"), tr("Document (*.pdf)"));
    // An empty name means the dialog was cancelled.
    if (target.isEmpty())
        return;
    QString error;
    QStringList leftOut;
    const PdfExport::Outcome outcome = PdfExport::write(target, paths, &error, &leftOut);
    // The pictures left out are named, whether the others were written or not.
    if (!leftOut.isEmpty()) {
        QStringList names;
        for (const QString &path : qAsConst(leftOut))
            names << QFileInfo(path).fileName();
        m_services.warning(
            tr(kPictureOpenFailedText) + QLatin1Char('\n') + names.join(QLatin1Char('\n')));
    }
    switch (outcome) {
    case PdfExport::Outcome::Written:
        break;
    case PdfExport::Outcome::NoPicture:
        // If pictures were left out, the warning above has already explained the empty result, and
        // a second box would only repeat it.
        if (leftOut.isEmpty())
            m_services.warning(tr(kNoPictureText));
        break;
    case PdfExport::Outcome::CannotOpen:
        qCWarning(kxPlayback, "PDF %s: %s", qUtf8Printable(target), qUtf8Printable(error));
        m_services.messageBox(tr("write File"), tr("Cannot open file:\n%1").arg(target));
        break;
    case PdfExport::Outcome::WriteFailed:
        qCWarning(kxPlayback, "PDF %s: %s", qUtf8Printable(target), qUtf8Printable(error));
        m_services.messageBox(tr("write File"), tr("Cannot write file:\n%1").arg(target));
        break;
    }
}

void PlaybackForm::EmailButtonClicked()
{
    // One mail at a time: the flag is raised below and falls in EmailFinishProcess, so clicks in
    // between are ignored.
    if (m_bMailBusy)
        return;
    if (m_pMailThread) {
        // The finish signal is sent before the thread has fully ended, so it is waited for;
        // destroying a QThread that still runs aborts the program.
        m_pMailThread->wait();
        m_pMailThread.reset();
    }
    // A mail program that fails after the mail was taken as shown is told as any other failure,
    // while this browser is there to tell it.
    const QPointer<PlaybackForm> browser(this);
    m_pMailThread = std::make_unique<EmailThread2>(
        m_checked, QDir(m_strFolder), m_services.mailComposer, [browser] {
            if (browser)
                browser->EmailErrorMessage();
        });
    m_bMailBusy = true;
    connect(m_pMailThread.get(), &EmailThread2::EmailErrorMessage, this,
        &PlaybackForm::EmailErrorMessage);
    connect(m_pMailThread.get(), &EmailThread2::EmailFinishProcess, this,
        &PlaybackForm::EmailFinishProcess);
    // Started last, with the flag raised and both signals connected, so that even an immediate
    // failure or finish is noticed.
    m_pMailThread->start(QThread::InheritPriority);
}

void PlaybackForm::EmailErrorMessage()
{
    m_services.warning(tr(kMailFailedText));
}

void PlaybackForm::EmailFinishProcess()
{
    m_bMailBusy = false;
}

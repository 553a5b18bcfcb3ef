/*
 * Lists the captures of one folder on a worker thread, hands the listing to the GUI thread, then
 * polls for the folder until it is stopped. run() emits the listing, and a queued connection lets
 * fillHiddenList() turn it into list items. Apart from that loop, a directory notice makes the
 * owner's thread compare the folder with its stored look and pass vanished names to UpdateList().
 * The state flags are atomics, the saved names have their own mutex, and a stop goes through the
 * wake mutex so that a pause ends early.
 */
#include "playback/ThumbnailTd.h"

#include "platform/Log.h"
#include "playback/CaptureFileKind.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QListWidget>
#include <QSet>
#include <algorithm>
#include <chrono>

namespace {

QListWidgetItem *hiddenItem(const QString &name)
{
    // Made without a list; the addItem() call that follows hands ownership to the hidden list.
    auto *item = new QListWidgetItem(name);
    item->setToolTip(name);
    QFont font = item->font();
    font.setPointSize(8);
    item->setFont(font);
    return item;
}

} // namespace

ThumbnailTd::ThumbnailTd(QListWidget *hiddenList, const QString &folder, int pollMs)
    : m_hiddenList(hiddenList)
    , m_folder(folder)
    , m_directory(folder)
    , m_pollMs(pollMs)
    , m_makeFolderWithParents(!folder.isEmpty() && !QFileInfo::exists(folder))
{
    connect(&m_fileSystemWatcher, &QFileSystemWatcher::directoryChanged, this,
        &ThumbnailTd::slot_directoryUpdated);
    // The listing is emitted from run(); this object lives on the GUI thread, so the hidden list
    // is filled there, through the event loop, before the browser's own copy arrives.
    connect(this, &ThumbnailTd::FirstFileList, this, &ThumbnailTd::fillHiddenList,
        Qt::QueuedConnection);
    if (!folder.isEmpty()) {
        m_fileSystemWatcher.addPath(folder);
        // This first look is the baseline for the first change notice. Without it, entries that
        // were there from the start would count as added.
        if (QFileInfo(folder).isDir())
            m_snapshot.insert(folder, snapshotOf(folder));
    }
}

ThumbnailTd::~ThumbnailTd()
{
    // The hidden list may hold a newer watcher's entries by now: it is left alone here.
    requestStop();
    // The thread uses this object's members, so it must have left run() before they are destroyed.
    // The stop request has to come first, or the polling loop would keep this waiting.
    wait();
}

QStringList ThumbnailTd::listCaptures(const QString &folder)
{
    QDir dir(folder);
    dir.setNameFilters(CaptureFileKind::listingFilters());
    // Without QDir::CaseSensitive the name filters match any letter case.
    QFileInfoList entries = dir.entryInfoList(QDir::Files, QDir::NoSort);
    // Files a, b and c with times 1000, 2000 and 1000 come out as c, a, b: by time first, then the
    // equal pair in descending name order.
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const qint64 timeA = a.lastModified().toMSecsSinceEpoch();
        const qint64 timeB = b.lastModified().toMSecsSinceEpoch();
        if (timeA != timeB)
            return timeA < timeB;
        return a.fileName() > b.fileName();
    });
    QStringList names;
    names.reserve(entries.size());
    for (const QFileInfo &entry : qAsConst(entries))
        names.append(entry.fileName());
    return names;
}

// Only names are kept, so a file rewritten in place makes no difference between two looks. A
// folder that has gone gives an empty list, which makes its former entries count as deleted.
QStringList ThumbnailTd::snapshotOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
}

void ThumbnailTd::run()
{
    // A capture folder that was never made (a new account) is made now, with its parents; only
    // a folder that vanishes later is re-created one level deep or asked for again.
    if (m_makeFolderWithParents && !QFileInfo::exists(m_folder) && QDir().mkpath(m_folder))
        qCInfo(kxPlayback, "capture folder %s created", qUtf8Printable(m_folder));
    const QStringList listing = listCaptures(m_folder);
    QStringList saved;
    {
        // SaveAsToThreadList() may append from another thread, so the copy is taken under the
        // lock. The lock is released before the signal goes out.
        std::lock_guard<std::mutex> lock(m_savedMutex);
        saved = m_savedNames;
    }
    // Listed before the hand-over: whoever gets the listing and asks finds the flag set.
    m_listed = true;
    emit FirstFileList(m_firstList, saved, listing);
    if (m_folder.isEmpty())
        return; // no folder chosen yet: nothing to watch

    while (!m_stopOuter) {
        while (!m_stopInner) {
            m_watching = true;
            if (!QFileInfo(m_folder).isDir()) {
                // One level only: a folder whose parent has gone is the user's to choose again.
                if (QDir().mkdir(m_folder)) {
                    qCInfo(kxPlayback, "capture folder %s re-created", qUtf8Printable(m_folder));
                    emit CreatThumbThread();
                } else {
                    qCWarning(kxPlayback, "capture folder %s gone and cannot be re-created",
                        qUtf8Printable(m_folder));
                    m_stopInner = true;
                    m_stopOuter = true;
                    emit SelectDirectoryPath();
                }
                // After a re-creation this waits up to 500 ms. After a failure both stop flags are
                // already set, so it returns at once. Either way the thread ends here.
                pause(500);
                return;
            }
            // Set only after this round has found the folder; FilePlaybackFinish() reports it.
            m_ready = true;
            pause(m_pollMs);
        }
        // requestStop() sets the inner flag just before the outer one, so this loop may still see
        // the outer flag unset for a moment.
        QThread::yieldCurrentThread();
    }
}

bool ThumbnailTd::pause(int ms)
{
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    // The condition is tested before sleeping and after each wake-up: an earlier stop is not
    // missed, and a spurious wake-up does not cut the pause short.
    return m_wake.wait_for(lock, std::chrono::milliseconds(ms),
        [this] { return m_stopInner.load() || m_stopOuter.load(); });
}

void ThumbnailTd::fillHiddenList(QStringList, QStringList, QStringList listing)
{
    // The listing comes through the event loop, so Stop() may have cleared the list by now; a late
    // listing must not fill it again.
    if (!m_hiddenList || m_stopOuter)
        return;
    // Walks the oldest-first listing backwards, so the newest capture is added first.
    for (int i = listing.size() - 1; i >= 0; --i)
        m_hiddenList->addItem(hiddenItem(listing.at(i)));
}

void ThumbnailTd::requestStop()
{
    {
        // The flags are atomic, yet the lock is needed: without it the notification could fall
        // between the test and the sleep in pause(), and the stop would wait for the whole poll
        // interval.
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_stopInner = true;
        m_stopOuter = true;
    }
    m_wake.notify_all();
}

void ThumbnailTd::Stop()
{
    // Only asks the thread to end; the destructor is what waits for it.
    requestStop();
    if (m_hiddenList)
        m_hiddenList->clear();
}

void ThumbnailTd::IsRecording(bool recording)
{
    m_recording = recording;
}

void ThumbnailTd::FileListFinish(bool &finished)
{
    finished = m_listed;
}

void ThumbnailTd::FilePlaybackFinish(bool &finished)
{
    if (m_watching) {
        finished = m_ready;
        return;
    }
    m_ready = false;
    finished = false;
}

// Until the next poll round sets both flags again, FilePlaybackFinish() answers false.
void ThumbnailTd::CloseThunbnailForThread()
{
    m_ready = false;
    m_watching = false;
    emit ResetWatchPlaybackList();
}

void ThumbnailTd::slot_directoryUpdated(QString path)
{
    qCDebug(kxPlayback) << "ThumbnailTd::slot_directoryUpdated"
                        << " path:" << path;
    const QStringList now = snapshotOf(path);
    const QSet<QString> newNames(now.cbegin(), now.cend());
    const QStringList before = m_snapshot.value(path);
    const QSet<QString> oldNames(before.cbegin(), before.cend());
    // A look that goes from {a, b} to {b, c} gives added {c} and deleted {a}, which is taken below
    // as a rename.
    const QSet<QString> added = newNames - oldNames;
    const QSet<QString> deleted = oldNames - newNames;
    m_snapshot.insert(path, now);

    if (added.isEmpty() || deleted.isEmpty()) {
        if (!added.isEmpty())
            qCDebug(kxPlayback) << "New Files/Dirs added: " << added.values();
        if (!deleted.isEmpty()) {
            qCDebug(kxPlayback) << "Files/Dirs deleted: " << deleted.values();
            for (const QString &name : deleted)
                UpdateList(name);
        }
    } else if (added.size() == 1 && deleted.size() == 1) {
        qCDebug(kxPlayback)
            << QStringLiteral("File Renamed from %1 to %2").arg(*deleted.cbegin(), *added.cbegin());
    }
}

void ThumbnailTd::UpdateList(QString fileName)
{
    qCDebug(kxPlayback) << "ThumbnailTd::UpdateList";
    // The entry may be back by the time it is checked, for example after being deleted and written
    // again; then its items stay.
    if (m_directory.exists(fileName))
        return;
    emit DeletePlaybackList(fileName);
    if (!m_hiddenList)
        return;
    // Runs backwards because taking a row shifts the later ones. takeItem() gives up ownership,
    // hence the delete.
    for (int row = m_hiddenList->count() - 1; row >= 0; --row)
        if (m_hiddenList->item(row)->text() == fileName)
            delete m_hiddenList->takeItem(row);
}

void ThumbnailTd::SaveAsToThreadList(QString fileName)
{
    qCDebug(kxPlayback) << "ThumbnailTd::SaveAsToThreadList()";
    if (m_hiddenList)
        m_hiddenList->addItem(hiddenItem(fileName));
    // run() passes on only the names appended before it takes its copy.
    std::lock_guard<std::mutex> lock(m_savedMutex);
    m_savedNames.append(fileName);
}

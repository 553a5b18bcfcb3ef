#include "playback/PlaybackForm.h"

#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QVBoxLayout>

PlaybackForm::PlaybackForm(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pListWidget = new QListWidget(this);
    layout->addWidget(m_pListWidget);
}

void PlaybackForm::FirstThumbnailThread()
{
    // The folder watcher and its thumbnails are not available yet; the list is filled by the
    // main window's reports.
    m_watcherStarted = true;
}

void PlaybackForm::IsRecording(bool recording)
{
    m_recording = recording;
}

void PlaybackForm::SaveAsToPlaybackList(QString fileName)
{
    if (m_pListWidget->findItems(fileName, Qt::MatchExactly).isEmpty()) {
        auto *item = new QListWidgetItem(fileName, m_pListWidget);
        item->setToolTip(fileName);
    }
}

void PlaybackForm::RefleshListForSaveAs(QString fileName)
{
    bool add = false;
    emit IsAddItemToList(add);
    if (add)
        SaveAsToPlaybackList(fileName);
}

void PlaybackForm::RefreshSaveSelectItem(QString)
{
    // Thumbnails are not drawn yet.
}

bool PlaybackForm::PicturePlyabckDelectPress(QListWidgetItem *item)
{
    if (!item)
        return false;
    // Only names of files in the capture folder are listed; anything else is not removed.
    const QString name = item->text();
    if (!name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String("..")
        && !m_storagePath.isEmpty()) {
        QFile file(QDir(m_storagePath).filePath(name));
        if (file.exists() && !file.remove()) {
            qCWarning(kxApp) << "capture not deleted:" << file.fileName() << file.errorString();
            return false;
        }
    }
    delete item;
    return true;
}

void PlaybackForm::RefreshStoragePath(int page)
{
    listCaptureFolder();
    emit RefleshPlaybackformList(page);
}

void PlaybackForm::listCaptureFolder()
{
    m_pListWidget->clear();
    if (m_storagePath.isEmpty())
        return;
    // The names carry the capture time, so name order is time order.
    const QStringList captures
        = QDir(m_storagePath)
              .entryList(
                  { QStringLiteral("*.jpg"), QStringLiteral("*.mp4") }, QDir::Files, QDir::Name);
    for (const QString &name : captures) {
        auto *item = new QListWidgetItem(name, m_pListWidget);
        item->setToolTip(name);
    }
}

void PlaybackForm::StoragePathChanged()
{
    m_pListWidget->clear();
    m_newFiles.clear();
}

void PlaybackForm::IsFileListFinish(bool &finished)
{
    finished = true;
}

void PlaybackForm::IsPlaybackListFinish(bool &finished)
{
    // The list is read from the folder when the page opens, on this thread: it is always
    // complete, and the page must not wait for a watcher that does not run.
    finished = true;
}

void PlaybackForm::CloseThunbnailForThread()
{
    emit ResetWatchPlaybackList();
}

void PlaybackForm::UpdateStoragePath(QString path)
{
    m_storagePath = path;
}

void PlaybackForm::LoadVideoImageData(int) { }

void PlaybackForm::UpdateFormSize(int width, int height)
{
    // The browser lies under the top bar, over the whole picture area.
    setGeometry(0, 55, width, height);
}

void PlaybackForm::SaveAsToThreadList(QString fileName)
{
    qCDebug(kxApp) << "PlaybackForm::SaveAsToPlaybackList Start";
    qCDebug(kxApp, "filepath %s", qUtf8Printable(fileName));
    m_newFiles.append(fileName);
}

void PlaybackForm::SelectallPress()
{
    m_pListWidget->selectAll();
}

void PlaybackForm::DelectPress()
{
    // Deleting from the browser is not available yet.
}

void PlaybackForm::slot_ExportPDF()
{
    // PDF export is not available yet.
}

void PlaybackForm::PagePress(int) { }

void PlaybackForm::EmailButtonClicked()
{
    // Mail is not available yet.
}

QStringList PlaybackForm::returnSelectedItemList()
{
    QStringList names;
    for (const QListWidgetItem *item : m_pListWidget->selectedItems())
        names.append(item->text());
    return names;
}

#pragma once

#include "playback/PlaybackFormServices.h"
#include "playback/VideoThumbnailCache.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QListWidget;
class QListWidgetItem;
class QTimer;
class EmailThread2;
class ReflashRecordThumbnailThread;
class StillThumbnailReader;
class ThumbnailTd;

// The capture browser: the stills and recordings of the capture folder as thumbnails, fifteen to
// a page. A click checks or unchecks a thumbnail, a double click opens the file in the main
// window; the checked files are what Delete, the PDF export, the mail and the upload act on.
// The folder's listing comes from the folder watcher (ThumbnailTd), new captures by name from
// the main window. Files are keyed by name throughout; what leaves the browser is names.
class PlaybackForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kItemsPerPage = 15;
    // What the user is told when the mail program did not take a mail (the main window says the
    // same).
    static constexpr const char *kMailFailedText = QT_TRANSLATE_NOOP(
        "PlaybackForm", "Please check if a mail program is installed and correctly configured.");

    explicit PlaybackForm(QWidget *parent = nullptr, PlaybackFormServices services = {});
    ~PlaybackForm() override;

    // The page count for a number of names: an empty folder has one page.
    static int pageCountFor(int names);

    QListWidget *listWidget() const { return m_pListWidget; }
    QListWidget *hiddenListWidget() const { return m_pHiddenListWidget; }
    QString storagePath() const { return m_strFolder; }
    const QStringList &nameList() const { return m_names; }
    // The checked names, in the order they were checked.
    const QStringList &checkedNames() const { return m_checked; }
    int checkedCount() const { return m_checked.size(); }
    int currentPage() const { return m_nCurrentPage; }
    ThumbnailTd *watcher() const { return m_pWatcher.get(); }
    ReflashRecordThumbnailThread *thumbnailWorker() const { return m_pThumbnailWorker.get(); }
    const VideoThumbnailCache &thumbnailCache() const { return m_cache; }
    bool isWatcherRunning() const;
    bool isMailBusy() const { return m_bMailBusy; }
    // The shown page's stills whose icons are still being read (they show the loading picture).
    int stillsBeingRead() const;

    // The still's or the recording's thumbnail as the page shows it (checked or not).
    QImage itemIcon(const QString &fileName, bool checked);

    // Set by the main window when its Save As wrote a file; the next page load reports it.
    bool isSaveAsPending = false;
    // Set by a double click; a click on the same item within the double-click interval is its
    // own release and is swallowed, any other click counts.
    bool isItemDoubleClickBool = false;

signals:
    void ListWidgetItemClicked(QListWidgetItem *item);
    void FeedbackItemCount(int count);
    void RefleshPlaybackformList(int count);
    void UpdateDirectoryPath(QString path);
    void SelectDirectoryPath();
    void UpdateSaveAsSelectItem();
    void ResetWatchFileList();
    void ResetWatchPlaybackList();
    void IsAddItemToList(bool &add);
    void DeleteItemToList();
    void UpdateStoragePathTB(int pages, int names, int mode);
    // Every still of the shown page has its icon (its picture, or the broken picture).
    void stillIconsShown();

public slots:
    void SelectallPress();
    void DelectPress();
    void slot_ExportPDF();
    void PagePress(int page);
    void LoadVideoImageData(int page);
    void UpdateStoragePath(QString path);
    void itemSelect(QListWidgetItem *item);
    void itemSelectionChanged();
    void slot_itemDoubleClicked(QListWidgetItem *item);
    void slot_processSelectListWidgetItem();
    void UpdateFormSize(int width, int height);
    void RefleshList(QString fileName);
    void StoragePathChanged();
    void EmailButtonClicked();
    void EmailErrorMessage();
    void EmailFinishProcess();
    // Deletes the item's file (asked for by the main window) whatever its check state; false,
    // with file and entry kept, when the file stays.
    bool PicturePlyabckDelectPress(QListWidgetItem *item);
    void IsRecording(bool recording);
    // The checked files by name, in checking order; with returnLocalFileDirectory they make paths.
    QStringList returnSelectedItemList();
    void IsFileListFinish(bool &finished);
    void IsPlaybackListFinish(bool &finished);
    void CloseThunbnailForThread();
    void RefreshSaveSelectItem(QString fileName);
    void SaveAsToThreadList(QString fileName);
    void SaveAsToPlaybackList(QString fileName);
    void AddSaveASItem(QString fileName);
    void RefleshListForSaveAs(QString fileName);
    void RefreshStoragePath(int mode);
    void DeletePlaybackList(QString fileName);
    void FirstThumbnailThread();
    void CreateVideoThumbail(QString video, QImage &thumbnail);
    void VideoThumbailAddIcon(QImage &thumbnail, int index, int mode, QImage &icon, int unused);
    void FirstFileList(QStringList firstList, QStringList savedNames, QStringList listing);
    void GetPlaybackFileList(QStringList &first, QStringList &second, QStringList &names);
    int AddCheckIcon();
    void RemoveCheckIcon();
    void clearolditem();
    void RemoveDoubleCheckIcon(QListWidgetItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void setRecordingIcon(const QString &fileName, const QImage &icon);
    void setStillIcon(const QString &path, const QImage &scaled);

private:
    QString pathOf(const QString &fileName) const;
    bool isChecked(const QString &fileName) const { return m_checked.contains(fileName); }
    QListWidgetItem *itemNamed(const QString &fileName) const;
    // The still fileName at thumbnail width (null: broken): as read before while its file is
    // unchanged, read now otherwise.
    QImage stillThumbnail(const QString &fileName);
    QListWidgetItem *newItem(const QString &fileName, const QIcon &icon);
    QSize itemSizeHint() const;
    void placeForm();
    // After items left the page: the last item carries the grid's cell size again.
    void relayoutAfterRemoval();
    // Forgets a file: its name, its item on the page and its check. The file is not touched.
    void dropEntry(const QString &fileName);
    // Removes the file; true when it is gone (also when it was gone before).
    bool removeFile(const QString &fileName, QString *error);
    void toggleChecked(const QList<QListWidgetItem *> &items);
    void redrawItem(QListWidgetItem *item, bool checked);
    void createWatcher();
    void stopThumbnailWorker();
    // Asks nothing of the thread; waits up to the services' limit and, when it still runs, lets
    // it delete itself once it ends.
    void retireThread(QThread *thread);

    PlaybackFormServices m_services;
    VideoThumbnailCache m_cache;
    QListWidget *m_pListWidget = nullptr;
    QListWidget *m_pHiddenListWidget = nullptr;
    QString m_strFolder;
    QListWidgetItem *m_pLastItem = nullptr;
    int m_nListState = 0;
    QStringList m_checked;
    bool m_bSelectionGuard = true;
    int m_nFormWidth = 0;
    int m_nFormHeight = 0;
    std::unique_ptr<ThumbnailTd> m_pWatcher;
    std::unique_ptr<EmailThread2> m_pMailThread;
    bool m_bMailBusy = false;
    int m_nCurrentPage = 1;
    bool m_bFileListReceived = false;
    QStringList m_names;
    int m_nTotal = 0;
    QImage m_LastThumbnail;
    QTimer *m_pClickTimer = nullptr;
    QString m_strPendingClick;
    // The item and the clock's time of the last double click.
    QString m_strDoubleClicked;
    qint64 m_nDoubleClickAtMs = 0;
    std::unique_ptr<ReflashRecordThumbnailThread> m_pThumbnailWorker;
    std::unique_ptr<StillThumbnailReader> m_pStillReader;
    // The shown page's stills as read at thumbnail width (null: broken), with the file's time
    // and size then, so that a check or uncheck does not decode them again.
    struct ReadStill
    {
        QImage scaled;
        QDateTime modified;
        qint64 bytes = 0;
    };
    QHash<QString, ReadStill> m_pageStills;
    QImage m_CheckBadge;
    QImage m_PlayBadge;
    QPixmap m_LoadingPicture;
};

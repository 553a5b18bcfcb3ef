#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

// The capture browser: the pictures and recordings of the capture folder as a list. The main
// window tells it about new and saved files and about the capture folder.
class PlaybackForm : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackForm(QWidget *parent = nullptr);

    QListWidget *listWidget() const { return m_pListWidget; }
    QString storagePath() const { return m_storagePath; }
    // Names of stills reported since the list was last loaded.
    const QStringList &newFiles() const { return m_newFiles; }
    int newFileCount() const { return m_newFiles.size(); }
    bool watcherStarted() const { return m_watcherStarted; }

    // Starts the folder watcher of the browser (once).
    void FirstThumbnailThread();
    void IsRecording(bool recording);
    // Adds a newly saved or recorded file, by name, to the list.
    void SaveAsToPlaybackList(QString fileName);
    void RefleshListForSaveAs(QString fileName);
    void RefreshSaveSelectItem(QString fileName);
    // Deletes the item's file and the item; false (and both kept) when the file stays.
    bool PicturePlyabckDelectPress(QListWidgetItem *item);
    void RefreshStoragePath(int page);
    void StoragePathChanged();
    void IsFileListFinish(bool &finished);
    void IsPlaybackListFinish(bool &finished);
    void CloseThunbnailForThread();

    bool isItemDoubleClickBool = false;
    bool isSaveAsPending = false;

signals:
    void ListWidgetItemClicked(QListWidgetItem *item);
    void SelectDirectoryPath();
    void UpdateSaveAsSelectItem();
    void ResetWatchFileList();
    void ResetWatchPlaybackList();
    void FeedbackItemCount(int count);
    void RefleshPlaybackformList(int page);
    void IsAddItemToList(bool &add);
    void DeleteItemToList();
    void UpdateStoragePathTB(int pages, int page, int count);

public slots:
    void UpdateStoragePath(QString path);
    void LoadVideoImageData(int page);
    void UpdateFormSize(int width, int height);
    void SaveAsToThreadList(QString fileName);
    void SelectallPress();
    void DelectPress();
    void slot_ExportPDF();
    void PagePress(int page);
    void EmailButtonClicked();
    QStringList returnSelectedItemList();

private:
    // Lists the stills and recordings of the capture folder.
    void listCaptureFolder();

    QListWidget *m_pListWidget = nullptr;
    QString m_storagePath;
    QStringList m_newFiles;
    bool m_watcherStarted = false;
    bool m_recording = false;
};

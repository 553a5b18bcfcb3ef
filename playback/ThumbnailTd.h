#pragma once

#include <QDir>
#include <QFileSystemWatcher>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>

class QListWidget;

// The capture folder's watcher. Its thread lists the stills and recordings once, oldest first,
// hands the listing over, then checks every poll interval that the folder still exists,
// re-creating it once or asking for another folder when it has gone. Beside the thread, a file
// system watcher compares the folder with its last look and reports the entries that have gone.
// The object lives on the GUI thread; only run() executes on its own thread, and widgets are only
// touched on the GUI thread.
class ThumbnailTd : public QThread
{
    Q_OBJECT
public:
    static constexpr int kPollMs = 1500;

    // hiddenList is the browser's hidden list (borrowed); pollMs is the existence check's period.
    ThumbnailTd(QListWidget *hiddenList, const QString &folder, int pollMs = kPollMs);
    ~ThumbnailTd() override;

    const QString &folder() const { return m_folder; }
    bool isRecordingKept() const { return m_recording; }

    // The folder's stills and recordings, oldest first; equal times in descending name order.
    static QStringList listCaptures(const QString &folder);

signals:
    void FirstFileList(QStringList firstList, QStringList savedNames, QStringList listing);
    void CreatThumbThread();
    void SelectDirectoryPath();
    void ResetWatchPlaybackList();
    void DeletePlaybackList(QString fileName);
    void RefleshList(QString fileName);
    void GetPlaybackFileList(QStringList &first, QStringList &second, QStringList &names);

public slots:
    // Ends the thread at once, even in the middle of a poll pause.
    void Stop();
    void IsRecording(bool recording);
    void FileListFinish(bool &finished);
    void FilePlaybackFinish(bool &finished);
    void CloseThunbnailForThread();
    void slot_directoryUpdated(QString path);
    void UpdateList(QString fileName);
    void SaveAsToThreadList(QString fileName);

protected:
    void run() override;

private slots:
    void fillHiddenList(QStringList firstList, QStringList savedNames, QStringList listing);

private:
    static QStringList snapshotOf(const QString &folder);
    void requestStop();
    // Sleeps ms unless a stop comes first; true when stopped.
    bool pause(int ms);

    QListWidget *m_hiddenList;
    QString m_folder;
    QFileSystemWatcher m_fileSystemWatcher;
    QDir m_directory;
    QStringList m_savedNames;
    QStringList m_firstList;
    std::atomic<bool> m_stopInner { false };
    std::atomic<bool> m_stopOuter { false };
    std::atomic<bool> m_recording { false };
    std::atomic<bool> m_listed { false };
    std::atomic<bool> m_ready { false };
    std::atomic<bool> m_watching { false };
    QMap<QString, QStringList> m_snapshot;
    int m_pollMs;
    // The folder was missing when the watcher was made (a new account): run() makes it with its
    // parents. Decided here, on the owner's thread, so a folder removed after that counts as
    // vanished however late the thread gets going.
    bool m_makeFolderWithParents = false;
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    std::mutex m_savedMutex;
};

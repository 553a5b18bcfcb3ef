#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IRecordingStream;
class IWarningBox;
class QTimer;

// The main window's part of a recording: names the file, checks the audio devices, starts and
// stops the camera stream's recording with the deferred one-shot requests of the record window,
// and stops it by force when the stream is gone. The signals carry the main window's names; the
// window relays them to the record window, the timer label and the bars.
class RecordChain : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        // The running preview's stream; null when there is none (the camera is gone).
        std::function<IRecordingStream *()> stream;
        // The device model number of the connected camera.
        std::function<int()> deviceModel;
        // The chosen capture format's kind and the picture width (record permission).
        std::function<int()> formatKind;
        std::function<int()> pictureWidth;
        // Local time for the file name. Default: QDateTime::currentDateTime.
        std::function<QDateTime()> now;
        // Friendly names of the audio capture devices; empty when there are none or the
        // enumeration failed. Default: the machine's ALSA capture devices.
        std::function<QStringList()> audioDevices;
        // Free bytes for the user on the volume of an existing folder, negative when unknown.
        // Default: CaptureFolder::freeBytes.
        std::function<qint64(const QString &folder)> freeBytes;
        // The pause before the timer label is stopped. Default: the GUI thread sleeps.
        std::function<void(int ms)> sleepMs;
        // The warning box for the user (borrowed; must outlive the chain).
        IWarningBox *warningBox = nullptr;
        // News after a stop that must not hold anything up (pictures skipped); borrowed. Null:
        // the warning box.
        IWarningBox *noticeBox = nullptr;
        int deferMs = 1;
        int prepareMs = 2000;
    };

    explicit RecordChain(Services services, QObject *parent = nullptr);
    ~RecordChain() override;

    bool isRecording() const { return m_recording; }
    bool stopFinished() const { return m_stopFinished; }
    QString recordPath() const { return m_recordPath; }
    QString recordFileName() const { return m_recordFileName; }
    // True when the recording that runs has ended by itself in the camera library (a full
    // disk, a failed write, a lost camera): it still waits for its stop.
    bool recorderDied() const;

    // "yyyy-MM-dd-hh-mm-ss.mp4" of the given local time.
    static QString fileNameFor(const QDateTime &time);
    // Keeps name when it is one of devices (case-insensitive; result 0), else takes the first
    // device (result 0). No devices: warns the user, clears name (result 1).
    static int CheckAudioDevice(QString &name, const QStringList &devices, IWarningBox *box);
    // Recording is allowed unless the picture is MJPG (kind 4) of 3840 or more pixels across.
    static bool recordAllowed(bool enable, int formatKind, int pictureWidth);
    // What the user is told about a recording that ended by itself: the cause (writeError is
    // the failed write's negative error code, 0 when the camera was lost; a folder that is no
    // longer there is named as such) and, while path exists, that its file is kept.
    static QString cutShortMessage(int writeError, const QString &folder, const QString &path);

    // Below this many free bytes on the capture folder's volume no recording starts.
    static constexpr qint64 kMinFreeBytes = 500LL * 1024 * 1024;

    static const char *const kStartFailedText;
    static const char *const kAudioDriverText;
    static const char *const kNoSpaceText;
    // "The recording was cut short: %1." with one of the causes, and the file that is kept.
    static const char *const kCutShortText;
    static const char *const kCameraLostCause;
    static const char *const kDiskFullCause;
    static const char *const kFolderGoneCause;
    static const char *const kWriteFailedCause;
    static const char *const kKeptText;
    // After a recording whose encoder could not keep up: %1 the pictures skipped, %2 the file.
    static const char *const kSkippedText;

signals:
    void ClearAnnotation();
    void EnableRecordTimerForm(bool);
    void StartRecordTimerForm();
    void StopRecordTimerForm();
    void HiddenRecordProcess(int);
    void DisableAllButton(bool);
    void StopRecordVideo();
    void SignalToStopRecordUseRecordForm();
    void signal_stopRecordFinish();
    void SignalUpdateRecordStatus(bool);
    // For the capture browser: a recording runs; a finished file (bare name) to list.
    void PlaybackIsRecording(bool);
    void SaveAsToPlaybackList(const QString &fileName);
    // The forced stop asks the main window to end a running time lapse first.
    void StopTimeLapseRequested();

public slots:
    void StartRecordLogo();
    void StartRecord();
    void PrepareRecord();
    void StopRecordLogo();
    void StopRecord();
    void slot_processStopRecordAndTimeLapse();
    void DecideRecordButtonStatusSlot(bool enable);

private:
    Services m_services;
    bool m_recording = false;
    bool m_recordingStarted = false;
    bool m_stopFinished = true;
    int m_pendingStops = 0;
    QString m_recordPath;
    QString m_recordFileName;
    std::unique_ptr<QTimer> m_prepareTimer;
};

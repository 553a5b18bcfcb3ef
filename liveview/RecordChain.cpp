#include "liveview/RecordChain.h"

#include "CameraModels.h"
#include "app/IWarningBox.h"
#include "liveview/IRecordingStream.h"
#include "liveview/LiveStills.h"
#include "platform/CaptureDevices.h"
#include "platform/CaptureFolder.h"
#include "platform/Log.h"
#include "store/RegIniInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <system_error>

const char *const RecordChain::kStartFailedText = QT_TRANSLATE_NOOP("RecordChain",
    "This computer does not support hardware decoding capabilities.\n"
    "Please try to lower output resolution of document camera.");
const char *const RecordChain::kAudioDriverText = QT_TRANSLATE_NOOP(
    "RecordChain", "[04] Please check if the Audio driver in the Device Manager is normal.");
const char *const RecordChain::kSkippedText = QT_TRANSLATE_NOOP("RecordChain",
    "%1 pictures were skipped because the computer could not keep up.\n"
    "The recording in %2 is kept and plays at real speed.");

// The same message as a still's, in the same translation context.
const char *const RecordChain::kNoSpaceText = LiveStills::kNoSpaceText;
const char *const RecordChain::kCutShortText
    = QT_TRANSLATE_NOOP("RecordChain", "The recording was cut short: %1.");
const char *const RecordChain::kCameraLostCause
    = QT_TRANSLATE_NOOP("RecordChain", "the camera was lost");
const char *const RecordChain::kDiskFullCause = QT_TRANSLATE_NOOP("RecordChain", "the disk is full");
const char *const RecordChain::kFolderGoneCause
    = QT_TRANSLATE_NOOP("RecordChain", "the folder %1 is no longer there");
const char *const RecordChain::kWriteFailedCause
    = QT_TRANSLATE_NOOP("RecordChain", "the file could not be written (%1)");
const char *const RecordChain::kKeptText
    = QT_TRANSLATE_NOOP("RecordChain", "What was recorded up to then is kept in %1.");

namespace {

QStringList machineAudioDevices()
{
    QStringList names;
    for (const auto &device : kx::platform::CaptureDevices::audioDevices())
        names << QString::fromStdString(device.friendlyName);
    return names;
}

} // namespace

RecordChain::RecordChain(Services services, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    if (!m_services.now)
        m_services.now = [] { return QDateTime::currentDateTime(); };
    if (!m_services.audioDevices)
        m_services.audioDevices = machineAudioDevices;
    if (!m_services.freeBytes)
        m_services.freeBytes = &kx::platform::CaptureFolder::freeBytes;
    if (!m_services.sleepMs)
        m_services.sleepMs = [](int ms) { QThread::msleep(ms); };
    if (!m_services.stream)
        m_services.stream = []() -> IRecordingStream * { return nullptr; };
    if (!m_services.deviceModel)
        m_services.deviceModel = [] { return 0; };
    if (!m_services.formatKind)
        m_services.formatKind = [] { return 0; };
    if (!m_services.pictureWidth)
        m_services.pictureWidth = [] { return 0; };
}

RecordChain::~RecordChain() = default;

QString RecordChain::fileNameFor(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QStringLiteral(".mp4");
}

int RecordChain::CheckAudioDevice(QString &name, const QStringList &devices, IWarningBox *box)
{
    if (devices.isEmpty()) {
        if (box)
            box->warning(QCoreApplication::translate("RecordChain", kAudioDriverText));
        name.clear();
        return 1;
    }
    for (const QString &device : devices) {
        if (device.compare(name, Qt::CaseInsensitive) == 0)
            return 0;
    }
    name = devices.first();
    return 0;
}

bool RecordChain::recordAllowed(bool enable, int formatKind, int pictureWidth)
{
    return enable && !(formatKind == 4 && pictureWidth >= 3840);
}

QString RecordChain::cutShortMessage(int writeError, const QString &folder, const QString &path)
{
    QString cause;
    if (writeError == 0) {
        cause = QCoreApplication::translate("RecordChain", kCameraLostCause);
    } else if (!QFileInfo(folder).isDir()) {
        cause = QCoreApplication::translate("RecordChain", kFolderGoneCause)
                    .arg(QDir::toNativeSeparators(folder));
    } else if (writeError == -ENOSPC || writeError == -EDQUOT) {
        cause = QCoreApplication::translate("RecordChain", kDiskFullCause);
    } else {
        // The system's cause in the sentence's case: "File too large" -> "file too large".
        QString system
            = QString::fromLocal8Bit(std::generic_category().message(-writeError).c_str());
        if (system.size() > 1 && system.at(0).isUpper() && system.at(1).isLower())
            system[0] = system.at(0).toLower();
        cause = QCoreApplication::translate("RecordChain", kWriteFailedCause).arg(system);
    }
    QString text = QCoreApplication::translate("RecordChain", kCutShortText).arg(cause);
    if (QFileInfo::exists(path))
        text += QLatin1Char('\n')
            + QCoreApplication::translate("RecordChain", kKeptText).arg(path);
    return text;
}

bool RecordChain::recorderDied() const
{
    if (!m_recording || !m_recordingStarted
        || !CameraModel::has(m_services.deviceModel(), CameraModel::FourK))
        return false;
    IRecordingStream *stream = m_services.stream();
    return stream && stream->recordingInterrupted();
}

void RecordChain::DecideRecordButtonStatusSlot(bool enable)
{
    emit SignalUpdateRecordStatus(
        recordAllowed(enable, m_services.formatKind(), m_services.pictureWidth()));
}

void RecordChain::StartRecordLogo()
{
    // Deferred so that the work runs after the event that asked for it.
    QTimer::singleShot(m_services.deferMs, this, &RecordChain::StartRecord);
}

void RecordChain::StartRecord()
{
    if (m_recording) {
        // A second start would fail in the library and its failure path would stop the
        // recording that runs.
        qCWarning(kxLiveView) << "recording runs already:" << m_recordPath;
        return;
    }
    const QString folder = g_RegIniInfo.CapturePath;
    m_recordFileName = fileNameFor(m_services.now());
    m_recordPath = QDir(folder).filePath(m_recordFileName);
    m_recordingStarted = false;

    const int withAudio = g_RegIniInfo.EnableAudioRecorder;
    if (withAudio == 1) {
        // The result only informs the user; the recording goes on either way.
        QString audioName = g_RegIniInfo.AudioName;
        CheckAudioDevice(audioName, m_services.audioDevices(), m_services.warningBox);
    }

    emit ClearAnnotation();
    emit PlaybackIsRecording(true);
    m_recording = true;
    emit EnableRecordTimerForm(true);

    // A new user's capture folder does not exist yet; one that cannot be made or written is
    // told as it is rather than as the encoder's failure.
    QString folderProblem = kx::platform::CaptureFolder::prepare(folder);
    // Every start checks the room left, the record window's own button as well; unknown free
    // space (negative) is left to the write itself to report.
    if (folderProblem.isEmpty()) {
        const qint64 freeBytes = m_services.freeBytes(folder);
        if (freeBytes >= 0 && freeBytes < kMinFreeBytes) {
            qCWarning(kxLiveView) << "free bytes" << freeBytes << "in" << folder << "below"
                                  << kMinFreeBytes;
            folderProblem = QCoreApplication::translate("PreviewForm", kNoSpaceText);
        }
    }
    IRecordingStream *stream = m_services.stream();
    const bool started = folderProblem.isEmpty() && stream
        && stream->recordingStart(QFile::encodeName(folder).constData(),
            QFile::encodeName(m_recordFileName).constData(), withAudio != 0);
    if (started) {
        m_recordingStarted = true;
        emit StartRecordTimerForm();
        emit HiddenRecordProcess(1);
        emit DisableAllButton(true);
        m_prepareTimer = std::make_unique<QTimer>();
        m_prepareTimer->setSingleShot(true);
        connect(m_prepareTimer.get(), &QTimer::timeout, this, &RecordChain::PrepareRecord);
        m_prepareTimer->start(m_services.prepareMs);
        return;
    }
    qCWarning(kxLiveView) << "recording could not start:" << m_recordPath << folderProblem;
    if (m_services.warningBox)
        m_services.warningBox->warning(folderProblem.isEmpty()
                ? QCoreApplication::translate("RecordChain", kStartFailedText)
                : folderProblem);
    emit ClearAnnotation();
    emit StopRecordVideo();
    emit EnableRecordTimerForm(false);
}

void RecordChain::PrepareRecord()
{
    if (m_prepareTimer) {
        m_prepareTimer->stop();
        m_prepareTimer.release()->deleteLater();
    }
    emit HiddenRecordProcess(0);
    emit DisableAllButton(false);
}

void RecordChain::StopRecordLogo()
{
    ++m_pendingStops;
    QTimer::singleShot(m_services.deferMs, this, [this] {
        --m_pendingStops;
        StopRecord();
    });
}

void RecordChain::StopRecord()
{
    emit ClearAnnotation();
    const int model = m_services.deviceModel();
    bool cutShort = false;
    int writeError = 0;
    long long skipped = 0;
    if (CameraModel::has(model, CameraModel::FourK)) {
        IRecordingStream *stream = m_services.stream();
        if (stream) {
            cutShort = m_recording && m_recordingStarted && stream->recordingInterrupted();
            if (cutShort)
                writeError = stream->recordingWriteError();
            const bool stopped = stream->recordingStop();
            if (m_recording && m_recordingStarted)
                skipped = stream->recordingSkippedPictures();
            qCDebug(kxCamrion).noquote()
                << (stopped ? "PreviewForm::StopRecord() OK" : "PreviewForm::StopRecord() NG!");
        } else if (m_recording && m_recordingStarted && !m_recordFileName.isEmpty()) {
            // The camera went away mid-recording. The library closed the file; it is the
            // user's footage, so it stays and is listed like any other recording.
            cutShort = true;
        }
    }

    m_services.sleepMs(20);
    emit EnableRecordTimerForm(false);
    emit StopRecordTimerForm();
    const bool wasRecording = m_recording;
    m_recording = false;
    m_recordingStarted = false;

    if (wasRecording && !m_recordFileName.isEmpty() && QFileInfo::exists(m_recordPath))
        emit SaveAsToPlaybackList(m_recordFileName);
    emit PlaybackIsRecording(false);
    m_stopFinished = true;

    if (cutShort && m_services.warningBox) {
        qCWarning(kxLiveView) << "recording cut short, file kept:" << m_recordPath;
        // Shown after the stop has finished, so a forced stop is not held up by the box.
        const QString text
            = cutShortMessage(writeError, QFileInfo(m_recordPath).absolutePath(), m_recordPath);
        IWarningBox *box = m_services.warningBox;
        QTimer::singleShot(0, this, [box, text] { box->warning(text); });
    }
    // A recording that was cut short is told once, by its cause: the pictures refused after
    // its recorder had ended are no news of their own.
    if (skipped > 0 && !cutShort) {
        const QString text = QCoreApplication::translate("RecordChain", kSkippedText)
                                 .arg(skipped)
                                 .arg(m_recordPath);
        qCWarning(kxLiveView).noquote() << text;
        // The recording is whole and kept; the user is told without being held up, also when
        // the stop was part of closing the program.
        IWarningBox *box = m_services.noticeBox ? m_services.noticeBox : m_services.warningBox;
        if (box)
            QTimer::singleShot(0, this, [box, text] { box->warning(text); });
    }
}

void RecordChain::slot_processStopRecordAndTimeLapse()
{
    emit StopTimeLapseRequested();
    if (m_recording) {
        m_stopFinished = false;
        emit SignalToStopRecordUseRecordForm();
        // The record window only stops from its recording mode; when it did not ask for a
        // stop, ask for one here so the loop below always ends.
        if (m_pendingStops == 0)
            StopRecordLogo();
        while (!m_stopFinished) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::usleep(10);
        }
    } else {
        m_stopFinished = true;
    }
    emit signal_stopRecordFinish();
}

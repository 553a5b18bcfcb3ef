#include "liveview/LiveStills.h"

#include "annotation/SceneImage.h"
#include "app/StillWriter.h"
#include "liveview/WindowText.h"
#include "platform/CaptureFolder.h"
#include "platform/Log.h"

#include <QFileInfo>
#include <utility>

const char *const LiveStills::kNoSpaceText
    = QT_TRANSLATE_NOOP("PreviewForm", "There is not enough free disk space to save the file.");
const char *const LiveStills::kSaveFailedText
    = QT_TRANSLATE_NOOP("PreviewForm", "Image save failed !!!");

LiveStills::LiveStills(Services services)
    : m_services(std::move(services))
{ }

QString LiveStills::stampNow() const
{
    return m_services.now().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
}

void LiveStills::warn(const QString &text)
{
    m_toldUser = true;
    m_services.warn(text);
}

bool LiveStills::capture(const QString &target, const JpegGrab &grab, QGraphicsScene *scene)
{
    m_toldUser = false;
    const QString folder = QFileInfo(target).absolutePath();
    // A new user's folder does not exist yet; a chosen one may be gone or read-only. Either is
    // told as it is, never as a full disk.
    const QString folderProblem = kx::platform::CaptureFolder::prepare(folder);
    if (!folderProblem.isEmpty()) {
        qCWarning(kxLiveView) << "still not taken:" << folderProblem;
        warn(folderProblem);
        return false;
    }
    // The volume's free bytes counted in whole MiB, as the threshold is; unknown (negative)
    // leaves the decision to the write itself.
    qint64 freeBytes = m_services.freeBytes(folder);
    if (freeBytes >= 0)
        freeBytes &= ~qint64(0xfffff);
    if (freeBytes >= 0 && freeBytes < kMinFreeBytes) {
        qCWarning(kxLiveView) << "still not taken, free bytes in" << folder << ":" << freeBytes;
        warn(windowText(kNoSpaceText));
        return false;
    }

    // One still per second: the stamp is taken before the frame, so a failed attempt also
    // blocks a second one in the same second.
    const QString stamp = stampNow();
    if (stamp == m_lastStamp)
        return false;
    m_lastStamp = stamp;

    QByteArray jpeg;
    const DC_Error_Type result = grab ? grab(500, &jpeg) : DC_NotRunning;
    if (result != DC_Success || jpeg.isEmpty()) {
        qCDebug(kxLiveView) << "Caputre fail";
        return false;
    }
    merge(target, jpeg, scene);
    return true;
}

bool LiveStills::merge(const QString &target, const QByteArray &jpeg, QGraphicsScene *scene)
{
    m_toldUser = false;
    QImage camera;
    if (!camera.loadFromData(jpeg, "jpeg")) {
        qCWarning(kxLiveView) << "still not saved, the camera's JPEG does not decode:" << target;
        warn(windowText(kSaveFailedText));
        return false;
    }

    // The layout keeps the scene's size equal to the camera picture's: one scene unit on one
    // photo pixel. The drawing goes straight onto the decoded picture, which is this still's own.
    QString problem;
    bool saved = false;
    if (!scene || !drawSceneOnto(scene, camera)) {
        // Nothing drawn: the camera's own bytes, not a second generation of them.
        saved = StillWriter::saveBytes(jpeg, target, &problem);
    } else {
        saved = StillWriter::saveJpeg(camera, target, &problem, StillWriter::kDrawingStillQuality);
    }
    if (!saved) {
        qCWarning(kxLiveView) << "picture not saved:" << target << problem;
        warn(windowText(kSaveFailedText));
    }
    return saved;
}

QImage LiveStills::freezePicture(const JpegGrab &grab)
{
    if (!grab)
        return {};
    for (int attempt = 0; attempt < kFreezeAttempts; ++attempt) {
        QByteArray jpeg;
        const DC_Error_Type result = grab(200, &jpeg);
        QImage picture;
        if (result == DC_Success && !jpeg.isEmpty() && picture.loadFromData(jpeg))
            return picture;
        if (result == DC_NotRunning)
            break;
    }
    return {};
}

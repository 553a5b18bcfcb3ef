#pragma once

#include "DC_Types.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>

class QGraphicsScene;

// Stills of the live picture: the checks before one is taken (the folder, the free space, one
// still per second), the camera's JPEG, the drawing laid over it and the file written; and the
// picture a freeze shows.
class LiveStills
{
public:
    // Below this many free bytes (counted in whole MiB) no still is taken.
    static constexpr qint64 kMinFreeBytes = 0x200000;
    static const char *const kNoSpaceText;
    static const char *const kSaveFailedText;
    // Tries of a freeze to get a picture that decodes.
    static constexpr int kFreezeAttempts = 10;

    // Grabs one JPEG of the live picture within timeoutMs into jpeg (left empty when there is
    // none): the stream's result.
    using JpegGrab = std::function<DC_Error_Type(int timeoutMs, QByteArray *jpeg)>;

    struct Services
    {
        std::function<QDateTime()> now;
        // Free bytes on the volume of an existing folder, negative when unknown.
        std::function<qint64(const QString &folder)> freeBytes;
        // Tells the user why a still was not taken or not saved.
        std::function<void(const QString &text)> warn;
    };

    explicit LiveStills(Services services);

    // The time stamp a still's name carries.
    QString stampNow() const;
    // Takes a still into target with the drawing of scene (may be null) over it. True when the
    // camera gave a picture and it was handed to the writer; a failed write has been told.
    bool capture(const QString &target, const JpegGrab &grab, QGraphicsScene *scene);
    // Writes the drawing of scene over the camera picture jpeg into target; the camera's own
    // bytes when nothing is drawn. False when it could not be saved; the user has been told.
    bool merge(const QString &target, const QByteArray &jpeg, QGraphicsScene *scene);
    // The picture a freeze shows: the first of up to kFreezeAttempts JPEGs that decodes; a
    // null picture when the stream gives none (it stops trying once the stream is not running).
    static QImage freezePicture(const JpegGrab &grab);
    // True when the last capture or merge failed and told the user why (the folder, the free
    // space, the write); false after one that was taken or skipped without a word.
    bool lastAttemptToldUser() const { return m_toldUser; }

private:
    void warn(const QString &text);

    Services m_services;
    QString m_lastStamp; // of the last attempt: one still per second
    bool m_toldUser = false;
};

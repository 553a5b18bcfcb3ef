#pragma once

#include <QString>
#include <QStringList>

// Which files of the capture folder the browser shows: stills ".jpg" and recordings ".mp4", in
// any letter case. The watcher's listing, the page build, the badges and the exports all ask
// here, so a file is never a recording in one place and a still in another.
class CaptureFileKind
{
public:
    static bool isStill(const QString &fileName);
    static bool isRecording(const QString &fileName);
    static bool isListed(const QString &fileName)
    {
        return isStill(fileName) || isRecording(fileName);
    }

    // The name filters of the folder listing (QDir matches them in any case unless told
    // QDir::CaseSensitive).
    static QStringList listingFilters();
};

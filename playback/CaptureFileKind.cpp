/*
 * Tells captures apart by the ending of their name alone, never opening the file; a new ending
 * must be added to the check and to listingFilters().
 */
#include "playback/CaptureFileKind.h"

namespace {

bool hasSuffix(const QString &fileName, QLatin1String suffix)
{
    return fileName.endsWith(suffix, Qt::CaseInsensitive);
}

} // namespace

bool CaptureFileKind::isStill(const QString &fileName)
{
    return hasSuffix(fileName, QLatin1String(".jpg"));
}

bool CaptureFileKind::isRecording(const QString &fileName)
{
    return hasSuffix(fileName, QLatin1String(".mp4"));
}

QStringList CaptureFileKind::listingFilters()
{
    return { QStringLiteral("*.jpg"), QStringLiteral("*.mp4") };
}

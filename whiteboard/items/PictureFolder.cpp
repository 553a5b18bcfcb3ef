/*
 * Joins a relative picture path to the override folder when one is set, else to the program's
 * folder. An absolute path passes through the override branch unjoined.
 */
#include "whiteboard/items/PictureFolder.h"

#include "platform/AppPaths.h"

#include <QDir>

namespace {
QString overrideFolder;
}

QString PictureFolder::path(const QString &relativePath)
{
    if (overrideFolder.isEmpty())
        return kx::platform::AppPaths::besideProgram(relativePath);
    return QDir::cleanPath(QDir(overrideFolder).filePath(relativePath));
}

void PictureFolder::setFolder(const QString &folder)
{
    overrideFolder = folder;
}

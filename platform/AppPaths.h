#pragma once

#include <QString>

namespace kx::platform {

// Where the program keeps its files on this system. Every folder here is built with QDir, never
// by pasting texts together, so a user's folder name cannot reach outside its place.
class AppPaths
{
public:
    // The per-user settings folder: "Kestrix4K" under the XDG config location
    // ($XDG_CONFIG_HOME, else ~/.config). No trailing separator.
    static QString configFolder();

    // The user's Documents folder (XDG_DOCUMENTS_DIR, else ~/Documents).
    static QString documentsFolder();

    // The folder that captures go to until the user picks another: "Kestrix 4K" in Documents.
    static QString defaultCaptureFolder();

    // The folder holding the running program. Works before the application object exists, so
    // that start-up can find the plug-ins beside the program.
    static QString programFolder();

    // relativePath resolved against programFolder() ("Lang", "plugins", "BMP/...").
    static QString besideProgram(const QString &relativePath);

    // The per-user cache of made thumbnails: "Kestrix4K" under the user's own cache location
    // ($XDG_CACHE_HOME, else ~/.cache), not the shared temporary folder another user could
    // prepare. No trailing separator.
    static QString thumbnailCacheFolder();

    // Makes sure folder is a private folder of the user: creates it (with its parents) as 0700
    // when it is missing; refuses (false, one log line) a folder that is a symbolic link, not a
    // folder, or not owned by the user.
    static bool preparePrivateFolder(const QString &folder);
};

} // namespace kx::platform

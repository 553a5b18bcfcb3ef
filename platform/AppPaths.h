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
};

} // namespace kx::platform

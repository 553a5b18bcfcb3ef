#pragma once

#include <QString>
#include <QtGlobal>

namespace kx::platform {

// The folder that stills, recordings and time lapses are written to. A new user's default folder
// ("Kestrix 4K" in Documents) does not exist yet, and a chosen one may be gone or read-only, so
// every capture first makes sure its folder is there and takes new files.
class CaptureFolder
{
public:
    // Creates folder with its missing parents, as `mkdir -p` does (the user's umask decides the
    // permissions, 0755 under the usual 022), and checks that new files can be made in it.
    // Returns an empty text when the folder is ready, otherwise the message for the user, which
    // names the folder and the cause: "Cannot save to <folder>: permission denied".
    static QString prepare(const QString &folder);

    // Free bytes for the user on the volume of folder itself; -1 when the folder does not exist
    // or the system cannot tell.
    static qint64 freeBytes(const QString &folder);
};

} // namespace kx::platform

/*
 * Opens an address with the desktop's own handler and logs a failure.
 */
#include "liveview/DesktopUrlOpener.h"

#include "platform/Log.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    // User name and password are cut out of the address before it is logged.
    qCWarning(kxLiveView, "DesktopUrlOpener: nothing opens %s",
        qUtf8Printable(url.toDisplayString(QUrl::RemoveUserInfo)));
    return false;
}

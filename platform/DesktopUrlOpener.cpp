#include "platform/DesktopUrlOpener.h"

#include "platform/Log.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    qCWarning(kxPlatform, "DesktopUrlOpener: nothing opens %s",
        qUtf8Printable(url.toDisplayString(QUrl::RemoveUserInfo)));
    return false;
}

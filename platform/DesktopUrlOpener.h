#pragma once

#include "platform/IUrlOpener.h"

// Hands the link to the desktop (QDesktopServices::openUrl); no shell is involved.
class DesktopUrlOpener : public IUrlOpener
{
public:
    bool openUrl(const QUrl &url) override;
};

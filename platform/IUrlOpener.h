#pragma once

class QUrl;

// Opens a link in the desktop's viewer, behind a seam so that a test sees the link instead of a
// browser starting.
class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;

    // Returns false when the desktop found nothing to open the link with.
    virtual bool openUrl(const QUrl &url) = 0;
};

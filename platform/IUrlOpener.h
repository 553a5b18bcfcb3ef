#pragma once

#include <QtGlobal>
#include <functional>

class QUrl;

// Opens a link or a file in the desktop's program for it, behind a seam so that a test sees the
// link instead of a program starting.
class IUrlOpener
{
public:
    // The warning for a link that nothing opens (a file's caller names its own).
    static constexpr const char *kNothingOpensTheLinkText
        = QT_TRANSLATE_NOOP("IUrlOpener", "No program is set up to open this link.");

    // Hears whether a program took the link: false when nothing opens it.
    using Outcome = std::function<void(bool opened)>;

    virtual ~IUrlOpener() = default;

    // Hands url to the desktop. outcome (may be empty) is called once, on the calling thread,
    // as soon as the answer is known: before this returns or later from the event loop, however
    // much later (a desktop may take seconds to find that nothing opens the link, or answer only
    // when the program it ran for the link ends). A caller waits for no "opened"; it shows the
    // failure whenever it comes, and guards what its outcome touches, as it may be gone by then.
    virtual void openUrl(const QUrl &url, Outcome outcome) = 0;
};

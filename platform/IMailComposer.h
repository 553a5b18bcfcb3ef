#pragma once

#include <QStringList>
#include <functional>

namespace kx::platform {

// Opens a new mail in the user's mail program with files attached; the user adds recipients and
// sends it there. Called from a worker thread; blocks a short while at most.
class IMailComposer
{
public:
    virtual ~IMailComposer() = default;

    // Told on the application's thread when a mail program that was taken as showing the mail
    // (still running when compose returned) ends with a failure after all.
    using LateFailure = std::function<void()>;

    // attachments are absolute paths, attached in this order; none gives an empty mail. True
    // when the mail program took the mail (or is still busy showing it), false when there is no
    // mail program or it refused. failedLater (may be empty) hears a failure that comes after
    // compose returned true, however late.
    virtual bool compose(const QStringList &attachments, LateFailure failedLater) = 0;
};

} // namespace kx::platform

#pragma once

#include <QStringList>

namespace kx::platform {

// Opens a new mail in the user's mail program with files attached; the user adds recipients and
// sends it there. Called from a worker thread; blocks a short while at most.
class IMailComposer
{
public:
    virtual ~IMailComposer() = default;

    // attachments are absolute paths, attached in this order; none gives an empty mail. True
    // when the mail program took the mail (or is still busy showing it), false when there is no
    // mail program or it refused.
    virtual bool compose(const QStringList &attachments) = 0;
};

} // namespace kx::platform

/*
 * Appends a network reply's waiting bytes to a buffer under a size cap.
 */
#include "netcam/BoundedReplyBody.h"

#include <QNetworkReply>
#include <QNetworkRequest>

bool takeBoundedReplyBody(QNetworkReply &reply, QByteArray &body, qint64 limit)
{
    bool declared = false;
    const qint64 declaredBytes
        = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
    const qint64 available = reply.bytesAvailable();
    // With limit 100 and 90 bytes held, 11 waiting bytes are refused.
    if ((declared && declaredBytes > limit) || available > limit - body.size())
        return false;
    if (available > 0)
        body += reply.read(available);
    return true;
}

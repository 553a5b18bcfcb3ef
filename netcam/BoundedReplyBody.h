#pragma once

#include <QByteArray>
#include <QtGlobal>

class QNetworkReply;

// Takes what has arrived of reply's body into body, never letting it pass limit bytes. False, with
// nothing taken, once the body as its Content-Length claims it, or as it has arrived, would pass
// the limit: the caller then ends the request. Shared by the clients that read cameras' and
// services' answers as they arrive (called on metaDataChanged, readyRead and the end).
bool takeBoundedReplyBody(QNetworkReply &reply, QByteArray &body, qint64 limit);

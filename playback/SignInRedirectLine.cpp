#include "playback/SignInRedirectLine.h"

#include <QList>
#include <QUrl>
#include <QUrlQuery>

SignInRedirectLine readSignInRedirectLine(const QByteArray &received)
{
    SignInRedirectLine line;
    const int end = received.left(SignInRedirectLine::kMaxBytes).indexOf('\n');
    if (end < 0) {
        if (received.size() >= SignInRedirectLine::kMaxBytes)
            line.status = SignInRedirectLine::Status::Refused;
        return line;
    }
    const QList<QByteArray> parts = received.left(end).trimmed().split(' ');
    if (parts.size() < 2 || parts.at(0) != "GET") {
        line.status = SignInRedirectLine::Status::Refused;
        return line;
    }
    // Only the query is read; whatever the target names besides is of no account.
    const QUrlQuery query(QUrl::fromEncoded("http://127.0.0.1" + parts.at(1)));
    line.status = SignInRedirectLine::Status::Complete;
    // Fully decoded: the value the service meant, which the token request encodes again (a
    // partly decoded one would keep, and lengthen, escapes such as "%3D").
    line.state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded).toLatin1();
    line.code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    return line;
}

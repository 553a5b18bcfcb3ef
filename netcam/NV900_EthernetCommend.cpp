/*
 * Sends commands to a camera as HTTP GETs and turns the answers into a result code and a map of
 * values. A command goes through commandUrl, httpGet and checkResultCode, and a query also through
 * parseReplyObject; the first step to return a nonzero code ends the call with it. Discovery uses
 * a fixed path and skips the result code test. Requests leave nothing behind in the object, so one
 * call does not affect the next.
 */
#include "NV900_EthernetCommend.h"

#include "platform/Log.h"
#include "netcam/BoundedReplyBody.h"
#include "netcam/DiscoverReply.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <memory>

namespace {

// What Qt's network thread may hold of a reply that was not read yet.
constexpr qint64 kReadAheadBytes = 16 * 1024;

// The JSON object of a reply, or the failure code.
int replyObject(const QByteArray &body, QJsonObject *object)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (document.isNull()) {
        qCDebug(kxApp) << error.errorString();
        return NV900_EthernetCommend::NotJson;
    }
    if (!document.isObject()) {
        qCDebug(kxApp, "Failed to create JSON doc.");
        return NV900_EthernetCommend::NotAnObject;
    }
    *object = document.object();
    if (object->isEmpty()) {
        qCDebug(kxApp, "JSON object is empty.");
        return NV900_EthernetCommend::EmptyObject;
    }
    return 0;
}

} // namespace

NV900_EthernetCommend::NV900_EthernetCommend(
    QObject *parent, const QString &address, const QString &userName, const QString &password)
    : QObject(parent)
    , m_keys({ "from_Mac", "to_Mac", "MAC_address", "ip_address", "netmask", "gateway", "devname",
          "rtsport", "camconn", "camprid", "camvrid", "clinums", "wlanmod", "wlanspd", "sigstrg",
          "vidresw", "vidresh", "vidfrrt", "vidbtrt", "acctnam", "acctpwd" })
    , m_address(address)
    , m_userName(userName)
    , m_password(password)
{ }

QUrl NV900_EthernetCommend::cameraUrl(const QString &path, const QByteArray &query) const
{
    return urlFor(m_address, path, query);
}

QUrl NV900_EthernetCommend::urlFor(
    const QString &address, const QString &path, const QByteArray &query)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    QString host = address.trimmed();
    int port = -1;
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon > 0 && host.indexOf(QLatin1Char(':')) == colon) {
        bool ok = false;
        port = host.mid(colon + 1).toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return QUrl();
        host.truncate(colon);
    }
    // Strict mode refuses characters that have no place in a host, such as '/', so the address
    // cannot bring a path of its own; the test below catches a refused host.
    url.setHost(host, QUrl::StrictMode);
    if (host.isEmpty() || url.host().isEmpty() || !url.isValid())
        return QUrl();
    if (port > 0)
        url.setPort(port);
    url.setPath(path);
    // A null query leaves the '?' out, while an empty one that is not null keeps it.
    if (!query.isNull())
        url.setQuery(QString::fromLatin1(query));
    return url;
}

int NV900_EthernetCommend::commandUrl(
    const EthernetCommandRow *row, bool withValue, QUrl *url) const
{
    if (!row || !row->id || !row->path)
        return NetworkError;
    QByteArray path = row->path;
    // The '?' must go, since setPath would take it as part of the path and encode it as %3F.
    path.chop(path.endsWith('?') ? 1 : 0);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), QString::fromLatin1(row->id));
    query.addQueryItem(QStringLiteral("param1"), QStringLiteral("none"));
    if (withValue)
        query.addQueryItem(
            QStringLiteral("value"), QString::fromLatin1(row->value ? row->value : ""));
    *url = cameraUrl(QString::fromLatin1(path), query.query(QUrl::FullyEncoded).toLatin1());
    return url->isValid() ? 0 : NetworkError;
}

int NV900_EthernetCommend::httpGet(QByteArray *body, const QUrl &url)
{
    if (!url.isValid()) {
        qCDebug(kxApp, "Error String : the camera address is no host name");
        return NetworkError;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    const QByteArray account = (m_userName + QLatin1Char(':') + m_password).toLocal8Bit();
    request.setRawHeader("Authorization", "Basic " + account.toBase64());

    // The reply is also a child of the manager; declared after it, the reply is destroyed first
    // and so is not deleted twice.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    // The body is taken as it arrives, and a body that claims or brings more than a reply can
    // need ends the request; Qt holds at most a small part of it unread.
    reply->setReadBufferSize(kReadAheadBytes);
    QByteArray received;
    bool tooLong = false;
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    const auto take = [&] {
        if (!tooLong && !takeBoundedReplyBody(*reply, received, kMaxReplyBytes)) {
            tooLong = true;
            loop.quit();
        }
    };
    const auto finished = connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    const auto timeout = connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto head = connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, take);
    const auto arrived = connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
    // Started once, the timer bounds the whole exchange rather than the gap between two arrivals.
    timer.start(m_timeoutMs);
    // A reply that has already finished would not wake the loop, and the call would wait out the
    // timeout. Timers and sockets are still served inside, so other code of the program can run
    // before this call returns.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // abort() below can emit finished, and take refers to locals of this call, so the connections
    // go first.
    disconnect(finished);
    disconnect(timeout);
    disconnect(head);
    disconnect(arrived);

    if (reply->isFinished() && reply->error() == QNetworkReply::NoError)
        take(); // what came with the end
    if (tooLong) {
        if (!reply->isFinished())
            reply->abort();
        qCDebug(kxApp, "the camera's reply is longer than %lld bytes; ended",
            static_cast<long long>(kMaxReplyBytes));
        return NetworkError;
    }
    // A single-shot timer is inactive once it has fired, which is how a timeout is recognised; a
    // reply that finished meanwhile is judged by its own error instead.
    if (!reply->isFinished() && !timer.isActive()) {
        reply->abort();
        qCDebug(kxApp, "Timeout");
        return TimedOut;
    }
    timer.stop();
    // Qt also reports HTTP statuses such as 401 and 404 as errors, so a refused account ends as
    // NetworkError.
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(kxApp, "Error String : %s",
            kx::platform::loggableOutsideText(reply->errorString().toStdString()).c_str());
        return NetworkError;
    }
    if (body)
        *body = received;
    return 0;
}

int NV900_EthernetCommend::checkResultCode(const QByteArray &body)
{
    QJsonObject object;
    if (const int result = replyObject(body, &object))
        return result;
    // Going through QVariant lets result_code be a number or a text: 0, "0" and a missing key
    // pass, while 3 and "3" give ResultCodeNotZero. The camera's own number is not handed on.
    return object.toVariantMap().value(QStringLiteral("result_code")).toInt() != 0
        ? ResultCodeNotZero
        : 0;
}

int NV900_EthernetCommend::parseReplyObject(
    const QByteArray &body, const QString &key, QVariantMap *out)
{
    QJsonObject object;
    if (const int result = replyObject(body, &object))
        return result;
    // A missing key, or one whose value is no object, gives an empty map and still returns 0.
    if (out)
        *out = object.value(key).toObject().toVariantMap();
    return 0;
}

int NV900_EthernetCommend::parseDiscoverJson(const QByteArray &body, QVariantMap *out)
{
    return parseReplyObject(body, QStringLiteral("discover"), out);
}

void NV900_EthernetCommend::discoverValuesToStrings(
    const QVariantMap &src, QMap<QString, QString> *dst) const
{
    if (!dst)
        return;
    // Driven by m_keys, not by src: a key the camera left out is still inserted, a key not listed
    // is dropped, and other entries already in dst stay.
    for (const QString &key : m_keys)
        dst->insert(key, QString::fromUtf8(discoverValueText(src.value(key))));
}

int NV900_EthernetCommend::sendCommand(const EthernetCommandRow *row, QVariantMap *reply)
{
    QUrl url;
    if (const int result = commandUrl(row, false, &url))
        return result;
    QByteArray body;
    if (const int result = httpGet(&body, url))
        return result;
    if (const int result = checkResultCode(body))
        return result;
    // The row's id names both the command sent and the object looked up in the answer; commandUrl
    // has already turned away a row without one.
    return parseReplyObject(body, QString::fromLatin1(row->id), reply);
}

int NV900_EthernetCommend::sendCommandWithValue(const EthernetCommandRow *row)
{
    QUrl url;
    if (const int result = commandUrl(row, true, &url))
        return result;
    QByteArray body;
    if (const int result = httpGet(&body, url))
        return result;
    return checkResultCode(body);
}

int NV900_EthernetCommend::discover(DiscoverInfo *out)
{
    QByteArray body;
    if (const int result = httpGet(&body, cameraUrl(QStringLiteral("/cgi-bin/Discover.cgi"), {})))
        return result;
    QVariantMap map;
    if (const int result = parseDiscoverJson(body, &map))
        return result;
    if (out)
        parseDiscoverReply(map, out);
    return 0;
}

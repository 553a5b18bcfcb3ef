#include "HttpClient.h"

#include "netcam/BoundedReplyBody.h"
#include "platform/Log.h"

#include <QEventLoop>
#include <QHttpMultiPart>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_loop(new QEventLoop(this))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_manager, &QNetworkAccessManager::finished, this, &HttpClient::httpRequestFinished);
    connect(m_timer, &QTimer::timeout, this, &HttpClient::timeOutHandler);
}

HttpClient::~HttpClient() = default;

void HttpClient::setTimeout(int milliseconds)
{
    m_timeoutMs = milliseconds;
}

QString HttpClient::get(const QNetworkRequest &request)
{
    return waitForReply(m_manager->get(request));
}

QString HttpClient::post(const QNetworkRequest &request, const QByteArray &data)
{
    return waitForReply(m_manager->post(request, data));
}

QString HttpClient::put(const QNetworkRequest &request, QIODevice *data)
{
    return waitForReply(m_manager->put(request, data));
}

QString HttpClient::post(const QNetworkRequest &request, QHttpMultiPart *multiPart)
{
    return waitForReply(m_manager->post(request, multiPart));
}

namespace {

// What Qt's network thread may hold of a body that was not read yet: an answer that arrives faster
// than it is read waits on the wire, not in memory.
constexpr qint64 kReadAheadBytes = 64 * 1024;

} // namespace

QString HttpClient::waitForReply(QNetworkReply *reply)
{
    m_reply = reply;
    m_finished = false;
    m_body.clear();
    reply->setReadBufferSize(kReadAheadBytes);
    connect(reply, &QNetworkReply::errorOccurred, this, &HttpClient::networkErrorHandler);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { takeBody(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { takeBody(reply); });
    if (m_restartOnProgress) {
        const auto moved = [this](qint64, qint64) {
            if (m_timer->isActive())
                m_timer->start(m_timeoutMs);
        };
        connect(reply, &QNetworkReply::uploadProgress, this, moved);
        connect(reply, &QNetworkReply::downloadProgress, this, moved);
    }
    m_timer->start(m_timeoutMs);
    if (!m_finished)
        m_loop->exec();
    m_timer->stop();

    // A reply still running has timed out: end the transfer without its cancel being taken for
    // a network error of its own.
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    if (!reply->isFinished())
        reply->abort();
    reply->close();
    delete reply;

    if (m_failed)
        return QString();
    QString text = QString::fromUtf8(m_body);
    if (text.isNull())
        text = QLatin1String(""); // an empty body is an answer, not a failure
    return text;
}

bool HttpClient::takeBody(QNetworkReply *reply)
{
    if (reply != m_reply || m_failed)
        return false;
    if (!takeBoundedReplyBody(*reply, m_body, m_bodyLimitBytes)) {
        m_failed = true;
        m_errorCode = kBodyTooLargeErrorCode;
        qCWarning(kxApp, "http answer longer than its limit of %lld bytes; ended",
            static_cast<long long>(m_bodyLimitBytes));
        m_timer->stop();
        m_loop->quit();
        return false;
    }
    return true;
}

void HttpClient::httpRequestFinished(QNetworkReply *reply)
{
    if (reply != m_reply)
        return;
    m_finished = true;
    takeBody(reply);
    m_timer->stop();
    m_loop->quit();
}

void HttpClient::timeOutHandler()
{
    // What came before the time-out is dropped unread with the transfer.
    m_failed = true;
    m_errorCode = kTimeoutErrorCode;
    m_timer->stop();
    m_loop->quit();
}

void HttpClient::networkErrorHandler(QNetworkReply::NetworkError code)
{
    m_errorCode = code;
    m_failed = true;
    // Qt's error text names the URL, which may carry a user name and password.
    const QString description = m_reply ? m_reply->errorString() : QString();
    qCDebug(kxApp, "http error description : %s",
        kx::platform::loggableOutsideText(description.toStdString()).c_str());
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
    qCDebug(kxApp, "http error code : %s", name ? name : QByteArray::number(code).constData());
}

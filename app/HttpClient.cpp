#include "HttpClient.h"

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

QString HttpClient::waitForReply(QNetworkReply *reply)
{
    m_reply = reply;
    m_finished = false;
    connect(reply, &QNetworkReply::errorOccurred, this, &HttpClient::networkErrorHandler);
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

void HttpClient::httpRequestFinished(QNetworkReply *reply)
{
    if (reply != m_reply)
        return;
    m_finished = true;
    m_body = reply->readAll();
    m_timer->stop();
    m_loop->quit();
}

void HttpClient::timeOutHandler()
{
    m_failed = true;
    m_errorCode = kTimeoutErrorCode;
    if (m_reply)
        m_body = m_reply->readAll();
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

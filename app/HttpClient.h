#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>

class QEventLoop;
class QHttpMultiPart;
class QIODevice;
class QNetworkAccessManager;
class QNetworkRequest;
class QTimer;

// One synchronous HTTP request at a time over Qt's asynchronous network access: the request runs
// a local event loop until the reply has finished or the time-out expires, and hands back the body.
// While it waits, the calling thread keeps handling its other events, so other slots of the caller
// may run meanwhile. Use it on the thread that created it.
//
// A failure (network error, HTTP error status, time-out or a body past its limit) sets a flag that
// stays set: every later request of the same client answers a null string. Callers make one client
// per request.
//
// The body is read as it arrives and never past the client's body limit: an answer whose
// Content-Length claims more, or that brings more, is ended at once and fails with
// kBodyTooLargeErrorCode. Each caller sets the limit its kind of answer can need (stated beside
// its requests); nothing is read after the time-out.
class HttpClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 15000;
    // errorCode() after the client's own time-out (QNetworkReply::TimeoutError).
    static constexpr int kTimeoutErrorCode = 4;
    // errorCode() after a body past the limit (QNetworkReply::UnknownContentError).
    static constexpr int kBodyTooLargeErrorCode = QNetworkReply::UnknownContentError;
    // The body limit of a client whose caller set none.
    static constexpr qint64 kDefaultBodyLimitBytes = 1024 * 1024;

    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override;

    // Time-out in milliseconds for the following requests.
    void setTimeout(int milliseconds);
    int timeout() const { return m_timeoutMs; }
    // With true the time-out counts from the last bytes sent or received instead of from the
    // start: a long transfer that keeps moving runs on, one that stalls fails.
    void setTimeoutRestartsOnProgress(bool restarts) { m_restartOnProgress = restarts; }
    // The most bytes of a body the following requests take.
    void setBodyLimit(qint64 bytes) { m_bodyLimitBytes = bytes; }
    qint64 bodyLimit() const { return m_bodyLimitBytes; }

    // The reply body decoded as UTF-8 (empty, not null, for an empty body), or a null string when
    // the request failed. The request is sent as given: URL, headers and credentials are the
    // caller's.
    QString get(const QNetworkRequest &request);
    QString post(const QNetworkRequest &request, const QByteArray &data);
    // data is the caller's, already open for reading.
    QString put(const QNetworkRequest &request, QIODevice *data);
    // A multipart body, streamed from its parts' devices (a file is never read whole); the
    // request gets the parts' Content-Type with their boundary. multiPart stays the caller's.
    QString post(const QNetworkRequest &request, QHttpMultiPart *multiPart);

    bool failed() const { return m_failed; }
    // The QNetworkReply::NetworkError of the last failure, or kTimeoutErrorCode.
    int errorCode() const { return m_errorCode; }

public slots:
    void httpRequestFinished(QNetworkReply *reply);
    void timeOutHandler();
    void networkErrorHandler(QNetworkReply::NetworkError code);

private:
    QString waitForReply(QNetworkReply *reply);
    // Takes what has arrived of the body; false (the request failed) once the body, as claimed
    // or as received, passes the limit.
    bool takeBody(QNetworkReply *reply);

    QNetworkAccessManager *m_manager;
    QEventLoop *m_loop;
    QTimer *m_timer;
    QNetworkReply *m_reply = nullptr;
    bool m_failed = false;
    int m_errorCode = 0;
    QByteArray m_body;
    bool m_finished = false;
    int m_timeoutMs = kDefaultTimeoutMs;
    bool m_restartOnProgress = false;
    qint64 m_bodyLimitBytes = kDefaultBodyLimitBytes;
};

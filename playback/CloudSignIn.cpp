/*
 * Runs one browser sign-in at a time, as a chain of asynchronous steps. start() fills m_verifier,
 * m_state and m_redirect and hands the page to the opener; takeRedirect() checks the browser's
 * answer against m_state and queues exchange(), which trades the code for a token and emits
 * tokenReady(). Failure, timeout and success alike go through finish() before their signal, so a
 * receiver may call start() again from its handler. A non-null m_listener marks a running sign-in,
 * the token exchange included.
 */
#include "playback/CloudSignIn.h"

#include "app/HttpClient.h"
#include "app/JsonReader.h"
#include "platform/Log.h"
#include "playback/SignInRedirectLine.h"

#include <QCryptographicHash>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace {

// The values go into addresses and forms: this alphabet has no '+', '/' or '=', and PKCE asks for
// the unpadded form.
constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// bytes from the system's random source (getrandom), base64url without padding.
QByteArray randomText(int bytes)
{
    // The size must be a multiple of 4, because the generator fills whole 32-bit words: 32 bytes
    // are 8 words and give 43 characters, the shortest verifier PKCE allows; 16 bytes give 22.
    QByteArray data(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(
        reinterpret_cast<quint32 *>(data.data()), reinterpret_cast<quint32 *>(data.data() + bytes));
    return data.toBase64(kBase64Url);
}

// Sends one complete page and closes. The text is put into the page unescaped, so pass fixed text,
// not something taken from the request.
void answer(QTcpSocket *socket, int status, const QByteArray &text)
{
    const QByteArray page = "<html><body><p>" + text + "</p></body></html>";
    socket->write("HTTP/1.1 " + QByteArray::number(status)
        + (status == 200 ? " OK" : " Bad Request")
        + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
        + QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
    socket->disconnectFromHost();
}

} // namespace

CloudSignIn::CloudSignIn(Service drive, Service fileStore, std::shared_ptr<IUrlOpener> opener,
    QSslConfiguration tls, QObject *parent)
    : QObject(parent)
    , m_services { std::move(drive), std::move(fileStore) }
    , m_opener(std::move(opener))
    , m_tls(std::move(tls))
    , m_timeout(new QTimer(this))
{
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        finish();
        emit failed(tr("The sign-in was not completed in the browser."));
    });
}

CloudSignIn::~CloudSignIn() = default;

CloudSignIn::Service CloudSignIn::driveFrom(QSettings &settings)
{
    settings.beginGroup(QStringLiteral("CloudServices"));
    Service drive;
    drive.clientId = settings.value(QStringLiteral("DriveClientId")).toString().trimmed();
    drive.clientSecret = settings.value(QStringLiteral("DriveClientSecret")).toString().trimmed();
    drive.authorizeUrl
        = QUrl(settings
                   .value(QStringLiteral("DriveAuthorizeUrl"),
                       QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth"))
                   .toString());
    drive.tokenUrl = QUrl(settings
                              .value(QStringLiteral("DriveTokenUrl"),
                                  QStringLiteral("https://oauth2.googleapis.com/token"))
                              .toString());
    // Leaves the group again: the same settings object may go to fileStoreFrom() next, whose keys
    // would otherwise be looked up in a group inside this one.
    settings.endGroup();
    return drive;
}

CloudSignIn::Service CloudSignIn::fileStoreFrom(
    QSettings &settings, const QUrl &authorize, const QUrl &token)
{
    settings.beginGroup(QStringLiteral("CloudServices"));
    Service store;
    store.clientId = settings.value(QStringLiteral("FileStoreAppKey")).toString().trimmed();
    store.clientSecret = settings.value(QStringLiteral("FileStoreAppSecret")).toString().trimmed();
    store.authorizeUrl = authorize;
    store.tokenUrl = token;
    settings.endGroup();
    return store;
}

// An empty address has no https scheme and so counts as not configured. A missing secret does not
// matter here, since PKCE works without it.
bool CloudSignIn::isConfigured(int service) const
{
    const Service &entry = m_services[service == 0 ? 0 : 1];
    return !entry.clientId.isEmpty() && entry.authorizeUrl.scheme() == QLatin1String("https")
        && entry.tokenUrl.scheme() == QLatin1String("https");
}

bool CloudSignIn::isWaiting() const
{
    return m_listener != nullptr;
}

QUrl CloudSignIn::redirectUrl() const
{
    return m_redirect;
}

void CloudSignIn::setRedirectTimeoutMs(int ms)
{
    m_redirectTimeoutMs = ms;
}

bool CloudSignIn::start(int service)
{
    // Gives up a running sign-in without a signal, so its state and listener cannot mix with the
    // new one.
    finish();
    m_service = service == 0 ? 0 : 1;
    if (!isConfigured(m_service)) {
        emit failed(tr("Signing in to this service is not configured."));
        return false;
    }
    m_listener = new QTcpServer(this);
    // Port 0 lets the system choose a free port, which is why the redirect address is built after
    // listening.
    if (!m_listener->listen(QHostAddress::LocalHost, 0)) {
        finish();
        emit failed(tr("The sign-in could not wait for the browser."));
        return false;
    }
    connect(m_listener, &QTcpServer::newConnection, this, &CloudSignIn::takeRedirect);
    m_redirect = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_listener->serverPort()));
    m_verifier = randomText(32);
    m_state = randomText(16);
    // The hash covers the verifier's text, not its 32 random bytes, because the service hashes the
    // text it gets later as code_verifier.
    const QByteArray challenge
        = QCryptographicHash::hash(m_verifier, QCryptographicHash::Sha256).toBase64(kBase64Url);

    const Service &entry = m_services[m_service];
    QUrl page = entry.authorizeUrl;
    QUrlQuery query(page);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), entry.clientId);
    query.addQueryItem(QStringLiteral("redirect_uri"), redirectUrl().toString());
    query.addQueryItem(QStringLiteral("code_challenge"), QString::fromLatin1(challenge));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    query.addQueryItem(QStringLiteral("state"), QString::fromLatin1(m_state));
    page.setQuery(query);
    m_timeout->start(m_redirectTimeoutMs);
    if (!m_opener) {
        browserNotOpened();
        return false;
    }
    // The desktop may answer at once or once its opener has ended; a late "nothing opened it"
    // ends this sign-in only (its state names it), and only while it still waits.
    auto answeredAtOnce = std::make_shared<bool>(true);
    auto refusedAtOnce = std::make_shared<bool>(false);
    const QPointer<CloudSignIn> self(this);
    const QByteArray state = m_state;
    // While openUrl() has not returned, answeredAtOnce is true and a refusal just sets
    // refusedAtOnce, which start() turns into its false result. A later refusal must pass the
    // checks: after a second start() m_state holds another text, so the old one is dropped. The
    // flags are shared because the callback can outlive this call.
    m_opener->openUrl(page, [self, state, answeredAtOnce, refusedAtOnce](bool opened) {
        if (opened)
            return;
        if (*answeredAtOnce)
            *refusedAtOnce = true;
        else if (self && self->isWaiting() && self->m_state == state)
            self->browserNotOpened();
    });
    *answeredAtOnce = false;
    if (*refusedAtOnce) {
        browserNotOpened();
        return false;
    }
    return true;
}

void CloudSignIn::takeRedirect()
{
    if (!m_listener)
        return;
    QTcpSocket *socket = m_listener->nextPendingConnection();
    if (!socket)
        return;
    // Outlives the listener, which ends with the sign-in, until the browser has its answer.
    socket->setParent(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The line is looked at in place; the socket takes no more than one line's worth meanwhile.
    socket->setReadBufferSize(SignInRedirectLine::kMaxBytes);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        // peek() leaves the bytes in the socket, so each readyRead sees the line from its
        // beginning until it is complete.
        const SignInRedirectLine line
            = readSignInRedirectLine(socket->peek(SignInRedirectLine::kMaxBytes));
        if (line.status == SignInRedirectLine::Status::Incomplete)
            return;
        // One answer per connection: the header lines that follow are not requests.
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        if (line.status == SignInRedirectLine::Status::Refused) {
            // A line that is no redirect costs just this connection; the sign-in keeps waiting for
            // the real one.
            answer(socket, 400, "This address only takes the sign-in's redirect.");
            return;
        }
        const QByteArray &state = line.state;
        const QString &code = line.code;
        // finish() empties m_state, so without the first test an empty state would match after the
        // sign-in has ended.
        if (state.isEmpty() || state != m_state) {
            // Not the answer to this sign-in: nothing is exchanged, and the sign-in ends.
            qCWarning(kxPlayback, "cloud sign-in: a redirect with another state was refused");
            answer(socket, 400, "The sign-in was refused.");
            finish();
            emit failed(tr("The sign-in was refused."));
            return;
        }
        if (code.isEmpty()) {
            answer(socket, 400, "The service did not allow the sign-in.");
            finish();
            emit failed(tr("The service did not allow the sign-in."));
            return;
        }
        answer(socket, 200, "Signed in. You may close this page.");
        // The listener is done: one redirect per sign-in.
        m_listener->close();
        // The timer limits the browser's part; firing during the exchange, it would report a
        // failure for a sign-in that may still succeed.
        m_timeout->stop();
        // Not inside this socket's handler: the exchange and what follows it (the upload going
        // on) wait in nested event loops, in which the socket ends.
        QMetaObject::invokeMethod(
            this, [this, code] { exchange(code); }, Qt::QueuedConnection);
    });
}

// Posts the code and waits for the reply. The redirect address must be the one sent to the
// authorisation page, and the verifier the one behind its challenge, so both are read before
// finish() clears them.
bool CloudSignIn::exchange(const QString &code)
{
    const Service &entry = m_services[m_service];
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    form.addQueryItem(QStringLiteral("code"), code);
    form.addQueryItem(QStringLiteral("redirect_uri"), redirectUrl().toString());
    form.addQueryItem(QStringLiteral("client_id"), entry.clientId);
    if (!entry.clientSecret.isEmpty())
        form.addQueryItem(QStringLiteral("client_secret"), entry.clientSecret);
    form.addQueryItem(QStringLiteral("code_verifier"), QString::fromLatin1(m_verifier));
    QNetworkRequest request(entry.tokenUrl);
    request.setSslConfiguration(m_tls);
    request.setHeader(
        QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    HttpClient client;
    client.setBodyLimit(kMaxTokenAnswerBytes);
    const QString reply = client.post(request, form.toString(QUrl::FullyEncoded).toLatin1());
    finish();
    bool parsed = false;
    // A null reply means the request failed; parsed then stays false, and the test below catches
    // it together with bad JSON and a missing token.
    const QVariantMap token = reply.isNull() ? QVariantMap() : parseJson(reply, parsed).toMap();
    const QString accessToken = token.value(QStringLiteral("access_token")).toString();
    if (!parsed || accessToken.isEmpty()) {
        qCWarning(
            kxPlayback, "cloud sign-in: the token exchange failed (error %d)", client.errorCode());
        emit failed(tr("The sign-in could not be completed."));
        return false;
    }
    QString uid = token.value(QStringLiteral("uid")).toString();
    if (uid.isEmpty())
        uid = token.value(QStringLiteral("account_id")).toString();
    emit tokenReady(
        { { QStringLiteral("access_token"), accessToken }, { QStringLiteral("uid"), uid } });
    return true;
}

void CloudSignIn::browserNotOpened()
{
    finish();
    emit failed(tr("The web browser could not be opened."));
}

// May be called with nothing running, as start() does. It emits nothing; the callers do so
// afterwards.
void CloudSignIn::finish()
{
    m_timeout->stop();
    if (m_listener) {
        m_listener->close();
        // close() stops new connections at once, the object itself goes later. Sockets already
        // taken have another parent and live on to send their answer.
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    m_verifier.clear();
    m_state.clear();
    m_redirect.clear();
}

#pragma once

#include "platform/IUrlOpener.h"

#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class QSettings;
class QTcpServer;
class QTimer;

// Signs in to a cloud service in the user's web browser: opens the service's authorisation page
// through the desktop, takes the one redirect back on a listener of 127.0.0.1 (authorisation code
// with PKCE; the verifier and the state come from the system's random source, and a redirect
// whose state differs is refused), exchanges the code for a token over https and hands
// {"access_token", "uid"} on.
class CloudSignIn : public QObject
{
    Q_OBJECT
public:
    // One service's application registration and endpoints.
    struct Service
    {
        QString clientId;
        QString clientSecret; // may be empty (PKCE alone)
        QUrl authorizeUrl;
        QUrl tokenUrl;
    };

    // The longest answer of a token exchange: a JSON object of a few tokens and names.
    static constexpr qint64 kMaxTokenAnswerBytes = 64 * 1024;

    CloudSignIn(Service drive, Service fileStore, std::shared_ptr<IUrlOpener> opener,
        QSslConfiguration tls, QObject *parent = nullptr);
    ~CloudSignIn() override;

    // The registrations of the settings group "CloudServices" ("DriveClientId",
    // "DriveClientSecret", "DriveAuthorizeUrl", "DriveTokenUrl", "FileStoreAppKey",
    // "FileStoreAppSecret"); keys and secrets are empty unless set. The file store's endpoints
    // are the table's (fileStoreAuthorize, fileStoreToken).
    static Service driveFrom(QSettings &settings);
    static Service fileStoreFrom(QSettings &settings, const QUrl &authorize, const QUrl &token);

    // Whether the service has an application key to sign in with.
    bool isConfigured(int service) const;
    // Starts a sign-in (a running one is given up); false, with failed() emitted, when the
    // service is not configured, no listener could be opened or the desktop refused the page at
    // once. When the desktop tells later that nothing opened the page, failed() is emitted then.
    bool start(int service);
    bool isWaiting() const;
    // The redirect address of the running sign-in (empty once it ended).
    QUrl redirectUrl() const;
    // How long the listener waits for the browser's redirect.
    void setRedirectTimeoutMs(int ms);

signals:
    void tokenReady(const QVariantMap &data);
    void failed(const QString &reason);

private:
    void takeRedirect();
    void finish();
    void browserNotOpened();
    bool exchange(const QString &code);

    Service m_services[2];
    std::shared_ptr<IUrlOpener> m_opener;
    QSslConfiguration m_tls;
    QTcpServer *m_listener = nullptr;
    QTimer *m_timeout = nullptr;
    int m_service = 0;
    QByteArray m_verifier;
    QByteArray m_state;
    QUrl m_redirect;
    int m_redirectTimeoutMs = 300000;
};

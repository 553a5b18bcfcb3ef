#pragma once

#include "netcam/DiscoverInfo.h"
#include "netcam/EthernetCommandRow.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QUrl;

// The command client of the network camera: HTTP GET requests to CGI programs on the camera,
// authorised with the camera account (Basic), each answered by one JSON object. One request at a
// time, waited for on the calling thread: a nested event loop runs meanwhile, without user input.
// The owner creates the client with itself as parent and deletes it with itself.
class NV900_EthernetCommend : public QObject
{
    Q_OBJECT
public:
    // Result codes of every operation besides 0.
    enum : int {
        ResultCodeNotZero = -1,
        NetworkError = -242,
        TimedOut = -243,
        NotJson = -252,
        NotAnObject = -253,
        EmptyObject = -254,
    };
    static constexpr int kDefaultTimeoutMs = 3000;
    // The longest reply body: every CGI program answers one JSON object of a few hundred bytes
    // (the discovery object's 21 values the largest); a longer body fails with NetworkError.
    static constexpr qint64 kMaxReplyBytes = 64 * 1024;

    // address: the camera's host (an IPv4 address or name, optionally with ":port"); it is only
    // ever used as the host of a URL.
    NV900_EthernetCommend(
        QObject *parent, const QString &address, const QString &userName, const QString &password);

    void setTimeoutMs(int milliseconds) { m_timeoutMs = milliseconds; }

    // One authorised GET; 0 with *body set (at most kMaxReplyBytes), TimedOut or NetworkError.
    int httpGet(QByteArray *body, const QUrl &url);
    // The query form of a command; on success *reply holds the reply's object named by the row's
    // id.
    int sendCommand(const EthernetCommandRow *row, QVariantMap *reply);
    // The setting form (with the row's value); the reply is checked, not returned.
    int sendCommandWithValue(const EthernetCommandRow *row);
    // The camera's discovery object into *out.
    int discover(DiscoverInfo *out);

    int parseDiscoverJson(const QByteArray &body, QVariantMap *out);
    void discoverValuesToStrings(const QVariantMap &src, QMap<QString, QString> *dst) const;
    int checkResultCode(const QByteArray &body);
    int parseReplyObject(const QByteArray &body, const QString &key, QVariantMap *out);

    // "http://" address path "?" query, with address a host name or IPv4 address and an optional
    // ":port"; an invalid URL when the address is anything else.
    static QUrl urlFor(const QString &address, const QString &path, const QByteArray &query);

    // The 21 keys of the discovery object, in record order.
    const QStringList &keys() const { return m_keys; }

private:
    // The URL of path and query on the camera; invalid when the address is no host[:port].
    QUrl cameraUrl(const QString &path, const QByteArray &query) const;
    int commandUrl(const EthernetCommandRow *row, bool withValue, QUrl *url) const;

    QStringList m_keys;
    QString m_address;
    QString m_userName;
    QString m_password; // only ever used to build the authorization header
    int m_timeoutMs = kDefaultTimeoutMs;
};

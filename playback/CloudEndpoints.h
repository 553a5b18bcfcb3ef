#pragma once

#include <QString>
#include <QUrl>

class QSettings;

// Where the two cloud services are reached: the file store's endpoint table (one path template
// per operation, "%1" standing for the API version) and the drive's two endpoints. The hosts are
// settings, read in one place (group "CloudServices" of the program's settings), with the public
// services' hosts as defaults. Every URL is https.
class CloudEndpoints
{
public:
    // Each value is a host, optionally with ":port".
    struct Hosts
    {
        QString fileStoreWeb = QStringLiteral("www.dropbox.com");
        QString fileStoreApi = QStringLiteral("api.dropbox.com");
        QString fileStoreContent = QStringLiteral("api-content.dropbox.com");
        QString driveApi = QStringLiteral("www.googleapis.com");
    };

    static constexpr int kTemplateCount = 17;
    // The endpoints the upload window uses.
    static constexpr int kAuthorize = 0;
    static constexpr int kToken = 1;
    static constexpr int kAccountInfo = 3;
    static constexpr int kFilesPut = 15;

    // The public services' hosts, version 1.
    CloudEndpoints();
    explicit CloudEndpoints(Hosts hosts, int version = 1);

    // The hosts of the settings group "CloudServices" (keys "FileStoreWebHost",
    // "FileStoreApiHost", "FileStoreContentHost", "DriveApiHost"); a missing or empty key keeps
    // its default.
    static Hosts hostsFrom(QSettings &settings);

    // The file store's endpoint of index (0 ... 16) for this version; empty outside that range.
    QUrl cloudApiUrl(int index) const;
    // The drive's API host with path ("/drive/v2/about", "/upload/drive/v2/files").
    QUrl driveUrl(const QString &path) const;

    const Hosts &hosts() const { return m_hosts; }

private:
    Hosts m_hosts;
    int m_version;
};

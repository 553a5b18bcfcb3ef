/*
 * Turns an operation's index into a full URL: the table gives the kind of host and a path
 * template, the object gives the host name and the version. Hosts start as the defaults in Hosts,
 * and hostsFrom() overwrites those the settings name. The drive has no table; its callers pass the
 * path themselves.
 */
#include "playback/CloudEndpoints.h"

#include <QSettings>

namespace {

enum class HostKind { Web, Api, Content };

struct EndpointTemplate
{
    HostKind host;
    const char *path;
};

// The position is the index callers pass, so the order must match kAuthorize, kToken, kAccountInfo
// and kFilesPut in the header; a row inserted in the middle would shift them.
const EndpointTemplate kTemplates[CloudEndpoints::kTemplateCount] = {
    { HostKind::Web, "/%1/oauth2/authorize" },
    { HostKind::Api, "/%1/oauth2/token" },
    { HostKind::Api, "/%1/oauth/access_token" },
    { HostKind::Api, "/%1/account/info" },
    { HostKind::Api, "/%1/metadata/dropbox" },
    { HostKind::Api, "/%1/revisions/dropbox" },
    { HostKind::Api, "/%1/restore/dropbox" },
    { HostKind::Api, "/%1/search/dropbox" },
    { HostKind::Api, "/%1/shares/dropbox" },
    { HostKind::Api, "/%1/media/dropbox" },
    { HostKind::Api, "/%1/fileops/copy" },
    { HostKind::Api, "/%1/fileops/create_folder" },
    { HostKind::Api, "/%1/fileops/delete" },
    { HostKind::Api, "/%1/fileops/move" },
    { HostKind::Content, "/%1/files/dropbox" },
    { HostKind::Content, "/%1/files_put/dropbox" },
    { HostKind::Content, "/%1/thumbnails/dropbox" },
};

QUrl httpsUrl(const QString &authority, const QString &path)
{
    return QUrl(QStringLiteral("https://") + authority + path, QUrl::TolerantMode);
}

} // namespace

CloudEndpoints::CloudEndpoints()
    : CloudEndpoints(Hosts())
{ }

CloudEndpoints::CloudEndpoints(Hosts hosts, int version)
    : m_hosts(std::move(hosts))
    , m_version(version)
{ }

CloudEndpoints::Hosts CloudEndpoints::hostsFrom(QSettings &settings)
{
    Hosts hosts;
    settings.beginGroup(QStringLiteral("CloudServices"));
    const auto read = [&settings](const char *key, QString &value) {
        // Trimmed before the test, so a value of blanks also leaves the default in place.
        const QString text = settings.value(QLatin1String(key)).toString().trimmed();
        if (!text.isEmpty())
            value = text;
    };
    read("FileStoreWebHost", hosts.fileStoreWeb);
    read("FileStoreApiHost", hosts.fileStoreApi);
    read("FileStoreContentHost", hosts.fileStoreContent);
    read("DriveApiHost", hosts.driveApi);
    // Leaves the caller's settings object at the group it had before.
    settings.endGroup();
    return hosts;
}

QUrl CloudEndpoints::cloudApiUrl(int index) const
{
    if (index < 0 || index >= kTemplateCount)
        return QUrl();
    const EndpointTemplate &entry = kTemplates[index];
    const QString &host = entry.host == HostKind::Web ? m_hosts.fileStoreWeb
        : entry.host == HostKind::Api                 ? m_hosts.fileStoreApi
                                                      : m_hosts.fileStoreContent;
    return httpsUrl(host, QString::fromLatin1(entry.path).arg(m_version, 0, 10));
}

QUrl CloudEndpoints::driveUrl(const QString &path) const
{
    // Host and path are joined with nothing between them, so path must begin with "/".
    return httpsUrl(m_hosts.driveApi, path);
}

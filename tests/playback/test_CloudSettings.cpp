// The cloud services' endpoints (the file store's table, the drive's two paths, hosts from the
// settings) and the sign-in kept between runs: never in clear in the settings file, an old plain
// value stored again protected, log out removing it.
#include "FakeSecretStore.h"
#include "playback/CloudEndpoints.h"
#include "playback/CloudTokenStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kx::test;

// Checks two separate things: how endpoint URLs are built from an index, a version and
// configurable hosts, and how sign-in data is saved, loaded and removed for each service. The
// token tests run a store over an INI file in a temporary folder with a fake keyring, then read
// the raw file to see what reached the disk. Service 0 lives in the group GD_UserData, service 1
// in DB_UserData. Reading a saved token back needs both the same file and the same keyring object,
// since the file holds only a reference.
class CloudSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void endpoints_data();
    void endpoints();
    void hostsComeFromTheSettings();
    void tokensAreNeverStoredInClear();
    void anOldPlainTokenIsStoredAgainProtected();
    void aTokenThatCannotBeProtectedIsNotKept();

private:
    // The store gets a function that opens the settings, not an open QSettings, so tests can write
    // the same file through their own QSettings between calls.
    CloudTokenStore storeIn(const QString &file, std::shared_ptr<FakeSecretStore> secrets)
    {
        return CloudTokenStore(
            [file] { return std::make_unique<QSettings>(file, QSettings::IniFormat); },
            std::move(secrets));
    }
    // A file that is missing or cannot be opened reads as empty, so a check that some text is
    // absent passes on it too.
    QByteArray fileText(const QString &file)
    {
        QFile text(file);
        return text.open(QIODevice::ReadOnly) ? text.readAll() : QByteArray();
    }
};

void CloudSettingsTest::endpoints_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("url");
    QTest::newRow("0 authorisation page") << 0 << "https://web.test/1/oauth2/authorize";
    QTest::newRow("1 token") << 1 << "https://api.test:8443/1/oauth2/token";
    QTest::newRow("3 account") << 3 << "https://api.test:8443/1/account/info";
    QTest::newRow("13 move") << 13 << "https://api.test:8443/1/fileops/move";
    QTest::newRow("14 download") << 14 << "https://content.test/1/files/dropbox";
    QTest::newRow("15 upload") << 15 << "https://content.test/1/files_put/dropbox";
    QTest::newRow("16 thumbnails") << 16 << "https://content.test/1/thumbnails/dropbox";
    // Indexes outside the table, past its end or negative, must give an empty URL rather than some
    // neighbour's.
    QTest::newRow("17") << 17 << "";
    QTest::newRow("-1") << -1 << "";
}

void CloudSettingsTest::endpoints()
{
    QFETCH(int, index);
    QFETCH(QString, url);
    CloudEndpoints::Hosts hosts;
    hosts.fileStoreWeb = "web.test";
    hosts.fileStoreApi = "api.test:8443";
    hosts.fileStoreContent = "content.test";
    const CloudEndpoints endpoints(hosts);
    QCOMPARE(endpoints.cloudApiUrl(index).toString(), url);
    QCOMPARE(endpoints.cloudApiUrl(index).isEmpty(), url.isEmpty());
    // Another version goes into every path.
    if (!url.isEmpty())
        QVERIFY(CloudEndpoints(hosts, 12).cloudApiUrl(index).path().startsWith("/12/"));
}

void CloudSettingsTest::hostsComeFromTheSettings()
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("k.conf"), QSettings::IniFormat);
    // Defaults: the public services, https.
    const CloudEndpoints defaults(CloudEndpoints::hostsFrom(settings));
    QCOMPARE(defaults.driveUrl("/drive/v2/about").scheme(), QStringLiteral("https"));
    QVERIFY(!defaults.driveUrl("/drive/v2/about").host().isEmpty());
    QCOMPARE(defaults.cloudApiUrl(3).scheme(), QStringLiteral("https"));

    settings.setValue("CloudServices/DriveApiHost", "127.0.0.1:4431");
    settings.setValue("CloudServices/FileStoreContentHost", "127.0.0.1:4432");
    settings.setValue("CloudServices/FileStoreApiHost", "  "); // empty: the default stays
    const CloudEndpoints set(CloudEndpoints::hostsFrom(settings));
    // A host from the settings replaces only host and port; the scheme stays https, even for a
    // local address.
    QCOMPARE(set.driveUrl("/upload/drive/v2/files").toString(),
        QStringLiteral("https://127.0.0.1:4431/upload/drive/v2/files"));
    QCOMPARE(set.cloudApiUrl(15).toString(),
        QStringLiteral("https://127.0.0.1:4432/1/files_put/dropbox"));
    QCOMPARE(set.cloudApiUrl(3).host(), defaults.cloudApiUrl(3).host());
}

void CloudSettingsTest::tokensAreNeverStoredInClear()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("Kestrix4K.conf");
    // Shared by both stores below: the references in the file mean something only to the keyring
    // that issued them.
    auto secrets = std::make_shared<FakeSecretStore>();
    CloudTokenStore store = storeIn(file, secrets);
    QVERIFY(!store.hasToken(0));
    QVERIFY(store.save(0, { "drive-token-1234", {} }));
    QVERIFY(store.save(1, { "store-token-5678", "uid-99" }));
    QVERIFY(store.hasToken(0));
    QVERIFY(store.hasToken(1));
    const QByteArray text = fileText(file);
    // The group names show that the file was really written, so the absence of the secrets below
    // is not that of an empty file.
    QVERIFY(text.contains("[GD_UserData]"));
    QVERIFY(text.contains("[DB_UserData]"));
    for (const char *secret : { "drive-token-1234", "store-token-5678", "uid-99" })
        QVERIFY2(!text.contains(secret), secret);

    // Read back by a new store over the same file and keyring.
    CloudTokenStore again = storeIn(file, secrets);
    QCOMPARE(again.load(0).token, QStringLiteral("drive-token-1234"));
    QCOMPARE(again.load(1).token, QStringLiteral("store-token-5678"));
    QCOMPARE(again.load(1).uid, QStringLiteral("uid-99"));

    // Log out removes the group, the other service keeps its own.
    again.remove(1);
    QVERIFY(!again.hasToken(1));
    QVERIFY(again.hasToken(0));
    QVERIFY(!fileText(file).contains("DB_UserData"));
}

void CloudSettingsTest::anOldPlainTokenIsStoredAgainProtected()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("Kestrix4K.conf");
    {
        // Scoped so that the destructor writes the values out before the store reads the file.
        QSettings old(file, QSettings::IniFormat);
        old.setValue("DB_UserData/access_token", "plain-token");
        old.setValue("DB_UserData/uid", "plain-uid");
    }
    auto secrets = std::make_shared<FakeSecretStore>();
    CloudTokenStore store = storeIn(file, secrets);
    // Loading is what rewrites the file, so it has to come before the file's text is read.
    const CloudTokenStore::UserData data = store.load(1);
    QCOMPARE(data.token, QStringLiteral("plain-token"));
    QCOMPARE(data.uid, QStringLiteral("plain-uid"));
    const QByteArray text = fileText(file);
    QVERIFY(!text.contains("plain-token"));
    QVERIFY(!text.contains("plain-uid"));
    QVERIFY(text.contains("sealed:"));
    // This second load goes through the sealed reference; the first one took the plain value as it
    // stood.
    QCOMPARE(store.load(1).token, QStringLiteral("plain-token"));

    // A plain value that cannot be protected is read this once and leaves the file.
    {
        QSettings old(file, QSettings::IniFormat);
        old.setValue("GD_UserData/access_token", "another-plain");
    }
    // From here protect() returns an empty string, while reveal() still hands back plain values,
    // so loading succeeds but storing again cannot.
    secrets->works = false;
    QCOMPARE(store.load(0).token, QStringLiteral("another-plain"));
    QVERIFY(!fileText(file).contains("another-plain"));
}

void CloudSettingsTest::aTokenThatCannotBeProtectedIsNotKept()
{
    QTemporaryDir folder;
    const QString file = folder.filePath("Kestrix4K.conf");
    auto secrets = std::make_shared<FakeSecretStore>();
    secrets->works = false;
    CloudTokenStore store = storeIn(file, secrets);
    // The failure is reported to the caller, and the token is not written in clear as a fallback.
    QVERIFY(!store.save(0, { "drive-token", {} }));
    QVERIFY(!store.hasToken(0));
    QVERIFY(!fileText(file).contains("drive-token"));
    // A value another keyring sealed reads as nothing, not as its sealed text.
    {
        QSettings other(file, QSettings::IniFormat);
        // It has the protected form, but this keyring holds no items, so reveal() returns nullopt
        // and the loaded token must be empty.
        other.setValue("GD_UserData/access_token", "sealed:7");
    }
    QVERIFY(store.load(0).token.isEmpty());
}

QTEST_MAIN(CloudSettingsTest)
#include "test_CloudSettings.moc"

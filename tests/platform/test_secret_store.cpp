// Keeping camera passwords so that only the same user reads them back: AES-GCM under a per-user
// key file, the choice between the session keyring and that file, and plain old values.

#include "platform/KeyringSecrets.h"
#include "platform/LocalKeySecrets.h"
#include "platform/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using kx::platform::ISecretStore;
using kx::platform::KeyringSecrets;
using kx::platform::LocalKeySecrets;
using kx::platform::SecretStore;

namespace {

// The tests seal and reveal under this context. A value sealed by LocalKeySecrets opens only under
// the context it was sealed with, so a test passes another one just to provoke a refusal.
const QString kContext = QStringLiteral("RV300_PWD.ini/00-11-22-33-44-55");

// Gives the permission bits alone: the mask 0777 drops the file type, so a regular file of mode
// 0100600 yields 0600. The struct starts zeroed, so a path that cannot be read yields 0 and
// matches neither mode the tests expect. A symbolic link is looked at itself, not its target.
mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

TEST(LocalKeySecrets, SealedValueOpensForItsEntryOnly)
{
    QTemporaryDir folder;
    LocalKeySecrets secrets(folder.filePath(QStringLiteral("Kestrix4K")));
    // A non-ASCII letter, a space and the characters : = % must all survive the round trip through
    // the sealed text.
    const QString sealed = secrets.protect(kContext, QStringLiteral("p\u00e4ss w0rd:=%"));

    // protect reports failure as an empty string, so an empty result here would make the checks
    // below meaningless.
    ASSERT_FALSE(sealed.isEmpty());
    EXPECT_TRUE(sealed.startsWith(QLatin1String("aes-gcm:v1:")));
    EXPECT_FALSE(sealed.contains(QLatin1String("w0rd")));
    EXPECT_TRUE(secrets.isProtectedForm(sealed));
    EXPECT_EQ(secrets.reveal(kContext, sealed), QStringLiteral("p\u00e4ss w0rd:=%"));
    // The same secret sealed twice gives two texts (a fresh nonce each time).
    EXPECT_NE(secrets.protect(kContext, QStringLiteral("p\u00e4ss w0rd:=%")), sealed);
    // Moved to another camera's entry, it does not open.
    EXPECT_EQ(secrets.reveal(QStringLiteral("RV300_PWD.ini/66-77"), sealed), std::nullopt);
    // A second store over the same folder (the next run) reads it back.
    LocalKeySecrets nextRun(folder.filePath(QStringLiteral("Kestrix4K")));
    EXPECT_EQ(nextRun.reveal(kContext, sealed), QStringLiteral("p\u00e4ss w0rd:=%"));
    // An empty password is a password too.
    EXPECT_EQ(secrets.reveal(kContext, secrets.protect(kContext, QString())), QString());
}

TEST(LocalKeySecrets, KeyFileIsCreatedPrivate)
{
    QTemporaryDir folder;
    // The test does not create this subfolder. Its mode, checked below, is therefore the store's
    // doing and not that of QTemporaryDir.
    const QString settings = folder.filePath(QStringLiteral("Kestrix4K"));
    LocalKeySecrets secrets(settings);
    // The key file comes into being with the first protect, not with the constructor, so sealing
    // has to precede the look at the file.
    ASSERT_FALSE(secrets.protect(kContext, QStringLiteral("x")).isEmpty());

    const QFileInfo key(secrets.keyFilePath());
    EXPECT_TRUE(key.isFile());
    // 32 bytes is the key length of AES-256.
    EXPECT_EQ(key.size(), 32);
    EXPECT_EQ(modeOf(key.filePath()), 0600u);
    EXPECT_EQ(modeOf(settings), 0700u);
}

TEST(LocalKeySecrets, DamagedOrForeignValuesDoNotOpen)
{
    QTemporaryDir folder;
    LocalKeySecrets secrets(folder.path());
    const QString sealed = secrets.protect(kContext, QStringLiteral("secret"));
    ASSERT_FALSE(sealed.isEmpty());

    // 11 is the length of the prefix "aes-gcm:v1:"; what follows it is the base64 text.
    QByteArray bytes = QByteArray::fromBase64(sealed.mid(11).toLatin1());
    // One flipped bit is enough. GCM authenticates the nonce, the ciphertext and the tag together,
    // so the check fails whichever of them byte 14 belongs to.
    bytes[14] = char(bytes[14] ^ 1);
    const QString flipped = QStringLiteral("aes-gcm:v1:") + QString::fromLatin1(bytes.toBase64());
    // All four keep the prefix, so they count as sealed values that fail to open and must not pass
    // as plain text. Dropping the last four base64 characters takes one to three bytes off the
    // end, and the bare prefix leaves no data at all.
    const QString cases[] = {
        flipped,
        sealed.left(sealed.size() - 4),
        QStringLiteral("aes-gcm:v1:"),
        QStringLiteral("aes-gcm:v1:!!not base64!!"),
    };
    for (const QString &stored : cases)
        EXPECT_EQ(secrets.reveal(kContext, stored), std::nullopt) << stored.toStdString();

    // Another user's (or machine's) key: a fresh folder has a different key.
    QTemporaryDir other;
    LocalKeySecrets otherSecrets(other.path());
    // This call gives the second folder its key. Without it the reveal below would fail for want
    // of a key file, and the test would not show that a different key is refused.
    otherSecrets.protect(kContext, QStringLiteral("make a key"));
    EXPECT_EQ(otherSecrets.reveal(kContext, sealed), std::nullopt);
}

TEST(LocalKeySecrets, KeyOthersMayReadIsNotUsed)
{
    QTemporaryDir folder;
    LocalKeySecrets secrets(folder.path());
    const QString sealed = secrets.protect(kContext, QStringLiteral("secret"));
    ASSERT_FALSE(sealed.isEmpty());
    // The key's bytes stay the same and would still open the value, so the refusals below come
    // from the file mode alone.
    ASSERT_EQ(::chmod(QFile::encodeName(secrets.keyFilePath()).constData(), 0644), 0);

    LocalKeySecrets exposed(folder.path());
    EXPECT_EQ(exposed.reveal(kContext, sealed), std::nullopt);
    // Sealing stops too: the store returns an empty string and neither uses the exposed key nor
    // quietly replaces it with a new one.
    EXPECT_TRUE(exposed.protect(kContext, QStringLiteral("new")).isEmpty());
}

TEST(LocalKeySecrets, KeyIsNotKeptInMemoryBetweenUses)
{
    // The key is read from its file for each use and wiped afterwards: once the file is gone,
    // the same object can open nothing it sealed.
    QTemporaryDir folder;
    LocalKeySecrets secrets(folder.path());
    const QString sealed = secrets.protect(kContext, QStringLiteral("secret"));
    ASSERT_FALSE(sealed.isEmpty());
    // Shows that the value opens while the key file exists, so the later nullopt can only come
    // from the file's removal.
    ASSERT_EQ(secrets.reveal(kContext, sealed), QStringLiteral("secret"));
    ASSERT_TRUE(QFile::remove(secrets.keyFilePath()));
    EXPECT_EQ(secrets.reveal(kContext, sealed), std::nullopt);
}

TEST(LocalKeySecrets, KeyThatIsASymbolicLinkIsNotFollowed)
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QFile target(elsewhere.filePath(QStringLiteral("key")));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    // The target would be a usable key in every other respect, with 32 bytes and access for the
    // owner only. That leaves the link as the one reason for the refusal.
    target.write(QByteArray(32, 'k'));
    target.close();
    target.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // The link must bear the name under which the store looks for its key, or protect would simply
    // create a fresh key and succeed.
    ASSERT_TRUE(QFile::link(target.fileName(), QDir(folder.path()).filePath("secret.key")));

    LocalKeySecrets secrets(folder.path());
    EXPECT_TRUE(secrets.protect(kContext, QStringLiteral("secret")).isEmpty());
}

// A keyring double: works or not, as the test says.
class FakeKeyring : public ISecretStore
{
public:
    // Files the secret under its context and returns a fixed marker that holds nothing of the
    // secret. Two entries therefore have the same stored text and differ only by context.
    QString protect(const QString &context, const QString &secret) override
    {
        // An empty result is how a store says it could not keep the secret; SecretStore then turns
        // to the key file.
        if (!works)
            return {};
        items[context] = secret;
        return QStringLiteral("secret-service:v1");
    }
    // Ignores the stored text and looks up the context. It does not ask works either, so secrets
    // kept before the keyring stopped stay readable, which the end of KeyringFirstThenTheKeyFile
    // depends on.
    std::optional<QString> reveal(const QString &context, const QString &) override
    {
        // Asked first because QMap::value gives an empty string for a missing key, which could not
        // be told from an empty password.
        if (!items.contains(context))
            return std::nullopt;
        return items.value(context);
    }
    bool isProtectedForm(const QString &stored) const override
    {
        return stored == QLatin1String("secret-service:v1");
    }

    bool works = true;
    QMap<QString, QString> items;
};

TEST(SecretStore, KeyringFirstThenTheKeyFile)
{
    QTemporaryDir folder;
    auto keyring = std::make_unique<FakeKeyring>();
    // Ownership moves into the store on the next line; this pointer lets the test switch the
    // keyring off later and is valid as long as the store lives.
    FakeKeyring *ring = keyring.get();
    SecretStore store(std::move(keyring), std::make_unique<LocalKeySecrets>(folder.path()));

    const QString inKeyring = store.protect(kContext, QStringLiteral("one"));
    EXPECT_EQ(inKeyring, QStringLiteral("secret-service:v1"));
    EXPECT_EQ(store.reveal(kContext, inKeyring), QStringLiteral("one"));
    // A secret the keyring accepted must not leave a key file behind.
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath("secret.key")));

    ring->works = false; // no keyring answers any more
    const QString inFile = store.protect(kContext, QStringLiteral("two"));
    EXPECT_TRUE(inFile.startsWith(QLatin1String("aes-gcm:v1:")));
    EXPECT_EQ(store.reveal(kContext, inFile), QStringLiteral("two"));
    // Both forms stay readable.
    EXPECT_EQ(store.reveal(kContext, inKeyring), QStringLiteral("one"));
    EXPECT_TRUE(store.isProtectedForm(inKeyring));
    EXPECT_TRUE(store.isProtectedForm(inFile));
}

TEST(SecretStore, PlainOldValueIsReadAsItIs)
{
    QTemporaryDir folder;
    // A null keyring is allowed: the store then works with the key file alone, as the last check
    // of this test shows.
    SecretStore store(nullptr, std::make_unique<LocalKeySecrets>(folder.path()));
    EXPECT_FALSE(store.isProtectedForm(QStringLiteral("admin123")));
    // Text in neither protected form is handed back unchanged, so passwords saved before sealing
    // was used keep working.
    EXPECT_EQ(store.reveal(kContext, QStringLiteral("admin123")), QStringLiteral("admin123"));
    EXPECT_FALSE(store.protect(kContext, QStringLiteral("x")).isEmpty());
}

TEST(KeyringSecrets, WithoutASessionBusNothingIsTried)
{
    // A null QByteArray means the variable was not set, as opposed to set but empty; the restoring
    // code at the end relies on that difference.
    const QByteArray savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // A session bus is by convention also found as a socket in the runtime folder, so unsetting
    // the address is not enough. An empty folder rules that out.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());

    KeyringSecrets keyring;
    EXPECT_FALSE(KeyringSecrets::sessionBusAvailable());
    EXPECT_TRUE(keyring.protect(kContext, QStringLiteral("secret")).isEmpty());
    EXPECT_EQ(keyring.reveal(kContext, QStringLiteral("secret-service:v1")), std::nullopt);

    // A bus address where no bus runs: the request fails, nothing hangs.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime.path().toUtf8() + "/no-bus");
    EXPECT_TRUE(keyring.protect(kContext, QStringLiteral("secret")).isEmpty());

    // The environment belongs to the whole process, so later tests would see the changes. qputenv
    // with a null value leaves an empty variable behind, hence the unset that follows for one that
    // did not exist before.
    qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
    if (savedBus.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    if (savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
}

} // namespace

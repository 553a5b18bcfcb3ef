/*
 * Seals each secret into a self-contained text with AES-256-GCM and opens it again, using a key
 * file shared by all entries. Both directions go through key(), which reads and checks the file
 * anew each time; only protect() lets it create a missing one. The sealed bytes are laid out as
 * nonce, cipher text and tag, and reveal() takes them apart by the same sizes. Losing or replacing
 * the key file makes every text sealed under it unreadable.
 */
#include "LocalKeySecrets.h"

#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {
namespace {

// These sizes fix both the key file and the layout of stored texts; with other values, existing
// ones no longer open.
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

// Lets every early return release the context, which also clears the key material OpenSSL holds in
// it.
struct CipherContextFree
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

unsigned char *bytesOf(QByteArray &data)
{
    return reinterpret_cast<unsigned char *>(data.data());
}

// Wipes a buffer that held plain text or key bytes before it goes back to the heap.
void wipe(QByteArray &data)
{
    // OPENSSL_cleanse is not optimised away, as a plain memset before a free may be.
    if (!data.isEmpty())
        OPENSSL_cleanse(data.data(), size_t(data.size()));
}

// Reads the whole key from an open descriptor into key; it must be this user's private plain
// file.
bool readPrivateKey(int fd, const QString &path, unsigned char *key)
{
    struct stat info
    {
    };
    // Asks the open descriptor, not the path, so the checks below apply to the very file that is
    // then read.
    if (::fstat(fd, &info) != 0)
        return false;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        qCWarning(
            kxPlatform, "secret key %s is not a file of this user; not used", qUtf8Printable(path));
        return false;
    }
    // No group or other bit may be set: 0600 passes, 0640 leaves 040 and is refused.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        qCWarning(kxPlatform, "secret key %s may be read by others (mode %o); not used",
            qUtf8Printable(path), unsigned(info.st_mode & 0777));
        return false;
    }
    if (info.st_size != kKeyBytes) {
        qCWarning(kxPlatform, "secret key %s has the wrong size; not used", qUtf8Printable(path));
        return false;
    }
    // read() may deliver fewer bytes than asked, so it is repeated until all 32 are in. An
    // interrupted call is retried; an early end of file counts as failure.
    int got = 0;
    while (got < kKeyBytes) {
        const ssize_t n = ::read(fd, key + got, size_t(kKeyBytes - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += int(n);
    }
    return true;
}

} // namespace

// Wipes the key on every way out of the scope that holds it. Copying is disabled so that no second
// copy escapes this.
class LocalKeySecrets::KeyBytes
{
public:
    KeyBytes() = default;
    ~KeyBytes() { OPENSSL_cleanse(bytes, sizeof bytes); }
    KeyBytes(const KeyBytes &) = delete;
    KeyBytes &operator=(const KeyBytes &) = delete;

    unsigned char bytes[kKeyBytes] = {};
};

LocalKeySecrets::LocalKeySecrets(const QString &folder)
    : m_folder(folder)
{ }

QString LocalKeySecrets::keyFilePath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(kKeyFileName));
}

// Tries to open an existing key first and goes on to create one only when the file does not exist.
// A key file that is present but fails a check is never replaced, since texts may be sealed under
// it.
bool LocalKeySecrets::key(bool create, KeyBytes &out)
{
    // With an empty folder the file name would resolve against the current directory.
    if (m_folder.isEmpty())
        return false;
    const QString path = keyFilePath();
    const QByteArray nativePath = QFile::encodeName(path);

    // O_NOFOLLOW makes the open fail when the key file is a symbolic link; that ends in the
    // warning below, not in creating a key.
    int fd = ::open(nativePath.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        const bool read = readPrivateKey(fd, path, out.bytes);
        ::close(fd);
        return read;
    }
    if (errno != ENOENT) {
        qCWarning(kxPlatform, "secret key %s cannot be opened: %s", qUtf8Printable(path),
            std::strerror(errno));
        return false;
    }
    // reveal() stops here: a new key could not open a text sealed earlier.
    if (!create)
        return false;

    // Only a folder made here gets owner-only access; an existing one keeps its permissions. If
    // making it fails, the open below reports it.
    if (!QFileInfo(m_folder).isDir() && QDir().mkpath(m_folder))
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (RAND_bytes(out.bytes, kKeyBytes) != 1)
        return false;
    // O_EXCL makes creation fail if the file has appeared since the first open, so another
    // process's key is not overwritten.
    fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Another copy of the program made it first: use that one.
        if (errno == EEXIST)
            return key(false, out);
        qCWarning(kxPlatform, "secret key %s cannot be created: %s", qUtf8Printable(path),
            std::strerror(errno));
        return false;
    }
    // The key must reach the disk before a text sealed with it is handed out. A file that failed
    // to write is removed, as its wrong size could otherwise block every later call.
    bool written = ::write(fd, out.bytes, kKeyBytes) == kKeyBytes;
    written = ::fsync(fd) == 0 && written;
    ::close(fd);
    if (!written) {
        ::unlink(nativePath.constData());
        qCWarning(kxPlatform, "secret key %s could not be written", qUtf8Printable(path));
        return false;
    }
    return true;
}

QString LocalKeySecrets::protect(const QString &context, const QString &secret)
{
    KeyBytes keyBytes;
    if (!key(true, keyBytes))
        return {};
    QByteArray plain = secret.toUtf8();
    const QByteArray aad = context.toUtf8();
    // GCM cipher text is as long as its plain text: a 5-byte secret takes 12 + 5 + 16 = 33 bytes,
    // 44 characters in Base64.
    QByteArray sealed(kNonceBytes + plain.size() + kTagBytes, '\0');
    unsigned char *nonce = bytesOf(sealed);
    unsigned char *cipher = nonce + kNonceBytes;
    // A fresh nonce for each call, because GCM loses its protection when a nonce repeats under one
    // key. Sealing the same secret twice therefore gives different texts.
    if (RAND_bytes(nonce, kNonceBytes) != 1)
        return {};

    CipherContext ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    // The order matters: cipher, nonce length, then key and nonce. The update with a null output
    // feeds the context in as authenticated data only, and the tag exists only after the final
    // step.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, keyBytes.bytes, nonce) != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytesOf(aad), aad.size()) != 1
        || EVP_EncryptUpdate(ctx.get(), cipher, &length, bytesOf(plain), plain.size()) != 1
        || EVP_EncryptFinal_ex(ctx.get(), cipher + length, &length) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, cipher + plain.size())
            != 1) {
        wipe(plain);
        qCWarning(kxPlatform, "sealing a secret failed");
        return {};
    }
    wipe(plain);
    return QString::fromLatin1(kPrefix) + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> LocalKeySecrets::reveal(const QString &context, const QString &stored)
{
    if (!isProtectedForm(stored))
        return std::nullopt;
    // Malformed Base64 decodes to an empty array here, which the size check below turns away.
    const QByteArray sealed = QByteArray::fromBase64(
        stored.mid(int(std::strlen(kPrefix))).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Nonce and tag alone take 28 bytes, which is what an empty secret gives; anything shorter
    // would make cipherBytes negative.
    if (sealed.size() < kNonceBytes + kTagBytes)
        return std::nullopt;
    KeyBytes keyBytes;
    if (!key(false, keyBytes))
        return std::nullopt;

    const QByteArray aad = context.toUtf8();
    const int cipherBytes = sealed.size() - kNonceBytes - kTagBytes;
    const unsigned char *nonce = bytesOf(sealed);
    const unsigned char *cipher = nonce + kNonceBytes;
    QByteArray tag = sealed.right(kTagBytes);
    QByteArray plain(cipherBytes, '\0');

    CipherContext ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    // Mirrors the sealing steps, but the tag is set before the final call, which compares it.
    // Until that call succeeds the bytes in plain are unverified, so on failure they are wiped and
    // not returned.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, keyBytes.bytes, nonce) != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytesOf(aad), aad.size()) != 1
        || EVP_DecryptUpdate(ctx.get(), bytesOf(plain), &length, cipher, cipherBytes) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), bytesOf(plain) + length, &length) != 1) {
        wipe(plain);
        qCWarning(kxPlatform, "a sealed secret does not open (other key or entry, or damaged)");
        return std::nullopt;
    }
    const QString secret = QString::fromUtf8(plain);
    wipe(plain);
    return secret;
}

// Looks at the prefix only; a text that passes may still fail to open in reveal().
bool LocalKeySecrets::isProtectedForm(const QString &stored) const
{
    return stored.startsWith(QLatin1String(kPrefix));
}

} // namespace kx::platform

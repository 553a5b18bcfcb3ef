#include "LocalKeySecrets.h"

#include "Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {
namespace {

constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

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

// Reads the whole key from an open descriptor; it must be this user's private plain file.
QByteArray readPrivateKey(int fd, const QString &path)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return {};
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        qCWarning(
            kxPlatform, "secret key %s is not a file of this user; not used", qUtf8Printable(path));
        return {};
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        qCWarning(kxPlatform, "secret key %s may be read by others (mode %o); not used",
            qUtf8Printable(path), unsigned(info.st_mode & 0777));
        return {};
    }
    if (info.st_size != kKeyBytes) {
        qCWarning(kxPlatform, "secret key %s has the wrong size; not used", qUtf8Printable(path));
        return {};
    }
    QByteArray key(kKeyBytes, '\0');
    int got = 0;
    while (got < kKeyBytes) {
        const ssize_t n = ::read(fd, key.data() + got, size_t(kKeyBytes - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        got += int(n);
    }
    return key;
}

} // namespace

LocalKeySecrets::LocalKeySecrets(const QString &folder)
    : m_folder(folder)
{ }

QString LocalKeySecrets::keyFilePath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(kKeyFileName));
}

QByteArray LocalKeySecrets::key(bool create)
{
    if (!m_key.isEmpty())
        return m_key;
    if (m_folder.isEmpty())
        return {};
    const QString path = keyFilePath();
    const QByteArray nativePath = QFile::encodeName(path);

    int fd = ::open(nativePath.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        m_key = readPrivateKey(fd, path);
        ::close(fd);
        return m_key;
    }
    if (errno != ENOENT) {
        qCWarning(kxPlatform, "secret key %s cannot be opened: %s", qUtf8Printable(path),
            std::strerror(errno));
        return {};
    }
    if (!create)
        return {};

    if (!QFileInfo(m_folder).isDir() && QDir().mkpath(m_folder))
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    unsigned char fresh[kKeyBytes] = {};
    if (RAND_bytes(fresh, kKeyBytes) != 1)
        return {};
    fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Another copy of the program made it first: use that one.
        if (errno == EEXIST)
            return key(false);
        qCWarning(kxPlatform, "secret key %s cannot be created: %s", qUtf8Printable(path),
            std::strerror(errno));
        return {};
    }
    bool written = ::write(fd, fresh, sizeof fresh) == kKeyBytes;
    written = ::fsync(fd) == 0 && written;
    ::close(fd);
    if (!written) {
        ::unlink(nativePath.constData());
        qCWarning(kxPlatform, "secret key %s could not be written", qUtf8Printable(path));
        return {};
    }
    m_key = QByteArray(reinterpret_cast<const char *>(fresh), kKeyBytes);
    return m_key;
}

QString LocalKeySecrets::protect(const QString &context, const QString &secret)
{
    const QByteArray keyBytes = key(true);
    if (keyBytes.size() != kKeyBytes)
        return {};
    const QByteArray plain = secret.toUtf8();
    const QByteArray aad = context.toUtf8();
    QByteArray sealed(kNonceBytes + plain.size() + kTagBytes, '\0');
    unsigned char *nonce = bytesOf(sealed);
    unsigned char *cipher = nonce + kNonceBytes;
    if (RAND_bytes(nonce, kNonceBytes) != 1)
        return {};

    CipherContext ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytesOf(keyBytes), nonce) != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytesOf(aad), aad.size()) != 1
        || EVP_EncryptUpdate(ctx.get(), cipher, &length, bytesOf(plain), plain.size()) != 1
        || EVP_EncryptFinal_ex(ctx.get(), cipher + length, &length) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, cipher + plain.size())
            != 1) {
        qCWarning(kxPlatform, "sealing a secret failed");
        return {};
    }
    return QString::fromLatin1(kPrefix) + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> LocalKeySecrets::reveal(const QString &context, const QString &stored)
{
    if (!isProtectedForm(stored))
        return std::nullopt;
    const QByteArray sealed = QByteArray::fromBase64(
        stored.mid(int(std::strlen(kPrefix))).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (sealed.size() < kNonceBytes + kTagBytes)
        return std::nullopt;
    const QByteArray keyBytes = key(false);
    if (keyBytes.size() != kKeyBytes)
        return std::nullopt;

    const QByteArray aad = context.toUtf8();
    const int cipherBytes = sealed.size() - kNonceBytes - kTagBytes;
    const unsigned char *nonce = bytesOf(sealed);
    const unsigned char *cipher = nonce + kNonceBytes;
    QByteArray tag = sealed.right(kTagBytes);
    QByteArray plain(cipherBytes, '\0');

    CipherContext ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1
        || EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytesOf(keyBytes), nonce) != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytesOf(aad), aad.size()) != 1
        || EVP_DecryptUpdate(ctx.get(), bytesOf(plain), &length, cipher, cipherBytes) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1
        || EVP_DecryptFinal_ex(ctx.get(), bytesOf(plain) + length, &length) != 1) {
        qCWarning(kxPlatform, "a sealed secret does not open (other key or entry, or damaged)");
        return std::nullopt;
    }
    return QString::fromUtf8(plain);
}

bool LocalKeySecrets::isProtectedForm(const QString &stored) const
{
    return stored.startsWith(QLatin1String(kPrefix));
}

} // namespace kx::platform

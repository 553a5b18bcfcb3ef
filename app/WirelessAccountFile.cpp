/*
 * Keeps camera accounts in an INI file, with passwords passing through the secret store on their
 * way in and out. read() and write() first check the MAC text, since it becomes a group name, then
 * go through readKey() and writeKey(). Nothing is cached: values are fetched from the file each
 * time, and even count() and read() may write to it. The secret store is held by reference and
 * must outlive this object.
 */
#include "app/WirelessAccountFile.h"

#include "platform/Log.h"
#include "store/NumberText.h"
#include "store/SettingsStore.h"

namespace {

const char *const kInfoGroup = "RV300PWD_INFO";
const char *const kCountKey = "PWDNumber";
// A protected password is longer than the password itself.
constexpr std::size_t kValueBufferBytes = 2048;

} // namespace

WirelessAccountFile::WirelessAccountFile(
    const QByteArray &folder, kx::platform::ISecretStore &secrets)
    : m_folder(folder)
    , m_secrets(secrets)
{ }

bool WirelessAccountFile::isCameraGroup(const QString &mac)
{
    if (mac.isEmpty() || mac.size() > 29)
        return false;
    for (const QChar c : mac) {
        const bool hex = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!hex && c != QLatin1Char(':') && c != QLatin1Char('-'))
            return false;
    }
    return true;
}

// protect() and reveal() are given the same context for a camera; changing this text would change
// it for passwords already saved.
QString WirelessAccountFile::secretContext(const QString &mac)
{
    return QStringLiteral("%1/%2").arg(QLatin1String(kFileName), mac);
}

// A failed read and an empty value both come back as an empty text, so callers cannot tell them
// apart.
QString WirelessAccountFile::readKey(const QString &group, const char *key)
{
    QByteArray buffer(int(kValueBufferBytes), '\0');
    const QByteArray groupText = group.toUtf8();
    if (GetBasicInfoFromINI_File(groupText.constData(), key, buffer.data(), m_folder.constData(),
            kFileName, kValueBufferBytes)
        != 0)
        return {};
    return QString::fromUtf8(buffer.constData());
}

bool WirelessAccountFile::writeKey(const QString &group, const char *key, const QString &value)
{
    const QByteArray groupText = group.toUtf8();
    const QByteArray valueText = value.toUtf8();
    // This call reports success as 1, whereas the reading one above uses 0.
    return SetIniData_File(
               groupText.constData(), key, valueText.constData(), m_folder.constData(), kFileName)
        == 1;
}

int WirelessAccountFile::count()
{
    const QString group = QString::fromLatin1(kInfoGroup);
    QString text = readKey(group, kCountKey);
    if (text.isEmpty()) {
        writeKey(group, kCountKey, QStringLiteral("0"));
        text = QStringLiteral("0");
    }
    return NumberText::leadingDecimal(text);
}

WirelessAccountFile::Account WirelessAccountFile::read(const QString &mac)
{
    Account account;
    if (!isCameraGroup(mac))
        return account;
    account.name = readKey(mac, "AccName");
    const QString stored = readKey(mac, "UserPwd");
    // With no password stored, the account still carries the name.
    if (stored.isEmpty())
        return account;
    const std::optional<QString> password = m_secrets.reveal(secretContext(mac), stored);
    if (!password) {
        qCWarning(
            kxApp, "the saved password of camera %s cannot be read back", qUtf8Printable(mac));
        return account;
    }
    account.password = *password;
    if (!m_secrets.isProtectedForm(stored)) {
        // A password of an older file, kept in clear: from now on it is kept protected.
        const QString sealed = m_secrets.protect(secretContext(mac), account.password);
        // If protecting fails, the stored text stays as it was and the password is still returned.
        if (!sealed.isEmpty())
            writeKey(mac, "UserPwd", sealed);
    }
    return account;
}

bool WirelessAccountFile::write(const QString &mac, const QString &name, const QString &password)
{
    if (!isCameraGroup(mac)) {
        qCWarning(kxApp, "WirelessAccountFile: no usable camera MAC address; account not saved");
        return false;
    }
    const int saved = count();
    // Looked up before UserPwd is written below, or a new camera would seem to have a password
    // already and not be counted.
    const bool hadPassword = !readKey(mac, "UserPwd").isEmpty();
    const QString sealed = m_secrets.protect(secretContext(mac), password);
    bool ok = writeKey(mac, "AccName", name);
    if (sealed.isEmpty()) {
        qCWarning(kxApp, "the password of camera %s cannot be kept protected; it is not saved",
            qUtf8Printable(mac));
        return false;
    }
    // A first password takes a count of 2 to 3; a changed one leaves it at 2. The write stands
    // before && so that it runs even when saving the name failed.
    if (!hadPassword)
        ok = writeKey(QString::fromLatin1(kInfoGroup), kCountKey, QString::number(saved + 1)) && ok;
    return writeKey(mac, "UserPwd", sealed) && ok;
}

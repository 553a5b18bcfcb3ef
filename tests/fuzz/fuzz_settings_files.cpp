// The settings files someone may have edited by hand. The input becomes each of "PIVRA.ini",
// "VideoStreaming.ini", "RV300.ini" and "RV300_PWD.ini" in a folder of the run's own, which are
// read as the program reads them: loadBasicInfo (hand-written raw values, the comma rule,
// unescapedIniKey, over-long texts), the streaming list's count and addresses
// (MainForm::AddManualIPList), the wireless list's count and keys, the saved accounts
// (WirelessAccountFile::count, read), and NumberText's leading-number readers. Caps: each value's
// buffer (256 bytes, 2048 for the wireless list), a list count at most the groups the file holds
// (and 7 wireless cameras).
#include "FuzzSupport.h"
#include "app/WirelessAccountFile.h"
#include "platform/ISecretStore.h"
#include "store/NumberText.h"
#include "store/RegIniInfo.h"
#include "store/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Protected texts are "P:" and the secret.
class PlainSecrets : public kx::platform::ISecretStore
{
public:
    QString protect(const QString &, const QString &secret) override
    {
        return QStringLiteral("P:") + secret;
    }
    std::optional<QString> reveal(const QString &, const QString &stored) override
    {
        if (!isProtectedForm(stored))
            return std::nullopt;
        return stored.mid(2);
    }
    bool isProtectedForm(const QString &stored) const override
    {
        return stored.startsWith(QLatin1String("P:"));
    }
};

QString g_folder;
QByteArray g_folderText;

void put(const char *name, const QByteArray &bytes)
{
    QFile file(QDir(g_folder).filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// A value read into a buffer of size bytes ends within it.
void checkEnds(const char *buffer, std::size_t size)
{
    if (!std::memchr(buffer, 0, size))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kx::fuzz::quietLog();
    g_folder = kx::fuzz::runFolder();
    g_folderText = (g_folder + QLatin1Char('/')).toUtf8();
    // The defaults name folders under the home and configuration folders: the run's own.
    qputenv("HOME", g_folder.toUtf8());
    qputenv("XDG_CONFIG_HOME", g_folder.toUtf8());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = kx::fuzz::bytes(data, size);
    const char *folder = g_folderText.constData();
    for (const char *name : { "PIVRA.ini", "VideoStreaming.ini", "RV300.ini", "RV300_PWD.ini" })
        put(name, bytes);

    loadBasicInfo(folder);

    // "VideoStreaming.ini" (MainForm::AddManualIPList).
    char text[256] = {};
    if (GetBasicInfoFromINI_File(
            "VideoStreaming_INFO", "DeviceNumber", text, folder, "VideoStreaming.ini", sizeof text)
        == 0) {
        checkEnds(text, sizeof text);
        const int groups = CountIniGroups_File("VideoStreaming_", folder, "VideoStreaming.ini");
        const int count
            = std::clamp(NumberText::leadingDecimal(QString::fromUtf8(text)), 0, groups);
        for (int n = 0; n < count; ++n) {
            char listed[256] = {};
            const QByteArray group = "VideoStreaming_" + QByteArray::number(n);
            GetBasicInfoFromINI_File(group.constData(), "IP", listed, folder,
                "VideoStreaming.ini", sizeof listed);
            checkEnds(listed, sizeof listed);
        }
    }

    // "RV300.ini" (the saved wireless camera list) and "RV300_PWD.ini" (their accounts).
    PlainSecrets secrets;
    WirelessAccountFile accounts(g_folderText, secrets);
    (void)accounts.count();
    QByteArray value(2048, '\0');
    if (GetBasicInfoFromINI_File(
            "RV300_INFO", "DeviceNumber", value.data(), folder, "RV300.ini", 2048)
        == 0) {
        const int count = NumberText::leadingDecimal(QString::fromUtf8(value.constData()));
        for (int n = 0; n < count && n < 7; ++n) {
            QByteArray mac(2048, '\0');
            const QByteArray group = "RV300_" + QByteArray::number(n);
            GetBasicInfoFromINI_File(group.constData(), "MAC", mac.data(), folder, "RV300.ini", 2048);
            checkEnds(mac.constData(), 2048);
            (void)accounts.read(QString::fromUtf8(mac.constData()));
        }
    }

    // The number readers on the text itself.
    const QString whole = QString::fromUtf8(bytes);
    (void)NumberText::leadingHex(whole);
    (void)NumberText::leadingDecimal(whole);
    (void)NumberText::leadingInt(whole);
    return 0;
}

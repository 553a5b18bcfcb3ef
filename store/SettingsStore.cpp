#include "SettingsStore.h"

#include "platform/AppPaths.h"
#include "platform/Log.h"
#include "store/NumberText.h"
#include "store/RegIniInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace {

const QString kSettingsFile = QStringLiteral("PIVRA.ini");
const QString kBasicInfo = QStringLiteral("BASIC_INFO");

std::string g_settingsFolder;

std::mutex g_failureMutex;
QString g_lastWriteFailure;
bool g_writeFailureWarned = false;

// Set by a factory reset, cleared by the next PivraInitialize: the settings file is gone and
// stays gone for the rest of the run.
std::atomic<bool> g_settingsRemoved { false };

void noteWriteFailure(const QString &filePath)
{
    std::lock_guard<std::mutex> lock(g_failureMutex);
    const char *const text
        = QT_TRANSLATE_NOOP("SettingsStore", "Settings could not be saved to %1");
    g_lastWriteFailure = QCoreApplication::translate("SettingsStore", text).arg(filePath);
    // One line is enough: an unwritable folder fails every write of the run the same way.
    if (!g_writeFailureWarned) {
        g_writeFailureWarned = true;
        qCWarning(kxApp, "%s", qUtf8Printable(QString::fromLatin1(text).arg(filePath)));
    }
}

void resetWriteFailure()
{
    std::lock_guard<std::mutex> lock(g_failureMutex);
    g_lastWriteFailure.clear();
    g_writeFailureWarned = false;
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// The file fileName in folder, or an empty path when either cannot name a file there.
QString filePathIn(const char *folder, const QString &fileName)
{
    if (!folder || !*folder || !isPlainFileName(fileName))
        return {};
    return QDir(QString::fromUtf8(folder)).filePath(fileName);
}

void openIni(QSettings &settings)
{
    settings.setIniCodec("UTF-8");
}

// QSettings' own unescaping of section names and keys: %XX, %UXXXX and '\' for '/'.
QString unescapedIniKey(const QString &text)
{
    QString result;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%')) {
            const bool wide = i + 1 < n && text[i + 1] == QLatin1Char('U');
            const int digits = wide ? 4 : 2;
            const int first = i + (wide ? 2 : 1);
            bool ok = false;
            const ushort code = first + digits <= n ? text.mid(first, digits).toUShort(&ok, 16) : 0;
            if (ok) {
                result += QChar(code);
                i = first + digits - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}

// The text after "key=" in the group as it stands in the file, for a hand-written value that
// QSettings splits into a list at its commas (and trims around them). Null when the value holds
// quotes or escapes, whose meaning only QSettings knows.
QString rawIniValue(const QString &filePath, const QString &group, const QString &key)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString section;
    QString value;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            if (close > 0)
                section = unescapedIniKey(line.mid(1, close - 1).trimmed());
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || section != group || unescapedIniKey(line.left(equals).trimmed()) != key)
            continue;
        value = line.mid(equals + 1);
        const int comment = value.indexOf(QLatin1Char(';'));
        if (comment >= 0)
            value.truncate(comment);
        value = value.trimmed();
    }
    if (value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\\')))
        return {};
    return value;
}

// A value as text; a hand-written one that QSettings took for a list is read as written.
QString textOf(
    const QVariant &value, const QString &filePath, const QString &group, const QString &key)
{
    if (value.type() == QVariant::StringList) {
        const QString raw = rawIniValue(filePath, group, key);
        return raw.isNull() ? value.toStringList().join(QLatin1Char(',')) : raw;
    }
    return value.toString();
}

// The text of key in group, or a null string when the file has no such key.
QString readValue(const QString &filePath, const QString &group, const QString &key)
{
    if (filePath.isEmpty())
        return {};
    QSettings settings(filePath, QSettings::IniFormat);
    openIni(settings);
    settings.beginGroup(group);
    const QVariant value = settings.value(key);
    settings.endGroup();
    return textOf(value, filePath, group, key);
}

// After sync(): true when the file on disk holds what was written.
bool syncedToDisk(QSettings &settings, const QString &filePath)
{
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return true;
    case QSettings::FormatError: {
        // The old file was no INI file; QSettings has replaced it, unless it could not write at
        // all, which its status no longer tells once the format error is recorded.
        QFile file(filePath);
        return QFileInfo(filePath).isFile() && file.open(QIODevice::ReadWrite);
    }
    case QSettings::AccessError:
        break;
    }
    return false;
}

// QSettings reads a hand-written value with commas as a list and, on its next write to the file,
// puts it back as "a, b". Before writing, such values are turned into the strings they were
// written as, which QSettings then stores quoted, as it stores every text with a comma.
void keepHandWrittenTexts(QSettings &settings, const QString &filePath)
{
    for (const QString &fullKey : settings.allKeys()) {
        const QVariant value = settings.value(fullKey);
        if (value.type() != QVariant::StringList)
            continue;
        const int slash = fullKey.lastIndexOf(QLatin1Char('/'));
        const QString raw = rawIniValue(
            filePath, slash < 0 ? QString() : fullKey.left(slash), fullKey.mid(slash + 1));
        if (!raw.isNull())
            settings.setValue(fullKey, raw);
    }
}

// Whether filePath is the settings file a factory reset removed in this run. What the program
// still writes on its way out (camera, window, tool) would otherwise come back as a file with
// only those keys, and the next start would not be all defaults.
bool removedByFactoryReset(const QString &filePath)
{
    if (!g_settingsRemoved.load())
        return false;
    const QString settingsFile = filePathIn(settingsFolderString(), kSettingsFile);
    // Paths, not QFileInfo: two files that do not exist compare equal as QFileInfo.
    if (settingsFile.isEmpty()
        || QDir::cleanPath(QFileInfo(filePath).absoluteFilePath())
            != QDir::cleanPath(QFileInfo(settingsFile).absoluteFilePath()))
        return false;
    qCDebug(kxApp, "settings write after the factory reset dropped: %s", qUtf8Printable(filePath));
    return true;
}

std::function<void(const QString &, const QString &, const QString &)> &writeProbe()
{
    static std::function<void(const QString &, const QString &, const QString &)> probe;
    return probe;
}

bool writeValue(
    const QString &filePath, const QString &group, const QString &key, const QVariant &value)
{
    if (filePath.isEmpty())
        return false;
    if (removedByFactoryReset(filePath))
        return true;
    if (writeProbe())
        writeProbe()(QFileInfo(filePath).fileName(), group, key);
    QSettings settings(filePath, QSettings::IniFormat);
    openIni(settings);
    keepHandWrittenTexts(settings, filePath);
    settings.beginGroup(group);
    settings.setValue(key, value);
    settings.endGroup();
    if (syncedToDisk(settings, filePath))
        return true;
    noteWriteFailure(filePath);
    return false;
}

int copyOut(const QString &value, char *out, std::size_t outSize)
{
    if (value.isEmpty())
        return 1;
    if (!out || outSize == 0)
        return 0;
    const QByteArray utf8 = value.toUtf8();
    std::size_t length = std::min<std::size_t>(std::size_t(utf8.size()), outSize - 1);
    // Never end inside a character: step back over continuation bytes of a cut one.
    if (length < std::size_t(utf8.size()))
        while (length > 0 && (uchar(utf8[int(length)]) & 0xC0) == 0x80)
            --length;
    std::memcpy(out, utf8.constData(), length);
    out[length] = '\0';
    return 0;
}

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

// How the loader turns a key's text into its field.
enum class ReadAs { Hex, Dec, Int, Text, Flag };

enum class Rule {
    Plain,
    CapturePath, // default from the Documents folder; replaced when its folder is gone
    Resolution, // reset to "1" above 100
    ShareImage, // never read: "0" at every start
    UMCast, // a missing value is logged
};

struct KeyRule
{
    const char *key;
    const char *created; // the value of a new file; nullptr: not written then
    const char *whenMissing; // written when absent or empty; nullptr: left empty
    ReadAs readAs;
    Rule rule = Rule::Plain;
    std::atomic<int> RegIniInfo::*number = nullptr;
    SettingText RegIniInfo::*text = nullptr;
    std::atomic<bool> RegIniInfo::*flag = nullptr;
};

KeyRule numberKey(const char *key, const char *created, const char *whenMissing, ReadAs readAs,
    std::atomic<int> RegIniInfo::*field, Rule rule = Rule::Plain)
{
    KeyRule r { key, created, whenMissing, readAs, rule };
    r.number = field;
    return r;
}

KeyRule textKey(const char *key, const char *created, const char *whenMissing,
    SettingText RegIniInfo::*field, Rule rule = Rule::Plain)
{
    KeyRule r { key, created, whenMissing, ReadAs::Text, rule };
    r.text = field;
    return r;
}

KeyRule flagKey(const char *key, const char *created, const char *whenMissing,
    std::atomic<bool> RegIniInfo::*field)
{
    KeyRule r { key, created, whenMissing, ReadAs::Flag };
    r.flag = field;
    return r;
}

// The keys of "BASIC_INFO" in the order the loader reads them.
const std::vector<KeyRule> &keyRules()
{
    using R = RegIniInfo;
    constexpr ReadAs Hex = ReadAs::Hex, Dec = ReadAs::Dec, Int = ReadAs::Int;
    static const std::vector<KeyRule> rules = {
        numberKey("EnableVideoCodec", "1", "1", Hex, &R::EnableVideoCodec),
        textKey("VideoCodec", "Microsoft Video 1", "Microsoft Video 1", &R::VideoCodec),
        numberKey("EnableAudioRecorder", "1", "1", Hex, &R::EnableAudioRecorder),
        textKey("AudioName", nullptr, nullptr, &R::AudioName),
        textKey("CapturePath", nullptr, nullptr, &R::CapturePath, Rule::CapturePath),
        numberKey("SimpleMode", "1", "1", Hex, &R::SimpleMode),
        numberKey("AutoExposure", "0", "0", Hex, &R::AutoExposure),
        numberKey("AutoWhiteBalance", "1", "1", Hex, &R::AutoWhiteBalance),
        numberKey("PhotoText", "0", "0", Hex, &R::PhotoText),
        numberKey("Rotate", "0", "0", Hex, &R::Rotate),
        numberKey("PowerFrequency", "1", "1", Hex, &R::PowerFrequency),
        numberKey("BrightnessForTR150", nullptr, "128", Int, &R::BrightnessForTR150),
        numberKey("Zoom", "0", "0", Int, &R::Zoom),
        numberKey("Resolution", "0", "1", Dec, &R::Resolution, Rule::Resolution),
        textKey("Resolution2", "MJPG,1024x768", "MJPG,1024x768", &R::Resolution2),
        numberKey("Count", "0", "0", Dec, &R::Count),
        numberKey("Language", "0", "0", Dec, &R::Language),
        numberKey("AnyTimeAF", "0", "0", Dec, &R::AnyTimeAF),
        numberKey("DeviceModel", "0", "0", Dec, &R::DeviceModel),
        numberKey("FrameRate", "20", "20", Dec, &R::FrameRate),
        numberKey("TimeLapseInterval", "5", "5", Dec, &R::TimeLapseInterval),
        numberKey("TimeLapseFrame", "100", "100", Dec, &R::TimeLapseFrame),
        numberKey("TimeLapseTime", "1", "1", Dec, &R::TimeLapseTime),
        textKey("TimeLapseFileName", "Vosmar", "Vosmar", &R::TimeLapseFileName),
        numberKey("Annotation_ColorState", "4", "4", Int, &R::Annotation_ColorState),
        numberKey("Annotation_Transparency", nullptr, "0", Int, &R::Annotation_Transparency),
        numberKey("Annotation_PenWidth", nullptr, "8", Int, &R::Annotation_PenWidth),
        numberKey("Annotation_Tool_Index", nullptr, "0", Int, &R::Annotation_Tool_Index),
        numberKey("Annotation_FontSize_index", nullptr, "8", Int, &R::Annotation_FontSize_index),
        numberKey("Annotation_FontType_index", nullptr, "7", Int, &R::Annotation_FontType_index),
        textKey("RTSPIPAddress", "0", "0", &R::RTSPIPAddress),
        textKey("PairedClients", nullptr, nullptr, &R::PairedClients),
        numberKey("ShareImage", "0", "0", Int, &R::ShareImage, Rule::ShareImage),
        numberKey("RTSPPort", "8554", "8554", Int, &R::RTSPPort),
        numberKey("ImageQuality", "1", "1", Int, &R::ImageQuality),
        numberKey("UMCast", "0", "0", Int, &R::UMCast, Rule::UMCast),
        textKey("RV300Port", "0", "0", &R::RV300Port),
        textKey("RV300Width", "0", "0", &R::RV300Width),
        textKey("RV300Height", "0", "0", &R::RV300Height),
        numberKey("RV300PowerFrequency", "1", "1", Hex, &R::RV300PowerFrequency),
        textKey("RV300Mac", nullptr, "0", &R::RV300Mac),
        numberKey("AudioIndex", "0", "0", Int, &R::AudioIndex),
        // A new file holds the boolean false, which QSettings stores as the text "false".
        flagKey("DebugMode", nullptr, "0", &R::DebugMode),
        flagKey("DigitalZoom", nullptr, "0", &R::DigitalZoom),
    };
    return rules;
}

// Keys a new file holds that the loader never reads.
const char *const kCreatedOnlyKeys[]
    = { "Brightness", "CurrentStreamingAudioIndex", "VideoIndex", "VideoIndexForResolution" };

void storeField(const KeyRule &rule, const QString &text)
{
    switch (rule.readAs) {
    case ReadAs::Hex:
        g_RegIniInfo.*rule.number = NumberText::leadingHex(text);
        break;
    case ReadAs::Dec:
        g_RegIniInfo.*rule.number = NumberText::leadingDecimal(text);
        break;
    case ReadAs::Int:
        g_RegIniInfo.*rule.number = NumberText::leadingInt(text);
        break;
    case ReadAs::Text:
        g_RegIniInfo.*rule.text = text;
        break;
    case ReadAs::Flag:
        g_RegIniInfo.*rule.flag = NumberText::leadingInt(text) != 0;
        break;
    }
}

} // namespace

const char *settingsFolderString()
{
    return g_settingsFolder.c_str();
}

int PivraInitialize()
{
    g_RegIniInfo.clear();
    resetWriteFailure();
    g_settingsRemoved = false;

    const QString folder = kx::platform::AppPaths::configFolder();
    if (!QFileInfo(folder).isDir()) {
        // The folder will hold camera account data too: only its owner may look inside. Its
        // parents (a new account has no ~/.config yet) get the usual permissions.
        std::error_code error;
        std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
        if (!error)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        else
            qCWarning(kxApp, "cannot create the settings folder %s: %s; the settings are not kept",
                qUtf8Printable(folder), error.message().c_str());
    }
    const QString iniPath = QDir(folder).filePath(kSettingsFile);
    if (!QFile::exists(iniPath))
        writeDefaultSettings(iniPath);

    g_settingsFolder = folder.toUtf8().toStdString();
    if (g_settingsFolder.empty() || g_settingsFolder.back() != '/')
        g_settingsFolder += '/';
    loadBasicInfo(settingsFolderString());
    return lastSettingsWriteFailure().isEmpty() ? 0 : 1;
}

bool writeDefaultSettings(const QString &iniPath)
{
    QSettings settings(iniPath, QSettings::IniFormat);
    openIni(settings);
    settings.beginGroup(kBasicInfo);
    for (const KeyRule &rule : keyRules())
        if (rule.created)
            settings.setValue(QString::fromLatin1(rule.key), QString::fromUtf8(rule.created));
    settings.setValue(
        QStringLiteral("CapturePath"), kx::platform::AppPaths::defaultCaptureFolder());
    settings.setValue(QStringLiteral("DebugMode"), false);
    for (const char *key : kCreatedOnlyKeys)
        settings.setValue(QString::fromLatin1(key), QStringLiteral("0"));
    settings.endGroup();
    if (syncedToDisk(settings, iniPath))
        return true;
    noteWriteFailure(iniPath);
    return false;
}

bool removeSettingsForFactoryReset()
{
    const QString iniPath = filePathIn(settingsFolderString(), kSettingsFile);
    if (iniPath.isEmpty())
        return false;
    g_settingsRemoved = true;
    if (QFile::remove(iniPath) || !QFileInfo::exists(iniPath))
        return true;
    qCWarning(kxApp, "factory reset: cannot remove %s", qUtf8Printable(iniPath));
    return false;
}

int loadBasicInfo(const char *folder)
{
    const QString iniPath = filePathIn(folder, kSettingsFile);
    if (!iniPath.isEmpty() && !QFile::exists(iniPath))
        writeDefaultSettings(iniPath);

    // One pass over the file: every key is read, the defaults of missing ones are set, and all
    // of them reach the disk together at the end. Should that write fail, the record still gets
    // the defaults, so the program runs with them rather than with zeros.
    QSettings settings(iniPath, QSettings::IniFormat);
    openIni(settings);
    if (!iniPath.isEmpty()) {
        settings.childGroups();
        if (settings.status() == QSettings::FormatError)
            qCWarning(kxApp, "%s is no valid settings file; its settings start from the defaults",
                qUtf8Printable(iniPath));
        keepHandWrittenTexts(settings, iniPath);
    }
    settings.beginGroup(kBasicInfo);
    bool changed = false;
    const auto read = [&](const QString &key) {
        return iniPath.isEmpty() ? QString()
                                 : textOf(settings.value(key), iniPath, kBasicInfo, key);
    };
    const auto write = [&](const QString &key, const QString &value) {
        settings.setValue(key, value);
        changed = true;
        return value;
    };

    for (const KeyRule &rule : keyRules()) {
        const QString key = QString::fromLatin1(rule.key);
        QString value = read(key);
        switch (rule.rule) {
        case Rule::ShareImage:
            value = write(key, QStringLiteral("0"));
            break;
        case Rule::CapturePath:
            // A folder that is gone (an unplugged drive, say) falls back to the default; the
            // program creates that one at start and again before every capture.
            if (value.isEmpty() || !QDir(value).exists())
                value = write(key, kx::platform::AppPaths::defaultCaptureFolder());
            break;
        case Rule::Resolution:
            if (value.isEmpty() || NumberText::leadingDecimal(value) > 100)
                value = write(key, QString::fromLatin1(rule.whenMissing));
            break;
        case Rule::UMCast:
        case Rule::Plain:
            if (value.isEmpty() && rule.whenMissing) {
                if (rule.rule == Rule::UMCast)
                    qCDebug(kxApp, "GetBasicInfoFromINI_Standard ret != 0");
                value = write(key, QString::fromUtf8(rule.whenMissing));
            }
            break;
        }
        storeField(rule, value);
    }
    settings.endGroup();

    if (changed && (iniPath.isEmpty() || !syncedToDisk(settings, iniPath)))
        noteWriteFailure(iniPath.isEmpty() ? QString::fromUtf8(folder ? folder : "") : iniPath);
    return 0;
}

int GetBasicInfoFromINI_Standard(
    const char *group, const char *key, char *out, const char *folder, std::size_t outSize)
{
    return GetBasicInfoFromINI_File(group, key, out, folder, "PIVRA.ini", outSize);
}

void setSettingsWriteProbe(
    std::function<void(const QString &fileName, const QString &group, const QString &key)> probe)
{
    writeProbe() = std::move(probe);
}

int SetIniData_Standard(const char *group, const char *key, const char *value, const char *folder)
{
    return SetIniData_File(group, key, value, folder, "PIVRA.ini");
}

int GetBasicInfoFromINI_File(const char *group, const char *key, char *out, const char *folder,
    const char *fileName, std::size_t outSize)
{
    const QString path = filePathIn(folder, fromUtf8(fileName));
    if (path.isEmpty() || !key)
        return 1;
    return copyOut(readValue(path, fromUtf8(group), fromUtf8(key)), out, outSize);
}

int SetIniData_File(
    const char *group, const char *key, const char *value, const char *folder, const char *fileName)
{
    const QString path = filePathIn(folder, fromUtf8(fileName));
    if (path.isEmpty() || !key || !*key) {
        qCWarning(kxApp, "settings write refused: no file named '%s' in '%s'",
            fileName ? fileName : "", folder ? folder : "");
        return 0;
    }
    return writeValue(path, fromUtf8(group), fromUtf8(key), fromUtf8(value)) ? 1 : 0;
}

int CountIniGroups_File(const char *prefix, const char *folder, const char *fileName)
{
    const QString path = filePathIn(folder, fromUtf8(fileName));
    if (path.isEmpty() || !prefix || !QFileInfo::exists(path))
        return 0;
    QSettings settings(path, QSettings::IniFormat);
    openIni(settings);
    const QString head = fromUtf8(prefix);
    int count = 0;
    for (const QString &group : settings.childGroups()) {
        bool number = false;
        if (group.startsWith(head) && (group.mid(head.size()).toInt(&number), number))
            ++count;
    }
    return count;
}

int SetIniCapturePath(const QString &path)
{
    const QString iniPath = filePathIn(settingsFolderString(), kSettingsFile);
    return writeValue(iniPath, kBasicInfo, QStringLiteral("CapturePath"), path) ? 1 : 0;
}

QString lastSettingsWriteFailure()
{
    std::lock_guard<std::mutex> lock(g_failureMutex);
    return g_lastWriteFailure;
}

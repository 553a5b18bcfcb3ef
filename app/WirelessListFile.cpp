/*
 * Collects cameras in memory and writes the whole list in one go. addCamera() only appends;
 * write() numbers the groups from 0 in that order and replaces the file's former content, so
 * cameras not added to this object are gone from it. Values pass through iniValue(), while key
 * names go out as given.
 */
#include "app/WirelessListFile.h"

#include "platform/Log.h"

#include <QDir>
#include <QSaveFile>

namespace {

// A value as the INI reader reads it back: plain when it is, else quoted with '\' before '"' and
// '\', and line breaks and tabs escaped.
QByteArray iniValue(const QByteArray &value)
{
    // Spaces inside a value need no quotes, but one at either end does. An empty value stays
    // plain.
    bool plain = !value.startsWith(' ') && !value.endsWith(' ');
    for (const char c : value) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == ' ' || c == '.' || c == '_' || c == '-' || c == ':';
        plain = plain && safe;
    }
    if (plain)
        return value;
    QByteArray quoted("\"");
    // For example, a"b becomes "a\"b" and a\b becomes "a\\b", outer quotes included.
    for (const char c : value) {
        switch (c) {
        case '"':
        case '\\':
            quoted += '\\';
            quoted += c;
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + '"';
}

} // namespace

WirelessListFile::WirelessListFile(const QString &folder)
    : m_path(QDir(folder).filePath(QStringLiteral("RV300.ini")))
{ }

void WirelessListFile::addCamera(const Keys &keys)
{
    m_cameras.append(keys);
}

bool WirelessListFile::write() const
{
    QByteArray text = "[RV300_INFO]\nDeviceNumber=" + QByteArray::number(m_cameras.size()) + "\n";
    for (int n = 0; n < m_cameras.size(); ++n) {
        text += "\n[RV300_" + QByteArray::number(n) + "]\n";
        for (const auto &key : m_cameras[n])
            text += key.first + '=' + iniValue(key.second) + '\n';
    }
    QSaveFile file(m_path);
    // The steps run in order and stop at the first failure; without a successful commit() the
    // earlier list stays in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        qCWarning(kxApp, "the wireless camera list cannot be written: %s",
            qUtf8Printable(file.errorString()));
        return false;
    }
    return true;
}

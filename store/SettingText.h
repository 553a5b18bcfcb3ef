#pragma once

#include <QByteArray>
#include <QString>
#include <mutex>

// A text field of the settings record. The GUI thread replaces it while worker threads read it,
// so every access takes the field's own lock; a read hands out a copy, which QString's implicit
// sharing keeps cheap. Reads and writes look like those of a plain QString:
//     QString folder = g_RegIniInfo.CapturePath;
//     g_RegIniInfo.CapturePath = newFolder;
class SettingText
{
public:
    SettingText() = default;
    SettingText(const SettingText &) = delete;
    SettingText &operator=(const SettingText &) = delete;

    SettingText &operator=(const QString &value);
    SettingText &operator=(const char *utf8);
    operator QString() const { return get(); }

    QString get() const;
    void set(const QString &value);
    QByteArray toUtf8() const;
    bool isEmpty() const;
    void clear();

private:
    mutable std::mutex mutex_;
    QString value_;
};

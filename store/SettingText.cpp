/*
 * Guards one text with its own mutex; writes go through set(), and reads never hand out a
 * reference to the guarded string.
 */
#include "SettingText.h"

SettingText &SettingText::operator=(const QString &value)
{
    set(value);
    return *this;
}

SettingText &SettingText::operator=(const char *utf8)
{
    set(QString::fromUtf8(utf8));
    return *this;
}

QString SettingText::get() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return value_;
}

void SettingText::set(const QString &value)
{
    std::lock_guard<std::mutex> lock(mutex_);
    value_ = value;
}

QByteArray SettingText::toUtf8() const
{
    // get() has released the lock before encoding starts; std::mutex is not recursive, so locking
    // here too would deadlock.
    return get().toUtf8();
}

bool SettingText::isEmpty() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return value_.isEmpty();
}

void SettingText::clear()
{
    set(QString());
}

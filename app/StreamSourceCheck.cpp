/*
 * Checks the form of raw texts: nothing is resolved or connected to, and a text passes or fails as
 * a whole, never trimmed or corrected. The text checks list the characters they accept, so
 * anything else, such as '@', '?' or a space, is refused. isHost() hands each dot-separated label
 * to isLabel(), and isPortText() ends in isPort().
 */
#include "app/StreamSourceCheck.h"

#include <QHostAddress>
#include <QList>

namespace StreamSourceCheck {
namespace {

bool isAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isLabel(const QByteArray &label)
{
    if (label.isEmpty() || label.size() > 63 || label.startsWith('-') || label.endsWith('-'))
        return false;
    for (const char c : label)
        if (!isAlnum(c) && c != '-')
            return false;
    return true;
}

bool allDigitsAndDots(const QByteArray &text)
{
    for (const char c : text)
        if (!(c >= '0' && c <= '9') && c != '.')
            return false;
    return true;
}

} // namespace

bool isHost(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > 253)
        return false;
    // Digits and dots only: an IPv4 address or nothing (not a host name that looks like one).
    if (allDigitsAndDots(text)) {
        // Shorter spellings such as 10.1 are refused by the count of three dots, whatever the
        // parser makes of them.
        QHostAddress address;
        return address.setAddress(QString::fromLatin1(text))
            && address.protocol() == QAbstractSocket::IPv4Protocol && text.count('.') == 3;
    }
    const QList<QByteArray> labels = text.split('.');
    for (const QByteArray &label : labels)
        if (!isLabel(label))
            return false;
    return true;
}

bool isStreamPath(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > 31)
        return false;
    // A leading, trailing or doubled '/' leaves an empty segment: live//a splits into live, an
    // empty one and a, and fails.
    const QList<QByteArray> segments = text.split('/');
    for (const QByteArray &segment : segments) {
        if (segment.isEmpty() || segment == "." || segment == "..")
            return false;
        for (const char c : segment)
            if (!isAlnum(c) && c != '.' && c != '_' && c != '-')
                return false;
    }
    return true;
}

bool isPort(quint32 port)
{
    return port >= 1 && port <= 65535;
}

bool isPortText(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > 5)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    // Five digits reach 99999 at most, so the conversion cannot overflow; 70000 then fails the
    // range, while 0080 passes as 80.
    return isPort(text.toUInt());
}

} // namespace StreamSourceCheck

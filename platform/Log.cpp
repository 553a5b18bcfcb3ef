#include "Log.h"

#include <QByteArray>
#include <QString>

extern "C" {
#include <libavutil/log.h>
}

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

Q_LOGGING_CATEGORY(kxPlatform, "kestrix.platform")
Q_LOGGING_CATEGORY(kxCamrion, "kestrix.camrion")
Q_LOGGING_CATEGORY(kxFfmpeg, "kestrix.ffmpeg")
Q_LOGGING_CATEGORY(kxGrabnel, "kestrix.grabnel")
Q_LOGGING_CATEGORY(kxApp, "kestrix.app")
Q_LOGGING_CATEGORY(kxLiveView, "kestrix.liveview")
Q_LOGGING_CATEGORY(kxPlayback, "kestrix.playback")

namespace kx::platform {

namespace {

// ASCII only, whatever the locale.
bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool isSchemeChar(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '.' || c == '-';
}

// The white space of a log line's pattern: space, tab, line feed, vertical tab, form feed, return.
bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// "scheme://user[:password]@" becomes "scheme://***@". A scheme is a letter followed by letters,
// digits, '+', '.' or '-'; the user information is one or more characters up to the '@', none of
// them '/', '@' or white space.
std::string redactUserInfo(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0; // text before this index is in out
    std::size_t from = 0;
    for (std::size_t mark; (mark = text.find("://", from)) != std::string::npos;) {
        from = mark + 1;
        std::size_t schemeStart = mark;
        while (schemeStart > copied && isSchemeChar(text[schemeStart - 1]))
            --schemeStart;
        while (schemeStart < mark && !isAsciiLetter(text[schemeStart]))
            ++schemeStart;
        if (schemeStart == mark)
            continue;
        const std::size_t userStart = mark + 3;
        std::size_t userEnd = userStart;
        while (userEnd < text.size() && text[userEnd] != '/' && text[userEnd] != '@'
            && !isSpace(text[userEnd]))
            ++userEnd;
        if (userEnd == userStart || userEnd == text.size() || text[userEnd] != '@')
            continue;
        out.append(text, copied, userStart - copied);
        out += "***";
        copied = userEnd; // the '@' stays
        from = userEnd + 1;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

// "Authorization:" (and "Proxy-Authorization:"), in any case, keeps the white space after it; what
// follows up to the next line break becomes "***".
std::string redactAuthorizationHeaders(const std::string &text)
{
    static const char kHeader[] = "authorization:";
    constexpr std::size_t kHeaderLength = sizeof kHeader - 1;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const bool header = text.size() - i >= kHeaderLength
            && std::equal(kHeader, kHeader + kHeaderLength, text.begin() + i,
                [](char lower, char c) { return lower == asciiLower(c); });
        if (!header) {
            out += text[i++];
            continue;
        }
        std::size_t value = i + kHeaderLength;
        while (value < text.size() && isSpace(text[value]))
            ++value;
        out.append(text, i, value - i);
        out += "***";
        i = value;
        while (i < text.size() && text[i] != '\r' && text[i] != '\n')
            ++i;
    }
    return out;
}

} // namespace

std::string redactCredentials(const std::string &text)
{
    // A scan, not a regular expression: the standard library's matcher recursed once per
    // character, and a long run from a peer overflowed the stack.
    return redactAuthorizationHeaders(redactUserInfo(text));
}

std::string loggableOutsideText(const std::string &text, std::size_t maxBytes)
{
    std::string shown = redactCredentials(text);
    if (shown.size() <= maxBytes)
        return shown;
    std::size_t cut = maxBytes;
    // Not inside a UTF-8 character: back up over its continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
        --cut;
    const std::size_t dropped = shown.size() - cut;
    shown.resize(cut);
    shown += "... (" + std::to_string(dropped) + " more bytes)";
    return shown;
}

namespace {

void ffmpegLogCallback(void *avcl, int level, const char *fmt, va_list args)
{
    if (level > av_log_get_level())
        return;
    char line[1024];
    int printPrefix = 1;
    av_log_format_line2(avcl, level, fmt, args, line, sizeof line, &printPrefix);
    std::string text = redactCredentials(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty())
        return;
    const QByteArray utf8 = QByteArray::fromStdString(text);
    if (level <= AV_LOG_ERROR)
        qCWarning(kxFfmpeg, "%s", utf8.constData());
    else if (level <= AV_LOG_INFO)
        qCInfo(kxFfmpeg, "%s", utf8.constData());
    else
        qCDebug(kxFfmpeg, "%s", utf8.constData());
}

} // namespace

void setDebugOutput(bool on)
{
    // Rules set here rank below the environment's, which Qt applies after them.
    QLoggingCategory::setFilterRules(on ? QStringLiteral("kestrix.*.debug=true")
                                        : QStringLiteral("kestrix.*.debug=false"));
}

void installFfmpegLogHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(ffmpegLogCallback); });
}

} // namespace kx::platform

#include "Log.h"

#include <QByteArray>

extern "C" {
#include <libavutil/log.h>
}

#include <cstdio>
#include <mutex>
#include <regex>

Q_LOGGING_CATEGORY(kxPlatform, "kestrix.platform")
Q_LOGGING_CATEGORY(kxCamrion, "kestrix.camrion")
Q_LOGGING_CATEGORY(kxFfmpeg, "kestrix.ffmpeg")
Q_LOGGING_CATEGORY(kxGrabnel, "kestrix.grabnel")
Q_LOGGING_CATEGORY(kxApp, "kestrix.app")
Q_LOGGING_CATEGORY(kxLiveView, "kestrix.liveview")
Q_LOGGING_CATEGORY(kxPlayback, "kestrix.playback")

namespace kx::platform {

std::string redactCredentials(const std::string &text)
{
    // scheme://user[:password]@host — the userinfo may hold any character but '/', '@' and spaces.
    static const std::regex userInfo(R"(([A-Za-z][A-Za-z0-9+.\-]*://)[^/@\s]+@)");
    // An HTTP or RTSP request traced at debug level carries the login as a header.
    static const std::regex authHeader(R"(((?:Proxy-)?Authorization:\s*)[^\r\n]*)",
                                       std::regex::icase);
    return std::regex_replace(std::regex_replace(text, userInfo, "$1***@"), authHeader, "$1***");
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

void installFfmpegLogHandler()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(ffmpegLogCallback); });
}

} // namespace kx::platform

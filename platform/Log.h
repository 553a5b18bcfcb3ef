#pragma once

#include <QLoggingCategory>
#include <cstddef>
#include <string>

// One logging category per subsystem. Camera libraries log through these as well;
// FFmpeg's own log is routed into kxFfmpeg by installFfmpegLogHandler().
Q_DECLARE_LOGGING_CATEGORY(kxPlatform)
Q_DECLARE_LOGGING_CATEGORY(kxCamrion)
Q_DECLARE_LOGGING_CATEGORY(kxFfmpeg)
Q_DECLARE_LOGGING_CATEGORY(kxGrabnel)
Q_DECLARE_LOGGING_CATEGORY(kxApp)
Q_DECLARE_LOGGING_CATEGORY(kxLiveView)
Q_DECLARE_LOGGING_CATEGORY(kxPlayback)

namespace kx::platform {

// Replaces the "user:password@" part of every URL in text with "***@", and the value of every
// "Authorization:" or "Proxy-Authorization:" header with "***", so that no logged line carries
// camera credentials. Linear in the length of text.
std::string redactCredentials(const std::string &text);

// The most bytes of outside text (a peer's answer, an error text that quotes it) one log line
// takes.
constexpr std::size_t kOutsideTextLogBytes = 1024;

// text from outside made fit for a log line: credentials redacted, then cut at maxBytes (never
// inside a UTF-8 character) with "... (N more bytes)" after it.
std::string loggableOutsideText(
    const std::string &text, std::size_t maxBytes = kOutsideTextLogBytes);

// Routes av_log output into the kxFfmpeg category, credentials redacted.
// Safe to call more than once.
void installFfmpegLogHandler();

} // namespace kx::platform

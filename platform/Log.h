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

// Switches the debug lines of the program's own categories ("kestrix.*") on or off, as the debug
// flag says; warnings, errors and information lines stay on, and other categories keep Qt's
// defaults. Rules given in QT_LOGGING_RULES (or a QT_LOGGING_CONF file) win over this, so a run
// can switch categories on (or off) without the flag. Each call replaces the rules of the last.
// Nothing the program does depends on a debug line being written.
void setDebugOutput(bool on);

// Routes av_log output into the kxFfmpeg category, credentials redacted.
// Safe to call more than once.
void installFfmpegLogHandler();

} // namespace kx::platform

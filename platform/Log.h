#pragma once

#include <QLoggingCategory>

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

// Replaces the "user:password@" part of every URL in text with "***@", so that
// no logged line carries camera credentials.
std::string redactCredentials(const std::string &text);

// Routes av_log output into the kxFfmpeg category, credentials redacted.
// Safe to call more than once.
void installFfmpegLogHandler();

} // namespace kx::platform

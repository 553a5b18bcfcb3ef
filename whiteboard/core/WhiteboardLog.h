#pragma once

#include <QLoggingCategory>

// The whiteboard engine's log lines: commands, selection, drags and item geometry.
Q_DECLARE_LOGGING_CATEGORY(kxWhiteboard)

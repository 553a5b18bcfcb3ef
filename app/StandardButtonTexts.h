#pragma once

#include <QtGlobal>

// The texts of the standard buttons of message boxes and button boxes. Qt asks the installed
// translator for them in the context "QPlatformTheme"; listing them here puts them into the
// program's own translations, so a message box is translated as a whole.
inline constexpr const char *kStandardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};

#pragma once

#include <QCoreApplication>
#include <QString>

// A text of the main window, translated in the main window's own context, for the plain classes
// that do its work and say things in its name.
inline QString windowText(const char *text)
{
    return QCoreApplication::translate("PreviewForm", text);
}

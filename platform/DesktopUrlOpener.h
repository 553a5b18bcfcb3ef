#pragma once

#include "platform/IUrlOpener.h"

#include <QString>

// Hands a link or a file to the desktop through xdg-open, started with the link as its one
// argument (no shell, no command line built from a name), and tells from its exit status whether
// a program took it: xdg-open ends with a status other than 0 (3 or 4, say) when nothing handles
// the link, which the desktop's own open call does not report.
//
// Some desktops run the program in xdg-open's place until the user closes it, and where nothing
// handles the link xdg-open may take seconds to give up. Its exit status is therefore read
// whenever it comes: the outcome is told when xdg-open ends, never guessed from a time, so a late
// failure still reaches the user. An xdg-open still running when the program ends is left to run.
class DesktopUrlOpener : public IUrlOpener
{
public:
    // program: the opener looked up on PATH when a link is opened.
    explicit DesktopUrlOpener(QString program = QStringLiteral("xdg-open"));

    void openUrl(const QUrl &url, Outcome outcome) override;

private:
    QString m_program;
};

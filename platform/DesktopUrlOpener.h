#pragma once

#include "platform/IUrlOpener.h"

#include <QString>

// Hands a link or a file to the desktop through xdg-open, started with the link as its one
// argument (no shell, no command line built from a name), and tells from its exit status whether
// a program took it: xdg-open ends with a status other than 0 (3 or 4, say) when nothing handles
// the link, which the desktop's own open call does not report.
//
// Some desktops run the program in xdg-open's place until the user closes it. An xdg-open still
// running after settleMs has therefore handed the link on: that counts as opened, and it is left
// running.
class DesktopUrlOpener : public IUrlOpener
{
public:
    static constexpr int kDefaultSettleMs = 3000;

    // program: the opener looked up on PATH when a link is opened.
    explicit DesktopUrlOpener(
        int settleMs = kDefaultSettleMs, QString program = QStringLiteral("xdg-open"));

    void openUrl(const QUrl &url, Outcome outcome) override;

private:
    int m_settleMs;
    QString m_program;
};

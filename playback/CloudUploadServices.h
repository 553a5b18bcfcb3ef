#pragma once

#include "playback/CloudEndpoints.h"
#include "playback/CloudSignIn.h"
#include "playback/CloudTokenStore.h"

#include <QMessageBox>
#include <QSslConfiguration>
#include <functional>
#include <memory>

// What the cloud upload window uses of the user, the network and the clock. Members left empty
// are made by the window; tests hand in doubles, loopback hosts, their own TLS trust and short
// waits.
struct CloudUploadServices
{
    // A message box (icon, title, text, buttons, default button); the button pressed. Default: a
    // modal QMessageBox.
    std::function<QMessageBox::StandardButton(QMessageBox::Icon, const QString &title,
        const QString &text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton)>
        ask;
    // The stored sign-in. Default: the program's settings file and the user's secret store.
    std::shared_ptr<CloudTokenStore> tokens;
    // The services' hosts. Default: the settings group "CloudServices".
    std::shared_ptr<CloudEndpoints> endpoints;
    // The sign-in in the web browser. Default: the registrations of the settings group
    // "CloudServices" (none: the sign-in says so), the desktop's browser and the TLS trust below.
    std::shared_ptr<CloudSignIn> signIn;
    // The TLS trust of every request. Default: the system's (QSslConfiguration's default).
    std::shared_ptr<QSslConfiguration> tls;
    // Waits ms before another try, handling events meanwhile (Cancel works). Default: a nested
    // event loop with a timer.
    std::function<void(int ms)> wait;
    // A transfer that moves no byte for this long fails.
    int stallTimeoutMs = 60000;
    // The account request's time-out.
    int requestTimeoutMs = 15000;
    // Account requests that fail with an error the window does not name are tried this many
    // times in all, with waits of firstRetryWaitMs doubling between them.
    int accountAttempts = 4;
    int firstRetryWaitMs = 1000;
};

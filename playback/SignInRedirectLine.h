#pragma once

#include <QByteArray>
#include <QString>

// What the cloud sign-in's loopback listener makes of the bytes a browser has sent so far: the
// request line of the redirect, "GET /?code=...&state=... HTTP/1.1", and the two values of its
// query. A plain function of the bytes, so that it can be driven with any input.
struct SignInRedirectLine
{
    // The longest request line taken, line break included. The listener buffers no more than
    // this while it waits for the line's end, and refuses a longer line.
    static constexpr int kMaxBytes = 8192;

    enum class Status {
        Incomplete, // no line break yet: wait for more
        Refused, // longer than kMaxBytes, or not a GET of a target
        Complete, // a GET: state and code hold the query's values (empty when missing)
    };

    Status status = Status::Incomplete;
    QByteArray state;
    QString code;
};

// Reads the request line at the start of received (whatever the browser has sent so far; bytes
// past kMaxBytes are not looked at).
SignInRedirectLine readSignInRedirectLine(const QByteArray &received);

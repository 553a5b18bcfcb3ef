// The cloud sign-in's loopback listener against what a local peer may send instead of the
// browser's redirect: the request-line reader as a table, and a listener that buffers no more than
// one line's worth of a line that never ends, refuses it and keeps waiting for the real redirect.
#include "playback/CloudSignIn.h"
#include "playback/SignInRedirectLine.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

namespace {

// The browser that is never started: the test plays the peers.
class SilentBrowser : public IUrlOpener
{
public:
    void openUrl(const QUrl &, Outcome outcome) override
    {
        if (outcome)
            outcome(true);
    }
};

using Status = SignInRedirectLine::Status;

} // namespace

class CloudSignInListenerTest : public QObject
{
    Q_OBJECT

private slots:
    void requestLines_data();
    void requestLines();
    void aLineWithoutEndIsRefusedAtItsBound();
};

void CloudSignInListenerTest::requestLines_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("code");

    // A request line of exactly bytes bytes, line break included.
    const auto lineOf = [](int bytes) {
        const QByteArray head = "GET /?state=s&code=";
        const QByteArray tail = " HTTP/1.1\r\n";
        return head + QByteArray(bytes - head.size() - tail.size(), 'c') + tail;
    };
    const int kMax = SignInRedirectLine::kMaxBytes;
    QTest::newRow("redirect") << QByteArray("GET /?code=c-1&state=s1 HTTP/1.1\r\nHost: x\r\n")
                              << int(Status::Complete) << QByteArray("s1") << "c-1";
    QTest::newRow("no line end yet") << QByteArray("GET /?code=c&state=s HTTP/1.1")
                                     << int(Status::Incomplete) << QByteArray() << QString();
    QTest::newRow("nothing yet") << QByteArray() << int(Status::Incomplete) << QByteArray()
                                 << QString();
    QTest::newRow("bare line feed")
        << QByteArray("GET /?state=s&code=c\n") << int(Status::Complete) << QByteArray("s") << "c";
    QTest::newRow("no query") << QByteArray("GET / HTTP/1.1\r\n") << int(Status::Complete)
                              << QByteArray() << QString();
    QTest::newRow("post") << QByteArray("POST /?code=c&state=s HTTP/1.1\r\n")
                          << int(Status::Refused) << QByteArray() << QString();
    QTest::newRow("method alone") << QByteArray("GET\r\n") << int(Status::Refused) << QByteArray()
                                  << QString();
    QTest::newRow("empty line") << QByteArray("\r\n") << int(Status::Refused) << QByteArray()
                                << QString();
    QTest::newRow("binary") << QByteArray("\x00\xff\x16\x03\x01\n", 6) << int(Status::Refused)
                            << QByteArray() << QString();
    QTest::newRow("another host in the target")
        << QByteArray("GET @evil.example/?state=s&code=c HTTP/1.1\r\n") << int(Status::Complete)
        << QByteArray("s") << "c";
    QTest::newRow("escaped values are decoded")
        << QByteArray("GET /?code=a%2Fb%3D%3D&state=s%20t HTTP/1.1\r\n") << int(Status::Complete)
        << QByteArray("s t") << "a/b==";
    QTest::newRow("equals signs in a value")
        << QByteArray("GET /?code=c" + QByteArray(3000, '=') + "c&state=s HTTP/1.1\r\n")
        << int(Status::Complete) << QByteArray("s") << "c" + QString(3000, '=') + "c";
    // Control bytes are not turned into escapes three times their length.
    QTest::newRow("control bytes in a value")
        << QByteArray("GET /?code=c" + QByteArray(3000, '\x01') + "c&state=s HTTP/1.1\r\n")
        << int(Status::Complete) << QByteArray("s") << "c" + QString(3000, QChar(1)) + "c";
    QTest::newRow("longest line taken")
        << lineOf(kMax) << int(Status::Complete) << QByteArray("s") << QString(kMax - 30, 'c');
    QTest::newRow("one byte too long, its end not yet seen")
        << lineOf(kMax + 1).left(kMax - 1) << int(Status::Incomplete) << QByteArray() << QString();
    QTest::newRow("one byte too long")
        << lineOf(kMax + 1) << int(Status::Refused) << QByteArray() << QString();
    QTest::newRow("too long") << QByteArray(100000, 'A') << int(Status::Refused) << QByteArray()
                              << QString();
}

void CloudSignInListenerTest::requestLines()
{
    QFETCH(QByteArray, received);
    QFETCH(int, status);
    QFETCH(QByteArray, state);
    QFETCH(QString, code);
    const SignInRedirectLine line = readSignInRedirectLine(received);
    QCOMPARE(int(line.status), status);
    QCOMPARE(line.state, state);
    QCOMPARE(line.code, code);
}

void CloudSignInListenerTest::aLineWithoutEndIsRefusedAtItsBound()
{
    const CloudSignIn::Service service { QStringLiteral("app-key"), {},
        QUrl(QStringLiteral("https://127.0.0.1:1/authorize")),
        QUrl(QStringLiteral("https://127.0.0.1:1/token")) };
    CloudSignIn signIn(service, service, std::make_shared<SilentBrowser>(), QSslConfiguration());
    QSignalSpy failed(&signIn, &CloudSignIn::failed);
    QVERIFY(signIn.start(0));
    const QUrl redirect = signIn.redirectUrl();

    // A peer that keeps sending without a line break: the listener answers or closes once it
    // holds one line's worth, and reads no further.
    QTcpSocket peer;
    peer.connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
    QVERIFY(peer.waitForConnected(5000));
    const QByteArray chunk(4096, 'A');
    QByteArray answer;
    qint64 sent = 0;
    QElapsedTimer clock;
    clock.start();
    while (peer.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 10000) {
        if (peer.bytesToWrite() == 0 && sent < 1024 * 1024)
            sent += peer.write(chunk);
        QTest::qWait(5);
        answer += peer.readAll();
    }
    answer += peer.readAll();
    QVERIFY2(peer.state() != QAbstractSocket::ConnectedState, "the listener kept reading");
    // The answer may be lost to the reset that closing over unread bytes sends; when it came, it
    // is the refusal.
    if (!answer.isEmpty())
        QVERIFY2(answer.startsWith("HTTP/1.1 400 "), answer.left(80).constData());
    QVERIFY(sent < 1024 * 1024);

    // The sign-in still waits, and takes the browser's redirect after the refused peer.
    QVERIFY(signIn.isWaiting());
    QCOMPARE(failed.count(), 0);
}

QTEST_MAIN(CloudSignInListenerTest)
#include "test_CloudSignInListener.moc"
